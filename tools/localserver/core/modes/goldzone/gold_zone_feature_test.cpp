/*
 * Drives the gold zone requests with a scripted client and checks the frames that come back. The
 * fixture starts a server harness, logs one role in and gives it a pet by a GM line. Reading a
 * frame uses it up, so the tests drain old scene and item frames before the request whose effect
 * they measure. Refusals are found with a heartbeat: once its time stamp is back, the unread
 * frames show whether a reply came.
 */
#include "tools/localserver/core/modes/goldzone/gold_zone_feature.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "proto/fight.pb.h"
#include "proto/gold_zone.pb.h"
#include "proto/item.pb.h"
#include "proto/msg_types.h"
#include "proto/npc.pb.h"
#include "proto/pet.pb.h"
#include "proto/server_time.pb.h"
#include "proto/walk.pb.h"
#include "tools/localserver/core/npc/npc_feature.h"
#include "tools/localserver/core/npc/npc_fight_feature.h"
#include "tools/localserver/testing/server_harness.h"

namespace gold_zone_feature_test {

// Zone 1 lies in scene 3001, costs item 7001 or ten power, and holds NPCs 301 to 303.
constexpr std::uint32_t kZoneItem = 7001;

class GoldZoneTest : public ::testing::Test {
 protected:
  // Has to run first in each test, since harness and c are null until then. withItem puts one
  // piece of the zone's item into the bag, just enough for one item entry.
  void Start(bool withItem) {
    harness = std::make_unique<LocalServerHarness>([withItem](LocalServerOptions& o) {
      o.entryGiftGold = 0;
      o.secondTimer = false;
      if (withItem) o.demoItems = {{kZoneItem, 1}};
    });
    c = harness->NewClient();
    ASSERT_TRUE(c->Play("device-gold", "Digger"));
    Gm("addpet 4 40");
    ASSERT_TRUE(c->WaitFor<pb::MsgPetGetNewPetSync>(MSG_PET_GETNEWPET_SYNC));
    c->Pump(5);
  }
  void Gm(const std::string& line) {
    c->SendGm(line);
  }
  // Old time stamps are drained first: a leftover one would end the wait before the server had
  // reached the request under test.
  bool Answered(MsgTypes type) {
    while (c->Unread(MSG_SERVER_TIME_STAMP_SYNC) > 0) (void)c->WaitForFrame(MSG_SERVER_TIME_STAMP_SYNC);
    c->Send(MSG_HEARTBEAT, pb::MsgServerTimeStampSync());
    EXPECT_TRUE(c->WaitForFrame(MSG_SERVER_TIME_STAMP_SYNC));
    return c->Unread(type) > 0;
  }
  // A refused request's own reply, with the report after it kept in report; none when no reply came.
  template <typename Record>
  std::optional<Record> Refusal(MsgTypes type) {
    // Asking Answered first turns a missing reply into an empty result instead of a wait for a
    // frame that never comes.
    if (!Answered(type)) return std::nullopt;
    auto res = c->WaitFor<Record>(type);
    // The next refusal overwrites the report, so a test checks it before sending another request.
    report = c->WaitFor<pb::MsgGoldZoneInfoSync>(MSG_GOLDZONE_INFO_SYNC);
    return res;
  }
  void Enter(bool isUseItem) {
    pb::MsgGoldZoneEnterReq req;
    req.set_id(1);
    req.set_isuseitem(isUseItem);
    c->Send(MSG_GOLDZONE_ENTER_REQ, req);
  }
  // False when no battle begins, when it has no end, or when its result is not 1.
  bool WinBattle() {
    if (!c->WaitFor<pb::FightBegin>(MSG_FIGHT_BEGIN)) return false;
    const auto end = c->FightWithFirstSkill();
    return end && end->fightresult() == 1;
  }

