// Where a generator takes its numbers from: the console's generator in the
// program, a script in the tests. roll_dice is built on roll_die, so a source
// that scripts roll_die scripts every die of a roll_dice too.
//
// The console's generator is called directly, inline, so that a generator's
// thousands of draws cost no call each; any other source is reached through
// its two virtual functions.
#pragma once

#include <cstdint>
#include <span>

#include "console/percent.h"
#include "console/random.h"

namespace console {

class Console;

// bonus plus `count` of source's roll_die(sides), summed in 32 bits.
template <typename Source>
std::int32_t sum_dice(Source& source, int count, int sides, int bonus) {
    std::int32_t sum = bonus;
    for (int i = 0; i < count; ++i) sum += source.roll_die(sides);
    return sum;
}

// The draws of a Draws on its console's generator, straight from a generator
// held by value in the caller's loop (see Draws::in_registers).
class GeneratorDraws {
public:
    explicit GeneratorDraws(Random& generator) : generator_(generator) {}
    int random_below(int n) { return generator_.below(n); }
    int roll_die(int n) { return generator_.below(n) + 1; }
    std::int32_t roll_dice(int count, int sides, int bonus) { return sum_dice(*this, count, sides, bonus); }
    void skip_dice(int count, int) { generator_.skip(static_cast<std::uint64_t>(count)); }

private:
    Random& generator_;
};

class Draws {
public:
    virtual ~Draws() = default;
    int random_below(int n) { return generator_ != nullptr ? generator_->below(n) : source_below(n); }  // 0 to n - 1
    int roll_die(int n) { return generator_ != nullptr ? generator_->below(n) + 1 : source_die(n); }    // 1 to n
    // bonus plus `count` roll_die(sides), summed in 32 bits.
    std::int32_t roll_dice(int count, int sides, int bonus) { return sum_dice(*this, count, sides, bonus); }
    // As `count` roll_die(sides) whose numbers nobody reads: the console's
    // generator steps past them at once.
    void skip_dice(int count, int sides) {
        if (generator_ != nullptr) {
            generator_->skip(static_cast<std::uint64_t>(count));
            return;
        }
        for (int i = 0; i < count; ++i) source_die(sides);
    }
    // f(source) for a tight loop of draws: the source draws just what this
    // would. The console's generator is copied where the compiler can keep
    // it in registers, and the copy is put back when f returns; any other
    // source is handed on as it is. f takes either kind (auto&).
    template <typename F>
    decltype(auto) in_registers(F&& f);
    // The percent_table lookups on one random_below(100).
    int percent_index(std::span<const std::int8_t> bounds) { return percent_lookup(bounds, random_below(100)); }
    int percent_value(std::span<const std::int8_t> pairs) { return percent_lookup_pairs(pairs, random_below(100)); }

protected:
    Draws() = default;
    explicit Draws(Random& generator) : generator_(&generator) {}
    Draws(const Draws&) = default;
    Draws& operator=(const Draws&) = default;

private:
    // A source other than the generator: its numbers.
    virtual int source_below(int n) = 0;
    virtual int source_die(int n) = 0;

    Random* generator_ = nullptr;
};

template <typename F>
decltype(auto) Draws::in_registers(F&& f) {
    if (generator_ == nullptr) return f(*this);
    struct PutBack {
        Random& to;
        Random copy;
        ~PutBack() { to = copy; }
    } kept{*generator_, *generator_};
    GeneratorDraws local(kept.copy);
    return f(local);
}

// The console's generator, draw for draw the same as calling the console.
class ConsoleDraws final : public Draws {
public:
    explicit ConsoleDraws(Console& con);

private:
    int source_below(int n) override { return random_.below(n); }
    int source_die(int n) override { return random_.below(n) + 1; }

    Random& random_;
};

}  // namespace console
