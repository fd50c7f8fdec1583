// The real terminal, through ncursesw.
#pragma once

#include <memory>

#include "platform/printer.h"
#include "platform/terminal.h"
#include "platform/terminal_modes.h"

namespace platform {

// The one place where the real platform is chosen: the ncursesw terminal on
// standard input and output, whose modes as found are `modes` (given back
// at the end, to child programs and while suspended). Throws
// std::runtime_error, naming TERM, when there is none or it cannot be
// driven.
std::unique_ptr<Terminal> make_terminal(const TerminalModes& modes);

// The printer named by TALEWRIGHT_PRINTER (a device or file that receives
// the raw bytes), or else the system's print spooler.
std::unique_ptr<Printer> make_printer();

}  // namespace platform
