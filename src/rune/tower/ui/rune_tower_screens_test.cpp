// The rune tower screens on their own templates, with the server's records played by the test:
// the tabs' opening rule, the cached layer lists, the layer rows, the fight screen's team, cards,
// runs left and buttons, and the reward preview.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "config/framework/config_test_support.h"
#include "config/tables/rune_tower_config.h"
#include "config/tables/text_config.h"
#include "engine/ui/ui_button.h"
#include "engine/ui/ui_widget.h"
#include "login/login_mgr.h"
#include "login/net_screen_fixture.h"
#include "pet/manager/pet_mgr.h"
#include "pet/ui/widgets/pet_widget_test_support.h"
#include "proto/rune_tower.pb.h"
#include "rune/tower/rune_tower_fight_mgr.h"
#include "rune/tower/rune_tower_mgr.h"
#include "rune/tower/ui/rune_tower_fight_ui.h"
#include "rune/tower/ui/rune_tower_rwd_ui.h"
#include "rune/tower/ui/rune_tower_ui.h"
#include "npc/object/npc_model_preview.h"
#include "world/preview/e_model_preview_type.h"
#include "world/preview/model_preview_mgr.h"

namespace {

using pet_widget_test::Pet;
using PetPtr = std::shared_ptr<pb::MsgPetInfo>;

// Tower 1: layer rows 1 to 5 and 15 (layers 1 to 5 and 15); layer 1 has two regular guards and one
// alternative guard, layer 2 five guards. Tower 2 opens at level 30, tower 3 has no opening row.
// Drops: 9001 on layers 1 and 2, 0 and 9002 on 2, then 9003 to 9006, so tower 1 drops six items.
void TowerScreenTables() {
  auto source = InstallMemorySource();
  // Row 2 has a recommended power of 0, which makes the screens compute one. Row 15 repeats drop
  // 9001 and leaves a gap after layer 5, so the list has a layer far above the others.
  source->Put("runetower/runetower",
              Tsv({"ID", "Type", "Layer", "RecomAttribute", "RecomCombatPower", "DropItemID", "ItemNumber", "RuneType"},
                  {{"1", "1", "1", "11;12", "1200", "9001", "1", "2"},
                   {"2", "1", "2", "11", "0", "9001;0;9002", "1;1;1", "2"},
                   {"3", "1", "3", "11", "900", "9003", "1", "2"},
                   {"4", "1", "4", "11", "900", "9004;9005", "1;1", "2"},
                   {"5", "1", "5", "11", "900", "9006", "1", "2"},
                   {"15", "1", "15", "11", "900", "9001", "1", "2"},
                   {"11", "2", "1", "10", "1500", "9002", "1", "6"},
                   {"21", "3", "1", "10", "1500", "9002", "1", "9"}}));
  // With the odds flags off, layer 1 lines up Ash and Dune; Birch is the alternative guard and
  // stays out.
  source->Put("runetower/runetowernpc",
              Tsv({"ID", "TowerType", "TowerLayer", "NpcName_EN", "Model", "FightEffectId", "IsAlternative"},
                  {{"1", "1", "1", "Ash", "npc_guard_01", "3101", "0"},
                   {"2", "1", "1", "Birch", "npc_guard_02", "3101", "1"},
                   {"4", "1", "1", "Dune", "npc_guard_04", "3101", "0"},
                   {"31", "1", "2", "A", "npc_guard_01", "3101", "0"},
                   {"32", "1", "2", "B", "npc_guard_01", "3101", "0"},
                   {"33", "1", "2", "C", "npc_guard_01", "3101", "0"},
                   {"34", "1", "2", "D", "npc_guard_01", "3101", "0"},
                   {"35", "1", "2", "E", "npc_guard_01", "3101", "0"}}));
  source->Put("runetower/runetowernpcpet", Tsv({"ID", "RuneTowerNpcId", "PetId", "Level"}, {}));
  // TypeID is matched with the RuneType of a tower's first layer row, not with the tower number:
  // tower 1 has rune type 2 and meets row 2, tower 2 has rune type 6 and meets row 6, and tower 3
  // has rune type 9, for which there is no row.
  source->Put("runetower/runetoweropen", Tsv({"TypeID", "OpenLimit", "Param1"}, {{"2", "0", "0"}, {"6", "2", "30"}}));
  RuneTowerConfigMgr::Instance().Init();
  RuneTowerNpcConfigMgr::Instance().Init();
  RuneTowerNpcPetConfigMgr::Instance().Init();
  RuneTowerOpenConfigMgr::Instance().Init();
}

// Only tower 1 gets an entry, so the push says nothing about the cleared layers of other towers.
// autoCnt is the number of runs already used today, not the number left.
pb::MsgRuneTowerBaseInfoSync Base(std::uint32_t autoCnt, std::uint32_t tower1Layer) {
  pb::MsgRuneTowerBaseInfoSync sync;
  sync.set_todayautofightcnt(autoCnt);
  pb::MsgRuneTowerTypeInfo* info = sync.add_towertypeinfo();
  info->set_towertype(1);
  info->set_maxlayer(tower1Layer);
  return sync;
}

// The ids are row IDs of the tower table, not layer numbers: Layers(2, {11}) is layer 1 of tower
// 2. The odds flags stay unset, so rows drawn from this list use the regular guards.
pb::MsgRuneTowerTowerInfoRes Layers(std::uint32_t type, const std::vector<std::uint32_t>& rows) {
  pb::MsgRuneTowerTowerInfoRes res;
  res.set_towertype(type);
  for (const std::uint32_t id : rows) res.add_towerlayerinfo()->set_towerid(id);
  return res;
}

class RuneTowerScreensTest : public NetScreenFixture {
 protected:
  void SetUp() override {
    UIMgr& ui = UIMgr::Instance();
    ui.RegisterUIType<RuneTowerUI>();
    ui.RegisterUIType<RuneTowerFightUI>();
    ui.RegisterUIType<RuneTowerRwdUI>();
    NetScreenFixture::SetUp();
    clock.Step(0.01f);
    TowerScreenTables();
    pet_widget_test::FillTables();
    // The daily limit of 5 is the right-hand number in the "3/5" and "0/5" labels tested below.
    ConfigUtility::FilleConfig<std::string, ConstValueConfig>("n\nID\tValue\nRuneTowerDayAutoFightCnt\t5\n",
                                                             ConstValueConfigMgr::Instance().config, "ConstValue");
    Messages("RuneTowerFightUI_NoPet\tno pet\nRuneTowerFightUI_AutoFightNoNumber\tno runs\nRuneTowerFightUI_WinCanAutoFight\twin first\n"
             "RuneTowerUI_NpcNumber\t{0} guards\n");
    RuneTowerMgr::Instance().Init();
    RuneTowerFightMgr::Instance().Init();
    PetMgr::Instance().Init();
    // Fight requests are caught here and kept in runs. The body is serialized at once because msg
    // is only a reference to the caller's message.
    RuneTowerFightMgr::Instance().sender = [this](MsgTypes type, const google::protobuf::Message& msg) {
      runs.push_back({type, msg.SerializeAsString()});
    };
  }
  void TearDown() override {
    PetMgr::Instance().Release();
    RuneTowerFightMgr::Instance().Release();
    RuneTowerMgr::Instance().Release();
    NetScreenFixture::TearDown();
  }
  // These steps also move the time that the ten-second layer cache is measured by; the default
  // call adds 0.3 s.
  void Frames(int n = 3) {
    for (int i = 0; i < n; ++i) clock.Step(0.1f);
  }
  // The layer-list requests sent since the last call.
  std::vector<std::uint32_t> InfoRequests() {
    std::vector<std::uint32_t> types;
    // TakeSent hands over the frames of other types too, and they are dropped here, so a test that
    // needs those must call TakeSent itself.
    for (const SentFrame& f : TakeSent()) {
      if (f.type == MSG_RUNETOWER_TOWER_INFO_REQ) types.push_back(Parse<pb::MsgRuneTowerTowerInfoReq>(f).towertype());
    }
    return types;
  }
  RuneTowerUI& Tower() {
    RuneTowerUI* ui = RuneTowerUI::Instance();
    EXPECT_NE(ui, nullptr);
    return *ui;
  }
  // Every call shows the one RuneTowerFightUI instance, so a reference kept from an earlier call
  // follows the layer shown last.
  RuneTowerFightUI& Fight(std::uint32_t towerId) {
    pb::MsgRuneTowerLayerInfo info;
    info.set_towerid(towerId);
    RuneTowerFightUI* ui = RuneTowerFightUI::Instance();
    EXPECT_NE(ui, nullptr);
    ui->Show(&info);
    Frames();
    return *ui;
  }
  static void Team(const std::vector<PetPtr>& pets) { Receive(MSG_PET_TEAM_INFO_SYNC, pet_widget_test::TeamSync(pets)); }
  static void Bag(const std::vector<PetPtr>& pets) { Receive(MSG_PET_BAG_INFO_SYNC, pet_widget_test::BagSync(pets)); }

