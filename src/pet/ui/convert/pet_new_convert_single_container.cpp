/*
 * Decides which pets can be given up for one training item and sends the chosen ones. SetData
 * fixes the item and the one pet to keep out; Fliter, IsForbid and IsCanAdd then judge a pet
 * against both, for listing, for greying and for choosing it. The selection is the screen's own
 * vector, read by reference, so Refresh and OnConvert see the current choice without being handed
 * it. SetData has to come first: without an item row no pet matches.
 */
#include "pet/ui/convert/pet_new_convert_single_container.h"

#include <string>

#include "config/tables/item_config.h"
#include "config/tables/pet_config.h"
#include "config/tools/msg_cfg_tool.h"
#include "core/util/engine_extends.h"
#include "pet/manager/pet_mgr.h"
#include "pet/ui/convert/pet_convert_hosts.h"
#include "proto/msg_types.h"
#include "proto/pet.pb.h"
#include "ui/dialog/ui_logic_tool_mgr.h"

PetNewConvertSingleContainer::PetNewConvertSingleContainer(engine::GameObject* _parentGO,
                                                           const std::vector<std::uint64_t>& _selected,
                                                           std::function<void()> _selectAll, std::function<void()> _onSent)
    : IPetNewConvertContainer(_parentGO, _selected), onSent(std::move(_onSent)) {
  if (engine::GameObject* rwd = EngineExtends::FindChildWithPath(_parentGO, "TopContainer/RwdItemWidget2")) {
    rwdItemWidget = std::make_unique<ConvertItemWidget>(rwd);
  }
  itemNameLabel = EngineExtends::GetChildControl<engine::UILabel>(_parentGO, "TopContainer/ItemNameLabel");
  sumUpLabel = EngineExtends::GetChildControl<engine::UILabel>(_parentGO, "DownContainer/SumUPLabel");
  numLabel = EngineExtends::GetChildControl<engine::UILabel>(_parentGO, "DownContainer/NumLabel");
  UILogicToolMgr& tools = UILogicToolMgr::Instance();
  tools.SetButtonEvent(_parentGO, "DownContainer/AllSelectButton", std::move(_selectAll));
  tools.SetButtonEvent_MsgCallbackResumeNormal(_parentGO, "DownContainer/ConverButton", [this] { OnConvert(); },
                                               MSG_PETTRAIN_PETEXCHANGEITEM_RES, {});
}

void PetNewConvertSingleContainer::SetData(std::uint32_t _itemId) {
  itemId = _itemId;
  itemCfg = ItemConfigMgr::Instance().GetSharedConfig(_itemId);
  // The host callback is optional. Its answer is read once here, so a change of the shown pet is
  // not noticed until the next SetData.
  const auto& shown = PetConvertHosts::Instance().shownPetObjId;
  selfPetObjId = shown ? shown() : 0;
}

// Without an item row the rank is 0, for which the day's used count and maximum are 0 as well.
std::int32_t PetNewConvertSingleContainer::ItemRank() const {
  return itemCfg != nullptr ? static_cast<std::int32_t>(itemCfg->Rank) : 0;
}

// Param2 of the item holds the pet type as a number and is compared with the first entry of the
// species' Type list. An item of rank 2 with Param2 10 takes a species of rank 2 whose first type
// is 10; a species without types matches nothing.
bool PetNewConvertSingleContainer::SameRankAndType(const PetConfig& _petCfg) const {
  if (itemCfg == nullptr || _petCfg.Type.empty()) return false;
  return static_cast<std::int32_t>(_petCfg.Rank) == ItemRank() &&
         static_cast<std::uint32_t>(_petCfg.Type[0]) == static_cast<std::uint32_t>(itemCfg->Param2);
}

// A locked pet passes, so it stays in the list and IsForbid greys it there.
bool PetNewConvertSingleContainer::Fliter(const pb::MsgPetInfo& _petInfo, const PetConfig& _petCfg) const {
  return !_petInfo.isegg() && SameRankAndType(_petCfg) && _petInfo.getsign() != 1 &&
         _petInfo.petobjid() != selfPetObjId;
}

// For a pet that Fliter has let through, a lock or a refusal by the deletion check is what turns
// this true.
bool PetNewConvertSingleContainer::IsForbid(const pb::MsgPetInfo& _petInfo, const PetConfig& _petCfg) const {
  return !SameRankAndType(_petCfg) || _petInfo.islock() || _petInfo.getsign() == 1 ||
         _petInfo.petobjid() == selfPetObjId || PetMgr::Instance().IsCanDeletePet(_petInfo.petobjid()) != ePCDT_None;
}

bool PetNewConvertSingleContainer::IsCanAdd(const pb::MsgPetInfo& _petInfo) const {
  if (_petInfo.petobjid() == selfPetObjId) return Refuse("PetNewConvertSingleContainer_1", nullptr);
  const PetConfig* species = PetConfigMgr::Instance().GetConfig(static_cast<std::int32_t>(_petInfo.petcfgid()));
  if (species == nullptr || static_cast<std::int32_t>(species->Rank) != ItemRank()) {
    return Refuse("PetNewConvertSingleContainer_2", nullptr);
  }
  // The ranks are equal by now, so for an item that has a row this can fail on the type alone.
  if (!SameRankAndType(*species)) return Refuse("PetNewConvertSingleContainer_3", nullptr);
  // This check shows its own hint, so a plain false is returned; Refuse would add a second one.
  if (RefuseByDeleteCheck(_petInfo)) return false;
  if (_petInfo.islock()) return Refuse("PetNewCharacterPetSelector_0", nullptr);
  if (_petInfo.getsign() == 1) return Refuse("PetNewConvertBatchContainer_4", nullptr);
  return true;
}

void PetNewConvertSingleContainer::Refresh(bool _reposition) {
  if (_reposition) {
    itemCfg = ItemConfigMgr::Instance().GetSharedConfig(itemId);
    if (engine::UILabel* name = itemNameLabel.Get()) name->SetText(ItemConfigMgr::GetItemName(itemId));
  }
  const auto chosen = static_cast<std::uint32_t>(selectedPetObjIds.size());
  // Each pet gives one item, so the number chosen is also the reward's amount.
  if (rwdItemWidget) rwdItemWidget->Refresh(itemId, std::to_string(chosen));
  if (engine::UILabel* sum = sumUpLabel.Get()) {
    sum->SetText(MsgCfgTool::GetMsgCfgFormat("PetNewConvertSingleContainer_6", GetTodayConvertedValue(ItemRank()),
                                             GetDayMaxConvertValue(ItemRank())));
  }
  if (engine::UILabel* num = numLabel.Get()) num->SetText(MsgCfgTool::GetMsgCfgFormat("PetNewConvertSingleContainer_7", chosen));
}

void PetNewConvertSingleContainer::Clear() {
  if (rwdItemWidget) rwdItemWidget->Clear();
}

void PetNewConvertSingleContainer::OnConvert() {
  const std::uint64_t wanted = selectedPetObjIds.size() + GetTodayConvertedValue(ItemRank());
  // Reaching the maximum is allowed: with 2 used of 5, choosing 3 passes and choosing 4 makes 6
  // and is refused.
  if (wanted > GetDayMaxConvertValue(ItemRank())) {
    UILogicToolMgr::Instance().RefuseRequest("PetNewConvertSingleContainer_0");
    return;
  }
  PetMgr::Instance().PetExchangeItem(selectedPetObjIds);
  // Must follow the request, because the screen's handler empties the same vector that was just
  // passed.
  if (onSent) onSent();
}
