#pragma once
// A group of toggles numbered by the UIToggleValue on each, reporting the number of the toggle
// turned on. Whether the toggles exclude each other is the toolkit's grouping; the group only
// reacts to a toggle that turned on: its own sprite hidden, every other toggle's sprite shown.
#include <cstdint>

#include "core/util/hotfix_hook.h"
#include "engine/core/component.h"
#include "ui/widgets/toggle_group_core.h"

class UIToggleValue : public engine::Behaviour {
 public:
  std::int32_t index = 0;
};

class UIToggleGroup : public engine::Behaviour, public ToggleGroupCore<UIToggleValue> {
 public:
  UIToggleGroup() = default;
  UIToggleGroup(const UIToggleGroup& o) : engine::Behaviour(o) {
    HOTFIX_CTOR(UIToggleGroup, ctor_1, o);
  }

  // Registers the direct children's toggles once, then turns number 1 on. A number met twice
  // stops the registration there and leaves the group unregistered (it tries again on next use).
  void Init() {
    HOTFIX_VOID(UIToggleGroup, Init);
    RegisterToggles(this);
  }
  // Turns that toggle on with notification; an unknown number changes nothing.
  void SetToggle(std::int32_t _index) {
    HOTFIX_VOID(UIToggleGroup, SetToggle, _index);
    TurnOn(_index);
  }
  // The number of the first registered toggle that is on, or 0.
  std::int32_t GetToogleIndex() {
    HOTFIX_RET(UIToggleGroup, GetToogleIndex);
    Init();
    return FirstOn();
  }
  void OnToggleValueChange(engine::UIToggle* toggle) {
    HOTFIX_VOID(UIToggleGroup, OnToggleValueChange, toggle);
    React(toggle);
  }

  // The template reader's builders for "UIToggleGroup" and "UIToggleValue".
  static void RegisterTemplateComponent();

 protected:
  void Awake() override { Init(); }
};
