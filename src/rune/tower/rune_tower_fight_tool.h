#pragma once
// The recommended fight power of a tower layer, worked out from its NPCs' pet teams. Static, main
// thread only.
#include <cstdint>
#include <optional>
#include <vector>

#include "proto/pet.pb.h"

class RuneTowerNpcConfig;

class RuneTowerFightTool {
 public:
  static constexpr float kRecommendPowerRatio = 1.15f;

  // None without a tower NPC pet row of that id.
  static std::optional<pb::MsgPetInfo> GetMsgPetInfo(std::uint32_t _npcPetCfgId);
  // The sum of the NPC's pets' fight powers.
  static std::uint32_t GetNpcFightPower(std::uint32_t _towerNpcId);
  // The strongest team's power times 1.15 in single precision, truncated; 0 for no NPCs.
  static std::uint32_t GetRecommendFightPower(const std::vector<const RuneTowerNpcConfig*>& _npcCfgs);
  // The step above on given team powers (kept apart so the rounding is testable on its own).
  static std::uint32_t RecommendFromPowers(const std::vector<std::uint32_t>& _powers);
};
