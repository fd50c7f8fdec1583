// The dice roller: typed dice expressions such as 3D6+2 or 10*1D20, rolled
// on the screen.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace run {
struct Session;
}

namespace console {
class Console;
}

namespace dice {

struct DiceExpression {
    int repeat = 0;  // 0: a single roll
    int count = 0;
    int sides = 0;
    int bonus = 0;
    friend bool operator==(const DiceExpression&, const DiceExpression&) = default;
};

// "<#*>#D#<+#>" with every number 1-255; nothing else may stand in it.
std::optional<DiceExpression> parse_dice_expression(console::Console& con, std::string_view text);

void roll_dice_dialog(run::Session& s);

// The rolls of an expression, each roll's total in order.
struct Rolls {
    std::vector<std::int32_t> rolls;
    std::int32_t total = 0;  // of the rolls
};

Rolls roll(console::Console& con, const DiceExpression& e);
// The same into `r`, whose room is kept from one expression to the next.
void roll_into(console::Console& con, const DiceExpression& e, Rolls& r);

// Rolls as the dialog shows them, with no paging: the single roll, or each
// roll on its line, an empty line and the TOTAL line. Every line ends in LF.
std::string rolls_text(const DiceExpression& e, const Rolls& r);
// The same into `text`, whose room is kept from one result to the next.
void rolls_text_into(std::string& text, const DiceExpression& e, const Rolls& r);

// roll, then rolls_text.
std::string roll_text(console::Console& con, const DiceExpression& e);

}  // namespace dice
