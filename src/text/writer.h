// Writing a result's text into a result buffer: texts, characters and whole
// numbers at the append point, and padding to a column. PARAGRAPH_END ends
// the line and leaves one empty line after it.
#pragma once

#include <concepts>
#include <string_view>

#include "text/result_buffer.h"

namespace text {

// One piece of a line as a writer of text takes it (`out` has out_text,
// out_char and out_number): a whole number in decimal, a char as itself,
// anything else as text.
template <typename Out, typename Piece>
void write_piece(Out& out, const Piece& piece) {
    if constexpr (std::same_as<Piece, char>) {
        out.out_char(piece);
    } else if constexpr (std::integral<Piece> && !std::same_as<Piece, bool>) {
        out.out_number(static_cast<long>(piece));
    } else {
        out.out_text(std::string_view(piece));
    }
}

class Writer {
public:
    explicit Writer(ResultBuffer& buffer) : buffer_(buffer) {}

    void out_text(std::string_view text) { buffer_.append_text(text); }
    void out_char(char c) { buffer_.append_char(c); }
    void out_number(long value) { buffer_.append_number(value); }
    // The pieces one after the other: a whole number in decimal, a char as
    // out_char writes it, anything else as out_text writes text.
    template <typename... Pieces>
    void out(const Pieces&... pieces) {
        (write_piece(*this, pieces), ...);
    }
    void pad_to(int column) { buffer_.pad_to(column); }

private:
    ResultBuffer& buffer_;
};

}  // namespace text
