#pragma once
// One tab of the fashion screens (and of the NPC fashion store): the tab's object is its button,
// and its "SelectedSprite" child shows while it is selected. Owned by its screen; main thread only.
#include <functional>

#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "item/stylish/stylish_ui_tool.h"

class StylishTypeWidget {
 public:
  StylishTypeWidget(engine::GameObject* _parentGO, eStylishTypeWidgetType _type, std::function<void(eStylishTypeWidgetType)> _onClick);

  void SetSelected(bool _selected);
  bool IsSelected() const;
  void SetVisible(bool _visible);
  bool IsVisible() const;
  // Moves the tab's object under another parent, keeping its local place.
  void SetParent(engine::GameObject* _parent);
  eStylishTypeWidgetType GetWidgetType() const { return widgetType; }
  engine::GameObject* GetGameObject() const { return parentGO.Get(); }

 private:
  engine::ObjectRef<engine::GameObject> parentGO;
  engine::ObjectRef<engine::GameObject> selectedSprite;
  eStylishTypeWidgetType widgetType = eStylishTypeWidgetType::eSTWT_None;
  std::function<void(eStylishTypeWidgetType)> onClick;
};
