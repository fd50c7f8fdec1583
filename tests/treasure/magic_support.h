// Composing magic items with scripted or seeded draws, for the generator
// tests.
#pragma once

#include <string>
#include <vector>

#include "draws/draws.h"
#include "dialogs/treasure_menu.h"
#include "support/scripted_draws.h"
#include "support/test_session.h"
#include "treasure/magic_items.h"
#include "treasure/treasure_request.h"

namespace test {

// The text `count` items of `category` compose into, drawing from `script`,
// which must be used up exactly.
inline std::string compose_items(int category, bool vornhalt, int count, const std::vector<Draw>& script) {
    TestSession ts;
    ts.s().use_vornhalt = vornhalt;
    treasure::TreasureRequest t;
    t.item_count = static_cast<std::int16_t>(count);
    ScriptedDraws draws(script);
    ts.con().buffer_begin();
    dialogs::generate_magic_category(ts.s(), t, draws, category);
    ts.con().buffer_finish();
    EXPECT_EQ(draws.left(), 0u) << "draws left over";
    EXPECT_EQ(t.item_count, 0);
    EXPECT_EQ(t.category, category);
    return ts.s().buffer.text();
}

}  // namespace test

#include <cstddef>
#include <span>
#include <string_view>

#include "support/frequency.h"

namespace test {

inline constexpr long FREQUENCY_ITEMS = 200000;

// One row a frequency test tells apart: the text its item starts with and
// the row's share of all items in percent.
struct RowShare {
    std::string text;
    double percent;
};

// Which of `rows` an item line is: the longest text the line starts with,
// followed by nothing, a variant or charges " (", or the spear's "+". -1 if none.
inline int row_of_line(std::string_view line, const std::vector<RowShare>& rows) {
    int best = -1;
    std::size_t best_length = 0;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const std::string& text = rows[i].text;
        if (line.substr(0, text.size()) != text || text.size() <= best_length) continue;
        std::string_view rest = line.substr(text.size());
        if (rest.empty() || rest.substr(0, 2) == " (" || rest.substr(0, 1) == "+") {
            best = static_cast<int>(i);
            best_length = text.size();
        }
    }
    return best;
}

// Composes FREQUENCY_ITEMS items of `category` with seeded draws, in batches
// that fit the result, and judges every row's share.
// `strip` takes off what a line may carry before the row's text (a count, a size).
inline std::string_view as_is(std::string_view line) { return line; }

template <typename Strip = std::string_view (*)(std::string_view)>
void expect_row_shares(int category, bool vornhalt, const std::vector<RowShare>& rows, int batch = 40,
                       Strip strip = as_is) {
    TestSession ts("/tmp", 4321);
    ts.s().use_vornhalt = vornhalt;
    draws::GeneratorDraws draws(ts.con().random);
    std::vector<long> counts(rows.size(), 0);
    long items = 0;
    long unknown = 0;
    while (items < FREQUENCY_ITEMS) {
        treasure::TreasureRequest t;
        t.item_count = static_cast<std::int16_t>(batch);
        ts.con().buffer_begin();
        dialogs::generate_magic_category(ts.s(), t, draws, category);
        ts.con().buffer_finish();
        const std::string text = ts.s().buffer.text();
        std::size_t start = 0;
        while (start < text.size()) {
            std::size_t end = text.find('\n', start);
            if (end == std::string::npos) end = text.size();
            std::string_view line(text.data() + start, end - start);
            start = end + 1;
            if (line.empty()) continue;
            const int row = row_of_line(strip(line), rows);
            if (row < 0) {
                if (++unknown < 5) ADD_FAILURE() << "no row prints " << line;
                continue;
            }
            ++counts[static_cast<std::size_t>(row)];
            ++items;
        }
    }
    EXPECT_EQ(unknown, 0);
    std::vector<double> percent;
    for (const auto& r : rows) percent.push_back(r.percent);
    expect_shares(std::span<const long>(counts), std::span<const double>(percent), items,
                  [&](std::size_t i) { return rows[i].text; });
}

// The rows first..last of an item table, each printed as `text_of(row)`, with
// their percentile shares scaled by `weight` (the part's share of all items).
template <typename Rows, typename Text>
void add_part(std::vector<RowShare>& out, const Rows& rows, std::size_t first, std::size_t last, double weight,
              Text text_of) {
    int previous = 0;
    for (std::size_t i = first; i <= last; ++i) {
        out.push_back({std::string(text_of(i)), weight * (rows[i].bound - previous)});
        previous = rows[i].bound;
    }
}

}  // namespace test
