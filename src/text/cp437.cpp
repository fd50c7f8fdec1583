#include "text/cp437.h"

#include <cstring>

namespace text {

namespace {

// The same of two words, on one test.
constexpr bool both_below_7f(std::uint64_t a, std::uint64_t b) {
    return ((a | (a + EVERY_BYTE) | b | (b + EVERY_BYTE)) & HIGH_BITS) == 0;
}

}  // namespace

char* cp437_to_utf8(std::string_view bytes, char* out) {
    const char* p = bytes.data();
    const char* const end = p + bytes.size();
    while (p != end) {
        // Text is nearly all ASCII: it goes over sixteen bytes at a time,
        // then eight.
        while (end - p >= 16) {
            std::uint64_t first, second;
            std::memcpy(&first, p, sizeof first);
            std::memcpy(&second, p + 8, sizeof second);
            if (!both_below_7f(first, second)) break;
            std::memcpy(out, p, 16);
            p += 16;
            out += 16;
        }
        while (end - p >= 8) {
            std::uint64_t word;
            std::memcpy(&word, p, sizeof word);
            if (!all_below_7f(word)) break;
            std::memcpy(out, p, sizeof word);
            p += 8;
            out += 8;
        }
        // The last few bytes of an ASCII text: the word that ends with them,
        // over bytes already copied, when the text has one and it is all
        // ASCII (the bytes it takes again then stand just before `out`, as
        // they were copied); else one at a time.
        if (p != end && end - p < 8 && p - bytes.data() >= 8 - (end - p)) {
            std::uint64_t word;
            std::memcpy(&word, end - 8, sizeof word);
            if (all_below_7f(word)) {
                std::memcpy(out - (p - (end - 8)), end - 8, sizeof word);
                out += end - p;
                break;
            }
        }
        while (p != end && static_cast<std::uint8_t>(*p) < 0x7F) *out++ = *p++;
        if (p == end) break;
        const Utf8Glyph& g = CP437_UTF8[static_cast<std::uint8_t>(*p++)];
        std::memcpy(out, g.bytes, sizeof g.bytes);  // the table's bytes past `length` are overwritten next
        out += g.length;
    }
    return out;
}

std::string cp437_to_utf8(std::string_view bytes) {
    std::string out(bytes.size() * UTF8_PER_CP437_MAX, '\0');
    out.resize(static_cast<std::size_t>(cp437_to_utf8(bytes, out.data()) - out.data()));
    return out;
}

}  // namespace text
