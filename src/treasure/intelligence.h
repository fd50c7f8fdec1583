// Intelligent weapons: one sword or miscellaneous weapon in four gets an
// intelligence, appended to the weapon's line.
#pragma once

#include "draws/draws.h"

namespace run {
struct Session;
}

namespace treasure {

struct TreasureRequest;
struct MagicItem;

// Continues the line of the weapon just named (t.category 6 swords, 7
// miscellaneous weapons; t.weapon_index its row) with its intelligence, if
// it rolls one, and ends the item with a paragraph break. The mind goes into
// `item` too when it is given.
void add_intelligence(run::Session& s, TreasureRequest& t, draws::Draws& d, MagicItem* item = nullptr);

}  // namespace treasure
