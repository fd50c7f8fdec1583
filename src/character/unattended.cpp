#include "character/unattended.h"

#include <algorithm>
#include <bit>
#include <cctype>
#include <string_view>

#include "character/abilities.h"
#include "character/class_race.h"
#include "character/computation.h"
#include "character/level_alignment.h"
#include "character/table_rows.h"
#include "console/console.h"
#include "data/character_classes.h"
#include "data/character_names.h"

namespace character {

namespace {

std::string folded(std::string_view text) {
    std::string out;
    for (char ch : text) {
        char up = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
        out += (up == '_' || up == '-' || up == ' ') ? ' ' : up;
    }
    return out;
}

bool same_name(std::string_view given, std::string_view name) { return folded(given) == folded(name); }

// The n-th set bit of `set` (n counted from 0).
int nth_member(int set, int n) {
    for (int i = 0; i < 31; ++i) {
        if (set & (1 << i)) {
            if (n == 0) return i;
            --n;
        }
    }
    return NONE;
}

int members(int set) { return std::popcount(static_cast<unsigned>(set)); }

// "DWARF, ELF or HUMAN" from a set of indices into `names`.
template <typename Names>
std::string list_of(int set, const Names& names, std::size_t offset = 0) {
    std::string text;
    const int total = members(set);
    for (int k = 0; k < total; ++k) {
        if (k > 0) text += k == total - 1 ? " or " : ", ";
        text += std::string(names[at(nth_member(set, k))]).substr(offset);
    }
    return text;
}

int class_set(bool multi_classed, bool use_vornhalt) { return (1 << class_menu(multi_classed, use_vornhalt).entries) - 1; }

// The races open to the character's classes: the forced one alone, or those
// the race menu offers.
int open_races(const Character& c, bool use_vornhalt) {
    const int forced = forced_race(c, use_vornhalt);
    return forced != NONE ? 1 << forced : permitted_races(c, use_vornhalt);
}

int open_alignments(const Character& c) {
    const AlignmentChoice a = permitted_alignments(c);
    return a.forced != NONE ? 1 << a.forced : a.allowed;
}

// The race a subrace belongs to.
int race_of_subrace(int subrace) { return subrace < data::ELF_SUBRACES ? HALFLING : ELF; }

// The classes (or combinations) on offer that admit the race and alignment
// given, so that what is drawn never refuses what was asked for.
int classes_admitting(const Choices& choices, bool use_vornhalt, int race) {
    int set = 0;
    const int offered = class_set(choices.multi_classed, use_vornhalt);
    for (int k = 0; k < 31; ++k) {
        if (!(offered & (1 << k))) continue;
        Character trial;
        trial.multi_classed = choices.multi_classed ? 1 : 0;
        trial.class_choice = static_cast<std::int16_t>(k);
        set_classes(trial);
        if (race != NONE && !(open_races(trial, use_vornhalt) & (1 << race))) continue;
        if (choices.alignment != NONE && !(open_alignments(trial) & (1 << choices.alignment))) continue;
        if (choices.subrace != NONE && race_of_subrace(choices.subrace) == ELF && trial.classes[0] != CAVALIER) continue;
        set |= 1 << k;
    }
    return set;
}

}  // namespace

int class_by_name(const std::string& name) {
    for (int i = 0; i < data::CLASS_NAME_COUNT; ++i) {
        if (same_name(name, data::class_names[at(i)])) return i;
    }
    return NONE;
}

int combination_by_name(const std::string& name) {
    // The classes named, in any order.
    std::vector<int> given;
    std::string_view rest(name);
    while (true) {
        std::size_t slash = rest.find('/');
        int cls = class_by_name(std::string(rest.substr(0, slash)));
        if (cls == NONE) return NONE;
        given.push_back(cls);
        if (slash == std::string_view::npos) break;
        rest.remove_prefix(slash + 1);
    }
    std::sort(given.begin(), given.end());
    for (int k = 0; k < data::COMBINATION_COUNT; ++k) {
        std::vector<int> classes;
        for (std::int8_t cls : data::combination_classes[at(k)]) {
            if (cls >= 0) classes.push_back(cls);
        }
        std::sort(classes.begin(), classes.end());
        if (classes == given) return k;
    }
    return NONE;
}

int race_by_name(const std::string& name) {
    for (int i = 0; i < data::RACES; ++i) {
        if (same_name(name, data::race_names[at(i)])) return i;
    }
    return NONE;
}

int subrace_by_name(const std::string& name) {
    for (std::size_t i = 0; i < data::subrace_names.size(); ++i) {
        if (same_name(name, std::string(data::subrace_names[i]).substr(data::SUBRACE_NAME_OFFSET))) {
            return static_cast<int>(i);
        }
    }
    return NONE;
}

int alignment_by_name(const std::string& name) {
    static constexpr std::array<const char*, 9> initials = {"LG", "NG", "CG", "LN", "N", "CN", "LE", "NE", "CE"};
    for (int i = 0; i < data::ALIGNMENTS; ++i) {
        if (same_name(name, data::alignment_names[at(i)]) || same_name(name, initials[at(i)])) return i;
    }
    if (same_name(name, "TRUE NEUTRAL")) return NEUTRAL;
    return NONE;
}

int sex_by_name(const std::string& name) {
    if (same_name(name, "MALE") || same_name(name, "M")) return MALE;
    if (same_name(name, "FEMALE") || same_name(name, "F")) return FEMALE;
    return NONE;
}

std::optional<std::string> generate_unattended(Character& c, const Choices& choices, bool use_vornhalt,
                                               console::Draws& d) {
    // A subrace named without a race names its race.
    int wanted_race = choices.race;
    if (wanted_race == NONE && choices.subrace != NONE) wanted_race = race_of_subrace(choices.subrace);

    // Class or combination, as the class menu offers them; one drawn at
    // random admits the race and alignment asked for.
    c.multi_classed = choices.multi_classed ? 1 : 0;
    const int offered = class_set(choices.multi_classed, use_vornhalt);
    if (choices.class_choice != NONE) {
        if (!(offered & (1 << choices.class_choice))) {
            return std::string(data::class_names[at(choices.class_choice)]) +
                   " is a class of the VORNHALT supplement: give --supplement";
        }
        c.class_choice = choices.class_choice;
    } else {
        const int admitting = classes_admitting(choices, use_vornhalt, wanted_race);
        if (admitting == 0) return std::string("no ") + (choices.multi_classed ? "combination of classes" : "class") +
                                   " admits the race, subrace and alignment asked for";
        c.class_choice = static_cast<std::int16_t>(nth_member(admitting, d.random_below(members(admitting))));
    }
    set_classes(c);
    const std::string what = class_or_combination_name(c);

    // Race: forced by some classes, else among those permitted.
    c.npc_only = 0;
    const int forced = forced_race(c, use_vornhalt);
    const int races = open_races(c, use_vornhalt);
    if (wanted_race != NONE) {
        if (!(races & (1 << wanted_race))) {
            return "a " + std::string(data::race_names[at(wanted_race)]) + " cannot be a " + what + ": a " + what +
                   " may be " + list_of(races, data::race_names);
        }
        c.race = static_cast<std::int16_t>(wanted_race);
    } else {
        c.race = static_cast<std::int16_t>(nth_member(races, d.random_below(members(races))));
    }
    if (forced == NONE && (race_permission(c, use_vornhalt, c.race) & data::NPC)) c.npc_only = 1;

    // Subrace: halflings, and elven cavaliers.
    const int group = subrace_group(c);
    if (group == NONE) {
        if (choices.subrace != NONE) return "only a halfling or an elven cavalier has a subrace";
    } else if (choices.subrace != NONE) {
        if (choices.subrace < group || choices.subrace >= group + 3) {
            return "a " + std::string(data::race_names[at(c.race)]) + " " + what + " is of subrace " +
                   list_of(7 << group, data::subrace_names, data::SUBRACE_NAME_OFFSET);
        }
        c.subrace = static_cast<std::int16_t>(choices.subrace - group);
    } else {
        c.subrace = static_cast<std::int16_t>(d.random_below(3));
    }

    c.sex = choices.sex != NONE ? choices.sex : static_cast<std::int16_t>(d.random_below(2));

    // Scores: typed ones are judged as the assignment screen judges them.
    if (choices.scores) {
        c.abilities = *choices.scores;
        if (check_abilities(c) == 0) {
            return "those scores, with the racial adjustments, do not meet the requirements for a " + what;
        }
    } else {
        roll_passing_scores(c, d);
    }
    roll_exceptional_strength(c, d);

    // Levels within each class's limit.
    if (!choices.levels.empty() && static_cast<int>(choices.levels.size()) != class_count(c)) {
        return "a " + what + " needs " + std::to_string(class_count(c)) + " level" + (class_count(c) == 1 ? "" : "s") +
               ", one per class, as N/N";
    }
    for (int i = 0; i < class_count(c); ++i) {
        const int limit = level_limit(c, i, use_vornhalt);
        const char* cls = data::class_names[at(c.classes[at(i)])];
        if (choices.levels.empty()) {
            c.levels[at(i)] = static_cast<std::int16_t>(d.random_below(limit) + 1);
        } else if (choices.levels[at(i)] < 1 || choices.levels[at(i)] > limit) {
            return "a " + std::string(data::race_names[at(c.race)]) + " " + cls + " may have a level from 1 to " +
                   std::to_string(limit) + ", not " + std::to_string(choices.levels[at(i)]);
        } else {
            c.levels[at(i)] = static_cast<std::int16_t>(choices.levels[at(i)]);
        }
    }
    grow_cavalier_scores(c, use_vornhalt, d);

    // Alignment: forced by some classes, else among those permitted.
    const int allowed = open_alignments(c);
    if (choices.alignment != NONE) {
        if (!(allowed & (1 << choices.alignment))) {
            return "a " + what + " cannot be " + data::alignment_names[at(choices.alignment)] + ": a " + what +
                   " may be " + list_of(allowed, data::alignment_names);
        }
        c.alignment = choices.alignment;
    } else {
        c.alignment = static_cast<std::int16_t>(nth_member(allowed, d.random_below(members(allowed))));
    }

    compute_character(c, use_vornhalt, d);
    return std::nullopt;
}

}  // namespace character
