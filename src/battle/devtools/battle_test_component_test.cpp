/*
 * Runs the two testers on a simulated clock with a scene built by hand. The fixture creates the
 * objects, wires them into BattleTest and steps once so that Start has run; the tests then press
 * keys, advance frames and read active flags, positions and trigger logs. A frame lasts 0.1 s, so
 * frame counts stand for the waits in the routines.
 */
#include "battle/devtools/battle_test_component.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/fight_test_support.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/input/input.h"
#include "login/debug/game_debug_mgr.h"

namespace {

using namespace fight_test;

class BattleDevTest : public FightTest {
 protected:
  void SetUp() override {
    FightTest::SetUp();
    ball = engine::GameObject::Create("Ball");
    // Must come before Model: Start searches the ball's first child for the four points.
    engine::GameObject* points = engine::GameObject::Create("Points", ball);
    for (const char* n : {"CapturePosLeft", "CapturePosRight", "CenterPos", "FallPos"}) engine::GameObject::Create(n, points);
    ballAnimator = engine::GameObject::Create("Model", ball)->AddComponent<engine::Animator>();
    cameraAnimator = engine::GameObject::Create("Camera")->AddComponent<engine::Animator>();
    // This order fixes the indexes used below: 0 flash, 1 capture, 2 success, 3 rotate.
    for (const char* n : {"Flash", "Capture", "Success", "Rotate"}) fx.push_back(engine::GameObject::Create(n));
    test = engine::GameObject::Create("Tester")->AddComponent<BattleTest>();
    test->jlball = ball;
    test->particalFlash = fx[0];
    test->particalCapture = fx[1];
    test->particalSuccess = fx[2];
    test->particalRotate = fx[3];
    test->camera = cameraAnimator;
    clock.Step();  // Start
  }
  // Takes two frames. The release frame is needed so that a later press of the same key counts as
  // going down again.
  void Press(char key) {
    engine::Input::SetKey(static_cast<engine::KeyCode>(key), true);
    clock.Step();
    engine::Input::SetKey(static_cast<engine::KeyCode>(key), false);
    clock.Step();
  }
  static std::vector<std::string> Names(const engine::Animator* a) {
    std::vector<std::string> out;
    for (const auto& r : a->triggerLog()) out.push_back(r.name);
    return out;
  }

  engine::GameObject* ball = nullptr;
  engine::Animator* ballAnimator = nullptr;
  engine::Animator* cameraAnimator = nullptr;
  std::vector<engine::GameObject*> fx;
  BattleTest* test = nullptr;
};

TEST_F(BattleDevTest, KeysDoNothingWithoutTheDeveloperToolsAndPlayTheCaptureWithThem) {
  EXPECT_FALSE(ball->activeSelf());
  EXPECT_EQ(ball->transform()->position(), (engine::Vector3{1.5f, 2.0f, 3.5f}));
  Press('x');
  EXPECT_TRUE(Names(cameraAnimator).empty());

  // Added only now, so the same key is tried first without and then with the tools.
  engine::GameObject::Create("GameDebugMgr")->AddComponent<GameDebugMgr>();
  Press('x');
  Press('a');
  EXPECT_TRUE(ball->activeSelf());
  EXPECT_EQ(fx[1]->transform()->parent()->gameObject()->name(), "CapturePosRight");
  EXPECT_FALSE(fx[1]->activeSelf());
  clock.StepFrames(5);  // 0.5 s after the key
  EXPECT_TRUE(fx[1]->activeSelf());
  // Ten more frames cover the 1 s wait before the fall.
  clock.StepFrames(10);
  EXPECT_TRUE(fx[0]->activeSelf());
  EXPECT_EQ(ball->transform()->position(), (engine::Vector3{1.5f, 0.0f, 3.5f}));
  EXPECT_EQ(Names(ballAnimator), (std::vector<std::string>{"CaptureRight", "Reset", "Fall"}));
  EXPECT_EQ(Names(cameraAnimator), (std::vector<std::string>{"ToCapturePos", "SpriteCapture"}));
  Press('q');
  EXPECT_TRUE(fx[3]->activeSelf());
  EXPECT_EQ(Names(ballAnimator).back(), "RotateBig");
  Press('s');
  EXPECT_EQ(Names(cameraAnimator).back(), "Reset");
  for (engine::GameObject* f : fx) EXPECT_FALSE(f->activeSelf()) << f->name();
  EXPECT_FALSE(ball->activeSelf());
}

TEST_F(BattleDevTest, EffectItemsRunOnTheirOwnDelays) {
  engine::GameObject::Create("GameDebugMgr")->AddComponent<GameDebugMgr>();
  engine::GameObject* glow = engine::GameObject::Create("Glow");
  auto* model = engine::GameObject::Create("EffectModel")->AddComponent<engine::Animator>();
  auto* effects = engine::GameObject::Create("Effects")->AddComponent<SkillEffectTest>();
  // The later item comes first, which shows that list order does not decide the timing.
  effects->effectList = {{0.3f, glow, false, ""}, {0.1f, model->gameObject(), true, "RotateSmall"}};
  // Start runs here and hides the glow.
  clock.Step();
  EXPECT_FALSE(glow->activeSelf());
  Press('a');  // the key frame and one more: 0.1 s
  EXPECT_EQ(Names(model), (std::vector<std::string>{"RotateSmall"}));
  EXPECT_FALSE(glow->activeSelf());
  // Brings the time since the key to 0.4 s, past the glow's 0.3 s.
  clock.StepFrames(3);
  EXPECT_TRUE(glow->activeSelf());
  Press('s');
  EXPECT_FALSE(glow->activeSelf());
}

}  // namespace
