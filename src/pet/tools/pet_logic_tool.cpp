/*
 * Decides which growth steps are open to a pet and, when one is refused, which tip explains it.
 * The Check methods return an answer without showing anything; most of the IsCan methods hand that
 * answer to Show, which puts up the hint on request and reduces it to a bool. The red-point
 * methods combine these tests with hints turned off. Holdings, player level and open functions are
 * read through PetPorts on each call, and a port that is not set counts as closed or empty.
 */
#include "pet/tools/pet_logic_tool.h"
#include "pet/tools/pet_growth_rules.h"

#include <algorithm>
#include <numeric>
#include <string_view>

#include "config/framework/string_tool.h"
#include "config/tables/achievement_config.h"
#include "config/tables/character_config.h"
#include "config/tables/item_config.h"
#include "config/tables/pet_config.h"
#include "config/tables/pet_evolution_config.h"
#include "config/tables/pet_star_config.h"
#include "config/tables/pet_train_config.h"
#include "config/tools/msg_cfg_tool.h"
#include "core/util/hotfix_hook.h"
#include "net/manager/server_time_mgr.h"
#include "pet/manager/pet_mgr.h"
#include "pet/pet_define.h"
#include "pet/pet_ports.h"
#include "proto/pet.pb.h"

namespace {

using F = eFunctionTokenType;

// A missing port reads as a closed function, so checks that start here refuse without a tip.
bool IsOpen(F type) {
  const auto& port = PetPorts::Instance().functions;
  return port != nullptr && port->IsFunctionOpen(type);
}

std::uint32_t Held(std::uint32_t itemId) {
  const auto& port = PetPorts::Instance().holdings;
  return port != nullptr ? port->GetItemNumber(itemId) : 0u;
}

std::uint64_t Gold() {
  const auto& port = PetPorts::Instance().holdings;
  return port != nullptr ? port->GetGold() : 0u;
}

// Level 0 means that no player port is set; CheckLvUp relies on this to skip the table lookup.
std::uint32_t PlayerLevel() {
  const auto& port = PetPorts::Instance().player;
  return port != nullptr ? port->GetLevel() : 0u;
}

// Pads a short list with zeros. A material without a count thus needs 0 and is met by any holding.
std::uint32_t At(const std::vector<std::uint32_t>& list, std::size_t i) { return i < list.size() ? list[i] : 0u; }

PetLogicAnswer Yes() { return {true, {}, {}}; }
PetLogicAnswer No() { return {}; }
// The text is looked up before the id is moved into the answer; the other way round the lookup
// would get a moved-from string.
PetLogicAnswer Tip(std::string id) {
  PetLogicAnswer a;
  a.tipText = MsgCfgTool::GetMsgByMsgId(id);
  a.tipId = std::move(id);
  return a;
}

// A hint needs a refusal, the caller's wish, a tip id and a hints port. The return value depends
// on none of the last three.
bool Show(const PetLogicAnswer& answer, bool isShowTip, const engine::Vector3* offset) {
  if (!answer.can && isShowTip && !answer.tipId.empty()) {
    if (const auto& hints = PetPorts::Instance().hints) hints->ShowHint(answer.tipText, offset);
  }
  return answer.can;
}

const PetConfig* Species(const pb::MsgPetInfo& pet) {
  return PetConfigMgr::Instance().GetConfig(static_cast<std::int32_t>(pet.petcfgid()));
}

// The pet's own evolution row when an evolution may be asked about at all: the function is open,
// the pet has hatched and its chain is known.
const PetEvolutionConfig* EvolutionRow(const pb::MsgPetInfo* pet) {
  if (pet == nullptr || !IsOpen(F::eFTT_PetEvolution) || pet->isegg()) return nullptr;
  PetEvolutionConfigMgr& evolutions = PetEvolutionConfigMgr::Instance();
  const PetEvolutionConfig* row = evolutions.GetConfig(pet->petcfgid());
  // A row whose chain list is empty is treated like a missing row, so callers need to test only
  // for null.
  if (row == nullptr || evolutions.GetChainPetEvoCfgList(row->EvolutionChain).empty()) return nullptr;
  return row;
}

}  // namespace

bool PetLogicTool::IsHourInWindow(std::int32_t _start, std::int32_t _end, std::int32_t _hour) {
  return PetGrowthRules::IsHourInWindow(_start, _end, _hour);
}

