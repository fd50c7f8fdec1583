/*
 * Shows the treasure menu and hands each key to the generator, deletion or editing code behind it.
 * The gem and jewellery entries share one path: the detail prompt sets the count limit, the count
 * prompt checks its answer against that limit, and the request then carries kind, count and detail
 * to list_valuables. A detailed run composes a result between buffer_begin and buffer_finish and
 * offers it; a brief run shows the total line. Escape at either prompt backs out before anything
 * is drawn.
 */
#include "treasure/treasure_menu.h"

#include <array>
#include <string_view>

#include "run/session.h"
#include "files/result_files.h"
#include "output/offer.h"
#include "treasure/records.h"
#include "treasure/treasure_request.h"
#include "treasure/gems.h"
#include "treasure/magic_items.h"
#include "treasure/treasure_types.h"

namespace treasure {

namespace {

constexpr int MENU_COLUMN = 21;
constexpr int MENU_FIRST_LINE = 8;
constexpr std::array<const char*, 7> MENU_ENTRIES = {
    "(T)REASURE GENERATOR", "(M)AGIC ITEMS", "(G)EMSTONES", "(J)EWELRY",
    "(D)ELETE TREASURE",    "(E)DIT TREASURE", "(Q)UIT",
};

constexpr std::int16_t DETAILED_LIMIT = 100;
constexpr std::int16_t BRIEF_LIMIT = 1000;
// Enough characters for the largest count and no more, so the count can
// never wrap the console's 16-bit number reading.
constexpr int DETAILED_DIGITS = 3;
// Three digits still admit 101 to 999, and four admit 1001 to 9999, so ask_valuable_count has to
// check the range as well.
constexpr int BRIEF_DIGITS = 4;

// Indexed by kind, gems 0 and jewellery 1; the prompt adds the limit and the closing ")?" to the
// stem.
constexpr std::array<const char*, 2> COUNT_STEMS = {"HOW MANY GEMS (1-", "HOW MANY JEWELRY (1-"};
constexpr std::array<std::string_view, 2> TOTAL_WORDS = {"GEMS - TOTAL VALUE", "JEWELRY - TOTAL VALUE"};

int valuable_generator(run::Session& s, TreasureRequest& t, int kind) {
    if (ask_detail_mode(s, t) == -1) return -1;
    // Set before the count prompt, which picks its wording by the kind.
    t.valuable_kind = static_cast<std::int16_t>(kind);
    if (ask_valuable_count(s, t) == -1) return -1;
    draws::GeneratorDraws draws(s.con.random);
    list_valuables(s, t, draws);
    // Closes what ask_valuable_count began with buffer_begin, which it does for a detailed request
    // only.
    if (t.detailed == 1) {
        s.con.buffer_finish();
        output::offer_result(s);
    } else {
        show_brief_total(s, t);
    }
    return 0;
}

}  // namespace

void treasure_menu(run::Session& s, TreasureRequest& t) {
    console::Console& con = s.con;
    bool redraw = true;
    for (;;) {
        if (redraw) con.clear_screen();
        for (std::size_t i = 0; i < MENU_ENTRIES.size(); ++i) {
            con.goto_xy(MENU_COLUMN, MENU_FIRST_LINE + static_cast<int>(i));
            con.out_text(MENU_ENTRIES[i]);
        }
        // A result generated from here is saved under a name typed afresh.
        con.name_text.clear();

        redraw = true;
        switch (con.read_key_upper()) {
        case 'T':
            treasure_by_letters(s, t);
            break;
        case 'M':
            magic_item_menu(s, t);
            break;
        case 'G':
            gem_generator(s, t);
            break;
        case 'J':
            jewellery_generator(s, t);
            break;
        case 'D':
            files::delete_result(s);
            break;
        case 'E':
            output::edit_saved_result(s);
            break;
        case 'Q':
            return;
        default:
            // Nothing ran, so the screen is left as it is.
            redraw = false;
            break;
        }
    }
}

int ask_detail_mode(run::Session& s, TreasureRequest& t) {
    console::Console& con = s.con;
    con.status_clear();
    con.out_text("D)ETAILED OR B)RIEF?");
    for (;;) {
        switch (con.read_key_upper()) {
        case 'D':
            // Flag and limit change together: the count prompt sizes its input by the one and
            // checks the answer against the other.
            t.detailed = 1;
            t.count_limit = DETAILED_LIMIT;
            return 0;
        case 'B':
            t.detailed = 0;
            t.count_limit = BRIEF_LIMIT;
            return 0;
        case console::KEY_ESCAPE:
            return -1;
        default:
            break;
        }
    }
}

int ask_valuable_count(run::Session& s, TreasureRequest& t) {
    console::Console& con = s.con;
    int value = 0;
    for (;;) {
        con.status_clear();
        // The prompt is built in the same buffer the answer is read from, so it must be shown
        // before line_input and built again after a refused answer.
        console::format_into(con.input_text, "%s%d)?", COUNT_STEMS[t.valuable_kind == VALUABLE_JEWELLERY ? 1 : 0],
                             static_cast<int>(t.count_limit));
        con.out_text(con.input_text);
        if (con.line_input(t.detailed == 1 ? DETAILED_DIGITS : BRIEF_DIGITS) == -1) return -1;
        value = con.whole_number(con.input_text);
        if (value >= 1 && value <= t.count_limit) break;
    }
    // The cast loses nothing, as the value is at most count_limit, itself an int16_t.
    t.item_count = static_cast<std::int16_t>(value);
    t.remaining = static_cast<std::int16_t>(value);
    if (t.detailed == 1) con.buffer_begin();
    t.total_value = 0;
    return 0;
}

void print_value_total(run::Session& s, TreasureRequest& t) {
    if (t.records != nullptr) {
        const bool jewellery = t.valuable_kind == VALUABLE_JEWELLERY;
        (jewellery ? t.records->jewellery : t.records->gems) = t.item_count;
        (jewellery ? t.records->jewellery_gp : t.records->gems_gp) = t.total_value;
    }
    s.con.out(t.item_count, " ", TOTAL_WORDS[t.valuable_kind == VALUABLE_JEWELLERY ? 1 : 0], " ", t.total_value, " GP");
}

void show_brief_total(run::Session& s, TreasureRequest& t) {
    s.con.status_clear();
    print_value_total(s, t);
    s.con.wait_continue();
}

int gem_generator(run::Session& s, TreasureRequest& t) { return valuable_generator(s, t, VALUABLE_GEMS); }
int jewellery_generator(run::Session& s, TreasureRequest& t) { return valuable_generator(s, t, VALUABLE_JEWELLERY); }

}  // namespace treasure
