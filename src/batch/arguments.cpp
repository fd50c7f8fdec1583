/*
 * Turns the command line's words into an Options value, or throws a Usage whose text says what was
 * wrong. Declaration describes the options and commands to CLI11 and binds them to one Options
 * object, which therefore has to outlive it. While declaring, it also records who owns each
 * option, which options are flags and which words a value may be; refusals and the completion list
 * are built from those records. parse_arguments first reshapes the words that CLI11 would read
 * differently, then parses, and then deals with what CLI11 left over. Help, version and completion
 * requests come back as text in shown_instead.
 */
#include "batch/arguments.h"

#include <CLI/CLI.hpp>

#include <algorithm>
#include <charconv>
#include <map>
#include <memory>
#include <set>
#include <sstream>
#include <string>

#include "batch/words.h"
#include "files/host_paths.h"

namespace batch {

namespace {

// GNU form: the name and the version (the build's one version, from CMake's
// project()), then the licence.
constexpr const char* VERSION_TEXT =
    "talewright (TALEWRIGHT #2) " TALEWRIGHT_VERSION "\n"
    "License MIT: <https://opensource.org/licenses/MIT>.\n"
    "This is free software: you are free to change and redistribute it.\n";
// Used both to declare the command and to recognise it as an option's owner when parse_arguments
// words a refusal, so the two cannot drift apart.
constexpr const char* CHARACTER_COMMAND = "character";
constexpr const char* HELP_COMMAND = "help";

// The separator is added once `out` holds something, so an empty list gives an empty string and
// one word stands alone.
std::string joined(const std::vector<std::string>& words, const char* separator) {
    std::string out;
    for (const std::string& w : words) {
        if (!out.empty()) out += separator;
        out += w;
    }
    return out;
}

std::vector<std::string> format_words() { return {"text", "json"}; }

// Each string is built as one copy of the letter. These are the words the completion offers for
// LETTERS; the operand itself may join several with commas.
std::vector<std::string> treasure_letter_words() {
    std::vector<std::string> letters;
    for (char letter = 'A'; letter <= 'Z'; ++letter) letters.emplace_back(1, letter);
    return letters;
}

// A number option: its range in the help, and a refusal that names the bad
// value. The check runs on the text before CLI11 converts it, so every value
// it lets through converts.
CLI::Validator number_check(const std::string& option, long long low, long long high) {
    const std::string range = std::to_string(low) + "-" + std::to_string(high);
    return CLI::Validator(
        [option, low, high](std::string& value) -> std::string {
            // An empty string tells CLI11 that the value is accepted. The options' callbacks
            // dereference parse_decimal's result without a test, so the bounds given to
            // number_check must be the same as those in the callback.
            if (parse_decimal(value, low, high)) return {};
            return option + " takes a number from " + std::to_string(low) + " to " + std::to_string(high) + ", not '" +
                   value + "'";
        },
        range);
}

// An option that takes one of a few words (the completion offers them), in
// any letter case, as every word the command line takes.
CLI::Validator word_check(const std::string& option, const std::vector<std::string>& words) {
    // The words and the option's name are captured by value because the validator is kept by the
    // option long after this function has returned.
    return CLI::Validator(
        [option, words](std::string& value) -> std::string {
            for (const std::string& w : words) {
                if (files::equal_ignoring_case(value, w)) return {};
            }
            return option + " takes " + joined(words, " or ") + ", not '" + value + "'";
        },
        joined(words, "|"));
}

// The program's usage names both ways of use; a command's is CLI11's own.
class HelpFormatter : public CLI::Formatter {
public:
    // Descriptions wrapped at word ends to fit an 80-column terminal beside
    // the names' column; CLI11 indents what follows each line end.
    std::string make_option_desc(const CLI::Option* opt) const override {
        return wrapped(CLI::Formatter::make_option_desc(opt));
    }
    std::string make_description(const CLI::App* app) const override {
        const std::string text = app->get_description();
        // An empty text gives nothing at all, not a blank line; the program itself has an empty
        // description and takes this path.
        return text.empty() ? std::string() : fitted(text, 79) + "\n";
    }
    std::string make_footer(const CLI::App* app) const override {
        const std::string text = app->get_footer();
        return text.empty() ? std::string() : fitted(text, 79) + "\n";
    }
    std::string make_subcommand(const CLI::App* sub) const override {
        std::stringstream out;
        // The display name is asked for with its aliases, so jewellery's entry shows jewelry too.
        // format_help puts the name in the left column and the wrapped description beside it.
        CLI::detail::format_help(out, sub->get_display_name(true), wrapped(sub->get_description()), get_column_width());
        return out.str();
    }
    // A command's usage names its operands as they are needed: bare when
    // required, in brackets when not (help's COMMAND), then its options.
    std::string make_usage(const CLI::App* app, std::string name) const override {
        // A command has a parent and the program has none. For magic this gives 'Usage: talewright
        // magic CATEGORY N [OPTIONS]', the operands in the order they were declared.
        if (app->get_parent() != nullptr) {
            std::string out = get_label("Usage") + ": " + name;
            for (const CLI::Option* operand : app->get_options([](const CLI::Option* o) { return o->get_positional(); })) {
                const std::string& operand_name = operand->get_name();
                out += " " + (optional_operands_.count(operand_name) != 0 ? "[" + operand_name + "]" : operand_name);
            }
            return out + " [" + get_label("OPTIONS") + "]\n";
        }
        return "Usage: talewright\n"
               "  or:  talewright COMMAND [ARGUMENTS] [OPTIONS]\n"
               "With no command, the interactive program for an 80x25 terminal.\n"
               "With a command, generate without a screen and write each result's text\n"
               "to standard output, exactly as the editor would show it.\n";
    }

