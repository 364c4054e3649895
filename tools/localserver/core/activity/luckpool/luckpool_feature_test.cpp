/*
 * Drives the luck wheel through scripted clients against a local server harness, so each check
 * goes over the real messages. The fixture's helpers send a request and wait for its reply, or
 * drain the wheel syncs that have come in. The tests cover refusals, the ten-draw, boxes, the
 * shared winner list, the top-up on entry and draws that repeat under one seed.
 */
#include "tools/localserver/core/activity/luckpool/luckpool_feature.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "proto/gm_command.pb.h"
#include "proto/luck_wheel.pb.h"
#include "proto/msg_types.h"
#include "tools/localserver/testing/server_harness.h"

namespace {

// The wheel is an activity, shown once the activity function (level 5) is open.
void OpenActivities(LocalServerOptions& o) { o.openFunctions = {22}; }

class LuckPoolFeatureTest : public ::testing::Test {
 protected:
  // Sends a developer command and pumps the client, so the command is out before the next request.
  // The command's own answer is not checked.
  static void Gm(ScriptClient& c, const std::string& line) {
    pb::GMCommandMsg gm;
    gm.set_gmcommand(line);
    c.Send(MSG_GM_COMMAND, gm);
    c.Pump();
  }
  // Empties the queue of syncs and gives the newest. An empty result means none came since the
  // last call, which the tests use to prove that a refusal changed nothing.
  static std::optional<pb::MsgLuckWheelSync> LastWheel(ScriptClient& c) {
    c.Pump();
    std::optional<pb::MsgLuckWheelSync> last;
    while (c.Unread(MSG_LUCKWHEEL_SYNC) > 0) last = c.WaitFor<pb::MsgLuckWheelSync>(MSG_LUCKWHEEL_SYNC);
    return last;
  }
  static std::optional<pb::MsgLuckWheelDrawRes> Draw(ScriptClient& c, bool ten) {
    pb::MsgLuckWheelDrawReq req;
    req.set_istendraw(ten);
    c.Send(MSG_LUCKWHEEL_DRAW_REQ, req);
    return c.WaitFor<pb::MsgLuckWheelDrawRes>(MSG_LUCKWHEEL_DRAW_RES);
  }
  // Returns the reward ids in the order received and appends the names, if asked for, in the same
  // order. A missing reply gives an empty list.
  static std::vector<std::uint32_t> Winners(ScriptClient& c, std::vector<std::string>* names = nullptr) {
    c.Send(MSG_LUCKWHEEL_SERVERPLAYEGETRWD_REQ, pb::MsgLuckyWheelServerPlayerGetRwdReq());
    const auto res = c.WaitFor<pb::MsgLuckyWheelServerPlayerGetRwdRes>(MSG_LUCKWHEEL_SERVERPLAYEGETRWD_RES);
    std::vector<std::uint32_t> ids;
    if (!res) return ids;
    for (const auto& w : res->serverplayerrwdinfo()) {
      ids.push_back(w.atyrwdid());
      if (names != nullptr) names->push_back(w.playername());
    }
    return ids;
  }
};

TEST_F(LuckPoolFeatureTest, ADrawNeedsDrawsLeftAndCountsTowardsTheBoxesOnce) {
  LocalServerHarness harness{&OpenActivities};
  auto lea = harness.NewClient();
  ASSERT_TRUE(lea->Play("device-lea", "Lea"));
  auto wheel = LastWheel(*lea);
  ASSERT_TRUE(wheel);
  EXPECT_EQ(wheel->leftdraw(), 0u);
  const auto refused = Draw(*lea, false);
  ASSERT_TRUE(refused);
  EXPECT_EQ(refused->rwdid_size(), 0) << "refused: nothing drawn, nothing changes";
  // A refused draw returns before its push, so no sync may be waiting.
  EXPECT_FALSE(LastWheel(*lea));

  Gm(*lea, "wheel draws 10");
  const auto ten = Draw(*lea, true);
  ASSERT_TRUE(ten);
  EXPECT_EQ(ten->rwdid_size(), 10);
  wheel = LastWheel(*lea);
  ASSERT_TRUE(wheel);
  EXPECT_EQ(wheel->leftdraw(), 0u);
  EXPECT_EQ(wheel->atydrawnumber(), 10u);
  // Each draw gives one point, so ten draws make both counts 10.
  EXPECT_EQ(wheel->luckpoint(), 10u);

  // The first box needs 10 draws: paid once.
  pb::MsgLuckWheelGetBoxRwdReq box;
  box.set_boxrwdid(101);
  lea->Send(MSG_LUCKWHEEL_GETBOXRWD_REQ, box);
  const auto opened = lea->WaitFor<pb::MsgLuckWheelGetBoxRwdIdRes>(MSG_LUCKWHEEL_GETBOXRWD_RES);
  ASSERT_TRUE(opened);
  EXPECT_EQ(opened->boxrwdid(), 101u);
  wheel = LastWheel(*lea);
  ASSERT_TRUE(wheel);
  ASSERT_EQ(wheel->getboxrwdid_size(), 1);
  EXPECT_EQ(wheel->getboxrwdid(0), 101u);
  // The same box again, now claimed, and then one whose draw count is not reached: two different
  // reasons for refusal, one shape of answer.
  lea->Send(MSG_LUCKWHEEL_GETBOXRWD_REQ, box);
  box.set_boxrwdid(102);  // 30 draws: not yet
  lea->Send(MSG_LUCKWHEEL_GETBOXRWD_REQ, box);
  // Both refused: each answered naming box 0, and nothing claimed.
  for (int i = 0; i < 2; ++i) {
    const auto refusedBox = lea->WaitFor<pb::MsgLuckWheelGetBoxRwdIdRes>(MSG_LUCKWHEEL_GETBOXRWD_RES);
    ASSERT_TRUE(refusedBox);
    EXPECT_EQ(refusedBox->boxrwdid(), 0u);
  }
  EXPECT_FALSE(LastWheel(*lea));
}

TEST_F(LuckPoolFeatureTest, TwoRolesSeeEachOthersWinsAndTheTopUpHappensOnEntry) {
  LocalServerHarness harness([](LocalServerOptions& o) { OpenActivities(o); o.demoWheelDraws = 1; });
  auto lea = harness.NewClient();
  ASSERT_TRUE(lea->Play("device-lea", "Lea"));
  auto wheel = LastWheel(*lea);
  ASSERT_TRUE(wheel);
  // The role starts with 0 draws, so the top-up to 1 adds 1, and that draw also counts as got
  // today.
  EXPECT_EQ(wheel->leftdraw(), 1u);
  EXPECT_EQ(wheel->todaygetdrawcnt(), 1u);
  const auto mine = Draw(*lea, false);
  ASSERT_TRUE(mine);
  ASSERT_EQ(mine->rwdid_size(), 1);

  // The second role gets its own top-up on entry, so it can draw without a command.
  auto ben = harness.NewClient();
  ASSERT_TRUE(ben->Play("device-ben", "Ben"));
  const auto theirs = Draw(*ben, false);
  ASSERT_TRUE(theirs);
  std::vector<std::string> names;
  // Oldest first: Lea's draw, then Ben's.
  EXPECT_EQ(Winners(*lea, &names), (std::vector<std::uint32_t>{mine->rwdid(0), theirs->rwdid(0)}));
  EXPECT_EQ(names, (std::vector<std::string>{"Lea", "Ben"}));
}

// Two fresh servers of one seed draw the same cells; another seed draws others.
TEST_F(LuckPoolFeatureTest, TheSameSeedDrawsTheSameCellsOnAFreshFolder) {
  // Each call builds its own harness and drops it at the end, so no draw of an earlier call can
  // move the sequence. A failed login returns an empty list.
  const auto cells = [](std::uint64_t seed) {
    LocalServerHarness harness([seed](LocalServerOptions& o) { OpenActivities(o); o.seed = seed; });
    auto lea = harness.NewClient();
    std::vector<std::uint32_t> ids;
    if (!lea->Play("device-lea", "Lea")) return ids;
    Gm(*lea, "wheel draws 20");
    for (int k = 0; k < 2; ++k) {
      if (const auto ten = Draw(*lea, true)) ids.insert(ids.end(), ten->rwdid().begin(), ten->rwdid().end());
    }
    return ids;
  };
  const std::vector<std::uint32_t> first = cells(7);
  // Checked before the comparison, as two failed runs would both be empty and count as equal.
  ASSERT_EQ(first.size(), 20u);
  EXPECT_EQ(cells(7), first);
  EXPECT_NE(cells(8), first);
}

}  // namespace
