/*
 * Queues hint texts and releases them one by one into floating widgets. Adding texts may start the
 * first at once; Run starts the others as the interval allows. Each start takes a free widget or
 * clones the template, hands it to FlySlot with the current slot, and moves the slot on. When the
 * animation ends, a callback returns the widget to the free list, so the number of clones follows
 * how many texts overlap, not how many are shown.
 */
#include "mainui/hud/hints_ui.h"

#include "core/util/engine_extends.h"
#include "core/util/hotfix_hook.h"
#include "core/util/presentation_tools.h"
#include "engine/core/world.h"
#include "engine/time/time.h"
#include "engine/ui/ui_tween.h"
#include "engine/ui/ui_widget.h"
#include "mainui/hud/fly_slot.h"
#include "ui/ui_framework_hooks.h"

HintsTextWidget::HintsTextWidget(engine::GameObject* _parentGO) : parentGO(_parentGO) {
  hintsLabel = EngineExtends::GetChildControl<engine::UILabel>(_parentGO, "HintsLabel");
  tweenPos = _parentGO != nullptr ? _parentGO->GetComponent<engine::TweenPosition>() : nullptr;
}

void HintsTextWidget::ShowText(const std::string& _strContent, std::uint32_t _index,
                               std::function<void(HintsTextWidget*)> _onFinishedAction) {
  if (_strContent.empty() || !parentGO) return;
  if (hintsLabel) hintsLabel->SetText(_strContent);
  // The callback keeps a raw pointer to this widget, so the widget must outlive its animation;
  // HintsUI keeps each one in allWidgets for that reason.
  FlySlot::Play(parentGO.Get(), tweenPos.Get(), _index, [this, onFinished = std::move(_onFinishedAction)] {
    if (onFinished) onFinished(this);
  });
}

void HintsUI::OnInitUICtrl() {
  HOTFIX_VOID(HintsUI, OnInitUICtrl);
  engine::GameObject* root = GetParentGO();
  containerGO = EngineExtends::FindChildWithPath(root, "Container", true);
  prefabWidget = EngineExtends::FindChildWithPath(root, "Container/FlyTextWidget", true);
  // The template is only copied and stays hidden; FlySlot::Play activates each clone when its turn
  // comes.
  if (prefabWidget) prefabWidget->SetActive(false);
}

void HintsUI::ShowString(const std::string& _content) {
  HOTFIX_VOID(HintsUI, ShowString, _content);
  ShowStrContentList({_content});
}

void HintsUI::ShowByMsgId(const std::string& _msgId) {
  HOTFIX_VOID(HintsUI, ShowByMsgId, _msgId);
  ShowString(MsgCfgTool::GetMsgByMsgId(_msgId, true));
}

void HintsUI::ShowStrContentList(const std::vector<std::string>& _strContentList) {
  HOTFIX_VOID(HintsUI, ShowStrContentList, _strContentList);
  if (_strContentList.empty()) return;
  strContentList.insert(strContentList.end(), _strContentList.begin(), _strContentList.end());
  // Each new batch returns the container to the centre, so a caller that wants an offset must set
  // it after adding the texts. The call also loads the screen.
  SetOffsetPos(engine::Vector3::zero());
  SetVisible(true, false);
  // Only one text can start here; the rest of the batch waits for Run.
  if (isShowRwdTime()) flyRwdWidget();
}

void HintsUI::SetOffsetPos(engine::Vector3 _offsetPos) {
  HOTFIX_VOID(HintsUI, SetOffsetPos, _offsetPos);
  CheckLoadResource();
  if (containerGO) containerGO->transform()->SetLocalPosition(_offsetPos);
}

bool HintsUI::isShowRwdTime() const {
  return engine::Time::time() - lastShowTime > kShowInterval;
}

void HintsUI::flyRwdWidget() {
  if (isWaitingMainScene && !UIFrameworkHooks::Instance().IsStage(UIGameStage::eGS_Main)) return;
  if (strContentList.empty()) return;
  CheckLoadResource();
  // These checks come before a text is taken from the queue, so a text that cannot be shown yet
  // stays queued.
  if (!containerGO || !prefabWidget) return;  // the load logged the missing template
  HintsTextWidget* widget = nullptr;
  if (!flyWidgetList.empty()) {
    widget = flyWidgetList.front();
    flyWidgetList.pop_front();
  } else {
    engine::GameObject* clone = engine::Instantiate(*prefabWidget.Get(), containerGO.Get());
    // The vector owns the widgets through unique pointers, so the raw pointers in the free list
    // and in callbacks stay valid when it grows.
    allWidgets.push_back(std::make_unique<HintsTextWidget>(clone));
    widget = allWidgets.back().get();
  }
  const std::string text = std::move(strContentList.front());
  strContentList.pop_front();
  widget->ShowText(text, index, [this](HintsTextWidget* w) { onShowFlyWidgetFinished(w); });
  lastShowTime = engine::Time::time();
  index = FlySlot::Next(index);
}

void HintsUI::onShowFlyWidgetFinished(HintsTextWidget* _widget) {
  if (_widget != nullptr) flyWidgetList.push_back(_widget);
}

void HintsUI::Run() {
  HOTFIX_VOID(HintsUI, Run);
  BaseUI::Run();
  if (!IsVisible()) return;
  const float now = engine::Time::time();
  // The reset comes before the next start, so a text after a long pause takes the top slot. With
  // the last start at 10.0 s, the slot is kept at 12.5 s and reset at 12.6 s.
  if (index != 0 && now - lastShowTime > kResetIndexSeconds) index = 0;
  if (!strContentList.empty() && isShowRwdTime()) flyRwdWidget();
}
