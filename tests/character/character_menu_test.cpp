/*
 * Drives the character menu and the generation behind it with scripted keys, then compares the
 * screen text and the character's fields with what is expected. Keys are queued first; the dialog
 * then runs either to its own return or until the script is used up, and in that case the prompt
 * still waiting shows which step was reached. The fixture holds the session and character of a
 * test's main run. A second path through the wizard gets its own session, so that no screen text
 * or queued keys carry over. The last test calls the name prompt directly.
 */
#include <gtest/gtest.h>

#include <string>

#include "dialogs/character_menu.h"
#include "support/test_session.h"

namespace {

using namespace character;
using namespace dialogs;
using Scores = std::array<std::int16_t, 6>;

// Joined to the scripts with +, because a hex escape takes in all the hex digits that follow it:
// "\x1be" in one literal would be a single character, not Escape and then e.
const std::string ESC = "\x1b";

// Entries start in column 21. The tests compare whole lines, so a shift by one column fails.
std::string at_menu(const std::string& text) { return std::string(20, ' ') + text; }

const char* const MENU[] = {
    "(S)INGLE-CLASSED CHARACTER", "(M)ULTI-CLASSED CHARACTER", "(D)ELETE A CHARACTER", "(E)DIT A CHARACTER",
    "(Q)UIT",
};

// Six scores typed by hand at the assignment screen.
std::string typed(const Scores& s) {
    // M and Enter choose entry by hand; the scores follow in the order strength, intelligence,
    // wisdom, dexterity, constitution, charisma. For 16, 10, 10, 12, 14, 9 the script is M, 16,
    // 10, 10, 12, 14, 9 with Enter after every item.
    std::string keys = "M\r";
    for (std::int16_t v : s) keys += std::to_string(v) + "\r";
    return keys;
}

class Wizard : public testing::Test {
protected:
    test::TestSession ts;
    Character c;

    // One generation from the class menu on, ended by the key script.
    void generate(int multi_classed, const std::string& keys, bool vornhalt = false) {
        // The supplement switch and the kind must be set before the run, since together they
        // decide which class list the first menu shows.
        ts.s().use_vornhalt = vornhalt;
        c.multi_classed = static_cast<std::int16_t>(multi_classed);
        ts.term.type(keys);
        test::run_until_script_ends([&] { generate_character(ts.s(), c); });
    }

