// What the character menu and the treasure menu share: their entries drawn
// one a line, and the D)ELETE and E)DIT keys for a saved result.
#pragma once

#include <span>

namespace console {
class Console;
}
namespace run {
struct Session;
}

namespace dialogs {

// `entries` one a line at `column`, from `first_line` down.
void show_entries(console::Console& con, int column, int first_line, std::span<const char* const> entries);

// D deletes a saved result and E edits one, each after asking its name.
// Whether `key` was one of them.
bool saved_result_key(run::Session& s, int key);

}  // namespace dialogs
