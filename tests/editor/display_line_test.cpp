// The cutting of the text into display lines: wrap_point and
// next_display_line rule by rule, and stepping back with prev_display_line.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "editor_support.h"

namespace {

// A literal followed by a text, built by appending: GCC 12 at -O3 warns
// falsely (-Wrestrict) about the literal + string form.
std::string lead(const char* literal, const std::string& rest) { return std::string(literal).append(rest); }

std::string rep(std::size_t n, char c) { return std::string(n, c); }

// x-characters with spaces at the given offsets, `length` long.
std::string with_spaces(std::size_t length, std::initializer_list<std::size_t> spaces) {
    std::string s(length, 'x');
    for (std::size_t i : spaces) s[i] = ' ';
    return s;
}

struct WrapCase {
    const char* what;
    std::string line;  // from the display line's start; at least 80 bytes looked at
    int expected;
};

TEST(WrapPoint, FollowsEachRule) {
    const WrapCase cases[] = {
        // Rule 1: full line, the space right behind it is the separator.
        {"space at 79, none at 78", rep(79, 'x') + " yyy", 79},
        {"space at 79 beats earlier spaces", with_spaces(90, {10, 40, 79}), 79},
        // Rule 2: no space at offsets 1 to 78.
        {"no space at all: hard cut", rep(100, 'x'), 79},
        {"only a leading space: empty line", lead(" ", rep(99, 'x')), 0},
        {"leading space, space at 79 not 78", lead(" ", rep(78, 'x')) + " x", 79},
        {"no space in 1-78, LF at 79", rep(79, 'x') + "\n", 79},
        // Rule 3: the last run of spaces, cut before its first space.
        {"single space at 70", with_spaces(100, {70}), 70},
        {"single space at 78", with_spaces(100, {78}), 78},
        {"run 60-65", with_spaces(100, {60, 61, 62, 63, 64, 65}), 60},
        {"last run wins over earlier ones", with_spaces(100, {5, 30, 31, 50}), 50},
        {"run at 2-4", with_spaces(100, {2, 3, 4}), 2},
        {"leading space is not part of the run", with_spaces(100, {0, 40}), 40},
        {"run across 78 and 79 starting at 77", with_spaces(100, {77, 78, 79}), 77},
        {"spaces beyond 79 are not looked at", with_spaces(100, {20, 80, 81}), 20},
        // Rule 4: the run reaches back to offset 1.
        {"run 1-78 and space at 79", lead("x", rep(79, ' ')) + "x", 79},
        {"run 1-78, no space at 79", lead("x", rep(78, ' ')) + "yy", 78},
        {"run 1-5 then a long word", lead("x", rep(5, ' ')) + rep(80, 'y'), 5},
        {"run 1-1 then a long word", lead("x ", rep(90, 'y')), 1},
        {"leading space and run 1-3", rep(4, ' ') + rep(90, 'y'), 3},
        {"all spaces", rep(100, ' '), 79},
    };
    for (const auto& c : cases) {
        test::TestSession t;
        edtest::load(t, c.line);
        EXPECT_EQ(t.s().editor.wrap_point(0), c.expected) << c.what;
    }
}

struct CutCase {
    const char* what;
    std::string text;
    std::vector<std::string> lines;  // the display lines in order, end row not included
};

TEST(NextDisplayLine, CutsLogicalLines) {
    const std::string x78 = rep(78, 'x'), x79 = rep(79, 'x'), x80 = rep(80, 'x');
    const CutCase cases[] = {
        {"empty text", "", {}},
        {"one short line without LF", "ABC", {"ABC"}},
        {"one short line with LF", "ABC\n", {"ABC"}},
        {"empty lines", "\n\n", {"", ""}},
        {"78 characters stay whole", x78 + "\nNEXT", {x78, "NEXT"}},
        {"78 characters with spaces stay whole", with_spaces(78, {10, 77}) + "\n",
         {with_spaces(78, {10, 77})}},
        {"79 without a space fill one row", x79 + "\nNEXT", {x79, "NEXT"}},
        {"79 at the end of the text", x79, {x79}},
        {"79 with a space take two rows", with_spaces(79, {40}) + "\nNEXT",
         {rep(40, 'x'), rep(38, 'x'), "NEXT"}},
        {"80 without a space: hard cut", x80 + "\n", {x79, "x"}},
        {"80 with a space at 79 only", x79 + " \nNEXT", {x79, "", "NEXT"}},
        {"100 with one space at 70", with_spaces(100, {70}), {rep(70, 'x'), rep(29, 'x')}},
        {"hard cut before a line feed", rep(158, 'x') + "\nA", {x79, x79, "A"}},
        {"leading space of a long word", lead(" ", rep(100, 'x')), {"", x79, rep(21, 'x')}},
        {"run of spaces begins the next line", with_spaces(100, {60, 61, 62}),
         {rep(60, 'x'), lead("  ", rep(37, 'x'))}},
        {"short line then a long word", lead("x ", rep(100, 'y')), {"x", rep(79, 'y'), rep(21, 'y')}},
        {"trailing spaces before the zero", "AB  ", {"AB  "}},
    };
    for (const auto& c : cases) {
        test::TestSession t;
        edtest::load(t, c.text);
        editor::Editor& ed = t.s().editor;
        ed.scan_ptr = 0;
        std::vector<std::string> got;
        for (int guard = 0; guard < 100; ++guard) {
            std::size_t before = ed.scan_ptr;
            int len = ed.next_display_line();
            if (len < 0) {
                EXPECT_TRUE(ed.ed_at_end) << c.what;
                EXPECT_TRUE(ed.line_buf.empty()) << c.what;
                EXPECT_EQ(ed.scan_ptr, before) << c.what << ": scan_ptr moved at the end";
                EXPECT_EQ(ed.scan_ptr, c.text.size()) << c.what << ": end row not at the zero";
                break;
            }
            EXPECT_FALSE(ed.ed_at_end) << c.what;
            EXPECT_EQ(static_cast<std::size_t>(len), ed.line_buf.size()) << c.what;
            got.push_back(ed.line_buf);
        }
        EXPECT_EQ(got, c.lines) << c.what;
    }
}

// An oracle written straight from the cutting rule, in another shape: the
// display lines of `t` as (start, length) pairs, end row excluded.
std::vector<std::pair<std::size_t, std::size_t>> oracle_lines(const std::string& t) {
    auto at = [&](std::size_t i) { return i < t.size() ? t[i] : '\0'; };
    std::vector<std::pair<std::size_t, std::size_t>> out;
    std::size_t pos = 0;
    while (pos < t.size()) {
        std::size_t eol = t.find('\n', pos);
        if (eol == std::string::npos) eol = t.size();
        std::size_t len;
        if (eol - pos < 79) {
            len = eol - pos;
        } else {
            std::string window = t.substr(pos + 1, 78);
            std::size_t sp = window.find_last_of(' ');
            if (at(pos + 79) == ' ' && at(pos + 78) != ' ') {
                len = 79;
            } else if (sp == std::string::npos) {
                len = at(pos) == ' ' ? 0 : 79;
            } else {
                std::size_t s = sp + 1;
                std::size_t before = sp == 0 ? std::string::npos : window.find_last_not_of(' ', sp - 1);
                std::size_t r = before == std::string::npos ? 1 : before + 2;
                if (r >= 2) len = r;
                else if (at(pos + 79) == ' ') len = 79;
                else if (at(pos + 78) == ' ') len = 78;
                else len = s;
            }
        }
        out.emplace_back(pos, len);
        pos += len;
        if (at(pos) == ' ' || at(pos) == '\n') ++pos;
    }
    return out;
}

TEST(DisplayLines, StepBackAndRebuildOverGeneratedTexts) {
    std::mt19937 rng(20240611);
    test::TestSession t;
    editor::Editor& ed = t.s().editor;
    for (int n = 0; n < 400; ++n) {
        std::string text = edtest::shaped_text(rng, n);
        edtest::load(t, text);
        SCOPED_TRACE("text " + std::to_string(n) + " of shape " + std::to_string(n % 8) + ", " +
                     std::to_string(text.size()) + " bytes");

        // Forward from the start of the text.
        std::vector<std::size_t> starts;
        std::vector<std::string> lines;
        ed.scan_ptr = 0;
        while (ed.next_display_line() >= 0) {
            starts.push_back(ed.scan_ptr);  // provisional: fixed below
            lines.push_back(ed.line_buf);
        }
        const std::size_t end_row = ed.scan_ptr;
        ASSERT_EQ(end_row, text.size());
        // The start of line i is the scan position after line i - 1.
        starts.insert(starts.begin(), 0);
        starts.pop_back();

        // Display lines and their separators rebuild the text exactly.
        std::string rebuilt;
        for (std::size_t i = 0; i < lines.size(); ++i) {
            ASSERT_LE(lines[i].size(), 79u);
            ASSERT_EQ(lines[i].find('\n'), std::string::npos);
            ASSERT_EQ(rebuilt.size(), starts[i]);
            rebuilt += lines[i];
            std::size_t next = i + 1 < lines.size() ? starts[i + 1] : end_row;
            ASSERT_LE(next - rebuilt.size(), 1u) << "line " << i;
            if (next > rebuilt.size()) {
                char sep = text[rebuilt.size()];
                ASSERT_TRUE(sep == ' ' || sep == '\n') << "line " << i;
                rebuilt.push_back(sep);
            }
        }
        ASSERT_EQ(rebuilt, text);

        // The oracle agrees line for line.
        auto expected = oracle_lines(text);
        ASSERT_EQ(expected.size(), lines.size());
        for (std::size_t i = 0; i < lines.size(); ++i) {
            ASSERT_EQ(expected[i].first, starts[i]) << "line " << i;
            ASSERT_EQ(expected[i].second, lines[i].size()) << "line " << i;
        }

        // Stepping back from each line's start, and from the end row, gives
        // the line stepping forward produced just before it.
        for (std::size_t i = 1; i <= lines.size(); ++i) {
            ed.scan_ptr = i < lines.size() ? starts[i] : end_row;
            ed.ed_at_end = true;
            int len = ed.prev_display_line();
            ASSERT_EQ(len, static_cast<int>(lines[i - 1].size())) << "before line " << i;
            ASSERT_EQ(ed.scan_ptr, starts[i - 1]) << "before line " << i;
            ASSERT_EQ(ed.line_buf, lines[i - 1]) << "before line " << i;
            ASSERT_FALSE(ed.ed_at_end);
        }
        // From inside a line (or on its separator) it gives that line.
        for (int k = 0; k < 20 && !lines.empty(); ++k) {
            std::size_t i = rng() % lines.size();
            std::size_t next = i + 1 < lines.size() ? starts[i + 1] : end_row;
            if (next <= starts[i] + 1) continue;
            ed.scan_ptr = starts[i] + 1 + rng() % (next - starts[i] - 1);
            ASSERT_EQ(ed.prev_display_line(), static_cast<int>(lines[i].size()));
            ASSERT_EQ(ed.scan_ptr, starts[i]);
        }
        ed.scan_ptr = 0;
        ASSERT_EQ(ed.prev_display_line(), -1);
        ASSERT_EQ(ed.scan_ptr, 0u);
    }
}

}  // namespace
