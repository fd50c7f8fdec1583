/*
 * Pins the gem and jewellery tables to expected contents, in full or by sampled rows. Gem names
 * sit in one flat list that a band table slices by start index and row count, so a wrong slice
 * also upsets the tests that look names up by band. Base values are reached through a fixed offset
 * from the band number and jewellery rows by position, so reordering rows can fail here too.
 */
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

#include "data/gems.h"
#include "data/jewellery.h"

namespace {

// Reads the half-open range from first to first + rows, indexes 10 to 22 for band 1. The set drops
// repeats, so its size falls below rows when a band lists a name twice.
std::set<std::string> names_of_band(int band) {
    const auto& b = data::gem_name_bands[static_cast<std::size_t>(band)];
    std::set<std::string> names;
    for (int i = b.first; i < b.first + b.rows; ++i) names.insert(std::string(data::gem_names[static_cast<std::size_t>(i)]));
    return names;
}

TEST(GemData, NameBandsHaveTheirSizes) {
    const int rows[] = {10, 13, 12, 6, 9, 5};
    // Each start is the sum of the row counts before it, 10 + 13 = 23 for band 2. A changed count
    // therefore moves every later start.
    const int first[] = {0, 10, 23, 35, 41, 50};
    for (int b = 0; b < 6; ++b) {
        EXPECT_EQ(data::gem_name_bands[static_cast<std::size_t>(b)].rows, rows[b]) << b;
        EXPECT_EQ(data::gem_name_bands[static_cast<std::size_t>(b)].first, first[b]) << b;
    }
}

TEST(GemData, NamedStonesStandInTheirBands) {
    const std::multimap<int, std::string> expected = {
        {0, "AZURITE"},    {0, "BANDED AGATE"}, {0, "TURQUOISE"},     {1, "BLOODSTONE"}, {1, "MOONSTONE"},
        {1, "ZIRCON"},     {1, "JASPER"},       {2, "AMBER"},         {2, "PEARL"},      {2, "TOURMALINE"},
        {2, "AMETHYST"},   {2, "SPINEL"},       {2, "GARNET"},        {3, "AQUAMARINE"}, {3, "TOPAZ"},
        {3, "BLACK PEARL"}, {3, "SPINEL"},      {3, "GARNET"},        {4, "BLACK OPAL"}, {4, "EMERALD"},
        {4, "STAR SAPPHIRE"}, {5, "BLACK SAPPHIRE"}, {5, "DIAMOND"},  {5, "RUBY"},
    };
    for (const auto& [band, name] : expected) {
        EXPECT_EQ(names_of_band(band).count(name), 1u) << name << " in band " << band;
    }
}

TEST(GemData, NamesAreUpperCaseAndDistinctWithinABand) {
    std::map<std::string, int> bands_holding;
    for (int b = 0; b < 6; ++b) {
        const auto& band = data::gem_name_bands[static_cast<std::size_t>(b)];
        EXPECT_EQ(names_of_band(b).size(), static_cast<std::size_t>(band.rows)) << "a name twice in band " << b;
        for (const auto& name : names_of_band(b)) ++bands_holding[name];
    }
    for (std::string_view name : data::gem_names) {
        const std::string n(name);
        EXPECT_FALSE(n.empty());
        for (char c : n) EXPECT_TRUE((c >= 'A' && c <= 'Z') || c == ' ') << n;
        // Two is the limit because SPINEL and GARNET each stand in both band 2 and band 3.
        EXPECT_LE(bands_holding[n], 2) << n;
    }
}

TEST(GemData, BandsStartAtTheirBaseValues) {
    const std::int32_t base[] = {10, 50, 100, 500, 1000, 5000};
    for (int b = 0; b < 6; ++b) {
        // The offset skips values lower than band 0's 10; the table itself begins at 1.
        EXPECT_EQ(data::gem_base_values[static_cast<std::size_t>(b + data::GEM_BAND_BASE_OFFSET)], base[b]) << b;
    }
    EXPECT_EQ(data::gem_base_values.front(), 1);
    EXPECT_EQ(data::gem_base_values.back(), 1000000);
}

TEST(JewelleryData, MaterialsRollTheirDice) {
    struct Row {
        const char* name;
        int bound, dice, sides, unit;
    } rows[] = {
        {"SILVER", 10, 1, 10, 100},           {"SILVER & GOLD", 20, 2, 6, 100},    {"GOLD", 40, 3, 6, 100},
        {"PLATINUM", 50, 5, 6, 100},          {"BEJEWELLED SILVER", 70, 1, 6, 1000},
        {"BEJEWELLED GOLD", 90, 2, 4, 1000}, {"BEJEWELLED PLATINUM", 100, 2, 6, 1000},
    };
    for (std::size_t i = 0; i < std::size(rows); ++i) {
        const auto& m = data::jewellery_materials[i];
        EXPECT_EQ(m.name, rows[i].name);
        EXPECT_EQ(m.bound, rows[i].bound) << rows[i].name;
        EXPECT_EQ(m.dice_count, rows[i].dice) << rows[i].name;
        EXPECT_EQ(m.die_size, rows[i].sides) << rows[i].name;
        // The table holds the multiplier divided by the scale, so it is scaled back up before
        // comparing with 100 or 1000.
        EXPECT_EQ(m.multiplier * data::JEWELLERY_MULTIPLIER_SCALE, rows[i].unit) << rows[i].name;
    }
}

TEST(JewelleryData, KindsKeepTheirListedOrderAndBounds) {
    // The sampled rows show that the order is not alphabetical: ORB follows PIN. Sorting the table
    // would break these positions.
    struct Spot {
        std::size_t row;
        const char* name;
        int bound;
    } spots[] = {
        {0, "ANKLET", 2}, {8, "CHALICE", 26}, {18, "EARRING", 45}, {28, "PIN", 83},
        {29, "ORB", 84},  {30, "RING", 93},   {34, "TIARA", 100},
    };
    for (const auto& s : spots) {
        EXPECT_EQ(data::jewellery_kinds[s.row].name, s.name);
        EXPECT_EQ(data::jewellery_kinds[s.row].bound, s.bound) << s.name;
    }
}

}  // namespace
