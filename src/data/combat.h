// Combat numbers: to hit armour class 0 by combat group and level, saving
// throws by class and level, and the thief skills with their racial and
// dexterity adjustments. Class rows are indexed by class index.
#pragma once

#include <array>
#include <cstdint>

namespace data {

// 0 clerics, druids and monks; 1 fighters; 2 magic-users; 3 thieves.
inline constexpr std::array<std::int8_t, 12> combat_group = {0, 0, 1, 1, 1, 2, 2, 3, 3, 0, 1, 1};

inline constexpr int TO_HIT_LEVELS = 20;
inline constexpr std::array<std::array<std::int8_t, TO_HIT_LEVELS>, 4> to_hit_table = {{
    {20, 20, 20, 18, 18, 18, 16, 16, 16, 14, 14, 14, 12, 12, 12, 10, 10, 10, 9, 9},
    {20, 20, 18, 18, 16, 16, 14, 14, 12, 12, 10, 10, 8, 8, 6, 6, 4, 4, 4, 4},
    {20, 20, 20, 20, 20, 19, 19, 19, 19, 19, 16, 16, 16, 16, 16, 13, 13, 13, 13, 13},
    {20, 20, 20, 20, 19, 19, 19, 19, 16, 16, 16, 16, 14, 14, 14, 14, 12, 12, 12, 12},
}};

// A row applies below its level; SAVE_LAST_ROW closes a class's block.
inline constexpr std::uint8_t SAVE_LAST_ROW = 255;

struct SaveRow {
    std::uint8_t below_level;
    // PARALYZE, POISON OR DEATH MAGIC; PETRIFY OR POLYMORPH; ROD, STAFF OR
    // WAND; BREATH WEAPON; SPELL.
    std::array<std::uint8_t, 5> saves;

