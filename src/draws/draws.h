// Where a generator takes its numbers from: the run's generator in the
// program, a script in the tests. Every draw is one of two kinds, a number
// below n or a die of n sides, so that a script can check the order of draws
// as well as give their results; roll_dice is built on roll_die, so a
// script of dice scripts every die of a roll_dice too.
#pragma once

#include <cstdint>
#include <span>
#include <type_traits>

#include "draws/percent.h"
#include "draws/random.h"

namespace draws {

// bonus plus `count` dice of `sides`, each source.roll_die(sides), summed
// in 32 bits.
template <typename Source>
std::int32_t sum_of_dice(Source& source, int count, int sides, int bonus) {
    std::int32_t sum = bonus;
    for (int i = 0; i < count; ++i) sum += source.roll_die(sides);
    return sum;
}

class Draws {
public:
    virtual ~Draws() = default;
    virtual int random_below(int n) = 0;  // 0 to n - 1
    virtual int roll_die(int n) = 0;      // 1 to n

    // bonus plus `count` roll_die(sides), summed in 32 bits.
    std::int32_t roll_dice(int count, int sides, int bonus) { return sum_of_dice(*this, count, sides, bonus); }
    // The percent_table lookup on one random_below(100).
    int percent_index(std::span<const std::int8_t> bounds) { return percent_lookup(bounds, random_below(100)); }

    // The generator these draws are made on, if they are a generator's.
    virtual Random* generator() { return nullptr; }

protected:
    Draws() = default;
    Draws(const Draws&) = default;
    Draws& operator=(const Draws&) = default;
};

// The draws of a generator: a number below n is a draw's remainder by n, a
// die one more than that.
class GeneratorDraws final : public Draws {
public:
    explicit GeneratorDraws(Random& generator) : generator_(generator) {}
    int random_below(int n) override { return generator_.below(n); }
    int roll_die(int n) override { return generator_.below(n) + 1; }
    Random* generator() override { return &generator_; }

private:
    Random& generator_;
};

// The same draws on a copy of a generator held by value, for a long loop of
// draws that the compiler can then keep in the processor's registers;
// put_back moves the generator on to where the copy stands.
class HeldDraws {
public:
    explicit HeldDraws(const Random& from) : copy_(from) {}
    int random_below(int n) { return copy_.below(n); }
    int roll_die(int n) { return copy_.below(n) + 1; }
    std::int32_t roll_dice(int count, int sides, int bonus) { return sum_of_dice(*this, count, sides, bonus); }
    void put_back(Random& to) const { to = copy_; }

private:
    Random copy_;
};

// f(draws) on a HeldDraws of the generator when `d` are a generator's draws,
// the generator then put back where the copy stands; else f(d) itself. f takes
// either by `auto&`, and both give the same draws.
template <class F>
auto with_held(Draws& d, F&& f) {
    if (Random* generator = d.generator()) {
        HeldDraws held(*generator);
        if constexpr (std::is_void_v<decltype(f(held))>) {
            f(held);
            held.put_back(*generator);
            return;
        } else {
            auto result = f(held);
            held.put_back(*generator);
            return result;
        }
    }
    return f(d);
}

}  // namespace draws
