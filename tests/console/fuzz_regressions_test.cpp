// The parsers fuzz target's kept inputs, its findings and its seeds, replayed
// through the target's own body: each must leave everything sound.
#include <gtest/gtest.h>

#include "fuzz/parsers_target.h"
#include "support/fuzz_replay.h"

namespace {

TEST(FuzzRegressions, ParserInputsReplayCleanly) {
    test::expect_kept_inputs_sound("parsers", [](const fuzz::KeptInput& k) { return fuzz::parsers_target(k.data(), k.bytes.size()); });
}

}  // namespace
