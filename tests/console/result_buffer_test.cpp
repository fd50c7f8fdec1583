#include <gtest/gtest.h>

#include <cstring>

#include "text/result_buffer.h"

namespace {

using text::PARAGRAPH_END;
using text::ResultBuffer;

class ResultBufferTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(buf.alloc());
        std::memset(buf.writable_data(), 'Z', ResultBuffer::BLOCK_SIZE);  // old content behind the new text
        buf.begin();
    }
    std::string finished() {
        buf.finish();
        return buf.text();
    }
    ResultBuffer buf;
};

TEST_F(ResultBufferTest, ParagraphEndLeavesExactlyOneEmptyLine) {
    struct Case { std::string before; std::string after; };
    const Case cases[] = {{"ABC", "ABC\n\n"}, {"ABC\n", "ABC\n\n"}, {"", "\n"}};
    for (const auto& c : cases) {
        buf.begin();
        buf.append_text(c.before);
        buf.append_char(PARAGRAPH_END);
        EXPECT_EQ(finished(), c.after) << c.before;
        EXPECT_EQ(buf.append_col(), 0);
    }
}

TEST_F(ResultBufferTest, PadToColumn) {
    buf.append_text("STR: 18");
    buf.pad_to(20);
    EXPECT_EQ(buf.append_col(), 20);
    buf.pad_to(5);  // already past
    buf.append_text("X");
    EXPECT_EQ(finished(), "STR: 18" + std::string(13, ' ') + "X");
}

// An empty view (a default one has no data at all) adds nothing and keeps
// the column; the sanitizer build sees a null pointer handed on.
TEST_F(ResultBufferTest, AnEmptyTextAddsNothing) {
    buf.append_text("AB");
    buf.append_text(std::string_view{});
    buf.append_text("");
    EXPECT_EQ(buf.append_col(), 2);
    EXPECT_EQ(finished(), "AB");
}

TEST_F(ResultBufferTest, ColumnCountsCharactersNotCells) {
    buf.append_text("\tA\x01");
    EXPECT_EQ(buf.append_col(), 3);
    buf.append_char('\n');
    EXPECT_EQ(buf.append_col(), 0);
}

TEST_F(ResultBufferTest, CaptureStopsAt4094AndFinishZeroFillsToTheEnd) {
    buf.append_text(std::string(4000, 'A'));
    buf.append_text(std::string(200, 'B'));  // reaches the limit mid-string
    EXPECT_TRUE(buf.capture_full());
    buf.append_char(PARAGRAPH_END);
    buf.append_char('C');
    buf.pad_to(100);
    std::string text = finished();
    EXPECT_EQ(text.size(), 4094u);
    EXPECT_EQ(text, std::string(4000, 'A') + std::string(94, 'B'));
    EXPECT_EQ(buf[4094], 0);
    EXPECT_EQ(buf[4095], 0);
}

TEST_F(ResultBufferTest, ParagraphEndAtTheLimitStoresOnlyWhatFits) {
    buf.append_text(std::string(4093, 'A'));
    buf.append_char(PARAGRAPH_END);  // the first LF fills the buffer; the second is dropped
    EXPECT_EQ(finished(), std::string(4093, 'A') + "\n");
}

TEST_F(ResultBufferTest, FinishClearsOldContentButNotTheProbeByte) {
    buf.append_text("NEW");
    buf.finish();
    for (std::size_t i = 3; i < ResultBuffer::TEXT_SIZE; ++i) ASSERT_EQ(buf[i], 0) << i;
    EXPECT_EQ(buf[ResultBuffer::TEXT_SIZE], 'Z');
}

// Finish clears only what earlier texts held: a longer text, a capture never
// finished, or a write through data() must still leave zeros after a shorter one.
TEST_F(ResultBufferTest, AShorterTextAfterALongerOneEndsInZeros) {
    const auto zeros_after = [&](std::size_t n) {
        for (std::size_t i = n; i < ResultBuffer::TEXT_SIZE; ++i) {
            if (buf[i] != 0) return false;
        }
        return true;
    };
    buf.append_text(std::string(3000, 'A'));
    EXPECT_EQ(finished(), std::string(3000, 'A'));
    EXPECT_TRUE(zeros_after(3000));

    buf.begin();
    buf.append_text(std::string(2000, 'B'));  // left unfinished
    buf.begin();
    buf.append_text("C");
    EXPECT_EQ(finished(), "C");
    EXPECT_TRUE(zeros_after(1));

    buf.writable_data()[4000] = 'D';
    buf.begin();
    buf.append_text("E");
    EXPECT_EQ(finished(), "E");
    EXPECT_TRUE(zeros_after(1));

    buf.set_text("FFFF");
    buf.begin();
    buf.append_text("G");
    EXPECT_EQ(finished(), "G");
    EXPECT_TRUE(zeros_after(1));
}

