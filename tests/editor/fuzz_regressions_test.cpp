// The editor fuzz target's kept inputs, its findings and its seeds, replayed
// through the target's own body: each must leave everything sound.
#include <gtest/gtest.h>

#include "fuzz/editor_target.h"
#include "support/fuzz_replay.h"

namespace {

TEST(FuzzRegressions, EditorInputsReplayCleanly) {
    test::expect_kept_inputs_sound("editor", [](const fuzz::KeptInput& k) { return fuzz::editor_target(k.data(), k.bytes.size()); });
}

}  // namespace
