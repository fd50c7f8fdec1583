/*
 * Binds a ConsoleDraws to its console's generator, which must outlive it.
 */
#include "console/draws.h"

#include "console/console.h"

namespace console {

ConsoleDraws::ConsoleDraws(Console& con) : Draws(con.random), random_(con.random) {}

}  // namespace console
