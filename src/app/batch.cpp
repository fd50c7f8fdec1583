/*
 * Generates results from command-line arguments without a screen. run_batch parses the arguments
 * into Options, make_job turns the command into a Job, and a loop then composes one result at a
 * time, saves it if asked and writes it to the Sink. The session, the treasure request, the draws
 * and the character live in run_batch and the job refers to them, so the results of a run share
 * one random sequence. Bad arguments travel as a thrown Usage and end as a message and a status;
 * names and the save folder are checked before the first result is composed.
 */
#include "app/batch.h"
#include "app/app.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cstring>
#include <functional>
#include <optional>
#include <string_view>

#include "character/character.h"
#include "character/sheet.h"
#include "character/unattended.h"
#include "console/console.h"
#include "console/draws.h"
#include "dice/dice.h"
#include "files/host_paths.h"
#include "files/result_files.h"
#include "platform/cp437.h"
#include "platform/headless.h"
#include "platform/signals.h"
#include "run/session.h"
#include "treasure/gems.h"
#include "treasure/magic_category.h"
#include "treasure/magic_items.h"
#include "treasure/treasure_menu.h"
#include "treasure/treasure_request.h"
#include "treasure/treasure_types.h"

namespace app {

namespace {

constexpr const char* VERSION_TEXT = "talewright (TALEWRIGHT #2) 1.0\n";
constexpr const char* USAGE_LINE = "usage: talewright [COMMAND [ARGUMENTS] [OPTIONS]]; 'talewright --help' tells more\n";

constexpr long MAX_COUNT = 100000;  // results of one run
constexpr std::size_t MAX_NAME = 12;  // as the name prompt takes it

// The result kinds of the result files.
constexpr int KIND_CHARACTER = 0;
constexpr int KIND_TREASURE = 1;

// A value as a message shows it: a control byte as '?', so that the message
// stays one line and sends the terminal nothing it would act on.
std::string shown(const std::string& value) { return files::shown_text(value, value.size()); }

// A refusal of the arguments: the message goes out with the usage line.
struct Usage {
    // Holds neither the program's name nor the usage line, which the handlers in run_batch add.
    // They also pass it through shown(), so argument text may go in as it was typed.
    std::string message;
};

// The command line as parsed, before the command gives it a meaning. An empty optional means the
// option was not given, which the checks for conflicting or misplaced options rely on. When an
// option is repeated, the last value stands.
struct Options {
    std::string command;
    // The words after the command, in order; make_job checks how many there are and what they say.
    std::vector<std::string> operands;
    long count = 1;
    // When empty, the run starts from env.clock_seed and reports that number at the end.
    std::optional<std::uint32_t> seed;
    bool supplement = false;
    bool detailed = false;
    bool force = false;
    std::optional<std::string> save_directory;
    std::optional<std::string> name;
    // The character wizard's choices.
    std::optional<std::string> class_name, classes_name, race, subrace, sex, level, alignment, scores;
    bool accept = false;
    bool help = false;
    bool version = false;
};

// Takes the whole text or nothing: "12x" is refused because from_chars stops before its end, and
// so are empty text, blanks and numbers outside low to high, both ends included. Leading zeros
// count towards the 12 characters.
std::optional<long> parse_decimal(std::string_view text, long low, long high) {
    if (text.empty() || text.size() > 12) return std::nullopt;
    long value = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars would read a minus sign, and "-0" would then pass a range that starts at 0, so
    // signs are refused by themselves.
    if (ec != std::errc{} || end != text.data() + text.size() || text[0] == '-' || text[0] == '+') return std::nullopt;
    if (value < low || value > high) return std::nullopt;
    return value;
}

// GNU style: options anywhere, "--opt value" or "--opt=value", "--" ends
// the options.
Options parse_arguments(const std::vector<std::string>& args) {
    Options o;
    bool options_done = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        // Words come here: a lone "-", and whatever follows "--". Before that, a single dash with
        // more behind it, "-5" included, is refused as an unknown option.
        if (options_done || arg.size() < 2 || arg.compare(0, 2, "--") != 0) {
            if (!options_done && arg.size() > 1 && arg[0] == '-') throw Usage{"unknown option '" + arg + "'"};
            // The first word is the command wherever it stands: "--detailed gems 5" gives the
            // command gems and the operand 5.
            if (o.command.empty()) {
                o.command = arg;
            } else {
                o.operands.push_back(arg);
            }
            continue;
        }
        if (arg == "--") {
            options_done = true;
            continue;
        }
        std::string name = arg.substr(2);
        std::optional<std::string> inline_value;
        // Splits at the first '=', so the value may hold more of them: "--name=A=B" gives A=B.
        // "--name=" gives an empty value, which is not the same as none.
        if (std::size_t eq = name.find('='); eq != std::string::npos) {
            inline_value = name.substr(eq + 1);
            name.resize(eq);
        }
        // Refuses any inline value, even an empty one, so "--force=" is an error and does not
        // switch the option on.
        auto flag = [&](bool& target) {
            if (inline_value) throw Usage{"option '--" + name + "' takes no value"};
            target = true;
        };
        // Without an inline value the next argument is taken whatever it looks like: in "--name
        // --force" the name is "--force". Advancing i keeps the main loop from reading that
        // argument a second time.
        auto value = [&]() -> std::string {
            if (inline_value) return *inline_value;
            if (i + 1 >= args.size()) throw Usage{"option '--" + name + "' needs a value"};
            return args[++i];
        };
        if (name == "help") {
            flag(o.help);
        } else if (name == "version") {
            flag(o.version);
        } else if (name == "supplement") {
            flag(o.supplement);
        } else if (name == "detailed") {
            flag(o.detailed);
        } else if (name == "force") {
            flag(o.force);
        } else if (name == "count") {
            std::string v = value();
            std::optional<long> n = parse_decimal(v, 1, MAX_COUNT);
            if (!n) throw Usage{"--count takes a number from 1 to " + std::to_string(MAX_COUNT) + ", not '" + v + "'"};
            o.count = *n;
        } else if (name == "seed") {
            std::string v = value();
            std::optional<long> n = parse_decimal(v, 0, 4294967295L);
            if (!n) throw Usage{"--seed takes a number from 0 to 4294967295, not '" + v + "'"};
            // The range just checked is that of 32 unsigned bits, so the cast loses nothing.
            o.seed = static_cast<std::uint32_t>(*n);
        } else if (name == "save") {
            o.save_directory = value();
            if (o.save_directory->empty()) throw Usage{"--save needs a directory"};
        } else if (name == "name") {
            o.name = value();
        } else if (name == "class") {
            o.class_name = value();
        } else if (name == "classes") {
            o.classes_name = value();
        } else if (name == "race") {
            o.race = value();
        } else if (name == "subrace") {
            o.subrace = value();
        } else if (name == "sex") {
            o.sex = value();
        } else if (name == "level") {
            o.level = value();
        } else if (name == "alignment") {
            o.alignment = value();
        } else if (name == "scores") {
            o.scores = value();
        } else if (name == "accept") {
            flag(o.accept);
        } else {
            throw Usage{"unknown option '" + arg + "'"};
        }
    }
    return o;
}

// Where the results go: standard output, and the result files with --save.
class Sink {
public:
    Sink(std::FILE* out, std::FILE* err, bool utf8) : out_(out), err_(err), utf8_(utf8) {}

