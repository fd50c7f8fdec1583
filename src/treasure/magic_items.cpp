// The (M) entry of the treasure menu and the dispatch over the categories.
#include "treasure/magic_items.h"

#include <array>
#include <cstddef>
#include <string>

#include "output/offer.h"
#include "run/session.h"
#include "treasure/magic_category.h"
#include "treasure/treasure_request.h"

namespace treasure {

namespace {

constexpr int MENU_COLUMN = 21;
constexpr int MENU_FIRST_LINE = 7;

// Scrolls and weapons, whose items run long, are asked for by the 25.
constexpr int SMALL_LIMIT = 25;
constexpr int SMALL_DIGITS = 2;
constexpr int LARGE_LIMIT = 100;
constexpr int LARGE_DIGITS = 3;

bool small_category(int category) {
    return category == CATEGORY_SCROLLS || category == CATEGORY_SWORDS || category == CATEGORY_MISC_WEAPONS;
}

}  // namespace

int magic_item_limit(int category) { return small_category(category) ? SMALL_LIMIT : LARGE_LIMIT; }

namespace {

using Generator = void (*)(run::Session&, TreasureRequest&, draws::Draws&);
constexpr std::array<Generator, CATEGORY_MAPS> generators = {
    generate_potions,    generate_scrolls, generate_rings,  generate_rods_staves_wands,
    generate_misc_magic, generate_armour,  generate_swords, generate_misc_weapons,
};

// The count, asked until it is 1 to the category's limit; -1 on Escape.
int ask_item_count(run::Session& s, int category) {
    console::Console& con = s.con;
    const int limit = magic_item_limit(category);
    const int digits = small_category(category) ? SMALL_DIGITS : LARGE_DIGITS;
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

}  // namespace

void generate_magic_category(run::Session& s, TreasureRequest& t, draws::Draws& d, int category) {
    // Maps and anything else outside the eight have no generator here.
    if (category < 0 || category >= static_cast<int>(generators.size())) return;
    t.category = static_cast<std::int16_t>(category);
    generators[static_cast<std::size_t>(category)](s, t, d);
}

void magic_item_menu(run::Session& s, TreasureRequest& t) {
    console::Console& con = s.con;
    con.clear_screen();
    con.letter_menu_clear();
    for (int i = 0; i < static_cast<int>(magic_category_words.size()); ++i) {
        con.goto_xy(MENU_COLUMN, MENU_FIRST_LINE + i);
        con.letter_menu_entry(i, magic_category_words[static_cast<std::size_t>(i)]);
        con.letter_enabled[static_cast<std::size_t>(i)] = true;
    }
    const int category = con.letter_menu_select();
    if (category == -1) return;
    t.category = static_cast<std::int16_t>(category);

    const int count = ask_item_count(s, category);
    if (count == -1) return;
    t.item_count = static_cast<std::int16_t>(count);

    con.buffer_begin();
    draws::GeneratorDraws draws(con.random);
    generate_magic_category(s, t, draws, category);
    con.buffer_finish();
    output::offer_result(s);
}

}  // namespace treasure
