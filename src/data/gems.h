// Gem rule data: value bands, base values, sizes and names.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "draws/percent.h"

namespace data {

// Percentile bounds of the six value bands. A gem of band b starts at
// gem_base_values[b + GEM_BAND_BASE_OFFSET].
inline constexpr std::array<std::int8_t, 6> gem_bands = {25, 50, 70, 90, 99, 100};
inline constexpr auto gem_band_entries = draws::percent_entries(gem_bands);
inline constexpr int GEM_BAND_BASE_OFFSET = 2;

// Gold-piece values a gem can step up or down through.
inline constexpr std::array<std::int32_t, 15> gem_base_values = {
    1, 5, 10, 50, 100, 500, 1000, 5000, 10000, 25000, 50000, 100000, 250000, 500000, 1000000,
};
inline constexpr int GEM_TOP_INDEX = static_cast<int>(gem_base_values.size()) - 1;

inline constexpr std::array<std::string_view, 6> gem_sizes = {
    "VERY SMALL", "SMALL", "MEDIUM", "LARGE", "VERY LARGE", "HUGE",
};

// The names, as six contiguous name bands from the cheapest stones to the
// dearest. A name may stand in two bands when the stone comes in a cheap and a
// dear colour.
inline constexpr std::array<std::string_view, 55> gem_names = {
    // band 0: ornamental stones
    "AZURITE", "BANDED AGATE", "BLUE QUARTZ", "EYE AGATE", "HEMATITE", "LAPIS LAZULI", "MALACHITE",
    "OBSIDIAN", "TIGER EYE AGATE", "TURQUOISE",
    // band 1: semi-precious stones
    "BLOODSTONE", "CARNELIAN", "CHALCEDONY", "CHRYSOPRASE", "CITRINE", "JASPER", "MOONSTONE", "ONYX",
    "ROCK CRYSTAL", "SARDONYX", "SMOKY QUARTZ", "STAR ROSE QUARTZ", "ZIRCON",
    // band 2: fancy stones
    "AMBER", "ALEXANDRITE", "AMETHYST", "CHRYSOBERYL", "CHRYSOLITE", "CORAL", "GARNET", "JADE", "JET",
    "PEARL", "SPINEL", "TOURMALINE",
    // band 3: dear fancy stones
    "AQUAMARINE", "GARNET", "BLACK PEARL", "PERIDOT", "SPINEL", "TOPAZ",
    // band 4: precious stones
    "BLACK OPAL", "EMERALD", "FIRE OPAL", "OPAL", "ORIENTAL AMETHYST", "ORIENTAL TOPAZ", "SAPPHIRE",
    "STAR RUBY", "STAR SAPPHIRE",
    // band 5: jewels
    "BLACK SAPPHIRE", "DIAMOND", "JACINTH", "ORIENTAL EMERALD", "RUBY",
};

struct GemNameBand {
    std::int16_t first;  // first row in gem_names
    std::int16_t rows;
};

inline constexpr std::array<GemNameBand, 6> gem_name_bands = {{
    {0, 10}, {10, 13}, {23, 12}, {35, 6}, {41, 9}, {50, 5},
}};

// --- Compile-time checks ------------------------------------------------------

static_assert(draws::bounds_rise_to_100(gem_bands));
static_assert(gem_bands.size() + GEM_BAND_BASE_OFFSET <= gem_base_values.size());

constexpr bool gem_name_bands_tile_the_names() {
    int next = 0;
    for (const auto& band : gem_name_bands) {
        if (band.first != next || band.rows < 1) return false;
        next += band.rows;
    }
    return next == static_cast<int>(gem_names.size());
}
static_assert(gem_name_bands_tile_the_names());

constexpr bool rising(const std::array<std::int32_t, 15>& values) {
    for (std::size_t i = 1; i < values.size(); ++i) {
        if (values[i] <= values[i - 1]) return false;
    }
    return true;
}
static_assert(rising(gem_base_values));

}  // namespace data
