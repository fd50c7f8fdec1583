// What a treasure result is made of, kept beside its text for the callers
// that want the values (the command line's JSON): one small record per line
// of gems, jewellery or magic items, and a hoard's coins and totals. Each is
// filled where its text is composed, from the same pieces.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace console {
class Console;
}

namespace treasure {

struct TreasureRequest;

// One itemised gem or piece of jewellery: "<description> - <value> GP".
struct ValuableLine {
    std::string description;
    std::int32_t value = 0;
};

// An intelligent weapon's mind.
struct WeaponMind {
    int intelligence = 0;
    int ego = 0;
    std::string alignment;
    std::string communication;
    int languages = 0;  // 0 unless the weapon speaks
    std::vector<std::string> powers;  // the primary abilities, then the extraordinary powers, as printed
    std::string purpose;              // empty: none
    std::string purpose_power;
};

struct MagicItem {
    int category = 0;   // 0-7
    std::string name;   // as printed, without an intelligent weapon's mind
    bool cursed = false;
    std::optional<int> charges;
    std::optional<int> quantity;     // javelins, arrows and the like
    std::optional<std::string> variant;  // the word drawn for the item (a potion's kind, a weapon's suffix)
    std::optional<std::string> bonus;    // the bonus drawn for the item apart from its row
    std::optional<WeaponMind> mind;
};

// The coins in the order of the hoard's lines, by the letter before the P
// of their line ("16 CP").
inline constexpr std::array<char, 5> COIN_LETTERS = {'C', 'S', 'E', 'G', 'P'};

struct TreasureRecords {
    std::array<std::int32_t, 5> coins{};  // as shown, 0 when the hoard has none
    std::int32_t gems = 0;                // number, and total value in GP
    std::int32_t gems_gp = 0;
    std::int32_t jewellery = 0;
    std::int32_t jewellery_gp = 0;
    std::vector<ValuableLine> valuables;  // itemised lists only
    std::vector<MagicItem> magic;
    int maps = 0;

    // Ready for the next result, keeping the lists' room.
    void clear() {
        coins = {};
        gems = gems_gp = jewellery = jewellery_gp = 0;
        valuables.clear();
        magic.clear();
        maps = 0;
    }
};

// A row name the tables mark as cursed (ending in "*").
bool cursed_row(std::string_view row_name);

// The text of one magic item as it is composed: written to the console and,
// when the request keeps records, into a new item's record.
class ItemText {
public:
    ItemText(console::Console& con, TreasureRequest& t);
    // Part of the item's name; a cursed row marks the item cursed.
    void add(std::string_view text);
    void add_row(std::string_view row_name) {
        add(row_name);
        if (item_ != nullptr && cursed_row(row_name)) item_->cursed = true;
    }
    // Nullptr when no records are kept.
    MagicItem* record() { return item_; }

private:
    console::Console& con_;
    MagicItem* item_ = nullptr;
};

}  // namespace treasure
