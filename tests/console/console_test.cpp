/*
 * Exercises the text console by scripted sessions: keys are queued on a simulated terminal, a
 * console call consumes them, and the screen, the capture buffer and the generator's state are
 * then compared. Output goes to the screen, or to the buffer between buffer_begin and
 * buffer_finish. The terminal sees a picture of the screen only when the console waits for a key,
 * so presented() shows what stood there during the wait and at() what is there now. Keys have to
 * be queued before the call that reads them. Random draws, percentile tables and number formatting
 * are checked alongside.
 */
#include <gtest/gtest.h>

#include "support/test_session.h"

namespace {

using console::KEY_DEL;
using test::TestSession;

// The low four bits are the foreground and the high bits the background: 0x07 is colour 7 on 0,
// and 0x70 is the same pair swapped.
constexpr std::uint8_t NORMAL = 0x07;
constexpr std::uint8_t REVERSE = 0x70;

// --- Output and capture -----------------------------------------------------

TEST(ConsoleOutput, OutCharTurnsLineFeedIntoNewLineOnScreen) {
    TestSession t;
    t.con().goto_xy(10, 3);
    t.con().out_text("AB");
    t.con().out_char('\n');
    t.con().out_char('C');
    EXPECT_EQ(t.at(10, 3, 2), "AB");
    EXPECT_EQ(t.at(1, 4, 1), "C");
}

TEST(ConsoleOutput, OutTextFollowsScreenConsoleRules) {
    TestSession t;
    t.con().goto_xy(5, 2);
    t.con().out_text("XY\nZ");  // LF alone: down without return
    EXPECT_EQ(t.at(5, 2, 2), "XY");
    EXPECT_EQ(t.at(7, 3, 1), "Z");
}

TEST(ConsoleOutput, CaptureModeSendsOutputToBufferAndFinishRestoresScreen) {
    TestSession t;
    t.con().buffer_begin();
    t.con().out_text("GOLD");
    t.con().out_char('\n');
    // The end of a paragraph is captured as a line feed like the '\n' before it, which accounts
    // for the two at the end of the expected text.
    t.con().out_char(text::PARAGRAPH_END);
    EXPECT_EQ(t.line(1), "");
    t.con().buffer_finish();
    EXPECT_EQ(t.s().buffer.text(), "GOLD\n\n");
    t.con().out_text("SCREEN");
    EXPECT_EQ(t.line(1), "SCREEN");
}

// --- Attributes, status area, continue prompt ----------------------------------

TEST(ConsoleAttributes, ReverseSwapsNibblesAndClearsBlink) {
    struct Case { std::uint8_t saved, reverse; };
    // The nibbles are swapped first and bit 0x80 is cleared afterwards: 0x1E becomes 0xE1 and then
    // 0x61, 0x8F becomes 0xF8 and then 0x78. Clearing the bit before the swap would give 0x70 for
    // the latter.
    const Case cases[] = {{0x07, 0x70}, {0x1E, 0x61}, {0x8F, 0x78}, {0x4F, 0x74}};
    for (const auto& c : cases) {
        TestSession t;
        t.con().saved_attribute = c.saved;
        t.con().attr_reverse();
        EXPECT_EQ(t.screen().attribute(), c.reverse) << std::hex << int(c.saved);
        // The normal attribute comes back from saved_attribute unchanged, with the blink bit that
        // reverse drops, so it is not computed from the reversed value.
        t.con().attr_normal();
        EXPECT_EQ(t.screen().attribute(), c.saved);
    }
}

TEST(ConsoleStatus, StatusClearDrawsRuleClearsLinesAndLeavesTextRows) {
    TestSession t;
    // The whole screen is filled first, so that text left behind below the rule or wiped above it
    // would show.
    for (int line = 1; line <= 25; ++line) {
        t.con().goto_xy(1, line);
        t.con().out_text(std::string(80, 'X'));
    }
    t.con().status_clear();
    EXPECT_EQ(t.line(20), std::string(80, 'X'));
    EXPECT_EQ(t.line(21), std::string(80, '\xCD'));
    // line() leaves off trailing blanks, so a cleared line compares equal to the empty string.
    for (int line = 22; line <= 25; ++line) EXPECT_EQ(t.line(line), "") << line;
    EXPECT_EQ(t.screen().cursor_column(), 1);
    // The cursor is left on the first line under the rule, where a prompt can be written without a
    // goto_xy.
    EXPECT_EQ(t.screen().cursor_line(), 22);
}

TEST(ConsoleStatus, WaitContinueShowsPromptInReverseAndIgnoresOtherKeys) {
    TestSession t;
    // Five keys that must be passed over come before the Enter: two letters, a space, a tab and an
    // arrow. All six have to be gone after one call.
    t.term.type("xY ").key(console::KEY_TAB).extended(platform::SCAN_UP).type("\r");
    t.con().status_clear();
    EXPECT_EQ(t.con().wait_continue(), 0);
    EXPECT_EQ(t.term.keys_left(), 0u);
    // The prompt was there while it waited, in reverse video.
    EXPECT_EQ(t.term.presented().text_at(76, 25, 4), "<CR>");
    EXPECT_EQ(t.term.presented().cell(76, 25).attr, REVERSE);
    // And it leaves no trace.
    EXPECT_EQ(t.at(76, 25, 4), "    ");
    // The attribute is checked as well as the text, because blanks written in reverse would still
    // leave a visible bar.
    EXPECT_EQ(t.attr(76, 25), NORMAL);
}

TEST(ConsoleStatus, WaitContinueEscapeGivesMinusOne) {
    TestSession t;
    t.term.type("\x1b");
    EXPECT_EQ(t.con().wait_continue(), -1);
}

// --- Keys -------------------------------------------------------------------------

TEST(ConsoleKeys, ReadKeyMapsExtendedKeysAndSwallowsTheRest) {
    TestSession t;
    struct Case { platform::RawKey raw; int code; };
    // A zero in the first byte means that the scan code in the second identifies the key. Delete
    // can arrive either way, as scan code 0x53 or as character 0x7F, and both give KEY_DEL.
    const Case cases[] = {
        {{0, 0x47}, console::KEY_HOME}, {{0, 0x48}, console::KEY_UP},    {{0, 0x49}, console::KEY_PGUP},
        {{0, 0x4B}, console::KEY_LEFT}, {{0, 0x4D}, console::KEY_RIGHT}, {{0, 0x4F}, console::KEY_END},
        {{0, 0x50}, console::KEY_DOWN}, {{0, 0x51}, console::KEY_PGDN},  {{0, 0x53}, KEY_DEL},
        {{'a', 0}, 'a'}, {{0x11, 0}, 0x11}, {{27, 0}, 27}, {{0x7F, 0}, KEY_DEL},
    };
    for (const auto& c : cases) {
        // Before each: keys that read_key never returns (F1, Insert, keypad 5, code 200).
        t.term.extended(platform::SCAN_F1).extended(platform::SCAN_INSERT).extended(0x4C).key(200);
        t.term.raw(c.raw);
        EXPECT_EQ(t.con().read_key(), c.code) << int(c.raw.ascii) << "/" << int(c.raw.scan);
        // Five keys were queued for one call, so none left means that read_key took the four
        // unusable ones itself and went on waiting.
        EXPECT_EQ(t.term.keys_left(), 0u);
    }
}

TEST(ConsoleKeys, ReadKeyUpperTurnsOnlyLetters) {
    TestSession t;
    // The brace follows directly after 'z' in ASCII. A conversion whose range reached one too far
    // would turn it into '['.
    t.term.type("qZ1{");
    EXPECT_EQ(t.con().read_key_upper(), 'Q');
    EXPECT_EQ(t.con().read_key_upper(), 'Z');
    EXPECT_EQ(t.con().read_key_upper(), '1');
    EXPECT_EQ(t.con().read_key_upper(), '{');
}

TEST(ConsoleKeys, WaitingLongerStirsTheGeneratorMore) {
    // Two sessions seeded alike part ways when the user takes longer.
    TestSession quick, slow;
    // The second argument is the time in milliseconds before the key arrives.
    quick.term.type("A", 0);
    slow.term.type("A", 250);
    quick.con().read_key();
    slow.con().read_key();
    EXPECT_NE(quick.con().random.state(), slow.con().random.state());

    TestSession again;
    again.term.type("A", 250);
    again.con().read_key();
    // The stirring depends on the time waited and nothing else: the same delay from the same start
    // gives the same state, which keeps scripted sessions repeatable.
    EXPECT_EQ(again.con().random.state(), slow.con().random.state());
}

// However long the user takes, the program waits once; then it draws what
// the waits of a tenth of a second each used to draw: one number for every
// millisecond and one for every tenth of a second begun.
TEST(ConsoleKeys, OneWaitPerKeyAndTheDrawsTheTimeWaitedCalls) {
    struct Case { int delay_ms; int draws; };
    // The count is the delay plus the tenths of a second begun, with at least one. A delay of 100
    // ms gives 100 + 1 = 101, 101 ms already begins a second tenth and gives 101 + 2 = 103, and
    // 250 ms gives 250 + 3 = 253.
    const Case cases[] = {{0, 1}, {1, 2}, {50, 51}, {100, 101}, {101, 103}, {250, 253}, {40000, 40400}};
    for (const auto& c : cases) {
        TestSession t;
        t.term.type("A", c.delay_ms);
        // The generator is copied before the key is read, so that the copy can be advanced by the
        // expected number of draws and compared.
        draws::Random expected = t.con().random;
        EXPECT_EQ(t.con().read_key(), 'A');
        for (int i = 0; i < c.draws; ++i) expected.draw();
        EXPECT_EQ(t.con().random.state(), expected.state()) << c.delay_ms << " ms";
        EXPECT_EQ(t.term.waits(), 1) << c.delay_ms << " ms";
    }
}

TEST(ConsoleKeys, KeyPressedTakesTheKeyWithoutStirring) {
    TestSession t;
    t.term.type("A", 0);
    const std::uint64_t before = t.con().random.state();
    EXPECT_TRUE(t.con().key_pressed());
    EXPECT_EQ(t.con().random.state(), before);
    // The key is consumed by the question itself, so a read_key afterwards would wait for another
    // one.
    EXPECT_EQ(t.term.keys_left(), 0u);
}

TEST(ConsoleKeys, ReadKeyPaintsTheScreenBeforeWaitingOnlyWhenItChanged) {
    TestSession t;
    t.term.type("ab");
    t.con().out_text("HELLO");
    t.con().read_key();
    EXPECT_EQ(t.term.presents(), 1);
    EXPECT_EQ(t.term.presented().text_at(1, 1, 5), "HELLO");
    t.con().read_key();
    // The count stays at 1 because nothing was written between the two reads. Each further
    // painting would have to be caused by a change on the screen.
    EXPECT_EQ(t.term.presents(), 1);
}

// --- Line entry -------------------------------------------------------------------

TEST(LineInput, TypedTextIsEchoedInReverseAndEnterEnds) {
    TestSession t;
    t.con().goto_xy(1, 22);
    t.term.type("3d6\r");
    // The argument is the greatest number of characters. The result is 0 for Enter and -1 for
    // Escape, and the text itself is left in input_text.
    EXPECT_EQ(t.con().line_input(15), 0);
    EXPECT_EQ(t.con().input_text, "3d6");
    EXPECT_EQ(t.at(1, 22, 3), "3d6");
    EXPECT_EQ(t.attr(1, 22), REVERSE);
    // Reverse video applies to the echo alone: the current attribute is back to normal on return,
    // so later output is not written in reverse.
    EXPECT_EQ(t.screen().attribute(), NORMAL);
    EXPECT_FALSE(t.screen().cursor_visible());
}

TEST(LineInput, CursorIsShownWhileTyping) {
    TestSession t;
    // The cursor is hidden beforehand, so a visible one in the presented picture can only come
    // from line_input. By the time the call returns it is hidden again.
    t.con().cursor_hide();
    t.term.type("A\r");
    t.con().line_input(5);
    EXPECT_TRUE(t.term.presented().cursor_visible());
}

TEST(LineInput, LimitBackspaceAndIgnoredKeys) {
    struct Case { const char* name; std::string keys; int max; std::string text; };
    // The literal with control keys is split before the B because B is a hexadecimal digit:
    // written together, \x11B would be read as a single escape.
    const Case cases[] = {
        {"thirteenth key ignored", "ABCDEFGHIJKLMN\r", 12, "ABCDEFGHIJKL"},
        {"backspace on empty does nothing", "\b\bAB\r", 12, "AB"},
        {"backspace removes last", "ABC\b\bD\r", 12, "AD"},
        {"control keys and tab ignored", "A\t\x01\x11" "B\r", 12, "AB"},
        {"full entry then backspace then type", "ABC\bX\r", 3, "ABX"},
    };
    for (const auto& c : cases) {
        TestSession t;
        t.con().goto_xy(1, 22);
        // These keys follow the Enter of the case and would change the text if line_input read
        // past the end of the entry.
        t.term.type(c.keys).extended(platform::SCAN_LEFT);
        t.term.type("");
        t.term.key(0x7F);  // Delete
        t.term.type("\r");
        // The Enter in c.keys ends the entry; the rest stays unread.
        EXPECT_EQ(t.con().line_input(c.max), 0) << c.name;
        EXPECT_EQ(t.con().input_text, c.text) << c.name;
        // One cell more than the text is compared. For "ABC\b\bD" that is "AD" and a blank, which
        // shows that the erased C is gone from the screen as well as from the text.
        EXPECT_EQ(t.at(1, 22, static_cast<int>(c.text.size()) + 1), c.text + " ") << c.name;
    }
}

TEST(LineInput, BackspaceErasesOnScreenInNormalAttribute) {
    TestSession t;
    t.con().goto_xy(1, 22);
    t.term.type("AB\b\r");
    t.con().line_input(12);
    EXPECT_EQ(t.at(1, 22, 2), "A ");
    // The erased cell must lose its reverse attribute too, or a bar would remain after the
    // shortened text. The cursor stands on that cell, ready for the next character.
    EXPECT_EQ(t.attr(2, 22), NORMAL);
    EXPECT_EQ(t.screen().cursor_column(), 2);
}

TEST(LineInput, EscapeKeepsWhatWasTyped) {
    TestSession t;
    t.term.type("ab\x1b");
    // Escape is reported by the result and not by an empty text, so a caller has to test for -1
    // before using input_text.
    EXPECT_EQ(t.con().line_input(12), -1);
    EXPECT_EQ(t.con().input_text, "ab");
    EXPECT_FALSE(t.screen().cursor_visible());
}

TEST(LineInput, PrefillShowsNameTextAndBackspaceRemovesIt) {
    TestSession t;
    t.con().name_text = "HERO";
    t.con().goto_xy(1, 23);
    t.term.type("\b\bNE\r");
    // Bit 0x80 asks for the entry to begin with name_text, and the remaining bits hold the limit,
    // here 12. Two backspaces take HERO down to HE, and NE makes it HENE.
    EXPECT_EQ(t.con().line_input(12 | 0x80), 0);
    EXPECT_EQ(t.con().input_text, "HENE");
    EXPECT_EQ(t.at(1, 23, 5), "HENE ");
    EXPECT_EQ(t.attr(1, 23), REVERSE);
}

TEST(LineInput, CaptureModeEchoesIntoTheBuffer) {
    TestSession t;
    t.con().buffer_begin();
    t.term.type("XY\r");
    t.con().line_input(5);
    t.con().buffer_finish();
    // The echo follows the capture switch like other output, so the typed text joins the captured
    // text and the screen stays blank.
    EXPECT_EQ(t.s().buffer.text(), "XY");
    EXPECT_EQ(t.line(1), "");
}

TEST(NameInput, FileNameModeRefusesSlashQuoteColonOnly) {
    TestSession t;
    // Slash, quote and colon are dropped one by one while the entry goes on. Space, dot,
    // backslash, asterisk and question mark are kept, and the letters come out in upper case.
    t.term.type("a/b\"c:d .\\*?\r");
    EXPECT_EQ(t.con().name_input(false), 0);
    EXPECT_EQ(t.con().name_text, "ABCD .\\*?");
    // The mode must be off again after the call. If it stayed on, the plain entry below would lose
    // its slash.
    EXPECT_FALSE(t.con().file_name_mode);
    // Outside file-name mode the same characters are taken.
    t.term.type("a/b\r");
    t.con().line_input(12);
    EXPECT_EQ(t.con().input_text, "a/b");
}

TEST(NameInput, EscapeStillCopiesUpperCased) {
    TestSession t;
    t.term.type("abc\x1b");
    EXPECT_EQ(t.con().name_input(false), -1);
    // name_text is overwritten even when the entry ends with Escape, so a caller that wants to
    // return to the old name has to keep a copy.
    EXPECT_EQ(t.con().name_text, "ABC");
}

TEST(ParseNumber, ReadsDigitsAndReportsWhereTheyEnd) {
    struct Case { std::string text; std::size_t from; std::size_t end; unsigned value; };
    // The result is the index after the last digit, and an end equal to the start means that there
    // was no number. The value is kept in 16 bits, so 65541 comes out as 65541 - 65536 = 5.
    // Leading blanks are not skipped.
    const Case cases[] = {
        {"12D6", 0, 2, 12}, {"D6", 0, 0, 0}, {"3D6", 2, 3, 6}, {"007", 0, 3, 7},
        {"65535", 0, 5, 65535}, {"65541", 0, 5, 5}, {"", 0, 0, 0}, {" 5", 0, 0, 0},
    };
    TestSession t;
    for (const auto& c : cases) {
        // A value that no case expects is put in first, so the zeros show that parse_number writes
        // its result even when it finds no digit.
        t.con().parsed_number = 999;
        EXPECT_EQ(t.con().parse_number(c.text, c.from), c.end) << c.text;
        EXPECT_EQ(t.con().parsed_number, c.value) << c.text;
    }
}

// --- Lettered menus and yes/no -----------------------------------------------------

TEST(LetterMenu, SelectOffersOnlyEnabledLetters) {
    TestSession t;
    t.con().letter_menu_clear();
    t.con().goto_xy(21, 3);
    // An entry is drawn at the cursor with the letter that belongs to its index, so each one needs
    // a goto_xy before it.
    t.con().letter_menu_entry(0, "FIGHTER");
    t.con().goto_xy(21, 4);
    t.con().letter_menu_entry(1, "THIEF");
    // Drawing an entry does not enable it. FIGHTER is left disabled, so the 'a' below is passed
    // over like '1' and 'z', and 'b' is taken as index 1 despite its lower case.
    t.con().letter_enabled[1] = true;
    t.term.type("a1zb");
    EXPECT_EQ(t.con().letter_menu_select(), 1);
    EXPECT_EQ(t.at(21, 3, 11), "(A) FIGHTER");
    EXPECT_EQ(t.at(21, 4, 9), "(B) THIEF");
    EXPECT_EQ(t.line(22), "ENTER SELECTION:");
    EXPECT_EQ(t.line(21), std::string(80, '\xCD'));
}

TEST(LetterMenu, EscapeGivesMinusOne) {
    TestSession t;
    t.con().letter_menu_clear();
    t.term.type("\x1b");
    EXPECT_EQ(t.con().letter_menu_select(), -1);
}

TEST(AskYesNo, OnlyYNAndEscapeAnswer) {
    TestSession t;
    // Each call skips one foreign key and takes one answer: x then y, a then n, q then Escape. The
    // letters come back in upper case.
    t.term.type("xy").type("an").type("q\x1b");
    EXPECT_EQ(t.con().ask_yes_no(), 'Y');
    EXPECT_EQ(t.con().ask_yes_no(), 'N');
    EXPECT_EQ(t.con().ask_yes_no(), -1);
}

// --- Random numbers and percentile tables -----------------------------------------------

TEST(Random, SeedFromLow16BitsOfTheClock) {
    TestSession a, b;
    // The two times differ only above the low 16 bits: 0x12345 & 0xFFFF is 0x2345, so both
    // sessions must start from the same seed.
    a.term.set_time_of_day(0x12345);
    b.term.set_time_of_day(0x02345);
    a.con().random_seed();
    b.con().random_seed();
    EXPECT_EQ(a.con().random.state(), b.con().random.state());
    draws::Random expected;
    expected.seed(0x2345);
    EXPECT_EQ(a.con().random.state(), expected.state());
}

TEST(Random, DrawsAreFifteenBitsAndCoverTheRange) {
    TestSession t;
    int low = 32767, high = 0;
    // With 32768 possible values, 100000 draws make about three for each, so missing all of the
    // ten lowest or all of the ten highest is practically ruled out.
    for (int i = 0; i < 100000; ++i) {
        int d = t.con().random.draw();
        ASSERT_GE(d, 0);
        ASSERT_LE(d, 32767);
        low = std::min(low, d);
        high = std::max(high, d);
    }
    EXPECT_LT(low, 10);
    EXPECT_GT(high, 32757);
}

TEST(Random, RollDiceBoundsAndCountZeroDrawsNothing) {
    TestSession t;
    const std::uint64_t before = t.con().random.state();
    // The arguments are the number of dice, their sides and an amount added. With no dice the
    // amount alone comes back and the generator is not touched.
    EXPECT_EQ(t.con().roll_dice(0, 6, 3), 3);
    EXPECT_EQ(t.con().random.state(), before);
    int low = 99, high = 0;
    for (int i = 0; i < 5000; ++i) {
        int r = t.con().roll_dice(3, 6, 0);
        low = std::min(low, r);
        high = std::max(high, r);
    }
    EXPECT_EQ(low, 3);
    EXPECT_EQ(high, 18);
    for (int i = 0; i < 200; ++i) {
        // The largest result is 255 * 255 + 255 = 65280 and the smallest 255 + 255 = 510, so a
        // signed 16-bit result would overflow.
        std::int32_t r = t.con().roll_dice(255, 255, 255);
        EXPECT_GE(r, 510);
        EXPECT_LE(r, 65280);
    }
}

TEST(PercentTable, FirstEntryWhoseBoundExceedsTheDraw) {
    // Bounds are running totals, so the chances here are 40, 30, 20 and 10 in 100. A draw of 40
    // does not fall under the first bound, as 40 is not less than 40, and goes to index 1.
    constexpr std::int8_t bounds[] = {40, 70, 90, 100};
    struct Case { int r, index; };
    const Case cases[] = {{0, 0}, {39, 0}, {40, 1}, {69, 1}, {70, 2}, {90, 3}, {99, 3}};
    for (const auto& c : cases) EXPECT_EQ(draws::percent_lookup(bounds, c.r), c.index) << c.r;
    static_assert(draws::percent_lookup(bounds, 40) == 1);
}

TEST(PercentTable, EqualBoundsGiveAnEntryNoChance) {
    constexpr std::int8_t bounds[] = {50, 50, 100};
    // A draw below 50 stops at the first bound, and one from 50 on is under neither of the two, so
    // index 1 cannot be reached.
    for (int r = 0; r < 100; ++r) EXPECT_NE(draws::percent_lookup(bounds, r), 1);
}

TEST(PercentTable, PairsGiveTheValueByte) {
    // Bounds and values alternate in one array: 24 is below 25 and gives 7, 25 is below 75 and
    // gives -3. The result is the value itself, not an index.
    constexpr std::int8_t pairs[] = {25, 7, 75, -3, 100, 12};
    EXPECT_EQ(draws::percent_lookup_pairs(pairs, 24), 7);
    EXPECT_EQ(draws::percent_lookup_pairs(pairs, 25), -3);
    EXPECT_EQ(draws::percent_lookup_pairs(pairs, 99), 12);
}

TEST(PercentTable, RowsOfStructsUseTheSameRule) {
    struct Row { std::int8_t bound; const char* name; };
    constexpr Row rows[] = {{40, "A"}, {40, "NEVER"}, {90, "B"}, {100, "C"}};
    // The lookup gets the bound through this function, so a table of structs can keep its bound in
    // whichever field it likes.
    constexpr auto bound = [](const Row& row) { return row.bound; };
    struct Case { int r, index; };
    const Case cases[] = {{0, 0}, {39, 0}, {40, 2}, {89, 2}, {90, 3}, {99, 3}};
    for (const auto& c : cases) EXPECT_EQ(draws::percent_lookup_rows(rows, bound, c.r), c.index) << c.r;
}

// The quick formatter gives what printf gives, for every conversion the
// messages use and for those it hands on.
TEST(Format, AsPrintfGivesIt) {
    struct Case { std::string got, expected; };
    // The width includes the sign, so -5 under %03d is "-05" and under %02d already fills it. A
    // negative precision counts as none, so %.*s with -1 gives the whole text. The texts of 300
    // and 600 characters show that results are not cut at some fixed size.
    const Case cases[] = {
        {console::format("%d", 0), "0"},
        {console::format("%d|%d", -7, 2147483647), "-7|2147483647"},
        {console::format("%ld GP", -2147483648L), "-2147483648 GP"},
        {console::format("%02d", 5), "05"},
        {console::format("%02d", -5), "-5"},
        {console::format("%03d", -5), "-05"},
        {console::format("%02d", 123), "123"},
        {console::format("%-12s:", "STRENGTH"), "STRENGTH    :"},
        {console::format("%5s|%-3c|", "AB", 'Z'), "   AB|Z  |"},
        {console::format("(%c) %.*s", 'A', 3, "ROLLING"), "(A) ROL"},
        {console::format("%.*s", -1, "ALL"), "ALL"},
        {console::format("%d%%", 62), "62%"},
        {console::format("%*d|%-*d|", 4, 7, 3, 8), "   7|8  |"},
        {console::format("%s%s", "", ""), ""},
        {console::format("NO CONVERSION"), "NO CONVERSION"},
        // Left to vsnprintf.
        {console::format("%x %5.2f %u", 255u, 2.5, 4000000000u), "ff  2.50 4000000000"},
        {console::format("%.3d", 7), "007"},
        {console::format("%s", std::string(600, 'L').c_str()), std::string(600, 'L')},
        {console::format("%d %s", 1, std::string(300, 'M').c_str()), "1 " + std::string(300, 'M')},
    };
    for (const auto& c : cases) EXPECT_EQ(c.got, c.expected);

    // Into a text that held something longer, and through vsnprintf too.
    std::string into(100, 'X');
    // The new text replaces the old one in full: 20 characters take the place of 100, and a
    // leftover X would show in the comparison.
    console::format_into(into, "%s %s - %ld GP\n", "SMALL", "AGATE", 10L);
    EXPECT_EQ(into, "SMALL AGATE - 10 GP\n");
    console::format_into(into, "%x", 255u);
    EXPECT_EQ(into, "ff");
}

// Short texts and the console's pieces write numbers as printf does.
TEST(ShortText, NumbersAsPrintfWritesThem) {
    struct Case { long value; int width; };
    // The lowest 64-bit value is written as a subtraction because its digits without the sign do
    // not fit a long, and the minus is an operator applied afterwards.
    const Case cases[] = {{0, 0}, {5, 2}, {-5, 2}, {-5, 3}, {123, 2}, {-2147483648L, 0}, {9223372036854775807L, 0},
                          {-9223372036854775807L - 1, 25}, {7, 0}, {0, 2}};
    for (const Case& c : cases) {
        text::ShortText text("<");
        text.number(c.value, c.width) << '>';
        EXPECT_EQ(text, console::format("<%0*ld>", c.width, c.value)) << c.value << " " << c.width;
    }
    // Cut at its capacity, never past it.
    text::ShortText full(std::string(30, 'A'));
    // Thirty letters leave room for ten more characters, so the sign and nine digits are kept and
    // the last four digits are dropped.
    full.number(-1234567890123L);
    EXPECT_EQ(full.view(), std::string(30, 'A') + "-123456789");
}

TEST(ConsoleOutput, PiecesOnTheScreenAndIntoTheBuffer) {
    TestSession t;
    const std::int16_t small = -12;
    // An eight-bit integer has to come out as the number 200 and not as a character, while the '/'
    // passed as char stays a character.
    const std::uint8_t byte = 200;
    // The same call serves both destinations, so the screen and the buffer are compared on
    // identical pieces.
    const auto write = [&] { t.con().out("HP:", small, '/', 7L, " ", byte, std::string("%"), text::ShortText("!")); };
    write();
    EXPECT_EQ(t.line(1), "HP:-12/7 200%!");
    t.con().buffer_begin();
    write();
    t.con().out_char('\n');
    t.con().out_number(-2147483648L);
    t.con().buffer_finish();
    EXPECT_EQ(t.s().buffer.text(), "HP:-12/7 200%!\n-2147483648");
    EXPECT_EQ(t.line(2), "");
}

// Numbers near the capture limit stop there, as texts do.
TEST(ConsoleOutput, NumbersStopAtTheCaptureLimit) {
    TestSession t;
    t.con().buffer_begin();
    // Three places are left below the limit, so 123456 is cut to 123. The substring compared below
    // starts one place earlier and takes in the last P.
    t.con().out_text(std::string(text::ResultBuffer::LIMIT - 3, 'P'));
    t.con().out_number(123456);
    EXPECT_TRUE(t.s().buffer.capture_full());
    t.con().buffer_finish();
    EXPECT_EQ(t.s().buffer.text().substr(text::ResultBuffer::LIMIT - 4), "P123");
}

// Draws below n are the draw's remainder by n, whichever divisors follow
// each other.
TEST(ConsoleRandom, BelowIsTheRemainderForEveryDivisor) {
    TestSession t;
    draws::Random reference;
    reference.seed(12345);
    t.con().random.seed(12345);
    // Repeated and neighbouring divisors such as 6, 6 and 128, 129, 128 would expose anything
    // remembered wrongly from the divisor before. For 32768 and above the remainder is the draw
    // itself.
    const int divisors[] = {1, 2, 3, 6, 7, 100, 6, 6, 128, 129, 128, 255, 1000, 32767, 32768, 32769, 100000, 3};
    for (int round = 0; round < 2000; ++round) {
        for (int n : divisors) ASSERT_EQ(t.con().random_below(n), reference.draw() % n) << n;
    }
    // Both generators advance by one draw for each number. If random_below took a second draw for
    // some n, the two sequences would part and every later comparison would be unreliable.
    for (int n = 1; n <= 0x8000; n += 7) {
        for (int i = 0; i < 20; ++i) ASSERT_EQ(t.con().random_below(n), reference.draw() % n) << n;
    }
}

// The checks rule tables rely on, at compile time.
constexpr std::int8_t rising_table[] = {10, 10, 60, 100};
constexpr std::int8_t falling_table[] = {10, 5, 100};
constexpr std::int8_t short_table[] = {10, 99};
// Equal neighbours are permitted, as the two tens show, but a falling bound is not. The last bound
// must be 100: with 99 at the end, a draw of 99 would find no bound above it.
static_assert(draws::bounds_rise_to_100(rising_table));
static_assert(!draws::bounds_rise_to_100(falling_table));
static_assert(!draws::bounds_rise_to_100(short_table));

}  // namespace
