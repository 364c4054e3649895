/*
 * Plays the detective mode through a scripted client against a local server whose clock and second
 * tick are in the test's hands. The fixture enters a role, keeps the first slot message it is sent
 * and gives it three pets; each test then sends requests and checks which replies come. A refusal
 * shows as a missing reply together with a fresh slot message. Quests are drawn by weight, so the
 * tests look up pet counts in the tables instead of assuming them.
 */
#include "tools/localserver/core/modes/detective/detective_feature.h"

#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <string>

#include "config/tables/detective_config.h"
#include "proto/currency.pb.h"
#include "proto/detective.pb.h"
#include "proto/msg_types.h"
#include "proto/pet.pb.h"
#include "tools/localserver/core/server/server_tables.h"
#include "tools/localserver/testing/server_harness.h"

namespace {

constexpr std::uint32_t kStart = 1'800'000'000;

// A role in the world holding three pets in its team, on a clock the test moves.
class DetectiveTest : public ::testing::Test {
 protected:
  // The second timer is off so that ticks come only from RunSecond. Otherwise a tick could push
  // slots between two steps and be taken for an answer.
  DetectiveTest()
      : harness([this](LocalServerOptions& o) {
          o.entryGiftGold = 0;
          o.secondTimer = false;
          o.clockSource = [this] { return now.load(); };
        }),
        quests(LocalServerHarness::SourceDir() / "content" / "tables") {}

  void SetUp() override {
    c = harness.NewClient();
    ASSERT_TRUE(c->Play("device-dee", "Dee"));
    // The slots arrive on world entry, before any request. If none came, the empty message left
    // here fails the first test's size check.
    first = c->WaitFor<pb::MsgDetectiveQuestSync>(MSG_DETECTIVE_QUEST_SYNC).value_or(pb::MsgDetectiveQuestSync());
    for (int i = 0; i < 3; ++i) {
      // Waiting for each pet's message makes sure all three are held before a test names them by
      // position.
      Gm("addpet 4 5");
      ASSERT_TRUE(c->WaitFor<pb::MsgPetGetNewPetSync>(MSG_PET_GETNEWPET_SYNC));
    }
  }

  void Gm(const std::string& line) {
    c->SendGm(line);
  }
  // Gives 0 for an id missing from the table, which lets the first test tell a table quest from an
  // unknown one.
  std::uint32_t PetsOf(std::uint32_t cfgId) {
    const auto* row = quests.Get<uint32_t, DetectiveQuestConfig>("detective").Find(cfgId);
    return row != nullptr ? (*row)->PetCount : 0;
  }
  // A dispatch of the team's pets from a position on (the first is 1), as many as the slot's quest
  // takes.
  pb::MsgDetectiveDispatchPetReq Dispatch(std::uint32_t index, std::uint32_t cfgId, std::uint32_t from = 1) {
    // The positions run on from the first: from 2, a quest taking two pets names 2 and 3.
    pb::MsgDetectiveDispatchPetReq req;
    req.set_index(index);
    for (std::uint32_t i = 0; i < PetsOf(cfgId); ++i) {
      pb::MsgPetPosInfo* pos = req.add_petposinfo();
      pos->set_container(1);
      pos->set_posindex(from + i);
    }
    return req;
  }

  // Declared before the harness, whose clock source reads it: members are built in order and
  // destroyed in reverse, so the clock is there for the server's whole life.
  std::atomic<std::uint32_t> now{kStart};
  LocalServerHarness harness;
  ServerTables quests;
  std::unique_ptr<ScriptClient> c;
  pb::MsgDetectiveQuestSync first;
};

TEST_F(DetectiveTest, ANewRoleIsOfferedThreeSlotsOfTableQuests) {
  ASSERT_EQ(first.questinfo_size(), 3);
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(first.questinfo(i).index(), static_cast<std::uint32_t>(i));
    EXPECT_NE(PetsOf(first.questinfo(i).cfgid()), 0u) << "slot " << i << " names quest " << first.questinfo(i).cfgid();
    EXPECT_EQ(first.questinfo(i).curstate(), 0u);
    EXPECT_EQ(static_cast<std::uint32_t>(first.questinfo(i).petattr_size()), PetsOf(first.questinfo(i).cfgid()))
        << "one attribute for each pet the quest takes";
  }
}

