// Potions, rings, and rods, staves and wands.
#include <cstddef>
#include <string>
#include <string_view>

#include "data/magic_potions.h"
#include "data/magic_rings.h"
#include "data/magic_wands.h"
#include "treasure/item_pieces.h"
#include "treasure/magic_items.h"
#include "treasure/records.h"
#include "treasure/treasure_request.h"

namespace treasure {

namespace {

constexpr int POTION_SUPPLEMENT_ROLL = 65;  // with the supplement, 65-99 take its potions
constexpr int RING_SUPPLEMENT_ROLL = 67;    // with the supplement, 67-99 take its rings
constexpr int WAND_SUPPLEMENT_RODS_ROLL = 40;  // with the supplement, 0-39 rods and staves, the rest wands

}  // namespace

void generate_potions(TreasureRequest& t, draws::Draws& d) {
    for (; t.item_count > 0; --t.item_count) {
        // Drawn even when the supplement is off and the value goes unused, so both settings spend
        // the same draws on choosing a row.
        const int r1 = d.random_below(100);
        int row = 0;
        int variant = data::NO_VARIANT;
        if (t.use_vornhalt && r1 >= POTION_SUPPLEMENT_ROLL) {
            row = data::row_at(data::potion_lookup, 1, d.random_below(100));
            // In the supplement's part only this row gets a variant, set here by hand; the table's
            // variant field is read just for the standard potions below.
            if (row == data::POTION_SHARPNESS_ROW) variant = data::POTION_SHARPNESS_VARIANT;
        } else {
            row = data::row_at(data::potion_lookup, 0, d.random_below(100));
            variant = data::potion_table[static_cast<std::size_t>(row)].variant;
        }
        ItemText line(t);
        line.add(data::potion_prefixes[static_cast<std::size_t>(data::potion_prefix_of(row))]);
        line.add_row(data::potion_table[static_cast<std::size_t>(row)].name);
        // The word is drawn only for a potion that has variants, after the name is written,
        // because add_variant puts it in brackets behind the name.
        if (variant != data::NO_VARIANT) {
            add_variant(line, data::word_at(data::potion_variant_words, data::potion_variant_lookup, variant,
                                            d.random_below(data::POTION_VARIANT_DIE)));
        }
    }
}

void generate_rings(TreasureRequest& t, draws::Draws& d) {
    for (; t.item_count > 0; --t.item_count) {
        ItemText line(t);
        // Every ring shares this prefix, so it can be written before the row is known; potions and
        // wands must wait, as theirs depends on the row.
        line.add("RING OF ");
        const int r1 = d.random_below(100);
        int row = 0;
        int variant = data::NO_VARIANT;
        if (t.use_vornhalt && r1 >= RING_SUPPLEMENT_ROLL) {
            row = data::row_at(data::ring_lookup, 1, d.random_below(100));
            // As with potions, a single supplement row has a variant, and the table's field serves
            // the standard rings only.
            if (row == data::RING_CLUMSINESS_ROW) variant = data::RING_CLUMSINESS_VARIANT;
        } else {
            row = data::row_at(data::ring_lookup, 0, d.random_below(100));
            variant = data::ring_table[static_cast<std::size_t>(row)].variant;
        }
        line.add_row(data::ring_table[static_cast<std::size_t>(row)].name);
        if (variant != data::NO_VARIANT) {
            add_variant(line, data::word_at(data::ring_variant_words, data::ring_variant_lookup, variant, d.random_below(100)));
        }
    }
}

void generate_rods_staves_wands(TreasureRequest& t, draws::Draws& d) {
    for (; t.item_count > 0; --t.item_count) {
        // Rolled whether or not the supplement is in use.
        const int r1 = d.random_below(100);
        int part = 0;
        // Part 0 is the standard table; with the supplement, r1 of 39 gives part 1 and 40 gives
        // part 2.
        if (t.use_vornhalt) part = r1 < WAND_SUPPLEMENT_RODS_ROLL ? 1 : 2;
        const int row = data::row_at(data::wand_lookup, part, d.random_below(100));
        const data::WandRow& item = data::wand_table[static_cast<std::size_t>(row)];
        ItemText line(t);
        line.add(data::wand_prefixes[static_cast<std::size_t>(data::wand_prefix_of(row))]);
        line.add_row(item.name);
        // The charges field holds either a marker or a code for a charge die. Both markers, spear
        // bonus and none, must be ruled out before charge_die is asked for a die.
        if (item.charges == data::CHARGES_SPEAR_BONUS) {
            const int r3 = d.random_below(data::SPEAR_BONUS_DIE);
            const std::string_view bonus = data::word_at(data::spear_bonuses, data::spear_bonus_lookup, 0, r3);
            line.add("+");
            line.add(bonus);
            // Kept with its plus sign, so the record matches the written text.
            line.record()->bonus = std::string("+").append(bonus);
        } else if (item.charges != data::CHARGES_NONE) {
            // The die gives at least 1, and a single charge is written in the singular: " (1
            // CHARGE)", but " (2 CHARGES)".
            const int n = d.roll_die(data::charge_die(item.charges));
            line.add(" (");
            line.add(std::to_string(n));
            line.add(n != 1 ? " CHARGES)" : " CHARGE)");
            line.record()->charges = n;
        }
    }
}

}  // namespace treasure
