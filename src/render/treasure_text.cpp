/*
 * Turns treasure records into text, from a single magic item or a total line up to a whole hoard.
 * hoard_text is built from the smaller functions, so a part reads the same alone and inside a
 * hoard. The total line is written by one template for two targets, a Writer or a LineOut that
 * collects a string. The functions differ in whether they end their own line, which callers must
 * heed when joining them: items do, totals and map counts do not.
 */
#include "render/treasure_text.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <utility>

#include "data/treasure_types.h"
#include "treasure/magic_category.h"
#include "treasure/magic_items.h"

namespace render {

namespace {

// Converts an index for the tables without testing it, so it must not be negative.
constexpr std::size_t at(int n) { return static_cast<std::size_t>(n); }

// What stands between the number and the value of a total line.
std::string_view total_words(bool jewellery) { return jewellery ? " JEWELRY - TOTAL VALUE " : " GEMS - TOTAL VALUE "; }

// The total line onto `out`: a Writer, or a LineOut for a text of its own.
template <typename Out>
void write_value_total(Out& out, bool jewellery, std::int32_t count, std::int32_t total) {
    // A count of 3 worth 150 reads "3 GEMS - TOTAL VALUE 150 GP". No line break is added on either
    // side.
    out.out(count, total_words(jewellery), total, " GP");
}

// A line built as a string from the pieces a Writer takes.
struct LineOut {
    // The object passes itself to write_piece as the target, so the functions below have to match
    // what a Writer offers there.
    std::string line;
    void out_text(std::string_view text) { line.append(text); }
    void out_char(char c) { line.push_back(c); }
    void out_number(long value) { line.append(std::to_string(value)); }
    template <typename... Pieces>
    void out(const Pieces&... pieces) {
        (text::write_piece(*this, pieces), ...);
    }
};

}  // namespace

void weapon_mind_text(text::Writer& out, const treasure::WeaponMind& mind) {
    out.out(" (", mind.alignment, "), ", mind.communication);
    // Each optional part brings its own leading comma, so one that is left out leaves no gap.
    if (mind.languages > 0) out.out(", LANGUAGES:", mind.languages);
    for (std::size_t i = 0; i < mind.powers.size(); ++i) {
        out.out(", ", mind.powers[i]);
        // The radius words belong to the power just written and follow it directly, before the
        // next comma.
        if (treasure::shown_with_radius(mind, i)) out.out_text(treasure::RADIUS_WORDS);
    }
    // The purpose decides for both: without one, the purpose power is not shown either.
    if (!mind.purpose.empty()) out.out(", SPECIAL PURPOSE: ", mind.purpose, ", PURPOSE POWER: ", mind.purpose_power);
    out.out(", IQ:", mind.intelligence, ", EGO:", mind.ego);
}

void magic_item_text(text::Writer& out, const treasure::MagicItem& item) {
    out.out_text(item.name);
    if (item.mind) weapon_mind_text(out, *item.mind);
    // The category picks the ending, a full paragraph or a plain line break, so callers add none
    // between items.
    out.out_char(treasure::ends_with_paragraph(item.category) ? text::PARAGRAPH_END : '\n');
}

void magic_items_text(text::Writer& out, const treasure::TreasureRecords& records) {
    for (const treasure::MagicItem& item : records.magic) magic_item_text(out, item);
}

void value_total_text(text::Writer& out, bool jewellery, std::int32_t count, std::int32_t total) {
    write_value_total(out, jewellery, count, total);
}

std::string value_total_line(bool jewellery, std::int32_t count, std::int32_t total) {
    LineOut to;
    write_value_total(to, jewellery, count, total);
    // A member of a local object is not moved on return by itself; without the move the string
    // would be copied.
    return std::move(to.line);
}

// Count and value are taken from the same kind, so the words of the line always fit its numbers.
void valuables_total_text(text::Writer& out, bool jewellery, const treasure::TreasureRecords& records) {
    if (jewellery) {
        value_total_text(out, true, records.jewellery, records.jewellery_gp);
    } else {
        value_total_text(out, false, records.gems, records.gems_gp);
    }
}

void valuables_text(text::Writer& out, bool jewellery, const treasure::TreasureRecords& records) {
    // The list does not say whether it holds gems or jewellery; the caller's flag has to match it,
    // or the total below belongs to the other kind.
    for (const treasure::ValuableLine& line : records.valuables) out.out(line.description, " - ", line.value, " GP\n");
    out.out_char(text::PARAGRAPH_END);
    valuables_total_text(out, jewellery, records);
}

void maps_text(text::Writer& out, int count) {
    out.out(count, " MAP");
    // Zero takes the plural as well: "0 MAPS", "1 MAP", "3 MAPS".
    if (count != 1) out.out_char('S');
}

// Tests the same amounts that hoard_text shows. The counts decide, not the values in gold.
bool hoard_generated(const treasure::TreasureRecords& records) {
    for (std::int32_t coins : records.coins) {
        if (coins != 0) return true;
    }
    return records.gems != 0 || records.jewellery != 0 || !records.magic.empty() || records.maps != 0;
}

void hoard_text(text::Writer& out, const treasure::TreasureRecords& records) {
    for (std::size_t column = 0; column < records.coins.size(); ++column) {
        // Coins that did not turn up get no line; the column ties an amount to its letter.
        if (records.coins[column] == 0) continue;
        out.out(records.coins[column], " ", treasure::COIN_LETTERS[column], "P\n");
    }
    if (records.gems != 0) {
        out.out_char(text::PARAGRAPH_END);
        value_total_text(out, false, records.gems, records.gems_gp);
    }
    if (records.jewellery != 0) {
        out.out_char(text::PARAGRAPH_END);
        value_total_text(out, true, records.jewellery, records.jewellery_gp);
    }
    out.out_char(text::PARAGRAPH_END);
    // Runs on through all categories and is never set back. An item whose category comes out of
    // order would stop it, and that item and those behind it would stay unwritten.
    std::size_t item = 0;
    // The items come category by category, in the categories' order.
    for (int category = 0; category < data::HOARD_CATEGORIES; ++category) {
        bool shown = false;
        // Maps are a count in the record and not items, so their category has its own branch and
        // leaves the item position alone.
        if (category == treasure::CATEGORY_MAPS) {
            shown = records.maps != 0;
            if (shown) maps_text(out, records.maps);
        } else {
            for (; item < records.magic.size() && records.magic[item].category == category; ++item) {
                magic_item_text(out, records.magic[item]);
                shown = true;
            }
        }
        // The break needs both a category that wrote something and a mark in the table, so empty
        // categories add no blank space.
        if (shown && data::category_breaks[at(category)] != 0) out.out_char(text::PARAGRAPH_END);
    }
}

}  // namespace render
