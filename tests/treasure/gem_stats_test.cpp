// Many seeded rolls against the rulebook's chances, row by row. The expected
// shares are written here from the rules, not read from the tables, so a
// bound moved by a single point (gem band 50 to 51, a jewellery kind 12 to
// 13) fails: with 200000 rolls a point is more than twice the tolerance that
// test::expect_shares derives from the sample size, on every row.
#include <gtest/gtest.h>

#include <array>

#include "data/gems.h"
#include "data/jewellery.h"
#include "support/frequency.h"
#include "support/test_session.h"
#include "treasure/gems.h"

namespace {

constexpr long ROLLS = 200000;

TEST(GemStatistics, BandsFollowTheirChancesAndValuesStayInRange) {
    test::TestSession ts("/tmp", 4321);
    draws::GeneratorDraws draws(ts.con().random);
    const std::array<double, 6> chance = {25, 25, 20, 20, 9, 1};
    std::array<long, 6> hits{};
    for (long i = 0; i < ROLLS; ++i) {
        treasure::GemRoll gem = treasure::roll_gem(draws);
        ASSERT_TRUE(gem.band >= 0 && gem.band <= 5) << gem.band;
        ++hits[static_cast<std::size_t>(gem.band)];
        ASSERT_GE(gem.value, 1);
        ASSERT_LE(gem.value, 2000000);
    }
    test::expect_shares(hits, chance, ROLLS, [](std::size_t b) { return "band " + std::to_string(b); });
}

TEST(JewelleryStatistics, MaterialsFollowTheirChancesAndValuesFitTheirDice) {
    test::TestSession ts("/tmp", 777);
    draws::GeneratorDraws draws(ts.con().random);
    const std::array<double, 7> chance = {10, 10, 20, 10, 20, 20, 10};
    std::array<long, 7> hits{};
    std::int32_t lowest = 1 << 30, highest = 0;
    for (long i = 0; i < ROLLS; ++i) {
        treasure::JewelleryRoll piece = treasure::roll_jewellery(draws);
        ASSERT_TRUE(piece.material >= 0 && piece.material <= 6) << piece.material;
        ++hits[static_cast<std::size_t>(piece.material)];
        const auto& m = data::jewellery_materials[static_cast<std::size_t>(piece.material)];
        const std::int32_t unit = m.multiplier * 10;
        ASSERT_EQ(piece.value % unit, 0) << m.name << " " << piece.value;
        ASSERT_GE(piece.value, unit * m.dice_count) << m.name;
        ASSERT_LE(piece.value, unit * m.dice_count * m.die_size) << m.name;
        ASSERT_EQ(unit, piece.material <= 3 ? 100 : 1000) << m.name;
        lowest = std::min(lowest, piece.value);
        highest = std::max(highest, piece.value);
    }
    test::expect_shares(hits, chance, ROLLS, [](std::size_t k) { return data::jewellery_materials[k].name; });
    EXPECT_EQ(lowest, 100);
    EXPECT_EQ(highest, 12000);
}

TEST(JewelleryStatistics, KindsFollowTheirChances) {
    test::TestSession ts("/tmp", 99);
    draws::GeneratorDraws draws(ts.con().random);
    // ANKLET 2, ARM BAND 4, BELT 3, BOX 3, BRACELET 4, ... TIARA 1, in the
    // order of the kinds.
    const std::array<double, 35> chance = {2, 4, 3, 3, 4, 3, 2, 4, 1, 1, 3, 2, 1, 2, 1, 1, 2, 1,
                                           5, 2, 5, 2, 3, 2, 3, 6, 7, 3, 5, 1, 9, 1, 2, 3, 1};
    std::array<long, 35> hits{};
    for (long i = 0; i < ROLLS; ++i) ++hits[static_cast<std::size_t>(treasure::roll_jewellery_kind(draws))];
    test::expect_shares(hits, chance, ROLLS, [](std::size_t k) { return data::jewellery_kinds[k].name; });
}

}  // namespace
