// Compile-time checks shared by the rule tables: a cumulative bound table
// must rise at every entry (so every entry can be drawn) and end at the top
// of its draw; lists of texts and of index constants read as the rules have
// them.
#pragma once

#include <array>
#include <cstddef>
#include <string_view>

namespace data {

// Every bound above the one before it, the first above 0, the last `top`.
template <typename Range>
constexpr bool bounds_rise_to(const Range& bounds, int top) {
    int previous = 0;
    int last = -1;
    for (auto b : bounds) {
        if (static_cast<int>(b) <= previous) return false;
        previous = last = static_cast<int>(b);
    }
    return last == top;
}

// Block starts that rise by the given sizes from 0 and end at `total`.
template <typename Starts, typename Sizes>
constexpr bool starts_follow_sizes(const Starts& starts, const Sizes& sizes, int total) {
    if (starts.size() != sizes.size()) return false;
    int next = 0;
    for (std::size_t i = 0; i < starts.size(); ++i) {
        if (static_cast<int>(starts[i]) != next) return false;
        next += static_cast<int>(sizes[i]);
    }
    return next == total;
}

// Every text of a list, in index order.
template <typename Text, std::size_t N>
constexpr bool texts_are(const std::array<Text, N>& texts, const std::array<std::string_view, N>& expected) {
    for (std::size_t i = 0; i < N; ++i) {
        if (std::string_view(texts[i]) != expected[i]) return false;
    }
    return true;
}

// Index constants written out in list order run `first`, `first` + 1, ...
template <typename T, std::size_t N>
constexpr bool consecutive(const std::array<T, N>& constants, int first) {
    for (std::size_t i = 0; i < N; ++i) {
        if (static_cast<int>(constants[i]) != first + static_cast<int>(i)) return false;
    }
    return true;
}

}  // namespace data