  struct Run {
    MsgTypes type;
    std::string body;
  };
  std::vector<Run> runs;
};

TEST_F(RuneTowerScreensTest, TheTabsOpenByTheirRowsQuestAndLevel) {
  struct Case {
    const char* what;
    std::int32_t limit;
    std::int32_t param;
    std::int32_t level;
    bool questDone;
    bool open;
  };
  // The fields are limit, param, level, questDone, open. Limit 1 reads param as a quest and limit
  // 2 as a level; a param of 0 switches either check off.
  const Case cases[] = {
      {"quest rule without a quest", 1, 0, 1, false, true},   {"quest not finished", 1, 1050, 1, false, false},
      {"quest finished", 1, 1050, 1, true, true},             {"level rule without a level", 2, 0, 1, false, true},
      {"one level short", 2, 30, 29, false, false},           {"at the level", 2, 30, 30, false, true},
      {"any other rule", 7, 99, 1, false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    RuneTowerOpenConfig row;
    row.OpenLimit = c.limit;
    row.Param1 = c.param;
    std::vector<std::uint32_t> asked;
    const bool open = RuneTowerTabWidget::IsOpenRule(&row, c.level, [&](std::uint32_t q) {
      asked.push_back(q);
      return c.questDone;
    });
    EXPECT_EQ(open, c.open);
  }
  // A missing opening row keeps the tab shut even at level 99 with every quest finished.
  EXPECT_FALSE(RuneTowerTabWidget::IsOpenRule(nullptr, 99, [](std::uint32_t) { return true; }));
  // Rows as shipped in the test tables: tower 1 opens for anyone, 2 waits for level 30, 3 has no
  // opening row and 4 no layer rows.
  EXPECT_TRUE(RuneTowerTabWidget::IsOpen(1));
  EXPECT_FALSE(RuneTowerTabWidget::IsOpen(2));
  EXPECT_EQ(RuneTowerTabWidget::GetOpenCfg(3), nullptr);
  EXPECT_FALSE(RuneTowerTabWidget::IsOpen(3));
  EXPECT_FALSE(RuneTowerTabWidget::IsOpen(4));
}

TEST_F(RuneTowerScreensTest, ALockedTabFallsBackToTheFirstAndTheListIsCachedForTenSeconds) {
  Tower().ShowUI(2);
  Frames();
  EXPECT_EQ(Tower().GetTabType(), 1u) << "tower 2 waits for level 30";
  const auto& tabs = Tower().GetTabWidgetList();
  ASSERT_EQ(tabs.size(), 6u);
  // Tab 1 is selected twice, in OnPreOpen and by ShowUI's fallback from tab 2. The second time
  // finds a request that is less than ten seconds old, so just one goes out.
  EXPECT_EQ(InfoRequests(), std::vector<std::uint32_t>{1});
  Receive(MSG_RUNETOWER_TOWER_INFO_RES, Layers(1, {1, 2}));
  Frames(1);
  ASSERT_TRUE(Tower().GetShownInfo());
  EXPECT_EQ(Tower().GetLayerGrid()->GetCount(), 2);

  struct Step {
    float after;
    bool asks;
  };
  // 9 s after the request: from the cache; 11 s after it: asked again (and timed from then).
  for (const Step s : {Step{9.0f, false}, Step{2.0f, true}, Step{5.0f, false}}) {
    // With the frames stepped in between, the clicks come about 9.4 s and 11.5 s after the first
    // request, then 5.1 s after the second one.
    clock.Step(s.after);
    Tower().onTabClicked(1);
    Frames(1);
    EXPECT_EQ(InfoRequests().size(), s.asks ? 1u : 0u) << s.after;
    EXPECT_EQ(Tower().GetLayerGrid()->GetCount(), 2) << "redrawn from the cache";
  }
  // Another login never sees this account's layers.
  LoginMgr::Instance().OnDisConnecAction.Invoke();
  EXPECT_FALSE(Tower().GetShownInfo());
  Tower().onTabClicked(1);
  Frames(1);
  // The last request is only about 5 s old, so the click would have sent nothing had the
  // disconnect not cleared the send times.
  EXPECT_EQ(InfoRequests(), std::vector<std::uint32_t>{1});
}

TEST_F(RuneTowerScreensTest, ListsOfAnotherTabOrWithAnUnknownRowAreNotCached) {
  Tower().ShowUI(1);
  Frames();
  (void)InfoRequests();
  // Row 11 exists in the table, so the mismatch with the selected tab 1 is the one reason for
  // refusing this list.
  Receive(MSG_RUNETOWER_TOWER_INFO_RES, Layers(2, {11}));
  Frames(1);
  EXPECT_FALSE(Tower().GetShownInfo()) << "not the selected tab";
  // Row 1 is already in the grid when 999 stops the loop, and row 2 is not reached.
  Receive(MSG_RUNETOWER_TOWER_INFO_RES, Layers(1, {1, 999, 2}));
  Frames(1);
  EXPECT_FALSE(Tower().GetShownInfo());
  EXPECT_EQ(Tower().GetLayerGrid()->GetCount(), 1) << "cut short at the unknown row";
}

TEST_F(RuneTowerScreensTest, LayerRowsFollowTheClearedLayer) {
  Tower().ShowUI(1);
  Frames();
  // A row reads the cleared layer when it is drawn, and the base info push does not redraw the
  // tower screen, so the list has to be delivered again after each push.
  const auto rows = [&] {
    Receive(MSG_RUNETOWER_TOWER_INFO_RES, Layers(1, {1, 2, 3, 4, 5, 15}));
    Frames(1);
    return Tower().GetLayerGrid();
  };
  struct Row {
    std::uint32_t id;
    bool passed;
    bool enter;
    bool line;
  };
  // Before the first push every tower reads as cleared to layer 1: layers 1 and 2 open.
  const auto* grid = rows();
  for (const Row r : {Row{1, true, true, true}, Row{2, false, true, true}, Row{3, false, false, true}}) {
    SCOPED_TRACE(r.id);
    const RuneTowerLayerGridItem* item = grid->GetValue(r.id);
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->GetLeftWidget()->IsPassed(), r.passed);
    EXPECT_EQ(item->IsEnterShown(), r.enter);
    EXPECT_EQ(item->IsLocked(), !r.enter);
  }
  Receive(MSG_RUNETOWER_BASE_INFO_SYNC, Base(0, 3));
  Frames(1);
  grid = rows();
  // Cleared to layer 3: 3 is passed, 4 is the next one and may be entered, 5 is locked. Layer 15
  // lies past the last layer that has a line.
  for (const Row r : {Row{1, true, true, true}, Row{3, true, true, true}, Row{4, false, true, true}, Row{5, false, false, true},
                      Row{15, false, false, false}}) {
    SCOPED_TRACE(r.id);
    const RuneTowerLayerGridItem* item = grid->GetValue(r.id);
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->GetLeftWidget()->IsPassed(), r.passed);
    EXPECT_EQ(item->IsEnterShown(), r.enter);
    EXPECT_EQ(item->IsLocked(), !r.enter);
    EXPECT_EQ(item->GetLeftWidget()->HasLine(), r.line);
    EXPECT_EQ(item->GetGameObject()->name(), std::to_string(item->GetRuneTowerCfg()->Layer + 10000));
  }
}

