/*
 * Checks the rules and dialogs for levels and alignment: the limit by race, class and score, the
 * level prompts, the growth of cavalier scores, and the alignments a class list permits. Rule
 * functions work on a record alone, with scripted dice where they roll. Dialogs run in a
 * TestSession: keys are typed ahead, then the test reads the record, the return code and the
 * screen. A return of 0 means that the step was completed, -1 that it was left backwards.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dialogs/character_wizard.h"
#include "character/class_race.h"
#include "character/level_alignment.h"
#include "support/scripted_draws.h"
#include "support/test_session.h"

namespace {

using namespace character;
using namespace dialogs;
using Scores = std::array<std::int16_t, 6>;
using test::die;
using test::Draw;

const std::string ESC = "\x1b";

std::string at_menu(const std::string& text) { return std::string(20, ' ') + text; }

// choice has two meanings: with multi_classed 0 it is a class constant, with 1 the index of a
// combination, such as 0 for cleric/fighter or 6 for fighter/magic-user. Both fields must be
// stored before set_classes, which derives the class list from them. Scores are 12 until a test
// changes them.
Character make(int multi_classed, int choice, int race, int subrace = 0) {
    Character c;
    c.multi_classed = static_cast<std::int16_t>(multi_classed);
    c.class_choice = static_cast<std::int16_t>(choice);
    set_classes(c);
    c.race = static_cast<std::int16_t>(race);
    c.subrace = static_cast<std::int16_t>(subrace);
    c.abilities = {12, 12, 12, 12, 12, 12};
    return c;
}

// --- Level limits -------------------------------------------------------------------

struct LimitCase {
    const char* what;
    int multi_classed;
    int choice;
    int race;
    int subrace;
    int str, intl, dex;
    bool vornhalt;
    // Index in the character's class list; 0 for a single class.
    int slot;
    int limit;
};

// Where a score matters, each point from 16 to 18 can be worth a level: an elven fighter reaches
// 5, 6 and 7. A gnome illusionist needs both scores and the lower decides: DEX 18 with INT 17
// gives 6, as does DEX 17 with INT 18. In a multi-class each slot follows its own class, so the
// same elf may be limited to fighter 6 and magic-user 11.
const LimitCase limit_cases[] = {
    {"human fighter", 0, FIGHTER, HUMAN, 0, 9, 9, 9, false, 0, 20},
    {"half-orc fighter, no rule", 0, FIGHTER, HALF_ORC, 0, 9, 9, 9, false, 0, 10},
    {"elven fighter STR 16", 0, FIGHTER, ELF, 0, 16, 9, 9, false, 0, 5},
    {"elven fighter STR 17", 0, FIGHTER, ELF, 0, 17, 9, 9, false, 0, 6},
    {"elven fighter STR 18", 0, FIGHTER, ELF, 0, 18, 9, 9, false, 0, 7},
    {"dwarven fighter STR 16", 0, FIGHTER, DWARF, 0, 16, 9, 9, false, 0, 7},
    {"dwarven fighter STR 18", 0, FIGHTER, DWARF, 0, 18, 9, 9, false, 0, 9},
    {"half-elven fighter STR 17", 0, FIGHTER, HALF_ELF, 0, 17, 9, 9, false, 0, 7},
    {"gnome fighter STR 17", 0, FIGHTER, GNOME, 0, 17, 9, 9, false, 0, 5},
    {"gnome fighter STR 18", 0, FIGHTER, GNOME, 0, 18, 9, 9, false, 0, 6},
    {"hairfoot fighter STR 17", 0, FIGHTER, HALFLING, HAIRFOOT, 17, 9, 9, false, 0, 4},
    {"hairfoot fighter STR 9", 0, FIGHTER, HALFLING, HAIRFOOT, 9, 9, 9, false, 0, 4},
    {"tallfellow fighter STR 16", 0, FIGHTER, HALFLING, TALLFELLOW, 16, 9, 9, false, 0, 4},
    {"tallfellow fighter STR 17", 0, FIGHTER, HALFLING, TALLFELLOW, 17, 9, 9, false, 0, 5},
    {"stout fighter STR 17", 0, FIGHTER, HALFLING, STOUT, 17, 9, 9, false, 0, 4},
    {"stout fighter STR 18", 0, FIGHTER, HALFLING, STOUT, 18, 9, 9, false, 0, 5},
    {"half-elven ranger STR 16", 0, RANGER, HALF_ELF, 0, 16, 13, 9, false, 0, 6},
    {"half-elven ranger STR 18", 0, RANGER, HALF_ELF, 0, 18, 13, 9, false, 0, 8},
    {"human ranger STR 13", 0, RANGER, HUMAN, 0, 13, 13, 9, false, 0, 20},
    {"elven magic-user INT 16", 0, MAGIC_USER, ELF, 0, 9, 16, 9, false, 0, 9},
    {"elven magic-user INT 17", 0, MAGIC_USER, ELF, 0, 9, 17, 9, false, 0, 10},
    {"elven magic-user INT 18", 0, MAGIC_USER, ELF, 0, 9, 18, 9, false, 0, 11},
    {"half-elven magic-user INT 16", 0, MAGIC_USER, HALF_ELF, 0, 9, 16, 9, false, 0, 6},
    {"gnome illusionist DEX 16", 0, ILLUSIONIST, GNOME, 0, 9, 18, 16, false, 0, 5},
    {"gnome illusionist DEX 17", 0, ILLUSIONIST, GNOME, 0, 9, 18, 17, false, 0, 6},
    {"gnome illusionist DEX 18 INT 18", 0, ILLUSIONIST, GNOME, 0, 9, 18, 18, false, 0, 7},
    {"gnome illusionist DEX 18 INT 17", 0, ILLUSIONIST, GNOME, 0, 9, 17, 18, false, 0, 6},
    {"gnome illusionist DEX 18 INT 16", 0, ILLUSIONIST, GNOME, 0, 9, 16, 18, false, 0, 5},
    {"half-orc thief DEX 16", 0, THIEF, HALF_ORC, 0, 9, 9, 16, false, 0, 6},
    {"half-orc thief DEX 17", 0, THIEF, HALF_ORC, 0, 9, 9, 17, false, 0, 7},
    {"elven thief DEX 9", 0, THIEF, ELF, 0, 9, 9, 9, false, 0, 20},
    {"dwarven cleric, NPC mark removed", 0, CLERIC, DWARF, 0, 9, 9, 9, false, 0, 8},
    {"halfling druid, NPC mark removed", 0, DRUID, HALFLING, HAIRFOOT, 9, 9, 9, false, 0, 6},
    {"half-orc assassin", 0, ASSASSIN, HALF_ORC, 0, 9, 9, 9, false, 0, 15},
    {"human monk", 0, MONK, HUMAN, 0, 9, 9, 9, false, 0, 17},
    {"elven paladin under the supplement", 0, PALADIN, ELF, 0, 9, 9, 9, true, 0, 20},
    {"elven cavalier", 0, CAVALIER, ELF, 0, 9, 9, 9, true, 0, 20},
    {"fighter/magic-user: the fighter's own row", 1, 6, ELF, 0, 17, 18, 9, false, 0, 6},
    {"fighter/magic-user: the magic-user's own row", 1, 6, ELF, 0, 17, 18, 9, false, 1, 11},
    {"cleric/ranger: the ranger by STR", 1, 2, HALF_ELF, 0, 17, 13, 9, false, 1, 7},
    {"fighter/magic-user/thief: the thief", 1, 10, HALF_ELF, 0, 9, 9, 9, false, 2, 20},
    {"fighter/thief halfling stout", 1, 8, HALFLING, STOUT, 17, 9, 9, false, 0, 4},
};

// googletest finds this by argument-dependent lookup, so it must stay in the namespace of
// LimitCase. Without it a failure would print the struct's bytes instead of the label.
void PrintTo(const LimitCase& c, std::ostream* os) { *os << c.what; }

class LevelLimit : public testing::TestWithParam<LimitCase> {};

TEST_P(LevelLimit, ByRaceClassAndScore) {
    const LimitCase& k = GetParam();
    Character c = make(k.multi_classed, k.choice, k.race, k.subrace);
    c.abilities[STRENGTH] = static_cast<std::int16_t>(k.str);
    c.abilities[INTELLIGENCE] = static_cast<std::int16_t>(k.intl);
    c.abilities[DEXTERITY] = static_cast<std::int16_t>(k.dex);
    EXPECT_EQ(level_limit(c, k.slot, k.vornhalt), k.limit);
}

INSTANTIATE_TEST_SUITE_P(Cases, LevelLimit, testing::ValuesIn(limit_cases));

// --- The level prompt -------------------------------------------------------------------

TEST(EnterLevels, AskedForEachClassInOrderWithinItsLimit) {
    test::TestSession ts;
    Character c = make(1, 0, HALF_ELF);  // CLERIC/FIGHTER
    c.abilities[STRENGTH] = 16;
    c.levels = {9, 9, 9, 9};
    // 0, above the limit, letters, empty, digits followed by a letter: refused.
    ts.term.type("0\r6\rx\r\r1a\r5\r");
    // After the cleric's 5 the keys run out at the fighter's prompt, where the dialog still waits;
    // the helper ends the call there.
    test::run_until_script_ends([&] { enter_levels(ts.s(), c); });
    EXPECT_EQ(c.levels[0], 5);
    EXPECT_EQ(ts.line(22), "ENTER LEVEL FOR FIGHTER (1-6)?");
    EXPECT_EQ(ts.at(1, 21, 80), std::string(80, console::RULE_CHAR));

    test::TestSession refused;
    Character d = make(1, 0, HALF_ELF);
    // The same entries without the final 5: the prompt still asks for the cleric, so none was
    // accepted.
    refused.term.type("0\r6\rx\r\r1a\r");
    test::run_until_script_ends([&] { enter_levels(refused.s(), d); });
    EXPECT_EQ(refused.line(22), "ENTER LEVEL FOR CLERIC (1-5)?");
}

TEST(EnterLevels, TheFirstPromptAndEscape) {
    test::TestSession ts;
    Character c = make(0, FIGHTER, HUMAN);
    // No Enter follows, so the digit is echoed after the prompt and the entry stays open.
    ts.term.type("2");
    test::run_until_script_ends([&] { enter_levels(ts.s(), c); });
    EXPECT_EQ(ts.line(22), "ENTER LEVEL FOR FIGHTER (1-20)?2");

    test::TestSession other;
    Character d = make(1, 0, HALF_ELF);
    // Escape at the second prompt leaves the whole dialog, although the cleric's level was already
    // accepted.
    other.term.type("3\r" + ESC);
    EXPECT_EQ(enter_levels(other.s(), d), -1);
    EXPECT_EQ(other.line(22), "ENTER LEVEL FOR FIGHTER (1-6)?");  // STR 12

    test::TestSession third;
    Character e = make(0, FIGHTER, HUMAN);
    third.term.type("20\r");
    EXPECT_EQ(enter_levels(third.s(), e), 0);
    EXPECT_EQ(e.levels[0], 20);
    third.term.type("123\r");  // at most two characters: 12
    EXPECT_EQ(enter_levels(third.s(), e), 0);
    EXPECT_EQ(e.levels[0], 12);
}

// --- Cavalier growth -------------------------------------------------------------------------

std::vector<Draw> two_d10(int a, int b) { return {die(10, a), die(10, b)}; }

// A d100 first sets the percentile, then each level above the first adds 2d10 to it. Score and
// percentile are passed by reference and changed in place.
TEST(GrowScore, OncePerLevelAboveTheFirst) {
    std::int16_t score = 16, percentile = 0;
    test::ScriptedDraws first(std::vector{die(100, 42)});
    grow_score(score, percentile, 18, 1, first);
    EXPECT_EQ(score, 16);
    EXPECT_EQ(percentile, 42);
    EXPECT_EQ(first.left(), 0u);

    // 95 + 7 passes 100: the score rises and 2 is left; then 2 + 10.
    test::ScriptedDraws third(std::vector{die(100, 95)} + two_d10(3, 4) + two_d10(5, 5));
    // The 42 from the call before plays no part: the d100 replaces it with 95.
    grow_score(score, percentile, 18, 3, third);
    EXPECT_EQ(score, 17);
    EXPECT_EQ(percentile, 12);
    EXPECT_EQ(third.left(), 0u);

    // Exactly 100 does not rise.
    std::int16_t s2 = 15, p2 = 0;
    test::ScriptedDraws exact(std::vector{die(100, 90)} + two_d10(4, 6));
    // 90 + 10 = 100; only a sum above 100 carries over into the score.
    grow_score(s2, p2, 18, 2, exact);
    EXPECT_EQ(s2, 15);
    EXPECT_EQ(p2, 100);
}

TEST(GrowScore, StopsAtTheLimitWithPercentile100) {
    std::int16_t score = 18, percentile = 0;
    // Level 5 would add four times, but passing the limit ends it after one.
    test::ScriptedDraws d(std::vector{die(100, 90)} + two_d10(10, 5));
    // 90 + 15 = 105 would raise a score already at its limit. The percentile is held at 100
    // instead, and the other three levels roll nothing, so the script holds a single pair.
    grow_score(score, percentile, 18, 5, d);
    EXPECT_EQ(score, 18);
    EXPECT_EQ(percentile, 100);
    EXPECT_EQ(d.left(), 0u);

    std::int16_t dex = 18, dex_p = 0;
    test::ScriptedDraws elf(std::vector{die(100, 90)} + two_d10(10, 5) + two_d10(1, 1));
    // With a limit of 19 the same 105 raises the score and leaves 5, and the next level still
    // rolls: 5 + 2 = 7. Growth ends on passing the limit, not on reaching it.
    grow_score(dex, dex_p, 19, 3, elf);
    EXPECT_EQ(dex, 19);
    EXPECT_EQ(dex_p, 7);
}

TEST(GrowCavalierScores, StrengthDexterityConstitutionInThatOrder) {
    Character c = make(0, CAVALIER, ELF);
    c.abilities = {15, 10, 10, 18, 15, 9};
    c.levels[0] = 2;
    c.sex = FEMALE;
    // At level 2 each score takes one d100 and one pair; in another order the scores would get
    // each other's dice.
    test::ScriptedDraws d(std::vector{die(100, 99)} + two_d10(1, 1) +  // STR 15/99 + 2: 16/01
                          std::vector{die(100, 95)} + two_d10(5, 5) +  // DEX 18 + 1: 19, the elf's limit
                          std::vector{die(100, 10)} + two_d10(2, 3));  // CON stays
    grow_cavalier_scores(c, false, d);
    EXPECT_EQ(d.left(), 0u);
    EXPECT_EQ(c.cavalier_percentiles, 1);
    EXPECT_EQ(c.abilities, (Scores{16, 10, 10, 19, 15, 9}));
    // The percentile is stored as exceptional strength although the score is 16, not 18; 1 falls
    // into bracket 1.
    EXPECT_EQ(c.exceptional_strength, 1);
    EXPECT_EQ(c.strength_bracket, 1);
    EXPECT_EQ(c.dex_percentile, 5);
    EXPECT_EQ(c.con_percentile, 15);
}

TEST(GrowCavalierScores, AFirstLevelCavalierOnlyGetsPercentilesUncapped) {
    Character c = make(0, CAVALIER, HUMAN);
    c.sex = FEMALE;  // a female human's 18 would be capped at 50; not here
    c.abilities = {18, 10, 10, 15, 15, 9};
    c.levels[0] = 1;
    // Three draws, one for each score that grows: a cavalier rolls nothing for charisma, even
    // under the supplement.
    test::ScriptedDraws d(std::vector{die(100, 100), die(100, 3), die(100, 77)});
    grow_cavalier_scores(c, true, d);
    EXPECT_EQ(d.left(), 0u);
    EXPECT_EQ(c.abilities, (Scores{18, 10, 10, 15, 15, 9}));
    EXPECT_EQ(c.exceptional_strength, 100);
    EXPECT_EQ(c.strength_bracket, 5);
    EXPECT_EQ(c.dex_percentile, 3);
    EXPECT_EQ(c.con_percentile, 77);
}

TEST(GrowCavalierScores, ASupplementPaladinGrowsCharismaToo) {
    Character c = make(0, PALADIN, HUMAN);
    c.abilities = {12, 9, 13, 10, 9, 17};
    c.levels[0] = 1;
    test::ScriptedDraws d(std::vector{die(100, 10), die(100, 20), die(100, 30), die(100, 40)});
    grow_cavalier_scores(c, true, d);
    EXPECT_EQ(d.left(), 0u);
    EXPECT_EQ(c.cavalier_percentiles, 1);
    EXPECT_EQ(c.cha_percentile, 40);

    // Without the supplement a paladin, and any other class, changes nothing.
    for (Character other : {make(0, PALADIN, HUMAN), make(0, FIGHTER, HUMAN), make(1, 0, HALF_ELF)}) {
        // Set beforehand, so that the 0 expected below must have been written by the call.
        other.cavalier_percentiles = 1;
        other.levels = {5, 5, 5, 5};
        Scores before = other.abilities;
        // An empty script: the call has to return without rolling.
        test::ScriptedDraws none({});
        grow_cavalier_scores(other, false, none);
        EXPECT_EQ(other.cavalier_percentiles, 0);
        EXPECT_EQ(other.abilities, before);
    }
    Character fighter = make(0, FIGHTER, HUMAN);
    test::ScriptedDraws none({});
    grow_cavalier_scores(fighter, true, none);
    EXPECT_EQ(fighter.cavalier_percentiles, 0);
}

// --- Alignment ------------------------------------------------------------------------------------

struct AlignmentCase {
    const char* what;
    int multi_classed;
    int choice;
    int forced;
    // Bit n stands for alignment n, from lawful good at bit 0 to chaotic evil at bit 8.
    int allowed;
};

// A multi-class may take only what all its classes permit, so its mask is the AND of theirs:
// cleric 0x1EF and thief 0x1FA give 0x1EA. 0x1EF is all nine bits without bit 4, neutral. A forced
// alignment also appears in the mask, as its only bit.
const AlignmentCase alignment_cases[] = {
    {"cleric", 0, CLERIC, -1, 0x1EF},
    {"druid", 0, DRUID, NEUTRAL, 1 << NEUTRAL},
    {"fighter", 0, FIGHTER, -1, 0x1FF},
    {"paladin", 0, PALADIN, LAWFUL_GOOD, 1},
    {"ranger", 0, RANGER, -1, 0x007},
    {"magic-user", 0, MAGIC_USER, -1, 0x1FF},
    {"illusionist", 0, ILLUSIONIST, -1, 0x1FF},
    {"cavalier", 0, CAVALIER, -1, 0x1FF},
    {"thief", 0, THIEF, -1, 0x1FA},
    {"assassin", 0, ASSASSIN, -1, 0x1C0},
    {"monk", 0, MONK, -1, 0x049},
    {"barbarian", 0, BARBARIAN, -1, 0x1B6},
    {"cleric/assassin", 1, 5, -1, 0x1C0},
    {"cleric/thief", 1, 4, -1, 0x1EA},
    {"cleric/ranger", 1, 2, -1, 0x007},
    {"fighter/magic-user/thief", 1, 10, -1, 0x1FA},
};

TEST(PermittedAlignments, EveryClassOfTheListNarrowsTheSet) {
    for (const auto& k : alignment_cases) {
        AlignmentChoice a = permitted_alignments(make(k.multi_classed, k.choice, HUMAN));
        EXPECT_EQ(a.forced, k.forced) << k.what;
        EXPECT_EQ(a.allowed, k.allowed) << k.what;
    }
}

TEST(ChooseAlignment, LettersStayTiedToTheAlignment) {
    test::TestSession ts;
    Character ranger = make(0, RANGER, HUMAN);
    ts.term.type("DIc");
    EXPECT_EQ(choose_alignment(ts.s(), ranger, false), 0);
    EXPECT_EQ(ts.term.keys_left(), 0u);
    EXPECT_EQ(ranger.alignment, CHAOTIC_GOOD);
    // Entries are packed from row 6 down without gaps, while each keeps the letter of its place
    // among all nine.
    EXPECT_EQ(ts.line(6), at_menu("(A) LAWFUL GOOD"));
    EXPECT_EQ(ts.line(7), at_menu("(B) NEUTRAL GOOD"));
    EXPECT_EQ(ts.line(8), at_menu("(C) CHAOTIC GOOD"));
    EXPECT_EQ(ts.line(9), "");
    EXPECT_EQ(ts.line(5), "");

    test::TestSession other;
    Character ca = make(1, 5, HALF_ORC);
    other.term.type(ESC);
    EXPECT_EQ(choose_alignment(other.s(), ca, true), -1);  // returning shows the menu all the same
    EXPECT_EQ(ca.alignment, -1);
    EXPECT_EQ(other.line(6), at_menu("(G) LAWFUL EVIL"));
    EXPECT_EQ(other.line(7), at_menu("(H) NEUTRAL EVIL"));
    EXPECT_EQ(other.line(8), at_menu("(I) CHAOTIC EVIL"));
    EXPECT_EQ(other.line(22), "ENTER SELECTION:");

    test::TestSession cleric;
    Character cl = make(0, CLERIC, HUMAN);
    // E is refused in both cases, so the dialog is still waiting when the keys run out.
    cleric.term.type("Ee");  // NEUTRAL not offered
    test::run_until_script_ends([&] { choose_alignment(cleric.s(), cl, false); });
    EXPECT_EQ(cleric.line(9), at_menu("(D) LAWFUL NEUTRAL"));
    EXPECT_EQ(cleric.line(10), at_menu("(F) CHAOTIC NEUTRAL"));
    EXPECT_EQ(cleric.line(13), at_menu("(I) CHAOTIC EVIL"));
}

TEST(ChooseAlignment, AForcedAlignmentShowsNothing) {
    for (int cls : {DRUID, PALADIN}) {
        test::TestSession ts;
        // Earlier text that would be lost if the dialog cleared the screen.
        ts.screen().set_cursor(1, 3);
        ts.con().screen_text("EARLIER SCREEN");
        Character c = make(0, cls, HUMAN);
        c.alignment = CHAOTIC_EVIL;
        // The third argument marks a return from a later step. There is nothing to ask, so the
        // call answers -1, as Escape would, and leaves the record alone; a 0 would count as a
        // completed step.
        EXPECT_EQ(choose_alignment(ts.s(), c, true), -1);
        EXPECT_EQ(c.alignment, CHAOTIC_EVIL);
        // Going forward, the forced alignment replaces the old value without a key being typed.
        EXPECT_EQ(choose_alignment(ts.s(), c, false), 0);
        EXPECT_EQ(c.alignment, cls == DRUID ? NEUTRAL : LAWFUL_GOOD);
        EXPECT_EQ(ts.line(3), "EARLIER SCREEN");
    }
}

}  // namespace
