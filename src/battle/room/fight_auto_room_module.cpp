/*
 * Plays for the user by answering two manager events: a command selection leads to a target and a
 * skill, a fainted pet to a replacement. The target is drawn first, because the skill choice
 * depends on its species and on how often it was aimed at. Each sent command is then counted in
 * the own pet's memory, which shapes the next choice. Init and Release must frame the module's
 * use, since they hold the event subscriptions.
 */
#include "battle/room/fight_auto_room_module.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "battle/command/fight_send_command_tool.h"
#include "battle/manager/fight_mgr.h"
#include "battle/object/pet_info.h"
#include "battle/object/pet_object.h"
#include "battle/room/fight_room.h"
#include "config/tables/skill_config.h"
#include "engine/core/motion_math.h"
#include "engine/log/log.h"
#include "pet/tools/pet_tool.h"
#include "world/player/player_mgr.h"

namespace {

// Skills with these ids are left out of the candidates even when they have power points.
constexpr std::array<std::uint32_t, 2> kNeverChosen = {7009, 13016};

// Maps a random fraction onto whole numbers: for 1 to 100 a value of 0.5 gives floor(50) and so
// 51. The min is for a value of exactly 1, which would otherwise give 101.
std::int32_t EngineDraw(std::int32_t _min, std::int32_t _max) {
  const auto span = static_cast<float>(_max - _min + 1);
  const auto n = static_cast<std::int32_t>(std::floor(engine::Random::value() * span));
  return _min + std::min(n, _max - _min);
}

}  // namespace

std::uint32_t PetObjectAutoFightInfo::GetFightTargetCnt(std::uint64_t _targetId) const {
  return attackPetCnt && attackPetCnt->first == _targetId ? attackPetCnt->second : 0;
}

// The old count is read before the pair is replaced, so a new target starts again at 1: aiming at
// A, A, B, A stores 1, 2, 1, 1.
void PetObjectAutoFightInfo::AddFightTargetCnt(std::uint64_t _targetId) {
  attackPetCnt = std::pair{_targetId, GetFightTargetCnt(_targetId) + 1};
}

FightAutoRoomModule::FightAutoRoomModule(FightRoom* _fightRoom) : IFightRoomModule(_fightRoom), draw(&EngineDraw) {}

void FightAutoRoomModule::Init() {
  if (subscribed) return;
  subscribed = true;
  FightMgr::Instance().OnReadyUseCommandAction.Add(this, &FightAutoRoomModule::OnReadyUseCommandAction);
  FightMgr::Instance().OnSelectDeathPetAction.Add(this, &FightAutoRoomModule::OnSelectDeathPetAction);
}

void FightAutoRoomModule::Release() {
  if (!subscribed) return;
  subscribed = false;
  // The manager may already be gone at shutdown; its subscriptions went with it, so there is
  // nothing to remove.
  if (!FightMgr::HasInstance()) return;
  FightMgr::Instance().OnReadyUseCommandAction.Remove(this, &FightAutoRoomModule::OnReadyUseCommandAction);
  FightMgr::Instance().OnSelectDeathPetAction.Remove(this, &FightAutoRoomModule::OnSelectDeathPetAction);
}

void FightAutoRoomModule::SetIsAuto(bool _isAuto) {
  isAuto = _isAuto;
  // The selection event has already fired by now, so the choice is made here or the current round
  // would get no command. With auto switched off the call returns at once.
  if (fightRoom->GetRoomState() == eFightRoomState::eFRS_SelectCommand) OnReadyUseCommandAction();
}

// The reference points into a vector, and adding another pet's entry can move the elements, so
// don't keep it across a later call.
PetObjectAutoFightInfo& FightAutoRoomModule::addOrgetPetObjAutoFightInfo(std::uint64_t _petId) {
  for (PetObjectAutoFightInfo& info : petObjAutoFightInfoList) {
    if (info.petId == _petId) return info;
  }
  return petObjAutoFightInfoList.emplace_back(_petId);
}

void FightAutoRoomModule::OnReadyUseCommandAction() {
  if (!isAuto) return;
  FightCamp* own = fightRoom->GetPlayerCamp();
  FightCamp* enemy = fightRoom->GetEnemyCamp();
  PetObject* pet = own != nullptr ? own->GetPetObjectByFightPos(1) : nullptr;
  if (pet == nullptr || pet->IsPassSelectCommand() || enemy == nullptr) return;
  // Pets per player times players gives the enemy's highest position: 2 times 1 checks positions 1
  // and 2. Empty positions and dead pets drop out.
  const auto n = static_cast<std::uint32_t>(fightRoom->GetPetNumberType()) * static_cast<std::uint32_t>(fightRoom->GetPlayerNumberType());
  std::vector<std::uint32_t> keys;
  for (std::uint32_t k = 1; k <= n; ++k) {
    PetObject* candidate = enemy->GetPetObjectByFightPos(k);
    if (candidate != nullptr && !candidate->IsDeath()) keys.push_back(k);
  }
  std::optional<std::uint32_t> slot;
  std::uint32_t key = 0;
  if (!keys.empty()) {
    key = pick(keys);
    slot = getSelectSkillIndex(pet, enemy->GetPetObjectByFightPos(key));
  }
  if (!slot) {
    // Logged once in the module's life, since the same dead end can come back at each selection.
    if (!reportedNoChoice) ELOG_WARN("battle: auto battle finds no target or no skill it may use; no command sent");
    reportedNoChoice = true;
    return;
  }
  FightSendCommandTool::UseBattleCommand(1, *slot, key);
  // Counted only after a command was sent, whether it was an attack or a status skill, so the
  // choice above still saw the earlier count.
  addOrgetPetObjAutoFightInfo(pet->GetPetInfo()->GetPetID()).AddFightTargetCnt(enemy->GetPetObjectByFightPos(key)->GetPetInfo()->GetPetID());
}

