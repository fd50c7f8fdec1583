// What a result's name may be made of.
#pragma once

namespace text {

// A character a name (a file name) may hold: printable, and none of the
// slash, double quote and colon the disk system refuses.
constexpr bool name_character(char c) { return c >= 0x20 && c <= 0x7E && c != '/' && c != '"' && c != ':'; }

}  // namespace text
