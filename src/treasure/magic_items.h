// The magic item categories' generators and the (M) entry of the treasure
// menu. Each generator composes t.item_count items of its category into the
// result under way, counting item_count down to 0; the caller has set
// t.category. They read use_vornhalt and draw through `d`.
#pragma once

#include "draws/draws.h"

namespace run {
struct Session;
}

namespace treasure {

struct TreasureRequest;

void generate_potions(run::Session& s, TreasureRequest& t, draws::Draws& d);
void generate_scrolls(run::Session& s, TreasureRequest& t, draws::Draws& d);
void generate_rings(run::Session& s, TreasureRequest& t, draws::Draws& d);
void generate_rods_staves_wands(run::Session& s, TreasureRequest& t, draws::Draws& d);
void generate_misc_magic(run::Session& s, TreasureRequest& t, draws::Draws& d);
void generate_armour(run::Session& s, TreasureRequest& t, draws::Draws& d);
void generate_swords(run::Session& s, TreasureRequest& t, draws::Draws& d);
void generate_misc_weapons(run::Session& s, TreasureRequest& t, draws::Draws& d);

// The generator of `category` (0-7); t.category is set to it first.
void generate_magic_category(run::Session& s, TreasureRequest& t, draws::Draws& d, int category);

// The M entry: category, count, then the items through the editor, keep,
// save and print flow. Returns when the request is done or backed out of.
void magic_item_menu(run::Session& s, TreasureRequest& t);

// The largest count the menu takes for `category`: 25 scrolls, swords or
// miscellaneous weapons, whose items run long; 100 of anything else.
int magic_item_limit(int category);

}  // namespace treasure
