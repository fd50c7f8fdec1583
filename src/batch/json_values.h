// The values of each kind of result for --format json, from the records the
// generators fill while they compose the text. Text in code page 437 goes
// out as UTF-8.
#pragma once

#include <string>

#include <nlohmann/json.hpp>

#include "character/character.h"
#include "dice/dice.h"
#include "treasure/records.h"

namespace batch {

using Json = nlohmann::ordered_json;

Json roll_values(const std::string& expression, const dice::DiceExpression& e, const dice::Rolls& r);
// Gems or jewellery: the itemised lines (none in the brief form), the number and total.
Json valuables_values(const treasure::TreasureRecords& r, bool gems);
Json magic_values(int category, const treasure::TreasureRecords& r);
Json hoard_values(const std::string& letters, const treasure::TreasureRecords& r);
Json character_values(const character::Character& c, const std::string& name, bool use_vornhalt);

}  // namespace batch
