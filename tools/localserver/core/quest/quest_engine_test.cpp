// The quest engine over loopback: what a new role is offered, the accept and its refusals, the
// targets the server sees met, the claim granted once in one transaction, the pets function it
// opens, and the state a second session and a restart find.
#include "tools/localserver/core/quest/quest_engine.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include "core/services/language_mgr.h"
#include "proto/common_reward.pb.h"
#include "proto/fight.pb.h"
#include "proto/function_token.pb.h"
#include "proto/item.pb.h"
#include "proto/pet.pb.h"
#include "proto/quest.pb.h"
#include "proto/rune.pb.h"
#include "tools/localserver/core/items/item_store.h"
#include "tools/localserver/core/pets/pet_store.h"
#include "tools/localserver/core/rune/rune_feature.h"
#include "tools/localserver/core/store/currency_store.h"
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
  // With quest 2 taken the town's branch quests are offered: the catching lesson at Mum, the pet
  // and rune hand-ins at their keepers. The route's trainer still waits for quest 2 itself, so his
  // branch quest is not offered yet.
  std::vector<std::pair<std::uint32_t, std::vector<std::uint32_t>>> branchOffers;
  for (int i = 0; i < 3; ++i) {
    const auto sync = third->WaitFor<pb::MsgQuestNpcGiverSync>(MSG_QUEST_NPC_GIVER_SYNC);
    ASSERT_TRUE(sync);
    branchOffers.emplace_back(sync->npcid(), Offered(*sync));
  }
  std::sort(branchOffers.begin(), branchOffers.end());
  EXPECT_EQ(branchOffers, (std::vector<std::pair<std::uint32_t, std::vector<std::uint32_t>>>{{kMum, {9}}, {101008, {4}}, {101009, {5}}}));
  third->ReportWalk(101, 30, 0);
  ASSERT_TRUE(third->WaitFor<pb::MsgQuestNpcResponserSync>(MSG_QUEST_NPC_RESPONSER_SYNC));
  Accept(*third, 3, kSage);
  const auto trainerRefused = third->WaitFor<pb::MsgQuestErrReturn>(MSG_QUEST_ERR_RETURN);
  ASSERT_TRUE(trainerRefused);
  EXPECT_EQ(trainerRefused->questid(), 3u);
}

