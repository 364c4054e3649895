/*
 * Reads two rune answers, one by field presence and one by its cancel flag.
 */
#include "proto/readers/rune_record_reader.h"

#include "proto/rune.pb.h"
#include "proto/rune_tower.pb.h"

const pb::MsgRuneDataInfo* RunePowerUpResult(const pb::MsgRunePowerUpRes& _res) {
  // Without the presence check, runedata() would return a default record for an absent rune.
  return _res.has_runedata() ? &_res.runedata() : nullptr;
}

std::optional<uint32_t> RuneTowerContinueNpcIndex(const pb::MsgRuneTowerContinueFightRes& _res) {
  if (_res.iscancel()) return std::nullopt;
  return _res.npcindex();
}
