// What a treasure result is made of: one small record per line of gems,
// jewellery or magic items, and a hoard's coins and totals. The generators
// fill them as they draw; the renderers make the text and the JSON of a
// result from them alone.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <utility>
#include <string>
#include <string_view>
#include <vector>

namespace treasure {

struct TreasureRequest;

// One itemised gem or piece of jewellery: "<description> - <value> GP".
struct ValuableLine {
    std::string description;
    std::int32_t value = 0;
    void reset() {
        description.clear();
        value = 0;
    }
};

// An intelligent weapon's mind. Its words are the tables' own.
struct WeaponMind {
    int intelligence = 0;
    int ego = 0;
    std::string_view alignment;
    std::string_view communication;
    int languages = 0;  // 0 unless the weapon speaks
    // The primary abilities, then the extraordinary powers, as printed; the
    // first `radius_powers` are primary abilities, which work in a radius.
    std::vector<std::string_view> powers;
    std::size_t radius_powers = 0;
    std::string_view purpose;  // empty: none
    std::string_view purpose_power;
};

// A primary ability as it is shown: "DETECT MAGIC 10' RADIUS".
inline constexpr std::string_view RADIUS_WORDS = "' RADIUS";
inline bool shown_with_radius(const WeaponMind& mind, std::size_t power) { return power < mind.radius_powers; }

struct MagicItem {
    int category = 0;   // 0-7
    std::string name;   // as printed, without an intelligent weapon's mind
    bool cursed = false;
    std::optional<int> charges;
    std::optional<int> quantity;     // javelins, arrows and the like
    std::optional<std::string_view> variant;  // the word drawn for the item (a potion's kind, a weapon's suffix), from the tables
    std::optional<std::string> bonus;    // the bonus drawn for the item apart from its row
    std::optional<WeaponMind> mind;
    // As a new item, keeping the name's room.
    void reset() {
        category = 0;
        name.clear();
        cursed = false;
        charges.reset();
        quantity.reset();
        variant.reset();
        bonus.reset();
        mind.reset();
    }
};

// The coins in the order of the hoard's lines, by the letter before the P
// of their line ("16 CP").
inline constexpr std::array<char, 5> COIN_LETTERS = {'C', 'S', 'E', 'G', 'P'};

// A list whose entries keep their room from one result to the next: clear
// forgets them without freeing their texts, and add hands out the next entry
// as a fresh one.
template <typename Entry>
class RecordList {
public:
    Entry& add() {
        if (size_ == entries_.size()) {
            entries_.emplace_back();
        } else {
            entries_[size_].reset();
        }
        return entries_[size_++];
    }
    void clear() { size_ = 0; }
    std::size_t size() const { return size_; }
    bool empty() const { return size_ == 0; }
    const Entry& operator[](std::size_t i) const { return entries_[i]; }
    Entry& back() { return entries_[size_ - 1]; }
    const Entry* begin() const { return entries_.data(); }
    const Entry* end() const { return entries_.data() + size_; }

private:
    std::vector<Entry> entries_;
    std::size_t size_ = 0;
};

struct TreasureRecords {
    std::array<std::int32_t, 5> coins{};  // as shown, 0 when the hoard has none
    std::int32_t gems = 0;                // number, and total value in GP
    std::int32_t gems_gp = 0;
    std::int32_t jewellery = 0;
    std::int32_t jewellery_gp = 0;
    RecordList<ValuableLine> valuables;   // itemised lists only
    RecordList<MagicItem> magic;          // in the order drawn, a hoard's by category
    int maps = 0;                         // a hoard's maps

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

// The name of one magic item as it is drawn, into a new record of the
// request's records.
class ItemText {
public:
    explicit ItemText(TreasureRequest& t);
    // Part of the item's name; a cursed row marks the item cursed.
    void add(std::string_view text) { item_->name += text; }
    void add_row(std::string_view row_name) {
        add(row_name);
        if (cursed_row(row_name)) item_->cursed = true;
    }
    MagicItem* record() { return item_; }

private:
    MagicItem* item_;
};

}  // namespace treasure
