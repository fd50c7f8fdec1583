// libFuzzer entry: the batch command line under any arguments.
#include <cstdio>
#include <cstdlib>

#include "fuzz/batch_target.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const fuzz::ProcessSandbox sandbox("batch");
    if (auto fault = fuzz::batch_target(data, size, sandbox.path())) {
        std::fprintf(stderr, "batch: %s\n", fault->c_str());
        std::abort();
    }
    return 0;
}
