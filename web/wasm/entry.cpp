// The page's way into the batch: the arguments a command line would have
// (after the program's name), run through batch::run_batch with memory
// streams for standard output and standard error. The JavaScript side calls
// talewright_run with the arguments as one block of NUL-terminated strings,
// then reads the two texts and the status with the getters below, and frees
// them with talewright_release.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include <emscripten/emscripten.h>

#include "batch/batch.h"

namespace {

struct Run {
    char* out = nullptr;
    std::size_t out_size = 0;
    char* err = nullptr;
    std::size_t err_size = 0;
    int status = 0;
};

Run last;

void release() {
    std::free(last.out);
    std::free(last.err);
    last = Run{};
}

}  // namespace

extern "C" {

// `block` holds `count` strings, each ended by a NUL byte; `clock_seed` is
// the seed a run without --seed starts from.
EMSCRIPTEN_KEEPALIVE int talewright_run(const char* block, int count, std::uint32_t clock_seed) {
    release();
    std::vector<std::string> args;
    args.reserve(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
        args.emplace_back(block);
        block += args.back().size() + 1;
    }
    std::FILE* out = open_memstream(&last.out, &last.out_size);
    std::FILE* err = open_memstream(&last.err, &last.err_size);
    if (out == nullptr || err == nullptr) {
        if (out != nullptr) std::fclose(out);
        if (err != nullptr) std::fclose(err);
        last.status = batch::BATCH_FAILED;
        return last.status;
    }
    batch::BatchEnvironment env;
    env.utf8 = true;
    env.current_directory = "/";
    env.clock_seed = clock_seed;
    last.status = batch::run_batch(args, out, err, env);
    std::fclose(out);
    std::fclose(err);
    return last.status;
}

EMSCRIPTEN_KEEPALIVE const char* talewright_out() { return last.out != nullptr ? last.out : ""; }
EMSCRIPTEN_KEEPALIVE int talewright_out_size() { return static_cast<int>(last.out_size); }
EMSCRIPTEN_KEEPALIVE const char* talewright_err() { return last.err != nullptr ? last.err : ""; }
EMSCRIPTEN_KEEPALIVE int talewright_err_size() { return static_cast<int>(last.err_size); }
EMSCRIPTEN_KEEPALIVE void talewright_release() { release(); }

}  // extern "C"
