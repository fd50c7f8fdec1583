// The one entry of the batch command line the batch fuzz target calls: the
// arguments after the program name, the streams, the environment; the exit
// status back. Only this adapter names where the command line lives.
#pragma once

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "batch/batch.h"

namespace fuzz {

inline int batch_entry(const std::vector<std::string>& args, std::FILE* out, std::FILE* err,
                       const std::string& current_directory) {
    batch::BatchEnvironment env;
    env.current_directory = current_directory;
    env.utf8 = true;
    env.clock_seed = 1;
    return batch::run_batch(args, out, err, env);
}

}  // namespace fuzz