    // One result's text. Results contain empty lines of their own, so each
    // after the first starts after a line holding a form feed, which also
    // puts each on its own page when printed. False after an output error
    // (reported).
    bool write_result(const std::string& text) {
        // The line ends at the back are dropped and one is added below, so every result ends in
        // exactly one, however many its composer left.
        std::string_view body(text);
        while (!body.empty() && body.back() == '\n') body.remove_suffix(1);
        // Tests the count before this result is added to it: the first gets no separator, the
        // second and later ones do.
        std::string bytes = written_ > 0 ? "\f\n" : "";
        // The text is in code page 437. Without utf8_ its bytes go out unchanged, for a reader
        // that expects that code page.
        bytes += utf8_ ? platform::cp437_to_utf8(std::string(body)) : std::string(body);
        bytes += '\n';
        ++written_;
        return put(bytes);
    }

    // Must be called at the end of a run: stdio may hold bytes back, so a write error can show up
    // as late as this flush. After a reported error it returns false without a second message.
    bool finish() {
        if (failed_) return false;
        if (std::fflush(out_) != 0 || std::ferror(out_)) return output_error(errno);
        return true;
    }

private:
    bool put(const std::string& bytes) {
        // After one failure nothing more is written, so the output ends where the error struck and
        // does not go on with a gap.
        if (failed_) return false;
        if (std::fwrite(bytes.data(), 1, bytes.size(), out_) != bytes.size()) return output_error(errno);
        return true;
    }
    // Returns false in every case, so that put and finish can return its result directly. Both
    // test failed_ first, which limits the message to one.
    bool output_error(int error) {
        // Set before the signal is looked at, so that a silent stop also ends all later writing.
        failed_ = true;
        // A write cut short by a stop signal is the stop, not a fault.
        if (platform::stop_signal() != 0) return false;
        std::fprintf(err_, "talewright: cannot write the results: %s\n", error != 0 ? std::strerror(error) : "output error");
        return false;
    }

