// Armour and shields: the item table in two parts, and the sizes armour is
// made in (ordinary armour, and elfin chain mail by its own table).
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "data/magic_tables.h"

namespace data {

inline constexpr int ARMOUR_SUPPLEMENT_START = 26;

inline constexpr auto armour_table = std::to_array<ItemBound>({
    // the referee's guide's table of armour and shields
    {"CHAIN MAIL +1", 5},  // 0
    {"CHAIN MAIL +2", 9},
    {"CHAIN MAIL +3", 11},
    {"LEATHER ARMOR +1", 19},
    {"PLATE MAIL +1", 26},
    {"PLATE MAIL +2", 32},
    {"PLATE MAIL +3", 35},
    {"PLATE MAIL +4", 37},
    {"PLATE MAIL +5", 38},
    {"PLATE MAIL OF ETHEREALNESS", 39},
    {"PLATE MAIL OF VULNERABILITY *", 44},  // 10
    {"RING MAIL +1", 50},
    {"SCALE MAIL +1", 55},
    {"SCALE MAIL +2", 59},
    {"SPLINT MAIL +1", 63},
    {"SPLINT MAIL +2", 66},
    {"SPLINT MAIL +3", 68},
    {"SPLINT MAIL +4", 69},
    {"STUDDED LEATHER +1", 75},
    {"SHIELD +1", 84},  // 19: shields 19-25
    {"SHIELD +2", 89},  // 20
    {"SHIELD +3", 93},
    {"SHIELD +4", 95},
    {"SHIELD +5", 96},
    {"LARGE SHIELD +1, +4 VS. MISSILES", 97},
    {"SHIELD -1, MISSILE ATTRACTOR *", 100},  // 25
    // the supplement's table of armour and shields, its field and full plate armour as FIELD and FULL PLATE MAIL
    {"ANYTHING ARMOR", 1},  // 26
    {"BRONZE PLATE MAIL +1", 7},
    {"BRONZE PLATE MAIL +2", 11},
    {"BUCKLER +1", 17},  // 29: bucklers 29-31
    {"BUCKLER +2", 21},  // 30
    {"BUCKLER +3", 23},
    {"CHAIN MAIL +4", 25},
    {"ELFIN CHAIN MAIL +1", 31},  // 33: elfin chain mail 33-37
    {"ELFIN CHAIN MAIL +2", 35},
    {"ELFIN CHAIN MAIL +3", 38},
    {"ELFIN CHAIN MAIL +4", 40},
    {"ELFIN CHAIN MAIL +5", 41},
    {"LEATHER ARMOR +2", 50},
    {"LEATHER ARMOR +3", 55},
    {"FIELD PLATE MAIL +1", 62},  // 40
    {"FIELD PLATE MAIL +2", 68},
    {"FIELD PLATE MAIL +3", 71},
    {"FIELD PLATE MAIL +4", 73},
    {"FIELD PLATE MAIL +5", 74},
    {"FULL PLATE MAIL +1", 80},
    {"FULL PLATE MAIL +2", 84},
    {"FULL PLATE MAIL +3", 87},
    {"FULL PLATE MAIL +4", 89},
    {"RING MAIL +2", 93},
    {"SCALE MAIL +3", 95},  // 50
    {"STUDDED LEATHER +2", 100},  // 51
});

// Shields and bucklers come in no size.
constexpr bool armour_is_sized(int row) { return !(row >= 19 && row <= 25) && !(row >= 29 && row <= 31); }
// Elfin chain mail is sized by the second part of armour_sizes.
constexpr int armour_size_part(int row) { return row >= 33 && row <= 37 ? 1 : 0; }
inline constexpr auto armour_size_starts = std::array{0, 4};
constexpr int armour_size_start(int row) { return armour_size_starts[static_cast<std::size_t>(armour_size_part(row))]; }

// The referee's guide's shares of armour sizes, and the supplement's of elfin chain mail.
inline constexpr auto armour_sizes = std::to_array<WordBound>({
    // ordinary armour
    {"HUMAN", 65}, {"ELF", 85}, {"DWARF", 95}, {"GNOME/HALFLING", 100},
    // elfin chain mail
    {"GNOME/HALFLING", 10}, {"DWARF/HALFLING", 15}, {"ELF/HALF-ELF", 80}, {"NORMAL MAN", 95}, {"LARGE MAN", 100},
});

// Armour: [0] the referee's guide's part, [1] the supplement's; sizes by
// armour_size_part.
inline constexpr auto armour_lookup = part_lookup(armour_table, std::array{0, ARMOUR_SUPPLEMENT_START});
inline constexpr auto armour_size_lookup = part_lookup(armour_sizes, armour_size_starts);

// --- Compile-time checks ------------------------------------------------------

static_assert(armour_table.size() == 52);
static_assert(run_rises_to(armour_table, 0, ARMOUR_SUPPLEMENT_START - 1, 100));
static_assert(run_rises_to(armour_table, ARMOUR_SUPPLEMENT_START, armour_table.size() - 1, 100));
static_assert(row_is(armour_table, 0, "CHAIN MAIL +1", 5));
static_assert(row_is(armour_table, 10, "PLATE MAIL OF VULNERABILITY *", 44));
static_assert(row_is(armour_table, 19, "SHIELD +1", 84));
static_assert(row_is(armour_table, 25, "SHIELD -1, MISSILE ATTRACTOR *", 100));
static_assert(row_is(armour_table, 26, "ANYTHING ARMOR", 1));
static_assert(row_is(armour_table, 29, "BUCKLER +1", 17));
static_assert(row_is(armour_table, 31, "BUCKLER +3", 23));
static_assert(row_is(armour_table, 32, "CHAIN MAIL +4", 25));
static_assert(row_is(armour_table, 33, "ELFIN CHAIN MAIL +1", 31));
static_assert(row_is(armour_table, 37, "ELFIN CHAIN MAIL +5", 41));
static_assert(row_is(armour_table, 51, "STUDDED LEATHER +2", 100));
static_assert(armour_is_sized(18) && !armour_is_sized(19) && !armour_is_sized(25) && armour_is_sized(26));
static_assert(armour_is_sized(28) && !armour_is_sized(29) && !armour_is_sized(31) && armour_is_sized(32));
static_assert(armour_size_start(32) == 0 && armour_size_start(33) == 4 && armour_size_start(37) == 4);
static_assert(armour_size_start(38) == 0);

// The rows the size rules name hold what the rules say: shields, bucklers and
// elfin chain mail, and nothing of them outside those rows.
constexpr bool armour_rows_hold_their_kinds() {
    for (std::size_t row = 0; row < armour_table.size(); ++row) {
        const std::string_view name = armour_table[row].name;
        const bool shield = name.starts_with("SHIELD") || name.starts_with("LARGE SHIELD");
        const bool buckler = name.starts_with("BUCKLER");
        const bool elfin = name.starts_with("ELFIN CHAIN MAIL");
        if (shield != (row >= 19 && row <= 25) || buckler != (row >= 29 && row <= 31)) return false;
        if (elfin != (armour_size_start(static_cast<int>(row)) == 4)) return false;
    }
    return true;
}
static_assert(armour_rows_hold_their_kinds());

static_assert(armour_sizes.size() == 9);
static_assert(run_rises_to(armour_sizes, 0, 3, 100) && run_rises_to(armour_sizes, 4, 8, 100));
static_assert(ARMOUR_SUPPLEMENT_START == 26);

// Every size word with its bound, both parts.
constexpr bool armour_sizes_as_ruled() {
    constexpr std::array<WordBound, 9> ruled = {{
        {"HUMAN", 65}, {"ELF", 85}, {"DWARF", 95}, {"GNOME/HALFLING", 100},
        {"GNOME/HALFLING", 10}, {"DWARF/HALFLING", 15}, {"ELF/HALF-ELF", 80}, {"NORMAL MAN", 95}, {"LARGE MAN", 100},
    }};
    for (std::size_t i = 0; i < ruled.size(); ++i) {
        if (!word_is(armour_sizes, i, ruled[i].word, ruled[i].bound)) return false;
    }
    return true;
}
static_assert(armour_sizes_as_ruled());

}  // namespace data