// Small quest tables in place of the shipped ones: five branch quests, all offered and taken back
// by Mum, one kind of observed target each.
void QuestFixture(LocalServerOptions& o) {
  namespace fs = std::filesystem;
  o.demoPets = {{4, 5}};
  o.demoItems = {{100003, 3}, {1001, 1}};
  // Two attack runes and a hit-point rune in the bag.
  o.starterRunes = {{40001, 2}, {40002, 1}};
  const fs::path content = o.dataFolder / "quest-content";
  if (!fs::exists(content / "tables")) {
    fs::create_directories(content);
    fs::copy(o.contentFolder / "tables", content / "tables", fs::copy_options::recursive);
    const std::string quests =
        "quests\n"
        "ID\tQuestType\tQuestTarget\tQuestReward\tAcceptMovieId\tCompleteMovieId\tTitle\tTitle_EN\tAvailableContent\t"
        "AvailableContent_EN\tContent\tContent_EN\tIsFly\n";
    std::ofstream q(content / "tables" / "Quest.txt");
    q << quests;
    for (const char* row : {"1\teQT_Branch\t51\t0", "2\teQT_Branch\t52;53\t0", "3\teQT_Branch\t54\t10", "4\teQT_Branch\t55\t9",
                            "5\teQT_Branch\t56\t0", "6\teQT_Branch\t57\t0", "7\teQT_Branch\t58\t0",
                            "8\teQT_Branch\t59\t0"}) {
      q << row << "\t0\t0\tT\tT\tA\tA\tC\tC\t0\n";
    }
    // Quest 4 pays gold, an item, rune 40001, the pet item 70002 (an egg of species 20) and an egg
    // of species 7.
    std::ofstream(content / "tables" / "QuestReward.txt", std::ios::app) << "9\t0\t100\t0\t40001\t0\t70002\t7\t0\t2001\t1\t0\t0\n";
    // Quest 3 pays only the partner item and pet of the first pet, by its place among the starters.
    std::ofstream(content / "tables" / "QuestReward.txt", std::ios::app)
        << "10\t0\t0\t0\t0\t0\t0\t0\t0\t0\t0\t1001,1;2001,2;100124,3\t4;7;1\n";
    std::ofstream t(content / "tables" / "QuestTarget.txt");
    t << "quest targets\n"
         "ID\tTargetType\tTargetSceneId\tTargetPos\tTargetCount\tParam1\tParam2\tParam3\tFightMovieId\tCompleteMovieId\t"
         "ConsortiaGetRwdCnt\n";
    // Species 14 once; any species twice; a species never met; level 2; a look at species 4; two
    // of item 1001 handed to Mum.
    for (const char* row : {"51\teQTT_CatchPet\t102\t0;0;0\t1\t14\t0", "52\teQTT_CatchPet\t102\t0;0;0\t2\t0\t0",
                            "53\teQTT_CatchPet\t102\t0;0;0\t1\t99\t0", "54\teQTT_PlayerLv\t101\t0;0;0\t1\t2\t0",
                            "55\teQTT_NpcLookPet\t101\t0;0;0\t1\t4\t0", "56\teQTT_GiveNpcItem\t101\t0;0;0\t2\t1001\t1001",
                            "57\teQTT_GiveNpcPet\t101\t0;0;0\t1\t0\t0", "58\teQTT_GiveNpcRune\t101\t0;0;0\t1\t2\t0",
                            "59\teQTT_NpcLookRune\t101\t0;0;0\t1\t2\t0"}) {
      t << row << "\t0\t0\t0\t0\n";
    }
    // Mum gives and takes back all eight.
    const fs::path npcTable = content / "tables" / "scene" / "npc.txt";
    std::ifstream in(npcTable);
    std::stringstream kept;
    for (std::string line; std::getline(in, line);) {
      if (line.starts_with("1001\t")) {
        std::vector<std::string> cells;
        std::stringstream cellsIn(line);
        for (std::string cell; std::getline(cellsIn, cell, '\t');) cells.push_back(cell);
        cells[3] = cells[4] = "1;2;3;4;5;6;7;8";
        line.clear();
        for (std::size_t i = 0; i < cells.size(); ++i) line += (i == 0 ? "" : "\t") + cells[i];
      }
      kept << line << "\n";
    }
    in.close();
    std::ofstream(npcTable) << kept.str();
  }
  o.contentFolder = content;
}

class QuestTargetsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    anna = harness.NewClient();
    ASSERT_TRUE(anna->Play("device-anna", "Anna"));
    const auto offers = GiverSyncOf(*anna, kMum);
    ASSERT_TRUE(offers);
    ASSERT_EQ(Offered(*offers), (std::vector<std::uint32_t>{1, 2, 3, 4, 5, 6, 7, 8}));
  }
  void Gm(const std::string& line) {
    anna->SendGm(line);
  }
  void TakeQuest(std::uint32_t quest) {
    Accept(*anna, quest, kMum);
    const auto res = anna->WaitFor<pb::MsgQuestAcceptQuestRes>(MSG_QUEST_ACCEPT_QUEST_RES);
    ASSERT_TRUE(res) << quest;
    EXPECT_EQ(res->questid(), quest);
    anna->Pump();
  }
  // The target changes pushed since the last call, as (quest, slot, count, done): the `expected`
  // ones waited for, and any more that came with them.
  std::vector<std::tuple<std::uint32_t, std::uint32_t, std::uint32_t, bool>> Moves(std::size_t expected = 0) {
    std::vector<std::tuple<std::uint32_t, std::uint32_t, std::uint32_t, bool>> out;
    const auto read = [&] {
      const auto sync = anna->WaitFor<pb::MsgQuestTargetStateSync>(MSG_QUEST_QUEST_TARGET_STATE_SYNC);
      if (sync) out.emplace_back(sync->questid(), sync->index(), sync->targetstatus().currentcount(), sync->targetstatus().iscompleted());
      return sync.has_value();
    };
    for (std::size_t i = 0; i < expected && read(); ++i) {
    }
    anna->Pump();
    while (anna->Unread(MSG_QUEST_QUEST_TARGET_STATE_SYNC) > 0 && read()) {
    }
    return out;
  }
  // Experience through the developer command, once its base-info push is back.
  void AddExp(std::uint32_t amount) {
    Gm("addexp " + std::to_string(amount));
    ASSERT_TRUE(anna->WaitForFrame(MSG_PLAYER_BASE_INFO_SYNC));
  }
  // The quests completed since the last call: the `expected` ones waited for, and any more.
  std::vector<std::uint32_t> Completed(std::size_t expected = 0) {
    std::vector<std::uint32_t> out;
    const auto read = [&] {
      const auto sync = anna->WaitFor<pb::MsgQuestStateSync>(MSG_QUEST_QUEST_STATE_SYNC);
      if (sync && sync->questnpcinfo().queststatus() == 3u) out.push_back(sync->questnpcinfo().questid());
      return sync.has_value();
    };
    for (std::size_t i = 0; i < expected && read(); ++i) {
    }
    anna->Pump();
    while (anna->Unread(MSG_QUEST_QUEST_STATE_SYNC) > 0 && read()) {
    }
    return out;
  }
  void Command(std::uint32_t type, std::uint32_t quest, std::uint32_t npc, std::uint32_t param1, std::uint32_t param2 = 0) {
    pb::MsgQuestNpcCommandReq req;
    req.set_questtargettype(type);
    req.set_questid(quest);
    req.set_npcid(npc);
    req.set_param1(param1);
    req.set_param2(param2);
    anna->Send(MSG_QUEST_NPC_COMMAND_REQ, req);
    // Every command is answered, whether or not a target moved.
    ASSERT_TRUE(anna->WaitFor<pb::MsgQuestNpcCommandRes>(MSG_QUEST_NPC_COMMAND_RES));
  }
  // A wild pet of the species caught with a sure ball throw.
  void CatchWild(std::uint32_t species) {
    const auto finished = anna->CatchWildWithSureBall(species, 3);
    ASSERT_TRUE(finished);
    ASSERT_EQ(finished->fightresult(), 5u) << "not caught";
  }

  LocalServerHarness harness{QuestFixture};
  std::unique_ptr<ScriptClient> anna;
};

using Move = std::tuple<std::uint32_t, std::uint32_t, std::uint32_t, bool>;

TEST_F(QuestTargetsTest, ACatchCountsForEveryOpenCatchTargetOfItsSpeciesOrOfAnySpecies) {
  // Not yet taken: a catch counts for nothing.
  CatchWild(14);
  EXPECT_EQ(Moves(), std::vector<Move>{});
  TakeQuest(1);
  TakeQuest(2);
  EXPECT_EQ(Moves(), std::vector<Move>{}) << "no target met on taking";
  CatchWild(14);
  EXPECT_EQ(Moves(2), (std::vector<Move>{{1, 0, 1, true}, {2, 0, 1, false}}));
  EXPECT_EQ(Completed(1), std::vector<std::uint32_t>{1});
  CatchWild(7);
  // Quest 1 is complete: only the any-species target moves; species 99 never does.
  EXPECT_EQ(Moves(1), (std::vector<Move>{{2, 0, 2, true}}));
  EXPECT_EQ(Completed(), std::vector<std::uint32_t>{});
  // Kept: the next session reads the counts back.
  anna.reset();
  harness.Restart();
  auto again = harness.NewClient();
  ASSERT_TRUE(again->Play("device-anna", "Anna"));
  const auto held = again->WaitFor<pb::MsgQuestAcceptedQuestSync>(MSG_QUEST_ACCEPTED_QUEST_SYNC);
  ASSERT_TRUE(held);
  ASSERT_EQ(held->questinfolist_size(), 2);
  EXPECT_EQ(held->questinfolist(0).baseinfo().queststatus(), 3u);
  const auto& two = held->questinfolist(1);
  EXPECT_EQ(two.baseinfo().queststatus(), 4u);
  ASSERT_EQ(two.questtarget_size(), 2);
  EXPECT_EQ(two.questtarget(0).currentcount(), 2u);
  EXPECT_TRUE(two.questtarget(0).iscompleted());
  EXPECT_EQ(two.questtarget(1).currentcount(), 0u);
  EXPECT_FALSE(two.questtarget(1).iscompleted());
}

