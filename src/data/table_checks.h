// Compile-time checks shared by the character generator's rule tables: a
// cumulative bound table must rise at every entry (so every entry can be
// drawn) and end at the top of its draw.
#pragma once

#include <cstddef>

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

}  // namespace data
