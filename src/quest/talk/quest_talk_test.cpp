// The quest business of an NPC and what carrying it out sends, the quest fight's stop rules, the
// open-screen reports, the scripted end talk and the hand-in rules for pets, eggs and runes.
#include "quest/talk/quest_target_talk_tool.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "config/tables/item_config.h"
#include "config/tables/npc_fight_config.h"
#include "item/manager/item_mgr.h"
#include "pet/manager/pet_mgr.h"
#include "pet/pet_test_support.h"
#include "proto/item.pb.h"
#include "proto/npc.pb.h"
#include "proto/pet.pb.h"
#include "proto/rune.pb.h"
#include "quest/quest_test_support.h"
#include "quest/talk/quest_check_mgr.h"
#include "quest/talk/quest_event_mgr.h"
#include "quest/talk/quest_hand_in_tools.h"
#include "quest/talk/quest_tool.h"
#include "rune/manager/rune_mgr.h"

namespace {

using quest_test::NpcObjId;
using E = eQuestStatus;
using TT = eQuestTargetType;

// A talk item cut down to its three parameters, so that whole lists can be compared with one
// check.
struct Kind {
  std::uint32_t quest;
  std::uint32_t kind;
  std::uint32_t param3;
  bool operator==(const Kind&) const = default;
};

// Adds the pet, item and rune managers, because some talk items appear only when the player holds
// something fitting. Both NPCs are placed, since an NPC outside the scene offers nothing.
class QuestTalkTest : public quest_test::QuestTest {
 protected:
  void SetUp() override {
    QuestTest::SetUp();
    PetMgr::Instance().Init();
    ItemMgr::Instance().Init();
    RuneMgr::Instance().Init();
    mum = Npc(1001);
    sage = Npc(1002);
    Place(mum);
    Place(sage);
  }
  void TearDown() override {
    // The added managers go in reverse order, before the base class releases the quest manager.
    RuneMgr::Instance().Release();
    ItemMgr::Instance().Release();
    PetMgr::Instance().Release();
    QuestTest::TearDown();
  }
  // The quest's targets as accepted and not yet counted, held with the given responder.
  void Held(std::uint32_t quest, std::vector<std::uint32_t> targets, E status = E::eQS_InComplete, std::uint32_t responder = kQuestNoResponderNpc) {
    std::vector<T> slots;
    for (auto t : targets) slots.push_back({t, 0, false});
    Full({Info(Base(quest, status, NpcObjId(1001), responder), slots)});
  }
  static std::vector<Kind> Items(std::uint32_t npc) {
    std::vector<Kind> out;
    // Held in a local because looping over the value of a temporary would leave the loop with a
    // dangling reference. An NPC with nothing to offer still returns a list, only an empty one.
    const auto list = QuestMgr::Instance().GetNpcTalkItems(npc);
    for (const NpcTalkItem& item : list.value()) {
      // Every item has to name the quest manager as its injector, whatever its kind.
      EXPECT_EQ(item.talkInjector, &QuestMgr::Instance());
      out.push_back({item.itemParam.param1, item.itemParam.param2, item.itemParam.param3});
    }
    return out;
  }
  // Positions count from 1 in both containers. The two syncs are always sent together, so a
  // left-out bag is pushed as an empty one.
  static void Pets(std::vector<pb::MsgPetInfo> team, std::vector<pb::MsgPetInfo> bag = {}) {
    pet_test::Entries t, b;
    for (std::size_t i = 0; i < team.size(); ++i) t.emplace_back(static_cast<std::uint32_t>(i + 1), team[i]);
    for (std::size_t i = 0; i < bag.size(); ++i) b.emplace_back(static_cast<std::uint32_t>(i + 1), bag[i]);
    Push(MSG_PET_TEAM_INFO_SYNC, pet_test::TeamSync(t));
    Push(MSG_PET_BAG_INFO_SYNC, pet_test::BagSync(b));
  }
  static pb::MsgPetInfo Pet(std::uint64_t id, std::uint32_t species, std::uint32_t level = 10, std::uint32_t sex = 0, bool egg = false) {
    pb::MsgPetInfo pet = pet_test::Pet(id, species);
    pet.set_level(level);
    pet.set_sex(sex);
    pet.set_isegg(egg);
    return pet;
  }
  // Index and id come from a running number, so two runes of the same type and position remain
  // separate entries.
  static void Runes(std::vector<std::pair<std::uint32_t, std::uint32_t>> typePos) {
    pb::MsgRuneBagSync sync;
    std::uint32_t index = 0;
    for (auto [type, pos] : typePos) {
      auto* e = sync.add_bagrunedata();
      e->set_index(++index);
      auto* r = e->mutable_runedata();
      r->set_runeid("r" + std::to_string(index));
      r->set_runetype(type);
      r->set_pos(pos);
      // Touching the sub-message makes it present in the sent data even though none of its fields
      // are set.
      r->mutable_mainstats();
    }
    Push(MSG_RUNE_BAG_SYNC, sync);
  }
  std::vector<pb::MsgQuestNpcCommandReq> Commands() const { return SentOf<pb::MsgQuestNpcCommandReq>(MSG_QUEST_NPC_COMMAND_REQ); }

