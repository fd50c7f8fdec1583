// Code page 437 as Unicode. 0x80-0xFF follow Unicode's published CP437
// mapping (the same table Python's cp437 codec is generated from); 0x01-0x1F
// and 0x7F are the PC's graphic glyphs for the control codes; 0x00 shows as a
// space. The reverse map is derived from this one table.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>

namespace text {

inline constexpr std::array<char32_t, 256> CP437_UNICODE = {
    0x0020, 0x263A, 0x263B, 0x2665, 0x2666, 0x2663, 0x2660, 0x2022,  // 00
    0x25D8, 0x25CB, 0x25D9, 0x2642, 0x2640, 0x266A, 0x266B, 0x263C,  // 08
    0x25BA, 0x25C4, 0x2195, 0x203C, 0x00B6, 0x00A7, 0x25AC, 0x21A8,  // 10
    0x2191, 0x2193, 0x2192, 0x2190, 0x221F, 0x2194, 0x25B2, 0x25BC,  // 18
    0x0020, 0x0021, 0x0022, 0x0023, 0x0024, 0x0025, 0x0026, 0x0027,  // 20
    0x0028, 0x0029, 0x002A, 0x002B, 0x002C, 0x002D, 0x002E, 0x002F,
    0x0030, 0x0031, 0x0032, 0x0033, 0x0034, 0x0035, 0x0036, 0x0037,  // 30
    0x0038, 0x0039, 0x003A, 0x003B, 0x003C, 0x003D, 0x003E, 0x003F,
    0x0040, 0x0041, 0x0042, 0x0043, 0x0044, 0x0045, 0x0046, 0x0047,  // 40
    0x0048, 0x0049, 0x004A, 0x004B, 0x004C, 0x004D, 0x004E, 0x004F,
    0x0050, 0x0051, 0x0052, 0x0053, 0x0054, 0x0055, 0x0056, 0x0057,  // 50
    0x0058, 0x0059, 0x005A, 0x005B, 0x005C, 0x005D, 0x005E, 0x005F,
    0x0060, 0x0061, 0x0062, 0x0063, 0x0064, 0x0065, 0x0066, 0x0067,  // 60
    0x0068, 0x0069, 0x006A, 0x006B, 0x006C, 0x006D, 0x006E, 0x006F,
    0x0070, 0x0071, 0x0072, 0x0073, 0x0074, 0x0075, 0x0076, 0x0077,  // 70
    0x0078, 0x0079, 0x007A, 0x007B, 0x007C, 0x007D, 0x007E, 0x2302,
    0x00C7, 0x00FC, 0x00E9, 0x00E2, 0x00E4, 0x00E0, 0x00E5, 0x00E7,  // 80
    0x00EA, 0x00EB, 0x00E8, 0x00EF, 0x00EE, 0x00EC, 0x00C4, 0x00C5,
    0x00C9, 0x00E6, 0x00C6, 0x00F4, 0x00F6, 0x00F2, 0x00FB, 0x00F9,  // 90
    0x00FF, 0x00D6, 0x00DC, 0x00A2, 0x00A3, 0x00A5, 0x20A7, 0x0192,
    0x00E1, 0x00ED, 0x00F3, 0x00FA, 0x00F1, 0x00D1, 0x00AA, 0x00BA,  // A0
    0x00BF, 0x2310, 0x00AC, 0x00BD, 0x00BC, 0x00A1, 0x00AB, 0x00BB,
    0x2591, 0x2592, 0x2593, 0x2502, 0x2524, 0x2561, 0x2562, 0x2556,  // B0
    0x2555, 0x2563, 0x2551, 0x2557, 0x255D, 0x255C, 0x255B, 0x2510,
    0x2514, 0x2534, 0x252C, 0x251C, 0x2500, 0x253C, 0x255E, 0x255F,  // C0
    0x255A, 0x2554, 0x2569, 0x2566, 0x2560, 0x2550, 0x256C, 0x2567,
    0x2568, 0x2564, 0x2565, 0x2559, 0x2558, 0x2552, 0x2553, 0x256B,  // D0
    0x256A, 0x2518, 0x250C, 0x2588, 0x2584, 0x258C, 0x2590, 0x2580,
    0x03B1, 0x00DF, 0x0393, 0x03C0, 0x03A3, 0x03C3, 0x00B5, 0x03C4,  // E0
    0x03A6, 0x0398, 0x03A9, 0x03B4, 0x221E, 0x03C6, 0x03B5, 0x2229,
    0x2261, 0x00B1, 0x2265, 0x2264, 0x2320, 0x2321, 0x00F7, 0x2248,  // F0
    0x00B0, 0x2219, 0x00B7, 0x221A, 0x207F, 0x00B2, 0x25A0, 0x00A0,
};

// The byte whose glyph is `u`, if any. 0x00 and 0x20 both show a space; the
// reverse map gives 0x20.
constexpr std::optional<std::uint8_t> cp437_from_unicode(char32_t u) {
    if (u == 0x20) return std::uint8_t{0x20};
    for (std::size_t i = 1; i < CP437_UNICODE.size(); ++i) {
        if (CP437_UNICODE[i] == u) return static_cast<std::uint8_t>(i);
    }
    return std::nullopt;
}

// A byte's glyph as ready UTF-8: `length` bytes of `bytes`.
struct Utf8Glyph {
    std::uint8_t length = 0;
    char bytes[3] = {};
};

// Every byte's UTF-8 for the text conversion below: bytes below 0x7F stand
// for themselves (the controls too), the rest for their glyphs.
inline constexpr std::array<Utf8Glyph, 256> CP437_UTF8 = [] {
    std::array<Utf8Glyph, 256> table{};
    for (std::size_t b = 0; b < table.size(); ++b) {
        Utf8Glyph& g = table[b];
        if (b < 0x7F) {
            g.length = 1;
            g.bytes[0] = static_cast<char>(b);
            continue;
        }
        const char32_t u = CP437_UNICODE[b];
        if (u < 0x800) {
            g.length = 2;
            g.bytes[0] = static_cast<char>(0xC0 | (u >> 6));
            g.bytes[1] = static_cast<char>(0x80 | (u & 0x3F));
        } else {
            g.length = 3;
            g.bytes[0] = static_cast<char>(0xE0 | (u >> 12));
            g.bytes[1] = static_cast<char>(0x80 | ((u >> 6) & 0x3F));
            g.bytes[2] = static_cast<char>(0x80 | (u & 0x3F));
        }
    }
    return table;
}();
static_assert(CP437_UTF8[0x41].length == 1 && CP437_UTF8[0x7F].length == 3 && CP437_UTF8[0x80].length == 2);

// The most bytes the conversion below makes of one byte.
inline constexpr std::size_t UTF8_PER_CP437_MAX = 3;

inline constexpr std::uint64_t EVERY_BYTE = 0x0101010101010101u;
inline constexpr std::uint64_t HIGH_BITS = 0x8080808080808080u;

// True when all eight bytes of `word` are below 0x7F: none has its high bit
// set, and none reaches it when one is added.
constexpr bool all_below_7f(std::uint64_t word) { return ((word | (word + EVERY_BYTE)) & HIGH_BITS) == 0; }

// True when every byte of `bytes` is below 0x7F, so that the conversion below
// gives them back as they are; eight bytes at a time.
inline bool all_below_7f(std::string_view bytes) {
    std::size_t i = 0;
    for (; i + 8 <= bytes.size(); i += 8) {
        std::uint64_t word;
        std::memcpy(&word, bytes.data() + i, sizeof word);
        if (!all_below_7f(word)) return false;
    }
    for (; i < bytes.size(); ++i) {
        if (static_cast<std::uint8_t>(bytes[i]) >= 0x7F) return false;
    }
    return true;
}

// Printable text for files and spoolers: bytes below 0x20 other than the
// line controls pass through unchanged, everything else becomes UTF-8.
std::string cp437_to_utf8(std::string_view bytes);
// The same into `out`, which has room for UTF8_PER_CP437_MAX bytes for each
// of `bytes`; returns the end of what was written.
char* cp437_to_utf8(std::string_view bytes, char* out);

}  // namespace text
