/*
 * Converts code page 437 bytes to UTF-8, looking up each byte outside plain ASCII in a table and
 * encoding it in two or three bytes.
 */
#include "platform/cp437.h"

namespace platform {

std::string cp437_to_utf8(const std::string& bytes) {
    std::string out;
    out.reserve(bytes.size());
    for (char c : bytes) {
        auto b = static_cast<std::uint8_t>(c);
        // 0x7F goes through the table too.
        if (b < 0x80 && b != 0x7F) {
            out.push_back(c);  // ASCII and controls (CR, LF) pass unchanged
            continue;
        }
        char32_t u = CP437_UNICODE[b];
        // 0x82 is U+00E9, giving C3 A9; U+2502 needs three bytes.
        if (u < 0x800) {
            out.push_back(static_cast<char>(0xC0 | (u >> 6)));
            out.push_back(static_cast<char>(0x80 | (u & 0x3F)));
        } else {
            out.push_back(static_cast<char>(0xE0 | (u >> 12)));
            out.push_back(static_cast<char>(0x80 | ((u >> 6) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | (u & 0x3F)));
        }
    }
    return out;
}

}  // namespace platform
