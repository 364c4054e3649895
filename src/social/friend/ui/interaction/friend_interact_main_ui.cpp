/*
 * Wires the hub's buttons: back hides the hub, while training and cultivation look up their
 * screens by name at the moment of the tap, so this code needs neither window's class.
 */
#include "social/friend/ui/interaction/friend_interact_main_ui.h"

#include "core/util/hotfix_hook.h"
#include "engine/log/log.h"
#include "ui/dialog/ui_logic_tool_mgr.h"
#include "ui/ui_mgr.h"

namespace {

void OpenInteractScreen(const char* name) {
  BaseUI* screen = UIMgr::Instance().GetUI(name);
  // An unknown name is logged and the tap ends there, leaving the hub as it was.
  if (screen == nullptr) {
    ELOG_INFO("friends: the screen {} is not part of this build", name);
    return;
  }
  screen->SetVisible(true, false);
}

}  // namespace

void FriendInteractMainUI::OnInitUICtrl() {
  HOTFIX_VOID(FriendInteractMainUI, OnInitUICtrl);
  BaseUI::OnInitUICtrl();
  UILogicToolMgr& tools = UILogicToolMgr::Instance();
  tools.SetButtonEvent(parentGO.Get(), "BackContainer/BackButton", [this] { SetVisible(false, false); });
  tools.SetButtonEvent(parentGO.Get(), "TrainButton", [] { OpenInteractScreen("FriendTrainUI"); });
  tools.SetButtonEvent(parentGO.Get(), "CultivationButton", [] { OpenInteractScreen("FriendCultivationUI"); });
  tools.SetButtonEvent(parentGO.Get(), "ExploreButton", [] {});
}
