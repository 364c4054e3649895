#pragma once
// The sort keys pet cells carry as their object names, and the order grids put those names in.
// A key is a signed number (stars above 10 make it negative, levels above 90 shorten it), so the
// grids compare names that are numbers as numbers: a text order would put a level-91 pet after a
// level-50 one.
#include <cstdint>

namespace engine {
class Transform;
}

class PetSortKey {
 public:
  static constexpr std::int32_t kSortLevel = 2;
  static constexpr std::int32_t kSortStar = 3;

  // (10 - star) * 100000 + 100 - level, led by (10 - star) * 10^7 when sorting by star and by
  // (100 - level) * 10^7 when sorting by level; wraps as signed 32-bit arithmetic does.
  static std::int32_t GetKey(std::int32_t _sortType, std::uint32_t _star, std::uint32_t _level);
  // Names that are whole signed numbers first, by value; any other names after them, by text.
  static bool NameLess(const engine::Transform* _lhs, const engine::Transform* _rhs);
};
