// What a result is: a character or treasure. It names the result's file
// (.CHR or .TRS) and what the keep, save and print flow calls it.
#pragma once

namespace text {

enum class ResultKind { character, treasure };

}  // namespace text