    // Looked up by operand name alone, whatever the command, so another command with an operand of
    // the same name would show it in brackets as well.
    void optional_operand(const std::string& name) { optional_operands_.insert(name); }

private:
    // With the column width of 30 set by Declaration, descriptions get 79 - 30 = 49 columns. The
    // subtraction is unsigned, so the column width must not go above 79.
    std::string wrapped(const std::string& text) const { return fitted(text, 79 - get_column_width()); }

    std::set<std::string> optional_operands_;

    // Each line of `text` that is wider than `width` broken at word ends.
    static std::string fitted(const std::string& text, std::size_t width) {
        std::string out;
        std::istringstream lines(text);
        bool first = true;
        for (std::string line; std::getline(lines, line);) {
            if (!first) out += '\n';
            first = false;
            // A line that fits is kept as it stands, spaces included. A wider one is rebuilt from
            // its words, which reduces each run of spaces to one and drops any indent.
            out += line.size() <= width ? line : broken(line, width);
        }
        return out;
    }

    static std::string broken(const std::string& text, std::size_t width) {
        std::string out;
        std::size_t line = 0;
        std::istringstream words(text);
        for (std::string word; words >> word;) {
            // `line` is the length of the output line so far. At width 10, 'alpha beta gamma' puts
            // beta after alpha (5 + 1 + 4 = 10 fits) and gamma on a new line (10 + 1 + 5 = 16).
            // The test for line > 0 keeps a word longer than the width from starting with an empty
            // line; such a word is left whole.
            if (line > 0 && line + 1 + word.size() > width) {
                out += '\n';
                line = 0;
            } else if (line > 0) {
                out += ' ';
                ++line;
            }
            out += word;
            line += word.size();
        }
        return out;
    }
};

// The whole declaration, bound to `o`. Options that every command takes
// stand on the program and reach it from any subcommand (fallthrough), so
// they may come before or after the command.
class Declaration {
public:
    // The callbacks and flags keep references into `o`, so it must live as long as this object is
    // used for parsing. The option defaults come first because an option copies them when it is
    // created, and the formatter is set before the commands so that they inherit it.
    explicit Declaration(Options& o) : app_("", "talewright") {
        // As GNU tools take them: a flag takes no value, a later option wins.
        app_.option_defaults()->disable_flag_override()->multi_option_policy(CLI::MultiOptionPolicy::TakeLast);
        add(app_.set_help_flag("-h,--help", "show this help and exit"));
        add(app_.set_version_flag("-V,--version", std::string(VERSION_TEXT), "show the version and exit"));
        // Words CLI11 does not know are kept instead of refused, so that parse_arguments can word
        // the refusal itself from app.remaining().
        app_.allow_extras();
        // With at most one command, a second command's name is read as an operand: in 'help roll',
        // roll is what help is asked about.
        app_.require_subcommand(0, 1);
        formatter_ = std::make_shared<HelpFormatter>();
        app_.formatter(formatter_);
        app_.footer(
            "Exit status: 0 done; 1 a result could not be written or saved; 2 bad\n"
            "arguments; 128+N ended by signal N (141: the reader of the output went away).");
        app_.get_formatter()->column_width(30);
        app_.get_formatter()->label("SUBCOMMAND", "COMMAND");
        app_.get_formatter()->label("SUBCOMMANDS", "COMMANDS");
        app_.get_formatter()->label("Positionals", "Arguments");

        add(app_.add_option_function<std::string>(
                    "--count", [&o](const std::string& v) { o.count = *parse_decimal(v, 1, MAX_COUNT); },
                    "N results of the kind, each after the first set off by a line holding a form feed")
                ->type_name("N")
                ->check(number_check("--count", 1, MAX_COUNT)));
        add(app_.add_option_function<std::string>(
                    "--index", [&o](const std::string& v) { o.index = *parse_decimal(v, 0, LAST_INDEX); },
                    "start at result K of the run (from 0): with the same seed, results K to K+N-1 are those of "
                    "the whole run, so a long run can be made in parts")
                ->type_name("K")
                ->check(number_check("--index", 0, LAST_INDEX)));
        // The upper bound is the largest value 32 unsigned bits can hold, so the cast loses
        // nothing.
        add(app_.add_option_function<std::string>(
                    "--seed", [&o](const std::string& v) { o.seed = static_cast<std::uint32_t>(*parse_decimal(v, 0, 4294967295LL)); },
                    "start the random numbers from N: the same seed and arguments give the same output; without it "
                    "the seed used is written to standard error")
                ->type_name("N")
                ->check(number_check("--seed", 0, 4294967295LL)));
        add(app_.add_option_function<std::string>(
                    "--format", [&o](const std::string& v) {
                        // The check has already turned away anything but text and json, so
                        // whatever is not json here is text.
                        o.format = files::equal_ignoring_case(v, "json") ? Format::json : Format::text;
                    },
                    "text: each result's text (the default); json: JSON Lines, one object per result, described by "
                    "the JSON Schemas in share/talewright")
                ->check(word_check("--format", format_words())));
        values_["--format"] = format_words();
        add(app_.add_flag("-q,--quiet", o.quiet, "leave out the 'seed N' line on standard error"));
        add(app_.add_flag("--supplement", o.supplement, "use the VORNHALT supplement's items"));
        // The check refuses an empty directory, which is what '--save=' gives after
        // parse_arguments has split it.
        add(app_.add_option_function<std::string>(
                    "--save", [&o](const std::string& v) { o.save_directory = v; },
                    "also keep each result in DIR as its 4096-byte .TRS or .CHR file, named by --name or numbered "
                    "(GEMS1.TRS, ...)")
                ->type_name("DIR")
                ->check(CLI::Validator(
                    [](std::string& v) { return v.empty() ? std::string("--save needs a directory") : std::string(); },
                    "")));
        add(app_.add_option_function<std::string>(
                    "--name", [&o](const std::string& v) { o.name = v; },
                    "a character's name, and the file name for --save (at most 12 characters, none of them / \" or "
                    ":); a number is added when --count is more than 1")
                ->type_name("NAME"));
        add(app_.add_flag("--force", o.force, "let --save replace files that exist"));
        // For the completion's test and its generation; not for users.
        app_.add_flag("--completion-words", completion_, "")->group("");

        command("roll", "roll dice: #D#, #D#+#, #*#D#+# (every number 1-255); repeated rolls each on a line, then "
                        "their TOTAL",
                {{"EXPR", "the dice expression, e.g. 3D6, 3D6+2 or '10*1D20' (quoted for the shell)"}});
        // The range of N stands in the help text only at this stage: operands are stored as typed
        // and handed on in Options::operands without being read as numbers.
        CLI::App* gems = command("gems", "N gems (1-1000; 1-100 itemised), their number and total value",
                                 {{"N", "how many gems: 1-1000, or 1-100 with --detailed"}});
        // Declared on both gems and jewellery, so '--detailed' has two owners in owners_; the
        // refusal for using it elsewhere names them both.
        add(gems->add_flag("--detailed", o.detailed, "itemise them"), gems);
        CLI::App* jewellery = command("jewellery", "N pieces of jewellery (1-1000; 1-100 itemised), likewise",
                                      {{"N", "how many pieces: 1-1000, or 1-100 with --detailed"}});
        jewellery->alias("jewelry");
        add(jewellery->add_flag("--detailed", o.detailed, "itemise them"), jewellery);
        command("magic",
                "N magic items of one category: " + joined(magic_category_names(), ", ") +
                    ", or the menu's letters A-H; N 1-25 for scrolls, swords and misc-weapons, else 1-100",
                {{"CATEGORY", "the category's name or its letter A-H, in any letter case"},
                 {"N", "how many items: 1-25 for scrolls, swords and misc-weapons, else 1-100"}});
        values_["CATEGORY"] = magic_category_names();
        values_["LETTERS"] = treasure_letter_words();
        command("hoard",
                "a whole hoard of the treasure types typed, single letters A-Z separated by commas (A,H,V); an "
                "empty hoard is NO TREASURE GENERATED",
                {{"LETTERS", "the treasure-type letters A-Z, separated by commas: A,H,V"}});
        CLI::App* ch = command(CHARACTER_COMMAND,
                               "a character's sheet, each choice the wizard asks given or drawn at random among what "
                               "the rules permit; named by --name, else CHARACTER1, CHARACTER2, ...",
                               {});
        word_option(ch, "--class", o.class_name, "CLASS", "a single class (CAVALIER, BARBARIAN: --supplement)",
                    class_words());
        word_option(ch, "--classes", o.classes_name, "C/C[/C]", "a multi-classed combination, e.g. FIGHTER/THIEF",
                    combination_words());
        word_option(ch, "--race", o.race, "RACE", "the race", race_words());
        word_option(ch, "--subrace", o.subrace, "WORD", "HAIRFOOT, TALLFELLOW, STOUT (halflings); DARK, GRAY, HIGH "
                    "(elven cavaliers)", subrace_words());
        word_option(ch, "--sex", o.sex, "SEX", "MALE or FEMALE", {"MALE", "FEMALE"});
        word_option(ch, "--scores", o.scores, "S,I,W,D,C,CH", "the six scores as typed (3-18), before the racial "
                    "adjustments", {});
        add(ch->add_flag("--accept", o.accept, "accept the scores as rolled (the default)"), ch);
        word_option(ch, "--level", o.level, "N[/N[/N]]", "the level in each class, in the class list's order", {});
        word_option(ch, "--alignment", o.alignment, "A", "LAWFUL-GOOD ... CHAOTIC-EVIL, or LG ... CE",
                    alignment_words());

        // 'talewright help' is 'talewright --help'; 'talewright help roll'
        // is 'talewright roll --help'.
        std::vector<std::string> commands;
        // The empty filter asks for the declared commands, where a call with no argument gives the
        // ones found in parsing. The list is taken before help is declared, so help does not offer
        // itself.
        for (const CLI::App* sub : app_.get_subcommands({})) commands.push_back(sub->get_name());
        CLI::App* help = command(HELP_COMMAND, "show this help, or COMMAND's ('help roll' is 'roll --help')",
                                 {{"COMMAND", "the command whose help to show: " + joined(commands, ", ")}});
        // Removes the note that command() puts under each command's help.
        help->footer("");
        formatter_->optional_operand("COMMAND");
        values_["COMMAND"] = commands;
    }

