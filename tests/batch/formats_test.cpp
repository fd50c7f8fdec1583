// JSON Lines as the sink writes them when a string holds outside text (an
// argument as the host gave it): every line stays valid JSON in UTF-8, and
// nothing a terminal would act on is written unescaped.
#include "batch/formats.h"
#include "text/cp437.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "support/read_stream.h"

namespace {

// One result of `kind` whose `key` is `value` and whose text is `text`, as
// the sink writes it.
std::string json_line_with(const std::string& value, const char* kind = "roll", const char* key = "expression",
                           const std::string& text = "7\n") {
    std::FILE* out = std::tmpfile();
    std::FILE* err = std::tmpfile();
    {
        batch::Sink sink(out, err, true, batch::Format::json);
        batch::Fields* f = sink.begin_result({kind, 1, 0, false});
        render::set_string((*f)[key], value);
        EXPECT_TRUE(sink.write_result({text, true}));
        EXPECT_TRUE(sink.finish());
    }
    std::fclose(err);
    return test::read_and_close(out);
}

TEST(JsonOutsideText, ControlsAreEscapedAndInvalidUtf8BecomesTheReplacementCharacter) {
    static const std::string REPLACEMENT = "\xEF\xBF\xBD";
    struct Case {
        const char* what;
        std::string value;
        std::string written;  // between the quotes
        std::string parsed;   // the string a reader gets back
    };
    const Case cases[] = {
        {"C0 controls", "A\x1B[2J\x01\x1F", "A\\u001b[2J\\u0001\\u001f", "A\x1B[2J\x01\x1F"},
        {"line controls", "\t\n\r", "\\t\\n\\r", "\t\n\r"},
        {"DEL", "A\x7F", "A\\u007f", "A\x7F"},
        {"C1 controls in UTF-8", "\xC2\x9B" "2J\xC2\x80\xC2\x85\xC2\x9F", "\\u009b2J\\u0080\\u0085\\u009f",
         "\xC2\x9B" "2J\xC2\x80\xC2\x85\xC2\x9F"},
        {"printable UTF-8 as it is", "caf\xC3\xA9 \xC2\xA0\xC2\xA2 \xE2\x82\xAC \xF0\x9F\x90\x89",
         "caf\xC3\xA9 \xC2\xA0\xC2\xA2 \xE2\x82\xAC \xF0\x9F\x90\x89",
         "caf\xC3\xA9 \xC2\xA0\xC2\xA2 \xE2\x82\xAC \xF0\x9F\x90\x89"},
        {"a C1 byte alone", "\x9B" "2J", REPLACEMENT + "2J", REPLACEMENT + "2J"},
        {"bytes that begin nothing", "A\xFF\xFE" "B", "A" + REPLACEMENT + REPLACEMENT + "B",
         "A" + REPLACEMENT + REPLACEMENT + "B"},
        {"a sequence cut short at the end", "A\xE2\x82", "A" + REPLACEMENT, "A" + REPLACEMENT},
        {"quotes and backslashes", "\"\\", "\\\"\\\\", "\"\\"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string line = json_line_with(c.value);
        const std::string key = "\"expression\":\"";
        const std::size_t at = line.find(key);
        ASSERT_NE(at, std::string::npos) << line;
        const std::size_t from = at + key.size();
        EXPECT_EQ(line.substr(from, c.written.size() + 2), c.written + "\",") << line;
        ASSERT_EQ(line.back(), '\n');
        const batch::Json parsed = batch::Json::parse(line);
        EXPECT_EQ(parsed["expression"].get<std::string>(), c.parsed);
        EXPECT_EQ(parsed["text"].get<std::string>(), "7\n");
        // One line, and no control byte in it, C1 ones included.
        const std::string object = line.substr(0, line.size() - 1);
        for (std::size_t i = 0; i < object.size(); ++i) {
            const auto b = static_cast<unsigned char>(object[i]);
            const bool c1 = b == 0xC2 && i + 1 < object.size() && static_cast<unsigned char>(object[i + 1]) <= 0x9F;
            EXPECT_TRUE(b >= 0x20 && b != 0x7F && !c1) << "byte " << static_cast<int>(b) << " at " << i << " of " << object;
        }
    }
}

// The text as the last field of a result's line: the line parses back to
// the text, whatever it holds.
TEST(JsonText, ALineCarriesItsTextWhole) {
    for (const std::string& text : {std::string("12 GP\n\nA \"QUOTE\" \\ HERE\n"), std::string("\x01\x7f\xb0\xdb\xfe\n")}) {
        const render::Json parsed = render::Json::parse(json_line_with("A", "hoard", "letters", text));
        std::string body(text);
        while (!body.empty() && body.back() == '\n') body.pop_back();
        EXPECT_EQ(parsed["text"].get<std::string>(), text::cp437_to_utf8(body) + "\n");
        EXPECT_EQ(parsed["letters"], "A");
    }
}

// The writer of a result's line against the serializer's dump, on values of
// every kind the results hold and a few they never do: strings of every
// byte, valid and invalid UTF-8, keys that need escapes, nesting, numbers of
// both signs and sizes, a fraction, truth values and null.
TEST(JsonText, WrittenAsTheSerializerDumpsIt) {
    render::Json values = render::Json::array();
    // Every code page character as a result's text holds it, alone, amid
    // others and repeated.
    for (int b = 0; b < 256; ++b) {
        const std::string one = text::cp437_to_utf8(std::string(1, static_cast<char>(b)));
        values.push_back(one);
        values.push_back("before " + one + " after\n");
        values.push_back(one + one + "\n" + one);
    }
    for (const char* escapes : {"", "\n", "\"\\", "a\"b\\c\n", "\b\f\r\t\x01\x1f", "line\n\nline\n"}) values.push_back(escapes);
    std::string every_byte;
    for (int b = 0; b < 256; ++b) every_byte += static_cast<char>(b);
    for (const std::string& text : {std::string(), every_byte, std::string("\xc3\xa9\xe2\x98\xba\xf0\x9f\x99\x82"),
                                    std::string("\xc0\xaf \xed\xa0\x80 \xf4\x90\x80\x80 \xe2\x98"),
                                    std::string("1234567\"89abcdef\\ghijklm\n"), std::string("\x7f\xc2\x80\xc2\x9f")}) {
        values.push_back(text);
        render::Json object = render::Json::object();
        object[text] = text;
        object["plain"] = {1, -1, 0, 4294967295u, std::int64_t{-9007199254740993}, 18446744073709551615u, 12.5, 0.1};
        object["flags"] = {true, false, nullptr};
        object["empty"] = {{"list", render::Json::array()}, {"object", render::Json::object()}};
        values.push_back(object);
    }
    for (const render::Json& value : values) {
        EXPECT_EQ(batch::json_text(value), value.dump(-1, ' ', false, render::Json::error_handler_t::replace));
    }
    EXPECT_EQ(batch::json_text(values), values.dump(-1, ' ', false, render::Json::error_handler_t::replace));
}

// The values the writer hands to the serializer, as written out by hand:
// an invalid byte of a key or a string as U+FFFD, fractions as the
// shortest text that reads back.
TEST(JsonText, WhatTheWriterLeavesToTheSerializerReadsAsWritten) {
    const std::string replacement = "\xEF\xBF\xBD";
    render::Json object = render::Json::object();
    object["\xC0x"] = "a\xFF" "b";
    EXPECT_EQ(batch::json_text(object), "{\"" + replacement + "x\":\"a" + replacement + "b\"}");
    EXPECT_EQ(batch::json_text(render::Json{12.5, 0.1, -2.0}), "[12.5,0.1,-2.0]");
}

}  // namespace
