#include "batch/formats.h"

#include <cerrno>
#include <csignal>
#include <cstdint>
#include <charconv>
#include <cstring>
#include <string_view>

#include "batch/batch.h"
#include "text/cp437.h"
#include "platform/signals.h"

namespace batch {

namespace {

constexpr std::uint64_t EVERY_BYTE = 0x0101010101010101u;
constexpr std::uint64_t HIGH_BITS = 0x8080808080808080u;
constexpr char HEX[] = "0123456789abcdef";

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
        escaped += "\\u00";
        escaped += HEX[code >> 4];
        escaped += HEX[code & 0xFu];
        const std::size_t after = at + (b == 0x7F ? 1 : 2);
        at = first_del_or_c1(json, after);
        escaped.append(json, after, (at == std::string_view::npos ? json.size() : at) - after);
    }
    json.swap(escaped);
}

// Whether any byte of `word` needs an escape inside a JSON string: below
// 0x20, the quote or the backslash.
constexpr bool escape_in(std::uint64_t word) {
    const std::uint64_t quote = word ^ (EVERY_BYTE * '"');
    const std::uint64_t backslash = word ^ (EVERY_BYTE * '\\');
    const auto zero_in = [](std::uint64_t w) { return (w - EVERY_BYTE) & ~w & HIGH_BITS; };
    return (((word - EVERY_BYTE * 0x20) & ~word & HIGH_BITS) | zero_in(quote) | zero_in(backslash)) != 0;
}

// Appends `utf8`, which is valid UTF-8, to `json` as the inside of a JSON
// string, escaped as the serializer escapes a string: the quote, the
// backslash and the C0 controls, in their short forms where JSON has one
// and as \u00xx where not; everything else as it is. The runs that need no
// escape are found eight bytes at a time and go in one copy each.
void append_escaped(std::string& json, std::string_view utf8) {
    std::size_t run = 0;
    std::size_t i = 0;
    while (i < utf8.size()) {
        for (; i + 8 <= utf8.size(); i += 8) {
            std::uint64_t word = 0;
            std::memcpy(&word, utf8.data() + i, sizeof word);
            if (escape_in(word)) break;
        }
        if (i >= utf8.size()) break;
        const auto b = static_cast<unsigned char>(utf8[i]);
        if (b >= 0x20 && b != '"' && b != '\\') {
            ++i;
            continue;
        }
        json.append(utf8.data() + run, i - run);
        run = ++i;
        switch (b) {
        case '"': json += "\\\""; break;
        case '\\': json += "\\\\"; break;
        case '\b': json += "\\b"; break;
        case '\f': json += "\\f"; break;
        case '\n': json += "\\n"; break;
        case '\r': json += "\\r"; break;
        case '\t': json += "\\t"; break;
        default:
            json += "\\u00";
            json += HEX[b >> 4];
            json += HEX[b & 0xFu];
            break;
        }
    }
    json.append(utf8.data() + run, utf8.size() - run);
}

// Whether `text` is valid UTF-8 as the serializer reads it: no stray or
// missing continuation byte, no overlong form, no surrogate, nothing past
// U+10FFFF.
bool valid_utf8(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size()) {
        for (; i + 8 <= text.size(); i += 8) {
            std::uint64_t word = 0;
            std::memcpy(&word, text.data() + i, sizeof word);
            if ((word & HIGH_BITS) != 0) break;
        }
        if (i >= text.size()) break;
        const auto b = static_cast<unsigned char>(text[i]);
        if (b < 0x80) {
            ++i;
            continue;
        }
        std::size_t length = 0;
        unsigned low = 0x80, high = 0xBF;  // the bounds of the second byte
        if (b >= 0xC2 && b <= 0xDF) {
            length = 2;
        } else if (b >= 0xE0 && b <= 0xEF) {
            length = 3;
            if (b == 0xE0) low = 0xA0;
            if (b == 0xED) high = 0x9F;
        } else if (b >= 0xF0 && b <= 0xF4) {
            length = 4;
            if (b == 0xF0) low = 0x90;
            if (b == 0xF4) high = 0x8F;
        } else {
            return false;
        }
        if (i + length > text.size()) return false;
        const auto second = static_cast<unsigned char>(text[i + 1]);
        if (second < low || second > high) return false;
        for (std::size_t k = 2; k < length; ++k) {
            const auto next = static_cast<unsigned char>(text[i + k]);
            if (next < 0x80 || next > 0xBF) return false;
        }
        i += length;
    }
    return true;
}

void write_string(std::string& out, std::string_view text) {
    if (valid_utf8(text)) {
        out += '"';
        append_escaped(out, text);
        out += '"';
    } else {
        out += Json(text).dump(-1, ' ', false, Json::error_handler_t::replace);
    }
}

// `value` as the serializer writes it with no indentation, each byte of
// invalid UTF-8 in a string as U+FFFD. The serializer reads every string
// byte by byte through a UTF-8 decoder, and the strings are most of a
// result's JSON: written here, valid strings go by runs of eight bytes, and
// potions' JSON goes out at 396 MB/s where the serializer wrote 308
// (bench/json_bytes.py), characters' at 287 where it wrote 215. What is not a plain object, list,
// string, whole number, truth value or null, and a string that is not
// valid UTF-8, is left to the serializer. Tests hold the two to the same
// bytes.
void write_json(std::string& out, const Json& value) {
    switch (value.type()) {
    case Json::value_t::object: {
        out += '{';
        bool first = true;
        for (const auto& [key, field] : value.get_ref<const Json::object_t&>()) {
            if (!first) out += ',';
            first = false;
            write_string(out, key);
            out += ':';
            write_json(out, field);
        }
        out += '}';
        return;
    }
    case Json::value_t::array: {
        out += '[';
        bool first = true;
        for (const Json& element : value.get_ref<const Json::array_t&>()) {
            if (!first) out += ',';
            first = false;
            write_json(out, element);
        }
        out += ']';
        return;
    }
    case Json::value_t::string:
        write_string(out, value.get_ref<const std::string&>());
        return;
    case Json::value_t::number_integer:
    case Json::value_t::number_unsigned: {
        char digits[24];
        const char* end = value.is_number_unsigned()
                              ? std::to_chars(digits, digits + sizeof digits, value.get<std::uint64_t>()).ptr
                              : std::to_chars(digits, digits + sizeof digits, value.get<std::int64_t>()).ptr;
        out.append(digits, static_cast<std::size_t>(end - digits));
        return;
    }
    case Json::value_t::boolean:
        out += value.get<bool>() ? "true" : "false";
        return;
    case Json::value_t::null:
        out += "null";
        return;
    default:
        break;
    }
    out += value.dump(-1, ' ', false, Json::error_handler_t::replace);
}

}  // namespace

std::string json_text(const Json& value) {
    std::string json;
    write_json(json, value);
    return json;
}

Sink::Sink(std::FILE* out, std::FILE* err, bool utf8, Format format)
    : out_(out), err_(err), format_(format), stream_(out, utf8) {}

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
    if (format_ == Format::json) {
        bytes_.clear();
        // As Json::dump() writes, no indentation and UTF-8 as it is, but
        // with each byte of invalid UTF-8 in a string written as U+FFFD:
        // outside text (an argument) is the host's bytes, whatever they are.
        Json& text = (*fields_)["text"];
        render::set_string(text, "");
        render::append_utf8(text.get_ref<std::string&>(), body);
        text.get_ref<std::string&>() += '\n';
        fields_.reset();
        write_json(bytes_, object_);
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
