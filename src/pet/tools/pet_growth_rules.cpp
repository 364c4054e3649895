/*
 * Decides what pressing a growth button does: send the request, refuse with a message key and its
 * arguments, or end silently. Each check takes the pet, the config row and the purse from its
 * caller and stops at the first test that fails, so the order of the tests decides which message
 * the player sees. Names for the messages come from the item table and PetTool, and reinforcing
 * may also ask PetMgr whether a material can be deleted.
 */
#include "pet/tools/pet_growth_rules.h"

#include <algorithm>

#include "config/framework/string_tool.h"
#include "config/tables/item_config.h"
#include "config/tables/pet_evolution_config.h"
#include "config/tables/pet_star_config.h"
#include "pet/manager/pet_mgr.h"
#include "pet/tools/pet_tool.h"
#include "proto/pet.pb.h"

namespace {

bool Wears(const pb::MsgPetInfo& pet, std::uint32_t itemId) {
  return std::find(pet.degreeitemid().begin(), pet.degreeitemid().end(), itemId) != pet.degreeitemid().end();
}

// A degree beyond the maximum counts as the top as well.
bool AtTopDegree(const pb::MsgPetInfo& pet) { return pet.degree() >= PetAdvancedConfig::MAX_ADVANCED_LEVEL; }

}  // namespace

// Tests run from level to items, material pets and finally gold. A missing next row ends the press
// without a message.
PetSendCheck PetGrowthRules::CheckReinforce(const pb::MsgPetInfo& _pet, const PetUpStarLvConfig* _nextRow,
                                            const std::vector<const pb::MsgPetInfo*>& _materials,
                                            const PetGrowthPurse& _purse, const DeleteCheck& _canDelete) {
  if (_pet.star() > kReinforceTopStar || _nextRow == nullptr) return PetSendCheck::Silent();
  if (_pet.level() < _nextRow->LvLimit) return PetSendCheck::Refuse("PetUI_Reinforce_LevelLow");
  for (std::size_t i = 0; i < _nextRow->NeedItem.size(); ++i) {
    // An item without a matching number needs 0, so a shorter number list cannot cause a read past
    // its end.
    const std::uint32_t need = i < _nextRow->ItemNumber.size() ? _nextRow->ItemNumber[i] : 0;
    if (_purse.Count(_nextRow->NeedItem[i]) < need) {
      return PetSendCheck::Refuse("PetUI_Reinforce_LackItem", {ItemConfigMgr::GetItemName(_nextRow->NeedItem[i])});
    }
  }
  std::uint32_t materials = 0;
  for (const pb::MsgPetInfo* material : _materials) {
    // Empty slots are skipped and not counted, so they cannot help to reach the required number.
    if (material == nullptr) continue;
    // A single egg or a pet of another star ends the whole check, before the reasons of later
    // materials are looked at.
    if (material->isegg() || material->star() != _pet.star()) return PetSendCheck::Silent();
    // The caller's check takes precedence; PetMgr is asked only when none was given.
    const ePetCanDeleteType reason =
        _canDelete ? _canDelete(material->petobjid()) : PetMgr::Instance().IsCanDeletePet(material->petobjid());
    if (reason != ePCDT_None) {
      // The reason's number is part of the message key: a reason with value 2 would look up
      // "CantMergePet2".
      return PetSendCheck::Refuse("CantMergePet" + std::to_string(static_cast<std::int32_t>(reason)),
                                  {PetTool::GetPetName(material, false)});
    }
    ++materials;
  }
  // The number must match exactly, so too many materials are refused just like too few.
  if (materials != _nextRow->NeedPetNumber) {
    return PetSendCheck::Refuse("PetUI_ReinforceLackMaterial", {std::to_string(_nextRow->NeedPetNumber)});
  }
  if (_purse.gold < _nextRow->CostGold) return PetSendCheck::Refuse("LackGold");
  return PetSendCheck::Send();
}