std::optional<std::uint32_t> FightAutoRoomModule::getSelectSkillIndex(PetObject* _own, PetObject* _target) {
  if (_own == nullptr || _target == nullptr) return 0u;
  struct Candidate {
    std::uint32_t slot;
    std::uint32_t skillId;
  };
  std::vector<Candidate> candidates;
  // The fallback skill stands in only when the pet has no usable skill at all. If its usable
  // skills are all barred ones, the list stays empty and no slot is returned.
  if (_own->IsHaveSkillCanUse()) {
    for (std::uint32_t slot = 1; slot <= 4; ++slot) {
      const pb::FightPetSkill* s = _own->GetPetInfo()->GetSkill(slot);
      if (s == nullptr || s->curentpp() == 0 || std::ranges::find(kNeverChosen, s->skillid()) != kNeverChosen.end()) continue;
      candidates.push_back({s->skillindex(), s->skillid()});
    }
  } else {
    candidates.push_back({1, kFallbackSkillId});
  }
  if (candidates.empty()) return std::nullopt;
  std::vector<std::uint32_t> all, attack, status, effective;
  std::array<std::vector<std::uint32_t>, 5> byEffect;
  const auto targetSpecies = static_cast<std::int32_t>(_target->GetPetInfo()->GetFightPet().petcfgid());
  for (const Candidate& c : candidates) {
    all.push_back(c.slot);
    const SkillConfig* row = SkillConfigMgr::Instance().GetConfig(static_cast<std::int32_t>(c.skillId));
    // A skill without a table row stays in the full list only, so it can be drawn just where no
    // distinction between attack and status is made.
    if (row == nullptr) continue;
    if (row->DamageClass == eSkillDamageClass::eSDC_Status) {
      status.push_back(c.slot);
      continue;
    }
    attack.push_back(c.slot);
    const ePetSkillEffect e = PetTool::GetPetSkillEffect(static_cast<std::int32_t>(c.skillId), targetSpecies);
    if (e != ePetSkillEffect::ePSE_NoEffect) effective.push_back(c.slot);
    const auto index = static_cast<std::size_t>(e);
    if (index < byEffect.size()) byEffect[index].push_back(c.slot);
  }
  // Without both kinds there is nothing to weigh, so any candidate may come up, and the pet's
  // counters stay as they are.
  if (attack.empty() || status.empty()) return pick(all);
  PetObjectAutoFightInfo& memory = addOrgetPetObjAutoFightInfo(_own->GetPetInfo()->GetPetID());
  const std::uint32_t count = memory.GetFightTargetCnt(_target->GetPetInfo()->GetPetID());
  if (count >= 3) {
    // The weight falls with each status skill used this way: 30, 20, then 10 from there on. With
    // weight 30 and three counted attacks the limit is 100 - 90 = 10, so draws 11 to 100 give a
    // status skill.
    const std::int32_t w = std::max(10, 30 - 10 * static_cast<std::int32_t>(memory.useStatusSkillCnt));
    const std::int32_t r = draw(1, 100);
    if (100 - w * static_cast<std::int32_t>(memory.useAtkSkillCnt) < r) {
      memory.useAtkSkillCnt = 0;
      ++memory.useStatusSkillCnt;
      return pick(status);
    }
  }
  // Counted before the branches below, so it also rises when no attack works and a status skill is
  // returned.
  ++memory.useAtkSkillCnt;
  // This check also keeps the effective list from being empty further down, where pick would
  // otherwise index an empty vector.
  if (byEffect[static_cast<std::size_t>(ePetSkillEffect::ePSE_NoEffect)].size() == attack.size()) return pick(status);
  // From the third command on the same target, skills that work are drawn evenly. Before that,
  // good ones come first, then normal ones, then whatever still has an effect.
  if (count > 1) return pick(effective);
  const auto& good = byEffect[static_cast<std::size_t>(ePetSkillEffect::ePSE_GoodEffect)];
  if (!good.empty()) return pick(good);
  const auto& normal = byEffect[static_cast<std::size_t>(ePetSkillEffect::ePSE_Normal)];
  if (!normal.empty()) return pick(normal);
  return pick(effective);
}

void FightAutoRoomModule::OnSelectDeathPetAction() {
  FightCamp* camp = fightRoom->GetCampByPlayerId(PlayerMgr::Instance().GetDBID());
  if (camp == nullptr || !isAuto) return;
  const std::uint32_t p = fightRoom->GetPlayerFightIndex();
  const std::vector<std::uint64_t>* ids = camp->GetPetIdListByPlayerFightPos(p);
  if (ids == nullptr) return;
  const auto petCount = static_cast<std::uint32_t>(fightRoom->GetPetNumberType());
  // The player's own positions run from p to p + petCount - 1, so with p = 3 and two pets they are
  // 3 and 4. The first one that has a pet object is filled, and the return ends both loops, giving
  // one choice per call.
  for (std::uint32_t q = p; q < p + petCount; ++q) {
    if (camp->GetPetObjectByFightPos(q) == nullptr) continue;
    for (const std::uint64_t id : *ids) {
      const PetInfo* pet = fightRoom->GetPetByPetId(id);
      if (pet == nullptr || pet->GetHP() == 0) continue;
      FightSendCommandTool::PetDeathChoose(q, pet->GetBagIndex());
      return;
    }
  }
}
