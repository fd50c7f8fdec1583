// Generation from the command line, without a screen: `talewright roll 3D6`,
// `talewright hoard A,H,V --count 10 --seed 7` and the like. The same
// generators as the dialogs', and their renderers; each result's text goes
// to standard output exactly as the editor would have shown it, or, with
// --format json, one JSON object per result.
#pragma once

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

namespace batch {

inline constexpr int BATCH_OK = 0;
inline constexpr int BATCH_FAILED = 1;     // an output or save failure
inline constexpr int BATCH_USAGE = 2;      // bad arguments, or a choice the rules refuse
inline constexpr int BATCH_SIGNALLED = 128;  // plus the signal that ended the run

// What the run is handed by the process it runs in.
struct BatchEnvironment {
    // Full path where relative --save directories start; empty: the
    // process's working directory, read only when such a path needs it.
    std::string current_directory;
    bool utf8 = true;               // code page 437 characters go out as UTF-8
    std::uint32_t clock_seed = 0;   // the seed used when --seed is not given
};

// `args` are the arguments after the program name, the subcommand first.
// Returns the exit status.
int run_batch(const std::vector<std::string>& args, std::FILE* out, std::FILE* err, const BatchEnvironment& env);


}  // namespace batch
