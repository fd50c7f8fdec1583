/*
 * Builds one run's state, with console and editor working on the same buffer.
 */
#include "run/session.h"

#include <utility>

namespace run {

// save_directory copies the path before current_directory moves it, as members initialise in
// declaration order.
Session::Session(platform::Terminal& term, platform::Printer& prn, std::string start_directory)
    : terminal(term),
      printer(prn),
      con(screen, term, buffer),
      editor(con, buffer),
      save_directory(start_directory),
      current_directory(std::move(start_directory)) {}

}  // namespace run