    std::FILE* out_;
    std::FILE* err_;
    bool utf8_;
    long written_ = 0;
    bool failed_ = false;
};

// One result: its text, and whether the program would offer to keep it (an
// empty hoard is only reported).
struct Result {
    std::string text;
    // When false, the text is still written to the output but the run keeps no file of it, even
    // with --save.
    bool keepable = true;
};

// One kind of result: how to compose one, and what a saved one is called.
struct Job {
    // Called once for each result, in order. It may throw Usage, when the rules refuse a
    // character, and it refers to objects of run_batch, so it must not outlive them.
    std::function<Result(long index)> compose;  // result `index`, from 0
    int result_kind = KIND_TREASURE;
    std::string file_stem;                 // empty: cannot be saved
};

// `index` counts from 0 behind the command. `what` has to read well in both messages: after
// "needs" when the operand is missing, and before "must be" when it is not a number from 1 to
// `limit`.
int count_operand(const Options& o, std::size_t index, long limit, const char* what) {
    if (o.operands.size() <= index) throw Usage{std::string("'") + o.command + "' needs " + what};
    std::optional<long> n = parse_decimal(o.operands[index], 1, limit);
    if (!n) {
        throw Usage{std::string(what) + " must be a number from 1 to " + std::to_string(limit) + ", not '" +
                    o.operands[index] + "'"};
    }
    return static_cast<int>(*n);
}

// Refuses a surplus only, naming the first operand too many. Too few is for count_operand or the
// command's own test to find.
void expect_operands(const Options& o, std::size_t n) {
    if (o.operands.size() > n) throw Usage{"unexpected argument '" + o.operands[n] + "'"};
}

// The category a name or menu letter stands for.
int magic_category_of(const std::string& word) {
    // The position is the category's number and matches the letters A to H, so the order must not
    // change by itself; the file stems in make_job follow it too.
    static constexpr std::array<const char*, 8> names = {
        "potions", "scrolls", "rings", "rods", "misc-magic", "armour", "swords", "misc-weapons",
    };
    if (word.size() == 1) {
        // Clearing bit 0x20 turns a small ASCII letter into its capital: 'c', 0x63, becomes 'C',
        // 0x43, and gives category 2, rings. Other characters fall outside A to H and go on to the
        // names.
        char letter = static_cast<char>(word[0] & ~0x20);
        if (letter >= 'A' && letter <= 'H') return letter - 'A';
    }
    for (std::size_t i = 0; i < names.size(); ++i) {
        if (files::equal_ignoring_case(word, names[i])) return static_cast<int>(i);
    }
    // A second spelling of a name in the table; the message below lists the first one alone.
    if (files::equal_ignoring_case(word, "armor")) return treasure::CATEGORY_ARMOUR_SHIELDS;
    throw Usage{"unknown magic item category '" + word +
                "': potions, scrolls, rings, rods, misc-magic, armour, swords, misc-weapons, or A-H"};
}

Result composed(run::Session& s, const std::function<void()>& compose) {
    // The generator's output is bracketed by begin and finish, and the text is read after the
    // finish. The character and hoard commands call composers that need no such bracket here.
    s.con.buffer_begin();
    compose();
    s.con.buffer_finish();
    return {s.buffer.text(), true};
}

// The names results are known by: the --name for a single result, else the
// name or the kind's stem followed by the result's number.
std::string result_name(const Options& o, const std::string& stem, long index) {
    std::string base = o.name ? files::upper_case(*o.name) : stem;
    // "--name bob" gives BOB for one result, and BOB1, BOB2, BOB3 with --count 3. A stem gets its
    // number even for one result: GEMS1.
    return (o.name && o.count == 1) ? base : base + std::to_string(index + 1);
}

// Turns the word of an option into the rules' number for it. NONE comes back for an option that
// was not given and leaves that choice open; a word the lookup does not know throws, so a
// misspelling cannot pass for an open choice.
template <typename Lookup>
std::int16_t named(const std::optional<std::string>& given, Lookup lookup, const char* option, const char* allowed) {
    if (!given) return character::NONE;
    int found = lookup(*given);
    if (found == character::NONE) throw Usage{std::string(option) + " takes " + allowed + ", not '" + *given + "'"};
    return static_cast<std::int16_t>(found);
}

// Numbers separated by `separator`, each from low to high, `count` of them
// (any number when count is 0).
std::vector<int> numbers(const std::string& text, char separator, int low, int high, std::size_t count,
                         const char* what) {
    std::vector<int> out;
    std::size_t start = 0;
    for (;;) {
        std::size_t end = text.find(separator, start);
        // The last piece runs to the end of the text. "3/4" gives 3 and 4; "3/" and "3//4" contain
        // an empty piece, which parse_decimal refuses.
        std::optional<long> n = parse_decimal(text.substr(start, end == std::string::npos ? end : end - start), low, high);
        if (!n) throw Usage{std::string(what) + ", not '" + text + "'"};
        out.push_back(static_cast<int>(*n));
        if (end == std::string::npos) break;
        start = end + 1;
    }
    if (count != 0 && out.size() != count) throw Usage{std::string(what) + ", not '" + text + "'"};
    return out;
}

// Checks the words and numbers one by one. Whether the rules permit them together is known only
// when generate_unattended runs, from within the loop of run_batch.
character::Choices character_choices(const Options& o) {
    character::Choices ch;
    // Both options fill class_choice, and the second would silently overwrite the first.
    if (o.class_name && o.classes_name) throw Usage{"give --class or --classes, not both"};
    if (o.scores && o.accept) throw Usage{"give --scores or --accept, not both"};
    ch.class_choice = named(o.class_name, character::class_by_name, "--class",
                            "CLERIC, DRUID, FIGHTER, PALADIN, RANGER, MAGIC-USER, ILLUSIONIST, THIEF, ASSASSIN, MONK, "
                            "CAVALIER or BARBARIAN");
    if (o.classes_name) {
        // Tells how class_choice is to be read: from here on it is the number of a combination and
        // not of a single class.
        ch.multi_classed = true;
        ch.class_choice = named(o.classes_name, character::combination_by_name, "--classes",
                                "a combination: CLERIC/FIGHTER, CLERIC/FIGHTER/MAGIC-USER, CLERIC/RANGER, "
                                "CLERIC/MAGIC-USER, CLERIC/THIEF, CLERIC/ASSASSIN, FIGHTER/MAGIC-USER, "
                                "FIGHTER/ILLUSIONIST, FIGHTER/THIEF, FIGHTER/ASSASSIN, FIGHTER/MAGIC-USER/THIEF, "
                                "MAGIC-USER/THIEF or ILLUSIONIST/THIEF");
    }
    ch.race = named(o.race, character::race_by_name, "--race",
                    "DWARF, ELF, GNOME, HALF-ELF, HALFLING, HALF-ORC or HUMAN");
    ch.subrace = named(o.subrace, character::subrace_by_name, "--subrace",
                       "HAIRFOOT, TALLFELLOW or STOUT (halflings), DARK, GRAY or HIGH (elven cavaliers)");
    ch.sex = named(o.sex, character::sex_by_name, "--sex", "MALE or FEMALE");
    ch.alignment = named(o.alignment, character::alignment_by_name, "--alignment",
                         "LAWFUL-GOOD, NEUTRAL-GOOD, CHAOTIC-GOOD, LAWFUL-NEUTRAL, NEUTRAL, CHAOTIC-NEUTRAL, "
                         "LAWFUL-EVIL, NEUTRAL-EVIL, CHAOTIC-EVIL (or LG ... CE)");
    // The 0 leaves the number of levels open at this point, since it has to fit the class chosen.
    if (o.level) ch.levels = numbers(*o.level, '/', 1, 99, 0, "--level takes N, N/N or N/N/N");
    // Without --scores this stays unset, with or without --accept: accepting the rolled scores is
    // the default, so that option has nothing to hand on.
    if (o.scores) {
        std::vector<int> v = numbers(*o.scores, ',', 3, 18, character::ABILITY_COUNT,
                                     "--scores takes six scores from 3 to 18 as S,I,W,D,C,CH");
        std::array<std::int16_t, character::ABILITY_COUNT> scores{};
        // numbers() has thrown unless there are exactly ABILITY_COUNT values from 3 to 18, so the
        // index is in range and the cast loses nothing.
        for (std::size_t i = 0; i < scores.size(); ++i) scores[i] = static_cast<std::int16_t>(v[i]);
        ch.scores = scores;
    }
    return ch;
}

// Has to name every option that belongs to 'character' alone: make_job uses it to refuse them
// elsewhere, and one left out would be ignored without a word. --name is absent because it also
// names the files of other commands.
bool has_character_choices(const Options& o) {
    return o.class_name || o.classes_name || o.race || o.subrace || o.sex || o.level || o.alignment || o.scores ||
           o.accept;
}

Job make_job(const Options& o, run::Session& s, treasure::TreasureRequest& t, console::Draws& draws,
             character::Character& hero) {
    // Checks the command and its operands and composes nothing yet. The functions returned hold s,
    // t, draws, hero and, for a character, o by reference, while locals such as the parsed letters
    // are captured by value because they end with this call.
    const std::string& c = o.command;
    if (c != "character" && has_character_choices(o)) throw Usage{"the character options go with 'character' only"};
    if (c == "character") {
        expect_operands(o, 0);
        const character::Choices choices = character_choices(o);
        auto compose = [&s, &draws, &hero, choices, &o](long index) {
            // Fills the same hero anew for each result. Where a choice was left open the draws
            // decide, so two results of one run can differ in class or race.
            std::optional<std::string> refusal = character::generate_unattended(hero, choices, s.use_vornhalt, draws);
            if (refusal) throw Usage{*refusal};
            // Comes from the same function as the file names, so a saved sheet and its file carry
            // the same name.
            s.con.name_text = result_name(o, "CHARACTER", index);
            character::compose_sheet(s, hero);
            return Result{s.buffer.text(), true};
        };
        return {compose, KIND_CHARACTER, "CHARACTER"};
    }
    if (c == "roll") {
        if (o.operands.empty()) throw Usage{"'roll' needs a dice expression such as 3D6 or 10*1D20+2"};
        expect_operands(o, 1);
        // Parsed once, so a bad expression is refused before any output; each result then rolls
        // the parsed form again.
        std::optional<dice::DiceExpression> e = dice::parse_dice_expression(s.con, o.operands[0]);
        if (!e) {
            throw Usage{"'" + o.operands[0] + "' is not a dice expression: <#*>#D#<+#>, every number 1 to 255"};
        }
        // The empty stem makes run_batch refuse --save with this command before anything is
        // rolled.
        return {[&s, e](long) { return Result{dice::roll_text(s.con, *e), false}; }, KIND_TREASURE, ""};
    }
    if (c == "gems" || c == "jewellery" || c == "jewelry") {
        const bool gems = c == "gems";
        // An itemised list has the lower limit. Both limits also fit the 16-bit fields that the
        // count is cast to below.
        const int limit = o.detailed ? 100 : 1000;
        const int n = count_operand(o, 0, limit, gems ? "the number of gems" : "the number of pieces of jewellery");
        expect_operands(o, 1);
        const bool detailed = o.detailed;
        auto compose = [&s, &t, &draws, gems, detailed, n](long) {
            return composed(s, [&] {
                // One request serves the whole run, so each result sets its own counts and starts
                // its total from 0; otherwise the second would begin with what the first left
                // behind.
                t.detailed = detailed ? 1 : 0;
                t.valuable_kind = gems ? treasure::VALUABLE_GEMS : treasure::VALUABLE_JEWELLERY;
                t.item_count = static_cast<std::int16_t>(n);
                t.remaining = static_cast<std::int16_t>(n);
                t.total_value = 0;
                treasure::list_valuables(s, t, draws);
                // The brief form is the total line alone, as the menu shows it.
                if (!detailed) treasure::print_value_total(s, t);
            });
        };
        // Only an itemised list is a result the program lets one keep.
        return {compose, KIND_TREASURE, detailed ? (gems ? "GEMS" : "JEWELRY") : ""};
    }
    if (c == "magic") {
        if (o.operands.empty()) throw Usage{"'magic' needs a category and a number"};
        // Resolved before the number is read, because the limit for the number depends on the
        // category.
        const int category = magic_category_of(o.operands[0]);
        const int n = count_operand(o, 1, treasure::magic_item_limit(category), "the number of items");
        expect_operands(o, 2);
        auto compose = [&s, &t, &draws, category, n](long) {
            return composed(s, [&] {
                t.item_count = static_cast<std::int16_t>(n);
                treasure::generate_magic_category(s, t, draws, category);
            });
        };
        // Indexed by the category, so the order is that of magic_category_of: misc-magic is 4 and
        // gives MAGIC1, MAGIC2 and so on. The longest stems have 7 letters, which leaves 5 digits
        // within the 12 characters of a name.
        static constexpr std::array<const char*, 8> stems = {"POTIONS", "SCROLLS", "RINGS",  "RODS",
                                                              "MAGIC",   "ARMOR",   "SWORDS", "WEAPONS"};
        return {compose, KIND_TREASURE, stems[static_cast<std::size_t>(category)]};
    }
    if (c == "hoard") {
        if (o.operands.empty()) throw Usage{"'hoard' needs treasure-type letters such as A,H,V"};
        expect_operands(o, 1);
        treasure::TreasureLetters letters;
        if (!treasure::parse_treasure_letters(o.operands[0], letters)) {
            throw Usage{"'" + o.operands[0] +
                        "' is not a list of treasure types: single letters A-Z separated by commas, such as A,H,V"};
        }
        auto compose = [&s, &t, &draws, letters](long) {
            // An empty hoard still uses up its number: if the second of three is empty, HOARD1 and
            // HOARD3 are saved and there is no HOARD2.
            if (!treasure::compose_letters(s, t, letters, draws)) return Result{"NO TREASURE GENERATED\n", false};
            return Result{s.buffer.text(), true};
        };
        return {compose, KIND_TREASURE, "HOARD"};
    }
    throw Usage{"unknown command '" + c + "': roll, gems, jewellery, magic, hoard or character"};
}

// As the name prompt and the save take names.
bool valid_name(const std::string& name) {
    // The length is tested on the name as given, before any number is added; save_names tests the
    // finished names. run_batch calls this for any --name, whether or not something is to be
    // saved.
    if (name.empty() || name.size() > MAX_NAME || !files::acceptable_name(name)) return false;
    return std::all_of(name.begin(), name.end(), console::name_character);
}

// The names the results are saved under: the --name for a single result,
// else the name or the kind's stem followed by the result's number.
std::vector<std::string> save_names(const Options& o, const Job& job) {
    std::vector<std::string> names;
    // All names are made before the first result, so one too long at the far end stops the run at
    // its start. CHARACTER999 has 12 characters and passes; CHARACTER1000 has 13, so --count 1000
    // needs a shorter --name.
    for (long i = 0; i < o.count; ++i) {
        std::string name = result_name(o, job.file_stem, i);
        if (name.size() > MAX_NAME) {
            throw Usage{"the file names would be longer than 12 characters: give a shorter --name or a smaller --count"};
        }
        names.push_back(name);
    }
    return names;
}

// Everything that can be known before the first result: the directory is
// there and writable, and no file would be replaced without --force.
bool check_save_directory(run::Session& s, const files::SaveFolder& folder, const std::vector<std::string>& names,
                          bool force, std::FILE* err) {
    const std::string& directory = folder.directory();
    struct stat st {};
    // stat follows links, so a link to a directory will do as the place to save in.
    if (::stat(directory.c_str(), &st) != 0) {
        std::fprintf(err, "talewright: cannot save in %s: %s\n", shown(directory).c_str(), std::strerror(errno));
        return false;
    }
    if (!S_ISDIR(st.st_mode)) {
        std::fprintf(err, "talewright: cannot save in %s: not a directory\n", shown(directory).c_str());
        return false;
    }
    // Making a new entry in a directory takes both write and search permission, hence the two
    // flags.
    if (::access(directory.c_str(), W_OK | X_OK) != 0) {
        std::fprintf(err, "talewright: cannot write in the directory %s: %s\n", shown(directory).c_str(), std::strerror(errno));
        return false;
    }
    for (const std::string& name : names) {
        // make_file_name is given the session alone, so the name goes in through name_text, and
        // the result kind must have been set before this function is called.
        s.con.name_text = name;
        std::string path = folder.path_of(files::make_file_name(s));
        if (!folder.taken(files::make_file_name(s))) continue;
        // The first taken name ends the check: without --force a run saves all its results under
        // free names or does not start.
        if (!force) {
            std::fprintf(err, "talewright: %s exists; --force replaces it\n", shown(path).c_str());
            return false;
        }
        // The save would refuse it after results had been shown: say so now.
        if (!files::is_regular_file(path) || !files::may_write(path)) {
            std::fprintf(err, "talewright: %s is read-only or not a file; it is not replaced\n", shown(path).c_str());
            return false;
        }
    }
    return true;
}

// The limits, category names and name length here repeat what the code above checks, such as
// MAX_COUNT, MAX_NAME and the 100 and 1000 of the gems command. A change there needs the same
// change here.
std::string help_text() {
    return "Usage: talewright\n"
           "  or:  talewright COMMAND [ARGUMENTS] [OPTIONS]\n"
           "With no command, the interactive program for an 80x25 terminal.\n"
           "With a command, generate without a screen and write each result's text\n"
           "to standard output, exactly as the editor would show it.\n"
           "\n"
           "Commands:\n"
           "  roll EXPR            roll dice: #D#, #D#+#, #*#D#+# (every number 1-255);\n"
           "                       repeated rolls each on a line, then their TOTAL\n"
           "  gems N               N gems (1-1000), their number and total value\n"
           "  jewellery N          N pieces of jewellery (1-1000), likewise\n"
           "      --detailed       itemise them (N 1-100)\n"
           "  magic CATEGORY N     N magic items of one category: potions, scrolls,\n"
           "                       rings, rods, misc-magic, armour, swords or\n"
           "                       misc-weapons, or the menu's letters A-H; N 1-25 for\n"
           "                       scrolls, swords and misc-weapons, else 1-100\n"
           "  hoard LETTERS        a whole hoard of the treasure types typed, single\n"
           "                       letters A-Z separated by commas (A,H,V); an empty\n"
           "                       hoard is NO TREASURE GENERATED\n"
           "  character            a character's sheet, each choice the wizard asks given\n"
           "                       below or drawn at random among what the rules permit:\n"
           "      --class CLASS    a single class (CAVALIER, BARBARIAN: --supplement)\n"
           "      --classes C/C[/C]  a multi-classed combination, e.g. FIGHTER/THIEF\n"
           "      --race RACE      DWARF, ELF, GNOME, HALF-ELF, HALFLING, HALF-ORC, HUMAN\n"
           "      --subrace WORD   HAIRFOOT, TALLFELLOW, STOUT; DARK, GRAY, HIGH\n"
           "      --sex SEX        MALE or FEMALE\n"
           "      --scores S,I,W,D,C,CH  the six scores as typed (3-18), before the\n"
           "                       racial adjustments\n"
           "      --accept         accept the scores as rolled (the default)\n"
           "      --level N[/N[/N]]  the level in each class, in the class list's order\n"
           "      --alignment A    LAWFUL-GOOD ... CHAOTIC-EVIL, or LG ... CE\n"
           "                       Named by --name, else CHARACTER1, CHARACTER2, ...\n"
           "                       A choice the rules refuse is named in one line, with\n"
           "                       what is allowed, and the exit status is 2.\n"
           "\n"
           "Options:\n"
           "      --count N        N results of the kind (1-100000), each after the first\n"
           "                       set off by a line holding a form feed\n"
           "      --seed N         start the random numbers from N (0-4294967295): the\n"
           "                       same seed and arguments give the same output; without\n"
           "                       it the seed used is written to standard error\n"
           "      --supplement     use the VORNHALT supplement's items\n"
           "      --save DIR       also keep each result in DIR as its 4096-byte .TRS or\n"
           "                       .CHR file, named by --name or numbered (GEMS1.TRS, ...)\n"
           "      --name NAME      a character's name, and the file name for --save (at\n"
           "                       most 12 characters, none of them / \" or :); a number\n"
           "                       is added when --count is more than 1\n"
           "      --force          let --save replace files that exist\n"
           "      --help           show this help and exit\n"
           "      --version        show the version and exit\n"
           "\n"
           "Exit status: 0 done; 1 a result could not be written or saved; 2 bad\n"
           "arguments.\n";
}

}  // namespace


