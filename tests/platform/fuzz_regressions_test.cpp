// The key_decoder fuzz target's kept inputs, its findings and its seeds,
// replayed through the target's own body: each must leave everything sound.
#include <gtest/gtest.h>

#include "fuzz/key_decoder_target.h"
#include "support/fuzz_replay.h"

namespace {

TEST(FuzzRegressions, KeyDecoderInputsReplayCleanly) {
    test::expect_kept_inputs_sound("key_decoder", [](const fuzz::KeptInput& k) {
        return fuzz::key_decoder_target(k.data(), k.bytes.size());
    });
}

}  // namespace
