/*
 * Looks up the widgets of the two result screens once their base initialisation has run, and wires
 * the button that hides them.
 */
#include "social/friend/ui/interaction/friend_interact_result_ui.h"

#include "core/util/hotfix_hook.h"
#include "engine/ui/ui_controls.h"
#include "engine/ui/ui_widget.h"
#include "ui/dialog/ui_logic_tool_mgr.h"

void FriendTrainResultUI::OnInitUICtrl() {
  HOTFIX_VOID(FriendTrainResultUI, OnInitUICtrl);
  BaseUI::OnInitUICtrl();
  petSprite = GetChildControl<engine::UISprite>("PetContainer/PetButton/PetSprite");
  progressBar = GetChildControl<engine::UIProgressBar>("PetContainer/ProgressBar");
  addAttrLabel = GetChildControl<engine::UILabel>("PetContainer/AddAttrLabel");
  // The handler holds a bare this, so it must not outlive the screen object.
  UILogicToolMgr::Instance().SetButtonEvent(parentGO.Get(), "NextButton", [this] { SetVisible(false, false); });
}

void FriendCultivationResultUI::OnInitUICtrl() {
  HOTFIX_VOID(FriendCultivationResultUI, OnInitUICtrl);
  BaseUI::OnInitUICtrl();
  UILogicToolMgr::Instance().SetButtonEvent(parentGO.Get(), "NextButton", [this] { SetVisible(false, false); });
}
