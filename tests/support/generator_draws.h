// Two ways to draw from one console::Random in the tests: straight from the
// generator, as the program draws, and through the virtual functions, as a
// source other than the generator is reached (every number one by one).
#pragma once

#include <cstdint>

#include "console/draws.h"
#include "console/random.h"

namespace test {

// Draws on the generator itself, as the console's draws are.
class OnTheGenerator final : public console::Draws {
public:
    explicit OnTheGenerator(console::Random& random) : Draws(random) {}

private:
    // Never reached: the generator is called directly.
    int source_below(int) override { return 0; }
    int source_die(int) override { return 1; }
};

// The generator reached through the virtual functions.
class ThroughTheSource final : public console::Draws {
public:
    explicit ThroughTheSource(console::Random& random) : random_(random) {}
    int source_below(int n) override { return random_.below(n); }
    int source_die(int n) override { return random_.below(n) + 1; }

private:
    console::Random& random_;
};

// Two generators seeded alike: one drawn on directly, one through the source.
struct SameSeedDraws {
    explicit SameSeedDraws(std::uint32_t seed) {
        fast.seed(seed);
        slow.seed(seed);
    }
    console::Random fast;
    console::Random slow;
    OnTheGenerator on_the_generator{fast};
    ThroughTheSource through_the_source{slow};
};

}  // namespace test
