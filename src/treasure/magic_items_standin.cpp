// Stand-in until the category generators land: one line per item naming the
// category, so the treasure types can be built and tested meanwhile.
#include "treasure/magic_items.h"

#include <cstddef>

#include "run/session.h"
#include "treasure/magic_category.h"
#include "treasure/treasure_request.h"

namespace treasure {

namespace {
void standin(run::Session& s, TreasureRequest& t) {
    for (; t.item_count > 0; --t.item_count) {
        s.con.out_text(magic_category_words[static_cast<std::size_t>(t.category)]);
        s.con.out_text(" ITEM");
        s.con.out_char(console::PARAGRAPH_END);
    }
}
}  // namespace

void generate_misc_magic(run::Session& s, TreasureRequest& t, console::Draws&) { standin(s, t); }
void generate_armour(run::Session& s, TreasureRequest& t, console::Draws&) { standin(s, t); }
void generate_swords(run::Session& s, TreasureRequest& t, console::Draws&) { standin(s, t); }
void generate_misc_weapons(run::Session& s, TreasureRequest& t, console::Draws&) { standin(s, t); }

}  // namespace treasure
