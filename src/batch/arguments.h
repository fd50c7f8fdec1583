// The command line's arguments, declared once: the subcommands, their
// operands and options with their ranges, the help text and the words the
// shell completion offers all come from one declaration.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace batch {

// The results of one run are numbered from 0 to LAST_INDEX: a run may
// start at any of them (--index) and go on to the last.
inline constexpr long long LAST_INDEX = 4294967295LL;
inline constexpr long long MAX_COUNT = 4294967295LL;  // results of one run

enum class Format { text, json };

// A refusal of the arguments: one line, with the usage line after it.
struct Usage {
    std::string message;
};

// The refusal of `word` where a command was looked for.
Usage unknown_command(const std::string& word);

struct Options {
    std::string command;
    std::vector<std::string> operands;
    long long count = 1;
    long long index = 0;  // of the first result
    std::optional<std::uint32_t> seed;
    bool supplement = false;
    bool detailed = false;
    bool force = false;
    bool quiet = false;
    Format format = Format::text;
    std::optional<std::string> save_directory;
    std::optional<std::string> name;
    // The character wizard's choices.
    std::optional<std::string> class_name, classes_name, race, subrace, sex, level, alignment, scores;
    bool accept = false;
    // Set when the run is to print this text and end: --help, --version.
    std::optional<std::string> shown_instead;
};

// GNU style: options anywhere, "--opt value" or "--opt=value", "--" ends
// the options, -h and -V. Throws Usage.
Options parse_arguments(const std::vector<std::string>& args);

// The words the shell completion offers, from the declaration: one line per
// context, "commands: ...", "options: ..." (every subcommand's), "<command>:
// ..." for each subcommand's own options, and the values of the options that
// take words.
std::string completion_words();

// Whole numbers without a sign, from low to high.
std::optional<long long> parse_decimal(const std::string& text, long long low, long long high);

}  // namespace batch
