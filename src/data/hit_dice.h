// Hit dice by class index: the die rolled per level, how many levels roll
// it, and the fixed hit points of each level above them.
#pragma once

#include <array>
#include <cstdint>

namespace data {

inline constexpr std::array<std::int16_t, 12> hit_die_sides = {8, 8, 10, 10, 8, 4, 4, 6, 6, 4, 12, 12};
inline constexpr std::array<std::int16_t, 12> hit_die_levels = {9, 14, 9, 9, 10, 11, 10, 10, 15, 17, 10, 8};
inline constexpr std::array<std::int16_t, 12> hit_points_above = {2, 0, 3, 3, 2, 1, 1, 2, 0, 0, 3, 4};

// A cavalier's first level: one ten-sided die plus this bonus (4 to 13), and
// its constitution adjustment.
inline constexpr int CAVALIER_FIRST_BONUS = 3;
inline constexpr int CAVALIER_FIRST_DIE = 10;

static_assert(hit_die_sides[2] == 10 && hit_die_levels[2] == 9 && hit_points_above[2] == 3);     // FIGHTER
static_assert(hit_die_sides[9] == 4 && hit_die_levels[9] == 17 && hit_points_above[9] == 0);     // MONK
static_assert(hit_die_sides[11] == 12 && hit_die_levels[11] == 8 && hit_points_above[11] == 4);  // BARBARIAN

}  // namespace data
