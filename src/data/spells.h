// Spells: which classes cast from which list, spells per day by class level,
// the blocks of magic-user and illusionist spell names a spellbook reads (the
// names are the one list of data/spell_names.h), and what a new spellbook may
// contain. Class rows are indexed by class index (CLERIC 0 ... BARBARIAN 11).
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string_view>

#include "data/spell_names.h"
#include "data/table_checks.h"

namespace data {

// --- Spell lists by class --------------------------------------------------------

// Spell levels of each class's list (0: no spells) and the first class level
// that casts.
inline constexpr std::array<std::int8_t, 12> spell_levels_by_class = {7, 7, 0, 4, 3, 9, 7, 0, 0, 0, 0, 0};
inline constexpr std::array<std::int8_t, 12> spell_start_level = {1, 1, 0, 9, 8, 1, 1, 0, 0, 0, 0, 0};

// The list each class casts from, -1 none; a ranger's second list is the next one.
inline constexpr std::int16_t LIST_CLERICAL = 0;
inline constexpr std::int16_t LIST_DRUID = 1;
inline constexpr std::int16_t LIST_MAGIC_USER = 2;
inline constexpr std::int16_t LIST_ILLUSIONIST = 3;
inline constexpr std::array<std::int16_t, 12> spell_list_by_class = {
    LIST_CLERICAL, LIST_DRUID, -1, LIST_CLERICAL, LIST_DRUID, LIST_MAGIC_USER, LIST_ILLUSIONIST, -1, -1, -1, -1, -1,
};
inline constexpr std::array<const char*, 4> spell_list_names = {"CLERICAL", "DRUID", "MAGIC-USER", "ILLUSIONIST"};

// --- Spells per day --------------------------------------------------------------

// Cleric, druid and illusionist rows share one table of seven spell levels.
inline constexpr int CLERIC_ROWS = 0;
inline constexpr int DRUID_ROWS = 20;
inline constexpr int ILLUSIONIST_ROWS = 34;
inline constexpr std::array<std::array<std::int8_t, 7>, 54> spells_per_day_7 = {{
    // CLERIC, levels 1-20
    {1, 0, 0, 0, 0, 0, 0},
    {2, 0, 0, 0, 0, 0, 0},
    {2, 1, 0, 0, 0, 0, 0},
    {3, 2, 0, 0, 0, 0, 0},
    {3, 3, 1, 0, 0, 0, 0},
    {3, 3, 2, 0, 0, 0, 0},
    {3, 3, 2, 1, 0, 0, 0},
    {3, 3, 3, 2, 0, 0, 0},
    {4, 4, 3, 2, 1, 0, 0},
    {4, 4, 3, 3, 2, 0, 0},
    {5, 4, 4, 3, 2, 1, 0},
    {6, 5, 5, 3, 2, 2, 0},
    {6, 6, 6, 4, 2, 2, 0},
    {6, 6, 6, 5, 3, 2, 0},
    {7, 7, 7, 5, 4, 2, 0},
    {7, 7, 7, 6, 5, 3, 1},
    {8, 8, 8, 6, 5, 3, 1},
    {8, 8, 8, 7, 6, 4, 1},
    {9, 9, 9, 7, 6, 4, 2},
    {9, 9, 9, 8, 7, 5, 2},
    // DRUID, levels 1-14
    {2, 0, 0, 0, 0, 0, 0},
    {2, 1, 0, 0, 0, 0, 0},
    {3, 2, 1, 0, 0, 0, 0},
    {4, 2, 2, 0, 0, 0, 0},
    {4, 3, 2, 0, 0, 0, 0},
    {4, 3, 2, 1, 0, 0, 0},
    {4, 4, 3, 1, 0, 0, 0},
    {4, 4, 3, 2, 0, 0, 0},
    {5, 4, 3, 2, 1, 0, 0},
    {5, 4, 3, 3, 2, 0, 0},
    {5, 5, 3, 3, 2, 1, 0},
    {5, 5, 4, 4, 3, 2, 1},
    {6, 5, 5, 5, 4, 3, 2},
    {6, 6, 6, 6, 5, 4, 3},
    // ILLUSIONIST, levels 1-20
    {1, 0, 0, 0, 0, 0, 0},
    {2, 0, 0, 0, 0, 0, 0},
    {2, 1, 0, 0, 0, 0, 0},
    {3, 2, 0, 0, 0, 0, 0},
    {4, 2, 1, 0, 0, 0, 0},
    {4, 3, 1, 0, 0, 0, 0},
    {4, 3, 2, 0, 0, 0, 0},
    {4, 3, 2, 1, 0, 0, 0},
    {5, 3, 3, 2, 0, 0, 0},
    {5, 4, 3, 2, 1, 0, 0},
    {5, 4, 3, 3, 2, 0, 0},
    {5, 5, 4, 3, 2, 1, 0},
    {5, 5, 4, 3, 2, 2, 0},
    {5, 5, 4, 3, 2, 2, 1},
    {5, 5, 4, 4, 2, 2, 2},
    {5, 5, 5, 4, 3, 2, 2},
    {5, 5, 5, 5, 3, 2, 2},
    {5, 5, 5, 5, 3, 3, 2},
    {5, 5, 5, 5, 4, 3, 2},
    {5, 5, 5, 5, 4, 3, 3},
}};

// MAGIC-USER, levels 1-20.
inline constexpr std::array<std::array<std::int8_t, 9>, 20> magic_user_spells_per_day = {{
    {1, 0, 0, 0, 0, 0, 0, 0, 0},
    {2, 0, 0, 0, 0, 0, 0, 0, 0},
    {2, 1, 0, 0, 0, 0, 0, 0, 0},
    {3, 2, 0, 0, 0, 0, 0, 0, 0},
    {4, 2, 1, 0, 0, 0, 0, 0, 0},
    {4, 2, 2, 0, 0, 0, 0, 0, 0},
    {4, 3, 2, 1, 0, 0, 0, 0, 0},
    {4, 3, 3, 2, 0, 0, 0, 0, 0},
    {4, 3, 3, 2, 1, 0, 0, 0, 0},
    {4, 4, 3, 2, 2, 0, 0, 0, 0},
    {4, 4, 4, 3, 3, 0, 0, 0, 0},
    {4, 4, 4, 4, 4, 1, 0, 0, 0},
    {5, 5, 5, 4, 4, 2, 0, 0, 0},
    {5, 5, 5, 4, 4, 2, 1, 0, 0},
    {5, 5, 5, 5, 5, 2, 1, 0, 0},
    {5, 5, 5, 5, 5, 3, 2, 1, 0},
    {5, 5, 5, 5, 5, 3, 3, 2, 0},
    {5, 5, 5, 5, 5, 3, 3, 2, 1},
    {5, 5, 5, 5, 5, 3, 3, 3, 1},
    {5, 5, 5, 5, 5, 4, 3, 3, 2},
}};

// PALADIN, levels 9-20 (clerical spells).
inline constexpr std::array<std::array<std::int8_t, 4>, 12> paladin_spells_per_day = {{
    {1, 0, 0, 0},
    {2, 0, 0, 0},
    {2, 1, 0, 0},
    {2, 2, 0, 0},
    {2, 2, 1, 0},
    {3, 2, 1, 0},
    {3, 2, 1, 1},
    {3, 3, 1, 1},
    {3, 3, 2, 1},
    {3, 3, 3, 1},
    {3, 3, 3, 2},
    {3, 3, 3, 3},
}};

// RANGER: druid spells for levels 8-20, then magic-user spells for levels 8-20.
inline constexpr int RANGER_MAGIC_USER_ROWS = 13;
inline constexpr std::array<std::array<std::int8_t, 3>, 26> ranger_spells_per_day = {{
    // druid part
    {1, 0, 0},
    {1, 0, 0},
    {2, 0, 0},
    {2, 0, 0},
    {2, 1, 0},
    {2, 1, 0},
    {2, 2, 0},
    {2, 2, 0},
    {2, 2, 1},
    {2, 2, 2},
    {2, 2, 2},
    {2, 2, 2},
    {2, 2, 2},
    // magic-user part
    {0, 0, 0},
    {1, 0, 0},
    {1, 0, 0},
    {2, 0, 0},
    {2, 0, 0},
    {2, 1, 0},
    {2, 1, 0},
    {2, 2, 0},
    {2, 2, 0},
    {2, 2, 0},
    {2, 2, 0},
    {2, 2, 0},
    {2, 2, 0},
}};

// --- Spellbook names ---------------------------------------------------------------

inline constexpr int SPELL_NAME_COUNT = 352;
// Magic-user levels 1-9, then illusionist levels 1-7.
inline constexpr int ILLUSIONIST_BLOCKS = 9;
inline constexpr std::array<std::int16_t, 16> spellbook_level_start = {
    0, 40, 76, 108, 140, 170, 200, 224, 244, 260, 276, 292, 308, 320, 332, 344,
};
inline constexpr std::array<std::int16_t, 16> spellbook_level_size = {
    40, 36, 32, 32, 30, 30, 24, 20, 16, 16, 16, 16, 12, 12, 12, 8,
};
inline constexpr int READ_MAGIC_SLOT = 21;  // in the first-level magic-user block

// The magic-user's and illusionist's part of the one list of spell names:
// within a block the standard spells come first and the supplement's after them.
inline constexpr std::span<const char* const, SPELL_NAME_COUNT> spell_names =
    std::span(spell_names_by_class).subspan<MAGIC_USER_SPELLS_FIRST, SPELL_NAME_COUNT>();

// --- Spellbooks --------------------------------------------------------------------

// Spellbook kinds; the table row is the kind, plus SPELLBOOK_VORNHALT_ROWS under the supplement.
inline constexpr std::int16_t BOOK_MAGIC_USER = 0;
inline constexpr std::int16_t BOOK_ILLUSIONIST = 1;
inline constexpr std::int16_t BOOK_RANGER = 2;
inline constexpr int SPELLBOOK_VORNHALT_ROWS = 3;

// The first class level that casts each spell level, -1 never.
inline constexpr std::array<std::array<std::int16_t, 9>, 6> spellbook_first_level = {{
    {1, 3, 5, 7, 9, 12, 14, 16, 18},
    {1, 3, 5, 8, 10, 12, 14, -1, -1},
    {9, 13, -1, -1, -1, -1, -1, -1, -1},
    {1, 3, 5, 7, 9, 12, 14, 16, 18},
    {1, 3, 5, 8, 10, 12, 14, -1, -1},
    {9, 13, -1, -1, -1, -1, -1, -1, -1},
}};

// How many spells of each level the list offers, -1 none: the leading part of
// each name block, or the whole block under the supplement.
inline constexpr std::array<std::array<std::int16_t, 9>, 6> spellbook_list_size = {{
    {30, 24, 24, 24, 24, 24, 16, 16, 12},
    {12, 12, 12, 8, 8, 8, 6, -1, -1},
    {30, 24, -1, -1, -1, -1, -1, -1, -1},
    {40, 36, 32, 32, 30, 30, 24, 20, 16},
    {16, 16, 16, 12, 12, 12, 8, -1, -1},
    {40, 36, -1, -1, -1, -1, -1, -1, -1},
}};

// The chances of a spell of each of the first three levels not yet castable.
inline constexpr std::array<std::int8_t, 3> early_spell_chances = {50, 30, 10};

// --- Compile-time checks ------------------------------------------------------

static_assert(spells_per_day_7[CLERIC_ROWS + 0] == std::array<std::int8_t, 7>{1, 0, 0, 0, 0, 0, 0});
static_assert(spells_per_day_7[CLERIC_ROWS + 8] == std::array<std::int8_t, 7>{4, 4, 3, 2, 1, 0, 0});
static_assert(spells_per_day_7[CLERIC_ROWS + 19] == std::array<std::int8_t, 7>{9, 9, 9, 8, 7, 5, 2});
static_assert(spells_per_day_7[DRUID_ROWS + 0] == std::array<std::int8_t, 7>{2, 0, 0, 0, 0, 0, 0});
static_assert(spells_per_day_7[DRUID_ROWS + 13] == std::array<std::int8_t, 7>{6, 6, 6, 6, 5, 4, 3});
static_assert(spells_per_day_7[ILLUSIONIST_ROWS + 0] == std::array<std::int8_t, 7>{1, 0, 0, 0, 0, 0, 0});
static_assert(spells_per_day_7[ILLUSIONIST_ROWS + 10] == std::array<std::int8_t, 7>{5, 4, 3, 3, 2, 0, 0});
static_assert(spells_per_day_7[ILLUSIONIST_ROWS + 19] == std::array<std::int8_t, 7>{5, 5, 5, 5, 4, 3, 3});
static_assert(ILLUSIONIST_ROWS + 20 == static_cast<int>(spells_per_day_7.size()));
static_assert(magic_user_spells_per_day[0] == std::array<std::int8_t, 9>{1, 0, 0, 0, 0, 0, 0, 0, 0});
static_assert(magic_user_spells_per_day[11] == std::array<std::int8_t, 9>{4, 4, 4, 4, 4, 1, 0, 0, 0});
static_assert(magic_user_spells_per_day[19] == std::array<std::int8_t, 9>{5, 5, 5, 5, 5, 4, 3, 3, 2});
static_assert(paladin_spells_per_day[0] == std::array<std::int8_t, 4>{1, 0, 0, 0});
static_assert(paladin_spells_per_day[11] == std::array<std::int8_t, 4>{3, 3, 3, 3});
static_assert(ranger_spells_per_day[0] == std::array<std::int8_t, 3>{1, 0, 0});
static_assert(ranger_spells_per_day[RANGER_MAGIC_USER_ROWS + 0] == std::array<std::int8_t, 3>{0, 0, 0});
static_assert(ranger_spells_per_day[1] == std::array<std::int8_t, 3>{1, 0, 0});
static_assert(ranger_spells_per_day[RANGER_MAGIC_USER_ROWS + 1] == std::array<std::int8_t, 3>{1, 0, 0});
static_assert(ranger_spells_per_day[12] == std::array<std::int8_t, 3>{2, 2, 2});
static_assert(ranger_spells_per_day[RANGER_MAGIC_USER_ROWS + 12] == std::array<std::int8_t, 3>{2, 2, 0});

// Spells per day never fall as the class level rises.
template <typename Table>
constexpr bool rows_never_fall(const Table& table, std::size_t first, std::size_t count) {
    for (std::size_t r = first + 1; r < first + count; ++r) {
        for (std::size_t k = 0; k < table[r].size(); ++k) {
            if (table[r][k] < table[r - 1][k]) return false;
        }
    }
    return true;
}
static_assert(rows_never_fall(spells_per_day_7, CLERIC_ROWS, 20));
static_assert(rows_never_fall(spells_per_day_7, DRUID_ROWS, 14));
static_assert(rows_never_fall(spells_per_day_7, ILLUSIONIST_ROWS, 20));
static_assert(rows_never_fall(magic_user_spells_per_day, 0, 20));
static_assert(rows_never_fall(paladin_spells_per_day, 0, 12));
static_assert(rows_never_fall(ranger_spells_per_day, 0, 13));
static_assert(rows_never_fall(ranger_spells_per_day, RANGER_MAGIC_USER_ROWS, 13));

static_assert(starts_follow_sizes(spellbook_level_start, spellbook_level_size, SPELL_NAME_COUNT));
static_assert(MAGIC_USER_SPELLS_FIRST + SPELL_NAME_COUNT == static_cast<int>(spell_names_by_class.size()));
static_assert(spellbook_level_start[ILLUSIONIST_BLOCKS] == 260);
static_assert(std::string_view(spell_names[0]) == "AFFECT NORMAL FIRES");
static_assert(std::string_view(spell_names[READ_MAGIC_SLOT]) == "READ MAGIC");
static_assert(std::string_view(spell_names[spellbook_level_start[ILLUSIONIST_BLOCKS]]) == "AUDIBLE GLAMER");
static_assert(std::string_view(spell_names[SPELL_NAME_COUNT - 1]) == "WEIRD");

// The supplement's rows are the whole name blocks; the standard rows a
// leading part of them; the ranger's the magic-user's first two levels.
constexpr bool spellbook_sizes_fit_blocks() {
    for (std::size_t j = 0; j < 9; ++j) {
        if (spellbook_list_size[3][j] != spellbook_level_size[j]) return false;
        if (spellbook_list_size[0][j] > spellbook_list_size[3][j]) return false;
        if (spellbook_first_level[0][j] != spellbook_first_level[3][j]) return false;
        if (spellbook_first_level[1][j] != spellbook_first_level[4][j]) return false;
        if (spellbook_first_level[2][j] != spellbook_first_level[5][j]) return false;
        const int ill = j < 7 ? spellbook_level_size[ILLUSIONIST_BLOCKS + j] : -1;
        if (spellbook_list_size[4][j] != ill) return false;
        if (spellbook_list_size[1][j] > spellbook_list_size[4][j]) return false;
        if ((spellbook_list_size[1][j] < 0) != (spellbook_first_level[1][j] < 0)) return false;
        const int ranger_std = j < 2 ? spellbook_list_size[0][j] : -1;
        const int ranger_all = j < 2 ? spellbook_list_size[3][j] : -1;
        if (spellbook_list_size[2][j] != ranger_std || spellbook_list_size[5][j] != ranger_all) return false;
    }
    return true;
}
static_assert(spellbook_sizes_fit_blocks());
static_assert(spellbook_list_size[0][0] > READ_MAGIC_SLOT);

// By class index, CLERIC 0 to BARBARIAN 11; a class without spells has 0 levels.
static_assert(spell_levels_by_class == std::array<std::int8_t, 12>{7, 7, 0, 4, 3, 9, 7, 0, 0, 0, 0, 0});
static_assert(spell_start_level[0] == 1 && spell_start_level[1] == 1 && spell_start_level[3] == 9 &&
              spell_start_level[4] == 8 && spell_start_level[5] == 1 && spell_start_level[6] == 1);
static_assert(LIST_CLERICAL == 0 && LIST_DRUID == 1 && LIST_MAGIC_USER == 2 && LIST_ILLUSIONIST == 3);
static_assert(spell_list_by_class == std::array<std::int16_t, 12>{0, 1, -1, 0, 1, 2, 3, -1, -1, -1, -1, -1});
static_assert(std::string_view(spell_list_names[LIST_CLERICAL]) == "CLERICAL" &&
              std::string_view(spell_list_names[LIST_DRUID]) == "DRUID" &&
              std::string_view(spell_list_names[LIST_MAGIC_USER]) == "MAGIC-USER" &&
              std::string_view(spell_list_names[LIST_ILLUSIONIST]) == "ILLUSIONIST");
static_assert(CLERIC_ROWS == 0 && DRUID_ROWS == 20 && ILLUSIONIST_ROWS == 34 && RANGER_MAGIC_USER_ROWS == 13);

static_assert(spellbook_level_start == std::array<std::int16_t, 16>{0, 40, 76, 108, 140, 170, 200, 224, 244,  //
                                                                    260, 276, 292, 308, 320, 332, 344});

// Spellbook rows by kind, then the same kinds under the supplement.
static_assert(BOOK_MAGIC_USER == 0 && BOOK_ILLUSIONIST == 1 && BOOK_RANGER == 2 && SPELLBOOK_VORNHALT_ROWS == 3);
using SpellbookRow = std::array<std::int16_t, 9>;
static_assert(spellbook_first_level[0] == SpellbookRow{1, 3, 5, 7, 9, 12, 14, 16, 18});
static_assert(spellbook_first_level[1] == SpellbookRow{1, 3, 5, 8, 10, 12, 14, -1, -1});
static_assert(spellbook_first_level[2] == SpellbookRow{9, 13, -1, -1, -1, -1, -1, -1, -1});
static_assert(spellbook_first_level[3] == SpellbookRow{1, 3, 5, 7, 9, 12, 14, 16, 18});
static_assert(spellbook_first_level[4] == SpellbookRow{1, 3, 5, 8, 10, 12, 14, -1, -1});
static_assert(spellbook_first_level[5] == SpellbookRow{9, 13, -1, -1, -1, -1, -1, -1, -1});
static_assert(spellbook_list_size[0] == SpellbookRow{30, 24, 24, 24, 24, 24, 16, 16, 12});
static_assert(spellbook_list_size[1] == SpellbookRow{12, 12, 12, 8, 8, 8, 6, -1, -1});
static_assert(spellbook_list_size[2] == SpellbookRow{30, 24, -1, -1, -1, -1, -1, -1, -1});
static_assert(spellbook_list_size[3] == SpellbookRow{40, 36, 32, 32, 30, 30, 24, 20, 16});
static_assert(spellbook_list_size[4] == SpellbookRow{16, 16, 16, 12, 12, 12, 8, -1, -1});
static_assert(spellbook_list_size[5] == SpellbookRow{40, 36, -1, -1, -1, -1, -1, -1, -1});
static_assert(early_spell_chances == std::array<std::int8_t, 3>{50, 30, 10});

}  // namespace data
