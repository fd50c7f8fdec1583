// Rule data of the character wizard's choices: which races may take which
// class or combination and to what level, the classes of each combination,
// racial score adjustments and limits, the class requirements, exceptional
// strength, the cavalier's growth limits and the alignments each class allows.
//
// Indices are those of the character record (data sits below the character
// generator, so the numbers are written out): classes 0 CLERIC, 1 DRUID,
// 2 FIGHTER, 3 PALADIN, 4 RANGER, 5 MAGIC-USER, 6 ILLUSIONIST, 7 THIEF,
// 8 ASSASSIN, 9 MONK, 10 CAVALIER, 11 BARBARIAN; races 0 DWARF, 1 ELF,
// 2 GNOME, 3 HALF-ELF, 4 HALFLING, 5 HALF-ORC, 6 HUMAN; abilities STR, INT,
// WIS, DEX, CON, CHA; alignments LG NG CG LN N CN LE NE CE.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "data/character_names.h"

namespace data {

inline constexpr int CLASSES = CLASS_NAME_COUNT;
inline constexpr int RACES = 7;
inline constexpr int ABILITIES = 6;
inline constexpr int ALIGNMENTS = 9;

// --- Multi-class combinations ----------------------------------------------------

// The classes of each combination in the order of its name; -1 ends a
// two-class list.
inline constexpr std::array<std::array<std::int8_t, 3>, COMBINATION_COUNT> combination_classes = {{
    {0, 2, -1},  // CLERIC/FIGHTER
    {0, 2, 5},   // CLERIC/FIGHTER/MAGIC-USER
    {0, 4, -1},  // CLERIC/RANGER
    {0, 5, -1},  // CLERIC/MAGIC-USER
    {0, 7, -1},  // CLERIC/THIEF
    {0, 8, -1},  // CLERIC/ASSASSIN
    {2, 5, -1},  // FIGHTER/MAGIC-USER
    {2, 6, -1},  // FIGHTER/ILLUSIONIST
    {2, 7, -1},  // FIGHTER/THIEF
    {2, 8, -1},  // FIGHTER/ASSASSIN
    {2, 5, 7},   // FIGHTER/MAGIC-USER/THIEF
    {5, 7, -1},  // MAGIC-USER/THIEF
    {6, 7, -1},  // ILLUSIONIST/THIEF
}};

// --- Race permissions ----------------------------------------------------------

// Rows 0-11 are the single classes, row 12 a PALADIN under the supplement,
// rows 13-25 the combinations.
inline constexpr int VORNHALT_PALADIN_ROW = 12;
inline constexpr int COMBINATION_ROWS = 13;
inline constexpr int PERMISSION_ROWS = COMBINATION_ROWS + COMBINATION_COUNT;

// A byte of 0 refuses the race. Otherwise bits 0-6 are the race's maximum
// level in the class (20: no practical limit; 1 in the combination rows, which
// only permit) and bit 7 marks the pair as for non-player characters only.
inline constexpr std::uint8_t NPC = 0x80;
inline constexpr std::uint8_t LEVEL_BITS = 0x7F;

inline constexpr std::array<std::array<std::uint8_t, RACES>, PERMISSION_ROWS> race_permissions = {{
    //  DWARF    ELF       GNOME     HALF-ELF  HALFLING  HALF-ORC  HUMAN
    {8 | NPC, 7 | NPC, 7 | NPC, 5, 0, 4, 20},  // 0 CLERIC
    {0, 0, 0, 14, 6 | NPC, 0, 14},            // 1 DRUID
    {9, 7, 6, 8, 6, 10, 20},                  // 2 FIGHTER
    {0, 0, 0, 0, 0, 0, 20},                   // 3 PALADIN
    {0, 0, 0, 8, 0, 0, 20},                   // 4 RANGER
    {0, 11, 0, 8, 0, 0, 20},                  // 5 MAGIC-USER
    {0, 0, 7, 0, 0, 0, 20},                   // 6 ILLUSIONIST
    {20, 20, 20, 20, 20, 8, 20},              // 7 THIEF
    {9, 10, 8, 11, 0, 15, 15},                // 8 ASSASSIN
    {0, 0, 0, 0, 0, 0, 17},                   // 9 MONK
    {0, 20, 0, 20, 0, 0, 20},                 // 10 CAVALIER
    {0, 0, 0, 0, 0, 0, 20},                   // 11 BARBARIAN
    {0, 20, 0, 20, 0, 0, 20},                 // 12 PALADIN under the supplement
    {0, 0, 0, 1, 0, 1, 0},                    // 13 CLERIC/FIGHTER
    {0, 0, 0, 1, 0, 0, 0},                    // 14 CLERIC/FIGHTER/MAGIC-USER
    {0, 0, 0, 1, 0, 0, 0},                    // 15 CLERIC/RANGER
    {0, 0, 0, 1, 0, 0, 0},                    // 16 CLERIC/MAGIC-USER
    {0, 0, 0, 0, 0, 1, 0},                    // 17 CLERIC/THIEF
    {0, 0, 0, 0, 0, 1, 0},                    // 18 CLERIC/ASSASSIN
    {0, 1, 0, 1, 0, 0, 0},                    // 19 FIGHTER/MAGIC-USER
    {0, 0, 1, 0, 0, 0, 0},                    // 20 FIGHTER/ILLUSIONIST
    {1, 1, 1, 1, 1, 1, 0},                    // 21 FIGHTER/THIEF
    {0, 0, 0, 0, 0, 1, 0},                    // 22 FIGHTER/ASSASSIN
    {0, 1, 0, 1, 0, 0, 0},                    // 23 FIGHTER/MAGIC-USER/THIEF
    {0, 1, 0, 1, 0, 0, 0},                    // 24 MAGIC-USER/THIEF
    {0, 0, 1, 0, 0, 0, 0},                    // 25 ILLUSIONIST/THIEF
}};

// The race a row forces, or -1 when the user chooses.
inline constexpr std::array<std::int16_t, PERMISSION_ROWS> forced_races = {
    -1, -1, -1, 6, -1, -1, -1, -1, -1, 6, -1, 6, -1,  // single classes, supplement PALADIN
    -1, 3, 3, 3, 5, 5, -1, 2, -1, 5, -1, -1, 2,       // combinations
};

// --- Ability scores ----------------------------------------------------------------

// A score below the race's minimum is raised to it.
inline constexpr std::array<std::array<std::int8_t, ABILITIES>, RACES> racial_minimums = {{
    {8, 3, 3, 3, 12, 3},  // DWARF
    {3, 8, 3, 7, 6, 8},   // ELF
    {6, 7, 3, 3, 8, 3},   // GNOME
    {3, 4, 3, 6, 6, 3},   // HALF-ELF
    {6, 6, 3, 8, 10, 3},  // HALFLING
    {6, 3, 3, 3, 13, 3},  // HALF-ORC
    {3, 3, 3, 3, 3, 3},   // HUMAN
}};

// A score above the race's maximum is lowered to it; the seventh column is a
// female character's strength maximum, in place of the first.
inline constexpr int FEMALE_STRENGTH_COLUMN = 6;
inline constexpr std::array<std::array<std::int8_t, ABILITIES + 1>, RACES> racial_maximums = {{
    {18, 18, 18, 17, 19, 16, 17},  // DWARF
    {18, 18, 18, 19, 18, 18, 16},  // ELF
    {18, 18, 18, 18, 18, 18, 15},  // GNOME
    {18, 18, 18, 18, 18, 18, 17},  // HALF-ELF
    {17, 18, 17, 18, 19, 18, 14},  // HALFLING
    {18, 17, 14, 17, 19, 12, 18},  // HALF-ORC
    {18, 18, 18, 18, 18, 18, 18},  // HUMAN
}};

// Racial adjustments, applied before the limits. A gray elf cavalier also
// gains a point of intelligence.
inline constexpr std::array<std::array<std::int8_t, ABILITIES>, RACES> racial_adjustments = {{
    {0, 0, 0, 0, 1, -1},   // DWARF
    {0, 0, 0, 1, -1, 0},   // ELF
    {0, 0, 0, 0, 0, 0},    // GNOME
    {0, 0, 0, 0, 0, 0},    // HALF-ELF
    {-1, 0, 0, 1, 0, 0},   // HALFLING
    {1, 0, 0, 0, 1, -2},   // HALF-ORC
    {0, 0, 0, 0, 0, 0},    // HUMAN
}};

// A score of LOW_SCORE or less in an ability is allowed only to a
// single-classed character of the class named here for that ability.
inline constexpr int LOW_SCORE = 5;
inline constexpr std::array<std::int16_t, ABILITIES> low_score_classes = {
    5,  // STR: MAGIC-USER
    2,  // INT: FIGHTER
    7,  // WIS: THIEF
    0,  // DEX: CLERIC
    6,  // CON: ILLUSIONIST
    8,  // CHA: ASSASSIN
};

// Scores after racial adjustment and limits that each class asks for; every
// class of a combination must meet its own row. NO_MAXIMUM lies above every
// score a character can have.
inline constexpr std::int8_t NO_MAXIMUM = 25;
struct ClassRequirement {
    std::array<std::int8_t, ABILITIES> minimum;
    std::array<std::int8_t, ABILITIES> maximum;
};
inline constexpr std::array<std::int8_t, ABILITIES> ANY_MAXIMUM = {
    NO_MAXIMUM, NO_MAXIMUM, NO_MAXIMUM, NO_MAXIMUM, NO_MAXIMUM, NO_MAXIMUM};

inline constexpr std::array<ClassRequirement, CLASSES> class_requirements = {{
    //  STR INT WIS DEX CON CHA
    {{0, 0, 9, 0, 0, 0}, ANY_MAXIMUM},             // CLERIC
    {{0, 0, 12, 0, 0, 15}, ANY_MAXIMUM},           // DRUID
    {{9, 0, 0, 0, 7, 0}, ANY_MAXIMUM},             // FIGHTER
    {{12, 9, 13, 0, 9, 17}, ANY_MAXIMUM},          // PALADIN
    {{13, 13, 14, 0, 14, 0}, ANY_MAXIMUM},         // RANGER
    {{0, 9, 0, 6, 0, 0}, ANY_MAXIMUM},             // MAGIC-USER
    {{0, 15, 0, 16, 0, 0}, ANY_MAXIMUM},           // ILLUSIONIST
    {{0, 0, 0, 9, 0, 0}, ANY_MAXIMUM},             // THIEF
    {{12, 11, 0, 12, 0, 0}, ANY_MAXIMUM},          // ASSASSIN
    {{15, 0, 15, 15, 11, 0}, ANY_MAXIMUM},         // MONK
    {{15, 10, 10, 15, 15, 0}, ANY_MAXIMUM},        // CAVALIER
    {{15, 0, 0, 14, 15, 0}, {NO_MAXIMUM, NO_MAXIMUM, 16, NO_MAXIMUM, NO_MAXIMUM, NO_MAXIMUM}},  // BARBARIAN
}};

// --- Exceptional strength --------------------------------------------------------------

// The highest exceptional strength by sex (male row first) and race;
// NO_STRENGTH_CAP lies above every roll.
inline constexpr std::int16_t NO_STRENGTH_CAP = 255;
inline constexpr std::array<std::array<std::int16_t, RACES>, 2> exceptional_strength_caps = {{
    {99, 75, 50, 90, NO_STRENGTH_CAP, 99, 100},  // male
    {NO_STRENGTH_CAP, NO_STRENGTH_CAP, NO_STRENGTH_CAP, NO_STRENGTH_CAP, NO_STRENGTH_CAP, 75, 50},  // female
}};

// Upper bounds of the brackets: the bracket is the first bound not below the
// exceptional strength (0 none, 1 01-50, 2 51-75, 3 76-90, 4 91-99, 5 00).
inline constexpr std::array<std::int16_t, 6> strength_bracket_bounds = {0, 50, 75, 90, 99, 100};

// --- Cavalier growth -----------------------------------------------------------------------

// The highest a cavalier's score may grow to; an elf's dexterity goes one
// higher.
inline constexpr std::int16_t CAVALIER_SCORE_LIMIT = 18;
inline constexpr std::int16_t CAVALIER_ELF_DEX_LIMIT = 19;

// --- Alignments ------------------------------------------------------------------------------

// A non-negative value is the set of allowed alignments (bit n allows
// alignment n); a negative one forces the alignment in its low byte.
inline constexpr std::int16_t forced_alignment(int alignment) {
    return static_cast<std::int16_t>(-256 + alignment);  // 0xFF00 + alignment as 16 bits
}
inline constexpr std::array<std::int16_t, CLASSES> alignment_permissions = {
    0x1EF,                  // CLERIC: all but NEUTRAL
    forced_alignment(4),    // DRUID: NEUTRAL
    0x1FF,                  // FIGHTER
    forced_alignment(0),    // PALADIN: LAWFUL GOOD
    0x007,                  // RANGER: the three good ones
    0x1FF,                  // MAGIC-USER
    0x1FF,                  // ILLUSIONIST
    0x1FA,                  // THIEF: all but LAWFUL GOOD and CHAOTIC GOOD
    0x1C0,                  // ASSASSIN: the three evil ones
    0x049,                  // MONK: the three lawful ones
    0x1FF,                  // CAVALIER
    0x1B6,                  // BARBARIAN: none lawful
};

// --- Compile-time checks -------------------------------------------------------------------

namespace character_checks {

constexpr int bits(int value) {
    int n = 0;
    for (; value != 0; value >>= 1) n += value & 1;
    return n;
}

// The alignments a combination allows: its classes' sets together.
constexpr int combination_alignments(int combination) {
    int allowed = 0x1FF;
    for (std::int8_t cls : combination_classes[static_cast<std::size_t>(combination)]) {
        if (cls < 0) break;
        std::int16_t p = alignment_permissions[static_cast<std::size_t>(cls)];
        if (p < 0) return 1 << (p & 0xFF);
        allowed &= p;
    }
    return allowed;
}

constexpr bool every_combination_keeps_three_alignments() {
    for (int i = 0; i < COMBINATION_COUNT; ++i) {
        if (bits(combination_alignments(i)) < 3) return false;
    }
    return true;
}

// A race a combination permits must be permitted by each of its classes'
// own rows, which give its levels; a limit of 0 could not be answered.
constexpr bool combinations_permit_only_what_their_classes_do() {
    for (int i = 0; i < COMBINATION_COUNT; ++i) {
        const auto& row = race_permissions[static_cast<std::size_t>(COMBINATION_ROWS + i)];
        for (int race = 0; race < RACES; ++race) {
            std::uint8_t p = row[static_cast<std::size_t>(race)];
            if (p == 0) continue;
            if (p != 1) return false;
            for (std::int8_t cls : combination_classes[static_cast<std::size_t>(i)]) {
                if (cls >= 0 && race_permissions[static_cast<std::size_t>(cls)][static_cast<std::size_t>(race)] == 0)
                    return false;
            }
        }
    }
    return true;
}

// A forced race is one its row permits, and it is the only one there.
constexpr bool forced_races_are_the_only_ones_permitted() {
    for (int r = 0; r < PERMISSION_ROWS; ++r) {
        std::int16_t forced = forced_races[static_cast<std::size_t>(r)];
        if (forced < 0) continue;
        for (int race = 0; race < RACES; ++race) {
            bool permitted = race_permissions[static_cast<std::size_t>(r)][static_cast<std::size_t>(race)] != 0;
            if (permitted != (race == forced)) return false;
        }
    }
    return true;
}

// Every row permits some race, and no single-class limit is above 20.
constexpr bool rows_permit_and_limits_fit() {
    for (int r = 0; r < PERMISSION_ROWS; ++r) {
        bool any = false;
        for (std::uint8_t p : race_permissions[static_cast<std::size_t>(r)]) {
            if ((p & LEVEL_BITS) > 20) return false;
            any = any || p != 0;
        }
        if (!any) return false;
    }
    return true;
}

constexpr bool limits_ordered() {
    for (const auto& row : racial_minimums) {
        for (std::size_t a = 0; a < row.size(); ++a) {
            if (row[a] < 3) return false;
        }
    }
    for (std::size_t race = 0; race < racial_minimums.size(); ++race) {
        for (std::size_t a = 0; a < static_cast<std::size_t>(ABILITIES); ++a) {
            if (racial_minimums[race][a] > racial_maximums[race][a]) return false;
        }
        if (racial_minimums[race][0] > racial_maximums[race][FEMALE_STRENGTH_COLUMN]) return false;
    }
    return true;
}

constexpr bool rising(const std::array<std::int16_t, 6>& bounds) {
    for (std::size_t i = 1; i < bounds.size(); ++i) {
        if (bounds[i] <= bounds[i - 1]) return false;
    }
    return bounds.back() == 100;
}

// A combination's name is the names of its classes joined by "/", in order.
constexpr bool named_by_its_classes(int combination) {
    std::string_view rest = class_names[static_cast<std::size_t>(COMBINATION_NAMES + combination)];
    int count = 0;
    for (std::int8_t cls : combination_classes[static_cast<std::size_t>(combination)]) {
        if (cls < 0) break;
        if (cls >= CLASSES) return false;
        if (count > 0) {
            if (!rest.starts_with('/')) return false;
            rest.remove_prefix(1);
        }
        const std::string_view part = class_names[static_cast<std::size_t>(cls)];
        if (!rest.starts_with(part)) return false;
        rest.remove_prefix(part.size());
        ++count;
    }
    return count >= 2 && rest.empty();
}

constexpr bool every_combination_named_by_its_classes() {
    for (int i = 0; i < COMBINATION_COUNT; ++i) {
        if (!named_by_its_classes(i)) return false;
    }
    return true;
}

using PermissionRow = std::array<std::uint8_t, RACES>;
using ScoreRow = std::array<std::int8_t, ABILITIES>;
using MaximumRow = std::array<std::int8_t, ABILITIES + 1>;
using CapRow = std::array<std::int16_t, RACES>;

// A class that asks for these minimums and no maximum.
constexpr bool requires_at_least(int cls, const ScoreRow& minimum) {
    const ClassRequirement& r = class_requirements[static_cast<std::size_t>(cls)];
    return r.minimum == minimum && r.maximum == ANY_MAXIMUM;
}

// The permission words as 16 bits, forced ones with their high byte set.
constexpr bool alignment_words_are(const std::array<std::uint16_t, CLASSES>& words) {
    for (std::size_t i = 0; i < words.size(); ++i) {
        if (static_cast<std::uint16_t>(alignment_permissions[i]) != words[i]) return false;
    }
    return true;
}

static_assert(every_combination_named_by_its_classes());
static_assert(combination_classes[0][2] == -1 && combination_classes[11][2] == -1);

// Races in index order: DWARF, ELF, GNOME, HALF-ELF, HALFLING, HALF-ORC, HUMAN.
static_assert(race_permissions[0] == PermissionRow{8 | NPC, 7 | NPC, 7 | NPC, 5, 0, 4, 20});  // CLERIC
static_assert(race_permissions[1] == PermissionRow{0, 0, 0, 14, 6 | NPC, 0, 14});             // DRUID
static_assert(race_permissions[2] == PermissionRow{9, 7, 6, 8, 6, 10, 20});                   // FIGHTER
static_assert(race_permissions[3] == PermissionRow{0, 0, 0, 0, 0, 0, 20});                    // PALADIN
static_assert(race_permissions[4] == PermissionRow{0, 0, 0, 8, 0, 0, 20});                    // RANGER
static_assert(race_permissions[5] == PermissionRow{0, 11, 0, 8, 0, 0, 20});                   // MAGIC-USER
static_assert(race_permissions[6] == PermissionRow{0, 0, 7, 0, 0, 0, 20});                    // ILLUSIONIST
static_assert(race_permissions[7] == PermissionRow{20, 20, 20, 20, 20, 8, 20});               // THIEF
static_assert(race_permissions[8] == PermissionRow{9, 10, 8, 11, 0, 15, 15});                 // ASSASSIN
static_assert(race_permissions[9] == PermissionRow{0, 0, 0, 0, 0, 0, 17});                    // MONK
static_assert(race_permissions[10] == PermissionRow{0, 20, 0, 20, 0, 0, 20});                 // CAVALIER
static_assert(race_permissions[11] == PermissionRow{0, 0, 0, 0, 0, 0, 20});                   // BARBARIAN
static_assert(race_permissions[VORNHALT_PALADIN_ROW] == PermissionRow{0, 20, 0, 20, 0, 0, 20});
static_assert(race_permissions[COMBINATION_ROWS + 0] == PermissionRow{0, 0, 0, 1, 0, 1, 0});   // CLERIC/FIGHTER
static_assert(race_permissions[COMBINATION_ROWS + 1] == PermissionRow{0, 0, 0, 1, 0, 0, 0});   // C/F/MAGIC-USER
static_assert(race_permissions[COMBINATION_ROWS + 2] == PermissionRow{0, 0, 0, 1, 0, 0, 0});   // CLERIC/RANGER
static_assert(race_permissions[COMBINATION_ROWS + 3] == PermissionRow{0, 0, 0, 1, 0, 0, 0});   // CLERIC/MAGIC-USER
static_assert(race_permissions[COMBINATION_ROWS + 4] == PermissionRow{0, 0, 0, 0, 0, 1, 0});   // CLERIC/THIEF
static_assert(race_permissions[COMBINATION_ROWS + 5] == PermissionRow{0, 0, 0, 0, 0, 1, 0});   // CLERIC/ASSASSIN
static_assert(race_permissions[COMBINATION_ROWS + 6] == PermissionRow{0, 1, 0, 1, 0, 0, 0});   // FIGHTER/MAGIC-USER
static_assert(race_permissions[COMBINATION_ROWS + 7] == PermissionRow{0, 0, 1, 0, 0, 0, 0});   // FIGHTER/ILLUSIONIST
static_assert(race_permissions[COMBINATION_ROWS + 8] == PermissionRow{1, 1, 1, 1, 1, 1, 0});   // FIGHTER/THIEF
static_assert(race_permissions[COMBINATION_ROWS + 9] == PermissionRow{0, 0, 0, 0, 0, 1, 0});   // FIGHTER/ASSASSIN
static_assert(race_permissions[COMBINATION_ROWS + 10] == PermissionRow{0, 1, 0, 1, 0, 0, 0});  // F/MAGIC-USER/THIEF
static_assert(race_permissions[COMBINATION_ROWS + 11] == PermissionRow{0, 1, 0, 1, 0, 0, 0});  // MAGIC-USER/THIEF
static_assert(race_permissions[COMBINATION_ROWS + 12] == PermissionRow{0, 0, 1, 0, 0, 0, 0});  // ILLUSIONIST/THIEF
static_assert(forced_races == std::array<std::int16_t, PERMISSION_ROWS>{
                                  -1, -1, -1, 6, -1, -1, -1, -1, -1, 6, -1, 6, -1,  //
                                  -1, 3, 3, 3, 5, 5, -1, 2, -1, 5, -1, -1, 2});
static_assert(forced_races_are_the_only_ones_permitted());
static_assert(combinations_permit_only_what_their_classes_do());
static_assert(rows_permit_and_limits_fit());

// Abilities in order: STR, INT, WIS, DEX, CON, CHA; the maximums' seventh is a female's STR.
static_assert(racial_minimums[0] == ScoreRow{8, 3, 3, 3, 12, 3});  // DWARF
static_assert(racial_minimums[1] == ScoreRow{3, 8, 3, 7, 6, 8});   // ELF
static_assert(racial_minimums[2] == ScoreRow{6, 7, 3, 3, 8, 3});   // GNOME
static_assert(racial_minimums[3] == ScoreRow{3, 4, 3, 6, 6, 3});   // HALF-ELF
static_assert(racial_minimums[4] == ScoreRow{6, 6, 3, 8, 10, 3});  // HALFLING
static_assert(racial_minimums[5] == ScoreRow{6, 3, 3, 3, 13, 3});  // HALF-ORC
static_assert(racial_minimums[6] == ScoreRow{3, 3, 3, 3, 3, 3});   // HUMAN

static_assert(racial_maximums[0] == MaximumRow{18, 18, 18, 17, 19, 16, 17});  // DWARF
static_assert(racial_maximums[1] == MaximumRow{18, 18, 18, 19, 18, 18, 16});  // ELF
static_assert(racial_maximums[2] == MaximumRow{18, 18, 18, 18, 18, 18, 15});  // GNOME
static_assert(racial_maximums[3] == MaximumRow{18, 18, 18, 18, 18, 18, 17});  // HALF-ELF
static_assert(racial_maximums[4] == MaximumRow{17, 18, 17, 18, 19, 18, 14});  // HALFLING
static_assert(racial_maximums[5] == MaximumRow{18, 17, 14, 17, 19, 12, 18});  // HALF-ORC
static_assert(racial_maximums[6] == MaximumRow{18, 18, 18, 18, 18, 18, 18});  // HUMAN

static_assert(racial_adjustments[0] == ScoreRow{0, 0, 0, 0, 1, -1});  // DWARF: CON +1, CHA -1
static_assert(racial_adjustments[1] == ScoreRow{0, 0, 0, 1, -1, 0});  // ELF: DEX +1, CON -1
static_assert(racial_adjustments[2] == ScoreRow{0, 0, 0, 0, 0, 0});   // GNOME
static_assert(racial_adjustments[3] == ScoreRow{0, 0, 0, 0, 0, 0});   // HALF-ELF
static_assert(racial_adjustments[4] == ScoreRow{-1, 0, 0, 1, 0, 0});  // HALFLING: STR -1, DEX +1
static_assert(racial_adjustments[5] == ScoreRow{1, 0, 0, 0, 1, -2});  // HALF-ORC: STR +1, CON +1, CHA -2
static_assert(racial_adjustments[6] == ScoreRow{0, 0, 0, 0, 0, 0});   // HUMAN
static_assert(limits_ordered());
static_assert(low_score_classes == std::array<std::int16_t, ABILITIES>{5, 2, 7, 0, 6, 8});

static_assert(requires_at_least(0, ScoreRow{0, 0, 9, 0, 0, 0}));                 // CLERIC
static_assert(requires_at_least(1, ScoreRow{0, 0, 12, 0, 0, 15}));               // DRUID
static_assert(requires_at_least(2, ScoreRow{9, 0, 0, 0, 7, 0}));                 // FIGHTER
static_assert(requires_at_least(3, ScoreRow{12, 9, 13, 0, 9, 17}));              // PALADIN
static_assert(requires_at_least(4, ScoreRow{13, 13, 14, 0, 14, 0}));             // RANGER
static_assert(requires_at_least(5, ScoreRow{0, 9, 0, 6, 0, 0}));                 // MAGIC-USER
static_assert(requires_at_least(6, ScoreRow{0, 15, 0, 16, 0, 0}));               // ILLUSIONIST
static_assert(requires_at_least(7, ScoreRow{0, 0, 0, 9, 0, 0}));                 // THIEF
static_assert(requires_at_least(8, ScoreRow{12, 11, 0, 12, 0, 0}));              // ASSASSIN
static_assert(requires_at_least(9, ScoreRow{15, 0, 15, 15, 11, 0}));             // MONK
static_assert(requires_at_least(10, ScoreRow{15, 10, 10, 15, 15, 0}));           // CAVALIER
static_assert(class_requirements[11].minimum == ScoreRow{15, 0, 0, 14, 15, 0});  // BARBARIAN, and WIS at most 16
static_assert(class_requirements[11].maximum ==
              ScoreRow{NO_MAXIMUM, NO_MAXIMUM, 16, NO_MAXIMUM, NO_MAXIMUM, NO_MAXIMUM});

static_assert(exceptional_strength_caps[0] == CapRow{99, 75, 50, 90, 255, 99, 100});     // male
static_assert(exceptional_strength_caps[1] == CapRow{255, 255, 255, 255, 255, 75, 50});  // female
static_assert(NO_STRENGTH_CAP == 255);
static_assert(strength_bracket_bounds == std::array<std::int16_t, 6>{0, 50, 75, 90, 99, 100});
static_assert(rising(strength_bracket_bounds));

// CLERIC DRUID FIGHTER PALADIN RANGER MAGIC-USER, ILLUSIONIST THIEF ASSASSIN MONK CAVALIER BARBARIAN.
static_assert(alignment_words_are({0x1EF, 0xFF04, 0x1FF, 0xFF00, 0x007, 0x1FF,  //
                                   0x1FF, 0x1FA, 0x1C0, 0x049, 0x1FF, 0x1B6}));
static_assert(combination_alignments(5) == 0x1C0);  // CLERIC/ASSASSIN: the evil three
static_assert(every_combination_keeps_three_alignments());

}  // namespace character_checks

}  // namespace data
