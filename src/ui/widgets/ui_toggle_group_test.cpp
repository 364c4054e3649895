/*
 * Builds small groups of numbered toggles and checks the number preselected, the numbers reported,
 * the sprites shown, and what remains usable when a number occurs twice.
 */
#include "ui/widgets/ui_toggle_group.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/ui/ui_widget.h"

namespace {

// The group is added last, as a template builds children before the component wakes.
UIToggleGroup* MakeGroup(const std::vector<std::int32_t>& numbers, std::vector<engine::UIToggle*>* toggles) {
  engine::GameObject* root = engine::GameObject::Create("Group");
  for (std::int32_t n : numbers) {
    engine::GameObject* go = engine::GameObject::Create("Toggle" + std::to_string(n), root);
    go->AddComponent<engine::UISprite>();
    go->AddComponent<UIToggleValue>()->index = n;
    toggles->push_back(go->AddComponent<engine::UIToggle>());
  }
  return root->AddComponent<UIToggleGroup>();
}

TEST(UIToggleGroupTest, RegistersOnCreationPreselectsOneAndReportsTheChosenNumber) {
  std::vector<engine::UIToggle*> toggles;
  UIToggleGroup* group = MakeGroup({1, 2, 3}, &toggles);
  std::vector<std::int32_t> chosen;
  // Attached after the group woke, so the preselection of number 1 is not recorded in chosen.
  group->OnValueChangeAction = [&](std::int32_t n) { chosen.push_back(n); };
  EXPECT_EQ(group->GetToogleIndex(), 1);
  EXPECT_FALSE(toggles[0]->GetComponent<engine::UISprite>()->enabled());

  group->SetToggle(3);
  // No toggle carries 9, so chosen holds just the 3 from the call before.
  group->SetToggle(9);
  EXPECT_EQ(chosen, (std::vector<std::int32_t>{3}));
  EXPECT_TRUE(toggles[0]->GetComponent<engine::UISprite>()->enabled());
  EXPECT_FALSE(toggles[2]->GetComponent<engine::UISprite>()->enabled());
  toggles[2]->Set(false, true);  // turned off: no reaction
  EXPECT_EQ(chosen.size(), 1u);
  // No toolkit grouping is set up here, so choosing 3 did not turn number 1 off; it has to go off
  // too before the answer is 0.
  toggles[0]->Set(false, true);
  EXPECT_EQ(group->GetToogleIndex(), 0);
}

TEST(UIToggleGroupTest, ARepeatedNumberStopsRegistrationAndPreselectsNothing) {
  std::vector<engine::UIToggle*> toggles;
  // Registration takes 1 and the first 2, then stops at the second 2, before the step that turns
  // number 1 on.
  UIToggleGroup* group = MakeGroup({1, 2, 2}, &toggles);
  EXPECT_EQ(group->GetToogleIndex(), 0);
  group->SetToggle(1);
  EXPECT_TRUE(toggles[0]->value());
  // The third toggle was never registered: its change does not reach the group.
  std::vector<std::int32_t> chosen;
  // Set after SetToggle(1), so that choice does not appear in the list below.
  group->OnValueChangeAction = [&](std::int32_t n) { chosen.push_back(n); };
  toggles[2]->Set(true, true);
  toggles[1]->Set(true, true);
  EXPECT_EQ(chosen, (std::vector<std::int32_t>{2}));
}

}  // namespace
