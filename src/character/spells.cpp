/*
 * Works out how many spells of each level a character casts per day and which spells stand in its
 * book. compute_spell_slots walks the classes and gives each casting class the next row of
 * spell_slots, while fill_spellbook serves just the first class that keeps a book. Both need final
 * levels, and the slots also read wisdom and intelligence. The book reads int_spells_max, so that
 * must be set beforehand.
 */
#include "character/spells.h"

#include <algorithm>

#include "character/table_rows.h"
#include "data/ability_tables.h"
#include "data/spells.h"

namespace character {

namespace {

// Stops at the shorter of n and the row's width; places beyond that keep the zeros set at the
// start.
template <typename Row>
void copy_row(std::array<std::int16_t, SPELL_LEVELS>& slots, const Row& row, int n) {
    for (int k = 0; k < n && k < static_cast<int>(row.size()); ++k) slots[at(k)] = row[at(k)];
}

// A cleric or druid gains a bonus spell for every wisdom score up to its own
// that names a spell level, where it already has spells of that level.
void add_wisdom_bonus(std::array<std::int16_t, SPELL_LEVELS>& slots, int wisdom, int n) {
    // Bonuses add up over the scores passed on the way. The test for existing spells means this
    // must follow copy_row, or there would be nothing to add to.
    for (int s = data::FIRST_SCORE; s <= wisdom && s - data::FIRST_SCORE < static_cast<int>(data::wisdom_table.size());
         ++s) {
        const int level = data::wisdom_table[at(s - data::FIRST_SCORE)].bonus_spell_level;
        if (level > 0 && level <= n && slots[at(level - 1)] != 0) ++slots[at(level - 1)];
    }
}

// Index k stands for spell level k + 1, so a highest of 5 clears levels 6 and 7 upward. Zero or
// less clears the whole row.
void clear_above(std::array<std::int16_t, SPELL_LEVELS>& slots, int highest) {
    for (int k = std::max(highest, 0); k < SPELL_LEVELS; ++k) slots[at(k)] = 0;
}

// The row of the shared seven-level table for a cleric, druid or
// illusionist `e` levels past its first spell level.
std::size_t seven_level_row(int cls, int e) {
    // The three classes lie one after another in the table, and each one's row count is the
    // distance to the next start. table_row gets that count as its limit, so that a high level
    // does not run on into another class's rows.
    int first = data::ILLUSIONIST_ROWS;
    int rows = static_cast<int>(data::spells_per_day_7.size()) - data::ILLUSIONIST_ROWS;
    if (cls == CLERIC) {
        first = data::CLERIC_ROWS;
        rows = data::DRUID_ROWS - data::CLERIC_ROWS;
    } else if (cls == DRUID) {
        first = data::DRUID_ROWS;
        rows = data::ILLUSIONIST_ROWS - data::DRUID_ROWS;
    }
    return at(first) + table_row(e, 0, at(rows));
}

// Marks one spell not yet in the book, drawn among the level's `count`.
void mark_random(std::array<std::int16_t, SPELLBOOK_SLOTS>& level, int count, draws::Draws& d) {
    // Zero means in the book and anything else means absent. The full check must precede the
    // redraw loop, which would otherwise never end; it also returns for a count of zero or less.
    int marked = 0;
    for (int s = 0; s < count; ++s) marked += level[at(s)] == 0 ? 1 : 0;
    if (marked >= count) return;  // every spell is in already
    int s = d.random_below(count);
    while (level[at(s)] == 0) s = d.random_below(count);
    level[at(s)] = 0;
}

}  // namespace

void compute_spell_slots(Character& c) {
    for (auto& row : c.spell_slots) row.fill(0);
    int row = 0;
    for (int i = 0; i < class_count(c) && row < SPELL_LISTS; ++i) {
        const int cls = class_at(c, i);
        const int n = data::spell_levels_by_class[at(cls)];
        // A class without spells takes no row, so a fighter and magic-user has the magic-user's
        // slots in row 0.
        if (n <= 0) continue;
        const int e = level_at(c, i) - data::spell_start_level[at(cls)];
        if (e < 0) {
            ++row;  // not yet casting: an empty row
            continue;
        }
        auto& slots = c.spell_slots[at(row)];
        const int wisdom = score(c, WISDOM);
        switch (cls) {
            case CLERIC:
            case DRUID:
            case ILLUSIONIST: {
                copy_row(slots, data::spells_per_day_7[seven_level_row(cls, e)], n);
                if (cls != ILLUSIONIST) add_wisdom_bonus(slots, wisdom, n);
                // 6th-level spells need WIS 17, 7th-level WIS 18.
                if (cls == CLERIC) clear_above(slots, 5 + (wisdom >= 18 ? 2 : wisdom == 17 ? 1 : 0));
                break;
            }
            case PALADIN:
                copy_row(slots, data::paladin_spells_per_day[table_row(e, 0, data::paladin_spells_per_day.size())], n);
                break;
            case RANGER: {
                // Both halves of the ranger table are read at the same position, the second by
                // adding the row count. Limiting e keeps a high level from slipping out of the
                // first half into the second.
                const int e_row = std::min(e, data::RANGER_MAGIC_USER_ROWS - 1);
                copy_row(slots, data::ranger_spells_per_day[at(e_row)], n);
                if (row + 1 < SPELL_LISTS) {
                    copy_row(c.spell_slots[at(row + 1)],
                             data::ranger_spells_per_day[at(e_row + data::RANGER_MAGIC_USER_ROWS)], n);
                }
                ++row;  // the ranger's magic-user spells take the next row
                break;
            }
            case MAGIC_USER:
                copy_row(slots,
                         data::magic_user_spells_per_day[table_row(e, 0, data::magic_user_spells_per_day.size())], n);
                // Intelligence 9 allows spell levels up to 1/2 + 4 = 4, 12 up to 6, and 18 up to
                // 9.
                clear_above(slots, (score(c, INTELLIGENCE) - 8) / 2 + 4);
                break;
            default: break;
        }
        ++row;
    }
}

void fill_spellbook(Character& c, bool use_vornhalt, draws::Draws& d) {
    // Stays NONE until the book is complete, so a character without a book leaves with NONE and
    // the spellbook array untouched.
    c.spellbook_kind = NONE;
    int kind = NONE;
    int slot = 0;
    for (; slot < class_count(c); ++slot) {
        const int cls = class_at(c, slot);
        if (cls == RANGER) {
            kind = data::BOOK_RANGER;
        } else if (data::spell_levels_by_class[at(cls)] > 0 &&
                   data::spell_list_by_class[at(cls)] == data::LIST_MAGIC_USER) {
            kind = data::BOOK_MAGIC_USER;
        } else if (data::spell_levels_by_class[at(cls)] > 0 &&
                   data::spell_list_by_class[at(cls)] == data::LIST_ILLUSIONIST) {
            kind = data::BOOK_ILLUSIONIST;
        }
        // Stops with slot on the class that owns the book, whose level is used below.
        if (kind != NONE) break;
    }
    if (kind == NONE) return;

    const int cls = class_at(c, slot);
    const int n = cls == RANGER ? 2 : data::spell_levels_by_class[at(cls)];
    const int level = level_at(c, slot);
    const std::size_t t = at(kind + (use_vornhalt ? data::SPELLBOOK_VORNHALT_ROWS : 0));
    const int cap = c.int_spells_max;
    const bool magic_user_names = kind == data::BOOK_MAGIC_USER || kind == data::BOOK_RANGER;
    // Counts the levels tried ahead of time, so each further one takes the next chance in the
    // table.
    int early = 0;

    for (int j = 1; j <= SPELL_LEVELS; ++j) {
        auto& book = c.spellbook[at(j - 1)];
        book.fill(-1);
        // A -1 count (no spells of the level in this list) marks nothing.
        const int count = std::min<int>(data::spellbook_list_size[t][at(j - 1)], SPELLBOOK_SLOTS);
        const int first = data::spellbook_first_level[t][at(j - 1)];
        int x = level - first;
        if (x < 0) {
            // Spells of a level not yet castable, each found with a falling chance.
            if (kind == data::BOOK_RANGER && level < 9) continue;
            if (j > n || early >= static_cast<int>(data::early_spell_chances.size())) continue;
            const int p = data::early_spell_chances[at(early++)];
            for (int k = 0; k < count; ++k) {
                // The first failed roll ends the level. With a chance of 40, one spell is found 40
                // per cent of the time and a second only 16.
                if (d.random_below(100) >= p) break;
                mark_random(book, count, d);
            }
            continue;
        }
        // The first castable character level counts as 1. For magic-user names, 3 becomes 3 + 1 +
        // 1 = 5 and 4 becomes 6, before 0 to 3 are added at random.
        x += 1;
        if (magic_user_names) x += x % 2 + x / 2;  // x times 1.5, rounded up
        x += d.random_below(4);
        x = std::min(x, cap);
        // Reaching the size of the list takes every spell at once and needs no draws.
        if (x >= count) {
            for (int s = 0; s < count; ++s) book[at(s)] = 0;
            continue;
        }
        // Applied after the cap, so a book gets at least 3 draws even where intelligence allows
        // fewer.
        x = std::max(x, 3);
        // Entered before the draws and not counted in x, so the first level ends up with one spell
        // more than x; the draws then pass over it.
        if (magic_user_names && j == 1) book[data::READ_MAGIC_SLOT] = 0;
        for (int k = 0; k < x; ++k) mark_random(book, count, d);
    }
    c.spellbook_kind = narrow(kind);
}

}  // namespace character
