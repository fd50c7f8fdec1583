#include "render/dice_text.h"

#include <charconv>

namespace render {

using dice::DiceExpression;
using dice::Rolls;

void rolls_text_into(std::string& text, const DiceExpression& e, const Rolls& r) {
    text.clear();
    const auto line = [&text](std::int32_t n) {
        char digits[16];
        char* end = std::to_chars(digits, digits + sizeof digits - 1, n).ptr;
        *end++ = '\n';
        text.append(digits, end);
    };
    if (e.repeat == 0) {
        line(r.total);
        return;
    }
    for (std::int32_t one : r.rolls) line(one);
    text += "\nTOTAL - ";
    line(r.total);
}

std::string rolls_text(const DiceExpression& e, const Rolls& r) {
    std::string text;
    rolls_text_into(text, e, r);
    return text;
}

}  // namespace render
