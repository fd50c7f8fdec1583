// Many seeded rolls against the tables' chances. With 20000 rolls one
// percentage point is more than three standard deviations for every chance
// in these tables, so a tolerance of 1.5 points fails only on a real fault
// (a wrong bound, an off-by-one lookup, a biased draw).
#include <gtest/gtest.h>

#include <array>

#include "data/gems.h"
#include "data/jewellery.h"
#include "support/test_session.h"
#include "treasure/gems.h"

namespace {

constexpr int ROLLS = 20000;
constexpr double TOLERANCE = 1.5;  // percentage points

double percent(int hits) { return 100.0 * hits / ROLLS; }

TEST(GemStatistics, BandsFollowTheirChancesAndValuesStayInRange) {
    test::TestSession ts("/tmp", 4321);
    treasure::ConsoleDraws draws(ts.con());
    const std::array<double, 6> chance = {25, 25, 20, 20, 9, 1};
    std::array<int, 6> hits{};
    for (int i = 0; i < ROLLS; ++i) {
        treasure::GemRoll gem = treasure::roll_gem(draws);
        ASSERT_TRUE(gem.band >= 0 && gem.band <= 5) << gem.band;
        ++hits[static_cast<std::size_t>(gem.band)];
        ASSERT_GE(gem.value, 1);
        ASSERT_LE(gem.value, 2000000);
    }
    for (std::size_t b = 0; b < chance.size(); ++b) {
        EXPECT_NEAR(percent(hits[b]), chance[b], TOLERANCE) << "band " << b;
    }
}

TEST(JewelleryStatistics, MaterialsFollowTheirChancesAndValuesFitTheirDice) {
    test::TestSession ts("/tmp", 777);
    treasure::ConsoleDraws draws(ts.con());
    const std::array<double, 7> chance = {10, 10, 20, 10, 20, 20, 10};
    std::array<int, 7> hits{};
    std::int32_t lowest = 1 << 30, highest = 0;
    for (int i = 0; i < ROLLS; ++i) {
        treasure::JewelleryRoll piece = treasure::roll_jewellery(draws);
        ASSERT_TRUE(piece.material >= 0 && piece.material <= 6) << piece.material;
        ++hits[static_cast<std::size_t>(piece.material)];
        const auto& m = data::jewellery_materials[static_cast<std::size_t>(piece.material)];
        const std::int32_t unit = m.multiplier * 10;
        EXPECT_EQ(piece.value % unit, 0) << m.name << " " << piece.value;
        EXPECT_GE(piece.value, unit * m.dice_count) << m.name;
        EXPECT_LE(piece.value, unit * m.dice_count * m.die_size) << m.name;
        EXPECT_EQ(unit, piece.material <= 3 ? 100 : 1000) << m.name;
        lowest = std::min(lowest, piece.value);
        highest = std::max(highest, piece.value);
    }
    for (std::size_t k = 0; k < chance.size(); ++k) {
        EXPECT_NEAR(percent(hits[k]), chance[k], TOLERANCE) << data::jewellery_materials[k].name;
    }
    EXPECT_EQ(lowest, 100);
    EXPECT_EQ(highest, 12000);
}

}  // namespace
