// Height and weight by race and sex. Rows are indexed race + 7 x sex; the
// thresholds of a d100 draw (0-99) are per race: below the low one the
// character is shorter (lighter) than the base, at or above the high one
// taller (heavier).
#pragma once

#include <array>
#include <cstdint>

namespace data {

inline constexpr int PHYSIQUE_RACES = 7;

struct Thresholds {
    std::int16_t low;
    std::int16_t high;
};

struct HeightRow {
    std::int16_t base;       // inches
    std::int16_t low_die;    // one die subtracted
    std::int16_t high_die;   // one die added
};

inline constexpr std::array<Thresholds, PHYSIQUE_RACES> height_thresholds = {{
    {15, 81}, {10, 81}, {20, 86}, {35, 91}, {10, 91}, {45, 76}, {20, 81},
}};

inline constexpr std::array<HeightRow, 2 * PHYSIQUE_RACES> height_table = {{
    // male: DWARF, ELF, GNOME, HALF-ELF, HALFLING, HALF-ORC, HUMAN
    {48, 4, 6}, {60, 4, 6}, {42, 3, 3}, {66, 6, 6}, {36, 3, 6}, {66, 4, 4}, {72, 12, 12},
    // female
    {46, 4, 4}, {54, 4, 6}, {39, 3, 3}, {62, 6, 6}, {33, 3, 3}, {62, 3, 3}, {66, 6, 8},
}};

inline constexpr std::array<Thresholds, PHYSIQUE_RACES> weight_thresholds = {{
    {20, 66}, {15, 91}, {20, 76}, {20, 86}, {10, 51}, {30, 56}, {25, 76},
}};

inline constexpr std::array<std::int16_t, 2 * PHYSIQUE_RACES> weight_base = {
    150, 100, 80, 130, 60, 150, 175,  // male
    120, 80, 75, 100, 50, 120, 130,   // female
};
// The adjustments: a number of dice of a die size, subtracted or added.
inline constexpr std::array<std::int16_t, 2 * PHYSIQUE_RACES> weight_minus_dice = {
    2, 1, 2, 1, 2, 2, 3,
    2, 1, 1, 1, 2, 3, 3,
};
inline constexpr std::array<std::int16_t, 2 * PHYSIQUE_RACES> weight_minus_die = {
    8, 10, 4, 20, 4, 8, 12,
    8, 10, 8, 12, 4, 6, 10,
};
inline constexpr std::array<std::int16_t, 2 * PHYSIQUE_RACES> weight_plus_dice = {
    2, 1, 2, 1, 2, 4, 5,
    2, 2, 1, 2, 2, 4, 4,
};
inline constexpr std::array<std::int16_t, 2 * PHYSIQUE_RACES> weight_plus_die = {
    12, 20, 6, 20, 6, 10, 12,
    10, 6, 8, 8, 4, 8, 12,
};

// --- Compile-time checks ------------------------------------------------------

static_assert(height_table[6].base - height_table[6].low_die == 60);   // a human male: 60 ...
static_assert(height_table[6].base + height_table[6].high_die == 84);  // ... to 84 inches
static_assert(height_table[7 + 6].base == 66 && height_table[7 + 6].high_die == 8);
static_assert(weight_base[6] == 175 && weight_minus_dice[6] == 3 && weight_plus_dice[6] == 5);
static_assert(weight_base[7 + 5] == 120 && weight_minus_dice[7 + 5] == 3 && weight_minus_die[7 + 5] == 6);

constexpr bool thresholds_in_order() {
    for (std::size_t r = 0; r < PHYSIQUE_RACES; ++r) {
        if (!(0 < height_thresholds[r].low && height_thresholds[r].low < height_thresholds[r].high &&
              height_thresholds[r].high <= 100)) {
            return false;
        }
        if (!(0 < weight_thresholds[r].low && weight_thresholds[r].low < weight_thresholds[r].high &&
              weight_thresholds[r].high <= 100)) {
            return false;
        }
    }
    return true;
}
static_assert(thresholds_in_order());

// No one ends at or below nothing.
constexpr bool lightest_and_shortest_above_zero() {
    for (std::size_t i = 0; i < height_table.size(); ++i) {
        if (height_table[i].base - height_table[i].low_die <= 0) return false;
        if (weight_base[i] - weight_minus_dice[i] * weight_minus_die[i] <= 0) return false;
    }
    return true;
}
static_assert(lightest_and_shortest_above_zero());

static_assert(height_table[13].base == 66 && weight_plus_die[13] == 12 && weight_minus_die[13] == 10);
static_assert(height_thresholds[6].low == 20 && weight_thresholds[6].high == 76);

}  // namespace data
