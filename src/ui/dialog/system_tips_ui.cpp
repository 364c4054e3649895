/*
 * Shows short tips through a TalkLabelWidget, either alone or with a yes and a no button. Every
 * public call loads the resource first, hands the texts to the widget and then makes the UI
 * visible; the widget's finish callback hides it again. From Init to Release it also listens to
 * StatusMgr and reacts to one expired status by itself.
 */
#include "ui/dialog/system_tips_ui.h"
#include "core/util/hotfix_hook.h"

#include "core/services/co_delegator.h"
#include "engine/core/transform.h"
#include "engine/ui/ui_button.h"
#include "ui/dialog/ui_dialog_hooks.h"
#include "ui/ui_framework_hooks.h"

std::string SystemTipsUI::ResourceName() const {
  HOTFIX_RET(SystemTipsUI, ResourceName);
  return UIFrameworkHooks::Instance().VaskLaunchRunning() ? "VaskSystemTipsUI" : "SystemTipsUI";
}

void SystemTipsUI::Init() {
  HOTFIX_VOID(SystemTipsUI, Init);
  StatusMgr::Instance().OnStatusExpiredAction.Add(this, &SystemTipsUI::onStatusExpiredAction);
}

void SystemTipsUI::Release() {
  HOTFIX_VOID(SystemTipsUI, Release);
  StatusMgr::Instance().OnStatusExpiredAction.Remove(this, &SystemTipsUI::onStatusExpiredAction);
  talkWidget.reset();
  BaseUI::Release();
}

void SystemTipsUI::OnInitUICtrl() {
  HOTFIX_VOID(SystemTipsUI, OnInitUICtrl);
  engine::Transform* container = parentGO->transform()->Find("Container");
  talkWidget = std::make_unique<TalkLabelWidget>(container != nullptr ? container->gameObject() : nullptr);
  engine::Transform* buttons = parentGO->transform()->Find("ButtonContainer");
  yesNoBtnWidget = buttons != nullptr ? buttons->gameObject() : nullptr;
  yesButton = GetChildControl<engine::UIButton>("ButtonContainer/YesButton");
  noButton = GetChildControl<engine::UIButton>("ButtonContainer/NoButton");
  // The no button only hides the UI, so it is bound once here; the yes button is bound anew for
  // each question.
  if (noButton) noButton->onClick.Add([this] { SetVisible(false, false); });
}

void SystemTipsUI::ShowTips(std::vector<std::string> tipsList, std::function<void()> onFinishedFinished, bool isTop) {
  HOTFIX_VOID(SystemTipsUI, ShowTips, tipsList, onFinishedFinished, isTop);
  CheckLoadResource();
  // The widget is created in OnInitUICtrl. If there is still none after the load, nothing is
  // shown.
  if (!talkWidget) return;
  if (yesNoBtnWidget) yesNoBtnWidget->SetActive(false);
  talkWidget->ShowTips(std::move(tipsList), [this, finished = std::move(onFinishedFinished)] {
    SetVisible(false, false);
    // The caller's action is handed on only after the hide, so a new tip shown from it is not
    // hidden by this callback.
    CoDelegator::DelayFrameAction(finished);
  });
  talkWidget->SetLocalPosition(0.0f, isTop ? kTipsHeight : -kTipsHeight, 0.0f);
  auto& hooks = UIDialogHooks::Instance();
  const bool bars = hooks.isBackgroundVisible && hooks.isBackgroundVisible();
  // The offset is the height of the background bars, and 0 when they are hidden or either hook is
  // unset.
  uiAnchor = engine::Vector2(0.0f, bars && hooks.backgroundTopDownSpriteHeight ? hooks.backgroundTopDownSpriteHeight() : 0.0f);
  SetVisible(true, false);
}

void SystemTipsUI::ShowTipsWithYesNo(std::vector<std::string> tipsList, std::function<void()> yesBtnClickAction) {
  HOTFIX_VOID(SystemTipsUI, ShowTipsWithYesNo, tipsList, yesBtnClickAction);
  CheckLoadResource();
  if (!talkWidget) return;
  if (yesNoBtnWidget) yesNoBtnWidget->SetActive(true);
  // When the texts run out the UI hides just as it does for no, without the yes action.
  talkWidget->ShowTips(std::move(tipsList), [this] { SetVisible(false, false); });
  if (yesButton) {
    // Without this, the actions of earlier questions would run again on the next yes.
    yesButton->onClick.Clear();
    yesButton->onClick.Add([this, yes = std::move(yesBtnClickAction)] {
      if (yes) yes();
      SetVisible(false, false);
    });
  }
  SetVisible(true, false);
}

void SystemTipsUI::ShowInfo(const std::string& info) {
  HOTFIX_VOID(SystemTipsUI, ShowInfo, info);
  ShowInfoLine(info);
}

void SystemTipsUI::ShowInfoLine(std::string line) { ShowTips({std::move(line)}, nullptr, false); }

void SystemTipsUI::onStatusExpiredAction(eStatusType type) {
  HOTFIX_VOID(SystemTipsUI, onStatusExpiredAction, type);
  if (type != eStatusType::eST_Repel) return;
  auto& hooks = UIDialogHooks::Instance();
  // The first id in the list that the player holds decides the question, and the return keeps it
  // to one. Only when none is held does the plain notice below appear.
  for (std::uint32_t id : kRepelItemIds) {
    if (!hooks.IsItemContain(id)) continue;
    ShowTipsWithYesNo({MsgCfgTool::GetMsgByMsgId("Status_Expired_Repel2", true)}, [id] {
      if (auto& use = UIDialogHooks::Instance().useItem) use(id);
    });
    return;
  }
  ShowTips({MsgCfgTool::GetMsgByMsgId("Status_Expired_Repel1", true)}, nullptr, false);
}
