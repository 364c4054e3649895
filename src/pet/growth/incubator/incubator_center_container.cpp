/*
 * Runs the incubator screen: the container builds the item widgets, routes their clicks and shows
 * at most one speed-up panel. Items and panels store end times on the server clock and work out
 * the remainder at each tick, so a late or skipped tick causes no drift. The container passes
 * second ticks on to its items and then updates its own panels. An item enters the locked, free or
 * incubating state through setState, which clears the previous look first. Controls are found by
 * path under the given root, and one that is gone is skipped when the view is updated.
 */
#include "pet/growth/incubator/incubator_center_container.h"

#include <fmt/format.h>

#include "core/util/engine_extends.h"
#include "engine/core/game_object.h"
#include "engine/log/log.h"
#include "engine/ui/ui_widget.h"
#include "net/manager/server_time_mgr.h"
#include "pet/growth/incubator/incubator_center_hosts.h"
#include "ui/dialog/ui_logic_tool_mgr.h"

namespace {

// Writes the active state only when it changes.
void ShowIfDifferent(const engine::ObjectRef<engine::GameObject>& _go, bool _shown) {
  engine::GameObject* go = _go.Get();
  if (go != nullptr && go->activeSelf() != _shown) go->SetActive(_shown);
}

void ShowObject(const engine::ObjectRef<engine::GameObject>& _go, bool _shown) {
  if (engine::GameObject* go = _go.Get()) go->SetActive(_shown);
}

}  // namespace

std::uint32_t IncubatorLeftTime(std::uint32_t _endTime) {
  const std::uint32_t now = ServerTimeMgr::Instance().GetServerTimestamp();
  // The comparison guards the unsigned subtraction: with end 100 and now 105 it gives 0, where 100
  // - 105 would wrap to over four billion.
  return _endTime > now ? _endTime - now : 0u;
}

std::string IncubatorTimeText(std::uint32_t _seconds) {
  // Two digits are a minimum and hours do not roll over into days: 3725 gives "01:02:05" and
  // 360000 gives "100:00:00".
  return fmt::format("{:02}:{:02}:{:02}", _seconds / 3600, (_seconds / 60) % 60, _seconds % 60);
}

IncubatorItemWidget::IncubatorItemWidget(engine::GameObject* _parentGO, int _incubatorIndex, Action _onEgg, Action _onAdd,
                                         Action _onLock)
    : parentGO(_parentGO),
      incubatorIndex(_incubatorIndex),
      onClickEggButtonAction(std::move(_onEgg)),
      onClickAddButtonAction(std::move(_onAdd)),
      onClickLockButtonAction(std::move(_onLock)) {
  // Without a root the item still keeps its index and tracks its state, but has no controls to
  // show it with.
  if (_parentGO == nullptr) return;
  stateTitleUISprite = _parentGO->GetComponent<engine::UISprite>();
  eggButton = EngineExtends::FindChildWithPath(_parentGO, "EggButton");
  addButton = EngineExtends::FindChildWithPath(_parentGO, "AddButton");
  lockButton = EngineExtends::FindChildWithPath(_parentGO, "LockButton");
  timeLabel = EngineExtends::GetChildControl<engine::UILabel>(_parentGO, "TimeLabel");
  UILogicToolMgr& tools = UILogicToolMgr::Instance();
  // The three handlers capture this, so the item has to stay at one address while its buttons can
  // be clicked. The container holds each item through a unique_ptr, which keeps that address
  // fixed.
  tools.SetButtonEvent(_parentGO, "EggButton", [this] {
    if (onClickEggButtonAction) onClickEggButtonAction(incubatorIndex);
  });
  tools.SetButtonEvent(_parentGO, "AddButton", [this] {
    if (onClickAddButtonAction) onClickAddButtonAction(incubatorIndex);
  });
  tools.SetButtonEvent(_parentGO, "LockButton", [this] {
    if (onClickLockButtonAction) onClickLockButtonAction(incubatorIndex);
  });
}

void IncubatorItemWidget::Refresh(IncubatorStateType _state, std::uint32_t _endTime) {
  if (_state == IncubatorStateType::eIST_Incubation) {
    setIncubationState(_endTime);
  } else if (_state == IncubatorStateType::eIST_Free) {
    setFreeState();
  } else {
    setLockState();
  }
}

