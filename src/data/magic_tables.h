// The encoding every magic item table shares. An item table is one array of
// rows laid out in parts (a standard part, then the supplement's), each part
// a complete percentile table: bounds rise to 100 in its last row. A lookup
// starts at a part's first row. Variant tables are runs of words with their
// own bounds, found through a table of start rows.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <type_traits>

namespace data {

inline constexpr std::int8_t NO_VARIANT = -1;

// An item with its bound and the variant table it carries (or NO_VARIANT).
struct ItemRow {
    std::string_view name;
    std::int8_t bound;
    std::int8_t variant;
};

// An item with its bound alone.
struct ItemBound {
    std::string_view name;
    std::int8_t bound;
};

// A variant word with its bound.
struct WordBound {
    std::string_view word;
    std::int8_t bound;
};

// The first row from `start` on whose bound exceeds the draw `r`. Within a
// part the last bound is the die's size, so the lookup never leaves the part.
template <typename Rows>
constexpr int first_row_from(const Rows& rows, int start, int r) {
    for (std::size_t i = static_cast<std::size_t>(start); i < rows.size(); ++i) {
        if (rows[i].bound > r) return static_cast<int>(i);
    }
    return static_cast<int>(rows.size()) - 1;  // unreachable for a part ending at the die's size
}

// Every lookup of a table, laid out once: lookup[k][r] is the row that draw
// r (0-99) takes from starts[k] on. A generator's lookup is then one load,
// with no branch on the draw to guess wrong.
template <typename Rows, typename Starts>
constexpr auto part_lookup(const Rows& rows, const Starts& starts) {
    using Row = std::conditional_t<(std::tuple_size_v<Rows> <= 256), std::uint8_t, std::uint16_t>;
    std::array<std::array<Row, 100>, std::tuple_size_v<Starts>> lookup{};
    for (std::size_t k = 0; k < lookup.size(); ++k) {
        for (int r = 0; r < 100; ++r) {
            lookup[k][static_cast<std::size_t>(r)] = static_cast<Row>(first_row_from(rows, static_cast<int>(starts[k]), r));
        }
    }
    return lookup;
}

// The row draw r takes from part `part` of a part_lookup.
template <typename Lookup>
constexpr int row_at(const Lookup& lookup, int part, int r) {
    return lookup[static_cast<std::size_t>(part)][static_cast<std::size_t>(r)];
}

// The word draw r takes from run `run` of a table of words.
template <typename Words, typename Lookup>
constexpr std::string_view word_at(const Words& words, const Lookup& lookup, int run, int r) {
    return words[static_cast<std::size_t>(row_at(lookup, run, r))].word;
}

// --- Compile-time checks ------------------------------------------------------

// Rows first..last have strictly rising bounds (every row can be drawn) and
// the last one is `top`.
template <typename Rows>
constexpr bool run_rises_to(const Rows& rows, std::size_t first, std::size_t last, int top) {
    if (first > last || last >= rows.size()) return false;
    int previous = 0;
    for (std::size_t i = first; i <= last; ++i) {
        const int b = rows[i].bound;
        if (b <= previous || b > top) return false;
        previous = b;
    }
    return previous == top;
}

// The variant runs tile `words`: the first starts at 0, each start lies after
// the one before, and every run rises to `top` just before the next start.
template <typename Words, typename Starts>
constexpr bool variant_runs_rise_to(const Words& words, const Starts& starts, int top) {
    if (starts.size() == 0 || starts[0] != 0) return false;
    for (std::size_t v = 0; v < starts.size(); ++v) {
        const std::size_t first = static_cast<std::size_t>(starts[v]);
        const std::size_t end = v + 1 < starts.size() ? static_cast<std::size_t>(starts[v + 1]) : words.size();
        if (end <= first) return false;
        if (!run_rises_to(words, first, end - 1, top)) return false;
    }
    return true;
}

// Where `row` stands in a list of item rows, or NO_VARIANT when it does not.
template <typename List>
constexpr int index_in(const List& list, int row) {
    for (std::size_t i = 0; i < list.size(); ++i) {
        if (list[i] == row) return static_cast<int>(i);
    }
    return NO_VARIANT;
}

// Row `row` of `rows` has this name and bound.
template <typename Rows>
constexpr bool row_is(const Rows& rows, std::size_t row, std::string_view name, int bound) {
    return row < rows.size() && std::string_view(rows[row].name) == name && rows[row].bound == bound;
}

// The same for a table of words.
template <typename Words>
constexpr bool word_is(const Words& words, std::size_t row, std::string_view word, int bound) {
    return row < words.size() && std::string_view(words[row].word) == word && words[row].bound == bound;
}

// The number of rows from `first` to the end of `rows` that carry a variant.
template <typename Rows>
constexpr int rows_with_variants(const Rows& rows, std::size_t first, std::size_t last) {
    int n = 0;
    for (std::size_t i = first; i <= last && i < rows.size(); ++i) {
        if (rows[i].variant != NO_VARIANT) ++n;
    }
    return n;
}

}  // namespace data
