// The one pseudo-random generator: uniform 15-bit draws, seeded once a run.
//
// PCG32 (the XSH RR output of a 64-bit linear congruential state): every bit
// of its 32-bit output is good, the low ones as well as the high, so the
// remainder that random_below takes of a draw is as fair for a d4 as for a
// d100. A draw is the top 15 bits of one output. The arithmetic is of fixed
// width, so a seed gives the same draws on every machine.
#pragma once

#include <cstdint>

namespace console {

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
    // The next 32-bit output.
    std::uint32_t next() {
        const std::uint64_t old = state_;
        state_ = advance(old);
        return output(old);
    }
    // 0 to 32767.
    int draw() { return static_cast<int>(next() >> 17u); }
    // The whole state, for comparing where two generators stand.
    std::uint64_t state() const { return state_; }

private:
    std::uint64_t state_ = seeded_state(1);
};

}  // namespace console
