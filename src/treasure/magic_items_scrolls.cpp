// Scrolls: spell scrolls of the four classes, protections and the cursed
// scroll. Each scroll is followed by an empty line.
#include <array>
#include <cstddef>

#include "data/magic_scrolls.h"
#include "treasure/magic_items.h"
#include "treasure/records.h"
#include "treasure/treasure_request.h"

namespace treasure {

namespace {

constexpr int SUPPLEMENT_PROTECTION_ROLL = 85;  // with the supplement, 85-99 take its protections
// The class roll: d of 70 or more is a priest's scroll (druid under 25 on c),
// below it a wizard's (illusionist under 10 on c).
constexpr int PRIEST_ROLL = 70;
constexpr int DRUID_ROLL = 25;
constexpr int ILLUSIONIST_ROLL = 10;

int scroll_class(int c, int d) {
    if (d >= PRIEST_ROLL) return c < DRUID_ROLL ? data::SCROLL_DRUID : data::SCROLL_CLERIC;
    return c < ILLUSIONIST_ROLL ? data::SCROLL_ILLUSIONIST : data::SCROLL_MAGIC_USER;
}

void print_spell_scroll(const TreasureRequest& t, ItemText& line, const data::ScrollRow& row, draws::Draws& d) {
    const int c = d.random_below(100);
    const int cls = scroll_class(c, d.random_below(100));
    const bool wizard = cls == data::SCROLL_MAGIC_USER;
    const int span = wizard ? row.mu_span : row.other_span;
    const int first = wizard ? row.mu_first : row.other_first;
    const auto set = static_cast<std::size_t>(cls + (t.use_vornhalt ? data::SCROLL_SUPPLEMENT_SETS : 0));

    // The levels are drawn first, so the spells come out in order of level.
    std::array<int, data::SCROLL_LEVELS> per_level{};
    for (int i = 0; i < row.spells; ++i) ++per_level[static_cast<std::size_t>(d.random_below(span) + first)];

    line.add(data::scroll_classes[static_cast<std::size_t>(cls)]);
    line.add(" SCROLL OF (");
    bool first_spell = true;
    for (int level = 0; level <= data::scroll_top_level(cls); ++level) {
        const auto l = static_cast<std::size_t>(level);
        for (int k = 0; k < per_level[l]; ++k) {
            if (!first_spell) line.add(", ");
            first_spell = false;
            const int spell = data::scroll_spell_bases[static_cast<std::size_t>(cls)][l] +
                              d.random_below(data::scroll_spell_counts[set][l]);
            line.add(data::scroll_spell_names[static_cast<std::size_t>(spell)]);
        }
    }
    line.add(")");
}

}  // namespace

void generate_scrolls(TreasureRequest& t, draws::Draws& d) {
    for (; t.item_count > 0; --t.item_count) {
        const int r1 = d.random_below(100);
        ItemText line(t);
        if (t.use_vornhalt && r1 >= SUPPLEMENT_PROTECTION_ROLL) {
            const int protection = data::SCROLL_SUPPLEMENT_PROTECTIONS + d.percent_index(data::scroll_protection_bounds);
            line.add("SCROLL OF PROTECTION FROM ");
            line.add(data::scroll_protections[static_cast<std::size_t>(protection)]);
        } else {
            const int row = data::row_at(data::scroll_lookup, 0, d.random_below(100));
            if (row == data::SCROLL_CURSED_ROW) {
                line.add_row("CURSED SCROLL *");
            } else if (row >= data::SCROLL_FIRST_PROTECTION_ROW) {
                line.add("SCROLL OF PROTECTION FROM ");
                line.add(data::scroll_protections[static_cast<std::size_t>(row - data::SCROLL_FIRST_PROTECTION_ROW)]);
            } else {
                print_spell_scroll(t, line, data::scroll_table[static_cast<std::size_t>(row)], d);
            }
        }
    }
}

}  // namespace treasure