void IncubatorItemWidget::setState(IncubatorStateType _state) {
  // Must come first: Clear hides every control and zeroes the state and end time, so the callers
  // only add what their own state needs.
  Clear();
  curStateType = _state;
  if (engine::UISprite* title = stateTitleUISprite.Get()) {
    // The enum's number is part of the sprite name, so eIST_Free (2) asks for
    // PetIncubatorCenterUI_State2. Renumbering the enum would change the pictures.
    title->spriteName = fmt::format("PetIncubatorCenterUI_State{}", static_cast<int>(_state));
    title->SetEnabled(true);
  }
}

void IncubatorItemWidget::setLockState() {
  setState(IncubatorStateType::eIST_Lock);
  ShowObject(lockButton, true);
}

void IncubatorItemWidget::setFreeState() {
  setState(IncubatorStateType::eIST_Free);
  ShowObject(addButton, true);
}

void IncubatorItemWidget::setIncubationState(std::uint32_t _endTime) {
  setState(IncubatorStateType::eIST_Incubation);
  // Holds the end time, not a remainder. It is set after setState, whose Clear would otherwise
  // wipe it to 0.
  incubatorLeftTime = _endTime;
  ShowObject(eggButton, true);
  if (engine::UILabel* label = timeLabel.Get()) label->gameObject()->SetActive(true);
  // Fills the label now instead of at the next tick. If the end time is not ahead of the clock,
  // the item leaves this call free, not incubating.
  setLeftTime();
}

void IncubatorItemWidget::setLeftTime() {
  if (curStateType != IncubatorStateType::eIST_Incubation) return;
  const std::uint32_t left = getLeftTime();
  if (left == 0) {
    // The switch to free goes through Clear, which also hides the egg button and label and drops
    // the end time. Later ticks then skip this item.
    setFreeState();
    return;
  }
  if (engine::UILabel* label = timeLabel.Get()) label->SetText(IncubatorTimeText(left));
}

void IncubatorItemWidget::OnTimeEvent(eTimeEventType _eTET) {
  if (_eTET == eTimeEventType::eTET_Second && curStateType == IncubatorStateType::eIST_Incubation) setLeftTime();
}

// Leaves the item in eIST_None with nothing shown on it; the root object itself stays as it was,
// since only SetVisable switches that.
void IncubatorItemWidget::Clear() {
  curStateType = IncubatorStateType::eIST_None;
  incubatorLeftTime = 0;
  if (engine::UISprite* title = stateTitleUISprite.Get()) title->SetEnabled(false);
  ShowObject(eggButton, false);
  ShowObject(addButton, false);
  ShowObject(lockButton, false);
  if (engine::UILabel* label = timeLabel.Get()) label->gameObject()->SetActive(false);
}

void IncubatorItemWidget::SetVisable(bool _visible) { ShowObject(parentGO, _visible); }

IncubatorCenterContainer::IncubatorCenterContainer(engine::GameObject* _parentGO, std::function<void()> _enterSpeedUI,
                                                   std::function<void()> _closeUI)
    : parentGO(_parentGO) {
  if (_parentGO == nullptr) return;
  UILogicToolMgr& tools = UILogicToolMgr::Instance();
  // The callback moves into the handler, which becomes its only holder here; an empty one makes
  // the button do nothing.
  tools.SetButtonEvent(_parentGO, "SpeedButton", [enter = std::move(_enterSpeedUI)] {
    if (enter) enter();
  });
  tools.SetButtonEvent(_parentGO, "BgContainer/CloseButton", [close = std::move(_closeUI)] {
    if (close) close();
  });
  temperateSpeedState = EngineExtends::FindChildWithPath(_parentGO, "StateContainer/TemperateSpeedState");
  intelligenceSpeedState = EngineExtends::FindChildWithPath(_parentGO, "StateContainer/IntelligenceSpeedState");
  temperateLeftTimeLabel = EngineExtends::GetChildControl<engine::UILabel>(_parentGO, "StateContainer/TemperateSpeedState/TimeLabel");
  intelligenceLeftTimeLabel =
      EngineExtends::GetChildControl<engine::UILabel>(_parentGO, "StateContainer/IntelligenceSpeedState/TimeLabel");
  // Object names and item numbers start at 1, array slots at 0: slot 0 holds Incubator1 with
  // number 1. An item is created even when its root is not found.
  for (int i = 0; i < kIncubatorCount; ++i) {
    engine::GameObject* root = EngineExtends::FindChildWithPath(_parentGO, fmt::format("StateInfoContainer/Incubator{}", i + 1));
    incubationItemList[static_cast<std::size_t>(i)] = std::make_unique<IncubatorItemWidget>(
        root, i + 1, [this](int n) { onClickEggButtonAction(n); }, [this](int n) { onClickAddButtonAction(n); },
        [this](int n) { onClickLockButtonAction(n); });
  }
}

