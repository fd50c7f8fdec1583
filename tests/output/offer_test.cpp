// The keep, save and print flow, headless. The editor is left with Ctrl-Q.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "output/offer.h"
#include "support/test_session.h"

namespace {

const std::string QUIT = "\x11";
const std::string ESC = "\x1b";

std::string file_bytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

std::size_t entries(const std::string& dir) {
    auto it = std::filesystem::directory_iterator(dir);
    return static_cast<std::size_t>(std::distance(it, std::filesystem::directory_iterator{}));
}

class OfferTest : public ::testing::Test {
protected:
    OfferTest() : t(dir.path()) {
        t.s().result_kind = 1;
        t.s().buffer.set_text("GEMS\n3 BLOODSTONES\n");
    }
    test::TempDir dir;
    test::TestSession t;
};

// Escape at any question returns to the editor, on the text as last
// edited: the A typed before the question is still there when the editor
// comes back, and the B typed then lands in front of it (each run of the
// editor starts at the top).
struct EscapeCase {
    const char* name;
    std::string to_question;
    const char* question;
};

void PrintTo(const EscapeCase& c, std::ostream* os) { *os << c.name; }

class EscapeBack : public OfferTest, public ::testing::WithParamInterface<EscapeCase> {};

TEST_P(EscapeBack, ReturnsToTheEditorWithTheTextKept) {
    const EscapeCase& c = GetParam();
    t.term.type(c.to_question);
    test::run_until_script_ends([&] { output::offer_result(t.s()); });
    EXPECT_EQ(t.line(22), c.question);

    t.s().buffer.set_text("GEMS\n3 BLOODSTONES\n");
    t.term.type("A" + c.to_question + ESC);
    test::run_until_script_ends([&] { output::offer_result(t.s()); });
    EXPECT_EQ(t.line(1), "AGEMS") << "the editor is back on the edited text";
    EXPECT_EQ(t.line(22).substr(0, 6), "   (\x18)") << "with its help lines";

    t.s().buffer.set_text("GEMS\n3 BLOODSTONES\n");
    t.term.type("A" + c.to_question + ESC + "B" + QUIT + "NN");
    output::offer_result(t.s());
    EXPECT_EQ(t.term.keys_left(), 0u);
    EXPECT_EQ(t.s().buffer.text(), "BAGEMS\n3 BLOODSTONES\n");
    EXPECT_EQ(t.printer.jobs, 0);
}

INSTANTIATE_TEST_SUITE_P(
    AtEachQuestion, EscapeBack,
    ::testing::Values(EscapeCase{"Keep", QUIT, "DO YOU WANT TO KEEP THIS TREASURE(Y/N)?"},
                      EscapeCase{"SaveAs", QUIT + "Y", "SAVE TREASURE AS:"},
                      EscapeCase{"PrintAfterNo", QUIT + "N", "PRINT THIS TREASURE(Y/N)?"},
                      EscapeCase{"PrintAfterSave", QUIT + "YHOARD\r", "PRINT THIS TREASURE(Y/N)?"}),
    [](const auto& param_info) { return std::string(param_info.param.name); });

TEST_F(OfferTest, NoToKeepGoesStraightToPrintAndSavesNothing) {
    t.term.type(QUIT + "N" + "Y");
    output::offer_result(t.s());
    EXPECT_EQ(t.term.keys_left(), 0u);
    EXPECT_EQ(entries(dir.path()), 0u);
    EXPECT_EQ(t.printer.jobs, 1);
    EXPECT_EQ(t.printer.bytes, "\r\nGEMS\r\n3 BLOODSTONES\r\n\r\n\r\n\r\n");
}

TEST_F(OfferTest, NoToPrintEndsWithoutPrinting) {
    t.term.type(QUIT + "N" + "N");
    output::offer_result(t.s());
    EXPECT_EQ(t.term.keys_left(), 0u);
    EXPECT_EQ(t.printer.jobs, 0);
}

TEST_F(OfferTest, OtherKeysAtTheQuestionsAreIgnored) {
    t.term.type(QUIT + "XQ\r" + "N" + "7 " + "N");
    output::offer_result(t.s());
    EXPECT_EQ(t.term.keys_left(), 0u);
}

TEST_F(OfferTest, EmptyNameAsksAgain) {
    t.term.type(QUIT + "Y\r");
    test::run_until_script_ends([&] { output::offer_result(t.s()); });
    EXPECT_EQ(t.line(22), "SAVE TREASURE AS:");
    EXPECT_EQ(entries(dir.path()), 0u);
}

TEST_F(OfferTest, SavingAgainOffersTheNameAndOverwrites) {
    {
        std::ofstream old(dir.file("HOARD.TRS"), std::ios::binary);
        old << std::string(4096, 'X');
    }
    // Save, Escape at PRINT, back through the editor to KEEP: the name is
    // offered again.
    t.term.type(QUIT + "Yhoard\r" + ESC + QUIT + "Y");
    test::run_until_script_ends([&] { output::offer_result(t.s()); });
    EXPECT_EQ(t.line(23), "HOARD");
    EXPECT_NE(t.attr(1, 23), 0x07) << "the offered name is shown in reverse video";

    std::string expected(reinterpret_cast<const char*>(t.s().buffer.data()), 4096);
    EXPECT_EQ(file_bytes(dir.file("HOARD.TRS")), expected);

    t.s().buffer.set_text("CHANGED\n");
    // A later offer of the same result (as after EDIT) saves under the name
    // kept in name_text.
    t.term.type(QUIT + "Y\r" + "N");
    output::offer_result(t.s());
    EXPECT_EQ(t.term.keys_left(), 0u);
    std::string changed(reinterpret_cast<const char*>(t.s().buffer.data()), 4096);
    EXPECT_EQ(file_bytes(dir.file("HOARD.TRS")), changed);
    EXPECT_EQ(entries(dir.path()), 1u);
}

TEST_F(OfferTest, FailedSaveIsReportedAndGoesBackToTheEditor) {
    std::ofstream(dir.file("plain")) << "a file, not a directory";
    t.s().current_directory = dir.file("plain");
    t.term.type(QUIT + "YHOARD\r");
    test::run_until_script_ends([&] { output::offer_result(t.s()); });
    EXPECT_EQ(t.line(22), "DOS ERROR! TREASURE NOT SAVED.");
    EXPECT_EQ(t.at(76, 25, 4), "<CR>");

    t.term.type(QUIT + "YHOARD\r" + "\r" + "NN" + QUIT + "NN");
    output::offer_result(t.s());
    EXPECT_EQ(t.term.keys_left(), 0u);
}

TEST_F(OfferTest, CharactersAreAskedAboutAsCharacters) {
    t.s().result_kind = 0;
    t.term.type(QUIT + "N");
    test::run_until_script_ends([&] { output::offer_result(t.s()); });
    EXPECT_EQ(t.line(22), "PRINT THIS CHARACTER(Y/N)?");
}

}  // namespace
