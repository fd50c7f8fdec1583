// The output formats: each result's text as the editor shows it, or one
// JSON object per line (JSON Lines), to standard output.
#pragma once

#include <cstdio>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "batch/arguments.h"
#include "files/result_stream.h"

namespace batch {

// One result: its text, its values for JSON, and whether the program would
// offer to keep it (an empty hoard is only reported).
struct Result {
    std::string text;
    bool keepable = true;
    nlohmann::ordered_json values = nlohmann::ordered_json::object();  // the kind's own fields
};

// What every JSON object carries besides the kind's values.
struct ResultHeader {
    const char* kind = "";
    std::uint32_t seed = 0;  // the run's
    long index = 0;          // the result's, from 0
    bool supplement = false;
};

// Code page 437 text as UTF-8, whatever the terminal takes.
std::string utf8_text(std::string_view cp437);

class Sink {
public:
    Sink(std::FILE* out, std::FILE* err, bool utf8, Format format)
        : out_(out), err_(err), format_(format), stream_(out, utf8) {}

    // One result. In text, results contain empty lines of their own, so
    // each after the first starts after a line holding a form feed, which
    // also puts each on its own page when printed. False after an output
    // error (reported, unless the reader went away).
    bool write_result(const ResultHeader& header, Result& result);
    // Help or version text as it is.
    bool write_raw(const std::string& text) { return put(text); }
    bool finish();
    // The exit status after a failed write: 128 + SIGPIPE when the reader
    // went away, as a shell tool ends then, else 1.
    int failure_status() const;

private:
    bool put(std::string_view bytes);
    bool output_error(int error);

    std::FILE* out_;
    std::FILE* err_;
    Format format_;
    long written_ = 0;
    bool failed_ = false;
    bool reader_gone_ = false;
    std::string bytes_;  // one result's, reused
    files::ResultStream stream_;  // text results, written in large blocks
};

}  // namespace batch
