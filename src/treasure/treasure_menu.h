// The treasure generator's menu.
#pragma once

namespace app {
struct Session;
}

namespace treasure {

// Runs until Q; result_kind is 1 meanwhile.
void treasure_menu(app::Session& s);

}  // namespace treasure
