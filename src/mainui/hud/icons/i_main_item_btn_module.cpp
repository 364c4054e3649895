/*
 * Switches a button group's root object, then runs its open or close hook, even if that object is
 * gone.
 */
#include "mainui/hud/icons/i_main_item_btn_module.h"

#include "engine/core/game_object.h"

void IMainItemBtnModule::SetVisible(bool _visible) {
  if (engine::GameObject* go = parentGO.Get()) go->SetActive(_visible);
  if (_visible) {
    onPreOpen();
  } else {
    onPreClose();
  }
}

bool IMainItemBtnModule::IsVisible() const {
  const engine::GameObject* go = parentGO.Get();
  return go != nullptr && go->activeSelf();
}
