// The one pseudo-random generator: uniform 15-bit draws, seeded once a run.
//
// PCG32 (the XSH RR output of a 64-bit linear congruential state): every bit
// of its 32-bit output is good, the low ones as well as the high, so the
// remainder that random_below takes of a draw is as fair for a d4 as for a
// d100. A draw is the top 15 bits of one output. The arithmetic is of fixed
// width, so a seed gives the same draws on every machine.
#pragma once

#include <array>
#include <cstdint>

namespace draws {

// 2^32 / n rounded up, wrapping to 0 for 1: the multiplier that gives a
// 15-bit number's remainder by n.
constexpr std::uint32_t reciprocal_of(int n) { return UINT32_MAX / static_cast<std::uint32_t>(n) + 1; }

inline constexpr auto SMALL_RECIPROCALS = [] {
    std::array<std::uint32_t, 129> table{};
    for (int n = 1; n < static_cast<int>(table.size()); ++n) table[static_cast<std::size_t>(n)] = reciprocal_of(n);
    return table;
}();
static_assert(SMALL_RECIPROCALS[1] == 0 && SMALL_RECIPROCALS[100] == 42949673u);

class Random {
public:
    static constexpr std::uint64_t MULTIPLIER = 6364136223846793005u;
    static constexpr std::uint64_t INCREMENT = 1442695040888963407u;

    // The state a seed starts: one step from zero, the seed added, one step
    // more, so that neighbouring seeds part at the first draw.
    static constexpr std::uint64_t seeded_state(std::uint32_t seed, std::uint64_t increment = INCREMENT) {
        return advance(advance(0, increment) + seed, increment);
    }
    static constexpr std::uint64_t advance(std::uint64_t state, std::uint64_t increment = INCREMENT) {
        return state * MULTIPLIER + increment;
    }
    // The 32-bit output of a state: its high bits folded onto the middle and
    // rotated by its top five.
    static constexpr std::uint32_t output(std::uint64_t state) {
        const auto folded = static_cast<std::uint32_t>(((state >> 18u) ^ state) >> 27u);
        const auto rotation = static_cast<unsigned>(state >> 59u);
        return (folded >> rotation) | (folded << ((32u - rotation) & 31u));
    }

    void seed(std::uint32_t seed) { state_ = seeded_state(seed); }

    // SplitMix64's mix of a 64-bit number: every bit of the result depends
    // on every bit of `x`, so that neighbouring numbers part at once.
    static constexpr std::uint64_t mix(std::uint64_t x) {
        x += 0x9E3779B97F4A7C15u;
        x = (x ^ (x >> 30u)) * 0xBF58476D1CE4E5B9u;
        x = (x ^ (x >> 27u)) * 0x94D049BB133111EBu;
        return x ^ (x >> 31u);
    }
    // The state that result `index` of a run seeded with `seed` draws from:
    // the mix of seed * 2^32 + index, one step on. Every result of a run has
    // its own, so that any of them can be made alone, in any order, by any
    // process.
    static constexpr std::uint64_t result_state(std::uint32_t seed, std::uint32_t index) {
        return advance(mix((std::uint64_t{seed} << 32u) | index));
    }
    void seed_result(std::uint32_t seed, std::uint32_t index) { state_ = result_state(seed, index); }
    // The next 32-bit output.
    std::uint32_t next() {
        const std::uint64_t old = state_;
        state_ = advance(old);
        return output(old);
    }
    // 0 to 32767.
    int draw() { return static_cast<int>(next() >> 17u); }
    // A draw's remainder by n, as `%` gives it; for the divisors the draws
    // reach, by multiplying with the divisor's reciprocal (exact for every
    // 15-bit draw): the dice and short lists from a table, a longer list's
    // kept while the same divisor comes again.
    int below(int n) {
        const int x = draw();
        std::uint32_t reciprocal;
        if (n > 0 && n < static_cast<int>(SMALL_RECIPROCALS.size())) {
            reciprocal = SMALL_RECIPROCALS[static_cast<std::size_t>(n)];
        } else {
            if (n != divisor_) {
                if (n <= 0 || n > 0x8000) return x % n;
                divisor_ = n;
                reciprocal_ = reciprocal_of(n);
            }
            reciprocal = reciprocal_;
        }
        const std::uint32_t fraction = reciprocal * static_cast<std::uint32_t>(x);
        return static_cast<int>((std::uint64_t{fraction} * static_cast<std::uint32_t>(n)) >> 32);
    }
    // The whole state, for comparing where two generators stand.
    std::uint64_t state() const { return state_; }

private:
    std::uint64_t state_ = seeded_state(1);
    int divisor_ = 0;  // below's last long divisor, and its reciprocal
    std::uint32_t reciprocal_ = 0;
};

}  // namespace draws