// One held item that is not yet worn is enough to send. Items that could merely be composed do not
// count, and a row without items is refused because `any_of` is false for an empty list.
PetSendCheck PetGrowthRules::CheckDegreeQuickWear(const pb::MsgPetInfo& _pet, const PetAdvancedConfig* _row,
                                                  const PetGrowthPurse& _purse) {
  if (_row == nullptr || AtTopDegree(_pet)) return PetSendCheck::Silent();
  const bool anyOwned = std::any_of(_row->ItemId.begin(), _row->ItemId.end(),
                                    [&](std::uint32_t id) { return !Wears(_pet, id) && _purse.Count(id) > 0; });
  return anyOwned ? PetSendCheck::Send() : PetSendCheck::Refuse("PetNewUIDegree_NoItemCanWear");
}

// Gold comes first, then level, star and items, so a pet that lacks several things hears about
// gold.
PetSendCheck PetGrowthRules::CheckDegreeUp(const pb::MsgPetInfo& _pet, const PetAdvancedConfig* _row,
                                           const PetGrowthPurse& _purse) {
  if (_row == nullptr || AtTopDegree(_pet)) return PetSendCheck::Silent();
  if (_purse.gold < _row->CostGold) return PetSendCheck::Refuse("LackGold");
  if (_pet.level() < _row->LevelLimit) {
    return PetSendCheck::Refuse("PetNewUIDegree_PetLvLimit", {std::to_string(_row->LevelLimit)});
  }
  if (_pet.star() < _row->StarLimit) {
    return PetSendCheck::Refuse("PetNewUIDegree_PetStarLimit", {std::to_string(_row->StarLimit)});
  }
  // The first item not worn ends the loop either way; the message names that one and not the rest.
  for (const std::uint32_t id : _row->ItemId) {
    if (Wears(_pet, id)) continue;
    // An item without a row names nothing: the press ends silently.
    if (ItemConfigMgr::Instance().GetConfig(id) == nullptr) return PetSendCheck::Silent();
    return PetSendCheck::Refuse("PetNewUIDegree_ItemLimit", {ItemConfigMgr::GetItemName(id)});
  }
  return PetSendCheck::Send();
}

// Lacking materials are reported before lacking gold.
PetSendCheck PetGrowthRules::CheckDegreeCompose(const PetAdvancedCompositeConfig* _row, const PetGrowthPurse& _purse) {
  if (_row == nullptr) return PetSendCheck::Silent();
  for (std::size_t i = 0; i < _row->NeedItem.size(); ++i) {
    const std::uint32_t need = i < _row->NeedItemNumber.size() ? _row->NeedItemNumber[i] : 0;
    if (_purse.Count(_row->NeedItem[i]) < need) {
      return PetSendCheck::Refuse("PetDegreeComposeUI_LackItem", {ItemConfigMgr::GetItemName(_row->NeedItem[i])});
    }
  }
  if (_purse.gold < _row->CostGold) return PetSendCheck::Refuse("LackGold");
  return PetSendCheck::Send();
}

// Use type 1 needs one of the nature item and ignores gold and material pet. Type 2 needs the gold
// and then a material pet. Other types end silently.
PetSendCheck PetGrowthRules::CheckNatureDraw(std::uint32_t _useType, std::uint32_t _natureItemId,
                                             std::uint64_t _rankGold, bool _hasMaterialPet,
                                             const PetGrowthPurse& _purse) {
  if (_useType == 1) {
    return _purse.Count(_natureItemId) > 0 ? PetSendCheck::Send() : PetSendCheck::Refuse("PetNewCharacterSelectItem_0");
  }
  if (_useType != 2) return PetSendCheck::Silent();
  if (_purse.gold < _rankGold) return PetSendCheck::Refuse("ItemSynthesisLeftContainer_2");
  if (!_hasMaterialPet) return PetSendCheck::Refuse("PetNewCharacterSelectItem_2");
  return PetSendCheck::Send();
}

// Unlocking is always sent. Locking needs fewer than kIntimacyLockLimit locks already set, so the
// lock that reaches the limit still goes through and the next is refused.
PetSendCheck PetGrowthRules::CheckIntimacyLock(const pb::MsgPetInfo& _pet, bool _isLock) {
  if (!_isLock) return PetSendCheck::Send();
  const auto locked = static_cast<std::size_t>(
      std::count(_pet.intimacyattrlock().begin(), _pet.intimacyattrlock().end(), true));
  return locked < kIntimacyLockLimit ? PetSendCheck::Send() : PetSendCheck::Refuse("PetIntimacyInfoModule_2");
}

