#include "tools/localserver/core/npc/npc_feature.h"

#include <gtest/gtest.h>

#include <vector>

#include "core/services/language_mgr.h"
#include "proto/npc.pb.h"
#include "proto/walk.pb.h"
#include "tools/localserver/testing/server_harness.h"

namespace {

struct Announced {
  pb::NpcObject record;
  pb::MsgNpcStatusSync status;
};

// The scene's announcements (one each), then one status for each, in the same order.
std::vector<Announced> Announcements(ScriptClient& c, std::size_t count) {
  std::vector<Announced> out;
  for (std::size_t i = 0; i < count; ++i) {
    const auto sync = c.WaitFor<pb::NpcObjectSync>(MSG_NPC_OBJECT_SYNC);
    if (!sync) return out;
    out.push_back({sync->npcobject(), {}});
  }
  for (Announced& a : out) {
    const auto status = c.WaitFor<pb::MsgNpcStatusSync>(MSG_NPC_STATUS_SYNC);
    if (!status) return {};
    a.status = *status;
  }
  return out;
}

std::optional<pb::MsgNpcSelectCommandRes> Command(ScriptClient& c, std::uint32_t npcId, std::uint32_t type) {
  pb::MsgNpcSelectCommandReq req;
  req.set_npcid(npcId);
  req.set_commandtype(type);
  req.set_param1(7);
  req.set_param2(9);
  c.Send(MSG_NPC_SELECT_COMMAND_REQ, req);
  return c.WaitFor<pb::MsgNpcSelectCommandRes>(MSG_NPC_SELECT_COMMAND_RES);
}

TEST(NpcFeature, TheTownsNpcsLeaveThroughTheConveyAndTheRoutesTrainerIsAnnounced) {
  LanguageMgr::Instance().SetLanguageType(eLanguageType::eLT_ChineseSimplified);
  LocalServerHarness harness;
  auto anna = harness.NewClient();
  ASSERT_TRUE(anna->Play("device-anna", "Anna"));
  const auto town = Announcements(*anna, 9);
  ASSERT_EQ(town.size(), 9u);
  const std::uint32_t ids[] = {101001, 101002, 200001, 101005, 101004, 101006, 101007, 101008, 101009};
  const std::uint32_t rows[] = {1001, 1002, 100001, 1005, 1004, 1006, 1007, 1008, 1009};
  for (std::size_t i = 0; i < 9; ++i) {
    EXPECT_EQ(town[i].record.id(), ids[i]);
    EXPECT_EQ(town[i].record.cfgid(), rows[i]);
    EXPECT_EQ(town[i].status.npcid(), ids[i]);
    EXPECT_TRUE(town[i].status.isvisible());
    // A new role has used no trigger row.
    EXPECT_EQ(town[i].status.giveitemstate_size(), 0);
    EXPECT_EQ(town[i].status.focetalkstate_size(), 0);
  }
  EXPECT_EQ(town[0].record.x(), 12.0f);
  EXPECT_EQ(town[0].record.z(), 8.0f);
  anna->Pump();
  EXPECT_EQ(anna->Unread(MSG_NPC_OBJECT_SYNC), 0u);

  // A command for an NPC of the scene that does not offer it, and one for the route's trainer
  // while the role stands in the town.
  const auto unknown = Command(*anna, 101001, 2);
  ASSERT_TRUE(unknown);
  EXPECT_EQ(unknown->errorcode(), 1u);
  EXPECT_EQ(unknown->npcid(), 101001u);
  EXPECT_EQ(unknown->param1(), 7u);
  EXPECT_EQ(unknown->param2(), 9u);
  for (std::uint32_t notHere : {101003u, 1001u, 0u, 100000u}) {
    const auto refused = Command(*anna, notHere, 2);
    ASSERT_TRUE(refused);
    EXPECT_EQ(refused->errorcode(), 2u) << notHere;
  }

  // Through the convey: the town's NPCs leave before the route's trainer is announced.
  anna->ReportWalk(101, 30, 0);
  std::vector<std::uint32_t> left;
  for (int i = 0; i < 9; ++i) {
    const auto leave = anna->WaitFor<pb::LeaveSync>(MSG_LEAVE_SYNC);
    ASSERT_TRUE(leave);
    if (leave->objecttype() == 1) left.push_back(leave->objid());
  }
  const auto route = Announcements(*anna, 1);
  ASSERT_EQ(route.size(), 1u);
  EXPECT_EQ(route[0].record.id(), 101003u);
  EXPECT_EQ(route[0].record.cfgid(), 1003u);
  EXPECT_TRUE(route[0].status.isvisible());
  // Every town NPC's leave came before the trainer's announcement.
  std::vector<std::size_t> leaves;
  std::size_t trainerAt = 0;
  const auto& arrivals = anna->Arrivals();
  for (std::size_t i = 0; i < arrivals.size(); ++i) {
    if (arrivals[i] == MSG_LEAVE_SYNC) leaves.push_back(i);
    if (arrivals[i] == MSG_NPC_OBJECT_SYNC) trainerAt = i;
  }
  ASSERT_FALSE(leaves.empty());
  EXPECT_LT(leaves.back(), trainerAt);
  for (std::uint32_t id : ids) {
    EXPECT_NE(std::find(left.begin(), left.end(), id), left.end()) << id;
  }
  // Now the trainer is the scene's NPC and Mum is not.
  EXPECT_EQ(Command(*anna, 101003, 2)->errorcode(), 1u);
  EXPECT_EQ(Command(*anna, 101001, 2)->errorcode(), 2u);
}

TEST(NpcFeature, TheUsedTriggerRowsAreKeptOncePerRole) {
  LanguageMgr::Instance().SetLanguageType(eLanguageType::eLT_ChineseSimplified);
  ServerNpcs* npcs = nullptr;
  LocalServerHarness harness({}, [&npcs](ServerContext& ctx) {
    // The shipped trigger rows of Mum are a talk (1); a used talk row is in neither list.
    npcs = &ctx.Keep<ServerNpcs>(ctx);
  });
  auto anna = harness.NewClient();
  ASSERT_TRUE(anna->Play("device-anna", "Anna"));
  ASSERT_EQ(Announcements(*anna, 3).size(), 3u);
  ASSERT_NE(npcs, nullptr);
  npcs->Triggers().Use(1, 1);
  npcs->Triggers().Use(1, 1);
  npcs->Triggers().Use(1, 3);
  EXPECT_EQ(npcs->Triggers().Used(1), (std::vector<std::uint32_t>{1, 3}));
  EXPECT_TRUE(npcs->Triggers().Used(2).empty());
}

}  // namespace
