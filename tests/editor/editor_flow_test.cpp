// The editor as the referee drives it: keys in, text rows, cursor and buffer
// bytes out.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "editor_support.h"

namespace {

using namespace console;
using edtest::press;
using edtest::row;

class EditorFlow : public ::testing::Test {
protected:
    test::TestSession t;
    editor::Editor& ed = t.s().editor;
    text::ResultBuffer& buf = t.s().buffer;

    void load(const std::string& text) { edtest::load(t, text); }

    // Runs the editor over the scripted keys and a final Ctrl-Q.
    void run(std::initializer_list<int> keys) {
        press(t.term, keys);
        press(t.term, KEY_CTRL_Q);
        ed.run();
        EXPECT_EQ(t.term.keys_left(), 0u);
    }
    // Starts the editor and feeds keys one by one (the state stays open).
    void step(std::initializer_list<int> keys) {
        for (int k : keys) ed.handle_key(k);
    }
    void type(const std::string& s) {
        for (char c : s) ed.handle_key(static_cast<unsigned char>(c));
    }
    // Screen column and line of the cursor (1-based).
    std::pair<int, int> cursor() const {
        return {t.session->screen.cursor_column(), t.session->screen.cursor_line()};
    }
    // The whole text area and the probe byte.
    std::vector<std::uint8_t> bytes() const { return {buf.data(), buf.data() + 4097}; }
    void expect_form() {
        std::size_t z = buf.text_length();
        ASSERT_LE(z, 4095u);
        EXPECT_EQ(ed.text_end, z + 1);
        for (std::size_t i = z; i < 4096; ++i) ASSERT_EQ(buf[i], 0) << "byte " << i;
    }
};

TEST_F(EditorFlow, HelpLinesBeneathTheRule) {
    load("HELLO");
    run({});
    EXPECT_EQ(t.line(21), std::string(80, static_cast<char>(0xCD)));
    EXPECT_EQ(t.line(22), "   (\x18) CURSOR UP    (PAGE UP)      (\x1B) CURSOR LEFT   (HOME)    (DEL) DELETE");
    EXPECT_EQ(t.line(22).size(), 75u);
    EXPECT_EQ(t.line(23), "   (\x19) CURSOR DOWN  (PAGE DOWN)    (\x1A) CURSOR RIGHT  (END)");
    EXPECT_EQ(t.line(23).size(), 58u);
    EXPECT_EQ(t.line(24), "   (CTRL-Q) QUIT   (<CR>) LINEFEED   ANYTHING ELSE TO INSERT?");
    EXPECT_EQ(t.line(25), "");
    // Leaving keeps the text and help on the screen and hides the cursor.
    EXPECT_EQ(row(t, 0), "HELLO");
    EXPECT_FALSE(t.screen().cursor_visible());
}

TEST_F(EditorFlow, EmptyTextShowsOnlyTheEndRowAndNoKeyMoves) {
    load("");
    ed.start();
    EXPECT_EQ(cursor(), std::make_pair(1, 1));
    EXPECT_EQ(ed.rows_shown, 1);
    EXPECT_TRUE(ed.ed_at_end);
    for (int k : {KEY_UP, KEY_DOWN, KEY_LEFT, KEY_RIGHT, KEY_PGUP, KEY_PGDN, KEY_HOME, KEY_END, KEY_DEL,
                  KEY_BACKSPACE, KEY_ESCAPE, KEY_TAB}) {
        ed.handle_key(k);
        EXPECT_EQ(cursor(), std::make_pair(1, 1)) << "key " << k;
        EXPECT_EQ(ed.top_ptr, 0u);
    }
    for (int r = 0; r < 20; ++r) EXPECT_EQ(row(t, r), "") << "row " << r;
    EXPECT_EQ(buf.text(), "");
    EXPECT_TRUE(t.screen().cursor_visible());
}

TEST_F(EditorFlow, LongLinesAreShownAsTheirDisplayLines) {
    const std::string spaced79 = std::string(50, 'A') + " " + std::string(28, 'B');
    const std::string solid79(79, 'C');
    const std::string hundred = std::string(70, 'D') + " " + std::string(29, 'E');
    load(spaced79 + "\n" + solid79 + "\nNEXT\n" + hundred);
    run({});
    EXPECT_EQ(row(t, 0), std::string(50, 'A'));
    EXPECT_EQ(row(t, 1), std::string(28, 'B'));
    EXPECT_EQ(row(t, 2), solid79);
    EXPECT_EQ(row(t, 3), "NEXT");
    EXPECT_EQ(row(t, 4), std::string(70, 'D'));  // the space at 70 is shown nowhere
    EXPECT_EQ(row(t, 5), std::string(29, 'E'));
    EXPECT_EQ(row(t, 6), "");
}

TEST_F(EditorFlow, EndAfterUpOntoA79CharacterLineReachesColumn80) {
    load(std::string(79, 'C') + "\nSHORT\n");
    ed.start();
    step({KEY_DOWN, KEY_UP, KEY_END});
    EXPECT_EQ(cursor(), std::make_pair(80, 1));
    step({KEY_HOME, KEY_DOWN, KEY_UP, KEY_DOWN});
    EXPECT_EQ(cursor(), std::make_pair(1, 2));
    step({KEY_UP});
    step({KEY_END});
    EXPECT_EQ(cursor(), std::make_pair(80, 1));
    step({KEY_RIGHT});  // at the end: to column 0 of the line below
    EXPECT_EQ(cursor(), std::make_pair(1, 2));
    step({KEY_LEFT});   // at column 0: to the end of the line above
    EXPECT_EQ(cursor(), std::make_pair(80, 1));
}

TEST_F(EditorFlow, DownOnTheLastRowScrollsElevenLinesOrToTheEnd) {
    load(edtest::numbered_lines(40));
    ed.start();
    step({KEY_PGDN});
    EXPECT_EQ(cursor(), std::make_pair(1, 20));
    step({KEY_RIGHT, KEY_RIGHT});
    step({KEY_DOWN});
    // The view moved down 11 lines; the line after the old cursor line is on row 9.
    EXPECT_EQ(row(t, 0), "LINE 11");
    EXPECT_EQ(row(t, 9), "LINE 20");
    EXPECT_EQ(cursor(), std::make_pair(1, 10));
    EXPECT_EQ(ed.cur_row, 9);

    // 23 lines: from row 19 there are 3 lines and the end row after the cursor.
    load(edtest::numbered_lines(23));
    ed.start();
    step({KEY_PGDN, KEY_DOWN});
    EXPECT_EQ(row(t, 0), "LINE 04");
    EXPECT_EQ(row(t, 18), "LINE 22");
    EXPECT_EQ(row(t, 19), "");
    EXPECT_EQ(ed.rows_shown, 20);
    // The line after the old cursor line is the cursor's line, on row 16.
    EXPECT_FALSE(ed.ed_at_end);
    EXPECT_EQ(ed.cur_row, 16);
    EXPECT_EQ(row(t, 16), "LINE 20");
    // The end row is the lowest place: Down and Page Down do nothing there.
    step({KEY_PGDN});
    EXPECT_EQ(ed.cur_row, 19);
    EXPECT_EQ(ed.curline_ptr, buf.text_length());
    step({KEY_DOWN, KEY_PGDN, KEY_END, KEY_RIGHT});
    EXPECT_EQ(ed.cur_row, 19);
    EXPECT_EQ(row(t, 0), "LINE 04");

    // Top line 4 lines below the start, cursor on row 0: Up moves the view
    // 4 lines up and the cursor to row 3.
    step({KEY_PGUP});
    EXPECT_EQ(ed.cur_row, 0);
    step({KEY_UP});
    EXPECT_EQ(row(t, 0), "LINE 00");
    EXPECT_EQ(ed.cur_row, 3);
    EXPECT_EQ(cursor(), std::make_pair(1, 4));
    EXPECT_EQ(ed.cur_len, 7);  // "LINE 03"
}

TEST_F(EditorFlow, UpAtTheTopScrollsTenLinesWhenTheTextAllows) {
    load(edtest::numbered_lines(60));
    ed.start();
    for (int i = 0; i < 3; ++i) step({KEY_PGDN, KEY_PGDN});  // each pair scrolls 11 further
    ASSERT_EQ(row(t, 0), "LINE 33");
    step({KEY_PGUP, KEY_LEFT});  // Left at column 0 of row 0: the end of the line above
    EXPECT_EQ(row(t, 0), "LINE 23");
    EXPECT_EQ(ed.cur_row, 9);
    EXPECT_EQ(cursor(), std::make_pair(8, 10));  // after "LINE 32"
    step({KEY_HOME, KEY_HOME});  // Home at column 0 acts as Up
    EXPECT_EQ(ed.cur_row, 8);
}

TEST_F(EditorFlow, MovingRepaintsNothingAndWriteBackRepaintsAll) {
    load(edtest::numbered_lines(30));
    ed.start();
    // A mark that only a repaint of its row would remove.
    auto mark = [&](int r) { t.screen().put_glyph(5, r + 1, '#'); };
    auto marked = [&](int r) { return t.screen().cell(5, r + 1).ch == '#'; };
    for (int r = 0; r < 20; ++r) mark(r);
    step({KEY_DOWN, KEY_DOWN, KEY_END, KEY_LEFT, KEY_PGDN, KEY_PGUP, KEY_RIGHT, KEY_HOME});
    for (int r = 0; r < 20; ++r) EXPECT_TRUE(marked(r)) << "row " << r << " repainted by a move";
    step({KEY_DOWN});
    type("X");  // changes the line: that row only
    for (int r = 0; r < 20; ++r) EXPECT_EQ(marked(r), r != 1) << "row " << r;
    EXPECT_EQ(row(t, 1), "XLINE 01");  // the mark was in the row's text
    step({KEY_DOWN});  // write-back repaints the text rows
    for (int r = 0; r < 20; ++r) EXPECT_FALSE(marked(r)) << "row " << r;
}

TEST_F(EditorFlow, StoredControlBytesAreGlyphs) {
    std::string line1 = "A\rB\bC\aD\x1b" "E\x0c\xfe\x01";
    load(line1 + "\nSECOND\n");
    run({KEY_DOWN, KEY_END});
    EXPECT_EQ(t.at(1, 1, static_cast<int>(line1.size())), line1);
    EXPECT_EQ(row(t, 1), "SECOND");
    EXPECT_EQ(t.screen().bell_count(), 0);
    // Typing into such a line keeps the glyphs in their cells as well.
    load(line1);
    ed.start();
    step({KEY_END});
    type("Z");
    EXPECT_EQ(t.at(1, 1, static_cast<int>(line1.size()) + 1), line1 + "Z");
    EXPECT_EQ(cursor(), std::make_pair(static_cast<int>(line1.size()) + 2, 1));
}

TEST_F(EditorFlow, CtrlQWithoutAChangeLeavesTheBufferAsItWas) {
    load(edtest::numbered_lines(50) + std::string(200, 'W') + " TAIL");
    buf.writable_at(4096) = 0x5A;  // the probe byte is not the editor's
    auto before = bytes();
    run({KEY_PGDN, KEY_PGDN, KEY_DOWN, KEY_END, KEY_LEFT, KEY_RIGHT, KEY_PGUP, KEY_UP, KEY_HOME, KEY_BACKSPACE,
         KEY_ESCAPE, KEY_TAB, 0x01});
    EXPECT_EQ(bytes(), before);
}

TEST_F(EditorFlow, EnterSplitsTheLine) {
    load("HELLO WORLD\nNEXT");
    ed.start();
    step({KEY_RIGHT, KEY_RIGHT, KEY_RIGHT, KEY_RIGHT, KEY_RIGHT});
    ed.handle_key(KEY_ENTER);
    EXPECT_EQ(buf.text(), "HELLO\n WORLD\nNEXT");
    EXPECT_EQ(row(t, 0), "HELLO");
    EXPECT_EQ(row(t, 1), " WORLD");
    EXPECT_EQ(row(t, 2), "NEXT");
    EXPECT_EQ(cursor(), std::make_pair(1, 2));
    EXPECT_FALSE(ed.line_dirty);
    expect_form();
}

TEST_F(EditorFlow, EnterOnTheEndRowAppendsALineFeed) {
    load("ONE\n");
    ed.start();
    step({KEY_DOWN});
    ASSERT_TRUE(ed.ed_at_end);
    ed.handle_key(KEY_ENTER);
    EXPECT_EQ(buf.text(), "ONE\n\n");
    EXPECT_TRUE(ed.ed_at_end);
    EXPECT_EQ(ed.cur_row, 2);
    EXPECT_EQ(ed.curline_ptr, 5u);
    expect_form();
}

TEST_F(EditorFlow, TypingOnTheEndRowContinuesALastLineWithoutLineFeed) {
    load("FIRST\nLAST");
    ed.start();
    step({KEY_DOWN, KEY_DOWN});
    ASSERT_TRUE(ed.ed_at_end);
    type("XY");
    EXPECT_EQ(row(t, 2), "XY");
    EXPECT_EQ(buf.text(), "FIRST\nLAST");  // not yet written back
    ed.handle_key(KEY_DEL);                // still the end row as loaded: nothing
    EXPECT_EQ(row(t, 2), "XY");
    step({KEY_UP});  // write-back, then Up
    EXPECT_EQ(buf.text(), "FIRST\nLASTXY");
    EXPECT_EQ(row(t, 1), "LASTXY");
    EXPECT_EQ(row(t, 2), "");
    EXPECT_EQ(ed.cur_row, 1);

    // Written back by Ctrl-Q, the cursor stays on the end row at column 0.
    load("FIRST\nLAST");
    ed.start();
    step({KEY_DOWN, KEY_DOWN});
    type("XY");
    ed.commit_line(false);
    EXPECT_EQ(row(t, 1), "LASTXY");
    EXPECT_TRUE(ed.ed_at_end);
    EXPECT_EQ(cursor(), std::make_pair(1, 3));
    expect_form();
}

TEST_F(EditorFlow, TypingThe80thCharacterRecutsAndRecentres) {
    // 30 short lines, then on line 30 a line of words that grows past 79.
    std::string head = edtest::numbered_lines(30);
    std::string words = "AAAA BBBB CCCC DDDD EEEE FFFF GGGG HHHH IIII JJJJ KKKK LLLL MMMM NNNN OOO";
    ASSERT_EQ(words.size(), 73u);
    std::string tail = "TAIL\n" + edtest::numbered_lines(20);
    load(head + words + "\n" + tail);
    ed.start();
    step({KEY_PGDN, KEY_PGDN, KEY_PGDN});  // row 19, scroll, row 19 again: the words line
    ASSERT_EQ(ed.cur_row, 19);
    ASSERT_EQ(ed.cur_len, 73);
    step({KEY_END});
    type("PPPPPP");  // 79 characters: still on the row
    EXPECT_EQ(row(t, 19), words + "PPPPPP");
    EXPECT_EQ(buf.text(), head + words + "\n" + tail);
    type("Q");  // the 80th: written back, re-cut before "OOOPPPPPPQ"
    EXPECT_EQ(buf.text(), head + words + "PPPPPPQ\n" + tail);
    // The cursor followed onto the next line (row 20 for a moment) and the
    // view moved so that line is on row 9.
    EXPECT_EQ(ed.cur_row, 9);
    EXPECT_EQ(row(t, 9), "OOOPPPPPPQ");
    EXPECT_EQ(row(t, 8), words.substr(0, 69));
    EXPECT_EQ(row(t, 0), "LINE 22");
    EXPECT_EQ(cursor(), std::make_pair(11, 10));
    EXPECT_EQ(row(t, 10), "TAIL");
    EXPECT_FALSE(ed.line_dirty);
    expect_form();
}

TEST_F(EditorFlow, WriteBackNearTheTopCannotRecentre) {
    std::string words = "AAAA BBBB CCCC DDDD EEEE FFFF GGGG HHHH IIII JJJJ KKKK LLLL MMMM NNNN OOOOO";
    load("TOP\n" + words + "\n");
    ed.start();
    step({KEY_DOWN, KEY_END});
    type("12345");  // 80 characters: re-cut, cursor follows onto row 2
    EXPECT_EQ(row(t, 1), words.substr(0, 69));
    EXPECT_EQ(row(t, 2), "OOOOO12345");
    EXPECT_EQ(ed.top_ptr, 0u);
    EXPECT_EQ(ed.cur_row, 2);
    EXPECT_EQ(cursor(), std::make_pair(11, 3));
}

TEST_F(EditorFlow, EnterCanCutALineIntoThreeAndTheCursorFollows) {
    // " WWW...W" is a full line whose separator is the space behind it. A
    // line feed typed at its end makes it an empty line (its leading space
    // the separator) and 78 W's: the cursor goes two lines down.
    load(" " + std::string(78, 'W') + " MORE");
    ed.start();
    step({KEY_END});
    ASSERT_EQ(ed.cur_col, 79);
    ed.handle_key(KEY_ENTER);
    EXPECT_EQ(buf.text(), " " + std::string(78, 'W') + "\n MORE");
    EXPECT_EQ(row(t, 0), "");
    EXPECT_EQ(row(t, 1), std::string(78, 'W'));
    EXPECT_EQ(row(t, 2), " MORE");
    EXPECT_EQ(cursor(), std::make_pair(1, 3));
}

TEST_F(EditorFlow, WordsPulledUpTakeTheCursorWithThem) {
    std::string text = std::string(70, 'A') + " " + std::string(20, 'B') + "\nNEXT";
    load(text);
    ed.start();
    step({KEY_DOWN, KEY_END});
    ASSERT_EQ(ed.cur_row, 1);
    for (int i = 0; i < 13; ++i) ed.handle_key(KEY_BACKSPACE);  // "BBBBBBB": 78 in all
    EXPECT_EQ(row(t, 1), std::string(7, 'B'));
    step({KEY_LEFT});  // write-back: the whole line fits on row 0
    EXPECT_EQ(buf.text(), std::string(70, 'A') + " " + std::string(7, 'B') + "\nNEXT");
    EXPECT_EQ(row(t, 0), std::string(70, 'A') + " " + std::string(7, 'B'));
    EXPECT_EQ(row(t, 1), "NEXT");
    EXPECT_EQ(ed.cur_row, 0);
    EXPECT_EQ(cursor(), std::make_pair(78, 1));  // moved left from column 78
    expect_form();
}

TEST_F(EditorFlow, TypingIntoA79CharacterLineShowsAtMost80) {
    const std::string solid(79, 'S');
    load(solid + "\nBELOW");
    ed.start();
    step({KEY_RIGHT});
    type("xyz");
    EXPECT_EQ(ed.cur_len, 82);
    EXPECT_EQ(edtest::row_cells(t, 0), "S" "xyz" + std::string(76, 'S'));
    EXPECT_EQ(row(t, 1), "BELOW");
    step({KEY_DOWN});
    EXPECT_EQ(buf.text(), "Sxyz" + std::string(78, 'S') + "\nBELOW");
    EXPECT_EQ(row(t, 0), "Sxyz" + std::string(75, 'S'));
    EXPECT_EQ(row(t, 1), "SSS");
    EXPECT_EQ(row(t, 2), "BELOW");
}

TEST_F(EditorFlow, BackspaceAndDelete) {
    load("ABC\nDEF\nGHI");
    ed.start();
    step({KEY_DOWN});
    ed.handle_key(KEY_BACKSPACE);  // column 0: never joins with the line above
    EXPECT_EQ(row(t, 1), "DEF");
    EXPECT_FALSE(ed.line_dirty);
    ed.handle_key(KEY_DEL);  // deletes under the cursor, shown at once
    EXPECT_EQ(row(t, 1), "EF");
    EXPECT_EQ(buf.text(), "ABC\nDEF\nGHI");
    step({KEY_END});
    ed.handle_key(KEY_DEL);  // at the end: joins with the next line
    EXPECT_EQ(buf.text(), "ABC\nEFGHI");
    EXPECT_EQ(row(t, 1), "EFGHI");
    EXPECT_EQ(row(t, 2), "");
    EXPECT_EQ(cursor(), std::make_pair(3, 2));
    step({KEY_END});
    ed.handle_key(KEY_DEL);  // end of the last line, no final LF: nothing removed
    EXPECT_EQ(buf.text(), "ABC\nEFGHI");
    EXPECT_EQ(cursor(), std::make_pair(6, 2));
    EXPECT_FALSE(ed.line_dirty);
    step({KEY_DOWN});
    ed.handle_key(KEY_DEL);  // the end row: nothing
    EXPECT_EQ(buf.text(), "ABC\nEFGHI");
    expect_form();
}

TEST_F(EditorFlow, DeleteAfterAHardCutRemovesTheNextCharacter) {
    load(std::string(79, 'H') + "JK\n");
    ed.start();
    step({KEY_END});
    ed.handle_key(KEY_DEL);
    EXPECT_EQ(buf.text(), std::string(79, 'H') + "K\n");
    EXPECT_EQ(row(t, 1), "K");
}

TEST_F(EditorFlow, BlanksRowsBelowTheEndRow) {
    load("A\nB\nC\nD\nE");
    ed.start();
    for (int i = 0; i < 4; ++i) step({KEY_END, KEY_DEL});  // joins A with B, C, D, E
    EXPECT_EQ(buf.text(), "ABCDE");
    EXPECT_EQ(row(t, 0), "ABCDE");
    for (int r = 1; r < 20; ++r) EXPECT_EQ(row(t, r), "") << "row " << r;
    EXPECT_EQ(ed.rows_shown, 2);
    // A repaint after the text lost many rows at once leaves none of them.
    load(edtest::numbered_lines(30));
    ed.start();
    load("ONLY");
    ed.redraw_text(0);
    EXPECT_EQ(row(t, 0), "ONLY");
    for (int r = 1; r < 20; ++r) EXPECT_EQ(row(t, r), "") << "row " << r;
}

TEST_F(EditorFlow, FullBufferRefusesTheKey) {
    // 4095 - 2 characters, two typed: the next key does not fit.
    std::string text = std::string(60, 'F') + "\n";
    while (text.size() < 4093) text += text.substr(0, std::min<std::size_t>(61, 4093 - text.size()));
    ASSERT_EQ(text.size(), 4093u);
    load(text);
    ed.start();
    type("ab");
    EXPECT_EQ(row(t, 0), "ab" + std::string(60, 'F'));
    // The refusal waits for Enter or Escape; stop there and look at it.
    test::run_until_script_ends([&] { ed.handle_key('c'); });
    EXPECT_EQ(t.line(22), "YOU MAY NOT INSERT ANYTHING MORE.");
    EXPECT_EQ(t.at(76, 25, 4), "<CR>");
    EXPECT_EQ(row(t, 0), "ab" + std::string(60, 'F'));
}

TEST_F(EditorFlow, DismissedRefusalChangesNothing) {
    std::string text = std::string(4092, 'G') + "\n";
    load(text);
    ed.start();
    type("ab");
    t.term.key('x').key(KEY_ENTER);  // ignored, then dismisses
    ed.handle_key(KEY_ENTER);        // Enter is refused too
    EXPECT_EQ(t.term.keys_left(), 0u);
    EXPECT_EQ(t.line(22).substr(0, 10), "   (\x18) CUR");
    EXPECT_EQ(t.at(76, 25, 4), "    ");
    EXPECT_EQ(cursor(), std::make_pair(3, 1));
    EXPECT_EQ(ed.cur_len, 81);
    EXPECT_TRUE(t.screen().cursor_visible());
    // Deleting still works, and the room it makes can be typed into.
    ed.handle_key(KEY_BACKSPACE);
    type("z");
    step({KEY_DOWN});
    std::string expected = "az" + text;
    EXPECT_EQ(buf.text(), expected);
    EXPECT_EQ(buf.text().size(), 4095u);
    expect_form();
    EXPECT_EQ(buf[4095], 0);
}

TEST_F(EditorFlow, PrintingCutsTheSameLinesAfterTheEditor) {
    load("HELLO\n" + std::string(70, 'P') + " " + std::string(20, 'Q'));
    run({KEY_DOWN, KEY_DOWN});
    ed.scan_ptr = 0;
    ed.ed_at_end = false;
    std::vector<std::string> printed;
    while (!ed.ed_at_end) {
        ed.next_display_line();
        printed.push_back(ed.line_buf);
    }
    EXPECT_EQ(printed, (std::vector<std::string>{"HELLO", std::string(70, 'P'), std::string(20, 'Q'), ""}));
}

TEST_F(EditorFlow, EachRunStartsAtTheTop) {
    load(edtest::numbered_lines(45));
    run({KEY_PGDN, KEY_PGDN, KEY_PGDN, KEY_END});
    EXPECT_NE(row(t, 0), "LINE 00");
    run({});
    EXPECT_EQ(row(t, 0), "LINE 00");
    EXPECT_EQ(ed.cur_row, 0);
    EXPECT_EQ(ed.cur_col, 0);
}

}  // namespace

