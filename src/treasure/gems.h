// Gems and jewellery: rolling their values and, in detailed mode, naming them.
#pragma once

#include <cstdint>

#include "draws/draws.h"

namespace treasure {

struct TreasureRequest;

using draws::Draws;

struct GemRoll {
    int band = 0;             // value band 0-5, as first rolled
    std::int32_t value = 0;   // gold pieces after the variation
};

// One gem: the band from a percentile draw, then d10 variations (up and down
// steps through the base values, doubling, raising or lowering by tenths).
GemRoll roll_gem(Draws& draws);

// The name band of a gem of value band `band` and size `size` (0-5): smaller
// stones are named from dearer bands, larger ones from cheaper; kept in 0-5.
int gem_name_band(int band, int size);

struct JewelleryRoll {
    int material = 0;        // row of jewellery_materials
    std::int32_t value = 0;  // gold pieces
};

// One piece's material and value (the kind is drawn separately, and only when
// the piece is itemised).
JewelleryRoll roll_jewellery(Draws& draws);

// The row of jewellery_kinds an itemised piece is; one percentile draw.
int roll_jewellery_kind(Draws& draws);

// Roll `remaining` gems or pieces of the treasure request, counting it down
// to 0 and summing total_value. Detailed requests keep a line per piece in
// t.records; every request keeps its number (item_count) and total there.
void list_gems(TreasureRequest& t, Draws& draws);
void list_jewellery(TreasureRequest& t, Draws& draws);
// Gems or jewellery, as `t.valuable_kind` says.
void list_valuables(TreasureRequest& t, Draws& draws);

// The most gems or pieces of jewellery one request lists: 100 itemised,
// 1000 as a total alone.
constexpr int valuable_count_limit(bool detailed) { return detailed ? 100 : 1000; }

}  // namespace treasure
