/*
 * Feeds scripted keystrokes to the treasure menu and its gem and jewellery dialogs, then checks
 * the screen, the result buffer and the request fields. A script is queued before the dialog is
 * called, and the dialog then either returns through Q or runs until the keys are used up.
 * Detailed results are read back from the buffer and summed again, because the values vary and
 * only their form and total can be checked. The later suites skip the menu and call the count
 * prompt and the total line directly, so they set up the request state themselves.
 */
#include <gtest/gtest.h>

#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "console/keys.h"
#include "data/gems.h"
#include "data/jewellery.h"
#include "support/test_session.h"
#include "dialogs/treasure_menu.h"
#include "treasure/treasure_request.h"

namespace {

const char* const MENU[] = {
    "(T)REASURE GENERATOR", "(M)AGIC ITEMS", "(G)EMSTONES", "(J)EWELRY",
    "(D)ELETE TREASURE",    "(E)DIT TREASURE", "(Q)UIT",
};
// A std::string rather than a char, so that "GD1\r" + CTRL_Q joins text instead of doing pointer
// arithmetic.
const std::string CTRL_Q(1, static_cast<char>(console::KEY_CTRL_Q));
const std::string ESC = "\x1b";

std::vector<std::string> split_lines(const std::string& text) {
    std::vector<std::string> lines;
    std::string line;
    std::istringstream in(text);
    while (std::getline(in, line)) lines.push_back(line);
    // getline yields nothing after a final newline, so the empty last line is added here: "a\n"
    // gives "a" and "", while empty text gives no lines. A stray newline after the total would
    // thus change the line count.
    if (!text.empty() && text.back() == '\n') lines.push_back("");
    return lines;
}

// One itemised line "<first> <second> - <value> GP" where <first> is one of
// `firsts` and <second> one of `seconds`; the value, or -1 when the line has
// another form.
long item_value(const std::string& line, const std::set<std::string>& firsts, const std::set<std::string>& seconds) {
    std::size_t dash = line.rfind(" - ");
    // Seven is the shortest possible tail: " - ", one digit and " GP". In "x - 5 GP" the dash is
    // at 1 and the size is 8, which just passes and leaves "5" as the digits.
    if (dash == std::string::npos || line.size() < dash + 7 || line.substr(line.size() - 3) != " GP") return -1;
    std::string digits = line.substr(dash + 3, line.size() - 3 - (dash + 3));
    // Only digits get through, so a negative value cannot be confused with the -1 that marks a bad
    // line.
    if (digits.empty() || digits.find_first_not_of("0123456789") != std::string::npos) return -1;
    std::string words = line.substr(0, dash);
    for (const auto& first : firsts) {
        // The added space makes the first part match as whole words, and all the remaining text
        // must be in the second set. Names may contain spaces, which is why the line is not simply
        // split at a space.
        if (words.rfind(first + " ", 0) == 0 && seconds.count(words.substr(first.size() + 1))) return std::stol(digits);
    }
    return -1;
}

class TreasureMenu : public testing::Test {
protected:
    test::TestSession ts;
    treasure::TreasureRequest t;

    TreasureMenu() { ts.s().result_kind = text::ResultKind::treasure; }

    void run_menu() { dialogs::treasure_menu(ts.s(), t); }
    // For scripts that leave the menu or a prompt still waiting for a key; run_menu() alone suits
    // scripts that end by quitting.
    void run_menu_until_script_ends() { test::run_until_script_ends([&] { run_menu(); }); }

