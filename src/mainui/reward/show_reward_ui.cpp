/*
 * Shows a list of reward records in a grid and opens the screen at once or through the main
 * scene's queue. Show rebuilds the grid, stores the finished action and opens; both buttons only
 * hide the screen, and OnPreClose runs the action.
 */
#include "mainui/reward/show_reward_ui.h"

#include "core/util/engine_extends.h"
#include "core/util/hotfix_hook.h"
#include "engine/core/transform.h"
#include "engine/ui/ui_grid.h"
#include "mainui/hud/main_scene_open_ui_mgr.h"
#include "mainui/reward/reward_grid.h"
#include "ui/dialog/ui_logic_tool_mgr.h"

namespace {

// Three or fewer records get their own x; four or more share 0.
float SpringX(std::size_t count) {
  switch (count) {
    case 1: return 250.0f;
    case 2: return 140.0f;
    case 3: return 35.0f;
    default: return 0.0f;
  }
}

}  // namespace

void ShowRewardUI::OnInitUICtrl() {
  HOTFIX_VOID(ShowRewardUI, OnInitUICtrl);
  BaseUI::OnInitUICtrl();
  engine::GameObject* root = parentGO.Get();
  rwdItemParentWdiget = EngineExtends::FindChildWithPath(root, "RwdItemContainer", false);
  itemWidgetContainer = rwdItemParentWdiget;
  rwdWidgetGrid = MakeRewardGrid<RewardUIItemWidget>(root);
  UILogicToolMgr& tools = UILogicToolMgr::Instance();
  tools.SetButtonEvent(root, "BgContainer/BlurButton", [this] { SetVisible(false, false); });
  tools.SetButtonEvent(root, "BgContainer/CloseButton", [this] { SetVisible(false, false); });
}

void ShowRewardUI::Show(const std::vector<RewardItem>& _rwdItemList, bool _immediatelyOpen, Action _onFinishedAction) {
  HOTFIX_VOID(ShowRewardUI, Show, _rwdItemList, _immediatelyOpen, _onFinishedAction);
  CheckLoadResource();
  // On an empty list the earlier grid and finished action stay untouched.
  if (_rwdItemList.empty() || !rwdWidgetGrid) return;
  if (engine::GameObject* go = rwdItemParentWdiget.Get()) go->transform()->SetLocalPosition({0.0f, 35.0f, 0.0f});
  if (engine::GameObject* go = itemWidgetContainer.Get()) go->SetActive(true);
  rwdWidgetGrid->RemoveAll();
  for (std::size_t i = 0; i < _rwdItemList.size(); ++i) {
    // The entry names itself by sort key in Refresh, so repositioning has to wait until the loop
    // is done.
    if (RewardUIItemWidget* entry = rwdWidgetGrid->Add(static_cast<std::uint32_t>(i + 1), std::make_unique<RewardUIItemWidget>())) {
      entry->Refresh(_rwdItemList[i]);
    }
  }
  rwdWidgetGrid->RePositionNow();
  rwdWidgetGrid->SpringBegin({SpringX(_rwdItemList.size()), -30.0f, 0.0f}, 50.0f);
  onFinishedAction = std::move(_onFinishedAction);
  if (_immediatelyOpen) {
    SetVisible(true, false);
  } else {
    MainSceneOpenUIMgr::Instance().OpenUI(this);
  }
}

void ShowRewardUI::OnPreClose() {
  HOTFIX_VOID(ShowRewardUI, OnPreClose);
  BaseUI::OnPreClose();
  if (onFinishedAction) {
    // Taken out of the member first, so an action that calls Show again keeps the new action it
    // stores.
    Action action = std::move(onFinishedAction);
    onFinishedAction = nullptr;
    action();
  }
}
