#include "batch/batch.h"

#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <functional>
#include <optional>

#include "batch/arguments.h"
#include "batch/formats.h"
#include "batch/words.h"
#include "character/character.h"
#include "character/unattended.h"
#include "dice/dice.h"
#include "draws/draws.h"
#include "files/batch_saving.h"
#include "files/host_paths.h"
#include "files/result_files.h"
#include "platform/signals.h"
#include "render/dice_text.h"
#include "render/json_values.h"
#include "render/sheet.h"
#include "render/treasure_text.h"
#include "text/file_names.h"
#include "text/result_buffer.h"
#include "text/writer.h"
#include "treasure/gems.h"
#include "treasure/magic_category.h"
#include "treasure/magic_items.h"
#include "treasure/records.h"
#include "treasure/treasure_request.h"
#include "treasure/treasure_types.h"

namespace batch {

namespace {

constexpr const char* USAGE_LINE = "usage: talewright [COMMAND [ARGUMENTS] [OPTIONS]]; 'talewright --help' tells more\n";

// A value as a message shows it: a control byte as '?', so that the message
// stays one line and sends the terminal nothing it would act on.
std::string shown(const std::string& value) { return files::shown_text(value, value.size()); }

// One kind of result: how to compose one, and what a saved one is called.
struct Job {
    std::function<Result(long long index, Fields* values)> compose;  // result `index`, from 0; values only in JSON
    files::ResultKind result_kind = files::ResultKind::treasure;
    std::string file_stem;                 // empty: cannot be saved
    const char* kind = "";                 // as JSON names it
};

int count_operand(const Options& o, std::size_t index, long limit, const char* what) {
    if (o.operands.size() <= index) throw Usage{std::string("'") + o.command + "' needs " + what};
    std::optional<long> n = parse_decimal(o.operands[index], 1, limit);
    if (!n) {
        throw Usage{std::string(what) + " must be a number from 1 to " + std::to_string(limit) + ", not '" +
                    o.operands[index] + "'"};
    }
    return static_cast<int>(*n);
}

void expect_operands(const Options& o, std::size_t n) {
    if (o.operands.size() > n) throw Usage{"unexpected argument '" + o.operands[n] + "'"};
}

std::string joined_names(const std::vector<std::string>& names) {
    std::string out;
    for (const std::string& n : names) out += (out.empty() ? "" : ", ") + n;
    return out;
}

// The category a name or menu letter stands for.
int magic_category(const std::string& word) {
    const int category = magic_category_of(word);
    if (category < 0) {
        throw Usage{"unknown magic item category '" + word + "': " + joined_names(magic_category_names()) + ", or A-H"};
    }
    return category;
}

// A result's text, written by `render` into the result buffer as the
// program's editor would hold it (cut where the buffer is full).
template <typename Render>
Result rendered(text::ResultBuffer& buffer, Render&& render) {
    buffer.begin();
    text::Writer out(buffer);
    render(out);
    buffer.finish();
    return {buffer.view(), true};
}

// The name a result is known by on its sheet: the --name for a single
// result, else the name or the kind's stem followed by the result's number
// (its index from 1), whatever part of the run this is.
std::string result_name(const Options& o, const std::string& stem, long long index) {
    std::string base = o.name ? files::upper_case(*o.name) : stem;
    return (o.name && o.count == 1) ? base : base + std::to_string(index + 1);
}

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
        std::optional<long> n = parse_decimal(text.substr(start, end == std::string::npos ? end : end - start), low, high);
        if (!n) throw Usage{std::string(what) + ", not '" + text + "'"};
        out.push_back(static_cast<int>(*n));
        if (end == std::string::npos) break;
        start = end + 1;
    }
    if (count != 0 && out.size() != count) throw Usage{std::string(what) + ", not '" + text + "'"};
    return out;
}

