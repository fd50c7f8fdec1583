// Texts of the character sheet: the class and race abilities in words, the
// monk's level-dependent pieces, the cleric's turning table and the labels of
// the saving throws and thief skills.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "data/table_checks.h"

namespace data {

// --- Class abilities ------------------------------------------------------------

// The fixed ability texts, grouped by class in class-index order. Classes
// without fixed texts (FIGHTER, MAGIC-USER, ILLUSIONIST, THIEF) have no group.
inline constexpr std::array<const char*, 39> class_ability_text = {
    // CLERIC
    "CAN'T USE EDGED WEAPONS",
    // DRUID
    "CAN'T WEAR METAL ARMOR",
    "+2 ON SAVES VS. FIRE & LIGHTNING",
    // PALADIN
    "DETECT EVIL, 60' RANGE",
    "+2 ON ALL SAVING THROWS",
    "IMMUNITY TO ALL FORMS OF DISEASE",
    "PROTECTION FROM EVIL 10' RADIUS",
    // RANGER
    "SURPRISE OPPONENTS ON 3 IN 6",
    "ONLY SURPRISED 1 IN 6",
    "TRACKING ABILITY",
    // ASSASSIN
    "CHANCE OF KILLING INSTANTLY",
    "ABILITY TO USE DISGUISES",
    "ABILITY TO SPY",
    // MONK
    "ABILITY TO STUN OR KILL",
    "ABLE TO DODGE MISSILE WEAPONS",
    // CAVALIER
    "BONUS DAMAGE WITH LANCE",
    "SPECIAL PARRY ABILITY",
    "MOUNTED ATTACKS AS IF 1 LEVEL HIGHER",
    "DETERMINE WORTH OF STEED",
    "IMMUNE TO FEAR",
    "90% RESISTANCE TO MIND ATTACKS",
    "+2 ON SAVES VS. ILLUSIONS",
    "WEAPONS OF CHOICE",
    // BARBARIAN
    "+4 ON SAVES VS. POISON",
    "+3 ON SAVES VS. PARALYZATION, DEATH MAGIC, PETRIFICATION, POLYMORPH",
    "+2 ON SAVES VS. ROD, STAFF, WAND & BREATH WEAPONS",
    "ABLE TO CLIMB CLIFFS & TREES",
    "ABLE TO HIDE IN NATURAL SURROUNDINGS",
    "SURPRISE OTHERS - 3 IN 6, ONLY SURPRISED 10%",
    "IN FAMILIAR TERRAIN SURPRISE OTHERS - 4 IN 6, ONLY SURPRISED 5%",
    "BACK PROTECTION",
    "LEAPING & SPRINGING",
    "DETECT ILLUSIONS",
    "DETECT MAGIC",
    "LEADERSHIP",
    "SURVIVAL",
    "FIRST AID",
    "OUTDOOR CRAFT",
    "TRACKING",
};

// First text of each class's group by class index, then the closing entry;
// -1 marks a class without fixed texts. A group runs up to the next entry
// after it that is not -1.
inline constexpr int CLASS_TEXT_NONE = -1;
inline constexpr std::array<std::int8_t, 13> class_ability_start = {
    0,   // CLERIC
    1,   // DRUID
    -1,  // FIGHTER
    3,   // PALADIN
    7,   // RANGER
    -1,  // MAGIC-USER
    -1,  // ILLUSIONIST
    -1,  // THIEF
    10,  // ASSASSIN
    13,  // MONK
    15,  // CAVALIER
    23,  // BARBARIAN
    39,  // closing entry
};

// The texts of class `cls` (0-11): [first, end) in class_ability_text, empty
// for a class without fixed texts.
struct TextRange {
    int first;
    int end;
};

constexpr TextRange class_ability_range(int cls) {
    const int first = class_ability_start[static_cast<std::size_t>(cls)];
    if (first == CLASS_TEXT_NONE) return {0, 0};
    std::size_t next = static_cast<std::size_t>(cls) + 1;
    while (class_ability_start[next] == CLASS_TEXT_NONE) ++next;  // the closing entry is never -1
    return {first, class_ability_start[next]};
}

// --- Race abilities ---------------------------------------------------------------

// Rows by race index 0-6, then row 7 for a dark elf cavalier. Row 6 (the
// human's) is never printed as a race row: it holds the hairfoot and
// tallfellow halfling's infravision, as row 5 (the half-orc's) holds the stout
// halfling's.
inline constexpr std::array<const char*, 38> race_ability_text = {
    // DWARF
    "INFRAVISON 60'",
    "DETECT SLOPE 75%",
    "DETECT NEW CONSTRUCTION 75%",
    "DETECT SLIDING WALLS 66%",
    "DETECT STONEWORK TRAPS 50%",
    "DETERMINE DEPTH 50%",
    "+1 TO HIT HALF-ORCS/GOBLINS/HOBGOBLINS/ORCS",
    "-4 ON AC VS. GIANT MONSTERS",
    // ELF
    "90% RESISTANCE TO SLEEP/CHARM SPELLS",
    "+1 TO HIT WITH BOW AND SWORD",
    "INFRAVISION 60'",
    "DETECT SECRET DOORS ON A 2 IN 6",
    "DETECT CONCEALED DOORS ON A 3 IN 6",
    "SURPRISE ON 4 IN 6 IF UNARMORED",
    // GNOME
    "INFRAVISION 60'",
    "DETECT GRADE OR SLOPE 80%",
    "DETECT UNSAFE SURFACES 70%",
    "DETERMINE APPROXIMATE DEPTH 60%",
    "DETERMINE DIRECTION 50%",
    "+1 TO HIT KOBOLDS/GOBLINS",
    "-4 ON AC VS. GIANT MONSTERS",
    // HALF-ELF
    "30% RESISTANCE TO SLEEP/CHARM SPELLS",
    "INFRAVISION 60'",
    "DETECT SECRET DOORS ON A 2 IN 6",
    "DETECT CONCEALED DOORS ON A 3 IN 6",
    // HALFLING
    "DETERMINE GRADE OR SLOPE 75%",
    "DETERMINE DIRECTION 50%",
    "SURPRISE ON 4 IN 6 IF UNARMORED",
    // HALF-ORC
    "INFRAVISION 60'",
    // row 6
    "INFRAVISION 30'",
    // dark elf cavalier
    "90% RESISTANCE TO SLEEP/CHARM SPELLS",
    "+2 ON SAVING THROWS VS. MAGIC",
    "ABLE TO USE TWO ONE-HANDED WEAPONS",
    "INFRAVISION 120' RANGE",
    "DWARVEN DETECTION ABILITIES",
    "ONLY SURPRISED ON A 1 IN 8",
    "INNATE SPELL ABILITY",
    "ADVERSELY AFFECTED BY BRIGHT LIGHT",
};

inline constexpr int DARK_ELF_CAVALIER_ROW = 7;
inline constexpr int STOUT_INFRAVISION_ROW = 5;
inline constexpr int HALFLING_INFRAVISION_ROW = 6;

// Row r holds the texts from race_ability_start[r] up to race_ability_start[r + 1].
inline constexpr std::array<std::int8_t, 9> race_ability_start = {0, 8, 14, 21, 25, 28, 29, 30, 38};

// --- The monk ---------------------------------------------------------------------

// Entry j is shown from level j + 3 on. The texts carry their own line
// breaks; entries 1, 3, 4 and 6 are completed by numbers from the level.
inline constexpr std::array<const char*, 11> monk_ability_text = {
    "\n SPEAK WITH ANIMALS",
    "\n ABILITY TO FALL UNHARMED\n MASK MIND VS. ESP ",
    "\n IMMUNE TO DISEASE/HASTE/SLOW",
    "\n CAN FEIGN DEATH FOR ",
    "\n HEAL D4+",
    "\n SPEAK WITH PLANTS",
    "% RESISTANCE TO MIND SPELLS",
    "\n RESISTANCE TO MENTAL ATTACKS",
    "\n IMMUNE TO POISON",
    "\n IMMUNE TO GEAS/QUEST SPELLS",
    "\n QUIVERING PALM",
};
inline constexpr int MONK_FIRST_ABILITY_LEVEL = 3;

// --- Turning undead -----------------------------------------------------------------

inline constexpr std::array<const char*, 13> undead_names = {
    "SKELETON", "ZOMBIE", "GHOUL", "SHADOW", "WIGHT", "GHAST", "WRAITH",
    "MUMMY", "SPECTRE", "VAMPIRE", "GHOST", "LICH", "SPECIAL",
};

// Entries other than a number to roll: destroyed (D*, more of them), destroyed, turned.
inline constexpr std::int8_t TURN_DESTROY_MORE = -1;
inline constexpr std::int8_t TURN_DESTROY = -2;
inline constexpr std::int8_t TURN_TURNED = -3;

// Row r serves a turning level of r + 1, the last row every level from 14 on;
// column j is undead_names[j]. A 0 ends the row: that undead and all after it
// cannot be turned.
using TurnRow = std::array<std::int8_t, 13>;
inline constexpr std::array<TurnRow, 14> turn_undead_table = {{
    {10, 13, 16, 19, 20, 0},
    {7, 10, 13, 16, 19, 20, 0},
    {4, 7, 10, 13, 16, 19, 20, 0},
    {-3, -3, 4, 7, 10, 13, 16, 20, 0},
    {-3, -3, -3, 4, 7, 10, 13, 16, 20, 0},
    {-2, -2, -3, -3, 4, 7, 10, 13, 16, 20, 0},
    {-2, -2, -2, -3, -3, 4, 7, 10, 13, 16, 20, 0},
    {-1, -2, -2, -2, -3, -3, 4, 7, 10, 13, 16, 19, 20},
    {-1, -1, -2, -2, -2, -3, -3, 4, 7, 10, 13, 16, 19},
    {-1, -1, -2, -2, -2, -3, -3, 4, 7, 10, 13, 16, 19},
    {-1, -1, -2, -2, -2, -3, -3, 4, 7, 10, 13, 16, 19},
    {-1, -1, -2, -2, -2, -3, -3, 4, 7, 10, 13, 16, 19},
    {-1, -1, -2, -2, -2, -3, -3, 4, 7, 10, 13, 16, 19},
    {-1, -1, -1, -1, -2, -2, -2, -3, -3, 4, 7, 10, 13},
}};
inline constexpr int TURN_LAST_ROW = 13;

// --- Labels -------------------------------------------------------------------------

// In the order of the record's saving_throws.
inline constexpr std::array<const char*, 5> save_names = {
    "PARALYZE, POISON OR DEATH MAGIC", "PETRIFY OR POLYMORPH", "ROD, STAFF OR WAND", "BREATH WEAPON", "SPELL",
};

// In the order of the record's thief_skills.
inline constexpr std::array<const char*, 8> thief_skill_names = {
    "PICK POCKETS", "OPEN LOCKS", "FIND TRAPS", "MOVE SILENTLY",
    "HIDE/SHADOWS", "HEAR NOISE", "CLIMB WALLS", "READ LANGUAGES",
};
inline constexpr int CLIMB_WALLS_SKILL = 6;

// --- Compile-time checks ------------------------------------------------------

// The start entries that are not -1 rise to the table's size in the last one,
// so every group is non-empty and the groups tile the texts.
template <typename Starts>
constexpr bool starts_tile(const Starts& starts, int size) {
    int previous = -1;
    int last = -1;
    for (auto s : starts) {
        if (s == CLASS_TEXT_NONE) continue;
        if (s <= previous) return false;
        previous = last = s;
    }
    return starts[0] == 0 && last == size;
}
static_assert(starts_tile(class_ability_start, static_cast<int>(class_ability_text.size())));
static_assert(starts_tile(race_ability_start, static_cast<int>(race_ability_text.size())));

constexpr bool text_is(const char* text, std::string_view expected) { return std::string_view(text) == expected; }


static_assert(class_ability_start == std::array<std::int8_t, 13>{0, 1, -1, 3, 7, -1, -1, -1, 10, 13, 15, 23, 39});
static_assert(texts_are(class_ability_text,
                        {"CAN'T USE EDGED WEAPONS",  // CLERIC
                         "CAN'T WEAR METAL ARMOR", "+2 ON SAVES VS. FIRE & LIGHTNING",  // DRUID
                         "DETECT EVIL, 60' RANGE", "+2 ON ALL SAVING THROWS", "IMMUNITY TO ALL FORMS OF DISEASE",
                         "PROTECTION FROM EVIL 10' RADIUS",  // PALADIN
                         "SURPRISE OPPONENTS ON 3 IN 6", "ONLY SURPRISED 1 IN 6", "TRACKING ABILITY",  // RANGER
                         "CHANCE OF KILLING INSTANTLY", "ABILITY TO USE DISGUISES", "ABILITY TO SPY",  // ASSASSIN
                         "ABILITY TO STUN OR KILL", "ABLE TO DODGE MISSILE WEAPONS",                    // MONK
                         "BONUS DAMAGE WITH LANCE", "SPECIAL PARRY ABILITY", "MOUNTED ATTACKS AS IF 1 LEVEL HIGHER",
                         "DETERMINE WORTH OF STEED", "IMMUNE TO FEAR", "90% RESISTANCE TO MIND ATTACKS",
                         "+2 ON SAVES VS. ILLUSIONS", "WEAPONS OF CHOICE",  // CAVALIER
                         "+4 ON SAVES VS. POISON",
                         "+3 ON SAVES VS. PARALYZATION, DEATH MAGIC, PETRIFICATION, POLYMORPH",
                         "+2 ON SAVES VS. ROD, STAFF, WAND & BREATH WEAPONS", "ABLE TO CLIMB CLIFFS & TREES",
                         "ABLE TO HIDE IN NATURAL SURROUNDINGS", "SURPRISE OTHERS - 3 IN 6, ONLY SURPRISED 10%",
                         "IN FAMILIAR TERRAIN SURPRISE OTHERS - 4 IN 6, ONLY SURPRISED 5%", "BACK PROTECTION",
                         "LEAPING & SPRINGING", "DETECT ILLUSIONS", "DETECT MAGIC", "LEADERSHIP", "SURVIVAL",
                         "FIRST AID", "OUTDOOR CRAFT", "TRACKING"}));  // BARBARIAN

static_assert(race_ability_start == std::array<std::int8_t, 9>{0, 8, 14, 21, 25, 28, 29, 30, 38});
static_assert(DARK_ELF_CAVALIER_ROW == 7 && STOUT_INFRAVISION_ROW == 5 && HALFLING_INFRAVISION_ROW == 6);
static_assert(texts_are(race_ability_text,
                        {"INFRAVISON 60'", "DETECT SLOPE 75%", "DETECT NEW CONSTRUCTION 75%",
                         "DETECT SLIDING WALLS 66%", "DETECT STONEWORK TRAPS 50%", "DETERMINE DEPTH 50%",
                         "+1 TO HIT HALF-ORCS/GOBLINS/HOBGOBLINS/ORCS", "-4 ON AC VS. GIANT MONSTERS",  // DWARF
                         "90% RESISTANCE TO SLEEP/CHARM SPELLS", "+1 TO HIT WITH BOW AND SWORD", "INFRAVISION 60'",
                         "DETECT SECRET DOORS ON A 2 IN 6", "DETECT CONCEALED DOORS ON A 3 IN 6",
                         "SURPRISE ON 4 IN 6 IF UNARMORED",  // ELF
                         "INFRAVISION 60'", "DETECT GRADE OR SLOPE 80%", "DETECT UNSAFE SURFACES 70%",
                         "DETERMINE APPROXIMATE DEPTH 60%", "DETERMINE DIRECTION 50%", "+1 TO HIT KOBOLDS/GOBLINS",
                         "-4 ON AC VS. GIANT MONSTERS",  // GNOME
                         "30% RESISTANCE TO SLEEP/CHARM SPELLS", "INFRAVISION 60'", "DETECT SECRET DOORS ON A 2 IN 6",
                         "DETECT CONCEALED DOORS ON A 3 IN 6",  // HALF-ELF
                         "DETERMINE GRADE OR SLOPE 75%", "DETERMINE DIRECTION 50%",
                         "SURPRISE ON 4 IN 6 IF UNARMORED",  // HALFLING
                         "INFRAVISION 60'",                   // HALF-ORC
                         "INFRAVISION 30'",                   // row 6
                         "90% RESISTANCE TO SLEEP/CHARM SPELLS", "+2 ON SAVING THROWS VS. MAGIC",
                         "ABLE TO USE TWO ONE-HANDED WEAPONS", "INFRAVISION 120' RANGE", "DWARVEN DETECTION ABILITIES",
                         "ONLY SURPRISED ON A 1 IN 8", "INNATE SPELL ABILITY",
                         "ADVERSELY AFFECTED BY BRIGHT LIGHT"}));  // dark elf cavalier

static_assert(texts_are(monk_ability_text,
                        {"\n SPEAK WITH ANIMALS", "\n ABILITY TO FALL UNHARMED\n MASK MIND VS. ESP ",
                         "\n IMMUNE TO DISEASE/HASTE/SLOW", "\n CAN FEIGN DEATH FOR ", "\n HEAL D4+",
                         "\n SPEAK WITH PLANTS", "% RESISTANCE TO MIND SPELLS", "\n RESISTANCE TO MENTAL ATTACKS",
                         "\n IMMUNE TO POISON", "\n IMMUNE TO GEAS/QUEST SPELLS", "\n QUIVERING PALM"}));
static_assert(MONK_FIRST_ABILITY_LEVEL == 3);

// The first and last text of every group, by class index.
static_assert(class_ability_range(2).first == class_ability_range(2).end);  // FIGHTER
static_assert(class_ability_range(7).first == class_ability_range(7).end);  // THIEF
static_assert(text_is(class_ability_text[class_ability_start[0]], "CAN'T USE EDGED WEAPONS"));
static_assert(class_ability_range(1).end - class_ability_range(1).first == 2);
static_assert(text_is(class_ability_text[class_ability_start[1] + 1], "+2 ON SAVES VS. FIRE & LIGHTNING"));
static_assert(class_ability_range(3).end - class_ability_range(3).first == 4);
static_assert(text_is(class_ability_text[class_ability_start[3]], "DETECT EVIL, 60' RANGE"));
static_assert(text_is(class_ability_text[class_ability_start[3] + 3], "PROTECTION FROM EVIL 10' RADIUS"));
static_assert(text_is(class_ability_text[class_ability_start[4] + 2], "TRACKING ABILITY"));
static_assert(text_is(class_ability_text[class_ability_start[8]], "CHANCE OF KILLING INSTANTLY"));
static_assert(text_is(class_ability_text[class_ability_start[9] + 1], "ABLE TO DODGE MISSILE WEAPONS"));
static_assert(class_ability_range(10).end - class_ability_range(10).first == 8);
static_assert(text_is(class_ability_text[class_ability_start[10]], "BONUS DAMAGE WITH LANCE"));
static_assert(text_is(class_ability_text[class_ability_start[10] + 7], "WEAPONS OF CHOICE"));
static_assert(class_ability_range(11).end - class_ability_range(11).first == 16);
static_assert(text_is(class_ability_text[class_ability_start[11]], "+4 ON SAVES VS. POISON"));
static_assert(text_is(class_ability_text[class_ability_start[11] + 15], "TRACKING"));

// The rows the sheet names.
static_assert(text_is(race_ability_text[race_ability_start[0]], "INFRAVISON 60'"));
static_assert(text_is(race_ability_text[race_ability_start[1] - 1], "-4 ON AC VS. GIANT MONSTERS"));
static_assert(text_is(race_ability_text[race_ability_start[1] + 5], "SURPRISE ON 4 IN 6 IF UNARMORED"));
static_assert(text_is(race_ability_text[race_ability_start[2] + 5], "+1 TO HIT KOBOLDS/GOBLINS"));
static_assert(text_is(race_ability_text[race_ability_start[3]], "30% RESISTANCE TO SLEEP/CHARM SPELLS"));
static_assert(text_is(race_ability_text[race_ability_start[4]], "DETERMINE GRADE OR SLOPE 75%"));
static_assert(text_is(race_ability_text[race_ability_start[STOUT_INFRAVISION_ROW]], "INFRAVISION 60'"));
static_assert(text_is(race_ability_text[race_ability_start[HALFLING_INFRAVISION_ROW]], "INFRAVISION 30'"));
static_assert(race_ability_start[DARK_ELF_CAVALIER_ROW + 1] - race_ability_start[DARK_ELF_CAVALIER_ROW] == 8);
static_assert(text_is(race_ability_text[race_ability_start[DARK_ELF_CAVALIER_ROW] + 3], "INFRAVISION 120' RANGE"));
static_assert(text_is(race_ability_text[race_ability_start[DARK_ELF_CAVALIER_ROW] + 7],
                      "ADVERSELY AFFECTED BY BRIGHT LIGHT"));

static_assert(text_is(monk_ability_text[1], "\n ABILITY TO FALL UNHARMED\n MASK MIND VS. ESP "));
static_assert(text_is(monk_ability_text[6], "% RESISTANCE TO MIND SPELLS"));
static_assert(text_is(monk_ability_text[10], "\n QUIVERING PALM"));

// Every row: a 0 is followed by nothing but 0s, no entry is below -3, a row
// holds at least five undead, and a row turns no fewer undead than the one
// before it.
constexpr int turnable(const TurnRow& row) {
    int n = 0;
    while (n < static_cast<int>(row.size()) && row[static_cast<std::size_t>(n)] != 0) ++n;
    return n;
}
constexpr bool turn_rows_well_formed() {
    int previous = 0;
    for (const auto& row : turn_undead_table) {
        const int n = turnable(row);
        for (std::size_t j = 0; j < row.size(); ++j) {
            if (static_cast<int>(j) >= n && row[j] != 0) return false;
            if (row[j] < TURN_TURNED) return false;
        }
        if (n < 5 || n < previous) return false;
        previous = n;
    }
    return true;
}
static_assert(turn_rows_well_formed());
static_assert(TURN_DESTROY_MORE == -1 && TURN_DESTROY == -2 && TURN_TURNED == -3);
static_assert(turn_undead_table[0] == TurnRow{10, 13, 16, 19, 20, 0});
static_assert(turn_undead_table[1] == TurnRow{7, 10, 13, 16, 19, 20, 0});
static_assert(turn_undead_table[2] == TurnRow{4, 7, 10, 13, 16, 19, 20, 0});
static_assert(turn_undead_table[3] == TurnRow{-3, -3, 4, 7, 10, 13, 16, 20, 0});
static_assert(turn_undead_table[4] == TurnRow{-3, -3, -3, 4, 7, 10, 13, 16, 20, 0});
static_assert(turn_undead_table[5] == TurnRow{-2, -2, -3, -3, 4, 7, 10, 13, 16, 20, 0});
static_assert(turn_undead_table[6] == TurnRow{-2, -2, -2, -3, -3, 4, 7, 10, 13, 16, 20, 0});
static_assert(turn_undead_table[7] == TurnRow{-1, -2, -2, -2, -3, -3, 4, 7, 10, 13, 16, 19, 20});
static_assert(turn_undead_table[8] == TurnRow{-1, -1, -2, -2, -2, -3, -3, 4, 7, 10, 13, 16, 19});
static_assert(turn_undead_table[9] == turn_undead_table[8] && turn_undead_table[10] == turn_undead_table[8] &&
              turn_undead_table[11] == turn_undead_table[8]);
static_assert(turn_undead_table[TURN_LAST_ROW] == TurnRow{-1, -1, -1, -1, -2, -2, -2, -3, -3, 4, 7, 10, 13});
static_assert(TURN_LAST_ROW == 13);
static_assert(turnable(turn_undead_table[0]) == 5 && turn_undead_table[0][4] == 20);
static_assert(turnable(turn_undead_table[6]) == 11);
static_assert(turnable(turn_undead_table[7]) == 13 && turn_undead_table[7][0] == TURN_DESTROY_MORE);
static_assert(turn_undead_table[8] == turn_undead_table[12]);
static_assert(turn_undead_table[3][0] == TURN_TURNED && turn_undead_table[5][0] == TURN_DESTROY);
static_assert(turn_undead_table[TURN_LAST_ROW][9] == 4 && turn_undead_table[TURN_LAST_ROW][12] == 13);

static_assert(texts_are(undead_names, {"SKELETON", "ZOMBIE", "GHOUL", "SHADOW", "WIGHT", "GHAST", "WRAITH", "MUMMY",
                                       "SPECTRE", "VAMPIRE", "GHOST", "LICH", "SPECIAL"}));
static_assert(texts_are(save_names, {"PARALYZE, POISON OR DEATH MAGIC", "PETRIFY OR POLYMORPH", "ROD, STAFF OR WAND",
                                     "BREATH WEAPON", "SPELL"}));
static_assert(texts_are(thief_skill_names, {"PICK POCKETS", "OPEN LOCKS", "FIND TRAPS", "MOVE SILENTLY",
                                            "HIDE/SHADOWS", "HEAR NOISE", "CLIMB WALLS", "READ LANGUAGES"}));
static_assert(text_is(thief_skill_names[CLIMB_WALLS_SKILL], "CLIMB WALLS"));

}  // namespace data
