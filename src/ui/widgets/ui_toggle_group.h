#pragma once
// A group of toggles numbered by the UIToggleValue on each, reporting the number of the toggle
// turned on. Whether the toggles exclude each other is the toolkit's grouping; the group only
// reacts to a toggle that turned on: its own sprite hidden, every other toggle's sprite shown.
#include <cstdint>
#include <functional>

#include "core/util/event.h"
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/ui/ui_button.h"

class UIToggleValue : public engine::Behaviour {
 public:
  std::int32_t index = 0;
};

class UIToggleGroup : public engine::Behaviour {
 public:
  std::function<void(std::int32_t)> OnValueChangeAction;

  UIToggleGroup() = default;
  UIToggleGroup(const UIToggleGroup& o) : engine::Behaviour(o) {}

  // Registers the direct children's toggles once, then turns number 1 on. A number met twice
  // stops the registration there and leaves the group unregistered (it tries again on next use).
  void Init();
  // Turns that toggle on with notification; an unknown number changes nothing.
  void SetToggle(std::int32_t _index);
  // The number of the first registered toggle that is on, or 0.
  std::int32_t GetToogleIndex();
  void OnToggleValueChange(engine::UIToggle* toggle);

  // The template reader's builders for "UIToggleGroup" and "UIToggleValue".
  static void RegisterTemplateComponent();

 protected:
  void Awake() override { Init(); }

 private:
  SlotDictionary<std::int32_t, engine::ObjectRef<engine::UIToggle>> toggleDict;
  bool isInited = false;
};
