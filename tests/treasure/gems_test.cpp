/*
 * Checks gem and jewellery rolling against scripted dice, where the script fixes each result and
 * the order and range of the draws, and a script with draws left over fails the test. A table of
 * cases covers a single gem's band and value. A fixture lists several pieces into one request and
 * compares the composed text, the totals and the remaining count. One further test compares lists
 * drawn directly on a seeded generator with lists drawn number by number through the virtual
 * functions.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/gems.h"
#include "dialogs/treasure_menu.h"
#include "support/compose.h"
#include "support/generator_draws.h"
#include "support/scripted_draws.h"
#include "support/test_session.h"
#include "treasure/gems.h"
#include "treasure/treasure_request.h"

namespace {

using test::below;
using test::d10s;
using test::die;
using test::Draw;

// One gem and its script. The expected band is the one first rolled, even when the d10s then move
// the value far along the scale.
struct GemCase {
    const char* what;
    std::vector<Draw> script;  // the band draw, then the d10s and their follow-up dice
    int band;
    std::int32_t value;
};

// Percentile draws that land in each band: 0-24, 25-49, 50-69, 70-89, 90-98, 99.
constexpr int BAND0 = 0, BAND1 = 30, BAND2 = 60, BAND3 = 80, BAND4 = 95, BAND5 = 99;

// A d10 of 4 to 8 keeps the value, a 2 doubles it, a 3 adds a d6 of tenths and a 9 takes off a d4
// of tenths: 100 GP with a 3 and then a 4 is 140. A 1 steps up the value scale and a 10 steps
// down, each followed by another d10. From 10 GP seven steps up end at 25000, and the eighth 1
// only uses a draw. After a step up a 9 or 10 is rolled again, and after a step down a 1 is.
const GemCase gem_cases[] = {
    {"band 0 kept", std::vector{below(100, BAND0)} + d10s({4}), 0, 10},
    {"last draw of band 0", std::vector{below(100, 24)} + d10s({8}), 0, 10},
    {"first draw of band 1", std::vector{below(100, 25)} + d10s({5}), 1, 50},
    {"last draw of band 4", std::vector{below(100, 98)} + d10s({6}), 4, 1000},
    {"band 5 is the top draw", std::vector{below(100, BAND5)} + d10s({7}), 5, 5000},
    {"a 2 doubles", std::vector{below(100, BAND1)} + d10s({2}), 1, 100},
    {"a 3 raises by tenths", std::vector{below(100, BAND2)} + d10s({3}) + std::vector{die(6, 4)}, 2, 140},
    {"a 9 lowers by tenths", std::vector{below(100, BAND3)} + d10s({9}) + std::vector{die(4, 3)}, 3, 350},
    {"a 1 steps up and rolls again", std::vector{below(100, BAND0)} + d10s({1, 2}), 0, 100},
    {"a 9 after a step up rolls again", std::vector{below(100, BAND0)} + d10s({1, 9, 6}), 0, 50},
    {"a 10 after a step up rolls again", std::vector{below(100, BAND0)} + d10s({1, 10, 5}), 0, 50},
    {"a 10 steps down, then a 9 lowers", std::vector{below(100, BAND2)} + d10s({10, 9}) + std::vector{die(4, 2)}, 2, 40},
    {"a 1 after a step down rolls again", std::vector{below(100, BAND0)} + d10s({10, 1, 5}), 0, 5},
    {"at most 7 steps up", std::vector{below(100, BAND0)} + d10s({1, 1, 1, 1, 1, 1, 1, 1, 4}), 0, 25000},
    {"at most 5 steps down", std::vector{below(100, BAND5)} + d10s({10, 10, 10, 10, 10, 10, 4}), 5, 10},
    {"a 1 GP gem keeps its value on a 3",
     std::vector{below(100, BAND0)} + d10s({10, 10, 3}) + std::vector{die(6, 6)}, 0, 1},
    {"a 5 GP gem keeps its value on a 9", std::vector{below(100, BAND0)} + d10s({10, 9}) + std::vector{die(4, 4)}, 0, 5},
    {"a 10 at index 0 sets the flag without a step",
     std::vector{below(100, BAND0)} + d10s({10, 10, 10, 1, 10, 6}), 0, 1},
    {"the top value doubled",
     std::vector{below(100, BAND5)} + d10s({1, 1, 1, 1, 1, 1, 1, 2}), 5, 2000000},
    {"a 1 at the top index rolls again; 9s and 10s too",
     std::vector{below(100, BAND5)} + d10s({1, 1, 1, 1, 1, 1, 1, 1, 9, 10, 3}) + std::vector{die(6, 6)}, 5,
     1600000},
    {"band 4 stepped up once, kept", std::vector{below(100, BAND4)} + d10s({1, 8}), 4, 5000},
};

// GoogleTest finds this by argument-dependent lookup and shows the case's words instead of its raw
// bytes.
void PrintTo(const GemCase& c, std::ostream* os) { *os << c.what; }

class RollGem : public testing::TestWithParam<GemCase> {};

TEST_P(RollGem, GivesBandAndValue) {
    const GemCase& c = GetParam();
    test::ScriptedDraws draws(c.script);
    treasure::GemRoll gem = treasure::roll_gem(draws);
    EXPECT_EQ(gem.band, c.band) << c.what;
    EXPECT_EQ(gem.value, c.value) << c.what;
    // ScriptedDraws itself reports a draw past the end of the script; a roll that stops too early
    // shows only here.
    EXPECT_EQ(draws.left(), 0u) << c.what << ": stopped before the script ended";
}

INSTANTIATE_TEST_SUITE_P(Scripted, RollGem, testing::ValuesIn(gem_cases));

// The nine cases fit band + 2 - size held within 0 to 5: band 3 at size 5 gives 0, and band 5 at
// size 0 gives 7, held to 5.
TEST(GemNameBand, SmallerStonesNameFromDearerBandsWithinRange) {
    struct Case {
        int band, size, name_band;
    } cases[] = {
        {0, 2, 0}, {1, 2, 1}, {0, 0, 2}, {3, 5, 0}, {5, 0, 5}, {0, 5, 0}, {4, 1, 5}, {2, 4, 0}, {5, 3, 4},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(treasure::gem_name_band(c.band, c.size), c.name_band) << c.band << "/" << c.size;
    }
    for (int band = 0; band < 6; ++band) {
        for (int size = 0; size < 6; ++size) {
            int n = treasure::gem_name_band(band, size);
            EXPECT_TRUE(n >= 0 && n <= 5) << band << "/" << size;
        }
    }
}

// --- Listing into a result --------------------------------------------------

class Listing : public testing::Test {
protected:
    // GoogleTest builds a new fixture for each test, so neither the session nor the request
    // carries over.
    test::TestSession ts;
    treasure::TreasureRequest t;

    // Refills the remaining count and clears the total, so one test can list the same request
    // twice. The kind of valuable is left to the caller.
    void request(int count, int detailed) {
        t.item_count = static_cast<std::int16_t>(count);
        t.remaining = static_cast<std::int16_t>(count);
        t.detailed = static_cast<std::int16_t>(detailed);
        t.total_value = 0;
    }
    // The text is read only after buffer_finish. Inside the fixture this name hides
    // test::composed, so the tests write that one with its namespace.
    std::string composed(void (*list)(run::Session&, treasure::TreasureRequest&, treasure::Draws&), test::ScriptedDraws& draws) {
        ts.con().buffer_begin();
        list(ts.s(), t, draws);
        ts.con().buffer_finish();
        return ts.s().buffer.text();
    }
};

// Each stone takes four draws here: band, d10, size, then a name among those of its name band, 12
// for the first stone and 13 for the second.
TEST_F(Listing, DetailedGemsNameEachStoneThenTotal) {
    request(2, 1);
    t.valuable_kind = 0;
    // VERY SMALL (size 0) of band 0 is named from band 2; MEDIUM of band 1 from band 1.
    test::ScriptedDraws draws(std::vector{below(100, 0), die(10, 5), below(6, 0), below(12, 2), below(100, 30),
                                          die(10, 4), below(6, 2), below(13, 5)});
    EXPECT_EQ(composed(test::composed<treasure::list_gems>, draws),
              "VERY SMALL AMETHYST - 10 GP\nMEDIUM JASPER - 50 GP\n\n2 GEMS - TOTAL VALUE 60 GP");
    EXPECT_EQ(draws.left(), 0u);
    EXPECT_EQ(t.remaining, 0);
    EXPECT_EQ(t.item_count, 2);
    EXPECT_EQ(t.total_value, 60);
}

TEST_F(Listing, NameBandIsClampedAtBothEnds) {
    request(2, 1);
    t.valuable_kind = 0;
    // A very small band 5 gem draws among the 5 dearest names, a huge band 0
    // gem among the 10 cheapest.
    test::ScriptedDraws draws(std::vector{below(100, 99), die(10, 5), below(6, 0), below(5, 4), below(100, 0),
                                          die(10, 5), below(6, 5), below(10, 0)});
    EXPECT_EQ(composed(test::composed<treasure::list_gems>, draws),
              "VERY SMALL RUBY - 5000 GP\nHUGE AZURITE - 10 GP\n\n2 GEMS - TOTAL VALUE 5010 GP");
    EXPECT_EQ(draws.left(), 0u);
}

TEST_F(Listing, NameBandFollowsTheBandRolledNotTheValue) {
    request(1, 1);
    t.valuable_kind = 0;
    // Band 0 stepped up to 50 GP is still named as a band 0 gem of its size.
    test::ScriptedDraws draws(std::vector{below(100, 0), die(10, 1), die(10, 5), below(6, 2), below(10, 9)});
    // The 1 lifts 10 GP to 50 and the 5 keeps it. Naming by value would ask for one of band 1's 13
    // names and fail the script, which expects a draw among 10.
    EXPECT_EQ(composed(test::composed<treasure::list_gems>, draws), "MEDIUM TURQUOISE - 50 GP\n\n1 GEMS - TOTAL VALUE 50 GP");
    EXPECT_EQ(draws.left(), 0u);
}

TEST_F(Listing, BriefGemsDrawNoNamesAndPrintNothing) {
    request(2, 0);
    // The marker makes any write to the buffer show in the check below.
    ts.s().buffer.set_text("UNTOUCHED");
    t.valuable_kind = treasure::VALUABLE_GEMS;
    // 10 GP doubled by the 2 is 20, and the band 5 stone adds 5000. With no size or name draw, the
    // second band draw follows at once.
    test::ScriptedDraws draws(std::vector{below(100, 0), die(10, 2), below(100, 99), die(10, 4)});
    dialogs::list_valuables(ts.s(), t, draws);
    EXPECT_EQ(draws.left(), 0u);
    EXPECT_EQ(t.total_value, 5020);
    EXPECT_EQ(t.remaining, 0);
    EXPECT_EQ(ts.s().buffer.text(), "UNTOUCHED");
    for (int line = 1; line <= 25; ++line) EXPECT_EQ(ts.line(line), "") << line;
}

// A brief list rolls its stones on a held copy of the run's generator: the
// same totals as drawing every number through the source, and
// the generator left where that leaves it, for lists long and short.
TEST_F(Listing, BriefListsDrawWhatTheSourceWouldDraw) {
    for (int kind : {0, 1}) {
        for (int count : {1, 2, 7, 40, 100}) {
            for (std::uint32_t seed = 1; seed <= 60; ++seed) {
                test::SameSeedDraws draws(seed);
                t.valuable_kind = static_cast<std::int16_t>(kind);
                request(count, 0);
                test::composed<treasure::list_valuables>(ts.s(), t, draws.on_the_generator);
                const std::int32_t total = t.total_value;
                EXPECT_EQ(t.remaining, 0);
                // The first listing used up the remaining count and left its total, so both are
                // set again before the second.
                request(count, 0);
                test::composed<treasure::list_valuables>(ts.s(), t, draws.through_the_source);
                EXPECT_EQ(total, t.total_value) << kind << " " << count << " " << seed;
                // Equal totals could hide an extra or a missing draw at the end of a list; the
                // generator's state shows it.
                EXPECT_EQ(draws.fast.state(), draws.slow.state()) << kind << " " << count << " " << seed;
            }
        }
    }
}

// One d10 of 7 at 100 GP a pip gives 700, and two sixes at 1000 a pip give 12000. The kind is
// drawn after the value dice of its piece.
TEST_F(Listing, DetailedJewelleryRollsMaterialValueThenKind) {
    request(2, 1);
    t.valuable_kind = 1;
    // Draw 83 falls past PIN (83) onto ORB (84).
    test::ScriptedDraws draws(std::vector{below(100, 0), die(10, 7), below(100, 83), below(100, 99), die(6, 6),
                                          die(6, 6), below(100, 99)});
    EXPECT_EQ(composed(test::composed<treasure::list_jewellery>, draws),
              "SILVER ORB - 700 GP\nBEJEWELLED PLATINUM TIARA - 12000 GP\n\n2 JEWELRY - TOTAL VALUE 12700 GP");
    EXPECT_EQ(draws.left(), 0u);
    EXPECT_EQ(t.remaining, 0);
}

TEST_F(Listing, BriefJewelleryRollsNoKind) {
    request(2, 0);
    t.valuable_kind = treasure::VALUABLE_JEWELLERY;
    // A 1 and a 2 at 100 GP a pip make 300, and two 1s at 1000 make 2000. A kind draw between the
    // pieces would take the 70 meant for the second material and put the script out of step.
    test::ScriptedDraws draws(std::vector{below(100, 10), die(6, 1), die(6, 2), below(100, 70), die(4, 1), die(4, 1)});
    dialogs::list_valuables(ts.s(), t, draws);
    EXPECT_EQ(draws.left(), 0u);
    EXPECT_EQ(t.total_value, 300 + 2000);
    EXPECT_EQ(ts.line(1), "");
}

}  // namespace
