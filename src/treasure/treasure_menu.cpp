// Placeholder until the treasure menu lands.
#include "treasure/treasure_menu.h"

#include "app/session.h"

namespace treasure {

void treasure_menu(app::Session&) {}

}  // namespace treasure
