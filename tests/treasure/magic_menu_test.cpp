// The (M) entry, headless: the eight lettered categories, the count prompt
// with its limits and typed lengths, Escape back to the treasure menu, and
// the items handed to the editor.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "console/keys.h"
#include "magic_support.h"
#include "treasure/magic_category.h"
#include "dialogs/treasure_menu.h"

namespace {

// Scripts are plain strings, so the control key is kept as a one-character string that joins to
// the others with +.
const std::string CTRL_Q(1, static_cast<char>(console::KEY_CTRL_Q));
const std::string ESC = "\x1b";
const char* const ENTRIES[] = {
    "(A) POTIONS", "(B) SCROLLS", "(C) RINGS", "(D) RODS/STAVES/WANDS",
    "(E) MISC. MAGIC", "(F) ARMOR/SHIELDS", "(G) SWORDS", "(H) MISC. WEAPONS",
};

class MagicMenu : public testing::Test {
protected:
    test::TestSession ts;
    treasure::TreasureRequest t;

    MagicMenu() { ts.s().result_kind = text::ResultKind::treasure; }
    // Runs the menu with the keys already typed into ts.term and gets control back once they are
    // used up. Tests whose script stops while the menu or editor is still waiting for a key go
    // through this; tests whose script leaves the dialog call it directly.
    void run_until_script_ends() { test::run_until_script_ends([&] { dialogs::magic_item_menu(ts.s(), t); }); }
    // Counts newline characters, so a last line without one would not be counted.
    long lines_of_result() const {
        const std::string text = ts.session->buffer.text();
        return static_cast<long>(std::count(text.begin(), text.end(), '\n'));
    }
};

TEST_F(MagicMenu, ListsTheEightCategoriesAndWaitsForALetter) {
    // Text is put on the screen first so that the blank lines checked below show that the menu
    // clears it; on a fresh screen they would be blank anyway.
    ts.screen().set_cursor(1, 3);
    ts.con().screen_text("LEFT OVER");
    run_until_script_ends();
    for (int line = 1; line <= 20; ++line) {
        if (line >= 7 && line <= 14) {
            EXPECT_EQ(ts.line(line), std::string(20, ' ') + ENTRIES[line - 7]) << line;
        } else {
            EXPECT_EQ(ts.line(line), "") << line;
        }
    }
    EXPECT_EQ(ts.line(22), "ENTER SELECTION:");
}

TEST_F(MagicMenu, OnlyTheLettersAToHChoose) {
    // I, Z, 1, space and Enter must all be passed over. The lower-case c then picks rings, which
    // also shows that letters count in either case.
    ts.term.type("IZ1 \r" "c");
    run_until_script_ends();
    EXPECT_EQ(ts.line(22), "HOW MANY RINGS (1-100)?");
    EXPECT_EQ(t.category, treasure::CATEGORY_RINGS);
}

// One category's count prompt with two scripts for it: an entry that is refused and one that runs
// past the allowed length.
struct LimitCase {
    char letter;
    const char* prompt;
    const char* refused;   // typed, then Enter: asked again
    const char* too_long;  // typed: the characters past the limit are not taken
    const char* shown;     // what the entry then holds
};

void PrintTo(const LimitCase& c, std::ostream* os) { *os << c.prompt; }

class CountLimits : public testing::TestWithParam<LimitCase> {};

TEST_P(CountLimits, RefuseAboveTheLimitAndTypeNoMoreThanItsDigits) {
    const LimitCase& c = GetParam();
    test::TestSession ts;
    ts.s().result_kind = text::ResultKind::treasure;
    treasure::TreasureRequest t;
    // For category E the refused text is empty, so this is Enter alone on an empty entry.
    ts.term.type(std::string(1, c.letter) + c.refused + "\r");
    test::run_until_script_ends([&] { dialogs::magic_item_menu(ts.s(), t); });
    // The whole line is compared, so a refused digit left standing after the prompt would fail
    // here.
    EXPECT_EQ(ts.line(22), c.prompt) << "asked again, with an empty entry";
    EXPECT_TRUE(ts.con().screen_mode()) << "nothing composed yet";

    // The first session stopped at its prompt with its script used up, so the typing check starts
    // afresh. No Enter is sent, which leaves the entry on the screen to be read.
    test::TestSession typed;
    typed.s().result_kind = text::ResultKind::treasure;
    treasure::TreasureRequest request;
    typed.term.type(std::string(1, c.letter) + c.too_long);
    test::run_until_script_ends([&] { dialogs::magic_item_menu(typed.s(), request); });
    EXPECT_EQ(typed.line(22), std::string(c.prompt) + c.shown);
}

// The refused entries cover a count over the limit, zero, nothing at all, and text with a letter,
// a space or a sign. While typing, length matters and not value: 777 stays although the limit is
// 100, 123 is cut to 12 where the limit is 25, and the leading zero of 0999 uses up a place,
// leaving 099.
INSTANTIATE_TEST_SUITE_P(
    MagicMenu, CountLimits,
    testing::Values(LimitCase{'A', "HOW MANY POTIONS (1-100)?", "101", "1000", "100"},
                    LimitCase{'B', "HOW MANY SCROLLS (1-25)?", "26", "250", "25"},
                    LimitCase{'C', "HOW MANY RINGS (1-100)?", "0", "1234", "123"},
                    LimitCase{'D', "HOW MANY RODS/STAVES/WANDS (1-100)?", "5A", "0999", "099"},
                    LimitCase{'E', "HOW MANY MISC. MAGIC (1-100)?", "", "100", "100"},
                    LimitCase{'F', "HOW MANY ARMOR/SHIELDS (1-100)?", " 5", "777", "777"},
                    LimitCase{'G', "HOW MANY SWORDS (1-25)?", "99", "123", "12"},
                    LimitCase{'H', "HOW MANY MISC. WEAPONS (1-25)?", "-1", "071", "07"}));

TEST_F(MagicMenu, EscapeAtTheMenuOrTheCountGoesBackWithNothingComposed) {
    // Escape is tried at the category list, at an empty count and after a digit has been typed.
    for (const std::string& script : {ESC, "A" + ESC, "B2" + ESC, "G" + ESC}) {
        test::TestSession fresh;
        fresh.s().result_kind = text::ResultKind::treasure;
        fresh.s().buffer.set_text("EARLIER RESULT");
        treasure::TreasureRequest request;
        // The odd starting count would be overwritten if the dialog stored anything before a count
        // was accepted.
        request.item_count = 42;
        fresh.term.type(script);
        // Called without the helper, because one Escape must be enough to make the dialog return
        // by itself.
        dialogs::magic_item_menu(fresh.s(), request);
        EXPECT_EQ(fresh.term.keys_left(), 0u) << script;
        EXPECT_TRUE(fresh.con().screen_mode()) << script;
        EXPECT_EQ(fresh.s().buffer.text(), "EARLIER RESULT") << script;
        EXPECT_EQ(request.item_count, 42) << script;
    }
}

TEST_F(MagicMenu, ARefusedCountIsAskedAgainAndTheNextOneTaken) {
    // 26 and 0 are refused and 3 is taken. Ctrl-Q then leaves the editor, and the two Ns answer
    // the questions that follow, the first being whether to keep the treasure.
    ts.term.type("B26\r0\r3\r" + CTRL_Q + "NN");
    dialogs::magic_item_menu(ts.s(), t);
    EXPECT_EQ(ts.term.keys_left(), 0u);
    // Three scrolls, each with its empty line.
    const std::string text = ts.s().buffer.text();
    std::size_t paragraphs = 0;
    // The search goes on two characters further, past the pair just found, so no newline is
    // counted in two pairs.
    for (std::size_t at = text.find("\n\n"); at != std::string::npos; at = text.find("\n\n", at + 2)) ++paragraphs;
    EXPECT_EQ(paragraphs, 3u) << text;
    // Composing counts the request down, so an accepted 3 ends as 0.
    EXPECT_EQ(t.item_count, 0);
    EXPECT_EQ(t.category, treasure::CATEGORY_SCROLLS);
}

TEST_F(MagicMenu, TheItemsGoToTheEditorAndTheKeepQuestion) {
    ts.term.type("A7\r");
    run_until_script_ends();
    EXPECT_EQ(lines_of_result(), 7);
    // The editor shows the first item on its first line.
    const std::string first = ts.s().buffer.text().substr(0, ts.s().buffer.text().find('\n'));
    // The screen line is cut to the item's length, so whatever follows on that row has no effect.
    EXPECT_EQ(ts.line(1).substr(0, first.size()), first);
    EXPECT_TRUE(first.rfind("POTION OF ", 0) == 0 || first.rfind("OIL OF ", 0) == 0 ||
                first.rfind("PHILTER OF ", 0) == 0)
        << first;

    test::TestSession leaving;
    leaving.s().result_kind = text::ResultKind::treasure;
    leaving.term.type("A7\r" + CTRL_Q);
    test::run_until_script_ends([&] { dialogs::magic_item_menu(leaving.s(), t); });
    EXPECT_EQ(leaving.line(22), "DO YOU WANT TO KEEP THIS TREASURE(Y/N)?");
}

TEST(MagicCategory, OutsideTheEightComposesNothing) {
    // One value below the categories, the maps category that lies outside the eight, and one far
    // above.
    for (int category : {-1, static_cast<int>(treasure::CATEGORY_MAPS), 99}) {
        test::TestSession ts;
        treasure::TreasureRequest t;
        t.item_count = 3;
        test::ScriptedDraws draws({});
        ts.con().buffer_begin();
        dialogs::generate_magic_category(ts.s(), t, draws, category);
        ts.con().buffer_finish();
        EXPECT_EQ(ts.s().buffer.text(), "") << category;
        EXPECT_EQ(t.item_count, 3) << category;
        EXPECT_EQ(t.category, 0) << category;
    }
}

// Scrolls, swords and miscellaneous weapons end each item with an empty
// line; the other categories, and maps, are followed by one in a hoard.
TEST(MagicCategory, OnlyTheLongItemsEndWithAnEmptyLine) {
    for (int category = 0; category <= treasure::CATEGORY_MAPS; ++category) {
        const bool long_items = category == treasure::CATEGORY_SCROLLS || category == treasure::CATEGORY_SWORDS ||
                                category == treasure::CATEGORY_MISC_WEAPONS;
        EXPECT_EQ(treasure::ends_with_paragraph(category), long_items) << category;
    }
}

TEST(MagicFromTheTreasureMenu, MOpensTheCategoriesAndEscapeComesBackToAClearedMenu) {
    test::TestSession ts;
    ts.s().result_kind = text::ResultKind::treasure;
    treasure::TreasureRequest t;
    ts.term.type("M" + ESC);
    test::run_until_script_ends([&] { dialogs::treasure_menu(ts.s(), t); });
    EXPECT_EQ(ts.line(9), std::string(20, ' ') + "(M)AGIC ITEMS");
    EXPECT_EQ(ts.line(7), "") << "the category list was cleared away";
    EXPECT_EQ(ts.line(22), "");

    test::TestSession items;
    items.s().result_kind = text::ResultKind::treasure;
    treasure::TreasureRequest request;
    // After the items the treasure menu comes back, so the closing Q is needed to make the call
    // return.
    items.term.type("mh2\r" + CTRL_Q + "NNQ");
    dialogs::treasure_menu(items.s(), request);
    EXPECT_EQ(items.term.keys_left(), 0u);
    EXPECT_EQ(request.category, treasure::CATEGORY_MISC_WEAPONS);
    const std::string text = items.s().buffer.text();
    // The size check keeps size() - 2 from wrapping round on a text shorter than two characters;
    // such a text is compared as it is and fails.
    EXPECT_EQ(text.size() >= 2 ? text.substr(text.size() - 2) : text, "\n\n") << "a weapon ends in an empty line";
}

}  // namespace
