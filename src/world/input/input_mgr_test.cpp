/*
 * Drives the input manager with simulated touches and keys on a manual clock and records what its
 * events report. The fixture builds a small scene with ground, camera and a UI button, and hooks
 * Run into the frame driver, so one clock step is one poll of the touches. Touch calls only set up
 * input; the effects are checked after the next step. The joystick test is the exception and calls
 * the stage handlers directly.
 */
#include "world/input/input_mgr.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "assets/path/asset_bundles_utility.h"
#include "engine/core/game_object.h"
#include "engine/core/screen.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/time/clock.h"
#include "engine/time/frame_driver.h"
#include "engine/ui/ui_camera.h"
#include "engine/ui/ui_widget.h"
#include "mainui/hud/joystick/game_joystick.h"
#include "world/preview/input_drag_events.h"
#include "tests/support/source_tree.h"

namespace {

// What the drag relay reported, in order of arrival; the position sent with a move is not kept.
struct Drags {
  std::vector<engine::Vector3> starts;
  std::vector<engine::Vector3> ends;
  std::vector<engine::Vector2> moves;  // the two deltas
};

// The manager running each frame, a main camera looking straight down on a ground box at the
// origin, and a UI root whose button covers the left of the screen.
class InputMgrTest : public ::testing::Test {
 protected:
  void SetUp() override {
    const std::string dir = testsupport::SourceDir().string();
    AssetBundles::AssetBundleManager::SetSimulateAssetBundleFolder(std::string(dir) + "/content");
    // Stands in for the game loop: without it the clock would advance and no drag would be raised.
    engine::FrameDriver::Instance().update.Add([] { InputMgr::Instance().Run(); });
    InputMgr::Instance().Init();
    InputDragEvents& d = InputDragEvents::Instance();
    d.OnDragStartAction.Add([this](engine::Vector3 p) { drags.starts.push_back(p); });
    d.OnDragEndAction.Add([this](engine::Vector3 p) { drags.ends.push_back(p); });
    d.OnDraggingAction.Add([this](engine::Vector3, float x, float y) { drags.moves.emplace_back(x, y); });
    InputMgr::Instance().OnTouchSceneObjectAction.Add([this](engine::Vector3 at, engine::GameObject* go) {
      tapped.push_back(go);
      tapPoint = at;
    });

    engine::GameObject* cam = engine::GameObject::Create("Main Camera");
    cam->SetTag("MainCamera");
    cam->AddComponent<engine::Camera>();
    cam->transform()->SetPosition({0, 20, 0});
    cam->transform()->SetRotation(engine::Quaternion::Euler(90, 0, 0));
    ground = engine::GameObject::Create("Ground");
    // The box is 1 unit thick and centred on the origin, so its top face, which the camera's ray
    // meets, lies at y 0.5.
    ground->AddComponent<engine::BoxCollider>()->size = engine::Vector3(200, 1, 200);

    engine::GameObject* root = engine::GameObject::Create("UI Root");
    root->AddComponent<engine::UICamera>();
    engine::GameObject* button = engine::GameObject::Create("Button", root);
    // At 400 wide and centred on -600, the button spans 400 to 800 units left of the middle and
    // leaves the centre free for scene taps.
    button->transform()->SetLocalPosition({-600, 0, 0});
    button->AddComponent<engine::UIWidget>()->SetDimensions(400, 400);
    button->AddComponent<engine::UICollider>();
    // One frame passes with the scene in place and no touch, before a test adds its own input.
    clock.Step();
  }
  void TearDown() override {
    InputMgr::Instance().Release();
    // Clears the folder override so that it does not carry over into other tests.
    AssetBundles::AssetBundleManager::SetSimulateAssetBundleFolder(std::nullopt);
  }
  engine::Vector2 Centre() const {
    return {static_cast<float>(engine::Screen::width()) / 2, static_cast<float>(engine::Screen::height()) / 2};
  }

