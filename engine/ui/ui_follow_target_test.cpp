#include "engine/ui/ui_follow_target.h"

#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/core/screen.h"
#include "engine/core/transform.h"
#include "engine/render/camera.h"
#include "engine/time/clock.h"
#include "engine/ui/ui_camera.h"
#include "engine/ui/ui_template.h"

namespace {

// A world camera at the origin looking along +z, a UI camera whose units are half pixels, and a
// name badge from a template that follows a head.
class UIFollowTargetTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::Screen::SetResolution(1000, 500);
    engine::GameObject* cameraGO = engine::GameObject::Create("Main Camera");
    camera = cameraGO->AddComponent<engine::Camera>();
    engine::GameObject* uiRoot = engine::GameObject::Create("UI Root");
    uiRoot->transform()->SetLocalScale({0.5f, 0.5f, 0.5f});
    uiRoot->AddComponent<engine::UICamera>();
    head = engine::GameObject::Create("HEAD");
    badge = engine::UITemplate::Instantiate(
        R"({"name": "PlayerTitle", "components": [{"type": "UIFollowTarget", "offset": [0, 16]}],
            "children": [{"name": "Label"}, {"name": "TitleSprite", "active": false}]})",
        uiRoot, "test");
    ASSERT_NE(badge, nullptr);
    follow = badge->GetComponent<engine::UIFollowTarget>();
    ASSERT_NE(follow, nullptr);
    follow->gameCamera = camera;
    follow->target = head->transform();
  }
  void TearDown() override { engine::Screen::SetResolution(1920, 1080); }

  engine::GameObject* Child(const char* name) { return badge->transform()->Find(name)->gameObject(); }

  engine::ManualClock clock{0.1f};
  engine::Camera* camera = nullptr;
  engine::GameObject* head = nullptr;
  engine::GameObject* badge = nullptr;
  engine::UIFollowTarget* follow = nullptr;
};

TEST_F(UIFollowTargetTest, TheBadgeStandsAtTheHeadsScreenPointPlusItsOffsetAndMovesWithIt) {
  struct Case {
    engine::Vector3 head;
    engine::Vector2 screen;  // where the head shows
  };
  // Orthographic size 5 over a 2:1 screen: ten units across, five up.
  camera->orthographic = true;
  const Case cases[] = {{{0, 0, 10}, {500, 250}}, {{5, 0, 10}, {750, 250}}, {{-10, -5, 3}, {0, 0}}};
  for (const Case& c : cases) {
    head->transform()->SetPosition(c.head);
    clock.Step();
    const engine::Vector2 at = engine::UIFollowTarget::ScreenPointOf(*badge);
    EXPECT_NEAR(at.x, c.screen.x, 1e-3) << c.head.x;
    // The offset is in the parent's units: the root's half pixels under a camera of half pixels.
    EXPECT_NEAR(at.y, c.screen.y + 16.0f, 1e-3) << c.head.x;
    EXPECT_TRUE(follow->isVisible());
    EXPECT_TRUE(Child("Label")->activeSelf());
  }
}

TEST_F(UIFollowTargetTest, BehindTheCameraOrOffTheScreenTheChildrenHideAndOnlyThoseComeBack) {
  head->transform()->SetPosition({0, 0, 10});
  clock.Step();
  const engine::Vector2 before = engine::UIFollowTarget::ScreenPointOf(*badge);
  for (const engine::Vector3 away : {engine::Vector3(0, 0, -4), engine::Vector3(100, 0, 10)}) {
    head->transform()->SetPosition(away);
    clock.Step();
    EXPECT_FALSE(follow->isVisible());
    EXPECT_FALSE(Child("Label")->activeSelf());
    // Left where it was last seen.
    EXPECT_NEAR(engine::UIFollowTarget::ScreenPointOf(*badge).x, before.x, 1e-3);
    // A child its owner switches on meanwhile stays hidden while the head is away.
    Child("TitleSprite")->SetActive(true);
    clock.Step();
    EXPECT_FALSE(Child("TitleSprite")->activeSelf());
    head->transform()->SetPosition({0, 0, 10});
    clock.Step();
    EXPECT_TRUE(follow->isVisible());
    EXPECT_TRUE(Child("Label")->activeSelf());
    EXPECT_TRUE(Child("TitleSprite")->activeSelf());
    Child("TitleSprite")->SetActive(false);
  }
  // Hidden by its owner before the head leaves, the sprite stays hidden when it comes back.
  head->transform()->SetPosition({0, 0, -4});
  clock.Step();
  head->transform()->SetPosition({0, 0, 10});
  clock.Step();
  EXPECT_TRUE(Child("Label")->activeSelf());
  EXPECT_FALSE(Child("TitleSprite")->activeSelf());
}

TEST_F(UIFollowTargetTest, WithoutACameraOfItsOwnItFollowsThroughTheMainCamera) {
  follow->gameCamera = nullptr;
  camera->gameObject()->SetTag("MainCamera");
  camera->orthographic = true;
  head->transform()->SetPosition({5, 0, 10});
  clock.Step();
  EXPECT_NEAR(engine::UIFollowTarget::ScreenPointOf(*badge).x, 750.0f, 1e-3);
}

}  // namespace
