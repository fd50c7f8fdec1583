// The result_file fuzz target's kept inputs, its findings and its seeds, replayed
// through the target's own body: each must leave everything sound.
#include <gtest/gtest.h>

#include "fuzz/result_file_target.h"
#include "support/fuzz_replay.h"
#include "support/test_session.h"

namespace {

TEST(FuzzRegressions, ResultFileInputsReplayCleanly) {
    test::TempDir dir;
    test::expect_kept_inputs_sound("result_file", [&](const fuzz::KeptInput& k) { return fuzz::result_file_target(k.data(), k.bytes.size(), dir.path()); });
}

}  // namespace
