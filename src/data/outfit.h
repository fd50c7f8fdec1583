// What a character carries: weapons with their damage, armour with its
// armour class and movement, equipment, the class lists a random outfit is
// drawn from, and the starting money. Class rows are indexed by class index
// (CLERIC 0 ... BARBARIAN 11).
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace data {

// --- Weapons ---------------------------------------------------------------------

inline constexpr int WEAPON_COUNT = 27;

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
inline constexpr std::int16_t W_BO_STICK = 21;
inline constexpr std::int16_t W_JO_STICK = 22;
inline constexpr std::int16_t W_BASTARD_SWORD = 23;
inline constexpr std::int16_t W_HORSEMANS_MACE = 24;
inline constexpr std::int16_t W_HORSEMANS_FLAIL = 25;
inline constexpr std::int16_t W_HORSEMANS_PICK = 26;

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
inline constexpr std::array<std::int16_t, 12> proficiency_levels_per_extra = {4, 5, 3, 3, 3, 6, 6, 4, 4, 2, 2, 2};

// Classes 0-9 draw from ten weapons (a repeat weights the draw).
inline constexpr int WEAPON_CANDIDATES = 10;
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

inline constexpr std::array<const char*, ARMOUR_COUNT> armour_names = {
    "ROBE",       "PADDED ARMOR", "LEATHER ARMOR", "STUDDED LEATHER ARMOR", "RING MAIL",        "SCALE MAIL",
    "CHAIN MAIL", "SPLINT MAIL",  "BANDED MAIL",   "PLATE MAIL",            "FIELD PLATE MAIL", "FULL PLATE MAIL",
};
inline constexpr std::array<std::int8_t, ARMOUR_COUNT> armour_ac = {10, 8, 8, 7, 7, 6, 5, 4, 4, 3, 2, 1};
inline constexpr std::array<std::int8_t, ARMOUR_COUNT> armour_move = {12, 9, 12, 9, 9, 6, 9, 6, 9, 6, 6, 6};

// Six armours per class, drawn with random_below(6).
inline constexpr int ARMOUR_CHOICES = 6;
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
inline constexpr std::int8_t E_WOODEN_SHIELD = 14;
inline constexpr std::int8_t E_SHIELD = 15;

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
inline constexpr std::array<std::int8_t, 12> money_sides = {6, 6, 4, 4, 4, 4, 4, 6, 6, 4, 4, 4};
inline constexpr std::array<std::int8_t, 12> money_multiplier = {10, 10, 10, 10, 10, 10, 10, 10, 10, 1, 10, 10};

// --- Compile-time checks ------------------------------------------------------

static_assert(std::string_view(weapon_names[W_CLUB]) == "CLUB");
static_assert(std::string_view(weapon_names[W_SLING]) == "SLING");
static_assert(std::string_view(weapon_names[W_BOW]) == "BOW");
static_assert(std::string_view(weapon_names[W_LANCE]) == "LANCE" && std::string_view(weapon_damage[W_LANCE]) == "3-9");
static_assert(std::string_view(weapon_names[W_CROSSBOW]) == "CROSSBOW");
static_assert(std::string_view(weapon_names[W_BASTARD_SWORD]) == "BASTARD SWORD");
static_assert(std::string_view(weapon_names[W_HORSEMANS_PICK]) == "HORSEMAN'S MILITARY PICK");
static_assert(std::string_view(weapon_damage[W_LONGSWORD]) == "1-8");
static_assert(std::string_view(weapon_damage[W_HORSEMANS_PICK]) == "2-5");
static_assert(std::string_view(armour_names[A_ROBE]) == "ROBE" && armour_ac[A_ROBE] == 10 && armour_move[A_ROBE] == 12);
static_assert(std::string_view(armour_names[A_LEATHER]) == "LEATHER ARMOR" && armour_move[A_LEATHER] == 12);
static_assert(std::string_view(armour_names[A_PLATE]) == "PLATE MAIL" && armour_ac[A_PLATE] == 3);
static_assert(std::string_view(armour_names[A_FULL_PLATE]) == "FULL PLATE MAIL" && armour_ac[A_FULL_PLATE] == 1);
static_assert(std::string_view(equipment_names[3]) == "LANTERN, OIL FLASK");
static_assert(std::string_view(equipment_names[E_WOODEN_SHIELD]) == "WOODEN SHIELD");
static_assert(std::string_view(equipment_names[E_SHIELD]) == "SHIELD");
static_assert(std::string_view(equipment_names[21]) == "NEEDLE & THREAD");
static_assert(std::string_view(equipment_names[fixed_equipment[5]]) == "BEDROLL");
static_assert(std::string_view(equipment_names[fixed_equipment[1]]) == "WATERSKIN");
static_assert(monk_armour_class[0] == 10 && monk_armour_class[16] == -3);
static_assert(money_dice[9] == 5 && money_sides[9] == 4 && money_multiplier[9] == 1);  // a monk's 5d4 x 1

constexpr bool armour_by_falling_class() {
    // Armour classes never worsen down the list, so the index order is the order of protection.
    for (std::size_t i = 1; i < armour_ac.size(); ++i) {
        if (armour_ac[i] > armour_ac[i - 1]) return false;
    }
    return true;
}
static_assert(armour_by_falling_class());

constexpr bool candidates_are_weapons() {
    for (const auto& row : weapon_candidates) {
        for (auto w : row) {
            if (w >= WEAPON_COUNT) return false;
        }
    }
    for (auto w : cavalier_weapons) {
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
        for (std::size_t j = i + 1; j < cavalier_weapons.size(); ++j) {
            if (cavalier_weapons[i] == cavalier_weapons[j]) return false;
        }
    }
    return true;
}
static_assert(cavalier_weapons_distinct());

// The last entry of every class row, so a row left short fails here.
static_assert(proficiency_initial[11] == 6 && proficiency_levels_per_extra[11] == 2);
static_assert(proficiency_initial[9] == 1 && proficiency_levels_per_extra[9] == 2);  // MONK
static_assert(weapon_candidates[0][9] == W_MACE && weapon_candidates[9][9] == W_STAFF);
static_assert(weapon_candidates[7][9] == W_LONGSWORD && weapon_candidates[8][9] == W_CROSSBOW);
static_assert(cavalier_weapons[0] == W_LANCE && cavalier_weapons[12] == W_BATTLE_AXE);
static_assert(barbarian_weapons[0] == W_DAGGER && barbarian_weapons[15] == W_SLING);
static_assert(armour_move[A_FULL_PLATE] == 6 && armour_move[A_BANDED] == 9 && armour_ac[A_FIELD_PLATE] == 2);
static_assert(armour_choices[10][5] == A_FULL_PLATE && armour_choices[11][5] == A_LEATHER);
static_assert(class_shield[1] == E_WOODEN_SHIELD && class_shield[11] == E_SHIELD && class_shield[9] == -1);
static_assert(money_dice[11] == 5 && money_sides[11] == 4 && money_multiplier[11] == 10);
static_assert(money_dice[0] == 3 && money_sides[0] == 6 && money_dice[7] == 2 && money_sides[7] == 6);

}  // namespace data
