/*
 * Turns the generators' name tables into word lists for the command line, and reads a magic
 * category word back into its index. words_of cuts a slice out of a table and hyphenates each
 * name; the lists made through it are built afresh at every call. The category list is built once,
 * at the first call, and the reverse lookup searches that same list.
 */
#include "batch/words.h"

#include <algorithm>

#include "data/character_names.h"
#include "files/host_paths.h"
#include "treasure/magic_category.h"

namespace batch {

namespace {

// A name as one shell word: spaces become hyphens.
std::string word_of(std::string name) {
    std::replace(name.begin(), name.end(), ' ', '-');
    return name;
}

template <typename Names>
std::vector<std::string> words_of(const Names& names, std::size_t first, std::size_t last, std::size_t offset = 0) {
    std::vector<std::string> out;
    // substr throws when the offset is past the end of a name, so every name in the slice must be
    // at least offset characters long.
    for (std::size_t i = first; i < last; ++i) out.push_back(word_of(std::string(names[i]).substr(offset)));
    return out;
}

}  // namespace

const std::vector<std::string>& magic_category_names() {
    static const std::vector<std::string> names(treasure::magic_category_keys.begin(), treasure::magic_category_keys.end());
    return names;
}

std::vector<std::string> class_words() { return words_of(data::class_names, 0, data::CLASS_NAME_COUNT); }

std::vector<std::string> combination_words() {
    return words_of(data::class_names, data::COMBINATION_NAMES, data::class_names.size());
}

std::vector<std::string> race_words() { return words_of(data::race_names, 0, data::race_names.size()); }

std::vector<std::string> subrace_words() {
    return words_of(data::subrace_names, 0, data::subrace_names.size(), data::SUBRACE_NAME_OFFSET);
}

std::vector<std::string> alignment_words() {
    return words_of(data::alignment_names, 0, data::alignment_names.size());
}

int magic_category_of(const std::string& word) {
    if (word.size() == 1) {
        // Clearing bit 0x20 folds ASCII lower case to upper: 'c' (0x63) becomes 'C' (0x43) and
        // gives 2. A single character outside A-H goes on to the name search.
        const char letter = static_cast<char>(word[0] & ~0x20);
        if (letter >= 'A' && letter <= 'H') return letter - 'A';
    }
    const std::vector<std::string>& names = magic_category_names();
    for (std::size_t i = 0; i < names.size(); ++i) {
        if (files::equal_ignoring_case(word, names[i])) return static_cast<int>(i);
    }
    if (files::equal_ignoring_case(word, "armor")) return treasure::CATEGORY_ARMOUR_SHIELDS;
    return -1;
}

}  // namespace batch
