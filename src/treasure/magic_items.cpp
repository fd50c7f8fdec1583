// The dispatch over the magic item categories.
#include "treasure/magic_items.h"

#include <array>
#include <cstddef>
#include <string>

#include "data/treasure_types.h"
#include "treasure/magic_category.h"
#include "treasure/treasure_request.h"

namespace treasure {

namespace {

// Scrolls and weapons, whose items run long, are asked for by the 25.
constexpr int SMALL_LIMIT = 25;
constexpr int LARGE_LIMIT = 100;

bool small_category(int category) {
    return category == CATEGORY_SCROLLS || category == CATEGORY_SWORDS || category == CATEGORY_MISC_WEAPONS;
}

}  // namespace

int magic_item_limit(int category) { return small_category(category) ? SMALL_LIMIT : LARGE_LIMIT; }

// What the hoard's table of breaks says: a category without a break of its
// own after its items is one whose every item ends with an empty line.
bool ends_with_paragraph(int category) {
    return category >= 0 && category < data::HOARD_CATEGORIES &&
           data::category_breaks[static_cast<std::size_t>(category)] == 0;
}

namespace {

using Generator = void (*)(TreasureRequest&, draws::Draws&);
constexpr std::array<Generator, CATEGORY_MAPS> generators = {
    generate_potions,    generate_scrolls, generate_rings,  generate_rods_staves_wands,
    generate_misc_magic, generate_armour,  generate_swords, generate_misc_weapons,
};

}  // namespace

void generate_magic_category(TreasureRequest& t, draws::Draws& d, int category) {
    // Maps and anything else outside the eight have no generator here.
    if (category < 0 || category >= static_cast<int>(generators.size())) return;
    t.category = static_cast<std::int16_t>(category);
    generators[static_cast<std::size_t>(category)](t, d);
}

}  // namespace treasure
