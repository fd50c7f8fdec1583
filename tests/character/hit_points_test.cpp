/*
 * Checks roll_hit_points with scripted dice for exact totals, and with two thousand seeded rolls
 * for the full range of one cavalier. A script fixes the sides and order of the dice, so it shows
 * which rolls take place as well as how they add up. The constitution adjustment is set by hand in
 * the first test and comes from apply_ability_tables in the second.
 */
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "character/hit_points.h"
#include "character/modifiers.h"
#include "character_builder.h"
#include "support/generator_draws.h"
#include "support/scripted_draws.h"

namespace {

using namespace character;
using test::die;
using test::Draw;

std::vector<Draw> dice(int sides, std::initializer_list<int> results) {
    std::vector<Draw> out;
    for (int r : results) out.push_back(die(sides, r));
    return out;
}

struct HpCase {
    const char* what;
    test::Built who;
    int con_adjust;
    std::vector<Draw> script;
    int expected;
};

// Dice go level by level, and within a level class by class. Each level's sum is divided by the
// number of classes and rounded down before it is added: fighter 5 / magic-user 3 gives 4 + 7 + 1
// + 4 + 4 = 20, where halving the whole 42 once would give 21. A level can thus add 0, as 2 / 3
// does for the three classes, although a single class gets at least 1 from a die.
TEST(HitPoints, DiceByClassLevelAndConstitution) {
    test::Built fighter_mu;
    fighter_mu.classes({{FIGHTER, 5}, {MAGIC_USER, 3}});
    test::Built cleric_fighter_mu;
    cleric_fighter_mu.classes({{CLERIC, 2}, {FIGHTER, 1}, {MAGIC_USER, 2}});

    const HpCase cases[] = {
        {"a first-level ranger's extra die comes first and takes no constitution", test::one(RANGER, 1), 2,
         dice(8, {5, 3}), 5 + 3 + 2},
        {"a first-level monk has two four-sided dice", test::one(MONK, 1), 0, dice(4, {4, 1}), 5},
        // A cavalier's first level is d10 + 3 once, and its constitution adjusts it.
        {"a first-level cavalier's lowest: d10 of 1 + 3 + 4", test::one(CAVALIER, 1), 4, dice(10, {1}), 8},
        {"a first-level cavalier: d10 of 4 + 3 + 4", test::one(CAVALIER, 1), 4, dice(10, {4}), 11},
        {"a first-level cavalier without adjustment: d10 of 4 + 3", test::one(CAVALIER, 1), 0, dice(10, {4}), 7},
        {"a first-level cavalier's highest with a penalty: d10 of 10 + 3 - 1", test::one(CAVALIER, 1), -1,
         dice(10, {10}), 12},
        {"a third-level cavalier rolls d12 from its second level", test::one(CAVALIER, 3), 2,
         dice(10, {10}) + dice(12, {1, 12}), 15 + 3 + 14},
        {"a low die with a penalty still gives 1", test::one(MAGIC_USER, 2), -2, dice(4, {1, 4}), 1 + 2},
        {"a 12th-level fighter rolls nine dice and adds 3 for each level above", test::one(FIGHTER, 12), 0,
         dice(10, {5, 5, 5, 5, 5, 5, 5, 5, 5}), 45 + 9},
        {"a 10th-level barbarian rolls eight d12 and adds 4 twice", test::one(BARBARIAN, 10), 0,
         dice(12, {1, 2, 3, 4, 5, 6, 7, 8}), 36 + 8},
        {"a 14th-level druid rolls every level", test::one(DRUID, 14), 1,
         dice(8, {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1}), 28},
        {"a 12th-level magic-user adds 1 above its eleven dice", test::one(MAGIC_USER, 12), 0,
         dice(4, {2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2}), 23},
        {"an 11th-level ranger: the extra die, ten d8, and 2", test::one(RANGER, 11), 0,
         dice(8, {8, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1}), 8 + 10 + 2},
        // positions 0-2: (d10 + d4) / 2; positions 3-4: d10 / 2, still halved
        {"fighter 5 / magic-user 3", fighter_mu, 0,
         std::vector<Draw>{die(10, 7), die(4, 2), die(10, 10), die(4, 4), die(10, 1), die(4, 1), die(10, 9),
                           die(10, 8)},
         4 + 7 + 1 + 4 + 4},
        {"cleric 2 / fighter 1 / magic-user 2 divides by three", cleric_fighter_mu, 0,
         std::vector<Draw>{die(8, 8), die(10, 10), die(4, 4), die(8, 1), die(4, 1)}, 22 / 3 + 2 / 3},
    };
    for (auto k : cases) {
        k.who.c.con_hp_adjust = static_cast<std::int16_t>(k.con_adjust);
        // An old value that must be replaced; adding to it would miss every expected total.
        k.who.c.hit_points = 999;
        test::ScriptedDraws d(k.script);
        roll_hit_points(k.who.c, d);
        EXPECT_EQ(k.who.c.hit_points, k.expected) << k.what;
        // Dice left over would mean that a level was skipped or got its flat addition too early.
        EXPECT_EQ(d.left(), 0u) << k.what;
    }
}

// A constitution-18 cavalier of the first level has d10 + 3 + 4 hit points:
// every value from 8 to 17 and no other, its scores and adjustment computed
// as the program computes them.
TEST(HitPoints, AConstitution18CavalierOfTheFirstLevelHas8To17) {
    auto b = test::one(CAVALIER, 1);
    b.score(CONSTITUTION, 18);
    apply_ability_tables(b.c);
    // Fatal, because another adjustment would shift the whole range expected below.
    ASSERT_EQ(b.c.con_hp_adjust, 4);
    draws::Random random;
    random.seed(18);
    test::OnTheGenerator d(random);
    std::set<int> seen;
    // Each call replaces the total, so one record serves all rolls. The chance that a given face
    // of the d10 never comes up is 0.9 to the power 2000.
    for (int i = 0; i < 2000; ++i) {
        roll_hit_points(b.c, d);
        seen.insert(b.c.hit_points);
    }
    EXPECT_EQ(seen, (std::set<int>{8, 9, 10, 11, 12, 13, 14, 15, 16, 17}));
}

}  // namespace
