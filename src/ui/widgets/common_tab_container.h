#pragma once
// A row of tab buttons found by name ("TabButton1", "TabButton2" ... below the row's object),
// one of them selected; the row can grow by cloning its first button.
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "core/util/hotfix_hook.h"
#include "engine/core/game_object.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/ui/ui_grid.h"
#include "engine/ui/ui_widget.h"

class CommonTabButton {
 public:
  // A click plays the click sound and calls _onSelect(_index).
  CommonTabButton(engine::GameObject* _parentGO, std::int32_t _index, std::function<void(std::int32_t)> _onSelect,
                  std::function<void(engine::GameObject*, bool)> _onSetSelectAction = nullptr);
  CommonTabButton(const CommonTabButton&) = delete;
  CommonTabButton& operator=(const CommonTabButton&) = delete;

  void SetSelect(bool value);
  void SetRedpoint(bool value);
  void SetVisible(bool value);
  // Active in the scene.
  bool IsVisible() const;
  engine::GameObject* GetRootObject() const {
    HOTFIX_RET(CommonTabButton, GetRootObject);
    return parentGO.Get();
  }
  std::int32_t GetIndex() const {
    HOTFIX_RET(CommonTabButton, GetIndex);
    return index;
  }

 private:
  engine::ObjectRef<engine::GameObject> parentGO;
  engine::ObjectRef<engine::GameObject> selected;
  engine::ObjectRef<engine::GameObject> unselected;
  engine::ObjectRef<engine::GameObject> redpoint;
  std::int32_t index = 0;
  std::function<void(std::int32_t)> onSelect;
  std::function<void(engine::GameObject*, bool)> onSetSelectAction;
};

class CommonTabContainer {
 public:
  using Refresher = std::function<void(std::int32_t, engine::GameObject*)>;

  CommonTabContainer(engine::GameObject* _parentGO, std::function<void(std::int32_t)> _onSelect,
                     std::function<bool(std::int32_t)> _isSelectable = nullptr);
  CommonTabContainer(const CommonTabContainer&) = delete;
  CommonTabContainer& operator=(const CommonTabContainer&) = delete;

  // Nothing when isSelectable refuses; otherwise marks the tab and reports it.
  void OnSelectButton(std::int32_t selectIndex);
  // Only a different index (or forceSelect) selects.
  void Select(std::int32_t _index, bool forceSelect = false);
  void SetIndex(std::int32_t _index);
  std::int32_t GetIndex() const;
  CommonTabButton* GetTabButton(std::int32_t _index) const;
  std::int32_t GetTabCount() const {
    HOTFIX_RET(CommonTabContainer, GetTabCount);
    return static_cast<std::int32_t>(buttons.size());
  }
  // customRefresher(i, root) for every tab whose root is active.
  void Refresh(const Refresher& customRefresher);
  // count tabs shown (cloning the first as needed), the rest hidden; the marks follow the index.
  void Refresh(std::int32_t count, const Refresher& customRefresher);
  void RefreshWithTabButton(const std::function<void(std::int32_t, CommonTabButton*)>& refreshFunc);
  // Stops the panel's spring, then places it.
  void ScrollTo(engine::Vector3 position, engine::Vector2 offset);

 private:
  std::unique_ptr<CommonTabButton> MakeTab(engine::GameObject* go, std::int32_t i);

  engine::ObjectRef<engine::GameObject> parentGO;
  std::vector<std::unique_ptr<CommonTabButton>> buttons;
  std::function<void(std::int32_t)> onSelect;
  std::function<bool(std::int32_t)> isSelectable;
  engine::ObjectRef<engine::UIPanel> panel;
  engine::ObjectRef<engine::UIGrid> grid;
  engine::ObjectRef<engine::UITable> table;
  std::int32_t index = -1;
  // The tab buttons' clicks reach the row only while it lives.
  std::shared_ptr<CommonTabContainer*> self_ = std::make_shared<CommonTabContainer*>(this);
};
