/*
 * Writes dice results as decimal text into a string the caller supplies, with one wrapper that
 * returns a new string.
 */
#include "render/dice_text.h"

#include <charconv>

namespace render {

using dice::DiceExpression;
using dice::Rolls;

namespace {

// n in decimal onto the end of `text`, then `after` unless it is '\0'.
void append_number(std::string& text, std::int32_t n, char after = '\0') {
    // The longest value, -2147483648, takes 11 characters, so `after` still fits.
    char digits[16];
    char* end = std::to_chars(digits, digits + sizeof digits - 1, n).ptr;
    if (after != '\0') *end++ = after;
    text.append(digits, end);
}

}  // namespace

void append_total_line(std::string& text, std::int32_t total) {
    text += "TOTAL - ";
    append_number(text, total);
}

void rolls_text_into(std::string& text, const DiceExpression& e, const Rolls& r) {
    text.clear();
    // A repeat of 0 gives just the total on its line. Otherwise rolls 3 and 5 with total 8 give
    // "3", "5", an empty line and "TOTAL - 8".
    if (e.repeat == 0) {
        append_number(text, r.total, '\n');
        return;
    }
    for (std::int32_t one : r.rolls) append_number(text, one, '\n');
    text += '\n';
    append_total_line(text, r.total);
    text += '\n';
}

std::string rolls_text(const DiceExpression& e, const Rolls& r) {
    std::string text;
    rolls_text_into(text, e, r);
    return text;
}

}  // namespace render
