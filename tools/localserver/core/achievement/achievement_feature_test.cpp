// Achievements over loopback: the world-entry pushes, a catch counted by the server, the claim
// granted once, the refusals that change nothing, and the points a new session reads back.
#include "tools/localserver/core/achievement/achievement_feature.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "proto/achievement.pb.h"
#include "proto/msg_types.h"
#include "proto/player.pb.h"
#include "proto/server_time.pb.h"
#include "tools/localserver/core/items/item_store.h"
#include "tools/localserver/core/store/currency_store.h"
#include "tools/localserver/testing/server_harness.h"

namespace {

constexpr std::uint32_t kGold = 1;
constexpr std::uint32_t kDiamond = 2;
// The shipped tables: "Catcher I" (101) for one catch pays 500 gold, 20 diamonds and 10 points;
// "Catcher II" (102) needs ten; box 2 needs 10 points, box 1 50.
constexpr std::uint32_t kCatcherI = 101;
constexpr std::uint32_t kCatcherII = 102;

// One team pet, and sure balls for the catches.
void OnePet(LocalServerOptions& o) {
  o.demoPets = {{4, 5}};
  o.demoItems = {{100003, 3}};
}

class AchievementFeatureTest : public ::testing::Test {
 protected:
  explicit AchievementFeatureTest(LocalServerHarness::Tweak tweak = OnePet) : harness(std::move(tweak)) {}
  std::unique_ptr<ScriptClient> Enter() {
    auto c = harness.NewClient();
    const auto self = c->Play("device-achieve", "Ada");
    EXPECT_TRUE(self.has_value());
    if (self) role = self->dbid();
    return c;
  }
  void RoundTrip(ScriptClient& c) {
    while (c.Unread(MSG_SERVER_TIME_STAMP_SYNC) > 0) (void)c.WaitFor<pb::MsgServerTimeStampSync>(MSG_SERVER_TIME_STAMP_SYNC);
    c.Send(MSG_HEARTBEAT, pb::MsgServerTimeStampSync());
    ASSERT_TRUE(c.WaitFor<pb::MsgServerTimeStampSync>(MSG_SERVER_TIME_STAMP_SYNC).has_value());
  }
  // The last record of the type that arrived since the previous call, none when none did.
  template <class T>
  std::optional<T> Last(ScriptClient& c, MsgTypes type) {
    RoundTrip(c);
    std::optional<T> last;
    while (c.Unread(type) > 0) last = c.WaitFor<T>(type);
    return last;
  }
  // What every claim or box answer since the last call names, oldest first (0: refused).
  std::vector<std::uint32_t> Named(ScriptClient& c, MsgTypes type) {
    RoundTrip(c);
    std::vector<std::uint32_t> named;
    while (c.Unread(type) > 0) {
      if (type == MSG_ACHIEVEMENT_GETBOX_RES) {
        if (const auto res = c.WaitFor<pb::MsgAchievementGetBoxRes>(type)) named.push_back(res->getboxcfgid());
      } else if (const auto res = c.WaitFor<pb::AchievementGetRewardRes>(type)) {
        named.push_back(res->id());
      }
    }
    return named;
  }
  static void Claim(ScriptClient& c, std::uint32_t id) {
    pb::AchievementGetRewardReq req;
    req.set_id(id);
    c.Send(MSG_ACHIEVEMENT_GET_REWARD_REQ, req);
  }
  static void ClaimBox(ScriptClient& c, std::uint32_t id) {
    pb::MsgAchievementGetBoxReq req;
    req.set_getboxcfgid(id);
    c.Send(MSG_ACHIEVEMENT_GETBOX_REQ, req);
  }
  // Every progress push since the last call, folded as the client does: later entries win.
  std::map<std::uint32_t, std::uint32_t> Progress(ScriptClient& c) {
    RoundTrip(c);
    std::map<std::uint32_t, std::uint32_t> out;
    while (c.Unread(MSG_ACHIEVEMENT_ACTION_INFO_SYNC) > 0) {
      const auto sync = c.WaitFor<pb::AchievementActionInfoSync>(MSG_ACHIEVEMENT_ACTION_INFO_SYNC);
      if (!sync) break;
      for (const auto& info : sync->actioninfos()) out[info.action()] = info.progress();
    }
    return out;
  }
  std::uint64_t Held(std::uint32_t type) { return CurrencyStore(harness.Server().Db()).Amount(role, type); }

