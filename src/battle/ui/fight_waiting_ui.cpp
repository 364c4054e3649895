/*
 * Runs two screens that open and close on manager events. Both subscribe once in Init and take the
 * subscriptions back in Release, so Init can be called again without doubling a handler. The
 * waiting screen only switches its visibility, while the tip sends each fight-power change through
 * ShowUI, which drops the running ShowCO routine and starts a new one that waits, counts and
 * hides.
 */
#include "battle/ui/fight_waiting_ui.h"

#include <string>

#include <fmt/format.h>

#include "battle/command/fight_waiting_module.h"
#include "battle/manager/fight_mgr.h"
#include "core/loop/stage_mgr.h"
#include "core/services/co_delegator.h"
#include "core/util/math_tool.h"
#include "engine/time/time.h"
#include "engine/ui/ui_widget.h"
#include "net/values/misc_mgr.h"

void FightWaitingUI::Init() {
  BaseUI::Init();
  if (subscribed) return;
  subscribed = true;
  FightMgr& fights = FightMgr::Instance();
  fights.OnSwitchRoomStateAction.Add(this, &FightWaitingUI::OnSwitchRoomState);
  fights.OnSelectDeathPetAction.Add(this, &FightWaitingUI::OnSelectDeathPet);
  subscribedModule = fights.GetFightModule<FightWaitingModule>();
  if (subscribedModule != nullptr) {
    subscribedModule->OnWatingCommandAction.Add(this, &FightWaitingUI::OnShow);
    subscribedModule->OnWatingPerformanceFinishedAction.Add(this, &FightWaitingUI::OnShow);
    subscribedModule->OnWatingDeathChooseAction.Add(this, &FightWaitingUI::OnShow);
  }
}

void FightWaitingUI::Release() {
  // Asked first, since the manager may already be gone at teardown.
  if (subscribed && FightMgr::HasInstance()) {
    FightMgr& fights = FightMgr::Instance();
    fights.OnSwitchRoomStateAction.Remove(this, &FightWaitingUI::OnSwitchRoomState);
    fights.OnSelectDeathPetAction.Remove(this, &FightWaitingUI::OnSelectDeathPet);
    // The stored pointer is compared before it is used: if the manager now holds another module,
    // the old one may be gone and is not dereferenced.
    if (subscribedModule != nullptr && subscribedModule == fights.GetFightModule<FightWaitingModule>()) {
      subscribedModule->OnWatingCommandAction.Remove(this, &FightWaitingUI::OnShow);
      subscribedModule->OnWatingPerformanceFinishedAction.Remove(this, &FightWaitingUI::OnShow);
      subscribedModule->OnWatingDeathChooseAction.Remove(this, &FightWaitingUI::OnShow);
    }
  }
  subscribed = false;
  subscribedModule = nullptr;
  BaseUI::Release();
}

void FightWaitingUI::OnShow() { SetVisible(true, false); }

void FightWaitingUI::OnSwitchRoomState(eFightRoomState _state) {
  if (_state == eFightRoomState::eFRS_Start) return;
  SetVisible(false, false);
}

void FightWaitingUI::OnSelectDeathPet() { SetVisible(false, false); }

// ShowCO works on this object's members, so it must not be resumed once the screen is destroyed.
FightPowerTipUI::~FightPowerTipUI() { engine::StopRoutine(showAnimCorotinue); }

void FightPowerTipUI::OnInitUICtrl() {
  BaseUI::OnInitUICtrl();
  numLabel = GetChildControl<engine::UILabel>("TipContainer/NumLabel");
  addLabel = GetChildControl<engine::UILabel>("TipContainer/AddLabel");
}

void FightPowerTipUI::Init() {
  BaseUI::Init();
  if (subscribed) return;
  subscribed = true;
  MiscMgr::Instance().OnChangeFightPowerAction.Add(this, &FightPowerTipUI::OnChangeFightPower);
}

void FightPowerTipUI::Release() {
  engine::StopRoutine(showAnimCorotinue);
  if (subscribed && MiscMgr::HasInstance()) MiscMgr::Instance().OnChangeFightPowerAction.Remove(this, &FightPowerTipUI::OnChangeFightPower);
  subscribed = false;
  BaseUI::Release();
}

void FightPowerTipUI::OnChangeFightPower(std::uint32_t _from, std::uint32_t _to) { ShowUI(_from, _to, kShowSeconds); }

void FightPowerTipUI::ShowUI(std::uint32_t _from, std::uint32_t _to, float _time) {
  CheckLoadResource();
  engine::StopRoutine(showAnimCorotinue);
  showAnimCorotinue = CoDelegator::Coroutine(ShowCO(_from, _to, _time));
}

bool FightPowerTipUI::IsRunning() const { return showAnimCorotinue.IsRunning(); }

void FightPowerTipUI::setNumber(std::uint32_t _shown, std::uint32_t _target) {
  if (numLabel) numLabel->SetText(std::to_string(_shown));
  if (!addLabel) return;
  // The values are unsigned, so the larger is found before subtracting; 1000 shown against a
  // target of 1150 gives a green "+150".
  if (_target > _shown) {
    addLabel->SetText(fmt::format("[24EF1BFF]+{}[-]", _target - _shown));
  } else if (_target < _shown) {
    addLabel->SetText(fmt::format("[FF0000FF]-{}[-]", _shown - _target));
  } else {
    addLabel->SetText("");
  }
}

// Waits for the main scene and the short delay, then plays for about _time seconds: with 0.9 the
// difference counts up for 0.4 and holds for 0.5. The number label keeps the old value throughout.
engine::Routine FightPowerTipUI::ShowCO(std::uint32_t _from, std::uint32_t _to, float _time) {
  while (!StageMgr::Instance().IsMainSceneAndNoInSwitching()) co_await engine::NextFrame();
  co_await engine::WaitSeconds(kDelaySeconds);
  SetVisible(true, false);
  // Too short for the hold, so counting is skipped and the full difference stands for _time.
  if (_time < kHoldSeconds) {
    setNumber(_from, _to);
    co_await engine::WaitSeconds(_time);
    SetVisible(false, false);
    co_return;
  }
  setNumber(_from, _from);
  const float animTime = _time - kHoldSeconds;
  float elapsed = 0.0f;
  while (true) {
    co_await engine::NextFrame();
    elapsed += engine::Time::deltaTime();
    // Leaving before the division also covers a _time equal to the hold, where animTime is 0.
    if (elapsed >= animTime) break;
    setNumber(_from, MathTool::ULerp(_from, _to, elapsed / animTime));
  }
  // Sets the exact end value, which the last counted frame need not have reached.
  setNumber(_from, _to);
  co_await engine::WaitSeconds(kHoldSeconds);
  SetVisible(false, false);
}
