// The parsers fuzz target's kept inputs, its findings and its seeds, replayed
// through the target's own body: each must leave everything sound.
#include <gtest/gtest.h>

#include "fuzz/parsers_target.h"
#include "fuzz/replay.h"

namespace {

TEST(FuzzRegressions, ParserInputsReplayCleanly) {
    const auto inputs = fuzz::kept_inputs("parsers");
    ASSERT_FALSE(inputs.empty()) << "no kept inputs found for parsers (TALEWRIGHT_SOURCE_DIR unset?)";
    for (const auto& input : inputs) {
        const auto fault = fuzz::parsers_target(input.data(), input.bytes.size());
        EXPECT_FALSE(fault.has_value()) << input.path << ": " << fault.value_or("");
    }
}

}  // namespace
