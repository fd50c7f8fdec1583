// Scrolls: the scroll table (spell counts and level spans, protections, the
// cursed scroll), the protections, and where in the one list of spell names
// (data/spell_names.h) each class and level starts, with the counts that may
// be drawn.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string_view>

#include "draws/percent.h"
#include "data/magic_tables.h"
#include "data/spell_names.h"
#include "data/spells.h"
#include "data/table_checks.h"

namespace data {

// One row of the scroll table. Levels count from 0 (spell level 1); a scroll
// of the row holds `spells` spells of levels first to first + span - 1, by
// the magic-user pair for a magic-user and the other pair for any other class.
struct ScrollRow {
    std::int8_t bound;
    std::int8_t spells;
    std::int8_t mu_span;
    std::int8_t mu_first;
    std::int8_t other_span;
    std::int8_t other_first;
};

inline constexpr auto scroll_table = std::to_array<ScrollRow>({
    // bound, spells, magic-user span and first, other span and first
    {10, 1, 4, 0, 4, 0},  // 0: levels 1-4
    {16, 1, 6, 0, 6, 0},  // 1: 1-6
    {19, 1, 8, 1, 6, 1},  // 2: 2-9, other 2-7
    {24, 2, 4, 0, 4, 0},  // 3
    {27, 2, 8, 0, 6, 0},  // 4: 1-8, other 1-6
    {32, 3, 4, 0, 4, 0},  // 5
    {35, 3, 8, 1, 6, 1},  // 6
    {39, 4, 6, 0, 6, 0},  // 7
    {42, 4, 8, 0, 6, 0},  // 8
    {46, 5, 6, 0, 6, 0},  // 9
    {49, 5, 8, 0, 6, 0},  // 10
    {52, 6, 6, 0, 6, 0},  // 11
    {54, 6, 6, 2, 4, 2},  // 12: 3-8, other 3-6
    {57, 7, 8, 0, 6, 0},  // 13
    {59, 7, 8, 1, 6, 1},  // 14
    {60, 7, 6, 3, 4, 3},  // 15: 4-9, other 4-7
    {62, 0, 0, 0, 0, 0},  // 16-23: protection from scroll_protections 0-7
    {64, 0, 0, 0, 0, 0},
    {70, 0, 0, 0, 0, 0},
    {76, 0, 0, 0, 0, 0},
    {82, 0, 0, 0, 0, 0},
    {87, 0, 0, 0, 0, 0},
    {92, 0, 0, 0, 0, 0},
    {97, 0, 0, 0, 0, 0},
    {100, 0, 0, 0, 0, 0},  // 24: the cursed scroll
});
inline constexpr int SCROLL_FIRST_PROTECTION_ROW = 16;
inline constexpr int SCROLL_CURSED_ROW = 24;

inline constexpr auto scroll_protections = std::to_array<const char*>({
    // standard, by scroll_table rows 16-23
    "DEMONS", "DEVILS", "ELEMENTALS", "LYCANTHROPES", "MAGIC", "PETRIFICATION", "POSESSION", "UNDEAD",
    // the supplement's, by scroll_protection_bounds
    "ACID", "BREATH WEAPONS - DRAGON", "BREATH WEAPONS - NON-DRAGON", "COLD", "ELECTRICITY", "FIRE", "GAS",
    "ILLUSIONS", "PARALYZATION", "PLANTS", "POISON", "TRAPS", "WATER", "WEAPONS - MAGICAL BLUNT",
    "WEAPONS - MAGICAL EDGED", "WEAPONS - MAGICAL MISSILE", "WEAPONS - NON-MAGIC BLUNT", "WEAPONS - NON-MAGIC EDGED",
    "WEAPONS - NON-MAGIC MISSILE",
});
inline constexpr int SCROLL_SUPPLEMENT_PROTECTIONS = 8;  // first of the supplement's protections
inline constexpr auto scroll_protection_bounds = std::to_array<std::int8_t>({
    2, 7, 12, 17, 22, 27, 32, 37, 42, 48, 54, 59, 64, 70, 76, 82, 88, 94, 100,
});

enum ScrollClass { SCROLL_CLERIC = 0, SCROLL_DRUID = 1, SCROLL_MAGIC_USER = 2, SCROLL_ILLUSIONIST = 3 };
inline constexpr auto scroll_classes = std::to_array<const char*>({"CLERIC", "DRUID", "MAGIC-USER", "ILLUSIONIST"});
inline constexpr int SCROLL_LEVELS = 9;
inline constexpr int SCROLL_SUPPLEMENT_SETS = 4;  // set = class, plus this with the supplement

// The one list of spell names, read whole: by class and spell level, the
// standard spells first, then the supplement's.
inline constexpr std::span<const char* const, 564> scroll_spell_names{spell_names_by_class};

// The first row of each class and level (levels 8 and 9 of the classes that
// have no such spells are never used).
inline constexpr std::array<std::array<std::int16_t, SCROLL_LEVELS>, 4> scroll_spell_bases = {{
    {0, 20, 40, 60, 76, 92, 104, 0, 0},
    {116, 132, 148, 164, 176, 188, 200, 0, 0},
    {212, 252, 288, 320, 352, 382, 412, 436, 456},
    {472, 488, 504, 520, 532, 544, 556, 0, 0},
}};

// How many rows of each level may be drawn: sets 0-3 the standard spells of
// each class, sets 4-7 with the supplement's.
inline constexpr std::array<std::array<std::int8_t, SCROLL_LEVELS>, 8> scroll_spell_counts = {{
    {12, 12, 12, 10, 10, 10, 10, 0, 0},
    {12, 12, 12, 10, 10, 10, 10, 0, 0},
    {30, 24, 24, 24, 24, 24, 16, 16, 12},
    {12, 12, 12, 8, 8, 8, 6, 0, 0},
    {20, 20, 20, 16, 16, 12, 12, 0, 0},
    {16, 16, 16, 12, 12, 12, 12, 0, 0},
    {40, 36, 32, 32, 30, 30, 24, 20, 16},
    {16, 16, 16, 12, 12, 12, 8, 0, 0},
}};

// The highest level (from 0) a class's scroll holds.
constexpr int scroll_top_level(int scroll_class) { return scroll_class == SCROLL_MAGIC_USER ? 8 : 6; }

inline constexpr auto scroll_lookup = part_lookup(scroll_table, std::array{0});

// --- Compile-time checks ------------------------------------------------------

static_assert(scroll_table.size() == 25);
static_assert(run_rises_to(scroll_table, 0, scroll_table.size() - 1, 100));
static_assert(scroll_protections.size() == 27);
static_assert(scroll_protection_bounds.size() == scroll_protections.size() - SCROLL_SUPPLEMENT_PROTECTIONS);
static_assert(draws::bounds_rise_to_100(scroll_protection_bounds));
static_assert(scroll_spell_names.size() == 564);

constexpr bool scroll_rows_as_ruled() {
    for (std::size_t i = 0; i < scroll_table.size(); ++i) {
        const ScrollRow& r = scroll_table[i];
        if (static_cast<int>(i) >= SCROLL_FIRST_PROTECTION_ROW) {
            if (r.spells || r.mu_span || r.mu_first || r.other_span || r.other_first) return false;
            continue;
        }
        // Magic-users reach level 9 at most, the other classes level 7.
        if (r.spells < 1 || r.mu_span < 1 || r.other_span < 1) return false;
        if (r.mu_first + r.mu_span > 9 || r.other_first + r.other_span > 7) return false;
    }
    return true;
}
static_assert(scroll_rows_as_ruled());
static_assert(SCROLL_FIRST_PROTECTION_ROW == 16 && SCROLL_CURSED_ROW == 24);

// Every row as the rules print it: bound, spells, and the spell levels (from
// 1, first to last) of a magic-user scroll and of any other class's.
struct RuledScrollRow {
    int bound;
    int spells;
    int mu_low;
    int mu_high;
    int other_low;
    int other_high;
};
constexpr bool scroll_table_as_printed() {
    constexpr std::array<RuledScrollRow, 16> spell_rows = {{
        {10, 1, 1, 4, 1, 4}, {16, 1, 1, 6, 1, 6}, {19, 1, 2, 9, 2, 7}, {24, 2, 1, 4, 1, 4},
        {27, 2, 1, 8, 1, 6}, {32, 3, 1, 4, 1, 4}, {35, 3, 2, 9, 2, 7}, {39, 4, 1, 6, 1, 6},
        {42, 4, 1, 8, 1, 6}, {46, 5, 1, 6, 1, 6}, {49, 5, 1, 8, 1, 6}, {52, 6, 1, 6, 1, 6},
        {54, 6, 3, 8, 3, 6}, {57, 7, 1, 8, 1, 6}, {59, 7, 2, 9, 2, 7}, {60, 7, 4, 9, 4, 7},
    }};
    constexpr std::array<int, 9> protection_and_cursed_bounds = {62, 64, 70, 76, 82, 87, 92, 97, 100};
    for (std::size_t i = 0; i < spell_rows.size(); ++i) {
        const ScrollRow& r = scroll_table[i];
        const RuledScrollRow& p = spell_rows[i];
        if (r.bound != p.bound || r.spells != p.spells) return false;
        if (r.mu_first + 1 != p.mu_low || r.mu_first + r.mu_span != p.mu_high) return false;
        if (r.other_first + 1 != p.other_low || r.other_first + r.other_span != p.other_high) return false;
    }
    for (std::size_t i = 0; i < protection_and_cursed_bounds.size(); ++i) {
        if (scroll_table[spell_rows.size() + i].bound != protection_and_cursed_bounds[i]) return false;
    }
    return true;
}
static_assert(scroll_table_as_printed());

// Every class and level: its rows follow the last level's; the supplement set
// draws on all of them, the standard set on a leading part; the classes
// without levels 8 and 9 have no counts there; the list ends with the last.
constexpr bool scroll_spells_tile_the_names() {
    int next = 0;
    for (int c = 0; c < 4; ++c) {
        for (int level = 0; level < SCROLL_LEVELS; ++level) {
            const int standard = scroll_spell_counts[static_cast<std::size_t>(c)][static_cast<std::size_t>(level)];
            const int all = scroll_spell_counts[static_cast<std::size_t>(c + SCROLL_SUPPLEMENT_SETS)]
                                               [static_cast<std::size_t>(level)];
            if (level > scroll_top_level(c)) {
                if (standard != 0 || all != 0) return false;
                continue;
            }
            if (scroll_spell_bases[static_cast<std::size_t>(c)][static_cast<std::size_t>(level)] != next) return false;
            if (standard < 1 || standard > all) return false;
            next += all;
        }
    }
    return next == static_cast<int>(scroll_spell_names.size());
}
static_assert(scroll_spells_tile_the_names());

// A spellbook's name blocks are the magic-user's and the illusionist's levels
// of this layout, from the magic-user's first row: the same names, and the
// same counts with and without the supplement.
constexpr bool spellbook_blocks_are_scroll_levels() {
    if (scroll_spell_bases[SCROLL_MAGIC_USER][0] != MAGIC_USER_SPELLS_FIRST) return false;
    for (int b = 0; b < static_cast<int>(spellbook_level_start.size()); ++b) {
        const bool ill = b >= ILLUSIONIST_BLOCKS;
        const auto c = static_cast<std::size_t>(ill ? SCROLL_ILLUSIONIST : SCROLL_MAGIC_USER);
        const auto level = static_cast<std::size_t>(ill ? b - ILLUSIONIST_BLOCKS : b);
        const auto block = static_cast<std::size_t>(b);
        const auto kind = static_cast<std::size_t>(ill ? BOOK_ILLUSIONIST : BOOK_MAGIC_USER);
        if (scroll_spell_bases[c][level] != MAGIC_USER_SPELLS_FIRST + spellbook_level_start[block]) return false;
        if (scroll_spell_counts[c + SCROLL_SUPPLEMENT_SETS][level] != spellbook_level_size[block]) return false;
        if (scroll_spell_counts[c][level] != spellbook_list_size[kind][level]) return false;
        if (scroll_spell_counts[c + SCROLL_SUPPLEMENT_SETS][level] !=
            spellbook_list_size[kind + SPELLBOOK_VORNHALT_ROWS][level]) {
            return false;
        }
    }
    return spell_names.data() == scroll_spell_names.data() + MAGIC_USER_SPELLS_FIRST;
}
static_assert(spellbook_blocks_are_scroll_levels());

constexpr bool spell_is(std::size_t row, std::string_view name) { return std::string_view(scroll_spell_names[row]) == name; }
static_assert(spell_is(0, "BLESS") && spell_is(11, "SANCTUARY") && spell_is(12, "CEREMONY"));
static_assert(spell_is(116, "ANIMAL FRIENDSHIP"));
static_assert(spell_is(212, "AFFECT NORMAL FIRES") && spell_is(241, "WRITE") && spell_is(242, "ALARM"));
static_assert(spell_is(472, "AUDIBLE GLAMER") && spell_is(484, "CHROMATIC ORB"));

static_assert(texts_are(scroll_protections, {
    "DEMONS", "DEVILS", "ELEMENTALS", "LYCANTHROPES", "MAGIC", "PETRIFICATION", "POSESSION", "UNDEAD",
    "ACID", "BREATH WEAPONS - DRAGON", "BREATH WEAPONS - NON-DRAGON", "COLD", "ELECTRICITY", "FIRE", "GAS",
    "ILLUSIONS", "PARALYZATION", "PLANTS", "POISON", "TRAPS", "WATER", "WEAPONS - MAGICAL BLUNT",
    "WEAPONS - MAGICAL EDGED", "WEAPONS - MAGICAL MISSILE", "WEAPONS - NON-MAGIC BLUNT", "WEAPONS - NON-MAGIC EDGED",
    "WEAPONS - NON-MAGIC MISSILE",
}));
static_assert(SCROLL_SUPPLEMENT_PROTECTIONS == 8);
static_assert(scroll_protection_bounds == std::to_array<std::int8_t>({
    2, 7, 12, 17, 22, 27, 32, 37, 42, 48, 54, 59, 64, 70, 76, 82, 88, 94, 100,
}));
static_assert(texts_are(scroll_classes, {"CLERIC", "DRUID", "MAGIC-USER", "ILLUSIONIST"}));
static_assert(SCROLL_CLERIC == 0 && SCROLL_DRUID == 1 && SCROLL_MAGIC_USER == 2 && SCROLL_ILLUSIONIST == 3);
static_assert(SCROLL_LEVELS == 9 && SCROLL_SUPPLEMENT_SETS == 4);
static_assert(scroll_top_level(SCROLL_CLERIC) == 6 && scroll_top_level(SCROLL_DRUID) == 6);
static_assert(scroll_top_level(SCROLL_MAGIC_USER) == 8 && scroll_top_level(SCROLL_ILLUSIONIST) == 6);

// The first rows of each class's levels, from level 1 up to its highest.
template <std::size_t N>
constexpr bool spell_bases_are(int scroll_class, const std::array<int, N>& ruled) {
    if (static_cast<int>(N) != scroll_top_level(scroll_class) + 1) return false;
    for (std::size_t level = 0; level < N; ++level) {
        if (scroll_spell_bases[static_cast<std::size_t>(scroll_class)][level] != ruled[level]) return false;
    }
    return true;
}
static_assert(spell_bases_are(SCROLL_CLERIC, std::to_array({0, 20, 40, 60, 76, 92, 104})));
static_assert(spell_bases_are(SCROLL_DRUID, std::to_array({116, 132, 148, 164, 176, 188, 200})));
static_assert(spell_bases_are(SCROLL_MAGIC_USER, std::to_array({212, 252, 288, 320, 352, 382, 412, 436, 456})));
static_assert(spell_bases_are(SCROLL_ILLUSIONIST, std::to_array({472, 488, 504, 520, 532, 544, 556})));

// Every set of counts, levels 1 to 9.
static_assert(scroll_spell_counts == std::array<std::array<std::int8_t, SCROLL_LEVELS>, 8>{{
    {12, 12, 12, 10, 10, 10, 10, 0, 0},
    {12, 12, 12, 10, 10, 10, 10, 0, 0},
    {30, 24, 24, 24, 24, 24, 16, 16, 12},
    {12, 12, 12, 8, 8, 8, 6, 0, 0},
    {20, 20, 20, 16, 16, 12, 12, 0, 0},
    {16, 16, 16, 12, 12, 12, 12, 0, 0},
    {40, 36, 32, 32, 30, 30, 24, 20, 16},
    {16, 16, 16, 12, 12, 12, 8, 0, 0},
}});

}  // namespace data
