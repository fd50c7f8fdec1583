// The values of each kind of result for --format json, from the records the
// generators fill while they compose the text. Text in code page 437 goes
// out as UTF-8.
//
// One JSON object serves every result of a run: each result fills it again
// key by key, in the order the keys are written out. A value under the same
// key at the same place as in the result before keeps its room (a string's
// bytes, a list's or an object's elements), so that a result costs few
// allocations; whatever the result before had beyond is dropped.
#pragma once

#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "character/character.h"
#include "dice/dice.h"
#include "treasure/records.h"

namespace render {

using Json = nlohmann::ordered_json;

// The fields of one object, filled in order; those not filled again are
// dropped when the filling ends.
class Fields {
public:
    explicit Fields(Json& object);
    ~Fields();
    Fields(const Fields&) = delete;
    Fields& operator=(const Fields&) = delete;

    // The value under `key`, the next field.
    Json& operator[](std::string_view key);

private:
    Json::object_t* fields_;
    std::size_t next_ = 0;
};

// The elements of one list, filled in order.
class Elements {
public:
    explicit Elements(Json& list);
    ~Elements();
    Elements(const Elements&) = delete;
    Elements& operator=(const Elements&) = delete;

    Json& next();

private:
    Json::array_t* elements_;
    std::size_t next_ = 0;
};

// A string value, keeping the room a string had there.
void set_string(Json& value, std::string_view s);
// Code page 437 text as a UTF-8 string value.
void set_text(Json& value, std::string_view cp437);
// Code page 437 text as UTF-8, added to `out`.
void append_utf8(std::string& out, std::string_view cp437);

void fill_roll(Fields& f, const std::string& expression, const dice::DiceExpression& e, const dice::Rolls& r);
// Gems or jewellery: the itemised lines (none in the brief form), the number and total.
void fill_valuables(Fields& f, const treasure::TreasureRecords& r, bool gems);
void fill_magic(Fields& f, int category, const treasure::TreasureRecords& r);
void fill_hoard(Fields& f, const std::string& letters, const treasure::TreasureRecords& r);
void fill_character(Fields& f, const character::Character& c, const std::string& name, bool use_vornhalt);

}  // namespace render
