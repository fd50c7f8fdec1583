// Intelligent weapons: one sword or miscellaneous weapon in four gets an
// intelligence.
#pragma once

#include "draws/draws.h"

namespace treasure {

struct TreasureRequest;
struct MagicItem;

// Rolls the intelligence of the weapon just drawn (t.category 6 swords, 7
// miscellaneous weapons; t.weapon_index its row), if it has one, into
// item.mind.
void add_intelligence(TreasureRequest& t, draws::Draws& d, MagicItem& item);

}  // namespace treasure