TEST_F(RuneTowerScreensTest, TheTeamHoldsSixPetsAndNoEggs) {
  std::vector<PetPtr> team;
  // Pets 101 to 106 fill team positions 1 to 6; positions count from 1.
  for (std::uint64_t id = 1; id <= 6; ++id) team.push_back(Pet(100 + id, 1));
  Team(team);
  Bag({Pet(200, 3), pet_widget_test::Egg(201, 1, 60)});
  Frames(1);
  RuneTowerFightUI& fight = Fight(1);
  for (std::uint32_t i = 1; i <= 6; ++i) fight.AddPetPos(PetContainerPos(ePCT_TeamContainer, i));
  fight.AddPetPos(PetContainerPos(ePCT_BagContainer, 1));
  EXPECT_EQ(fight.GetPetIdList().size(), 6u) << "a seventh is refused";
  // Taking out one pet makes room, so a list that stays at five shows that the egg itself was
  // refused and not the team size.
  fight.RemovePetPos(PetContainerPos(ePCT_TeamContainer, 3));
  fight.AddPetPos(PetContainerPos(ePCT_BagContainer, 2));
  EXPECT_EQ(fight.GetPetIdList().size(), 5u) << "an egg is never chosen";
  fight.AddPetPos(PetContainerPos(ePCT_BagContainer, 1));
  ASSERT_EQ(fight.GetPetIdList().size(), 6u);
  // A new pick goes to the end of the list, not into the place pet 103 left.
  EXPECT_EQ(fight.GetPetIdList().back(), 200u);
  EXPECT_EQ(fight.GetLeftContainer()->GetPetDict().size(), 7u) << "the egg is not listed";
  const auto& slots = fight.GetRightContainer()->GetPetIconWidgetList();
  ASSERT_EQ(slots.size(), 6u);
  EXPECT_TRUE(slots[5]->GetPetPos());
}

