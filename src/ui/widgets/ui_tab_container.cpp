/*
 * Connects numbered tab buttons to a single selection. A click runs the widget's handler, which
 * reaches the bar through a weak pointer and calls SelectTab, the same entry that code uses. So
 * the click check, the highlight and the action apply to both. The constructor selects nothing;
 * the owner calls SelectTab to light the first tab.
 */
#include "ui/widgets/ui_tab_container.h"
#include "core/util/hotfix_hook.h"

#include "core/util/engine_extends.h"
#include "engine/log/log.h"
#include "ui/dialog/ui_logic_tool_mgr.h"

UITabWidget::UITabWidget(engine::GameObject* _parentGO, std::int32_t _tabIndex,
                         std::function<void(std::int32_t)> _onTabAction)
    : parentGO(_parentGO),
      onTabAction(std::move(_onTabAction)),
      tabIndex(_tabIndex),
      selectedSprite(EngineExtends::FindChildWithPath(_parentGO, "SelectedSprite")),
      noSelectedSprite(EngineExtends::FindChildWithPath(_parentGO, "NoSelectedSprite")) {
  // The handler holds copies: the button may outlive this widget.
  UILogicToolMgr::Instance().SetButtonEvent(_parentGO, "", [action = onTabAction, index = tabIndex] {
    // Uses the member copies because the constructor parameter has already been moved from.
    if (action) action(index);
  });
  HOTFIX_CTOR(UITabWidget, ctor_0, _parentGO, _tabIndex, _onTabAction);
}

void UITabWidget::SetSelected(bool _value) {
  HOTFIX_VOID(UITabWidget, SetSelected, _value);
  if (engine::GameObject* go = selectedSprite.Get()) go->SetActive(_value);
  if (engine::GameObject* go = noSelectedSprite.Get()) go->SetActive(!_value);
}

void UITabWidget::SetVisible(bool _isVisible) {
  HOTFIX_VOID(UITabWidget, SetVisible, _isVisible);
  if (engine::GameObject* go = parentGO.Get()) go->SetActive(_isVisible);
}

UITabContainer::UITabContainer(engine::GameObject* _parentGO, std::function<void(std::int32_t)> _onTabAction,
                               std::int32_t _tabTotalCnt, const std::string& _path)
    : parentGO(_parentGO), onTabAction(std::move(_onTabAction)) {
  // The bar holds the lasting strong reference, so the lock fails once the bar is gone.
  std::weak_ptr<UITabContainer*> self = self_;
  for (std::int32_t n = 1; n <= _tabTotalCnt; ++n) {
    // With sub-path "Grid", tab 2 is looked up as "Grid/Tab2Button".
    const std::string path = _path.empty() ? "Tab" + std::to_string(n) + "Button" : _path + "/Tab" + std::to_string(n) + "Button";
    engine::GameObject* tab = EngineExtends::FindChildWithPath(_parentGO, path);
    if (tab == nullptr) {
      ELOG_WARN("UITabContainer: no tab at '{}'", path);
      // The other tabs keep their numbers: if tab 2 is absent, the keys are 1 and 3 and
      // SelectTab(2) does nothing.
      continue;
    }
    tabDict.Add(n, std::make_unique<UITabWidget>(tab, n, [self](std::int32_t i) {
      if (auto bar = self.lock()) (*bar)->SelectTab(i);
    }));
  }
  HOTFIX_CTOR(UITabContainer, ctor_0, _parentGO, _onTabAction, _tabTotalCnt, _path);
}

void UITabContainer::SelectTab(std::int32_t _tabIndex) {
  HOTFIX_VOID(UITabContainer, SelectTab, _tabIndex);
  std::unique_ptr<UITabWidget>* chosen = tabDict.Find(_tabIndex);
  if (chosen == nullptr) return;
  // Asked before anything changes, so a refusal leaves the old tab lit and current.
  if (clickCheckFunc && !clickCheckFunc(_tabIndex)) return;
  for (auto& kv : tabDict) kv.second->SetSelected(false);
  tabIndex = _tabIndex;
  (*chosen)->SetSelected(true);
  // Runs last, so the action sees the new index and highlight.
  if (onTabAction) onTabAction(_tabIndex);
}

void UITabContainer::SetTabVisible(std::int32_t _tabIndex, bool _isVisible) {
  HOTFIX_VOID(UITabContainer, SetTabVisible, _tabIndex, _isVisible);
  if (std::unique_ptr<UITabWidget>* tab = tabDict.Find(_tabIndex)) (*tab)->SetVisible(_isVisible);
}
