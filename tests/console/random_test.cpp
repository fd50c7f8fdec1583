// The generator's draws are independent of one another: small dice, whose
// remainders read the low bits of a draw, and consecutive draws.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <type_traits>

#include "draws/draws.h"
#include "draws/random.h"
#include "support/generator_draws.h"
#include "support/frequency.h"

namespace {

constexpr long SUMS = 2000000;
constexpr long PAIRS = 1000000;

// What a generator must not be: a 32-bit linear congruential one whose draw
// is bits 16-30 of its state. Its small remainders repeat with a short period.
class TruncatedLcg {
public:
    explicit TruncatedLcg(std::uint32_t seed) : state_(seed) {}
    int draw() {
        state_ = state_ * 214013u + 2531011u;
        return static_cast<int>((state_ >> 16) & 0x7FFFu);
    }

private:
    std::uint32_t state_;
};

struct Serial {
    const char* what;
    test::SerialTally tally;
};

// 3d4 sums (two million), pairs of d4 and pairs of d8 (a million each), with
// random_below's rule: a draw's remainder.
template <typename Generator>
std::vector<Serial> serial_tallies(Generator& g) {
    auto below = [&g](int n) { return g.draw() % n; };
    return {{"sums of 3d4", test::tally_sums(below, 3, 4, SUMS)},
            {"pairs of d4", test::tally_pairs(below, 4, PAIRS)},
            {"pairs of d8", test::tally_pairs(below, 8, PAIRS)}};
}

// The steps and output are PCG32's: from the published generator's own
// example (initial state 42, sequence 54) come its published first outputs.
TEST(Random, StepsAndOutputAreThoseOfPcg32) {
    const std::uint64_t increment = (54u << 1u) | 1u;
    std::uint64_t state = draws::Random::seeded_state(42, increment);
    for (std::uint32_t published : {0xa15c02b7u, 0x7b47f409u, 0xba1d3330u, 0x83d2f293u, 0xbfa4784bu, 0xcbed606eu}) {
        EXPECT_EQ(draws::Random::output(state), published);
        state = draws::Random::advance(state, increment);
    }
}

// A draw is the top 15 bits of an output; a seed starts the same draws on
// every machine, and neighbouring seeds part at once.
TEST(Random, ADrawIsTheTopOfAnOutputAndASeedRepeatsItsDraws) {
    draws::Random a, b;
    a.seed(7);
    b.seed(7);
    for (int i = 0; i < 100; ++i) ASSERT_EQ(a.draw(), static_cast<int>(b.next() >> 17u));
    EXPECT_EQ(a.state(), b.state());
    draws::Random first;
    first.seed(0);
    EXPECT_EQ(first.draw(), static_cast<int>(draws::Random::output(draws::Random::seeded_state(0)) >> 17u));
    int same = 0;
    for (std::uint32_t seed = 0; seed < 1000; ++seed) {
        draws::Random x, y;
        x.seed(seed);
        y.seed(seed + 1);
        if (x.draw() == y.draw()) ++same;
    }
    EXPECT_LT(same, 5);
}

TEST(RandomSerial, SmallDiceAndConsecutiveDrawsAreIndependent) {
    for (std::uint32_t seed : {1234u, 1u, 0xFFFFu}) {
        draws::Random random;
        random.seed(seed);
        for (const Serial& s : serial_tallies(random)) {
            SCOPED_TRACE(std::string(s.what) + ", seed " + std::to_string(seed));
            test::expect_serial(s.tally);
        }
    }
}

// The same judges find both faults of the truncated congruential generator:
// its 3d4 sums stray beyond the bound of a cell, and its pairs, repeating
// one short period, come out far too even.
TEST(RandomSerial, TheJudgesRejectATruncatedCongruentialGenerator) {
    for (std::uint32_t seed : {1234u, 1u, 0xFFFFu}) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        TruncatedLcg lcg(seed);
        const std::vector<Serial> tallies = serial_tallies(lcg);
        EXPECT_GT(test::worst_share_excess(tallies[0].tally.counts, tallies[0].tally.percent, tallies[0].tally.trials),
                  1.5);
        EXPECT_LT(test::chi_square_sigmas(tallies[1].tally), -test::FREQUENCY_SIGMAS);
        EXPECT_LT(test::chi_square_sigmas(tallies[2].tally), -test::FREQUENCY_SIGMAS);
    }
}

// The state `count` steps of the generator on, in as many rounds as count
// has bits: the steps' multiplier and increment are squared up from one
// step's.
constexpr std::uint64_t advance_by(std::uint64_t state, std::uint64_t count) {
    std::uint64_t multiplier = draws::Random::MULTIPLIER, increment = draws::Random::INCREMENT;
    std::uint64_t total_multiplier = 1, total_increment = 0;
    for (; count != 0; count >>= 1u) {
        if (count & 1u) {
            total_multiplier *= multiplier;
            total_increment = total_increment * multiplier + increment;
        }
        increment *= multiplier + 1;
        multiplier *= multiplier;
    }
    return total_multiplier * state + total_increment;
}

// The draw a generator standing at `state` makes next.
int draw_at(std::uint64_t state) { return static_cast<int>(draws::Random::output(state) >> 17u); }

// Steps taken at once land where drawing them would, and the whole period
// of 2^64 steps comes back to the start.
TEST(RandomPeriod, StepsAtOnceLandWhereTheDrawsWould) {
    for (std::uint64_t count : {0u, 1u, 2u, 3u, 7u, 20u, 64u, 1000u}) {
        draws::Random drawn, start;
        drawn.seed(77);
        start.seed(77);
        for (std::uint64_t i = 0; i < count; ++i) drawn.draw();
        const std::uint64_t skipped = advance_by(start.state(), count);
        EXPECT_EQ(skipped, drawn.state()) << count;
        EXPECT_EQ(draw_at(skipped), drawn.draw()) << count;
    }
    draws::Random r;
    r.seed(5);
    const std::uint64_t start = r.state();
    std::uint64_t state = advance_by(start, ~std::uint64_t{0});
    state = draws::Random::advance(state);
    EXPECT_EQ(state, start);
    state = advance_by(state, 1u << 30);
    state = advance_by(state, 3u << 30);
    EXPECT_EQ(state, advance_by(start, std::uint64_t{1} << 32));
}

// with_held draws a generator's draws on a held copy and puts the generator
// where the copy stands; other draws are drawn on themselves.
TEST(WithHeld, DrawsOnAHeldCopyOnlyOfAGenerator) {
    test::SameSeedDraws d(31);
    const auto three = [](auto& source) {
        return source.roll_die(6) * 100 + source.random_below(10) * 10 + source.roll_die(4);
    };
    bool on_held = false;
    const int held = draws::with_held(d.on_the_generator, [&](auto& source) {
        on_held = std::is_same_v<decltype(source), draws::HeldDraws&>;
        return three(source);
    });
    EXPECT_TRUE(on_held);
    const int through = draws::with_held(d.through_the_source, [&](auto& source) {
        on_held = std::is_same_v<decltype(source), draws::HeldDraws&>;
        return three(source);
    });
    EXPECT_FALSE(on_held);
    EXPECT_EQ(held, through);
    EXPECT_EQ(d.fast.state(), d.slow.state());
    draws::with_held(d.on_the_generator, [](auto& source) { source.roll_die(20); });
    d.slow.draw();
    EXPECT_EQ(d.fast.state(), d.slow.state());
}

}  // namespace
