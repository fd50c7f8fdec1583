// The text of a roll of dice: the single roll, or each roll on its line, an
// empty line and the TOTAL line, every line ended by LF.
#pragma once

#include <string>

#include "dice/dice.h"

namespace render {

std::string rolls_text(const dice::DiceExpression& e, const dice::Rolls& r);
// The same into `text`, whose room is kept from one result to the next.
void rolls_text_into(std::string& text, const dice::DiceExpression& e, const dice::Rolls& r);

}  // namespace render
