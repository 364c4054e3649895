#include "ui/dialog/brocast_ui.h"
#include "core/util/hotfix_hook.h"

#include "core/services/co_delegator.h"
#include "engine/ui/ui_tween.h"
#include "engine/ui/ui_widget.h"
#include "ui/dialog/brocast_mgr.h"

void BrocastUI::Init() {
  HOTFIX_VOID(BrocastUI, Init);
  BrocastMgr::Instance().OnBrocastAction.Add(this, &BrocastUI::OnBrocast);
}

void BrocastUI::Release() {
  HOTFIX_VOID(BrocastUI, Release);
  BrocastMgr::Instance().OnBrocastAction.Remove(this, &BrocastUI::OnBrocast);
  engine::StopRoutine(pause_);
  isPlay = false;
  BaseUI::Release();
}

void BrocastUI::OnInitUICtrl() {
  HOTFIX_VOID(BrocastUI, OnInitUICtrl);
  contentLabel = GetChildControl<engine::UILabel>("Container/Panel/ContentLabel");
  tweenPosition = contentLabel ? contentLabel->GetComponent<engine::TweenPosition>() : nullptr;
  if (tweenPosition) tweenPosition->SetOnFinished([this] { OnLineFinished(); });
}

void BrocastUI::OnBrocast() {
  if (!IsVisible()) PlayNext();
}

void BrocastUI::OnLineFinished() {
  pause_ = CoDelegator::DelaySecondsAction(kLinePause, [this] {
    isPlay = false;
    PlayNext();
  });
}

void BrocastUI::PlayNext() {
  HOTFIX_VOID(BrocastUI, PlayNext);
  if (isPlay) return;
  std::optional<pb::MsgBrocastInfo> info = BrocastMgr::Instance().GetNextShowBrocastInfo();
  if (!info) {
    SetVisible(false, false);
    return;
  }
  CheckLoadResource();
  if (!contentLabel || !tweenPosition) return;  // the load logged the missing template
  std::string text = info->brocastinfo();
  std::erase(text, '\n');
  contentLabel->SetText(std::move(text));
  const float width = static_cast<float>(contentLabel->width());
  tweenPosition->to = engine::Vector3(-kScrollMargin - width, 0.0f, 0.0f);
  tweenPosition->duration = (kScrollMargin + width) * kSecondsPerPixel;
  tweenPosition->ResetToBeginning();
  tweenPosition->PlayForward();
  SetVisible(true, false);
  isPlay = true;
}

bool BrocastUI::IsPlay() const {
  HOTFIX_RET(BrocastUI, IsPlay);
  return IsVisible() || BrocastMgr::Instance().IsHaveBrocastInfo();
}
