// libFuzzer entry: the result-file loader under any file.
#include <cstdio>
#include <cstdlib>

#include "fuzz/result_file_target.h"

// Runs each input through the result-file target in one sandbox, made on the first call and kept,
// and aborts on a fault.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const fuzz::ProcessSandbox sandbox("result-file");
    if (auto fault = fuzz::result_file_target(data, size, sandbox.path())) {
        std::fprintf(stderr, "result_file: %s\n", fault->c_str());
        std::abort();
    }
    return 0;
}