TEST_F(RuneTowerScreensTest, TheLineUpShowsAtLeastFourCards) {
  // The keys run down from 89998 by card position: with two guards, positions 2 and 3 give 89996
  // and 89995. From four guards on there is nothing to pad.
  EXPECT_EQ(RuneTowerFightRightContainer::EmptyCardKeys(2), (std::vector<std::uint32_t>{89996, 89995}));
  EXPECT_EQ(RuneTowerFightRightContainer::EmptyCardKeys(0), (std::vector<std::uint32_t>{89998, 89997, 89996, 89995}));
  EXPECT_TRUE(RuneTowerFightRightContainer::EmptyCardKeys(5).empty());
  struct Case {
    std::uint32_t row;
    int cards;
    int empty;
  };
  // Each NPC card shows its NPC's upper body; an empty card none.
  ModelPreviewMgr& previews = ModelPreviewMgr::Instance();
  previews.Init();
  previews.SetPreviewClass(ePMT_NpcUpper, [](engine::GameObject* root) { return std::make_unique<NpcUpperModelPreview>(root); });
  // Row 1 has two regular guards, padded with two empty cards to four; row 2 has five and gets
  // none.
  for (const Case c : {Case{1, 4, 2}, Case{2, 5, 0}}) {
    SCOPED_TRACE(c.row);
    RuneTowerFightUI& fight = Fight(c.row);
    const auto* grid = fight.GetRightContainer()->GetNpcGrid();
    ASSERT_NE(grid, nullptr);
    EXPECT_EQ(grid->GetCount(), c.cards);
    int empty = 0;
    for (const auto& [key, card] : grid->GetAllGridItem()) {
      empty += card->IsEmptyShown() ? 1 : 0;
      EXPECT_EQ(card->HasPreview(), !card->IsEmptyShown()) << key;
    }
    EXPECT_EQ(empty, c.empty);
    // Expected 2 and then 5, not 7: the previews of the first line-up must be gone once the second
    // is shown.
    EXPECT_EQ(previews.GetPreviewCount(), static_cast<std::size_t>(c.cards - c.empty));
  }
  // The computed power of a row without its own: layer 2 has no pets, so 0.
  EXPECT_EQ(RuneTowerFightUI::Instance()->GetRightContainer()->GetRecommendLabel()->text(), "0");
}

