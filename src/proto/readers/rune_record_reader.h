#pragma once
// Reading rules of the rune and rune-tower answers, for the rune manager and the tower fight
// manager. Pure functions on the main thread's records; nothing is kept.
#include <cstdint>
#include <optional>

namespace pb {
class MsgRuneDataInfo;
class MsgRunePowerUpRes;
class MsgRuneTowerContinueFightRes;
}  // namespace pb

// The rune after a reinforce attempt, or null when the answer carries none: an absent record is
// not a rune with empty fields. Points into _res.
const pb::MsgRuneDataInfo* RunePowerUpResult(const pb::MsgRunePowerUpRes& _res);

// The NPC index the run goes on with, or none when the answer ends the run: a cancel ends it
// whatever npcIndex says.
std::optional<uint32_t> RuneTowerContinueNpcIndex(const pb::MsgRuneTowerContinueFightRes& _res);