IncubatorItemWidget* IncubatorCenterContainer::GetIncubator(int _number) const {
  // Checked before the cast, because number 0 would turn into a huge unsigned index. Valid numbers
  // are 1 to 6.
  if (_number < 1 || _number > kIncubatorCount) return nullptr;
  return incubationItemList[static_cast<std::size_t>(_number - 1)].get();
}

void IncubatorCenterContainer::Refresh() {
  clear();
  for (const auto& incubator : incubationItemList) {
    if (incubator) incubator->Refresh(IncubatorStateType::eIST_Free, 0);
  }
  // One clock reading serves both panels, which keeps their ends exactly 15 seconds apart: at 1000
  // they are 1020 and 1005.
  const std::uint32_t now = ServerTimeMgr::Instance().GetServerTimestamp();
  temperateLeftTime = now + kTemperateSeconds;
  intelligenceLeftTime = now + kIntelligenceSeconds;
  // Shows the first panel and its time at once, without waiting for a tick.
  setLeftTime();
}

void IncubatorCenterContainer::OnTimeEvent(eTimeEventType _eTET) {
  if (_eTET != eTimeEventType::eTET_Second) return;
  for (const auto& incubator : incubationItemList) {
    if (incubator) incubator->OnTimeEvent(_eTET);
  }
  setLeftTime();
}

void IncubatorCenterContainer::setLeftTime() {
  const std::uint32_t intelligence = getIntelligenceLeftTime();
  const std::uint32_t temperate = getTemperateLeftTime();
  // Intelligence goes first while temperate runs on unseen. After a Refresh the intelligence panel
  // counts from 00:00:05, and when it runs out the temperate panel appears with 00:00:15, not
  // 00:00:20. Only the label of the panel on show is written.
  if (intelligence > 0) {
    if (engine::UILabel* label = intelligenceLeftTimeLabel.Get()) label->SetText(IncubatorTimeText(intelligence));
    setIncubatorState(temperate > 0, true);
  } else if (temperate > 0) {
    if (engine::UILabel* label = temperateLeftTimeLabel.Get()) label->SetText(IncubatorTimeText(temperate));
    setIncubatorState(true, false);
  } else {
    setIncubatorState(false, false);
  }
}

void IncubatorCenterContainer::setIncubatorState(bool _temperate, bool _intelligence) {
  ShowIfDifferent(intelligenceSpeedState, _intelligence);
  // With both true only the intelligence panel shows, so the two are never switched on together.
  ShowIfDifferent(temperateSpeedState, _temperate && !_intelligence);
}

// Hides the panels but keeps their end times, so a later setLeftTime shows again a panel that
// still has time left. Refresh sets new end times right after calling this.
void IncubatorCenterContainer::clear() {
  for (const auto& incubator : incubationItemList) {
    if (incubator) incubator->Clear();
  }
  setIncubatorState(false, false);
}

void IncubatorCenterContainer::SetVisable(bool _visible) { ShowObject(parentGO, _visible); }

void IncubatorCenterContainer::onClickEggButtonAction(int /*_number*/) {}

void IncubatorCenterContainer::onClickAddButtonAction(int _number) {
  // The host's callback is looked up at each click, so one set after this container was built
  // still takes effect. While it is empty, the click is only logged.
  if (auto& open = IncubatorCenterHosts::Instance().openSelectIncubatorEgg) {
    open(_number);
  } else {
    ELOG_INFO("incubator centre: no egg choice screen yet (incubator {})", _number);
  }
}

void IncubatorCenterContainer::onClickLockButtonAction(int _number) {
  // Works like the add button, with its own callback; the number passed on is the item's, 1 to 6.
  if (auto& open = IncubatorCenterHosts::Instance().openBuyIncubator) {
    open(_number);
  } else {
    ELOG_INFO("incubator centre: no incubator purchase screen yet (incubator {})", _number);
  }
}