  engine::ManualClock clock{0.1f};
  Drags drags;
  std::vector<engine::GameObject*> tapped;
  engine::Vector3 tapPoint;
  engine::GameObject* ground = nullptr;
};

// Five steps with the finger known to the manager give four moves, because the frame of the end
// raises no move. The move from y 500 to 250 is -250 pixels and reads 0.5, and the frame held
// still reports a zero move instead of none.
TEST_F(InputMgrTest, AOneFingerSwipeGivesOneStartAMoveEveryFrameAndOneEnd) {
  EXPECT_EQ(InputMgr::Instance().GetHoldTouchPosition(), engine::Vector3());
  engine::Input::BeginTouch(0, {1000, 500});
  clock.Step();
  EXPECT_EQ(InputMgr::Instance().GetHoldTouchPosition(), engine::Vector3(1000, 500, 0));
  engine::Input::MoveTouch(0, {1500, 500});
  clock.Step();
  engine::Input::MoveTouch(0, {1500, 250});
  clock.Step();
  clock.Step();  // held still
  engine::Input::EndTouch(0);
  clock.Step();
  EXPECT_EQ(drags.starts, std::vector<engine::Vector3>{engine::Vector3(1000, 500, 0)});
  EXPECT_EQ(drags.ends, std::vector<engine::Vector3>{engine::Vector3(1500, 250, 0)});
  // The first frame's move comes with the start; 500 pixels right reads -1.
  EXPECT_EQ(drags.moves, (std::vector<engine::Vector2>{{0, 0}, {-1, 0}, {0, 0.5f}, {0, 0}}));
  // The lifted finger still counts in the frame that reports its end, so it takes one more step
  // for the hold position to return to zero.
  clock.Step();
  EXPECT_EQ(InputMgr::Instance().GetHoldTouchPosition(), engine::Vector3());
}

TEST_F(InputMgrTest, TwoFingersRaiseNoDragAndACancelledTouchEndsTheDrag) {
  engine::Input::BeginTouch(0, {100, 100});
  engine::Input::BeginTouch(1, {300, 300});
  clock.Step();
  engine::Input::MoveTouch(0, {200, 100});
  clock.Step();
  EXPECT_TRUE(drags.starts.empty());
  EXPECT_TRUE(drags.moves.empty());
  // Both fingers lift before the same step, so no frame has just one of them down and no drag
  // comes from this part.
  engine::Input::EndTouch(0);
  engine::Input::EndTouch(1);
  clock.Step();
  clock.Step();
  engine::Input::BeginTouch(2, {100, 100});
  clock.Step();
  engine::Input::CancelTouch(2);
  clock.Step();
  // The counts cover the whole test, so the single start and end both belong to the third touch.
  EXPECT_EQ(drags.starts.size(), 1u);
  EXPECT_EQ(drags.ends.size(), 1u);
}

TEST_F(InputMgrTest, ATouchOnTheGroundIsASceneTapAndOneOnTheUINever) {
  engine::Input::BeginTouch(0, Centre());
  clock.Step();
  // ASSERT stops the test here if the tap was missed, since the point checked next would then mean
  // nothing.
  ASSERT_EQ(tapped, std::vector<engine::GameObject*>{ground});
  EXPECT_NEAR(tapPoint.y, 0.5f, 1e-3f);
  engine::Input::EndTouch(0);
  clock.Step();
  // The button covers the left of the screen; the ground lies under it too.
  engine::Input::BeginTouch(0, {Centre().x - 600, Centre().y});
  clock.Step();
  // The count is still one from the first tap, which shows that the button kept the touch from the
  // ground below it.
  EXPECT_EQ(tapped.size(), 1u);
  engine::Input::EndTouch(0);
  clock.Step();
  // Without a main camera nothing is tapped.
  engine::Destroy(engine::Camera::main()->gameObject());
  // Gives the destroy a frame to take effect before the next touch asks for the main camera.
  clock.Step();
  engine::Input::BeginTouch(0, Centre());
  clock.Step();
  EXPECT_EQ(tapped.size(), 1u);
}

// The first argument of each handler is the stage being entered and the second the one being left.
// No real stage switch takes place.
TEST_F(InputMgrTest, TheJoystickIsMadeOnEnteringTheWorldAndKeptAcrossABattle) {
  InputMgr& input = InputMgr::Instance();
  EXPECT_EQ(input.GetJoystick(), nullptr);
  input.OnSwitchGameStageSuccessAction(eGS_Main, eGS_Login);
  GameJoystick* made = input.GetJoystick();
  ASSERT_NE(made, nullptr);
  ASSERT_NE(made->GetGameObject(), nullptr);
  EXPECT_TRUE(made->GetGameObject()->activeSelf());
  input.OnStarSwitchGameStageAction(eGS_Fight, eGS_Main);
  EXPECT_FALSE(made->GetGameObject()->activeSelf());
  input.OnSwitchGameStageSuccessAction(eGS_Main, eGS_Fight);
  // The same pointer shows that the joystick was only hidden during the battle, not rebuilt.
  EXPECT_EQ(input.GetJoystick(), made);
  EXPECT_TRUE(made->GetGameObject()->activeSelf());
  input.SetJoystickVisible(false);
  EXPECT_FALSE(made->GetGameObject()->activeSelf());
  // Other stages leave it alone; a return from the login makes a new one.
  input.OnStarSwitchGameStageAction(eGS_Login, eGS_Main);
  // This call destroys the joystick that made points to, so the checks below fetch the pointer
  // again.
  input.OnSwitchGameStageSuccessAction(eGS_Main, eGS_Login);
  EXPECT_NE(input.GetJoystick(), nullptr);
  EXPECT_TRUE(input.GetJoystick()->GetGameObject()->activeSelf());
}

TEST_F(InputMgrTest, TheKeyboardHookHearsKeyDownsAndKeepsNothing) {
  engine::Input::SetKey(engine::KeyCode::A, true);
  engine::Input::SetKey(engine::KeyCode::Escape, true);
  clock.Step();
  // Two keys pressed before one step count as two key-downs; the count is the only trace the hook
  // leaves.
  EXPECT_EQ(InputMgr::Instance().GetKeyboardHandle().GetHandledCount(), 2);
}

}  // namespace
