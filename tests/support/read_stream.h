// What a test wrote into a temporary stream, read back whole.
#pragma once

#include <cstdio>
#include <string>

namespace test {

// Every byte written to `f` so far; `f` stays open.
inline std::string read_whole(std::FILE* f) {
    std::fflush(f);
    std::rewind(f);
    std::string text;
    char chunk[4096];
    std::size_t n = 0;
    while ((n = std::fread(chunk, 1, sizeof chunk, f)) > 0) text.append(chunk, n);
    return text;
}

// The same, and `f` is closed.
inline std::string read_and_close(std::FILE* f) {
    std::string text = read_whole(f);
    std::fclose(f);
    return text;
}

}  // namespace test
