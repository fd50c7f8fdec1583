/*
 * Checks how results are joined into one output, with a form feed on a line of its own between
 * them. Text is gathered by add and written out by flush or when the stream is destroyed; the
 * tests then read the file back. The flag given to the constructor chooses between unchanged bytes
 * and UTF-8.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "files/result_stream.h"
#include "support/read_stream.h"

namespace {

TEST(ResultStream, ResultsAreSetOffByFormFeedsAndEndInOneLineEnd) {
    std::FILE* f = std::tmpfile();
    ASSERT_NE(f, nullptr);
    {
        files::ResultStream stream(f, false);
        EXPECT_TRUE(stream.add("ONE\n\n\n"));
        EXPECT_TRUE(stream.add("TWO"));
        EXPECT_TRUE(stream.add("\xCD\n"));
        EXPECT_EQ(stream.results(), 3);
    }  // what is gathered goes out with the stream
    EXPECT_EQ(test::read_whole(f), "ONE\n\f\nTWO\n\f\n\xCD\n");
    std::fclose(f);
}

// Many results, more than one block and some larger than a block could be
// expected to take at once, come out whole and in order, as UTF-8.
TEST(ResultStream, ManyBlocksOfUtf8ComeOutWholeAndInOrder) {
    std::FILE* f = std::tmpfile();
    ASSERT_NE(f, nullptr);
    std::string expected;
    {
        files::ResultStream stream(f, true);
        for (int i = 0; i < 3000; ++i) {
            std::string text = "RESULT " + std::to_string(i) + " \xCD\xBA\x7F" + std::string(i % 97, 'x');
            // Results 999, 1999 and 2999 gain a full block of 0xC4, and each such byte grows to
            // three in UTF-8.
            if (i % 1000 == 999) text += std::string(files::ResultStream::BLOCK_SIZE, '\xC4');
            ASSERT_TRUE(stream.add(text + "\n"));
            if (i > 0) expected += "\f\n";
            expected += "RESULT " + std::to_string(i) + " \xE2\x95\x90\xE2\x95\x91\xE2\x8C\x82" + std::string(i % 97, 'x');
            if (i % 1000 == 999) {
                for (std::size_t k = 0; k < files::ResultStream::BLOCK_SIZE; ++k) expected += "\xE2\x94\x80";
            }
            expected += "\n";
        }
        ASSERT_TRUE(stream.flush());
    }
    const std::string got = test::read_whole(f);
    ASSERT_EQ(got.size(), expected.size());
    EXPECT_TRUE(got == expected);
    std::fclose(f);
}

TEST(ResultStream, AFailedWriteIsReported) {
    std::FILE* f = std::fopen("/dev/full", "w");
    if (f == nullptr) GTEST_SKIP() << "no /dev/full";
    // Without a buffer in stdio, the device's refusal reaches flush instead of waiting for fclose.
    std::setvbuf(f, nullptr, _IONBF, 0);
    files::ResultStream stream(f, false);
    // This succeeds because the short text is only gathered, not yet written.
    EXPECT_TRUE(stream.add("SMALL"));
    EXPECT_FALSE(stream.flush());
    std::fclose(f);
}

}  // namespace
