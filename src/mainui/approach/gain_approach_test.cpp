/*
 * Tests the gain-approach screen, its entries and the material slot without a real bag, map or
 * fight system. The fixture installs functions in ApproachPorts that answer from its own
 * containers and write down what the code asks for or opens. A test first fills those containers
 * and opens functions, then builds an entry or shows the screen, and finally compares label texts,
 * active flags and the recorded calls. Where the screen has to open or a hint has to appear, the
 * test clock is stepped forward first.
 */
#include "mainui/approach/gain_approach_ui.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "config/tables/gym_config.h"
#include "config/tables/npc_config.h"
#include "config/tables/npc_fight_config.h"
#include "config/tables/scene_config.h"
#include "engine/core/transform.h"
#include "engine/ui/ui_button.h"
#include "engine/ui/ui_widget.h"
#include "mainui/approach/approach_ports.h"
#include "mainui/approach/gain_approach_widget.h"
#include "mainui/hud/main_ui_test_support.h"
#include "mainui/reward/reward_item_widget.h"
#include "mainui/unlock/function_token_mgr.h"
#include "proto/function_token.pb.h"
#include "proto/npc.pb.h"

namespace {

using A = eAccessType;
using F = eFunctionTokenType;

// Holds the pretended game state and the helpers that build config rows, server messages and
// entries. The port functions capture the fixture, so they are valid only while the test runs.
class GainApproachTest : public MainUITest {
 protected:
  GainApproachTest() { Register<GainApproachUI>("GainApproachUI"); }
  void SetUp() override {
    MainUITest::SetUp();
    // Each key gets a text of its own, so comparing a label also proves which message key was
    // picked.
    Messages("GainApproachWidget_0\topen\nGainApproachWidget_1\tclosed\nSystemNoOpen\tnot open\nGainApproachWidget_6\tquest first\n"
             "GainApproachWidget_NPCFight_0\tx{0}\nGainApproachWidget_NPCFight_5\t{0}/{1} left\nGainApproachWidget_NPCFight_3\tdaily\n"
             "GainApproachWidget_NPCFight_9\tthree stars first\nNpcTalkUI_Buy\tbuy\nGainApproachUI_0\tHeld {0}\nGainApproachUI_1\tno way\n"
             "ItemAccessTitle6\tFight\n");
    FunctionTokenMgr::Instance().Init();
    ApproachPorts& p = ApproachPorts::Instance();
    // Indexing the map yields 0 for an item never put in, which reads as not held.
    p.itemNumber = [this](std::uint32_t id) { return held[id]; };
    p.isSceneOpen = [this](std::int32_t scene) { return openScenes.count(scene) != 0; };
    p.isMainQuestFinished = [this](std::uint32_t id) { return finishedQuests.count(id) != 0; };
    // Only records the request; no answer follows by itself. A test supplies one with Info and, if
    // the screen is already up, fires OnNpcFightInfoAction.
    p.requireNpcFightInfo = [this](std::uint32_t npc) { requests.push_back(npc); };
    // Null stands for an NPC whose answer has not arrived. The pointer leads into a std::map,
    // whose elements keep their address when others are added.
    p.getFightInfoRes = [this](std::uint32_t npc) -> const pb::MsgNpcFightInfoRes* {
      const auto it = fightInfo.find(npc);
      return it == fightInfo.end() ? nullptr : &it->second;
    };
    // The stamina flag and the callback for used-up attempts are dropped; only the NPC and the
    // multi flag are recorded.
    p.autoFightNpc = [this](std::uint32_t npc, bool multi, bool, std::function<void()>) { taps.push_back("fight " + std::to_string(npc) + (multi ? " multi" : "")); };
    p.showStoreBySecretCategoryTab = [this](std::int32_t tab) { taps.push_back("store tab " + std::to_string(tab)); };
    p.walkToScenePos = [this](std::uint32_t pos) { taps.push_back("walk " + std::to_string(pos)); };
    p.showWorldNpcByNpc = [this](std::uint32_t npc) { taps.push_back("world npc " + std::to_string(npc)); };
    // Scene 10 is a normal one and scene 20 an elite one. NPC 101 costs 5 stamina in scene 10, NPC
    // 102 costs 4 in scene 20, and NPC 103 is like 101 but needs quest 900 finished first.
    Scene(10, false);
    Scene(20, true);
    Npc(101, 10, 0, 5);
    Npc(102, 20, 0, 4);
    Npc(103, 10, 900, 5);
    // Positions 1, 2 and 3 lie in scenes 10, 30 and 20. Only 10 and 20 are opened below, so
    // position 2 is the closed one.
    for (const auto& [id, scene] : std::vector<std::pair<std::uint32_t, std::int32_t>>{{1, 10}, {2, 30}, {3, 20}}) {
      auto pos = std::make_shared<ScenePositionConfig>();
      pos->ID = id;
      pos->SceneId = scene;
      ScenePositionConfigMgr::Instance().config.Add(id, pos);
    }
    openScenes = {10, 20};
  }
  void TearDown() override {
    FunctionTokenMgr::Instance().Release();
    MainUITest::TearDown();
  }
  static void Scene(std::int32_t id, bool elite) {
    auto row = std::make_shared<SceneConfig>();
    row->ID = id;
    row->IsElite = elite;
    SceneConfigMgr::Instance().config.Add(id, row);
  }
  // Gives the NPC a single fight row, for difficulty 1, with an id built from the NPC's: 101 gets
  // 1011. Info answers for the same difficulty, so the two match up.
  static void Npc(std::uint32_t id, std::int32_t scene, std::uint32_t quest, std::uint32_t cost) {
    auto fight = std::make_shared<NpcFightConfig>();
    fight->ID = id * 10 + 1;
    fight->NpcId = id;
    fight->Difficulty = 1;
    fight->CostPower = cost;
    fight->FinishQuestCanFight = quest;
    auto npc = std::make_shared<NpcConfig>();
    npc->ID = id;
    npc->SceneId = scene;
    npc->Name = "Npc" + std::to_string(id);
    npc->NpcFightCfgMgr.config.Add(static_cast<eNpcFightDifficultyType>(1), fight);
    NpcConfigMgr::Instance().config.Add(id, npc);
  }
  // Way k belongs to parameter list k. The lists may differ in length, which one test uses on
  // purpose.
  static void Item(std::uint32_t id, std::vector<std::int32_t> ways, std::vector<std::vector<std::int32_t>> params) {
    auto row = std::make_shared<ItemConfig>();
    row->ID = id;
    row->Name = "Item" + std::to_string(id);
    row->MainAccess = std::move(ways);
    row->SubAccess = std::move(params);
    ItemConfigMgr::Instance().config.Add(id, row);
  }
  // Goes through the message path, as a server sync would, instead of setting the manager's state
  // directly.
  static void Open(std::initializer_list<F> functions) {
    pb::FunctionTokenSync sync;
    for (const F f : functions) {
      auto& info = *sync.add_functiontokens();
      info.set_functype(static_cast<std::uint32_t>(f));
      info.set_isopen(1);
    }
    Receive(MSG_FUNCTION_TOKEN_SYNC, sync);
  }
  // Replaces the stored answer for this NPC but fires no event, so it has to run before the entry
  // that should show it is built.
  void Info(std::uint32_t npc, std::uint32_t today, std::uint32_t stars) {
    pb::MsgNpcFightInfoRes res;
    res.set_npccfgid(npc);
    auto& info = *res.add_npcfightinfo();
    info.set_diffcultytype(1);
    info.set_todayfightcnt(today);
    info.set_starnumber(stars);
    fightInfo[npc] = res;
  }
  // An entry on its own clone of the screen's entry template.
  std::unique_ptr<GainApproachWidget> Entry(A way, std::vector<std::int32_t> params) {
    GainApproachUI* ui = GainApproachUI::Instance();
    // The template is part of the screen's resource, so that must be loaded before Find can reach
    // it. The screen itself need not be shown.
    ui->CheckLoadResource();
    engine::GameObject* t = ui->GetParentGO()->transform()->Find("NewScrollView/Grid/Widget")->gameObject();
    auto w = std::make_unique<GainApproachWidget>(engine::Instantiate(*t, t->transform()->parent()->gameObject()));
    w->Refresh(way, params);
    return w;
  }
  static std::string Text(const GainApproachWidget& w, const char* path) {
    // The path has to lead to an existing label, because the result is used unchecked.
    return EngineExtends::GetChildControl<engine::UILabel>(w.GetGameObject(), path)->text();
  }
  static bool Active(const GainApproachWidget& w, const char* path) {
    return w.GetGameObject()->transform()->Find(path)->gameObject()->activeSelf();
  }

