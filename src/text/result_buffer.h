// The result buffer: one 4 KB text area in which a result is composed,
// edited, saved and printed. Text form: code page 437, lines ended by LF
// alone, ended by a zero byte with zeros to the end of the area.
#pragma once

#include <charconv>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <string_view>

namespace text {

// Ends a paragraph while composing: the current line ends and one empty line
// follows. Never part of finished text.
inline constexpr char PARAGRAPH_END = static_cast<char>(0xFE);

namespace detail {

// Whether any byte of a word is zero: the byte that ends a text, found
// eight (or four) at a time.
template <typename Word>
constexpr bool has_zero(Word w) {
    constexpr Word ones = static_cast<Word>(~Word{0}) / 0xFF;
    constexpr Word highs = ones * 0x80;
    return ((w - ones) & ~w & highs) != 0;
}

template <typename Word>
Word load(const char* from) {
    Word w;
    std::memcpy(&w, from, sizeof w);
    return w;
}

template <typename Word>
void store(std::uint8_t* to, Word w) {
    std::memcpy(to, &w, sizeof w);
}

// Copies a text of 1 to 32 characters that holds no zero, in a few word
// moves that may overlap; false, copying nothing, otherwise. For a quoted
// text the compiler knows the bytes, and the test folds away.
[[gnu::always_inline]] inline bool copy_unbroken(std::uint8_t* to, const char* from, std::size_t n) {
    if (n >= 8) {
        const auto a = load<std::uint64_t>(from), d = load<std::uint64_t>(from + n - 8);
        if (n <= 16) {
            if (has_zero(a) || has_zero(d)) return false;
            store(to, a);
            store(to + n - 8, d);
            return true;
        }
        const auto b = load<std::uint64_t>(from + 8), c = load<std::uint64_t>(from + n - 16);
        if (has_zero(a) || has_zero(b) || has_zero(c) || has_zero(d)) return false;
        store(to, a);
        store(to + 8, b);
        store(to + n - 16, c);
        store(to + n - 8, d);
        return true;
    }
    if (n >= 4) {
        const auto a = load<std::uint32_t>(from), d = load<std::uint32_t>(from + n - 4);
        if (has_zero(a) || has_zero(d)) return false;
        store(to, a);
        store(to + n - 4, d);
        return true;
    }
    for (std::size_t i = 0; i < n; ++i) {
        if (from[i] == '\0') return false;
    }
    std::memcpy(to, from, n);
    return true;
}

}  // namespace detail

class ResultBuffer {
public:
    static constexpr std::size_t TEXT_SIZE = 4096;               // buf_end - buf_start
    static constexpr std::size_t BLOCK_SIZE = TEXT_SIZE + 1;     // plus the overflow probe byte
    static constexpr std::size_t LIMIT = TEXT_SIZE - 2;          // capture limit (limit_ptr)

    // Obtains the block; false when it cannot be had. `fail` makes it fail,
    // so the start-up path for a machine without memory can be tested.
    bool alloc(bool fail = false);
    void free();
    bool allocated() const { return block_ != nullptr; }

    // The text area: buf_start .. buf_start + TEXT_SIZE, plus the probe byte.
    const std::uint8_t* data() const { return block_.get(); }
    std::uint8_t operator[](std::size_t i) const { return block_[i]; }
    // The same to write in. Whoever writes through these may write anywhere,
    // so the next finish clears the whole area again.
    std::uint8_t* writable_data() {
        used_ = TEXT_SIZE;
        return block_.get();
    }
    std::uint8_t& writable_at(std::size_t i) {
        used_ = TEXT_SIZE;
        return block_[i];
    }

    // The text up to its first zero byte.
    std::string text() const;
    // The same, where it stands: good until the area changes.
    std::string_view view() const {
        return {reinterpret_cast<const char*>(block_.get()), text_length()};
    }
    // Replaces the whole area with `text` (cut to 4095 characters) and zeros.
    void set_text(std::string_view text);
    // Offset of the first zero byte in the text area (TEXT_SIZE if none).
    std::size_t text_length() const;

    // Capture. buffer_begin/finish are called through the console, which also
    // switches the output mode.
    void begin();
    // One character; PARAGRAPH_END ends the paragraph.
    [[gnu::always_inline]] void append_char(char c) {
        if (!put_direct(block_.get(), append_ptr_, c)) append_any_char(c);
    }
    // The text up to its first zero byte, as far as the capture limit takes
    // it. A short text that fits is copied here, in a few moves.
    [[gnu::always_inline]] void append_text(std::string_view text) {
        if (!put_direct(block_.get(), append_ptr_, text)) append_any_text(text);
    }
    // A whole number in decimal, as append_text would copy its digits.
    void append_number(long value) {
        if (put_direct(block_.get(), append_ptr_, value)) return;
        char digits[MAX_DIGITS];
        const char* end = std::to_chars(digits, digits + MAX_DIGITS, value).ptr;
        append_any_text(std::string_view(digits, static_cast<std::size_t>(end - digits)));
    }
    void pad_to(int column);
    void finish();

    std::size_t append_pos() const { return append_ptr_; }
    // The column the next character takes: how far the last line begun has
    // come, counted when asked, so that composing never follows it.
    int append_col() const;
    bool capture_full() const { return capture_full_; }

private:
    static constexpr std::size_t SHORT_TEXT = 32;  // the longest text copied inline
    static constexpr std::size_t MAX_DIGITS = 20;  // a long's sign and digits

    // A piece written at area + at, `at` moved past it, when it is short and
    // fits well within the capture limit; false, writing nothing, otherwise.
    [[gnu::always_inline]] static bool put_direct(std::uint8_t* area, std::size_t& at, char c) {
        if (c == PARAGRAPH_END) {
            if (at + 2 >= LIMIT) return false;
            if (at > 0 && area[at - 1] != '\n') area[at++] = '\n';
            area[at++] = '\n';
            return true;
        }
        if (at + 1 >= LIMIT) return false;
        area[at++] = static_cast<std::uint8_t>(c);
        return true;
    }
    [[gnu::always_inline]] static bool put_direct(std::uint8_t* area, std::size_t& at, long value) {
        if (at + MAX_DIGITS >= LIMIT) return false;
        char* to = reinterpret_cast<char*>(area + at);
        at += static_cast<std::size_t>(std::to_chars(to, to + MAX_DIGITS, value).ptr - to);
        return true;
    }
    [[gnu::always_inline]] static bool put_direct(std::uint8_t* area, std::size_t& at, std::string_view text) {
        const std::size_t n = text.size();
        if (n - 1 >= SHORT_TEXT || at + n >= LIMIT || !detail::copy_unbroken(area + at, text.data(), n)) return false;
        at += n;
        return true;
    }
    void store(char c);
    void append_any_char(char c);
    void append_any_text(std::string_view text);

    std::unique_ptr<std::uint8_t[]> block_;
    // Bytes from here to the end of the text area are known to be zero.
    std::size_t used_ = 0;
    std::size_t append_ptr_ = 0;
    bool capture_full_ = false;
};

}  // namespace text
