/*
 * Drives the rig with simulated input at 60 frames a second and reads back the pivot, the wanted
 * zoom and the fade list. With the player at the origin the camera rests at (0, 5, -8) and the
 * pivot at (0, 0, 0). Input and cursor state lives outside the fixture, so buttons, the key and
 * the cursor are put back at the end.
 */
#include "world/camera/top_down_camera.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/time/clock.h"
#include "mainui/hud/screen_shake.h"

namespace {

// The camera 5 up and 8 behind a pivot that follows a player at the origin.
class TopDownCameraTest : public ::testing::Test {
 protected:
  void SetUp() override {
    player = engine::GameObject::Create("Player");
    player->AddComponent<engine::BoxCollider>();  // the target's own collider never fades
    cameraGo = engine::GameObject::Create("Camera");
    cameraGo->AddComponent<engine::Camera>();
    rig = cameraGo->AddComponent<TopDownCamera>();
    rig->height = 5.0f;
    rig->depth = 8.0f;
    rig->target = player->transform();
    // Two frames: the rig's Start has to build the pivot, and the pivot's own Start then has to
    // place it and add the shake component.
    clock.Step();
    clock.Step();
    ASSERT_NE(rig->controller.Get(), nullptr);
  }
  void TearDown() override {
    // The camera hangs under the pivot and goes with it, while the pan helper is an object of its
    // own.
    if (CameraParent* p = rig->controller.Get()) {
      if (engine::GameObject* h = p->panHelper.Get()) engine::World::Instance().DestroyNow(h);
      engine::World::Instance().DestroyNow(p->gameObject());
    }
    for (engine::GameObject* go : {player, wall}) {
      if (go != nullptr) engine::World::Instance().DestroyNow(go);
    }
    engine::Cursor::SetVisible(true);
  }
  engine::Transform* Pivot() const { return rig->controller.Get()->transform(); }