int run_batch(const std::vector<std::string>& args, std::FILE* out, std::FILE* err, const BatchEnvironment& env) {
    Options o;
    try {
        o = parse_arguments(args);
    } catch (const Usage& u) {
        std::fprintf(err, "talewright: %s\n%s", shown(u.message).c_str(), USAGE_LINE);
        return BATCH_USAGE;
    }
    // Help comes before the version and before any look at the command, so it works with none or
    // with an unknown one. An argument that parse_arguments refuses still wins over it.
    if (o.help) {
        std::fputs(help_text().c_str(), out);
        // The text may still sit in the stdio buffer, so success is claimed only after the flush
        // and a look at the stream's error flag.
        return std::fflush(out) == 0 && !std::ferror(out) ? BATCH_OK : BATCH_FAILED;
    }
    if (o.version) {
        std::fputs(VERSION_TEXT, out);
        return std::fflush(out) == 0 && !std::ferror(out) ? BATCH_OK : BATCH_FAILED;
    }

    // No one is there to press a key. A generator that waits for one gets ScriptExhausted, which
    // the last handler below turns into an error message.
    platform::HeadlessTerminal terminal;
    platform::MemoryPrinter printer;
    run::Session s(terminal, printer, env.current_directory);
    if (!s.buffer.alloc()) {
        std::fputs("talewright: not enough memory\n", err);
        return BATCH_FAILED;
    }
    s.use_vornhalt = o.supplement;
    // The job refers to this request, the draws and the character. They are declared before it and
    // so outlive it.
    treasure::TreasureRequest t;
    console::ConsoleDraws draws(s.con);
    character::Character hero;

    Job job;
    std::vector<std::string> names;
    try {
        // Thrown within the try so that it shares the handler below. It is reached when options
        // such as --seed are given without a command.
        if (o.command.empty()) throw Usage{"no command given"};
        job = make_job(o, s, t, draws, hero);
        if (o.name && !valid_name(*o.name)) {
            throw Usage{"--name takes 1 to 12 characters, none of them / \" or : and the first not a dot, not '" + *o.name + "'"};
        }
        if (o.save_directory) {
            if (job.file_stem.empty()) throw Usage{"'" + o.command + "' makes no result that can be saved"};
            names = save_names(o, job);
        }
    } catch (const Usage& u) {
        std::fprintf(err, "talewright: %s\n%s", shown(u.message).c_str(), USAGE_LINE);
        return BATCH_USAGE;
    }
    // Needed before check_save_directory, whose file names are made from the session.
    s.result_kind = job.result_kind;
    std::optional<files::SaveFolder> folder;  // read once for the whole run
    if (o.save_directory) {
        s.current_directory = files::join_path(env.current_directory, *o.save_directory);
        folder.emplace(s.current_directory);
        // A refusal here ends the run with nothing generated, nothing written to the output and no
        // seed reported.
        if (!check_save_directory(s, *folder, names, o.force, err)) return BATCH_FAILED;
    }

    const std::uint32_t seed = o.seed ? *o.seed : env.clock_seed;
    // Set once, after the checks and right before the loop. Later results go on in the same
    // sequence, so --count 3 with a seed is not the same as three runs with that seed, which would
    // all start at the same point.
    s.con.random.set_state(seed);
    // The seed drawn for the run, so that it can be repeated; after the
    // results, so that a refusal stays the one line it is.
    auto report_seed = [&] {
        // Silent when the user gave the seed, who then knows it already.
        if (!o.seed) std::fprintf(err, "seed %lu\n", static_cast<unsigned long>(seed));
    };

    Sink sink(out, err, env.utf8);
    try {
        for (long i = 0; i < o.count; ++i) {
            // A stop signal ends the run between two results.
            if (int sig = platform::stop_signal(); sig != 0) {
                report_seed();
                // Brings out the results already written. Its answer is not needed, as the signal
                // decides the status: SIGINT, number 2, gives 128 + 2 = 130.
                sink.finish();
                return EXIT_SIGNALLED + sig;
            }
            Result result = job.compose(i);
            // Saved before it is written to the output, so a result whose save fails is not shown
            // as if it had been kept.
            if (o.save_directory && result.keepable) {
                s.con.name_text = names[static_cast<std::size_t>(i)];
                // The folder was checked before the loop, but another program may have put a file
                // there since. So the save gets the force flag as well and can still answer
                // `exists`.
                const files::SaveOutcome saved = files::write_result(s, *folder, o.force);
                if (saved != files::SaveOutcome::saved) {
                    // A refusal of our own leaves errno as it was: name no system error then.
                    const int error = errno;
                    // The error number is copied before this call, because printing may change
                    // errno.
                    report_seed();
                    const std::string path = folder->path_of(files::make_file_name(s));
                    if (saved == files::SaveOutcome::exists) {
                        std::fprintf(err, "talewright: %s exists; --force replaces it\n", shown(path).c_str());
                        return BATCH_FAILED;
                    }
                    std::fprintf(err, "talewright: cannot save %s%s%s\n", shown(path).c_str(),
                                 error != 0 ? ": " : "", error != 0 ? std::strerror(error) : "");
                    return BATCH_FAILED;
                }
            }
            if (!sink.write_result(result.text)) {
                report_seed();
                // Asked again because the signal may have come during the write. The sink printed
                // no message in that case, and the status tells of the stop instead of a failure.
                const int sig = platform::stop_signal();
                return sig != 0 ? EXIT_SIGNALLED + sig : BATCH_FAILED;
            }
        }
    } catch (const Usage& u) {
        // A choice the rules refuse.
        std::fprintf(err, "talewright: %s\n", shown(u.message).c_str());
        // The same status as for bad arguments, but without the usage line: the command line was
        // well formed, and it was the rules that said no.
        return BATCH_USAGE;
    } catch (const platform::ScriptExhausted&) {
        // A generator asked the user something: a fault of ours, never a hang.
        std::fputs("talewright: internal error: a generator waited for a key\n", err);
        return BATCH_FAILED;
    }
    // Comes before the last flush, so the seed is told even if that flush fails.
    report_seed();
    return sink.finish() ? BATCH_OK : BATCH_FAILED;
}

}  // namespace app
