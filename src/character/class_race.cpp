/*
 * Decides which classes, races and subraces are open to a character, and expands the chosen class
 * or combination into the classes list. The race questions all go through permission_row, which
 * picks a table row from multi_classed and class_choice, so those two are set first. set_classes
 * must run before subrace_group, and before a single class is named, because both read the first
 * class slot.
 */
#include "character/class_race.h"

#include "data/character_classes.h"
#include "data/character_names.h"

namespace character {

namespace {

// Without the supplement the single-class menu stops after MONK.
constexpr int CLASSES_WITHOUT_VORNHALT = 10;

bool fighter_type(int cls) {
    return cls == FIGHTER || cls == PALADIN || cls == RANGER || cls == CAVALIER || cls == BARBARIAN;
}

}  // namespace

int class_row(int cls, bool use_vornhalt) { return cls == PALADIN && use_vornhalt ? data::VORNHALT_PALADIN_ROW : cls; }

int permission_row(const Character& c, bool use_vornhalt) {
    // Combinations have their own rows after the single classes, and the supplement switch does
    // not affect which one is picked.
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
        // Any non-zero permission counts, NPC-only included. Permitting only races 0 and 6 gives 1
        // + 64 = 65.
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
    // Wipes an earlier character's classes, and leaves NONE in the unused slots as the end mark
    // that class_count looks for.
    c.classes.fill(NONE);
    if (c.multi_classed) {
        const auto& list = data::combination_classes[static_cast<std::size_t>(c.class_choice)];
        for (std::size_t i = 0; i < list.size(); ++i) c.classes[i] = list[i];
    } else {
        c.classes[0] = c.class_choice;
    }
    // Reset first, since the record is reused and the loop only ever sets the flag.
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
    // Only the first slot is tested, so an elf gets this menu when CAVALIER is its leading class.
    if (c.race == ELF && c.classes[0] == CAVALIER) return data::ELF_SUBRACES;
    return NONE;
}

}  // namespace character
