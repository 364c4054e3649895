#pragma once
// Whether a battle or sweep of an NPC may be asked for, and what it would use: the record of one
// difficulty, the attempts of a request, the nine ordered checks (each failure shows its hint),
// and the NPC pets as full pet records. Static, main thread only.
#include <cstdint>
#include <functional>
#include <optional>

#include "config/tables/npc_fight_config.h"
#include "proto/npc.pb.h"
#include "proto/pet.pb.h"

class NpcObject;

class NpcFightTool {
 public:
  // Daily attempts at an elite NPC.
  static constexpr std::uint32_t EliteNpcChallengeTime = 3;
  // Draws an integer in [lo, hi] (the pet's sex) or an index below n (its ability).
  using RandomSource = std::function<std::int32_t(std::int32_t lo, std::int32_t hi)>;

  static const pb::MsgNpcFightInfo* GetMsgNpcFightInfo(const pb::MsgNpcFightInfoRes* _msgFightInfoRes,
                                                      eNpcFightDifficultyType _difficulty);
  static bool IsInNpcFightState(const NpcObject* _npcObject);
  static std::uint32_t GetFightCnt(const pb::MsgNpcFightInfo* _msgFightInfo, const NpcFightConfig* _npcFightCfg, bool _isTen);
  static bool CheckCanFightNpc(const NpcFightConfig* _npcFightCfg, const pb::MsgNpcFightInfoRes* _msgFightInfoRes, bool _isTen,
                               bool _isShowPowerBuyUI, const std::function<void(const pb::MsgNpcFightInfoRes&)>& _onTimesNotEnough);
  // The attempts left of a limit: 0 once the count reached or passed it.
  static std::uint32_t LeftCnt(std::uint32_t _limit, std::uint32_t _used) { return _used >= _limit ? 0u : _limit - _used; }
  // Whether the NPC's scene is an elite one; none when the NPC or scene row is missing.
  static std::optional<bool> IsEliteNpc(std::uint32_t _npcCfgId);

  // The NPC pet's full record (empty for a species without a row).
  static pb::MsgPetInfo CreateMsgPetInfo(const NpcPetFightInfoConfig& _cfg);
  // Tests set a seeded source; null returns to the engine's random numbers.
  static void SetRandomSource(RandomSource _source);
};
