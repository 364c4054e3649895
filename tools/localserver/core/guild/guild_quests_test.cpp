/*
 * Plays guild quests through a scripted client against a local server, then checks the pushes it
 * received and the rows left in the server's database. The fixture gives one role 50 diamonds and
 * a guild; its helpers send one request each and judge success by whether the matching push
 * arrived, since an answer is expected for refusals too. Each helper that sends a request first
 * forgets earlier messages, so a test must read the pushes of one request before it sends the
 * next. The tests cover a catch quest, item and pet hand-ins, the reward limit and the paid
 * refresh.
 */
#include "tools/localserver/core/guild/guild_quests.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "proto/guild_economy.pb.h"
#include "proto/msg_types.h"
#include "tools/localserver/core/items/item_store.h"
#include "tools/localserver/core/pets/pet_store.h"
#include "tools/localserver/core/store/currency_store.h"
#include "tools/localserver/testing/server_harness.h"

namespace {

constexpr std::uint32_t kGuildQuestGold = 1;
constexpr std::uint32_t kGuildQuestDiamond = 2;
constexpr std::uint32_t kGuildRushleafOrb = 100001;
constexpr std::uint32_t kGuildGlowgrub = 14;

class GuildQuestsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    anna = harness.NewClient();
    const auto self = anna->Play("device-anna", "Anna");
    ASSERT_TRUE(self.has_value());
    id = self->dbid();
    // Written straight to the store, once the role exists to own it. 50 covers two refreshes at 20
    // and leaves 10, which the refresh test needs for its refusal.
    CurrencyStore(harness.Server().Db()).Add(id, kGuildQuestDiamond, 50);
    guild = anna->FoundGuild("Quest Hall");
    ASSERT_NE(guild, 0u);
  }
  // The quests of the last list push with their states.
  std::vector<std::pair<std::uint32_t, std::uint32_t>> List() {
    // Stays empty when no list push is waiting, so a comparison with expected rows also proves
    // that one was sent.
    std::vector<std::pair<std::uint32_t, std::uint32_t>> out;
    anna->Pump();
    if (const auto sync = anna->TakeLast<pb::MsgConsortiaQuestAcceptedQuestSync>(MSG_CONSORTIA_QUEST_ACCEPTED_QUEST_SYNC)) {
      for (const auto& q : sync->questinfolist()) out.emplace_back(q.baseinfo().questid(), q.baseinfo().queststatus());
    }
    return out;
  }
  // Whether the action was done: its own push came before the echo.
  bool Act(std::uint32_t quest, std::uint32_t action, MsgTypes doneSync) {
    // Without this, a push left over from an earlier request would make a refused action look
    // done.
    anna->Forget();
    pb::MsgConsortiaQuestActionReq req;
    req.set_questid(quest);
    req.set_actiontype(action);
    anna->Send(MSG_CONSORTIA_QUEST_ACTION_REQ, req);
    EXPECT_TRUE(anna->Answered(MSG_CONSORTIA_QUEST_ACTION_RES));
    return anna->Unread(doneSync) > 0;
  }
  bool Accept(std::uint32_t quest) { return Act(quest, ServerGuildQuests::kAccept, MSG_CONSORTIA_QUEST_ACCEPT_QUEST_RES); }
  // A claim is recognised by the member's counts being pushed again, which also leaves that push
  // for Data to read.
  bool Claim(std::uint32_t quest) { return Act(quest, ServerGuildQuests::kClaim, MSG_CONSORTIA_PLAYERQUESTDATA_SYNC); }
  // Whether a target moved.
  bool HandIn(std::uint32_t quest, std::vector<std::pair<std::uint32_t, std::uint32_t>> items,
              std::vector<std::pair<std::uint32_t, std::uint32_t>> pets = {}) {
    anna->Forget();
    pb::MsgConsortiaQuestSubItemReq req;
    req.set_questid(quest);
    for (const auto& [item, n] : items) {
      auto* i = req.add_submititeminfo();
      i->set_itemid(item);
      i->set_itemnumber(n);
    }
    for (const auto& [container, pos] : pets) {
      auto* p = req.add_submitpetinfo();
      p->set_container(container);
      p->set_posindex(pos);
    }
    anna->Send(MSG_CONSORTIA_QUEST_SUBMITITEM_REQ, req);
    EXPECT_TRUE(anna->Answered(MSG_CONSORTIA_QUEST_SUBMITITEM_RES));
    return anna->Unread(MSG_CONSORTIA_QUEST_TARGET_STATE_SYNC) > 0;
  }
  bool Refresh() {
    anna->Forget();
    pb::MsgConsortiaRefreshQuestReq req;
    req.set_questtype(ServerGuildQuests::kListType);
    anna->Send(MSG_CONSORTIA_REFRESH_QUEST_REQ, req);
    EXPECT_TRUE(anna->Answered(MSG_CONSORTIA_REFRESH_QUEST_RES));
    return anna->Unread(MSG_CONSORTIA_QUEST_ACCEPTED_QUEST_SYNC) > 0;
  }
  std::uint64_t Held(std::uint32_t type) { return CurrencyStore(harness.Server().Db()).Amount(id, type); }
  std::uint32_t Items(std::uint32_t item) { return ItemStore(harness.Server().Db()).Count(id, item); }
  // Reads the finish count and whether the rewards are used up from the last counts push. {0,
  // false} stands both for no push and for a quest that is not in it, so call it right after a
  // Claim.
  std::pair<std::uint32_t, bool> Data(std::uint32_t quest) {
    anna->Pump();
    const auto sync = anna->TakeLast<pb::MsgConsortiaQuestPlayerDataSync>(MSG_CONSORTIA_PLAYERQUESTDATA_SYNC);
    for (int i = 0; sync && i < sync->questplayerdata_size(); ++i) {
      if (sync->questplayerdata(i).questid() == quest) return {sync->questplayerdata(i).playerfinishcnt(), sync->questplayerdata(i).isgetrwd()};
    }
    return {0, false};
  }

  // Declared before the client, so it is destroyed after it. The five orbs are the starting stock
  // that the hand-in cases count down from, and the two pet species give one that quest 203
  // accepts and one that it refuses.
  LocalServerHarness harness{[](LocalServerOptions& o) {
    o.openFunctions = {20};
    o.demoItems = {{kGuildRushleafOrb, 5}, {100003, 5}};  // and sure balls
    o.demoPets = {{4, 5}, {kGuildGlowgrub, 5}};
  }};
  std::unique_ptr<ScriptClient> anna;
  std::uint64_t id = 0;
  std::uint64_t guild = 0;
};

