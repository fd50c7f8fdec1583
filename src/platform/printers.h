// The real printers behind make_printer: a device or file that receives the
// raw bytes, or a print spooler fed UTF-8 on its standard input.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/printer.h"

namespace platform {

// How long a printer may take none of the bytes (or a spooler take to end
// once it has the whole job) before the job is given up as failed.
inline constexpr int PRINTER_STALL_MS = 5000;

// Opens `path` for each job (appending; created if missing) and writes every
// byte unbuffered and unconverted, as to a printer port. A pipe nobody
// reads fails the job at once, a device that stalls after `stall_ms`.
std::unique_ptr<Printer> make_device_printer(std::string path, int stall_ms = PRINTER_STALL_MS);

// Starts `argv` (argv[0] looked up on PATH, no shell) for each job and feeds
// its standard input the text converted from code page 437 to UTF-8. The
// spooler's own output is discarded so it cannot disturb the screen. A
// spooler that cannot be started, that stops reading or that exits with a
// status other than 0 fails the job; one that takes none of the text for
// `stall_ms`, or has not ended `stall_ms` after the job, is ended and fails
// it too.
std::unique_ptr<Printer> make_spooler_printer(std::vector<std::string> argv, int stall_ms = PRINTER_STALL_MS);

// The printer the program uses: the device or file named by `setting` (the
// value of TALEWRIGHT_PRINTER) when it is set and not empty, else `lp`.
std::unique_ptr<Printer> make_printer_for(const char* setting);

}  // namespace platform
