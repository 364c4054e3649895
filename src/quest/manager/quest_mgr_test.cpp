// The quest records as the server's pushes shape them: the NPC syncs, the full sync, the state and
// target syncs with their movies, the reward requests of the complete handling, the accept, the
// main-line query and the disconnect.
#include "quest/manager/quest_mgr.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "quest/quest_test_support.h"

namespace {

using quest_test::NpcObjId;
using E = eQuestStatus;
using TT = eQuestTargetType;

// Every test starts with rows for quests 1 to 4 and with handlers on the manager's events that
// append short texts to one list. Comparing that list checks both which events fired and their
// order.
class QuestMgrTest : public quest_test::QuestTest {
 protected:
  void SetUp() override {
    QuestTest::SetUp();
    QuestMgr& mgr = QuestMgr::Instance();
    // Keeping the pointer lets a test read the record after the manager has dropped it.
    mgr.OnQuestChangeAction.Add([this](QuestInfoPtr q) { events.push_back("change " + std::to_string(q->questId)); changed = q; });
    // The request count is taken when the event fires, so "complete 4 after 1 requests" shows that
    // the reward request went out before the event.
    mgr.OnQuestCompleteAction.Add([this](QuestInfoPtr q) {
      events.push_back("complete " + std::to_string(q->questId) + " after " + std::to_string(Rewards().size()) + " requests");
    });
    mgr.OnQuestFinishedAction.Add([this](QuestInfoPtr q) { events.push_back("finished " + std::to_string(q->questId)); });
    mgr.OnQuestAcceptAction.Add([this](QuestInfoPtr q) { events.push_back("accept " + std::to_string(q->questId)); });
    mgr.OnQuestSynchronizationDoneAction.Add([this] { events.push_back("sync done"); });
    mgr.OnNpcBindQustAction.Add([this](std::uint32_t npc) { events.push_back("bind " + std::to_string(npc)); });
    mum = Npc(1001);
    talkTarget = Target(11, TT::eQTT_TalkWithNpc, 1001);
    petTarget = Target(12, TT::eQTT_GiveNpcPet, 0);
    catchTarget = Target(21, TT::eQTT_CatchPet, 3, 0, 2);
    // Quests 1 to 3 name mum as giver and responder in their rows, while quest 4 names neither.
    // The tests still pass NPC ids in the pushes, because those are what the records take.
    Quest(1, eQuestType::eQT_MainLine, {talkTarget, catchTarget}, mum, mum);
    Quest(2, eQuestType::eQT_MainLine, {catchTarget}, mum, mum);
    Quest(3, eQuestType::eQT_Branch, {petTarget}, mum, mum);
    Quest(4, eQuestType::eQT_Branch, {catchTarget});
  }
  QuestInfoPtr Get(std::uint32_t id) const { return QuestMgr::Instance().GetQuestInfo(id); }