PetLogicAnswer PetLogicTool::CheckLvUp(const pb::MsgPetInfo* _petInfo) {
  HOTFIX_STATIC_RET(PetLogicTool, CheckLvUp, _petInfo);
  if (_petInfo == nullptr) return No();
  const std::uint32_t level = PlayerLevel();
  // The player's level picks the row that caps the pet's level. Levels below 1 are not looked up
  // and end in a refusal without a tip.
  const CharacterConfig* row = level >= 1 ? CharacterConfigMgr::Instance().GetConfig(level) : nullptr;
  if (row == nullptr) return No();
  // The cap itself is already refused: with SpriteMaxLv 30, a pet at 29 may go on and one at 30
  // may not.
  if (_petInfo->level() >= row->SpriteMaxLv) return Tip("PetLogicTool_4");
  const auto& holdings = PetPorts::Instance().holdings;
  // One item of the experience type is enough, whatever its amount of experience. Without a
  // holdings port the answer is the tip for a lack of such items.
  if (holdings != nullptr && holdings->IsContainItemType(eItemType::eIT_Exp)) return Yes();
  return Tip("PetLogicTool_5");
}

PetLogicAnswer PetLogicTool::CheckUpStar(const pb::MsgPetInfo* _petInfo) {
  HOTFIX_STATIC_RET(PetLogicTool, CheckUpStar, _petInfo);
  if (_petInfo == nullptr || !IsOpen(F::eFTT_PetReinforce)) return No();
  const PetConfig* species = Species(*_petInfo);
  // A species without a row or an attribute cannot be looked up in the star-up table.
  if (species == nullptr || species->Type.empty()) return No();
  const PetUpStarLvConfig* step = PetUpStarLvConfigTool::GetStarByCfg(species->Type[0], _petInfo->star(), _petInfo->substar());
  // A step with a level limit of 0 is handled as if there were no next step.
  if (step == nullptr || step->LvLimit == 0) return Tip("PetLogicTool_1");
  // Only the first material is checked here; the screen lists the others.
  if (!step->NeedItem.empty() && Held(step->NeedItem[0]) < At(step->ItemNumber, 0)) return Tip("PetLogicTool_2");
  if (Gold() < step->CostGold) return Tip("LackGold");
  // Level is judged last, so a pet that is short of material, gold and level gets the material tip
  // first.
  if (_petInfo->level() >= step->LvLimit) return Yes();
  return Tip("PetLogicTool_3");
}

bool PetLogicTool::IsCanReinforce(const pb::MsgPetInfo* _petInfo) {
  HOTFIX_STATIC_RET(PetLogicTool, IsCanReinforce, _petInfo);
  if (_petInfo == nullptr || !IsOpen(F::eFTT_PetReinforce) || _petInfo->isegg()) return false;
  if (_petInfo->star() >= ePetConstDef::ePCD_MaxStar || Species(*_petInfo) == nullptr) return false;
  // Unlike CheckUpStar, this reads the row by the target star alone: a pet at star 3 needs row 4.
  // The test against the top star above has already ended the call for pets that cannot rise.
  const PetUpStarLvConfig* step = PetUpStarLvConfigMgr::Instance().GetConfig(_petInfo->star() + 1);
  if (step == nullptr || _petInfo->level() < step->LvLimit) return false;
  // Each listed material must be held in full, not just the first as in CheckUpStar.
  for (std::size_t i = 0; i < step->NeedItem.size(); ++i) {
    if (Held(step->NeedItem[i]) < At(step->ItemNumber, i)) return false;
  }
  std::uint32_t materials = 0;
  for (const auto& [pos, pet] : PetMgr::Instance().GetBagAllPetInfo()) {
    if (!pet->isegg() && Species(*pet) != nullptr && pet->star() == _petInfo->star()) ++materials;
  }
  return materials >= step->NeedPetNumber;
}

// Tries the branches in table order and returns the first that is allowed. When none is, the
// caller gets the answer of the last branch tried, so earlier tips are dropped; with no branches
// it is a refusal without a tip.
PetLogicAnswer PetLogicTool::CheckEvolved(const pb::MsgPetInfo* _petInfo) {
  HOTFIX_STATIC_RET(PetLogicTool, CheckEvolved_0, _petInfo);
  const PetEvolutionConfig* row = EvolutionRow(_petInfo);
  if (row == nullptr) return No();
  PetLogicAnswer last;
  for (const auto& next : row->NextPetEvoCfgList) {
    last = CheckEvolved(_petInfo, next.get());
    if (last.can) return last;
  }
  return last;
}

