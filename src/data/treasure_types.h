// Treasure types: for each letter A-Z the chances and dice of five coins,
// gems and jewellery, and of the hoard's magic items; the categories of a
// random item; which categories close their items with a paragraph break.
#pragma once

#include <array>
#include <cstdint>

#include "draws/percent.h"

namespace data {

inline constexpr int TREASURE_LETTERS = 26;
inline constexpr int TREASURE_COLUMNS = 7;  // CP, SP, EP, GP, PP, gems, jewellery
inline constexpr int COLUMN_CP = 0;
inline constexpr int COLUMN_SP = 1;
inline constexpr int COLUMN_EP = 2;
inline constexpr int COLUMN_GP = 3;
inline constexpr int COLUMN_PP = 4;
inline constexpr int COLUMN_GEMS = 5;
inline constexpr int COLUMN_JEWELLERY = 6;
inline constexpr int COIN_COLUMNS = 5;

// Bit 7 of a chance: the rolled amount is multiplied, by 100 in the PP
// column and by 1000 in the others. Gem and jewellery amounts never are:
// they are numbers of pieces.
inline constexpr std::uint8_t MULTIPLIED = 0x80;
inline constexpr std::int32_t PP_MULTIPLIER = 100;
inline constexpr std::int32_t COIN_MULTIPLIER = 1000;

// One column of one letter: chance in percent (0: the column is absent,
// bit 7: multiplied), then bonus + dice x die_size.
struct TreasureAmount {
    std::uint8_t chance;
    std::uint8_t dice;
    std::uint8_t die_size;
    std::uint8_t bonus;
};

namespace treasure_type_rows {
constexpr TreasureAmount mul(int chance, int dice, int die_size) {
    return {static_cast<std::uint8_t>(chance | MULTIPLIED), static_cast<std::uint8_t>(dice),
            static_cast<std::uint8_t>(die_size), 0};
}
constexpr TreasureAmount num(int chance, int dice, int die_size) {
    return {static_cast<std::uint8_t>(chance), static_cast<std::uint8_t>(dice), static_cast<std::uint8_t>(die_size), 0};
}
inline constexpr TreasureAmount NONE = {0, 0, 0, 0};
}  // namespace treasure_type_rows

// Stored column by column: entry = column x 26 + letter (A = 0).
inline constexpr std::array<TreasureAmount, TREASURE_COLUMNS * TREASURE_LETTERS> treasure_type_table = [] {
    using namespace treasure_type_rows;
    return std::array<TreasureAmount, TREASURE_COLUMNS * TREASURE_LETTERS>{{
    // 0 CP
    mul(25, 1, 6), mul(50, 1, 8), mul(20, 1, 12), mul(10, 1, 8), mul(5, 1, 10), NONE, NONE,  // A-G
    mul(25, 5, 6), NONE, num(100, 3, 8), NONE, NONE, NONE, NONE,  // H-N
    mul(25, 1, 4), NONE, NONE, NONE, NONE, NONE, NONE,  // O-U
    NONE, NONE, NONE, NONE, mul(20, 1, 3),  // V-Z
    // 1 SP
    mul(30, 1, 6), mul(25, 1, 6), mul(30, 1, 6), mul(15, 1, 12), mul(25, 1, 12), mul(10, 1, 20), NONE,  // A-G
    mul(40, 1, 100), NONE, NONE, num(100, 3, 6), NONE, NONE, NONE,  // H-N
    mul(20, 1, 3), mul(30, 1, 6), NONE, NONE, NONE, NONE, NONE,  // O-U
    NONE, NONE, NONE, NONE, mul(25, 1, 4),  // V-Z
    // 2 EP
    mul(35, 1, 6), mul(25, 1, 4), mul(10, 1, 4), mul(15, 1, 8), mul(25, 1, 6), mul(15, 1, 12), NONE,  // A-G
    mul(40, 10, 4), NONE, NONE, NONE, num(100, 2, 6), NONE, NONE,  // H-N
    NONE, mul(25, 1, 2), NONE, NONE, NONE, NONE, NONE,  // O-U
    NONE, NONE, NONE, NONE, mul(25, 1, 4),  // V-Z
    // 3 GP
    mul(40, 1, 10), mul(25, 1, 3), NONE, mul(50, 1, 6), mul(25, 1, 8), mul(40, 1, 10), mul(50, 10, 4),  // A-G
    mul(55, 10, 6), NONE, NONE, NONE, NONE, num(100, 2, 4), NONE,  // H-N
    NONE, NONE, NONE, mul(40, 2, 4), NONE, NONE, NONE,  // O-U
    NONE, mul(60, 5, 6), NONE, mul(70, 2, 6), mul(30, 1, 4),  // V-Z
    // 4 PP
    mul(25, 1, 4), NONE, NONE, NONE, NONE, mul(35, 1, 8), mul(50, 1, 20),  // A-G
    mul(25, 5, 10), mul(30, 3, 6), NONE, NONE, NONE, NONE, num(100, 1, 6),  // H-N
    NONE, NONE, NONE, mul(50, 10, 6), NONE, NONE, NONE,  // O-U
    NONE, mul(15, 1, 8), NONE, NONE, mul(30, 1, 6),  // V-Z
    // 5 gems
    num(60, 4, 10), num(30, 1, 8), num(25, 1, 6), num(30, 1, 10), num(15, 1, 12), num(20, 3, 10), num(30, 5, 4),  // A-G
    num(50, 1, 100), num(55, 1, 10), NONE, NONE, NONE, NONE, NONE,  // H-N
    NONE, NONE, num(50, 1, 4), num(55, 4, 8), NONE, NONE, num(90, 10, 8),  // O-U
    NONE, num(60, 10, 8), NONE, NONE, num(55, 10, 6),  // V-Z
    // 6 jewellery
    num(50, 3, 10), num(20, 1, 4), num(20, 1, 3), num(25, 1, 6), num(10, 1, 8), num(10, 1, 10), num(25, 1, 10),  // A-G
    num(50, 10, 4), num(50, 1, 12), NONE, NONE, NONE, NONE, NONE,  // H-N
    NONE, NONE, NONE, num(45, 1, 12), NONE, NONE, num(80, 5, 6),  // O-U
    NONE, num(50, 5, 8), NONE, NONE, num(50, 5, 6),  // V-Z
    }};
}();

// Row of a treasure-type letter, A = 0.
constexpr int letter_index(char letter) { return letter - 'A'; }

constexpr const TreasureAmount& treasure_amount(int column, int letter) {
    return treasure_type_table[static_cast<std::size_t>(column * TREASURE_LETTERS + letter)];
}

// The magic items of a letter, by kind:
//   0 random items: `count` items, each a map (one in ten, when `extra` is
//     not 0) or a random_magic_categories roll kept only when its bit is set
//     in `set`; beforehand one item of `first` and then one of `second`.
//   1 dice of one category: `count` dice of `extra` sides of category `first`.
//   2 a set of categories: `count` of each category whose bit is set in
//     extra x 256 + set (bit 8 is maps).
//   255 none.
inline constexpr std::uint8_t MAGIC_NONE = 255;
inline constexpr std::uint8_t MAGIC_RANDOM = 0;
inline constexpr std::uint8_t MAGIC_DICE = 1;
inline constexpr std::uint8_t MAGIC_SET = 2;
inline constexpr std::uint8_t NO_CATEGORY = 255;

struct TreasureMagic {
    std::uint8_t kind;
    std::uint8_t chance;  // percent
    std::uint8_t count;
    std::uint8_t extra;   // kind 0: maps allowed; kind 1: die size; kind 2: high byte of the set
    std::uint8_t set;     // kind 0: categories allowed; kind 2: low byte of the set
    std::uint8_t first;   // kind 0: an extra item of this category; kind 1: the category
    std::uint8_t second;  // kind 0: a second extra item
};

inline constexpr auto treasure_type_magic = std::to_array<TreasureMagic>({
    // kind, chance, count, extra, set, first, second
    {0, 30, 3, 1, 255, 255, 255},  // A
    {0, 10, 1, 0, 224, 255, 255},  // B
    {0, 10, 2, 1, 255, 255, 255},  // C
    {0, 15, 2, 1, 255, 0, 255},    // D
    {0, 25, 3, 1, 255, 1, 255},    // E
    {0, 30, 3, 1, 63, 0, 1},       // F
    {0, 35, 4, 1, 255, 1, 255},    // G
    {0, 15, 4, 1, 255, 0, 1},      // H
    {0, 15, 1, 1, 255, 255, 255},  // I
    {255, 0, 0, 0, 0, 0, 0},       // J
    {255, 0, 0, 0, 0, 0, 0},       // K
    {255, 0, 0, 0, 0, 0, 0},       // L
    {255, 0, 0, 0, 0, 0, 0},       // M
    {255, 0, 0, 0, 0, 0, 0},       // N
    {255, 0, 0, 0, 0, 0, 0},       // O
    {255, 0, 0, 0, 0, 0, 0},       // P
    {255, 0, 0, 0, 0, 0, 0},       // Q
    {255, 0, 0, 0, 0, 0, 0},       // R
    {1, 40, 2, 4, 0, 0, 0},        // S
    {1, 50, 1, 4, 0, 1, 0},        // T
    {2, 70, 1, 1, 252, 0, 0},      // U
    {2, 85, 2, 1, 252, 0, 0},      // V
    {0, 55, 0, 0, 0, 8, 255},      // W
    {0, 60, 0, 0, 0, 0, 4},        // X
    {255, 0, 0, 0, 0, 0, 0},       // Y
    {0, 50, 3, 1, 255, 255, 255},  // Z
});

constexpr const TreasureMagic& treasure_magic(int letter) {
    return treasure_type_magic[static_cast<std::size_t>(letter)];
}

// Chance in percent that a map takes the place of a random item.
inline constexpr int MAP_CHANCE = 10;

// The category (0-7) of a random item.
inline constexpr auto random_magic_categories = std::to_array<std::int8_t>({20, 35, 40, 45, 60, 75, 86, 100});
inline constexpr auto random_magic_category_entries = draws::percent_entries(random_magic_categories);

// Categories 0-8 (8 maps) whose items are followed by a paragraph break; the
// others' items each end with one already.
inline constexpr auto category_breaks = std::to_array<std::uint8_t>({1, 0, 1, 1, 1, 1, 0, 0, 1});
inline constexpr int HOARD_CATEGORIES = 9;

// --- Compile-time checks ------------------------------------------------------

static_assert(treasure_type_table.size() == 182);
static_assert(treasure_type_magic.size() == TREASURE_LETTERS);
static_assert(random_magic_categories.size() == 8);
static_assert(category_breaks.size() == HOARD_CATEGORIES);
static_assert(draws::bounds_rise_to_100(random_magic_categories));

constexpr bool same_amount(const TreasureAmount& a, const TreasureAmount& b) {
    return a.chance == b.chance && a.dice == b.dice && a.die_size == b.die_size && a.bonus == b.bonus;
}

// Every entry: a chance of at most 100, dice exactly when present, no bonus;
// gems and jewellery never multiplied.
constexpr bool treasure_amounts_sound() {
    for (int column = 0; column < TREASURE_COLUMNS; ++column) {
        for (int letter = 0; letter < TREASURE_LETTERS; ++letter) {
            const TreasureAmount& a = treasure_amount(column, letter);
            int chance = a.chance & ~MULTIPLIED;
            if (chance > 100 || a.bonus != 0) return false;
            if ((chance > 0) != (a.dice > 0 && a.die_size > 0)) return false;
            if (chance == 0 && a.chance != 0) return false;
            if (column >= COLUMN_GEMS && (a.chance & MULTIPLIED)) return false;
        }
    }
    return true;
}
static_assert(treasure_amounts_sound());

// Rows the rules name, one or more from each column.
static_assert(same_amount(treasure_amount(COLUMN_CP, letter_index('J')), treasure_type_rows::num(100, 3, 8)));
static_assert(same_amount(treasure_amount(COLUMN_CP, letter_index('H')), treasure_type_rows::mul(25, 5, 6)));
static_assert(same_amount(treasure_amount(COLUMN_SP, letter_index('H')), treasure_type_rows::mul(40, 1, 100)));
static_assert(same_amount(treasure_amount(COLUMN_EP, letter_index('B')), treasure_type_rows::mul(25, 1, 4)));
static_assert(same_amount(treasure_amount(COLUMN_GP, letter_index('A')), treasure_type_rows::mul(40, 1, 10)));
static_assert(same_amount(treasure_amount(COLUMN_GP, letter_index('W')), treasure_type_rows::mul(60, 5, 6)));
static_assert(same_amount(treasure_amount(COLUMN_PP, letter_index('N')), treasure_type_rows::num(100, 1, 6)));
static_assert(same_amount(treasure_amount(COLUMN_PP, letter_index('R')), treasure_type_rows::mul(50, 10, 6)));
static_assert(same_amount(treasure_amount(COLUMN_GEMS, letter_index('H')), treasure_type_rows::num(50, 1, 100)));
static_assert(same_amount(treasure_amount(COLUMN_GEMS, letter_index('U')), treasure_type_rows::num(90, 10, 8)));
static_assert(same_amount(treasure_amount(COLUMN_JEWELLERY, letter_index('A')), treasure_type_rows::num(50, 3, 10)));
static_assert(same_amount(treasure_amount(COLUMN_JEWELLERY, letter_index('Z')), treasure_type_rows::num(50, 5, 6)));

// Every magic entry can be rolled out: a random item has at least one
// category to land on, the categories named exist, dice have sides.
constexpr bool treasure_magic_sound() {
    for (const TreasureMagic& m : treasure_type_magic) {
        auto category_or_none = [](std::uint8_t c) { return c == NO_CATEGORY || c < HOARD_CATEGORIES; };
        switch (m.kind) {
        case MAGIC_NONE:
            break;
        case MAGIC_RANDOM:
            if (m.chance == 0 || m.chance > 100) return false;
            if (m.count > 0 && m.set == 0) return false;
            if (!category_or_none(m.first) || !category_or_none(m.second)) return false;
            if (m.first == NO_CATEGORY && m.second != NO_CATEGORY) return false;
            break;
        case MAGIC_DICE:
            if (m.chance == 0 || m.chance > 100 || m.count == 0 || m.extra == 0) return false;
            if (m.first >= HOARD_CATEGORIES) return false;
            break;
        case MAGIC_SET:
            if (m.chance == 0 || m.chance > 100 || m.count == 0) return false;
            if (m.extra * 256 + m.set >= (1 << HOARD_CATEGORIES)) return false;
            break;
        default:
            return false;
        }
    }
    return true;
}
static_assert(treasure_magic_sound());

constexpr bool same_magic(const TreasureMagic& a, const TreasureMagic& b) {
    return a.kind == b.kind && a.chance == b.chance && a.count == b.count && a.extra == b.extra && a.set == b.set &&
           a.first == b.first && a.second == b.second;
}
static_assert(same_magic(treasure_magic(letter_index('A')), {0, 30, 3, 1, 255, 255, 255}));
static_assert(same_magic(treasure_magic(letter_index('B')), {0, 10, 1, 0, 224, 255, 255}));
static_assert(same_magic(treasure_magic(letter_index('C')), {0, 10, 2, 1, 255, 255, 255}));
static_assert(same_magic(treasure_magic(letter_index('D')), {0, 15, 2, 1, 255, 0, 255}));
static_assert(same_magic(treasure_magic(letter_index('E')), {0, 25, 3, 1, 255, 1, 255}));
static_assert(same_magic(treasure_magic(letter_index('F')), {0, 30, 3, 1, 63, 0, 1}));
static_assert(same_magic(treasure_magic(letter_index('G')), {0, 35, 4, 1, 255, 1, 255}));
static_assert(same_magic(treasure_magic(letter_index('H')), {0, 15, 4, 1, 255, 0, 1}));
static_assert(same_magic(treasure_magic(letter_index('I')), {0, 15, 1, 1, 255, 255, 255}));
static_assert(same_magic(treasure_magic(letter_index('J')), {255, 0, 0, 0, 0, 0, 0}));
static_assert(same_magic(treasure_magic(letter_index('S')), {1, 40, 2, 4, 0, 0, 0}));
static_assert(same_magic(treasure_magic(letter_index('T')), {1, 50, 1, 4, 0, 1, 0}));
static_assert(same_magic(treasure_magic(letter_index('U')), {2, 70, 1, 1, 252, 0, 0}));
static_assert(same_magic(treasure_magic(letter_index('V')), {2, 85, 2, 1, 252, 0, 0}));
static_assert(same_magic(treasure_magic(letter_index('W')), {0, 55, 0, 0, 0, 8, 255}));
static_assert(same_magic(treasure_magic(letter_index('X')), {0, 60, 0, 0, 0, 0, 4}));
static_assert(same_magic(treasure_magic(letter_index('Z')), {0, 50, 3, 1, 255, 255, 255}));

// The letters with no magic items: J to R and Y.
constexpr bool letters_without_magic() {
    for (char letter = 'J'; letter <= 'R'; ++letter) {
        if (treasure_magic(letter_index(letter)).kind != MAGIC_NONE) return false;
    }
    return treasure_magic(letter_index('Y')).kind == MAGIC_NONE;
}
static_assert(letters_without_magic());

// Every letter's seven columns (CP, SP, EP, GP, PP, gems, jewellery).
constexpr bool treasure_letters_as_ruled() {
    using namespace treasure_type_rows;
    constexpr TreasureAmount _ = NONE;
    constexpr std::array<std::array<TreasureAmount, TREASURE_COLUMNS>, TREASURE_LETTERS> ruled = {{
        {mul(25, 1, 6), mul(30, 1, 6), mul(35, 1, 6), mul(40, 1, 10), mul(25, 1, 4), num(60, 4, 10), num(50, 3, 10)},
        {mul(50, 1, 8), mul(25, 1, 6), mul(25, 1, 4), mul(25, 1, 3), _, num(30, 1, 8), num(20, 1, 4)},
        {mul(20, 1, 12), mul(30, 1, 6), mul(10, 1, 4), _, _, num(25, 1, 6), num(20, 1, 3)},
        {mul(10, 1, 8), mul(15, 1, 12), mul(15, 1, 8), mul(50, 1, 6), _, num(30, 1, 10), num(25, 1, 6)},
        {mul(5, 1, 10), mul(25, 1, 12), mul(25, 1, 6), mul(25, 1, 8), _, num(15, 1, 12), num(10, 1, 8)},
        {_, mul(10, 1, 20), mul(15, 1, 12), mul(40, 1, 10), mul(35, 1, 8), num(20, 3, 10), num(10, 1, 10)},
        {_, _, _, mul(50, 10, 4), mul(50, 1, 20), num(30, 5, 4), num(25, 1, 10)},
        {mul(25, 5, 6), mul(40, 1, 100), mul(40, 10, 4), mul(55, 10, 6), mul(25, 5, 10), num(50, 1, 100),
         num(50, 10, 4)},
        {_, _, _, _, mul(30, 3, 6), num(55, 1, 10), num(50, 1, 12)},
        {num(100, 3, 8), _, _, _, _, _, _},
        {_, num(100, 3, 6), _, _, _, _, _},
        {_, _, num(100, 2, 6), _, _, _, _},
        {_, _, _, num(100, 2, 4), _, _, _},
        {_, _, _, _, num(100, 1, 6), _, _},
        {mul(25, 1, 4), mul(20, 1, 3), _, _, _, _, _},
        {_, mul(30, 1, 6), mul(25, 1, 2), _, _, _, _},
        {_, _, _, _, _, num(50, 1, 4), _},
        {_, _, _, mul(40, 2, 4), mul(50, 10, 6), num(55, 4, 8), num(45, 1, 12)},
        {_, _, _, _, _, _, _},
        {_, _, _, _, _, _, _},
        {_, _, _, _, _, num(90, 10, 8), num(80, 5, 6)},
        {_, _, _, _, _, _, _},
        {_, _, _, mul(60, 5, 6), mul(15, 1, 8), num(60, 10, 8), num(50, 5, 8)},
        {_, _, _, _, _, _, _},
        {_, _, _, mul(70, 2, 6), _, _, _},
        {mul(20, 1, 3), mul(25, 1, 4), mul(25, 1, 4), mul(30, 1, 4), mul(30, 1, 6), num(55, 10, 6), num(50, 5, 6)},
    }};
    for (int letter = 0; letter < TREASURE_LETTERS; ++letter) {
        for (int column = 0; column < TREASURE_COLUMNS; ++column) {
            if (!same_amount(treasure_amount(column, letter),
                             ruled[static_cast<std::size_t>(letter)][static_cast<std::size_t>(column)])) {
                return false;
            }
        }
    }
    return true;
}
static_assert(treasure_letters_as_ruled());

static_assert(TREASURE_LETTERS == 26 && TREASURE_COLUMNS == 7 && COIN_COLUMNS == 5 && HOARD_CATEGORIES == 9);
static_assert(COLUMN_CP == 0 && COLUMN_SP == 1 && COLUMN_EP == 2 && COLUMN_GP == 3 && COLUMN_PP == 4);
static_assert(COLUMN_GEMS == 5 && COLUMN_JEWELLERY == 6);
static_assert(MULTIPLIED == 0x80 && PP_MULTIPLIER == 100 && COIN_MULTIPLIER == 1000);
static_assert(MAGIC_NONE == 255 && MAGIC_RANDOM == 0 && MAGIC_DICE == 1 && MAGIC_SET == 2 && NO_CATEGORY == 255);
static_assert(MAP_CHANCE == 10);
static_assert(random_magic_categories == std::to_array<std::int8_t>({20, 35, 40, 45, 60, 75, 86, 100}));
static_assert(category_breaks == std::to_array<std::uint8_t>({1, 0, 1, 1, 1, 1, 0, 0, 1}));

}  // namespace data
