#pragma once
// A numbered tab bar: tabs "Tab1Button" .. "Tab<n>Button" below the bar's object (or below a
// sub-path), one of them selected, each showing "SelectedSprite" or "NoSelectedSprite".
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "core/util/event.h"
#include "core/util/hotfix_hook.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"

class UITabWidget {
 public:
  // A click calls _onTabAction(_tabIndex) (with the click sound).
  UITabWidget(engine::GameObject* _parentGO, std::int32_t _tabIndex, std::function<void(std::int32_t)> _onTabAction);
  virtual ~UITabWidget() = default;
  UITabWidget(const UITabWidget&) = delete;
  UITabWidget& operator=(const UITabWidget&) = delete;

  void SetSelected(bool _value);
  void SetVisible(bool _isVisible);

 protected:
  engine::ObjectRef<engine::GameObject> parentGO;
  std::function<void(std::int32_t)> onTabAction;
  std::int32_t tabIndex = 0;
  engine::ObjectRef<engine::GameObject> selectedSprite;
  engine::ObjectRef<engine::GameObject> noSelectedSprite;
};

class UITabContainer {
 public:
  UITabContainer(engine::GameObject* _parentGO, std::function<void(std::int32_t)> _onTabAction, std::int32_t _tabTotalCnt,
                 const std::string& _path = "");
  UITabContainer(const UITabContainer&) = delete;
  UITabContainer& operator=(const UITabContainer&) = delete;

  // Nothing for an unknown tab or one the click check refuses; re-selecting runs the action again.
  void SelectTab(std::int32_t _tabIndex);
  std::int32_t GetCurTabIndex() const {
    HOTFIX_RET(UITabContainer, GetCurTabIndex);
    return tabIndex;
  }
  void SetClickCheckFunc(std::function<bool(std::int32_t)> _clickCheckFunc) {
    HOTFIX_VOID(UITabContainer, SetClickCheckFunc, _clickCheckFunc);
    clickCheckFunc = std::move(_clickCheckFunc);
  }
  // The selection stays, even on a hidden tab.
  void SetTabVisible(std::int32_t _tabIndex, bool _isVisible);

 private:
  engine::ObjectRef<engine::GameObject> parentGO;
  std::int32_t tabIndex = 1;
  std::function<void(std::int32_t)> onTabAction;
  SlotDictionary<std::int32_t, std::unique_ptr<UITabWidget>> tabDict;
  std::function<bool(std::int32_t)> clickCheckFunc;
  // Tab buttons outlive the bar when its screen drops it; their clicks then do nothing.
  std::shared_ptr<UITabContainer*> self_ = std::make_shared<UITabContainer*>(this);
};
