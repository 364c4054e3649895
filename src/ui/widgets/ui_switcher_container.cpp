/*
 * Shows one page at a time by lighting a point and reporting the page number through the callback.
 * Construction, Reset and the timer in Run all go through SwitchToNext, which also restarts the
 * interval. curPoint holds the page to show next, not the one on display.
 */
#include "ui/widgets/ui_switcher_container.h"
#include "core/util/hotfix_hook.h"

#include <string>

#include "core/util/engine_extends.h"
#include "engine/time/time.h"

UISwitcherPointWidget::UISwitcherPointWidget(engine::GameObject* _parentGO)
    : parentGO(_parentGO), selectedSprite(EngineExtends::FindChildWithPath(_parentGO, "SelectedSprite")) {
  HOTFIX_CTOR(UISwitcherPointWidget, ctor, _parentGO);
}

void UISwitcherPointWidget::SetSelected(bool _isSelected) {
  HOTFIX_VOID(UISwitcherPointWidget, SetSelected, _isSelected);
  if (engine::GameObject* go = selectedSprite.Get()) go->SetActive(_isSelected);
}

bool UISwitcherPointWidget::IsSelected() const {
  HOTFIX_RET(UISwitcherPointWidget, IsSelected);
  const engine::GameObject* go = selectedSprite.Get();
  return go != nullptr && go->activeSelf();
}

void UISwitcherPointWidget::SetVisible(bool _valid) {
  HOTFIX_VOID(UISwitcherPointWidget, SetVisible, _valid);
  if (engine::GameObject* go = parentGO.Get()) go->SetActive(_valid);
}

UISwitcherContainer::UISwitcherContainer(engine::GameObject* _parentGO, std::int32_t _pointNumber, float _switchSeconds,
                                         std::function<void(std::int32_t)> _onSwitchAction)
    : OnSwitchAction(std::move(_onSwitchAction)), parentGO(_parentGO), switchSeconds(_switchSeconds) {
  // Object names count from 1 while the list counts from 0, so "Point1Widget" stands for page 0.
  for (std::int32_t n = 1; n <= _pointNumber; ++n) {
    switerPointWidgetList.emplace_back(EngineExtends::FindChildWithPath(_parentGO, "Point" + std::to_string(n) + "Widget"));
  }
  // Must be set before Reset, which already switches and wraps against it. The callback therefore
  // runs inside the constructor.
  maxValue = static_cast<std::int32_t>(switerPointWidgetList.size());
  Reset();
  HOTFIX_CTOR(UISwitcherContainer, ctor, _parentGO, _pointNumber, _switchSeconds, _onSwitchAction);
}

void UISwitcherContainer::Run() {
  HOTFIX_VOID(UISwitcherContainer, Run);
  if (engine::Time::time() - timeValue >= switchSeconds) SwitchToNext();
}

void UISwitcherContainer::Reset() {
  HOTFIX_VOID(UISwitcherContainer, Reset);
  curPoint = 0;
  SwitchToNext();
}

void UISwitcherContainer::SwitchToNext() {
  HOTFIX_VOID(UISwitcherContainer, SwitchToNext);
  // Wrapping happens here, before use, so a page count lowered in between takes effect at the next
  // switch. With a count of 0 the page is 0 each time.
  if (curPoint >= maxValue) curPoint = 0;
  const auto points = static_cast<std::int32_t>(switerPointWidgetList.size());
  // With five pages on three points, page 4 lights point 4 % 3 = 1. Without points the loop body
  // never runs, so there is no division by zero.
  for (std::int32_t i = 0; i < points; ++i) switerPointWidgetList[static_cast<std::size_t>(i)].SetSelected(i == curPoint % points);
  // The points are already updated, so the callback can read the new one through GetCurIndex.
  if (OnSwitchAction) OnSwitchAction(curPoint);
  ++curPoint;
  timeValue = engine::Time::time();
}

// Gives a point, not a page: with three points, page 3 returns 0.
std::int32_t UISwitcherContainer::GetCurIndex() const {
  HOTFIX_RET(UISwitcherContainer, GetCurIndex);
  for (std::size_t i = 0; i < switerPointWidgetList.size(); ++i) {
    if (switerPointWidgetList[i].IsSelected()) return static_cast<std::int32_t>(i);
  }
  return 0;
}

void UISwitcherContainer::SetVisible(bool _valid) {
  HOTFIX_VOID(UISwitcherContainer, SetVisible, _valid);
  if (engine::GameObject* go = parentGO.Get()) go->SetActive(_valid);
}
