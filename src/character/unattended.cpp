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
    // One trial character for all: set_classes gives each its classes anew,
    // and nothing else of it changes.
    Character trial;
    trial.multi_classed = choices.multi_classed ? 1 : 0;
    for (int k = 0; k < 31; ++k) {
        if (!(offered & (1 << k))) continue;
        trial.class_choice = static_cast<std::int16_t>(k);
        set_classes(trial);
        if (race != NONE && !(open_races(trial, use_vornhalt) & (1 << race))) continue;
        if (choices.alignment != NONE && !(open_alignments(trial) & (1 << choices.alignment))) continue;
        if (choices.subrace != NONE && race_of_subrace(choices.subrace) == ELF && trial.classes[0] != CAVALIER) continue;
        set |= 1 << k;
    }
    return set;
}

// "an" before a vowel, else "a".
std::string with_article(const std::string& words) {
    const bool vowel = !words.empty() && std::string_view("AEIOUaeiou").find(words[0]) != std::string_view::npos;
    return (vowel ? "an " : "a ") + words;
}

constexpr std::array<const char*, MAX_CLASSES> ordinals = {"first", "second", "third"};

// Levels asked for: which classes, races, subraces and sexes can reach
// them, and the highest level for what was fixed when none can.
class Reach {
public:
    // Tries of the scores before a reachable level is given up; the rarest
    // reachable case (three scores at their top) needs some thousands.
    static constexpr int MAX_TRIES = 1000000;

    Reach(const Choices& choices, bool use_vornhalt, int wanted_race)
        : choices_(choices), use_vornhalt_(use_vornhalt), wanted_race_(wanted_race) {
        if (!asked()) return;
        const int last = static_cast<int>(choices_.levels.size()) - 1;
        for_each_candidate([&](const Character& t) {
            if (reachable_level(t, last) >= choices_.levels.back()) {
                reachable_.push_back({t.class_choice, t.race, t.subrace, t.sex});
            }
        });
    }

    bool asked() const { return !choices_.levels.empty(); }
    // Draws keep to what reaches the levels; when nothing does, for a reason
    // the draw itself reports, they are not held back.
    bool filtering() const { return !reachable_.empty(); }

    // What a try may draw: bit n for the n-th choice. Without levels asked
    // for, every choice the rules offer.
    int classes(int base) const {
        if (!filtering()) return base;
        int set = 0;
        for (const Candidate& k : reachable_) set |= 1 << k.cls;
        return set & base;
    }
    int races(const Character& c, int base) const {
        if (!filtering()) return base;
        int set = 0;
        for (const Candidate& k : reachable_) {
            if (k.cls == c.class_choice) set |= 1 << k.race;
        }
        return set & base;
    }
    int subraces(const Character& c) const {
        if (!filtering()) return 7;
        int set = 0;
        for (const Candidate& k : reachable_) {
            if (k.cls == c.class_choice && k.race == c.race && k.subrace >= 0) set |= 1 << k.subrace;
        }
        return set;
    }
    int sexes(const Character& c) const {
        if (!filtering()) return 3;
        int set = 0;
        for (const Candidate& k : reachable_) {
            if (k.cls == c.class_choice && k.race == c.race && (k.subrace < 0 || k.subrace == c.subrace)) {
                set |= 1 << k.sex;
            }
        }
        return set;
    }

    // The scores settled, whether every class reaches its level.
    bool levels_allowed(const Character& c) const {
        for (int i = 0; i < class_count(c); ++i) {
            if (level_limit(c, i, use_vornhalt_) < choices_.levels[at(i)]) return false;
        }
        return true;
    }

    // The first class whose level the scores drawn do not allow, as the
    // level prompt would have limited it.
    std::string limit_refusal(const Character& c) const {
        for (int i = 0; i < class_count(c); ++i) {
            const int limit = level_limit(c, i, use_vornhalt_);
            if (limit >= choices_.levels[at(i)]) continue;
            return with_article(std::string(data::race_names[at(c.race)]) + " " + data::class_names[at(c.classes[at(i)])]) +
                   " may have a level from 1 to " + std::to_string(limit) + ", not " + std::to_string(choices_.levels[at(i)]);
        }
        return {};
    }