TEST_F(QuestTargetsTest, ALevelTargetIsMetOnTheLevelUpOrAtOnceWhenTheLevelIsReached) {
  TakeQuest(3);
  EXPECT_EQ(Moves(), std::vector<Move>{}) << "level 1 is below the target";
  AddExp(10);
  EXPECT_EQ(Moves(), std::vector<Move>{}) << "no level change";
  AddExp(400);
  EXPECT_EQ(Moves(1), (std::vector<Move>{{3, 0, 1, true}}));
  EXPECT_EQ(Completed(1), std::vector<std::uint32_t>{3});
  // Another level up moves nothing more.
  AddExp(900);
  EXPECT_EQ(Moves(), std::vector<Move>{});
}

TEST_F(QuestTargetsTest, ALookAtAPetCountsOnlyAtTheResponderForAPetTheRoleHolds) {
  TakeQuest(4);
  constexpr std::uint32_t kLook = 102;
  const struct {
    std::uint32_t npc, species;
    const char* why;
  } refused[] = {{101002, 4, "not the responder"}, {kMum, 7, "a species the role does not hold"}, {kSage, 4, "not in the scene"}};
  for (const auto& r : refused) {
    Command(kLook, 4, r.npc, r.species);
    EXPECT_EQ(Moves(), std::vector<Move>{}) << r.why;
  }
  Command(kLook, 4, kMum, 4);
  EXPECT_EQ(Moves(1), (std::vector<Move>{{4, 0, 1, true}}));
  EXPECT_EQ(Completed(1), std::vector<std::uint32_t>{4});
  Command(kLook, 4, kMum, 4);
  EXPECT_EQ(Moves(), std::vector<Move>{}) << "met already";
}

TEST_F(QuestTargetsTest, AClaimPaysItsRuneWithinTheBagsRoomAndItsEggsOrNothing) {
  TakeQuest(4);
  Command(102, 4, kMum, 4);
  EXPECT_EQ(Completed(1), std::vector<std::uint32_t>{4});
  ServerDb& db = harness.Server().Context().db;
  const std::uint64_t role = harness.Server().Context().roles.FindByName("Anna")->dbid;
  const auto eggs = [&] {
    std::vector<std::uint32_t> species;
    for (const std::uint32_t box : {PetStore::kTeam, PetStore::kBag}) {
      for (const StoredPet& p : PetStore(db).List(role, box)) {
        if (p.info.isegg()) species.push_back(p.info.petcfgid());
      }
    }
    std::sort(species.begin(), species.end());
    return species;
  };
  const auto gold = [&] { return CurrencyStore(db).Amount(role, 1); };
  RuneStore runes(db);
  {
    ServerDb::Transaction tx(db);
    for (std::size_t n = runes.List(role).size(); n < ServerRunes::kMaxBagNumber; ++n) {
      pb::MsgRuneDataInfo rune;
      rune.set_runeid("filler-" + std::to_string(n));
      runes.Put(role, runes.FreeIndex(role), rune);
    }
    tx.Commit();
  }
  const std::uint64_t goldBefore = gold();
  anna->Pump();
  (void)anna->TakeAll<pb::MsgRuneBagSync>(MSG_RUNE_BAG_SYNC);
  // A full rune bag refuses the whole claim: no gold, no eggs, the quest still complete.
  Claim(*anna, 4, kMum);
  ASSERT_TRUE(anna->WaitFor<pb::MsgQuestErrReturn>(MSG_QUEST_ERR_RETURN));
  anna->Pump();
  EXPECT_EQ(anna->Unread(MSG_QUEST_GET_REWARD_RES), 0u);
  EXPECT_EQ(anna->Unread(MSG_RUNE_BAG_SYNC), 0u);
  EXPECT_EQ(gold(), goldBefore);
  EXPECT_EQ(eggs(), std::vector<std::uint32_t>{});
  EXPECT_EQ(runes.List(role).size(), ServerRunes::kMaxBagNumber);

  // One place free: the rune fills it and is pushed, and both eggs come.
  runes.Remove(role, 1);
  Claim(*anna, 4, kMum);
  ASSERT_TRUE(anna->WaitFor<pb::MsgQuestGetRewardRes>(MSG_QUEST_GET_REWARD_RES));
  const auto pushed = anna->WaitFor<pb::MsgRuneBagSync>(MSG_RUNE_BAG_SYNC);
  ASSERT_TRUE(pushed);
  ASSERT_EQ(pushed->bagrunedata_size(), 1);
  EXPECT_EQ(pushed->bagrunedata(0).index(), 1u);
  EXPECT_EQ(pushed->bagrunedata(0).runedata().runetype(), 2u) << "rune row 40001: attack, three stars";
  EXPECT_EQ(pushed->bagrunedata(0).runedata().star(), 3u);
  EXPECT_EQ(runes.List(role).size(), ServerRunes::kMaxBagNumber);
  EXPECT_EQ(gold(), goldBefore + 100);
  EXPECT_EQ(eggs(), (std::vector<std::uint32_t>{7, 20}));
}

