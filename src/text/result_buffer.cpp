/*
 * Keeps the result's memory block and does the composing that the header's inline appends decline:
 * pieces that are long, hold a zero byte or come near LIMIT. A capture goes from begin through
 * appends at append_ptr_ to finish, and once capture_full_ is set, later pieces are dropped
 * without an error. Reading or writing text needs a successful alloc first.
 */
#include "text/result_buffer.h"

#include <algorithm>
#include <cstring>
#include <new>

namespace text {

bool ResultBuffer::alloc(bool fail) {
    if (fail) return false;
    block_.reset(new (std::nothrow) std::uint8_t[BLOCK_SIZE]);
    if (!block_) return false;
    std::memset(block_.get(), 0, BLOCK_SIZE);
    used_ = 0;
    return true;
}

void ResultBuffer::free() { block_.reset(); }

std::size_t ResultBuffer::text_length() const {
    const std::uint8_t* p = block_.get();
    const void* zero = std::memchr(p, 0, TEXT_SIZE);
    return zero ? static_cast<std::size_t>(static_cast<const std::uint8_t*>(zero) - p) : TEXT_SIZE;
}

std::string ResultBuffer::text() const {
    return std::string(reinterpret_cast<const char*>(block_.get()), text_length());
}

void ResultBuffer::set_text(std::string_view text) {
    // One byte is held back so that even a cut text ends in a zero.
    std::size_t n = std::min(text.size(), TEXT_SIZE - 1);
    std::memset(block_.get(), 0, BLOCK_SIZE);
    std::memcpy(block_.get(), text.data(), n);
    used_ = n;
}

void ResultBuffer::begin() {
    // Its bytes may lie beyond used_, and finish must still clear them.
    used_ = std::max(used_, append_ptr_);  // a capture that was never finished
    append_ptr_ = 0;
    capture_full_ = false;
}

int ResultBuffer::append_col() const {
    const std::uint8_t* start = block_.get();
    const void* line_end = ::memrchr(start, '\n', append_ptr_);
    // With "ab\ncde" the LF is at 2, the line starts at 3 and the column is 3.
    const std::size_t line_start =
        line_end == nullptr ? 0 : static_cast<std::size_t>(static_cast<const std::uint8_t*>(line_end) - start) + 1;
    return static_cast<int>(append_ptr_ - line_start);
}

void ResultBuffer::store(char c) {
    if (capture_full_) return;
    block_[append_ptr_++] = static_cast<std::uint8_t>(c);
    // The last character lands at offset 4093, leaving room for the ending zero.
    if (append_ptr_ >= LIMIT) capture_full_ = true;
}

void ResultBuffer::append_any_char(char c) {
    if (capture_full_) return;
    if (c == PARAGRAPH_END) {
        // After "abc" two LFs are stored, after "abc\n" only one; if the first fills the capture,
        // store drops the second.
        if (append_ptr_ > 0 && block_[append_ptr_ - 1] != '\n') store('\n');
        store('\n');
        return;
    }
    store(c);
}

void ResultBuffer::append_any_text(std::string_view text) {
    if (capture_full_) return;
    // At offset 4090 a text of 10 characters is cut to 4.
    std::size_t n = std::min(text.size(), LIMIT - append_ptr_);
    if (n == 0) return;  // an empty view may have no data at all
    if (const void* zero = std::memchr(text.data(), 0, n)) {
        n = static_cast<std::size_t>(static_cast<const char*>(zero) - text.data());
    }
    std::memcpy(block_.get() + append_ptr_, text.data(), n);
    append_ptr_ += n;
    if (append_ptr_ >= LIMIT) capture_full_ = true;
}

void ResultBuffer::pad_to(int column) {
    if (capture_full_) return;
    const int at = append_col();
    if (at >= column) return;
    const std::size_t n = std::min(static_cast<std::size_t>(column - at), LIMIT - append_ptr_);
    std::memset(block_.get() + append_ptr_, ' ', n);
    append_ptr_ += n;
    if (append_ptr_ >= LIMIT) capture_full_ = true;
}

// Zeros to the end of the area, written only where an earlier text was.
void ResultBuffer::finish() {
    // If an earlier text reached 500 and this one ends at 300, bytes 300 to 499 are cleared.
    if (used_ > append_ptr_) std::memset(block_.get() + append_ptr_, 0, used_ - append_ptr_);
    used_ = append_ptr_;
}

}  // namespace text
