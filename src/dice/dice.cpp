/*
 * Reads a dice expression strictly from left to right, giving nothing at the first mismatch, and
 * rolls it through the supplied draws.
 */
#include "dice/dice.h"

#include <algorithm>

namespace dice {

namespace {

// A run of digits worth 1 to 255, however many digits it has: 65541 must
// not pass as the 5 that 16 bits would keep of it.
bool read_number(std::string_view text, std::size_t& pos, int& value) {
    // `pos` and `value` change only on success.
    std::size_t end = pos;
    while (end < text.size() && text[end] >= '0' && text[end] <= '9') ++end;
    if (end == pos) return false;
    long exact = 0;
    for (std::size_t i = pos; i < end; ++i) {
        exact = exact * 10 + (text[i] - '0');
        // Stopping here keeps `exact` from overflowing on a long run of digits: 65541 ends at 655.
        if (exact > 255) return false;
    }
    if (exact < 1) return false;
    value = static_cast<int>(exact);
    pos = end;
    return true;
}

}  // namespace

std::optional<DiceExpression> parse_dice_expression(std::string_view text) {
    DiceExpression e;
    std::size_t pos = 0;
    int number = 0;
    if (!read_number(text, pos, number)) return std::nullopt;
    // The first number is the repeat only if a star follows: 10*3D6 gives repeat 10 and count 3,
    // while 3D6 leaves repeat at 0.
    if (pos < text.size() && text[pos] == '*') {
        e.repeat = number;
        ++pos;
        if (!read_number(text, pos, number)) return std::nullopt;
    }
    e.count = number;
    if (pos >= text.size() || (text[pos] != 'D' && text[pos] != 'd')) return std::nullopt;
    ++pos;
    if (!read_number(text, pos, e.sides)) return std::nullopt;
    if (pos < text.size() && text[pos] == '+') {
        ++pos;
        if (!read_number(text, pos, e.bonus)) return std::nullopt;
    }
    // Leftover characters, such as a trailing space, refuse the whole expression.
    if (pos != text.size()) return std::nullopt;
    return e;
}

void roll_into(draws::Draws& d, const DiceExpression& e, Rolls& r) {
    r.rolls.clear();
    r.total = 0;
    // A repeat of 0 still makes one roll.
    for (int i = 0; i < std::max(e.repeat, 1); ++i) {
        r.rolls.push_back(d.roll_dice(e.count, e.sides, e.bonus));
        r.total += r.rolls.back();
    }
}

Rolls roll(draws::Draws& d, const DiceExpression& e) {
    Rolls r;
    roll_into(d, e, r);
    return r;
}

}  // namespace dice
