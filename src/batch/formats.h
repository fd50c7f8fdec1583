// The output formats: each result's text as the editor shows it, or one
// JSON object per line (JSON Lines), to standard output.
#pragma once

#include <cstdio>
#include <optional>
#include <string>
#include <string_view>

#include "batch/arguments.h"
#include "render/json_values.h"
#include "files/result_stream.h"

namespace batch {

// The JSON of a result is the renderer's.
using render::Fields;
using render::Json;

// One result: its text, and whether the program would offer to keep it (an
// empty hoard is only reported). Its values for JSON go straight into the
// sink's object (Sink::begin_result).
struct Result {
    std::string_view text;  // good until the next result is composed
    bool keepable = true;
};

// `value` as a line of the JSON output writes it (before DEL and the C1
// controls are escaped): as Json::dump() writes it with no indentation,
// invalid UTF-8 as U+FFFD.
std::string json_text(const Json& value);

// What every JSON object carries besides the kind's values.
struct ResultHeader {
    const char* kind = "";
    std::uint32_t seed = 0;  // the run's
    long long index = 0;     // the result's, from 0
    bool supplement = false;
};

class Sink {
public:
    Sink(std::FILE* out, std::FILE* err, bool utf8, Format format);
    Sink(const Sink&) = delete;
    Sink& operator=(const Sink&) = delete;

    // In JSON, the next result's object with what every object carries
    // written, for the kind's values to follow; nullptr in text.
    Fields* begin_result(const ResultHeader& header);
    // One result. In text, results contain empty lines of their own, so
    // each after the first starts after a line holding a form feed, which
    // also puts each on its own page when printed. False after an output
    // error (reported, unless the reader went away).
    bool write_result(const Result& result);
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
    bool failed_ = false;
    bool reader_gone_ = false;
    std::string bytes_;  // one result's, reused
    files::ResultStream stream_;  // text results, written in large blocks

    // JSON: one object filled again for each result, written into bytes_.
    Json object_;
    std::optional<Fields> fields_;
};

}  // namespace batch
