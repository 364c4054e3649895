/*
 * Drives the component with a manual clock and compares the sprite name after each frame. Covers
 * the plain cycle, switching off and on, and the cases with no names or no sprite.
 */
#include "ui/widgets/ui_sprite_change_anim.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/time/clock.h"
#include "engine/time/time.h"
#include "engine/ui/ui_widget.h"

namespace {

// Member initialisers run before the constructor body, so the object, sprite and component exist
// when the body sets the list and interval. No frame has run by then.
struct Cycling {
  Cycling() {
    anim->spriteNameList = {"a", "b", "c"};
    anim->changeTimeInterval = 1.0f;
  }
  engine::GameObject* go = engine::GameObject::Create("Light");
  engine::UISprite* sprite = go->AddComponent<engine::UISprite>();
  UISpriteChangeAnim* anim = go->AddComponent<UISpriteChangeAnim>();
  engine::ManualClock clock{0.5f};
  // The name after each frame, frames of half a second.
  std::vector<std::string> Run(int frames) {
    std::vector<std::string> out;
    for (int i = 0; i < frames; ++i) {
      clock.Step();
      out.push_back(sprite->spriteName);
    }
    return out;
  }
};

TEST(UISpriteChangeAnimTest, CyclesTheNamesAtTheIntervalFromTheFirstFrame) {
  Cycling c;
  // Half-second frames against a one-second interval hold each name for two frames; the seventh
  // frame wraps to the first name.
  EXPECT_EQ(c.Run(7), (std::vector<std::string>{"a", "a", "b", "b", "c", "c", "a"}));
}

TEST(UISpriteChangeAnimTest, DisablingShowsTheFirstNameAndEnablingRestartsAtOnce) {
  Cycling c;
  // The third frame has just shown "b", so the cycle is under way when it is disabled.
  c.Run(3);
  EXPECT_EQ(c.sprite->spriteName, "b");
  c.anim->SetEnable(false);
  EXPECT_EQ(c.sprite->spriteName, "a");
  EXPECT_EQ(c.Run(4), (std::vector<std::string>{"a", "a", "a", "a"}));
  // A foreign name shows that the first frame after enabling writes the sprite again, without
  // waiting out an interval.
  c.sprite->spriteName = "other";
  c.anim->SetEnable(true);
  EXPECT_EQ(c.Run(3), (std::vector<std::string>{"a", "a", "b"}));
}

TEST(UISpriteChangeAnimTest, AnEmptyListOrNoSpriteChangesNothing) {
  engine::GameObject* go = engine::GameObject::Create("Empty");
  auto* sprite = go->AddComponent<engine::UISprite>();
  sprite->spriteName = "keep";
  auto* anim = go->AddComponent<UISpriteChangeAnim>();
  auto* lonely = engine::GameObject::Create("NoSprite")->AddComponent<UISpriteChangeAnim>();
  lonely->spriteNameList = {"a"};
  engine::ManualClock clock{0.5f};
  clock.StepFrames(3);
  // Disabling normally writes the first name; with an empty list there is none, so "keep" must
  // survive.
  anim->SetEnable(false);
  lonely->SetEnable(false);
  EXPECT_EQ(sprite->spriteName, "keep");
}

}  // namespace
