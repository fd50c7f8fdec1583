#include "character/class_race.h"

#include "data/character_classes.h"
#include "data/character_names.h"
#include "run/session.h"

namespace character {

namespace {

constexpr int MENU_COLUMN = 21;
constexpr int RACE_FIRST_LINE = 7;
constexpr int SUBRACE_FIRST_LINE = 8;
constexpr int SEX_FIRST_LINE = 10;
// Without the supplement the single-class menu stops after MONK.
constexpr int CLASSES_WITHOUT_VORNHALT = 10;

bool fighter_type(int cls) {
    return cls == FIGHTER || cls == PALADIN || cls == RANGER || cls == CAVALIER || cls == BARBARIAN;
}

}  // namespace

int class_row(int cls, bool use_vornhalt) { return cls == PALADIN && use_vornhalt ? data::VORNHALT_PALADIN_ROW : cls; }

int permission_row(const Character& c, bool use_vornhalt) {
    if (c.multi_classed) return data::COMBINATION_ROWS + c.class_choice;
    return class_row(c.class_choice, use_vornhalt);
}

std::uint8_t race_permission(const Character& c, bool use_vornhalt, int race) {
    return data::race_permissions[static_cast<std::size_t>(permission_row(c, use_vornhalt))]
                                 [static_cast<std::size_t>(race)];
}

int permitted_races(const Character& c, bool use_vornhalt) {
    int races = 0;
    for (int race = 0; race < data::RACES; ++race) {
        if (race_permission(c, use_vornhalt, race) != 0) races |= 1 << race;
    }
    return races;
}

int forced_race(const Character& c, bool use_vornhalt) {
    return data::forced_races[static_cast<std::size_t>(permission_row(c, use_vornhalt))];
}

ClassMenu class_menu(bool multi_classed, bool use_vornhalt) {
    if (multi_classed) return {data::COMBINATION_COUNT, 4};
    if (use_vornhalt) return {data::CLASS_NAME_COUNT, 5};
    return {CLASSES_WITHOUT_VORNHALT, 6};
}

void set_classes(Character& c) {
    c.classes.fill(NONE);
    if (c.multi_classed) {
        const auto& list = data::combination_classes[static_cast<std::size_t>(c.class_choice)];
        for (std::size_t i = 0; i < list.size(); ++i) c.classes[i] = list[i];
    } else {
        c.classes[0] = c.class_choice;
    }
    c.has_fighter_class = 0;
    for (int i = 0; i < class_count(c); ++i) {
        if (fighter_type(c.classes[static_cast<std::size_t>(i)])) c.has_fighter_class = 1;
    }
}

const char* class_or_combination_name(const Character& c) {
    int index = c.multi_classed ? data::COMBINATION_NAMES + c.class_choice : c.classes[0];
    return data::class_names[static_cast<std::size_t>(index)];
}

int subrace_group(const Character& c) {
    if (c.race == HALFLING) return data::HALFLING_SUBRACES;
    if (c.race == ELF && c.classes[0] == CAVALIER) return data::ELF_SUBRACES;
    return NONE;
}

int choose_class(run::Session& s, Character& c) {
    console::Console& con = s.con;
    c.classes[1] = c.classes[2] = c.classes[3] = NONE;
    c.has_fighter_class = 0;

    con.clear_screen();
    con.letter_menu_clear();
    ClassMenu menu = class_menu(c.multi_classed != 0, s.use_vornhalt);
    int first_name = c.multi_classed ? data::COMBINATION_NAMES : 0;
    for (int i = 0; i < menu.entries; ++i) {
        con.goto_xy(MENU_COLUMN, menu.first_line + i);
        con.letter_menu_entry(i, data::class_names[static_cast<std::size_t>(first_name + i)]);
        con.letter_enabled[static_cast<std::size_t>(i)] = true;
    }
    c.class_choice = static_cast<std::int16_t>(con.letter_menu_select());
    if (c.class_choice == NONE) return -1;
    set_classes(c);
    return 0;
}

int choose_race(run::Session& s, Character& c, bool returning) {
    console::Console& con = s.con;
    c.npc_only = 0;
    int forced = forced_race(c, s.use_vornhalt);
    if (forced != NONE) {
        if (returning) return -1;
        c.race = static_cast<std::int16_t>(forced);
        return 0;
    }

    con.clear_screen();
    con.letter_menu_clear();
    int line = RACE_FIRST_LINE;
    int races = permitted_races(c, s.use_vornhalt);
    for (int race = 0; race < data::RACES; ++race) {
        if (!(races & (1 << race))) continue;
        con.goto_xy(MENU_COLUMN, line++);
        // Letters stay tied to the race, whatever is left out above it.
        con.letter_menu_entry(race, data::race_names[static_cast<std::size_t>(race)]);
        if (race_permission(c, s.use_vornhalt, race) & data::NPC) con.out_text(" (NPC)");
        con.letter_enabled[static_cast<std::size_t>(race)] = true;
    }
    c.race = static_cast<std::int16_t>(con.letter_menu_select());
    if (c.race == NONE) return -1;
    if (race_permission(c, s.use_vornhalt, c.race) & data::NPC) c.npc_only = 1;
    return 0;
}

int choose_subrace(run::Session& s, Character& c) {
    console::Console& con = s.con;
    con.clear_screen();
    con.letter_menu_clear();
    int group = subrace_group(c);
    if (group == NONE) return 0;
    for (int i = 0; i < 3; ++i) {
        con.goto_xy(MENU_COLUMN, SUBRACE_FIRST_LINE + i);
        con.out_text(data::subrace_names[static_cast<std::size_t>(group + i)]);
        con.letter_enabled[static_cast<std::size_t>(i)] = true;
    }
    c.subrace = static_cast<std::int16_t>(con.letter_menu_select());
    return c.subrace == NONE ? -1 : 0;
}

int choose_sex(run::Session& s, Character& c) {
    console::Console& con = s.con;
    con.clear_screen();
    con.letter_menu_clear();
    con.goto_xy(MENU_COLUMN, SEX_FIRST_LINE);
    con.out_text("(A) MALE");
    con.goto_xy(MENU_COLUMN, SEX_FIRST_LINE + 1);
    con.out_text("(B) FEMALE");
    con.letter_enabled[0] = con.letter_enabled[1] = true;
    c.sex = static_cast<std::int16_t>(con.letter_menu_select());
    return c.sex == NONE ? -1 : 0;
}

}  // namespace character
