// The dialogs fuzz target's kept inputs, its findings and its seeds, replayed
// through the target's own body: each must leave everything sound.
#include <gtest/gtest.h>

#include "support/test_session.h"
#include "fuzz/dialogs_target.h"
#include "fuzz/replay.h"

namespace {

TEST(FuzzRegressions, DialogInputsReplayCleanly) {
    const auto inputs = fuzz::kept_inputs("dialogs");
    ASSERT_FALSE(inputs.empty()) << "no kept inputs found for dialogs (TALEWRIGHT_SOURCE_DIR unset?)";
    test::TempDir dir;
    for (const auto& input : inputs) {
        const auto fault = fuzz::dialogs_target(input.data(), input.bytes.size(), dir.path());
        EXPECT_FALSE(fault.has_value()) << input.path << ": " << fault.value_or("");
    }
}

}  // namespace