  std::shared_ptr<NpcConfig> mum;
  std::shared_ptr<QuestTargetConfig> talkTarget, petTarget, catchTarget;
  std::vector<std::string> events;
  QuestInfoPtr changed;
};

TEST_F(QuestMgrTest, GiverAndResponderSyncsKeepEachNpcsQuestsOnceAndOverwriteHeldRecords) {
  const std::uint32_t npc = NpcObjId(1001);
  // Quest 1 comes twice, with times 5 and 6, so the list has to drop the repeat and keep the order
  // of first mention, giving 1 and 99.
  Giver(npc, {Base(1, E::eQS_Available, npc, npc, 5), Base(99, E::eQS_Available, npc, npc), Base(1, E::eQS_Available, npc, npc, 6)});
  // The record inside names responder 77 while the sync itself is for mum. That tells the two ids
  // apart: the list is filed under mum and the record takes 77, along with time 9.
  Responder(npc, {Base(1, E::eQS_Available, npc, 77, 9)});

  const auto& givers = QuestMgr::Instance().GetNpcGiverQuestDict().at(npc);
  EXPECT_EQ(givers, (std::vector<std::uint32_t>{1, 99}));  // 99 has no row: listed, no record
  EXPECT_EQ(QuestMgr::Instance().GetNpcResponserQuestDict().at(npc), std::vector<std::uint32_t>{1});
  EXPECT_EQ(Get(99), nullptr);
  ASSERT_NE(Get(1), nullptr);
  EXPECT_EQ(Get(1)->updateTime, 9u);
  EXPECT_EQ(Get(1)->npcResponserId, 77u);
  EXPECT_EQ(Get(1)->questStatus, E::eQS_Available);
  EXPECT_FALSE(Get(1)->GetTargetInfo(0));
  // One bind event comes per push, not per quest: the three entries of the giver push raise a
  // single one.
  EXPECT_EQ(events, (std::vector<std::string>{"bind " + std::to_string(npc), "bind " + std::to_string(npc)}));
}

TEST_F(QuestMgrTest, FullSyncKeepsTenTargetsSkipsMissingRowsAndLeavesUnnamedRecords) {
  // Quest 2 is held before the full sync, which does not name it, so finding it afterwards proves
  // that a full sync does not clear the table.
  Giver(NpcObjId(1001), {Base(2, E::eQS_Available)});
  std::vector<quest_test::QuestTest::T> twelve;
  // Each count equals its index, so a slot's count tells which entry landed there. Twelve entries
  // meet ten slots: 9 must arrive in slot 9, and entries 10 and 11 must be left out.
  for (int i = 0; i < 12; ++i) twelve.push_back({21, static_cast<std::uint32_t>(i), false});
  twelve[3] = {999, 0, false};  // no row: the slot keeps what it held
  Full({Info(Base(1, E::eQS_InComplete, 1, 2, 3), twelve), Info(Base(77, E::eQS_InComplete), {{21, 0, false}})});

  const QuestInfoPtr quest = Get(1);
  ASSERT_NE(quest, nullptr);
  EXPECT_EQ(quest->npcGiverId, 1u);
  EXPECT_EQ(quest->npcResponserId, 2u);
  // This sync created the record, so slot 3 held nothing before and stays null. The later entries
  // must not move up to fill it.
  EXPECT_EQ(quest->GetTargetInfo(3), nullptr);
  ASSERT_NE(quest->GetTargetInfo(9), nullptr);
  EXPECT_EQ(quest->GetTargetInfo(9)->currentCount, 9u);
  EXPECT_EQ(quest->GetTargetInfo(10), nullptr);
  EXPECT_EQ(Get(77), nullptr);
  EXPECT_NE(Get(2), nullptr);  // not named: left as it was
  EXPECT_EQ(events.back(), "sync done");
}

// The three reward-request cases of a complete quest, each with the complete event after it.
TEST_F(QuestMgrTest, CompleteQuestsAskForTheRewardOnlyWithoutResponderOrAfterAHandIn) {
  const std::uint32_t npc = NpcObjId(1001);
  // The size of each request list also forms the expected event text, so one table covers what is
  // sent and when.
  const struct {
    std::uint32_t quest;
    std::uint32_t responder;
    std::vector<std::pair<std::uint32_t, std::uint32_t>> requests;
  } cases[] = {
      {4, kQuestNoResponderNpc, {{4, kQuestNoResponderNpc}}},
      {3, npc, {{3, npc}}},  // a pet hand-in: it took place at the responder
      {2, npc, {}},          // the player hands it in by talking to the responder
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.quest);
    sent.clear();
    events.clear();
    // The quest is first put in progress, so the state sync below is a real change to complete.
    // Quest 3 gets target 12, the pet hand-in, because that target type is what makes its request
    // go out despite a responder.
    Full({Info(Base(c.quest, E::eQS_InComplete, npc, c.responder), {{c.quest == 3 ? 12u : 21u, 0, false}})});
    // The ids the record should take travel beside the base record. The ones inside it stay at the
    // default.
    State(Base(c.quest, E::eQS_Complete), npc, c.responder);
    EXPECT_EQ(Rewards(), c.requests);
    EXPECT_EQ(events, (std::vector<std::string>{"sync done", "complete " + std::to_string(c.quest) + " after " +
                                                                   std::to_string(c.requests.size()) + " requests",
                                                "change " + std::to_string(c.quest)}));
  }
  // Resent on every full sync while no responder exists; the server tolerates it.
  sent.clear();
  // Quest 4 has been complete since the first round, so this request comes from the full sync and
  // not from a change of status. The other rounds' full syncs did not name quest 4 and sent
  // nothing for it.
  Full({Info(Base(4, E::eQS_Complete), {{21, 2, true}})});
  EXPECT_EQ(Rewards(), (std::vector<std::pair<std::uint32_t, std::uint32_t>>{{4, kQuestNoResponderNpc}}));
}

TEST_F(QuestMgrTest, AStateSyncWithoutNpcFieldsReadsZeroAndSoWaitsForItsResponder) {
  Full({Info(Base(4, E::eQS_InComplete), {{21, 0, false}})});
  // The 5 and 6 inside the base record must be ignored: only the outer fields count, and leaving
  // them out reads as 0.
  State(Base(4, E::eQS_Complete, 5, 6), std::nullopt, std::nullopt);
  EXPECT_EQ(Get(4)->npcGiverId, 0u);
  EXPECT_EQ(Get(4)->npcResponserId, 0u);
  // An id of 0 is not the "no responder" value, so the quest is treated as having a responder to
  // visit and no request goes out.
  EXPECT_TRUE(Rewards().empty());
}

