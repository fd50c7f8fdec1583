/*
 * Runs the treasure menu and turns each request into either a finished result or a short message.
 * A dialog fills the TreasureRequest with the user's answers, the treasure rules draw records into
 * it, and a renderer writes those records as text into the session's buffer. Composing must stand
 * between buffer_begin and buffer_finish, and the result is offered only after the latter. Brief
 * gems and jewellery skip the buffer and show just their total. Escape at a question returns
 * before any result is begun.
 */
#include "dialogs/treasure_menu.h"

#include <array>

#include "console/console.h"
#include "dialogs/result_menu.h"
#include "output/offer.h"
#include "render/treasure_text.h"
#include "run/session.h"
#include "text/writer.h"
#include "treasure/gems.h"
#include "treasure/magic_category.h"
#include "treasure/magic_items.h"
#include "treasure/records.h"
#include "treasure/treasure_request.h"
#include "treasure/treasure_types.h"

namespace dialogs {

using namespace treasure;

namespace {

constexpr int MENU_COLUMN = 21;
constexpr int MENU_FIRST_LINE = 8;
constexpr std::array<const char*, 7> MENU_ENTRIES = {
    "(T)REASURE GENERATOR", "(M)AGIC ITEMS", "(G)EMSTONES", "(J)EWELRY",
    "(D)ELETE TREASURE",    "(E)DIT TREASURE", "(Q)UIT",
};

// Enough characters for the largest count and no more, so the count can
// never wrap the console's 16-bit number reading.
constexpr int DETAILED_DIGITS = 3;
constexpr int BRIEF_DIGITS = 4;

// Indexed 0 for gems and 1 for jewellery. Each stem stops after "1-" because ask_valuable_count
// adds the limit and the closing bracket.
constexpr std::array<const char*, 2> COUNT_STEMS = {"HOW MANY GEMS (1-", "HOW MANY JEWELRY (1-"};

constexpr int MAGIC_MENU_COLUMN = 21;
constexpr int MAGIC_MENU_FIRST_LINE = 7;
// The count of a category asked for by the 25 takes two digits, by the 100 three.
constexpr int SMALL_DIGITS = 2;
constexpr int LARGE_DIGITS = 3;

// Room for 20 letters and the 19 commas between them.
constexpr int LETTERS_MAX_CHARS = 39;

// The request's records, cleared, while `f` draws into them with the
// session's supplement switch.
template <typename F>
decltype(auto) with_records(run::Session& s, TreasureRequest& t, F&& f) {
    // The switch is copied for each composing, so the rules follow the session's present setting.
    // Clearing the records keeps an earlier request's items out of the new text. The result of `f`
    // is handed on: a bool for hoards, nothing for the other callers.
    t.use_vornhalt = s.use_vornhalt;
    t.records.clear();
    return f(t.records);
}

// The count, asked until it is 1 to the category's limit; -1 on Escape.
int ask_item_count(run::Session& s, int category) {
    console::Console& con = s.con;
    const int limit = magic_item_limit(category);
    // The width alone does not keep the count in range: with a limit of 25, two digits still let
    // 30 be typed, so the test below is needed too.
    const int digits = limit <= 25 ? SMALL_DIGITS : LARGE_DIGITS;
    for (;;) {
        con.status_clear();
        con.out_text("HOW MANY ");
        con.out_text(magic_category_words[static_cast<std::size_t>(category)]);
        console::format_into(con.input_text, " (1-%d)?", limit);
        con.out_text(con.input_text);
        if (con.line_input(digits) == -1) return -1;
        const int value = con.whole_number(con.input_text);
        if (value >= 1 && value <= limit) return value;
    }
}

// "ENTER TREASURE LETTERS(S):" until the answer is well formed; false on
// Escape.
bool ask_letters(run::Session& s, TreasureLetters& letters) {
    // A malformed answer gets no message; the status area is cleared and the same prompt appears
    // again.
    console::Console& con = s.con;
    for (;;) {
        con.status_clear();
        con.out_text("ENTER TREASURE LETTERS(S):");
        con.out_char('\n');
        if (con.line_input(LETTERS_MAX_CHARS) == -1) return false;
        if (parse_treasure_letters(con.input_text, letters)) return true;
    }
}

// The order matters. The detail mode sets the count_limit that the count prompt shows and
// enforces, and the kind must be set before that prompt picks its wording.
int valuable_generator(run::Session& s, TreasureRequest& t, int kind) {
    if (ask_detail_mode(s, t) == -1) return -1;
    t.valuable_kind = static_cast<std::int16_t>(kind);
    if (ask_valuable_count(s, t) == -1) return -1;
    draws::GeneratorDraws draws(s.con.random);
    list_valuables(s, t, draws);
    // ask_valuable_count began the buffer under this same condition. The two tests must agree, or
    // a result would be left open or finished without having been begun.
    if (t.detailed == 1) {
        s.con.buffer_finish();
        output::offer_result(s);
    } else {
        show_brief_total(s, t);
    }
    return 0;
}

}  // namespace

// Loops until Q. The entries are written again on every turn, but the screen is cleared only when
// the last key ran a dialog that may have left text on it.
void treasure_menu(run::Session& s, TreasureRequest& t) {
    console::Console& con = s.con;
    bool redraw = true;
    for (;;) {
        if (redraw) con.clear_screen();
        show_entries(con, MENU_COLUMN, MENU_FIRST_LINE, MENU_ENTRIES);
        // A result generated from here is saved under a name typed afresh.
        con.name_text.clear();

        redraw = true;
        const int key = con.read_key_upper();
        switch (key) {
        case 'T':
            treasure_by_letters(s, t);
            break;
        case 'M':
            magic_item_menu(s, t);
            break;
        case 'G':
            // The return value is ignored: finished or backed out of, the menu is redrawn in the
            // same way.
            gem_generator(s, t);
            break;
        case 'J':
            jewellery_generator(s, t);
            break;
        case 'Q':
            return;
        default:
            // Unless a dialog ran, the screen is left as it is.
            redraw = saved_result_key(s, key);
            break;
        }
    }
}

// Other keys are ignored without repeating the prompt. detailed and count_limit are set together
// because the count prompt takes its input width from the one and its range from the other.
int ask_detail_mode(run::Session& s, TreasureRequest& t) {
    console::Console& con = s.con;
    con.status_clear();
    con.out_text("D)ETAILED OR B)RIEF?");
    for (;;) {
        switch (con.read_key_upper()) {
        case 'D':
            t.detailed = 1;
            t.count_limit = static_cast<std::int16_t>(valuable_count_limit(true));
            return 0;
        case 'B':
            t.detailed = 0;
            t.count_limit = static_cast<std::int16_t>(valuable_count_limit(false));
            return 0;
        case console::KEY_ESCAPE:
            return -1;
        default:
            break;
        }
    }
}

// Relies on valuable_kind, detailed and count_limit being set already.
int ask_valuable_count(run::Session& s, TreasureRequest& t) {
    console::Console& con = s.con;
    int value = 0;
    for (;;) {
        con.status_clear();
        console::format_into(con.input_text, "%s%d)?", COUNT_STEMS[t.valuable_kind == VALUABLE_JEWELLERY ? 1 : 0],
                             static_cast<int>(t.count_limit));
        con.out_text(con.input_text);
        if (con.line_input(t.detailed == 1 ? DETAILED_DIGITS : BRIEF_DIGITS) == -1) return -1;
        value = con.whole_number(con.input_text);
        if (value >= 1 && value <= t.count_limit) break;
    }
    t.item_count = static_cast<std::int16_t>(value);
    t.remaining = static_cast<std::int16_t>(value);
    // Begun only once a count is accepted, so Escape leaves no result open and the prompts above
    // stay out of it.
    if (t.detailed == 1) con.buffer_begin();
    t.total_value = 0;
    return 0;
}

void show_brief_total(run::Session& s, TreasureRequest& t) {
    s.con.status_clear();
    print_value_total(s, t);
    s.con.wait_continue();
}

void print_value_total(run::Session& s, TreasureRequest& t) {
    s.con.out_text(render::value_total_line(t.valuable_kind == VALUABLE_JEWELLERY, t.item_count, t.total_value));
}

// The menu position doubles as the index into magic_category_words and as the category number
// given to the rules. Escape at either question returns before the buffer is begun.
void magic_item_menu(run::Session& s, TreasureRequest& t) {
    console::Console& con = s.con;
    con.clear_screen();
    con.letter_menu_clear();
    for (int i = 0; i < static_cast<int>(magic_category_words.size()); ++i) {
        con.goto_xy(MAGIC_MENU_COLUMN, MAGIC_MENU_FIRST_LINE + i);
        con.letter_menu_entry(i, magic_category_words[static_cast<std::size_t>(i)]);
        con.letter_enabled[static_cast<std::size_t>(i)] = true;
    }
    const int category = con.letter_menu_select();
    if (category == -1) return;
    t.category = static_cast<std::int16_t>(category);

    const int count = ask_item_count(s, category);
    if (count == -1) return;
    // Must be set before generating, since the call below passes only the category and the count
    // travels in the request.
    t.item_count = static_cast<std::int16_t>(count);

    con.buffer_begin();
    draws::GeneratorDraws draws(con.random);
    generate_magic_category(s, t, draws, category);
    con.buffer_finish();
    output::offer_result(s);
}

// Supplies draws from the console's random source; the other overload lets a caller bring its own.
void treasure_by_letters(run::Session& s, TreasureRequest& t) {
    draws::GeneratorDraws draws(s.con.random);
    treasure_by_letters(s, t, draws);
}

void treasure_by_letters(run::Session& s, TreasureRequest& t, draws::Draws& d) {
    console::Console& con = s.con;
    TreasureLetters letters;
    if (!ask_letters(s, letters)) return;

    // False means the letters yielded nothing, and then a message is shown instead of offering an
    // empty result.
    if (compose_letters(s, t, letters, d)) {
        output::offer_result(s);
        return;
    }
    con.clear_screen();
    con.status_clear();
    con.out_text("NO TREASURE GENERATED");
    con.wait_continue();
}

void generate_magic_category(run::Session& s, TreasureRequest& t, draws::Draws& d, int category) {
    with_records(s, t, [&](TreasureRecords& records) {
        // The qualified name reaches the rules' function, not this one. It must run before the
        // renderer, which reads the records it fills.
        treasure::generate_magic_category(t, d, category);
        text::Writer out(s.buffer);
        render::magic_items_text(out, records);
    });
}

void list_valuables(run::Session& s, TreasureRequest& t, draws::Draws& d) {
    with_records(s, t, [&](TreasureRecords& records) {
        treasure::list_valuables(t, d);
        // Brief mode still has to draw the valuables, because show_brief_total prints the
        // total_value that comes of it; only the itemised text is skipped.
        if (t.detailed != 1) return;
        text::Writer out(s.buffer);
        render::valuables_text(out, t.valuable_kind == VALUABLE_JEWELLERY, records);
    });
}

// Does not begin or finish the buffer, unlike compose_letters, so the caller must have a result
// under way. `generate` is passed on to the rules to draw the categories.
bool compose_hoard(run::Session& s, TreasureRequest& t, Hoard& h, draws::Draws& d, CategoryGenerator generate) {
    return with_records(s, t, [&](TreasureRecords& records) {
        treasure::generate_hoard(t, h, d, generate);
        text::Writer out(s.buffer);
        render::hoard_text(out, records);
        return render::hoard_generated(records);
    });
}

bool compose_letters(run::Session& s, TreasureRequest& t, const TreasureLetters& letters, draws::Draws& d) {
    s.con.buffer_begin();
    const bool generated = with_records(s, t, [&](TreasureRecords& records) {
        treasure::generate_letters(t, letters, d);
        text::Writer out(s.buffer);
        render::hoard_text(out, records);
        return render::hoard_generated(records);
    });
    // Finished even when nothing was generated, so that the caller's message goes out with no
    // result still open.
    s.con.buffer_finish();
    return generated;
}

int gem_generator(run::Session& s, TreasureRequest& t) { return valuable_generator(s, t, VALUABLE_GEMS); }
int jewellery_generator(run::Session& s, TreasureRequest& t) { return valuable_generator(s, t, VALUABLE_JEWELLERY); }

}  // namespace dialogs
