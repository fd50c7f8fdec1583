// Results as one stream of text for standard output or a file: each result
// after the first set off by a line holding a form feed, code page 437 as
// UTF-8 where the reader wants it, written in large blocks.
#pragma once

#include <cstddef>
#include <cstdio>
#include <memory>
#include <string_view>

namespace files {

class ResultStream {
public:
    // Bytes gathered before they are written.
    static constexpr std::size_t BLOCK_SIZE = 256 * 1024;

    ResultStream(std::FILE* out, bool utf8);
    // What is gathered still goes out (an error then is left unreported).
    ~ResultStream();
    ResultStream(const ResultStream&) = delete;
    ResultStream& operator=(const ResultStream&) = delete;

    // One result's text, its trailing line ends dropped and one put back.
    // False after an output error, with errno telling it.
    bool add(std::string_view text);
    // Writes out what is gathered; false (errno set) on an output error.
    bool flush();
    long results() const { return results_; }

private:
    // Where `bytes` more can be written, the block grown if need be.
    char* room_for(std::size_t bytes);

    std::FILE* out_;
    bool utf8_;
    // A terminal shows each result as it comes.
    bool each_result_ = false;
    std::unique_ptr<char[]> block_;
    std::size_t capacity_ = 0;
    std::size_t length_ = 0;
    long results_ = 0;
};

}  // namespace files