TEST_F(QuestMgrTest, AnOverQuestIsFinishedDroppedAndStillCarriedByTheChangeEvent) {
  Full({Info(Base(2, E::eQS_Complete, 1, 1), {{21, 2, true}})});
  events.clear();
  // The over status removes the record from the table, but the finished event and then the change
  // event still carry it.
  State(Base(2, E::eQS_Over), 1, 1);
  EXPECT_EQ(events, (std::vector<std::string>{"finished 2", "change 2"}));
  EXPECT_EQ(Get(2), nullptr);
  ASSERT_NE(changed, nullptr);
  EXPECT_EQ(changed->questStatus, E::eQS_Over);
  // A state sync only updates held quests, so a late one cannot bring a finished quest back.
  State(Base(2, E::eQS_Complete), 1, 1);  // no longer held: ignored
  EXPECT_EQ(Get(2), nullptr);
}

TEST_F(QuestMgrTest, TheCompleteMovieDelaysTheStateUnlessTheResponderShowsIt) {
  // The table hands out pointers to const rows. Casting the const away is allowed here because the
  // row was created non-const by Quest, and the change is seen wherever the same row is shared.
  auto row = std::const_pointer_cast<QuestConfig>(QuestConfigMgr::Instance().GetSharedConfig(4));
  row->CompleteMovieId = 40;
  auto withResponder = std::const_pointer_cast<QuestConfig>(QuestConfigMgr::Instance().GetSharedConfig(2));
  withResponder->CompleteMovieId = 20;
  Full({Info(Base(4, E::eQS_InComplete), {{21, 0, false}}), Info(Base(2, E::eQS_InComplete, 1, 1), {{21, 0, false}})});

  State(Base(2, E::eQS_Complete), 1, 1);  // a responder and no hand-in: at once, the movie plays there
  EXPECT_EQ(Get(2)->questStatus, E::eQS_Complete);
  // With no responder to show it, the movie plays first. The new status is held back until the
  // movie's end callback runs, and the reward request waits with it.
  State(Base(4, E::eQS_Complete), kQuestNoResponderNpc, kQuestNoResponderNpc);
  // Only 40 is in the list, so the manager did not play movie 20 of quest 2 itself.
  EXPECT_EQ(movies, std::vector<std::int32_t>{40});
  EXPECT_EQ(Get(4)->questStatus, E::eQS_InComplete);
  EXPECT_TRUE(Rewards().empty());
  EndMovie(0);
  EXPECT_EQ(Get(4)->questStatus, E::eQS_Complete);
  EXPECT_EQ(Rewards(), (std::vector<std::pair<std::uint32_t, std::uint32_t>>{{4, kQuestNoResponderNpc}}));
}

TEST_F(QuestMgrTest, TargetSyncsApplyOnlyToTheirSlotAndPlayTheTargetMovieOnEveryDonePush) {
  // The table holds this same row object, so setting the movie now is enough for the later pushes
  // to find it.
  catchTarget->CompleteMovieId = 7;
  Full({Info(Base(1, E::eQS_InComplete), {{11, 0, false}, {21, 0, false}})});
  events.clear();
  // The four pushes up to the event check each miss for a different reason, and none may change a
  // record or raise an event.
  TargetSync(1, 10, {21, 1, false});  // above 9
  TargetSync(1, 0, {21, 1, false});   // slot 0 holds another target
  TargetSync(1, 5, {21, 1, false});   // empty slot
  TargetSync(9, 0, {11, 1, true});    // quest not held
  EXPECT_TRUE(events.empty());
  // The same finished push is sent twice on purpose. Repeats are not filtered: each one applies,
  // raises a change event and plays movie 7 again.
  TargetSync(1, 1, {21, 2, true});
  TargetSync(1, 1, {21, 2, true});
  EXPECT_EQ(Get(1)->GetTargetInfo(1)->currentCount, 2u);
  // The question is asked by target id, here 21, not by slot index, which is 1.
  EXPECT_TRUE(Get(1)->IsQuestTargetFinish(21));
  EXPECT_EQ(events, (std::vector<std::string>{"change 1", "change 1"}));
  EXPECT_EQ(movies, (std::vector<std::int32_t>{7, 7}));
}

