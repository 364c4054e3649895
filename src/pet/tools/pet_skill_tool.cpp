/*
 * Decides which skills a species can learn by searching its skill lists, alone or together with
 * those of its evolution chain, and finds a pet's first skill that fits nowhere in that chain. The
 * chain check runs the single-species check on each row's species, and GetInvalidSkill builds on
 * the chain check. Skills taught by machines come from a set derived from the item table and kept
 * between calls.
 */
#include "pet/tools/pet_skill_tool.h"

#include <algorithm>
#include <unordered_set>
#include <vector>

#include "config/tables/item_config.h"
#include "config/tables/pet_config.h"
#include "config/tables/pet_evolution_config.h"
#include "core/util/hotfix_hook.h"
#include "proto/pet.pb.h"

namespace {

bool Holds(const std::vector<std::int32_t>& list, std::uint32_t skillId) {
  return std::find(list.begin(), list.end(), static_cast<std::int32_t>(skillId)) != list.end();
}

// The skills a technical machine of the item table teaches, rebuilt whenever the table's rows
// change (a load, or rows added or removed without one).
const std::unordered_set<std::uint32_t>& TaughtByItems() {
  // Lives across calls, so the item table is walked again only when its load version or rows have
  // changed. The reference handed out points into it, so use it at once and do not keep it over a
  // table reload.
  static ConfigDerived<std::unordered_set<std::uint32_t>> taught;
  return taught.Get(ItemConfigMgr::Instance().GetLoadVersion(), [] {
    std::unordered_set<std::uint32_t> skills;
    for (const auto& [id, row] : ItemConfigMgr::Instance().config) {
      // For a machine row, Param1 is the id of the skill it teaches.
      if (row->ItemType == eItemType::eIT_TM) skills.insert(static_cast<std::uint32_t>(row->Param1));
    }
    return skills;
  });
}

}  // namespace

bool PetSkillTool::IsHaveSkillItem(std::uint32_t _skillId) {
  HOTFIX_STATIC_RET(PetSkillTool, IsHaveSkillItem, _skillId);
  return TaughtByItems().contains(_skillId);
}

bool PetSkillTool::CheckIsPetCanLearnSkillNoCheckEvolution(std::uint32_t _petCfgId, std::uint32_t _skillId) {
  HOTFIX_STATIC_RET(PetSkillTool, CheckIsPetCanLearnSkillNoCheckEvolution, _petCfgId, _skillId);
  const PetConfig* species = PetConfigMgr::Instance().GetConfig(static_cast<std::int32_t>(_petCfgId));
  if (species == nullptr) return false;
  return Holds(species->InitSkill, _skillId) || Holds(species->HatchSkill, _skillId) ||
         Holds(species->LearnSkillId, _skillId) || Holds(species->TMSkill, _skillId) ||
         Holds(species->TutorSkill, _skillId);
}

bool PetSkillTool::CheckIsPetCanLearnSkill(std::uint32_t _petCfgId, std::uint32_t _skillId) {
  HOTFIX_STATIC_RET(PetSkillTool, CheckIsPetCanLearnSkill, _petCfgId, _skillId);
  if (PetConfigMgr::Instance().GetConfig(static_cast<std::int32_t>(_petCfgId)) == nullptr) return false;
  // A skill counts if any form on the chain can learn it, earlier or later: with species 1, 2 and
  // 3 on one chain, a skill listed for 3 alone is accepted for 1.
  for (const auto& row : PetEvolutionConfigMgr::Instance().GetChainPetEvoCfgListByPetCfgId(_petCfgId)) {
    if (row != nullptr && CheckIsPetCanLearnSkillNoCheckEvolution(row->ID, _skillId)) return true;
  }
  return false;
}

std::uint32_t PetSkillTool::GetInvalidSkill(const pb::MsgPetInfo* _petInfo) {
  HOTFIX_STATIC_RET(PetSkillTool, GetInvalidSkill, _petInfo);
  if (_petInfo == nullptr) return 0;
  for (const auto& skill : _petInfo->skillinfo()) {
    // Id 0 is skipped because 0 is also the answer for "nothing invalid"; a null pet gives the
    // same 0.
    if (skill.skillid() != 0 && !CheckIsPetCanLearnSkill(_petInfo->petcfgid(), skill.skillid())) return skill.skillid();
  }
  return 0;
}

bool PetSkillTool::IsHaveSkill(const pb::MsgPetInfo* _petInfo, std::uint32_t _skillId) {
  HOTFIX_STATIC_RET(PetSkillTool, IsHaveSkill, _petInfo, _skillId);
  if (_petInfo == nullptr) return false;
  for (const auto& skill : _petInfo->skillinfo()) {
    if (skill.skillid() <= _skillId) return true;
  }
  return false;
}