namespace {

// Typing on the end row behind a last line of 78 characters makes that line
// longer than a row: it is re-cut into two and gains a row above the cursor,
// which must still land on the end row, not at the start of the line above.
TEST_F(EditorFlow, LineGrowingOnTheEndRowKeepsTheCursorOnTheEndRow) {
    std::string last = std::string(70, 'A') + " " + std::string(7, 'B');
    ASSERT_EQ(last.size(), 78u);
    load("TOP\n" + last);
    ed.start();
    step({KEY_DOWN, KEY_DOWN});
    ASSERT_TRUE(ed.ed_at_end);
    type("XY");
    ed.commit_line(false);
    EXPECT_EQ(buf.text(), "TOP\n" + last + "XY");
    EXPECT_EQ(row(t, 1), std::string(70, 'A'));
    EXPECT_EQ(row(t, 2), std::string(7, 'B') + "XY");
    EXPECT_TRUE(ed.ed_at_end);
    EXPECT_EQ(ed.cur_row, 3);
    EXPECT_EQ(cursor(), std::make_pair(1, 4));
    expect_form();
}

}  // namespace

namespace {

// A line on the top row whose first characters, once a line feed is typed
// behind them, move up onto the line above it (off the screen): the view
// must start with that line, and the cursor stays behind the line feed.
TEST_F(EditorFlow, TopLinePulledUpOffTheScreenKeepsTheCursorInPlace) {
    const std::string lines = edtest::numbered_lines(30);
    const std::string first = std::string(60, 'A') + " Z";
    load(lines + first + " " + std::string(79, 'B') + "C\nEND");
    ed.start();
    // The view as scrolling leaves it: the 79 B's on row 0, the line
    // "A...A Z" just above the screen.
    const std::size_t b_line = lines.size() + first.size() + 1;
    ed.top_ptr = b_line;
    ed.cur_row = 0;
    ed.redraw_text(0);
    ASSERT_EQ(row(t, 0), std::string(79, 'B'));
    step({KEY_RIGHT, KEY_ENTER});
    EXPECT_EQ(buf.text(), lines + first + " B\n" + std::string(78, 'B') + "C\nEND");
    EXPECT_EQ(ed.curline_ptr + static_cast<std::size_t>(ed.cur_col), b_line + 2);
    EXPECT_EQ(ed.cur_row, 9);
    EXPECT_EQ(row(t, 8), first + " B");
    EXPECT_EQ(row(t, 9), std::string(78, 'B') + "C");
    EXPECT_EQ(cursor(), std::make_pair(1, 10));
    expect_form();
}

}  // namespace

