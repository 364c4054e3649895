#pragma once
// Rune helpers shared by the rune screens. Static, main thread only.
#include <cstdint>

namespace pb {
class MsgRuneDataInfo;
}

class RuneTool {
 public:
  // (1 if new, else 0) x 10000000 + star x 1000000 + rarity x 100000 + lv x 10000 + runeType x 100:
  // larger sorts first.
  static std::uint64_t GetRuneSortIndex(const pb::MsgRuneDataInfo& _rune);
};