    // Checks all 25 lines, so anything left over from a prompt or status area fails the test, not
    // just a wrong entry.
    void expect_menu_alone() {
        for (int line = 1; line <= 25; ++line) {
            if (line >= 8 && line <= 14) {
                EXPECT_EQ(ts.line(line), std::string(20, ' ') + MENU[line - 8]) << line;
            } else {
                EXPECT_EQ(ts.line(line), "") << "line " << line;
            }
        }
    }
};

TEST_F(TreasureMenu, DrawsSevenEntriesWithoutAPrompt) {
    ts.screen().set_cursor(1, 22);
    ts.con().screen_text("LEFT OVER");
    run_menu_until_script_ends();
    expect_menu_alone();
}

TEST_F(TreasureMenu, QReturnsAndOtherKeysAreIgnored) {
    t.item_count = 42;
    // T, M, Escape and the cursor key must all leave the menu waiting; the lower-case q then ends
    // it. No keys left over shows that it did not return early.
    ts.term.type("xTM\x1b").extended(platform::SCAN_UP).type("q");
    run_menu();
    EXPECT_EQ(ts.term.keys_left(), 0u);
    EXPECT_EQ(t.item_count, 42);
    expect_menu_alone();
}

TEST_F(TreasureMenu, EmptiesTheNameSoATreasureIsSavedUnderANewName) {
    ts.con().name_text = "HERO1";
    ts.term.type("GD1\r" + CTRL_Q + "Y");
    run_menu_until_script_ends();
    EXPECT_EQ(ts.line(22), "SAVE TREASURE AS:");
    EXPECT_EQ(ts.line(23), "");
}

TEST_F(TreasureMenu, EscapeAtEitherPromptGoesBackToAClearedMenu) {
    // The two-key scripts escape at the detail prompt, the longer ones at the count prompt, the
    // last with digits already typed.
    const char* scripts[] = {"G\x1b", "J\x1b", "GD\x1b", "GB\x1b", "JD\x1b", "JB\x1b", "gd12\x1b"};
    for (const char* script : scripts) {
        test::TestSession fresh;
        fresh.s().result_kind = text::ResultKind::treasure;
        fresh.s().buffer.set_text("EARLIER RESULT");
        treasure::TreasureRequest request;
        request.item_count = 42;
        fresh.term.type(script);
        test::run_until_script_ends([&] { dialogs::treasure_menu(fresh.s(), request); });
        EXPECT_TRUE(fresh.con().screen_mode()) << script << ": a result was started";
        EXPECT_EQ(fresh.s().buffer.text(), "EARLIER RESULT") << script;
        EXPECT_EQ(request.item_count, 42) << script;
        EXPECT_EQ(fresh.line(21), "") << script << ": status area left on the screen";
        EXPECT_EQ(fresh.line(22), "") << script;
        EXPECT_EQ(fresh.line(10), std::string(20, ' ') + "(G)EMSTONES") << script;
    }
}

TEST_F(TreasureMenu, DetailPromptTakesOnlyDBAndEscape) {
    // X, 1, Enter and Q are all ignored here, so Q does not quit from this prompt and the question
    // stays up.
    ts.term.type("GX1\rQ");
    run_menu_until_script_ends();
    EXPECT_EQ(ts.line(22), "D)ETAILED OR B)RIEF?");
    EXPECT_EQ(ts.at(1, 21, 80), std::string(80, console::RULE_CHAR));

    test::TestSession other;
    treasure::TreasureRequest other_request;
    other.term.type("JXb");
    test::run_until_script_ends([&] { dialogs::treasure_menu(other.s(), other_request); });
    EXPECT_EQ(other.line(22), "HOW MANY JEWELRY (1-1000)?");
    EXPECT_EQ(other_request.detailed, 0);
    EXPECT_EQ(other_request.count_limit, 1000);
}

TEST_F(TreasureMenu, DetailedGemsGoToTheEditorWithLinesBlankAndTotal) {
    // Ctrl-Q leaves the editor, the two Ns answer the questions that follow, and the last Q quits
    // the menu so that run_menu() returns.
    ts.term.type("GD2\r" + CTRL_Q + "NNQ");
    run_menu();
    EXPECT_EQ(ts.term.keys_left(), 0u);
    EXPECT_TRUE(ts.con().screen_mode());

    std::vector<std::string> lines = split_lines(ts.s().buffer.text());
    ASSERT_EQ(lines.size(), 4u) << ts.s().buffer.text();
    std::set<std::string> sizes(data::gem_sizes.begin(), data::gem_sizes.end());
    std::set<std::string> names(data::gem_names.begin(), data::gem_names.end());
    long sum = 0;
    for (std::size_t i = 0; i < 2; ++i) {
        long value = item_value(lines[i], sizes, names);
        // Also catches the -1 from item_value(), so a malformed line stops the test before it
        // spoils the sum.
        ASSERT_GE(value, 1) << lines[i];
        sum += value;
    }
    EXPECT_EQ(lines[2], "");
    EXPECT_EQ(lines[3], "2 GEMS - TOTAL VALUE " + std::to_string(sum) + " GP");
    EXPECT_EQ(t.total_value, sum);
    EXPECT_EQ(t.item_count, 2);
    EXPECT_EQ(t.remaining, 0);
    // The finished text is zero-padded to the end of the area.
    std::size_t end = ts.s().buffer.text_length();
    for (std::size_t i = end; i < text::ResultBuffer::TEXT_SIZE; ++i) ASSERT_EQ(ts.s().buffer[i], 0) << i;
}

TEST_F(TreasureMenu, DetailedJewelleryGoesToTheEditor) {
    ts.term.type("JD3\r" + CTRL_Q + "NNQ");
    run_menu();
    std::vector<std::string> lines = split_lines(ts.s().buffer.text());
    ASSERT_EQ(lines.size(), 5u) << ts.s().buffer.text();
    std::set<std::string> kinds;
    for (const auto& k : data::jewellery_kinds) kinds.insert(std::string(k.name));
    std::set<std::string> materials;
    for (const auto& m : data::jewellery_materials) materials.insert(std::string(m.name));
    long sum = 0;
    for (std::size_t i = 0; i < 3; ++i) {
        long value = item_value(lines[i], materials, kinds);
        // The lower bound rejects malformed lines too; valid values are whole hundreds from 100
        // up.
        ASSERT_GE(value, 100) << lines[i];
        EXPECT_EQ(value % 100, 0) << lines[i];
        sum += value;
    }
    EXPECT_EQ(lines[3], "");
    EXPECT_EQ(lines[4], "3 JEWELRY - TOTAL VALUE " + std::to_string(sum) + " GP");
}

TEST_F(TreasureMenu, BriefShowsOnlyTheTotalInTheStatusArea) {
    ts.s().buffer.set_text("EARLIER RESULT");
    ts.term.type("GB1000\r");
    run_menu_until_script_ends();
    EXPECT_EQ(ts.line(22), "1000 GEMS - TOTAL VALUE " + std::to_string(t.total_value) + " GP");
    EXPECT_EQ(ts.at(76, 25, 4), "<CR>");
    // Follows from 1000 gems worth at least 1 GP apiece.
    EXPECT_GE(t.total_value, 1000);
    EXPECT_EQ(t.item_count, 1000);
    EXPECT_EQ(ts.s().buffer.text(), "EARLIER RESULT");
    EXPECT_TRUE(ts.con().screen_mode());
    for (int line = 1; line <= 7; ++line) EXPECT_EQ(ts.line(line), "") << line;
}

TEST_F(TreasureMenu, BriefTotalGivesWayToTheMenu) {
    // The first Enter ends the count, the second dismisses the total.
    ts.term.type("jb1\r\r");
    run_menu_until_script_ends();
    EXPECT_EQ(t.item_count, 1);
    EXPECT_EQ(t.valuable_kind, 1);
    expect_menu_alone();
}

// --- The count prompt ----------------------------------------------------------

struct CountCase {
    int detailed;
    const char* typed;  // Enter follows
    int accepted;       // the count taken, or 0 when the answer is asked again
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the same namespace as
// CountCase.
void PrintTo(const CountCase& c, std::ostream* os) {
    *os << (c.detailed ? "detailed " : "brief ") << '"' << c.typed << '"';
}

class CountPrompt : public testing::TestWithParam<CountCase> {};

TEST_P(CountPrompt, AcceptsOnlyAPlainNumberWithinTheLimit) {
    const CountCase& c = GetParam();
    test::TestSession ts;
    treasure::TreasureRequest t;
    // Answering the detail prompt first sets the count limit that the next prompt enforces: 100
    // for detailed, 1000 for brief.
    ts.term.type(c.detailed ? "D" : "B");
    ASSERT_EQ(dialogs::ask_detail_mode(ts.s(), t), 0);
    t.valuable_kind = 0;
    // Marker values: an accepted count must reset the total to 0 and replace 42, while a refused
    // one must leave both untouched.
    t.total_value = 777;
    t.item_count = 42;
    // A refused answer is asked again, and the Escape then ends the prompt.
    ts.term.type(std::string(c.typed) + "\r" + ESC);
    int result = dialogs::ask_valuable_count(ts.s(), t);
    if (c.accepted) {
        EXPECT_EQ(result, 0);
        EXPECT_EQ(t.item_count, c.accepted);
        EXPECT_EQ(t.remaining, c.accepted);
        EXPECT_EQ(t.total_value, 0);
        EXPECT_EQ(ts.con().screen_mode(), c.detailed == 0) << "a result is composed only when detailed";
        ts.con().buffer_finish();
    } else {
        EXPECT_EQ(result, -1);
        EXPECT_EQ(t.item_count, 42);
        EXPECT_EQ(t.total_value, 777);
        EXPECT_TRUE(ts.con().screen_mode());
        EXPECT_EQ(ts.line(22), c.detailed ? "HOW MANY GEMS (1-100)?" : "HOW MANY GEMS (1-1000)?");
    }
}

// Input holds no more digits than the limit has, so detailed "1000" is read as 100 and brief
// "10000" as 1000. "101" and "9999" fit and fail on range instead. Leading zeros are allowed, but
// spaces, signs and letters are not.
INSTANTIATE_TEST_SUITE_P(Answers, CountPrompt,
                         testing::Values(CountCase{1, "1", 1}, CountCase{1, "100", 100}, CountCase{1, "101", 0},
                                         CountCase{1, "0", 0}, CountCase{1, "007", 7}, CountCase{1, "12A", 0},
                                         CountCase{1, " 5", 0}, CountCase{1, "", 0}, CountCase{1, "1000", 100},
                                         CountCase{1, "-1", 0}, CountCase{0, "1000", 1000},
                                         CountCase{0, "1001", 0}, CountCase{0, "10000", 1000},
                                         CountCase{0, "9999", 0}, CountCase{0, "0999", 999},
                                         CountCase{0, "5 ", 0}));

TEST(CountPromptAgain, ARefusedAnswerIsAskedAgainAndTheNextOneTaken) {
    test::TestSession ts;
    treasure::TreasureRequest t;
    t.detailed = 1;
    t.count_limit = 100;
    t.valuable_kind = 1;
    // Zero, an empty answer and 101 are refused in turn before 5 is taken. The final screen line
    // shows only the 5, so refused digits must be erased.
    ts.term.type("0\r\r101\r5\r");
    EXPECT_EQ(dialogs::ask_valuable_count(ts.s(), t), 0);
    EXPECT_EQ(t.item_count, 5);
    EXPECT_EQ(ts.line(22), "HOW MANY JEWELRY (1-100)?5");
    ts.con().buffer_finish();
}

// --- The total line ------------------------------------------------------------

TEST(ValueTotal, CountWordsAndThirtyTwoBitTotal) {
    // The wording stays the same for a count of one, and the last total needs more than 16 bits.
    struct Case {
        int kind, count;
        std::int32_t total;
        const char* line;
    } cases[] = {
        {0, 12, 4560, "12 GEMS - TOTAL VALUE 4560 GP"},
        {0, 1, 5, "1 GEMS - TOTAL VALUE 5 GP"},
        {1, 1, 100, "1 JEWELRY - TOTAL VALUE 100 GP"},
        {0, 1000, 2000000000, "1000 GEMS - TOTAL VALUE 2000000000 GP"},
    };
    for (const auto& c : cases) {
        test::TestSession ts;
        treasure::TreasureRequest t;
        t.valuable_kind = static_cast<std::int16_t>(c.kind);
        t.item_count = static_cast<std::int16_t>(c.count);
        t.total_value = c.total;
        // The total line is captured between begin and finish, so the buffer is read only after
        // the result is closed.
        ts.con().buffer_begin();
        dialogs::print_value_total(ts.s(), t);
        ts.con().buffer_finish();
        EXPECT_EQ(ts.s().buffer.text(), c.line);
    }
}

}  // namespace
