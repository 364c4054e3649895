/*
 * Gives a full screen its back button and makes other screens give way to it. All widgets share
 * one static list of screens, and PreOpen closes every other visible screen on it. AfterOpen or
 * RightOpen then brings up the background and settles the currency bar, and PreClose takes both
 * back. The calls to the auto-walk and the bar go through optional host callbacks, so an unset one
 * is skipped.
 */
#include "mainui/hud/main_ui_back_widget.h"

#include <algorithm>

#include "boot/ui/background_ui.h"
#include "core/util/engine_extends.h"
#include "engine/core/game_object.h"
#include "engine/core/instance_registry.h"
#include "engine/ui/ui_button.h"
#include "ui/base_ui.h"
#include "ui/dialog/ui_logic_tool_mgr.h"
#include "ui/ui_framework_hooks.h"

MainUIBackWidget::MainUIBackWidget(engine::GameObject* _parentGO, BaseUI* _baseUI, eCurrencyUIType _eCUIType)
    : parentGO(_parentGO), baseUI(_baseUI), eCUIType(_eCUIType) {
  // Full screens open and close without animation.
  if (baseUI != nullptr) {
    if (BaseUIInfo* info = baseUI->GetBaseUIInfo()) {
      info->openAnimTypeMask = 0;
      info->closeAnimTypeMask = 0;
      info->MoveOutAnimTypeMask = 0;
    }
    addShared(baseUI);
  }
  if (_parentGO != nullptr) {
    uiButton = UILogicToolMgr::Instance().SetButtonEvent(_parentGO, "BackButton", [this] { onBackButtonClicked(); });
  }
}

MainUIBackWidget::~MainUIBackWidget() {
  if (baseUI == nullptr) return;
  // The screen's entry stays as long as the screen; a dying screen must not be closed later.
  const auto it = std::find(mutexBaseUIList.begin(), mutexBaseUIList.end(), baseUI);
  // Erases one entry, matching the one the constructor added. After ResetShared there may be none
  // left, and erasing end() would be undefined.
  if (it != mutexBaseUIList.end()) mutexBaseUIList.erase(it);
}

void MainUIBackWidget::addShared(BaseUI* _baseUI) {
  // The reset is recorded once, with the first screen added. Running it clears the flag, so the
  // first screen added after that records it again.
  if (!resetRecorded) {
    resetRecorded = true;
    // The screens die with the screen manager; the list must forget them then.
    engine::InstanceRegistry::Record([] {
      ResetShared();
      resetRecorded = false;
    });
  }
  mutexBaseUIList.push_back(_baseUI);
}

void MainUIBackWidget::onBackButtonClicked() {
  // The screen is told to close before the extra action runs, so that action can already open
  // something else.
  if (baseUI != nullptr) baseUI->SetVisible(false, false);
  if (onBackButtonAction) onBackButtonAction();
}

void MainUIBackWidget::SetVisible(bool _visible) {
  if (engine::GameObject* go = parentGO.Get()) go->SetActive(_visible);
}

bool MainUIBackWidget::IsVisible() const {
  const engine::GameObject* go = parentGO.Get();
  return go != nullptr && go->activeSelf();
}

void MainUIBackWidget::PreOpen() { PreOpenHanle(baseUI); }

void MainUIBackWidget::PreOpenHanle(BaseUI* _baseUI) {
  isOpenFullScreenUI = true;
  // A snapshot: a closing screen may set up another bar.
  const std::vector<BaseUI*> list = mutexBaseUIList;
  // The opening screen is skipped, and hidden ones get no close request.
  for (BaseUI* other : list) {
    if (other != nullptr && other != _baseUI && other->IsVisible()) other->SetVisible(false, false);
  }
  // During this launch the other screens have already been closed, but auto-walk is left running.
  if (UIFrameworkHooks::Instance().VaskLaunchRunning()) return;
  MainUIBackHosts& hosts = MainUIBackHosts::Instance();
  if (hosts.isAutoWalk && hosts.isAutoWalk() && hosts.stopAutoWalk) hosts.stopAutoWalk();
}

void MainUIBackWidget::AddMutexBack(BaseUI* _baseUI) {
  if (_baseUI == nullptr) return;
  // Callers may add the same screen repeatedly; only the first call makes an entry.
  if (std::find(mutexBaseUIList.begin(), mutexBaseUIList.end(), _baseUI) == mutexBaseUIList.end()) addShared(_baseUI);
}

void MainUIBackWidget::RightOpen(bool _isShowCurrency) { openCurrency(_isShowCurrency, true); }

void MainUIBackWidget::AfterOpen(bool _isShowCurrency) { openCurrency(_isShowCurrency, false); }

void MainUIBackWidget::openCurrency(bool _isShowCurrency, bool _rightPosition) {
  // Comes before both early returns, so the background is up even when the currency bar is not
  // touched.
  BackgroundUI::Instance().SetActive(true);
  if (UIFrameworkHooks::Instance().VaskLaunchRunning()) return;
  MainUIBackHosts& hosts = MainUIBackHosts::Instance();
  if (!_isShowCurrency) {
    if (hosts.closeCurrencyUI) hosts.closeCurrencyUI();
    return;
  }
  // The position is set before the bar is shown. This is the only difference between RightOpen and
  // AfterOpen.
  if (_rightPosition && hosts.setCurrencyRightPosition) hosts.setCurrencyRightPosition();
  if (hosts.showCurrencyByOtherUI) hosts.showCurrencyByOtherUI(true, eCUIType);
}

void MainUIBackWidget::PreClose() {
  // A screen closed by another's opening clears the flag again; only the second edition's loading
  // screen reads it.
  isOpenFullScreenUI = false;
  BackgroundUI::Instance().SetActive(false);
  MainUIBackHosts& hosts = MainUIBackHosts::Instance();
  // Ends the hold with the normal type, whatever type the bar was opened with.
  if (hosts.showCurrencyByOtherUI) hosts.showCurrencyByOtherUI(false, eCurrencyUIType::eCUIT_Normal);
}

void MainUIBackWidget::ResetShared() {
  mutexBaseUIList.clear();
  isOpenFullScreenUI = false;
}
