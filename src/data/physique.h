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

    friend constexpr bool operator==(const Thresholds&, const Thresholds&) = default;
};

struct HeightRow {
    std::int16_t base;       // inches
    std::int16_t low_die;    // one die subtracted
    std::int16_t high_die;   // one die added

    friend constexpr bool operator==(const HeightRow&, const HeightRow&) = default;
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

// The weight of one race and sex: base, then the dice and die of what is
// subtracted and of what is added.
struct WeightRow {
    int base, minus_dice, minus_die, plus_dice, plus_die;
    friend constexpr bool operator==(const WeightRow&, const WeightRow&) = default;
};
constexpr WeightRow weight_row(std::size_t i) {
    return {weight_base[i], weight_minus_dice[i], weight_minus_die[i], weight_plus_dice[i], weight_plus_die[i]};
}

// A race's height: thresholds, then male and female base, low die and high die.
constexpr bool height_is(std::size_t race, Thresholds thresholds, HeightRow male, HeightRow female) {
    return height_thresholds[race] == thresholds && height_table[race] == male &&
           height_table[race + PHYSIQUE_RACES] == female;
}
// A race's weight: thresholds, then male and female base, minus dice and die, plus dice and die.
constexpr bool weight_is(std::size_t race, Thresholds thresholds, WeightRow male, WeightRow female) {
    return weight_thresholds[race] == thresholds && weight_row(race) == male &&
           weight_row(race + PHYSIQUE_RACES) == female;
}

static_assert(height_is(0, {15, 81}, {48, 4, 6}, {46, 4, 4}));      // DWARF
static_assert(height_is(1, {10, 81}, {60, 4, 6}, {54, 4, 6}));      // ELF
static_assert(height_is(2, {20, 86}, {42, 3, 3}, {39, 3, 3}));      // GNOME
static_assert(height_is(3, {35, 91}, {66, 6, 6}, {62, 6, 6}));      // HALF-ELF
static_assert(height_is(4, {10, 91}, {36, 3, 6}, {33, 3, 3}));      // HALFLING
static_assert(height_is(5, {45, 76}, {66, 4, 4}, {62, 3, 3}));      // HALF-ORC
static_assert(height_is(6, {20, 81}, {72, 12, 12}, {66, 6, 8}));    // HUMAN

static_assert(weight_is(0, {20, 66}, {150, 2, 8, 2, 12}, {120, 2, 8, 2, 10}));   // DWARF
static_assert(weight_is(1, {15, 91}, {100, 1, 10, 1, 20}, {80, 1, 10, 2, 6}));   // ELF
static_assert(weight_is(2, {20, 76}, {80, 2, 4, 2, 6}, {75, 1, 8, 1, 8}));       // GNOME
static_assert(weight_is(3, {20, 86}, {130, 1, 20, 1, 20}, {100, 1, 12, 2, 8}));  // HALF-ELF
static_assert(weight_is(4, {10, 51}, {60, 2, 4, 2, 6}, {50, 2, 4, 2, 4}));       // HALFLING
static_assert(weight_is(5, {30, 56}, {150, 2, 8, 4, 10}, {120, 3, 6, 4, 8}));    // HALF-ORC
static_assert(weight_is(6, {25, 76}, {175, 3, 12, 5, 12}, {130, 3, 10, 4, 12}));  // HUMAN

static_assert(height_table[6].base - height_table[6].low_die == 60);   // a human male: 60 ...
static_assert(height_table[6].base + height_table[6].high_die == 84);  // ... to 84 inches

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

}  // namespace data
