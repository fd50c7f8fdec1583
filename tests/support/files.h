// Files a test looks into or lays down, as bytes.
#pragma once

#include <fstream>
#include <iterator>
#include <string>

namespace test {

// Every byte of the file at `path`; empty when it cannot be read.
inline std::string file_bytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// The file at `path` made or emptied to hold `bytes`.
inline void write_bytes(const std::string& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
}

}  // namespace test
