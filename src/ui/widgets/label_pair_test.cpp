/*
 * Covers the plain label pair and its sprite variant on real engine objects: filling, showing,
 * missing parts and copying.
 */
#include "ui/widgets/label_pair.h"

#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "ui/widgets/sprite_label_pair.h"

namespace {

TEST(LabelPairTest, RefreshFillsBothLabelsAndShowsAHiddenPair) {
  engine::GameObject* parent = engine::GameObject::Create("Pair");
  auto* title = engine::GameObject::Create("Title", parent)->AddComponent<engine::UILabel>();
  auto* value = engine::GameObject::Create("Value", parent)->AddComponent<engine::UILabel>();
  LabelPair pair(title, value, parent);
  // Hides the pair first, so that the active parent after Refresh can only come from Refresh
  // itself.
  pair.SetVisible(false);
  EXPECT_FALSE(parent->activeSelf());
  pair.Refresh("Attack", "120");
  EXPECT_TRUE(parent->activeSelf());
  EXPECT_EQ(pair.title()->text(), "Attack");
  EXPECT_EQ(pair.value()->text(), "120");
}

TEST(LabelPairTest, AMissingLabelOrParentIsSkipped) {
  auto* value = engine::GameObject::Create("Value")->AddComponent<engine::UILabel>();
  // With the title and the parent null, Refresh must still reach the value label.
  LabelPair pair(nullptr, value, nullptr);
  pair.Refresh("a", "b");
  EXPECT_EQ(value->text(), "b");
}

TEST(SpriteLabelPairTest, RefreshNamesTheSpriteAndSetsTheText) {
  engine::GameObject* go = engine::GameObject::Create("Cost");
  go->AddComponent<engine::UISprite>();
  engine::GameObject::Create("Label", go)->AddComponent<engine::UILabel>();
  // Given just the object, the pair finds the sprite on it and the label below it.
  SpriteLabelPair pair(go);
  pair.Refresh("CommonAtlas", "gold", "300");
  EXPECT_EQ(pair.sprite->spriteName, "gold");
  EXPECT_EQ(pair.label->text(), "300");

  // Copied by value; without a sprite only the text changes.
  SpriteLabelPair bare(nullptr, pair.label.Get());
  // The copy refers to the same label object, so its "5" shows up in pair. It has no sprite, so
  // pair's sprite stays "gold" and "gem" goes nowhere.
  SpriteLabelPair copy = bare;
  copy.Refresh("CommonAtlas", "gem", "5");
  EXPECT_EQ(pair.label->text(), "5");
  EXPECT_EQ(pair.sprite->spriteName, "gold");
}

}  // namespace