// A role per first pet hands quest 3 in: the bag and the pet store hold the partner item and pet
// of that starter's place, and nothing of them without a starter.
TEST(QuestPartnerRewards, AClaimPaysThePartnerItemAndPetOfTheFirstPetsPlaceAmongTheStarters) {
  LocalServerHarness harness(QuestFixture);
  ServerDb& db = harness.Server().Context().db;
  const struct {
    const char* name;
    std::uint32_t starter;  // 0: none chosen
    std::uint32_t item, count, pet;
  } cases[] = {{"Grass", 101, 1001, 1, 4}, {"Fire", 104, 2001, 2, 7}, {"Water", 107, 100124, 3, 1}, {"Nobody", 0, 0, 0, 0}};
  for (const auto& c : cases) {
    auto client = harness.NewClient();
    ASSERT_TRUE(client->Play(std::string("device-") + c.name, c.name)) << c.name;
    const std::uint64_t role = harness.Server().Context().roles.FindByName(c.name)->dbid;
    if (c.starter != 0) ASSERT_TRUE(PetStore(db).SetStarter(role, c.starter));
    const auto held = [&](std::uint32_t species) {
      std::size_t n = 0;
      for (const std::uint32_t box : {PetStore::kTeam, PetStore::kBag}) {
        for (const StoredPet& p : PetStore(db).List(role, box)) n += p.info.petcfgid() == species && !p.info.isegg() ? 1 : 0;
      }
      return n;
    };
    ItemStore bag(db);
    const std::uint32_t items[] = {1001, 2001, 100124};
    std::vector<std::uint32_t> itemsBefore;
    for (const std::uint32_t id : items) itemsBefore.push_back(bag.Count(role, id));
    std::vector<std::size_t> petsBefore;
    for (const std::uint32_t species : {1u, 4u, 7u}) petsBefore.push_back(held(species));

    Accept(*client, 3, kMum);
    ASSERT_TRUE(client->WaitFor<pb::MsgQuestAcceptQuestRes>(MSG_QUEST_ACCEPT_QUEST_RES)) << c.name;
    client->SendGm("addexp 400");
    for (bool complete = false; !complete;) {
      const auto sync = client->WaitFor<pb::MsgQuestStateSync>(MSG_QUEST_QUEST_STATE_SYNC);
      ASSERT_TRUE(sync) << c.name;
      complete = sync->questnpcinfo().questid() == 3u && sync->questnpcinfo().queststatus() == 3u;
    }
    client->Forget();
    Claim(*client, 3, kMum);
    ASSERT_TRUE(client->WaitFor<pb::MsgQuestGetRewardRes>(MSG_QUEST_GET_REWARD_RES)) << c.name;
    const auto shown = client->TakeLast<pb::MsgCommonRewardInfoSync>(MSG_COMMONREWARD_INFO_SYNC);
    for (std::size_t i = 0; i < std::size(items); ++i) {
      EXPECT_EQ(bag.Count(role, items[i]), itemsBefore[i] + (items[i] == c.item ? c.count : 0)) << c.name << " item " << items[i];
    }
    std::size_t i = 0;
    for (const std::uint32_t species : {1u, 4u, 7u}) {
      EXPECT_EQ(held(species), petsBefore[i++] + (species == c.pet ? 1 : 0)) << c.name << " pet " << species;
    }
    // The reward screen shows the same.
    if (c.starter == 0) {
      EXPECT_FALSE(shown) << "an empty reward shows nothing";
      continue;
    }
    ASSERT_TRUE(shown) << c.name;
    ASSERT_EQ(shown->numberinfo_size(), 1) << c.name;
    EXPECT_EQ(shown->numberinfo(0).itemid(), c.item);
    EXPECT_EQ(shown->numberinfo(0).itemnumber(), c.count);
    ASSERT_EQ(shown->petinfo_size(), 1) << c.name;
    EXPECT_EQ(shown->petinfo(0).petid(), c.pet);
  }
}

