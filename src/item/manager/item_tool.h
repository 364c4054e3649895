#pragma once
// Classification of item kinds and ids that features share beside the bag.
#include <cstdint>
#include <string>

#include "config/tables/item_config.h"

class ItemTool {
 public:
  static bool IsPetAbilityTypeItem(eItemType _type) {
    const auto t = static_cast<std::int32_t>(_type);
    return t >= 12000 && t <= 12002;
  }
  static bool IsPiecesItem(eItemType _type) {
    return _type == eItemType::eIT_FossilPieces || _type == eItemType::eIT_PetPieces;
  }
  static bool IsUpMaterial(eItemType _type) {
    const auto t = static_cast<std::int32_t>(_type);
    return t >= 420 && t <= 422;
  }
  static bool IsUpDegreeItem(eItemType _type) {
    const auto t = static_cast<std::int32_t>(_type);
    return t >= 421 && t <= 422;
  }
  static bool IsTrainMateril(eItemType _type) { return static_cast<std::int32_t>(_type) == 423; }
  static bool IsIntimacyMateril(eItemType _type) { return static_cast<std::int32_t>(_type) == 424; }
  // The name of an item cell in grids sorted by name: higher rank first, then lower id; ten digits,
  // so a larger id still sorts by rank and then id as text.
  static std::string GetItemSortName(const ItemConfig& _row) {
    const std::uint64_t key = (10ull - static_cast<std::uint64_t>(_row.Rank)) * 10000000ull + 100000000ull + _row.ID;
    std::string text = std::to_string(key);
    return text.size() < 10 ? std::string(10 - text.size(), '0') + text : text;
  }
  // Pieces that stand in for any species' pieces.
  static bool IsUniversalPieces(std::uint32_t _itemId) {
    switch (_itemId) {
      case 100397: case 100398: case 100399: case 600000: case 601999: case 602000:
        return true;
      default:
        return false;
    }
  }
};
