// libFuzzer entry: every dialog from the main menu under any keys.
#include <cstdio>
#include <cstdlib>

#include "fuzz/dialogs_target.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const fuzz::ProcessSandbox sandbox("dialogs");
    static fuzz::DialogsFuzzer fuzzer(sandbox.path());
    if (auto fault = fuzzer.run(data, size)) {
        std::fprintf(stderr, "dialogs: %s\n", fault->c_str());
        std::abort();
    }
    return 0;
}