// The guild offers the first three guild rows; one is taken at a time; two catches complete the
// hunt, and its claim pays the row once, counts for the member and the guild, and frees the place.
TEST_F(GuildQuestsTest, AHuntIsTakenCompletedByCatchesAndClaimedOnce) {
  // The second number is the state: 1 for a quest on offer, 4 once it is taken, and 3 in the
  // completion push further down.
  EXPECT_EQ(List(), (std::vector<std::pair<std::uint32_t, std::uint32_t>>{{201, 1}, {202, 1}, {203, 1}}));
  EXPECT_FALSE(Accept(299)) << "not on the list";
  EXPECT_FALSE(Claim(201)) << "not taken";
  ASSERT_TRUE(Accept(201));
  EXPECT_EQ(List(), (std::vector<std::pair<std::uint32_t, std::uint32_t>>{{201, 4}, {202, 1}, {203, 1}}));
  EXPECT_FALSE(Accept(202)) << "one guild quest at a time";
  EXPECT_FALSE(Accept(201)) << "already taken";
  ASSERT_TRUE(anna->CatchWildWithSureBall(7, 3));
  // Progress stands at 1 of 2 here, so the claim must be refused without losing the catch: the
  // next one completes the quest.
  EXPECT_FALSE(Claim(201)) << "one catch of two";
  ASSERT_TRUE(anna->CatchWildWithSureBall(7, 3));
  const auto done = anna->WaitFor<pb::MsgConsortiaQuestStateSync>(MSG_CONSORTIA_QUEST_QUEST_STATE_SYNC);
  ASSERT_TRUE(done);
  EXPECT_EQ(done->questnpcinfo().queststatus(), 3u);
  // Read just before the claim, so the test checks only the 300 that the claim adds, whatever the
  // role held already.
  const std::uint64_t gold = Held(kGuildQuestGold);
  ASSERT_TRUE(Claim(201));
  EXPECT_EQ(Held(kGuildQuestGold), gold + 300);
  EXPECT_EQ(Data(201), (std::pair<std::uint32_t, bool>{1, false})) << "three rewards in all";
  // Sent by the same claim as the counts. It has to be taken before the next Claim, which forgets
  // all waiting messages.
  const auto guildCount = anna->TakeLast<pb::MsgConsortiaQuestInfoSync>(MSG_CONSORTIA_QUEST_INFO_SYNC);
  ASSERT_TRUE(guildCount);
  EXPECT_EQ(guildCount->completequest(), 1u);
  EXPECT_FALSE(Claim(201)) << "claimed once";
  EXPECT_EQ(Held(kGuildQuestGold), gold + 300);
  EXPECT_TRUE(Accept(202)) << "the place is free again";
}

