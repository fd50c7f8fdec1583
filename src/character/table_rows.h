// Small helpers the computation steps share to read rule tables safely: a
// score or level outside a table's rows reads the nearest row instead of
// running off the table.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>

#include "character/character.h"

namespace character {

// Row of `value` in a table whose first row serves `first` and which has `rows` rows.
constexpr std::size_t table_row(int value, int first, std::size_t rows) {
    const int row = std::clamp(value - first, 0, static_cast<int>(rows) - 1);
    return static_cast<std::size_t>(row);
}

constexpr std::int16_t narrow(int value) { return static_cast<std::int16_t>(value); }

constexpr std::size_t at(int index) { return static_cast<std::size_t>(index); }

constexpr int score(const Character& c, int ability) { return c.abilities[at(ability)]; }

constexpr int class_at(const Character& c, int slot) { return c.classes[at(slot)]; }
constexpr int level_at(const Character& c, int slot) { return c.levels[at(slot)]; }

// The level in `cls`, 0 when the character has no such class.
constexpr int level_in(const Character& c, int cls) {
    for (int i = 0; i < class_count(c); ++i) {
        if (class_at(c, i) == cls) return level_at(c, i);
    }
    return 0;
}

constexpr int highest_level(const Character& c) {
    int top = 0;
    for (int i = 0; i < class_count(c); ++i) top = std::max(top, level_at(c, i));
    return top;
}

// Appends `value` at the first NONE of a list ended by NONE; false when the list is full.
template <typename List>
constexpr bool append(List& list, int value) {
    for (auto& entry : list) {
        if (entry == NONE) {
            entry = narrow(value);
            return true;
        }
    }
    return false;
}

template <typename List>
constexpr bool contains(const List& list, int value) {
    for (auto entry : list) {
        if (entry == NONE) return false;
        if (entry == value) return true;
    }
    return false;
}

}  // namespace character
