// Rods, staves and wands: one item table in three parts (standard; the
// supplement's rods and staves; the supplement's wands), each row with its
// charge code, and the staff of the spear's bonus table (d20).
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "data/magic_tables.h"

namespace data {

enum ChargeCode : std::int8_t {
    CHARGES_SPEAR_BONUS = -1,  // the staff of the spear: a bonus, no charges
    CHARGES_NONE = 0,
    CHARGES_ROD = 1,
    CHARGES_STAFF = 2,
    CHARGES_WAND = 3,
};

struct WandRow {
    std::string_view name;
    std::int8_t bound;
    std::int8_t charges;  // ChargeCode
};

inline constexpr int WAND_SUPPLEMENT_RODS_START = 30;
inline constexpr int WAND_SUPPLEMENT_WANDS_START = 55;
inline constexpr int WAND_STAFF_OF_THE_SPEAR = 49;

inline constexpr auto wand_prefixes = std::to_array<std::string_view>({"ROD OF ", "STAFF OF ", "WAND OF "});

// The prefix of each row, as an index into wand_prefixes.
constexpr int wand_prefix_of(int row) {
    if (row <= 6 || (row >= 30 && row <= 41)) return 0;
    if (row <= 13 || (row >= 42 && row <= 54)) return 1;
    return 2;
}

// The die each charge code rolls its charges with (rods, staves, wands).
constexpr int charge_die(int code) {
    switch (code) {
    case CHARGES_ROD: return 50;
    case CHARGES_STAFF: return 25;
    case CHARGES_WAND: return 100;
    default: return 0;
    }
}

inline constexpr auto wand_table = std::to_array<WandRow>({
    // the referee's guide's rods 0-6, staves 7-13, wands 14-29; METAL & MINERAL DETECTION before MAGIC MISSILES
    {"ABSORPTION", 3, CHARGES_ROD},  // 0
    {"BEGUILING", 4, CHARGES_ROD},
    {"CANCELLATION", 14, CHARGES_NONE},  // 2
    {"LORDLY MIGHT", 16, CHARGES_ROD},
    {"RESURRECTION", 17, CHARGES_ROD},
    {"RULERSHIP", 18, CHARGES_ROD},
    {"SMITING", 19, CHARGES_ROD},
    {"COMMAND", 20, CHARGES_STAFF},  // 7
    {"CURING", 22, CHARGES_STAFF},
    {"THE MAGI", 23, CHARGES_STAFF},
    {"POWER", 24, CHARGES_STAFF},
    {"THE SERPENT", 27, CHARGES_NONE},  // 11
    {"STRIKING", 31, CHARGES_STAFF},
    {"WITHERING", 33, CHARGES_STAFF},
    {"CONJURATION", 34, CHARGES_WAND},  // 14
    {"ENEMY DETECTION", 38, CHARGES_WAND},
    {"FEAR", 41, CHARGES_WAND},
    {"FIRE", 44, CHARGES_WAND},
    {"FROST", 47, CHARGES_WAND},
    {"ILLUMINATION", 52, CHARGES_WAND},
    {"ILLUSION", 56, CHARGES_WAND},  // 20
    {"LIGHTNING", 59, CHARGES_WAND},
    {"MAGIC DETECTION", 68, CHARGES_WAND},
    {"METAL & MINERAL DETECTION", 73, CHARGES_WAND},  // 23
    {"MAGIC MISSILES", 78, CHARGES_WAND},             // 24
    {"NEGATION", 86, CHARGES_WAND},
    {"PARALYZATION", 89, CHARGES_WAND},
    {"POLYMORPHING", 92, CHARGES_WAND},
    {"SECRET DOOR & TRAP LOCATION", 94, CHARGES_WAND},
    {"WONDER", 100, CHARGES_WAND},  // 29
    // the supplement's rods 30-41 and staves 42-54; its staff-mace and staff-spear are THE MACE and THE SPEAR
    {"ABSORPTION", 6, CHARGES_ROD},  // 30
    {"ALERTNESS", 10, CHARGES_ROD},
    {"BEGUILING", 11, CHARGES_ROD},
    {"CANCELLATION", 21, CHARGES_NONE},  // 33
    {"FLAILING", 26, CHARGES_ROD},
    {"LORDLY MIGHT", 27, CHARGES_ROD},
    {"PASSAGE", 30, CHARGES_ROD},
    {"RESURRECTION", 31, CHARGES_ROD},
    {"RULERSHIP", 32, CHARGES_ROD},
    {"SECURITY", 36, CHARGES_ROD},
    {"SMITING", 37, CHARGES_ROD},  // 40
    {"SPLENDOR", 40, CHARGES_ROD},
    {"COMMAND", 41, CHARGES_STAFF},  // 42
    {"CURING", 48, CHARGES_STAFF},
    {"THE MACE", 55, CHARGES_NONE},  // 44
    {"THE MAGI", 56, CHARGES_STAFF},
    {"POWER", 57, CHARGES_STAFF},
    {"THE SERPENT", 63, CHARGES_NONE},  // 47
    {"SLINGING", 70, CHARGES_NONE},     // 48
    {"THE SPEAR", 76, CHARGES_SPEAR_BONUS},  // 49
    {"STRIKING", 82, CHARGES_STAFF},  // 50
    {"SWARMING INSECTS", 85, CHARGES_STAFF},
    {"THUNDER & LIGHTNING", 86, CHARGES_STAFF},
    {"WITHERING", 90, CHARGES_STAFF},
    {"THE WOODLANDS", 100, CHARGES_STAFF},  // 54
    // the supplement's wands 55-82; its anything wand and buckler wand are ANYTHING and THE BUCKLER
    {"ANYTHING", 1, CHARGES_NONE},  // 55
    {"THE BUCKLER", 5, CHARGES_WAND},
    {"CONJURATION", 7, CHARGES_WAND},
    {"DEFOLIATION", 10, CHARGES_WAND},
    {"EARTH & STONE", 12, CHARGES_WAND},
    {"ENEMY DETECTION", 16, CHARGES_WAND},  // 60
    {"FEAR", 20, CHARGES_WAND},
    {"FIRE", 22, CHARGES_WAND},
    {"FIREBALLS", 26, CHARGES_WAND},
    {"FLAME EXTINGUISHING", 30, CHARGES_WAND},
    {"FORCE", 31, CHARGES_WAND},
    {"FROST", 32, CHARGES_WAND},
    {"ICE STORMS", 35, CHARGES_WAND},
    {"ILLUMINATION", 39, CHARGES_WAND},
    {"ILLUSION", 43, CHARGES_WAND},
    {"LIGHTNING", 45, CHARGES_WAND},  // 70
    {"LIGHTNING BOLTS", 49, CHARGES_WAND},
    {"MAGIC DETECTION", 53, CHARGES_WAND},
    {"MAGIC MISSILES", 61, CHARGES_WAND},
    {"METAL & MINERAL DETECTION", 66, CHARGES_WAND},
    {"METAL COMMAND", 68, CHARGES_WAND},
    {"NEGATION", 74, CHARGES_WAND},
    {"PARALYZATION", 78, CHARGES_WAND},
    {"POLYMORPHING", 82, CHARGES_WAND},
    {"SECRET DOOR & TRAP LOCATION", 86, CHARGES_WAND},
    {"SIZE ALTERATION", 90, CHARGES_WAND},  // 80
    {"STEAM & VAPOR", 92, CHARGES_WAND},
    {"WONDER", 100, CHARGES_WAND},  // 82
});

// The staff of the spear's bonus (d20); the last row gives 3 again.
inline constexpr auto spear_bonuses = std::to_array<WordBound>({
    {"1", 6}, {"2", 10}, {"3", 13}, {"4", 16}, {"5", 19}, {"3", 20},
});
inline constexpr int SPEAR_BONUS_DIE = 20;

// Rods, staves and wands: [0] the referee's guide's part, [1] the
// supplement's rods and staves, [2] its wands.
inline constexpr auto wand_lookup =
    part_lookup(wand_table, std::array{0, WAND_SUPPLEMENT_RODS_START, WAND_SUPPLEMENT_WANDS_START});
inline constexpr auto spear_bonus_lookup = part_lookup(spear_bonuses, std::array{0});

// --- Compile-time checks ------------------------------------------------------

static_assert(wand_table.size() == 83);
static_assert(run_rises_to(wand_table, 0, WAND_SUPPLEMENT_RODS_START - 1, 100));
static_assert(run_rises_to(wand_table, WAND_SUPPLEMENT_RODS_START, WAND_SUPPLEMENT_WANDS_START - 1, 100));
static_assert(run_rises_to(wand_table, WAND_SUPPLEMENT_WANDS_START, wand_table.size() - 1, 100));
static_assert(row_is(wand_table, 0, "ABSORPTION", 3));
static_assert(row_is(wand_table, 7, "COMMAND", 20));
static_assert(row_is(wand_table, 14, "CONJURATION", 34));
static_assert(row_is(wand_table, 29, "WONDER", 100));
static_assert(row_is(wand_table, 82, "WONDER", 100));
static_assert(row_is(wand_table, WAND_STAFF_OF_THE_SPEAR, "THE SPEAR", 76));

// The charge codes: none exactly on the rows ruled so, the spear's bonus on
// its row alone, and otherwise the code of the row's prefix.
constexpr bool wand_charges_as_ruled() {
    constexpr std::array<int, 7> uncharged = {2, 33, 11, 47, 44, 48, 55};
    constexpr std::array<const char*, 7> uncharged_names = {"CANCELLATION", "CANCELLATION", "THE SERPENT",
                                                            "THE SERPENT",  "THE MACE",     "SLINGING",
                                                            "ANYTHING"};
    for (std::size_t i = 0; i < uncharged.size(); ++i) {
        if (std::string_view(wand_table[static_cast<std::size_t>(uncharged[i])].name) != uncharged_names[i]) {
            return false;
        }
    }
    for (int row = 0; row < static_cast<int>(wand_table.size()); ++row) {
        bool none = false;
        for (int u : uncharged) none = none || u == row;
        const int code = wand_table[static_cast<std::size_t>(row)].charges;
        const int expected = row == WAND_STAFF_OF_THE_SPEAR ? CHARGES_SPEAR_BONUS
                             : none                         ? CHARGES_NONE
                                                            : wand_prefix_of(row) + 1;
        if (code != expected) return false;
    }
    return true;
}
static_assert(wand_charges_as_ruled());
static_assert(wand_prefix_of(6) == 0 && wand_prefix_of(7) == 1 && wand_prefix_of(13) == 1 && wand_prefix_of(14) == 2);
static_assert(wand_prefix_of(29) == 2 && wand_prefix_of(30) == 0 && wand_prefix_of(41) == 0);
static_assert(wand_prefix_of(42) == 1 && wand_prefix_of(54) == 1 && wand_prefix_of(55) == 2 && wand_prefix_of(82) == 2);

static_assert(WAND_SUPPLEMENT_RODS_START == 30 && WAND_SUPPLEMENT_WANDS_START == 55 && WAND_STAFF_OF_THE_SPEAR == 49);
static_assert(std::string_view(wand_prefixes[0]) == "ROD OF " && std::string_view(wand_prefixes[1]) == "STAFF OF ");
static_assert(std::string_view(wand_prefixes[2]) == "WAND OF " && wand_prefixes.size() == 3);
static_assert(charge_die(CHARGES_ROD) == 50 && charge_die(CHARGES_STAFF) == 25 && charge_die(CHARGES_WAND) == 100);
static_assert(CHARGES_SPEAR_BONUS == -1 && CHARGES_NONE == 0 && CHARGES_ROD == 1 && CHARGES_STAFF == 2 &&
              CHARGES_WAND == 3);

static_assert(SPEAR_BONUS_DIE == 20 && spear_bonuses.size() == 6);
static_assert(run_rises_to(spear_bonuses, 0, spear_bonuses.size() - 1, SPEAR_BONUS_DIE));
static_assert(word_is(spear_bonuses, 0, "1", 6) && word_is(spear_bonuses, 1, "2", 10));
static_assert(word_is(spear_bonuses, 2, "3", 13) && word_is(spear_bonuses, 3, "4", 16));
static_assert(word_is(spear_bonuses, 4, "5", 19) && word_is(spear_bonuses, 5, "3", 20));

}  // namespace data