  engine::ManualClock clock{1.0f / 60.0f};
  engine::GameObject* player = nullptr;
  engine::GameObject* cameraGo = nullptr;
  engine::GameObject* wall = nullptr;
  TopDownCamera* rig = nullptr;
};

TEST_F(TopDownCameraTest, TheWheelZoomsInTenthsOfTheRangeAndStaysInsideIt) {
  // The zoom starts at 6.5, the middle of 3 to 10, and moves by 0.7, so the first step gives 7.2.
  // The fifth reaches 10 and the sixth stays there.
  struct Step {
    float scroll;
    float zoom;
  } steps[] = {{-1, 7.2f}, {-1, 7.9f}, {-1, 8.6f}, {-1, 9.3f}, {-1, 10.0f}, {-1, 10.0f}, {1, 9.3f}};
  for (const Step& s : steps) {
    engine::Input::ScrollMouse({0, s.scroll});
    clock.Step();
    EXPECT_NEAR(rig->targetZoom, s.zoom, 1e-4f);
  }
  // Nine steps of 0.7 lead from 9.3 to 3; the other three push against the lower limit.
  for (int i = 0; i < 12; ++i) {
    engine::Input::ScrollMouse({0, 1});
    clock.Step();
    EXPECT_GE(rig->targetZoom, 3.0f);
  }
  EXPECT_NEAR(rig->targetZoom, 3.0f, 1e-4f);
}

TEST_F(TopDownCameraTest, AnObstructionFadesOutAndBackInOverAThirdOfASecond) {
  wall = engine::GameObject::Create("Wall");
  // Halfway between the camera and the pivot, so the ray must cross it.
  wall->transform()->SetPosition({0, 2.5f, -4});
  wall->AddComponent<engine::BoxCollider>();
  auto* renderer = wall->AddComponent<engine::Renderer>();
  auto material = std::make_shared<engine::Material>();
  // An alpha other than 1 shows that the fade returns to the material's own value.
  material->SetColor(TopDownCamera::kColorProperty, {1, 1, 1, 0.8f});
  renderer->SetSharedMaterial(material);
  clock.Step();
  ASSERT_EQ(rig->obstructiveObjects.size(), 1u);  // the wall, not the player
  auto alpha = [&] { return renderer->materials().front()->GetColor(TopDownCamera::kColorProperty).a; };
  // Longer than the third of a second a full fade takes at fadeSpeed 3.
  clock.StepSeconds(0.5f);
  EXPECT_NEAR(alpha(), 0.1f, 1e-4f);

  wall->transform()->SetPosition({40, 0, 40});
  int frames = 0;
  while (!rig->obstructiveObjects.empty() && frames < 100) {
    clock.Step();
    ++frames;
    if (!rig->obstructiveObjects.empty()) {
      // Checked while the entry is listed, since the step that drops it also restores 0.8.
      EXPECT_LT(alpha(), 0.8f);
    }
  }
  // tValue rises by 3 / 60 = 0.05 a frame, so 20 frames lead from 0 to 1. The margin covers
  // rounding and the frame that finds the wall gone.
  EXPECT_NEAR(frames, 20, 3);  // 1 / fadeSpeed seconds
  EXPECT_FLOAT_EQ(alpha(), 0.8f);
}

TEST_F(TopDownCameraTest, PanningThenTheRightButtonReturnsToThePlayerWithin1cm) {
  // The mouse is in place a frame before the press, so the drag does not begin with a jump.
  engine::Input::SetMousePosition({400, 300});
  clock.Step();
  engine::Input::SetMouseButton(2, true);
  clock.Step();
  EXPECT_FALSE(rig->controller.Get()->trackPlayer);
  EXPECT_FALSE(engine::Cursor::visible());
  for (int i = 0; i < 30; ++i) {
    // The last position is 400 - 20 * 29 = -180, a drag of 580 pixels to the left.
    engine::Input::SetMousePosition({400.0f - 20.0f * static_cast<float>(i), 300});
    clock.Step();
  }
  engine::Input::SetMouseButton(2, false);
  clock.Step();
  EXPECT_TRUE(engine::Cursor::visible());
  EXPECT_GT(engine::Vector3::Distance(Pivot()->position(), player->transform()->position()), 1.0f);

  engine::Input::SetMouseButton(1, true);
  clock.Step();
  engine::Input::SetMouseButton(1, false);
  CameraParent* parent = rig->controller.Get();
  EXPECT_TRUE(parent->trackPlayer);
  EXPECT_EQ(parent->panHelper.Get(), nullptr);
  int frames = 0;
  // The bound keeps a pivot that fails to arrive from hanging the test.
  while (parent->returning && frames < 2000) {
    EXPECT_EQ(parent->smoothTime, 30.0f);
    clock.Step();
    ++frames;
  }
  EXPECT_FALSE(parent->returning);
  EXPECT_GT(frames, 10);  // slow smoothing, not a jump
  EXPECT_LE(engine::Vector3::Distance(Pivot()->position(), player->transform()->position()), 0.01f);
  EXPECT_EQ(parent->smoothTime, 0.3f);
}

TEST_F(TopDownCameraTest, ARightDragTurnsThePivotAndItCoastsToAStop) {
  const float yaw0 = Pivot()->eulerAngles().y;
  engine::Input::SetMousePosition({400, 300});
  engine::Input::SetMouseButton(1, true);
  clock.Step();
  for (int i = 1; i <= 10; ++i) {
    engine::Input::SetMousePosition({400.0f + 10.0f * static_cast<float>(i), 300});
    clock.Step();
  }
  engine::Input::SetMouseButton(1, false);
  clock.Step();
  const float released = Pivot()->eulerAngles().y;
  EXPECT_NE(released, yaw0);
  clock.Step();
  EXPECT_NE(Pivot()->eulerAngles().y, released);  // inertia
  // Each frame keeps 1 - 5 / 60, about 0.917, of the speed, so after 300 frames almost nothing is
  // left.
  clock.StepSeconds(5.0f);
  const float rest = Pivot()->eulerAngles().y;
  clock.Step();
  EXPECT_NEAR(Pivot()->eulerAngles().y, rest, 1e-3f);
}

TEST_F(TopDownCameraTest, PAsksThePivotForAScreenShakeOfTheCamerasIntensity) {
  // Set after the pivot has started; it still counts, since the shake gets its intensity from the
  // rig through a callback.
  rig->intensity = 0.25f;
  engine::Input::SetKey(static_cast<engine::KeyCode>('p'), true);
  clock.Step();
  auto* shake = rig->controller.Get()->gameObject()->GetComponent<ScreenShake>();
  ASSERT_NE(shake, nullptr);
  EXPECT_TRUE(shake->screenShake);
  clock.Step();
  EXPECT_NEAR(shake->shakeIntensity, 0.15f, 1e-5f);
  engine::Input::SetKey(static_cast<engine::KeyCode>('p'), false);
}

}  // namespace
