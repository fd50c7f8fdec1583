// The result buffer: one 4 KB text area in which a result is composed,
// edited, saved and printed. Text form: code page 437, lines ended by LF
// alone, ended by a zero byte with zeros to the end of the area.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace console {

// Ends a paragraph while composing: the current line ends and one empty line
// follows. Never part of finished text.
inline constexpr char PARAGRAPH_END = static_cast<char>(0xFE);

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
    // Whoever may write through these may write anywhere: the next finish
    // clears the whole area again.
    std::uint8_t* data() {
        used_ = TEXT_SIZE;
        return block_.get();
    }
    const std::uint8_t* data() const { return block_.get(); }
    std::uint8_t& operator[](std::size_t i) {
        used_ = TEXT_SIZE;
        return block_[i];
    }
    std::uint8_t operator[](std::size_t i) const { return block_[i]; }

    // The text up to its first zero byte.
    std::string text() const;
    // Replaces the whole area with `text` (cut to 4095 characters) and zeros.
    void set_text(std::string_view text);
    // Offset of the first zero byte in the text area (TEXT_SIZE if none).
    std::size_t text_length() const;

    // Capture. buffer_begin/finish are called through the console, which also
    // switches the output mode.
    void begin();
    void append_char(char c);   // understands PARAGRAPH_END
    void append_text(std::string_view text);
    void pad_to(int column);
    void finish();

    std::size_t append_pos() const { return append_ptr_; }
    int append_col() const { return append_col_; }
    bool capture_full() const { return capture_full_; }

private:
    void store(char c);

    std::unique_ptr<std::uint8_t[]> block_;
    // Bytes from here to the end of the text area are known to be zero.
    std::size_t used_ = 0;
    std::size_t append_ptr_ = 0;
    std::int16_t append_col_ = 0;
    bool capture_full_ = false;
};

}  // namespace console
