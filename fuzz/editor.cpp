// libFuzzer entry: the editor under any text and any keys.
#include <cstdio>
#include <cstdlib>

#include "fuzz/editor_target.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (auto fault = fuzz::editor_target(data, size)) {
        std::fprintf(stderr, "editor: %s\n", fault->c_str());
        std::abort();
    }
    return 0;
}
