#include "ui/widgets/ui_toggle_group.h"

#include "core/util/engine_extends.h"
#include "engine/core/game_object.h"
#include "engine/ui/ui_template.h"
#include "engine/ui/ui_widget.h"

void UIToggleGroup::Init() {
  if (isInited) return;
  engine::ObjectRef<UIToggleGroup> self(this);
  for (engine::UIToggle* toggle : EngineExtends::FindAllChildControls<engine::UIToggle>(gameObject())) {
    const UIToggleValue* value = toggle->GetComponent<UIToggleValue>();
    const std::int32_t index = value != nullptr ? value->index : 0;
    if (toggleDict.ContainsKey(index)) return;
    toggleDict.Add(index, toggle);
    engine::ObjectRef<engine::UIToggle> ref(toggle);
    toggle->onChange.Clear();
    toggle->onChange.Add([self, ref] {
      if (UIToggleGroup* group = self.Get()) group->OnToggleValueChange(ref.Get());
    });
  }
  SetToggle(1);
  isInited = true;
}

void UIToggleGroup::SetToggle(std::int32_t _index) {
  const engine::ObjectRef<engine::UIToggle>* toggle = toggleDict.Find(_index);
  if (toggle != nullptr && *toggle) (*toggle)->Set(true, true);
}

std::int32_t UIToggleGroup::GetToogleIndex() {
  Init();
  for (const auto& [index, toggle] : toggleDict) {
    if (toggle && toggle->value()) return index;
  }
  return 0;
}

void UIToggleGroup::OnToggleValueChange(engine::UIToggle* toggle) {
  if (toggle == nullptr || !toggle->value()) return;
  std::int32_t chosen = 0;
  for (const auto& [index, t] : toggleDict) {
    if (!t) continue;
    if (t.Get() == toggle) chosen = index;
    if (auto* sprite = t->GetComponent<engine::UISprite>()) sprite->SetEnabled(t.Get() != toggle);
  }
  if (toggle->value() && OnValueChangeAction) OnValueChangeAction(chosen);
}

void UIToggleGroup::RegisterTemplateComponent() {
  engine::UITemplate::RegisterComponent("UIToggleGroup", [](engine::GameObject* go, engine::UITemplateFields&) {
    go->AddComponent<UIToggleGroup>();
  });
  engine::UITemplate::RegisterComponent("UIToggleValue", [](engine::GameObject* go, engine::UITemplateFields& f) {
    f.Int("index", go->AddComponent<UIToggleValue>()->index);
  });
}
