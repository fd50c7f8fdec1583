// Writing to files, devices and pipes.
#pragma once

#include <string_view>

namespace platform {

// Writes all of `bytes` to `fd`, going on after interruptions; false when a
// write fails or writes nothing. A reader that has gone away gives a failed
// write, never a SIGPIPE that would end the program.
bool write_all(int fd, std::string_view bytes);

// As write_all, for a non-blocking `fd` whose reader may stall (a printer, a
// pipe to a spooler): false as well when the reader takes none of the bytes
// for `stall_ms`, or when a stop signal has asked the program to end.
bool write_all_within(int fd, std::string_view bytes, int stall_ms);

}  // namespace platform