// Follows slot 0 from dispatch to reward, with a refusal tried at each stage, then moves to the
// next day to see the limit lifted.
TEST_F(DetectiveTest, TheDaysDispatchesStayWithinTheVipCountAndEachRewardIsTakenOnce) {
  const std::uint32_t quest = first.questinfo(0).cfgid();
  c->Send(MSG_DETECTIVE_DISPATCHPET_REQ, Dispatch(0, quest));
  ASSERT_TRUE(c->WaitFor<pb::MsgDetectiveDispatchPetRes>(MSG_DETECTIVE_DISPATCHPET_RES));
  const auto sent = c->WaitFor<pb::MsgDetectiveQuestSync>(MSG_DETECTIVE_QUEST_SYNC);
  ASSERT_TRUE(sent);
  EXPECT_EQ(sent->questinfo(0).curstate(), ServerDetective::kUnderWay);
  EXPECT_GT(sent->questinfo(0).finishtimesamp(), kStart);

  // VIP level 0 allows one dispatch a day; the reward waits for the finish time.
  c->Send(MSG_DETECTIVE_DISPATCHPET_REQ, Dispatch(1, first.questinfo(1).cfgid(), 2));
  EXPECT_FALSE(c->Answered(MSG_DETECTIVE_DISPATCHPET_RES));
  pb::MsgDetectiveGetRwdReq take;
  take.set_index(0);
  c->Send(MSG_DETECTIVE_GETRWD_REQ, take);
  EXPECT_FALSE(c->Answered(MSG_DETECTIVE_GETRWD_RES));
  EXPECT_TRUE(c->Answered(MSG_DETECTIVE_QUEST_SYNC)) << "the slots alone answer a refusal";

  // Exactly the finish time, the earliest moment at which the reward may be taken.
  now = sent->questinfo(0).finishtimesamp();
  c->Send(MSG_DETECTIVE_GETRWD_REQ, take);
  const auto reward = c->WaitFor<pb::MsgDetectiveGetRwdRes>(MSG_DETECTIVE_GETRWD_RES);
  ASSERT_TRUE(reward);
  EXPECT_EQ(reward->cfgid(), quest);
  const auto after = c->WaitFor<pb::MsgDetectiveQuestSync>(MSG_DETECTIVE_QUEST_SYNC);
  ASSERT_TRUE(after);
  EXPECT_EQ(after->questinfo(0).curstate(), ServerDetective::kRewarded);
  // The same request again: the slot is now stored as rewarded, so nothing is granted and only the
  // slots come back.
  c->Send(MSG_DETECTIVE_GETRWD_REQ, take);
  EXPECT_FALSE(c->Answered(MSG_DETECTIVE_GETRWD_RES));
  EXPECT_TRUE(c->Answered(MSG_DETECTIVE_QUEST_SYNC));

  // A new day offers the rewarded slot anew and counts again.
  now = now + 86'400;
  // No day change event is needed: the refresh itself brings the role to the new day, which resets
  // the count and redraws the rewarded slot before it answers.
  c->Send(MSG_DETECTIVE_REFRESH_REQ, pb::MsgDetectiveRefreshReq());
  ASSERT_TRUE(c->WaitFor<pb::MsgDetectiveRefreshRes>(MSG_DETECTIVE_REFRESH_RES));
  const auto next = c->WaitFor<pb::MsgDetectiveQuestSync>(MSG_DETECTIVE_QUEST_SYNC);
  ASSERT_TRUE(next);
  EXPECT_EQ(next->questinfo(0).curstate(), ServerDetective::kOffered);
  // Names the team from position 1 again, which works because taking the reward brought slot 0's
  // pets home.
  c->Send(MSG_DETECTIVE_DISPATCHPET_REQ, Dispatch(1, next->questinfo(1).cfgid()));
  EXPECT_TRUE(c->WaitFor<pb::MsgDetectiveDispatchPetRes>(MSG_DETECTIVE_DISPATCHPET_RES));
}