TEST_F(QuestTargetsTest, AGiveItemTakesTheItemFromTheBagAndCountsOnlyWhileOneIsHeld) {
  TakeQuest(5);
  constexpr std::uint32_t kGive = 103;
  anna->Forget();
  // Another item, another NPC: nothing taken, nothing counted.
  Command(kGive, 5, kMum, 100003);
  Command(kGive, 5, 101002, 1001);
  EXPECT_EQ(Moves(), std::vector<Move>{});
  EXPECT_EQ(anna->Unread(MSG_ITEM_SYNC), 0u);
  Command(kGive, 5, kMum, 1001);
  const auto taken = anna->WaitFor<pb::MsgItemSync>(MSG_ITEM_SYNC);
  ASSERT_TRUE(taken);
  ASSERT_EQ(taken->iteminfo_size(), 1);
  EXPECT_EQ(taken->iteminfo(0).itemid(), 1001u);
  EXPECT_EQ(taken->iteminfo(0).overlap(), 0u);
  EXPECT_EQ(Moves(1), (std::vector<Move>{{5, 0, 1, false}}));
  // The bag holds no more: the second hand-in is refused and the count stays.
  Command(kGive, 5, kMum, 1001);
  EXPECT_EQ(Moves(), std::vector<Move>{});
  EXPECT_EQ(anna->Unread(MSG_ITEM_SYNC), 0u);
  EXPECT_EQ(Completed(), std::vector<std::uint32_t>{});
}

TEST_F(QuestTargetsTest, APetHandInTakesTheTeamPetThatMayGoAndARefusedOneChangesNothing) {
  TakeQuest(6);
  constexpr std::uint32_t kGivePet = 310;
  CatchWild(14);  // a second team pet
  anna->Pump();
  anna->Forget();
  // The lead is the follow pet; an empty position holds nothing; only the responder takes pets.
  const struct {
    std::uint32_t npc, container, pos;
    const char* why;
  } refused[] = {{kMum, 1, 1, "the follow pet"}, {kMum, 2, 9, "no pet there"}, {101002, 1, 2, "not the responder"}};
  for (const auto& r : refused) {
    Command(kGivePet, 6, r.npc, r.container, r.pos);
    EXPECT_EQ(Moves(), std::vector<Move>{}) << r.why;
    EXPECT_EQ(anna->Unread(MSG_PET_DELETE_SYNC), 0u) << r.why;
  }
  anna.reset();
  harness.Restart();
  anna = harness.NewClient();
  ASSERT_TRUE(anna->Play("device-anna", "Anna"));
  const auto team = anna->WaitFor<pb::MsgTeamPetSync>(MSG_PET_TEAM_INFO_SYNC);
  ASSERT_TRUE(team);
  EXPECT_EQ(team->teampetinfos_size(), 2) << "the refusals left both pets";
  anna->Pump();
  anna->Forget();
  Command(kGivePet, 6, kMum, 1, 2);
  const auto gone = anna->WaitFor<pb::MsgPetDeleteSync>(MSG_PET_DELETE_SYNC);
  ASSERT_TRUE(gone);
  EXPECT_EQ(gone->petposinfo().container(), 1u);
  EXPECT_EQ(gone->petposinfo().posindex(), 2u);
  EXPECT_EQ(Moves(1), (std::vector<Move>{{6, 0, 1, true}}));
  EXPECT_EQ(Completed(1), std::vector<std::uint32_t>{6});
}