    // The refusal of levels no draw reaches, naming the highest level for
    // what was fixed; nullopt when a draw can reach them, or when the
    // choices fail for another reason, which the draw reports.
    std::optional<std::string> refusal() const {
        if (!reachable_.empty()) return std::nullopt;
        const int base = base_classes();
        if (choices_.class_choice != NONE) {
            Character t = trial(choices_.class_choice);
            if (static_cast<int>(choices_.levels.size()) != class_count(t)) {
                return with_article(class_or_combination_name(t)) + " needs " + std::to_string(class_count(t)) +
                       " level" + (class_count(t) == 1 ? "" : "s") + ", one per class, as N/N";
            }
        } else if (base == 0 && classes_admitting(choices_, use_vornhalt_, wanted_race_) != 0) {
            const std::size_t n = choices_.levels.size();
            if (!choices_.multi_classed) return "a character of one class has 1 level, not " + std::to_string(n);
            if (n < 2 || n > 3) return "a multi-classed character has 2 or 3 levels, one per class, as N/N";
            return "no combination of " + std::to_string(n) + " classes admits the race, subrace and alignment asked for";
        }
        for (std::size_t slot = 0; slot < choices_.levels.size(); ++slot) {
            int highest = 0;
            for_each_candidate([&](const Character& t) {
                highest = std::max(highest, reachable_level(t, static_cast<int>(slot)));
            });
            // No scores pass at all: the draw names the choice at fault.
            if (highest == 0) return std::nullopt;
            if (highest < choices_.levels[slot]) return level_refusal(slot, highest);
        }
        return std::nullopt;
    }

private:
    struct Candidate {
        int cls, race, subrace, sex;
    };

    // Calls `f` with a trial character for every class, race, subrace and
    // sex a draw may give, before the scores.
    template <typename F>
    void for_each_candidate(F f) const {
        const int base = base_classes();
        for (int k = 0; k < 31; ++k) {
            if (!(base & (1 << k))) continue;
            Character t = trial(k);
            for (int r = 0; r < RACE_COUNT; ++r) {
                if (!(base_races(t) & (1 << r))) continue;
                t.race = static_cast<std::int16_t>(r);
                for (int sub : subrace_options(t)) {
                    t.subrace = static_cast<std::int16_t>(sub);
                    for (int x : {MALE, FEMALE}) {
                        if (!(base_sexes() & (1 << x))) continue;
                        t.sex = static_cast<std::int16_t>(x);
                        f(t);
                    }
                }
            }
        }
    }

    Character trial(int k) const {
        Character t;
        t.multi_classed = choices_.multi_classed ? 1 : 0;
        t.class_choice = static_cast<std::int16_t>(k);
        set_classes(t);
        return t;
    }

    // The classes on offer that admit the race, subrace and alignment asked
    // for, with as many classes as levels asked for.
    int base_classes() const {
        int set = choices_.class_choice != NONE ? 1 << choices_.class_choice
                                                : classes_admitting(choices_, use_vornhalt_, wanted_race_);
        for (int k = 0; k < 31; ++k) {
            if ((set & (1 << k)) && class_count(trial(k)) != static_cast<int>(choices_.levels.size())) set &= ~(1 << k);
        }
        return set;
    }
    int base_races(const Character& t) const {
        const int open = open_races(t, use_vornhalt_);
        return wanted_race_ != NONE ? open & (1 << wanted_race_) : open;
    }
    // The subraces (0-2 within the character's list) open, or NONE alone.
    std::vector<int> subrace_options(const Character& t) const {
        const int group = subrace_group(t);
        if (group == NONE) return choices_.subrace != NONE ? std::vector<int>{} : std::vector<int>{NONE};
        if (choices_.subrace != NONE) {
            if (choices_.subrace < group || choices_.subrace >= group + 3) return {};
            return {choices_.subrace - group};
        }
        return {0, 1, 2};
    }
    int base_sexes() const { return choices_.sex != NONE ? 1 << choices_.sex : 3; }