    CLI::App& app() { return app_; }
    bool completion() const { return completion_; }

    // The operands given to the command chosen, in order.
    std::vector<std::string> operands(const std::string& command) const {
        std::vector<std::string> out;
        for (const auto& [cmd, slot] : operand_slots_) {
            // An operand that was not given is left out, not returned as an empty string, so the
            // size of the result tells how many came: 'magic swords' gives one entry.
            if (cmd == command && slot.second->count() > 0) out.push_back(*slot.first);
        }
        return out;
    }

    // The subcommand that declares `option`, if only one does.
    std::string owner_of(const std::string& option) const {
        auto it = owners_.find(option);
        // The empty owner stands for the program, whose options belong to no one command. With
        // several commands the first in alphabetical order is returned, so '--detailed' gives
        // gems, and parse_arguments relies on that when it names both.
        return it == owners_.end() || it->second.count("") != 0 ? std::string() : *it->second.begin();
    }

    bool is_flag(const std::string& option) const { return flags_.count(option) != 0; }
    bool is_option(const std::string& option) const { return owners_.count(option) != 0; }

    // Writes one line for the commands, one for the program's options, one for each command's own
    // options and one for each list of values, each headed by a name and a colon. Options come in
    // the map's sorted order. The --completion-words flag is missing because it was never passed
    // to add().
    std::string words() const {
        std::string out = "commands:";
        for (const CLI::App* sub : app_.get_subcommands({})) out += " " + sub->get_name();
        out += "\noptions:";
        for (const auto& [name, owners] : owners_) {
            if (owners.count("") != 0) out += " " + name;
        }
        out += "\n";
        for (const CLI::App* sub : app_.get_subcommands({})) {
            out += sub->get_name() + ":";
            for (const auto& [name, owners] : owners_) {
                if (owners.count(sub->get_name()) != 0) out += " " + name;
            }
            out += "\n";
        }
        for (const auto& [name, words] : values_) out += name + ": " + joined(words, " ") + "\n";
        return out;
    }

private:
    // One option's names, and for a subcommand's own option its subcommand.
    void add(CLI::Option* option, CLI::App* owner = nullptr) {
        // CLI11 keeps names without their dashes, while the command line and the refusals have
        // them. '-q,--quiet' comes back as quiet and q and is recorded as '--quiet' and '-q'. An
        // option that expects no value is marked as a flag under each of its names.
        std::vector<std::string> names = option->get_lnames();
        for (const std::string& s : option->get_snames()) names.push_back("-" + s);
        for (std::string& n : names) {
            if (n[0] != '-') n = "--" + n;
            owners_[n].insert(owner != nullptr ? owner->get_name() : "");
            if (option->get_expected_min() == 0) flags_.insert(n);
        }
    }

