/*
 * Ties two views to one screen and to the time manager. Opening registers both as time modules,
 * refreshes them and shows the incubators; the callbacks given to the views switch between them or
 * close the screen. Switching only shows and hides, so the hidden view still receives its time
 * events.
 */
#include "pet/growth/incubator/pet_incubator_center_ui.h"

#include "core/util/engine_extends.h"
#include "core/util/hotfix_hook.h"

void PetIncubatorCenterUI::OnInitUICtrl() {
  HOTFIX_VOID(PetIncubatorCenterUI, OnInitUICtrl);
  BaseUI::OnInitUICtrl();
  engine::GameObject* root = parentGO.Get();
  incubatorCenterContainer = std::make_unique<IncubatorCenterContainer>(
      EngineExtends::FindChildWithPath(root, "IncubatorCenterContainer"), [this] { EnterSpeedIncubatorUI(); },
      [this] { SetVisible(false, false); });
  speedIncubatorContainer = std::make_unique<SpeedIcubatorContainer>(EngineExtends::FindChildWithPath(root, "SpeedIncubatorContainer"),
                                                                     [this] { EnterIncubatorCenterUI(); });
}

void PetIncubatorCenterUI::OnPreOpen() {
  BaseUI::OnPreOpen();
  // A second opening without a close between must not register the views twice.
  if (!registered) {
    TimeMgr::Instance().RegisterTimeModule(incubatorCenterContainer.get());
    TimeMgr::Instance().RegisterTimeModule(speedIncubatorContainer.get());
    registered = true;
  }
  refresh();
  // Undoes a switch left from the last visit: a screen closed on the speed-up view opens on the
  // incubators again.
  EnterIncubatorCenterUI();
}

void PetIncubatorCenterUI::OnPreClose() {
  BaseUI::OnPreClose();
  Unregister();
}

void PetIncubatorCenterUI::Release() {
  // The time manager was given raw pointers to the views, so they are unregistered before they are
  // destroyed.
  Unregister();
  incubatorCenterContainer.reset();
  speedIncubatorContainer.reset();
  BaseUI::Release();
}

// Closing and releasing both come here; the flag makes the second call do nothing.
void PetIncubatorCenterUI::Unregister() {
  if (!registered) return;
  TimeMgr::Instance().UnRegisterTimeModule(incubatorCenterContainer.get());
  TimeMgr::Instance().UnRegisterTimeModule(speedIncubatorContainer.get());
  registered = false;
}

void PetIncubatorCenterUI::refresh() {
  HOTFIX_VOID(PetIncubatorCenterUI, refresh);
  if (incubatorCenterContainer) incubatorCenterContainer->Refresh();
  if (speedIncubatorContainer) speedIncubatorContainer->Refresh();
}

void PetIncubatorCenterUI::EnterIncubatorCenterUI() {
  if (incubatorCenterContainer) incubatorCenterContainer->SetVisable(true);
  if (speedIncubatorContainer) speedIncubatorContainer->SetVisable(false);
}

void PetIncubatorCenterUI::EnterSpeedIncubatorUI() {
  if (incubatorCenterContainer) incubatorCenterContainer->SetVisable(false);
  if (speedIncubatorContainer) speedIncubatorContainer->SetVisable(true);
}
