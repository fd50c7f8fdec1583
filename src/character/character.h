// The character being generated: every decision of the wizard and every
// number the computation pass derives from them. One record lives with the
// character generator and is handed to its steps; each generation overwrites
// it. A field that does not apply to this character (a subrace for a human,
// thief skills for a fighter) may keep an earlier character's value and is
// never read for this one, so the record needs no clearing between
// characters. The name is not kept here: it is the console's name_text.
#pragma once

#include <array>
#include <cstdint>

namespace character {

// Class index; also the order of the single-class menu.
enum ClassIndex : std::int16_t {
    CLERIC = 0,
    DRUID = 1,
    FIGHTER = 2,
    PALADIN = 3,
    RANGER = 4,
    MAGIC_USER = 5,
    ILLUSIONIST = 6,
    THIEF = 7,
    ASSASSIN = 8,
    MONK = 9,
    CAVALIER = 10,
    BARBARIAN = 11,
    CLASS_COUNT = 12,
};

enum RaceIndex : std::int16_t {
    DWARF = 0,
    ELF = 1,
    GNOME = 2,
    HALF_ELF = 3,
    HALFLING = 4,
    HALF_ORC = 5,
    HUMAN = 6,
    RACE_COUNT = 7,
};

// Ability order (index into abilities).
enum AbilityIndex : std::int16_t {
    STRENGTH = 0,
    INTELLIGENCE = 1,
    WISDOM = 2,
    DEXTERITY = 3,
    CONSTITUTION = 4,
    CHARISMA = 5,
    ABILITY_COUNT = 6,
};

enum AlignmentIndex : std::int16_t {
    LAWFUL_GOOD = 0,
    NEUTRAL_GOOD = 1,
    CHAOTIC_GOOD = 2,
    LAWFUL_NEUTRAL = 3,
    NEUTRAL = 4,
    CHAOTIC_NEUTRAL = 5,
    LAWFUL_EVIL = 6,
    NEUTRAL_EVIL = 7,
    CHAOTIC_EVIL = 8,
    ALIGNMENT_COUNT = 9,
};

enum SexIndex : std::int16_t { MALE = 0, FEMALE = 1 };

// Subraces: halflings, and elven cavaliers.
enum SubraceIndex : std::int16_t {
    HAIRFOOT = 0,
    TALLFELLOW = 1,
    STOUT = 2,
    DARK_ELF = 0,
    GRAY_ELF = 1,
    HIGH_ELF = 2,
};

inline constexpr std::int16_t NONE = -1;  // "none", and the end of a list

// Language indices 0-60 name a tongue; 61-69 the alignment tongue of the
// alignment index minus 61.
inline constexpr std::int16_t ALIGNMENT_TONGUE = 61;

inline constexpr int MAX_CLASSES = 4;        // three classes and the end mark
inline constexpr int MAX_LANGUAGES = 33;
inline constexpr int MAX_PROFICIENCIES = 17;
inline constexpr int MAX_EQUIPMENT = 17;
inline constexpr int SPELL_LISTS = 3;        // spell-casting classes, in class order
inline constexpr int SPELL_LEVELS = 9;
inline constexpr int SPELLBOOK_SLOTS = 40;   // spells of one level's list

struct Character {
    // --- The wizard's choices ------------------------------------------------
    std::int16_t multi_classed = 0;    // 0 single-classed, 1 multi-classed
    std::int16_t class_choice = NONE;  // class 0-11, or combination 0-12 when multi-classed
    std::array<std::int16_t, MAX_CLASSES> classes{NONE, NONE, NONE, NONE};  // first slot first, ended by -1
    std::array<std::int16_t, MAX_CLASSES> levels{};  // levels[i] is the level in classes[i]
    std::int16_t has_fighter_class = 0;  // FIGHTER, PALADIN, RANGER, CAVALIER or BARBARIAN among the classes
    std::int16_t race = HUMAN;
    std::int16_t npc_only = 0;         // the race is NPC-only for the class: " (NPC)" on the sheet
    std::int16_t subrace = 0;          // halflings and elven cavaliers
    std::int16_t sex = MALE;

    // --- Ability scores --------------------------------------------------------
    std::array<std::int16_t, ABILITY_COUNT> abilities{};  // 3-19 after racial adjustment
    std::int16_t exceptional_strength = 0;  // 0-100 beside an 18 (100 shown as 00); any STR for cavaliers
    std::int16_t strength_bracket = 0;      // 0 none, 1 01-50, 2 51-75, 3 76-90, 4 91-99, 5 100
    std::int16_t cavalier_percentiles = 0;  // percentiles beside STR, DEX and CON on the sheet
    std::int16_t dex_percentile = 0;        // 1-100
    std::int16_t con_percentile = 0;        // 1-100
    std::int16_t cha_percentile = 0;        // 1-100, a PALADIN under the supplement only
    std::int16_t alignment = NONE;
    std::int16_t hit_points = 0;