PetLogicAnswer PetLogicTool::CheckEvolved(const pb::MsgPetInfo* _petInfo, const PetEvolutionConfig* _evoCfg) {
  HOTFIX_STATIC_RET(PetLogicTool, CheckEvolved_1, _petInfo, _evoCfg);
  if (_petInfo == nullptr || _evoCfg == nullptr) return No();
  PetGrowthPurse purse;
  // Only the item count is filled in and gold stays at 0, so this purse suits the evolution rule,
  // whose conditions name no gold, but not the rules that charge it.
  purse.itemCount = [](std::uint32_t id) { return static_cast<std::uint64_t>(Held(id)); };
  const bool known = PetConfigMgr::Instance().GetConfig(static_cast<std::int32_t>(_evoCfg->ID)) != nullptr;
  // The rule expects an hour from 0 to 23, so the value has to be the seconds since midnight in
  // server time. The division rounds down: 50399 gives 13 and 50400 gives 14.
  const auto hour = static_cast<std::int32_t>(ServerTimeMgr::Instance().GetDateTimeValue() / 3600);
  const PetSendCheck check = PetGrowthRules::CheckEvolution(*_petInfo, *_evoCfg, purse, hour, known);
  if (check.send) return Yes();
  if (check.hint.empty()) return No();
  if (check.args.empty()) return Tip(check.hint);
  PetLogicAnswer a;
  a.tipId = check.hint;
  // A refusal that carries arguments must carry two, both decimal numbers: two are read without a
  // size check, and std::stoi throws on text that is not a number.
  a.tipText = MsgCfgTool::GetMsgCfgFormat(check.hint, std::stoi(check.args[0]), std::stoi(check.args[1]));
  return a;
}

PetLogicAnswer PetLogicTool::CheckWashIntimacy(const pb::MsgPetInfo* _petInfo) {
  HOTFIX_STATIC_RET(PetLogicTool, CheckWashIntimacy, _petInfo);
  if (_petInfo == nullptr || !IsOpen(F::eFTT_Intimacy)) return No();
  const PetIntimacyConfig* row = PetIntimacyConfigMgr::Instance().GetConfig(_petInfo->intimacylv());
  // Every intimacy level has its row in the shipped table; a missing one allows nothing.
  if (row == nullptr) return No();
  const auto locks = static_cast<std::size_t>(
      std::count(_petInfo->intimacyattrlock().begin(), _petInfo->intimacyattrlock().end(), true));
  // The number of locks selects the cost column, with column 0 for no locks. Above the last column
  // the last one is used: five locks on a row of four items read index 3. The test for an empty
  // list keeps size() - 1 from wrapping round to a huge index.
  std::size_t cost = locks;
  if (!row->NeedItem.empty() && cost >= row->NeedItem.size()) cost = row->NeedItem.size() - 1;
  if (Held(At(row->NeedItem, cost)) < At(row->ItemNumber, cost)) return Tip("PetLogicTool_2");
  if (Gold() < row->CostGold) return Tip("LackGold");
  if (cost == 0) return Yes();
  // The lock costs have no entry for zero locks, so they sit one place lower: two locks read
  // NeedItem[2] and LockCostItem[1].
  if (Held(At(row->LockCostItem, cost - 1)) >= At(row->LockItemNumber, cost - 1)) return Yes();
  return Tip("PetLogicTool_7");
}

bool PetLogicTool::IsCanLvUp(const pb::MsgPetInfo* _petInfo, bool _isShowTip, engine::Vector3 _offset) {
  // The hint gets the address of this call's own copy of the offset, which is valid only until the
  // call returns.
  return Show(CheckLvUp(_petInfo), _isShowTip, &_offset);
}

bool PetLogicTool::IsCanUpStar(const pb::MsgPetInfo* _petInfo, bool _isShowTip, engine::Vector3 _offset) {
  return Show(CheckUpStar(_petInfo), _isShowTip, &_offset);
}

bool PetLogicTool::IsCanEvolved(const pb::MsgPetInfo* _petInfo, bool _isShowTip) {
  HOTFIX_STATIC_RET(PetLogicTool, IsCanEvolved_0, _petInfo, _isShowTip);
  const PetEvolutionConfig* row = EvolutionRow(_petInfo);
  if (row == nullptr) return false;
  // Each branch is judged and shown on its own. With tips on, a refused branch puts up its hint
  // before the next one is tried, whereas CheckEvolved keeps only the last answer.
  for (const auto& next : row->NextPetEvoCfgList) {
    if (IsCanEvolved(_petInfo, next.get(), _isShowTip)) return true;
  }
  return false;
}