    void word_option(CLI::App* sub, const std::string& name, std::optional<std::string>& target, const char* type,
                     const char* help, const std::vector<std::string>& words) {
        // The words go into the help and the completion only. The value is stored as typed, with
        // no check here, and an empty list adds neither. `target` is a field of Options, so the
        // reference the callback keeps stays good after this call.
        std::string text = help;
        if (!words.empty()) text += ": " + joined(words, ", ");
        add(sub->add_option_function<std::string>(name, [&target](const std::string& v) { target = v; }, text)
                ->type_name(type),
            sub);
        if (!words.empty()) values_[name] = words;
    }

    // A command and its operands, each with its one-line description.
    CLI::App* command(const std::string& name, const std::string& help,
                      const std::vector<std::pair<std::string, std::string>>& operands) {
        CLI::App* sub = app_.add_subcommand(name, help);
        sub->group("Commands");
        // Made again, so that it takes the program's option defaults.
        sub->set_help_flag("-h,--help", "show this help and exit");
        sub->fallthrough();
        sub->allow_extras();
        sub->footer("The options of 'talewright --help' (--count, --seed, --format, ...) go with every command.");
        for (const auto& [operand, description] : operands) {
            // CLI11 keeps a reference to the string it fills. Holding the string on the heap gives
            // it a fixed address, which moving the slots about as operand_slots_ grows does not
            // change.
            auto slot = std::make_unique<std::string>();
            CLI::Option* opt = sub->add_option(operand, *slot, description)->type_name("");
            operand_slots_.emplace_back(name, std::make_pair(std::move(slot), opt));
        }
        return sub;
    }