TEST_F(RuneTowerScreensTest, RunsLeftNeverWrapAndBindBothButtons) {
  EXPECT_EQ(RuneTowerFightRightContainer::RunsLeft(5, 2), 3u);
  EXPECT_EQ(RuneTowerFightRightContainer::RunsLeft(5, 5), 0u);
  // Plain unsigned subtraction would give 4294967294 here.
  EXPECT_EQ(RuneTowerFightRightContainer::RunsLeft(5, 7), 0u) << "a count past the limit";
  Team({Pet(101, 1)});
  Receive(MSG_RUNETOWER_BASE_INFO_SYNC, Base(2, 1));
  Frames(1);
  RuneTowerFightUI& fight = Fight(1);
  EXPECT_EQ(fight.GetRightContainer()->GetCountLabel()->text(), "3/5");
  EXPECT_FALSE(fight.GetRightContainer()->IsAutoFightLocked()) << "layer 1 is cleared";
  Receive(MSG_RUNETOWER_BASE_INFO_SYNC, Base(7, 1));
  Frames(1);
  EXPECT_EQ(fight.GetRightContainer()->GetCountLabel()->text(), "0/5");
  // With a pet chosen, the empty team cannot be what stops the two clicks, so each hint must come
  // from the runs check.
  fight.AddPetPos(PetContainerPos(ePCT_TeamContainer, 1));
  hints.clear();
  fight.GetRightContainer()->OnFightClick();
  fight.GetRightContainer()->OnAutoFightClick();
  Frames(1);
  EXPECT_EQ(hints, (std::vector<std::string>{"no runs", "no runs"}));
  EXPECT_TRUE(runs.empty());
  EXPECT_TRUE(TakeSent().empty());
}

