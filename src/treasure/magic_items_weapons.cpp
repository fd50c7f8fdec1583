// Miscellaneous magic, armour and shields, swords, and miscellaneous
// weapons. Swords and the weapons that can bear one go on to their
// intelligence, which ends the item with an empty line.
#include <cstddef>
#include <span>
#include <string_view>

#include "data/magic_armour.h"
#include "data/magic_misc.h"
#include "data/magic_swords.h"
#include "data/magic_weapons.h"
#include "treasure/intelligence.h"
#include "treasure/item_pieces.h"
#include "treasure/magic_items.h"
#include "treasure/records.h"
#include "treasure/treasure_request.h"

namespace treasure {

namespace {

constexpr int SUPPLEMENT_HALF_ROLL = 50;        // armour and weapons: 50-99 take the supplement's part
constexpr int SUPPLEMENT_RARE_SWORD_ROLL = 95;  // swords: 95-99 take the rare ones
constexpr int HEAVY_CROSSBOW_ROLL = 10;         // below it a crossbow is heavy
constexpr int JAVELIN_GROUP = 2;

}  // namespace

void generate_misc_magic(TreasureRequest& t, draws::Draws& d) {
    for (; t.item_count > 0; --t.item_count) {
        // With the supplement the groups have percentile bounds; without it the standard groups
        // are equally likely.
        const int group = t.use_vornhalt ? d.percent_index(data::misc_magic_groups)
                                         : d.random_below(data::MISC_MAGIC_STANDARD_GROUPS);
        // The lookup gives a row of the whole table. Subtracting the group's first row turns it
        // into a position within the group, which is what the javelin constants are compared with.
        const int first = data::misc_magic_group_starts[static_cast<std::size_t>(group)];
        const int row = data::row_at(data::misc_magic_lookup, group, d.random_below(100));
        ItemText line(t);
        if (group == JAVELIN_GROUP) {
            // Stays 0 for the group's other items, which then get no quantity. Lightning comes in
            // 2-5 (d4 + 1) and piercing in 2-8 (d7 + 1).
            int javelins = 0;
            if (row - first == data::MISC_JAVELINS_OF_LIGHTNING) javelins = d.roll_die(4) + 1;
            if (row - first == data::MISC_JAVELINS_OF_PIERCING) javelins = d.roll_die(7) + 1;
            if (javelins > 0) add_quantity(line, javelins);
        }
        line.add_row(data::misc_magic_table[static_cast<std::size_t>(row)].name);
        const int variant = data::misc_variant_of(row);
        if (variant != data::NO_VARIANT) {
            add_variant(line,
                        data::word_at(data::misc_variant_words, data::misc_variant_lookup, variant, d.random_below(100)));
        }
    }
}

void generate_armour(TreasureRequest& t, draws::Draws& d) {
    for (; t.item_count > 0; --t.item_count) {
        int part = 0;
        // The short circuit means this roll is made only when the supplement is in use.
        if (t.use_vornhalt && d.random_below(100) >= SUPPLEMENT_HALF_ROLL) part = 1;
        const int row = data::row_at(data::armour_lookup, part, d.random_below(100));
        ItemText line(t);
        // The size goes in front of the name, so it is written and recorded by hand; add_variant
        // would put it in brackets after whatever is already written.
        if (data::armour_is_sized(row)) {
            const std::string_view size =
                data::word_at(data::armour_sizes, data::armour_size_lookup, data::armour_size_part(row), d.random_below(100));
            line.add(size);
            line.add("-SIZED ");
            line.record()->variant = size;
        }
        line.add_row(data::armour_table[static_cast<std::size_t>(row)].name);
    }
}

void generate_swords(TreasureRequest& t, draws::Draws& d) {
    for (; t.item_count > 0; --t.item_count) {
        int part = 0;
        // Part 0 is the standard table and takes no roll. With the supplement, 0-94 gives part 1
        // and 95-99 the rare swords of part 2.
        if (t.use_vornhalt) part = d.random_below(100) >= SUPPLEMENT_RARE_SWORD_ROLL ? 2 : 1;
        const int row = data::row_at(data::sword_lookup, part, d.random_below(100));
        // add_intelligence reads the row from the request, for the base ego and the alignment, so
        // it must be set before that call.
        t.weapon_index = static_cast<std::int16_t>(row);
        int kind = 0;
        // These three swords have a fixed kind and skip the kind roll; any other sword draws one.
        if (row == data::SWORD_FINAL_WORD) {
            kind = data::SWORD_KIND_BROADSWORD;
        } else if (row == data::SWORD_OF_QUICKNESS) {
            kind = data::SWORD_KIND_SHORTSWORD;
        } else if (row == data::SWORD_SUN_BLADE) {
            kind = data::SWORD_KIND_BASTARD;
        } else {
            const std::span<const std::int8_t> bounds(data::sword_kind_bounds);
            const int r2 = d.random_below(100);
            // The bounds table holds two lists end to end, the standard one first. Each lookup is
            // handed only its own list, so the split point must match the table.
            kind = t.use_vornhalt ? draws::percent_lookup(bounds.subspan(data::SWORD_KIND_SUPPLEMENT_START), r2)
                                  : draws::percent_lookup(bounds.first(data::SWORD_KIND_SUPPLEMENT_START), r2);
        }
        ItemText line(t);
        line.add(data::sword_kinds[static_cast<std::size_t>(kind)]);
        line.add(" ");
        line.add_row(data::sword_table[static_cast<std::size_t>(row)].name);
        line.record()->variant = data::sword_kinds[static_cast<std::size_t>(kind)];
        // Comes after the name and kind and fills the mind in this item's record. It relies on
        // t.category being swords; any other value would send it to the miscellaneous weapon
        // tables.
        add_intelligence(t, d, *line.record());
    }
}

void generate_misc_weapons(TreasureRequest& t, draws::Draws& d) {
    for (; t.item_count > 0; --t.item_count) {
        int part = 0;
        if (t.use_vornhalt && d.random_below(100) >= SUPPLEMENT_HALF_ROLL) part = 1;
        const int row = data::row_at(data::misc_weapon_lookup, part, d.random_below(100));
        const int entry = data::weapon_count_entry(row);
        ItemText line(t);
        // A negative entry means the weapon comes singly, and no number is written. Otherwise the
        // quantity is rolled here so that it stands before the name.
        if (entry >= 0) {
            const data::QuantityDice& dice = data::misc_weapon_counts[static_cast<std::size_t>(entry)];
            add_quantity(line, static_cast<int>(d.roll_dice(dice.count, dice.sides, 0)));
        } else if (row >= data::WEAPON_FIRST_CROSSBOW && row <= data::WEAPON_LAST_CROSSBOW) {
            // Rolled for crossbows only: 0-9 is heavy, 10-99 light. The word becomes part of the
            // text but is not stored as the variant.
            line.add(d.random_below(100) < HEAVY_CROSSBOW_ROLL ? "HEAVY " : "LIGHT ");
        }
        line.add_row(data::misc_weapon_table[static_cast<std::size_t>(row)].name);
        // Skips the suffix and the intelligence roll, and leaves t.weapon_index as it was; the
        // loop header still counts the item down.
        if (data::weapon_is_missile(row)) continue;  // a missile has no mind
        t.weapon_index = static_cast<std::int16_t>(row);
        const int suffix = data::weapon_suffix_of(row);
        if (suffix != data::NO_VARIANT) {
            const std::string_view word =
                data::word_at(data::misc_weapon_suffixes, data::misc_weapon_suffix_lookup, suffix, d.random_below(100));
            line.add_row(word);
            // The suffix is also kept as the variant, so it can be read without taking the name
            // apart.
            line.record()->variant = word;
        }
        add_intelligence(t, d, *line.record());
    }
}

}  // namespace treasure
