// The quest engine over loopback: what a new role is offered, the accept and its refusals, the
// targets the server sees met, the claim granted once in one transaction, the pets function it
// opens, and the state a second session and a restart find.
#include "tools/localserver/core/quest/quest_engine.h"

#include <gtest/gtest.h>

#include <vector>

#include "core/services/language_mgr.h"
#include "proto/common_reward.pb.h"
#include "proto/function_token.pb.h"
#include "proto/quest.pb.h"
#include "tools/localserver/testing/server_harness.h"

namespace {

constexpr std::uint32_t kMum = 101001;
constexpr std::uint32_t kSage = 101003;
constexpr std::uint32_t kNone = 0xFFFFFFFFu;

void OnePet(LocalServerOptions& o) { o.demoPets = {{4, 5}}; }

std::vector<std::uint32_t> Offered(const pb::MsgQuestNpcGiverSync& sync) {
  std::vector<std::uint32_t> out;
  for (const auto& q : sync.questnpcgiverinfo()) out.push_back(q.questid());
  return out;
}

// The giver sync of the NPC among those that arrive on entering or after a claim.
std::optional<pb::MsgQuestNpcGiverSync> GiverSyncOf(ScriptClient& c, std::uint32_t npc) {
  for (int i = 0; i < 8; ++i) {
    const auto sync = c.WaitFor<pb::MsgQuestNpcGiverSync>(MSG_QUEST_NPC_GIVER_SYNC);
    if (!sync) return std::nullopt;
    if (sync->npcid() == npc) return sync;
  }
  return std::nullopt;
}

void Accept(ScriptClient& c, std::uint32_t quest, std::uint32_t npc) {
  pb::MsgQuestAcceptQuestReq req;
  req.set_questid(quest);
  req.set_npcgiverid(npc);
  c.Send(MSG_QUEST_ACCEPT_QUEST_REQ, req);
}

void Claim(ScriptClient& c, std::uint32_t quest, std::uint32_t npc) {
  pb::MsgQuestGetRewardReq req;
  req.set_questid(quest);
  req.set_npcid(npc);
  c.Send(MSG_QUEST_GET_REWARD_REQ, req);
}

void Talk(ScriptClient& c, std::uint32_t quest, std::uint32_t npc) {
  pb::MsgQuestNpcCommandReq req;
  req.set_questtargettype(100);
  req.set_questid(quest);
  req.set_npcid(npc);
  req.set_param1(0);
  req.set_param2(0);
  c.Send(MSG_QUEST_NPC_COMMAND_REQ, req);
}

TEST(QuestEngine, ANewRoleTakesQuestOneFinishesAndClaimsItOnceAndFindsQuestTwoOffered) {
  LanguageMgr::Instance().SetLanguageType(eLanguageType::eLT_ChineseSimplified);
  LocalServerHarness harness(OnePet);
  auto anna = harness.NewClient();
  ASSERT_TRUE(anna->Play("device-anna", "Anna"));
  const auto accepted = anna->WaitFor<pb::MsgQuestAcceptedQuestSync>(MSG_QUEST_ACCEPTED_QUEST_SYNC);
  ASSERT_TRUE(accepted);
  EXPECT_EQ(accepted->questinfolist_size(), 0);
  // Only the first main-line quest: the second waits for it, the branch quest for both.
  const auto offers = GiverSyncOf(*anna, kMum);
  ASSERT_TRUE(offers);
  EXPECT_EQ(Offered(*offers), std::vector<std::uint32_t>{1});
  EXPECT_EQ(offers->questnpcgiverinfo(0).npcgiverid(), kMum);
  EXPECT_EQ(offers->questnpcgiverinfo(0).npcresponserid(), kMum);

  // Refused: a quest not yet offered, an NPC that does not give it, one not in the scene.
  for (const auto& [quest, npc] : std::vector<std::pair<std::uint32_t, std::uint32_t>>{{2, kMum}, {1, 101002}, {1, kSage}, {9, kMum}}) {
    Accept(*anna, quest, npc);
    const auto err = anna->WaitFor<pb::MsgQuestErrReturn>(MSG_QUEST_ERR_RETURN);
    ASSERT_TRUE(err) << quest << " at " << npc;
    EXPECT_EQ(err->questid(), quest);
  }
  anna->Pump();
  EXPECT_EQ(anna->Unread(MSG_QUEST_ACCEPT_QUEST_RES), 0u);

  // A claim before the quest is complete changes nothing.
  Claim(*anna, 1, kMum);
  ASSERT_TRUE(anna->WaitFor<pb::MsgQuestErrReturn>(MSG_QUEST_ERR_RETURN));

  Accept(*anna, 1, kMum);
  const auto res = anna->WaitFor<pb::MsgQuestAcceptQuestRes>(MSG_QUEST_ACCEPT_QUEST_RES);
  ASSERT_TRUE(res);
  EXPECT_EQ(std::vector<std::uint32_t>(res->questtarget().begin(), res->questtarget().end()), (std::vector<std::uint32_t>{11, 12}));
  // The role owns a pet: the first-pet target is met at once.
  const auto pet = anna->WaitFor<pb::MsgQuestTargetStateSync>(MSG_QUEST_QUEST_TARGET_STATE_SYNC);
  ASSERT_TRUE(pet);
  EXPECT_EQ(pet->index(), 1u);
  EXPECT_TRUE(pet->targetstatus().iscompleted());
  Accept(*anna, 1, kMum);  // taken already
  ASSERT_TRUE(anna->WaitFor<pb::MsgQuestErrReturn>(MSG_QUEST_ERR_RETURN));

  Talk(*anna, 1, 101002);  // another NPC: nothing moves
  ASSERT_TRUE(anna->WaitFor<pb::MsgQuestNpcCommandRes>(MSG_QUEST_NPC_COMMAND_RES));
  anna->Pump();
  EXPECT_EQ(anna->Unread(MSG_QUEST_QUEST_TARGET_STATE_SYNC), 0u);
  Talk(*anna, 1, kMum);
  const auto talked = anna->WaitFor<pb::MsgQuestTargetStateSync>(MSG_QUEST_QUEST_TARGET_STATE_SYNC);
  ASSERT_TRUE(talked);
  EXPECT_EQ(talked->index(), 0u);
  const auto complete = anna->WaitFor<pb::MsgQuestStateSync>(MSG_QUEST_QUEST_STATE_SYNC);
  ASSERT_TRUE(complete);
  EXPECT_EQ(complete->questnpcinfo().queststatus(), 3u);
  EXPECT_EQ(complete->npcresponserid(), kMum);

  Claim(*anna, 1, kNone);  // not the responder
  ASSERT_TRUE(anna->WaitFor<pb::MsgQuestErrReturn>(MSG_QUEST_ERR_RETURN));
  anna->Forget();
  Claim(*anna, 1, kMum);
  const auto over = anna->WaitFor<pb::MsgQuestStateSync>(MSG_QUEST_QUEST_STATE_SYNC);
  ASSERT_TRUE(over);
  EXPECT_EQ(over->questnpcinfo().queststatus(), 6u);
  ASSERT_TRUE(anna->WaitFor<pb::MsgQuestGetRewardRes>(MSG_QUEST_GET_REWARD_RES));
  const auto reward = anna->WaitFor<pb::MsgCommonRewardInfoSync>(MSG_COMMONREWARD_INFO_SYNC);
  ASSERT_TRUE(reward);
  ASSERT_EQ(reward->currencyinfo_size(), 1);
  EXPECT_EQ(reward->currencyinfo(0).cynumber(), 500u);
  ASSERT_EQ(reward->numberinfo_size(), 1);
  EXPECT_EQ(reward->numberinfo(0).itemid(), 2001u);
  EXPECT_EQ(reward->numberinfo(0).itemnumber(), 5u);
  const auto next = GiverSyncOf(*anna, kMum);
  ASSERT_TRUE(next);
  EXPECT_EQ(Offered(*next), std::vector<std::uint32_t>{2});
  // The pets function opens with quest 1, as a change.
  bool petsOpened = false;
  for (int i = 0; i < 4 && !petsOpened; ++i) {
    const auto tokens = anna->WaitFor<pb::FunctionTokenSync>(MSG_FUNCTION_TOKEN_SYNC);
    if (!tokens) break;
    for (const auto& t : tokens->functiontokens()) petsOpened = petsOpened || (tokens->ischange() && t.functype() == 1 && t.isopen() == 1);
  }
  EXPECT_TRUE(petsOpened);

  // A repeat after a reconnection is refused and grants nothing.
  Claim(*anna, 1, kMum);
  ASSERT_TRUE(anna->WaitFor<pb::MsgQuestErrReturn>(MSG_QUEST_ERR_RETURN));
  anna->Pump();
  EXPECT_EQ(anna->Unread(MSG_COMMONREWARD_INFO_SYNC), 0u);
  EXPECT_EQ(anna->Unread(MSG_QUEST_GET_REWARD_RES), 0u);

  // After a restart, a second session finds quest 1 gone and quest 2 offered.
  anna.reset();
  harness.Restart();
  auto again = harness.NewClient();
  ASSERT_TRUE(again->Play("device-anna", "Anna"));
  const auto held = again->WaitFor<pb::MsgQuestAcceptedQuestSync>(MSG_QUEST_ACCEPTED_QUEST_SYNC);
  ASSERT_TRUE(held);
  EXPECT_EQ(held->questinfolist_size(), 0);
  const auto offered = GiverSyncOf(*again, kMum);
  ASSERT_TRUE(offered);
  EXPECT_EQ(Offered(*offered), std::vector<std::uint32_t>{2});
  Accept(*again, 2, kMum);
  ASSERT_TRUE(again->WaitFor<pb::MsgQuestAcceptQuestRes>(MSG_QUEST_ACCEPT_QUEST_RES));
  again.reset();
  harness.Restart();
  auto third = harness.NewClient();
  ASSERT_TRUE(third->Play("device-anna", "Anna"));
  const auto inProgress = third->WaitFor<pb::MsgQuestAcceptedQuestSync>(MSG_QUEST_ACCEPTED_QUEST_SYNC);
  ASSERT_TRUE(inProgress);
  ASSERT_EQ(inProgress->questinfolist_size(), 1);
  EXPECT_EQ(inProgress->questinfolist(0).baseinfo().queststatus(), 4u);
  ASSERT_EQ(inProgress->questinfolist(0).questtarget_size(), 1);
  EXPECT_EQ(inProgress->questinfolist(0).questtarget(0).currentcount(), 0u);
  EXPECT_EQ(inProgress->questinfolist(0).baseinfo().npcresponserid(), kSage);
}

}  // namespace