    // The highest level of classes[slot] over the scores the rolling rule
    // can give (or those given), among the scores with which the classes
    // before it reach their levels; 0 when no scores pass. A level limit
    // reads strength, intelligence and dexterity; the other scores need only
    // pass.
    int reachable_level(const Character& trial, int slot) const {
        std::array<std::vector<int>, ABILITY_COUNT> options;
        for (int a = 0; a < ABILITY_COUNT; ++a) {
            for (int raw = 3; raw <= 18; ++raw) {
                if (choices_.scores && raw != (*choices_.scores)[at(a)]) continue;
                const int v = adjusted_score(trial, a, raw);
                auto& o = options[at(a)];
                if (v != NONE && std::find(o.begin(), o.end(), v) == o.end()) o.push_back(v);
            }
            if (options[at(a)].empty()) return 0;
        }
        Character t = trial;
        int best = 0;
        for (int str : options[STRENGTH]) {
            for (int in : options[INTELLIGENCE]) {
                for (int dex : options[DEXTERITY]) {
                    t.abilities[STRENGTH] = static_cast<std::int16_t>(str);
                    t.abilities[INTELLIGENCE] = static_cast<std::int16_t>(in);
                    t.abilities[DEXTERITY] = static_cast<std::int16_t>(dex);
                    bool before = true;
                    for (int j = 0; j < slot && before; ++j) before = level_limit(t, j, use_vornhalt_) >= choices_.levels[at(j)];
                    if (before) best = std::max(best, level_limit(t, slot, use_vornhalt_));
                }
            }
        }
        return best;
    }

    // "an ELF FIGHTER may have a level from 1 to 7, not 9"; for a combination
    // the class whose level is out of reach, after the levels before it.
    std::string level_refusal(std::size_t slot, int highest) const {
        std::string words;
        if (choices_.multi_classed && choices_.class_choice == NONE) words += "multi-classed ";
        // Only a female's strength has a lower limit.
        if (choices_.sex == FEMALE) words += "FEMALE ";
        if (choices_.subrace != NONE) {
            words += std::string(data::subrace_names[at(choices_.subrace)]).substr(data::SUBRACE_NAME_OFFSET) + " ";
        }
        if (wanted_race_ != NONE) words += std::string(data::race_names[at(wanted_race_)]) + " ";
        const bool named = choices_.class_choice != NONE;
        Character t;
        if (named) t = trial(choices_.class_choice);
        words += named ? class_or_combination_name(t) : "character";
        auto class_word = [&](std::size_t i) {
            return named ? std::string(data::class_names[at(t.classes[i])]) : std::string(ordinals[i]);
        };
        std::string text = with_article(words);
        if (choices_.levels.size() > 1) {
            for (std::size_t i = 0; i < slot; ++i) {
                text += (i == 0 ? " of " : " and ") + class_word(i) + " level " + std::to_string(choices_.levels[i]);
            }
            text += " may have " + with_article(class_word(slot)) + " level";
        } else {
            text += " may have a level";
        }
        return text + " from 1 to " + std::to_string(highest) + ", not " + std::to_string(choices_.levels[slot]);
    }

    const Choices& choices_;
    bool use_vornhalt_;
    int wanted_race_;
    std::vector<Candidate> reachable_;
};

