#pragma once
// The second toggle group kind: toggles numbered by the WyndToggleValue on each, the same rules
// as UIToggleGroup (one registration, number 1 turned on, a repeated number stops it).
#include <cstdint>

#include "core/util/hotfix_hook.h"
#include "engine/core/component.h"
#include "ui/widgets/toggle_group_core.h"

class WyndToggleValue : public engine::Behaviour {
 public:
  std::int32_t index = 0;
};

class WyndToggleGroup : public engine::Behaviour, public ToggleGroupCore<WyndToggleValue> {
 public:
  WyndToggleGroup() = default;
  WyndToggleGroup(const WyndToggleGroup& o) : engine::Behaviour(o) {
    HOTFIX_CTOR(WyndToggleGroup, ctor_1, o);
  }

  void Init();
  void SetToggle(std::int32_t _index);
  std::int32_t GetToogleIndex();
  void OnToggleValueChange(engine::UIToggle* toggle);

  // The template reader's builders for "WyndToggleGroup" and "WyndToggleValue".
  static void RegisterTemplateComponent();

 protected:
  void Awake() override { Init(); }
};
