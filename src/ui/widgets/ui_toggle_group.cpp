/*
 * Registers the template builders for the toggle group and for the number each toggle carries.
 */
#include "ui/widgets/ui_toggle_group.h"
#include "core/util/hotfix_hook.h"

#include "engine/core/game_object.h"
#include "engine/ui/ui_template.h"

void UIToggleGroup::RegisterTemplateComponent() {
  HOTFIX_STATIC_VOID(UIToggleGroup, RegisterTemplateComponent);
  engine::UITemplate::RegisterComponent("UIToggleGroup", [](engine::GameObject* go, engine::UITemplateFields&) {
    go->AddComponent<UIToggleGroup>();
  });
  engine::UITemplate::RegisterComponent("UIToggleValue", [](engine::GameObject* go, engine::UITemplateFields& f) {
    // The group reads this number while registering, so it must be set before the group wakes.
    f.Int("index", go->AddComponent<UIToggleValue>()->index);
  });
}