// One draw of what is left to chance, in the wizard's order: class, race,
// subrace, sex, scores. Returns the refusal of a given choice.
std::optional<std::string> draw_character(Character& c, const Choices& choices, bool use_vornhalt, int wanted_race,
                                          const Reach& reach, draws::Draws& d) {
    // Class or combination, as the class menu offers them; one drawn at
    // random admits the race and alignment asked for.
    if (choices.class_choice != NONE) {
        c.class_choice = choices.class_choice;
    } else {
        const int admitting = reach.classes(classes_admitting(choices, use_vornhalt, wanted_race));
        if (admitting == 0) return std::string("no ") + (choices.multi_classed ? "combination of classes" : "class") +
                                   " admits the race, subrace and alignment asked for";
        c.class_choice = static_cast<std::int16_t>(nth_member(admitting, d.random_below(members(admitting))));
    }
    set_classes(c);
    const std::string what = class_or_combination_name(c);

    // Race: forced by some classes, else among those permitted.
    c.npc_only = 0;
    const int forced = forced_race(c, use_vornhalt);
    const int open = open_races(c, use_vornhalt);
    if (wanted_race != NONE) {
        if (!(open & (1 << wanted_race))) {
            return with_article(data::race_names[at(wanted_race)]) + " cannot be " + with_article(what) + ": " +
                   with_article(what) + " may be " + list_of(open, data::race_names);
        }
        c.race = static_cast<std::int16_t>(wanted_race);
    } else {
        const int races = reach.races(c, open);
        c.race = static_cast<std::int16_t>(nth_member(races, d.random_below(members(races))));
    }
    if (forced == NONE && (race_permission(c, use_vornhalt, c.race) & data::NPC)) c.npc_only = 1;

    // Subrace: halflings, and elven cavaliers.
    const int group = subrace_group(c);
    if (group == NONE) {
        if (choices.subrace != NONE) return "only a halfling or an elven cavalier has a subrace";
    } else if (choices.subrace != NONE) {
        if (choices.subrace < group || choices.subrace >= group + 3) {
            return with_article(std::string(data::race_names[at(c.race)]) + " " + what) + " is of subrace " +
                   list_of(7 << group, data::subrace_names, data::SUBRACE_NAME_OFFSET);
        }
        c.subrace = static_cast<std::int16_t>(choices.subrace - group);
    } else {
        const int subraces = reach.subraces(c);
        c.subrace = static_cast<std::int16_t>(nth_member(subraces, d.random_below(members(subraces))));
    }

    if (choices.sex != NONE) {
        c.sex = choices.sex;
    } else {
        const int sexes = reach.sexes(c);
        c.sex = static_cast<std::int16_t>(nth_member(sexes, d.random_below(members(sexes))));
    }

    // Scores: typed ones are judged as the assignment screen judges them.
    if (choices.scores) {
        c.abilities = *choices.scores;
        if (check_abilities(c) == 0) {
            return "those scores, with the racial adjustments, do not meet the requirements for " + with_article(what);
        }
    } else {
        roll_passing_scores(c, d);
    }

    if (!choices.levels.empty() && static_cast<int>(choices.levels.size()) != class_count(c)) {
        return with_article(what) + " needs " + std::to_string(class_count(c)) + " level" +
               (class_count(c) == 1 ? "" : "s") + ", one per class, as N/N";
    }
    return std::nullopt;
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
                                               draws::Draws& d) {
    // A subrace named without a race names its race.
    int wanted_race = choices.race;
    if (wanted_race == NONE && choices.subrace != NONE) wanted_race = race_of_subrace(choices.subrace);

    c.multi_classed = choices.multi_classed ? 1 : 0;
    const int offered = class_set(choices.multi_classed, use_vornhalt);
    if (choices.class_choice != NONE && !(offered & (1 << choices.class_choice))) {
        return std::string(data::class_names[at(choices.class_choice)]) +
               " is a class of the VORNHALT supplement: give --supplement";
    }

    // Levels asked for are a choice too: what is left to chance is drawn
    // among what can reach them, again until the scores do.
    for (int level : choices.levels) {
        if (level < 1) return "a level is at least 1, not " + std::to_string(level);
    }
    const Reach reach(choices, use_vornhalt, wanted_race);
    if (reach.asked()) {
        if (std::optional<std::string> refusal = reach.refusal()) return refusal;
    }

    const Character start = c;
    for (int tries = 1;; ++tries) {
        c = start;
        std::optional<std::string> refusal = draw_character(c, choices, use_vornhalt, wanted_race, reach, d);
        if (refusal) return refusal;
        if (!reach.asked() || reach.levels_allowed(c)) break;
        if (!reach.filtering() || tries == Reach::MAX_TRIES) return reach.limit_refusal(c);
    }
    roll_exceptional_strength(c, d);

    // Levels within each class's limit.
    for (int i = 0; i < class_count(c); ++i) {
        const int limit = level_limit(c, i, use_vornhalt);
        c.levels[at(i)] = static_cast<std::int16_t>(reach.asked() ? choices.levels[at(i)] : d.random_below(limit) + 1);
    }
    grow_cavalier_scores(c, use_vornhalt, d);

    // Alignment: forced by some classes, else among those permitted.
    const std::string what = class_or_combination_name(c);
    const int allowed = open_alignments(c);
    if (choices.alignment != NONE) {
        if (!(allowed & (1 << choices.alignment))) {
            return with_article(what) + " cannot be " + data::alignment_names[at(choices.alignment)] + ": " +
                   with_article(what) + " may be " + list_of(allowed, data::alignment_names);
        }
        c.alignment = choices.alignment;
    } else {
        c.alignment = static_cast<std::int16_t>(nth_member(allowed, d.random_below(members(allowed))));
    }

    compute_character(c, use_vornhalt, d);
    return std::nullopt;
}

}  // namespace character
