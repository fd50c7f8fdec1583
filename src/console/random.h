// The one pseudo-random generator: uniform 15-bit draws, seeded once a run.
#pragma once

#include <cstdint>

namespace console {

class Random {
public:
    void seed(std::uint16_t seed) { state_ = seed; }
    // The whole 32-bit state, for runs reproduced from a given seed.
    void set_state(std::uint32_t state) { state_ = state; }
    // 0 to 32767.
    int draw() {
        state_ = state_ * 214013u + 2531011u;
        return static_cast<int>((state_ >> 16) & 0x7FFFu);
    }
    std::uint32_t state() const { return state_; }

private:
    std::uint32_t state_ = 1;
};

}  // namespace console
