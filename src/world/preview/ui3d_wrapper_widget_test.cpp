/*
 * Drives the wrapper with real drag events, button presses and clock steps, and reads the result
 * as the yaw of a box on the stage. The fixture builds a UI camera, a collider to drag on and the
 * stage; each test creates its own wrapper and opens it before putting the box there. Expected
 * angles follow from 1000 degrees per drag unit and 200 degrees a second.
 */
#include "world/preview/ui3d_wrapper_widget.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

#include "assets/path/asset_bundles_utility.h"
#include "core/loop/game_mgr.h"
#include "engine/core/math.h"
#include "engine/core/transform.h"
#include "engine/time/clock.h"
#include "engine/time/frame_driver.h"
#include "engine/ui/ui_camera.h"
#include "engine/ui/ui_widget.h"
#include "world/preview/input_drag_events.h"
#include "tests/support/source_tree.h"

namespace {

// A stage whose model is one plain box.
class BoxStage : public UI3dBaseWidget {
 public:
  BoxStage() : UI3dBaseWidget("Component/UI3DPos", "PlayerPetObjectPos") {}
  // Sets modelGO directly, which stands in for loading a model.
  void Put() { modelGO = engine::GameObject::Create("Box", parentGO.Get()); }
};

class UI3dWrapperWidgetTest : public ::testing::Test {
 protected:
  void SetUp() override {
    const std::string dir = testsupport::SourceDir().string();
    AssetBundles::AssetBundleManager::SetSimulateAssetBundleFolder(std::string(dir) + "/content");
    // Connects the frame driver to the game loop event, so that a clock step reaches the turn
    // control's Run.
    engine::FrameDriver::Instance().update.Add([] { GameMgr::Instance().OnRunAction.Invoke(); });
    engine::GameObject* uiRoot = engine::GameObject::Create("UI Root");
    uiRoot->AddComponent<engine::UICamera>();
    collider = engine::GameObject::Create("TurnArea", uiRoot);
    // The area is small enough that the point called centre hits it and the one called corner
    // misses.
    collider->AddComponent<engine::UIWidget>()->SetDimensions(200, 200);
    collider->AddComponent<engine::UICollider>();
    stage = std::make_unique<BoxStage>();
    ASSERT_NE(stage->GetStageGameObject(), nullptr);
  }
  void TearDown() override { AssetBundles::AssetBundleManager::SetSimulateAssetBundleFolder(std::nullopt); }

  float Yaw() const {
    // Gives a signed angle, so a turn to 340 degrees reads as -20.
    return engine::Mathf::DeltaAngle(0, stage->GetModelGameObject()->transform()->eulerAngles().y);
  }
  // Leaves the drag open; EndDrag is separate so that a test can look at the state in between.
  static void Drag(engine::Vector3 at, float deltaX) {
    InputDragEvents& drags = InputDragEvents::Instance();
    drags.OnDragStartAction.Invoke(at);
    drags.OnDraggingAction.Invoke(at, deltaX, 0);
  }
  static void EndDrag() { InputDragEvents::Instance().OnDragEndAction.Invoke(engine::Vector3()); }

  engine::ManualClock clock{0.1f};
  engine::GameObject* collider = nullptr;
  std::unique_ptr<BoxStage> stage;
  const engine::Vector3 centre{960, 540, 0};
  const engine::Vector3 corner{10, 10, 0};
};

TEST_F(UI3dWrapperWidgetTest, TheStageFollowsTheScreensOpenAndCloseAndOnlyOpenWrappersListen) {
  UI3dWrapperWidget wrapper(stage.get(), collider);
  EXPECT_FALSE(stage->IsVisible());
  wrapper.OnPreOpen();
  EXPECT_TRUE(stage->IsVisible());
  stage->Put();
  Drag(centre, 0.01f);
  // 1000 * 0.01 gives 10 degrees.
  EXPECT_NEAR(Yaw(), 10, 1e-3);
  EndDrag();
  wrapper.OnPreClose();
  EXPECT_FALSE(stage->IsVisible());
  // Closing clears the stage as well as hiding it.
  EXPECT_EQ(stage->GetModelGameObject(), nullptr);
  EXPECT_FALSE(wrapper.IsRotate());
  // The closed wrapper has left the events, so even a drag on the collider must not start a turn.
  Drag(centre, 0.01f);
  EXPECT_FALSE(wrapper.IsRotate());
}

TEST_F(UI3dWrapperWidgetTest, ADragTurnsTheModelOnlyWhenItStartsOnTheCollider) {
  const struct {
    const char* name;
    bool withCollider;
    engine::Vector3 start;
    // Where the drag counts, 1000 * -0.02 gives -20 degrees; elsewhere the box stays at 0.
    float yaw;
  } cases[] = {
      {"on the collider", true, {960, 540, 0}, -20},
      {"outside the collider", true, {10, 10, 0}, 0},
      {"no collider, nothing hit", false, {10, 10, 0}, -20},
      {"no collider, a UI collider hit", false, {960, 540, 0}, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    UI3dWrapperWidget wrapper(stage.get(), c.withCollider ? collider : nullptr);
    wrapper.OnPreOpen();
    // The previous case's close removed the box, so each case starts with a new one at yaw 0.
    stage->Put();
    Drag(c.start, -0.02f);
    EXPECT_NEAR(Yaw(), c.yaw, 1e-3);
    EndDrag();
    EXPECT_FALSE(wrapper.IsRotate());
    wrapper.OnPreClose();
  }
}

TEST_F(UI3dWrapperWidgetTest, HeldButtonsTurnEachFrameCancelEachOtherAndADragStopsThem) {
  engine::GameObject* left = engine::GameObject::Create("Left");
  engine::GameObject* right = engine::GameObject::Create("Right");
  UI3dWrapperWidget wrapper(stage.get(), collider);
  wrapper.SetLeftRotateButton(left->AddComponent<engine::UIButton>());
  wrapper.SetRightRotateButton(right->AddComponent<engine::UIButton>());
  wrapper.OnPreOpen();
  stage->Put();
  engine::UIEventListener::Get(left)->OnPress(true);
  clock.Step();
  clock.Step();
  // Two steps of 0.1 seconds at 20 degrees each.
  EXPECT_NEAR(Yaw(), 40, 1e-3);  // 200 degrees a second
  engine::UIEventListener::Get(right)->OnPress(true);
  clock.Step();
  // With both buttons held the step adds 20 and takes 20 away.
  EXPECT_NEAR(Yaw(), 40, 1e-3);
  engine::UIEventListener::Get(left)->OnPress(false);
  clock.Step();
  // Only the right button is still held, so 40 drops to 20.
  EXPECT_NEAR(Yaw(), 20, 1e-3);
  // A drag on the collider drops the held turn until the button is pressed again.
  Drag(centre, 0.0f);
  EndDrag();
  // The drag's delta of 0 turned nothing, yet the drag event still cleared the flag.
  EXPECT_FALSE(wrapper.IsRightRotatePressed());
  clock.Step();
  EXPECT_NEAR(Yaw(), 20, 1e-3);
  engine::UIEventListener::Get(right)->OnPress(true);
  clock.Step();
  // The new press turns the box again, from 20 back to 0.
  EXPECT_NEAR(Yaw(), 0, 1e-3);
  wrapper.OnPreClose();
}

}  // namespace
