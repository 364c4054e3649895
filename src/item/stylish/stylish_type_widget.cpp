/*
 * Wires one tab's objects to its owner: a click on the tab's button passes the stored tab type to
 * the owner's callback, and the owner answers through the setters. Each later call fetches the
 * object from its reference again, so a null one makes a setter do nothing and a query return
 * false.
 */
#include "item/stylish/stylish_type_widget.h"

#include "core/util/engine_extends.h"
#include "engine/core/transform.h"
#include "ui/dialog/ui_logic_tool_mgr.h"

StylishTypeWidget::StylishTypeWidget(engine::GameObject* _parentGO, eStylishTypeWidgetType _type,
                                     std::function<void(eStylishTypeWidgetType)> _onClick)
    : parentGO(_parentGO), widgetType(_type), onClick(std::move(_onClick)) {
  if (_parentGO == nullptr) return;
  selectedSprite = EngineExtends::FindChildWithPath(_parentGO, "SelectedSprite");
  // The handler captures this, so the widget must stay alive at the same address while the button
  // can still fire.
  UILogicToolMgr::Instance().SetButtonEvent(_parentGO, "", [this] {
    if (onClick) onClick(widgetType);
  });
}

void StylishTypeWidget::SetSelected(bool _selected) {
  if (engine::GameObject* go = selectedSprite.Get()) go->SetActive(_selected);
}

bool StylishTypeWidget::IsSelected() const {
  const engine::GameObject* go = selectedSprite.Get();
  return go != nullptr && go->activeSelf();
}

void StylishTypeWidget::SetVisible(bool _visible) {
  if (engine::GameObject* go = parentGO.Get()) go->SetActive(_visible);
}

bool StylishTypeWidget::IsVisible() const {
  const engine::GameObject* go = parentGO.Get();
  return go != nullptr && go->activeSelf();
}

void StylishTypeWidget::SetParent(engine::GameObject* _parent) {
  engine::GameObject* go = parentGO.Get();
  if (go == nullptr || _parent == nullptr || go->parent() == _parent) return;
  go->transform()->SetParent(_parent->transform(), false);
}
