// Writing to files, devices and pipes.
#pragma once

#include <string_view>

namespace platform {

// Writes all of `bytes` to `fd`, going on after interruptions; false when a
// write fails or writes nothing. A reader that has gone away gives a failed
// write, never a SIGPIPE that would end the program.
bool write_all(int fd, std::string_view bytes);

}  // namespace platform
