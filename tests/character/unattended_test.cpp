// Characters without a screen: given choices are kept or refused with what
// is allowed, and what is left out is drawn among what the rules permit.
#include "character/unattended.h"

#include <gtest/gtest.h>

#include "character/class_race.h"
#include "character/level_alignment.h"
#include "draws/random.h"
#include "data/character_names.h"

namespace {

using namespace character;

// The program's generator behind the Draws interface.
class SeededDraws : public draws::Draws {
public:
    // The whole run follows from the seed: two SeededDraws given the same number hand out the same
    // draws, so a failure that prints its seed can be repeated.
    explicit SeededDraws(std::uint32_t seed) { random_.seed(seed); }
    // A draw lies in 0 to 32767, so scaling by n / 32768 lands in 0 to n - 1. With n = 6, draw
    // 5461 gives 32766 / 32768 = 0, 5462 gives 1 and 32767 gives 5. Multiplying before dividing
    // matters, since the integer quotient draw / 32768 would be 0 each time.
    int random_below(int n) override { return static_cast<int>(static_cast<long>(random_.draw()) * n / 32768); }
    int roll_die(int n) override { return random_below(n) + 1; }

private:
    // Each instance holds its own generator state, so a second SeededDraws in the same test does
    // not shift the draws of the first.
    draws::Random random_;
};

// The refusal is compared as a whole text, so a change in wording, article or order of the listed
// names breaks the case. The field what appears only in failure output.
struct RefusalCase {
    const char* what;
    Choices choices;
    bool supplement;
    const char* refusal;
};

// Sets class and race and leaves every other field at its default, which stands for a choice not
// given. A race of NONE likewise leaves the race open.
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
    cases.push_back({"elven illusionist: an before a vowel", with(ILLUSIONIST, ELF), false,
                     "an ELF cannot be an ILLUSIONIST: an ILLUSIONIST may be GNOME or HUMAN"});
    cases.push_back({"cavalier without the supplement", with(CAVALIER), false,
                     "CAVALIER is a class of the VORNHALT supplement: give --supplement"});
    // The range in the message is the one for the race and class fixed here, with the scores left
    // open, so 6 is the highest level a gnome fighter can be given.
    Choices high = with(FIGHTER, GNOME);
    high.levels = {99};
    cases.push_back({"level over the race's limit", high, false, "a GNOME FIGHTER may have a level from 1 to 6, not 99"});
    // The number of levels has to match the number of classes. FIGHTER is one class, so two levels
    // are refused although 3 alone would be a permissible level.
    Choices two = with(FIGHTER);
    two.levels = {3, 3};
    cases.push_back({"two levels for one class", two, false, "a FIGHTER needs 1 level, one per class, as N/N"});
    Choices monk = with(MONK);
    monk.alignment = CHAOTIC_EVIL;
    cases.push_back({"monk of a refused alignment", monk, false,
                     "a MONK cannot be CHAOTIC EVIL: a MONK may be LAWFUL GOOD, LAWFUL NEUTRAL or LAWFUL EVIL"});
    // No race is given, so the refusal has to hold whichever race is drawn: adjustments to scores
    // of 3 do not lift them to a paladin's needs.
    Choices weak = with(PALADIN);
    weak.scores = std::array<std::int16_t, ABILITY_COUNT>{3, 3, 3, 3, 3, 3};
    cases.push_back({"scores below the class's needs", weak, false,
                     "those scores, with the racial adjustments, do not meet the requirements for a PALADIN"});
    // STOUT is a real subrace, so the name lookup succeeds and it is the human race that causes
    // the refusal.
    Choices subrace = with(FIGHTER, HUMAN);
    subrace.subrace = static_cast<std::int16_t>(subrace_by_name("STOUT"));
    cases.push_back({"subrace of a human", subrace, false, "only a halfling or an elven cavalier has a subrace"});
    // Here the race does have subraces, but GRAY is not among them, so the message lists the
    // halfling ones instead of saying that no subrace applies.
    Choices wrong_list = with(FIGHTER, HALFLING);
    wrong_list.subrace = static_cast<std::int16_t>(subrace_by_name("GRAY"));
    cases.push_back({"an elven subrace for a halfling", wrong_list, false,
                     "a HALFLING FIGHTER is of subrace HAIRFOOT, TALLFELLOW or STOUT"});
    return cases;
}