bool PetLogicTool::IsCanEvolved(const pb::MsgPetInfo* _petInfo, const PetEvolutionConfig* _evoCfg, bool _isShowTip) {
  return Show(CheckEvolved(_petInfo, _evoCfg), _isShowTip, nullptr);
}

bool PetLogicTool::IsCanWashIntimacy(const pb::MsgPetInfo* _petInfo, bool _isShowTip, engine::Vector3 _offset) {
  return Show(CheckWashIntimacy(_petInfo), _isShowTip, &_offset);
}

bool PetLogicTool::IsCanTrain(const pb::MsgPetInfo* _petInfo) {
  HOTFIX_STATIC_RET(PetLogicTool, IsCanTrain, _petInfo);
  if (_petInfo == nullptr || !IsOpen(F::eFTT_Train)) return false;
  const PetConfig* species = Species(*_petInfo);
  if (species == nullptr || species->Type.empty()) return false;
  const PetTrainItemConfig* items = PetTrainItemConfigTool::GetByAttributeAndRank(species->Type[0], species->Rank);
  if (items == nullptr) return false;
  // Holding a single one of the listed items is enough; without any, neither training nor the
  // break below is considered.
  if (std::none_of(items->ItemId.begin(), items->ItemId.end(), [](std::uint32_t id) { return Held(id) > 0; })) return false;
  const std::uint32_t degree = _petInfo->pettraindegreeinfo().degree();
  const std::uint32_t subDegree = _petInfo->pettraindegreeinfo().subdegree();
  const std::uint32_t max = PetTrainConfigTool::GetMaxLevel(degree, subDegree);
  // One entry below the maximum of the current degree and subdegree is enough to train. With all
  // of them at the maximum, or no entries at all, the answer depends on the break to the next
  // degree.
  for (const auto& train : _petInfo->pettraininfo()) {
    if (train.level() < max) return true;
  }
  // The break needs a following degree, a break row for the current one, the row's star and its
  // gold; the last step refuses both limits and gold inclusively.
  if (PetTrainConfigTool::GetNextDegree(degree, subDegree) == nullptr) return false;
  const PetTrainBreakConfig* pass = PetTrainBreakConfigTool::GetByDegree(degree, subDegree);
  return pass != nullptr && _petInfo->star() >= pass->StarLimit && Gold() >= pass->CostGold;
}

bool PetLogicTool::IsCanAddEffortValue(const pb::MsgPetInfo* _petInfo) {
  HOTFIX_STATIC_RET(PetLogicTool, IsCanAddEffortValue, _petInfo);
  if (_petInfo == nullptr) return false;
  const auto& effort = _petInfo->effortvalue();
  // The cap on the sum comes first: once it is reached, no single value can grow, however much the
  // pool holds.
  const std::uint32_t total = std::accumulate(effort.begin(), effort.end(), 0u);
  if (total >= ePetConstDef::ePCD_Effort_TotalAttrMaxValue) return false;
  const auto& pool = _petInfo->pooleffortvalue();
  for (int i = 0; i < effort.size(); ++i) {
    // Effort and pool are matched by index, and a shorter pool counts as empty beyond its end.
    // With effort 10, 20 and pool 0, 5, only the second value can grow, provided 20 is below the
    // cap for one attribute.
    if (effort[i] < ePetConstDef::ePCD_Effort_OneAttrMaxValue && i < pool.size() && pool[i] != 0) return true;
  }
  return false;
}

bool PetLogicTool::IsPetHaveRedPoint(const pb::MsgPetInfo* _petInfo) {
  HOTFIX_STATIC_RET(PetLogicTool, IsPetHaveRedPoint, _petInfo);
  if (_petInfo == nullptr) return false;
  const auto& degree = PetPorts::Instance().degree;
  if (degree != nullptr && degree->IsCanDegree(*_petInfo)) return true;
  // Passing false keeps a refresh of the red point from putting up hints. The chain stops at the
  // first step that is possible.
  return IsCanEvolved(_petInfo, false) || IsCanLvUp(_petInfo, false) || IsCanUpStar(_petInfo, false) ||
         IsCanWashIntimacy(_petInfo, false) || IsCanTrain(_petInfo) || IsCanAddEffortValue(_petInfo);
}

bool PetLogicTool::IsPetTeamHaveRedPoint() {
  HOTFIX_STATIC_RET(PetLogicTool, IsPetTeamHaveRedPoint);
  for (const auto& [pos, pet] : PetMgr::Instance().GetTeamAllPetInfo()) {
    if (IsPetHaveRedPoint(pet.get())) return true;
  }
  return false;
}
