// Records for the sheet tests and a way to read what one block writes.
#pragma once

#include <initializer_list>
#include <string>
#include <utility>

#include "character/character.h"
#include "render/sheet.h"
#include "run/session.h"
#include "text/writer.h"

namespace test {

// A single-classed human record with plain scores; the tests change what
// their case is about.
inline character::Character single(int cls, int level) {
    character::Character c;
    c.multi_classed = 0;
    c.class_choice = static_cast<std::int16_t>(cls);
    c.classes = {static_cast<std::int16_t>(cls), character::NONE, character::NONE, character::NONE};
    c.levels = {static_cast<std::int16_t>(level), 0, 0, 0};
    c.race = character::HUMAN;
    c.alignment = character::LAWFUL_GOOD;
    c.abilities = {12, 12, 12, 12, 12, 12};
    c.languages.fill(character::NONE);
    c.proficiencies.fill(character::NONE);
    c.equipment.fill(character::NONE);
    for (auto& row : c.spellbook) row.fill(-1);
    return c;
}

// A multi-classed record: `choice` is the combination, `classes` its classes
// with their levels.
inline character::Character multi(int choice, std::initializer_list<std::pair<int, int>> classes) {
    character::Character c = single(classes.begin()->first, classes.begin()->second);
    c.multi_classed = 1;
    c.class_choice = static_cast<std::int16_t>(choice);
    std::size_t i = 0;
    for (auto [cls, level] : classes) {
        c.classes[i] = static_cast<std::int16_t>(cls);
        c.levels[i] = static_cast<std::int16_t>(level);
        ++i;
    }
    return c;
}

// `c` with what `change` does to it.
template <typename F>
character::Character with(character::Character c, F&& change) {
    change(c);
    return c;
}

// The text `compose` appends to an empty result buffer.
template <typename F>
std::string captured(run::Session& s, F&& compose) {
    s.con.buffer_begin();
    compose();
    s.con.buffer_finish();
    return s.buffer.text();
}

// `write` with a writer on the session's result buffer, at its append point.
template <typename F>
void in_writer(run::Session& s, F&& write) {
    text::Writer out(s.buffer);
    write(out);
}

// The whole sheet of `c`, named by the console's name_text, composed into
// the session's result buffer as the program composes it.
inline void compose_sheet(run::Session& s, const character::Character& c) {
    s.con.buffer_begin();
    text::Writer out(s.buffer);
    render::compose_sheet(out, c, s.con.name_text, s.use_vornhalt);
    s.con.buffer_finish();
}

}  // namespace test
