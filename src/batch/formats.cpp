#include "batch/formats.h"

#include <cerrno>
#include <csignal>
#include <cstdint>
#include <cstring>
#include <string_view>

#include "batch/batch.h"
#include "text/cp437.h"
#include "platform/signals.h"

namespace batch {

namespace {

constexpr std::uint64_t EVERY_BYTE = 0x0101010101010101u;
constexpr std::uint64_t HIGH_BITS = 0x8080808080808080u;

// Where the first DEL or C1 control (U+0080-U+009F, C2 80 to C2 9F in
// UTF-8) stands in `json`, which is valid UTF-8; npos when there is none.
// The rest goes by eight bytes at a time: a byte from 0x7F up has its top
// bit set, or gets it when 1 is added.
std::size_t first_del_or_c1(std::string_view json, std::size_t i) {
    while (i < json.size()) {
        for (; i + 8 <= json.size(); i += 8) {
            std::uint64_t word = 0;
            std::memcpy(&word, json.data() + i, sizeof word);
            if (((word | (word + EVERY_BYTE)) & HIGH_BITS) != 0) break;
        }
        while (i < json.size() && static_cast<unsigned char>(json[i]) < 0x7F) ++i;
        if (i == json.size()) break;
        const auto b = static_cast<unsigned char>(json[i]);
        if (b == 0x7F || (b == 0xC2 && i + 1 < json.size() && static_cast<unsigned char>(json[i + 1]) <= 0x9F)) return i;
        ++i;
    }
    return std::string_view::npos;
}

// The serializer escapes the C0 controls, as JSON requires, but leaves DEL
// and the C1 controls as they are, and a terminal that shows the output
// would act on them: they are written as \u007f and the like. The output is
// ASCII outside its strings, so each of them stands in a string, where the
// escape means the same character.
void escape_del_and_c1(std::string& json) {
    std::size_t at = first_del_or_c1(json, 0);
    if (at == std::string_view::npos) return;
    std::string escaped(json, 0, at);
    while (at != std::string_view::npos) {
        const auto b = static_cast<unsigned char>(json[at]);
        const unsigned code = b == 0x7F ? 0x7Fu : static_cast<unsigned char>(json[at + 1]);
        static constexpr char HEX[] = "0123456789abcdef";
        escaped += "\\u00";
        escaped += HEX[code >> 4];
        escaped += HEX[code & 0xFu];
        const std::size_t after = at + (b == 0x7F ? 1 : 2);
        at = first_del_or_c1(json, after);
        escaped.append(json, after, (at == std::string_view::npos ? json.size() : at) - after);
    }
    json.swap(escaped);
}

}  // namespace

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
        // As Json::dump() writes, no indentation and UTF-8 as it is, but
        // with each byte of invalid UTF-8 in a string written as U+FFFD:
        // outside text (an argument) is the host's bytes, whatever they are.
        serializer_ = std::make_unique<nlohmann::detail::serializer<Json>>(std::make_shared<Appender>(bytes_), ' ',
                                                                            nlohmann::detail::error_handler_t::replace);
    }
}

Sink::~Sink() = default;

Fields* Sink::begin_result(const ResultHeader& header) {
    if (format_ != Format::json) return nullptr;
    fields_.reset();
    Fields& f = fields_.emplace(object_);
    render::set_string(f["kind"], header.kind);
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
        render::set_string(text, "");
        std::string& bytes = text.get_ref<std::string&>();
        render::append_utf8(bytes, body);
        bytes += '\n';
        fields_.reset();
        serializer_->dump(object_, false, false, 0);
        escape_del_and_c1(bytes_);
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
