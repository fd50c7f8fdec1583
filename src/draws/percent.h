// Percentile tables: cumulative upper bounds of a d100 roll, rising to 100 in
// the last entry. A draw r of 0-99 takes the first entry whose bound is
// greater than r. Two layouts: bounds alone (the result is the entry's
// index) and bound/value pairs (the result is the value).
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

namespace draws {

// Index of the entry that draw `r` (0-99) takes.
constexpr int percent_lookup(std::span<const std::int8_t> bounds, int r) {
    for (std::size_t i = 0; i < bounds.size(); ++i) {
        if (bounds[i] > r) return static_cast<int>(i);
    }
    return static_cast<int>(bounds.size()) - 1;  // unreachable for a table ending in 100
}

// The value byte of the pair that draw `r` takes; `pairs` holds bound, value, bound, value...
constexpr int percent_lookup_pairs(std::span<const std::int8_t> pairs, int r) {
    for (std::size_t i = 0; i + 1 < pairs.size(); i += 2) {
        if (pairs[i] > r) return pairs[i + 1];
    }
    return pairs[pairs.size() - 1];
}

// The same lookup for rows of structs: `bound` picks the bound out of a row.
template <typename Rows, typename Bound>
constexpr int percent_lookup_rows(const Rows& rows, Bound bound, int r) {
    int index = 0;
    for (const auto& row : rows) {
        if (static_cast<int>(bound(row)) > r) return index;
        ++index;
    }
    return index - 1;  // unreachable for a table ending in 100
}

// The entry each draw 0-99 takes, laid out once for a table that is read
// thousands of times a run: its lookup is then one load, with no branch on
// the draw to guess wrong.
using PercentEntries = std::array<std::uint8_t, 100>;

constexpr PercentEntries percent_entries(std::span<const std::int8_t> bounds) {
    PercentEntries entries{};
    for (int r = 0; r < 100; ++r) entries[static_cast<std::size_t>(r)] = static_cast<std::uint8_t>(percent_lookup(bounds, r));
    return entries;
}

template <typename Rows, typename Bound>
constexpr PercentEntries percent_entries(const Rows& rows, Bound bound) {
    PercentEntries entries{};
    for (int r = 0; r < 100; ++r) {
        entries[static_cast<std::size_t>(r)] = static_cast<std::uint8_t>(percent_lookup_rows(rows, bound, r));
    }
    return entries;
}

// Compile-time checks for rule tables: bounds never fall and end at 100.
template <typename Range>
constexpr bool bounds_rise_to_100(const Range& bounds) {
    int previous = 0;
    int last = -1;
    for (auto b : bounds) {
        if (static_cast<int>(b) < previous || static_cast<int>(b) > 100) return false;
        previous = last = static_cast<int>(b);
    }
    return last == 100;
}

// The same for rows of structs, `bound` picking the bound out of a row,
// ending at `top` (a table read with a smaller draw).
template <typename Range, typename Bound>
constexpr bool rows_rise_to(const Range& rows, Bound bound, int top) {
    int previous = 0;
    int last = -1;
    for (const auto& row : rows) {
        int b = static_cast<int>(bound(row));
        if (b < previous || b > top) return false;
        previous = last = b;
    }
    return last == top;
}

template <typename Range, typename Bound>
constexpr bool rows_rise_to_100(const Range& rows, Bound bound) {
    return rows_rise_to(rows, bound, 100);
}

}  // namespace draws