// Items go only to an open target that still wants that many, taken with the move in one step.
TEST_F(GuildQuestsTest, HandInsTakeOnlyWhatAnOpenTargetWantsAndTheRoleHolds) {
  EXPECT_FALSE(HandIn(202, {{kGuildRushleafOrb, 1}})) << "not taken";
  ASSERT_TRUE(Accept(202));
  struct Case {
    std::vector<std::pair<std::uint32_t, std::uint32_t>> items;
    bool moved;
    std::uint32_t left;
  };
  // The cases run in order on one taken quest, so each builds on the ones before. The target wants
  // 3 orbs: 4 are refused, 2 bring it to 2 of 3 and leave 5 - 2 = 3 in the bag, and 1 more
  // completes it and leaves 2. The mixed hand-in must not take its valid orb either.
  const Case cases[] = {
      {{{kGuildRushleafOrb, 4}}, false, 5},        // more than the target wants
      {{{2002, 1}}, false, 5},              // no target takes it
      {{{kGuildRushleafOrb, 0}}, false, 5},        // nothing
      {{{kGuildRushleafOrb, 2}}, true, 3},
      {{{kGuildRushleafOrb, 1}, {2002, 1}}, false, 3},  // refused whole
      {{{kGuildRushleafOrb, 1}}, true, 2},
      {{{kGuildRushleafOrb, 1}}, false, 2},        // the quest is complete
  };
  for (const Case& c : cases) {
    EXPECT_EQ(HandIn(202, c.items), c.moved) << c.left;
    EXPECT_EQ(Items(kGuildRushleafOrb), c.left);
  }
  // Looks past the pushes at the stored record: a completed quest stays held until it is claimed.
  const auto kept = GuildQuestStore(harness.Server().Db()).Held().Find(id, 202);
  ASSERT_TRUE(kept);
  EXPECT_EQ(kept->state, QuestState::Complete);
}

// A Glowgrub handed in from the bag completes the quest; its one reward used, it is no more taken.
TEST_F(GuildQuestsTest, APetHandedInLeavesTheBagAndAUsedUpQuestIsNotTakenAgain) {
  ASSERT_TRUE(Accept(203));
  std::optional<std::pair<std::uint32_t, std::uint32_t>> grub, other;
  // Searches both the team and the bag, so the test does not depend on where the demo pets were
  // placed.
  for (std::uint32_t container : {PetStore::kTeam, PetStore::kBag}) {
    for (const StoredPet& p : PetStore(harness.Server().Db()).List(id, container)) {
      (p.info.petcfgid() == kGuildGlowgrub ? grub : other) = std::make_pair(container, p.pos);
    }
  }
  ASSERT_TRUE(grub && other);
  EXPECT_FALSE(HandIn(203, {}, {*other})) << "not the species";
  EXPECT_FALSE(HandIn(203, {}, {{PetStore::kBag, 40}})) << "no pet there";
  ASSERT_TRUE(HandIn(203, {}, {*grub}));
  // The pet is gone as soon as it is handed in, before any claim.
  EXPECT_FALSE(PetStore(harness.Server().Db()).At(id, grub->first, grub->second).has_value());
  ASSERT_TRUE(Claim(203));
  // One finish reaches this quest's limit of 1, so the flag is true, unlike quest 201, which still
  // has rewards left after its first claim. The place is free again, so the refusal below comes
  // from the limit alone.
  EXPECT_EQ(Data(203), (std::pair<std::uint32_t, bool>{1, true}));
  EXPECT_FALSE(Accept(203));
}

// Three refreshes a day at 20 diamonds each draw the next rows; a fourth, or one without the
// diamonds, changes nothing. A taken quest stays the member's.
TEST_F(GuildQuestsTest, RefreshesCostDiamondsKeepTheDailyLimitAndDrawTheNextRows) {
  ASSERT_TRUE(Accept(201));
  ASSERT_TRUE(Refresh());
  // Draws go on from the last row and wrap round: after 201, 202, 203 come 204, 201, 202. Quest
  // 201 keeps state 4 because the member still holds it.
  EXPECT_EQ(List(), (std::vector<std::pair<std::uint32_t, std::uint32_t>>{{204, 1}, {201, 4}, {202, 1}}));
  EXPECT_EQ(Held(kGuildQuestDiamond), 30u);
  ASSERT_TRUE(Refresh());
  EXPECT_EQ(List(), (std::vector<std::pair<std::uint32_t, std::uint32_t>>{{203, 1}, {204, 1}, {201, 4}}));
  // 50 - 20 - 20 leaves 10, short of 20. This refusal does not use up one of the day's three
  // refreshes, as the next one still succeeds.
  EXPECT_FALSE(Refresh()) << "too few diamonds";
  CurrencyStore(harness.Server().Db()).Add(id, kGuildQuestDiamond, 100);
  ASSERT_TRUE(Refresh());
  // The third draw is 202, 203, 204. Quest 201 is no longer offered, but is added at the end
  // because the member has it.
  EXPECT_EQ(List(), (std::vector<std::pair<std::uint32_t, std::uint32_t>>{{202, 1}, {203, 1}, {204, 1}, {201, 4}}));
  EXPECT_FALSE(Refresh()) << "three a day";
  // 10 + 100 - 20 = 90: the refused fourth refresh cost nothing, though there were diamonds enough
  // for it.
  EXPECT_EQ(Held(kGuildQuestDiamond), 90u);
}

}  // namespace
