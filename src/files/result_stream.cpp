#include "files/result_stream.h"

#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "platform/cp437.h"

namespace files {

ResultStream::ResultStream(std::FILE* out, bool utf8) : out_(out), utf8_(utf8) {
    const int fd = ::fileno(out);
    each_result_ = fd >= 0 && ::isatty(fd) == 1;
}

ResultStream::~ResultStream() { flush(); }

void ResultStream::put(std::string_view bytes) {
    // The most one piece can need, its UTF-8 included.
    const std::size_t need = bytes.size() * (utf8_ ? platform::UTF8_PER_CP437_MAX : 1);
    if (length_ + need > capacity_) {
        const std::size_t capacity = std::max(BLOCK_SIZE, length_ + need);
        std::unique_ptr<char[]> grown(new char[capacity]);
        if (length_ > 0) std::memcpy(grown.get(), block_.get(), length_);
        block_ = std::move(grown);
        capacity_ = capacity;
    }
    char* at = block_.get() + length_;
    if (utf8_) {
        length_ = static_cast<std::size_t>(platform::cp437_to_utf8(bytes, at) - block_.get());
    } else {
        std::memcpy(at, bytes.data(), bytes.size());
        length_ += bytes.size();
    }
}

bool ResultStream::add(std::string_view text) {
    while (!text.empty() && text.back() == '\n') text.remove_suffix(1);
    if (results_ > 0) put("\f\n");
    put(text);
    put("\n");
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
