/*
 * Checks the 80 by 25 screen model, the CP437 tables with their UTF-8 conversion, the scripted
 * headless terminal and the running of programs. The bulk screen writes are compared with a second
 * screen on which put_glyph does the same work cell by cell, both starting from one pattern. The
 * conversion is likewise compared with a simple encoder that takes one byte at a time, so a
 * shortcut over whole words cannot change the result unseen.
 */
#include <gtest/gtest.h>

#include "text/cp437.h"
#include "platform/headless.h"
#include "platform/screen.h"

namespace {

using platform::Screen;

// Columns and lines count from 1. The text is read back at a place of its own, because wrapping
// and line feeds can leave it far from both the start and the end of the cursor's path.
struct TeletypeCase {
    const char* name;
    int column, line;     // start
    std::string bytes;
    int end_column, end_line;
    int check_column, check_line;
    std::string expect;   // text at the check position
};

TEST(ScreenTeletype, ConsoleRules) {
    const TeletypeCase cases[] = {
        {"plain text", 1, 1, "AB", 3, 1, 1, 1, "AB"},
        {"LF goes down keeping the column", 5, 2, "A\nB", 7, 3, 6, 3, "B"},
        {"CR returns to column 1", 5, 2, "AB\rC", 2, 2, 1, 2, "C"},
        {"BS moves left without erasing", 5, 2, "AB\b", 6, 2, 5, 2, "AB"},
        {"BS stops at column 1", 1, 2, "\b\bX", 2, 2, 1, 2, "X"},
        {"past column 80 wraps", 79, 4, "ABC", 2, 5, 79, 4, "AB"},
        {"wrapped character on next line", 79, 4, "ABC", 2, 5, 1, 5, "C"},
        {"BEL is not drawn", 1, 1, "\aA", 2, 1, 1, 1, "A"},
        {"other controls are glyphs", 1, 1, std::string("\x01\x1b\x18", 3), 4, 1, 1, 1, "\x01\x1b\x18"},
        {"zero byte is a cell", 1, 1, std::string("A\0B", 3), 4, 1, 3, 1, "B"},
    };
    for (const auto& c : cases) {
        Screen s;
        s.set_cursor(c.column, c.line);
        s.write_text(c.bytes);
        EXPECT_EQ(s.cursor_column(), c.end_column) << c.name;
        EXPECT_EQ(s.cursor_line(), c.end_line) << c.name;
        EXPECT_EQ(s.text_at(c.check_column, c.check_line, static_cast<int>(c.expect.size())), c.expect) << c.name;
    }
}

TEST(ScreenTeletype, OutputBelowLine25Scrolls) {
    Screen s;
    s.set_cursor(1, 1);
    s.write_text("TOP");
    s.set_cursor(1, 25);
    s.write_text("LAST\n");
    EXPECT_EQ(s.text_at(1, 24, 4), "LAST");
    EXPECT_EQ(s.text_at(1, 1, 3), "   ");
    EXPECT_EQ(s.cursor_line(), 25);
    EXPECT_EQ(s.cursor_column(), 5);

    Screen w;  // wrapping off the last cell scrolls too
    w.set_cursor(80, 25);
    w.write_text("XY");
    EXPECT_EQ(w.text_at(80, 24, 1), "X");
    EXPECT_EQ(w.text_at(1, 25, 1), "Y");
}

TEST(ScreenCells, WritesUseTheCurrentAttributeAndClearsBlankToLineEnd) {
    Screen s;
    s.set_attribute(0x1E);
    s.set_cursor(1, 3);
    s.write_text("HI THERE");
    EXPECT_EQ(s.cell(1, 3).attr, 0x1E);
    s.set_attribute(0x07);
    s.set_cursor(3, 3);
    s.clear_to_end_of_line();
    // Two letters stay and 78 blanks follow, which makes the full 80 columns; the clear starts at
    // the cursor and does not move it.
    EXPECT_EQ(s.line_text(3), "HI" + std::string(78, ' '));
    EXPECT_EQ(s.cursor_column(), 3);
}

TEST(ScreenCells, PutGlyphNeverMovesTheCursorOrActsOnControls) {
    Screen s;
    s.set_cursor(10, 10);
    // write_text would act on these two bytes as line feed and carriage return; put_glyph must
    // store them as they are.
    s.put_glyph(1, 1, '\n');
    s.put_glyph(2, 1, '\r');
    s.put_glyph(81, 1, 'X');  // outside: ignored
    EXPECT_EQ(s.cursor_column(), 10);
    EXPECT_EQ(s.cursor_line(), 10);
    EXPECT_EQ(s.text_at(1, 1, 2), "\n\r");
}

// A screen with every cell different, to see which cells a write reaches.
Screen patterned() {
    Screen s;
    for (int line = 1; line <= Screen::LINES; ++line) {
        s.set_attribute(static_cast<std::uint8_t>(line));
        for (int column = 1; column <= Screen::COLUMNS; ++column) {
            // The attribute tells the rows apart and the glyph tells the columns apart. The
            // largest glyph value is 80 + 25 = 105, so nothing wraps round in the byte and no two
            // cells match.
            s.put_glyph(column, line, static_cast<std::uint8_t>(column + line));
        }
    }
    s.set_cursor(7, 9);
    return s;
}

void expect_same_cells(const Screen& got, const Screen& want) {
    for (int line = 1; line <= Screen::LINES; ++line) {
        for (int column = 1; column <= Screen::COLUMNS; ++column) {
            // A fatal failure leaves only this helper: it stops after the first wrong cell instead
            // of reporting up to 2000, and the caller carries on.
            ASSERT_EQ(got.cell(column, line), want.cell(column, line)) << "column " << column << ", line " << line;
        }
    }
    EXPECT_EQ(got.cursor_column(), want.cursor_column());
    EXPECT_EQ(got.cursor_line(), want.cursor_line());
}

// A run of glyphs is the glyphs put one by one, then blanks to column 80
// when asked, in the current attribute; the cursor stays. A run that starts
// off the screen puts nothing.
TEST(ScreenCells, PutGlyphsIsEachGlyphPutInTurn) {
    struct Case {
        int column, line;
        std::string glyphs;
        bool blank_to_end;
    };
    const Case cases[] = {
        {1, 3, "HELLO", false},
        {1, 3, "HELLO", true},
        {76, 25, "A\n\r\x1b\0BCDEF", false},  // controls are glyphs, cut at column 80
        {76, 25, std::string("A\0B", 3), true},
        {80, 1, "XY", true},
        {1, 20, "", true},                     // a whole row blanked
        {1, 20, std::string(79, 'Q'), true},
        {1, 20, std::string(90, 'Q'), true},
        {40, 12, "", false},
        {0, 5, "OUT", true},                   // outside: nothing
        {81, 5, "OUT", true},
        {5, 26, "OUT", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.glyphs + " at " + std::to_string(c.column) + "," + std::to_string(c.line) +
                     (c.blank_to_end ? " blanking" : ""));
        Screen got = patterned();
        Screen want = patterned();
        got.set_attribute(0x70);
        want.set_attribute(0x70);
        // Read after the attribute is set, so that only put_glyphs can account for a change in the
        // generation.
        const auto before = got.generation();
        got.put_glyphs(c.column, c.line, c.glyphs, c.blank_to_end);
        // Needed because put_glyph ignores single cells off the screen: from column 0, OUT put
        // glyph by glyph would still draw U and T in columns 1 and 2, while put_glyphs must draw
        // nothing.
        const bool inside = c.column >= 1 && c.column <= Screen::COLUMNS && c.line >= 1 && c.line <= Screen::LINES;
        int column = c.column;
        if (inside) {
            // `column` runs on past the last glyph and the blanks start there: HELLO from column 1
            // leaves it at 6, so 6 to 80 are blanked. Ninety glyphs leave it at 91, and no blank
            // is put.
            for (char g : c.glyphs) want.put_glyph(column++, c.line, static_cast<std::uint8_t>(g));
            if (c.blank_to_end) {
                for (; column <= Screen::COLUMNS; ++column) want.put_glyph(column, c.line, ' ');
            }
        }
        expect_same_cells(got, want);
        // The generation must move when a run reaches the screen and stay when there is nothing to
        // put, as for an empty run without blanking.
        EXPECT_EQ(got.generation() != before, inside && (c.blank_to_end || !c.glyphs.empty()));
    }
}

// Clearing, clearing to the line's end and scrolling blank exactly their
// cells, in the current attribute.
TEST(ScreenCells, BlanksReachTheirCellsInTheCurrentAttribute) {
    for (int from : {1, 2, 17, 40, 79, 80}) {
        SCOPED_TRACE("clear to end of line from column " + std::to_string(from));
        Screen got = patterned();
        Screen want = patterned();
        got.set_attribute(0x70);
        want.set_attribute(0x70);
        got.set_cursor(from, 6);
        want.set_cursor(from, 6);
        got.clear_to_end_of_line();
        // The cell under the cursor is blanked too: from column 80 exactly one cell changes, from
        // column 1 the whole row.
        for (int column = from; column <= Screen::COLUMNS; ++column) want.put_glyph(column, 6, ' ');
        expect_same_cells(got, want);
    }
    {
        SCOPED_TRACE("clear");
        Screen got = patterned();
        Screen want;
        got.set_attribute(0x70);
        want.set_attribute(0x70);
        got.clear();
        for (int line = 1; line <= Screen::LINES; ++line) {
            for (int column = 1; column <= Screen::COLUMNS; ++column) want.put_glyph(column, line, ' ');
        }
        expect_same_cells(got, want);
    }
    {
        SCOPED_TRACE("scroll");
        Screen got = patterned();
        const Screen before = patterned();
        got.set_attribute(0x70);
        got.set_cursor(1, 25);
        got.write_char('\n');
        for (int line = 1; line < Screen::LINES; ++line) {
            for (int column = 1; column <= Screen::COLUMNS; ++column) {
                ASSERT_EQ(got.cell(column, line), before.cell(column, line + 1)) << column << "," << line;
            }
        }
        for (int column = 1; column <= Screen::COLUMNS; ++column) {
            // The new bottom row takes the attribute set before the scroll, 0x70, and not the 25
            // that the pattern gave the old one.
            ASSERT_EQ(got.cell(column, 25), (platform::Cell{' ', 0x70})) << column;
        }
    }
    const Screen fresh;
    for (int line = 1; line <= Screen::LINES; ++line) {
        for (int column = 1; column <= Screen::COLUMNS; ++column) {
            ASSERT_EQ(fresh.cell(column, line), (platform::Cell{' ', 0x07})) << column << "," << line;
        }
    }
}

TEST(Cp437, ControlGlyphsAndReverseMap) {
    EXPECT_EQ(text::CP437_UNICODE[0x18], U'\u2191');
    EXPECT_EQ(text::CP437_UNICODE[0x1B], U'\u2190');
    EXPECT_EQ(text::CP437_UNICODE[0xCD], U'\u2550');
    EXPECT_EQ(text::CP437_UNICODE[0xFF], U'\u00A0');
    EXPECT_EQ(text::CP437_UNICODE[0x7F], U'\u2302');
    // Every byte but 0x00 (a blank) has a glyph of its own.
    for (int b = 1; b < 256; ++b) {
        // Going to Unicode and back must return the same byte, which can hold for all 255 only if
        // no two of them share a code point.
        auto back = text::cp437_from_unicode(text::CP437_UNICODE[static_cast<std::size_t>(b)]);
        ASSERT_TRUE(back.has_value()) << b;
        EXPECT_EQ(*back, b);
    }
}

TEST(Cp437, Utf8ConversionKeepsLineControls) {
    // 0xCD becomes U+2550 in three bytes and 0x81 becomes U+00FC in two, while CR and LF pass
    // through instead of turning into their glyphs.
    EXPECT_EQ(text::cp437_to_utf8("A\r\n\xCD\x81"), "A\r\n\xE2\x95\x90\xC3\xBC");
}

// The UTF-8 of one glyph as the Unicode table gives it.
std::string glyph_utf8(std::uint8_t b) {
    // Bytes below 0x7F, controls included, stand for themselves; the table is used only from 0x7F
    // up.
    const char32_t u = b < 0x7F ? b : text::CP437_UNICODE[b];
    std::string out;
    if (u < 0x80) {
        out += static_cast<char>(u);
    } else if (u < 0x800) {
        out += static_cast<char>(0xC0 | (u >> 6));
        out += static_cast<char>(0x80 | (u & 0x3F));
    } else {
        // Three bytes are enough, as CP437 has no character above U+FFFF. For U+2550 the parts are
        // 0x2, 0x15 and 0x10, giving E2 95 90.
        out += static_cast<char>(0xE0 | (u >> 12));
        out += static_cast<char>(0x80 | ((u >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (u & 0x3F));
    }
    return out;
}

// The sixteen- and eight-byte ASCII paths must hand every other byte,
// wherever in their words it falls (0x7F too, the one below 0x80 with a
// glyph), to the table.
TEST(Cp437, Utf8ConversionOfEveryByteAtEveryOffset) {
    for (int b = 0; b < 256; ++b) {
        // 35 is two sixteens and three more, so the byte visits every place in a sixteen-byte word
        // and in the odd bytes left at the end.
        for (std::size_t at = 0; at < 35; ++at) {
            std::string in(35, 'x');
            in[at] = static_cast<char>(b);
            const std::string expected = in.substr(0, at) + glyph_utf8(static_cast<std::uint8_t>(b)) + in.substr(at + 1);
            ASSERT_EQ(text::cp437_to_utf8(in), expected) << "byte " << b << " at " << at;
        }
    }
    // Texts of every short length, with one byte of every kind near their
    // end or nowhere, and a glyph at their start: the last few bytes, taken
    // as the word that ends the text, come out as one by one.
    for (std::size_t length = 1; length <= 24; ++length) {
        for (const char lead : {'x', '\xCD'}) {
            // 0x79 is an ordinary letter and gives the texts with no special byte near the end.
            for (int b : {0x79, 0x7F, 0x80, 0xCD, 0xFF}) {
                for (std::size_t at = 0; at < length; ++at) {
                    std::string in(length, 'x');
                    in[0] = lead;
                    // Set after the lead, so at offset 0 this byte replaces it. A 0xCD left in
                    // front grows to three bytes and puts the output two places ahead of the
                    // input.
                    in[at] = static_cast<char>(b);
                    std::string expected;
                    for (char c : in) expected += glyph_utf8(static_cast<std::uint8_t>(c));
                    ASSERT_EQ(text::cp437_to_utf8(in), expected) << "length " << length << ", byte " << b << " at " << at;
                }
            }
        }
    }
    std::string all;
    std::string expected;
    for (int b = 255; b >= 0; --b) {
        all += static_cast<char>(b);
        expected += glyph_utf8(static_cast<std::uint8_t>(b));
    }
    EXPECT_EQ(text::cp437_to_utf8(all), expected);
    EXPECT_EQ(text::cp437_to_utf8(""), "");
}

// A text is all below 0x7F, and given back as it is, only with no byte from
// 0x7F up anywhere in its words or its last few bytes.
TEST(Cp437, AllBelow7fFindsAByteFrom7fUpAtEveryOffset) {
    EXPECT_TRUE(text::all_below_7f(std::string_view()));
    for (std::size_t length = 1; length <= 20; ++length) {
        // The tilde is 0x7E, the highest value that still counts as plain, so a limit set one too
        // low fails here and one set too high fails on 0x7F below.
        const std::string plain(length, '~');
        EXPECT_TRUE(text::all_below_7f(plain)) << length;
        EXPECT_EQ(text::cp437_to_utf8(plain), plain);
        for (std::size_t at = 0; at < length; ++at) {
            for (int b : {0x7F, 0x80, 0xFF}) {
                std::string in = plain;
                in[at] = static_cast<char>(b);
                EXPECT_FALSE(text::all_below_7f(in)) << "length " << length << ", byte " << b << " at " << at;
            }
        }
    }
}

TEST(HeadlessTerminal, KeysArriveAfterTheirDelayAndTheClockAdvances) {
    platform::HeadlessTerminal t;
    // The key is due at 250 ms. Two waits of 100 time out at 100 and 200, and the third returns
    // after 50 with the clock at 250, not 300.
    t.type("A", 250);
    EXPECT_FALSE(t.wait_key(100).has_value());
    EXPECT_EQ(t.monotonic_ms(), 100);
    EXPECT_FALSE(t.wait_key(100).has_value());
    auto k = t.wait_key(100);
    ASSERT_TRUE(k.has_value());
    EXPECT_EQ(k->ascii, 'A');
    EXPECT_EQ(t.monotonic_ms(), 250);
    // With the script used up, a wait throws instead of timing out, and close_when_done changes
    // which exception it is.
    EXPECT_THROW(t.wait_key(100), platform::ScriptExhausted);
    t.close_when_done(true);
    EXPECT_THROW(t.wait_key(100), platform::TerminalClosed);
}

TEST(Spawn, RunsProgramWithArgumentsInDirectoryAndReportsFailureToStart) {
    // The shell exits with 3 only if it was started in /tmp; otherwise the test command fails and
    // the status is 1. The first argument is the program's own name.
    EXPECT_EQ(platform::spawn_and_wait("/bin/sh", {"sh", "-c", "test \"$(pwd)\" = /tmp && exit 3"}, "/tmp"), 3);
    EXPECT_EQ(platform::spawn_and_wait("/nonexistent/program", {"x"}, "/tmp"), -1);
}

}  // namespace
