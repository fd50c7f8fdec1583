// Stands in for the character sheet until it lands: a finished character
// goes back to the character menu.
#include "character/sheet.h"

namespace character {

void compose_and_offer(run::Session&, const Character&) {}
void compose_sheet(run::Session&, const Character&) {}

}  // namespace character