  std::shared_ptr<NpcConfig> mum, sage;
};

TEST_F(QuestTalkTest, EachOpenTargetGivesItsItemAtItsNpcMainLineFirstInAStableOrder) {
  const std::uint32_t atMum = NpcObjId(1001);
  // Targets 31 to 36 name their NPC in Param1. The hand-in targets 37 to 41 use Param1 for a
  // species or rune type instead, so they reach mum through the quest's responder.
  Target(31, TT::eQTT_TalkWithNpc, 1001);
  Target(32, TT::eQTT_FightWithNpc, 1001);
  Target(33, TT::eQTT_NoForceNpc, 1001);
  Target(34, TT::eQTT_SelectInitPet, 1001);
  Target(35, TT::eQTT_GiveNpcItem, 1001, 2001);
  Target(36, TT::eQTT_TalkWithNpc, 1002);  // another NPC's
  Target(37, TT::eQTT_GiveNpcPetLv, 0, 5);
  Target(38, TT::eQTT_GiveNpcEgg, 0);
  Target(39, TT::eQTT_GiveNpcRune, 4, 2);
  Target(40, TT::eQTT_NpcLookRune, 4);
  Target(41, TT::eQTT_NpcLookPet, 7);
  Quest(5, eQuestType::eQT_Branch, {});
  Quest(6, eQuestType::eQT_MainLine, {});
  Quest(7, eQuestType::eQT_Branch, {});
  Quest(8, eQuestType::eQT_Branch, {});
  Quest(9, eQuestType::eQT_MainLine, {});
  Held(5, {31, 32, 33, 34, 35, 36});  // the item 2001 is not in the bag
  Held(7, {37, 38, 39, 40, 41}, E::eQS_InComplete, atMum);
  // Quest 8 is named before quest 6, yet 6 has to come first in the result because it is a
  // main-line quest.
  Giver(atMum, {Base(8, E::eQS_Available, atMum, atMum), Base(6, E::eQS_Available, atMum, atMum)});
  Responder(atMum, {Base(9, E::eQS_Complete, atMum, atMum)});

  // Main-line quests 6 and 9 lead, then branch quests 5, 7 and 8 follow. Missing are the item
  // target, the rune to show and the pet to show, as nothing fitting is held, and the target of
  // the other NPC. Giving a pet, egg or rune is offered even with none held. The 2 in the rune
  // item is that target's Param2.
  EXPECT_EQ(Items(atMum), (std::vector<Kind>{{6, QNTT_Accept_Or_Commit, 0}, {9, QNTT_Accept_Or_Commit, 0},
                                             {5, QNTT_Talk_Target, 0}, {5, QNTT_Fight_Target, 0}, {5, QNTT_NoForceFight, 0},
                                             {5, QNTT_Select_Init_Pet, 0}, {7, QNTT_Give_Npc_Pet, 0}, {7, QNTT_GiveNpcEgg, 0},
                                             {7, QNTT_GiveNpcRune, 2}, {8, QNTT_Accept_Or_Commit, 0}}));

  // The item in the bag, a fitting rune and a pet to show add their items.
  auto item = std::make_shared<ItemConfig>();
  item->ID = 2001;
  ItemConfigMgr::Instance().config.Set(2001, item);
  pb::MsgItemSync bag;
  auto* entry = bag.add_iteminfo();
  entry->set_guid("g1");
  entry->set_itemid(2001);
  entry->set_overlap(1);
  Push(MSG_ITEM_SYNC, bag);
  // Type 4 in position 3 fits target 40, which takes any position. Target 39 wants position 2, but
  // its item was listed without a rune anyway.
  Runes({{4, 3}});
  Pets({Pet(1, 7)});
  const auto items = Items(atMum);
  // Only the additions matter here, so each one is searched for instead of comparing the whole
  // list again.
  EXPECT_NE(std::find(items.begin(), items.end(), Kind{5, QNTT_GiveNpcItem, 2001}), items.end());
  EXPECT_NE(std::find(items.begin(), items.end(), Kind{7, QNTT_NpcLookRune, 4}), items.end());
  EXPECT_NE(std::find(items.begin(), items.end(), Kind{7, QNTT_NpcLookPet, 7}), items.end());
  EXPECT_EQ(Items(NpcObjId(1002)), (std::vector<Kind>{{5, QNTT_Talk_Target, 0}}));
  EXPECT_TRUE(Items(NpcObjId(4242)).empty());  // not in the scene
}

TEST_F(QuestTalkTest, TheTargetWalkStopsAtTheFirstEmptySlotAndSkipsDoneTargets) {
  Target(31, TT::eQTT_TalkWithNpc, 1001);
  Target(32, TT::eQTT_FightWithNpc, 1001);
  Quest(5, eQuestType::eQT_Branch, {});
  // Target 999 has no row, so slot 0 stays empty. The walk ends there and never reaches target 31
  // in slot 1, although mum is its NPC.
  Full({Info(Base(5, E::eQS_InComplete), {{999, 0, false}, {31, 0, false}}),
        Info(Base(1, E::eQS_InComplete), {})});
  EXPECT_TRUE(Items(NpcObjId(1001)).empty());
  Quest(6, eQuestType::eQT_Branch, {});
  // A finished slot is passed over but does not end the walk: slot 0 is done, and the fight in
  // slot 1 is still offered.
  Full({Info(Base(6, E::eQS_InComplete), {{31, 1, true}, {32, 0, false}})});
  EXPECT_EQ(Items(NpcObjId(1001)), (std::vector<Kind>{{6, QNTT_Fight_Target, 0}}));
}

TEST_F(QuestTalkTest, ManyItemsKeepTheWalkOrderWithinEachQuestType) {
  // Several list lengths check that the order does not depend on the size. Later rounds name all
  // quests of the earlier ones again, so nothing stale is left in the table.
  for (std::uint32_t count : {5u, 64u, 65u, 150u}) {
    SCOPED_TRACE(count);
    std::vector<pb::MsgQuestInfo> infos;
    for (std::uint32_t q = 1; q <= count; ++q) {
      Target(1000 + q, TT::eQTT_TalkWithNpc, 1001);
      // Every third quest is main-line. With five quests, quest 3 leads and the other four follow
      // in the table's order.
      Quest(q, q % 3 == 0 ? eQuestType::eQT_MainLine : eQuestType::eQT_Branch, {});
      infos.push_back(Info(Base(q, E::eQS_InComplete), {{1000 + q, 0, false}}));
    }
    Full(infos);
    std::vector<std::pair<std::uint32_t, Kind>> walked;
    // The walk order is read from the manager and not assumed to follow the quest ids.
    for (const QuestInfoPtr& quest : QuestMgr::Instance().GetAllQuestInfo()) {
      walked.push_back({static_cast<std::uint32_t>(quest->questCfg->QuestType), Kind{quest->questId, QNTT_Talk_Target, 0}});
    }
    // Sorts by the number of the quest type, and stability keeps the walk order among quests of
    // one type.
    std::stable_sort(walked.begin(), walked.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<Kind> expected;
    for (const auto& [type, kind] : walked) expected.push_back(kind);
    EXPECT_EQ(Items(NpcObjId(1001)), expected);
  }
}

TEST_F(QuestTalkTest, CarryingOutAnItemSendsTheAcceptTheRewardOrTheCommand) {
  const std::uint32_t atMum = NpcObjId(1001);
  Target(31, TT::eQTT_TalkWithNpc, 1001);
  Target(41, TT::eQTT_NpcLookPet, 7);
  Quest(5, eQuestType::eQT_Branch, {}, nullptr, mum);
  Quest(6, eQuestType::eQT_MainLine, {});
  Quest(7, eQuestType::eQT_Branch, {});
  // Responder 4321 is only an id, with no NPC in the scene behind it.
  Held(5, {31, 41}, E::eQS_InComplete, 4321);
  Giver(atMum, {Base(6, E::eQS_Available, atMum, atMum)});
  Full({Info(Base(7, E::eQS_Complete, atMum, 4321), {{31, 1, true}})});
  // Drops anything sent while setting up, so the checks see only what the selections cause.
  sent.clear();
  NpcObject& npc = *SceneObjectMgr::Instance().GetNpcObjectByCfgId(1001);
  const auto select = [&](std::uint32_t quest, std::uint32_t kind, std::uint32_t p3 = 0) {
    QuestMgr::Instance().OnItemSelected(&npc, TalkItemParam{quest, kind, p3});
  };
  // The same item kind serves both ends of a quest: the available quest 6 is accepted, and the
  // complete quest 7 in the next selection is handed in.
  select(6, QNTT_Accept_Or_Commit);
  select(7, QNTT_Accept_Or_Commit);
  select(5, QNTT_Talk_Target);
  select(5, QNTT_NpcLookPet, 7);  // no pet of table id 7 owned: nothing
  select(77, QNTT_Talk_Target);   // quest not held: nothing
  const auto accepts = SentOf<pb::MsgQuestAcceptQuestReq>(MSG_QUEST_ACCEPT_QUEST_REQ);
  ASSERT_EQ(accepts.size(), 1u);
  EXPECT_EQ(accepts[0].questid(), 6u);
  EXPECT_EQ(accepts[0].npcgiverid(), atMum);
  // The request names 4321, the responder in the record, although mum was the NPC talked to.
  EXPECT_EQ(Rewards(), (std::vector<std::pair<std::uint32_t, std::uint32_t>>{{7, 4321}}));
  // Three target items were selected but only the talk sends a command; the other two lack a
  // fitting pet or a held quest.
  const auto commands = Commands();
  ASSERT_EQ(commands.size(), 1u);
  EXPECT_EQ(commands[0].questtargettype(), static_cast<std::uint32_t>(TT::eQTT_TalkWithNpc));
  EXPECT_EQ(commands[0].npcid(), atMum);

  // The tool is called with its own fight callback, so the test sees the hand-over without a fight
  // starting. The flag is false because the fight comes from a talk choice and not from an accept.
  bool fought = false;
  QuestTargetTalkTool::OnQuestItemSelected(npc, TalkItemParam{5, QNTT_Fight_Target, 0},
                                           [&](const QuestInfoPtr& quest, bool isAccept) { fought = quest->questId == 5 && !isAccept; });
  EXPECT_TRUE(fought);
}

// Keeps object ids in place of the fights themselves. The plain fight is noted with zeros, which
// sets it apart from a quest fight with its difficulty and target.
class RecordingFights final : public IQuestFightStarter {
 public:
  void FightWithNpc(NpcObject& npc, std::uint32_t difficulty, std::uint32_t target) override {
    fights.push_back({npc.GetID(), difficulty, target});
  }
  void FightNpc(NpcObject& npc) override { fights.push_back({npc.GetID(), 0, 0}); }
  std::vector<std::array<std::uint32_t, 3>> fights;
};

// Lets only free fights through, so the sage's cost of 5 is refused.
class NoStamina final : public IQuestStamina {
 public:
  bool HasEnoughPower(std::uint32_t cost) override { return cost == 0; }
};

TEST_F(QuestTalkTest, TheQuestFightStartsRightAfterAcceptingOnlyAtTheGiverAndOnlyWithTheStamina) {
  RecordingFights fights;
  // The port keeps a pointer to this local object, so it has to be reset before the test ends.
  QuestFightPorts::Instance().SetFightStarter(&fights);
  auto battle = std::make_shared<NpcFightConfig>();
  battle->CostPower = 5;
  // Only the sage gets a battle row. Mum stays without one for the later check.
  sage->NpcFightCfgMgr.config.Set(eNpcFightDifficultyType::eNFDT_Normal, battle);
  auto fightSage = Target(51, TT::eQTT_FightWithNpc, 1002);
  auto catchAtMum = Target(52, TT::eQTT_KillOrCatch, 1001);
  auto talk = Target(53, TT::eQTT_TalkWithNpc, 1002);
  Quest(5, eQuestType::eQT_Branch, {talk, fightSage}, mum);
  Quest(6, eQuestType::eQT_Branch, {catchAtMum}, mum);
  // Target 53 goes to slot 0 and the fight target 51 to slot 1. The giver is mum but the fight is
  // with the sage, so accepting must not start it.
  Accepted(5, 1, {53, 51});
  EXPECT_TRUE(fights.fights.empty());  // the sage is not the giver
  const QuestInfoPtr quest = QuestMgr::Instance().GetQuestInfo(5);
  // Asked for without the accept flag, the fight is not limited to the giver and starts with the
  // sage.
  QuestTool::HandleFight(quest, false);
  ASSERT_EQ(fights.fights.size(), 1u);  // no talk screen: no lead-in to wait for
  EXPECT_EQ(fights.fights[0], (std::array<std::uint32_t, 3>{NpcObjId(1002), 1, 51}));

  NoStamina tired;
  QuestFightPorts::Instance().SetStamina(&tired);
  QuestTool::HandleFight(quest, false);
  EXPECT_EQ(fights.fights.size(), 1u);
  QuestFightPorts::Instance().SetStamina(nullptr);

  fightSage->FightMovieId = 9;
  // With a lead-in movie the fight waits: the count stays at 1 until the end callback runs, then
  // becomes 2.
  QuestTool::HandleFight(quest, false);
  EXPECT_EQ(movies.back(), 9);
  EXPECT_EQ(fights.fights.size(), 1u);
  // Takes the last stored callback, the one that belongs to the movie just started.
  EndMovie(movieEnds.size() - 1);
  EXPECT_EQ(fights.fights.size(), 2u);

  // Mum holds no battle row: nothing starts, even right after accepting at her.
  Accepted(6, 1, {52});
  EXPECT_EQ(fights.fights.size(), 2u);
  // A done fight target is not fought again.
  TargetSync(5, 1, {51, 1, true});
  QuestTool::HandleFight(quest, false);
  EXPECT_EQ(fights.fights.size(), 2u);
  QuestFightPorts::Instance().SetFightStarter(nullptr);
}

// A screen whose name is chosen by the test, so the report can be checked without real screens.
class OpenedScreen final : public TBaseUI<OpenedScreen> {
 public:
  explicit OpenedScreen(std::string name_ = "ArenaNewUI") : name(std::move(name_)) {}
  std::string ResourceName() const override { return name; }
  std::string name;
};

TEST_F(QuestTalkTest, OpeningTheArenaOrLeagueScreenReportsEveryQuestWithAnOpenScreenTarget) {
  Target(61, TT::eQTT_OpenUI, 1);
  Target(62, TT::eQTT_OpenUI, 2);
  Quest(5, eQuestType::eQT_Branch, {});
  Quest(6, eQuestType::eQT_Branch, {});
  Quest(7, eQuestType::eQT_Branch, {});
  // Quest 6's target is already done and still has to be reported. Quest 7 has no open-screen
  // target and must stay out.
  Full({Info(Base(5, E::eQS_InComplete), {{61, 0, false}}), Info(Base(6, E::eQS_InComplete), {{62, 1, true}}),
        Info(Base(7, E::eQS_InComplete), {{31, 0, false}})});
  const struct {
    std::string screen;
    std::vector<std::pair<std::uint32_t, std::uint32_t>> reports;
  } cases[] = {{"ArenaNewUI", {{5, 1}, {6, 1}}}, {"PvpLeagueUI", {{5, 2}, {6, 2}}}, {"BagUI", {}}};
  // The reported number comes from the screen and not from the target: quest 6 has a Param1 of 2
  // but is reported with 1 when the arena opens. The screen of the third case is not mapped, so it
  // sends nothing.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.screen);
    sent.clear();
    OpenedScreen screen(c.screen);
    UIMgr::Instance().OnOpenUIAction.Invoke(&screen);
    std::vector<std::pair<std::uint32_t, std::uint32_t>> reports;
    for (const auto& r : SentOf<pb::MsgQuestCheckOpenUIReq>(MSG_QUEST_CHECKOPENUI_REQ)) reports.emplace_back(r.questid(), r.uitype());
    EXPECT_EQ(reports, c.reports);
  }
}

TEST_F(QuestTalkTest, QuestSixteenFinishingTalksToItsNpcWhenItStandsInTheScene) {
  // The shared set-up does not start this module, so the test starts it and releases it again at
  // the end.
  QuestEventMgr::Instance().Init();
  Quest(16, eQuestType::eQT_MainLine, {});
  Quest(17, eQuestType::eQT_MainLine, {});
  Full({Info(Base(16, E::eQS_Complete, 1, 1), {}), Info(Base(17, E::eQS_Complete, 1, 1), {})});
  State(Base(16, E::eQS_Over), 1, 1);
  EXPECT_TRUE(SentOf<pb::MsgNpcTalkReq>(MSG_NPC_TALK_REQ).empty());  // not in the scene
  Place(Npc(150001));
  // Finishing quest 16 dropped its record, and a state sync for a quest not held is ignored. It
  // must be held again before it can finish a second time.
  Full({Info(Base(16, E::eQS_Complete, 1, 1), {})});
  // The NPC now stands in the scene, so the missing talk can only be due to the other quest id.
  State(Base(17, E::eQS_Over), 1, 1);
  EXPECT_TRUE(SentOf<pb::MsgNpcTalkReq>(MSG_NPC_TALK_REQ).empty());
  State(Base(16, E::eQS_Over), 1, 1);
  const auto talks = SentOf<pb::MsgNpcTalkReq>(MSG_NPC_TALK_REQ);
  ASSERT_EQ(talks.size(), 1u);
  // The NPC is found by its table id, but the request carries its scene object id.
  EXPECT_EQ(talks[0].npcid(), NpcObjId(150001));
  QuestEventMgr::Instance().Release();
}

// Builds a slot by hand, outside any held quest. It is never marked done, whatever its count.
QuestTargetInfo Slot(const std::shared_ptr<QuestTargetConfig>& row, std::uint32_t current = 0) {
  return QuestTargetInfo{row->ID, row, current, false};
}

TEST_F(QuestTalkTest, HandInRulesPickFittingPetsAndEggsAndCountEachPetOnce) {
  // Pets 1, 2 and 5 are hatched and of species 7, with 5 in the bag. Pet 3 is of species 8 and pet
  // 4 is an egg of species 7.
  Pets({Pet(1, 7, 19), Pet(2, 7, 20, 1), Pet(3, 8, 30, 2), Pet(4, 7, 1, 0, true)}, {Pet(5, 7, 25, 2)});
  // In the level case pet 1 with level 19 drops out and pet 2 with exactly 20 stays. In the rest
  // case 5 wanted less 2 counted leaves 3, and three pets fit. In the nothing-left case pets fit
  // too, but with 3 of 3 counted the answer is false.
  const struct {
    std::string what;
    TT type;
    std::uint32_t p1, p2, count, current;
    bool enough;
    std::vector<std::uint64_t> fitting;
  } cases[] = {
      {"level limit", TT::eQTT_GiveNpcPetLv, 7, 20, 1, 0, true, {2, 5}},
      {"any species, never an egg", TT::eQTT_GiveNpcPet, 0, 0, 5, 0, false, {1, 2, 3, 5}},
      {"sex", TT::eQTT_GiveNpcPetSex, 0, 2, 2, 0, true, {3, 5}},
      {"rest of a count", TT::eQTT_NpcLookPet, 7, 0, 5, 2, true, {1, 2, 5}},
      {"nothing left", TT::eQTT_SwitchPetWithNpc, 7, 0, 3, 3, false, {1, 2, 5}},
      {"eggs only for eggs", TT::eQTT_GiveNpcEgg, 7, 0, 1, 0, true, {4}},
      {"not a hand-in", TT::eQTT_CatchPet, 7, 0, 1, 0, false, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    auto row = Target(70, c.type, c.p1, c.p2, c.count);
    const QuestTargetInfo slot = Slot(row, c.current);
    const bool egg = c.type == TT::eQTT_GiveNpcEgg;
    std::vector<std::uint64_t> fitting;
    // Listing does not check the target type itself, so the test skips it for a type that is no
    // hand-in.
    if (egg || QuestPetTool::IsGiveNpcPetQuestTargetType(c.type)) {
      for (const auto& p : egg ? QuestEggTool::GetAllQuestGiveNpcEgg(slot) : QuestPetTool::GetAllQuestGiveNpcPet(slot)) {
        fitting.push_back(p.petInfo->petobjid());
      }
    }
    EXPECT_EQ(fitting, c.fitting);
    std::vector<std::uint64_t> reserve;
    const bool enough = egg ? QuestEggTool::IsQuestTargetGiveNpcEggCatchAll(slot, reserve)
                            : QuestPetTool::IsQuestTargetGiveNpcPetCatchAll(slot, reserve);
    EXPECT_EQ(enough, c.enough);
    // A failed check must leave the reserve list untouched, and a successful one adds exactly the
    // missing number.
    EXPECT_EQ(reserve.size(), c.enough ? c.count - c.current : 0u);
  }
  // The team's pets come before the bag's, and a reserved pet is not offered again.
  EXPECT_EQ(QuestPetTool::GetAllQuestGiveNpcPet(Slot(Target(71, TT::eQTT_GiveNpcPet, 7)))[2].container, 2u);
  std::vector<std::uint64_t> reserve{2};
  // Pets 2 and 5 reach level 20, but 2 is already promised elsewhere, which leaves one for a
  // target that wants two.
  EXPECT_FALSE(QuestPetTool::IsQuestTargetGiveNpcPetCatchAll(Slot(Target(72, TT::eQTT_GiveNpcPetLv, 7, 20, 2)), reserve));
}

TEST_F(QuestTalkTest, TwoOnePetTargetsForTheOnlyFittingPetCountOnce) {
  Pets({Pet(1, 8)});
  QuestInfo quest;
  auto a = Target(81, TT::eQTT_GiveNpcPet, 8);
  auto b = Target(82, TT::eQTT_GiveNpcPet, 8);
  quest.targetInfo[0] = Slot(a);
  quest.targetInfo[1] = Slot(b);
  // Slot 0 reserves pet 1 and slot 1 finds nothing left, so one target is ready and not two.
  EXPECT_EQ(QuestPetTool::GetFinshGiveNpcPetCatchQuestCnt(quest), 1u);
  Pets({Pet(1, 8), Pet(2, 8)});
  EXPECT_EQ(QuestPetTool::GetFinshGiveNpcPetCatchQuestCnt(quest), 2u);
  // A first target that wants three switches the count to fitting pets: two are held and the
  // answer is 2, although the target cannot be met yet.
  auto many = Target(83, TT::eQTT_GiveNpcPet, 8, 0, 3);
  quest.targetInfo[0] = Slot(many);
  EXPECT_EQ(QuestPetTool::GetFinshGiveNpcPetCatchQuestCnt(quest), 2u);  // every fitting pet
}

TEST_F(QuestTalkTest, RuneTargetsCountRunesOfTheTypeInThePositionOrAnyPosition) {
  // Three runes are of type 4, two of them in position 2. A Param2 of 0 therefore counts 3 and a
  // Param2 of 2 counts 2; the type 5 rune is never counted.
  Runes({{4, 1}, {4, 2}, {5, 2}, {4, 2}});
  EXPECT_EQ(QuestRuneTool::GetRuneNumber(Target(91, TT::eQTT_GiveNpcRune, 4, 0).get()), 3u);
  EXPECT_EQ(QuestRuneTool::GetRuneNumber(Target(92, TT::eQTT_NpcLookRune, 4, 2).get()), 2u);
  EXPECT_EQ(QuestRuneTool::GetRuneNumber(Target(93, TT::eQTT_NpcLookRune, 6, 0).get()), 0u);
  EXPECT_EQ(QuestRuneTool::GetRuneNumber(nullptr), 0u);
}

}  // namespace
