/*
 * Turns typed treasure letters into a filled hoard in two passes. The first rolls each letter
 * against the data tables and adds its yields to one Hoard, so the letters' coins, gems, jewellery
 * and magic counts pool before any item is drawn. The second walks those sums in a fixed order,
 * setting the shared request's fields before each generator call. Both passes draw from one
 * source, so moving, adding or dropping a draw changes the results that follow from it.
 */
#include "treasure/treasure_types.h"

#include <cstddef>

#include "data/treasure_types.h"
#include "treasure/gems.h"
#include "treasure/magic_category.h"
#include "treasure/magic_items.h"
#include "treasure/records.h"
#include "treasure/treasure_request.h"

namespace treasure {

namespace {

std::size_t index_of(int n) { return static_cast<std::size_t>(n); }

// Bit n of the set stands for category n: a set of 5 holds categories 0 and 2.
bool in_set(unsigned set, int category) { return (set >> category) & 1u; }

void add_magic(Hoard& h, int category, int count) {
    std::int16_t& counter = h.magic_counts[index_of(category)];
    counter = static_cast<std::int16_t>(counter + count);
}

// The magic of one letter whose chance came up; `d` is the Draws of the
// request or a held generator (see generate_letters).
template <typename Source>
void roll_magic(const data::TreasureMagic& m, Hoard& h, Source& d) {
    // The meaning of `extra` depends on the kind: a flag that allows maps, the size of a die, or
    // the high byte of a category set.
    switch (m.kind) {
    case data::MAGIC_RANDOM:
        // The named extra items come first; a second only ever with a first.
        if (m.first != data::NO_CATEGORY) {
            add_magic(h, m.first, 1);
            if (m.second != data::NO_CATEGORY) add_magic(h, m.second, 1);
        }
        for (int i = 0; i < m.count; ++i) {
            // The map draw is made only when maps are allowed, and a map uses up one of the
            // `count` items.
            if (m.extra != 0 && d.random_below(100) < data::MAP_CHANCE) {
                add_magic(h, CATEGORY_MAPS, 1);
                continue;
            }
            int category = 0;
            // Draws again until the category is in the set, which keeps the table's relative odds
            // among the allowed ones. The set must hold at least one category the table can give,
            // or the loop never ends.
            do category = data::random_magic_category_entries[static_cast<std::size_t>(d.random_below(100))];
            while (!in_set(m.set, category));
            add_magic(h, category, 1);
        }
        break;
    case data::MAGIC_DICE:
        add_magic(h, m.first, static_cast<int>(d.roll_dice(m.count, m.extra, 0)));
        break;
    case data::MAGIC_SET: {
        // The low byte covers categories 0 to 7 and `extra` supplies bit 8, the maps: extra 1 with
        // set 3 gives 259, so categories 0 and 1 and the maps get `count` items each.
        const unsigned set = static_cast<unsigned>(m.extra) * 256u + m.set;
        for (int category = 0; category < data::HOARD_CATEGORIES; ++category) {
            if (in_set(set, category)) add_magic(h, category, m.count);
        }
        break;
    }
    default:  // none
        break;
    }
}

template <typename Source>
void roll_letter(int letter, Hoard& h, Source& d) {
    for (int column = 0; column < data::TREASURE_COLUMNS; ++column) {
        const data::TreasureAmount& a = data::treasure_amount(column, letter);
        if (a.chance == 0) continue;
        const bool multiplied = (a.chance & data::MULTIPLIED) != 0;
        // The chance shares its field with the multiplier flag, so the flag is masked off before
        // the comparison.
        const int chance = a.chance & ~data::MULTIPLIED;
        // The draw runs from 0 to 99, so a chance of 25 succeeds on 0 to 24.
        if (d.random_below(100) >= chance) continue;
        std::int32_t amount = d.roll_dice(a.dice, a.die_size, a.bonus);
        if (multiplied) amount *= column == data::COLUMN_PP ? data::PP_MULTIPLIER : data::COIN_MULTIPLIER;
        h.coin_totals[index_of(column)] += amount;
    }
    const data::TreasureMagic& m = data::treasure_magic(letter);
    if (m.kind == data::MAGIC_NONE) return;
    if (d.random_below(100) < m.chance) roll_magic(m, h, d);
}

// A hoard's gems or jewellery: totalled, never itemised.
void total_valuables(TreasureRequest& t, std::int32_t number, std::int16_t kind, draws::Draws& d) {
    // Sets what the prompts set for a menu request, so the shared list_valuables starts from a
    // fresh total and the hoard's own number.
    t.total_value = 0;
    t.remaining = static_cast<std::int16_t>(number);
    t.item_count = static_cast<std::int16_t>(number);
    t.valuable_kind = kind;
    list_valuables(t, d);
}

}  // namespace

bool parse_treasure_letters(std::string_view answer, TreasureLetters& out) {
    out.count = 0;
    std::size_t pos = 0;
    // Each pass starts where a letter is due and ends after its comma: "a,C" gives rows 0 and 2,
    // while "a,,C" fails on the second comma.
    for (;;) {
        if (pos >= answer.size()) return false;  // empty answer, or a comma at the end
        char c = answer[pos];
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
        if (c < 'A' || c > 'Z' || out.count == TreasureLetters::MAX) return false;
        out.rows[index_of(out.count++)] = static_cast<std::int8_t>(c - 'A');
        ++pos;
        if (pos == answer.size()) return true;
        if (answer[pos] != ',') return false;
        ++pos;
    }
}

void roll_treasure_type(int letter, Hoard& h, draws::Draws& d) {
    roll_letter(letter, h, d);
}

std::int32_t shown_coin_total(int column, std::int32_t total, draws::Draws& d) {
    const std::int32_t unit = column == data::COLUMN_PP ? data::PP_MULTIPLIER : data::COIN_MULTIPLIER;
    if (total < unit) return total;
    // The result never exceeds the rolled total: 3500 gold becomes 2501 to 3500, and exactly 1000
    // becomes 1 to 1000.
    return total - unit + d.roll_die(unit);
}

void generate_maps(TreasureRequest& t) { t.records.maps = t.item_count; }

void generate_hoard_category(TreasureRequest& t, draws::Draws& d) {
    if (t.category == CATEGORY_MAPS) {
        generate_maps(t);
    } else {
        generate_magic_category(t, d, t.category);
    }
}

// The request's category, item_count and total_value are reused from part to part, so each part is
// drawn before the next is set up, and afterwards they describe the last one.
void generate_hoard(TreasureRequest& t, Hoard& h, draws::Draws& d, CategoryGenerator generate) {
    // Gems and jewellery of a hoard are totalled, never itemised.
    t.detailed = 0;
    for (int column = 0; column < data::COIN_COLUMNS; ++column) {
        const std::int32_t total = h.coin_totals[index_of(column)];
        // Empty columns are not written, so the records must have been cleared beforehand for them
        // to read 0.
        if (total != 0) t.records.coins[index_of(column)] = shown_coin_total(column, total, d);
    }
    if (h.coin_totals[data::COLUMN_GEMS] != 0) total_valuables(t, h.coin_totals[data::COLUMN_GEMS], VALUABLE_GEMS, d);
    if (h.coin_totals[data::COLUMN_JEWELLERY] != 0) {
        total_valuables(t, h.coin_totals[data::COLUMN_JEWELLERY], VALUABLE_JEWELLERY, d);
    }
    for (int category = 0; category < data::HOARD_CATEGORIES; ++category) {
        const std::int16_t count = h.magic_counts[index_of(category)];
        if (count == 0) continue;
        t.category = static_cast<std::int16_t>(category);
        t.item_count = count;
        generate(t, d);
    }
}

void generate_letters(TreasureRequest& t, const TreasureLetters& letters, draws::Draws& d) {
    Hoard h;
    // Held, as the letters' some dozens of draws are then made in registers.
    draws::with_held(d, [&](auto& source) {
        // A letter typed twice is rolled twice, and both yields are summed.
        for (int i = 0; i < letters.count; ++i) roll_letter(letters.rows[index_of(i)], h, source);
    });
    generate_hoard(t, h, d);
}

}  // namespace treasure
