// Dice expressions such as 3D6+2 or 10*1D20, and their rolls.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "draws/draws.h"

namespace dice {

struct DiceExpression {
    int repeat = 0;  // 0: a single roll
    int count = 0;
    int sides = 0;
    int bonus = 0;
    friend bool operator==(const DiceExpression&, const DiceExpression&) = default;
};

// "<#*>#D#<+#>" with every number 1-255; nothing else may stand in it.
std::optional<DiceExpression> parse_dice_expression(std::string_view text);

// The rolls of an expression, each roll's total in order.
struct Rolls {
    std::vector<std::int32_t> rolls;
    std::int32_t total = 0;  // of the rolls
};

Rolls roll(draws::Draws& d, const DiceExpression& e);
// The same into `r`, whose room is kept from one expression to the next.
void roll_into(draws::Draws& d, const DiceExpression& e, Rolls& r);

}  // namespace dice
