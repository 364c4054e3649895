/*
 * Runs FightRoomStatus against a pool that records calls instead of playing effects. The tests
 * compare the order of plays and despawns, which of the two objects is active, and the list of
 * held statuses. Effects are named after their id, so "play 19300" and "despawn fx19300" can be
 * matched in the log.
 */
#include "battle/room/fight_room_status.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/res/fight_resource_pool.h"
#include "engine/core/game_object.h"
#include "engine/time/clock.h"

namespace {

using S = eFightRoomStatusType;

// Hands out a fresh object per effect and writes down what is played and returned.
class RecordingPool : public FightResourcePool {
 public:
  engine::GameObject* PlayEffect(std::int32_t id, engine::Vector3, engine::Quaternion) override {
    log.push_back("play " + std::to_string(id));
    return engine::GameObject::Create("fx" + std::to_string(id));
  }
  // Only logs and leaves the object alive, so a null GetTerrainEffect afterwards shows that the
  // status itself let go of it.
  void DespawnEffect(engine::GameObject* effect) override { log.push_back("despawn " + effect->name()); }
  std::vector<std::string> log;
};

class FightRoomStatusTest : public ::testing::Test {
 protected:
  engine::ManualClock clock{0.1f};
  RecordingPool pool;
  engine::GameObject* models = engine::GameObject::Create("Models");
  // Declared last because it takes the pool and the model, and members are built in declaration
  // order.
  FightRoomStatus status{&pool, models};
};

TEST_F(FightRoomStatusTest, TerrainsMapToTheirEffectsAndNothingElseIsATerrain) {
  EXPECT_EQ(FightRoomStatusTool::GetRoomTerrainStatusEffectId(S::eFCST_GrassyTerrain), 19300u);
  EXPECT_EQ(FightRoomStatusTool::GetRoomTerrainStatusEffectId(S::eFCST_MistyTerrain), 19301u);
  EXPECT_EQ(FightRoomStatusTool::GetRoomTerrainStatusEffectId(S::eFCST_ReversalTerrain), 19309u);
  for (S s : {S::eFRST_None, S::eFRST_Uproar, S::eFCST_MudSport, S::eFCST_Gravity}) {
    EXPECT_FALSE(FightRoomStatusTool::IsRoomTerrainStatus(s)) << static_cast<int>(s);
  }
}

TEST_F(FightRoomStatusTest, ANewTerrainReplacesTheShownOneAndAnEmptyRoundShowsTheSceneAgain) {
  status.UpdateRoomStatus({S::eFCST_GrassyTerrain});
  EXPECT_FALSE(models->activeSelf());
  status.UpdateRoomStatus({S::eFCST_ElectricTerrain});
  // The old effect goes back before the new one is played, and the first play is not repeated.
  EXPECT_EQ(pool.log, (std::vector<std::string>{"play 19300", "despawn fx19300", "play 19302"}));
  EXPECT_EQ(status.GetTerrainEffect()->name(), "fx19302");
  // The removal shows the model for a moment and the new effect hides it again, so it must end up
  // inactive.
  EXPECT_FALSE(models->activeSelf());
  EXPECT_EQ(status.GetRoomStatusList(), std::vector<S>{S::eFCST_ElectricTerrain});

  status.UpdateRoomStatus({});
  EXPECT_EQ(pool.log.back(), "despawn fx19302");
  EXPECT_EQ(status.GetTerrainEffect(), nullptr);
  EXPECT_TRUE(models->activeSelf());
  EXPECT_TRUE(status.GetRoomStatusList().empty());
}

TEST_F(FightRoomStatusTest, AStatusThatIsNoTerrainLeavesTheShownTerrainAlone) {
  // Reported before and after the terrain, round after round.
  for (int round = 0; round < 3; ++round) {
    status.UpdateRoomStatus({S::eFRST_Uproar, S::eFCST_GrassyTerrain, S::eFCST_Gravity});
  }
  // One play over three rounds: a repeated terrain is not restarted, and Gravity, added after it
  // in the first round, does not push it out.
  EXPECT_EQ(pool.log, std::vector<std::string>{"play 19300"});
  EXPECT_EQ(status.GetTerrainEffect()->name(), "fx19300");
  EXPECT_EQ(status.GetRoomStatusList(), (std::vector<S>{S::eFRST_Uproar, S::eFCST_GrassyTerrain, S::eFCST_Gravity}));
  // Dropping the other statuses keeps the terrain too.
  status.UpdateRoomStatus({S::eFCST_GrassyTerrain});
  // Still one log entry, so dropping Uproar and Gravity caused neither a despawn nor a second
  // play.
  EXPECT_EQ(pool.log.size(), 1u);
  EXPECT_FALSE(models->activeSelf());
}

TEST_F(FightRoomStatusTest, SceneVisibilityGoesToTheTerrainWhenOneIsShown) {
  // With no terrain listed the call reaches the model; once the icy terrain is up, the same call
  // reaches its effect.
  status.SetSceneVisible(false);
  EXPECT_FALSE(models->activeSelf());
  status.SetSceneVisible(true);
  status.AddRoomStatus(S::eFCST_IcyTerrain);
  status.SetSceneVisible(false);
  EXPECT_FALSE(status.GetTerrainEffect()->activeSelf());
  EXPECT_FALSE(models->activeSelf());
}

}  // namespace
