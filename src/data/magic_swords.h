// Swords: the item table in three parts (standard; the supplement's common
// and rare swords) and the kinds of sword, in two parts. A row's name is the
// sword's enchantment and powers without its kind.
#pragma once

#include <array>
#include <cstdint>

#include <span>
#include <string_view>

#include "draws/percent.h"
#include "data/magic_tables.h"

namespace data {

inline constexpr int SWORD_SUPPLEMENT_COMMON_START = 26;
inline constexpr int SWORD_SUPPLEMENT_RARE_START = 46;

// Rows whose kind is fixed.
inline constexpr int SWORD_OF_QUICKNESS = 36;  // always a shortsword
inline constexpr int SWORD_SUN_BLADE = 46;     // always a bastard sword
inline constexpr int SWORD_FINAL_WORD = 48;    // always a broadsword

// Rows whose intelligent alignment is fixed or limited.
inline constexpr int SWORD_HOLY_AVENGER = 17;
inline constexpr int SWORD_SHARPNESS = 21;
inline constexpr int SWORD_VORPAL = 22;
inline constexpr int SWORD_CURSED_FIRST = 23;  // 23-25: +1 cursed, -2 cursed, cursed berserking
inline constexpr int SWORD_CURSED_LAST = 25;
inline constexpr int SWORD_SUPPLEMENT_CURSED_FIRST = 43;  // 43-45: the same three in the supplement
inline constexpr int SWORD_SUPPLEMENT_CURSED_LAST = 45;
inline constexpr int SWORD_HOLY_AVENGER_5 = 52;
inline constexpr int SWORD_HOLY_AVENGER_6 = 53;
inline constexpr int SWORD_LIFE_STEALING = 54;
inline constexpr int SWORD_SUPPLEMENT_SHARPNESS = 56;
inline constexpr int SWORD_SUPPLEMENT_VORPAL = 57;

inline constexpr auto sword_table = std::to_array<ItemBound>({
    // the referee's guide's table of swords
    {"+1", 25},  // 0
    {"+1, +2 VS. MAGIC-USING & ENCHANTED CREATURES", 30},
    {"+1, +3 VS. LYCANTHROPES & SHAPE CHANGERS", 35},
    {"+1, +3 VS. REGENERATING CREATURES", 40},
    {"+1, +4 VS. REPTILES", 45},
    {"+1, FLAME TONGUE", 49},
    {"+1, LUCK BLADE", 50},
    {"+2", 58},
    {"+2, GIANT SLAYER", 62},
    {"+2, DRAGON SLAYER", 66},
    {"+2, NINE LIVES STEALER", 67},  // 10
    {"+3", 71},
    {"+3, FROST BRAND", 74},
    {"+4", 76},
    {"+4, DEFENDER", 77},
    {"+5", 78},
    {"+5, DEFENDER", 79},
    {"+5, HOLY AVENGER", 80},  // 17
    {"OF DANCING", 81},
    {"OF WOUNDING", 82},
    {"OF LIFE STEALING", 83},         // 20
    {"OF SHARPNESS", 84},             // 21
    {"+3, VORPAL WEAPON", 85},        // 22
    {"+1, CURSED *", 90},             // 23
    {"-2, CURSED *", 95},             // 24
    {"+2, CURSED BERSERKING *", 100}, // 25
    // the supplement's common swords; its short sword of quickness is +2, OF QUICKNESS
    {"+1", 25},  // 26
    {"+1, +2 VS. MAGIC-USING & ENCHANTED CREATURES", 30},
    {"+1, +3 VS. LYCANTHROPES & SHAPE-CHANGERS", 35},
    {"+1, +3 VS. REGENERATING CREATURES", 40},
    {"+1, +4 VS. REPTILES", 45},  // 30
    {"+1, FLAME TONGUE", 49},
    {"+1, LUCK BLADE", 50},
    {"+2", 58},
    {"+2, GIANT SLAYER", 62},
    {"+2, DRAGON SLAYER", 66},
    {"+2, OF QUICKNESS", 70},  // 36
    {"+3", 76},
    {"+3, FROST BRAND", 79},
    {"OF THE PLANES", 81},  // 39
    {"+4", 84},  // 40
    {"+4, DEFENDER", 86},
    {"+5", 88},
    {"+1, CURSED *", 94},             // 43
    {"-2, CURSED *", 98},             // 44
    {"+2, CURSED BERSERKING *", 100}, // 45
    // the supplement's rare swords; its sword, anything is OF ANYTHING, its sun blade, final word and vorpal weapon show their bonuses
    {"+2, SUN BLADE", 15},  // 46
    {"OF ANYTHING", 16},
    {"+3, FINAL WORD", 32},  // 48
    {"OF DANCING", 45},
    {"+5, DEFENDER", 61},  // 50
    {"+6, DEFENDER", 69},
    {"+5, HOLY AVENGER", 84},  // 52
    {"+6, HOLY AVENGER", 91},  // 53
    {"OF LIFE STEALING", 93},  // 54
    {"+2, NINE LIVES STEALER", 95},
    {"OF SHARPNESS", 97},       // 56
    {"+3, VORPAL WEAPON", 98},  // 57
    {"OF WOUNDING", 100},       // 58
});

inline constexpr auto sword_kinds = std::to_array<std::string_view>({
    "LONGSWORD", "BROADSWORD", "SHORTSWORD", "BASTARD SWORD", "TWO-HANDED SWORD", "FALCHION",
});
inline constexpr int SWORD_KIND_BROADSWORD = 1;
inline constexpr int SWORD_KIND_SHORTSWORD = 2;
inline constexpr int SWORD_KIND_BASTARD = 3;
// The kind roll's bounds: rows 0-4 give kinds 0-4; with the supplement rows
// 5-10 give kinds 0-5 (kind = row - 5).
inline constexpr int SWORD_KIND_SUPPLEMENT_START = 5;
inline constexpr auto sword_kind_bounds = std::to_array<std::int8_t>({
    70, 90, 95, 99, 100,
    65, 85, 90, 94, 95, 100,
});

// Swords: [0] the referee's guide's part, [1] the supplement's common
// swords, [2] its rare ones.
inline constexpr auto sword_lookup =
    part_lookup(sword_table, std::array{0, SWORD_SUPPLEMENT_COMMON_START, SWORD_SUPPLEMENT_RARE_START});

// --- Compile-time checks ------------------------------------------------------

static_assert(sword_table.size() == 59);
static_assert(SWORD_SUPPLEMENT_COMMON_START == 26 && SWORD_SUPPLEMENT_RARE_START == 46);
static_assert(run_rises_to(sword_table, 0, SWORD_SUPPLEMENT_COMMON_START - 1, 100));
static_assert(run_rises_to(sword_table, SWORD_SUPPLEMENT_COMMON_START, SWORD_SUPPLEMENT_RARE_START - 1, 100));
static_assert(run_rises_to(sword_table, SWORD_SUPPLEMENT_RARE_START, sword_table.size() - 1, 100));
static_assert(row_is(sword_table, 0, "+1", 25));
static_assert(row_is(sword_table, SWORD_HOLY_AVENGER, "+5, HOLY AVENGER", 80));
static_assert(row_is(sword_table, SWORD_SHARPNESS, "OF SHARPNESS", 84));
static_assert(row_is(sword_table, SWORD_VORPAL, "+3, VORPAL WEAPON", 85));
static_assert(row_is(sword_table, SWORD_CURSED_FIRST, "+1, CURSED *", 90));
static_assert(row_is(sword_table, 24, "-2, CURSED *", 95));
static_assert(row_is(sword_table, SWORD_CURSED_LAST, "+2, CURSED BERSERKING *", 100));
static_assert(row_is(sword_table, 26, "+1", 25));
static_assert(row_is(sword_table, SWORD_OF_QUICKNESS, "+2, OF QUICKNESS", 70));
static_assert(row_is(sword_table, SWORD_SUPPLEMENT_CURSED_FIRST, "+1, CURSED *", 94));
static_assert(row_is(sword_table, 44, "-2, CURSED *", 98));
static_assert(row_is(sword_table, SWORD_SUPPLEMENT_CURSED_LAST, "+2, CURSED BERSERKING *", 100));
static_assert(row_is(sword_table, SWORD_SUN_BLADE, "+2, SUN BLADE", 15));
static_assert(row_is(sword_table, SWORD_FINAL_WORD, "+3, FINAL WORD", 32));
static_assert(row_is(sword_table, SWORD_HOLY_AVENGER_5, "+5, HOLY AVENGER", 84));
static_assert(row_is(sword_table, SWORD_HOLY_AVENGER_6, "+6, HOLY AVENGER", 91));
static_assert(row_is(sword_table, SWORD_LIFE_STEALING, "OF LIFE STEALING", 93));
static_assert(row_is(sword_table, SWORD_SUPPLEMENT_SHARPNESS, "OF SHARPNESS", 97));
static_assert(row_is(sword_table, SWORD_SUPPLEMENT_VORPAL, "+3, VORPAL WEAPON", 98));
static_assert(row_is(sword_table, 58, "OF WOUNDING", 100));

static_assert(sword_kinds.size() == 6);
static_assert(sword_kind_bounds.size() == 11);
static_assert(draws::bounds_rise_to_100(std::span(sword_kind_bounds).first(SWORD_KIND_SUPPLEMENT_START)));
static_assert(draws::bounds_rise_to_100(std::span(sword_kind_bounds).subspan(SWORD_KIND_SUPPLEMENT_START)));
static_assert(std::string_view(sword_kinds[SWORD_KIND_BROADSWORD]) == "BROADSWORD");
static_assert(std::string_view(sword_kinds[SWORD_KIND_SHORTSWORD]) == "SHORTSWORD");
static_assert(std::string_view(sword_kinds[SWORD_KIND_BASTARD]) == "BASTARD SWORD");
static_assert(std::string_view(sword_kinds[5]) == "FALCHION");
static_assert(sword_kind_bounds == std::to_array<std::int8_t>({70, 90, 95, 99, 100, 65, 85, 90, 94, 95, 100}));
static_assert(std::string_view(sword_kinds[0]) == "LONGSWORD" && std::string_view(sword_kinds[4]) == "TWO-HANDED SWORD");
// Common sword row 39, whose base ego is 5, is the sword of the planes.
static_assert(row_is(sword_table, 39, "OF THE PLANES", 81));

}  // namespace data
