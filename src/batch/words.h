// The words the command line takes for a choice, as the options, the help
// and the shell completion offer them; each list is made from the names the
// generators use.
#pragma once

#include <string>
#include <vector>

namespace batch {

// The magic item categories in menu order (A-H).
const std::vector<std::string>& magic_category_names();
std::vector<std::string> class_words();
std::vector<std::string> combination_words();
std::vector<std::string> race_words();
std::vector<std::string> subrace_words();
std::vector<std::string> alignment_words();

// The category `word` names (a name in any case, "armor", or A-H), or -1.
int magic_category_of(const std::string& word);

}  // namespace batch