    CLI::App app_;
    std::shared_ptr<HelpFormatter> formatter_;
    bool completion_ = false;
    // The command's name with the operand's text and its option, in the order declared; operands()
    // depends on that order.
    std::vector<std::pair<std::string, std::pair<std::unique_ptr<std::string>, CLI::Option*>>> operand_slots_;
    // Dashed option name to the commands that declare it, with the empty string standing for the
    // program.
    std::map<std::string, std::set<std::string>> owners_;
    std::set<std::string> flags_;
    // Option or operand name to the words it may take, read by words() for the completion.
    std::map<std::string, std::vector<std::string>> values_;
};

// The option a CLI11 refusal is about: its message starts with the name.
std::string option_named_in(const Declaration& d, const std::string& message) {
    // Stops at the first colon or space, whichever comes first. '--seed: --seed takes a number
    // ...' gives '--seed'; a message that starts with anything else than a recorded option gives
    // an empty string.
    std::size_t end = message.find_first_of(": ");
    std::string name = message.substr(0, end);
    return d.is_option(name) ? name : std::string();
}

}  // namespace

Usage unknown_command(const std::string& word) {
    return Usage{"unknown command '" + word + "': roll, gems, jewellery, magic, hoard or character"};
}

// Takes plain digits only, leading zeros included. The length limit of 12 leaves room for the
// largest seed, which has 10 digits. from_chars skips no spaces and stops at the first character
// it cannot use, so '12x' is refused by the test on `end`; '-0' would pass the range, so signs are
// refused by themselves.
std::optional<long long> parse_decimal(const std::string& text, long long low, long long high) {
    if (text.empty() || text.size() > 12) return std::nullopt;
    long long value = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc{} || end != text.data() + text.size() || text[0] == '-' || text[0] == '+') return std::nullopt;
    if (value < low || value > high) return std::nullopt;
    return value;
}

