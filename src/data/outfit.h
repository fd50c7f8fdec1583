// What a character carries: weapons with their damage, armour with its
// armour class and movement, equipment, the class lists a random outfit is
// drawn from, and the starting money. Class rows are indexed by class index
// (CLERIC 0 ... BARBARIAN 11).
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "data/table_checks.h"

namespace data {

// --- Weapons ---------------------------------------------------------------------

inline constexpr int WEAPON_COUNT = 27;

// Each W_ constant is a weapon's position in weapon_names and weapon_damage, so W_FLAIL = 1 reads
// "FLAIL" and "2-7". A new weapon needs a new WEAPON_COUNT, an entry in both arrays and a place in
// the checks below. Inserting one in the middle renumbers all those after it.
inline constexpr std::int16_t W_CLUB = 0;
inline constexpr std::int16_t W_FLAIL = 1;
inline constexpr std::int16_t W_HAMMER = 2;
inline constexpr std::int16_t W_MACE = 3;
inline constexpr std::int16_t W_STAFF = 4;
inline constexpr std::int16_t W_DAGGER = 5;
inline constexpr std::int16_t W_DARTS = 6;
inline constexpr std::int16_t W_SCIMITAR = 7;
inline constexpr std::int16_t W_SLING = 8;
inline constexpr std::int16_t W_SPEAR = 9;
inline constexpr std::int16_t W_LONGSWORD = 10;
inline constexpr std::int16_t W_BROADSWORD = 11;
inline constexpr std::int16_t W_SHORTSWORD = 12;
inline constexpr std::int16_t W_BOW = 13;
inline constexpr std::int16_t W_BATTLE_AXE = 14;
inline constexpr std::int16_t W_MORNING_STAR = 15;
inline constexpr std::int16_t W_TRIDENT = 16;
inline constexpr std::int16_t W_LANCE = 17;
inline constexpr std::int16_t W_CROSSBOW = 18;
inline constexpr std::int16_t W_HAND_AXE = 19;
inline constexpr std::int16_t W_JAVELIN = 20;
// The two sticks occur only in the monk's candidate row.
inline constexpr std::int16_t W_BO_STICK = 21;
inline constexpr std::int16_t W_JO_STICK = 22;
// This weapon and the three horseman's weapons after it (23-26) occur only in cavalier_weapons, so
// no row of weapon_candidates can yield them.
inline constexpr std::int16_t W_BASTARD_SWORD = 23;
inline constexpr std::int16_t W_HORSEMANS_MACE = 24;
inline constexpr std::int16_t W_HORSEMANS_FLAIL = 25;
inline constexpr std::int16_t W_HORSEMANS_PICK = 26;

// Indexed by the W_ constants. The fixed size rejects a surplus name, but a forgotten one would
// leave a null pointer at the end, which the check on the full list of names is there to catch.
inline constexpr std::array<const char*, WEAPON_COUNT> weapon_names = {
    "CLUB",      "FLAIL",        "HAMMER",   "MACE",          "STAFF",           "DAGGER",
    "DARTS",     "SCIMITAR",     "SLING",    "SPEAR",         "LONGSWORD",       "BROADSWORD",
    "SHORTSWORD", "BOW",         "BATTLE AXE", "MORNING STAR", "TRIDENT",        "LANCE",
    "CROSSBOW",  "HAND AXE",     "JAVELIN",  "BO STICK",      "JO STICK",        "BASTARD SWORD",
    "HORSEMAN'S MACE", "HORSEMAN'S FLAIL", "HORSEMAN'S MILITARY PICK",
};

// Damage against man-sized foes, shown in parentheses on the sheet.
inline constexpr std::array<const char*, WEAPON_COUNT> weapon_damage = {
    "1-6", "2-7", "2-5", "2-7", "1-6", "1-4", "1-3", "1-8", "1-4", "1-6", "1-8", "2-8", "1-6", "1-6",
    "1-8", "2-8", "2-7", "3-9", "1-4", "1-6", "1-6", "1-6", "1-6", "2-8", "1-6", "2-5", "2-5",
};

// Proficiencies: initial + (level - 1) / levels-per-extra.
inline constexpr std::array<std::int16_t, 12> proficiency_initial = {2, 2, 4, 3, 3, 1, 1, 2, 3, 1, 3, 6};
// The division is a whole-number one, so the extra comes only when a full step is complete. A
// FIGHTER (4 initially, 3 levels per extra) has 4 + 5 / 3 = 5 at level 6 and 4 + 6 / 3 = 6 at
// level 7. An entry here must not be zero.
inline constexpr std::array<std::int16_t, 12> proficiency_levels_per_extra = {4, 5, 3, 3, 3, 6, 6, 4, 4, 2, 2, 2};

// Classes 0-9 draw from ten weapons (a repeat weights the draw).
inline constexpr int WEAPON_CANDIDATES = 10;
// Only class indices 0-9 are valid here; CAVALIER (10) and BARBARIAN (11) have lists of their own
// below. With an even draw a CLERIC gets a mace 3 times in 10, a flail or a staff 2 in 10 each,
// and a club, hammer or sling 1 in 10 each. Repeats also limit variety: the MAGIC-USER row holds
// just three different weapons, so a draw that insists on distinct ones is exhausted after three.
inline constexpr std::array<std::array<std::uint8_t, WEAPON_CANDIDATES>, 10> weapon_candidates = {{
    // CLERIC
    {W_CLUB, W_FLAIL, W_HAMMER, W_MACE, W_STAFF, W_FLAIL, W_SLING, W_MACE, W_STAFF, W_MACE},
    // DRUID
    {W_CLUB, W_DAGGER, W_DARTS, W_HAMMER, W_SCIMITAR, W_SLING, W_SPEAR, W_STAFF, W_SCIMITAR, W_SCIMITAR},
    // FIGHTER
    {W_DAGGER, W_SPEAR, W_LONGSWORD, W_BROADSWORD, W_SHORTSWORD, W_BOW, W_BATTLE_AXE, W_MORNING_STAR,
     W_TRIDENT, W_LANCE},
    // PALADIN
    {W_DAGGER, W_SPEAR, W_LONGSWORD, W_BROADSWORD, W_SHORTSWORD, W_BOW, W_BATTLE_AXE, W_MORNING_STAR,
     W_TRIDENT, W_LANCE},
    // RANGER
    {W_DAGGER, W_SPEAR, W_LONGSWORD, W_BROADSWORD, W_SHORTSWORD, W_BOW, W_BATTLE_AXE, W_MORNING_STAR,
     W_CROSSBOW, W_HAND_AXE},
    // MAGIC-USER
    {W_STAFF, W_STAFF, W_STAFF, W_STAFF, W_DAGGER, W_DAGGER, W_DAGGER, W_DAGGER, W_DARTS, W_DARTS},
    // ILLUSIONIST
    {W_STAFF, W_STAFF, W_STAFF, W_STAFF, W_DAGGER, W_DAGGER, W_DAGGER, W_DAGGER, W_DARTS, W_DARTS},
    // THIEF
    {W_CLUB, W_DAGGER, W_DARTS, W_SLING, W_LONGSWORD, W_BROADSWORD, W_SHORTSWORD, W_SHORTSWORD, W_DAGGER,
     W_LONGSWORD},
    // ASSASSIN
    {W_CLUB, W_DAGGER, W_DARTS, W_SPEAR, W_LONGSWORD, W_BROADSWORD, W_SHORTSWORD, W_BOW, W_BATTLE_AXE,
     W_CROSSBOW},
    // MONK
    {W_BO_STICK, W_JO_STICK, W_CLUB, W_CROSSBOW, W_DAGGER, W_HAND_AXE, W_JAVELIN, W_JO_STICK, W_SPEAR,
     W_STAFF},
}};

// A cavalier learns its weapons in this order.
inline constexpr std::array<std::int16_t, 13> cavalier_weapons = {
    W_LANCE, W_LONGSWORD, W_BROADSWORD, W_BASTARD_SWORD, W_SHORTSWORD, W_HORSEMANS_MACE, W_HORSEMANS_FLAIL,
    W_HORSEMANS_PICK, W_DAGGER, W_SCIMITAR, W_JAVELIN, W_SPEAR, W_BATTLE_AXE,
};

// A barbarian always knows these three first ...
inline constexpr std::array<std::int16_t, 3> barbarian_first_weapons = {W_HAND_AXE, W_DAGGER, W_SPEAR};
// ... and draws the rest from these sixteen.
inline constexpr std::array<std::int16_t, 16> barbarian_weapons = {
    W_DAGGER, W_SPEAR, W_LONGSWORD, W_BROADSWORD, W_SHORTSWORD, W_BOW, W_BATTLE_AXE, W_MORNING_STAR,
    W_TRIDENT, W_LANCE, W_CLUB, W_FLAIL, W_CROSSBOW, W_HAND_AXE, W_STAFF, W_SLING,
};

// --- Armour ----------------------------------------------------------------------

inline constexpr int ARMOUR_COUNT = 12;

// Positions in armour_names, armour_ac and armour_move, and the values stored in armour_choices.
// They run from least to most protection, so a new armour must go in at the place its armour class
// gives it, not at the end.
inline constexpr std::int8_t A_ROBE = 0;
inline constexpr std::int8_t A_PADDED = 1;
inline constexpr std::int8_t A_LEATHER = 2;
inline constexpr std::int8_t A_STUDDED_LEATHER = 3;
inline constexpr std::int8_t A_RING = 4;
inline constexpr std::int8_t A_SCALE = 5;
inline constexpr std::int8_t A_CHAIN = 6;
inline constexpr std::int8_t A_SPLINT = 7;
inline constexpr std::int8_t A_BANDED = 8;
inline constexpr std::int8_t A_PLATE = 9;
inline constexpr std::int8_t A_FIELD_PLATE = 10;
inline constexpr std::int8_t A_FULL_PLATE = 11;

// Indexed by the A_ constants, in step with armour_ac and armour_move; moving a name alone would
// give it another armour's figures.
inline constexpr std::array<const char*, ARMOUR_COUNT> armour_names = {
    "ROBE",       "PADDED ARMOR", "LEATHER ARMOR", "STUDDED LEATHER ARMOR", "RING MAIL",        "SCALE MAIL",
    "CHAIN MAIL", "SPLINT MAIL",  "BANDED MAIL",   "PLATE MAIL",            "FIELD PLATE MAIL", "FULL PLATE MAIL",
};
// A lower number protects better, from 10 for the robe to 1 for full plate. Neighbours may tie, as
// padded and leather do at 8.
inline constexpr std::array<std::int8_t, ARMOUR_COUNT> armour_ac = {10, 8, 8, 7, 7, 6, 5, 4, 4, 3, 2, 1};
// Movement does not simply fall as protection rises: padded allows 9 but leather 12, and splint 6
// but banded 9. It has to be looked up by armour and cannot be worked out from the armour class.
inline constexpr std::array<std::int8_t, ARMOUR_COUNT> armour_move = {12, 9, 12, 9, 9, 6, 9, 6, 9, 6, 6, 6};

// Six armours per class, drawn with random_below(6).
inline constexpr int ARMOUR_CHOICES = 6;
// Repeats weight this draw too. A DRUID wears leather 4 times in 6, and a CAVALIER plate mail 3
// times in 6. In the rows that are all A_ROBE the draw cannot change the outcome, and the armour
// class stays at the robe's 10.
inline constexpr std::array<std::array<std::int8_t, ARMOUR_CHOICES>, 12> armour_choices = {{
    {A_RING, A_SCALE, A_CHAIN, A_SPLINT, A_BANDED, A_PLATE},                  // CLERIC
    {A_ROBE, A_PADDED, A_LEATHER, A_LEATHER, A_LEATHER, A_LEATHER},           // DRUID
    {A_RING, A_SCALE, A_CHAIN, A_SPLINT, A_BANDED, A_PLATE},                  // FIGHTER
    {A_CHAIN, A_CHAIN, A_SPLINT, A_BANDED, A_PLATE, A_PLATE},                 // PALADIN
    {A_LEATHER, A_STUDDED_LEATHER, A_RING, A_RING, A_SCALE, A_CHAIN},         // RANGER
    {A_ROBE, A_ROBE, A_ROBE, A_ROBE, A_ROBE, A_ROBE},                         // MAGIC-USER
    {A_ROBE, A_ROBE, A_ROBE, A_ROBE, A_ROBE, A_ROBE},                         // ILLUSIONIST
    {A_ROBE, A_PADDED, A_LEATHER, A_LEATHER, A_LEATHER, A_LEATHER},           // THIEF
    {A_ROBE, A_PADDED, A_LEATHER, A_LEATHER, A_LEATHER, A_LEATHER},           // ASSASSIN
    {A_ROBE, A_ROBE, A_ROBE, A_ROBE, A_ROBE, A_ROBE},                         // MONK
    {A_BANDED, A_PLATE, A_PLATE, A_PLATE, A_FIELD_PLATE, A_FULL_PLATE},       // CAVALIER
    {A_ROBE, A_LEATHER, A_LEATHER, A_LEATHER, A_LEATHER, A_LEATHER},          // BARBARIAN
}};

// --- Equipment -------------------------------------------------------------------

inline constexpr int EQUIPMENT_COUNT = 22;
// The two shields have named positions because class_shield refers to them; fixed_equipment uses
// plain numbers into the same list. An item inserted ahead of them shifts both kinds of reference.
inline constexpr std::int8_t E_WOODEN_SHIELD = 14;
inline constexpr std::int8_t E_SHIELD = 15;

// The order matters to fixed_equipment and the E_ constants, which are positions here: 0 is the
// backpack and 20 the bedroll. New items are easiest to add at the end, together with a larger
// EQUIPMENT_COUNT.
inline constexpr std::array<const char*, EQUIPMENT_COUNT> equipment_names = {
    "LEATHER BACKPACK", "TINDER BOX", "COIL OF ROPE", "LANTERN, OIL FLASK", "TORCH", "WATERSKIN",
    "SACK", "CLOAK", "RATIONS", "LEATHER BOOTS", "MIRROR", "IRON SPIKES", "BELT POUCH", "10' POLE",
    "WOODEN SHIELD", "SHIELD", "GRAPNEL", "WOODEN MALLET & STAKES", "POCKET KNIFE", "BANDAGES",
    "BEDROLL", "NEEDLE & THREAD",
};

// What everyone carries: backpack, waterskin, cloak, rations, boots, bedroll.
inline constexpr std::array<std::int8_t, 6> fixed_equipment = {0, 5, 7, 8, 9, 20};

// The shield each class carries, -1 none.
inline constexpr std::array<std::int8_t, 12> class_shield = {
    E_SHIELD, E_WOODEN_SHIELD, E_SHIELD, E_SHIELD, E_SHIELD, -1, -1, -1, E_SHIELD, -1, E_SHIELD, E_SHIELD,
};

// A monk's armour class by level 1-17.
inline constexpr std::array<std::int8_t, 17> monk_armour_class = {
    10, 9, 8, 7, 7, 6, 5, 4, 3, 3, 2, 1, 0, -1, -1, -2, -3,
};

// --- Money -----------------------------------------------------------------------

inline constexpr std::array<const char*, 5> coin_names = {"PLATINUM", "GOLD", "ELECTRUM", "SILVER", "COPPER"};

// Rolled once per level: dice of sides, times the multiplier.
inline constexpr std::array<std::int8_t, 12> money_dice = {3, 3, 5, 5, 5, 2, 2, 2, 2, 5, 5, 5};
// Read together with money_dice and money_multiplier at the same class index. A CLERIC rolls 3
// dice of 6 times 10, which is 30 to 180 for each level.
inline constexpr std::array<std::int8_t, 12> money_sides = {6, 6, 4, 4, 4, 4, 4, 6, 6, 4, 4, 4};
// The monk (index 9) is the one class with a multiplier of 1: 5 dice of 4 give 5 to 20 a level,
// where a FIGHTER's same dice give 50 to 200. A single roll can exceed 127, so a total needs a
// wider type than these std::int8_t entries.
inline constexpr std::array<std::int8_t, 12> money_multiplier = {10, 10, 10, 10, 10, 10, 10, 10, 10, 1, 10, 10};

// --- Compile-time checks ------------------------------------------------------



static_assert(texts_are(weapon_names, {"CLUB", "FLAIL", "HAMMER", "MACE", "STAFF", "DAGGER", "DARTS", "SCIMITAR",
                                       "SLING", "SPEAR", "LONGSWORD", "BROADSWORD", "SHORTSWORD", "BOW",
                                       "BATTLE AXE", "MORNING STAR", "TRIDENT", "LANCE", "CROSSBOW", "HAND AXE",
                                       "JAVELIN", "BO STICK", "JO STICK", "BASTARD SWORD", "HORSEMAN'S MACE",
                                       "HORSEMAN'S FLAIL", "HORSEMAN'S MILITARY PICK"}));
// Many damage strings are alike, so a slip of one place is easy to miss by eye; the index ranges
// at the line ends help in finding an entry.
static_assert(texts_are(weapon_damage, {"1-6", "2-7", "2-5", "2-7", "1-6", "1-4", "1-3", "1-8", "1-4",  // 0-8
                                        "1-6", "1-8", "2-8", "1-6", "1-6", "1-8", "2-8", "2-7", "3-9",  // 9-17
                                        "1-4", "1-6", "1-6", "1-6", "1-6", "2-8", "1-6", "2-5", "2-5"}));  // 18-26
// Ties the constants to an unbroken run from 0 in the order of weapon_names. The array is sized by
// WEAPON_COUNT, so a constant left out of this list would be filled in as 0 at the end and break
// the run.
static_assert(consecutive(std::array<std::int16_t, WEAPON_COUNT>{
    W_CLUB, W_FLAIL, W_HAMMER, W_MACE, W_STAFF, W_DAGGER, W_DARTS, W_SCIMITAR, W_SLING, W_SPEAR, W_LONGSWORD,
    W_BROADSWORD, W_SHORTSWORD, W_BOW, W_BATTLE_AXE, W_MORNING_STAR, W_TRIDENT, W_LANCE, W_CROSSBOW, W_HAND_AXE,
    W_JAVELIN, W_BO_STICK, W_JO_STICK, W_BASTARD_SWORD, W_HORSEMANS_MACE, W_HORSEMANS_FLAIL, W_HORSEMANS_PICK}, 0));

// Names go through texts_are because == on arrays of const char* would compare addresses, not
// letters.
static_assert(texts_are(armour_names, {"ROBE", "PADDED ARMOR", "LEATHER ARMOR", "STUDDED LEATHER ARMOR",
                                       "RING MAIL", "SCALE MAIL", "CHAIN MAIL", "SPLINT MAIL", "BANDED MAIL",
                                       "PLATE MAIL", "FIELD PLATE MAIL", "FULL PLATE MAIL"}));
// The numbers are written out a second time on purpose: changing a value in the table alone stops
// the build, so an edit has to be made in both places.
static_assert(armour_ac == std::array<std::int8_t, ARMOUR_COUNT>{10, 8, 8, 7, 7, 6, 5, 4, 4, 3, 2, 1});
static_assert(armour_move == std::array<std::int8_t, ARMOUR_COUNT>{12, 9, 12, 9, 9, 6, 9, 6, 9, 6, 6, 6});
// Same test as for the weapons: the constants must match the order of armour_names, or a class row
// would pick the wrong armour.
static_assert(consecutive(std::array<std::int8_t, ARMOUR_COUNT>{A_ROBE, A_PADDED, A_LEATHER, A_STUDDED_LEATHER, A_RING,
                                                             A_SCALE, A_CHAIN, A_SPLINT, A_BANDED, A_PLATE,
                                                             A_FIELD_PLATE, A_FULL_PLATE}, 0));

static_assert(texts_are(equipment_names,
                        {"LEATHER BACKPACK", "TINDER BOX", "COIL OF ROPE", "LANTERN, OIL FLASK", "TORCH",
                         "WATERSKIN", "SACK", "CLOAK", "RATIONS", "LEATHER BOOTS", "MIRROR", "IRON SPIKES",
                         "BELT POUCH", "10' POLE", "WOODEN SHIELD", "SHIELD", "GRAPNEL", "WOODEN MALLET & STAKES",
                         "POCKET KNIFE", "BANDAGES", "BEDROLL", "NEEDLE & THREAD"}));
// Wrapping the name in std::string_view makes == compare characters. If an item is inserted before
// the shields without updating the constants, this fails.
static_assert(std::string_view(equipment_names[E_WOODEN_SHIELD]) == "WOODEN SHIELD");
static_assert(std::string_view(equipment_names[E_SHIELD]) == "SHIELD");
// Backpack, waterskin, cloak, rations, boots, bedroll.
static_assert(fixed_equipment == std::array<std::int8_t, 6>{0, 5, 7, 8, 9, 20});
static_assert(texts_are(coin_names, {"PLATINUM", "GOLD", "ELECTRUM", "SILVER", "COPPER"}));

// Walks neighbouring pairs; if no step rises, no later armour is worse than an earlier one.
constexpr bool armour_by_falling_class() {
    // Armour classes never worsen down the list, so the index order is the order of protection.
    for (std::size_t i = 1; i < armour_ac.size(); ++i) {
        // The loop starts at 1 so that i - 1 stays inside the array. Only a rise fails, so ties
        // such as 8, 8 and 7, 7 pass.
        if (armour_ac[i] > armour_ac[i - 1]) return false;
    }
    return true;
}
static_assert(armour_by_falling_class());

// Shows that the entries of these three lists can index weapon_names and weapon_damage without
// running past the end.
constexpr bool candidates_are_weapons() {
    for (const auto& row : weapon_candidates) {
        for (auto w : row) {
            // The elements are unsigned, so only the upper limit needs testing; a negative
            // constant in the braces would already be refused as a narrowing conversion.
            if (w >= WEAPON_COUNT) return false;
        }
    }
    for (auto w : cavalier_weapons) {
        // These entries are signed 16-bit values, so a negative one is possible and both ends are
        // tested.
        if (w < 0 || w >= WEAPON_COUNT) return false;
    }
    for (auto w : barbarian_weapons) {
        if (w < 0 || w >= WEAPON_COUNT) return false;
    }
    return true;
}
static_assert(candidates_are_weapons());

// No cavalier weapon twice: the fixed order is walked without a draw.
constexpr bool cavalier_weapons_distinct() {
    for (std::size_t i = 0; i < cavalier_weapons.size(); ++i) {
        // Starting j just after i compares each pair once and never an entry with itself: 78
        // comparisons for 13 weapons.
        for (std::size_t j = i + 1; j < cavalier_weapons.size(); ++j) {
            if (cavalier_weapons[i] == cavalier_weapons[j]) return false;
        }
    }
    return true;
}
// By the proficiency formula a CAVALIER knows 3 + (level - 1) / 2 weapons: lance, longsword and
// broadsword at level 1, and all 13 at level 21. From level 23 the formula gives 14, more than the
// list holds, so a walk along it has to stop at its size.
static_assert(cavalier_weapons_distinct());

// By class index, CLERIC 0 to BARBARIAN 11.
static_assert(proficiency_initial == std::array<std::int16_t, 12>{2, 2, 4, 3, 3, 1, 1, 2, 3, 1, 3, 6});
// Each entry is at least 2, so the division in the proficiency formula is defined for each class.
static_assert(proficiency_levels_per_extra == std::array<std::int16_t, 12>{4, 5, 3, 3, 3, 6, 6, 4, 4, 2, 2, 2});

using CandidateRow = std::array<std::uint8_t, WEAPON_CANDIDATES>;
// The comparison goes place by place, so the same weapons in another order fail, even though the
// odds of an even draw would be unchanged.
static_assert(weapon_candidates[0] == CandidateRow{W_CLUB, W_FLAIL, W_HAMMER, W_MACE, W_STAFF, W_FLAIL, W_SLING,
                                                   W_MACE, W_STAFF, W_MACE});  // CLERIC
static_assert(weapon_candidates[1] == CandidateRow{W_CLUB, W_DAGGER, W_DARTS, W_HAMMER, W_SCIMITAR, W_SLING, W_SPEAR,
                                                   W_STAFF, W_SCIMITAR, W_SCIMITAR});  // DRUID
static_assert(weapon_candidates[2] == CandidateRow{W_DAGGER, W_SPEAR, W_LONGSWORD, W_BROADSWORD, W_SHORTSWORD, W_BOW,
                                                   W_BATTLE_AXE, W_MORNING_STAR, W_TRIDENT, W_LANCE});  // FIGHTER
// Row 2 is fixed by the check above, so equality with it fixes this row as well. Giving the
// PALADIN different weapons means replacing this line with a full list.
static_assert(weapon_candidates[3] == weapon_candidates[2]);  // PALADIN as FIGHTER
// Differs from the FIGHTER only in the last two places: crossbow and hand axe instead of trident
// and lance.
static_assert(weapon_candidates[4] == CandidateRow{W_DAGGER, W_SPEAR, W_LONGSWORD, W_BROADSWORD, W_SHORTSWORD, W_BOW,
                                                   W_BATTLE_AXE, W_MORNING_STAR, W_CROSSBOW, W_HAND_AXE});  // RANGER
static_assert(weapon_candidates[5] == CandidateRow{W_STAFF, W_STAFF, W_STAFF, W_STAFF, W_DAGGER, W_DAGGER, W_DAGGER,
                                                   W_DAGGER, W_DARTS, W_DARTS});  // MAGIC-USER
static_assert(weapon_candidates[6] == weapon_candidates[5]);  // ILLUSIONIST as MAGIC-USER
// Dagger, longsword and shortsword stand twice, so each has 2 chances in 10.
static_assert(weapon_candidates[7] == CandidateRow{W_CLUB, W_DAGGER, W_DARTS, W_SLING, W_LONGSWORD, W_BROADSWORD,
                                                   W_SHORTSWORD, W_SHORTSWORD, W_DAGGER, W_LONGSWORD});  // THIEF
static_assert(weapon_candidates[8] == CandidateRow{W_CLUB, W_DAGGER, W_DARTS, W_SPEAR, W_LONGSWORD, W_BROADSWORD,
                                                   W_SHORTSWORD, W_BOW, W_BATTLE_AXE, W_CROSSBOW});  // ASSASSIN
// The jo stick is the only repeat, leaving nine different weapons.
static_assert(weapon_candidates[9] == CandidateRow{W_BO_STICK, W_JO_STICK, W_CLUB, W_CROSSBOW, W_DAGGER, W_HAND_AXE,
                                                   W_JAVELIN, W_JO_STICK, W_SPEAR, W_STAFF});  // MONK
// Here the order itself is a rule, since it decides which weapons a low-level cavalier has.
static_assert(cavalier_weapons == std::array<std::int16_t, 13>{W_LANCE, W_LONGSWORD, W_BROADSWORD, W_BASTARD_SWORD,
                                                               W_SHORTSWORD, W_HORSEMANS_MACE, W_HORSEMANS_FLAIL,
                                                               W_HORSEMANS_PICK, W_DAGGER, W_SCIMITAR, W_JAVELIN,
                                                               W_SPEAR, W_BATTLE_AXE});
static_assert(barbarian_first_weapons == std::array<std::int16_t, 3>{W_HAND_AXE, W_DAGGER, W_SPEAR});
// The three fixed first weapons are also among these sixteen, so a draw can land on one already
// known; only 13 of the entries are new to a barbarian.
static_assert(barbarian_weapons == std::array<std::int16_t, 16>{W_DAGGER, W_SPEAR, W_LONGSWORD, W_BROADSWORD,
                                                                W_SHORTSWORD, W_BOW, W_BATTLE_AXE, W_MORNING_STAR,
                                                                W_TRIDENT, W_LANCE, W_CLUB, W_FLAIL, W_CROSSBOW,
                                                                W_HAND_AXE, W_STAFF, W_SLING});

using ArmourRow = std::array<std::int8_t, ARMOUR_CHOICES>;
static_assert(armour_choices[0] == ArmourRow{A_RING, A_SCALE, A_CHAIN, A_SPLINT, A_BANDED, A_PLATE});  // CLERIC
static_assert(armour_choices[2] == armour_choices[0]);                                              // FIGHTER
// DRUID is checked ahead of its index order because the next line measures THIEF and ASSASSIN
// against it.
static_assert(armour_choices[1] == ArmourRow{A_ROBE, A_PADDED, A_LEATHER, A_LEATHER, A_LEATHER, A_LEATHER});  // DRUID
static_assert(armour_choices[7] == armour_choices[1] && armour_choices[8] == armour_choices[1]);  // THIEF, ASSASSIN
// The lightest choice is chain, so a PALADIN's body armour gives armour class 5 or better.
static_assert(armour_choices[3] == ArmourRow{A_CHAIN, A_CHAIN, A_SPLINT, A_BANDED, A_PLATE, A_PLATE});  // PALADIN
static_assert(armour_choices[4] ==
              ArmourRow{A_LEATHER, A_STUDDED_LEATHER, A_RING, A_RING, A_SCALE, A_CHAIN});  // RANGER
static_assert(armour_choices[5] == ArmourRow{A_ROBE, A_ROBE, A_ROBE, A_ROBE, A_ROBE, A_ROBE});  // MAGIC-USER
static_assert(armour_choices[6] == armour_choices[5] && armour_choices[9] == armour_choices[5]);  // ILLUSIONIST, MONK
// Banded is the lightest choice, and field and full plate occur in this row alone.
static_assert(armour_choices[10] ==
              ArmourRow{A_BANDED, A_PLATE, A_PLATE, A_PLATE, A_FIELD_PLATE, A_FULL_PLATE});  // CAVALIER
static_assert(armour_choices[11] ==
              ArmourRow{A_ROBE, A_LEATHER, A_LEATHER, A_LEATHER, A_LEATHER, A_LEATHER});  // BARBARIAN

// SHIELD for CLERIC, FIGHTER, PALADIN, RANGER, ASSASSIN, CAVALIER, BARBARIAN; a DRUID's is wooden.
static_assert(class_shield == std::array<std::int8_t, 12>{E_SHIELD, E_WOODEN_SHIELD, E_SHIELD, E_SHIELD, E_SHIELD,
                                                          -1, -1, -1, E_SHIELD, -1, E_SHIELD, E_SHIELD});
// The entry for a level is at level - 1: level 1 gives 10 and level 17 gives -3. The value holds
// still at levels 4-5 (7), 9-10 (3) and 14-15 (-1). A -1 here is a real armour class, unlike the
// -1 for no shield in class_shield.
static_assert(monk_armour_class ==
              std::array<std::int8_t, 17>{10, 9, 8, 7, 7, 6, 5, 4, 3, 3, 2, 1, 0, -1, -1, -2, -3});

// Dice, sides and multiplier by class index.
static_assert(money_dice == std::array<std::int8_t, 12>{3, 3, 5, 5, 5, 2, 2, 2, 2, 5, 5, 5});
static_assert(money_sides == std::array<std::int8_t, 12>{6, 6, 4, 4, 4, 4, 4, 6, 6, 4, 4, 4});
// The lone 1 belongs to the MONK and is intended to differ from its neighbours: three levels bring
// 15 to 60 in all, against 150 to 600 for a FIGHTER.
static_assert(money_multiplier == std::array<std::int8_t, 12>{10, 10, 10, 10, 10, 10, 10, 10, 10, 1, 10, 10});

}  // namespace data