    bool on_sex_menu() { return ts.line(10) == at_menu("(A) MALE") && ts.line(11) == at_menu("(B) FEMALE"); }
    // Halflings and elven cavaliers get different lists that start on the same line, so either
    // first entry counts.
    bool on_subrace_menu() { return ts.line(8) == at_menu("(A) HAIRFOOT") || ts.line(8) == at_menu("(A) DARK"); }
    // rfind from position 0 can match only at the start of the line, which makes it a prefix test.
    bool on_assignment() { return ts.line(8) == at_menu("STRENGTH    :") && ts.line(22).rfind("ENTER STRENGTH", 0) == 0; }
    bool on_alignment_menu() { return ts.line(6).rfind(at_menu("(A) LAWFUL GOOD"), 0) == 0 || ts.line(6) == at_menu("(G) LAWFUL EVIL"); }
};

// --- The character menu ---------------------------------------------------------------

TEST(CharacterMenu, FiveEntriesOnAClearedScreen) {
    test::TestSession ts;
    Character c;
    ts.screen().set_cursor(1, 3);
    ts.con().screen_text("LEFT OVER");
    test::run_until_script_ends([&] { character_menu(ts.s(), c); });
    for (int line = 1; line <= 25; ++line) {
        if (line >= 9 && line <= 13) {
            EXPECT_EQ(ts.line(line), at_menu(MENU[line - 9]));
        } else {
            EXPECT_EQ(ts.line(line), "") << line;
        }
    }
}

TEST(CharacterMenu, OtherKeysAreIgnoredAndQLeaves) {
    test::TestSession ts;
    Character c;
    // A marker value: leaving the class menu by Escape sets the choice to -1, so an unchanged 4
    // shows that the class menu was never left that way.
    c.class_choice = 4;
    ts.term.type("x\x1bT1c").extended(platform::SCAN_UP).type("q");
    character_menu(ts.s(), c);
    // The call returned by itself with the whole script read, so it was the final q that ended it
    // and none of the keys before.
    EXPECT_EQ(ts.term.keys_left(), 0u);
    EXPECT_EQ(c.class_choice, 4);  // no generation started
    EXPECT_EQ(ts.line(22), "");
}

TEST(CharacterMenu, AfterAGenerationTheMenuIsRedrawnOnAClearedScreen) {
    test::TestSession ts;
    Character c;
    ts.term.type("S\x1b");  // into the class menu and straight back
    test::run_until_script_ends([&] { character_menu(ts.s(), c); });
    for (int i = 0; i < 5; ++i) EXPECT_EQ(ts.line(9 + i), at_menu(MENU[i]));
    EXPECT_EQ(ts.line(6), "");  // the class menu's lines are gone
    EXPECT_EQ(ts.line(22), "");
}

TEST(CharacterMenu, SAndMSetTheKindAndEscapeComposesNothing) {
    test::TestSession ts;
    ts.s().buffer.set_text("EARLIER RESULT");
    Character c;
    ts.term.type("m");
    test::run_until_script_ends([&] { character_menu(ts.s(), c); });
    EXPECT_EQ(c.multi_classed, 1);
    EXPECT_EQ(ts.line(4), at_menu("(A) CLERIC/FIGHTER"));

    // This second call begins at the character menu again, where the first Escape is ignored. Then
    // s opens the single class list, the next Escape leaves it and q ends the call. The kind has
    // to go from 1 back to 0, and the text buffer must still hold what it held before.
    ts.term.type(ESC + "s" + ESC + "q");
    character_menu(ts.s(), c);
    EXPECT_EQ(ts.term.keys_left(), 0u);
    EXPECT_EQ(c.multi_classed, 0);
    EXPECT_EQ(ts.s().buffer.text(), "EARLIER RESULT");
    EXPECT_TRUE(ts.con().screen_mode());
}

TEST(CharacterMenu, DeleteAndEditAreTheResultFilesOfCharacters) {
    test::TempDir dir;
    test::TestSession ts(dir.path());
    ts.s().result_kind = text::ResultKind::character;
    Character c;
    ts.term.type("dHERO\r");
    test::run_until_script_ends([&] { character_menu(ts.s(), c); });
    EXPECT_EQ(ts.line(22), "CHARACTER DOESN'T EXIST!");

    test::TestSession other(dir.path());
    other.s().result_kind = text::ResultKind::character;
    other.term.type("eHERO\r");
    test::run_until_script_ends([&] { character_menu(other.s(), c); });
    EXPECT_EQ(other.line(22), "DOS ERROR! CANNOT EDIT CHARACTER.");

    test::TestSession third(dir.path());
    third.s().result_kind = text::ResultKind::character;
    third.term.type("d");
    test::run_until_script_ends([&] { character_menu(third.s(), c); });
    EXPECT_EQ(third.line(22), "ENTER NAME OF CHARACTER TO DELETE, OR (C)ATALOG");
}

// --- The wizard's chain --------------------------------------------------------------------

TEST_F(Wizard, EscapeOnTheClassMenuLeaves) {
    ts.term.type(ESC);
    generate_character(ts.s(), c);
    EXPECT_EQ(ts.term.keys_left(), 0u);
    EXPECT_EQ(c.class_choice, -1);
}

// The letters are c for fighter, g for human and a for male; D at the end picks the alignment. The
// script stops there, so the name prompt is the step left waiting.
TEST_F(Wizard, AFighterWalksEveryStepForward) {
    // Human fighter, male, typed scores, level 3, lawful neutral: the name.
    generate(0, "cga" + typed({16, 10, 10, 12, 14, 9}) + "3\rD");
    EXPECT_EQ(ts.line(22), "ENTER CHARACTER NAME:");
    EXPECT_EQ(c.classes[0], FIGHTER);
    EXPECT_EQ(c.race, HUMAN);
    EXPECT_EQ(c.sex, MALE);
    EXPECT_EQ(c.abilities, (Scores{16, 10, 10, 12, 14, 9}));
    EXPECT_EQ(c.levels[0], 3);
    EXPECT_EQ(c.alignment, LAWFUL_NEUTRAL);
    EXPECT_EQ(c.cavalier_percentiles, 0);
}

// Calls generate_character directly because the generation has to return by itself here. The lone
// Enter is the empty name; if it were accepted, the later keys would answer the wrong prompts and
// the stored name would not be HERO.
TEST_F(Wizard, ANameEndsTheGenerationAndAnEmptyOneIsRefused) {
    // After the name the sheet is offered: leave the editor, keep nothing,
    // print nothing.
    ts.term.type("cga" + typed({16, 10, 10, 12, 14, 9}) + "3\rD" "\r" "hero\r" "\x11" "NN");
    c.multi_classed = 0;
    generate_character(ts.s(), c);
    EXPECT_EQ(ts.term.keys_left(), 0u);
    EXPECT_EQ(ts.con().name_text, "HERO");
}

TEST_F(Wizard, ThePaladinWithoutTheSupplementSkipsRaceAndAlignment) {
    // Class, then sex at once; Escape on it goes back to the class menu.
    generate(0, "d");
    EXPECT_TRUE(on_sex_menu());
    EXPECT_EQ(c.race, HUMAN);

    test::TestSession back;
    Character p;
    // The step behind sex is the race, which is forced for this class and passes the Escape on, so
    // the class menu appears after a single key.
    back.term.type("d" + ESC);
    test::run_until_script_ends([&] { generate_character(back.s(), p); });
    EXPECT_EQ(back.line(6), at_menu("(A) CLERIC"));

    // Forward to the name prompt: Escape there passes the forced alignment
    // and lands on the level prompt.
    test::TestSession name;
    Character q;
    // No alignment letter follows the level, because the class fixes it; the Escape is therefore
    // already typed at the name prompt.
    name.term.type("da" + typed({12, 9, 13, 9, 9, 17}) + "4\r" + ESC);
    test::run_until_script_ends([&] { generate_character(name.s(), q); });
    EXPECT_EQ(q.alignment, LAWFUL_GOOD);
    EXPECT_EQ(name.line(22), "ENTER LEVEL FOR PALADIN (1-20)?");
}

TEST_F(Wizard, AHalflingGoesThroughTheSubraceAndBackThroughTheRace) {
    generate(0, "ce" "b");
    EXPECT_TRUE(on_sex_menu());
    EXPECT_EQ(c.subrace, TALLFELLOW);

    // Escape on sex: the race menu, then after it the subrace menu again.
    test::TestSession ts2;
    Character h;
    ts2.term.type("ceb" + ESC);
    test::run_until_script_ends([&] { generate_character(ts2.s(), h); });
    EXPECT_EQ(ts2.line(7), at_menu("(A) DWARF"));
    EXPECT_EQ(ts2.line(11), at_menu("(E) HALFLING"));

    test::TestSession ts3;
    Character h3;
    ts3.term.type("ceb" + ESC + "e");
    test::run_until_script_ends([&] { generate_character(ts3.s(), h3); });
    EXPECT_EQ(ts3.line(8), at_menu("(A) HAIRFOOT"));

    // Escape on the subrace: the race menu; Escape there: the class menu.
    test::TestSession ts4;
    Character h4;
    ts4.term.type("ce" + ESC + ESC);
    test::run_until_script_ends([&] { generate_character(ts4.s(), h4); });
    EXPECT_EQ(ts4.line(6), at_menu("(A) CLERIC"));
    EXPECT_EQ(ts4.line(8), at_menu("(C) FIGHTER"));
}

// Entry h is combination 7. Its race is set without a menu on the way forward, and on the way back
// the same step lets the Escape through to the combination list.
TEST_F(Wizard, AForcedRaceIsPassedBackwardsFromSexAndSubrace) {
    // FIGHTER/ILLUSIONIST is a gnome without a race screen.
    generate(1, "h");
    EXPECT_TRUE(on_sex_menu());
    EXPECT_EQ(c.race, GNOME);

    test::TestSession back;
    Character g;
    g.multi_classed = 1;
    back.term.type("h" + ESC);
    test::run_until_script_ends([&] { generate_character(back.s(), g); });
    EXPECT_EQ(back.line(4), at_menu("(A) CLERIC/FIGHTER"));
    EXPECT_EQ(back.line(11), at_menu("(H) FIGHTER/ILLUSIONIST"));
}

TEST_F(Wizard, EscapeFromTheAssignmentGoesToSex) {
    generate(0, "cga" + ESC);
    EXPECT_TRUE(on_sex_menu());
}

TEST_F(Wizard, EscapeFromTheLevelsRollsAfresh) {
    // Records the first roll of a new session. The comparison below rests on the fixture's session
    // starting with that same roll, which the script accepts before going back.
    test::TestSession first;
    Character a;
    first.term.type("cga");
    test::run_until_script_ends([&] { generate_character(first.s(), a); });
    std::string roll = first.line(1);
    ASSERT_EQ(roll.rfind(at_menu("STATS:"), 0), 0u) << roll;

    generate(0, "cga" "A\r" + ESC);
    EXPECT_TRUE(on_assignment());
    EXPECT_NE(ts.line(1), roll);  // a new roll, not the accepted one again
    EXPECT_EQ(ts.line(1).rfind(at_menu("STATS:"), 0), 0u);
}

TEST_F(Wizard, EscapeFromTheAlignmentGoesToTheLevels) {
    generate(0, "cga" + typed({16, 10, 10, 12, 14, 9}) + "3\r" + ESC);
    EXPECT_EQ(ts.line(22), "ENTER LEVEL FOR FIGHTER (1-20)?");
}

TEST_F(Wizard, EscapeFromTheNameShowsTheAlignmentMenuAgain) {
    generate(0, "cga" + typed({16, 10, 10, 12, 14, 9}) + "3\rD" + ESC);
    EXPECT_TRUE(on_alignment_menu());
    EXPECT_EQ(ts.line(9), at_menu("(D) LAWFUL NEUTRAL"));

    test::TestSession again;
    Character f;
    again.term.type("cga" + typed({16, 10, 10, 12, 14, 9}) + "3\rD" + ESC + "i");
    test::run_until_script_ends([&] { generate_character(again.s(), f); });
    EXPECT_EQ(f.alignment, CHAOTIC_EVIL);
    EXPECT_EQ(again.line(22), "ENTER CHARACTER NAME:");
}

// The first level typed belongs to the cleric, so the wizard is left asking for the fighter's. The
// bound shown is 10 here, against 20 for the human fighter in the tests above.
TEST_F(Wizard, AMultiClassedCharacterIsAskedALevelPerClass) {
    // CLERIC/FIGHTER half-orc.
    generate(1, "af" "a" + typed({12, 10, 12, 10, 14, 9}) + "3\r");
    EXPECT_EQ(c.levels[0], 3);
    EXPECT_EQ(ts.line(22), "ENTER LEVEL FOR FIGHTER (1-10)?");
}

TEST_F(Wizard, ACavalierGrowsFromItsRolledScoresEachTime) {
    // Level 10 grows the scores; back from the alignment menu to level 1,
    // which keeps the scores as settled by the assignment.
    const Scores settled = {15, 10, 10, 15, 15, 10};
    // The Escape is typed at the alignment menu and leads back to the level prompt, where 1
    // replaces 10. If growth were applied to the already grown scores, they could not equal the
    // settled ones again.
    generate(0, "kga" + typed(settled) + "10\r" + ESC + "1\r", true);
    EXPECT_TRUE(on_alignment_menu());
    EXPECT_EQ(c.abilities, settled);
    EXPECT_EQ(c.cavalier_percentiles, 1);
    EXPECT_GE(c.dex_percentile, 1);
    EXPECT_LE(c.dex_percentile, 100);

    // The counterpart, stopped at level 10, shows that growth does happen; without it the equality
    // above would also hold if scores never changed. The three scores are summed, 45 before
    // growth, so it does not matter which of them rose.
    test::TestSession grown;
    Character g;
    grown.s().use_vornhalt = true;
    grown.term.type("kga" + typed(settled) + "10\r");
    test::run_until_script_ends([&] { generate_character(grown.s(), g); });
    int total = 0, before = 0;
    for (int a : {STRENGTH, DEXTERITY, CONSTITUTION}) {
        total += g.abilities[static_cast<std::size_t>(a)];
        before += settled[static_cast<std::size_t>(a)];
    }
    EXPECT_GT(total, before);  // nine rounds of 2d10 in each of three scores
}

TEST_F(Wizard, AnElvenCavalierChoosesASubrace) {
    generate(0, "kb", true);
    EXPECT_TRUE(on_subrace_menu());
    EXPECT_EQ(ts.line(8), at_menu("(A) DARK"));
}

// --- The name prompt ---------------------------------------------------------------------

TEST(EnterName, AskedAgainWhileEmptyAndUpperCased) {
    test::TestSession ts;
    // The slash, colon and quote are dropped while typing. The screen keeps the letters as typed,
    // in lower case, while the stored name is in capitals.
    ts.term.type("\r" "a/b:c\"d\r");
    EXPECT_EQ(enter_name(ts.s()), 0);
    EXPECT_EQ(ts.con().name_text, "ABCD");
    EXPECT_EQ(ts.line(22), "ENTER CHARACTER NAME:abcd");
    EXPECT_EQ(ts.at(1, 21, 80), std::string(80, console::RULE_CHAR));

    // Fourteen characters are typed and the first twelve are kept.
    ts.term.type("thirteenchars!\r");
    EXPECT_EQ(enter_name(ts.s()), 0);
    EXPECT_EQ(ts.con().name_text, "THIRTEENCHAR");

    // Escape gives up the prompt even when letters have already been typed.
    ts.term.type("ab" + ESC);
    EXPECT_EQ(enter_name(ts.s()), -1);
}

}  // namespace
