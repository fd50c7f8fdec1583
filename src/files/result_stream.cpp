#include "files/result_stream.h"

#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "text/cp437.h"

namespace files {

ResultStream::ResultStream(std::FILE* out, bool utf8) : out_(out), utf8_(utf8) {
    const int fd = ::fileno(out);
    each_result_ = fd >= 0 && ::isatty(fd) == 1;
}

ResultStream::~ResultStream() { flush(); }

char* ResultStream::room_for(std::size_t bytes) {
    if (length_ + bytes > capacity_) {
        const std::size_t capacity = std::max(BLOCK_SIZE, length_ + bytes);
        std::unique_ptr<char[]> grown(new char[capacity]);
        if (length_ > 0) std::memcpy(grown.get(), block_.get(), length_);
        block_ = std::move(grown);
        capacity_ = capacity;
    }
    return block_.get() + length_;
}

bool ResultStream::add(std::string_view text) {
    while (!text.empty() && text.back() == '\n') text.remove_suffix(1);
    // The separator and the closing line end are ASCII, the same in either
    // form; the text may take up to UTF8_PER_CP437_MAX bytes a character.
    char* at = room_for(text.size() * (utf8_ ? text::UTF8_PER_CP437_MAX : 1) + 3);
    if (results_ > 0) {
        *at++ = '\f';
        *at++ = '\n';
    }
    if (utf8_) {
        at = text::cp437_to_utf8(text, at);
    } else {
        std::memcpy(at, text.data(), text.size());
        at += text.size();
    }
    *at++ = '\n';
    length_ = static_cast<std::size_t>(at - block_.get());
    ++results_;
    // A block is written once the next result might not fit in it.
    if (each_result_ || length_ + BLOCK_SIZE / 8 > BLOCK_SIZE) return flush();
    return true;
}

bool ResultStream::flush() {
    if (length_ == 0) return true;
    const std::size_t n = length_;
    length_ = 0;
    errno = 0;
    return std::fwrite(block_.get(), 1, n, out_) == n;
}

}  // namespace files
