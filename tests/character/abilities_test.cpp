/*
 * Checks how a character's six ability scores come about: one score from four dice, the race and
 * class rules that adjust and judge a set, exceptional strength, rolling until a set passes, and
 * the screen where the user hands the scores out. Dice mostly come from a scripted list, so a test
 * fixes each throw; one test uses seeded generators instead and compares their final states. A
 * record gets its class choice and set_classes before its scores are rolled or judged. Keys are
 * typed into a test terminal before the dialog starts, which then either returns a result or is
 * stopped when the keys run out, leaving its last screen to be read.
 */
#include <gtest/gtest.h>

#include <array>
#include <map>
#include <string>
#include <vector>

#include "character/abilities.h"
#include "character/class_race.h"
#include "character/seeded_characters.h"
#include "draws/draws.h"
#include "dialogs/character_wizard.h"
#include "support/generator_draws.h"
#include "support/scripted_draws.h"
#include "support/test_session.h"

namespace {

using character::Character;
using character::Scores;
using test::die;
using test::Draw;

// --- The roll ----------------------------------------------------------------------

// Every throw of four dice, against the published counts of the three best.
TEST(RollAbility, FourDiceLowestDroppedHasItsExactDistribution) {
    // Keyed by score, with the number of throws that give it. The counts add up to 1296, which is
    // 6 to the 4th, so a throw counted under a wrong score shows up in two entries.
    const std::map<int, int> expected = {
        {3, 1},    {4, 4},    {5, 10},   {6, 21},   {7, 38},   {8, 62},   {9, 91},   {10, 122},
        {11, 148}, {12, 167}, {13, 172}, {14, 160}, {15, 131}, {16, 94},  {17, 54},  {18, 21},
    };
    std::map<int, int> counts;
    for (int throw_index = 0; throw_index < 1296; ++throw_index) {
        std::vector<Draw> script;
        // The four base-6 digits of the index, lowest first, are the dice less one, so every
        // combination comes up once. Index 7 has the digits 1, 1, 0, 0 and throws 2, 2, 1, 1,
        // which scores 5.
        for (int i = 0, t = throw_index; i < 4; ++i, t /= 6) script.push_back(die(6, t % 6 + 1));
        test::ScriptedDraws d(script);
        ++counts[character::roll_ability(d)];
        // The dropped die has to be drawn as well: a roll that took fewer than four would leave
        // the rest of the script behind. The ASSERT stops at the first such throw instead of
        // repeating the failure for the others.
        ASSERT_EQ(d.left(), 0u);
    }
    EXPECT_EQ(counts, expected);
}

// The dice sum to 11 and a single 2 goes, leaving 9. Dropping each die equal to the lowest would
// leave only the 5.
TEST(RollAbility, TiesForTheLowestDropOnlyOne) {
    test::ScriptedDraws d({die(6, 2), die(6, 5), die(6, 2), die(6, 2)});
    EXPECT_EQ(character::roll_ability(d), 9);
}

// Four dice that give `score` with the lowest dropped: three that sum to it
// and a 1.
std::vector<Draw> dice_for(int score) {
    // Valid for scores from 3 to 18; below 3 a die would come out under 1. The closing 1 is never
    // higher than the other three, so it, or a 1 equal to it, is the die dropped.
    std::vector<Draw> out;
    int left = score;
    for (int i = 0; i < 3; ++i) {
        // Takes as much as a die can show while keeping back at least 1 for each die still to
        // come. For 9 this gives 6, then min(6, 3 - 1) = 2, then 1; for 14 it gives 6, 6, 2.
        int v = std::min(6, left - (2 - i));
        out.push_back(die(6, v));
        left -= v;
    }
    out.push_back(die(6, 1));
    return out;
}

// Scripts 24 dice, four for each score, in the record's order: strength, intelligence, wisdom,
// dexterity, constitution, charisma. A test that expects a second set appends another roll_of to
// the first.
std::vector<Draw> roll_of(const Scores& scores) {
    std::vector<Draw> out;
    for (std::int16_t s : scores) out = out + dice_for(s);
    return out;
}

// --- check_abilities --------------------------------------------------------------

struct CheckCase {
    const char* what;
    int multi_classed;
    // The same number means different things by multi_classed: 8 with multi_classed set is the
    // fighter/thief combination, not a class.
    int choice;  // class, or combination when multi-classed
    int race;
    int sex;
    int subrace;
    // The scores before any racial change. Low scores, those under 6, are judged on these, which
    // is why a dwarf's CHA 6 may drop to 5 and still pass.
    Scores typed;
    // What the record must hold after the check, on failure too. It equals the typed scores when
    // the set is refused before the racial changes, and otherwise shows them even if a class
    // minimum then fails.
    Scores adjusted;
    int pass;
};

using namespace character;  // the record's index names, for the table

// Rows follow the order of the rules: low scores as typed, then the racial change, then racial
// limits, then class minimums. The dwarf with CON 6 goes to 7 by the bonus and to 12 by the
// minimum. The elf with CON 6 goes to 5, is raised to 6 and still fails the fighter's 7, so that
// row has changed scores and a 0. Many class rows come in pairs, one on the minimum and one a
// point under it, which pins down the exact limit.
const CheckCase check_cases[] = {
    {"human fighter unchanged", 0, FIGHTER, HUMAN, MALE, 0, {9, 3, 3, 3, 7, 3}, {9, 3, 3, 3, 7, 3}, 0},
    {"a fighter may have INT 3", 0, FIGHTER, HUMAN, MALE, 0, {9, 3, 6, 6, 7, 6}, {9, 3, 6, 6, 7, 6}, 1},
    {"a magic-user may have STR 3", 0, MAGIC_USER, HUMAN, MALE, 0, {3, 9, 6, 6, 6, 6}, {3, 9, 6, 6, 6, 6}, 1},
    {"a fighter may not", 0, FIGHTER, HUMAN, MALE, 0, {3, 9, 6, 6, 7, 6}, {3, 9, 6, 6, 7, 6}, 0},
    {"a thief may have WIS 5", 0, THIEF, HUMAN, MALE, 0, {6, 6, 5, 9, 6, 6}, {6, 6, 5, 9, 6, 6}, 1},
    {"a cleric may have DEX 4", 0, CLERIC, HUMAN, MALE, 0, {6, 6, 9, 4, 6, 6}, {6, 6, 9, 4, 6, 6}, 1},
    {"an illusionist may have CON 5", 0, ILLUSIONIST, HUMAN, MALE, 0, {6, 15, 6, 16, 5, 6}, {6, 15, 6, 16, 5, 6}, 1},
    {"an assassin may have CHA 3", 0, ASSASSIN, HUMAN, MALE, 0, {12, 11, 6, 12, 6, 3}, {12, 11, 6, 12, 6, 3}, 1},
    {"an assassin may not have DEX 5", 0, ASSASSIN, HUMAN, MALE, 0, {12, 11, 6, 5, 6, 6}, {12, 11, 6, 5, 6, 6}, 0},
    {"a score of 6 is no low score", 0, FIGHTER, HUMAN, MALE, 0, {9, 6, 6, 6, 7, 6}, {9, 6, 6, 6, 7, 6}, 1},
    {"multi-classed with a low score, even the class's own", 1, 8, HALF_ELF, MALE, 0, {9, 5, 6, 9, 7, 6},
     {9, 5, 6, 9, 7, 6}, 0},
    {"dwarf: CON +1 then raised to 12, CHA -1", 0, FIGHTER, DWARF, MALE, 0, {12, 10, 10, 10, 6, 10},
     {12, 10, 10, 10, 12, 9}, 1},
    {"dwarf CON 5 fails before any adjustment", 0, FIGHTER, DWARF, MALE, 0, {12, 10, 10, 10, 5, 10},
     {12, 10, 10, 10, 5, 10}, 0},
    {"dwarf CHA 6 lowered to 5 is no low score", 0, FIGHTER, DWARF, MALE, 0, {12, 10, 10, 10, 14, 6},
     {12, 10, 10, 10, 15, 5}, 1},
    {"dwarf DEX and CHA at their maximum", 0, THIEF, DWARF, MALE, 0, {8, 10, 10, 18, 18, 18},
     {8, 10, 10, 17, 19, 16}, 1},
    {"female dwarf STR 17", 0, FIGHTER, DWARF, FEMALE, 0, {18, 10, 10, 10, 12, 10}, {17, 10, 10, 10, 13, 9}, 1},
    {"elf: DEX +1 to 19, CON -1", 0, FIGHTER, ELF, MALE, 0, {10, 10, 10, 18, 10, 10}, {10, 10, 10, 19, 9, 10}, 1},
    {"elf minimums raise INT, CON and CHA, a fighter still wants CON 7", 0, FIGHTER, ELF, MALE, 0,
     {10, 6, 10, 6, 6, 6}, {10, 8, 10, 7, 6, 8}, 0},
    {"female elf STR 16", 0, FIGHTER, ELF, FEMALE, 0, {18, 10, 10, 10, 10, 10}, {16, 10, 10, 11, 9, 10}, 1},
    {"gray elf cavalier INT +1", 0, CAVALIER, ELF, MALE, GRAY_ELF, {16, 9, 10, 15, 16, 10},
     {16, 10, 10, 16, 15, 10}, 1},
    {"high elf cavalier no INT", 0, CAVALIER, ELF, MALE, HIGH_ELF, {16, 9, 10, 15, 16, 10},
     {16, 9, 10, 16, 15, 10}, 0},
    {"gray elf fighter no INT", 0, FIGHTER, ELF, MALE, GRAY_ELF, {16, 9, 10, 15, 16, 10},
     {16, 9, 10, 16, 15, 10}, 1},
    {"female gnome fighter STR 18 ends 15", 0, FIGHTER, GNOME, FEMALE, 0, {18, 10, 10, 10, 10, 10},
     {15, 10, 10, 10, 10, 10}, 1},
    {"gnome minimums", 0, THIEF, GNOME, MALE, 0, {5 + 1, 6, 10, 10, 7, 10}, {6, 7, 10, 10, 8, 10}, 1},
    {"a low score fails before the half-elf minimum raises it", 0, THIEF, HALF_ELF, MALE, 0,
     {8, 3, 10, 18, 6, 10}, {8, 3, 10, 18, 6, 10}, 0},
    {"half-elf fighter INT 3 raised to 4", 0, FIGHTER, HALF_ELF, MALE, 0, {9, 3, 10, 10, 7, 10},
     {9, 4, 10, 10, 7, 10}, 1},
    {"halfling: STR -1, DEX +1", 0, THIEF, HALFLING, MALE, HAIRFOOT, {16, 10, 10, 17, 10, 10},
     {15, 10, 10, 18, 10, 10}, 1},
    {"female halfling STR 14, WIS 17", 0, THIEF, HALFLING, FEMALE, STOUT, {18, 10, 18, 10, 12, 10},
     {14, 10, 17, 11, 12, 10}, 1},
    {"halfling minimums", 0, THIEF, HALFLING, MALE, TALLFELLOW, {6, 6, 10, 9, 6, 10}, {6, 6, 10, 10, 10, 10}, 1},
    {"half-orc fighter STR 17 to 18", 0, FIGHTER, HALF_ORC, MALE, 0, {17, 10, 10, 10, 12, 14},
     {18, 10, 10, 10, 13, 12}, 1},
    {"half-orc maximums", 0, FIGHTER, HALF_ORC, MALE, 0, {18, 18, 18, 18, 18, 18}, {18, 17, 14, 17, 19, 12}, 1},
    {"half-orc CHA 6 lowered to 4 is no low score", 0, FIGHTER, HALF_ORC, MALE, 0, {10, 10, 10, 10, 10, 6},
     {11, 10, 10, 10, 13, 4}, 1},
    {"barbarian WIS 16", 0, BARBARIAN, HUMAN, MALE, 0, {15, 10, 16, 14, 15, 10}, {15, 10, 16, 14, 15, 10}, 1},
    {"barbarian WIS 17 fails", 0, BARBARIAN, HUMAN, MALE, 0, {15, 10, 17, 14, 15, 10}, {15, 10, 17, 14, 15, 10}, 0},
    {"paladin CHA 17", 0, PALADIN, HUMAN, MALE, 0, {12, 9, 13, 6, 9, 17}, {12, 9, 13, 6, 9, 17}, 1},
    {"paladin CHA 16", 0, PALADIN, HUMAN, MALE, 0, {12, 9, 13, 6, 9, 16}, {12, 9, 13, 6, 9, 16}, 0},
    {"ranger", 0, RANGER, HUMAN, MALE, 0, {13, 13, 14, 6, 14, 6}, {13, 13, 14, 6, 14, 6}, 1},
    {"ranger CON 13", 0, RANGER, HUMAN, MALE, 0, {13, 13, 14, 6, 13, 6}, {13, 13, 14, 6, 13, 6}, 0},
    {"druid", 0, DRUID, HUMAN, MALE, 0, {6, 6, 12, 6, 6, 15}, {6, 6, 12, 6, 6, 15}, 1},
    {"druid CHA 14", 0, DRUID, HUMAN, MALE, 0, {6, 6, 12, 6, 6, 14}, {6, 6, 12, 6, 6, 14}, 0},
    {"monk", 0, MONK, HUMAN, MALE, 0, {15, 6, 15, 15, 11, 6}, {15, 6, 15, 15, 11, 6}, 1},
    {"monk CON 10", 0, MONK, HUMAN, MALE, 0, {15, 6, 15, 15, 10, 6}, {15, 6, 15, 15, 10, 6}, 0},
    {"cavalier", 0, CAVALIER, HUMAN, MALE, 0, {15, 10, 10, 15, 15, 6}, {15, 10, 10, 15, 15, 6}, 1},
    {"cavalier WIS 9", 0, CAVALIER, HUMAN, MALE, 0, {15, 10, 9, 15, 15, 6}, {15, 10, 9, 15, 15, 6}, 0},
    {"magic-user DEX 6", 0, MAGIC_USER, HUMAN, MALE, 0, {6, 9, 6, 6, 6, 6}, {6, 9, 6, 6, 6, 6}, 1},
    {"illusionist DEX 15", 0, ILLUSIONIST, HUMAN, MALE, 0, {6, 15, 6, 15, 6, 6}, {6, 15, 6, 15, 6, 6}, 0},
    {"cleric WIS 8", 0, CLERIC, HUMAN, MALE, 0, {6, 6, 8, 6, 6, 6}, {6, 6, 8, 6, 6, 6}, 0},
    {"thief DEX 8", 0, THIEF, HUMAN, MALE, 0, {6, 6, 6, 8, 6, 6}, {6, 6, 6, 8, 6, 6}, 0},
    {"assassin INT 10", 0, ASSASSIN, HUMAN, MALE, 0, {12, 10, 6, 12, 6, 6}, {12, 10, 6, 12, 6, 6}, 0},
    {"cleric/fighter needs both rows", 1, 0, HALF_ORC, MALE, 0, {9, 10, 9, 10, 6, 10}, {10, 10, 9, 10, 13, 8}, 1},
    {"cleric/fighter WIS 8", 1, 0, HALF_ORC, MALE, 0, {9, 10, 8, 10, 6, 10}, {10, 10, 8, 10, 13, 8}, 0},
    {"fighter/magic-user/thief all three rows", 1, 10, ELF, MALE, 0, {9, 9, 6, 8, 8, 8}, {9, 9, 6, 9, 7, 8}, 1},
    {"fighter/magic-user/thief DEX 7 fails the thief", 1, 10, ELF, MALE, 0, {9, 9, 6, 7, 8, 8},
     {9, 9, 6, 8, 7, 8}, 0},
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// CheckCase. A failing case is then reported by its description and not as a dump of the struct's
// bytes.
void PrintTo(const CheckCase& c, std::ostream* os) { *os << c.what; }

class CheckAbilities : public testing::TestWithParam<CheckCase> {};

// Runs one row of the table through check_abilities, which both returns the verdict and rewrites
// the scores in the record. That is why the return value and the scores are compared separately.
TEST_P(CheckAbilities, AdjustsLimitsAndJudges) {
    const CheckCase& k = GetParam();
    Character c;
    c.multi_classed = static_cast<std::int16_t>(k.multi_classed);
    c.class_choice = static_cast<std::int16_t>(k.choice);
    // Has to follow the two assignments above, as it works from the record alone and the class
    // choice must already be in it.
    character::set_classes(c);
    c.race = static_cast<std::int16_t>(k.race);
    c.sex = static_cast<std::int16_t>(k.sex);
    c.subrace = static_cast<std::int16_t>(k.subrace);
    c.abilities = k.typed;
    EXPECT_EQ(character::check_abilities(c), k.pass);
    EXPECT_EQ(c.abilities, k.adjusted);
}

// ValuesIn copies the rows, so a new case needs only a new row in the table.
INSTANTIATE_TEST_SUITE_P(Cases, CheckAbilities, testing::ValuesIn(check_cases));

// --- Exceptional strength -------------------------------------------------------------

TEST(ExceptionalStrength, BracketsByTheirUpperBounds) {
    // Both ends of each bracket are listed, so a limit moved by one fails: 50 is still bracket 1
    // and 51 is already 2. 0 stands apart as bracket 0, and 100 has bracket 5 to itself.
    const std::pair<int, int> cases[] = {{0, 0},  {1, 1},  {50, 1}, {51, 2}, {75, 2}, {76, 3},
                                         {90, 3}, {91, 4}, {99, 4}, {100, 5}};
    for (auto [strength, bracket] : cases) {
        Character c;
        c.exceptional_strength = static_cast<std::int16_t>(strength);
        character::set_strength_bracket(c);
        EXPECT_EQ(c.strength_bracket, bracket) << strength;
    }
}

// The cap must also set the bracket, and from the value kept, not the one rolled: a female
// half-orc's 80 becomes 75 and so bracket 2, where 80 itself would be bracket 3. Rolls below the
// cap stay as they are, as the 37 shows. Pairs of race and sex without a cap keep their 100.
TEST(ExceptionalStrength, CappedBySexAndRace) {
    struct Case {
        int race;
        int sex;
        int rolled;
        int kept;
        int bracket;
    };
    const Case cases[] = {
        {HUMAN, MALE, 100, 100, 5},   {HUMAN, FEMALE, 100, 50, 1},  {HUMAN, FEMALE, 37, 37, 1},
        {HALF_ORC, MALE, 100, 99, 4}, {HALF_ORC, FEMALE, 80, 75, 2}, {DWARF, MALE, 100, 99, 4},
        {ELF, MALE, 90, 75, 2},       {GNOME, MALE, 51, 50, 1},     {HALF_ELF, MALE, 95, 90, 3},
        {HALFLING, MALE, 100, 100, 5}, {DWARF, FEMALE, 100, 100, 5}, {ELF, FEMALE, 100, 100, 5},
        {GNOME, FEMALE, 100, 100, 5}, {HALF_ELF, FEMALE, 100, 100, 5}, {HALFLING, FEMALE, 100, 100, 5},
    };
    for (const auto& k : cases) {
        Character c;
        c.race = static_cast<std::int16_t>(k.race);
        c.sex = static_cast<std::int16_t>(k.sex);
        c.exceptional_strength = static_cast<std::int16_t>(k.rolled);
        character::cap_exceptional_strength(c);
        EXPECT_EQ(c.exceptional_strength, k.kept) << k.race << " " << k.sex;
        EXPECT_EQ(c.strength_bracket, k.bracket) << k.race << " " << k.sex;
    }
}

// --- Rolling until the scores pass ---------------------------------------------------


// A set is given up at its first failing score, its other dice skipped: for
// every class, combination, race and sex the same scores as rolling every
// die and judging each whole set, and the generator left where that leaves
// it, so every later draw is the same too.
TEST(RollPassingScores, GivingUpAtTheFirstFailingScoreChangesNothing) {
    // Counts the combinations compared and also varies the seed. A skipped combination does not
    // raise it, so the next one starts from the same seed.
    int compared = 0;
    for (const test::ClassList& list : test::every_class_list()) {
        for (int race = 0; race < character::RACE_COUNT; ++race) {
            for (int sex : {MALE, FEMALE}) {
                Character start;
                start.multi_classed = list.multi ? 1 : 0;
                start.class_choice = static_cast<std::int16_t>(list.choice);
                character::set_classes(start);
                start.race = static_cast<std::int16_t>(race);
                start.sex = static_cast<std::int16_t>(sex);
                const auto seed = static_cast<std::uint16_t>(1000 + compared);

                // The reference side: each of the 24 dice of a set is drawn one by one through
                // this generator, so its final state is the one the shortcut has to reach.
                draws::Random reference;
                reference.seed(seed);
                test::ThroughTheSource every_die(reference);
                // Kept apart from start, because the check changes the scores in place and the
                // second run needs the untouched record.
                Character whole = start;
                Scores expected{};
                bool passed = false;
                // The limit ends the search for combinations that cannot pass; without it the loop
                // would never finish for them.
                for (int tries = 0; tries < 20000 && !passed; ++tries) {
                    for (int a = 0; a < character::ABILITY_COUNT; ++a) {
                        expected[static_cast<std::size_t>(a)] = static_cast<std::int16_t>(character::roll_ability(every_die));
                    }
                    // Written afresh on every try, since the check before it may have adjusted the
                    // record. expected keeps the scores as rolled for the comparison below.
                    whole.abilities = expected;
                    passed = character::check_abilities(whole) != 0;
                }
                if (!passed) continue;  // no set passes for this race and class

                test::TestSession ts("/tmp", seed);
                // Seeding right before use gives both generators the same starting state, whatever
                // was drawn while the session was set up.
                ts.con().random.seed(seed);
                draws::GeneratorDraws generator(ts.con().random);
                Character c = start;
                SCOPED_TRACE(testing::Message() << "choice " << list.choice << (list.multi ? " multi" : "") << ", race "
                                                << race << ", sex " << sex);
                // The function returns the scores as rolled and leaves the adjusted ones in the
                // record, so the two are compared with different values.
                EXPECT_EQ(character::roll_passing_scores(c, generator), expected);
                EXPECT_EQ(c.abilities, whole.abilities);
                // Equal scores alone would not show that the skipped dice were accounted for. A
                // generator left too early would change each later draw of the character.
                EXPECT_EQ(ts.con().random.state(), reference.state());
                ++compared;
            }
        }
    }
    // Guards against a test that passes because nearly every combination was skipped.
    EXPECT_GT(compared, 300);
}

// --- The rolling and assignment screen ---------------------------------------------------

class RollAbilities : public testing::Test {
protected:
    test::TestSession ts;
    Character c;

    // Makes the record a single-classed character of the given class, race and sex. Its scores are
    // left alone, as the dialog fills them in.
    void as(int cls, int race = HUMAN, int sex = MALE) {
        c.multi_classed = 0;
        c.class_choice = static_cast<std::int16_t>(cls);
        character::set_classes(c);
        c.race = static_cast<std::int16_t>(race);
        c.sex = static_cast<std::int16_t>(sex);
    }

    // For dialogs that finish. Besides the result it checks that each scripted die was used, so a
    // percentile roll that is expected but not made fails here.
    int run(const std::vector<Draw>& script) {
        test::ScriptedDraws d(script);
        int result = dialogs::roll_abilities(ts.s(), c, d);
        EXPECT_EQ(d.left(), 0u) << "draws left over";
        return result;
    }
    // For dialogs that are to be caught waiting at a prompt: there is no return value, and unused
    // draws are not checked. The test:: is needed because this member hides the free function of
    // the same name.
    void run_until_script_ends(const std::vector<Draw>& script) {
        test::ScriptedDraws d(script);
        test::run_until_script_ends([&] { dialogs::roll_abilities(ts.s(), c, d); });
    }

    // The names and the pool begin in column 21, after 20 blanks. Trailing blanks are not part of
    // the expected text, as line() leaves them out.
    std::string name_line(const char* name, const char* value = "") {
        return std::string(20, ' ') + name + value;
    }
};

// Six different values, so a test can tell which one went where. The set passes for a human
// fighter as rolled, and with no 18 in strength it calls for no percentile die.
const Scores FIGHTER_ROLL = {14, 8, 11, 9, 16, 12};

TEST_F(RollAbilities, TheScreenShowsThePoolTheNamesAndTheFirstPrompt) {
    as(FIGHTER);
    run_until_script_ends(roll_of(FIGHTER_ROLL));
    EXPECT_EQ(ts.line(1), name_line("STATS:14  08  11  09  16  12"));
    // at() keeps trailing blanks: 6 characters for the label and 4 for each of six scores make 30,
    // the last two of them blank.
    EXPECT_EQ(ts.at(21, 1, 30), "STATS:14  08  11  09  16  12  ");
    const char* names[] = {"STRENGTH    :", "INTELLIGENCE:", "WISDOM      :",
                           "DEXTERITY   :", "CONSTITUTION:", "CHARISMA    :"};
    for (int q = 0; q < 6; ++q) EXPECT_EQ(ts.line(8 + q), name_line(names[q])) << q;
    EXPECT_EQ(ts.line(7), "");
    EXPECT_EQ(ts.line(14), "");
    EXPECT_EQ(ts.line(22), "ENTER STRENGTH (A=ACCEPT, M=MANUAL):");
}

// The rolling message stands alone on a cleared screen while the dice roll.
class ScreenWatchingDraws : public draws::Draws {
public:
    explicit ScreenWatchingDraws(test::TestSession& ts) : ts_(ts) {}
    int random_below(int n) override { return n - 1; }
    int roll_die(int) override {
        // Only the first die takes the snapshot, so it shows the screen as it was before any
        // result was known.
        if (lines_.empty()) {
            for (int line = 1; line <= 25; ++line) lines_.push_back(ts_.line(line));
        }
        // Sixes give six scores of 18, which pass for a human male fighter, so the first set ends
        // the rolling.
        return 6;
    }
    std::vector<std::string> lines_;

private:
    test::TestSession& ts_;
};

TEST_F(RollAbilities, RollingIsShownWhileTheDiceRoll) {
    as(FIGHTER);
    ts.screen().set_cursor(1, 3);
    // Leftover text that must be gone by the first die; without it the test could not tell a
    // cleared screen from one that was empty anyway.
    ts.con().screen_text("LEFT OVER");
    ScreenWatchingDraws d(ts);
    test::run_until_script_ends([&] { dialogs::roll_abilities(ts.s(), c, d); });
    ASSERT_EQ(d.lines_.size(), 25u);
    for (int line = 1; line <= 25; ++line) {
        EXPECT_EQ(d.lines_[static_cast<std::size_t>(line - 1)], line == 12 ? std::string(33, ' ') + "ROLLING..." : "")
            << line;
    }
}

// The first set uses up its 24 scripted dice although its first score already fails. Were the rest
// left in the script, the next set would start with the 12s and the pool shown would differ.
TEST_F(RollAbilities, AFailingRollIsRolledAgainWhole) {
    as(FIGHTER);
    // STR 8 is below a fighter's 9: all six again.
    run_until_script_ends(roll_of({8, 12, 12, 12, 12, 12}) + roll_of(FIGHTER_ROLL));
    EXPECT_EQ(ts.line(1), name_line("STATS:14  08  11  09  16  12"));
}

TEST_F(RollAbilities, AcceptTakesTheRollInOrderAdjusted) {
    as(FIGHTER, DWARF);
    ts.term.type("a\r");
    EXPECT_EQ(run(roll_of(FIGHTER_ROLL)), 0);
    // The dwarf's changes are applied on acceptance: CON 16 becomes 17 and CHA 12 becomes 11.
    EXPECT_EQ(c.abilities, (Scores{14, 8, 11, 9, 17, 11}));
    // The last screen shows the scores as rolled, without a pool.
    EXPECT_EQ(ts.line(1), "");
    EXPECT_EQ(ts.line(8), name_line("STRENGTH    :", "14"));
    EXPECT_EQ(ts.line(12), name_line("CONSTITUTION:", "16"));
}

TEST_F(RollAbilities, AssignFromThePoolInAnyOrder) {
    as(FIGHTER);
    // The prompts keep their fixed order, so these go to strength through constitution. A 9 is
    // accepted for the score the pool shows as 09.
    ts.term.type("16\r14\r12\r11\r9\r");
    run_until_script_ends(roll_of(FIGHTER_ROLL));
    // Five given: the pool shows what is left, the names what was given.
    EXPECT_EQ(ts.line(1), name_line("STATS:08"));
    EXPECT_EQ(ts.line(8), name_line("STRENGTH    :", "16"));
    EXPECT_EQ(ts.line(11), name_line("DEXTERITY   :", "11"));
    EXPECT_EQ(ts.line(12), name_line("CONSTITUTION:", "09"));
    EXPECT_EQ(ts.line(13), name_line("CHARISMA    :"));
    EXPECT_EQ(ts.line(22), "ENTER CHARISMA:");

    // The dialog above was stopped at its sixth prompt, so a new session replays it from the start
    // with the last score added.
    test::TestSession other;
    Character d = c;
    other.term.type("16\r14\r12\r11\r9\r08\r");
    test::ScriptedDraws draws(roll_of(FIGHTER_ROLL));
    EXPECT_EQ(dialogs::roll_abilities(other.s(), d, draws), 0);
    EXPECT_EQ(d.abilities, (Scores{16, 14, 12, 11, 9, 8}));
}

TEST_F(RollAbilities, RefusedAnswersAskAgain) {
    as(FIGHTER);
    // Not in the pool, 0, letters, a second 14 with only one in the pool,
    // A and M after STRENGTH, an empty answer: all refused.
    ts.term.type("15\r0\r1x\r14\r14\r" "A\rM\r\r" "12\r");
    run_until_script_ends(roll_of(FIGHTER_ROLL));
    EXPECT_EQ(ts.line(8), name_line("STRENGTH    :", "14"));
    EXPECT_EQ(ts.line(9), name_line("INTELLIGENCE:", "12"));
    // The scores left keep the order in which they were rolled; only the 14 and the 12 are gone.
    EXPECT_EQ(ts.line(1), name_line("STATS:08  11  09  16"));
    EXPECT_EQ(ts.line(22), "ENTER WISDOM:");
}

TEST_F(RollAbilities, TheSameValueTwiceNeedsTwoInThePool) {
    as(FIGHTER);
    // The third 12 is refused, as each use takes one 12 out of the pool, and the prompt stays at
    // wisdom.
    ts.term.type("12\r12\r12\r");
    run_until_script_ends(roll_of({12, 12, 14, 14, 14, 14}));
    EXPECT_EQ(ts.line(8), name_line("STRENGTH    :", "12"));
    EXPECT_EQ(ts.line(9), name_line("INTELLIGENCE:", "12"));
    EXPECT_EQ(ts.line(10), name_line("WISDOM      :"));
    EXPECT_EQ(ts.line(1), name_line("STATS:14  14  14  14"));
}

TEST_F(RollAbilities, ManualEntryTakesThreeToEighteen) {
    as(MAGIC_USER);
    ts.term.type("m\r");
    run_until_script_ends(roll_of({10, 10, 10, 10, 10, 10}));
    EXPECT_EQ(ts.line(1), "");  // no pool when typing
    EXPECT_EQ(ts.line(22), "ENTER STRENGTH (3-18):");

    test::TestSession other;
    Character d = c;
    // A second M is refused once manual entry is on, and 2 and 19 lie just outside the range. The
    // 3 is then taken for strength, which a magic-user may have as the one low score.
    other.term.type("M\r" "M\r2\r19\r3\r" "18\r9\r06\r10\r11\r");
    // The dice are rolled before the user can choose manual entry, so the script needs a full set
    // even though its scores are not used.
    test::ScriptedDraws draws(roll_of({10, 10, 10, 10, 10, 10}));
    EXPECT_EQ(dialogs::roll_abilities(other.s(), d, draws), 0);
    EXPECT_EQ(d.abilities, (Scores{3, 18, 9, 6, 10, 11}));
}

TEST_F(RollAbilities, AFailedCheckIsReportedAndTheAssignmentStartsAgain) {
    as(FIGHTER);
    // Typed STR 3: no fighter. Manual entry stays on for the second try.
    ts.term.type("M\r3\r10\r10\r10\r10\r10\r");
    run_until_script_ends(roll_of(FIGHTER_ROLL));
    EXPECT_EQ(ts.line(22), "DOES NOT MEET THE STAT REQUIREMENTS FOR A FIGHTER");
    EXPECT_EQ(ts.at(76, 25, 4), "<CR>");

    test::TestSession other;
    Character d = c;
    // Escape at the message only dismisses it, and the 12 then goes to strength with no new roll.
    // The literal is split because \x1b followed directly by 12 would be read as one longer hex
    // escape.
    other.term.type("M\r3\r10\r10\r10\r10\r10\r" "\x1b" "12\r");
    test::ScriptedDraws draws(roll_of(FIGHTER_ROLL));
    test::run_until_script_ends([&] { dialogs::roll_abilities(other.s(), d, draws); });
    EXPECT_EQ(other.line(22), "ENTER INTELLIGENCE (3-18):");
    EXPECT_EQ(other.line(8), name_line("STRENGTH    :", "12"));
    EXPECT_EQ(other.line(9), name_line("INTELLIGENCE:"));
}

TEST_F(RollAbilities, AFailedCombinationNamesTheCombination) {
    c.multi_classed = 1;
    c.class_choice = 8;  // FIGHTER/THIEF
    character::set_classes(c);
    c.race = HALFLING;
    // The roll passes as rolled; given in another order it fails the thief.
    ts.term.type("9\r12\r12\r12\r12\r12\r");
    // As rolled, the halfling's STR 12 becomes 11 and DEX 9 becomes 10, which passes. With the 9
    // given to strength it becomes 8, under the fighter's 9.
    run_until_script_ends(roll_of({12, 12, 12, 9, 12, 12}));
    EXPECT_EQ(ts.line(22), "DOES NOT MEET THE STAT REQUIREMENTS FOR A FIGHTER/THIEF");
}

TEST_F(RollAbilities, EscapeAtAnyPromptLeavesTheStep) {
    // Escape at the first prompt, after one score from the pool, right after choosing manual
    // entry, and in the middle of manual entry.
    for (const char* keys : {"\x1b", "14\r\x1b", "M\r\x1b", "M\r12\r12\r\x1b"}) {
        test::TestSession fresh;
        Character d = c;
        d.multi_classed = 0;
        d.class_choice = FIGHTER;
        character::set_classes(d);
        d.race = HUMAN;
        fresh.term.type(keys);
        test::ScriptedDraws draws(roll_of(FIGHTER_ROLL));
        EXPECT_EQ(dialogs::roll_abilities(fresh.s(), d, draws), -1) << keys;
        // With no keys left over, it was the Escape at the end that closed the dialog and not an
        // earlier key.
        EXPECT_EQ(fresh.term.keys_left(), 0u) << keys;
    }
}

TEST_F(RollAbilities, AnEighteenStrengthFighterRollsItsPercentile) {
    as(FIGHTER, HUMAN, FEMALE);
    ts.term.type("A\r");
    // The percentile die comes after the 24 score dice, once the scores are accepted. Her 87 is
    // capped at 50, which is bracket 1.
    EXPECT_EQ(run(roll_of({18, 10, 10, 10, 10, 10}) + std::vector{die(100, 87)}), 0);
    EXPECT_EQ(c.exceptional_strength, 50);
    EXPECT_EQ(c.strength_bracket, 1);

    // A half-orc's 17 becomes 18, which earns the roll too.
    test::TestSession other;
    Character d;
    d.class_choice = FIGHTER;
    character::set_classes(d);
    d.race = HALF_ORC;
    d.sex = MALE;
    other.term.type("A\r");
    // The roll depends on the adjusted strength. His 100 is capped at 99 and so falls in bracket
    // 4, not 5.
    test::ScriptedDraws draws(roll_of({17, 10, 10, 10, 12, 10}) + std::vector{die(100, 100)});
    EXPECT_EQ(dialogs::roll_abilities(other.s(), d, draws), 0);
    EXPECT_EQ(draws.left(), 0u);
    EXPECT_EQ(d.exceptional_strength, 99);
    EXPECT_EQ(d.strength_bracket, 4);
}

TEST_F(RollAbilities, NoPercentileWithoutAFighterClassOrBelowEighteen) {
    as(THIEF);
    ts.term.type("A\r");
    // Strength 18 is not enough without a fighter class. The script ends with the score dice, so
    // it has no percentile die to offer.
    EXPECT_EQ(run(roll_of({18, 10, 10, 10, 10, 10})), 0);  // no die(100) drawn

    test::TestSession other;
    Character d;
    d.class_choice = FIGHTER;
    character::set_classes(d);
    d.race = GNOME;
    d.sex = FEMALE;
    other.term.type("A\r");
    // Here the class is right but the female gnome's limit lowers the 18 to 15 before the
    // percentile is considered.
    test::ScriptedDraws draws(roll_of({18, 10, 10, 10, 10, 10}));
    EXPECT_EQ(dialogs::roll_abilities(other.s(), d, draws), 0);
    EXPECT_EQ(draws.left(), 0u);
    EXPECT_EQ(d.abilities[STRENGTH], 15);
}

}  // namespace
