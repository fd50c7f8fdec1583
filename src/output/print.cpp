// Placeholder until printing lands.
#include "app/session.h"
#include "output/offer.h"

namespace output {

int print_line_end(app::Session&) { return 0; }
int print_result(app::Session&) { return 0; }

}  // namespace output