// A run of text appends as its bytes one at a time did: up to a zero byte,
// the column after the last line end, the limit mid-run.
TEST_F(ResultBufferTest, RunsCountColumnsAndStopAtAZeroByte) {
    buf.append_text("AB\nCDE");
    EXPECT_EQ(buf.append_col(), 3);
    buf.append_text("FG");
    EXPECT_EQ(buf.append_col(), 5);
    buf.append_text(std::string_view("H\0IJ", 4));
    EXPECT_EQ(buf.append_col(), 6);
    buf.append_text("K\n");
    EXPECT_EQ(buf.append_col(), 0);
    buf.pad_to(4);
    EXPECT_EQ(buf.append_col(), 4);
    buf.pad_to(2);  // already past it
    EXPECT_EQ(finished(), "AB\nCDEFGHK\n    ");
}

// A word and a line of the sheet go different ways through the buffer; both
// must stop at a zero byte and leave the column after the last line begun.
TEST_F(ResultBufferTest, ShortAndLongRunsAgreeOnZerosAndColumns) {
    const std::string line(40, 'L');
    struct Case {
        std::string text;
        std::size_t stored;
        int column;
    };
    const Case cases[] = {
        {"AB\nC", 4, 1},
        {"ABC", 3, 7},  // after "ABCD"
        {std::string("A\0\nB", 4), 1, 5},
        {line + "\n" + line.substr(0, 5), 46, 5},
        {line, 40, 44},
        {line.substr(0, 30) + std::string(1, '\0') + "\nXYZ", 30, 34},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text.size());
        buf.begin();
        buf.append_text("ABCD");
        buf.append_text(c.text);
        EXPECT_EQ(buf.append_pos(), 4 + c.stored);
        EXPECT_EQ(buf.append_col(), c.column);
    }
}

// Every length the word-at-a-time copy takes, and past it, with a zero or a
// line end at every place, among bytes that differ from those two by one
// bit (which a careless word test takes for them), from any starting place
// up to the capture limit: the same bytes, place and column as a copy one
// byte at a time.
TEST_F(ResultBufferTest, TextsAgreeWithACopyByteByByte) {
    const std::string filler = "A\x8a\x80\x01\x0b\xff\x0e\xcd";
    const char stops[] = {'\0', '\n', 'X'};  // X: no stop at all
    const std::size_t starts[] = {4, ResultBuffer::LIMIT - 40, ResultBuffer::LIMIT - 17, ResultBuffer::LIMIT - 3};
    for (std::size_t start : starts) {
        for (std::size_t n = 1; n <= 40; ++n) {
            for (char stop : stops) {
                for (std::size_t at = 0; at < n; ++at) {
                    std::string text;
                    for (std::size_t i = 0; i < n; ++i) text += filler[(i + n) % filler.size()];
                    text[at] = stop;
                    buf.begin();
                    buf.append_text(std::string(start - 1, 'P') + "\n");
                    buf.append_text(text);

                    std::size_t pos = start, column = 0;
                    std::string expected;
                    for (char c : text) {
                        if (c == '\0' || pos >= ResultBuffer::LIMIT) break;
                        expected += c;
                        ++pos;
                        column = c == '\n' ? 0 : column + 1;
                    }
                    SCOPED_TRACE(testing::Message() << "start " << start << ", length " << n << ", stop "
                                                    << static_cast<int>(stop) << " at " << at);
                    ASSERT_EQ(buf.append_pos(), pos);
                    ASSERT_EQ(buf.append_col(), static_cast<int>(column));
                    ASSERT_EQ(std::string(reinterpret_cast<const char*>(buf.data()) + start, expected.size()), expected);
                    ASSERT_EQ(buf.capture_full(), pos >= ResultBuffer::LIMIT);
                    if (stop == 'X') break;  // one text is enough without a stop
                }
            }
        }
    }
}

TEST_F(ResultBufferTest, CharactersStopAtTheLimit) {
    buf.append_text(std::string(ResultBuffer::LIMIT - 2, 'P'));
    buf.append_char('A');
    EXPECT_FALSE(buf.capture_full());
    buf.append_char('B');
    EXPECT_TRUE(buf.capture_full());
    buf.append_char('C');
    EXPECT_EQ(buf.append_pos(), ResultBuffer::LIMIT);
    EXPECT_EQ(finished().substr(ResultBuffer::LIMIT - 3), "PAB");
}

TEST(ResultBufferAlloc, CanBeMadeToFail) {
    ResultBuffer b;
    EXPECT_FALSE(b.alloc(true));
    EXPECT_FALSE(b.allocated());
    EXPECT_TRUE(b.alloc());
    b.free();
    EXPECT_FALSE(b.allocated());
}

}  // namespace
