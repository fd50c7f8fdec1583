#include "batch/formats.h"

#include <cerrno>
#include <csignal>
#include <cstring>
#include <string_view>

#include "batch/batch.h"
#include "platform/cp437.h"
#include "platform/signals.h"

namespace batch {

// Appends what the serializer writes to a string kept from one result to the next.
class Sink::Appender : public nlohmann::detail::output_adapter_protocol<char> {
public:
    explicit Appender(std::string& bytes) : bytes_(bytes) {}
    void write_character(char c) override { bytes_ += c; }
    void write_characters(const char* s, std::size_t length) override { bytes_.append(s, length); }

private:
    std::string& bytes_;
};

Sink::Sink(std::FILE* out, std::FILE* err, bool utf8, Format format)
    : out_(out), err_(err), format_(format), stream_(out, utf8) {
    if (format_ == Format::json) {
        // As Json::dump() writes: no indentation, UTF-8 as it is, and a
        // fault on invalid UTF-8.
        serializer_ = std::make_unique<nlohmann::detail::serializer<Json>>(std::make_shared<Appender>(bytes_), ' ',
                                                                            nlohmann::detail::error_handler_t::strict);
    }
}

Sink::~Sink() = default;

Fields* Sink::begin_result(const ResultHeader& header) {
    if (format_ != Format::json) return nullptr;
    fields_.reset();
    Fields& f = fields_.emplace(object_);
    set_string(f["kind"], header.kind);
    {
        Fields seed(f["seed"]);
        seed["run"] = header.seed;
        seed["index"] = header.index;
    }
    f["supplement"] = header.supplement;
    return &f;
}

bool Sink::write_result(const Result& result) {
    std::string_view body(result.text);
    while (!body.empty() && body.back() == '\n') body.remove_suffix(1);
    if (failed_) return false;
    ++written_;
    if (format_ == Format::json) {
        bytes_.clear();
        Json& text = (*fields_)["text"];
        set_string(text, "");
        std::string& bytes = text.get_ref<std::string&>();
        append_utf8(bytes, body);
        bytes += '\n';
        fields_.reset();
        serializer_->dump(object_, false, false, 0);
        bytes_ += '\n';
        return put(bytes_);
    }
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
