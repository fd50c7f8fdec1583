// The magic item categories. The order is the order of the magic item menu
// (letters A-H), of the category tables of the treasure types and of the
// output of a treasure-type result.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace treasure {

enum MagicCategory : std::int16_t {
    CATEGORY_POTIONS = 0,
    CATEGORY_SCROLLS = 1,
    CATEGORY_RINGS = 2,
    CATEGORY_RODS_STAVES_WANDS = 3,
    CATEGORY_MISC_MAGIC = 4,
    CATEGORY_ARMOUR_SHIELDS = 5,
    CATEGORY_SWORDS = 6,
    CATEGORY_MISC_WEAPONS = 7,
    CATEGORY_MAPS = 8,  // treasure types only; no menu entry
};

// The menu words of the categories that have a menu entry (all but maps).
inline constexpr std::array<const char*, 8> magic_category_words = {
    "POTIONS", "SCROLLS", "RINGS", "RODS/STAVES/WANDS", "MISC. MAGIC", "ARMOR/SHIELDS", "SWORDS", "MISC. WEAPONS",
};
static_assert(magic_category_words.size() == CATEGORY_MAPS);

// The categories as one word each, as the command line takes them and its
// JSON names them.
inline constexpr std::array<std::string_view, 8> magic_category_keys = {
    "potions", "scrolls", "rings", "rods", "misc-magic", "armour", "swords", "misc-weapons",
};

}  // namespace treasure
