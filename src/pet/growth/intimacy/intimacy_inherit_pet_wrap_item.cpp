/*
 * Shows one pet in a recycled list cell and reports its press. Init wires the button once, and
 * Refresh may then be called again and again with other pets as the list scrolls. The mark and the
 * cover keep their state in the objects themselves, which IsSelected and IsMasked read back.
 */
#include "pet/growth/intimacy/intimacy_inherit_pet_wrap_item.h"

#include <string>

#include "config/tables/pet_config.h"
#include "core/util/engine_extends.h"
#include "proto/pet.pb.h"
#include "ui/dialog/ui_logic_tool_mgr.h"

void IntimacyInheritPetWrapItem::Init(engine::GameObject* _parentGO) {
  IMRWContentValue::Init(_parentGO);
  petIconWidget = std::make_unique<PetIconWidget>(_parentGO, false);
  selectedSprite = EngineExtends::FindChildWithPath(_parentGO, "MarkSprite");
  forbidGO = EngineExtends::FindChildWithPath(_parentGO, "MaskSprite");
  UILogicToolMgr::Instance().SetButtonEvent(_parentGO, "", [this] {
    // The pet is read at the press, so a reused cell reports the one it holds now, and a cleared
    // cell reports nothing.
    if (petInfo != nullptr && onSelectAction) onSelectAction(petInfo);
  });
}

void IntimacyInheritPetWrapItem::Refresh(PetInfoPtr _petInfo, bool _isSelected, bool _isForbid) {
  // The argument is moved from here, so the code below must use the member.
  petInfo = std::move(_petInfo);
  isForbid = _isForbid;
  if (petInfo == nullptr) {
    Clear();
    return;
  }
  // A species without a config is logged and not drawn.
  if (PetConfigMgr::Instance().GetConfig(static_cast<std::int32_t>(petInfo->petcfgid())) == nullptr) {
    PetIconWidget::LogMissingSpecies(static_cast<std::int32_t>(petInfo->petcfgid()));
    return;
  }
  petIconWidget->Refresh(petInfo);
  petIconWidget->SetVisible(true);
  if (engine::GameObject* mark = selectedSprite.Get()) mark->SetActive(_isSelected);
  if (engine::GameObject* mask = forbidGO.Get()) mask->SetActive(_isForbid);
  // Named by the pet's object id, so pet 42 gives ID_42.
  SetName("ID_" + std::to_string(petInfo->petobjid()));
}

void IntimacyInheritPetWrapItem::Clear() {
  IMRWContentValue::Clear();
  petInfo = nullptr;
  if (petIconWidget) petIconWidget->Clear();
  if (engine::GameObject* mark = selectedSprite.Get()) mark->SetActive(false);
  if (engine::GameObject* mask = forbidGO.Get()) mask->SetActive(false);
}

bool IntimacyInheritPetWrapItem::IsSelected() const {
  const engine::GameObject* mark = selectedSprite.Get();
  return mark != nullptr && mark->activeSelf();
}

bool IntimacyInheritPetWrapItem::IsMasked() const {
  const engine::GameObject* mask = forbidGO.Get();
  return mask != nullptr && mask->activeSelf();
}
