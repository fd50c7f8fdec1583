// Jewellery rule data: materials with their value dice, and kinds of piece.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "draws/percent.h"

namespace data {

// A piece is worth multiplier x 10 times the sum of dice_count dice of
// die_size sides.
struct JewelleryMaterial {
    std::int8_t bound;  // cumulative percentile bound
    std::int8_t dice_count;
    std::int8_t die_size;
    // Held before the tenfold scaling, because the larger value, 100, would become 1000, past the
    // 255 that a std::uint8_t can hold.
    std::uint8_t multiplier;  // 10 or 100; times 10 when used
    std::string_view name;
};

// A row's share is its bound less the bound before it: GOLD has 40 - 20 = 20 in 100. Its 3 dice of
// 6 sides sum to 3-18, so at 10 x 10 a gold piece is worth 300 to 1800.
inline constexpr std::array<JewelleryMaterial, 7> jewellery_materials = {{
    {10, 1, 10, 10, "SILVER"},
    {20, 2, 6, 10, "SILVER & GOLD"},
    {40, 3, 6, 10, "GOLD"},
    {50, 5, 6, 10, "PLATINUM"},
    {70, 1, 6, 100, "BEJEWELLED SILVER"},
    {90, 2, 4, 100, "BEJEWELLED GOLD"},
    {100, 2, 6, 100, "BEJEWELLED PLATINUM"},
}};
inline constexpr int JEWELLERY_MULTIPLIER_SCALE = 10;

struct JewelleryKind {
    std::int8_t bound;  // cumulative percentile bound
    std::string_view name;
};

// Rows go by rising bound, not strictly by name (PIN stands before ORB). A share is again the step
// from the bound before: RING has 93 - 84 = 9 in 100, so changing one bound also changes the share
// of the next row.
inline constexpr std::array<JewelleryKind, 35> jewellery_kinds = {{
    {2, "ANKLET"},     {6, "ARM BAND"},  {9, "BELT"},       {12, "BOX"},       {16, "BRACELET"},
    {19, "BROOCH"},    {21, "BUCKLE"},   {25, "CHAIN"},     {26, "CHALICE"},   {27, "CHOKER"},
    {30, "CLASP"},     {32, "COFFER"},   {33, "COLLAR"},    {35, "COMB"},      {36, "CORONET"},
    {37, "CROWN"},     {39, "DECANTER"}, {40, "DIADEM"},    {45, "EARRING"},   {47, "FOB"},
    {52, "GOBLET"},    {54, "HEADBAND"}, {57, "IDOL"},      {59, "LOCKET"},    {62, "MEDAL"},
    {68, "MEDALLION"}, {75, "NECKLACE"}, {78, "PENDANT"},   {83, "PIN"},       {84, "ORB"},
    {93, "RING"},      {94, "SCEPTRE"},  {96, "SEAL"},      {99, "STATUETTE"}, {100, "TIARA"},
}};

// The lambda picks out the bound, which lets one helper read both row types.
static_assert(draws::rows_rise_to_100(jewellery_materials, [](const JewelleryMaterial& m) { return m.bound; }));
static_assert(draws::rows_rise_to_100(jewellery_kinds, [](const JewelleryKind& k) { return k.bound; }));
inline constexpr auto jewellery_material_entries =
    draws::percent_entries(jewellery_materials, [](const JewelleryMaterial& m) { return m.bound; });
inline constexpr auto jewellery_kind_entries =
    draws::percent_entries(jewellery_kinds, [](const JewelleryKind& k) { return k.bound; });

constexpr bool materials_have_dice() {
    for (const auto& m : jewellery_materials) {
        // A die needs at least 2 sides to vary at all.
        if (m.dice_count < 1 || m.die_size < 2 || (m.multiplier != 10 && m.multiplier != 100)) return false;
    }
    return true;
}
static_assert(materials_have_dice());

}  // namespace data
