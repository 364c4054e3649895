/*
 * Packs a pet's star and level into one number and orders cells by such numbers; higher stars and
 * levels give smaller keys and so come first.
 */
#include "pet/ui/widgets/pet_sort_key.h"

#include <charconv>
#include <optional>
#include <string>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/ui/ui_grid.h"

namespace {

std::optional<std::int64_t> AsNumber(const std::string& text) {
  std::int64_t value = 0;
  const char* end = text.data() + text.size();
  const auto [ptr, ec] = std::from_chars(text.data(), end, value);
  // The whole text must be used up: 12a stops at the letter and counts as no number.
  if (text.empty() || ec != std::errc() || ptr != end) return std::nullopt;
  return value;
}

}  // namespace

std::int32_t PetSortKey::GetKey(std::int32_t _sortType, std::uint32_t _star, std::uint32_t _level) {
  // Star 3 and level 42, sorted by level: 58 * 10^7 + 7 * 100000 + 58 = 580700058.
  const std::int64_t star = 10 - static_cast<std::int64_t>(_star);
  const std::int64_t level = 100 - static_cast<std::int64_t>(_level);
  std::int64_t base = 0;
  if (_sortType == kSortStar) base = star * 10000000;
  if (_sortType == kSortLevel) base = level * 10000000;
  return static_cast<std::int32_t>(static_cast<std::uint32_t>(base + star * 100000 + level));
}

bool PetSortKey::NameLess(const engine::Transform* _lhs, const engine::Transform* _rhs) {
  const std::optional<std::int64_t> a = AsNumber(_lhs->gameObject()->name());
  const std::optional<std::int64_t> b = AsNumber(_rhs->gameObject()->name());
  // Equal values written differently, such as 7 and 07, are told apart by text.
  if (a && b) return *a != *b ? *a < *b : engine::UICompareByName(_lhs, _rhs);
  if (a || b) return a.has_value();
  return engine::UICompareByName(_lhs, _rhs);
}
