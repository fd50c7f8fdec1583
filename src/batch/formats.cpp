#include "batch/formats.h"

#include <cerrno>
#include <csignal>
#include <cstring>
#include <string_view>

#include "batch/batch.h"
#include "platform/cp437.h"
#include "platform/signals.h"

namespace batch {

std::string utf8_text(std::string_view cp437) {
    // Most of what the generators write is ASCII, which stays as it is.
    for (char c : cp437) {
        if (static_cast<unsigned char>(c) >= 0x7F) return platform::cp437_to_utf8(std::string(cp437));
    }
    return std::string(cp437);
}

bool Sink::write_result(const ResultHeader& header, Result& result) {
    std::string_view body(result.text);
    while (!body.empty() && body.back() == '\n') body.remove_suffix(1);
    bytes_.clear();
    if (format_ == Format::json) {
        nlohmann::ordered_json object = {
            {"kind", header.kind},
            {"seed", {{"run", header.seed}, {"index", header.index}}},
            {"supplement", header.supplement},
        };
        // Moved, not copied: a result's values can be large.
        for (auto& [key, value] : result.values.items()) object[key] = std::move(value);
        std::string text = utf8_text(body);
        text += '\n';
        object["text"] = std::move(text);
        bytes_ = object.dump();
        ++written_;
        return put(bytes_) && put("\n");
    }
    if (failed_) return false;
    ++written_;
    if (!stream_.add(body)) return output_error(errno);
    return true;
}

bool Sink::finish() {
    if (failed_) return false;
    if (!stream_.flush() || std::fflush(out_) != 0 || std::ferror(out_)) return output_error(errno);
    return true;
}

int Sink::failure_status() const { return reader_gone_ ? BATCH_SIGNALLED + SIGPIPE : BATCH_FAILED; }

bool Sink::put(std::string_view bytes) {
    if (failed_) return false;
    // Text gathered for a block goes out first, so that the order holds.
    if (!stream_.flush()) return output_error(errno);
    if (std::fwrite(bytes.data(), 1, bytes.size(), out_) != bytes.size()) return output_error(errno);
    return true;
}

bool Sink::output_error(int error) {
    failed_ = true;
    // A write cut short by a stop signal is the stop, not a fault; a reader
    // that went away ends the run quietly, as it ends any shell tool.
    if (platform::stop_signal() != 0) return false;
    if (error == EPIPE) {
        reader_gone_ = true;
        return false;
    }
    std::fprintf(err_, "talewright: cannot write the results: %s\n", error != 0 ? std::strerror(error) : "output error");
    return false;
}

}  // namespace batch