// Each request starts from a valid one and breaks one thing. Refusals leave the slot and the day's
// count untouched, so all four can be sent in turn to the same role.
TEST_F(DetectiveTest, ADispatchNamesHeldPetsAsManyAsTheQuestTakesNoneAway) {
  const std::uint32_t quest = first.questinfo(0).cfgid();
  pb::MsgDetectiveDispatchPetReq empty = Dispatch(0, quest);
  empty.clear_petposinfo();
  pb::MsgDetectiveDispatchPetReq stranger = Dispatch(0, quest);
  stranger.mutable_petposinfo(0)->set_posindex(5);  // three pets hold 1 to 3
  pb::MsgDetectiveDispatchPetReq twice = Dispatch(0, quest);
  twice.add_petposinfo()->CopyFrom(twice.petposinfo(0));
  pb::MsgDetectiveDispatchPetReq noSlot = Dispatch(0, quest);
  // kSlots is the first index past the end, as slots count from 0.
  noSlot.set_index(ServerDetective::kSlots);
  for (const auto* req : {&empty, &stranger, &twice, &noSlot}) {
    c->Send(MSG_DETECTIVE_DISPATCHPET_REQ, *req);
    EXPECT_FALSE(c->Answered(MSG_DETECTIVE_DISPATCHPET_RES)) << req->ShortDebugString();
    EXPECT_TRUE(c->Answered(MSG_DETECTIVE_QUEST_SYNC)) << "the slots alone answer " << req->ShortDebugString();
  }
}

}  // namespace

// Steps the clock around the finish time to check both ends of the span that each tick looks at.
TEST_F(DetectiveTest, AQuestThatComesHomeIsPushedFinishedToTheRoleInTheWorldOnce) {
  c->Send(MSG_DETECTIVE_DISPATCHPET_REQ, Dispatch(0, first.questinfo(0).cfgid()));
  ASSERT_TRUE(c->WaitFor<pb::MsgDetectiveDispatchPetRes>(MSG_DETECTIVE_DISPATCHPET_RES));
  const auto sent = c->WaitFor<pb::MsgDetectiveQuestSync>(MSG_DETECTIVE_QUEST_SYNC);
  ASSERT_TRUE(sent);
  const std::uint32_t home = sent->questinfo(0).finishtimesamp();
  // Leaves room for a tick that is later than the start and still before the finish.
  ASSERT_GT(home, kStart + 1);
  // The first tick only records the time, giving the next one a start to count from.
  harness.Server().Game().RunSecond();

  // Still away: nothing is pushed.
  now = home - 1;
  harness.Server().Game().RunSecond();
  EXPECT_FALSE(c->Answered(MSG_DETECTIVE_QUEST_SYNC));

  // Home: the slots come again with the quest finished, whose reward is then taken.
  now = home;
  harness.Server().Game().RunSecond();
  const auto back = c->WaitFor<pb::MsgDetectiveQuestSync>(MSG_DETECTIVE_QUEST_SYNC);
  ASSERT_TRUE(back);
  EXPECT_EQ(back->questinfo(0).curstate(), ServerDetective::kFinished);
  // This tick looks only at times after home, so the quest, though still under way in the
  // database, is not told again.
  now = home + 1;
  harness.Server().Game().RunSecond();
  EXPECT_FALSE(c->Answered(MSG_DETECTIVE_QUEST_SYNC)) << "told once";
  pb::MsgDetectiveGetRwdReq take;
  take.set_index(0);
  // The push changed nothing stored, so the reward can still be taken after it.
  c->Send(MSG_DETECTIVE_GETRWD_REQ, take);
  EXPECT_TRUE(c->WaitFor<pb::MsgDetectiveGetRwdRes>(MSG_DETECTIVE_GETRWD_RES));
}
