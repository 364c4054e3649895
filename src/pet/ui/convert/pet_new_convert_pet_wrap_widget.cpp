/*
 * Fills one cell of a recycled pet list and passes taps on it to the screen. Init looks up the
 * cell's objects once; after that each Refresh puts a new pet's icon, mark and cover over those of
 * the pet shown before, and Clear drops them. The stored record decides whether a tap does
 * anything.
 */
#include "pet/ui/convert/pet_new_convert_pet_wrap_widget.h"

#include <string>

#include "config/tables/pet_config.h"
#include "core/util/engine_extends.h"
#include "proto/pet.pb.h"
#include "ui/dialog/ui_logic_tool_mgr.h"

void PetNewConvertPetWrapWidget::Init(engine::GameObject* _parentGO) {
  IMRWContentValue::Init(_parentGO);
  petIconWidget = std::make_unique<PetIconWidget>(_parentGO, false);
  markSprite = EngineExtends::FindChildWithPath(_parentGO, "MarkSprite");
  forbidSprite = EngineExtends::FindChildWithPath(_parentGO, coverName);
  UILogicToolMgr::Instance().SetButtonEvent(_parentGO, "", [this] {
    // The callback takes its pointer by value, so the record stays alive even if the tap makes the
    // list refill or clear this cell.
    if (petInfo != nullptr && onSelectAction) onSelectAction(petInfo);
  });
}

void PetNewConvertPetWrapWidget::Refresh(PetInfoPtr _petInfo, bool _isSelect, bool _isForbid) {
  petInfo = std::move(_petInfo);
  isForbid = _isForbid;
  if (petInfo == nullptr) {
    Clear();
    return;
  }
  if (PetConfigMgr::Instance().GetConfig(static_cast<std::int32_t>(petInfo->petcfgid())) == nullptr) {
    PetIconWidget::LogMissingSpecies(static_cast<std::int32_t>(petInfo->petcfgid()));
    return;
  }
  petIconWidget->Refresh(petInfo);
  petIconWidget->SetVisible(true);
  if (engine::GameObject* mark = markSprite.Get()) mark->SetActive(_isSelect);
  if (engine::GameObject* forbid = forbidSprite.Get()) forbid->SetActive(_isForbid);
  SetName("ID_" + std::to_string(petInfo->petobjid()));
}

void PetNewConvertPetWrapWidget::Clear() {
  IMRWContentValue::Clear();
  petInfo = nullptr;
  // The icon widget is null until Init has run, hence the test.
  if (petIconWidget) petIconWidget->Clear();
  if (engine::GameObject* mark = markSprite.Get()) mark->SetActive(false);
  if (engine::GameObject* forbid = forbidSprite.Get()) forbid->SetActive(false);
}

// Reads the sprite itself, so it tells what is displayed; a template without the sprite counts as
// unmarked.
bool PetNewConvertPetWrapWidget::IsMarked() const {
  const engine::GameObject* mark = markSprite.Get();
  return mark != nullptr && mark->activeSelf();
}

bool PetNewConvertPetWrapWidget::IsCovered() const {
  const engine::GameObject* cover = forbidSprite.Get();
  return cover != nullptr && cover->activeSelf();
}