TEST(Unattended, RefusedChoicesNameWhatIsAllowed) {
    for (const RefusalCase& rc : refusal_cases()) {
        Character c;
        // Character and generator are made anew for each case, so no case depends on the draws or
        // results of the one before.
        SeededDraws d(7);
        std::optional<std::string> refusal = generate_unattended(c, rc.choices, rc.supplement, d);
        // A returned text means refusal and an empty optional means success. The ASSERT has to
        // come first because the next line dereferences the optional.
        ASSERT_TRUE(refusal.has_value()) << rc.what;
        EXPECT_EQ(*refusal, rc.refusal) << rc.what;
    }
}

TEST(Unattended, WhatIsLeftOutIsDrawnAmongWhatTheRulesPermit) {
    for (bool supplement : {false, true}) {
        for (bool multi : {false, true}) {
            // Four combinations of the two flags with 300 seeds each make 1200 characters, enough
            // to reach many different draws of class, race and alignment.
            for (std::uint32_t seed = 0; seed < 300; ++seed) {
                Choices choices;
                choices.multi_classed = multi;
                Character c;
                SeededDraws d(seed);
                ASSERT_FALSE(generate_unattended(c, choices, supplement, d).has_value()) << seed;
                // class_choice is an index into the menu for this pair of flags, so its upper
                // bound has to be asked with the same flags the character was made with.
                EXPECT_LT(c.class_choice, class_menu(multi, supplement).entries);
                // Some characters leave no choice of race. The mask of permitted races is
                // consulted only when none is forced, and the alignment below follows the same
                // pattern.
                const int forced = forced_race(c, supplement);
                if (forced != NONE) {
                    EXPECT_EQ(c.race, forced);
                } else {
                    // The mask has one bit per race, at the position of the race's number: race 3
                    // is permitted when the mask contains 1 << 3 = 8.
                    EXPECT_TRUE(permitted_races(c, supplement) & (1 << c.race)) << seed;
                }
                for (int i = 0; i < class_count(c); ++i) {
                    EXPECT_GE(c.levels[static_cast<std::size_t>(i)], 1);
                    // The limit is asked of the finished character, for class i of class_count,
                    // because it depends on race, subrace, sex and scores as well as on the class.
                    EXPECT_LE(c.levels[static_cast<std::size_t>(i)], level_limit(c, i, supplement));
                }
                const AlignmentChoice a = permitted_alignments(c);
                if (a.forced != NONE) {
                    EXPECT_EQ(c.alignment, a.forced);
                } else {
                    EXPECT_TRUE(a.allowed & (1 << c.alignment)) << seed;
                }
                EXPECT_TRUE(c.sex == MALE || c.sex == FEMALE);
                // The three halfling subraces are numbered 0 to 2, so a halfling left with NONE or
                // given an elven subrace fails here.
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
        // The class is left open while race and alignment are fixed. A class drawn without regard
        // to them, such as a paladin for this halfling, would end in a refusal for some seeds.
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
    // Scores are given as rolled and the racial adjustments come afterwards: the fifth, 15,
    // becomes 16, the last, 9, becomes 8, and the strength of 17 stays as given.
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

    // The supplement has to be on here: a dark elf needs a cavalier, and that class is refused
    // without it. The character still holds the halfling from the first call, so class, race and
    // subrace must all be written anew.
    choices.subrace = static_cast<std::int16_t>(subrace_by_name("DARK"));
    SeededDraws d2(3);
    ASSERT_FALSE(generate_unattended(c, choices, true, d2).has_value());
    EXPECT_EQ(c.classes[0], CAVALIER) << "only a cavalier of the elves has a subrace";
    EXPECT_EQ(c.race, ELF);
    EXPECT_EQ(c.subrace, DARK_ELF);
}

// Levels asked for: what is left to chance is drawn again until the level
// is allowed; a level no draw reaches is refused with the highest one for
// what was fixed.
struct LevelCase {
    const char* what;
    Choices choices;
    bool supplement;
    const char* refusal;  // empty: reached by every seed
};

// The flag multi decides how cls is read: as the number of a single class or as the number of a
// combination. A combination passed without it would name some other class.
Choices levels(std::vector<int> wanted, std::int16_t cls = NONE, std::int16_t race = NONE, bool multi = false) {
    Choices c = with(cls, race);
    c.levels = std::move(wanted);
    c.multi_classed = multi;
    return c;
}

std::vector<LevelCase> level_cases() {
    // An unknown combination gives NONE, which Choices reads as a class left open. A misspelt name
    // here would therefore quietly turn a case into one with a drawn class.
    const auto fm = static_cast<std::int16_t>(combination_by_name("FIGHTER/MAGIC-USER"));
    const auto ft = static_cast<std::int16_t>(combination_by_name("FIGHTER/THIEF"));
    const auto fi = static_cast<std::int16_t>(combination_by_name("FIGHTER/ILLUSIONIST"));
    // Refusals of several levels go from left to right. For fighter/magic-user 9/12 the 9 already
    // exceeds 8, the best any race has, so the fighter level is named. For 8/11 the 8 can be
    // reached, but the race that reaches it stops at 8 as magic-user, so the second level is named
    // with the first held fixed.
    std::vector<LevelCase> cases = {
        // An elf fighter of 6 or 7 needs STR 17 or 18: the scores are drawn again.
        {"elf fighter 6", levels({6}, FIGHTER, ELF), false, ""},
        {"elf fighter 7", levels({7}, FIGHTER, ELF), false, ""},
        {"elf fighter 8", levels({8}, FIGHTER, ELF), false, "an ELF FIGHTER may have a level from 1 to 7, not 8"},
        // Nothing fixed but the level: a class and race that reach it.
        {"level 15", levels({15}), false, ""},
        {"level 20 under the supplement", levels({20}), true, ""},
        {"level 21", levels({21}), false, "a character may have a level from 1 to 20, not 21"},
        {"an elf of level 11", levels({11}, NONE, ELF), false, ""},
        {"an elf of level 21", levels({21}, NONE, ELF), false, "an ELF character may have a level from 1 to 20, not 21"},
        {"gnome illusionist 7 needs DEX and INT 18", levels({7}, ILLUSIONIST, GNOME), false, ""},
        {"an illusionist of level 8, the race drawn", levels({8}, ILLUSIONIST), false, ""},
        {"elf assassin 11", levels({11}, ASSASSIN, ELF), false, "an ELF ASSASSIN may have a level from 1 to 10, not 11"},
        // A hairfoot fighter loses two levels whatever his strength.
        {"a halfling fighter of 5: a subrace that reaches it", levels({5}, FIGHTER, HALFLING), false, ""},
        {"a halfling fighter of 6", levels({6}, FIGHTER, HALFLING), false,
         "a HALFLING FIGHTER may have a level from 1 to 5, not 6"},
        {"a hairfoot fighter of 5", [] {
             // The lambda is called on the spot, because levels() has no parameter for subrace,
             // sex or scores and the table needs a finished Choices.
             Choices c = levels({5}, FIGHTER, HALFLING);
             c.subrace = static_cast<std::int16_t>(subrace_by_name("HAIRFOOT"));
             return c;
         }(), false, "a HAIRFOOT HALFLING FIGHTER may have a level from 1 to 4, not 5"},
        {"a monk of 18", levels({18}, MONK), false, "a MONK may have a level from 1 to 17, not 18"},
        // Combinations: each class its own level, drawn together.
        {"elf fighter/magic-user 7/11", levels({7, 11}, fm, ELF, true), false, ""},
        {"fighter/magic-user 8/8: a half-elf", levels({8, 8}, fm, NONE, true), false, ""},
        {"fighter/magic-user 7/11: an elf", levels({7, 11}, fm, NONE, true), false, ""},
        {"fighter/magic-user 8/11: no race has both", levels({8, 11}, fm, NONE, true), false,
         "a FIGHTER/MAGIC-USER of FIGHTER level 8 may have a MAGIC-USER level from 1 to 8, not 11"},
        {"fighter/magic-user 9/12", levels({9, 12}, fm, NONE, true), false,
         "a FIGHTER/MAGIC-USER may have a FIGHTER level from 1 to 8, not 9"},
        {"fighter/thief 10/20", levels({10, 20}, ft, NONE, true), false,
         "a FIGHTER/THIEF of FIGHTER level 10 may have a THIEF level from 1 to 7, not 20"},
        {"fighter/illusionist 6/7", levels({6, 7}, fi, NONE, true), false, ""},
        {"two levels, the combination drawn", levels({8, 8}, NONE, NONE, true), false, ""},
        {"two levels of 20", levels({20, 20}, NONE, NONE, true), false,
         "a multi-classed character may have a first level from 1 to 11, not 20"},
        {"magic-user 11 and thief 20: an elf", levels({11, 20}, NONE, NONE, true), false, ""},
        {"three classes: an elf fighter/magic-user/thief", levels({7, 11, 20}, NONE, NONE, true), false, ""},
        {"three classes of 8, 9 and 1", levels({8, 9, 1}, NONE, NONE, true), false,
         "a multi-classed character of first level 8 may have a second level from 1 to 8, not 9"},
        {"a female elf fighter", [] {
             Choices c = levels({7}, FIGHTER, ELF);
             c.sex = FEMALE;
             return c;
         }(), false, "a FEMALE ELF FIGHTER may have a level from 1 to 5, not 7"},
        {"scores given fix the limit", [] {
             // With the scores given there is nothing to draw again: strength 16 holds an elf
             // fighter to level 5, while the same choice without scores reaches 6 and 7.
             Choices c = levels({6}, FIGHTER, ELF);
             c.scores = std::array<std::int16_t, ABILITY_COUNT>{16, 10, 10, 10, 10, 10};
             return c;
         }(), false, "an ELF FIGHTER may have a level from 1 to 5, not 6"},
        {"two levels for one class", levels({3, 3}, FIGHTER), false, "a FIGHTER needs 1 level, one per class, as N/N"},
        {"two levels, no class given", levels({3, 3}), false, "a character of one class has 1 level, not 2"},
        {"three levels for a dwarf", levels({3, 3, 3}, NONE, DWARF, true), false,
         "no combination of 3 classes admits the race, subrace and alignment asked for"},
        // Choices refused for another reason are named as without a level.
        {"a halfling paladin of 3", levels({3}, PALADIN, HALFLING), false,
         "a HALFLING cannot be a PALADIN: a PALADIN may be HUMAN"},
        {"a paladin of 3 with scores of 3", [] {
             // Level 3 is not the obstacle here, so the message has to speak of the scores and not
             // offer a range of levels.
             Choices c = levels({3}, PALADIN);
             c.scores = std::array<std::int16_t, ABILITY_COUNT>{3, 3, 3, 3, 3, 3};
             return c;
         }(), false, "those scores, with the racial adjustments, do not meet the requirements for a PALADIN"},
        {"a level of 0", levels({0}, FIGHTER), false, "a level is at least 1, not 0"},
    };
    return cases;
}

TEST(Unattended, LevelsAskedForAreReachedByDrawingAgainOrRefusedWithTheHighest) {
    for (const LevelCase& lc : level_cases()) {
        // The first character of the text tells whether a refusal is expected. An expected refusal
        // is tried with seed 0 alone, a reachable level with seeds 0 to 9, since it must be
        // reached whatever the draws.
        for (std::uint32_t seed = 0; seed < (*lc.refusal ? 1u : 10u); ++seed) {
            Character c;
            SeededDraws d(seed);
            std::optional<std::string> refusal = generate_unattended(c, lc.choices, lc.supplement, d);
            if (*lc.refusal) {
                ASSERT_TRUE(refusal.has_value()) << lc.what;
                EXPECT_EQ(*refusal, lc.refusal) << lc.what;
                continue;
            }
            // The message dereferences the optional, which is valid because gtest evaluates the
            // streamed part only when the assertion fails, that is, when a refusal is there.
            ASSERT_FALSE(refusal.has_value()) << lc.what << ", seed " << seed << ": " << *refusal;
            // This has to stop the test on a mismatch, because the loop below indexes the wanted
            // levels by class_count. It also shows that {7, 11, 20} led to a combination of three
            // classes.
            ASSERT_EQ(class_count(c), static_cast<int>(lc.choices.levels.size())) << lc.what;
            for (int i = 0; i < class_count(c); ++i) {
                EXPECT_EQ(c.levels[static_cast<std::size_t>(i)], lc.choices.levels[static_cast<std::size_t>(i)])
                    << lc.what;
            }
            if (lc.choices.class_choice != NONE) {
                EXPECT_EQ(c.class_choice, lc.choices.class_choice) << lc.what;
            }
            if (lc.choices.race != NONE) {
                EXPECT_EQ(c.race, lc.choices.race) << lc.what;
            }
            // Reachable cases ask for a first level of 5 or more, and a hairfoot fighter stops at
            // 4, so a HAIRFOOT here would mean that the limit was passed over.
            if (c.race == HALFLING && c.classes[0] == FIGHTER) {
                EXPECT_NE(c.subrace, HAIRFOOT) << lc.what;
            }
        }
    }
}

// The level is allowed by the scores drawn, not merely given: rolled anew
// for the same class and race, they allow it.
TEST(Unattended, ALevelReachedByRedrawingIsWithinTheLimitOfTheScoresDrawn) {
    for (std::uint32_t seed = 0; seed < 50; ++seed) {
        Character c;
        SeededDraws d(seed);
        ASSERT_FALSE(generate_unattended(c, levels({7}, FIGHTER, ELF), false, d).has_value());
        EXPECT_EQ(c.abilities[STRENGTH], 18) << "an elf fighter of 7 needs STR 18";
        Character g;
        // The gnome gets a generator of its own with the same seed, so his draws do not depend on
        // how many the elf needed before reaching strength 18.
        SeededDraws e(seed);
        ASSERT_FALSE(generate_unattended(g, levels({7}, ILLUSIONIST, GNOME), false, e).has_value());
        EXPECT_EQ(g.abilities[DEXTERITY], 18);
        EXPECT_GE(g.abilities[INTELLIGENCE], 18);
    }
}

TEST(Unattended, NamesAreFoundWhateverTheirCaseAndSpelling) {
    EXPECT_EQ(class_by_name("magic-user"), MAGIC_USER);
    EXPECT_EQ(class_by_name("Magic_User"), MAGIC_USER);
    EXPECT_EQ(class_by_name("wizard"), NONE);
    // The order of the classes in the given name does not matter: both spellings yield the same
    // number.
    EXPECT_EQ(combination_by_name("thief/fighter"), combination_by_name("FIGHTER/THIEF"));
    // Combination numbers start at 0, while class_names holds other names first, so
    // COMBINATION_NAMES has to be added before the lookup.
    EXPECT_EQ(std::string(data::class_names[static_cast<std::size_t>(data::COMBINATION_NAMES +
                                                                     combination_by_name("thief/magic-user/fighter"))]),
              "FIGHTER/MAGIC-USER/THIEF");
    // Both parts are names of classes, but the pair is not a combination on offer. A single class
    // is no combination either, so both give NONE.
    EXPECT_EQ(combination_by_name("paladin/thief"), NONE);
    EXPECT_EQ(combination_by_name("fighter"), NONE);
    EXPECT_EQ(race_by_name("half-orc"), HALF_ORC);
    EXPECT_EQ(alignment_by_name("lawful-good"), LAWFUL_GOOD);
    EXPECT_EQ(alignment_by_name("CE"), CHAOTIC_EVIL);
    EXPECT_EQ(alignment_by_name("n"), NEUTRAL);
    // Initials are accepted, as CE and n show, but half of a two-word alignment is not, as it
    // would fit several.
    EXPECT_EQ(alignment_by_name("good"), NONE);
    EXPECT_EQ(sex_by_name("f"), FEMALE);
    // Subraces of all races share one numbering. Since 0 to 2 belong to the halflings, a number
    // such as 5 also tells that the race is another one.
    EXPECT_EQ(subrace_by_name("high"), 5);
}

}  // namespace
