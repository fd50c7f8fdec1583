// Replays a fuzz target's kept inputs (its findings and its seeds) through
// the target's own body: each must leave everything sound.
#pragma once

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "fuzz/replay.h"

namespace test {

// `run` gives the fault an input meets, if any.
template <typename Run>
void expect_kept_inputs_sound(const std::string& target, Run run) {
    const auto inputs = fuzz::kept_inputs(target);
    ASSERT_FALSE(inputs.empty()) << "no kept inputs found for " << target << " (TALEWRIGHT_SOURCE_DIR unset?)";
    for (const auto& input : inputs) {
        const std::optional<std::string> fault = run(input);
        EXPECT_FALSE(fault.has_value()) << input.path << ": " << fault.value_or("");
    }
}

}  // namespace test
