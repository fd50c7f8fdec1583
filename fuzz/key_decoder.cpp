// libFuzzer entry: the key decoder under any bytes from the terminal.
#include <cstdio>
#include <cstdlib>

#include "fuzz/key_decoder_target.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (auto fault = fuzz::key_decoder_target(data, size)) {
        std::fprintf(stderr, "key_decoder: %s\n", fault->c_str());
        std::abort();
    }
    return 0;
}
