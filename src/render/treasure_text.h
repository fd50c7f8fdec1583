// The text of a treasure result, from its records: magic items, itemised
// gems and jewellery with their total, and whole hoards.
#pragma once

#include <cstdint>
#include <string>

#include "text/writer.h"
#include "treasure/records.h"

namespace render {

// One magic item: its name, an intelligent weapon's mind, and its line end
// (an empty line after the items of the categories whose items run long).
void magic_item_text(text::Writer& out, const treasure::MagicItem& item);
// Every item of the records, in order.
void magic_items_text(text::Writer& out, const treasure::TreasureRecords& records);

// An intelligent weapon's mind as it follows the weapon's name:
// " (<alignment>), <communication>, LANGUAGES:n, <powers>, SPECIAL PURPOSE: ...
// , IQ:n, EGO:n".
void weapon_mind_text(text::Writer& out, const treasure::WeaponMind& mind);

// "12 GEMS - TOTAL VALUE 4560 GP" (JEWELRY for jewellery), no line end.
void value_total_text(text::Writer& out, bool jewellery, std::int32_t count, std::int32_t total);
// The same as a text of its own, for the status area.
std::string value_total_line(bool jewellery, std::int32_t count, std::int32_t total);

// An itemised list: a line for each piece, an empty line and the total.
void valuables_text(text::Writer& out, bool jewellery, const treasure::TreasureRecords& records);
// The total alone, as a brief list shows it.
void valuables_total_text(text::Writer& out, bool jewellery, const treasure::TreasureRecords& records);

// "3 MAPS" (MAP for one), no line end.
void maps_text(text::Writer& out, int count);

// A hoard: its coin lines, its gem and jewellery totals, then each
// category's items in category order and its maps.
void hoard_text(text::Writer& out, const treasure::TreasureRecords& records);
// Whether a hoard has anything to show; one that has none is
// "NO TREASURE GENERATED".
bool hoard_generated(const treasure::TreasureRecords& records);

}  // namespace render
