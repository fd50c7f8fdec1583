/*
 * Composes text in one fixed block: begin rewinds, the append calls pass characters through store,
 * which tracks position and column, and finish zeroes the rest so text_length finds the end. The
 * block must be allocated first.
 */
#include "console/result_buffer.h"

#include <algorithm>
#include <cstring>
#include <new>

namespace console {

bool ResultBuffer::alloc(bool fail) {
    if (fail) return false;
    // The nothrow form gives null instead of throwing, so failure comes back as false.
    block_.reset(new (std::nothrow) std::uint8_t[BLOCK_SIZE]);
    if (!block_) return false;
    std::memset(block_.get(), 0, BLOCK_SIZE);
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
    std::size_t n = std::min(text.size(), TEXT_SIZE - 1);
    // Clearing comes before the copy, so `text` must not point into this block.
    std::memset(block_.get(), 0, BLOCK_SIZE);
    std::memcpy(block_.get(), text.data(), n);
}

void ResultBuffer::begin() {
    append_ptr_ = 0;
    append_col_ = 0;
    capture_full_ = false;
}

void ResultBuffer::store(char c) {
    if (capture_full_) return;
    if (c == '\n') append_col_ = 0; else ++append_col_;
    block_[append_ptr_++] = static_cast<std::uint8_t>(c);
    // Stopping at 4094 of 4096 leaves finish at least two zero bytes to write.
    if (append_ptr_ >= LIMIT) capture_full_ = true;
}

void ResultBuffer::append_char(char c) {
    if (capture_full_) return;
    if (c == PARAGRAPH_END) {
        // At column 5 two LFs are stored; at column 0 one is enough for the empty line.
        if (append_col_ != 0) store('\n');
        store('\n');
        append_col_ = 0;
        return;
    }
    store(c);
}

void ResultBuffer::append_text(std::string_view text) {
    for (char c : text) {
        if (c == '\0' || capture_full_) break;
        store(c);
    }
}

void ResultBuffer::pad_to(int column) {
    while (append_col_ < column && !capture_full_) store(' ');
}

void ResultBuffer::finish() {
    std::memset(block_.get() + append_ptr_, 0, TEXT_SIZE - append_ptr_);
}

}  // namespace console