    friend constexpr bool operator==(const SaveRow&, const SaveRow&) = default;
};

inline constexpr std::array<SaveRow, 25> saving_throw_table = {{
    // clerics, druids
    {4, {10, 13, 14, 16, 15}},
    {7, {9, 12, 13, 15, 14}},
    {10, {7, 10, 11, 13, 12}},
    {13, {6, 9, 10, 12, 11}},
    {16, {5, 8, 9, 11, 10}},
    {19, {4, 7, 8, 10, 9}},
    {255, {2, 5, 6, 8, 7}},
    // fighters
    {3, {14, 15, 16, 17, 17}},
    {5, {13, 14, 15, 16, 16}},
    {7, {11, 12, 13, 13, 14}},
    {9, {10, 11, 12, 12, 13}},
    {11, {8, 9, 10, 9, 11}},
    {13, {7, 8, 9, 8, 10}},
    {15, {5, 6, 7, 5, 8}},
    {17, {4, 5, 6, 4, 7}},
    {255, {3, 4, 5, 4, 6}},
    // magic-users
    {6, {14, 13, 11, 15, 12}},
    {11, {13, 11, 9, 13, 10}},
    {16, {11, 9, 7, 11, 8}},
    {255, {10, 7, 5, 9, 6}},
    // thieves, assassins, monks
    {5, {13, 12, 14, 16, 15}},
    {9, {12, 11, 12, 15, 13}},
    {13, {11, 10, 10, 14, 11}},
    {17, {10, 9, 8, 13, 9}},
    {255, {9, 8, 6, 12, 7}},
}};

inline constexpr std::array<std::int8_t, 12> first_save_row = {0, 0, 7, 7, 7, 16, 16, 20, 20, 20, 7, 7};

// A barbarian's bonuses, subtracted from the first four saves.
inline constexpr std::array<std::int8_t, 4> barbarian_save_bonus = {3, 3, 2, 2};
inline constexpr int BARBARIAN_POISON_BONUS = 4;

// --- Thief skills ------------------------------------------------------------------
// PICK POCKETS, OPEN LOCKS, FIND TRAPS, MOVE SILENTLY, HIDE/SHADOWS, HEAR
// NOISE, CLIMB WALLS, READ LANGUAGES.

inline constexpr int THIEF_SKILLS = 8;
inline constexpr int CLIMB_WALLS = 6;
using ThiefRow = std::array<std::int8_t, THIEF_SKILLS>;

// By skill level 1-16, then 17 and above.
inline constexpr std::array<ThiefRow, 17> thief_skill_base = {{
    {30, 25, 20, 15, 10, 10, 85, 0},
    {35, 29, 25, 21, 15, 10, 86, 0},
    {40, 33, 30, 27, 20, 15, 87, 0},
    {45, 37, 35, 33, 25, 15, 88, 20},
    {50, 42, 40, 40, 31, 20, 90, 25},
    {55, 47, 45, 47, 37, 20, 92, 30},
    {60, 52, 50, 55, 43, 25, 94, 35},
    {65, 57, 55, 62, 49, 25, 96, 40},
    {70, 62, 60, 70, 56, 30, 98, 45},
    {80, 67, 65, 78, 63, 30, 99, 50},
    {90, 72, 70, 86, 70, 35, 99, 55},
    {100, 77, 75, 94, 77, 35, 99, 60},
    {105, 82, 80, 99, 85, 40, 99, 65},
    {110, 87, 85, 99, 93, 40, 99, 70},
    {115, 92, 90, 99, 99, 50, 99, 75},
    {125, 97, 95, 99, 99, 50, 99, 80},
    {125, 99, 99, 99, 99, 55, 99, 80},
}};

// By race index.
inline constexpr std::array<ThiefRow, 7> thief_race_adjust = {{
    {0, 10, 15, 0, 0, 0, -10, -5},   // DWARF
    {5, -5, 0, 5, 10, 5, 0, 0},      // ELF
    {0, 5, 10, 5, 5, 10, -15, 0},    // GNOME
    {10, 0, 0, 0, 5, 0, 0, 0},       // HALF-ELF
    {5, 5, 5, 10, 15, 5, -15, -5},   // HALFLING
    {-5, 5, 5, 0, 0, 5, 5, -10},     // HALF-ORC
    {0, 0, 0, 0, 0, 0, 0, 0},        // HUMAN
}};

// By dexterity 9 to 19; below 9 the row of 9 serves.
inline constexpr int THIEF_DEX_FIRST = 9;
inline constexpr std::array<ThiefRow, 11> thief_dex_adjust = {{
    {-15, -10, -10, -20, -10, 0, 0, 0},  // 9
    {-10, -5, -10, -15, -5, 0, 0, 0},    // 10
    {-5, 0, -5, -10, 0, 0, 0, 0},        // 11
    {0, 0, 0, -5, 0, 0, 0, 0},           // 12
    {0, 0, 0, 0, 0, 0, 0, 0},            // 13
    {0, 0, 0, 0, 0, 0, 0, 0},            // 14
    {0, 0, 0, 0, 0, 0, 0, 0},            // 15
    {0, 5, 0, 0, 0, 0, 0, 0},            // 16
    {5, 10, 0, 5, 5, 0, 0, 0},           // 17
    {10, 15, 5, 10, 10, 0, 0, 0},        // 18
    {15, 20, 10, 12, 12, 0, 0, 0},       // 19
}};

// --- Compile-time checks ------------------------------------------------------

// Combat groups by class index: 0 CLERIC DRUID MONK, 1 FIGHTER PALADIN RANGER CAVALIER BARBARIAN,
// 2 MAGIC-USER ILLUSIONIST, 3 THIEF ASSASSIN.
static_assert(combat_group == std::array<std::int8_t, 12>{0, 0, 1, 1, 1, 2, 2, 3, 3, 0, 1, 1});
using ToHitRow = std::array<std::int8_t, TO_HIT_LEVELS>;
static_assert(to_hit_table[0] ==
              ToHitRow{20, 20, 20, 18, 18, 18, 16, 16, 16, 14, 14, 14, 12, 12, 12, 10, 10, 10, 9, 9});
static_assert(to_hit_table[1] ==
              ToHitRow{20, 20, 18, 18, 16, 16, 14, 14, 12, 12, 10, 10, 8, 8, 6, 6, 4, 4, 4, 4});
static_assert(to_hit_table[2] ==
              ToHitRow{20, 20, 20, 20, 20, 19, 19, 19, 19, 19, 16, 16, 16, 16, 16, 13, 13, 13, 13, 13});
static_assert(to_hit_table[3] ==
              ToHitRow{20, 20, 20, 20, 19, 19, 19, 19, 16, 16, 16, 16, 14, 14, 14, 14, 12, 12, 12, 12});

// Every class's block ends in a closing row, and the row levels rise within it.
constexpr bool save_blocks_close() {
    for (auto first : first_save_row) {
        int previous = 0;
        for (std::size_t r = static_cast<std::size_t>(first);; ++r) {
            if (r >= saving_throw_table.size()) return false;
            if (saving_throw_table[r].below_level <= previous) return false;
            if (saving_throw_table[r].below_level == SAVE_LAST_ROW) break;
            previous = saving_throw_table[r].below_level;
        }
    }
    return true;
}
static_assert(save_blocks_close());
static_assert(first_save_row == std::array<std::int8_t, 12>{0, 0, 7, 7, 7, 16, 16, 20, 20, 20, 7, 7});
// The level below which a row applies, then PARALYZE, PETRIFY, ROD, BREATH, SPELL.
static_assert(saving_throw_table[0] == SaveRow{4, {10, 13, 14, 16, 15}});  // clerics, druids
static_assert(saving_throw_table[1] == SaveRow{7, {9, 12, 13, 15, 14}});
static_assert(saving_throw_table[2] == SaveRow{10, {7, 10, 11, 13, 12}});
static_assert(saving_throw_table[3] == SaveRow{13, {6, 9, 10, 12, 11}});
static_assert(saving_throw_table[4] == SaveRow{16, {5, 8, 9, 11, 10}});
static_assert(saving_throw_table[5] == SaveRow{19, {4, 7, 8, 10, 9}});
static_assert(saving_throw_table[6] == SaveRow{SAVE_LAST_ROW, {2, 5, 6, 8, 7}});
static_assert(saving_throw_table[7] == SaveRow{3, {14, 15, 16, 17, 17}});  // fighters
static_assert(saving_throw_table[8] == SaveRow{5, {13, 14, 15, 16, 16}});
static_assert(saving_throw_table[9] == SaveRow{7, {11, 12, 13, 13, 14}});
static_assert(saving_throw_table[10] == SaveRow{9, {10, 11, 12, 12, 13}});
static_assert(saving_throw_table[11] == SaveRow{11, {8, 9, 10, 9, 11}});
static_assert(saving_throw_table[12] == SaveRow{13, {7, 8, 9, 8, 10}});
static_assert(saving_throw_table[13] == SaveRow{15, {5, 6, 7, 5, 8}});
static_assert(saving_throw_table[14] == SaveRow{17, {4, 5, 6, 4, 7}});
static_assert(saving_throw_table[15] == SaveRow{SAVE_LAST_ROW, {3, 4, 5, 4, 6}});
static_assert(saving_throw_table[16] == SaveRow{6, {14, 13, 11, 15, 12}});  // magic-users
static_assert(saving_throw_table[17] == SaveRow{11, {13, 11, 9, 13, 10}});
static_assert(saving_throw_table[18] == SaveRow{16, {11, 9, 7, 11, 8}});
static_assert(saving_throw_table[19] == SaveRow{SAVE_LAST_ROW, {10, 7, 5, 9, 6}});
static_assert(saving_throw_table[20] == SaveRow{5, {13, 12, 14, 16, 15}});  // thieves, assassins, monks
static_assert(saving_throw_table[21] == SaveRow{9, {12, 11, 12, 15, 13}});
static_assert(saving_throw_table[22] == SaveRow{13, {11, 10, 10, 14, 11}});
static_assert(saving_throw_table[23] == SaveRow{17, {10, 9, 8, 13, 9}});
static_assert(saving_throw_table[24] == SaveRow{SAVE_LAST_ROW, {9, 8, 6, 12, 7}});
static_assert(SAVE_LAST_ROW == 255);
static_assert(barbarian_save_bonus == std::array<std::int8_t, 4>{3, 3, 2, 2} && BARBARIAN_POISON_BONUS == 4);

// Saves only improve with level.
constexpr bool saves_improve() {
    for (std::size_t r = 1; r < saving_throw_table.size(); ++r) {
        if (saving_throw_table[r - 1].below_level == SAVE_LAST_ROW) continue;  // a new block
        for (std::size_t k = 0; k < 5; ++k) {
            if (saving_throw_table[r].saves[k] > saving_throw_table[r - 1].saves[k]) return false;
        }
    }
    return true;
}
static_assert(saves_improve());

constexpr bool thief_skills_rise() {
    for (std::size_t r = 1; r < thief_skill_base.size(); ++r) {
        for (std::size_t k = 0; k < THIEF_SKILLS; ++k) {
            if (thief_skill_base[r][k] < thief_skill_base[r - 1][k]) return false;
        }
    }
    return true;
}
static_assert(thief_skills_rise());
// By skill level 1-16, then 17 and above; skills in the order above.
static_assert(thief_skill_base[0] == ThiefRow{30, 25, 20, 15, 10, 10, 85, 0});  // skill level 1
static_assert(thief_skill_base[1] == ThiefRow{35, 29, 25, 21, 15, 10, 86, 0});
static_assert(thief_skill_base[2] == ThiefRow{40, 33, 30, 27, 20, 15, 87, 0});
static_assert(thief_skill_base[3] == ThiefRow{45, 37, 35, 33, 25, 15, 88, 20});
static_assert(thief_skill_base[4] == ThiefRow{50, 42, 40, 40, 31, 20, 90, 25});
static_assert(thief_skill_base[5] == ThiefRow{55, 47, 45, 47, 37, 20, 92, 30});
static_assert(thief_skill_base[6] == ThiefRow{60, 52, 50, 55, 43, 25, 94, 35});
static_assert(thief_skill_base[7] == ThiefRow{65, 57, 55, 62, 49, 25, 96, 40});
static_assert(thief_skill_base[8] == ThiefRow{70, 62, 60, 70, 56, 30, 98, 45});
static_assert(thief_skill_base[9] == ThiefRow{80, 67, 65, 78, 63, 30, 99, 50});
static_assert(thief_skill_base[10] == ThiefRow{90, 72, 70, 86, 70, 35, 99, 55});
static_assert(thief_skill_base[11] == ThiefRow{100, 77, 75, 94, 77, 35, 99, 60});
static_assert(thief_skill_base[12] == ThiefRow{105, 82, 80, 99, 85, 40, 99, 65});
static_assert(thief_skill_base[13] == ThiefRow{110, 87, 85, 99, 93, 40, 99, 70});
static_assert(thief_skill_base[14] == ThiefRow{115, 92, 90, 99, 99, 50, 99, 75});
static_assert(thief_skill_base[15] == ThiefRow{125, 97, 95, 99, 99, 50, 99, 80});  // skill level 16
static_assert(thief_skill_base[16] == ThiefRow{125, 99, 99, 99, 99, 55, 99, 80});  // 17 and above

static_assert(thief_race_adjust[0] == ThiefRow{0, 10, 15, 0, 0, 0, -10, -5});  // DWARF
static_assert(thief_race_adjust[1] == ThiefRow{5, -5, 0, 5, 10, 5, 0, 0});     // ELF
static_assert(thief_race_adjust[2] == ThiefRow{0, 5, 10, 5, 5, 10, -15, 0});   // GNOME
static_assert(thief_race_adjust[3] == ThiefRow{10, 0, 0, 0, 5, 0, 0, 0});      // HALF-ELF
static_assert(thief_race_adjust[4] == ThiefRow{5, 5, 5, 10, 15, 5, -15, -5});  // HALFLING
static_assert(thief_race_adjust[5] == ThiefRow{-5, 5, 5, 0, 0, 5, 5, -10});    // HALF-ORC
static_assert(thief_race_adjust[6] == ThiefRow{0, 0, 0, 0, 0, 0, 0, 0});       // HUMAN

// Dexterity moves only the first five skills.
constexpr bool dex_adjusts(int dex, const std::array<std::int8_t, 5>& first_five) {
    const ThiefRow& row = thief_dex_adjust[static_cast<std::size_t>(dex - THIEF_DEX_FIRST)];
    for (std::size_t k = 0; k < THIEF_SKILLS; ++k) {
        if (row[k] != (k < first_five.size() ? first_five[k] : 0)) return false;
    }
    return true;
}
static_assert(dex_adjusts(9, {-15, -10, -10, -20, -10}));
static_assert(dex_adjusts(10, {-10, -5, -10, -15, -5}));
static_assert(dex_adjusts(11, {-5, 0, -5, -10, 0}));
static_assert(dex_adjusts(12, {0, 0, 0, -5, 0}));
static_assert(dex_adjusts(13, {0, 0, 0, 0, 0}) && dex_adjusts(14, {0, 0, 0, 0, 0}) && dex_adjusts(15, {0, 0, 0, 0, 0}));
static_assert(dex_adjusts(16, {0, 5, 0, 0, 0}));
static_assert(dex_adjusts(17, {5, 10, 0, 5, 5}));
static_assert(dex_adjusts(18, {10, 15, 5, 10, 10}));
static_assert(dex_adjusts(19, {15, 20, 10, 12, 12}));
static_assert(CLIMB_WALLS == 6);

}  // namespace data
