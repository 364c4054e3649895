/*
 * Passes the group's public calls through their hotfix hooks to the shared ToggleGroupCore, which
 * holds the registration and reaction logic, and registers the template builders for the group and
 * its numbers.
 */
#include "ui/widgets/wynd_toggle_group.h"

#include "core/util/hotfix_hook.h"
#include "engine/core/game_object.h"
#include "engine/ui/ui_template.h"

void WyndToggleGroup::Init() {
  HOTFIX_VOID(WyndToggleGroup, Init);
  RegisterToggles(this);
}

void WyndToggleGroup::SetToggle(std::int32_t _index) {
  HOTFIX_VOID(WyndToggleGroup, SetToggle, _index);
  TurnOn(_index);
}

std::int32_t WyndToggleGroup::GetToogleIndex() {
  HOTFIX_RET(WyndToggleGroup, GetToogleIndex);
  // Registering here gives a group whose registration stopped at a repeated number another try
  // before it answers.
  Init();
  return FirstOn();
}

void WyndToggleGroup::OnToggleValueChange(engine::UIToggle* toggle) {
  HOTFIX_VOID(WyndToggleGroup, OnToggleValueChange, toggle);
  React(toggle);
}

void WyndToggleGroup::RegisterTemplateComponent() {
  HOTFIX_STATIC_VOID(WyndToggleGroup, RegisterTemplateComponent);
  engine::UITemplate::RegisterComponent("WyndToggleGroup", [](engine::GameObject* go, engine::UITemplateFields&) {
    go->AddComponent<WyndToggleGroup>();
  });
  engine::UITemplate::RegisterComponent("WyndToggleValue", [](engine::GameObject* go, engine::UITemplateFields& f) {
    // GetToogleIndex answers 0 for "none on", so a toggle left at number 0 could not be told apart
    // from that.
    f.Int("index", go->AddComponent<WyndToggleValue>()->index);
  });
}
