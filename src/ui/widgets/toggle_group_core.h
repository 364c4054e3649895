#pragma once
// What the two toggle groups share: toggles numbered by a value component on each (TValue with
// an int32 `index`), registered once from the group object's direct children, reporting the
// number of the toggle turned on.
#include <cstdint>
#include <functional>

#include "core/util/engine_extends.h"
#include "core/util/event.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/ui/ui_button.h"
#include "engine/ui/ui_widget.h"

template <class TValue>
class ToggleGroupCore {
 public:
  std::function<void(std::int32_t)> OnValueChangeAction;

 protected:
  // A number met twice stops the registration there and leaves the group unregistered; else the
  // toggle numbered 1 is turned on and the group counts as registered. Each toggle's change
  // reaches self->OnToggleValueChange.
  template <class Self>
  void RegisterToggles(Self* self) {
    if (isInited) return;
    engine::ObjectRef<Self> group(self);
    for (engine::UIToggle* toggle : EngineExtends::FindAllChildControls<engine::UIToggle>(self->gameObject())) {
      const TValue* value = toggle->template GetComponent<TValue>();
      const std::int32_t index = value != nullptr ? value->index : 0;
      if (toggleDict.ContainsKey(index)) return;
      toggleDict.Add(index, toggle);
      engine::ObjectRef<engine::UIToggle> ref(toggle);
      toggle->onChange.Clear();
      toggle->onChange.Add([group, ref] {
        if (Self* g = group.Get()) g->OnToggleValueChange(ref.Get());
      });
    }
    self->SetToggle(1);
    isInited = true;
  }

  void TurnOn(std::int32_t _index) {
    const engine::ObjectRef<engine::UIToggle>* toggle = toggleDict.Find(_index);
    if (toggle != nullptr && *toggle) (*toggle)->Set(true, true);
  }

  std::int32_t FirstOn() const {
    for (const auto& [index, toggle] : toggleDict) {
      if (toggle && toggle->value()) return index;
    }
    return 0;
  }

  // The chosen toggle's own sprite hidden, every other one's shown; then the number reported.
  void React(engine::UIToggle* toggle) {
    if (toggle == nullptr || !toggle->value()) return;
    std::int32_t chosen = 0;
    for (const auto& [index, t] : toggleDict) {
      if (!t) continue;
      if (t.Get() == toggle) chosen = index;
      if (auto* sprite = t->template GetComponent<engine::UISprite>()) sprite->SetEnabled(t.Get() != toggle);
    }
    if (toggle->value() && OnValueChangeAction) OnValueChangeAction(chosen);
  }

  SlotDictionary<std::int32_t, engine::ObjectRef<engine::UIToggle>> toggleDict;
  bool isInited = false;
};
