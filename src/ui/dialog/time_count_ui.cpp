/*
 * Shows and hides the gym timer in answer to relay events and refreshes its text on second ticks.
 * Init subscribes to the gym events for the life of the screen, while the time module and the
 * disconnect event are held between OnPreOpen and OnPreClose. The registered_ flag keeps those two
 * subscriptions paired.
 */
#include "ui/dialog/time_count_ui.h"
#include "core/util/hotfix_hook.h"

#include "config/tools/time_tool.h"
#include "core/services/login_events.h"
#include "engine/ui/ui_widget.h"
#include "ui/dialog/ui_dialog_hooks.h"

void TimeCountUI::Init() {
  HOTFIX_VOID(TimeCountUI, Init);
  auto& hooks = UIDialogHooks::Instance();
  hooks.OnGymStartAction.Add(this, &TimeCountUI::OnGymStart);
  hooks.OnGymQuitAction.Add(this, &TimeCountUI::OnGymEnd);
  hooks.OnGymFinishedAction.Add(this, &TimeCountUI::OnGymEnd);
}

void TimeCountUI::Release() {
  HOTFIX_VOID(TimeCountUI, Release);
  auto& hooks = UIDialogHooks::Instance();
  hooks.OnGymStartAction.Remove(this, &TimeCountUI::OnGymStart);
  hooks.OnGymQuitAction.Remove(this, &TimeCountUI::OnGymEnd);
  hooks.OnGymFinishedAction.Remove(this, &TimeCountUI::OnGymEnd);
  // Covers a release while the screen is still open; after OnPreClose the flag is false and
  // nothing is removed twice.
  if (registered_) {
    TimeMgr::Instance().UnRegisterTimeModule(this);
    LoginEventsHost::Instance().Get().OnDisConnecAction().Remove(this, &TimeCountUI::OnDisConnect);
    registered_ = false;
  }
  BaseUI::Release();
}

void TimeCountUI::OnInitUICtrl() {
  HOTFIX_VOID(TimeCountUI, OnInitUICtrl);
  timeLabel = GetChildControl<engine::UILabel>("BgSprite/TimeLabel");
}

void TimeCountUI::OnPreOpen() {
  HOTFIX_VOID(TimeCountUI, OnPreOpen);
  BaseUI::OnPreOpen();
  // The flag keeps a repeated open from registering the timer and the disconnect handler a second
  // time.
  if (!registered_) {
    TimeMgr::Instance().RegisterTimeModule(this);
    LoginEventsHost::Instance().Get().OnDisConnecAction().Add(this, &TimeCountUI::OnDisConnect);
    registered_ = true;
  }
}

void TimeCountUI::OnPreClose() {
  HOTFIX_VOID(TimeCountUI, OnPreClose);
  BaseUI::OnPreClose();
  if (registered_) {
    TimeMgr::Instance().UnRegisterTimeModule(this);
    LoginEventsHost::Instance().Get().OnDisConnecAction().Remove(this, &TimeCountUI::OnDisConnect);
    registered_ = false;
  }
}

void TimeCountUI::OnTimeEvent(eTimeEventType _eTET) {
  HOTFIX_VOID(TimeCountUI, OnTimeEvent, _eTET);
  if (_eTET == eTimeEventType::eTET_Second) RefreshLabel();
}

void TimeCountUI::RefreshLabel() {
  if (uiType != eTimeCountUIType::eTCUIT_Gym || !timeLabel) return;
  auto& passed = UIDialogHooks::Instance().gymPassedTime;
  // An empty gymPassedTime slot shows as zero seconds.
  timeLabel->SetText(TimeTool::SecondsToTime_HourMinSec(passed ? passed() : 0));
}

void TimeCountUI::OnGymStart() {
  uiType = eTimeCountUIType::eTCUIT_Gym;
  // Precedes RefreshLabel, which returns without writing anything while timeLabel is unset.
  // Refreshing before the panel is shown replaces the text left by an earlier challenge instead of
  // waiting for the next second tick.
  CheckLoadResource();
  RefreshLabel();
  SetVisible(true, false);
}

// Serves both the quit and the finish event.
void TimeCountUI::OnGymEnd() { SetVisible(false, false); }

void TimeCountUI::OnDisConnect() { SetVisible(false, false); }
