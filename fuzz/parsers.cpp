// libFuzzer entry: the parsers and entry fields under any input.
#include <cstdio>
#include <cstdlib>

#include "fuzz/parsers_target.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (auto fault = fuzz::parsers_target(data, size)) {
        std::fprintf(stderr, "parsers: %s\n", fault->c_str());
        std::abort();
    }
    return 0;
}
