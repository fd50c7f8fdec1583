/*
 * Checks compute_thac0, compute_saving_throws and compute_thief_skills against tables of worked
 * cases. Each case pairs a built character with expected values; the loop runs one function on the
 * record and compares the fields it writes. No other computation runs first, so an input such as
 * the strength bonus to hit is put into the record by hand. Lower is better for THAC0 and saving
 * throws, higher for thief skills.
 */
#include <gtest/gtest.h>

#include <array>
#include <utility>
#include <vector>

#include "character/combat.h"
#include "character_builder.h"

namespace {

using namespace character;

struct Thac0Case {
    const char* what;
    test::Built who;
    // Goes straight into strength_to_hit; the case sets no ability score to match the STR in its
    // label.
    int to_hit;
    int expected;
};

// The lowest number over the classes counts, less the strength bonus: fighter 5 / magic-user 6
// gives 16 - 1 = 15, and the weak magic-user 20 + 3 = 23. A monk's adjustment is ignored both
// ways, so +3 leaves 20 at level 1 and -3 leaves 10 at level 17.
TEST(Thac0, BestOverTheClassesWithStrength) {
    test::Built fighter_mu;
    fighter_mu.classes({{FIGHTER, 5}, {MAGIC_USER, 6}});
    test::Built mu_thief;
    mu_thief.classes({{MAGIC_USER, 11}, {THIEF, 9}});
    const Thac0Case cases[] = {
        {"fighter 5 / magic-user 6 with STR 17", fighter_mu, 1, 15},
        {"a first-level fighter", test::one(FIGHTER, 1), 0, 20},
        {"a 20th-level fighter with 18/00", test::one(FIGHTER, 20), 3, 1},
        {"a 19th-level cleric", test::one(CLERIC, 19), 0, 9},
        {"a monk fights as a cleric", test::one(MONK, 7), 0, 16},
        // A monk's strength gives no bonus to hit; a cleric's does.
        {"a first-level monk of 18/00", test::one(MONK, 1), 3, 20},
        {"a seventh-level monk of STR 17", test::one(MONK, 7), 1, 16},
        {"a seventeenth-level monk of STR 3", test::one(MONK, 17), -3, 10},
        {"a first-level cleric of STR 17", test::one(CLERIC, 1), 1, 19},
        {"a weak 1st-level magic-user", test::one(MAGIC_USER, 1), -3, 23},
        {"magic-user 11 beats thief 9", mu_thief, 0, 16},
        {"a 13th-level assassin", test::one(ASSASSIN, 13), 0, 14},
    };
    // By value, because the table is const and the computation writes into the record.
    for (auto k : cases) {
        k.who.c.strength_to_hit = static_cast<std::int16_t>(k.to_hit);
        compute_thac0(k.who.c);
        EXPECT_EQ(k.who.c.thac0, k.expected) << k.what;
    }
}

using Saves = std::array<std::int16_t, 5>;

struct SaveCase {
    const char* what;
    test::Built who;
    Saves expected;
};

// The lowest value wins column by column, not row against row: cleric 5 / thief 5 merges 9 12 13
// 15 14 with 12 11 12 15 13 into 9 11 12 15 13. Pairs such as cleric 3 and 4 or monk 4 and 5 sit
// on both sides of a row boundary, where an off-by-one would show.
TEST(SavingThrows, RowsStepByLevelAndTheBestSaveIsKept) {
    test::Built cleric_thief;
    cleric_thief.classes({{CLERIC, 5}, {THIEF, 5}});
    test::Built fighter_mu;
    fighter_mu.classes({{FIGHTER, 1}, {MAGIC_USER, 6}});
    const SaveCase cases[] = {
        {"cleric/thief 5/5 keeps the best of rows 1 and 21", cleric_thief, {9, 11, 12, 15, 13}},
        {"a cleric of level 3 stays in row 0", test::one(CLERIC, 3), {10, 13, 14, 16, 15}},
        {"a cleric of level 4 steps to row 1", test::one(CLERIC, 4), {9, 12, 13, 15, 14}},
        {"a cleric of level 19 reaches the last row", test::one(CLERIC, 19), {2, 5, 6, 8, 7}},
        {"a fighter of level 2", test::one(FIGHTER, 2), {14, 15, 16, 17, 17}},
        {"a fighter of level 17 and above", test::one(FIGHTER, 20), {3, 4, 5, 4, 6}},
        {"a druid of level 14", test::one(DRUID, 14), {5, 8, 9, 11, 10}},
        {"a magic-user of level 21 stays in the last row", test::one(MAGIC_USER, 21), {10, 7, 5, 9, 6}},
        {"fighter 1 / magic-user 6: each save the best", fighter_mu, {13, 11, 9, 13, 10}},
        {"an assassin of level 12", test::one(ASSASSIN, 12), {11, 10, 10, 14, 11}},
        // A monk saves as a thief.
        {"a monk of level 1", test::one(MONK, 1), {13, 12, 14, 16, 15}},
        {"a monk of level 4 stays in the first thief row", test::one(MONK, 4), {13, 12, 14, 16, 15}},
        {"a monk of level 5 steps to the second", test::one(MONK, 5), {12, 11, 12, 15, 13}},
        {"a monk of level 13", test::one(MONK, 13), {10, 9, 8, 13, 9}},
        {"a monk of level 17 reaches the last thief row", test::one(MONK, 17), {9, 8, 6, 12, 7}},
    };
    for (auto k : cases) {
        compute_saving_throws(k.who.c);
        EXPECT_EQ(k.who.c.saving_throws, k.expected) << k.what;
    }
}

// poison_save is a field of its own: it takes 4 off the first column, while saving_throws[0] takes
// only 3, so at level 9 the same 8 gives 4 and 5. The spell save, the last of the five, drops by
// level / 4 in whole numbers.
TEST(SavingThrows, BarbarianPoisonSaveSpellSaveAndBonuses) {
    struct Case {
        int level;
        int poison;
        Saves expected;
    };
    const Case cases[] = {
        // row 11 (8 9 10 9 11): poison 8 - 4; spell 11 - 9 / 4; the rest less 3, 3, 2, 2
        {9, 4, {5, 6, 8, 7, 9}},
        {1, 10, {11, 12, 14, 15, 17}},  // row 7, no spell bonus yet
        {5, 7, {8, 9, 11, 11, 13}},     // row 9 (11 12 13 13 14), spell 14 - 1
    };
    for (const auto& k : cases) {
        auto b = test::one(BARBARIAN, k.level);
        compute_saving_throws(b.c);
        EXPECT_EQ(b.c.poison_save, k.poison) << k.level;
        EXPECT_EQ(b.c.saving_throws, k.expected) << k.level;
    }
}

// A barbarian saves against spells one point better than a fighter of its
// level for every four levels: from the 4th, not the 5th.
TEST(SavingThrows, BarbarianSpellBonusIsOneForEveryFourLevels) {
    // Covers the level before and at each multiple of four, where the whole-number division
    // changes: 7 / 4 = 1, 8 / 4 = 2.
    const std::pair<int, int> level_and_bonus[] = {
        {1, 0}, {2, 0}, {3, 0}, {4, 1}, {5, 1}, {7, 1}, {8, 2}, {9, 2}, {11, 2}, {12, 3}, {13, 3}, {15, 3}, {16, 4},
    };
    for (const auto& [level, bonus] : level_and_bonus) {
        auto barbarian = test::one(BARBARIAN, level);
        auto fighter = test::one(FIGHTER, level);
        compute_saving_throws(barbarian.c);
        compute_saving_throws(fighter.c);
        // Fighter minus barbarian, because the better save is the lower number; the difference is
        // then the bonus itself.
        EXPECT_EQ(fighter.c.saving_throws[4] - barbarian.c.saving_throws[4], bonus) << "level " << level;
    }
}

using Skills = std::array<std::int16_t, 8>;

struct ThiefCase {
    const char* what;
    test::Built who;
    Skills expected;
    // Tenths of a percent on top of the climbing skill at index 6: 99 with 3 means 99.3.
    int tenths;
};

test::Built thief(int cls, int level, int race, int dex) {
    auto b = test::one(cls, level);
    b.race(race).score(DEXTERITY, dex);
    return b;
}

// An assassin reads the thief's skills two levels lower, so levels 1 and 2 give eight zeros. Of
// several classes only the thief's level counts: fighter 4 / thief 6 reads level 6. A racial
// penalty can cost the tenths too: the 13th-level dwarf has 89 and 0 where the human has 99 and 3.
TEST(ThiefSkills, BaseRacialAndDexterityAdjustments) {
    test::Built fighter_thief;
    fighter_thief.classes({{FIGHTER, 4}, {THIEF, 6}}).race(HALFLING).score(DEXTERITY, 17);
    const ThiefCase cases[] = {
        {"a first-level human thief with DEX 9", thief(THIEF, 1, HUMAN, 9), {15, 15, 10, 0, 0, 10, 85, 0}, 0},
        {"a 13th-level human thief with DEX 16 climbs 99.3", thief(THIEF, 13, HUMAN, 16),
         {105, 87, 80, 99, 85, 40, 99, 65}, 3},
        {"a 13th-level dwarf climbs 89 without tenths", thief(THIEF, 13, DWARF, 16),
         {105, 97, 95, 99, 85, 40, 89, 60}, 0},
        {"a 17th-level half-orc climbs 99.9", thief(THIEF, 17, HALF_ORC, 12),
         {120, 104, 104, 94, 99, 60, 99, 70}, 9},
        {"a 20th-level human reads the 17+ row", thief(THIEF, 20, HUMAN, 19),
         {140, 119, 109, 111, 111, 55, 99, 80}, 7},
        {"a 10th-level thief earns no tenths", thief(THIEF, 10, HUMAN, 13), {80, 67, 65, 78, 63, 30, 99, 50}, 0},
        {"an 11th-level thief earns one tenth", thief(THIEF, 11, HUMAN, 13), {90, 72, 70, 86, 70, 35, 99, 55}, 1},
        {"a monk of level 5 has a 5th-level thief's skills but PP and RL",
         thief(MONK, 5, HUMAN, 15), {0, 42, 40, 40, 31, 20, 90, 0}, 0},
        {"an assassin of level 5 has a 3rd-level thief's", thief(ASSASSIN, 5, HUMAN, 15),
         {40, 33, 30, 27, 20, 15, 87, 0}, 0},
        {"an assassin of level 2 has none", thief(ASSASSIN, 2, ELF, 18), {0, 0, 0, 0, 0, 0, 0, 0}, 0},
        {"an assassin of level 1 has none", thief(ASSASSIN, 1, HUMAN, 18), {0, 0, 0, 0, 0, 0, 0, 0}, 0},
        {"a halfling fighter/thief uses the thief's level", fighter_thief, {65, 62, 50, 62, 57, 25, 77, 25}, 0},
        {"a gnome's negative climb adjustment", thief(THIEF, 1, GNOME, 12), {30, 30, 30, 15, 15, 20, 70, 0}, 0},
    };
    for (auto k : cases) {
        // A leftover that no case expects, so an expected 0 proves that the function wrote the
        // field.
        k.who.c.climb_tenths = 5;
        compute_thief_skills(k.who.c);
        EXPECT_EQ(k.who.c.thief_skills, k.expected) << k.what;
        EXPECT_EQ(k.who.c.climb_tenths, k.tenths) << k.what;
    }
}

// Unlike a low-level assassin, whose skills are set to zero, a character without a thieving class
// keeps the old values. Code that reuses a record must check the class before reading them.
TEST(ThiefSkills, NoThievingClassLeavesTheFieldsAlone) {
    auto b = test::one(FIGHTER, 9);
    b.c.thief_skills = {1, 2, 3, 4, 5, 6, 7, 8};
    b.c.climb_tenths = 4;
    compute_thief_skills(b.c);
    EXPECT_EQ(b.c.thief_skills, (Skills{1, 2, 3, 4, 5, 6, 7, 8}));
    EXPECT_EQ(b.c.climb_tenths, 4);
}

}  // namespace
