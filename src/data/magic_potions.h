// Potions: the item table in two parts, the prefixes by row and the eight
// variant tables, rolled on a d20.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "data/magic_tables.h"

namespace data {

// Holds the potion names with their cumulative percent bounds, the words that refine some of them,
// and the rule that gives a row its prefix, all as compile-time data. A row found in the item
// table leads two ways: its row number goes through the prefix function to an entry here, and its
// variant number picks a run of d20 words. Rows are known by position throughout, so inserting or
// moving one shifts the prefix ranges, the row constants and the names that delusion borrows. The
// assertions at the end pin those positions and stop the build when they drift.
inline constexpr auto potion_prefixes = std::to_array<std::string_view>({
    "POTION OF ", "OIL OF ", "PHILTER OF ", "ELIXIR OF ",
});

// The first row of the second part. Bounds start over here: row 34 ends the first part at 100 and
// row 35 begins again at 5, so the two parts must be searched apart.
inline constexpr int POTION_SUPPLEMENT_START = 35;
// The supplement's potions carry no variant but the oil of sharpness's bonus.
inline constexpr int POTION_SHARPNESS_ROW = 45;
// No row of the table names this variant; the sharpness row itself holds NO_VARIANT, so its bonus
// has to be asked for through these two constants.
inline constexpr int POTION_SHARPNESS_VARIANT = 7;
// The last bound of each variant run equals this, so a roll of 1 to 20 has a word in whichever run
// is used.
inline constexpr int POTION_VARIANT_DIE = 20;

// Each row is a name, its cumulative bound within its part, and a variant table or NO_VARIANT. A
// row's chance is its bound less the one before: DRAGON CONTROL has 20 - 18 = 2 in 100, HEALING 47
// - 41 = 6.
inline constexpr auto potion_table = std::to_array<ItemRow>({
    // the referee's guide's potions, its oils and philters (rows 22-25) in its alphabetical order
    {"ANIMAL CONTROL", 3, 0},      // 0
    {"CLAIRAUDIENCE", 6, NO_VARIANT},
    {"CLAIRVOYANCE", 9, NO_VARIANT},
    {"CLIMBING", 12, NO_VARIANT},
    {"DELUSION", 15, 1},           // 4
    {"DIMINUTION", 18, NO_VARIANT},
    {"DRAGON CONTROL", 20, 2},     // 6
    {"ESP", 23, NO_VARIANT},
    {"EXTRA-HEALING", 26, NO_VARIANT},
    {"FIRE RESISTANCE", 29, NO_VARIANT},
    {"FLYING", 32, NO_VARIANT},    // 10
    {"GASEOUS FORM", 34, NO_VARIANT},
    {"GIANT CONTROL", 36, 3},      // 12
    {"GIANT STRENGTH", 39, 4},     // 13
    {"GROWTH", 41, NO_VARIANT},
    {"HEALING", 47, NO_VARIANT},
    {"HEROISM", 49, NO_VARIANT},
    {"HUMAN CONTROL", 51, 5},      // 17
    {"INVISIBILITY", 54, NO_VARIANT},
    {"INVULNERABILITY", 57, NO_VARIANT},
    {"LEVITATION", 60, NO_VARIANT}, // 20
    {"LONGEVITY", 63, NO_VARIANT},
    {"ETHERALNESS", 66, NO_VARIANT},  // 22, an oil
    {"SLIPPERINESS", 69, NO_VARIANT}, // an oil
    {"LOVE", 72, NO_VARIANT},         // 24, a philter
    {"PERSUASIVENESS", 75, NO_VARIANT},  // a philter
    {"PLANT CONTROL", 78, NO_VARIANT},
    {"POLYMORPH (SELF)", 81, NO_VARIANT},
    {"POISON", 84, NO_VARIANT},
    {"SPEED", 87, NO_VARIANT},
    {"SUPER-HEROISM", 90, NO_VARIANT}, // 30
    {"SWEET WATER", 93, NO_VARIANT},
    {"TREASURE FINDING", 96, NO_VARIANT},
    {"UNDEAD CONTROL", 97, 6},         // 33
    {"WATER BREATHING", 100, NO_VARIANT},
    // the supplement's elixirs, oils, philters and potions, its FIRE BREATH moved among the potions (row 50)
    {"HEALTH", 5, NO_VARIANT},         // 35, elixirs
    {"LIFE", 15, NO_VARIANT},
    {"MADNESS", 20, NO_VARIANT},
    {"YOUTH", 25, NO_VARIANT},
    {"ACID RESISTANCE", 30, NO_VARIANT}, // 39, oils
    {"DISENCHANTMENT", 35, NO_VARIANT},
    {"ELEMENTAL INVULNERABILITY", 40, NO_VARIANT},
    {"FIERY BURNING", 44, NO_VARIANT},
    {"FUMBLING", 50, NO_VARIANT},
    {"IMPACT", 55, NO_VARIANT},
    {"SHARPNESS", 60, NO_VARIANT},     // 45
    {"TIMELESSNESS", 65, NO_VARIANT},
    {"BEAUTY", 70, NO_VARIANT},        // 47, philters
    {"GLIBNESS", 75, NO_VARIANT},
    {"STAMMERING & STUTTERING", 80, NO_VARIANT},
    {"FIRE BREATH", 85, NO_VARIANT},   // 50, potions
    {"RAINBOW HUES", 90, NO_VARIANT},
    {"VENTRILOQUISM", 95, NO_VARIANT},
    {"VITALITY", 100, NO_VARIANT},     // 53
});

// The prefix of each row, as an index into potion_prefixes.
constexpr int potion_prefix_of(int row) {
    // The ranges don't overlap, so the order of the tests is free. Row 45 fails the first three,
    // falls in 39-46 and gives 1, making OIL OF SHARPNESS.
    if (row >= 22 && row <= 23) return 1;
    if (row >= 24 && row <= 25) return 2;
    if (row >= 35 && row <= 38) return 3;
    if (row >= 39 && row <= 46) return 1;
    if (row >= 47 && row <= 49) return 2;
    // Plain potions: rows 0-21, 26-34 and 50-53. A number outside the table also ends here, as
    // nothing checks the range.
    return 0;
}

// The eight variant tables: 0 animals controlled, 1 the potion a delusion
// mimics, 2 dragons, 3 giant control, 4 giant strength, 5 humans controlled,
// 6 undead, 7 the oil of sharpness's bonus.
inline constexpr auto potion_variant_starts = std::to_array<std::int8_t>({0, 7, 17, 29, 35, 41, 49, 59});

// The referee's guide's tables of the potions' kinds; the supplement's of the oil of sharpness's bonus.
inline constexpr auto potion_variant_words = std::to_array<WordBound>({
    // 0: animals
    {"MAMMAL, MARSUPIAL", 4}, {"AVIAN", 8}, {"REPTILE, AMPHIBIAN", 12}, {"FISH", 15},
    {"MAMMAL, MARSUPIAL, AVIAN", 17}, {"REPTILE, AMPHIBIAN, FISH", 19}, {"ALL", 20},
    // 1: delusion, the names of the potions it mimics
    {potion_table[7].name, 2}, {potion_table[10].name, 4}, {potion_table[11].name, 6}, {potion_table[13].name, 8},
    {potion_table[15].name, 10}, {potion_table[16].name, 12}, {potion_table[18].name, 14},
    {potion_table[20].name, 16}, {potion_table[29].name, 18}, {potion_table[34].name, 20},
    // 2: dragons
    {"WHITE", 2}, {"BLACK", 4}, {"GREEN", 7}, {"BLUE", 9}, {"RED", 10}, {"BRASS", 12},
    {"COPPER", 14}, {"BRONZE", 15}, {"SILVER", 16}, {"GOLD", 17}, {"EVIL", 19}, {"GOOD", 20},
    // 3: giant control
    {"HILL", 5}, {"STONE", 9}, {"FROST", 13}, {"FIRE", 17}, {"CLOUD", 19}, {"STORM", 20},
    // 4: giant strength
    {"HILL", 6}, {"STONE", 10}, {"FROST", 14}, {"FIRE", 17}, {"CLOUD", 19}, {"STORM", 20},
    // 5: humans
    {"DWARVES", 2}, {"ELVES, HALF-ELVES", 4}, {"GNOMES", 6}, {"HALFLINGS", 8}, {"HALF-ORCS", 10},
    {"HUMANS", 16}, {"HUMANOIDS", 19}, {"ELVES, HALF-ELVES, HUMANS", 20},
    // 6: undead
    {"GHASTS", 2}, {"GHOSTS", 4}, {"GHOULS", 6}, {"SHADOWS", 8}, {"SKELETONS", 10},
    {"SPECTRES", 12}, {"VAMPIRES", 14}, {"WIGHTS", 16}, {"WRAITHS", 18}, {"ZOMBIES", 20},
    // 7: sharpness
    {"+1", 2}, {"+2", 5}, {"+3", 11}, {"+4", 16}, {"+5", 19}, {"+6", 20},
});

// Potions: [0] the referee's guide's part, [1] the supplement's; variant
// words by variant.
inline constexpr auto potion_lookup = part_lookup(potion_table, std::array{0, POTION_SUPPLEMENT_START});
// The position of a start is the variant number that rows carry: variant 3 begins at word 29 and
// stops before 35, where variant 4 begins. The last run has no following start and ends with the
// array.
inline constexpr auto potion_variant_lookup = part_lookup(potion_variant_words, potion_variant_starts);

// --- Compile-time checks ------------------------------------------------------

static_assert(potion_table.size() == 54);
// Each part is checked by itself, since the bounds fall from 100 back to 5 between them.
static_assert(run_rises_to(potion_table, 0, POTION_SUPPLEMENT_START - 1, 100));
static_assert(run_rises_to(potion_table, POTION_SUPPLEMENT_START, potion_table.size() - 1, 100));
static_assert(rows_with_variants(potion_table, POTION_SUPPLEMENT_START, potion_table.size() - 1) == 0);
static_assert(row_is(potion_table, 0, "ANIMAL CONTROL", 3) && potion_table[0].variant == 0);
static_assert(row_is(potion_table, 4, "DELUSION", 15) && potion_table[4].variant == 1);
static_assert(row_is(potion_table, 6, "DRAGON CONTROL", 20) && potion_table[6].variant == 2);
static_assert(row_is(potion_table, 12, "GIANT CONTROL", 36) && potion_table[12].variant == 3);
static_assert(row_is(potion_table, 13, "GIANT STRENGTH", 39) && potion_table[13].variant == 4);
static_assert(row_is(potion_table, 17, "HUMAN CONTROL", 51) && potion_table[17].variant == 5);
static_assert(row_is(potion_table, 22, "ETHERALNESS", 66));
static_assert(row_is(potion_table, 24, "LOVE", 72));
static_assert(row_is(potion_table, 33, "UNDEAD CONTROL", 97) && potion_table[33].variant == 6);
static_assert(row_is(potion_table, 34, "WATER BREATHING", 100));
static_assert(row_is(potion_table, 35, "HEALTH", 5));
static_assert(row_is(potion_table, POTION_SHARPNESS_ROW, "SHARPNESS", 60));
static_assert(row_is(potion_table, 53, "VITALITY", 100));
// Seven rows for variants 0 to 6, each pinned to its row above; variant 7 is left to the sharpness
// constants.
static_assert(rows_with_variants(potion_table, 0, POTION_SUPPLEMENT_START - 1) == 7);

// The runs hold 7, 10, 12, 6, 6, 8, 10 and 6 words. A word added to one run moves the start of
// each run after it.
static_assert(potion_variant_words.size() == 65);
static_assert(potion_variant_starts.size() == 8);
static_assert(variant_runs_rise_to(potion_variant_words, potion_variant_starts, POTION_VARIANT_DIE));
static_assert(word_is(potion_variant_words, 0, "MAMMAL, MARSUPIAL", 4) && word_is(potion_variant_words, 6, "ALL", 20));
// Delusion's words are read from the item table by row number, so this also notices when rows 7 or
// 34 stop being the potions meant.
static_assert(word_is(potion_variant_words, 7, "ESP", 2) && word_is(potion_variant_words, 16, "WATER BREATHING", 20));
static_assert(word_is(potion_variant_words, 17, "WHITE", 2) && word_is(potion_variant_words, 28, "GOOD", 20));
static_assert(word_is(potion_variant_words, 29, "HILL", 5) && word_is(potion_variant_words, 32, "FIRE", 17));
static_assert(word_is(potion_variant_words, 35, "HILL", 6) && word_is(potion_variant_words, 37, "FROST", 14));
static_assert(word_is(potion_variant_words, 41, "DWARVES", 2) &&
              word_is(potion_variant_words, 48, "ELVES, HALF-ELVES, HUMANS", 20));
static_assert(word_is(potion_variant_words, 49, "GHASTS", 2) && word_is(potion_variant_words, 58, "ZOMBIES", 20));
static_assert(word_is(potion_variant_words, 59, "+1", 2) && word_is(potion_variant_words, 62, "+4", 16));

static_assert(POTION_SUPPLEMENT_START == 35 && POTION_VARIANT_DIE == 20);
static_assert(POTION_SHARPNESS_ROW == 45 && POTION_SHARPNESS_VARIANT == 7);
static_assert(potion_variant_starts == std::to_array<std::int8_t>({0, 7, 17, 29, 35, 41, 49, 59}));

// A run of variant words from `first`, each word with its bound.
template <std::size_t N>
constexpr bool potion_words_are(std::size_t first, const WordBound (&ruled)[N]) {
    // N comes from the length of the braced list, so a run is compared for as many words as the
    // assertion writes out.
    for (std::size_t i = 0; i < N; ++i) {
        if (!word_is(potion_variant_words, first + i, ruled[i].word, ruled[i].bound)) return false;
    }
    return true;
}
// A run of `count` variant words, each 2 in 20.
constexpr bool potion_words_step_by_two(std::size_t first, std::size_t count) {
    for (std::size_t i = 0; i < count; ++i) {
        // The expected bound is 2, 4, 6 and so on: i = 0 asks for 2 and i = 9 for 20, which is why
        // a run of ten fills the die exactly. Reading past the last word isn't a constant
        // expression, so a run too long fails to compile.
        if (potion_variant_words[first + i].bound != static_cast<int>(2 * (i + 1))) return false;
    }
    return true;
}
// Delusion's ten potions and the ten kinds of undead, the two runs with equal chances throughout.
static_assert(potion_words_step_by_two(7, 10) && potion_words_step_by_two(49, 10));
static_assert(potion_words_are(29, {{"HILL", 5}, {"STONE", 9}, {"FROST", 13}, {"FIRE", 17}, {"CLOUD", 19},
                                    {"STORM", 20}}));
// The same six giants as giant control but with other bounds: HILL takes 6 in 20 here against 5,
// and FIRE 17 - 14 = 3 against 4. The two runs can't be merged.
static_assert(potion_words_are(35, {{"HILL", 6}, {"STONE", 10}, {"FROST", 14}, {"FIRE", 17}, {"CLOUD", 19},
                                    {"STORM", 20}}));
// The shares are 2, 3, 6, 5, 3 and 1 in 20, so +3 is the likeliest bonus and +6 the rarest.
static_assert(potion_words_are(59, {{"+1", 2}, {"+2", 5}, {"+3", 11}, {"+4", 16}, {"+5", 19}, {"+6", 20}}));

static_assert(potion_prefixes.size() == 4);
// The trailing space is part of the text compared, because the prefixes carry their own gap before
// the name.
static_assert(std::string_view(potion_prefixes[0]) == "POTION OF " && std::string_view(potion_prefixes[1]) == "OIL OF ");
static_assert(std::string_view(potion_prefixes[2]) == "PHILTER OF " &&
              std::string_view(potion_prefixes[3]) == "ELIXIR OF ");

// Every edge of the prefix runs.
static_assert(potion_prefix_of(21) == 0 && potion_prefix_of(22) == 1 && potion_prefix_of(23) == 1);
static_assert(potion_prefix_of(24) == 2 && potion_prefix_of(25) == 2 && potion_prefix_of(26) == 0);
// Row 34 to 35 is also where the supplement starts, so the elixir range has to move together with
// POTION_SUPPLEMENT_START.
static_assert(potion_prefix_of(34) == 0 && potion_prefix_of(35) == 3 && potion_prefix_of(38) == 3);
static_assert(potion_prefix_of(39) == 1 && potion_prefix_of(46) == 1 && potion_prefix_of(47) == 2);
static_assert(potion_prefix_of(49) == 2 && potion_prefix_of(50) == 0 && potion_prefix_of(53) == 0);

}  // namespace data
