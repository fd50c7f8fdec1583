// The three standard descriptors, made sure of at start-up.
#pragma once

namespace platform {

// Opens each of descriptors 0, 1 and 2 that the program was started without
// on /dev/null, in the direction that makes its use fail: standard input for
// writing only, standard output and standard error for reading only. A read
// or a write then fails with EBADF as it would on the closed descriptor, so
// a result written to a closed standard output is still reported, and no
// file the program opens later (a result being saved, its directory) can
// become one of them and take what was meant for the standard stream.
// False, with errno set, when a descriptor could not be filled.
bool fill_closed_standard_descriptors();

}  // namespace platform
