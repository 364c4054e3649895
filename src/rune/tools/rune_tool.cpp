#include "rune/tools/rune_tool.h"

#include "proto/rune.pb.h"
#include "rune/manager/rune_local_save.h"

std::uint64_t RuneTool::GetRuneSortIndex(const pb::MsgRuneDataInfo& _rune) {
  const std::uint64_t isNew = RuneLocalSave::Instance().IsNewRune(_rune.runeid()) ? 1 : 0;
  // 64-bit: a table's star or level past one digit must not wrap.
  return isNew * 10000000ull + std::uint64_t{_rune.star()} * 1000000ull + std::uint64_t{_rune.rarity()} * 100000ull +
         std::uint64_t{_rune.lv()} * 10000ull + std::uint64_t{_rune.runetype()} * 100ull;
}
