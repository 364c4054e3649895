/*
 * Steps a manual clock through whole shakes and checks the camera's placement, its size and the
 * moment each completion fires. The fixture supplies one tagged camera resting at (1, 2, 3) with
 * size 5, and the tests measure every displacement from there. The last two tests go through the
 * camera manager instead, which looks a shake up by row id, so their row has to be added first.
 */
#include "world/camera/vibration.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "config/tables/skill_config.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/render/animator.h"
#include "engine/render/camera.h"
#include "engine/time/clock.h"
#include "engine/time/time.h"
#include "world/camera/camera_ctrl_mgr.h"

namespace {

class VibrationTest : public ::testing::Test {
 protected:
  void SetUp() override {
    go = engine::GameObject::Create("Main Camera");
    go->SetTag("MainCamera");
    camera = go->AddComponent<engine::Camera>();
    camera->orthographicSize = 5.0f;
    go->transform()->SetLocalPosition({1, 2, 3});
  }
  // The time scale, the world and the config table are shared by the whole process, so a scale of
  // 0 or a leftover row would otherwise reach the next test.
  void TearDown() override {
    engine::Time::SetTimeScale(1.0f);
    engine::World::Instance().DestroyNow(go);
    CameraShakeConfigMgr::Instance().Clear();
  }
  Vibration* Quiet() {
    Vibration* v = go->AddComponent<Vibration>();
    v->StopShaking();  // the wake-up shake of the designer settings
    return v;
  }
  // A row that moves x only, for two cycles at speed 60: about 0.21 s of shaking per pass.
  static void AddRow(std::int32_t id, std::int32_t loopTimes) {
    auto row = std::make_shared<CameraShakeConfig>();
    row->ID = id;
    row->DistanceX = 0.5f;
    row->ShakeSpeed = 60.0f;
    row->DecreaseMultiplier = 0.5f;
    row->ShakeNumber = 2;
    row->LoopTimes = loopTimes;
    CameraShakeConfigMgr::Instance().config.Set(id, row);
  }