TEST_F(QuestTargetsTest, ARuneHandInTakesAnUnlockedBagRuneOfTheTargetsTypeAndALookTakesNone) {
  ServerDb& db = harness.Server().Context().db;
  const std::uint64_t role = harness.Server().Context().roles.FindByName("Anna")->dbid;
  RuneStore runes(db);
  std::vector<std::uint32_t> attack;
  std::uint32_t hp = 0;
  for (const auto& entry : runes.List(role)) {
    if (entry.runedata().runetype() == 2) attack.push_back(entry.index());
    if (entry.runedata().runetype() == 1) hp = entry.index();
  }
  ASSERT_EQ(attack.size(), 2u);
  ASSERT_NE(hp, 0u);
  // The first attack rune locked.
  pb::MsgRuneDataInfo locked = *runes.At(role, attack[0]);
  locked.set_islock(true);
  runes.Put(role, attack[0], locked);
  ASSERT_TRUE(runes.At(role, attack[0])->islock());
  TakeQuest(7);
  ASSERT_TRUE(runes.At(role, attack[0])->islock());
  constexpr std::uint32_t kGiveRune = 105;
  anna->Forget();
  // The hit-point rune is of another type, an empty index holds nothing, a locked rune stays, and
  // only the responder takes runes.
  const struct {
    std::uint32_t npc, index;
    const char* why;
  } refused[] = {{kMum, hp, "another type"}, {kMum, 590, "no rune there"}, {kMum, attack[0], "locked"}, {101002, attack[1], "not the responder"}};
  for (const auto& r : refused) {
    Command(kGiveRune, 7, r.npc, r.index);
    EXPECT_EQ(Moves(), std::vector<Move>{}) << r.why;
    EXPECT_EQ(anna->Unread(MSG_RUNE_DELETE_SYNC), 0u) << r.why;
  }
  EXPECT_EQ(runes.List(role).size(), 3u);
  Command(kGiveRune, 7, kMum, attack[1]);
  const auto gone = anna->WaitFor<pb::MsgRuneDeleteSync>(MSG_RUNE_DELETE_SYNC);
  ASSERT_TRUE(gone);
  EXPECT_EQ(gone->index(), attack[1]);
  EXPECT_EQ(Moves(1), (std::vector<Move>{{7, 0, 1, true}}));
  EXPECT_EQ(Completed(1), std::vector<std::uint32_t>{7});
  EXPECT_FALSE(runes.At(role, attack[1]).has_value());
  // Done: a second attack rune counts for nothing and stays.
  locked.set_islock(false);
  runes.Put(role, attack[0], locked);
  Command(kGiveRune, 7, kMum, attack[0]);
  EXPECT_EQ(Moves(), std::vector<Move>{});
  EXPECT_TRUE(runes.At(role, attack[0]).has_value());

  // A look at a rune of the type counts and leaves it in the bag, locked or not.
  TakeQuest(8);
  anna->Forget();
  locked.set_islock(true);
  runes.Put(role, attack[0], locked);
  Command(104, 8, kMum, attack[0]);
  EXPECT_EQ(Moves(1), (std::vector<Move>{{8, 0, 1, true}}));
  anna->Pump();
  EXPECT_EQ(anna->Unread(MSG_RUNE_DELETE_SYNC), 0u);
  EXPECT_TRUE(runes.At(role, attack[0]).has_value());
}

TEST_F(QuestTargetsTest, ALockedPetIsRefusedAndAnEggGoesOnlyForAnEggTarget) {
  TakeQuest(6);
  constexpr std::uint32_t kGivePet = 310;
  CatchWild(14);
  anna->Pump();
  ServerDb& db = harness.Server().Context().db;
  const std::uint64_t role = harness.Server().Context().roles.FindByName("Anna")->dbid;
  PetStore pets(db);
  std::optional<StoredPet> second = pets.At(role, PetStore::kTeam, 2);
  ASSERT_TRUE(second);
  second->info.set_islock(true);
  pets.Put(role, PetStore::kTeam, 2, second->info);
  anna->Forget();
  Command(kGivePet, 6, kMum, 1, 2);
  EXPECT_EQ(Moves(), std::vector<Move>{}) << "a locked pet";
  EXPECT_EQ(anna->Unread(MSG_PET_DELETE_SYNC), 0u);
  EXPECT_TRUE(pets.At(role, PetStore::kTeam, 2).has_value());
  // An egg command for a pet target moves nothing either.
  Command(106, 6, kMum, 1, 2);
  EXPECT_EQ(Moves(), std::vector<Move>{});
  EXPECT_TRUE(pets.At(role, PetStore::kTeam, 2).has_value());
}

}  // namespace