// Throws Usage on a bad line. A result with shown_instead set is a request for text, returned as
// soon as it is recognised; otherwise command and operands are filled in. Options with no command,
// such as '--seed 5', come back with an empty command.
Options parse_arguments(const std::vector<std::string>& args) {
    Options o;
    Declaration d(o);
    CLI::App& app = d.app();
    // "--" ends the options for the whole line, as GNU tools take it. CLI11
    // ends only the command's operands there and goes on reading options
    // for the program, so the words after it are kept by hand: they are the
    // command, if none came before, and its operands.
    const auto marker = std::find(args.begin(), args.end(), "--");
    // Without a marker there is nothing to step over, and marker + 1 would lie past the end.
    const std::vector<std::string> after(marker == args.end() ? args.end() : marker + 1, args.end());
    // "--NAME=" gives NAME the empty value, as GNU tools take it; CLI11
    // would take the next argument as the value instead ("--save= X" saving
    // in X). A flag has no value to give.
    std::vector<std::string> options;
    for (auto a = args.begin(); a != marker; ++a) {
        // For an empty argument the length wraps round and substr gives an empty name; the size
        // test below then passes the argument on unchanged.
        const std::string name = a->substr(0, a->size() - 1);
        // '--save=' becomes '--save' and an empty word. '--name=a=' has a value that merely ends
        // in the sign, so the search for an earlier one leaves it whole for CLI11.
        if (a->size() > 3 && a->starts_with("--") && a->back() == '=' && name.find('=') == std::string::npos &&
            d.is_option(name)) {
            if (d.is_flag(name)) throw Usage{"option '" + name + "' takes no value"};
            options.push_back(name);
            options.emplace_back();
        } else {
            options.push_back(*a);
        }
    }
    // CLI11 takes the arguments last first.
    std::vector<std::string> reversed(options.rbegin(), options.rend());
    try {
        app.parse(reversed);
    } catch (const CLI::CallForHelp&) {
        // help() passes on to the command found in parsing, so 'roll --help' shows roll's page and
        // '--help' alone the program's.
        o.shown_instead = app.help();
        return o;
    } catch (const CLI::CallForAllHelp&) {
        o.shown_instead = app.help("", CLI::AppFormatMode::All);
        return o;
    } catch (const CLI::CallForVersion& e) {
        o.shown_instead = e.what();
        return o;
    } catch (const CLI::ValidationError& e) {
        // "NAME: refusal"; the refusal names the bad value.
        std::string message = e.what();
        std::string name = option_named_in(d, message);
        // CLI11 puts the option's name and ': ' in front of the validator's text, which already
        // names the option; cutting the prefix keeps it from appearing twice.
        throw Usage{name.empty() ? message : message.substr(message.find(": ") + 2)};
    } catch (const CLI::ArgumentMismatch& e) {
        // A flag given a value is named without its dashes.
        const std::string message = e.what();
        if (message.find(" was given a disallowed flag override") != std::string::npos) {
            const std::string bare = message.substr(0, message.find(' '));
            throw Usage{"option '" + std::string(bare.size() == 1 ? "-" : "--") + bare + "' takes no value"};
        }
        std::string name = option_named_in(d, message);
        if (name.empty()) throw Usage{e.what()};
        if (d.is_flag(name)) throw Usage{"option '" + name + "' takes no value"};
        throw Usage{"option '" + name + "' needs a value"};
    } catch (const CLI::ParseError& e) {
        // The exceptions caught above derive from ParseError, so this handler has to stay last.
        throw Usage{e.what()};
    }
    if (d.completion()) {
        o.shown_instead = d.words();
        return o;
    }
    // Runs at most once, as only one command is allowed; with none, the command stays empty and
    // the words after '--' may supply it.
    for (const CLI::App* sub : app.get_subcommands()) o.command = sub->get_name();
    o.operands = d.operands(o.command);
    for (const std::string& word : after) {
        // The first word after '--' becomes the command when none came before, and the ones after
        // it are operands: '-- roll 3D6' is roll with the operand 3D6.
        if (!o.command.empty()) {
            o.operands.push_back(word);
            continue;
        }
        const CLI::App* sub = nullptr;
        for (const CLI::App* candidate : app.get_subcommands({})) {
            if (candidate->check_name(word)) sub = candidate;
        }
        if (sub == nullptr) {
            throw unknown_command(word);
        }
        // check_name also accepts an alias, so the command's own name is stored: jewelry becomes
        // jewellery.
        o.command = sub->get_name();
    }

    // What CLI11 did not take, in the order given: an unknown option, an
    // option of another command, an operand too many, an unknown command.
    const std::vector<std::string> rest = app.remaining(true);
    if (!rest.empty()) {
        std::string first = rest.front();
        // remaining() groups its words by the program and its command, not by place, so the typed
        // arguments are walked to find the first one refused. The front of the list serves when a
        // leftover was not typed in that form.
        for (const std::string& a : std::vector<std::string>(args.begin(), marker)) {
            if (std::find(rest.begin(), rest.end(), a) != rest.end()) {
                first = a;
                break;
            }
        }
        // A lone '-' is treated as a word, not an option.
        if (first.size() > 1 && first[0] == '-') {
            std::string name = first.substr(0, first.find('='));
            // A short option's value may be joined to it, so only the dash and the letter are
            // looked up: '-x5' is '-x'.
            if (name.rfind("--", 0) != 0) name = name.substr(0, 2);
            std::string owner = d.owner_of(name);
            if (owner == CHARACTER_COMMAND) throw Usage{"the character options go with 'character' only"};
            if (!owner.empty()) {
                // 'roll 3D6 --detailed' finds the owner gems and is told that the option goes with
                // both commands.
                const std::string others = owner == "gems" || owner == "jewellery" ? "'gems' and 'jewellery'" : "'" + owner + "'";
                throw Usage{"option '" + name + "' goes with " + others + " only"};
            }
            throw Usage{"unknown option '" + first + "'"};
        }
        if (o.command.empty()) {
            throw unknown_command(first);
        }
        throw Usage{"unexpected argument '" + first + "'"};
    }
    if (o.command == HELP_COMMAND) {
        // CLI11 fills help's single operand and a spare word before '--' was refused above, so a
        // second one comes from after the marker, as in 'help roll -- gems'.
        if (o.operands.size() > 1) throw Usage{"unexpected argument '" + o.operands[1] + "'"};
        // The formatter is called directly because app.help() would pass on to the command found
        // in parsing, which here is help.
        if (o.operands.empty()) {
            // The program's own help, not the help command's.
            o.shown_instead = app.get_formatter()->make_help(&app, app.get_name(), CLI::AppFormatMode::Normal);
            return o;
        }
        for (CLI::App* sub : app.get_subcommands({})) {
            if (sub->check_name(o.operands[0])) {
                // The program's name is given as the prefix so that the usage line reads
                // 'talewright roll', as it does for 'roll --help'.
                o.shown_instead = sub->help(app.get_name());
                return o;
            }
        }
        throw unknown_command(o.operands[0]);
    }
    return o;
}

// Nothing is parsed here; the Options object exists because a Declaration has to be bound to one.
std::string completion_words() {
    Options o;
    Declaration d(o);
    return d.words();
}

}  // namespace batch
