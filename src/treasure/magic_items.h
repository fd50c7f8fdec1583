// The magic item categories' generators. Each draws t.item_count items of
// its category into t.records, counting item_count down to 0; the caller has
// set t.category. They read t.use_vornhalt and draw through `d`.
#pragma once

#include "draws/draws.h"

namespace treasure {

struct TreasureRequest;

void generate_potions(TreasureRequest& t, draws::Draws& d);
void generate_scrolls(TreasureRequest& t, draws::Draws& d);
void generate_rings(TreasureRequest& t, draws::Draws& d);
void generate_rods_staves_wands(TreasureRequest& t, draws::Draws& d);
void generate_misc_magic(TreasureRequest& t, draws::Draws& d);
void generate_armour(TreasureRequest& t, draws::Draws& d);
void generate_swords(TreasureRequest& t, draws::Draws& d);
void generate_misc_weapons(TreasureRequest& t, draws::Draws& d);

// The generator of `category` (0-7); t.category is set to it first.
void generate_magic_category(TreasureRequest& t, draws::Draws& d, int category);

// Whether the category's items end with an empty line (scrolls, swords and
// miscellaneous weapons, whose items run long).
bool ends_with_paragraph(int category);

// The largest count the menu takes for `category`: 25 scrolls, swords or
// miscellaneous weapons, whose items run long; 100 of anything else.
int magic_item_limit(int category);

}  // namespace treasure