  LocalServerHarness harness;
  std::uint64_t role = 0;
};

TEST_F(AchievementFeatureTest, ACaughtPetClaimsCatcherIOnceAndThePointsOutliveTheSession) {
  auto ada = Enter();
  auto progress = Progress(*ada);
  EXPECT_EQ(progress[1], 0u);
  EXPECT_EQ(progress[10], 1u) << "the demo pet's species is owned";
  EXPECT_EQ(progress[20], 0u);
  const auto boxes = Last<pb::MsgAchievementBoxRwdSync>(*ada, MSG_ACHIEVEMENT_BOXRWD_SYNC);
  ASSERT_TRUE(boxes);
  EXPECT_EQ(boxes->achievepoint(), 0u);

  // Not reached yet: refused, answered naming no achievement.
  Claim(*ada, kCatcherI);
  EXPECT_EQ(Named(*ada, MSG_ACHIEVEMENT_GET_REWARD_RES), std::vector<std::uint32_t>{0});

  const auto caught = ada->CatchWildWithSureBall(14, 3);
  ASSERT_TRUE(caught);
  ASSERT_EQ(caught->fightresult(), 5u) << "not caught";
  progress = Progress(*ada);
  EXPECT_EQ(progress[1], 1u);
  EXPECT_EQ(progress[10], 2u) << "a new species";

  const std::uint64_t gold = Held(kGold), diamonds = Held(kDiamond);
  Claim(*ada, kCatcherI);
  const auto res = ada->WaitFor<pb::AchievementGetRewardRes>(MSG_ACHIEVEMENT_GET_REWARD_RES);
  ASSERT_TRUE(res);
  EXPECT_EQ(res->id(), kCatcherI);
  const auto taken = Last<pb::AchievementRewardInfoSync>(*ada, MSG_ACHIEVEMENT_REWARD_INFO_SYNC);
  ASSERT_TRUE(taken);
  ASSERT_EQ(taken->rewardinfos_size(), 1);
  EXPECT_EQ(taken->rewardinfos(0).id(), kCatcherI);
  EXPECT_EQ(taken->rewardinfos(0).isgetreward(), 1u);
  const auto points = Last<pb::MsgAchievementBoxRwdSync>(*ada, MSG_ACHIEVEMENT_BOXRWD_SYNC);
  ASSERT_TRUE(points);
  EXPECT_EQ(points->achievepoint(), 10u);
  EXPECT_EQ(Held(kGold), gold + 500);
  EXPECT_EQ(Held(kDiamond), diamonds + 20);

  // Taken already, and a row not reached: both refused, nothing moves.
  Claim(*ada, kCatcherI);
  Claim(*ada, kCatcherII);
  EXPECT_EQ(Named(*ada, MSG_ACHIEVEMENT_GET_REWARD_RES), (std::vector<std::uint32_t>{0, 0}));
  EXPECT_FALSE(Last<pb::MsgAchievementBoxRwdSync>(*ada, MSG_ACHIEVEMENT_BOXRWD_SYNC).has_value());
  EXPECT_EQ(Held(kGold), gold + 500);
  EXPECT_EQ(Held(kDiamond), diamonds + 20);

  // 10 points of the 50 box 1 needs: refused; an unknown box too.
  ClaimBox(*ada, 1);
  ClaimBox(*ada, 999);
  EXPECT_EQ(Named(*ada, MSG_ACHIEVEMENT_GETBOX_RES), (std::vector<std::uint32_t>{0, 0}));
  EXPECT_EQ(Held(kGold), gold + 500);
  ada->Close();

  auto again = Enter();
  EXPECT_EQ(Progress(*again)[1], 1u);
  const auto later = Last<pb::MsgAchievementBoxRwdSync>(*again, MSG_ACHIEVEMENT_BOXRWD_SYNC);
  ASSERT_TRUE(later);
  EXPECT_EQ(later->achievepoint(), 10u);
  EXPECT_EQ(later->getboxcfgid_size(), 0);
  const auto rewards = Last<pb::AchievementRewardInfoSync>(*again, MSG_ACHIEVEMENT_REWARD_INFO_SYNC);
  ASSERT_TRUE(rewards);
  ASSERT_EQ(rewards->rewardinfos_size(), 1);
  EXPECT_EQ(rewards->rewardinfos(0).id(), kCatcherI);
}

TEST_F(AchievementFeatureTest, ABoxOpensOnceWithEnoughPoints) {
  auto ada = Enter();
  ASSERT_TRUE(ada->CatchWildWithSureBall(14, 3));
  Claim(*ada, kCatcherI);
  ASSERT_TRUE(ada->WaitFor<pb::AchievementGetRewardRes>(MSG_ACHIEVEMENT_GET_REWARD_RES));
  // The points set straight in the store: past box 2's 10, short of box 1's 50.
  {
    ServerDb& db = harness.Server().Db();
    auto lock = db.Lock();
    ServerDb::Stmt s(db, "UPDATE achievement_points SET points = 25 WHERE role = ?");
    s.Bind(1, static_cast<std::int64_t>(role));
    s.Run();
  }
  const std::uint64_t gold = Held(kGold), diamonds = Held(kDiamond);
  ClaimBox(*ada, 2);
  const auto res = ada->WaitFor<pb::MsgAchievementGetBoxRes>(MSG_ACHIEVEMENT_GETBOX_RES);
  ASSERT_TRUE(res);
  EXPECT_EQ(res->getboxcfgid(), 2u);
  const auto state = Last<pb::MsgAchievementBoxRwdSync>(*ada, MSG_ACHIEVEMENT_BOXRWD_SYNC);
  ASSERT_TRUE(state);
  EXPECT_EQ(state->achievepoint(), 25u) << "a box spends no points";
  ASSERT_EQ(state->getboxcfgid_size(), 1);
  EXPECT_EQ(state->getboxcfgid(0), 2u);
  EXPECT_EQ(Held(kGold), gold + 500);
  EXPECT_EQ(Held(kDiamond), diamonds + 10);
  ClaimBox(*ada, 2);
  ClaimBox(*ada, 1);
  EXPECT_EQ(Named(*ada, MSG_ACHIEVEMENT_GETBOX_RES), (std::vector<std::uint32_t>{0, 0}));
  EXPECT_EQ(Held(kGold), gold + 500);
}

// Training rows beside the shipped ones: 301 asks one pet at training level 0, 302 one at level 1.
void TrainingRows(LocalServerOptions& o) {
  OnePet(o);
  namespace fs = std::filesystem;
  const fs::path content = o.dataFolder / "achievement-content";
  if (!fs::exists(content / "tables")) {
    fs::create_directories(content);
    fs::copy(o.contentFolder / "tables", content / "tables", fs::copy_options::recursive);
    std::ofstream(content / "tables" / "Achievement.txt", std::ios::app)
        << "301\tT\tTrainer I\tT\tTrain {0}\tach_lv\tui_achieve\t33\t1\t0\t5\t0\t100\t0\t\t0\n"
        << "302\tT\tTrainer II\tT\tTrain {0}\tach_lv\tui_achieve\t33\t1\t1\t5\t0\t100\t0\t\t0\n";
  }
  o.contentFolder = content;
}

class AchievementTrainingTest : public AchievementFeatureTest {
 protected:
  AchievementTrainingTest() : AchievementFeatureTest(TrainingRows) {}
};

// The client counts the training type from its own pets, so a row it shows claimable is granted:
// the demo pet stands at training level 0 by the training table, not yet at 1.
TEST_F(AchievementTrainingTest, TheTrainingTypeIsDecidedByThePetsTrainingLevel) {
  auto ada = Enter();
  const std::uint64_t gold = Held(kGold);
  Claim(*ada, 302);
  EXPECT_EQ(Named(*ada, MSG_ACHIEVEMENT_GET_REWARD_RES), std::vector<std::uint32_t>{0}) << "no pet at training level 1";
  Claim(*ada, 301);
  const auto res = ada->WaitFor<pb::AchievementGetRewardRes>(MSG_ACHIEVEMENT_GET_REWARD_RES);
  ASSERT_TRUE(res);
  EXPECT_EQ(res->id(), 301u);
  EXPECT_EQ(Held(kGold), gold + 100);
}

}  // namespace