    // --- Ability modifiers and physique -----------------------------------------
    std::int16_t strength_to_hit = 0;
    std::int16_t strength_damage = 0;
    std::int16_t weight_allowance = 0;  // gold pieces: the sheet's CARRYING CAPACITY
    std::int16_t int_spell_chance = 0;  // percent to know a spell
    std::int16_t int_spells_min = 0;    // spells per level
    std::int16_t int_spells_max = 0;
    std::int16_t wis_magic_adjust = 0;
    std::int16_t dex_reaction = 0;      // reaction/attacking adjustment
    std::int16_t dex_defense = 0;       // defensive adjustment, negative is better
    std::int16_t con_hp_adjust = 0;     // per hit die
    std::int16_t con_system_shock = 0;  // percent
    std::int16_t con_resurrection = 0;  // percent
    std::int16_t cha_reaction = 0;      // percent
    std::int16_t height = 0;            // inches
    std::int16_t weight = 0;            // pounds
    std::array<std::int16_t, MAX_LANGUAGES> languages{};  // ended by -1
    std::array<std::int16_t, 2> secondary_skills{NONE, NONE};  // the second -1 when only one

    // --- Combat and thief skills ---------------------------------------------------
    std::int16_t thac0 = 0;  // best over all classes, strength included
    // PARALYZE, POISON OR DEATH MAGIC; PETRIFY OR POLYMORPH; ROD, STAFF OR
    // WAND; BREATH WEAPON; SPELL.
    std::array<std::int16_t, 5> saving_throws{};
    std::int16_t poison_save = 0;  // a BARBARIAN's separate save against poison
    // PICK POCKETS, OPEN LOCKS, FIND TRAPS, MOVE SILENTLY, HIDE/SHADOWS, HEAR
    // NOISE, CLIMB WALLS, READ LANGUAGES.
    std::array<std::int16_t, 8> thief_skills{};
    std::int16_t climb_tenths = 0;  // 0-9 after the CLIMB WALLS percentage

    // --- Weapons, armour, equipment, movement, money ----------------------------------
    std::array<std::int16_t, MAX_PROFICIENCIES> proficiencies{};  // weapon indices, ended by -1
    std::int16_t weapon_in_hand = NONE;
    std::int16_t second_weapon = NONE;  // -1 when only one weapon is carried
    std::int16_t armour = 0;            // armour index (0 ROBE)
    std::int16_t shield = NONE;         // equipment index of the shield, -1 none
    std::int16_t worn_armour_class = 10;  // the armour alone
    std::int16_t armour_class = 10;       // with shield and dexterity (a MONK's by level)
    std::array<std::int16_t, MAX_EQUIPMENT> equipment{};  // ended by -1 unless all 17 are used
    // Extra equipment lines; 0 means absent. holy_symbol holds the cleric
    // level (silver above 4, else wooden).
    std::int16_t spell_components = 0;
    std::int16_t thieves_tools = 0;
    std::int16_t holy_symbol = 0;
    std::int16_t carries_spellbook = 0;
    std::int16_t horse_and_saddle = 0;
    std::int16_t base_move = 0;      // unarmoured
    std::int16_t armoured_move = 0;  // in the armour worn
    std::array<std::int16_t, 5> money{};  // PLATINUM, GOLD, ELECTRUM, SILVER, COPPER

    // --- Spells ---------------------------------------------------------------------
    // Spells per day by spell level 1-9 for up to three lists in class order;
    // 0 ends a row.
    std::array<std::array<std::int16_t, SPELL_LEVELS>, SPELL_LISTS> spell_slots{};
    std::int16_t spellbook_kind = NONE;  // which spellbook list applies, -1 none
    // One row per spell level, one slot per spell of that level's list: 0 the
    // spell is in the book, -1 it is not.
    std::array<std::array<std::int16_t, SPELLBOOK_SLOTS>, SPELL_LEVELS> spellbook{};
};

// The number of classes in `classes` (1-3).
constexpr int class_count(const Character& c) {
    int n = 0;
    while (n < MAX_CLASSES && c.classes[static_cast<std::size_t>(n)] != NONE) ++n;
    return n;
}

// True when `cls` is one of the character's classes.
constexpr bool has_class(const Character& c, int cls) {
    for (int i = 0; i < class_count(c); ++i) {
        if (c.classes[static_cast<std::size_t>(i)] == cls) return true;
    }
    return false;
}

}  // namespace character
