/*
 * Puts into words what a character can do: the abilities of class and race, the spells per day and
 * the contents of the spellbook. The ability functions are templates over a sink, so write_special
 * can fill the sheet directly or a SpecialText, which special_abilities then cuts into separate
 * lines. That cut relies on "\n " marking the start of an ability and occurring nowhere inside
 * one. The spell blocks work the same way, with one walk over the record behind both the list and
 * the sheet text, so the two cannot disagree.
 */
#include "render/special_abilities.h"

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "character/level_alignment.h"
#include "data/sheet_texts.h"
#include "data/spells.h"
#include "text/short_text.h"
#include "text/writer.h"

namespace render {

using namespace character;

namespace {

// The spell name list holds the magic-user's levels, then the illusionist's.
constexpr int MAGIC_USER_SPELL_LEVELS = data::ILLUSIONIST_BLOCKS;
// The start table covers both lists, so what is left after the magic-user's blocks are the
// illusionist's.
constexpr int ILLUSIONIST_SPELL_LEVELS = static_cast<int>(data::spellbook_level_start.size()) - data::ILLUSIONIST_BLOCKS;

// The SPECIAL block's lines as they are composed, each started by "\n ":
// into a text for the list of them, or straight onto the sheet (the
// console). Both take texts and pieces alike.
struct SpecialText {
    // Holds the lines run together. The heading does not pass through here, so the text begins
    // with the first line's "\n ".
    std::string text;
    void out_text(std::string_view t) { text += t; }
    // The fold over the comma writes the pieces strictly from left to right.
    template <typename... Pieces>
    void out(const Pieces&... pieces) {
        (put(pieces), ...);
    }
    // The overloads sort the pieces: literals and views come here, while an int widens to the long
    // version below.
    void put(std::string_view t) { text += t; }
    // The temporary ShortText lives until the end of the statement, so its view is still good
    // while it is appended.
    void put(long n) { text += text::ShortText().number(n).view(); }
};

// One ability: a line of its own, indented by one space.
template <typename Sink>
void ability_line(Sink& con, std::string_view text) {
    // Must stay the same as the separator special_abilities searches for, or its list of lines
    // falls apart.
    con.out_text("\n ");
    con.out_text(text);
}

// The range is half open: the text at its end belongs to the next user of the table, and equal
// ends write nothing.
template <typename Sink>
void class_texts(Sink& con, int cls) {
    const data::TextRange range = data::class_ability_range(cls);
    for (int i = range.first; i < range.end; ++i) {
        ability_line(con, data::class_ability_text[static_cast<std::size_t>(i)]);
    }
}

// A row ends where the next one starts, so the start table needs one entry beyond the last row:
// starts of 4 and 7 give texts 4, 5 and 6.
template <typename Sink>
void race_row(Sink& con, int row) {
    const auto r = static_cast<std::size_t>(row);
    for (int i = data::race_ability_start[r]; i < data::race_ability_start[r + 1]; ++i) {
        ability_line(con, data::race_ability_text[static_cast<std::size_t>(i)]);
    }
}

template <typename Sink>
void monk_lines(Sink& con, int level) {
    // Half the level rounded down, but at least 1: level 1 would give 0 and is raised to 1, and
    // level 7 gives 3.
    con.out("\n +", std::max(level / 2, 1), " DAMAGE WITH WEAPONS");
    if (level == 1) {
        con.out("\n ONLY SURPRISED ", 33, ".3% OF THE TIME");
    } else {
        // Falls by two points a level, from 32% at level 2 to 16% at level 10. Level 1 has its own
        // line because its figure has a fraction.
        con.out("\n ONLY SURPRISED ", 36 - 2 * level, "% OF THE TIME");
    }
    for (int j = 0; j < static_cast<int>(data::monk_ability_text.size()); ++j) {
        // Text j is earned at level j + MONK_FIRST_ABILITY_LEVEL, so the first one out of reach
        // ends the list. The numbers tested below are positions in this table; moving a text means
        // moving its figure with it.
        if (level < j + data::MONK_FIRST_ABILITY_LEVEL) break;
        // The mind-spell resistance starts with its number on a line of its own.
        if (j == 6) con.out("\n ", 5 * (level + 1));
        // Written without ability_line, so apart from the break made for text 6 this loop adds no
        // line start to a text.
        con.out_text(data::monk_ability_text[static_cast<std::size_t>(j)]);
        // These figures complete the text just written and so have to follow it. At level 10 the
        // formulas give 82%, 20 turns and 4 damage.
        if (j == 1) con.out(2 * level + 62, "%");
        if (j == 3) con.out(2 * level, " TURNS");
        if (j == 4) con.out(level - 6, " DAMAGE ON OWN BODY");
    }
}

template <typename Sink>
void cavalier_lines(Sink& con, const Character& c, int level) {
    // One point better with each level: 85% at level 1, 90% at level 6.
    con.out("\n ", level + 84, "% UNLIKELY TO BE THROWN FROM SADDLE");
    // Takes the alignments numbered before LAWFUL_NEUTRAL. The lower bound keeps out a negative
    // value, which would pass the upper test as well.
    if (c.alignment >= 0 && c.alignment < LAWFUL_NEUTRAL) {
        ability_line(con, "PROTECTION FROM FEAR 10' RADIUS");
        ability_line(con, "ABLE TO FUNCTION AT NEG. HIT POINTS");
    }
    // The tests are separate, not alternatives, so the lines add up: a level 7 cavalier also has
    // those of levels 3 and 5.
    if (level >= 3) ability_line(con, "VAULT INTO SADDLE WITH BULKY ARMOR AND HAVE STEED UNDERWAY IN SINGLE SEGMENT");
    // Level, race and sex must all fit for this one.
    if (level >= 4 && c.race == ELF && c.sex == FEMALE) ability_line(con, "HANDLE AND RIDE A UNICORN AS A STEED");
    if (level >= 5) {
        ability_line(con, "URGE MOUNT TO AN ADDITIONAL SPEED OF 2' BONUS TO MOVEMENT RATE FOR 6 TURNS");
    }
    if (level >= 7) ability_line(con, "HANDLE AND RIDE A PEGASUS AS A STEED");
    if (level >= 9) ability_line(con, "HANDLE AND RIDE A HIPPOGRIFF AS A STEED");
    if (level >= 11) ability_line(con, "HANDLE AND RIDE A GRIFFON OR SIMILAR CREATURE AS A STEED");
}

// The lines a class earns by level.
template <typename Sink>
void level_lines(Sink& con, const Character& c, int cls, int level) {
    switch (cls) {
    case CLERIC:
        // The choice rests on the numbering of the alignments: those from LAWFUL_EVIL on control
        // undead, those before it turn them.
        ability_line(con, c.alignment >= LAWFUL_EVIL ? "CONTROL UNDEAD" : "TURN UNDEAD");
        break;
    case DRUID:
        if (level >= 3) {
            ability_line(con, "IDENTIFICATION OF PLANT TYPE");
            ability_line(con, "IDENTIFICATION OF ANIMAL TYPE");
            ability_line(con, "IDENTIFICATION OF PURE WATER");
            ability_line(con, "PASS THROUGH FOLIAGE UNHINDERED");
        }
        if (level >= 7) {
            ability_line(con, "IMMUNITY TO WOODLAND CHARM SPELLS");
            ability_line(con, "ABILITY TO SHAPE-CHANGE 3 TIMES/DAY");
        }
        break;
    case PALADIN:
        // One more for every five levels by whole division: levels 1 to 5 give 1, levels 6 to 10
        // give 2.
        con.out("\n CURE ", (level - 1) / 5 + 1, " DISEASES/WEEK");
        con.out("\n LAY ON HANDS FOR ", 2 * level, " HP");
        // Has to agree with turn_undead_row, which gives a level 3 paladin row 0, the row of a
        // level 1 cleric.
        if (level >= 3) con.out("\n TURN UNDEAD AS LVL ", level - 2, " CLERIC");
        if (level >= 4) ability_line(con, "SPECIAL WARHORSE");
        if (level >= 9) ability_line(con, "CLERICAL SPELLS");
        break;
    case RANGER:
        con.out("\n +", level, " DAMAGE VS. GIANT CLASS");
        if (level >= 8) ability_line(con, "DRUIDIC SPELLS");
        if (level >= 9) ability_line(con, "MAGIC-USER SPELLS");
        break;
    case THIEF:
    case ASSASSIN:
        // The multiplier rises every four levels and stops at 5: levels 1 to 4 give 2, 5 to 8 give
        // 3, 9 to 12 give 4, and 13 onward 5.
        con.out("\n ", std::min((level - 1) / 4 + 2, 5), " X DAMAGE WITH BACKSTAB");
        if (cls == THIEF && level >= 10) ability_line(con, "ABILITY TO USE SCROLLS");
        break;
    case MONK:
        monk_lines(con, level);
        break;
    case CAVALIER:
        cavalier_lines(con, c, level);
        break;
    case BARBARIAN:
        if (level >= 4) ability_line(con, "ABLE TO HIT CREATURES AS IF USING MAGIC WEAPON");
        if (level >= 8) ability_line(con, "MAY SUMMON A BARBARIAN HORDE");
        break;
    // These classes have nothing that depends on level; class_texts still writes their fixed
    // texts.
    default:  // FIGHTER, MAGIC-USER, ILLUSIONIST
        break;
    }
}

template <typename Sink>
void class_abilities(Sink& con, const Character& c, int cls, int level) {
    // A cleric who shares the character with other classes is free of the
    // cleric's weapon rule (the other class's weapons may be edged).
    if (!(cls == CLERIC && c.multi_classed)) class_texts(con, cls);
    // Not part of the exception above: a multi-classed cleric loses the fixed class texts but
    // keeps the line about undead.
    level_lines(con, c, cls, level);
}

template <typename Sink>
void race_abilities(Sink& con, const Character& c) {
    // Races below HUMAN index the rows of the race table; a human or a value out of range has no
    // lines.
    if (c.race < 0 || c.race >= HUMAN) return;
    int row = c.race;
    // The dark elf cavalier's row replaces the elf's instead of adding to it. The class is looked
    // for in the first slot alone.
    if (c.race == ELF && c.classes[0] == CAVALIER && c.subrace == DARK_ELF) row = data::DARK_ELF_CAVALIER_ROW;
    race_row(con, row);

    if (c.race == DWARF || c.race == GNOME || c.race == HALFLING) {
        // Doubling before the whole division matters: constitution 13 gives 26 / 7 = 3, where
        // dividing first would give 2.
        con.out("\n +", (2 * c.abilities[CONSTITUTION]) / 7, " ON SAVING THROWS VS. RODS, STAVES, WANDS, ");
        con.out_text(c.race == GNOME ? "AND SPELLS" : "SPELLS, AND POISONS");
    }
    if (c.race == HALFLING) {
        // Takes just the first text of the chosen row, unlike race_row, which writes a whole one.
        const int infravision = c.subrace == STOUT ? data::STOUT_INFRAVISION_ROW : data::HALFLING_INFRAVISION_ROW;
        ability_line(con, data::race_ability_text[static_cast<std::size_t>(data::race_ability_start[
                              static_cast<std::size_t>(infravision)])]);
    }
}

// Classes come first in slot order, then the supplement's cavalier lines, then the race;
// special_abilities keeps the same order.
template <typename Sink>
void write_special(Sink& con, const Character& c, bool use_vornhalt) {
    const int count = class_count(c);
    for (int i = 0; i < count; ++i) {
        const int cls = c.classes[static_cast<std::size_t>(i)];
        const int level = c.levels[static_cast<std::size_t>(i)];
        // The class goes on to index tables, so a slot with a number outside them is passed over
        // and the others still show.
        if (cls < 0 || cls >= CLASS_COUNT) continue;
        class_abilities(con, c, cls, level);
    }
    // Under the supplement a paladin is a cavalier too, at the paladin's level.
    if (supplement_paladin(c, use_vornhalt)) class_abilities(con, c, CAVALIER, c.levels[0]);
    race_abilities(con, c);
}

}  // namespace

// Composes the block into one text and cuts it at the line starts. For "\n A\n B" the search from
// 2 finds the next start at 3 and cuts out "A"; the second search finds none, so the rest, "B", is
// taken and pos becomes npos, which ends the loop. An empty text gives an empty list.
std::vector<std::string> special_abilities(const Character& c, bool use_vornhalt) {
    SpecialText con;
    write_special(con, c, use_vornhalt);
    std::vector<std::string> lines;
    constexpr std::string_view start = "\n ";
    for (std::size_t pos = 0; pos < con.text.size();) {
        const std::size_t next = con.text.find(start, pos + start.size());
        lines.push_back(con.text.substr(pos + start.size(), next == std::string::npos ? next : next - pos - start.size()));
        pos = next;
    }
    return lines;
}

void compose_special(text::Writer& out, const Character& c, bool use_vornhalt) {
    out.out_char(text::PARAGRAPH_END);
    // The heading is written here and not in write_special, which keeps it out of the list of
    // special_abilities.
    out.out_text("SPECIAL:");
    write_special(out, c, use_vornhalt);
}

std::vector<SpellList> spells_per_day(const Character& c) {
    std::vector<SpellList> lists;
    // Rows of spell_slots are taken one per spell list, in class order.
    std::size_t row = 0;
    const auto spell_list = [&](int list, int levels) {
        SpellList l{list, {}};
        if (row < c.spell_slots.size()) {
            const auto& slots = c.spell_slots[row];
            // The first zero ends the list, so slots of 3, 2, 0, 1 give 3 and 2. A position in the
            // list therefore always means the spell level one above it.
            for (std::size_t k = 0; k < static_cast<std::size_t>(levels) && k < slots.size() && slots[k] != 0; ++k) {
                l.slots.push_back(slots[k]);
            }
        }
        // Moves on even when the row was empty or missing, so that the next list still meets its
        // own row.
        ++row;
        // A list without slots is kept too; compose_spells then writes its name with no numbers
        // after it.
        lists.push_back(std::move(l));
    };
    for (int i = 0; i < class_count(c); ++i) {
        const int cls = c.classes[static_cast<std::size_t>(i)];
        if (cls < 0 || cls >= CLASS_COUNT) continue;
        const int levels = data::spell_levels_by_class[static_cast<std::size_t>(cls)];
        // A class without spells leaves before spell_list and so uses up no row.
        if (levels == 0) continue;
        spell_list(data::spell_list_by_class[static_cast<std::size_t>(cls)], levels);
        // A ranger's magic-user spells take the next list's name and row.
        if (cls == RANGER) spell_list(data::LIST_MAGIC_USER, levels);
    }
    return lists;
}

void compose_spells(text::Writer& con, const Character& c) {
    const std::vector<SpellList> lists = spells_per_day(c);
    if (lists.empty()) return;
    con.out_char(text::PARAGRAPH_END);
    con.out_text("SPELLS:");
    for (const SpellList& l : lists) {
        con.out_text("\n ");
        con.out_text(name_at(data::spell_list_names, l.list));
        con.out_text(" SPELLS:");
        for (int n : l.slots) con.out(" ", n);
    }
}

namespace {

// Calls `f` with the level and spell index of every spell in the book, page
// by page in level order.
template <typename F>
void for_each_book_spell(const Character& c, F f) {
    // A negative kind means there is no book. Of the others, odd ones are illusionist books and
    // even ones magic-user books.
    if (c.spellbook_kind < 0) return;
    // Magic-user and ranger books hold magic-user spells, illusionist books
    // illusionist spells.
    const bool illusionist = c.spellbook_kind % 2 != 0;
    const int first_block = illusionist ? data::ILLUSIONIST_BLOCKS : 0;
    const int levels = illusionist ? ILLUSIONIST_SPELL_LEVELS : MAGIC_USER_SPELL_LEVELS;
    // Bounded twice: by the levels the spell list has and by those the record has room for.
    for (int level = 1; level <= levels && level <= SPELL_LEVELS; ++level) {
        const auto block = static_cast<std::size_t>(first_block + level - 1);
        const int start = data::spellbook_level_start[block];
        const int end = start + data::spellbook_level_size[block];
        const auto& slots = c.spellbook[static_cast<std::size_t>(level - 1)];
        // Slot j stands for the spell at start + j; its content tells just whether the spell is
        // there, with -1 for absent. With a start of 30, slots 0 and 2 filled give spells 30 and
        // 32. The second bound stops before the next level's names when a level has fewer spells
        // than slots.
        for (int j = 0; j < SPELLBOOK_SLOTS && start + j < end; ++j) {
            if (slots[static_cast<std::size_t>(j)] != -1) f(level, start + j);
        }
    }
}

}  // namespace

std::vector<SpellbookLevel> spellbook_levels(const Character& c) {
    std::vector<SpellbookLevel> book;
    for_each_book_spell(c, [&book](int level, int spell) {
        // Comparing with the last entry alone is enough because the walk goes up level by level;
        // out of order, a level would be opened twice.
        if (book.empty() || book.back().level != level) book.push_back({level, {}});
        book.back().spells.push_back(spell);
    });
    return book;
}

void compose_spellbook(text::Writer& con, const Character& c) {
    // The level line being written, 0 while nothing has been. Levels start at 1, so the first
    // spell found brings both the heading and its level line, and an empty book writes neither.
    int page = 0;
    for_each_book_spell(c, [&con, &page](int level, int spell) {
        if (page == 0) {
            con.out_char(text::PARAGRAPH_END);
            con.out_text("SPELLBOOK:");
        }
        if (level != page) {
            con.out_char(text::PARAGRAPH_END);
            con.out(" LEVEL ", level, ":");
            page = level;
        } else {
            con.out_text(", ");
        }
        con.out_text(name_at(data::spell_names, spell));
    });
}

}  // namespace render
