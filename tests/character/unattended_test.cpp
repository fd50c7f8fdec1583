// Characters without a screen: given choices are kept or refused with what
// is allowed, and what is left out is drawn among what the rules permit.
#include "character/unattended.h"

#include <gtest/gtest.h>

#include "character/class_race.h"
#include "character/level_alignment.h"
#include "console/random.h"
#include "data/character_names.h"

namespace {

using namespace character;

// The program's generator behind the Draws interface.
class SeededDraws : public console::Draws {
public:
    explicit SeededDraws(std::uint32_t seed) { random_.set_state(seed); }
    int random_below(int n) override { return static_cast<int>(static_cast<long>(random_.draw()) * n / 32768); }
    int roll_die(int n) override { return random_below(n) + 1; }

private:
    console::Random random_;
};

struct RefusalCase {
    const char* what;
    Choices choices;
    bool supplement;
    const char* refusal;
};

Choices with(std::int16_t cls, std::int16_t race = NONE) {
    Choices c;
    c.class_choice = cls;
    c.race = race;
    return c;
}

std::vector<RefusalCase> refusal_cases() {
    std::vector<RefusalCase> cases;
    cases.push_back({"halfling paladin", with(PALADIN, HALFLING), false,
                     "a HALFLING cannot be a PALADIN: a PALADIN may be HUMAN"});
    cases.push_back({"cavalier without the supplement", with(CAVALIER), false,
                     "CAVALIER is a class of the VORNHALT supplement: give --supplement"});
    Choices high = with(FIGHTER, GNOME);
    high.levels = {99};
    cases.push_back({"level over the race's limit", high, false, ""});
    Choices two = with(FIGHTER);
    two.levels = {3, 3};
    cases.push_back({"two levels for one class", two, false, "a FIGHTER needs 1 level, one per class, as N/N"});
    Choices monk = with(MONK);
    monk.alignment = CHAOTIC_EVIL;
    cases.push_back({"monk of a refused alignment", monk, false,
                     "a MONK cannot be CHAOTIC EVIL: a MONK may be LAWFUL GOOD, LAWFUL NEUTRAL or LAWFUL EVIL"});
    Choices weak = with(PALADIN);
    weak.scores = std::array<std::int16_t, ABILITY_COUNT>{3, 3, 3, 3, 3, 3};
    cases.push_back({"scores below the class's needs", weak, false,
                     "those scores, with the racial adjustments, do not meet the requirements for a PALADIN"});
    Choices subrace = with(FIGHTER, HUMAN);
    subrace.subrace = static_cast<std::int16_t>(subrace_by_name("STOUT"));
    cases.push_back({"subrace of a human", subrace, false, "only a halfling or an elven cavalier has a subrace"});
    Choices wrong_list = with(FIGHTER, HALFLING);
    wrong_list.subrace = static_cast<std::int16_t>(subrace_by_name("GRAY"));
    cases.push_back({"an elven subrace for a halfling", wrong_list, false,
                     "a HALFLING FIGHTER is of subrace HAIRFOOT, TALLFELLOW or STOUT"});
    return cases;
}

TEST(Unattended, RefusedChoicesNameWhatIsAllowed) {
    for (const RefusalCase& rc : refusal_cases()) {
        Character c;
        SeededDraws d(7);
        std::optional<std::string> refusal = generate_unattended(c, rc.choices, rc.supplement, d);
        ASSERT_TRUE(refusal.has_value()) << rc.what;
        if (*rc.refusal != '\0') {
            EXPECT_EQ(*refusal, rc.refusal) << rc.what;
        } else {
            EXPECT_NE(refusal->find("may have a level from 1 to"), std::string::npos) << *refusal;
        }
    }
}

TEST(Unattended, WhatIsLeftOutIsDrawnAmongWhatTheRulesPermit) {
    for (bool supplement : {false, true}) {
        for (bool multi : {false, true}) {
            for (std::uint32_t seed = 0; seed < 300; ++seed) {
                Choices choices;
                choices.multi_classed = multi;
                Character c;
                SeededDraws d(seed);
                ASSERT_FALSE(generate_unattended(c, choices, supplement, d).has_value()) << seed;
                EXPECT_LT(c.class_choice, class_menu(multi, supplement).entries);
                const int forced = forced_race(c, supplement);
                if (forced != NONE) {
                    EXPECT_EQ(c.race, forced);
                } else {
                    EXPECT_TRUE(permitted_races(c, supplement) & (1 << c.race)) << seed;
                }
                for (int i = 0; i < class_count(c); ++i) {
                    EXPECT_GE(c.levels[static_cast<std::size_t>(i)], 1);
                    EXPECT_LE(c.levels[static_cast<std::size_t>(i)], level_limit(c, i, supplement));
                }
                const AlignmentChoice a = permitted_alignments(c);
                if (a.forced != NONE) {
                    EXPECT_EQ(c.alignment, a.forced);
                } else {
                    EXPECT_TRUE(a.allowed & (1 << c.alignment)) << seed;
                }
                EXPECT_TRUE(c.sex == MALE || c.sex == FEMALE);
                if (c.race == HALFLING) {
                    EXPECT_GE(c.subrace, 0);
                    EXPECT_LT(c.subrace, 3);
                }
            }
        }
    }
}

TEST(Unattended, GivenChoicesAreKeptAndARandomClassAdmitsThem) {
    for (std::uint32_t seed = 0; seed < 200; ++seed) {
        Choices choices;
        choices.race = HALFLING;
        choices.alignment = LAWFUL_GOOD;
        choices.sex = FEMALE;
        Character c;
        SeededDraws d(seed);
        ASSERT_FALSE(generate_unattended(c, choices, false, d).has_value()) << seed;
        EXPECT_EQ(c.race, HALFLING);
        EXPECT_EQ(c.alignment, LAWFUL_GOOD);
        EXPECT_EQ(c.sex, FEMALE);
    }
    Choices fixed = with(FIGHTER, DWARF);
    fixed.levels = {4};
    fixed.scores = std::array<std::int16_t, ABILITY_COUNT>{17, 10, 10, 12, 15, 9};
    Character c;
    SeededDraws d(1);
    ASSERT_FALSE(generate_unattended(c, fixed, false, d).has_value());
    EXPECT_EQ(c.levels[0], 4);
    EXPECT_EQ(c.abilities[STRENGTH], 17);
    EXPECT_EQ(c.abilities[CONSTITUTION], 16) << "a dwarf's constitution goes up by one";
    EXPECT_EQ(c.abilities[CHARISMA], 8) << "and his charisma down by one";
}

TEST(Unattended, ASubraceNamedAloneNamesItsRace) {
    Choices choices;
    choices.subrace = static_cast<std::int16_t>(subrace_by_name("tallfellow"));
    Character c;
    SeededDraws d(3);
    ASSERT_FALSE(generate_unattended(c, choices, false, d).has_value());
    EXPECT_EQ(c.race, HALFLING);
    EXPECT_EQ(c.subrace, TALLFELLOW);

    choices.subrace = static_cast<std::int16_t>(subrace_by_name("DARK"));
    SeededDraws d2(3);
    ASSERT_FALSE(generate_unattended(c, choices, true, d2).has_value());
    EXPECT_EQ(c.classes[0], CAVALIER) << "only a cavalier of the elves has a subrace";
    EXPECT_EQ(c.race, ELF);
    EXPECT_EQ(c.subrace, DARK_ELF);
}

TEST(Unattended, NamesAreFoundWhateverTheirCaseAndSpelling) {
    EXPECT_EQ(class_by_name("magic-user"), MAGIC_USER);
    EXPECT_EQ(class_by_name("Magic_User"), MAGIC_USER);
    EXPECT_EQ(class_by_name("wizard"), NONE);
    EXPECT_EQ(combination_by_name("thief/fighter"), combination_by_name("FIGHTER/THIEF"));
    EXPECT_EQ(std::string(data::class_names[static_cast<std::size_t>(data::COMBINATION_NAMES +
                                                                     combination_by_name("thief/magic-user/fighter"))]),
              "FIGHTER/MAGIC-USER/THIEF");
    EXPECT_EQ(combination_by_name("paladin/thief"), NONE);
    EXPECT_EQ(combination_by_name("fighter"), NONE);
    EXPECT_EQ(race_by_name("half-orc"), HALF_ORC);
    EXPECT_EQ(alignment_by_name("lawful-good"), LAWFUL_GOOD);
    EXPECT_EQ(alignment_by_name("CE"), CHAOTIC_EVIL);
    EXPECT_EQ(alignment_by_name("n"), NEUTRAL);
    EXPECT_EQ(alignment_by_name("good"), NONE);
    EXPECT_EQ(sex_by_name("f"), FEMALE);
    EXPECT_EQ(subrace_by_name("high"), 5);
}

}  // namespace