TEST_F(RuneTowerScreensTest, TheFightSendsTheTeamAsItStandsWhenPressed) {
  Team({Pet(101, 1), Pet(102, 3)});
  // Cleared layer 0 makes layer 1 the next to fight but not yet won, which is what keeps auto
  // fight locked.
  Receive(MSG_RUNETOWER_BASE_INFO_SYNC, Base(0, 0));
  Frames(1);
  RuneTowerFightUI& open = Fight(1);
  ASSERT_TRUE(open.IsVisible());
  EXPECT_TRUE(open.GetRightContainer()->IsAutoFightLocked());
  hints.clear();
  open.GetRightContainer()->OnFightClick();
  open.GetRightContainer()->OnAutoFightClick();
  Frames(1);
  EXPECT_EQ(hints, std::vector<std::string>{"no pet"}) << "the auto fight of an uncleared layer sends nothing either";
  EXPECT_TRUE(runs.empty());
  open.AddPetPos(PetContainerPos(ePCT_TeamContainer, 1));
  open.AddPetPos(PetContainerPos(ePCT_TeamContainer, 2));
  // This switches the same screen to layer 2; the two chosen pets stay chosen through this and the
  // return to layer 1.
  Fight(2).GetRightContainer()->OnFightClick();
  EXPECT_TRUE(runs.empty()) << "layer 2 is two above the cleared one";
  Fight(1);
  // Pet 101 leaves the team before fight is pressed.
  Team({Pet(102, 3)});
  Frames(1);
  open.GetRightContainer()->OnFightClick();
  ASSERT_EQ(runs.size(), 1u);
  EXPECT_EQ(runs[0].type, MSG_RUNETOWER_FIGHT_REQ);
  pb::MsgRuneTowerFightReq req;
  ASSERT_TRUE(req.ParseFromString(runs[0].body));
  EXPECT_EQ(req.runetowerid(), 1u);
  // Pet 101 left the team and is dropped from the request. Pet 102 was picked at position 2 but is
  // sent at its present position 1, so a pick follows the pet and not the place.
  ASSERT_EQ(req.petposinfo_size(), 1);
  EXPECT_EQ(req.petposinfo(0).container(), static_cast<std::uint32_t>(ePCT_TeamContainer));
  EXPECT_EQ(req.petposinfo(0).posindex(), 1u) << "pet 102 now stands first";
  EXPECT_FALSE(open.IsVisible());
}

TEST_F(RuneTowerScreensTest, TheRewardPreviewShowsEachDropOnceAndTheTowersLook) {
  // Rows 1 to 5 list 9001; 9001, 0, 9002; 9003; 9004, 9005; 9006. Without the zero and the repeat
  // that is six items, and the cut leaves the first four.
  EXPECT_EQ(RuneTowerRwdUI::CollectDropItems(1), (std::vector<std::uint32_t>{9001, 9002, 9003, 9004}));
  EXPECT_EQ(RuneTowerRwdUI::CollectDropItems(2), (std::vector<std::uint32_t>{9002}));
  EXPECT_TRUE(RuneTowerRwdUI::CollectDropItems(8).empty());
  struct Case {
    std::uint32_t type;
    const char* building;
    std::int32_t width;
    std::int32_t height;
  };
  // Types 6 and 42 have no layer rows, so these cases also open the dialog with no items. 42 has
  // no look of its own and must match type 1.
  for (const Case c : {Case{1, "RuneTower_Hp_Building", 135, 189}, Case{6, "RuneTower_Speed_Building", 140, 29},
                       Case{3, "RuneTower_Def_Building", 140, 158}, Case{42, "RuneTower_Hp_Building", 135, 189}}) {
    SCOPED_TRACE(c.type);
    RuneTowerRwdUI* rwd = RuneTowerRwdUI::Instance();
    ASSERT_NE(rwd, nullptr);
    // One dialog instance serves all cases, so each must also overwrite the picture and size left
    // by the one before.
    rwd->ShowUI(c.type);
    Frames(1);
    engine::UISprite* sprite = rwd->GetTowerSprite();
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->spriteName, c.building);
    EXPECT_EQ(sprite->width(), c.width);
    EXPECT_EQ(sprite->height(), c.height);
  }
}

}  // namespace
