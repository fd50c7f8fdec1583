// The treasure request under way, shared by every treasure generator: what
// is asked for, and the records the generators fill.
#pragma once

#include <cstdint>

#include "treasure/records.h"

namespace treasure {

// What `valuable_kind` holds.
inline constexpr std::int16_t VALUABLE_GEMS = 0;
inline constexpr std::int16_t VALUABLE_JEWELLERY = 1;

struct TreasureRequest {
    std::int16_t category = 0;       // magic_category being generated (0-7, 8 maps)
    std::int16_t item_count = 0;     // items asked for
    std::int16_t remaining = 0;      // gems or jewellery still to roll
    std::int16_t count_limit = 100;  // largest count the count prompt takes
    std::int16_t detailed = 0;       // 1 itemise, 0 total only
    std::int16_t valuable_kind = 0;  // 0 gems, 1 jewellery
    std::int32_t total_value = 0;    // gold pieces over the request
    std::int16_t weapon_index = 0;   // row of the sword or weapon just generated
    bool use_vornhalt = false;       // admit the supplement's items
    TreasureRecords records;         // what the generators drew, kept until the next request clears it
};

}  // namespace treasure
