/*
 * Builds a session over an in-memory terminal and printer, gives tests plain views of its screen,
 * and manages temporary directories. The constructor allocates the buffer and seeds the generator,
 * so a test starts from a session that is ready to draw and compose.
 */
#include "support/test_session.h"

#include <cstdlib>
#include <filesystem>

namespace test {

TestSession::TestSession(std::string directory, std::uint16_t seed)
    : session(std::make_unique<run::Session>(term, printer, std::move(directory))) {
    if (!session->buffer.alloc()) throw std::runtime_error("no buffer");
    session->con.saved_attribute = 0x07;
    session->con.random_seed(seed);
}

std::string TestSession::line(int n) const {
    std::string text = session->screen.line_text(n);
    while (!text.empty() && text.back() == ' ') text.pop_back();
    return text;
}

std::string TestSession::at(int column, int line_no, int length) const {
    return session->screen.text_at(column, line_no, length);
}

std::uint8_t TestSession::attr(int column, int line_no) const {
    return session->screen.cell(column, line_no).attr;
}

TempDir::TempDir() {
    std::string pattern = (std::filesystem::temp_directory_path() / "talewright-XXXXXX").string();
    // mkdtemp replaces the X's in place, so the string must be writable and afterwards holds the
    // real name.
    if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
    path_ = pattern;
}

TempDir::~TempDir() {
    std::error_code ec;
    // The error_code overload keeps a failed removal from throwing out of the destructor.
    std::filesystem::remove_all(path_, ec);
}

}  // namespace test
