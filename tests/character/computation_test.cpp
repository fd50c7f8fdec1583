/*
 * Runs the whole pass, compute_character, on built characters. Scripted draws pin the order and
 * size of every draw for one fighter, so moving a step breaks that test even when the results stay
 * plausible. Seeded draws then take the pass over the class lists and races, where check() tests
 * ranges and relations between fields instead of exact values. Lists in the record end at NONE,
 * and entries() turns them into vectors for those checks.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "character/computation.h"
#include "character_builder.h"
#include "seeded_characters.h"
#include "data/character_names.h"
#include "data/languages.h"
#include "data/outfit.h"
#include "data/secondary_skills.h"
#include "data/spells.h"
#include "support/scripted_draws.h"

namespace {

using namespace character;
using test::below;
using test::die;
using test::Draw;

// The pass in its fixed order, draw for draw, for a first-level human fighter.
TEST(ComputationPass, DrawsInTheOrderOfItsSteps) {
    auto b = test::one(FIGHTER, 1);
    b.scores(18, 12, 10, 16, 15, 9).exceptional(100, 5).alignment(LAWFUL_NEUTRAL);
    // Each entry gives the size of a draw and its result; below() counts from 0 and die() from 1.
    // The two weapon draws are out of 4, the number of proficiencies drawn just before them.
    std::vector<Draw> script{
        below(100, 50),                                  // height: the base
        below(100, 50),                                  // weight: the base
        die(10, 7),                                      // hit points: d10 + 1
        below(10, 2), below(10, 3), below(10, 4), below(10, 9),  // four proficiencies
        below(4, 3), below(4, 0),                        // in hand, second
        below(6, 5),                                     // armour: plate
        below(22, 1), below(22, 2), below(22, 3), below(22, 4),  // extra items
        below(85, 15), below(85, 20), below(85, 37),     // three random tongues
        below(100, 0),                                   // secondary skill
        die(4, 4), die(4, 4), die(4, 4), die(4, 4), die(4, 4),  // money: 5d4 x 10
        die(20, 1), die(20, 2),                          // silver, copper
    };
    test::ScriptedDraws d(script);
    compute_character(b.c, false, d);
    EXPECT_EQ(d.left(), 0u);

    const Character& c = b.c;
    EXPECT_EQ(c.strength_to_hit, 3);
    EXPECT_EQ(c.strength_damage, 6);
    EXPECT_EQ(c.height, 72);
    EXPECT_EQ(c.weight, 175);
    EXPECT_EQ(c.hit_points, 8);
    EXPECT_EQ(c.weapon_in_hand, data::W_LANCE);
    EXPECT_EQ(c.second_weapon, data::W_LONGSWORD);
    EXPECT_EQ(c.armour, data::A_PLATE);
    EXPECT_EQ(c.worn_armour_class, 3);
    EXPECT_EQ(c.armour_class, 0);  // 3 - 1 shield - 2 dexterity
    EXPECT_EQ(c.thac0, 17);        // 20 - 3
    EXPECT_EQ(c.saving_throws, (std::array<std::int16_t, 5>{14, 15, 16, 17, 17}));
    EXPECT_EQ(c.languages[0], data::LANG_COMMON);
    EXPECT_EQ(c.languages[1], ALIGNMENT_TONGUE + LAWFUL_NEUTRAL);
    EXPECT_EQ(c.languages[4], data::LANG_GOBLIN);
    // Common, the alignment tongue and the three random ones fill indexes 0 to 4, so the end mark
    // stands at 5.
    EXPECT_EQ(c.languages[5], NONE);
    EXPECT_EQ(c.secondary_skills[0], 0);
    EXPECT_EQ(c.base_move, 12);
    EXPECT_EQ(c.armoured_move, 6);
    // The last two are 9 + d20: the scripted 1 and 2 give 10 and 11.
    EXPECT_EQ(c.money, (std::array<std::int16_t, 5>{6, 134, 72, 10, 11}));
    EXPECT_EQ(c.spell_slots[0][0], 0);
    EXPECT_EQ(c.spellbook_kind, NONE);
}

// A paladin under the supplement is outfitted as a cavalier throughout.
TEST(ComputationPass, APaladinUnderTheSupplementRidesOutAsACavalier) {
    auto b = test::one(PALADIN, 1);
    b.scores(17, 10, 13, 12, 14, 17).alignment(LAWFUL_GOOD);
    test::SeededDraws d(7);
    compute_character(b.c, true, d);
    EXPECT_EQ(b.c.proficiencies[0], data::W_LANCE);
    EXPECT_EQ(b.c.proficiencies[1], data::W_LONGSWORD);
    EXPECT_EQ(b.c.proficiencies[2], data::W_BROADSWORD);
    EXPECT_EQ(b.c.weapon_in_hand, data::W_LANCE);
    // The armour checks rest on the numeric order of the constants; renumbering them would change
    // what is tested.
    EXPECT_GE(b.c.armour, data::A_BANDED);
    EXPECT_EQ(b.c.horse_and_saddle, 1);

    // The same record again, now without the supplement: the horse must go back to 0, so the pass
    // has to clear what an earlier one left.
    compute_character(b.c, false, d);
    EXPECT_EQ(b.c.horse_and_saddle, 0);
    EXPECT_LE(b.c.armour, data::A_PLATE);
    EXPECT_GE(b.c.armour, data::A_CHAIN);
}

// --- Many seeded characters ------------------------------------------------------------

template <typename List>
std::vector<int> entries(const List& list) {
    // Stops at the first NONE, or at the end of the array if there is none. A result as long as
    // the array therefore means a missing end mark, which the size checks in check() look for.
    std::vector<int> out;
    for (auto e : list) {
        if (e == NONE) break;
        out.push_back(e);
    }
    return out;
}

bool distinct(const std::vector<int>& v) { return std::set<int>(v.begin(), v.end()).size() == v.size(); }

// Has to return void, since the ASSERT macros leave by a plain return. They end this check only;
// the calling loop goes on with the next character.
void check(const Character& c, bool vornhalt, const std::string& who) {
    SCOPED_TRACE(who);
    EXPECT_GE(c.hit_points, 1);
    EXPECT_GT(c.height, 0);
    EXPECT_GT(c.weight, 0);

    const auto tongues = entries(c.languages);
    ASSERT_LT(tongues.size(), c.languages.size());
    EXPECT_TRUE(distinct(tongues));
    for (int t : tongues) EXPECT_TRUE(t >= 0 && t < ALIGNMENT_TONGUE + ALIGNMENT_COUNT) << t;
    EXPECT_EQ(tongues[0], data::LANG_COMMON);

    EXPECT_TRUE(c.secondary_skills[0] >= 0 && c.secondary_skills[0] < data::SECONDARY_SKILL_COUNT);
    // The second skill is optional. When there is one, both must be real skills and differ.
    if (c.secondary_skills[1] != NONE) {
        EXPECT_NE(c.secondary_skills[0], data::SKILL_NONE);
        EXPECT_NE(c.secondary_skills[1], data::SKILL_NONE);
        EXPECT_NE(c.secondary_skills[0], c.secondary_skills[1]);
    }

    const auto weapons = entries(c.proficiencies);
    ASSERT_FALSE(weapons.empty());
    ASSERT_LT(weapons.size(), c.proficiencies.size());
    EXPECT_TRUE(distinct(weapons));
    for (int w : weapons) EXPECT_TRUE(w >= 0 && w < data::WEAPON_COUNT) << w;
    EXPECT_NE(std::find(weapons.begin(), weapons.end(), c.weapon_in_hand), weapons.end());
    if (weapons.size() >= 2) {
        EXPECT_NE(std::find(weapons.begin(), weapons.end(), c.second_weapon), weapons.end());
        EXPECT_NE(c.second_weapon, c.weapon_in_hand);
    } else {
        EXPECT_EQ(c.second_weapon, NONE);
    }

    EXPECT_TRUE(c.armour >= 0 && c.armour < data::ARMOUR_COUNT);
    const auto items = entries(c.equipment);
    EXPECT_TRUE(distinct(items));
    for (std::size_t i = 0; i < items.size(); ++i) {
        EXPECT_TRUE(items[i] >= 0 && items[i] < data::EQUIPMENT_COUNT);
        // entries() keeps positions, so i is also the index in c.equipment; a shield may stand at
        // index 6 only.
        const bool shield = items[i] == data::E_SHIELD || items[i] == data::E_WOODEN_SHIELD;
        EXPECT_TRUE(!shield || i == 6) << "a shield drawn as an extra item";
    }
    EXPECT_GE(c.armour_class, -10);
    EXPECT_LE(c.armour_class, 14);

    // The THAC0 cases reach both bounds: 1 for a 20th-level fighter with +3, and 23 for a
    // first-level magic-user with -3.
    EXPECT_GE(c.thac0, 1);
    EXPECT_LE(c.thac0, 23);
    for (auto s : c.saving_throws) EXPECT_TRUE(s >= 0 && s <= 20) << s;

    // For other classes the pass leaves these fields as they were, so their values say nothing.
    if (has_class(c, THIEF) || has_class(c, ASSASSIN) || has_class(c, MONK)) {
        for (auto s : c.thief_skills) EXPECT_TRUE(s >= 0 && s <= 150) << s;  // 125 + 10 + 15 at most
        EXPECT_LE(c.thief_skills[6], 99);
        EXPECT_TRUE(c.climb_tenths >= 0 && c.climb_tenths <= 9);
    }

    for (const auto& row : c.spell_slots) {
        for (auto n : row) EXPECT_TRUE(n >= 0 && n <= 12) << n;
    }
    if (c.spellbook_kind != NONE) {
        EXPECT_TRUE(c.spellbook_kind >= 0 && c.spellbook_kind <= 2);
        for (std::size_t j = 0; j < SPELL_LEVELS; ++j) {
            const auto t = static_cast<std::size_t>(c.spellbook_kind + (vornhalt ? data::SPELLBOOK_VORNHALT_ROWS : 0));
            // A negative size counts as an empty list, and then every slot of that level must be
            // -1.
            const int count = std::max(0, static_cast<int>(data::spellbook_list_size[t][j]));
            for (int s = 0; s < SPELLBOOK_SLOTS; ++s) {
                const int v = c.spellbook[j][static_cast<std::size_t>(s)];
                EXPECT_TRUE(v == 0 || v == -1);
                // With a list of 10, slots 0 to 9 may hold 0 or -1, and slots from 10 on must hold
                // -1.
                if (s >= count) {
                    EXPECT_EQ(v, -1) << "a spell beyond its level's list";
                }
            }
        }
    }

    EXPECT_GE(c.base_move, 12);
    EXPECT_GE(c.armoured_move, 6);
    for (int i = 0; i < 3; ++i) EXPECT_GE(c.money[static_cast<std::size_t>(i)], 0);
    EXPECT_TRUE(c.money[3] >= 10 && c.money[3] <= 29);
    EXPECT_TRUE(c.money[4] >= 10 && c.money[4] <= 29);
}

TEST(ComputationPass, EveryClassCombinationAndRaceEndsWithEveryValueInRange) {
    unsigned seed = 1;
    for (const test::ClassList& l : test::every_class_list()) {
        const std::vector<int>& classes = l.classes;
        for (int race = 0; race < RACE_COUNT; ++race) {
            for (int round = 0; round < 12; ++round) {
                // One stream builds the character and then feeds the pass, so the seed alone
                // repeats the round. It is incremented here, hence the seed - 1 in the text.
                test::SeededDraws d(seed++);
                test::Built b;
                std::string who = "seed " + std::to_string(seed - 1) + ":";
                // classes() takes an initializer_list, which cannot be made from a vector at run
                // time. It gets an empty one, and the loop fills the class and level arrays and
                // the fighter flag by hand.
                std::initializer_list<std::pair<int, int>> none{};
                b.classes(none);
                for (std::size_t i = 0; i < classes.size(); ++i) {
                    const int cls = classes[i];
                    b.c.classes[i] = static_cast<std::int16_t>(cls);
                    b.c.levels[i] = static_cast<std::int16_t>(1 + d.random_below(test::top_level(cls)));
                    if (test::fighter_type(cls)) b.c.has_fighter_class = 1;
                    who += std::string(" ") + data::class_names[static_cast<std::size_t>(cls)] + " " +
                           std::to_string(b.c.levels[i]);
                }
                b.race(race).alignment(d.random_below(ALIGNMENT_COUNT)).subrace(d.random_below(3));
                if (d.random_below(2)) b.female();
                for (int a = 0; a < ABILITY_COUNT; ++a) b.score(a, 3 + d.random_below(16));
                // Replaces two of the scores just drawn, so it must follow the loop: dexterity now
                // runs from 9 to 19 and constitution from 3 to 19, past the loop's highest of 18.
                b.score(DEXTERITY, 9 + d.random_below(11)).score(CONSTITUTION, 3 + d.random_below(17));
                const int percent = 1 + d.random_below(100);
                // Percentiles 1-50, 51-75, 76-90, 91-99 and 100 give brackets 1 to 5. They are set
                // whatever the strength, so the pass also meets a percentile beside a score below
                // 18.
                b.exceptional(percent, percent <= 50 ? 1 : percent <= 75 ? 2 : percent <= 90 ? 3 : percent <= 99 ? 4 : 5);
                const bool vornhalt = d.random_below(2) == 1;
                compute_character(b.c, vornhalt, d);
                check(b.c, vornhalt, who + " " + data::race_names[static_cast<std::size_t>(race)]);
                // The same record computed again overwrites everything it owns.
                compute_character(b.c, vornhalt, d);
                check(b.c, vornhalt, who + " again");
            }
        }
    }
}

}  // namespace