  std::map<std::uint32_t, std::uint32_t> held;
  std::set<std::int32_t> openScenes;
  std::set<std::uint32_t> finishedQuests;
  // NPC ids in the order they were asked for, repeats included, so a needless second request shows
  // up.
  std::vector<std::uint32_t> requests;
  std::map<std::uint32_t, pb::MsgNpcFightInfoRes> fightInfo;
  // One line per call that a tap led to, in order; comparing the whole list also proves that
  // nothing else was opened.
  std::vector<std::string> taps;
};

TEST_F(GainApproachTest, EachWayIsOpenOrClosedByItsTestAndEmptyParametersAreClosed) {
  // One piece of item 700 is held, so the gift-bag row below is not closed for lack of the bag.
  held[700] = 1;
  Item(700, {}, {});
  // Each row names a way, its parameters, the functions opened and the expected state. For the
  // walk ways one open scene is enough: {2} is closed because position 2 lies in scene 30, while
  // {2, 1} is open through position 1 in scene 10.
  const struct {
    A way;
    std::vector<std::int32_t> params;
    std::initializer_list<F> opened;
    bool open;
  } cases[] = {
      {A::eAT_StoreMUI, {4}, {}, false},
      {A::eAT_StoreMUI, {4}, {F::eFTT_Store}, true},
      {A::eAT_StoreMUI, {}, {F::eFTT_Store}, false},
      {A::eAT_LotteryEgg, {}, {F::eFTT_ArenaLeague}, false},  // the lottery screen is not in this build
      {A::eAT_NPCFight, {101}, {}, false},
      {A::eAT_NPCFight, {101}, {F::eFTT_FightNpc}, true},
      {A::eAT_NPCFight, {103}, {F::eFTT_FightNpc}, false},  // its quest is not finished
      {A::eAT_NPCFight, {999}, {F::eFTT_FightNpc}, false},
      {A::eAT_NPCFight, {}, {F::eFTT_FightNpc}, false},
      {A::eAT_Evolvetrail, {}, {}, true},
      {A::eAT_PetCarriedItem, {2}, {}, false},
      {A::eAT_WildHarvest, {2, 1}, {}, true},
      {A::eAT_Synthesis, {}, {}, false},
      {A::eAT_GiftBag, {700}, {}, false},  // held, but the gift-bag screen is not in this build
      {A::eAT_GiftBag, {}, {}, false},
      {A::eAT_Forest, {}, {}, true},
  };
  for (const auto& c : cases) {
    // Drops the functions of the row before, as a lost connection does, so each row is judged by
    // its own list.
    FunctionTokenMgr::Instance().OnDisConnecAction();
    Open(c.opened);
    auto w = Entry(c.way, c.params);
    EXPECT_EQ(w->IsFunctionOpend(), c.open) << static_cast<int>(c.way) << " " << c.params.size();
    // Sweep ways show a panel of their own, checked in a later test, so their label is not
    // compared here; the gift bag's is left out too.
    if (!GainApproachWidget::IsSweepWay(c.way) && c.way != A::eAT_GiftBag) {
      EXPECT_EQ(Text(*w, "RightContainer/OpenLabel"), c.open ? "open" : "closed") << static_cast<int>(c.way);
    }
  }
  // Way 2 taps into the store tab when open, else says why.
  Open({F::eFTT_Store});
  auto store = Entry(A::eAT_StoreMUI, {4});
  store->OnClicked();
  EXPECT_EQ(taps, std::vector<std::string>{"store tab 4"});
  EXPECT_EQ(Text(*store, "RightContainer/OpenLabel"), "open");
}

TEST_F(GainApproachTest, TheWalkWaysTakeTheLastOpenSceneAndTheQuestConditionPicksTheHint) {
  // Positions 1 and 3 are in open scenes and 2 is not. The walk goes to 3, so a later open
  // position wins over an earlier one.
  auto walk = Entry(A::eAT_PetCarriedItem, {1, 2, 3});
  walk->OnClicked();
  EXPECT_EQ(taps, std::vector<std::string>{"walk 3"});
  ASSERT_NE(HintsUI::Instance(), nullptr);
  clock.StepSeconds(1.0f);
  // The NPC needs quest 900: the hint names the quest until it is finished, then the function.
  auto fight = Entry(A::eAT_NPCFight, {103});
  EXPECT_FALSE(GainApproachWidget::IsQuestOpend(NpcConfigMgr::Instance().GetConfig(103)));
  fight->OnClicked();
  clock.StepSeconds(0.5f);
  // The entry is not refreshed after the quest is finished, so the second tap shows that the
  // condition is read anew on each tap. The fight function was never opened in this test, which
  // leaves that as the remaining reason for the hint.
  finishedQuests.insert(900);
  EXPECT_TRUE(GainApproachWidget::IsQuestOpend(NpcConfigMgr::Instance().GetConfig(103)));
  fight->OnClicked();
  // No row exists for NPC 999, and a missing NPC counts as not open.
  EXPECT_FALSE(GainApproachWidget::IsQuestOpend(NpcConfigMgr::Instance().GetConfig(999)));
  HintsUI* hints = HintsUI::Instance();
  clock.StepFrames(3);
  std::vector<std::string> shown;
  for (engine::GameObject* go : Clones(hints->GetContainerGO(), "FlyTextWidget")) {
    shown.push_back(EngineExtends::GetChildControl<engine::UILabel>(go, "HintsLabel")->text());
  }
  // Exactly two hints are expected, in the order of the two taps on the fight entry.
  EXPECT_EQ(shown, (std::vector<std::string>{"quest first", "not open"}));
}

TEST_F(GainApproachTest, TheSweepPanelCountsTheAttemptsLeftAndNeverWrapsTheCost) {
  Open({F::eFTT_FightNpc});
  // An elite scene allows three attempts a day, and the multi button offers those that are left:
  // after one fight that is 3 - 1 = 2, costing 2 x 4 = 8. After five fights the unsigned 3 - 5
  // would become a huge number, so 0 is expected. The normal scene offers ten at 10 x 5 = 50, and
  // with only two stars the cost stays while the button text changes.
  const struct {
    std::uint32_t npc;
    std::uint32_t today;
    std::uint32_t stars;
    std::string multi;
    std::string cost;
    std::string remain;
    bool oneTime;
  } cases[] = {
      {102, 1, 3, "x2", "8", "2/3 left", true},    // elite: 3 - 1 left, 2 x 4 stamina
      {102, 3, 3, "buy", "0", "0/3 left", false},  // used up: buy more
      {102, 5, 3, "buy", "0", "0/3 left", false},  // past three: clamped, no wrap
      {101, 1, 3, "x10", "50", "daily", true},     // a normal scene sweeps ten
      {101, 1, 2, "three stars first", "50", "daily", false},
  };
  for (const auto& c : cases) {
    // The answer has to be stored first, because the entry reads it while it is being refreshed.
    Info(c.npc, c.today, c.stars);
    auto w = Entry(A::eAT_NPCFight, {static_cast<std::int32_t>(c.npc)});
    EXPECT_TRUE(Active(*w, "SweepContainer"));
    EXPECT_FALSE(Active(*w, "LeftContainer"));
    EXPECT_EQ(Text(*w, "SweepContainer/ThreeButton/NewLabel"), c.multi) << c.npc << " " << c.today;
    EXPECT_EQ(Text(*w, "SweepContainer/ThreeSprite/Label"), c.cost) << c.npc << " " << c.today;
    EXPECT_EQ(Text(*w, "TopContainer/ResidueLabel"), c.remain) << c.npc << " " << c.today;
    // The button for a single fight needs both three stars and an attempt left; the multi button
    // stays in every case and changes its text instead.
    EXPECT_EQ(Active(*w, "SweepContainer/OneButton"), c.oneTime) << c.npc << " " << c.today;
    EXPECT_TRUE(Active(*w, "SweepContainer/ThreeButton"));
  }
  // Two stars lead to the NPC on the world screen instead of a fight.
  Info(101, 1, 2);
  Entry(A::eAT_NPCFight, {101})->Sweep(true);
  Info(101, 1, 3);
  Entry(A::eAT_NPCFight, {101})->Sweep(true);
  EXPECT_EQ(taps, (std::vector<std::string>{"world npc 101", "fight 101 multi"}));
}

TEST_F(GainApproachTest, TheScreenMakesOneEntryPerParameterOfTheSweepWaysAndAsksOncePerOpening) {
  Open({F::eFTT_FightNpc, F::eFTT_Store});
  // Way 6 is a sweep way and gets one entry for each of its two NPCs; way 2 gets one entry for its
  // whole list. That makes three.
  Item(5, {6, 2}, {{101, 102}, {3}});
  GainApproachUI* ui = GainApproachUI::Instance();
  ui->Show(5u);
  clock.StepSeconds(0.5f);
  ASSERT_TRUE(ui->IsVisible());
  // A reference to the screen's own list, so the checks after the next Show look at the same
  // entries.
  const auto& list = ui->GetApproachList();
  ASSERT_EQ(list.size(), 3u);
  EXPECT_EQ(list[0]->GetParams(), std::vector<std::int32_t>{101});
  EXPECT_EQ(list[1]->GetParams(), std::vector<std::int32_t>{102});
  EXPECT_EQ(list[2]->GetAccessType(), A::eAT_StoreMUI);
  // Opening asks once for each sweep entry and not for the store entry.
  EXPECT_EQ(requests, (std::vector<std::uint32_t>{101, 102}));
  Info(101, 1, 3);
  // Runs the screen's refresh the way a real answer would. If that refresh asked again, each
  // answer would cause the next request without end.
  ApproachPorts::Instance().OnNpcFightInfoAction.Invoke();
  EXPECT_EQ(requests.size(), 2u) << "an answer asks for nothing more";
  EXPECT_EQ(Text(*list[0], "SweepContainer/ThreeButton/NewLabel"), "x10");
  // Another item reuses the entries from the start and hides the surplus; lists of unequal length
  // are read over the shorter one.
  Item(6, {2, 13, 7}, {{1}});
  // Item 6 has three ways but one parameter list, so only min(3, 1) = 1 entry is used and the
  // other two are hidden. The screen is still open, so it refreshes in place.
  ui->Show(6u);
  EXPECT_TRUE(list[0]->GetVisible());
  EXPECT_FALSE(list[1]->GetVisible());
  EXPECT_FALSE(list[2]->GetVisible());
  // No way: the hint, and the screen is not reopened.
  ui->SetVisible(false, false);
  clock.StepSeconds(0.5f);
  Item(7, {}, {});
  ui->Show(7u);
  clock.StepSeconds(0.5f);
  EXPECT_FALSE(ui->IsVisible());
  // The second edition never opens it.
  UIFrameworkHooks::Instance().isVaskLaunchRunning = [] { return true; };
  // Item 5 opened the screen earlier in this test, so the launch flag alone keeps it shut here.
  ui->Show(5u);
  clock.StepSeconds(0.5f);
  EXPECT_FALSE(ui->IsVisible());
}

TEST_F(GainApproachTest, TheMaterialSlotReadsHeldOverNeededAndFollowsTheBag) {
  Item(5, {2}, {{3}});
  GainApproachUI* ui = GainApproachUI::Instance();
  ui->CheckLoadResource();
  engine::GameObject* slot = engine::Instantiate(*ui->GetParentGO()->transform()->Find("TopContainer/RwdItemWidget")->gameObject(),
                                                 ui->GetParentGO());
  // The two sprites are added before the slot's widget is built, because its constructor looks
  // them up by name.
  engine::GameObject* add = engine::GameObject::Create("AddSprite");
  add->AddComponent<engine::UISprite>();
  add->transform()->SetParent(slot->transform(), false);
  engine::GameObject* mask = engine::GameObject::Create("MaskSprite");
  mask->AddComponent<engine::UISprite>();
  mask->transform()->SetParent(slot->transform(), false);
  GainApporchRewardItemWidget material(slot);
  held[5] = 2;
  // 2 held of 3 needed is short, so the add sign and the mask are both expected.
  material.ShowItem(5, 3);
  material.RegisterAutoRefresh();
  EXPECT_EQ(material.GetRewardItemWidget()->GetNumberLabel()->text(), "2/3");
  EXPECT_TRUE(add->activeSelf());
  EXPECT_TRUE(mask->activeSelf());
  held[5] = 3;
  // Nothing calls ShowItem again; the change to 3/3 can only come through the bag event joined by
  // RegisterAutoRefresh.
  ApproachPorts::Instance().OnItemSyncAction.Invoke();
  EXPECT_EQ(material.GetRewardItemWidget()->GetNumberLabel()->text(), "3/3");
  EXPECT_FALSE(add->activeSelf());
  EXPECT_FALSE(mask->activeSelf());
  material.UnregisterAutoRefresh();
}

}  // namespace
