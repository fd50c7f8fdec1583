// Pieces of a magic item's name that more than one category writes, each
// kept in the item's record as well as written.
#pragma once

#include <string>
#include <string_view>

#include "treasure/records.h"

namespace treasure {

// The word drawn for an item, in brackets after its name: its variant.
inline void add_variant(ItemText& line, std::string_view word) {
    line.add(" (");
    line.add(word);
    line.add(")");
    line.record()->variant = word;
}

// How many of the item there are, "<n> " before its name: its quantity.
inline void add_quantity(ItemText& line, int quantity) {
    line.add(std::to_string(quantity).append(" "));
    line.record()->quantity = quantity;
}

}  // namespace treasure
