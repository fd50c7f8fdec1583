// The real terminal, through ncursesw.
#pragma once

#include <memory>

#include "platform/printer.h"
#include "platform/terminal.h"

namespace platform {

// The one place where the real platform is chosen: the ncursesw terminal on
// standard input and output. Throws std::runtime_error when there is none.
std::unique_ptr<Terminal> make_terminal();

// The printer named by TALEWRIGHT_PRINTER (a device or file that receives
// the raw bytes), or else the system's print spooler.
std::unique_ptr<Printer> make_printer();

}  // namespace platform
