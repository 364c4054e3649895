/*
 * Checks the second group kind with toggles in mixed order, with a repeated number and with no
 * toggles. MakeGroup builds the children first, and the tests then compare toggle values, sprites
 * and reported numbers.
 */
#include "ui/widgets/wynd_toggle_group.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/ui/ui_widget.h"

namespace {

// Toggles first, the group last: a template builds the children before the group wakes.
WyndToggleGroup* MakeGroup(const std::vector<std::int32_t>& numbers, std::vector<engine::UIToggle*>* toggles) {
  engine::GameObject* root = engine::GameObject::Create("Group");
  for (std::int32_t n : numbers) {
    engine::GameObject* go = engine::GameObject::Create("Toggle" + std::to_string(n), root);
    go->AddComponent<engine::UISprite>();
    go->AddComponent<WyndToggleValue>()->index = n;
    toggles->push_back(go->AddComponent<engine::UIToggle>());
  }
  // A child with neither toggle nor number, which registration has to pass over.
  engine::GameObject::Create("NoToggle", root);
  return root->AddComponent<WyndToggleGroup>();
}

bool SpriteShown(engine::UIToggle* t) { return t->GetComponent<engine::UISprite>()->enabled(); }

TEST(WyndToggleGroupTest, TurnsNumberOneOnAtCreationAndReportsEachToggleTurnedOn) {
  std::vector<engine::UIToggle*> toggles;
  // The numbers differ from the child order, so number 1 sits at toggles[1]; a mix-up of number
  // and position would show.
  WyndToggleGroup* group = MakeGroup({2, 1, 3}, &toggles);
  // Nothing has been called on the group yet, so this shows that adding it was enough to register
  // and preselect.
  EXPECT_TRUE(toggles[1]->value());
  EXPECT_EQ(group->GetToogleIndex(), 1);
  EXPECT_FALSE(SpriteShown(toggles[1]));
  EXPECT_TRUE(SpriteShown(toggles[0]));

  std::vector<std::int32_t> chosen;
  group->OnValueChangeAction = [&](std::int32_t n) { chosen.push_back(n); };
  group->SetToggle(3);
  group->SetToggle(7);  // unknown: nothing
  EXPECT_EQ(chosen, (std::vector<std::int32_t>{3}));
  EXPECT_FALSE(SpriteShown(toggles[2]));
  EXPECT_TRUE(SpriteShown(toggles[1]));

  // Turning a toggle off is no choice: neither the sprites nor the action react.
  toggles[2]->Set(false, true);
  EXPECT_EQ(chosen.size(), 1u);
  EXPECT_FALSE(SpriteShown(toggles[2]));
  // The first registered toggle that is on counts, in registration order.
  toggles[1]->Set(false, true);
  EXPECT_EQ(group->GetToogleIndex(), 0);
  // Turned on without notification: the answer comes from the toggles' current state, not from the
  // last number reported. Both 3 and 2 end up on, and 2 wins as the earlier child although 3 was
  // turned on first.
  toggles[2]->Set(true, false);
  toggles[0]->Set(true, false);
  EXPECT_EQ(group->GetToogleIndex(), 2);
}

TEST(WyndToggleGroupTest, ARepeatedNumberEndsRegistrationWithoutAPreselection) {
  std::vector<engine::UIToggle*> toggles;
  WyndToggleGroup* group = MakeGroup({1, 2, 2}, &toggles);
  // Number 1 stays off as well, because the stop at the second 2 comes before the preselection.
  for (engine::UIToggle* t : toggles) EXPECT_FALSE(t->value());
  EXPECT_EQ(group->GetToogleIndex(), 0);
  std::vector<std::int32_t> chosen;
  group->OnValueChangeAction = [&](std::int32_t n) { chosen.push_back(n); };
  toggles[2]->Set(true, true);  // never registered
  toggles[1]->Set(true, true);
  group->SetToggle(1);
  // The second toggle numbered 2 reports nothing; the first one gives 2 and SetToggle gives 1, so
  // numbers registered before the repeat still work.
  EXPECT_EQ(chosen, (std::vector<std::int32_t>{2, 1}));
}

TEST(WyndToggleGroupTest, AGroupWithoutTogglesAnswersZero) {
  std::vector<engine::UIToggle*> toggles;
  WyndToggleGroup* group = MakeGroup({}, &toggles);
  // With no toggles every number is unknown, so this changes nothing.
  group->SetToggle(1);
  EXPECT_EQ(group->GetToogleIndex(), 0);
}

}  // namespace
