// Where a generator takes its numbers from: the console's generator in the
// program, a script in the tests. roll_dice is built on roll_die, so a source
// that scripts roll_die scripts every die of a roll_dice too.
#pragma once

#include <cstdint>
#include <span>

#include "console/percent.h"

namespace console {

class Console;

class Draws {
public:
    virtual ~Draws() = default;
    virtual int random_below(int n) = 0;  // 0 to n - 1
    virtual int roll_die(int n) = 0;      // 1 to n
    // bonus plus `count` roll_die(sides), summed in 32 bits.
    virtual std::int32_t roll_dice(int count, int sides, int bonus);
    // roll_die(sides) into each of `dice`, in order.
    virtual void roll_each(int sides, std::span<int> dice);
    // The percent_table lookups on one random_below(100).
    int percent_index(std::span<const std::int8_t> bounds) { return percent_lookup(bounds, random_below(100)); }
    int percent_value(std::span<const std::int8_t> pairs) { return percent_lookup_pairs(pairs, random_below(100)); }
};

// The console's generator, draw for draw the same as calling the console.
class ConsoleDraws final : public Draws {
public:
    explicit ConsoleDraws(Console& con) : con_(con) {}
    int random_below(int n) override;
    int roll_die(int n) override;
    // The same dice, without a call through the table for each.
    std::int32_t roll_dice(int count, int sides, int bonus) override;
    void roll_each(int sides, std::span<int> dice) override;

private:
    Console& con_;
};

}  // namespace console
