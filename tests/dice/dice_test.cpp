/*
 * Follows dice expressions from parsing through rolling to the text on screen. Dialog tests queue
 * keys first, then run the dialog and read the screen by one-based column and line. Where the keys
 * lead the dialog to return, it is called directly; where it is left waiting for a key,
 * run_until_script_ends stops it so the screen can be read at that wait. Rolls are random, so
 * results are checked against ranges, against sums of the displayed rolls, or between generators
 * seeded alike.
 */
#include <gtest/gtest.h>

#include "dialogs/dice_dialog.h"
#include "dice/dice.h"
#include "render/dice_text.h"
#include "support/test_session.h"

namespace {

using test::TestSession;

TEST(DiceExpression, AcceptedAndRefused) {
    struct Case { const char* text; bool ok; dice::DiceExpression e; };
    // The four numbers are repeat count, dice, sides and bonus, with 0 for a repeat or bonus that
    // was left out. A written zero is refused, so 0 in those fields can only mean absent. Each
    // number may reach 255, leading zeros included; 65541 is 65536 + 5 and would pass as 5 if it
    // were cut to 16 bits before the range check.
    const Case cases[] = {
        {"3D6", true, {0, 3, 6, 0}},
        {"3d6+2", true, {0, 3, 6, 2}},
        {"1*2D4", true, {1, 2, 4, 0}},
        {"255*255D255+255", true, {255, 255, 255, 255}},
        {"007D006", true, {0, 7, 6, 0}},
        {"3D6-2", false, {}}, {"3D6 +2", false, {}}, {"D6", false, {}}, {"3D", false, {}},
        {"3D6+", false, {}}, {"0D6", false, {}}, {"3D0", false, {}}, {"3D6+0", false, {}},
        {"256D6", false, {}}, {"2*3*1D6", false, {}}, {"65541D6", false, {}}, {"0*1D6", false, {}},
        {"", false, {}}, {"3X6", false, {}}, {" 3D6", false, {}}, {"3D6x", false, {}}, {"*3D6", false, {}},
    };
    TestSession t;
    for (const auto& c : cases) {
        auto e = dice::parse_dice_expression(c.text);
        EXPECT_EQ(e.has_value(), c.ok) << c.text;
        // EXPECT_EQ does not stop the test, so e is checked again before it is dereferenced.
        if (c.ok && e) {
            EXPECT_EQ(*e, c.e) << c.text;
        }
    }
}

// std::stoi throws on an empty string, so a blank line becomes -1, which fails the lower bounds
// instead of ending the test with an exception.
int number(const std::string& s) { return s.empty() ? -1 : std::stoi(s); }

TEST(DiceDialog, SingleRollOnLine22) {
    TestSession t;
    // The first Enter submits the expression, the second answers the wait after the roll;
    // keys_left then shows that both were read.
    t.term.type("3D6\r").type("\r");
    dialogs::roll_dice_dialog(t.s());
    EXPECT_EQ(t.term.keys_left(), 0u);
    int roll = number(t.line(22));
    EXPECT_GE(roll, 3);
    EXPECT_LE(roll, 18);
    EXPECT_EQ(t.line(21), std::string(80, '\xCD'));
}

TEST(DiceDialog, PromptAndEntryOnTheSameLine) {
    TestSession t;
    t.term.type("3d");
    test::run_until_script_ends([&] { dialogs::roll_dice_dialog(t.s()); });
    EXPECT_EQ(t.line(22), "ROLL WHAT DICE ( <#*>#D#<+#> )?3d");
    // The prompt is 31 characters long, so column 32 holds the first typed character.
    EXPECT_EQ(t.attr(32, 22), 0x70);
}

TEST(DiceDialog, RefusedExpressionIsAskedAgainWithoutMessage) {
    TestSession t;
    t.term.type("3D6+0\r");
    test::run_until_script_ends([&] { dialogs::roll_dice_dialog(t.s()); });
    // The prompt stands alone again: the refused text has been removed from its line.
    EXPECT_EQ(t.line(22), "ROLL WHAT DICE ( <#*>#D#<+#> )?");
    EXPECT_EQ(t.line(23), "");
}

TEST(DiceDialog, EscapeAtThePromptReturns) {
    TestSession t;
    t.term.type("3D\x1b");
    dialogs::roll_dice_dialog(t.s());
    EXPECT_EQ(t.term.keys_left(), 0u);
}

TEST(DiceDialog, RepeatedRollShowsRollsEmptyLineAndTotal) {
    TestSession t;
    t.term.type("1*2D4\r").type("\r");
    dialogs::roll_dice_dialog(t.s());
    int roll = number(t.line(1));
    EXPECT_GE(roll, 2);
    EXPECT_LE(roll, 8);
    EXPECT_EQ(t.line(2), "");
    EXPECT_EQ(t.line(3), "TOTAL - " + std::to_string(roll));
}

TEST(DiceDialog, ThirtyRollsPageAfter24) {
    TestSession t;
    t.term.type("30*1D6\r");
    t.term.type("\r");  // after the first page
    test::run_until_script_ends([&] { dialogs::roll_dice_dialog(t.s()); });
    // Second page, waiting at its total.
    for (int line = 1; line <= 6; ++line) {
        EXPECT_GE(number(t.line(line)), 1) << line;
        EXPECT_LE(number(t.line(line)), 6) << line;
    }
    EXPECT_EQ(t.line(7), "");
    EXPECT_EQ(t.line(8).substr(0, 8), "TOTAL - ");
    EXPECT_EQ(t.at(76, 25, 4), "<CR>");
}

TEST(DiceDialog, FirstPageHolds24RollsAndTheLastHasNoLineEnd) {
    TestSession t;
    t.term.type("30*1D6\r");
    test::run_until_script_ends([&] { dialogs::roll_dice_dialog(t.s()); });
    for (int line = 1; line <= 24; ++line) {
        int r = number(t.line(line).substr(0, 2));
        EXPECT_GE(r, 1) << line;
        EXPECT_LE(r, 6) << line;
    }
    EXPECT_EQ(t.line(25), std::string(75, ' ') + "<CR>");  // the 24th roll ended no line: nothing scrolled
    EXPECT_EQ(t.at(76, 25, 4), "<CR>");
}

TEST(DiceDialog, TotalAddsUpEveryPage) {
    // Two sessions seeded alike roll alike: one stops at the first page,
    // the other goes on to the total.
    TestSession first("/tmp", 77), whole("/tmp", 77);
    first.term.type("30*1D6\r");
    whole.term.type("30*1D6\r").type("\r");
    test::run_until_script_ends([&] { dialogs::roll_dice_dialog(first.s()); });
    test::run_until_script_ends([&] { dialogs::roll_dice_dialog(whole.s()); });
    int sum = 0;
    // A D6 roll is one digit, so the first character of each line is the whole roll. The 24 from
    // one session and the six from the other make up the 30 behind the total.
    for (int line = 1; line <= 24; ++line) sum += number(first.line(line).substr(0, 1));
    for (int line = 1; line <= 6; ++line) sum += number(whole.line(line));
    EXPECT_EQ(whole.line(8), "TOTAL - " + std::to_string(sum));
}

TEST(DiceDialog, TwentyThreeRollsPutTheTotalOnLine2OfAClearedScreen) {
    for (int count : {23, 24}) {
        TestSession t;
        t.term.type(std::to_string(count) + "*1D6\r");
        t.term.type("\r");
        test::run_until_script_ends([&] { dialogs::roll_dice_dialog(t.s()); });
        EXPECT_EQ(t.line(1), "") << count;
        EXPECT_EQ(t.line(2).substr(0, 8), "TOTAL - ") << count;
        int total = std::stoi(t.line(2).substr(8));
        EXPECT_GE(total, count);
        EXPECT_LE(total, count * 6);
    }
}

TEST(DiceDialog, TwentyTwoRollsKeepTheTotalOnTheSamePage) {
    TestSession t;
    t.term.type("22*1D6\r");
    test::run_until_script_ends([&] { dialogs::roll_dice_dialog(t.s()); });
    int shown = 0;
    // 22 is the largest count that fits with its total: 22 rolls, the empty line on 23, the total
    // on 24.
    for (int line = 1; line <= 22; ++line) shown += number(t.line(line));
    EXPECT_EQ(t.line(23), "");
    EXPECT_EQ(t.line(24), "TOTAL - " + std::to_string(shown));
}

TEST(DiceDialog, EscapeBetweenPagesReturns) {
    TestSession t;
    // 100 rolls would fill several pages, but the only key after the expression is Escape, so the
    // dialog has to return from the first page's wait.
    t.term.type("100*1D6\r").type("\x1b");
    dialogs::roll_dice_dialog(t.s());
    EXPECT_EQ(t.term.keys_left(), 0u);
}

TEST(DiceDialog, LargestExpressionNeeds32Bits) {
    TestSession t;
    t.term.type("255*255D255+255\r");
    for (int page = 0; page < 10; ++page) t.term.type("\r");
    test::run_until_script_ends([&] { dialogs::roll_dice_dialog(t.s()); });
    // 255 rolls: 10 full pages, then 15 rolls, the empty line and the total.
    EXPECT_EQ(t.line(16), "");
    long total = std::stol(t.line(17).substr(8));
    // One roll runs from 255 + 255 = 510 to 255 * 255 + 255 = 65280, which still fits 16 bits. The
    // sum of 255 rolls is at least 130050, which does not.
    EXPECT_GE(total, 255L * 510);
    EXPECT_LE(total, 255L * 65280);
    EXPECT_GT(total, 65535L);
}

// Rolls kept from one expression to the next, as the batch keeps them, hold
// what a fresh roll of the same draws would: a longer list is cut back, the
// total starts again.
TEST(DiceRolls, ReusedRollsAreTheFreshOnes) {
    // The repeat counts go up and down, 10 then 255 then 2 then 1, so the reused list must both
    // grow and shrink. Rolls left from a longer expression would show in the comparison.
    const char* expressions[] = {"10*3D6+2", "3D6", "255*1D4", "2*1D1", "1*2D8"};
    // Two generators with one seed keep both sides on the same draws; with a shared one, the
    // second roll would use later draws. Both must consume equally many per expression to stay in
    // step.
    draws::Random reused_generator, fresh_generator;
    reused_generator.seed(77);
    fresh_generator.seed(77);
    draws::GeneratorDraws reused_draws(reused_generator), fresh_draws(fresh_generator);
    dice::Rolls reused;
    for (const char* text : expressions) {
        SCOPED_TRACE(text);
        const auto e = dice::parse_dice_expression(text);
        ASSERT_TRUE(e);
        dice::roll_into(reused_draws, *e, reused);
        const dice::Rolls fresh = dice::roll(fresh_draws, *e);
        EXPECT_EQ(reused.rolls, fresh.rolls);
        EXPECT_EQ(reused.total, fresh.total);
        EXPECT_EQ(render::rolls_text(*e, reused), render::rolls_text(*e, fresh));
    }
}

}  // namespace