TEST_F(QuestMgrTest, AnAcceptAfterItsMovieKeepsTheGiversNpcIdsAndTalksToTheGiverAgain) {
  auto row = std::const_pointer_cast<QuestConfig>(QuestConfigMgr::Instance().GetSharedConfig(1));
  row->AcceptMovieId = 3;
  Place(mum);
  const std::uint32_t npc = NpcObjId(1001);
  Giver(npc, {Base(1, E::eQS_Available, npc, npc)});
  events.clear();
  // Id 999 has no row, so slot 1 stays empty and target 21 remains in slot 2. Closing the gap
  // would make later target syncs miss, since they address slots by index.
  Accepted(1, 1234, {11, 999, 21});
  // Until the accept movie ends, the record stays as the giver sync left it.
  EXPECT_EQ(Get(1)->questStatus, E::eQS_Available);
  EndMovie(0);
  const QuestInfoPtr quest = Get(1);
  EXPECT_EQ(quest->questStatus, E::eQS_InComplete);
  EXPECT_EQ(quest->updateTime, 1234u);
  // The accept answer brings no NPC ids, so the responder from the giver sync has to survive it.
  EXPECT_EQ(quest->npcResponserId, npc);
  EXPECT_EQ(quest->GetTargetInfo(1), nullptr);
  ASSERT_NE(quest->GetTargetInfo(2), nullptr);
  EXPECT_EQ(events, (std::vector<std::string>{"change 1", "accept 1"}));
  const auto talks = SentOf<pb::MsgNpcTalkReq>(MSG_NPC_TALK_REQ);
  ASSERT_EQ(talks.size(), 1u);
  EXPECT_EQ(talks[0].npcid(), npc);
  EXPECT_TRUE(QuestMgr::Instance().IsQuestAcceped(1));
  EXPECT_FALSE(QuestMgr::Instance().IsQuestAcceped(2));
}

TEST_F(QuestMgrTest, TheAcceptTalkCheckNeedsTheGiverInTheScene) {
  // No giver sync came before and mum was not placed. The accept alone creates the record, but no
  // talk request follows.
  Accepted(1, 1, {11, 21});
  EXPECT_TRUE(SentOf<pb::MsgNpcTalkReq>(MSG_NPC_TALK_REQ).empty());
  EXPECT_TRUE(QuestMgr::Instance().IsQuestAcceped(1));
}

TEST_F(QuestMgrTest, MainQuestFinishedComparesWithTheMainLineRecord) {
  QuestMgr& mgr = QuestMgr::Instance();
  EXPECT_TRUE(mgr.IsMainQuestFinished(2));   // no main-line record kept
  EXPECT_FALSE(mgr.IsMainQuestFinished(3));  // a branch quest
  EXPECT_FALSE(mgr.IsMainQuestFinished(50)); // no row
  // Quest 2 is now the main-line record and in progress: the earlier quest 1 reads as finished,
  // and quest 2 does so only once its status is complete.
  Full({Info(Base(2, E::eQS_InComplete), {{21, 0, false}})});
  EXPECT_TRUE(mgr.IsMainQuestFinished(1));
  EXPECT_FALSE(mgr.IsMainQuestFinished(2));
  State(Base(2, E::eQS_Complete), 1, 1);
  EXPECT_TRUE(mgr.IsMainQuestFinished(2));
  // Quests 1 and 2 are both held now, and the one named by the latest sync becomes the main-line
  // record even though its id is lower.
  Full({Info(Base(1, E::eQS_InComplete), {{21, 0, false}})});
  EXPECT_EQ(mgr.GetMainQuestId(), 1u);  // the one met last
}

TEST_F(QuestMgrTest, ADisconnectEmptiesTheTableAndTheNpcListsWithoutEvents) {
  Place(mum);
  const std::uint32_t npc = NpcObjId(1001);
  Giver(npc, {Base(1, E::eQS_Available, npc, npc)});
  // Checked first, so that the empty list after the disconnect proves something was cleared.
  ASSERT_FALSE(QuestMgr::Instance().GetNpcTalkItems(npc)->empty());
  events.clear();
  LoginEventsHost::Instance().Get().OnDisConnecAction().Invoke();
  EXPECT_TRUE(QuestMgr::Instance().GetAllQuestInfo().empty());
  // The NPC's key stays in the dictionary with an empty list behind it, which is why looking it up
  // with at still works.
  EXPECT_TRUE(QuestMgr::Instance().GetNpcGiverQuestDict().at(npc).empty());
  EXPECT_TRUE(QuestMgr::Instance().GetNpcTalkItems(npc)->empty());
  EXPECT_TRUE(events.empty());
}

}  // namespace
