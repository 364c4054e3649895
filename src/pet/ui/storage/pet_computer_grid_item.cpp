/*
 * Binds one stored pet to a recycled grid cell and turns its state into sprites and an object name
 * that serves as sort key. Refresh always starts from Clear, so nothing of the previous pet
 * survives, and SetEnable then writes the cover and the name together. A tap flips the mark first
 * and reports to the list afterwards, which lets the list take the mark back.
 */
#include "pet/ui/storage/pet_computer_grid_item.h"

#include <string>

#include "config/tables/pet_config.h"
#include "core/util/engine_extends.h"
#include "proto/pet.pb.h"
#include "ui/dialog/ui_logic_tool_mgr.h"
#include "ui/widgets/widget_tools.h"

namespace {

using widget_tools::SetActive;

// A missing sprite counts as not shown, so an item without a cover object reads as enabled.
bool Shown(const engine::ObjectRef<engine::GameObject>& go) {
  const engine::GameObject* g = go.Get();
  return g != nullptr && g->activeSelf();
}

}  // namespace

void PetComputerGridItem::Init(engine::GameObject* _parentGO) {
  IMRWContentValue::Init(_parentGO);
  petIconWidget = std::make_unique<PetIconWidget>(_parentGO, false);
  lockSprite = EngineExtends::FindChildWithPath(_parentGO, "LockSprite");
  checkSprite = EngineExtends::FindChildWithPath(_parentGO, "MarkSprite");
  mengBanSprite = EngineExtends::FindChildWithPath(_parentGO, "MaskSprite");
  UILogicToolMgr::Instance().SetButtonEvent(_parentGO, "", [this] { OnClick(); });
}

std::int32_t PetComputerGridItem::SortKey(ePetUIComputerSortType _sortType, std::uint32_t _level, std::uint32_t _star,
                                          bool _enable) {
  // Worked wide, then wrapped to 32 bits as the names have always been.
  const auto level = static_cast<std::int64_t>(_level);
  const auto star = static_cast<std::int64_t>(_star);
  std::int64_t base = 0;
  // Each level is worth 10000000, far more than stars and level can move the rest. Level 60 with 1
  // star, enabled, gives 1400900040 and comes before level 50 with 6 stars at 1500400050.
  if (_sortType == ePetUIComputerSortType::ePUICST_Level) base = (100 - level) * 10000000;
  if (_sortType == ePetUIComputerSortType::ePUICST_Star) base = (10 - star) * 10000000;
  const std::int64_t key = base + (_enable ? 1000000000 : 0) - star * 100000 - level + 1000100;
  return static_cast<std::int32_t>(static_cast<std::uint32_t>(key));
}

void PetComputerGridItem::Refresh(std::uint32_t _petIndex, PetInfoPtr _petInfo, ePetUIComputerSortType _sortType) {
  Clear();
  // The record and the sort type must be set before SetEnable, which builds the name from them. A
  // pet without a species row returns early and keeps the empty name.
  petIndex = _petIndex;
  msgPetInfo = std::move(_petInfo);
  if (msgPetInfo == nullptr ||
      PetConfigMgr::Instance().GetConfig(static_cast<std::int32_t>(msgPetInfo->petcfgid())) == nullptr) {
    return;
  }
  petIconWidget->Refresh(msgPetInfo);
  sortType = _sortType;
  SetEnable(true);
  SetActive(lockSprite, msgPetInfo->islock());
}

void PetComputerGridItem::Clear() {
  IMRWContentValue::Clear();
  if (petIconWidget) petIconWidget->Clear();
  SetActive(lockSprite, false);
  SetActive(checkSprite, false);
  petIndex = 0;
  // The record is dropped before SetEnable so that the empty name stays. The cover it turns on is
  // hidden again right after, so an empty cell shows none and IsEnabled is true for it.
  msgPetInfo = nullptr;
  SetName(kEmptyName);
  SetEnable(false);
  SetActive(mengBanSprite, false);
}

bool PetComputerGridItem::IsCheck() const { return Shown(checkSprite); }

void PetComputerGridItem::SetCheck(bool _check) { SetActive(checkSprite, _check); }

bool PetComputerGridItem::IsEnabled() const { return !Shown(mengBanSprite); }

void PetComputerGridItem::SetEnable(bool _enable) {
  SetActive(mengBanSprite, !_enable);
  if (msgPetInfo == nullptr) return;
  SetName(std::to_string(SortKey(sortType, msgPetInfo->level(), msgPetInfo->star(), _enable)));
}

void PetComputerGridItem::OnClick() {
  if (msgPetInfo == nullptr) return;
  // This copy keeps the record alive if the callback refreshes or clears the item.
  const PetInfoPtr pet = msgPetInfo;
  if (IsCheck()) {
    SetCheck(false);
    if (onPetUnSelectedAction) onPetUnSelectedAction(petIndex, pet);
  } else {
    SetCheck(true);
    if (onPetSelectedAction) onPetSelectedAction(petIndex, pet);
  }
}
