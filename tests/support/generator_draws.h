// Two ways to draw from one draws::Random in the tests: straight from the
// generator, as the program draws, and through the virtual functions, as a
// source other than the generator is reached (every number one by one).
#pragma once

#include <cstdint>

#include "draws/draws.h"
#include "draws/random.h"

namespace test {

// Draws on the generator, as the program draws.
using OnTheGenerator = draws::GeneratorDraws;

// The generator reached through the virtual functions.
class ThroughTheSource final : public draws::Draws {
public:
    explicit ThroughTheSource(draws::Random& random) : random_(random) {}
    int random_below(int n) override { return random_.below(n); }
    int roll_die(int n) override { return random_.below(n) + 1; }

private:
    draws::Random& random_;
};

// Two generators seeded alike: one drawn on directly, one through the source.
struct SameSeedDraws {
    explicit SameSeedDraws(std::uint32_t seed) {
        fast.seed(seed);
        slow.seed(seed);
    }
    draws::Random fast;
    draws::Random slow;
    OnTheGenerator on_the_generator{fast};
    ThroughTheSource through_the_source{slow};
};

}  // namespace test