namespace {

// A last line without a line feed, short enough for one row, that comes
// apart into four when text typed on the end row below it joins it: "AB"
// stays alone before its run of twelve spaces, ten of them make a row of
// their own, and the rest is cut again before "LMNOP". Enter then puts the
// cursor on the end row three rows below the screen; the view follows it,
// and what is typed next goes to the end of the text.
TEST_F(EditorFlow, TextTypedAfterALastLineThatComesApartStaysAtTheEnd) {
    const std::string words = "AB" + std::string(12, ' ') + "CDEFGHIJ";
    const std::string typed = std::string(66, 'K') + " LMNOP";
    struct Case {
        const char* what;
        std::string text;           // loaded
        std::string before;         // typed on the end row first, then End, End
        int last_row;               // the row of the words' line before the typing
    };
    const Case cases[] = {
        {"typed into an empty result", "", "TOP\r" + std::string(18, '\r') + words, 18},
        {"on a screen not yet full", "", "TOP\r" + std::string(17, '\r') + words, 18},
        {"one row higher", "", "TOP\r" + std::string(16, '\r') + words, 17},
        {"below a view scrolled far", edtest::numbered_lines(40) + words, "", 18},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        load(c.text);
        ed.start();
        while (!ed.ed_at_end) step({KEY_PGDN});
        type(c.before);
        step({KEY_END, KEY_END});
        ASSERT_TRUE(ed.ed_at_end);
        ASSERT_EQ(ed.cur_row, c.last_row + 1);
        ASSERT_EQ(row(t, c.last_row), words);
        const std::string head = buf.text();
        type(typed + "\r");
        EXPECT_EQ(buf.text(), head + typed + "\n");
        EXPECT_TRUE(ed.ed_at_end);
        EXPECT_EQ(ed.curline_ptr, head.size() + typed.size() + 1);
        EXPECT_EQ(ed.cur_row, 19);
        EXPECT_EQ(cursor(), std::make_pair(1, 20));
        EXPECT_EQ(row(t, 15), "AB");
        EXPECT_EQ(row(t, 16), "");  // the ten spaces
        EXPECT_EQ(row(t, 17), "CDEFGHIJ" + std::string(66, 'K'));
        EXPECT_EQ(row(t, 18), "LMNOP");
        type("ZZZ");
        ed.handle_key(KEY_CTRL_Q);
        EXPECT_EQ(buf.text(), head + typed + "\nZZZ");
        expect_form();
    }
}

}  // namespace
