// Rings: the item table in two parts and the seven variant tables (d100).
#pragma once

#include <array>
#include <cstdint>

#include "data/magic_tables.h"

namespace data {

inline constexpr int RING_SUPPLEMENT_START = 24;
// The supplement's rings carry no variant but the ring that clumsiness poses as.
inline constexpr int RING_CLUMSINESS_ROW = 29;
inline constexpr int RING_CLUMSINESS_VARIANT = 6;

inline constexpr auto ring_table = std::to_array<ItemRow>({
    // the referee's guide's rings
    {"CONTRARINESS *", 6, 0},  // 0
    {"DELUSION", 12, NO_VARIANT},
    {"DJINNI SUMMONING", 14, NO_VARIANT},
    {"ELEMENTAL COMMAND", 15, 1},  // 3
    {"FEATHER FALLING", 21, NO_VARIANT},
    {"FIRE RESISTANCE", 27, NO_VARIANT},
    {"FREE ACTION", 30, NO_VARIANT},
    {"HUMAN INFLUENCE", 33, NO_VARIANT},
    {"INVISIBILITY", 40, NO_VARIANT},
    {"MAMMAL CONTROL", 43, NO_VARIANT},
    {"MULTIPLE WISHES", 44, NO_VARIANT},  // 10
    {"PROTECTION", 60, 2},                // 11
    {"REGENERATION", 61, 3},              // 12
    {"SHOOTING STARS", 63, NO_VARIANT},
    {"SPELL STORING", 65, NO_VARIANT},
    {"SPELL TURNING", 69, NO_VARIANT},
    {"SWIMMING", 75, NO_VARIANT},
    {"TELEKINESIS", 77, 4},  // 17
    {"THREE WISHES", 79, NO_VARIANT},
    {"WARMTH", 85, NO_VARIANT},
    {"WATER WALKING", 90, NO_VARIANT},  // 20
    {"WEAKNESS *", 98, NO_VARIANT},
    {"WIZARDRY", 99, 5},  // 22
    {"X-RAY VISION", 100, NO_VARIANT},
    // the supplement's rings; its ring of Boccob is THE ARCHMAGE, its ring of the ram THE RAM
    {"ANIMAL FRIENDSHIP", 8, NO_VARIANT},  // 24
    {"ANYTHING", 10, NO_VARIANT},
    {"BLINKING", 20, NO_VARIANT},
    {"THE ARCHMAGE", 22, NO_VARIANT},
    {"CHAMELEON POWER", 31, NO_VARIANT},
    {"CLUMSINESS *", 40, NO_VARIANT},  // 29
    {"FAERIE", 49, NO_VARIANT},        // 30
    {"JUMPING", 58, NO_VARIANT},
    {"MIND SHIELDING", 67, NO_VARIANT},
    {"THE RAM", 70, NO_VARIANT},
    {"SHOCKING GRASP", 79, NO_VARIANT},
    {"SUSTENANCE", 92, NO_VARIANT},
    {"TRUTH", 100, NO_VARIANT},  // 36
});

// 0 the power a ring of contrariness shows, 1 the element commanded,
// 2 protection, 3 regeneration, 4 telekinetic capacity, 5 the levels a ring
// of wizardry doubles, 6 the ring a ring of clumsiness poses as.
inline constexpr auto ring_variant_starts = std::to_array<std::int8_t>({0, 6, 10, 17, 19, 24, 32});

// The referee's guide's tables of the rings' powers; the supplement's of the ring of clumsiness.
inline constexpr auto ring_variant_words = std::to_array<WordBound>({
    // 0: contrariness
    {"FLYING", 20}, {"INVISIBILITY", 40}, {"LEVITATION", 60}, {"SHOCKING GRASP", 70}, {"SPELL TURNING", 80},
    {"18/00 STRENGTH", 100},
    // 1: elemental command
    {"AIR", 25}, {"EARTH", 50}, {"FIRE", 75}, {"WATER", 100},
    // 2: protection
    {"+1", 70}, {"+2", 82}, {"+2, 5' RADIUS", 83}, {"+3", 90}, {"+3, 5' RADIUS", 91}, {"+4/+2", 97},
    {"+6/+1", 100},
    // 3: regeneration
    {"NORMAL", 90}, {"VAMPIRIC", 100},
    // 4: telekinesis
    {"250GP", 25}, {"500GP", 50}, {"1,000GP", 89}, {"2,000GP", 99}, {"4,000GP", 100},
    // 5: wizardry, as the referee's guide has it (96-99 doubles the 1st to 3rd level)
    {"1ST LEVEL", 50}, {"2ND LEVEL", 75}, {"3RD LEVEL", 82}, {"1ST & 2ND LEVEL", 88}, {"4TH LEVEL", 92},
    {"5TH LEVEL", 95}, {"1ST, 2ND & 3RD LEVEL", 99}, {"4TH & 5TH LEVEL", 100},
    // 6: clumsiness, the names of the rings it poses as, the supplement's ring of jumping among them
    {ring_table[6].name, 10}, {ring_table[4].name, 20}, {ring_table[8].name, 35}, {ring_table[31].name, 50},
    {ring_table[16].name, 60}, {ring_table[19].name, 80}, {ring_table[20].name, 100},
});

// Rings: [0] the referee's guide's part, [1] the supplement's; variant words
// by variant.
inline constexpr auto ring_lookup = part_lookup(ring_table, std::array{0, RING_SUPPLEMENT_START});
inline constexpr auto ring_variant_lookup = part_lookup(ring_variant_words, ring_variant_starts);

// --- Compile-time checks ------------------------------------------------------

static_assert(ring_table.size() == 37);
static_assert(run_rises_to(ring_table, 0, RING_SUPPLEMENT_START - 1, 100));
static_assert(run_rises_to(ring_table, RING_SUPPLEMENT_START, ring_table.size() - 1, 100));
static_assert(rows_with_variants(ring_table, RING_SUPPLEMENT_START, ring_table.size() - 1) == 0);
static_assert(rows_with_variants(ring_table, 0, RING_SUPPLEMENT_START - 1) == 6);
static_assert(row_is(ring_table, 0, "CONTRARINESS *", 6) && ring_table[0].variant == 0);
static_assert(row_is(ring_table, 3, "ELEMENTAL COMMAND", 15) && ring_table[3].variant == 1);
static_assert(row_is(ring_table, 11, "PROTECTION", 60) && ring_table[11].variant == 2);
static_assert(row_is(ring_table, 12, "REGENERATION", 61) && ring_table[12].variant == 3);
static_assert(row_is(ring_table, 17, "TELEKINESIS", 77) && ring_table[17].variant == 4);
static_assert(row_is(ring_table, 21, "WEAKNESS *", 98));
static_assert(row_is(ring_table, 22, "WIZARDRY", 99) && ring_table[22].variant == 5);
static_assert(row_is(ring_table, 23, "X-RAY VISION", 100));
static_assert(row_is(ring_table, 24, "ANIMAL FRIENDSHIP", 8));
static_assert(row_is(ring_table, RING_CLUMSINESS_ROW, "CLUMSINESS *", 40));
static_assert(row_is(ring_table, 36, "TRUTH", 100));

static_assert(RING_SUPPLEMENT_START == 24 && RING_CLUMSINESS_ROW == 29 && RING_CLUMSINESS_VARIANT == 6);

static_assert(ring_variant_words.size() == 39);
static_assert(ring_variant_starts == std::to_array<std::int8_t>({0, 6, 10, 17, 19, 24, 32}));
static_assert(ring_variant_starts.size() == 7);
static_assert(variant_runs_rise_to(ring_variant_words, ring_variant_starts, 100));
static_assert(word_is(ring_variant_words, 0, "FLYING", 20) && word_is(ring_variant_words, 5, "18/00 STRENGTH", 100));
static_assert(word_is(ring_variant_words, 6, "AIR", 25) && word_is(ring_variant_words, 7, "EARTH", 50));
static_assert(word_is(ring_variant_words, 8, "FIRE", 75) && word_is(ring_variant_words, 9, "WATER", 100));
static_assert(word_is(ring_variant_words, 10, "+1", 70) && word_is(ring_variant_words, 16, "+6/+1", 100));
static_assert(word_is(ring_variant_words, 17, "NORMAL", 90) && word_is(ring_variant_words, 18, "VAMPIRIC", 100));
static_assert(word_is(ring_variant_words, 19, "250GP", 25) && word_is(ring_variant_words, 23, "4,000GP", 100));
static_assert(word_is(ring_variant_words, 24, "1ST LEVEL", 50) &&
              word_is(ring_variant_words, 31, "4TH & 5TH LEVEL", 100));
static_assert(word_is(ring_variant_words, 32, "FREE ACTION", 10) && word_is(ring_variant_words, 33, "FEATHER FALLING", 20) &&
              word_is(ring_variant_words, 34, "INVISIBILITY", 35) && word_is(ring_variant_words, 35, "JUMPING", 50) &&
              word_is(ring_variant_words, 36, "SWIMMING", 60) && word_is(ring_variant_words, 37, "WARMTH", 80) &&
              word_is(ring_variant_words, 38, "WATER WALKING", 100));

}  // namespace data
