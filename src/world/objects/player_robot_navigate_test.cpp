/*
 * Drives the recorder through its public switches, one clock step per frame, and reads the
 * finished route from the clipboard. A test object stands in for the player.
 */
#include "world/objects/player_robot_navigate.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/core/clipboard.h"
#include "engine/core/game_object.h"
#include "engine/time/clock.h"
#include "world/objects/world_test_support.h"
#include "world/walk/walk_hosts.h"

namespace {

class PlayerRobotNavigateTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Reads withPlayer at each call, so a test can take the player away midway.
    WalkHosts::Instance().getPlayerObject = [this] { return withPlayer ? &player : nullptr; };
    recorder = engine::GameObject::Create("recorder")->AddComponent<PlayerRobotNavigate>();
  }
  void Frame() { clock.Step(); }

  TestObject player{7, eGOT_Player};
  bool withPlayer = true;
  PlayerRobotNavigate* recorder = nullptr;
  engine::ManualClock clock{0.1f};
};

TEST_F(PlayerRobotNavigateTest, ARouteIsRecordedBetweenSwitchingOnAndOffAndCopied) {
  player.SetPosition({12.5f, 0.125f, -3.0f});
  recorder->isNavigateEnable = true;
  Frame();
  player.SetPosition({14.375f, 0.625f, -7.5f});
  recorder->addPoint = true;
  Frame();
  EXPECT_FALSE(recorder->addPoint);
  player.SetPosition({14.4f, 0.1f, -7.5f});
  // The move since the last point is 0.025 units, far below 10, so the third point in the text
  // comes from switching off.
  recorder->AddPosition(true);  // within the distance of the last point
  recorder->isNavigateEnable = false;
  Frame();
  // Halves round to even.
  EXPECT_EQ(engine::Clipboard::GetText(), "12.5,0.12,-3;14.38,0.62,-7.5;14.4,0.1,-7.5");
  EXPECT_EQ(recorder->GetRoute(), "");
}

TEST_F(PlayerRobotNavigateTest, OnAndOffAtOnceGivesTwoPointsAndNoPlayerCopiesTheEmptyRoute) {
  player.SetPosition({1, 0, 2});
  recorder->isNavigateEnable = true;
  Frame();
  recorder->isNavigateEnable = false;
  Frame();
  EXPECT_EQ(engine::Clipboard::GetText(), "1,0,2;1,0,2");

  withPlayer = false;
  // The old text must be replaced, which shows that an empty route is copied too.
  engine::Clipboard::SetText("old");
  recorder->isNavigateEnable = true;
  Frame();
  recorder->isNavigateEnable = false;
  Frame();
  EXPECT_EQ(engine::Clipboard::GetText(), "");
}

TEST_F(PlayerRobotNavigateTest, ACoordinateThatRoundsToNothingIsWrittenWithoutASign) {
  // Both values round to negative zero before the sign is dropped.
  player.SetPosition({-0.004f, -0.005f, 2.0f});
  recorder->isNavigateEnable = true;
  Frame();
  recorder->isNavigateEnable = false;
  Frame();
  EXPECT_EQ(engine::Clipboard::GetText(), "0,0,2;0,0,2");
}

}  // namespace
