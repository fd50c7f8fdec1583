// Scrolls: the scroll table (spell counts and level spans, protections, the
// cursed scroll), the protections, and the spell names every spell scroll
// draws from, by class and level, with the counts that may be drawn.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "console/percent.h"
#include "data/magic_tables.h"
#include "data/table_checks.h"

namespace data {

// One row of the scroll table. Levels count from 0 (spell level 1); a scroll
// of the row holds `spells` spells of levels first to first + span - 1, by
// the magic-user pair for a magic-user and the other pair for any other class.
struct ScrollRow {
    std::int8_t bound;
    std::int8_t spells;
    std::int8_t mu_span;
    std::int8_t mu_first;
    std::int8_t other_span;
    std::int8_t other_first;
};

inline constexpr auto scroll_table = std::to_array<ScrollRow>({
    // bound, spells, magic-user span and first, other span and first
    {10, 1, 4, 0, 4, 0},  // 0: levels 1-4
    {16, 1, 6, 0, 6, 0},  // 1: 1-6
    {19, 1, 8, 1, 6, 1},  // 2: 2-9, other 2-7
    {24, 2, 4, 0, 4, 0},  // 3
    {27, 2, 8, 0, 6, 0},  // 4: 1-8, other 1-6
    {32, 3, 4, 0, 4, 0},  // 5
    {35, 3, 8, 1, 6, 1},  // 6
    {39, 4, 6, 0, 6, 0},  // 7
    {42, 4, 8, 0, 6, 0},  // 8
    {46, 5, 6, 0, 6, 0},  // 9
    {49, 5, 8, 0, 6, 0},  // 10
    {52, 6, 6, 0, 6, 0},  // 11
    {54, 6, 6, 2, 4, 2},  // 12: 3-8, other 3-6
    {57, 7, 8, 0, 6, 0},  // 13
    {59, 7, 8, 1, 6, 1},  // 14
    {60, 7, 6, 3, 4, 3},  // 15: 4-9, other 4-7
    {62, 0, 0, 0, 0, 0},  // 16-23: protection from scroll_protections 0-7
    {64, 0, 0, 0, 0, 0},
    {70, 0, 0, 0, 0, 0},
    {76, 0, 0, 0, 0, 0},
    {82, 0, 0, 0, 0, 0},
    {87, 0, 0, 0, 0, 0},
    {92, 0, 0, 0, 0, 0},
    {97, 0, 0, 0, 0, 0},
    {100, 0, 0, 0, 0, 0},  // 24: the cursed scroll
});
inline constexpr int SCROLL_FIRST_PROTECTION_ROW = 16;
inline constexpr int SCROLL_CURSED_ROW = 24;

inline constexpr auto scroll_protections = std::to_array<const char*>({
    // standard, by scroll_table rows 16-23
    "DEMONS", "DEVILS", "ELEMENTALS", "LYCANTHROPES", "MAGIC", "PETRIFICATION", "POSESSION", "UNDEAD",
    // the supplement's, by scroll_protection_bounds
    "ACID", "BREATH WEAPONS - DRAGON", "BREATH WEAPONS - NON-DRAGON", "COLD", "ELECTRICITY", "FIRE", "GAS",
    "ILLUSIONS", "PARALYZATION", "PLANTS", "POISON", "TRAPS", "WATER", "WEAPONS - MAGICAL BLUNT",
    "WEAPONS - MAGICAL EDGED", "WEAPONS - MAGICAL MISSILE", "WEAPONS - NON-MAGIC BLUNT", "WEAPONS - NON-MAGIC EDGED",
    "WEAPONS - NON-MAGIC MISSILE",
});
inline constexpr int SCROLL_SUPPLEMENT_PROTECTIONS = 8;  // first of the supplement's protections
inline constexpr auto scroll_protection_bounds = std::to_array<std::int8_t>({
    2, 7, 12, 17, 22, 27, 32, 37, 42, 48, 54, 59, 64, 70, 76, 82, 88, 94, 100,
});

enum ScrollClass { SCROLL_CLERIC = 0, SCROLL_DRUID = 1, SCROLL_MAGIC_USER = 2, SCROLL_ILLUSIONIST = 3 };
inline constexpr auto scroll_classes = std::to_array<const char*>({"CLERIC", "DRUID", "MAGIC-USER", "ILLUSIONIST"});
inline constexpr int SCROLL_LEVELS = 9;
inline constexpr int SCROLL_SUPPLEMENT_SETS = 4;  // set = class, plus this with the supplement

// By class and spell level, the standard spells first, then the supplement's.
inline constexpr auto scroll_spell_names = std::to_array<const char*>({
    // cleric, 1ST level: row 0
    "BLESS", "COMMAND", "CREATE WATER", "CURE LIGHT WOUNDS", "DETECT EVIL", "DETECT MAGIC", "LIGHT",
    "PROTECTION FROM EVIL", "PURIFY FOOD & DRINK", "REMOVE FEAR", "RESIST COLD", "SANCTUARY", "CEREMONY",
    "COMBINE", "ENDURE COLD/ENDURE HEAT", "INVISIBILITY TO UNDEAD", "MAGIC STONE", "PENETRATE DISGUISE",
    "PORTENT", "PRECIPITATION",
    // cleric, 2ND level: row 20
    "AUGURY", "CHANT", "DETECT CHARM", "FIND TRAPS", "HOLD PERSON", "KNOW ALIGNMENT", "RESIST FIRE",
    "SILENCE 15' RADIUS", "SLOW POISON", "SNAKE CHARM", "SPEAK WITH ANIMALS", "SPIRITUAL HAMMER", "AID",
    "DETECT LIFE", "DUST DEVIL", "ENTHRALL", "HOLY SYMBOL", "MESSENGER", "WITHDRAW", "WYVERN WATCH",
    // cleric, 3RD level: row 40
    "ANIMATE DEAD", "CONTINUAL LIGHT", "CREATE FOOD & WATER", "CURE BLINDNESS", "CURE DISEASE", "DISPEL MAGIC",
    "FEIGN DEATH", "GLYPH OF WARDING", "LOCATE OBJECT", "PRAYER", "REMOVE CURSE", "SPEAK WITH DEAD",
    "CLOUDBURST", "DEATH'S DOOR", "FLAME WALK", "MAGICAL VESTMENT", "MELD INTO STONE",
    "NEGATIVE PLANE PROTECTION", "REMOVE PARALYSIS", "WATER WALK",
    // cleric, 4TH level: row 60
    "CURE SERIOUS WOUNDS", "DETECT LIE", "DIVINATION", "EXORCISE", "LOWER WATER", "NEUTRALIZE POISON",
    "PROTECTION FROM EVIL 10' RADIUS", "SPEAK WITH PLANTS", "STICKS TO SNAKES", "TONGUES", "ABJURE",
    "CLOAK OF FEAR", "GIANT INSECT", "IMBUE WITH SPELL ABILITY", "SPELL IMMUNITY", "SPIKE GROWTH",
    // cleric, 5TH level: row 76
    "ATONEMENT", "COMMUNE", "CURE CRITICAL WOUNDS", "DISPEL EVIL", "FLAME STRIKE", "INSECT PLAGUE",
    "PLANE SHIFT", "QUEST", "RAISE DEAD", "TRUE SEEING", "AIR WALK", "ANIMATE DEAD MONSTERS", "GOLEM",
    "MAGIC FONT", "RAINBOW", "SPIKE STONES",
    // cleric, 6TH level: row 92
    "AERIAL SERVANT", "ANIMATE OBJECT", "BLADE BARRIER", "CONJURE ANIMALS", "FIND THE PATH", "HEAL",
    "PART WATER", "SPEAK WITH MONSTERS", "STONE TELL", "WORD OF RECALL", "FORBIDDANCE", "HEROES' FEAST",
    // cleric, 7TH level: row 104
    "ASTRAL SPELL", "CONTROL WEATHER", "EARTHQUAKE", "GATE", "HOLY WORD", "REGENERATE", "RESTORATION",
    "RESURRECTION", "SYMBOL", "WIND WALK", "EXACTION", "SUCCOR",
    // druid, 1ST level: row 116
    "ANIMAL FRIENDSHIP", "DETECT MAGIC", "DETECT SNARES & PITS", "ENTANGLE", "FAERIE FIRE",
    "INVISIBILITY TO ANIMALS", "LOCATE ANIMALS", "PASS WITHOUT TRACE", "PREDICT WEATHER", "PURIFY WATER",
    "SHILLELAGH", "SPEAK WITH ANIMALS", "CEREMONY", "DETECT BALANCE", "DETECT POISON", "PRECIPITATION",
    // druid, 2ND level: row 132
    "BARKSKIN", "CHARM PERSON OR MAMMAL", "CREATE WATER", "CURE LIGHT WOUNDS", "FEIGN DEATH", "FIRE TRAP",
    "HEAT METAL", "LOCATE PLANTS", "OBSCUREMENT", "PRODUCE FLAME", "TRIP", "WARP WOOD", "FLAME BLADE",
    "GOODBERRY", "REFLECTING POOL", "SLOW POISON",
    // druid, 3RD level: row 148
    "CALL LIGHTNING", "CURE DISEASE", "HOLD ANIMAL", "NEUTRALIZE POISON", "PLANT GROWTH",
    "PROTECTION FROM FIRE", "PYROTECHNICS", "SNARE", "STONE SHAPE", "SUMMON INSECTS", "TREE", "WATER BREATHING",
    "CLOUDBURST", "SPIKE GROWTH", "STARSHINE", "WATER WALK",
    // druid, 4TH level: row 164
    "ANIMAL SUMMONING I", "CALL WOODLAND BEINGS", "CONTROL TEMPERATURE 10' RADIUS", "CURE SERIOUS WOUNDS",
    "DISPEL MAGIC", "HALLUCINATORY FOREST", "HOLD PLANT", "PLANT DOOR", "PRODUCE FIRE",
    "PROTECTION FROM LIGHTNING", "REPEL INSECTS", "SPEAK WITH PLANTS",
    // druid, 5TH level: row 176
    "ANIMAL GROWTH", "ANIMAL SUMMONING II", "ANTI-PLANT SHELL", "COMMUNE WITH NATURE", "CONTROL WINDS",
    "INSECT PLAGUE", "PASS PLANT", "STICKS TO SNAKES", "TRANSMUTE ROCK TO MUD", "WALL OF FIRE", "MOONBEAM",
    "SPIKE STONES",
    // druid, 6TH level: row 188
    "ANIMAL SUMMONING III", "ANTI-ANIMAL SHELL", "CONJURE FIRE ELEMENTAL", "CURE CRITICAL WOUNDS", "FEEBLEMIND",
    "FIRE SEEDS", "TRANSPORT VIA PLANTS", "TURN WOOD", "WALL OF THORNS", "WEATHER SUMMONING", "LIVEOAK",
    "TRANSMUTE WATER TO DUST",
    // druid, 7TH level: row 200
    "ANIMATE ROCK", "CHARIOT OF FIRE", "CONFUSION", "CONJURE EARTH ELEMENTAL", "CONTROL WEATHER",
    "CREEPING DOOM", "FINGER OF DEATH", "FIRE STORM", "REINCARNATE", "TRANSMUTE METAL TO WOOD", "CHANGESTAFF",
    "SUNRAY",
    // magic-user, 1ST level: row 212
    "AFFECT NORMAL FIRES", "BURNING HANDS", "CHARM PERSON", "COMPREHEND LANGUAGES", "DANCING LIGHTS",
    "DETECT MAGIC", "ENLARGE", "ERASE", "FEATHER FALL", "FIND FAMILIAR", "FRIENDS", "HOLD PORTAL", "IDENTIFY",
    "JUMP", "LIGHT", "MAGIC AURA", "MAGIC MISSILE", "MENDING", "MESSAGE", "PROTECTION FROM EVIL", "PUSH",
    "READ MAGIC", "SHIELD", "SHOCKING GRASP", "SLEEP", "SPIDER CLIMB", "FLOATING DISC", "UNSEEN SERVANT",
    "VENTRILOQUISM", "WRITE", "ALARM", "ARMOR", "CHILL TOUCH", "FIREWATER", "GREASE", "MELT", "MOUNT",
    "PRECIPITATION", "RUN", "TAUNT",
    // magic-user, 2ND level: row 252
    "AUDIBLE GLAMER", "CONTINUAL LIGHT", "DARKNESS 15' RADIUS", "DETECT EVIL", "DETECT INVISIBILITY", "ESP",
    "FOOLS GOLD", "FORGET", "INVISIBILITY", "KNOCK", "FALSE TRAP", "LEVITATE", "LOCATE OBJECT", "MAGIC MOUTH",
    "MIRROR IMAGE", "PYROTECHNICS", "RAY OF ENFEEBLEMENT", "ROPE TRICK", "SCARE", "SHATTER", "STINKING CLOUD",
    "STRENGTH", "WEB", "WIZARD LOCK", "ACID ARROW", "BIND", "DEEPPOCKETS", "FLAMING SPHERE", "HIDEOUS LAUGHTER",
    "IRRITATION", "KNOW ALIGNMENT", "PRESERVE", "PROTECTION FROM CANTRIPS", "VOCALIZE", "WHIP", "ZEPHYR",
    // magic-user, 3RD level: row 288
    "BLINK", "CLAIRAUDIENCE", "CLAIRVOYANCE", "DISPEL MAGIC", "EXPLOSIVE RUNES", "FEIGN DEATH", "FIRE BALL",
    "FLAME ARROW", "FLY", "GUST OF WIND", "HASTE", "HOLD PERSON", "INFRAVISION", "INVISIBILITY 10' RADIUS",
    "LIGHTNING BOLT", "TINY HUT", "MONSTER SUMMONING I", "PHANTASMAL FORCE", "PROTECTION FROM EVIL 10' RADIUS",
    "PROTECTION FROM NORMAL MISSILES", "SLOW", "SUGGESTION", "TONGUES", "WATER BREATHING", "CLOUDBURST",
    "DETECT ILLUSION", "ITEM", "MATERIAL", "MINUTE METEORS", "SECRET PAGE", "SEPIA SNAKE SIGIL", "WIND WALL",
    // magic-user, 4TH level: row 320
    "CHARM MONSTER", "CONFUSION", "DIG", "DIMENSION DOOR", "ENCHANTED WEAPON", "EXTENSION I", "FEAR",
    "FIRE CHARM", "FIRE SHIELD", "FIRE TRAP", "FUMBLE", "HALLUCINATORY TERRAIN", "ICE STORM", "MASSMORPH",
    "MINOR GLOBE OF INVULNERABILITY", "MONSTER SUMMONING II", "PLANT GROWTH", "POLYMORPH OTHER",
    "POLYMORPH SELF", "MNEMONIC ENHANCER", "REMOVE CURSE", "WALL OF FIRE", "WALL OF ICE", "WIZARD EYE",
    "BLACK TENTACLES", "DISPEL ILLUSION", "MAGIC MIRROR", "RESILIENT SPHERE", "SECURE SHELTER", "SHOUT",
    "STONESKIN", "ULTRAVISION",
    // magic-user, 5TH level: row 352
    "AIRY WATER", "ANIMAL GROWTH", "ANIMATE DEAD", "INTERPOSING HAND", "CLOUDKILL", "CONE OF COLD",
    "CONJURE ELEMENTAL", "CONTACT OTHER PLANE", "DISTANCE DISTORTION", "EXTENSION II", "FEEBLEMIND",
    "HOLD MONSTER", "SECRET CHEST", "MAGIC JAR", "MONSTER SUMMONING III", "FAITHFUL HOUND", "PASSWALL",
    "STONE SHAPE", "TELEKINESIS", "TELEPORT", "TRANSMUTE ROCK TO MUD", "WALL OF FORCE", "WALL OF IRON",
    "WALL OF STONE", "AVOIDANCE", "DISMISSAL", "DOLOR", "FABRICATE", "PRIVATE SANCTUM", "SENDING",
    // magic-user, 6TH level: row 382
    "ANTI-MAGIC SHELL", "FORCEFUL HAND", "CONTROL WEATHER", "DEATH SPELL", "DISINTEGRATE", "ENCHANT AN ITEM",
    "EXTENSION III", "GEAS", "GLASSEE", "GLOBE OF INVULNERABILITY", "GUARDS AND WARDS", "INVISIBLE STALKER",
    "LEGEND LORE", "LOWER WATER", "MONSTER SUMMONING IV", "MOVE EARTH", "FREEZING SPHERE", "PART WATER",
    "PROJECT IMAGE", "REINCARNATION", "REPULSION", "SPIRITWRACK", "STONE TO FLESH", "TRANSFORMATION",
    "CHAIN LIGHTNING", "CONTINGENCY", "ENSNAREMENT", "EYEBITE", "LUCUBRATION", "TRANSMUTE WATER TO DUST",
    // magic-user, 7TH level: row 412
    "GRASPING HAND", "CACODEMON", "CHARM PLANTS", "DELAYED BLAST FIRE BALL", "DUO-DIMENSION", "INSTANT SUMMONS",
    "LIMITED WISH", "MASS INVISIBILITY", "MONSTER SUMMONING V", "MAGIC SWORD", "PHASE DOOR", "POWER WORD STUN",
    "REVERSE GRAVITY", "SIMULACRUM", "STATUE", "VANISH", "BANISHMENT", "FORCECAGE", "MAGNIFICENT MANSION",
    "SEQUESTER", "TELEPORT WITHOUT ERROR", "TORMENT", "TRUENAME", "VOLLEY",
    // magic-user, 8TH level: row 436
    "ANTIPATHY/SYMPATHY", "CLENCHED FIST", "CLONE", "GLASSTEEL", "INCENDIARY CLOUD", "MASS CHARM", "MAZE",
    "MIND BLANK", "MONSTER SUMMONING VI", "IRRESISTIBLE DANCE", "PERMANENCY", "POLYMORPH ANY OBJECT",
    "POWER WORD BLIND", "SPELL IMMUNITY", "SYMBOL", "TRAP THE SOUL", "BINDING", "DEMAND", "SINK",
    "TELEKINETIC SPHERE",
    // magic-user, 9TH level: row 456
    "ASTRAL SPELL", "CRUSHING HAND", "GATE", "IMPRISONMENT", "METEOR SWARM", "MONSTER SUMMONING VII",
    "POWER WORD KILL", "PRISMATIC SPHERE", "SHAPE CHANGE", "TEMPORAL STASIS", "TIME STOP", "WISH",
    "CRYSTALBRITTLE", "DISJUNCTION", "ENERGY DRAIN", "SUCCOR",
    // illusionist, 1ST level: row 472
    "AUDIBLE GLAMER", "CHANGE SELF", "COLOR SPRAY", "DANCING LIGHTS", "DARKNESS", "DETECT ILLUSION",
    "DETECT INVISIBILITY", "GAZE REFLECTION", "HYPNOTISM", "LIGHT", "PHANTASMAL FORCE", "WALL OF FOG",
    "CHROMATIC ORB", "PHANTOM ARMOR", "READ ILLUSIONIST MAGIC", "SPOOK",
    // illusionist, 2ND level: row 488
    "BLINDNESS", "BLUR", "DEAFNESS", "DETECT MAGIC", "FOG CLOUD", "HYPNOTIC PATTERN",
    "IMPROVED PHANTASMAL FORCE", "INVISIBILITY", "MAGIC MOUTH", "MIRROR IMAGE", "MISDIRECTION", "VENTRILOQUISM",
    "ALTER SELF", "DEJA VU", "FASCINATE", "WHISPERING WIND",
    // illusionist, 3RD level: row 504
    "CONTINUAL DARKNESS", "CONTINUAL LIGHT", "DISPEL ILLUSION", "FEAR", "HALLUCINATORY TERRAIN",
    "ILLUSIONARY SCRIPT", "INVISIBILITY 10' RADIUS", "NON-DETECTION", "PARALYZATION", "ROPE TRICK",
    "SPECTRAL FORCE", "SUGGESTION", "DELUDE", "PHANTOM STEED", "PHANTOM WIND", "WRAITHFORM",
    // illusionist, 4TH level: row 520
    "CONFUSION", "DISPEL EXHAUSTION", "EMOTION", "IMPROVED INVISIBILITY", "MASSMORPH", "MINOR CREATION",
    "PHANTASMAL KILLER", "SHADOW MONSTERS", "DISPEL MAGIC", "RAINBOW PATTERN", "SOLID FOG", "VACANCY",
    // illusionist, 5TH level: row 532
    "CHAOS", "DEMI-SHADOW MONSTERS", "MAJOR CREATION", "MAZE", "PROJECTED IMAGE", "SHADOW DOOR", "SHADOW MAGIC",
    "SUMMON SHADOW", "ADVANCED ILLUSION", "DREAM", "MAGIC MIRROR", "TEMPUS FUGIT",
    // illusionist, 6TH level: row 544
    "CONJURE ANIMALS", "DEMI-SHADOW MAGIC", "MASS SUGGESTION", "PERMANENT ILLUSION", "PROGRAMMED ILLUSION",
    "SHADES", "TRUE SIGHT", "VEIL", "DEATH FOG", "MIRAGE ARCANA", "MISLEAD", "PHANTASMAGORIA",
    // illusionist, 7TH level: row 556
    "ALTER REALITY", "ASTRAL SPELL", "PRISMATIC SPRAY", "PRISMATIC WALL", "VISION",
    "FIRST LEVEL MAGIC-USER SPELLS", "SHADOW WALK", "WEIRD",
});

// The first row of each class and level (levels 8 and 9 of the classes that
// have no such spells are never used).
inline constexpr std::array<std::array<std::int16_t, SCROLL_LEVELS>, 4> scroll_spell_bases = {{
    {0, 20, 40, 60, 76, 92, 104, 0, 0},
    {116, 132, 148, 164, 176, 188, 200, 0, 0},
    {212, 252, 288, 320, 352, 382, 412, 436, 456},
    {472, 488, 504, 520, 532, 544, 556, 0, 0},
}};

// How many rows of each level may be drawn: sets 0-3 the standard spells of
// each class, sets 4-7 with the supplement's.
inline constexpr std::array<std::array<std::int8_t, SCROLL_LEVELS>, 8> scroll_spell_counts = {{
    {12, 12, 12, 10, 10, 10, 10, 0, 0},
    {12, 12, 12, 10, 10, 10, 10, 0, 0},
    {30, 24, 24, 24, 24, 24, 16, 16, 12},
    {12, 12, 12, 8, 8, 8, 6, 0, 0},
    {20, 20, 20, 16, 16, 12, 12, 0, 0},
    {16, 16, 16, 12, 12, 12, 12, 0, 0},
    {40, 36, 32, 32, 30, 30, 24, 20, 16},
    {16, 16, 16, 12, 12, 12, 8, 0, 0},
}};

// The highest level (from 0) a class's scroll holds.
constexpr int scroll_top_level(int scroll_class) { return scroll_class == SCROLL_MAGIC_USER ? 8 : 6; }

// --- Compile-time checks ------------------------------------------------------

static_assert(scroll_table.size() == 25);
static_assert(run_rises_to(scroll_table, 0, scroll_table.size() - 1, 100));
static_assert(scroll_protections.size() == 27);
static_assert(scroll_protection_bounds.size() == scroll_protections.size() - SCROLL_SUPPLEMENT_PROTECTIONS);
static_assert(console::bounds_rise_to_100(scroll_protection_bounds));
static_assert(scroll_spell_names.size() == 564);

constexpr bool scroll_rows_as_ruled() {
    for (std::size_t i = 0; i < scroll_table.size(); ++i) {
        const ScrollRow& r = scroll_table[i];
        if (static_cast<int>(i) >= SCROLL_FIRST_PROTECTION_ROW) {
            if (r.spells || r.mu_span || r.mu_first || r.other_span || r.other_first) return false;
            continue;
        }
        // Magic-users reach level 9 at most, the other classes level 7.
        if (r.spells < 1 || r.mu_span < 1 || r.other_span < 1) return false;
        if (r.mu_first + r.mu_span > 9 || r.other_first + r.other_span > 7) return false;
    }
    return true;
}
static_assert(scroll_rows_as_ruled());
static_assert(SCROLL_FIRST_PROTECTION_ROW == 16 && SCROLL_CURSED_ROW == 24);

// Every row as the rules print it: bound, spells, and the spell levels (from
// 1, first to last) of a magic-user scroll and of any other class's.
struct RuledScrollRow {
    int bound;
    int spells;
    int mu_low;
    int mu_high;
    int other_low;
    int other_high;
};
constexpr bool scroll_table_as_printed() {
    constexpr std::array<RuledScrollRow, 16> spell_rows = {{
        {10, 1, 1, 4, 1, 4}, {16, 1, 1, 6, 1, 6}, {19, 1, 2, 9, 2, 7}, {24, 2, 1, 4, 1, 4},
        {27, 2, 1, 8, 1, 6}, {32, 3, 1, 4, 1, 4}, {35, 3, 2, 9, 2, 7}, {39, 4, 1, 6, 1, 6},
        {42, 4, 1, 8, 1, 6}, {46, 5, 1, 6, 1, 6}, {49, 5, 1, 8, 1, 6}, {52, 6, 1, 6, 1, 6},
        {54, 6, 3, 8, 3, 6}, {57, 7, 1, 8, 1, 6}, {59, 7, 2, 9, 2, 7}, {60, 7, 4, 9, 4, 7},
    }};
    constexpr std::array<int, 9> protection_and_cursed_bounds = {62, 64, 70, 76, 82, 87, 92, 97, 100};
    for (std::size_t i = 0; i < spell_rows.size(); ++i) {
        const ScrollRow& r = scroll_table[i];
        const RuledScrollRow& p = spell_rows[i];
        if (r.bound != p.bound || r.spells != p.spells) return false;
        if (r.mu_first + 1 != p.mu_low || r.mu_first + r.mu_span != p.mu_high) return false;
        if (r.other_first + 1 != p.other_low || r.other_first + r.other_span != p.other_high) return false;
    }
    for (std::size_t i = 0; i < protection_and_cursed_bounds.size(); ++i) {
        if (scroll_table[spell_rows.size() + i].bound != protection_and_cursed_bounds[i]) return false;
    }
    return true;
}
static_assert(scroll_table_as_printed());

// Every class and level: its rows follow the last level's; the supplement set
// draws on all of them, the standard set on a leading part; the classes
// without levels 8 and 9 have no counts there; the list ends with the last.
constexpr bool scroll_spells_tile_the_names() {
    int next = 0;
    for (int c = 0; c < 4; ++c) {
        for (int level = 0; level < SCROLL_LEVELS; ++level) {
            const int standard = scroll_spell_counts[static_cast<std::size_t>(c)][static_cast<std::size_t>(level)];
            const int all = scroll_spell_counts[static_cast<std::size_t>(c + SCROLL_SUPPLEMENT_SETS)]
                                               [static_cast<std::size_t>(level)];
            if (level > scroll_top_level(c)) {
                if (standard != 0 || all != 0) return false;
                continue;
            }
            if (scroll_spell_bases[static_cast<std::size_t>(c)][static_cast<std::size_t>(level)] != next) return false;
            if (standard < 1 || standard > all) return false;
            next += all;
        }
    }
    return next == static_cast<int>(scroll_spell_names.size());
}
static_assert(scroll_spells_tile_the_names());

constexpr bool spell_is(std::size_t row, std::string_view name) { return std::string_view(scroll_spell_names[row]) == name; }
static_assert(spell_is(0, "BLESS") && spell_is(11, "SANCTUARY") && spell_is(12, "CEREMONY"));
static_assert(spell_is(116, "ANIMAL FRIENDSHIP"));
static_assert(spell_is(212, "AFFECT NORMAL FIRES") && spell_is(241, "WRITE") && spell_is(242, "ALARM"));
static_assert(spell_is(472, "AUDIBLE GLAMER") && spell_is(484, "CHROMATIC ORB"));

static_assert(texts_are(scroll_protections, {
    "DEMONS", "DEVILS", "ELEMENTALS", "LYCANTHROPES", "MAGIC", "PETRIFICATION", "POSESSION", "UNDEAD",
    "ACID", "BREATH WEAPONS - DRAGON", "BREATH WEAPONS - NON-DRAGON", "COLD", "ELECTRICITY", "FIRE", "GAS",
    "ILLUSIONS", "PARALYZATION", "PLANTS", "POISON", "TRAPS", "WATER", "WEAPONS - MAGICAL BLUNT",
    "WEAPONS - MAGICAL EDGED", "WEAPONS - MAGICAL MISSILE", "WEAPONS - NON-MAGIC BLUNT", "WEAPONS - NON-MAGIC EDGED",
    "WEAPONS - NON-MAGIC MISSILE",
}));
static_assert(SCROLL_SUPPLEMENT_PROTECTIONS == 8);
static_assert(scroll_protection_bounds == std::to_array<std::int8_t>({
    2, 7, 12, 17, 22, 27, 32, 37, 42, 48, 54, 59, 64, 70, 76, 82, 88, 94, 100,
}));
static_assert(texts_are(scroll_classes, {"CLERIC", "DRUID", "MAGIC-USER", "ILLUSIONIST"}));
static_assert(SCROLL_CLERIC == 0 && SCROLL_DRUID == 1 && SCROLL_MAGIC_USER == 2 && SCROLL_ILLUSIONIST == 3);
static_assert(SCROLL_LEVELS == 9 && SCROLL_SUPPLEMENT_SETS == 4);
static_assert(scroll_top_level(SCROLL_CLERIC) == 6 && scroll_top_level(SCROLL_DRUID) == 6);
static_assert(scroll_top_level(SCROLL_MAGIC_USER) == 8 && scroll_top_level(SCROLL_ILLUSIONIST) == 6);

// The first rows of each class's levels, from level 1 up to its highest.
template <std::size_t N>
constexpr bool spell_bases_are(int scroll_class, const std::array<int, N>& ruled) {
    if (static_cast<int>(N) != scroll_top_level(scroll_class) + 1) return false;
    for (std::size_t level = 0; level < N; ++level) {
        if (scroll_spell_bases[static_cast<std::size_t>(scroll_class)][level] != ruled[level]) return false;
    }
    return true;
}
static_assert(spell_bases_are(SCROLL_CLERIC, std::to_array({0, 20, 40, 60, 76, 92, 104})));
static_assert(spell_bases_are(SCROLL_DRUID, std::to_array({116, 132, 148, 164, 176, 188, 200})));
static_assert(spell_bases_are(SCROLL_MAGIC_USER, std::to_array({212, 252, 288, 320, 352, 382, 412, 436, 456})));
static_assert(spell_bases_are(SCROLL_ILLUSIONIST, std::to_array({472, 488, 504, 520, 532, 544, 556})));

// Every set of counts, levels 1 to 9.
static_assert(scroll_spell_counts == std::array<std::array<std::int8_t, SCROLL_LEVELS>, 8>{{
    {12, 12, 12, 10, 10, 10, 10, 0, 0},
    {12, 12, 12, 10, 10, 10, 10, 0, 0},
    {30, 24, 24, 24, 24, 24, 16, 16, 12},
    {12, 12, 12, 8, 8, 8, 6, 0, 0},
    {20, 20, 20, 16, 16, 12, 12, 0, 0},
    {16, 16, 16, 12, 12, 12, 12, 0, 0},
    {40, 36, 32, 32, 30, 30, 24, 20, 16},
    {16, 16, 16, 12, 12, 12, 8, 0, 0},
}});

}  // namespace data
