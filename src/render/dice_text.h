// The text of a roll of dice: the single roll, or each roll on its line, an
// empty line and the TOTAL line, every line ended by LF.
#pragma once

#include <cstdint>
#include <string>

#include "dice/dice.h"

namespace render {

std::string rolls_text(const dice::DiceExpression& e, const dice::Rolls& r);
// The same into `text`, whose room is kept from one result to the next.
void rolls_text_into(std::string& text, const dice::DiceExpression& e, const dice::Rolls& r);

// "TOTAL - n" onto the end of `text`, no line end: the last line of a
// repeated roll, as the dice dialog shows it too.
void append_total_line(std::string& text, std::int32_t total);

}  // namespace render
