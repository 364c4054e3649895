/*
 * Turns a line-up of tower NPCs into one recommended power. GetRecommendFightPower rates the
 * non-null NPCs through GetNpcFightPower, which adds up the NPC's pet rows, and
 * RecommendFromPowers scales the strongest rating. Nothing is cached here, so a call goes through
 * the config tables again.
 */
#include "rune/tower/rune_tower_fight_tool.h"

#include <algorithm>

#include "config/tables/rune_tower_config.h"
#include "npc/fight/npc_fight_tool.h"
#include "pet/math/pet_math.h"

std::optional<pb::MsgPetInfo> RuneTowerFightTool::GetMsgPetInfo(std::uint32_t _npcPetCfgId) {
  const RuneTowerNpcPetConfig* row = RuneTowerNpcPetConfigMgr::Instance().GetConfig(_npcPetCfgId);
  if (row == nullptr) return std::nullopt;
  return NpcFightTool::CreateMsgPetInfo(row->NpcPetFightInfoCfg);
}

std::uint32_t RuneTowerFightTool::GetNpcFightPower(std::uint32_t _towerNpcId) {
  std::uint32_t sum = 0;
  for (const RuneTowerNpcPetConfig* row : RuneTowerNpcPetConfigMgr::Instance().GetRuneTowerNpcPet(_towerNpcId)) {
    // When no pet info comes back, PetMath gets null for the pet, while the row's added values are
    // passed either way.
    const std::optional<pb::MsgPetInfo> pet = GetMsgPetInfo(row->ID);
    sum += PetMath::GetPetFightPower(pet ? &*pet : nullptr, &row->NpcPetFightInfoCfg.PetAddValueCfg);
  }
  return sum;
}

std::uint32_t RuneTowerFightTool::GetRecommendFightPower(const std::vector<const RuneTowerNpcConfig*>& _npcCfgs) {
  std::vector<std::uint32_t> powers;
  powers.reserve(_npcCfgs.size());
  for (const RuneTowerNpcConfig* npc : _npcCfgs) {
    if (npc != nullptr) powers.push_back(GetNpcFightPower(npc->ID));
  }
  return RecommendFromPowers(powers);
}

std::uint32_t RuneTowerFightTool::RecommendFromPowers(const std::vector<std::uint32_t>& _powers) {
  // max_element returns the end iterator for an empty list, which must not be dereferenced below.
  if (_powers.empty()) return 0;
  const std::uint32_t strongest = *std::max_element(_powers.begin(), _powers.end());
  // Single precision on purpose: 1000 x 1.15 is 1150 here, a double product gives 1149.
  const float recommended = static_cast<float>(strongest) * kRecommendPowerRatio;
  // The cast drops the fraction: powers 4 and 10 give 11.5 and so 11.
  return static_cast<std::uint32_t>(recommended);
}