std::uint32_t PetGrowthRules::OneKeyTrainUseNumber(std::uint64_t _owned, std::uint32_t _neededExp,
                                                   std::uint32_t _currentExp, std::uint32_t _itemExp) {
  if (_owned == 0) return 0;
  // The items that cover what is missing, rounded up: an exact multiple asks for no item more. A
  // level already full (or past its need) still sends one.
  const std::uint64_t missing = _neededExp > _currentExp ? _neededExp - _currentExp : 0;
  // With 250 missing and 100 per item, (250 + 99) / 100 gives 3; with 200 missing it gives 2. An
  // item worth 0 is settled first, as it would divide by zero.
  const std::uint64_t wanted = _itemExp == 0 ? 1 : std::max<std::uint64_t>(1, (missing + _itemExp - 1) / _itemExp);
  // Owning 2 when 3 are wanted sends 2. The UINT32_MAX bound keeps the cast from losing digits.
  return static_cast<std::uint32_t>(std::min<std::uint64_t>({_owned, wanted, UINT32_MAX}));
}

// The start hour belongs to the window and the end hour does not. A start later than the end runs
// past midnight: 18 to 6 holds 20 and 3 but neither 6 nor 12. Equal hours make an empty window.
bool PetGrowthRules::IsHourInWindow(std::int32_t _start, std::int32_t _end, std::int32_t _hour) {
  if (_start == _end) return false;
  if (_start < _end) return _start <= _hour && _hour < _end;
  return _hour >= _start || _hour < _end;
}

// Level and friendship are refused with a message even if the target is unknown; only after them
// does an unknown target end silently. Items follow, and the time of day comes last.
PetSendCheck PetGrowthRules::CheckEvolution(const pb::MsgPetInfo& _pet, const PetEvolutionConfig& _row,
                                            const PetGrowthPurse& _purse, std::int32_t _hour, bool _targetKnown) {
  if (_pet.level() < _row.NeedLv) return PetSendCheck::Refuse("PetUI_Evolution_LevelLow");
  // A minimum of 0 or less asks for nothing. Testing this first also keeps a negative value from
  // turning into a huge unsigned one in the cast.
  if (_row.MinimumHappiness > 0 && _pet.friendship() < static_cast<std::uint32_t>(_row.MinimumHappiness)) {
    return PetSendCheck::Refuse("PetUI_Evolution_FriendshipLow");
  }
  if (!_targetKnown) return PetSendCheck::Silent();
  for (std::size_t i = 0; i < _row.ItemId.size(); ++i) {
    const std::uint32_t need = i < _row.ItemNumber.size() ? _row.ItemNumber[i] : 0;
    // Id 0 marks an unused slot and is passed over whatever its number says.
    if (_row.ItemId[i] != 0 && _purse.Count(_row.ItemId[i]) < need) {
      return PetSendCheck::Refuse("PetUI_Evolution_NoEnoughtMaterial");
    }
  }
  const std::string dayTime = _row.DayTime.value_or("");
  // Means no time limit. It has to be compared before the search for a dash, which would split it
  // into an empty start and "1".
  if (dayTime == "-1") return PetSendCheck::Send();
  const std::size_t dash = dayTime.find('-');
  // A missing DayTime has become the empty text by now and ends here too.
  if (dash == std::string::npos) return PetSendCheck::Silent();
  std::int32_t start = 0;
  std::int32_t end = 0;
  if (!StringTool::ReadDecimal(std::string_view(dayTime).substr(0, dash), start) ||
      !StringTool::ReadDecimal(std::string_view(dayTime).substr(dash + 1), end)) {
    return PetSendCheck::Silent();
  }
  if (IsHourInWindow(start, end, _hour)) return PetSendCheck::Send();
  // The message shows the last hour that still counts: "6-18" reports 6 and 17, as hour 18 is
  // already outside.
  return PetSendCheck::Refuse("PetLogicTool_0", {std::to_string(start), std::to_string(end - 1)});
}
