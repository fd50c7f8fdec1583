// Miscellaneous weapons: the item table in two parts, the quantity dice of
// the ammunition rows, and the suffixes five names are completed by.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

#include "data/magic_tables.h"

namespace data {

inline constexpr int WEAPON_SUPPLEMENT_START = 36;
inline constexpr int WEAPON_ARROW_OF_SLAYING = 3;
inline constexpr int WEAPON_BOLTS = 9;
inline constexpr int WEAPON_FIRST_CROSSBOW = 11;
inline constexpr int WEAPON_LAST_CROSSBOW = 13;
// Rows whose intelligent alignment is fixed or limited.
inline constexpr int WEAPON_DAGGER_OF_VENOM = 16;
inline constexpr int WEAPON_MACE_OF_DISRUPTION = 25;
inline constexpr int WEAPON_CURSED_BACKBITER = 34;

inline constexpr auto misc_weapon_table = std::to_array<ItemBound>({
    // the referee's guide's table of miscellaneous weapons
    {"ARROWS +1", 8},  // 0
    {"ARROWS +2", 12},
    {"ARROWS +3", 14},
    {"ARROW OF SLAYING", 15},  // 3
    {"AXE +1", 20},
    {"AXE +2", 22},
    {"AXE +2, THROWING", 23},
    {"AXE +3", 24},
    {"BATTLE AXE +1", 27},
    {"BOLTS +2", 32},  // 9
    {"BOW +1", 35},    // 10
    {"CROSSBOW OF ACCURACY", 36},  // 11
    {"CROSSBOW OF DISTANCE", 37},
    {"CROSSBOW OF SPEED", 38},  // 13
    {"DAGGER +1, +2 VS. SMALL", 46},
    {"DAGGER +2, +3 VS. LARGE", 50},
    {"DAGGER OF VENOM", 51},  // 16
    {"FLAIL +1", 56},
    {"HAMMER +1", 60},
    {"HAMMER +2", 62},
    {"HAMMER +3, DWARVEN THROWER", 63},  // 20
    {"HAMMER OF THUNDERBOLTS", 64},
    {"JAVELIN +2", 67},
    {"MACE +1", 72},
    {"MACE +2", 75},
    {"MACE OF DISRUPTION", 76},  // 25
    {"MACE +4", 77},
    {"MILITARY PICK +1", 80},
    {"MORNING STAR +1", 83},
    {"SCIMITAR +2", 88},
    {"SLING OF SEEKING +2", 89},  // 30
    {"SPEAR +1", 94},
    {"SPEAR +2", 96},
    {"SPEAR +3", 97},
    {"SPEAR, CURSED BACKBITER *", 99},    // 34
    {"TRIDENT +3, MILITARY FORK", 100},  // 35
    // the supplement's table of miscellaneous weapons, its eleven kinds of ammunition first (rows 36-46)
    {"ARROWS +4", 2},  // 36
    {"BOLTS +1", 9},
    {"BOLTS +3", 11},
    {"SLING BULLETS +1", 16},
    {"SLING BULLETS +2", 20},  // 40
    {"SLING BULLETS +3", 23},
    {"SLING BULLETS OF IMPACT", 24},
    {"DARTS +1", 28},
    {"DARTS +2", 31},
    {"DARTS +3", 33},
    {"DART OF HOMING", 34},  // 46
    {"AXE +4", 35},
    {"AXE OF HURLING +", 36},  // 48
    {"BATTLE AXE +2", 42},
    {"BATTLE AXE +3", 45},  // 50
    {"DAGGER +1", 50},
    {"DAGGER +2", 53},
    {"DAGGER +2, LONGTOOTH", 54},
    {"DAGGER +3", 56},
    {"DAGGER OF THROWING +", 57},  // 55
    {"FLAIL +2", 61},
    {"HAMMER +4", 62},
    {"HORNBLADE, ", 63},  // 58
    {"JAVELIN +1", 68},
    {"JAVELIN +3", 70},  // 60
    {"KNIFE +1", 75},
    {"KNIFE +2", 78},
    {"KNIFE, BUCKLE +", 79},  // 63
    {"LANCE +1", 81},
    {"MACE +3", 83},
    {"MORNING STAR +2", 86},
    {"POLE ARM +1", 87},
    {"MAGIC QUARTERSTAFF +", 89},  // 68
    {"SCIMITAR +1", 92},
    {"SCIMITAR +3", 94},  // 70
    {"SCIMITAR OF SPEED", 95},
    {"SCIMITAR +4", 96},
    {"SPEAR +4", 99},
    {"SPEAR +5", 100},  // 74
});

// The ammunition rows, which come in quantities: each one's quantity entry
// is its place in this list.
inline constexpr auto ammunition_rows = std::to_array<std::int8_t>({0, 1, 2, 9, 36, 37, 38, 39, 40, 41, 42, 43, 44, 45, 46});

// The quantity entry of an ammunition row, or -1 for a row that comes singly.
constexpr int weapon_count_entry(int row) { return index_in(ammunition_rows, row); }

// Rows that are missiles (the ammunition and the arrow of slaying): never intelligent.
constexpr bool weapon_is_missile(int row) { return row == WEAPON_ARROW_OF_SLAYING || weapon_count_entry(row) >= 0; }

struct QuantityDice {
    std::int8_t count;
    std::int8_t sides;
};

inline constexpr auto misc_weapon_counts = std::to_array<QuantityDice>({
    {2, 12}, {2, 8}, {2, 6},  // arrows +1 to +3
    {2, 10},                  // bolts +2
    {2, 4}, {6, 6}, {3, 4},   // arrows +4, bolts +1, bolts +3
    {5, 4}, {3, 4}, {2, 4}, {1, 4},  // sling bullets +1 to +3, of impact
    {3, 4}, {2, 4}, {1, 4},  // darts +1 to +3
    {1, 2},                  // dart of homing
});

// The five suffix tables, printed straight after their names.
inline constexpr auto misc_weapon_suffix_rows = std::to_array<std::int8_t>({48, 55, 58, 63, 68});
inline constexpr auto misc_weapon_suffix_starts = std::to_array<std::int8_t>({0, 5, 9, 15, 19});
inline constexpr auto misc_weapon_suffixes = std::to_array<WordBound>({
    {"1", 25}, {"2", 50}, {"3", 75}, {"4", 95}, {"5", 100},  // axe of hurling
    {"1", 35}, {"2", 65}, {"3", 90}, {"4", 100},             // dagger of throwing
    {"KNIFE-SIZED, +1", 20}, {"KNIFE-SIZED, +2", 35}, {"DAGGER-SIZED, +1", 50}, {"DAGGER-SIZED, +2", 70},
    {"SCIMITAR-SIZED, +2", 90}, {"SCIMITAR-SIZED, +3", 100},  // hornblade
    {"1", 40}, {"2", 70}, {"3", 90}, {"4", 100},               // buckle knife
    {"1", 25}, {"2", 45}, {"3", 65}, {"4", 85}, {"5", 100},    // magic quarterstaff
});

// The suffix table of `row`, or NO_VARIANT.
constexpr int weapon_suffix_of(int row) { return index_in(misc_weapon_suffix_rows, row); }

// Miscellaneous weapons: [0] the referee's guide's part, [1] the
// supplement's; suffix words by suffix.
inline constexpr auto misc_weapon_lookup = part_lookup(misc_weapon_table, std::array{0, WEAPON_SUPPLEMENT_START});
inline constexpr auto misc_weapon_suffix_lookup = part_lookup(misc_weapon_suffixes, misc_weapon_suffix_starts);

// --- Compile-time checks ------------------------------------------------------

static_assert(misc_weapon_table.size() == 75);
static_assert(run_rises_to(misc_weapon_table, 0, WEAPON_SUPPLEMENT_START - 1, 100));
static_assert(run_rises_to(misc_weapon_table, WEAPON_SUPPLEMENT_START, misc_weapon_table.size() - 1, 100));
static_assert(row_is(misc_weapon_table, 0, "ARROWS +1", 8));
static_assert(row_is(misc_weapon_table, WEAPON_ARROW_OF_SLAYING, "ARROW OF SLAYING", 15));
static_assert(row_is(misc_weapon_table, WEAPON_BOLTS, "BOLTS +2", 32));
static_assert(row_is(misc_weapon_table, WEAPON_FIRST_CROSSBOW, "CROSSBOW OF ACCURACY", 36));
static_assert(row_is(misc_weapon_table, WEAPON_LAST_CROSSBOW, "CROSSBOW OF SPEED", 38));
static_assert(row_is(misc_weapon_table, WEAPON_DAGGER_OF_VENOM, "DAGGER OF VENOM", 51));
static_assert(row_is(misc_weapon_table, WEAPON_MACE_OF_DISRUPTION, "MACE OF DISRUPTION", 76));
static_assert(row_is(misc_weapon_table, WEAPON_CURSED_BACKBITER, "SPEAR, CURSED BACKBITER *", 99));
static_assert(row_is(misc_weapon_table, 35, "TRIDENT +3, MILITARY FORK", 100));
static_assert(row_is(misc_weapon_table, 36, "ARROWS +4", 2));
static_assert(row_is(misc_weapon_table, 46, "DART OF HOMING", 34));
static_assert(row_is(misc_weapon_table, 74, "SPEAR +5", 100));

constexpr bool weapon_rows_named(std::span<const std::int8_t> rows, std::span<const char* const> names) {
    for (std::size_t i = 0; i < rows.size(); ++i) {
        if (std::string_view(misc_weapon_table[static_cast<std::size_t>(rows[i])].name) != names[i]) return false;
    }
    return true;
}
inline constexpr auto suffix_names = std::to_array<const char*>({
    "AXE OF HURLING +", "DAGGER OF THROWING +", "HORNBLADE, ", "KNIFE, BUCKLE +", "MAGIC QUARTERSTAFF +",
});
static_assert(weapon_rows_named(misc_weapon_suffix_rows, suffix_names));

// The quantity entries, by the names of the rows they serve.
inline constexpr auto ammunition_names = std::to_array<const char*>({
    "ARROWS +1", "ARROWS +2", "ARROWS +3", "BOLTS +2", "ARROWS +4", "BOLTS +1", "BOLTS +3", "SLING BULLETS +1",
    "SLING BULLETS +2", "SLING BULLETS +3", "SLING BULLETS OF IMPACT", "DARTS +1", "DARTS +2", "DARTS +3",
    "DART OF HOMING",
});
static_assert(misc_weapon_counts.size() == 15 && ammunition_rows.size() == misc_weapon_counts.size());
static_assert(weapon_rows_named(ammunition_rows, ammunition_names));

// Every quantity entry, as dice count and sides.
constexpr bool weapon_counts_as_ruled() {
    constexpr std::array<std::array<int, 2>, 15> ruled = {{
        {2, 12}, {2, 8}, {2, 6}, {2, 10}, {2, 4}, {6, 6}, {3, 4}, {5, 4},
        {3, 4}, {2, 4}, {1, 4}, {3, 4}, {2, 4}, {1, 4}, {1, 2},
    }};
    for (std::size_t q = 0; q < ruled.size(); ++q) {
        if (misc_weapon_counts[q].count != ruled[q][0] || misc_weapon_counts[q].sides != ruled[q][1]) return false;
    }
    return true;
}
static_assert(weapon_counts_as_ruled());

static_assert(misc_weapon_suffixes.size() == 24);
static_assert(variant_runs_rise_to(misc_weapon_suffixes, misc_weapon_suffix_starts, 100));
static_assert(misc_weapon_suffix_rows == std::to_array<std::int8_t>({48, 55, 58, 63, 68}));
static_assert(misc_weapon_suffix_starts == std::to_array<std::int8_t>({0, 5, 9, 15, 19}));

// Every suffix word with its bound, the five tables end to end.
constexpr bool weapon_suffixes_as_ruled() {
    constexpr std::array<WordBound, 24> ruled = {{
        {"1", 25}, {"2", 50}, {"3", 75}, {"4", 95}, {"5", 100},
        {"1", 35}, {"2", 65}, {"3", 90}, {"4", 100},
        {"KNIFE-SIZED, +1", 20}, {"KNIFE-SIZED, +2", 35}, {"DAGGER-SIZED, +1", 50}, {"DAGGER-SIZED, +2", 70},
        {"SCIMITAR-SIZED, +2", 90}, {"SCIMITAR-SIZED, +3", 100},
        {"1", 40}, {"2", 70}, {"3", 90}, {"4", 100},
        {"1", 25}, {"2", 45}, {"3", 65}, {"4", 85}, {"5", 100},
    }};
    for (std::size_t i = 0; i < ruled.size(); ++i) {
        if (!word_is(misc_weapon_suffixes, i, ruled[i].word, ruled[i].bound)) return false;
    }
    return true;
}
static_assert(weapon_suffixes_as_ruled());
static_assert(weapon_suffix_of(48) == 0 && weapon_suffix_of(68) == 4 && weapon_suffix_of(47) == NO_VARIANT);

static_assert(WEAPON_SUPPLEMENT_START == 36 && WEAPON_ARROW_OF_SLAYING == 3 && WEAPON_BOLTS == 9);
static_assert(WEAPON_FIRST_CROSSBOW == 11 && WEAPON_LAST_CROSSBOW == 13);
static_assert(WEAPON_DAGGER_OF_VENOM == 16 && WEAPON_MACE_OF_DISRUPTION == 25 && WEAPON_CURSED_BACKBITER == 34);
static_assert(weapon_is_missile(3) && !weapon_is_missile(4) && weapon_is_missile(9) && !weapon_is_missile(10));
static_assert(!weapon_is_missile(35) && weapon_is_missile(36) && weapon_is_missile(46) && !weapon_is_missile(47));

}  // namespace data
