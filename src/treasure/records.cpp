/*
 * Spots the cursed mark on row names and opens the record an item's name goes into.
 */
#include "treasure/records.h"

#include "treasure/treasure_request.h"

namespace treasure {

bool cursed_row(std::string_view row_name) { return !row_name.empty() && row_name.back() == '*'; }

// The pointer holds only until a later magic.add() makes the list grow.
ItemText::ItemText(TreasureRequest& t) : item_(&t.records.magic.add()) { item_->category = t.category; }

}  // namespace treasure
