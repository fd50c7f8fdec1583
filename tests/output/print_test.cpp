// The printed form, into a printer that keeps its bytes.
#include <gtest/gtest.h>

#include "output/offer.h"
#include "support/test_session.h"

namespace {

// Runs print_result over a short text and compares, byte for byte, what reached the printer. The
// printed form is one line end, the text lines with a line end each, then three more line ends;
// extra_line_feed sends each line end twice. The failure tests make the printer refuse the start,
// a write or the end, and script one Enter for the error report.
class PrintTest : public ::testing::Test {
protected:
    PrintTest() { t.s().buffer.set_text("LINE ONE\nLINE TWO\n"); }
    test::TestSession t;
};

TEST_F(PrintTest, TwoLinesWithSingleLineEnds) {
    EXPECT_EQ(output::print_result(t.s()), 0);
    EXPECT_EQ(t.printer.bytes, "\r\nLINE ONE\r\nLINE TWO\r\n\r\n\r\n\r\n");
    EXPECT_EQ(t.printer.jobs, 1);
    EXPECT_EQ(t.s().prn_status, 0);
}

TEST_F(PrintTest, ExtraLineFeedDoublesEveryLineEnd) {
    t.s().extra_line_feed = true;
    EXPECT_EQ(output::print_result(t.s()), 0);
    EXPECT_EQ(t.printer.bytes,
              "\r\n\r\n"
              "LINE ONE\r\n\r\n"
              "LINE TWO\r\n\r\n"
              "\r\n\r\n"
              "\r\n\r\n\r\n\r\n");
}

// With no text lines, only the line end before the text and the three after it remain: 1 + 3 = 4.
TEST_F(PrintTest, EmptyTextIsFourLineEnds) {
    t.s().buffer.set_text("");
    EXPECT_EQ(output::print_result(t.s()), 0);
    EXPECT_EQ(t.printer.bytes, "\r\n\r\n\r\n\r\n");
}

TEST_F(PrintTest, EmptyLinesInsideTheTextArePrinted) {
    // B has no newline after it and still gets its line end.
    t.s().buffer.set_text("A\n\nB");
    EXPECT_EQ(output::print_result(t.s()), 0);
    EXPECT_EQ(t.printer.bytes, "\r\nA\r\n\r\nB\r\n\r\n\r\n\r\n");
}

TEST_F(PrintTest, CodePage437BytesGoOutUnchanged) {
    t.s().buffer.set_text("\xC9\xCD\xBB");
    EXPECT_EQ(output::print_result(t.s()), 0);
    EXPECT_EQ(t.printer.bytes, "\r\n\xC9\xCD\xBB\r\n\r\n\r\n\r\n");
}

// A failure part-way is reported once (one Enter answers it; a second
// report would run the script out) and nothing more reaches the printer.
struct Failure {
    const char* name;
    // The printer refuses a write once it holds this many bytes; a write begun below the limit is
    // taken whole.
    long fail_after;
    bool extra;
    std::string sent;
};

void PrintTo(const Failure& f, std::ostream* os) { *os << f.name; }

class PrintFailure : public PrintTest, public ::testing::WithParamInterface<Failure> {};

TEST_P(PrintFailure, OneReportAndNothingMoreSent) {
    const Failure& f = GetParam();
    t.s().extra_line_feed = f.extra;
    t.printer.fail_after = f.fail_after;
    t.term.type("\r");
    EXPECT_EQ(output::print_result(t.s()), -1);
    EXPECT_EQ(t.term.keys_left(), 0u);
    EXPECT_EQ(t.line(22), "PRINTER ERROR!");
    EXPECT_EQ(t.s().prn_status, -1);
    EXPECT_EQ(t.printer.bytes, f.sent);
}

// At 1 the first line end still goes out whole and its doubling is refused. At 10 the opening line
// end and LINE ONE (2 + 8) are through, and the next line end fails.
INSTANTIATE_TEST_SUITE_P(
    PartWay, PrintFailure,
    ::testing::Values(Failure{"AtOnce", 0, false, ""},
                      Failure{"InTheFirstLineEnd", 1, true, "\r\n"},
                      Failure{"AtALine", 2, false, "\r\n"},
                      Failure{"AtALineEnd", 10, false, "\r\nLINE ONE"},
                      Failure{"AtTheExtraLineFeed", 14, true, "\r\n\r\nLINE ONE\r\n"},
                      Failure{"AtTheLastLineEnd", 26, false, "\r\nLINE ONE\r\nLINE TWO\r\n\r\n\r\n"}),
    [](const auto& param_info) { return std::string(param_info.param.name); });

TEST_F(PrintTest, PrinterThatCannotStartIsOneError) {
    t.printer.fail_start = true;
    t.term.type("\r");
    EXPECT_EQ(output::print_result(t.s()), -1);
    EXPECT_EQ(t.term.keys_left(), 0u);
    EXPECT_EQ(t.printer.bytes, "");
}

TEST_F(PrintTest, JobThatEndsBadlyIsOneError) {
    // The text itself is accepted; the error shows only when the job is closed.
    t.printer.fail_end = true;
    t.term.type("\r");
    EXPECT_EQ(output::print_result(t.s()), -1);
    EXPECT_EQ(t.term.keys_left(), 0u);
    EXPECT_EQ(t.line(22), "PRINTER ERROR!");
}

TEST_F(PrintTest, StatusIsClearedWhenPrintingStarts) {
    t.s().prn_status = -1;
    EXPECT_EQ(output::print_result(t.s()), 0);
    EXPECT_EQ(t.printer.bytes, "\r\nLINE ONE\r\nLINE TWO\r\n\r\n\r\n\r\n");
}

TEST_F(PrintTest, PrintingFromTheFlowAfterAFailureEndsTheFlow) {
    t.printer.fail_after = 0;
    // Ctrl-Q leaves the editor, N declines keeping, Y prints and Enter answers the error; no
    // further key is asked for.
    t.term.type("\x11NY\r");
    output::offer_result(t.s());
    EXPECT_EQ(t.term.keys_left(), 0u);
}

}  // namespace
