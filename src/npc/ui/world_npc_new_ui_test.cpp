// The world NPC directory over the screen's own template: which maps list in which mode and in
// what order, opening at a map or an NPC, the subscriptions over many openings, the NPC rows, the
// star bar with its claim, and the details panel with its buttons' rules.
#include "npc/ui/world_npc_new_ui.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "config/tables/npc_config.h"
#include "config/tables/npc_fight_config.h"
#include "config/tables/quest_config.h"
#include "core/loop/return_main_scene_mgr.h"
#include "core/services/local_save.h"
#include "engine/log/log.h"
#include "engine/ui/ui_button.h"
#include "npc/fight/npc_fight_ports.h"
#include "npc/manager/npc_mgr.h"
#include "npc/ui/world_npc_new_reward_bar.h"
#include "npc/ui/world_npc_new_right_container.h"
#include "proto/map.pb.h"
#include "proto/msg_types.h"
#include "ui/dialog/message_box_ui.h"
#include "world/map/map_fixture.h"

namespace world_npc_test {

using namespace map_test;

// The tests tell maps apart by scene: the trainer and the hiker stand on kRoute, the champion on
// kEliteScene. kCave carries two maps, one listed and one hidden.
constexpr std::int32_t kTown = 101, kRoute = 102, kCave = 103, kEliteScene = 201, kGymScene = 301;
constexpr std::uint32_t kTrainer = 7, kHiker = 8, kChampion = 9;

// Only the trainer's fight row names this quest, so the panel test can compare a gated challenge
// with the champion's ungated one.
constexpr std::uint32_t kGateQuest = 42;

// Registers an NPC with one fight row and its pets, ids derived from the NPC's own. Npc(9, ...)
// gives fight row 90 and pets 900 and 901. Both the row and the pets use difficulty 1, the one
// Record answers for.
void Npc(std::uint32_t id, std::int32_t scene, std::int32_t showOrder, std::uint32_t questGate = 0, std::size_t pets = 2) {
  auto npc = std::make_shared<NpcConfig>();
  npc->ID = id;
  npc->SceneId = scene;
  npc->ShowSceneId = scene;
  npc->Name = "Npc" + std::to_string(id);
  auto row = std::make_shared<NpcFightConfig>();
  row->ID = id * 10;
  row->NpcId = id;
  row->Difficulty = 1;
  row->CostPower = 5;
  // The panel test reads this back in the third star's text, "within 8 rounds".
  row->RoundNumber = 8;
  row->ShowOrder = showOrder;
  row->NpcHeadImage = "head_trainer";
  row->BuyFightCntCostDiamond = {10, 20};
  row->FinishQuestCanFight = questGate;
  npc->NpcFightCfgMgr.config.Add(eNpcFightDifficultyType::eNFDT_Normal, row);
  for (std::size_t i = 0; i < pets; ++i) {
    auto pet = std::make_shared<NpcPetConfig>();
    pet->ID = id * 100 + static_cast<std::uint32_t>(i);
    pet->NpcId = id;
    pet->Difficulty = 1;
    npc->NpcPetCfgMgr[eNpcFightDifficultyType::eNFDT_Normal].config.Add(pet->ID, pet);
  }
  NpcConfigMgr::Instance().config.Set(id, npc);
}

// Builds the answer that lists a map's NPCs with their stars. The order of the pairs is kept, and
// it matters: without a wanted NPC the screen selects the first one listed.
pb::MsgNpcMapNpcRes MapList(std::uint32_t map, std::vector<std::pair<std::uint32_t, std::uint32_t>> npcStars) {
  pb::MsgNpcMapNpcRes res;
  res.set_mapid(map);
  for (const auto& [npc, stars] : npcStars) {
    auto* e = res.add_mapnpcinfo();
    e->set_npcid(npc);
    e->set_starnumber(stars);
    e->set_todayfightcnt(0);
  }
  return res;
}

// Builds one NPC's fight record at difficulty 1 and derives the flags from the two numbers.
// Record(9, 2, 3) is fought, won and three-starred; Record(9, 0, 2) is won but not fought today
// and lacks the three-star flag.
pb::MsgNpcFightInfoRes Record(std::uint32_t npc, std::uint32_t today, std::uint32_t stars) {
  pb::MsgNpcFightInfoRes res;
  res.set_npccfgid(npc);
  auto* i = res.add_npcfightinfo();
  i->set_diffcultytype(1);
  i->set_todayfightcnt(today);
  i->set_iswined(stars > 0);
  i->set_isthreewinstar(stars >= 3);
  i->set_isfighted(today > 0);
  i->set_buyfightcnt(0);
  i->set_starnumber(stars);
  return res;
}

// Gives each test the same six maps, three NPCs and one quest, and plays the server. A test opens
// the screen, feeds it answers and then looks at the widgets or at the requests sent. Answers for
// lists and records go straight to the manager's events, while star reward answers are received as
// messages.
class WorldNpcNewUITest : public MapFixture {
 protected:
  void SetUp() override {
    UIMgr::Instance().RegisterUIType<WorldNpcNewUI>();
    MapFixture::SetUp();
    // Each row is a key, a tab and a text. The short texts let the tests compare whole labels; {0}
    // takes the number, so three sweeps read "sweep x3".
    Messages("WorldNpcUI_MapNoOpen\tmap closed\nWorldNpcNewUI_LockEliteMapHint\tno elite map\nWorldNpcNewRewardBar_0\tnot enough stars\n"
             "WorldNpcNewRewardButton_0\ttaken\nWorldNpcUI_FightCntNoLimit\tno limit\nWorldNpcNewUI_AutoNumber\tsweep x{0}\n"
             "WorldNpcNewUI_StarDesc_3\twithin {0} rounds\nNpcFightUI_FinishQuestCanFight2\tfinish {0} first\n");
    // The mode is kept in local storage and not in the screen, so a test that ended in elite mode
    // would otherwise start the next one there.
    LocalSave::SetBool(WorldNpcNewUI::kEliteToggleKey, false);
    Scene(kTown);
    Scene(kRoute);
    Scene(kCave);
    Scene(kEliteScene)->IsElite = true;
    Scene(kGymScene)->RegionType = eRegionLogicType::eRLT_Gym;
    Map(1000, kTown, 1, {1, 2, 3});
    Map(2000, kRoute, 2, {2, 4, 6});
    Map(2500, kCave, 2, {1, 2, 3});  // ties with 2000: listed after it by id
    Map(3000, kEliteScene, 1, {1, 2, 3});
    // Shares its scene with map 2500 and differs from it in the negative order, so its absence
    // from the lists comes from the order and not from the scene.
    Map(4000, kCave, -1, {1, 2, 3});
    Map(5000, kGymScene, 0, {1, 2, 3});
    Npc(kTrainer, kRoute, 2, kGateQuest);
    Npc(kHiker, kRoute, 1);
    Npc(kChampion, kEliteScene, 1);
    auto quest = std::make_shared<QuestConfig>();
    quest->ID = kGateQuest;
    quest->Title = "The Lost Lantern";
    QuestConfigMgr::Instance().config.Add(kGateQuest, quest);
    // Map 2500 is the closed one, its first flag being false. The list at the end holds the
    // rewards already taken: map 2000 has taken reward 0 and none of the others.
    MapInfo({{1000, true, false, {}}, {2000, true, false, {true}}, {2500, false, false, {}}, {3000, true, false, {}}});
    (void)TakeSent();
  }
  // Adds the directory's fields to a fixture map. The reward lists run in parallel by reward
  // index: index 0 gives item 2001 and 100 gold, index 1 only 5 diamonds, index 2 two items and
  // 300 gold.
  static void Map(std::uint32_t id, std::int32_t scene, std::int32_t order, std::vector<std::uint32_t> stars) {
    auto map = WorldMap(id, {static_cast<std::uint32_t>(scene)});
    map->ShowOrder = order;
    map->NpcStar = std::move(stars);
    map->NpcGetGold = {100, 0, 300};
    map->NpcGetDiamond = {0, 5, 0};
    map->NpcItem = {{2001}, {}, {2002, 2003}};
    map->NpcItemNumber = {{1}, {}, {2, 3}};
  }
  // Runs the opening call and steps the loop before it reads the instance. The check here records
  // a failure but still returns null, so a test should assert the pointer before its first use.
  WorldNpcNewUI* Open(std::function<void()> how) {
    how();
    Steps();
    WorldNpcNewUI* ui = WorldNpcNewUI::Instance();
    EXPECT_NE(ui, nullptr);
    return ui;
  }
  // Opening and closing are both followed by these steps, so that work left for later frames is
  // done before the test looks.
  void Steps(int n = 5) {
    for (int i = 0; i < n; ++i) clock.Step();
  }
  // Raises the manager's event directly, without a network message. Only handlers subscribed at
  // that moment react, so an answer has to come after the screen is open.
  static void Answer(const pb::MsgNpcMapNpcRes& res) { NpcMgr::Instance().OnNpcMapNpcResAction.Invoke(res); }
  static void Answer(const pb::MsgNpcFightInfoRes& res) { NpcMgr::Instance().OnNpcFightResAction.Invoke(res); }
  // The ids the requests of one type named since the last look.
  std::vector<std::uint32_t> Asked(MsgTypes type) {
    // TakeSent empties the whole queue, so requests of other types are lost here too. To check two
    // types, a test must read the queue once itself instead of calling this twice.
    std::vector<std::uint32_t> ids;
    for (const auto& f : TakeSent()) {
      if (f.type != type) continue;
      if (type == MSG_NPC_MAP_NPC_REQ) ids.push_back(Parse<pb::MsgNpcMapNpcReq>(f).mapid());
      if (type == MSG_NPC_FIGHTINFO_REQ) ids.push_back(Parse<pb::MsgNpcFightInfoReq>(f).npccfgid());
      if (type == MSG_NPC_FIGHT_REQ) ids.push_back(Parse<pb::MsgNpcFightReq>(f).npccfgid());
    }
    return ids;
  }
  // Returns the map ids in the order of their row objects' names, which is how the rows are laid
  // out. The widget map is keyed by config, so its own order says nothing about the screen.
  static std::vector<std::uint32_t> ShownMaps(const WorldNpcNewUI& ui) {
    std::vector<std::pair<std::string, std::uint32_t>> named;
    for (const auto& [map, row] : ui.GetMapWidgets()) named.emplace_back(row->GetGameObject()->name(), map->ID);
    std::sort(named.begin(), named.end());
    std::vector<std::uint32_t> ids;
    for (const auto& [name, id] : named) ids.push_back(id);
    return ids;
  }
};

// Map 3000 shares order 1 with map 1000, so the unfiltered list puts it second by id, ahead of
// both maps of order 2. The mode argument then splits that list without changing the order within
// each part.
TEST_F(WorldNpcNewUITest, MapsListByOrderThenIdPerModeAndOpenMapsAreAskedForTheirNpcs) {
  WorldNpcNewUI* ui = Open([] { WorldNpcNewUI::ShowUI(nullptr); });
  ASSERT_NE(ui, nullptr);
  // Hidden (-1) and non-ordinary regions never list; the elite map only in elite mode.
  EXPECT_EQ(ui->getAllowWorldMaps(), (std::vector<std::uint32_t>{1000, 3000, 2000, 2500}));
  EXPECT_EQ(ui->getAllowWorldMaps(false), (std::vector<std::uint32_t>{1000, 2000, 2500}));
  EXPECT_EQ(ui->getAllowWorldMaps(true), (std::vector<std::uint32_t>{3000}));
  EXPECT_EQ(ShownMaps(*ui), (std::vector<std::uint32_t>{1000, 2000, 2500}));
  // Each open map once for its count, then the first map again as the one selected; the closed cave never.
  EXPECT_EQ(Asked(MSG_NPC_MAP_NPC_REQ), (std::vector<std::uint32_t>{1000, 2000, 1000}));
  EXPECT_EQ(ui->GetCurWorldMapConfig()->ID, 1000u);
  const auto* cave = ui->GetMapWidgets().at(WorldMapConfigMgr::Instance().GetConfig(2500));
  EXPECT_TRUE(cave->IsLockedShown());
  // A closed map keeps the selection and tells why.
  ui->OnMapClicked(WorldMapConfigMgr::Instance().GetConfig(2500));
  EXPECT_EQ(ui->GetCurWorldMapConfig()->ID, 1000u);
  EXPECT_EQ(hints, (std::vector<std::string>{"map closed"}));
  // An empty map list: 0/0, no rows, no details.
  Answer(MapList(1000, {}));
  const auto* town = ui->GetMapWidgets().at(WorldMapConfigMgr::Instance().GetConfig(1000));
  // The second number is three stars for each NPC listed, not the map's highest reward threshold.
  // No NPCs give 0, although this map's thresholds go up to 3.
  EXPECT_EQ(town->GetNumLabel()->text(), "0/0");
  EXPECT_TRUE(town->IsSelectedShown());
  EXPECT_TRUE(ui->GetNpcWidgets().empty());
  EXPECT_FALSE(ui->GetRightContainer()->IsVisible());
  // The switcher: elite mode stores the key and lists the elite map alone.
  ui->GetModeSwitcher()->OnEliteClicked();
  EXPECT_TRUE(WorldNpcNewUI::IsEliteMode());
  EXPECT_EQ(ShownMaps(*ui), (std::vector<std::uint32_t>{3000}));
}

// An NPC is found through the scene it is shown in: the champion's scene belongs to map 3000,
// which is elite, so the stored mode changes with the opening. The row itself can be selected only
// once the map's list has arrived.
TEST_F(WorldNpcNewUITest, OpeningAtAnNpcSwitchesToItsModeAndSelectsItWhenItsListComes) {
  WorldNpcNewUI* ui = Open([] { WorldNpcNewUI::ShowByNpcConfigId(kChampion); });
  ASSERT_NE(ui, nullptr);
  EXPECT_TRUE(WorldNpcNewUI::IsEliteMode());
  EXPECT_EQ(ui->GetCurWorldMapConfig()->ID, 3000u);
  Answer(MapList(3000, {{kChampion, 2}}));
  ASSERT_EQ(ui->GetNpcWidgets().size(), 1u);
  EXPECT_TRUE(ui->GetNpcWidgets().at(kChampion)->IsSelected());
  // Selecting the row is what asks for the fight record; the list answer carries only stars and
  // today's count.
  EXPECT_EQ(Asked(MSG_NPC_FIGHTINFO_REQ), (std::vector<std::uint32_t>{kChampion}));
  ui->SetVisible(false, false);
  Steps();
  // The closed screen still remembers its NPC, so that a later return can open at it again.
  EXPECT_EQ(ui->GetRecoverNpcId(), kChampion);

  // Back to a normal NPC; one that is not in the list leaves no row selected.
  ui = Open([] { WorldNpcNewUI::ShowByNpcConfigId(kTrainer); });
  // The mode follows the NPC in both directions: the first opening left elite mode stored, and the
  // trainer's map is a normal one.
  EXPECT_FALSE(WorldNpcNewUI::IsEliteMode());
  Answer(MapList(2000, {{kHiker, 1}}));
  EXPECT_FALSE(ui->GetNpcWidgets().at(kHiker)->IsSelected());
  ui->SetVisible(false, false);
  Steps();

  // An unknown NPC, or none, opens the map the player stands in; no map lists the scene here, so map 1000.
  for (const std::uint32_t npc : {12345u, 0u}) {
    ui = Open([npc] { WorldNpcNewUI::ShowByNpcConfigId(npc); });
    EXPECT_EQ(ui->GetCurWorldMapConfig()->ID, 1000u) << npc;
    ui->SetVisible(false, false);
    Steps();
  }
}

// Counts the handlers on the manager's events on every pass. If closing left one behind, the
// second pass would already count 2 while open and 1 once closed.
TEST_F(WorldNpcNewUITest, ManyOpeningsLeaveOneSubscriptionPerEventWhileOpenAndNoneClosed) {
  NpcMgr& npcs = NpcMgr::Instance();
  for (int i = 0; i < 5; ++i) {
    WorldNpcNewUI* ui = Open([] { WorldNpcNewUI::ShowByCurrentMap(); });
    ASSERT_NE(ui, nullptr);
    EXPECT_EQ(npcs.OnNpcMapNpcResAction.Count(), 1u);
    EXPECT_EQ(npcs.OnNpcFightResAction.Count(), 1u);
    EXPECT_EQ(npcs.OnNpcBuyFightCntResAction.Count(), 1u);
    ui->SetVisible(false, false);
    Steps();
    EXPECT_EQ(npcs.OnNpcMapNpcResAction.Count(), 0u);
    EXPECT_EQ(npcs.OnNpcFightResAction.Count(), 0u);
    EXPECT_EQ(npcs.OnNpcBuyFightCntResAction.Count(), 0u);
  }
}

// Follows a row through its life: filled by the list, given stars by its record, selected by a
// click and filled again for another NPC.
TEST_F(WorldNpcNewUITest, NpcRowsShowTheRecordsStarsAndTheSelectedRowFillsTheDetails) {
  WorldNpcNewUI* ui = Open([] { WorldNpcNewUI::ShowUI(nullptr); });
  ASSERT_NE(ui, nullptr);
  ui->OnMapClicked(WorldMapConfigMgr::Instance().GetConfig(2000));
  // The trainer is first in this answer but second by ShowOrder, which keeps the two orders apart.
  // The selection goes by the answer, the place on screen by the row's name.
  Answer(MapList(2000, {{kTrainer, 3}, {kHiker, 1}}));
  const auto* route = ui->GetMapWidgets().at(WorldMapConfigMgr::Instance().GetConfig(2000));
  // 3 + 1 stars out of 2 NPCs times 3.
  EXPECT_EQ(route->GetNumLabel()->text(), "4/6");
  WorldNpcNewNpcWidget* trainer = ui->GetNpcWidgets().at(kTrainer);
  WorldNpcNewNpcWidget* hiker = ui->GetNpcWidgets().at(kHiker);
  // Named by the battle row's order, four digits, for the name-sorted table.
  EXPECT_EQ(trainer->GetGameObject()->name(), "0002");
  EXPECT_EQ(hiker->GetGameObject()->name(), "0001");
  // The fight row names "head_trainer"; the list uses the sprite of that name with "_lite" added.
  EXPECT_EQ(trainer->GetHeadSprite()->spriteName, "head_trainer_lite");
  EXPECT_TRUE(trainer->IsSelected());  // the first of the list
  // The list gave the trainer 3 stars, but they count only towards the map's total. The row shows
  // none until its own record comes.
  EXPECT_EQ(trainer->ShownStars(), 0u);
  EXPECT_FALSE(ui->GetRightContainer()->IsVisible());
  Answer(Record(kTrainer, 1, 3));
  EXPECT_EQ(trainer->ShownStars(), 3u);
  EXPECT_TRUE(ui->GetRightContainer()->IsVisible());
  EXPECT_EQ(ui->GetRightContainer()->GetNpcConfig()->ID, kTrainer);
  // Another row's record does not touch the details; clicking it does.
  Answer(Record(kHiker, 0, 1));
  EXPECT_EQ(ui->GetRightContainer()->GetNpcConfig()->ID, kTrainer);
  (void)TakeSent();
  ui->OnNpcClicked(hiker);
  EXPECT_EQ(ui->GetSelectedNpcId(), kHiker);
  EXPECT_FALSE(trainer->IsSelected());
  EXPECT_EQ(ui->GetRightContainer()->GetNpcConfig()->ID, kHiker);
  // The click asks for the hiker's record again although one has already arrived, so the details
  // are refreshed each time a row is picked.
  EXPECT_EQ(Asked(MSG_NPC_FIGHTINFO_REQ), (std::vector<std::uint32_t>{kHiker}));
  // A shorter list fills the kept first row again and drops the rest: no name, star or record of
  // the row's earlier NPC stays.
  Answer(MapList(2000, {{kHiker, 2}}));
  ASSERT_EQ(ui->GetNpcWidgets().size(), 1u);
  // Looked up anew because rows are reused by position: the kept row is the first one, and the
  // pointers taken earlier may belong to a row that was dropped.
  WorldNpcNewNpcWidget* only = ui->GetNpcWidgets().at(kHiker);
  EXPECT_EQ(only->GetNameLabel()->text(), "Npc8");
  EXPECT_EQ(only->GetGameObject()->name(), "0001");
  // Again 0 although the list says 2, for the row waits for a new record.
  EXPECT_EQ(only->ShownStars(), 0u);
  EXPECT_FALSE(only->GetFightInfo().has_value());
  EXPECT_TRUE(only->IsSelected());
}

// Takes the star bar through its values, then a claim from click to answer. Reward 0 is taken from
// the start, reward 1 is claimed here, and reward 2 shows that the others stay as they were.
TEST_F(WorldNpcNewUITest, TheStarBarSplitsAtTheThresholdsAndClaimsOnlyAReachedUnclaimedReward) {
  WorldNpcNewUI* ui = Open([] { WorldNpcNewUI::ShowUI(nullptr); });
  ASSERT_NE(ui, nullptr);
  ui->OnMapClicked(WorldMapConfigMgr::Instance().GetConfig(2000));
  WorldNpcNewRewardBar* bar = ui->GetRewardBar();
  // Thresholds 2, 4, 6 at 0.361, 0.68 and 1.0 of the bar; reward 0 of the route is taken already.
  struct Case {
    std::uint32_t stars;
    float value;
    bool light1, light2;
  };
  // Between two thresholds the bar moves evenly. 3 stars are halfway from 2 to 4, so the value is
  // 0.361 + (0.68 - 0.361) / 2 = 0.5205. Reaching a threshold exactly is enough: 4 stars light
  // button 1 and 6 light button 2.
  for (const Case& c : {Case{0, 0.0f, false, false}, Case{2, 0.361f, false, false}, Case{3, 0.5205f, false, false},
                        Case{4, 0.68f, true, false}, Case{6, 1.0f, true, true}}) {
    SCOPED_TRACE(c.stars);
    Answer(MapList(2000, {{kTrainer, c.stars}}));
    // One NPC makes the second number 3. The cases go beyond it to 6 because the label and the bar
    // take the stars as the answer gives them.
    EXPECT_EQ(bar->GetStarNumLabel()->text(), std::to_string(c.stars) + "/3");
    EXPECT_NEAR(bar->GetBarValue(), c.value, 1e-3f);
    EXPECT_TRUE(bar->GetButton(0)->IsClaimedShown());
    EXPECT_FALSE(bar->GetButton(0)->IsLightShown());
    EXPECT_EQ(bar->GetButton(1)->IsLightShown(), c.light1);
    EXPECT_EQ(bar->GetButton(2)->IsLightShown(), c.light2);
  }
  (void)TakeSent();
  // Drops what earlier steps may have shown, as the check below compares the complete list of
  // hints.
  hints.clear();
  bar->GetButton(0)->OnClicked();  // taken
  // The loop ended at 6 stars, where button 1 could be claimed; 3 puts it below its threshold of 4
  // again.
  Answer(MapList(2000, {{kTrainer, 3}}));
  bar->GetButton(1)->OnClicked();  // below its threshold
  EXPECT_EQ(hints, (std::vector<std::string>{"taken", "not enough stars"}));
  Answer(MapList(2000, {{kTrainer, 4}}));
  (void)TakeSent();
  bar->GetButton(1)->OnClicked();
  std::vector<std::pair<std::uint32_t, std::uint32_t>> claims;
  for (const auto& f : TakeSent()) {
    if (f.type == MSG_MAP_NPCSTAR_GETREWARD_REQ) {
      const auto req = Parse<pb::MsgMapNpcStarGetRewardReq>(f);
      claims.emplace_back(req.mapid(), req.index());
    }
  }
  // One click sends one claim, with the reward's index counted from 0. The two refused clicks
  // above sent nothing that could show up here, since the queue was emptied after them.
  EXPECT_EQ(claims, (std::vector<std::pair<std::uint32_t, std::uint32_t>>{{2000, 1}}));
  // Answers for another map or a button that does not exist change nothing; the right one shows taken.
  const auto answer = [](std::uint32_t map, std::uint32_t index) {
    pb::MsgMapNpcStarGetRewardRes res;
    res.set_mapid(map);
    res.set_index(index);
    ReceiveRecord(MSG_MAP_NPCSTAR_GETREWARD_RES, res);
  };
  {
    // The server's refusal names map 0: nothing changes and nothing is warned of.
    engine::log::Capture log;
    answer(0, 0);
    EXPECT_FALSE(log.Contains("not for the bar shown"));
  }
  // Map 1000 exists but is not the one shown, and index 3 is one past the last button. Neither may
  // mark button 1, which still waits for its own answer.
  answer(1000, 1);
  answer(2000, 3);
  EXPECT_FALSE(bar->GetButton(1)->IsClaimedShown());
  answer(2000, 1);
  EXPECT_TRUE(bar->GetButton(1)->IsClaimedShown());
  EXPECT_FALSE(bar->GetButton(1)->IsLightShown());
  // Closed, the bar no longer listens.
  ui->SetVisible(false, false);
  Steps();
  EXPECT_NO_THROW(answer(2000, 2));
}

// The reward list is worked out from the map config alone, so this needs neither the fixture nor
// an open screen.
TEST(WorldNpcNewRewardBarList, ItemsThenGoldThenDiamondsAndNothingPastTheItemLists) {
  WorldMapConfig map;
  map.NpcGetGold = {100, 0, 300};
  map.NpcGetDiamond = {0, 5, 0};
  map.NpcItem = {{2001}, {}, {2002, 2003}};
  map.NpcItemNumber = {{1}, {}, {2, 3}};
  const auto kinds = [&](std::uint32_t i) {
    std::vector<std::tuple<eRewardItemType, std::uint32_t, std::uint32_t>> out;
    // Flattens each reward to type, id and number, so that a failure covers order and content in
    // one comparison.
    for (const RewardItem& r : WorldNpcNewRewardBar::GetRewardList(map, i)) out.emplace_back(r.rwdType, r.id, r.number);
    return out;
  };
  using T = std::tuple<eRewardItemType, std::uint32_t, std::uint32_t>;
  // An amount of 0 adds no entry: reward 0 has 100 gold and 0 diamonds and so ends after the gold.
  // Gold and diamonds carry id 0.
  EXPECT_EQ(kinds(0), (std::vector<T>{{eRewardItemType::eRTT_Item, 2001, 1}, {eRewardItemType::eRTT_Gold, 0, 100}}));
  EXPECT_EQ(kinds(1), (std::vector<T>{{eRewardItemType::eRTT_Diamond, 0, 5}}));
  // Items and numbers are paired by position, 2002 with 2 and 2003 with 3.
  EXPECT_EQ(kinds(2), (std::vector<T>{{eRewardItemType::eRTT_Item, 2002, 2}, {eRewardItemType::eRTT_Item, 2003, 3}, {eRewardItemType::eRTT_Gold, 0, 300}}));
  EXPECT_TRUE(kinds(3).empty());
}

// Checks the panel for an elite NPC with counted attempts, then a challenge that goes through and
// the return from it, and last a normal NPC whose challenge is held back.
TEST_F(WorldNpcNewUITest, TheDetailsPanelShowsAttemptsBuyStateAndTheChallengesGates) {
  WorldNpcNewUI* ui = Open([] { WorldNpcNewUI::ShowByNpcConfigId(kChampion); });
  ASSERT_NE(ui, nullptr);
  Answer(MapList(3000, {{kChampion, 3}}));
  // The panel, its root and the readers below are used again after the screen has been closed and
  // reopened, so the test relies on the same panel objects staying alive.
  WorldNpcNewRightContainer* panel = ui->GetRightContainer();
  engine::GameObject* root = panel->GetGameObject();
  const auto text = [root](const char* path) { return EngineExtends::GetChildControl<engine::UILabel>(root, path)->text(); };
  const auto shown = [root](const char* path) { return EngineExtends::FindChildWithPath(root, path)->activeSelf(); };
  const auto sprite = [root](const char* path) { return EngineExtends::GetChildControl<engine::UISprite>(root, path)->spriteName; };
  struct Case {
    std::uint32_t today, stars;
    const char* attempts;
    const char* autoTen;
    bool buy;
    const char* autoLook;
  };
  // Attempts left are 3 minus today's fights and stop at 0, so 5 fights read "0/3". The sweep
  // label repeats that number. Buying is offered at 3 fights but not at 5. The auto button is grey
  // while buying is offered, and also for a record of two stars.
  for (const Case& c : {Case{2, 3, "1/3", "sweep x1", false, "qxan"}, Case{3, 3, "0/3", "sweep x0", true, "GrayBtn"},
                        Case{5, 3, "0/3", "sweep x0", false, "qxan"}, Case{0, 2, "3/3", "sweep x3", false, "GrayBtn"}}) {
    SCOPED_TRACE(c.today);
    Answer(Record(kChampion, c.today, c.stars));
    EXPECT_EQ(text("TopContainer/RresidueLabel/RresidueNumLabel"), c.attempts);
    EXPECT_EQ(text("DownContainer/AutoTenButton/NewLabel"), c.autoTen);
    EXPECT_EQ(panel->IsCanBuy(), c.buy);
    // The two buttons exclude each other: reset takes the challenge's place exactly while an
    // attempt can be bought.
    EXPECT_EQ(shown("DownContainer/ResetButton"), c.buy);
    EXPECT_EQ(shown("DownContainer/ChallengeButton"), !c.buy);
    EXPECT_EQ(sprite("DownContainer/AutoButton"), c.autoLook);
  }
  EXPECT_EQ(text("TopContainer/StarContainer/Star3/NewLabel"), "within 8 rounds");
  // The NPC has two pets, so the second head is shown and the third is hidden.
  EXPECT_TRUE(shown("CenterContainer/PetContainer/PetHeadSprite2"));
  EXPECT_FALSE(shown("CenterContainer/PetContainer/PetHeadSprite3"));
  ui->SetVisible(false, false);
  Steps();

  // A challenge that passes every check asks for the battle, closes the directory and comes back at the NPC.
  ui = Open([] { WorldNpcNewUI::ShowByNpcConfigId(kChampion); });
  Answer(MapList(3000, {{kChampion, 3}}));
  Answer(Record(kChampion, 0, 3));
  (void)TakeSent();
  // The champion has all attempts left and no quest gate, so nothing holds the challenge back.
  panel->OnChallengeClicked();
  Steps();
  EXPECT_EQ(Asked(MSG_NPC_FIGHT_REQ), std::vector<std::uint32_t>{kChampion});
  EXPECT_FALSE(ui->IsVisible());
  // Plays the return to the main scene, which runs what the challenge left there: the directory
  // opens again at map 3000.
  ReturnMainSceneMgr::Instance().HanleReturnMainSceneAction();
  Steps();
  EXPECT_TRUE(ui->IsVisible());
  EXPECT_EQ(ui->GetCurWorldMapConfig()->ID, 3000u);
  ui->SetVisible(false, false);
  Steps();

  // A normal NPC: no limit, ten sweeps; its challenge waits for the quest its row names.
  ui = Open([] { WorldNpcNewUI::ShowByNpcConfigId(kTrainer); });
  Answer(MapList(2000, {{kTrainer, 3}}));
  Answer(Record(kTrainer, 4, 3));
  // 4 fights would use up the champion's three attempts, but on a normal map they are not counted
  // against a limit, and the sweep stays at ten.
  EXPECT_EQ(text("TopContainer/RresidueLabel/RresidueNumLabel"), "no limit");
  EXPECT_EQ(text("DownContainer/AutoTenButton/NewLabel"), "sweep x10");
  (void)TakeSent();
  panel->OnChallengeClicked();
  Steps();
  MessageBoxUI* box = MessageBoxUI::Instance();
  ASSERT_NE(box, nullptr);
  EXPECT_TRUE(box->IsVisible());
  // The message box takes the place of the request, and the directory stays open behind it.
  EXPECT_EQ(Asked(MSG_NPC_FIGHT_REQ), std::vector<std::uint32_t>{});
  EXPECT_TRUE(ui->IsVisible());
}

}  // namespace world_npc_test
