/*
 * Steps a manual clock frame by frame and checks where an anchored object lands against the
 * screen, against a widget and once disabled.
 */
#include "engine/ui/ui_anchor.h"

#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/core/screen.h"
#include "engine/core/world.h"
#include "engine/core/transform.h"
#include "engine/time/clock.h"
#include "engine/ui/ui_template.h"
#include "engine/ui/ui_widget.h"

namespace {

TEST(UIAnchor, PlacesItsObjectEachFrameBesideTheScreenOrItsTargetUntilDisabled) {
  engine::ManualClock clock{0.1f};
  engine::Screen::SetResolution(1600, 900);
  engine::GameObject* root = engine::GameObject::Create("Root");
  engine::GameObject* go = engine::UITemplate::Instantiate(
      R"({"name": "Bar", "components": [{"type": "UIAnchor", "side": "Top", "pixelOffset": [0, -10]}]})", root,
      "test");
  ASSERT_NE(go, nullptr);
  auto* anchor = go->GetComponent<engine::UIAnchor>();
  clock.Step();
  // Half the height of 900 is 450, and the offset of -10 brings it to 440.
  EXPECT_EQ(go->transform()->position(), engine::Vector3(0, 440, 0));
  anchor->side = engine::UIAnchor::Side::TopLeft;
  clock.Step();
  // Half the width of 1600 to the left; y is unchanged because both sides use the upper edge.
  EXPECT_EQ(go->transform()->position(), engine::Vector3(-800, 440, 0));

  // Beside a widget: its rectangle's top-left corner.
  engine::GameObject* button = engine::GameObject::Create("Mail");
  button->transform()->SetParent(root->transform(), false);
  button->transform()->SetLocalPosition({100, 200, 0});
  auto* sprite = button->AddComponent<engine::UISprite>();
  sprite->SetWidth(40);
  sprite->SetHeight(20);
  anchor->target = button->transform();
  anchor->pixelOffset = {380, 10};
  clock.Step();
  // The 40 x 20 sprite around (100, 200) has its top-left corner at (80, 210); the offset of (380,
  // 10) makes it (460, 220).
  EXPECT_EQ(go->transform()->position(), engine::Vector3(100 - 20 + 380, 200 + 10 + 10, 0));

  anchor->SetEnabled(false);
  go->transform()->SetLocalPosition({0, 520, 0});
  clock.Step();
  EXPECT_EQ(go->transform()->localPosition(), engine::Vector3(0, 520, 0));
  engine::DestroyImmediate(root);
  // Runs one more frame after the anchor and its target were destroyed with their root.
  clock.Step();
}

}  // namespace