  engine::GameObject* go = nullptr;
  engine::Camera* camera = nullptr;
};

// Eight cycles of 0.105 s make about 0.838 s. Each cycle closes on the first 1 ms frame past a
// full turn, so the total may run some milliseconds over, which the tolerance of 0.02 covers.
TEST_F(VibrationTest, EightCyclesAtSpeedSixtyHalvingEachCycle) {
  engine::ManualClock clock(0.001f);
  Vibration* v = Quiet();
  int done = 0;
  v->StartShaking({1, 0, 0}, {0, 0, 0, 1}, 60.0f, 0.5f, 8, false, false, 0, [&] { ++done; });
  // Track the peak of |x - rest| per cycle (one cycle is 2*pi/60 s).
  const float cycle = 2.0f * engine::Mathf::PI / 60.0f;
  float peaks[8] = {};
  const double start = engine::Time::timeAsDouble();
  double end = 0.0;
  for (int i = 0; i < 2000 && end == 0.0; ++i) {
    clock.Step();
    const float off = std::fabs(go->transform()->localPosition().x - 1.0f);
    // The exact comparison works because the end of a shake writes the saved rest position back
    // unchanged, while a sine sample in mid-shake practically never lands on it.
    if (off == 0.0f) end = engine::Time::timeAsDouble();
    const int k = static_cast<int>((engine::Time::timeAsDouble() - start) / cycle);
    if (k < 8) peaks[k] = std::max(peaks[k], off);
  }
  const double shookFor = end - start;
  EXPECT_NEAR(shookFor, 8 * cycle, 0.02);
  for (int k = 1; k < 8; ++k) EXPECT_NEAR(peaks[k], peaks[k - 1] * 0.5f, peaks[k - 1] * 0.05f) << k;
  EXPECT_EQ(go->transform()->localPosition(), engine::Vector3(1, 2, 3));
  // No repeats: the size stays and the completion comes 0.1 s after the end.
  EXPECT_EQ(camera->orthographicSize, 5.0f);
  // The two steps straddle the wait of 0.1 s: nothing at 0.09 s, the completion by 0.11 s.
  clock.StepSeconds(0.09f);
  EXPECT_EQ(done, 0);
  clock.StepSeconds(0.02f);
  EXPECT_EQ(done, 1);
  EXPECT_FALSE(v->IsShaking());
}

// Counts the changes from rest to displaced. The one frame between passes is spent at rest, which
// is what makes the passes countable: the first one plus three repeats gives four.
TEST_F(VibrationTest, LoopTimesThreeShakesFourTimesOneFrameApartWithOneCompletion) {
  engine::ManualClock clock(0.01f);
  Vibration* v = Quiet();
  int done = 0;
  int shakes = 0;
  bool atRest = true;
  bool sizeMoved = false;
  v->StartShaking({0.5f, 0, 0}, {0, 0, 0, 1}, 60.0f, 0.5f, 1, false, false, 3, [&] { ++done; });
  for (int i = 0; i < 200 && done == 0; ++i) {
    const bool rest = go->transform()->localPosition() == engine::Vector3(1, 2, 3);
    if (atRest && !rest) ++shakes;
    atRest = rest;
    if (camera->orthographicSize != 5.0f) sizeMoved = true;
    clock.Step();
  }
  EXPECT_EQ(shakes, 4);
  EXPECT_EQ(done, 1);
  EXPECT_TRUE(sizeMoved);
  EXPECT_EQ(camera->orthographicSize, 5.0f);
  // Another 0.2 s, twice the completion wait, would bring out a second call.
  clock.StepFrames(20);
  EXPECT_EQ(done, 1);
}

// The first completion is checked before the clock moves again, so it must have been called inside
// StartShaking. The second shake then ends on the displaced position, not on (1, 2, 3).
TEST_F(VibrationTest, AReplacedShakeCompletesAtOnceAndItsPlacementBecomesTheRest) {
  engine::ManualClock clock(0.01f);
  Vibration* v = Quiet();
  int first = 0;
  int second = 0;
  v->StartShaking({1, 0, 0}, {0, 0, 0, 1}, 60.0f, 0.5f, 8, false, false, 0, [&] { ++first; });
  clock.StepFrames(2);
  const engine::Vector3 displaced = go->transform()->localPosition();
  ASSERT_FALSE(displaced == engine::Vector3(1, 2, 3));
  v->StartShaking({1, 0, 0}, {0, 0, 0, 1}, 60.0f, 0.5f, 1, false, false, 0, [&] { ++second; });
  EXPECT_EQ(first, 1);
  clock.StepSeconds(0.5f);
  EXPECT_EQ(second, 1);
  EXPECT_EQ(first, 1);
  EXPECT_EQ(go->transform()->localPosition(), displaced);
}

// With the time scale at 0, both the sine and the final wait must follow the real clock. Two
// cycles and the wait take about 0.31 s, within the 0.5 s stepped.
TEST_F(VibrationTest, TheRealClockShakesWhileGameTimeStands) {
  engine::ManualClock clock(0.01f);
  Vibration* v = Quiet();
  int done = 0;
  engine::Time::SetTimeScale(0.0f);
  v->StartShaking({1, 0, 0}, {0, 0, 0, 1}, 60.0f, 0.5f, 2, true, false, 0, [&] { ++done; });
  clock.StepFrames(3);
  EXPECT_FALSE(go->transform()->localPosition() == engine::Vector3(1, 2, 3));
  clock.StepSeconds(0.5f);
  EXPECT_EQ(done, 1);
  EXPECT_EQ(go->transform()->localPosition(), engine::Vector3(1, 2, 3));
}

TEST_F(VibrationTest, MainCameraShakeByRowHoldsTheAnimatorAndAMissingRowCompletesAtOnce) {
  engine::ManualClock clock(0.01f);
  auto* animator = go->AddComponent<engine::Animator>();
  AddRow(7, 0);
  int done = 0;
  CameraCtrlMgr::Instance().ShakeMainCameraByCfgId(99, [&] { ++done; });
  EXPECT_EQ(done, 1);
  EXPECT_EQ(go->GetComponent<Vibration>(), nullptr);

  CameraCtrlMgr::Instance().ShakeMainCameraByCfgId(7, [&] { ++done; });
  ASSERT_NE(go->GetComponent<Vibration>(), nullptr);
  EXPECT_FALSE(animator->enabled());
  clock.StepFrames(2);
  // Proves the shake really moves the camera before it is replaced.
  EXPECT_FALSE(go->transform()->localPosition() == engine::Vector3(1, 2, 3));
  // Replacing it: the first waiter goes on, the animator stays off for the new shake.
  CameraCtrlMgr::Instance().ShakeMainCameraByCfgId(7, [&] { done += 10; });
  EXPECT_EQ(done, 2);
  EXPECT_FALSE(animator->enabled());
  // Adding 10 instead of 1 tells the second completion from the first: 1 for the missing row, 2
  // after the replacement, 12 at the end.
  clock.StepSeconds(1.0f);
  EXPECT_EQ(done, 12);
  EXPECT_TRUE(animator->enabled());
}

TEST_F(VibrationTest, EveryCameraShakesByRowAndEachCompletes) {
  engine::ManualClock clock(0.01f);
  engine::GameObject* other = engine::GameObject::Create("Ui Camera");
  other->AddComponent<engine::Camera>();
  AddRow(7, 0);
  int done = 0;
  CameraCtrlMgr::Instance().ShakeCameraByCfgId(7, [&] { ++done; });
  ASSERT_NE(other->GetComponent<Vibration>(), nullptr);
  clock.StepSeconds(1.0f);
  // One call for the fixture's camera and one for the second, so the callback runs per camera and
  // not per request.
  EXPECT_EQ(done, 2);
  // The fixture destroys only its own object.
  engine::World::Instance().DestroyNow(other);
}

}  // namespace
