/*
 * Checks how a character is equipped: weapon proficiencies and the weapons carried, armour, shield
 * and items, armour class, movement and starting money. The tests call each step separately and
 * write into the record whatever an earlier step would have left there, such as the armour and the
 * dexterity adjustment that fitting out reads. Random choices come from a script of bounds and
 * results, so the expected lists depend on the order of draws as much as on the tables.
 * Multi-class rows show which of the classes decides each matter.
 */
#include <gtest/gtest.h>

#include <vector>

#include "character/outfit.h"
#include "character_builder.h"
#include "data/outfit.h"
#include "support/scripted_draws.h"

namespace {

using namespace character;
using namespace data;
using test::below;
using test::die;
using test::Draw;

// Reads proficiencies up to the first NONE, in the order learned. That order counts, because the
// later draws for the weapons carried are positions in this list.
std::vector<int> known(const Character& c) {
    std::vector<int> out;
    for (auto w : c.proficiencies) {
        if (w == NONE) break;
        out.push_back(w);
    }
    return out;
}

// Wraps numbers as draws from a class's candidate list. Several numbers can mean the same weapon:
// 8 and 9 both give the magic-user darts.
std::vector<Draw> tens(std::initializer_list<int> results) {
    std::vector<Draw> out;
    for (int r : results) out.push_back(below(WEAPON_CANDIDATES, r));
    return out;
}

// --- Weapons ---------------------------------------------------------------------------

struct WeaponCase {
    const char* what;
    test::Built who;
    // When true, a paladin is treated as a cavalier for weapons, armour and horse.
    bool vornhalt;
    std::vector<Draw> script;
    std::vector<int> proficiencies;
    int in_hand;
    // NONE when only one weapon is known, as there is nothing different to carry.
    int second;
};

// Learning comes first, then the weapon in hand, then a second weapon that must differ from it.
// The paladin without the supplement draws 9, 2, 9, 0: lance, longsword, a repeat, dagger.
// Position 1 then puts the longsword in hand, the next 1 is the same weapon and is drawn again,
// and 2 gives the dagger.
TEST(Weapons, ProficienciesAndTheWeaponsCarried) {
    test::Built fighter_mu;
    fighter_mu.classes({{FIGHTER, 1}, {MAGIC_USER, 1}});
    test::Built mu_thief;
    // The large gap in levels makes the magic-user the main class. Its picks come after the
    // thief's single weapon, and the total still stops at three.
    mu_thief.classes({{MAGIC_USER, 19}, {THIEF, 1}});

    // Cavaliers learn from their list in order and hold the lance without a draw, so their scripts
    // cover only the second weapon. In the first row 0 is the lance again and is rejected, and 2
    // gives the broadsword. The barbarian's five draws below 16 yield three new weapons, so two of
    // them are repeats.
    const WeaponCase cases[] = {
        {"a first-level cavalier takes the first three in order and holds the lance", test::one(CAVALIER, 1), false,
         {below(3, 0), below(3, 2)}, {W_LANCE, W_LONGSWORD, W_BROADSWORD}, W_LANCE, W_BROADSWORD},
        {"a 4th-level cavalier", test::one(CAVALIER, 4), false, {below(4, 3)},
         {W_LANCE, W_LONGSWORD, W_BROADSWORD, W_BASTARD_SWORD}, W_LANCE, W_BASTARD_SWORD},
        {"a paladin under the supplement is outfitted as a cavalier", test::one(PALADIN, 1), true, {below(3, 1)},
         {W_LANCE, W_LONGSWORD, W_BROADSWORD}, W_LANCE, W_LONGSWORD},
        {"a paladin without it draws from the fighter's list", test::one(PALADIN, 1), false,
         tens({9, 2, 9, 0}) + std::vector<Draw>{below(3, 1), below(3, 1), below(3, 2)},
         {W_LANCE, W_LONGSWORD, W_DAGGER}, W_LONGSWORD, W_DAGGER},
        {"a first-level magic-user knows one weapon, holds it and has no second", test::one(MAGIC_USER, 1), false,
         tens({9}) + std::vector<Draw>{below(1, 0)}, {W_DARTS}, W_DARTS, NONE},
        {"a 19th-level magic-user is held to three", test::one(MAGIC_USER, 19), false,
         tens({0, 1, 4, 8}) + std::vector<Draw>{below(3, 0), below(3, 2)}, {W_STAFF, W_DAGGER, W_DARTS}, W_STAFF,
         W_DARTS},
        {"a 20th-level fighter knows all ten fighter weapons", test::one(FIGHTER, 20), false,
         tens({0, 1, 1, 2, 3, 4, 0, 5, 6, 7, 8, 9}) + std::vector<Draw>{below(10, 9), below(10, 0)},
         {W_DAGGER, W_SPEAR, W_LONGSWORD, W_BROADSWORD, W_SHORTSWORD, W_BOW, W_BATTLE_AXE, W_MORNING_STAR,
          W_TRIDENT, W_LANCE},
         W_LANCE, W_DAGGER},
        {"a fighter/magic-user: the magic-user's weapon first, then three of the fighter's", fighter_mu, false,
         tens({4, 0, 1, 2, 3}) + std::vector<Draw>{below(4, 2), below(4, 2), below(4, 0)},
         {W_DAGGER, W_SPEAR, W_LONGSWORD, W_BROADSWORD}, W_LONGSWORD, W_DAGGER},
        {"a magic-user/thief whose magic-user is the main class", mu_thief, false,
         tens({7, 4, 4, 0}) + std::vector<Draw>{below(3, 1), below(3, 2)}, {W_SHORTSWORD, W_DAGGER, W_STAFF},
         W_DAGGER, W_STAFF},
        {"a first-level barbarian: hand axe, dagger, spear, then three of its sixteen", test::one(BARBARIAN, 1),
         false,
         {below(16, 0), below(16, 13), below(16, 2), below(16, 15), below(16, 10), below(6, 5), below(6, 0)},
         {W_HAND_AXE, W_DAGGER, W_SPEAR, W_LONGSWORD, W_SLING, W_CLUB}, W_CLUB, W_HAND_AXE},
    };
    // A copy, because choosing weapons writes to the character and the table is const.
    for (auto k : cases) {
        test::ScriptedDraws d(k.script);
        choose_weapons(k.who.c, k.vornhalt, d);
        EXPECT_EQ(known(k.who.c), k.proficiencies) << k.what;
        EXPECT_EQ(k.who.c.weapon_in_hand, k.in_hand) << k.what;
        EXPECT_EQ(k.who.c.second_weapon, k.second) << k.what;
        EXPECT_EQ(d.left(), 0u) << k.what;
    }
}

TEST(Weapons, AddProficiencyGivesUpWhenTheClassHasNothingLeft) {
    // The first ten entries hold other weapons: one draw, then -1.
    auto full = test::one(MAGIC_USER, 1);
    full.c.proficiencies.fill(NONE);
    for (int i = 0; i < 10; ++i) full.c.proficiencies[static_cast<std::size_t>(i)] = static_cast<std::int16_t>(10 + i);
    int next = 0;
    // The one scripted draw must be used up: the function draws a candidate before it finds that
    // it cannot store one.
    test::ScriptedDraws d1(tens({0}));
    EXPECT_EQ(add_proficiency(full.c, MAGIC_USER, next, d1), -1);
    EXPECT_EQ(d1.left(), 0u);

    // Every weapon of the cleric's list is known: no endless drawing.
    auto cleric = test::one(CLERIC, 20);
    cleric.c.proficiencies.fill(NONE);
    const int all[] = {W_CLUB, W_FLAIL, W_HAMMER, W_MACE, W_STAFF, W_SLING};
    for (std::size_t i = 0; i < std::size(all); ++i) cleric.c.proficiencies[i] = static_cast<std::int16_t>(all[i]);
    // Only one draw is provided, so the function has to recognise an exhausted class by itself
    // instead of waiting for a new weapon to turn up.
    test::ScriptedDraws d2(tens({3}));
    EXPECT_EQ(add_proficiency(cleric.c, CLERIC, next, d2), -1);
    // The slot after the six known weapons must stay empty, so failure leaves the list as it was.
    EXPECT_EQ(cleric.c.proficiencies[6], NONE);

    // A cavalier at the end of its list.
    auto cavalier = test::one(CAVALIER, 20);
    cavalier.c.proficiencies.fill(NONE);
    // For a cavalier this argument is the position in the ordered list. The list's size is one
    // past its last weapon, and the empty script shows that the function returns without drawing.
    int last = static_cast<int>(cavalier_weapons.size());
    test::ScriptedDraws d3({});
    EXPECT_EQ(add_proficiency(cavalier.c, CAVALIER, last, d3), -1);
}

// --- Armour ----------------------------------------------------------------------------

struct ArmourCase {
    const char* what;
    test::Built who;
    bool vornhalt;
    // Position in the armour choices of whichever class decides; the same number means different
    // armour for different classes.
    int draw;
    int armour;
};

// One draw picks the armour, but from the list of a single class. Thief and assassin go before
// fighter and cleric, and cleric goes before fighter. Draw 5 therefore means leather for the
// fighter/magic-user/thief and plate for the cleric/fighter.
TEST(Armour, TheClassWhoseArmourIsWorn) {
    test::Built cleric_thief;
    cleric_thief.classes({{CLERIC, 3}, {THIEF, 3}});
    test::Built fighter_mu_thief;
    fighter_mu_thief.classes({{FIGHTER, 3}, {MAGIC_USER, 3}, {THIEF, 3}});
    test::Built fighter_assassin;
    fighter_assassin.classes({{FIGHTER, 3}, {ASSASSIN, 3}});
    test::Built cleric_fighter;
    cleric_fighter.classes({{CLERIC, 3}, {FIGHTER, 3}});
    const ArmourCase cases[] = {
        {"a cleric/thief wears the thief's", cleric_thief, false, 1, A_PADDED},
        {"a fighter/magic-user/thief wears the thief's", fighter_mu_thief, false, 5, A_LEATHER},
        {"a fighter/assassin wears the assassin's", fighter_assassin, false, 0, A_ROBE},
        {"a cleric/fighter wears the cleric's", cleric_fighter, false, 5, A_PLATE},
        {"a paladin under the supplement wears the cavalier's", test::one(PALADIN, 1), true, 0, A_BANDED},
        {"a paladin without it", test::one(PALADIN, 1), false, 0, A_CHAIN},
        {"a cavalier", test::one(CAVALIER, 1), false, 5, A_FULL_PLATE},
        {"a ranger", test::one(RANGER, 1), false, 1, A_STUDDED_LEATHER},
        {"a barbarian", test::one(BARBARIAN, 1), false, 0, A_ROBE},
        {"a monk", test::one(MONK, 1), false, 3, A_ROBE},
    };
    for (auto k : cases) {
        test::ScriptedDraws d({below(ARMOUR_CHOICES, k.draw)});
        choose_armour(k.who.c, k.vornhalt, d);
        EXPECT_EQ(k.who.c.armour, k.armour) << k.what;
        // Choosing armour also stores its movement rate, which the movement step later takes as
        // its input.
        EXPECT_EQ(k.who.c.armoured_move, armour_move[static_cast<std::size_t>(k.armour)]) << k.what;
    }
}

// --- Shield, equipment, armour class ------------------------------------------------------

std::vector<Draw> items(std::initializer_list<int> draws) {
    // Raw item draws, including shields and repeats, for tests that care about rejected draws.
    std::vector<Draw> out;
    for (int r : draws) out.push_back(below(EQUIPMENT_COUNT, r));
    return out;
}

// Draws of the first `n` items nobody carries from the start.
std::vector<Draw> free_items(int n) {
    // Leaves out the fixed items 0, 5, 7, 8, 9 and 20, so that each draw is accepted and the
    // script length equals the number of extra items. `n` must not exceed the 14 entries here.
    const int free[] = {1, 2, 3, 4, 6, 10, 11, 12, 13, 16, 17, 18, 19, 21};
    std::vector<Draw> out;
    for (int i = 0; i < n; ++i) out.push_back(below(EQUIPMENT_COUNT, free[i]));
    return out;
}

// The worn value is that of the armour alone. Plate gives 3; the shield takes off one more and
// dexterity four, which makes -2. The robed magic-user has no shield, and a dexterity penalty of 1
// raises 10 to 11.
TEST(FitOut, ArmourClassWithShieldAndDexterity) {
    auto fighter = test::one(FIGHTER, 1);
    fighter.c.armour = A_PLATE;
    fighter.c.dex_defense = -4;
    test::ScriptedDraws d(items({1, 2, 3, 4}));
    fit_out(fighter.c, false, d);
    EXPECT_EQ(fighter.c.shield, E_SHIELD);
    EXPECT_EQ(fighter.c.worn_armour_class, 3);
    EXPECT_EQ(fighter.c.armour_class, -2);

    auto mu = test::one(MAGIC_USER, 1);
    mu.c.armour = A_ROBE;
    mu.c.dex_defense = 1;
    test::ScriptedDraws d2(items({1, 2, 3, 4}));
    fit_out(mu.c, false, d2);
    EXPECT_EQ(mu.c.shield, NONE);
    EXPECT_EQ(mu.c.armour_class, 11);
}

// A monk's armour class replaces the usual sum. Dexterity is set to -4 on purpose, yet level 1
// still expects 10, so the bonus must not be applied. The worn value stays at 10 for the robe at
// all these levels.
TEST(FitOut, AMonksArmourClassGoesByLevel) {
    const int rows[][2] = {{1, 10}, {4, 7}, {5, 7}, {13, 0}, {16, -2}, {17, -3}};
    for (auto [level, ac] : rows) {
        auto monk = test::one(MONK, level);
        monk.c.armour = A_ROBE;
        monk.c.dex_defense = -4;
        // The number of extra items grows with level, using integer division: level 1 needs 4
        // draws and level 17 needs 17 / 3 + 4 = 9.
        test::ScriptedDraws d(free_items(level / 3 + 4));
        fit_out(monk.c, false, d);
        EXPECT_EQ(monk.c.armour_class, ac) << level;
        EXPECT_EQ(monk.c.worn_armour_class, 10) << level;
    }
}

// Item 0 is a real piece of equipment and heads the fixed items, so only NONE ends the list.
std::vector<int> carried(const Character& c) {
    std::vector<int> out;
    for (auto e : c.equipment) {
        if (e == NONE) break;
        out.push_back(e);
    }
    return out;
}

TEST(FitOut, FixedItemsShieldThenExtraItemsDrawnAgainOverShieldsAndRepeats) {
    auto cleric = test::one(CLERIC, 2);
    cleric.c.armour = A_CHAIN;
    // level 2: 2 / 3 + 4 = 4 extra items
    test::ScriptedDraws d(items({E_WOODEN_SHIELD, 5, 1, 1, E_SHIELD, 21, 0, 13, 3}));
    fit_out(cleric.c, false, d);
    EXPECT_EQ(carried(cleric.c), (std::vector<int>{0, 5, 7, 8, 9, 20, E_SHIELD, 1, 21, 13, 3}));
    EXPECT_EQ(d.left(), 0u);

    // No shield: the extra items follow the fixed ones.
    auto thief = test::one(THIEF, 1);
    test::ScriptedDraws d2(items({2, 4, 6, 10}));
    fit_out(thief.c, false, d2);
    EXPECT_EQ(carried(thief.c), (std::vector<int>{0, 5, 7, 8, 9, 20, 2, 4, 6, 10}));
    EXPECT_EQ(thief.c.shield, NONE);
}

// Six fixed items, a shield and 20 / 3 + 4 = 10 extra ones make 17, so at this level the list has
// to hold an entry at index 16.
TEST(FitOut, ATwentiethLevelCharacterFillsAllSeventeenEntries) {
    auto fighter = test::one(FIGHTER, 20);
    test::ScriptedDraws d(items({1, 2, 3, 4, 6, 10, 11, 12, 13, 16}));
    fit_out(fighter.c, false, d);
    EXPECT_EQ(carried(fighter.c).size(), 17u);
    // Index and item number agree only by chance: the last scripted draw happens to be item 16.
    EXPECT_EQ(fighter.c.equipment[16], 16);
    EXPECT_EQ(d.left(), 0u);
}

struct ExtrasCase {
    const char* what;
    test::Built who;
    bool vornhalt;
    // Components is a count, holy holds the cleric's level, and the other three are flags.
    int components, tools, holy, spellbook, horse;
};

// Components are counted per class that needs them, so a cleric/magic-user or cleric/ranger has
// two. The holy symbol follows the cleric's own level and not the highest: a level 6 cleric who is
// also a level 7 thief gets 6. An assassin gains tools only from level 3.
TEST(FitOut, TheExtraItemLines) {
    test::Built cleric_thief;
    cleric_thief.classes({{CLERIC, 6}, {THIEF, 7}});
    test::Built cleric_mu;
    cleric_mu.classes({{CLERIC, 4}, {MAGIC_USER, 5}});
    test::Built fighter_mu_thief;
    fighter_mu_thief.classes({{FIGHTER, 2}, {MAGIC_USER, 2}, {THIEF, 2}});
    test::Built cleric_ranger;
    cleric_ranger.classes({{CLERIC, 3}, {RANGER, 3}});
    const ExtrasCase cases[] = {
        {"a cleric carries components and a holy symbol of its level", test::one(CLERIC, 5), false, 1, 0, 5, 0, 0},
        {"a cleric/thief adds picks and tools", cleric_thief, false, 1, 1, 6, 0, 0},
        {"a cleric/magic-user: two components, a symbol, a spellbook", cleric_mu, false, 2, 0, 4, 1, 0},
        {"a cleric/ranger: two components", cleric_ranger, false, 2, 0, 3, 0, 0},
        {"a fighter/magic-user/thief", fighter_mu_thief, false, 1, 1, 0, 1, 0},
        {"an assassin of level 2 has no tools", test::one(ASSASSIN, 2), false, 0, 0, 0, 0, 0},
        {"an assassin of level 3 has them", test::one(ASSASSIN, 3), false, 0, 1, 0, 0, 0},
        {"a druid", test::one(DRUID, 1), false, 1, 0, 0, 0, 0},
        {"an illusionist", test::one(ILLUSIONIST, 1), false, 1, 0, 0, 1, 0},
        {"a cavalier rides", test::one(CAVALIER, 1), false, 0, 0, 0, 0, 1},
        {"a paladin under the supplement rides", test::one(PALADIN, 1), true, 1, 0, 0, 0, 1},
        {"a paladin without it does not", test::one(PALADIN, 1), false, 1, 0, 0, 0, 0},
        {"a fighter carries none", test::one(FIGHTER, 1), false, 0, 0, 0, 0, 0},
    };
    for (auto k : cases) {
        // No row expects 9, so a field that fitting out forgets to write, even one that should be
        // 0, fails the comparison.
        k.who.c.spell_components = k.who.c.thieves_tools = k.who.c.holy_symbol = 9;
        k.who.c.carries_spellbook = k.who.c.horse_and_saddle = 9;
        // The extra items go by the highest class level. The cleric 6/thief 7 needs 7 / 3 + 4 = 6
        // draws.
        const int top = std::max({k.who.c.levels[0], k.who.c.levels[1], k.who.c.levels[2]});
        test::ScriptedDraws d(free_items(top / 3 + 4));
        fit_out(k.who.c, k.vornhalt, d);
        EXPECT_EQ(k.who.c.spell_components, k.components) << k.what;
        EXPECT_EQ(k.who.c.thieves_tools, k.tools) << k.what;
        EXPECT_EQ(k.who.c.holy_symbol, k.holy) << k.what;
        EXPECT_EQ(k.who.c.carries_spellbook, k.spellbook) << k.what;
        EXPECT_EQ(k.who.c.horse_and_saddle, k.horse) << k.what;
    }
}

// --- Movement ---------------------------------------------------------------------------

struct MoveCase {
    const char* what;
    test::Built who;
    int armour;
    int base, armoured;
};

// Base movement depends on class, level, race and sex; armoured movement also depends on what is
// worn. The female dark elven cavalier moves 15 instead of 12, but in plate both sexes are held to
// 6. Monks in a robe and the barbarian in leather keep their full higher rate.
TEST(Movement, BaseAndArmouredMovement) {
    auto dark_female = test::one(CAVALIER, 1);
    dark_female.race(ELF).subrace(DARK_ELF).female();
    auto dark_male = test::one(CAVALIER, 1);
    dark_male.race(ELF).subrace(DARK_ELF);
    auto high_female = test::one(CAVALIER, 1);
    high_female.race(ELF).subrace(HIGH_ELF).female();
    const MoveCase cases[] = {
        {"a 1st-level monk", test::one(MONK, 1), A_ROBE, 15, 15},
        {"a 16th-level monk", test::one(MONK, 16), A_ROBE, 30, 30},
        {"a 17th-level monk", test::one(MONK, 17), A_ROBE, 32, 32},
        {"a barbarian in leather", test::one(BARBARIAN, 1), A_LEATHER, 15, 15},
        {"a female dark elven cavalier", dark_female, A_PLATE, 15, 6},
        {"a male dark elven cavalier", dark_male, A_PLATE, 12, 6},
        {"a female high elven cavalier", high_female, A_BANDED, 12, 9},
        {"a robed magic-user", test::one(MAGIC_USER, 1), A_ROBE, 12, 12},
        {"a fighter in chain", test::one(FIGHTER, 1), A_CHAIN, 12, 9},
        {"a thief in padded armour", test::one(THIEF, 1), A_PADDED, 12, 9},
    };
    for (auto k : cases) {
        k.who.c.armour = static_cast<std::int16_t>(k.armour);
        // Stands in for the armour step, which stores this rate. It must be set before the call,
        // because the movement step reads the field and may raise it, as for a monk.
        k.who.c.armoured_move = armour_move[static_cast<std::size_t>(k.armour)];
        compute_movement(k.who.c);
        EXPECT_EQ(k.who.c.base_move, k.base) << k.what;
        EXPECT_EQ(k.who.c.armoured_move, k.armoured) << k.what;
    }
}

// --- Money ------------------------------------------------------------------------------

std::vector<Draw> level_roll(int sides, std::initializer_list<int> dice) {
    // The dice of one level's roll, each scripted as a separate die.
    std::vector<Draw> out;
    for (int r : dice) out.push_back(die(sides, r));
    return out;
}

// Each of the fighter's levels rolls 5d4 x 10. Five levels of 12 and five of 13 give 600 + 650 =
// 1250, a total chosen so that the shares do not come out even.
TEST(Money, TheCoinSplitOfA1250Total) {
    auto fighter = test::one(FIGHTER, 10);
    std::vector<Draw> script;
    for (int level = 0; level < 5; ++level) script = script + level_roll(4, {3, 3, 2, 2, 2});  // 12
    for (int level = 0; level < 5; ++level) script = script + level_roll(4, {3, 3, 3, 2, 2});  // 13
    // These two dice set the last two coins, separately from the total: 9 is added to each, so 1
    // gives 10 and 20 gives 29.
    script = script + std::vector<Draw>{die(20, 1), die(20, 20)};
    test::ScriptedDraws d(script);
    roll_money(fighter.c, d);
    // The first three are 3, 67 and 36 hundredths of 1250, rounded down: 37.5 becomes 37, 837.5
    // becomes 837, and 450 is exact.
    EXPECT_EQ(fighter.c.money, (std::array<std::int16_t, 5>{37, 837, 450, 10, 29}));
    EXPECT_EQ(d.left(), 0u);
}

// 4000 x 67 does not fit in 16 bits; the shares must still be right.
TEST(Money, TheLargestTotalIsSplitWithoutOverflow) {
    auto fighter = test::one(FIGHTER, 20);
    std::vector<Draw> script;
    // Twenty levels of five fours, times ten, make 4000. The product 268000 is too large for 16
    // bits, although the share of 2680 fits the field.
    for (int level = 0; level < 20; ++level) script = script + level_roll(4, {4, 4, 4, 4, 4});
    script = script + std::vector<Draw>{die(20, 20), die(20, 20)};
    test::ScriptedDraws d(script);
    roll_money(fighter.c, d);
    EXPECT_EQ(fighter.c.money, (std::array<std::int16_t, 5>{120, 2680, 1440, 29, 29}));
}

TEST(Money, TheFirstClassOfTheHighestLevelPays) {
    test::Built fighter_thief;
    fighter_thief.classes({{FIGHTER, 2}, {THIEF, 3}});
    // Six-sided dice in three pairs, because the level 3 thief pays and not the level 2 fighter,
    // whose dice are four-sided.
    std::vector<Draw> script = level_roll(6, {6, 6, 1, 1, 3, 3}) + std::vector<Draw>{die(20, 5), die(20, 6)};
    test::ScriptedDraws d(script);
    roll_money(fighter_thief.c, d);
    // 2d6 x 10 three times: 120 + 20 + 60 = 200
    EXPECT_EQ(fighter_thief.c.money, (std::array<std::int16_t, 5>{6, 134, 72, 14, 15}));

    test::Built tie;
    tie.classes({{CLERIC, 1}, {MAGIC_USER, 1}});
    // With equal levels the first class listed decides, so only the cleric's single roll of three
    // dice is scripted, followed by the two coin dice.
    test::ScriptedDraws d2(level_roll(6, {1, 1, 1}) + std::vector<Draw>{die(20, 1), die(20, 1)});
    roll_money(tie.c, d2);  // the cleric's 3d6 x 10: 30
    // 67 hundredths of 30 is 20.1, cut to 20.
    EXPECT_EQ(tie.c.money[1], 20);
    EXPECT_EQ(d2.left(), 0u);

    auto monk = test::one(MONK, 2);
    // The monk's roll is not multiplied by ten. Ten fours make 40, small enough for rounding down
    // to show in each share: 1.2, 26.8 and 14.4 become 1, 26 and 14.
    test::ScriptedDraws d3(level_roll(4, {4, 4, 4, 4, 4, 4, 4, 4, 4, 4}) + std::vector<Draw>{die(20, 1), die(20, 1)});
    roll_money(monk.c, d3);  // 5d4 x 1 twice: 40
    EXPECT_EQ(monk.c.money, (std::array<std::int16_t, 5>{1, 26, 14, 10, 10}));
}

}  // namespace
