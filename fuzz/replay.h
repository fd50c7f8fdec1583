// The kept inputs of a fuzz target, for the ordinary test build to replay
// through the target's own body: its findings (fuzz/regressions/<target>/)
// and its seed corpus (fuzz/corpus/<target>/).
#pragma once

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace fuzz {

struct KeptInput {
    std::filesystem::path path;
    std::string bytes;
    const std::uint8_t* data() const { return reinterpret_cast<const std::uint8_t*>(bytes.data()); }
};

// Every file under the two folders of `target`, in name order. The source
// tree is found through TALEWRIGHT_SOURCE_DIR, which the test build sets.
inline std::vector<KeptInput> kept_inputs(const std::string& target) {
    const char* root = std::getenv("TALEWRIGHT_SOURCE_DIR");
    std::vector<std::filesystem::path> paths;
    if (root == nullptr) return {};
    for (const char* folder : {"regressions", "corpus"}) {
        std::filesystem::path dir = std::filesystem::path(root) / "fuzz" / folder / target;
        std::error_code ec;
        for (const auto& entry : std::filesystem::directory_iterator(dir, ec)) {
            if (entry.is_regular_file() && entry.path().filename().string().front() != '.') paths.push_back(entry.path());
        }
    }
    std::sort(paths.begin(), paths.end());
    std::vector<KeptInput> inputs;
    for (const auto& p : paths) {
        std::ifstream in(p, std::ios::binary);
        inputs.push_back({p, std::string(std::istreambuf_iterator<char>(in), {})});
    }
    return inputs;
}

}  // namespace fuzz