character::Choices character_choices(const Options& o) {
    character::Choices ch;
    if (o.class_name && o.classes_name) throw Usage{"give --class or --classes, not both"};
    if (o.scores && o.accept) throw Usage{"give --scores or --accept, not both"};
    ch.class_choice = named(o.class_name, character::class_by_name, "--class",
                            "CLERIC, DRUID, FIGHTER, PALADIN, RANGER, MAGIC-USER, ILLUSIONIST, THIEF, ASSASSIN, MONK, "
                            "CAVALIER or BARBARIAN");
    if (o.classes_name) {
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
    if (o.level) ch.levels = numbers(*o.level, '/', 1, 99, 0, "--level takes N, N/N or N/N/N");
    if (o.scores) {
        std::vector<int> v = numbers(*o.scores, ',', 3, 18, character::ABILITY_COUNT,
                                     "--scores takes six scores from 3 to 18 as S,I,W,D,C,CH");
        std::array<std::int16_t, character::ABILITY_COUNT> scores{};
        for (std::size_t i = 0; i < scores.size(); ++i) scores[i] = static_cast<std::int16_t>(v[i]);
        ch.scores = scores;
    }
    return ch;
}

// The values of a result are filled only in JSON; the records they come
// from are kept only then.
Job make_job(const Options& o, text::ResultBuffer& buffer, treasure::TreasureRequest& t, draws::Draws& draws,
             character::Character& hero) {
    const std::string& c = o.command;
    treasure::TreasureRecords& records = t.records;
    t.use_vornhalt = o.supplement;
    if (c == "character") {
        expect_operands(o, 0);
        const character::Choices choices = character_choices(o);
        auto compose = [&buffer, &draws, &hero, choices, &o, name = std::string()](long long index, Fields* values) mutable {
            std::optional<std::string> refusal = character::generate_unattended(hero, choices, o.supplement, draws);
            if (refusal) throw Usage{*refusal};
            name = result_name(o, "CHARACTER", index);
            Result r = rendered(buffer, [&](text::Writer& out) { render::compose_sheet(out, hero, name, o.supplement); });
            if (values != nullptr) render::fill_character(*values, hero, name, o.supplement);
            return r;
        };
        return {compose, files::ResultKind::character, "CHARACTER", "character"};
    }
    if (c == "roll") {
        if (o.operands.empty()) throw Usage{"'roll' needs a dice expression such as 3D6 or 10*1D20+2"};
        expect_operands(o, 1);
        std::optional<dice::DiceExpression> e = dice::parse_dice_expression(o.operands[0]);
        if (!e) {
            throw Usage{"'" + o.operands[0] + "' is not a dice expression: <#*>#D#<+#>, every number 1 to 255"};
        }
        auto compose = [&draws, e, expression = o.operands[0], rolls = dice::Rolls{}, text = std::string()](
                           long long, Fields* values) mutable {
            dice::roll_into(draws, *e, rolls);
            render::rolls_text_into(text, *e, rolls);
            Result r{text, false};
            if (values != nullptr) render::fill_roll(*values, expression, *e, rolls);
            return r;
        };
        return {compose, files::ResultKind::treasure, "", "roll"};
    }
    if (c == "gems" || c == "jewellery") {
        const bool gems = c == "gems";
        const int limit = treasure::valuable_count_limit(o.detailed);
        const int n = count_operand(o, 0, limit, gems ? "the number of gems" : "the number of pieces of jewellery");
        expect_operands(o, 1);
        const bool detailed = o.detailed;
        auto compose = [&buffer, &t, &draws, &records, gems, detailed, n](long long, Fields* values) {
            records.clear();
            t.detailed = detailed ? 1 : 0;
            t.valuable_kind = gems ? treasure::VALUABLE_GEMS : treasure::VALUABLE_JEWELLERY;
            t.item_count = static_cast<std::int16_t>(n);
            t.remaining = static_cast<std::int16_t>(n);
            t.total_value = 0;
            treasure::list_valuables(t, draws);
            Result r = rendered(buffer, [&](text::Writer& out) {
                // The brief form is the total line alone, as the menu shows it.
                if (detailed) {
                    render::valuables_text(out, !gems, records);
                } else {
                    render::valuables_total_text(out, !gems, records);
                }
            });
            if (values != nullptr) render::fill_valuables(*values, records, gems);
            return r;
        };
        // Only an itemised list is a result the program lets one keep.
        return {compose, files::ResultKind::treasure, detailed ? (gems ? "GEMS" : "JEWELRY") : "", gems ? "gems" : "jewellery"};
    }
    if (c == "magic") {
        if (o.operands.empty()) throw Usage{"'magic' needs a category and a number"};
        const int category = magic_category(o.operands[0]);
        const int n = count_operand(o, 1, treasure::magic_item_limit(category), "the number of items");
        expect_operands(o, 2);
        auto compose = [&buffer, &t, &draws, &records, category, n](long long, Fields* values) {
            records.clear();
            t.item_count = static_cast<std::int16_t>(n);
            treasure::generate_magic_category(t, draws, category);
            Result r = rendered(buffer, [&](text::Writer& out) { render::magic_items_text(out, records); });
            if (values != nullptr) render::fill_magic(*values, category, records);
            return r;
        };
        static constexpr std::array<const char*, 8> stems = {"POTIONS", "SCROLLS", "RINGS",  "RODS",
                                                              "MAGIC",   "ARMOR",   "SWORDS", "WEAPONS"};
        return {compose, files::ResultKind::treasure, stems[static_cast<std::size_t>(category)], "magic"};
    }
    if (c == "hoard") {
        if (o.operands.empty()) throw Usage{"'hoard' needs treasure-type letters such as A,H,V"};
        expect_operands(o, 1);
        treasure::TreasureLetters letters;
        if (!treasure::parse_treasure_letters(o.operands[0], letters)) {
            throw Usage{"'" + o.operands[0] +
                        "' is not a list of treasure types: single letters A-Z separated by commas, such as A,H,V"};
        }
        auto compose = [&buffer, &t, &draws, &records, letters, typed = o.operands[0]](long long, Fields* values) {
            records.clear();
            treasure::generate_letters(t, letters, draws);
            Result r = rendered(buffer, [&](text::Writer& out) { render::hoard_text(out, records); });
            if (!render::hoard_generated(records)) r = {"NO TREASURE GENERATED\n", false};
            if (values != nullptr) render::fill_hoard(*values, typed, records);
            return r;
        };
        return {compose, files::ResultKind::treasure, "HOARD", "hoard"};
    }
    throw unknown_command(c);
}

// As the name prompt and the save take names.
bool valid_name(const std::string& name) {
    if (name.empty() || name.size() > files::NAME_LIMIT || !files::acceptable_name(name)) return false;
    return std::all_of(name.begin(), name.end(), text::name_character);
}

// The names the results of this run are saved under: the --name for a
// single result; else the name or the kind's stem and the result's number
// (its index from 1), padded to the width of the run's last number and the
// stem cut to leave room for it (files::numbered_name).
class SaveNames {
public:
    SaveNames(const Options& o, const Job& job)
        : single_(o.name && o.count == 1),
          stem_(o.name ? files::upper_case(*o.name) : job.file_stem),
          kind_(job.result_kind),
          first_(static_cast<std::uint64_t>(o.index + 1)),
          last_(static_cast<std::uint64_t>(o.index + o.count)) {}

    // The name of the result of index `index`.
    std::string of(long long index) const {
        return single_ ? stem_ : files::numbered_name(stem_, static_cast<std::uint64_t>(index + 1), last_);
    }
    // Whether `entry` of the folder is the file of one of this run's results,
    // in any letter case, as the folder compares names.
    bool holds(const std::string& entry) const {
        if (single_) return files::equal_ignoring_case(entry, files::file_name_of(stem_, kind_));
        const std::size_t dot = entry.rfind('.');
        const std::size_t digits_end = dot == std::string::npos ? entry.size() : dot;
        std::size_t digits = digits_end;
        while (digits > 0 && entry[digits - 1] >= '0' && entry[digits - 1] <= '9') --digits;
        const std::optional<long long> number = parse_decimal(entry.substr(digits, digits_end - digits), first_, last_);
        return number && files::equal_ignoring_case(entry, files::file_name_of(of(*number - 1), kind_));
    }

private:
    bool single_;
    std::string stem_;
    files::ResultKind kind_;
    std::uint64_t first_, last_;
};

// Everything that can be known before the first result: the directory is
// there (made now if it was not) and writable, and no file would be replaced
// without --force. Only the folder's entries are looked at, so that a run
// of any length is checked at once.
bool check_save_directory(const SaveNames& names, const files::SaveFolder& folder, bool force, std::FILE* err) {
    const std::string& directory = folder.directory();
    if (::access(directory.c_str(), W_OK | X_OK) != 0) {
        std::fprintf(err, "talewright: cannot write in the directory %s: %s\n", shown(directory).c_str(), std::strerror(errno));
        return false;
    }
    for (const std::string& entry : folder.entries()) {
        if (!names.holds(entry)) continue;
        const std::string path = folder.path_of(entry);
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

// Where --save puts the files: the folder given, which a relative path
// finds from the working directory (read only then); made with its parents
// when it is not there. Nothing, with the reason said, when it cannot be.
std::optional<std::string> save_folder_path(const std::string& given, const BatchEnvironment& env, std::FILE* err) {
    std::string path = given;
    if (given.front() != '/') {
        std::optional<std::string> here =
            env.current_directory.empty() ? files::working_directory() : std::optional<std::string>(env.current_directory);
        if (!here) {
            std::fprintf(err, "talewright: cannot save in %s: the current directory cannot be found (%s)\n",
                         shown(given).c_str(), std::strerror(errno));
            return std::nullopt;
        }
        path = files::join_path(*here, given);
    }
    const files::FolderOutcome made = files::make_folders(path);
    if (!made.made) {
        std::fprintf(err, "talewright: %s\n", shown(made.message()).c_str());
        return std::nullopt;
    }
    return path;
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
    if (o.shown_instead) {
        Sink sink(out, err, false, Format::text);
        return sink.write_raw(*o.shown_instead) && sink.finish() ? BATCH_OK : sink.failure_status();
    }

    text::ResultBuffer buffer;
    if (!buffer.alloc()) {
        std::fputs("talewright: not enough memory\n", err);
        return BATCH_FAILED;
    }
    draws::Random generator;
    draws::GeneratorDraws draws(generator);
    treasure::TreasureRequest t;
    character::Character hero;

    Job job;
    try {
        if (o.command.empty()) throw Usage{"no command given"};
        job = make_job(o, buffer, t, draws, hero);
        if (o.name && !valid_name(*o.name)) {
            throw Usage{"--name takes 1 to 12 characters, none of them / \" or : and the first not a dot, not '" + *o.name + "'"};
        }
        if (o.index + o.count - 1 > LAST_INDEX) {
            throw Usage{"--index " + std::to_string(o.index) + " with --count " + std::to_string(o.count) +
                        " goes past the last result of a run, " + std::to_string(LAST_INDEX)};
        }
        if (o.save_directory && job.file_stem.empty()) {
            const bool valuables = o.command == "gems" || o.command == "jewellery";
            throw Usage{"'" + o.command + "' makes no result that can be saved" +
                        (valuables ? std::string(" without --detailed (a brief list is its total alone)") : "")};
        }
    } catch (const Usage& u) {
        std::fprintf(err, "talewright: %s\n%s", shown(u.message).c_str(), USAGE_LINE);
        return BATCH_USAGE;
    }
    const SaveNames names(o, job);
    std::optional<files::SaveFolder> folder;  // read once for the whole run
    if (o.save_directory) {
        const std::optional<std::string> path = save_folder_path(*o.save_directory, env, err);
        if (!path) return BATCH_FAILED;
        folder.emplace(*path);
        if (!check_save_directory(names, *folder, o.force, err)) return BATCH_FAILED;
    }

    const std::uint32_t seed = o.seed ? *o.seed : env.clock_seed;
    Sink sink(out, err, env.utf8, o.format);
    ResultHeader header{job.kind, seed, 0, o.supplement};
    try {
        for (long long i = o.index; i < o.index + o.count; ++i) {
            // A stop signal ends the run between two results.
            if (int sig = platform::stop_signal(); sig != 0) {
                sink.finish();
                return BATCH_SIGNALLED + sig;
            }
            // Each result draws from a state of its own (see
            // draws::Random::result_state), so that it is the same whatever
            // part of the run is made.
            generator.seed_result(seed, static_cast<std::uint32_t>(i));
            header.index = i;
            Result result = job.compose(i, sink.begin_result(header));
            // The seed drawn for the run, so that it can be repeated: before
            // the first result goes out, so that a reader that stops early
            // cannot lose it, and after the rules took the choices, so that
            // a refusal stays the one line it is.
            if (i == o.index && !o.seed && !o.quiet) {
                std::fprintf(err, "seed %lu\n", static_cast<unsigned long>(seed));
                std::fflush(err);
            }
            if (o.save_directory && result.keepable) {
                const std::string name = names.of(i);
                const files::SaveOutcome saved = files::write_result(buffer, name, job.result_kind, *folder, o.force);
                if (saved != files::SaveOutcome::saved) {
                    // A refusal of our own leaves errno as it was: name no system error then.
                    const int error = errno;
                    const std::string path = folder->path_of(files::file_name_of(name, job.result_kind));
                    if (saved == files::SaveOutcome::exists) {
                        std::fprintf(err, "talewright: %s exists; --force replaces it\n", shown(path).c_str());
                        return BATCH_FAILED;
                    }
                    std::fprintf(err, "talewright: cannot save %s%s%s\n", shown(path).c_str(),
                                 error != 0 ? ": " : "", error != 0 ? std::strerror(error) : "");
                    return BATCH_FAILED;
                }
            }
            // With --save, the next result is saved only once this one is
            // out: the files saved are the results shown, and at most one more.
            if (!sink.write_result(result) || (o.save_directory && !sink.finish())) {
                const int sig = platform::stop_signal();
                return sig != 0 ? BATCH_SIGNALLED + sig : sink.failure_status();
            }
        }
    } catch (const Usage& u) {
        // A choice the rules refuse.
        std::fprintf(err, "talewright: %s\n", shown(u.message).c_str());
        return BATCH_USAGE;
    }
    return sink.finish() ? BATCH_OK : sink.failure_status();
}

}  // namespace batch
