/*
 * Finds the held pets, eggs or runes that fit a quest target and decides whether enough are left
 * once other targets have taken theirs. Pets and eggs share the same helpers, told apart by an egg
 * flag and a type check. The fitting ones are listed from the team and then the bag, and picked
 * against a shared reserve list. Runes are only counted, without a reserve.
 */
#include "quest/talk/quest_hand_in_tools.h"

#include <algorithm>
#include <functional>

#include "pet/manager/pet_mgr.h"
#include "rune/manager/rune_mgr.h"

namespace {

constexpr std::uint32_t kTeamContainer = 1;
constexpr std::uint32_t kBagContainer = 2;

// A Param1 of 0 accepts any species. Eggs pass after the species check, so level and sex do not
// matter for them. Param2 depends on the type: with 20 as a level limit, level 19 fails and 20
// passes, while for the sex type it must match exactly.
bool PetFits(const pb::MsgPetInfo& _pet, const QuestTargetConfig& _row, bool _wantEgg) {
  if (_pet.isegg() != _wantEgg) return false;
  if (_row.Param1 != 0 && _pet.petcfgid() != _row.Param1) return false;
  if (_wantEgg) return true;
  if (_row.TargetType == eQuestTargetType::eQTT_GiveNpcPetLv && _pet.level() < _row.Param2) return false;
  if (_row.TargetType == eQuestTargetType::eQTT_GiveNpcPetSex && _pet.sex() != _row.Param2) return false;
  return true;
}

std::vector<QuestSelectPetInfo> Candidates(const QuestTargetInfo& _target, bool _wantEgg) {
  std::vector<QuestSelectPetInfo> list;
  if (_target.questTargetCfg == nullptr) return list;
  const PetMgr& pets = PetMgr::Instance();
  const auto add = [&](const PetInfoDict& dict, std::uint32_t container) {
    for (const auto& [pos, pet] : dict) {
      if (pet != nullptr && PetFits(*pet, *_target.questTargetCfg, _wantEgg)) list.push_back({container, pos, pet});
    }
  };
  add(pets.GetTeamAllPetInfo(), kTeamContainer);
  add(pets.GetBagAllPetInfo(), kBagContainer);
  return list;
}

// All or nothing: the reserve list grows only when the whole remainder is found, so a target that
// falls short takes no pets away from later ones.
bool CatchAll(const QuestTargetInfo& _target, std::vector<std::uint64_t>& _reserve, bool _wantEgg,
              const std::function<bool(eQuestTargetType)>& _isType) {
  if (_target.questTargetCfg == nullptr || !_isType(_target.questTargetCfg->TargetType)) return false;
  const std::uint32_t count = _target.questTargetCfg->TargetCount;
  // Also keeps the unsigned subtraction below from wrapping. A target with nothing left to bring
  // reads false, not true.
  if (count <= _target.currentCount) return false;
  const std::size_t need = count - _target.currentCount;
  std::vector<std::uint64_t> chosen;
  for (const QuestSelectPetInfo& candidate : Candidates(_target, _wantEgg)) {
    const std::uint64_t id = candidate.petInfo->petobjid();
    if (std::find(_reserve.begin(), _reserve.end(), id) != _reserve.end()) continue;
    if (std::find(chosen.begin(), chosen.end(), id) != chosen.end()) continue;
    chosen.push_back(id);
    if (chosen.size() == need) break;
  }
  if (chosen.size() < need) return false;
  _reserve.insert(_reserve.end(), chosen.begin(), chosen.end());
  return true;
}

std::uint32_t ReadyCount(const QuestInfo& _quest, bool _wantEgg, const std::function<bool(eQuestTargetType)>& _isType) {
  const QuestTargetInfo* first = _quest.GetTargetInfo(0);
  if (first == nullptr || first->questTargetCfg == nullptr) return 0;
  // The result changes meaning here. A first target that wants several gives the number of fitting
  // pets, even if too few; otherwise it is the number of open targets that can be met at the same
  // time.
  if (first->questTargetCfg->TargetCount > 1) return static_cast<std::uint32_t>(Candidates(*first, _wantEgg).size());
  std::vector<std::uint64_t> reserve;
  std::uint32_t ready = 0;
  for (const auto& slot : _quest.targetInfo) {
    // Earlier slots choose first, and what they reserve is gone for the later ones.
    if (slot && !slot->isCompleted && CatchAll(*slot, reserve, _wantEgg, _isType)) ++ready;
  }
  return ready;
}

}  // namespace

std::vector<QuestSelectPetInfo> QuestPetTool::GetAllQuestGiveNpcPet(const QuestTargetInfo& _target) {
  return Candidates(_target, false);
}

bool QuestPetTool::IsQuestTargetGiveNpcPetCatchAll(const QuestTargetInfo& _target, std::vector<std::uint64_t>& _reserve) {
  return CatchAll(_target, _reserve, false, IsGiveNpcPetQuestTargetType);
}

std::uint32_t QuestPetTool::GetFinshGiveNpcPetCatchQuestCnt(const QuestInfo& _quest) {
  return ReadyCount(_quest, false, IsGiveNpcPetQuestTargetType);
}

bool QuestEggTool::IsGiveNpcEggQuestTargetType(eQuestTargetType _type) { return _type == eQuestTargetType::eQTT_GiveNpcEgg; }

std::vector<QuestSelectPetInfo> QuestEggTool::GetAllQuestGiveNpcEgg(const QuestTargetInfo& _target) {
  return Candidates(_target, true);
}

bool QuestEggTool::IsQuestTargetGiveNpcEggCatchAll(const QuestTargetInfo& _target, std::vector<std::uint64_t>& _reserve) {
  return CatchAll(_target, _reserve, true, IsGiveNpcEggQuestTargetType);
}

std::uint32_t QuestEggTool::GetFinshGiveNpcEggCatchQuestCnt(const QuestInfo& _quest) {
  return ReadyCount(_quest, true, IsGiveNpcEggQuestTargetType);
}

bool QuestRuneTool::IsGiveNpcRuneQuestTargetType(eQuestTargetType _type) {
  return _type == eQuestTargetType::eQTT_NpcLookRune || _type == eQuestTargetType::eQTT_GiveNpcRune;
}

std::uint32_t QuestRuneTool::GetRuneNumber(const QuestTargetConfig* _targetRow) {
  if (_targetRow == nullptr) return 0;
  std::uint32_t count = 0;
  for (const auto& [index, entry] : RuneMgr::Instance().GetAllRuneData()) {
    const pb::MsgRuneDataInfo& rune = entry.runedata();
    // The type must match exactly, with no value for "any", whereas a Param2 of 0 accepts every
    // position.
    if (rune.runetype() != _targetRow->Param1) continue;
    if (_targetRow->Param2 != 0 && rune.pos() != _targetRow->Param2) continue;
    ++count;
  }
  return count;
}