  // Declared before the client, so the client is destroyed first, while the harness still stands.
  std::unique_ptr<LocalServerHarness> harness;
  std::unique_ptr<ScriptClient> c;
  std::optional<pb::MsgGoldZoneInfoSync> report;
};

// Sends three requests that must each be refused: entry by item with no item held, leaving while
// outside, and a sweep with no NPC beaten.
TEST_F(GoldZoneTest, WithoutItsItemTheItemEntryIsRefusedAndLeavingOutsideIsToo) {
  Start(false);
  while (c->Unread(MSG_SCENE_CHANGE) > 0) (void)c->WaitForFrame(MSG_SCENE_CHANGE);
  Enter(true);
  const auto entry = Refusal<pb::MsgGoldZoneEnterRes>(MSG_GOLDZONE_ENTER_RES);
  ASSERT_TRUE(entry);
  EXPECT_EQ(entry->id(), 0u);
  ASSERT_TRUE(report);
  EXPECT_FALSE(report->isentered());
  EXPECT_EQ(report->todayentercnt(), 0u);
  c->Send(MSG_GOLDZONE_EXIT_REQ, pb::MsgGoldStoneZoneExitReq());
  const auto left = Refusal<pb::MsgGoldStoneZoneExitRes>(MSG_GOLDZONE_EXIT_RES);
  ASSERT_TRUE(left);
  EXPECT_FALSE(left->isforceexit());
  pb::MsgGoldZoneAutoFightReq sweep;
  sweep.set_cfgid(1);
  sweep.set_isuseitem(false);
  c->Send(MSG_GOLDZONE_AUTOFIGHT_REQ, sweep);
  const auto swept = Refusal<pb::MsgGoldZoneAutoFightRes>(MSG_GOLDZONE_AUTOFIGHT_RES);
  ASSERT_TRUE(swept) << "no NPC of the zone beaten yet";
  EXPECT_EQ(swept->cfgid(), 0u);
  EXPECT_EQ(swept->fightfinishrwd().ByteSizeLong(), 0u) << "nothing won";
  ASSERT_TRUE(report);
  EXPECT_EQ(report->todayentercnt(), 0u) << "no sweep counted";
  // Scene frames were drained at the start, so a zero here covers all three refusals: none moved
  // the role.
  EXPECT_EQ(c->Unread(MSG_SCENE_CHANGE), 0u);
}

TEST_F(GoldZoneTest, TheItemEntryTakesItAWonGuardIsReportedAndLeavingBringsTheRoleBack) {
  Start(true);
  c->ReportWalk(101, 20, 6);
  // The heartbeat round trip also puts the walk to x 20 ahead of the entry, and the check after
  // leaving relies on that position.
  ASSERT_FALSE(Answered(MSG_GOLDZONE_INFO_SYNC));
  while (c->Unread(MSG_ITEM_SYNC) > 0) (void)c->WaitFor<pb::MsgItemSync>(MSG_ITEM_SYNC);
  while (c->Unread(MSG_SCENE_CHANGE) > 0) (void)c->WaitForFrame(MSG_SCENE_CHANGE);
  Enter(true);
  const auto bag = c->WaitFor<pb::MsgItemSync>(MSG_ITEM_SYNC);
  ASSERT_TRUE(bag);
  bool taken = false;
  // The one piece held is used up, so the sync lists the item with a count of 0.
  for (const auto& item : bag->iteminfo()) taken |= item.itemid() == kZoneItem && item.overlap() == 0;
  EXPECT_TRUE(taken);
  const auto in = c->WaitFor<pb::SceneChange>(MSG_SCENE_CHANGE);
  ASSERT_TRUE(in);
  EXPECT_EQ(in->nextsceneid(), 3001u);
  ASSERT_TRUE(c->WaitFor<pb::MsgGoldZoneEnterRes>(MSG_GOLDZONE_ENTER_RES));
  const auto info = c->WaitFor<pb::MsgGoldZoneInfoSync>(MSG_GOLDZONE_INFO_SYNC);
  ASSERT_TRUE(info);
  EXPECT_EQ(info->id(), 1u);
  EXPECT_TRUE(info->isentered());
  EXPECT_EQ(info->todayentercnt(), 1u);
  EXPECT_EQ(info->winnpc_size(), 0);
  // The second try asks for the stamina entry, so the missing item cannot be the reason it is
  // refused.
  Enter(false);
  const auto again = Refusal<pb::MsgGoldZoneEnterRes>(MSG_GOLDZONE_ENTER_RES);
  ASSERT_TRUE(again) << "in the zone already";
  EXPECT_EQ(again->id(), 0u);
  ASSERT_TRUE(report);
  EXPECT_TRUE(report->isentered());
  EXPECT_EQ(report->id(), 1u);
  EXPECT_EQ(report->todayentercnt(), 1u) << "no second entry counted";

  pb::MsgNpcSelectCommandReq fight;
  // The request takes the NPC's object id, while the zone report names its config id, 301.
  fight.set_npcid(ServerNpcs::ObjectId(301));
  fight.set_commandtype(ServerNpcFights::kFightCommand);
  fight.set_param1(0);
  fight.set_param2(0);
  c->Send(MSG_NPC_SELECT_COMMAND_REQ, fight);
  const auto answer = c->WaitFor<pb::MsgNpcSelectCommandRes>(MSG_NPC_SELECT_COMMAND_RES);
  ASSERT_TRUE(answer);
  ASSERT_EQ(answer->errorcode(), 0u);
  ASSERT_TRUE(WinBattle());
  const auto won = c->WaitFor<pb::MsgGoldZoneInfoSync>(MSG_GOLDZONE_INFO_SYNC);
  ASSERT_TRUE(won);
  ASSERT_EQ(won->winnpc_size(), 1);
  EXPECT_EQ(won->winnpc(0), 301u);

  c->Send(MSG_GOLDZONE_EXIT_REQ, pb::MsgGoldStoneZoneExitReq());
  const auto back = c->WaitFor<pb::SceneChange>(MSG_SCENE_CHANGE);
  ASSERT_TRUE(back);
  // Scene 101 and x 20 are the place reported before the entry, not a fixed exit point.
  EXPECT_EQ(back->nextsceneid(), 101u);
  EXPECT_FLOAT_EQ(back->x(), 20.0f);
  EXPECT_TRUE(c->WaitFor<pb::MsgGoldStoneZoneExitRes>(MSG_GOLDZONE_EXIT_RES));
  const auto outside = c->WaitFor<pb::MsgGoldZoneInfoSync>(MSG_GOLDZONE_INFO_SYNC);
  ASSERT_TRUE(outside);
  EXPECT_EQ(outside->id(), 0u);
  EXPECT_FALSE(outside->isentered());
  EXPECT_EQ(outside->winnpc_size(), 0);
}

}  // namespace gold_zone_feature_test
