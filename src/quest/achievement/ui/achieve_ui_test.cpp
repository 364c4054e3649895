// The achievement views: the page's rows in the quest book (types, order, names by state, the
// guarded claim), the go table, the sub-tab menu, the points bar's box choice and preview, and
// the point-box screen's rows.
#include "quest/achievement/ui/achieve_quest_info_ui_module.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "config/framework/config_utility.h"
#include "core/util/engine_extends.h"
#include "engine/core/transform.h"
#include "engine/ui/ui_button.h"
#include "engine/ui/ui_camera.h"
#include "engine/ui/ui_controls.h"
#include "engine/ui/ui_grid.h"
#include "engine/ui/ui_widget.h"
#include "guild/script/consortia_scripts.h"
#include "mainui/reward/reward_item_widget.h"
#include "mainui/unlock/function_token_mgr.h"
#include "pet/manager/pet_mgr.h"
#include "proto/achievement.pb.h"
#include "proto/function_token.pb.h"
#include "quest/achievement/achievement_mgr.h"
#include "quest/achievement/ui/achieve_go_actions.h"
#include "quest/achievement/ui/achieve_quest_tab_container.h"
#include "quest/achievement/ui/achievement_dot_ui.h"
#include "quest/quest_test_support.h"
#include "quest/ui/quest_info_ui.h"
#include "rune/manager/rune_mgr.h"
#include "store/card/month_card_mgr.h"
#include "ui/dialog/ui_logic_tool_mgr.h"
#include "ui/widgets/widget_tools.h"

namespace {

using A = eAchievementType;
using Tab = eQuestInfoUITabType;

// The go table's calls, one line each; screens and scripts answer as told.
class GoRecorder final : public IAchieveGoActions {
 public:
  bool CheckFuncIsOpen(eFunctionTokenType func) override {
    // The function goes into the log as its number, so the expected lists read "check 33" and the
    // like. The check is logged even when the answer is no, which shows that the table asked
    // before it stopped.
    calls.push_back("check " + std::to_string(static_cast<int>(func)));
    return funcOpen;
  }
  void Hint(const std::string& key) override { calls.push_back("hint " + key); }
  bool ShowScreen(const std::string& typeName) override {
    calls.push_back("screen " + typeName);
    return present;
  }
  bool ShowPetTab(std::int32_t tab) override {
    calls.push_back("pet tab " + std::to_string(tab));
    return present;
  }
  bool ShowWorldNpcByCurrentMap() override {
    calls.push_back("npc directory");
    return present;
  }
  bool OpenFunctionScreen(eFunctionTokenType func) override {
    calls.push_back("function screen " + std::to_string(static_cast<std::int32_t>(func)));
    return present;
  }
  bool ShowConsortiaScreen(eConsortiaScreen screen) override {
    // The screen is logged by the script type name it maps to, so a wrong mapping in
    // ConsortiaScreensScript shows up in the go table's test as well.
    calls.push_back(std::string("guild ") + ConsortiaScreensScript::TypeName(screen));
    return present;
  }
  // In call order; the tests compare the whole list, so an extra call fails as surely as a missing
  // one.
  std::vector<std::string> calls;
  // The answer to each function check; false lets a test see that nothing opens after it.
  bool funcOpen = true;
  // The answer of every call that opens something.
  bool present = true;
};

// Runs the achievement views against the real managers. Tests put rows and boxes into the config
// tables, push server messages through the helpers and read the result from the widgets; requests
// the client sends land in sent and hints in hints. Rows and boxes should be in place before the
// push or the opening that is meant to show them.
class AchieveUITest : public quest_test::QuestTest {
 protected:
  void SetUp() override {
    UIMgr::Instance().RegisterUIType<QuestInfoUI>();
    UIMgr::Instance().RegisterUIType<AchievementDotUI>();
    QuestTest::SetUp();
    PetMgr::Instance().Init();
    RuneMgr::Instance().Init();
    FunctionTokenMgr::Instance().Init();
    MonthCardMgr::Instance().Init();
    AchievementMgr::Instance().Init();
    // Takes the place of sending: each request is kept as its type and its serialized bytes,
    // because msg is only a reference to the caller's message. Tests parse the bytes back to look
    // at the fields.
    AchievementMgr::Instance().sender = [this](MsgTypes type, const google::protobuf::Message& msg) { sent.emplace_back(type, msg.SerializeAsString()); };
    // Key and text are split by a tab. The short texts tell apart which message a view chose, and
    // number 2 keeps its two placeholders so that a label such as 50/100 can be checked.
    Messages("Achievement_Tab_1\tCatching\nAchieveQuestInfoTopContainer_0\tall claimed\nAchieveQuestInfoTopContainer_1\tready\n"
             "AchieveQuestInfoTopContainer_2\t{0}/{1}\nAchieveQuestInfoTopContainer_3\tshort\nAchieveQuestInfoTopContainer_4\tclaimed\n");
    // The config tables are singletons that outlive a test, so both are emptied and each test sees
    // only what it adds itself.
    AchievementConfigMgr::Instance().config.Clear();
    AchievementBoxConfigMgr::Instance().config.Clear();
  }
  void TearDown() override {
    // The go table's recorder is a local of the test body and is already gone when this runs, so
    // the pointer to it has to be dropped before anything else happens.
    AchieveGoActions::SetCurrent(nullptr);
    // The book is hidden and given a few frames while the managers it shows are still alive. They
    // are then released in the reverse order of their Init.
    if (book != nullptr && book->IsVisible()) book->SetVisible(false, false);
    clock.StepFrames(3);
    AchievementMgr::Instance().Release();
    MonthCardMgr::Instance().Release();
    FunctionTokenMgr::Instance().Release();
    RuneMgr::Instance().Release();
    PetMgr::Instance().Release();
    QuestTest::TearDown();
  }
  QuestInfoUI* OpenBook() {
    // Kept so that TearDown can hide the book; a test that never opens it leaves this null. The
    // caller still has to choose a tab, which is what shows the book.
    book = QuestInfoUI::Instance();
    book->CheckLoadResource();
    book->Init();
    return book;
  }
  // Adds one row to the achievement table. Gold and points left at 0 give no reward cell, and rows
  // of the same type form a chain: once 101 is taken, 102 takes its place on the page.
  static void Row(std::uint32_t id, A type, std::uint32_t progress, std::uint32_t gold = 0, std::uint32_t points = 0) {
    auto row = std::make_shared<AchievementConfig>();
    row->ID = id;
    row->Action = static_cast<std::uint32_t>(type);
    row->Progress = progress;
    row->GoldReward = gold;
    row->AchievePoint = points;
    row->Achievement = "A" + std::to_string(id);
    row->Describe = "reach {0} over {1}";
    AchievementConfigMgr::Instance().config.Set(id, row);
  }
  // Boxes from table text: id, need, then gold, diamonds and one item each (0 for none).
  static void Boxes(const std::string& rows) {
    // The text goes through the real table reader, so the columns are matched to a title line and
    // a header line before the rows. Each row passed in ends with its own line break.
    ConfigUtility::FilleConfig<std::uint32_t, AchievementBoxConfig>(
        "boxes\nID\tNeedAchievePoint\tGetGold\tGetDiamond\tItemId\tItemNumber\n" + rows, AchievementBoxConfigMgr::Instance().config,
        "AchievementBox");
  }
  // Reports the progress of one type; other types keep what an earlier push gave them.
  static void Progress(A type, std::uint32_t n) {
    pb::AchievementActionInfoSync sync;
    auto* info = sync.add_actioninfos();
    info->set_action(static_cast<std::uint32_t>(type));
    info->set_progress(n);
    Push(MSG_ACHIEVEMENT_ACTION_INFO_SYNC, sync);
  }
  // Marks rewards as taken and adds to those already marked: after Taken({120}) and then
  // Taken({101}) both rows count as taken.
  static void Taken(std::vector<std::uint32_t> ids) {
    pb::AchievementRewardInfoSync sync;
    for (std::uint32_t id : ids) {
      auto* info = sync.add_rewardinfos();
      info->set_id(id);
      info->set_isgetreward(1);
    }
    Push(MSG_ACHIEVEMENT_REWARD_INFO_SYNC, sync);
  }
  // Gives the whole state of the points bar. Unlike Taken, the claimed list replaces the one
  // before, so an empty list makes every box unclaimed again.
  static void BoxState(std::uint32_t points, std::vector<std::uint32_t> claimed) {
    pb::MsgAchievementBoxRwdSync sync;
    sync.set_achievepoint(points);
    for (std::uint32_t id : claimed) sync.add_getboxcfgid(id);
    Push(MSG_ACHIEVEMENT_BOXRWD_SYNC, sync);
  }
  // Opens or closes the achievement function by a token push, which decides whether the book shows
  // the achievement tab and its red point.
  static void AchieveFunction(bool open) {
    pb::FunctionTokenSync sync;
    sync.set_ischange(false);
    auto* info = sync.add_functiontokens();
    info->set_functype(static_cast<std::uint32_t>(eFunctionTokenType::eFTT_Achieve));
    info->set_isopen(open ? 1 : 0);
    Push(MSG_FUNCTION_TOKEN_SYNC, sync);
  }
  // The names of a grid's active rows in the order of its child list, so one comparison checks
  // which rows there are, their state and their sorting. It works for any grid wrapper with a
  // GetUIGrid.
  template <class Grid>
  static std::vector<std::string> Names(Grid* grid) {
    std::vector<std::string> out;
    for (engine::Transform* child : grid->GetUIGrid()->GetChildList()) {
      if (child->gameObject()->activeSelf()) out.push_back(child->gameObject()->name());
    }
    return out;
  }
  // Reads the object's own active flag and not its parents', so a child can count as shown under a
  // hidden parent. A path that leads to no object counts as not shown.
  static bool Shown(engine::GameObject* root, const std::string& path) {
    engine::GameObject* go = widget_tools::Child(root, path);
    return go != nullptr && go->activeSelf();
  }
  QuestInfoUI* book = nullptr;
};

// Four types in three states. Catching is at 1 of 1 and claimable, the pet dex at 0 of 5 and the
// honor league at 1 of 3 are in progress, and the defeated NPC row is past its target but taken.
// The type of row 101 also has row 102, which must not show yet.
TEST_F(AchieveUITest, ThePageListsTheCurrentRowOfEachTypeNamedByItsState) {
  Row(101, A::eAT_CatchPet, 1, 500, 10);
  Row(102, A::eAT_CatchPet, 10);
  Row(110, A::eAT_PetDex, 5);
  Row(120, A::eAT_DefeatedNpc, 1);
  Row(150, A::eAT_HonorLeague, 3);
  Progress(A::eAT_CatchPet, 1);
  Progress(A::eAT_DefeatedNpc, 4);
  Progress(A::eAT_HonorLeague, 1);
  Taken({120});
  AchieveFunction(true);
  OpenBook()->ShowUIByTabType(static_cast<std::int32_t>(Tab::eQIUITT_Achievement));
  clock.StepFrames(2);
  AchieveQuestInfoUIModule* page = book->GetAchieveModule();
  ASSERT_TRUE(page->IsVisible());
  ASSERT_NE(page->GetGrid(), nullptr);
  // Claimable first, then in progress, then taken; types without rows get none.
  EXPECT_EQ(Names(page->GetGrid()), (std::vector<std::string>{"1000101", "2000110", "2000150", "3000120"}));

  AchieveQuestInfoWidget* catcher = page->GetGrid()->GetValue(101);
  engine::GameObject* go = catcher->GetGameObject();
  EXPECT_EQ(EngineExtends::GetChildControl<engine::UILabel>(go, "MainContainer/DescLabel")->text(), "reach 1 over 0");
  EXPECT_EQ(EngineExtends::GetChildControl<engine::UILabel>(go, "TitleContainer/TargetProgressBar/NumberLabel")->text(), "1/1");
  EXPECT_TRUE(Shown(go, "ButtonContainer/GetButton"));
  EXPECT_FALSE(Shown(go, "ButtonContainer/GoButton"));
  // Cells fill from the front without gaps: row 101 gives gold and points, so cells 0 and 1 are
  // used and cell 2 stays hidden.
  EXPECT_TRUE(catcher->GetRewardCell(0)->IsVisible()) << "gold";
  EXPECT_TRUE(catcher->GetRewardCell(1)->IsVisible()) << "points";
  EXPECT_FALSE(catcher->GetRewardCell(2)->IsVisible());
  engine::GameObject* honour = page->GetGrid()->GetValue(150)->GetGameObject();
  // Progress 1 of a target of 3.
  EXPECT_FLOAT_EQ(EngineExtends::GetChildControl<engine::UIProgressBar>(honour, "TitleContainer/TargetProgressBar")->value(), 1.0f / 3.0f);
  EXPECT_TRUE(Shown(honour, "ButtonContainer/GoButton"));
  EXPECT_TRUE(Shown(page->GetGrid()->GetValue(120)->GetGameObject(), "ButtonContainer/DoneButton"));

  // Taken: the chain moves on to its next row, in progress; a sub-tab still lists every type.
  Taken({101});
  // Row 102 has a target of 10 and the progress is still 1, so it comes in as 2,000,000 + 102. Row
  // 120 stays taken although this push did not name it.
  EXPECT_EQ(Names(page->GetGrid()), (std::vector<std::string>{"2000102", "2000110", "2000150", "3000120"}));
  book->ShowAchieveUIInfo(A::eAT_PetDex);
  EXPECT_EQ(page->GetAchieveType(), A::eAT_PetDex);
  EXPECT_EQ(page->GetGrid()->GetCount(), 4);
  // Every reward of the chain taken: its last row, done, among the finished ones; a pet-count row
  // whose pets fell short after its reward shows the go button and a part bar, still finished.
  Progress(A::eAT_CatchPet, 10);
  Taken({102});
  // Nothing follows 102 in its chain, so it stays on the page as 3,000,000 + 102 and sorts before
  // 120 by its id.
  EXPECT_EQ(Names(page->GetGrid()), (std::vector<std::string>{"2000110", "2000150", "3000102", "3000120"}));
  EXPECT_TRUE(Shown(page->GetGrid()->GetValue(102)->GetGameObject(), "ButtonContainer/DoneButton"));
}

// The seventeen types of the sub-tab menu and intimacy make eighteen. Row 99 has a type outside
// that list and must leave no trace in the grid.
TEST_F(AchieveUITest, TheEighteenPageTypesEachGetARowAndNoOtherTypeDoes) {
  const std::vector<A> types = {A::eAT_CatchPet,   A::eAT_PetDex,     A::eAT_PetLv,         A::eAT_PetDegree,     A::eAT_PetStar,
                                A::eAT_PetTrain,   A::eAT_PetIntimacy, A::eAT_FightPower,   A::eAT_DefeatedNpc,   A::eAT_PetExpedition,
                                A::eAT_AttrConquest, A::eAT_Hunting,  A::eAT_Forest,        A::eAT_RuneTowerLoayer, A::eAT_Arena,
                                A::eAT_PvpLeague,  A::eAT_CrossLeague, A::eAT_HonorLeague};
  // Ids are given out from 1 in list order, so the loop at the end can look up every row by a
  // plain count.
  std::uint32_t id = 1;
  for (A type : types) Row(id++, type, 1);
  Row(99, A::eAT_GymStarter, 1);
  OpenBook()->ShowUIByTabType(static_cast<std::int32_t>(Tab::eQIUITT_Achievement));
  clock.StepFrames(2);
  AchieveQuestInfoUIModule::AchieveGrid* grid = book->GetAchieveModule()->GetGrid();
  EXPECT_EQ(grid->GetCount(), 18);
  EXPECT_EQ(grid->GetValue(99), nullptr);
  for (std::uint32_t i = 1; i <= 18; ++i) EXPECT_NE(grid->GetValue(i), nullptr) << i;
}

// Name and button follow different facts. The name goes by the taken reward, giving 3,000,000 +
// 201, while the button goes by the count, which is below the target of 3 because the test adds no
// pets.
TEST_F(AchieveUITest, APetCountRowBelowItsTargetAfterItsRewardShowsGoAndSortsAsTaken) {
  Row(201, A::eAT_PetLv, 3);
  Taken({201});
  OpenBook()->ShowUIByTabType(static_cast<std::int32_t>(Tab::eQIUITT_Achievement));
  clock.StepFrames(2);
  AchieveQuestInfoWidget* row = book->GetAchieveModule()->GetGrid()->GetValue(201);
  ASSERT_NE(row, nullptr);
  EXPECT_EQ(row->GetGameObject()->name(), "3000201");
  EXPECT_TRUE(Shown(row->GetGameObject(), "ButtonContainer/GoButton"));
  EXPECT_FALSE(Shown(row->GetGameObject(), "ButtonContainer/DoneButton"));
}

// One row is clicked three times: the first lock ends with the server's answer, the second with
// the time-out, and the third click must not lock at all.
TEST_F(AchieveUITest, TheClaimStaysLockedUntilItsAnswerOrTheTimeOut) {
  Row(101, A::eAT_CatchPet, 1, 500, 10);
  Progress(A::eAT_CatchPet, 1);
  OpenBook()->ShowUIByTabType(static_cast<std::int32_t>(Tab::eQIUITT_Achievement));
  clock.StepFrames(2);
  engine::GameObject* row = book->GetAchieveModule()->GetGrid()->GetValue(101)->GetGameObject();
  auto* get = EngineExtends::GetChildControl<engine::UIButton>(row, "ButtonContainer/GetButton");
  ASSERT_NE(get, nullptr);
  UILogicToolMgr& tools = UILogicToolMgr::Instance();

  ASSERT_TRUE(engine::UIDriver::Click(get->gameObject()));
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].first, MSG_ACHIEVEMENT_GET_REWARD_REQ);
  pb::AchievementGetRewardReq req;
  ASSERT_TRUE(req.ParseFromString(sent[0].second));
  EXPECT_EQ(req.id(), 101u);
  EXPECT_FALSE(get->isEnabled());
  // The answer only gives the button back. It does not mark the reward as taken, which is why the
  // same row can be clicked and locked once more below.
  pb::AchievementGetRewardRes res;
  res.set_id(101);
  Push(MSG_ACHIEVEMENT_GET_REWARD_RES, res);
  EXPECT_TRUE(get->isEnabled()) << "released by the answer";

  ASSERT_TRUE(engine::UIDriver::Click(get->gameObject()));
  EXPECT_FALSE(get->isEnabled());
  // 8.5 seconds after the click the lock still holds; 0.6 later, at 9.1, it is over. Stepping the
  // clock is not enough by itself, as the release comes with the second event passed to the tool
  // manager.
  clock.StepSeconds(8.5f);
  tools.OnTimeEvent(eTimeEventType::eTET_Second);
  EXPECT_FALSE(get->isEnabled());
  clock.StepSeconds(0.6f);
  tools.OnTimeEvent(eTimeEventType::eTET_Second);
  EXPECT_TRUE(get->isEnabled()) << "released by the time-out";

  // Known taken before the row was refreshed: the client sees the claim is impossible, sends
  // nothing, and the button stays usable.
  sent.clear();
  // Written straight into the dictionary and not pushed, so the row is not refreshed and still
  // shows its get button.
  AchievementMgr::Instance().GetAchieveRewardDict()[101] = true;
  ASSERT_TRUE(engine::UIDriver::Click(get->gameObject()));
  EXPECT_TRUE(sent.empty());
  EXPECT_TRUE(get->isEnabled());
}

// Each case gives a type, the answer to the function check and the exact calls expected. The
// closed cases show that the check comes first and ends the matter, while the pet level row opens
// its tab with no check at all. An empty list means that the type leads nowhere.
TEST_F(AchieveUITest, TheGoTableLeadsEachTypeToItsPlace) {
  struct Case {
    A type;
    bool funcOpen;
    std::vector<std::string> calls;
  };
  const std::vector<Case> cases = {
      {A::eAT_CatchPet, true, {"hint AchieveQuestInfoWidgetTool_0"}},
      {A::eAT_PetDex, true, {"hint AchieveQuestInfoWidgetTool_1"}},
      {A::eAT_DefeatedNpc, true, {"check 33", "npc directory"}},
      {A::eAT_DefeatedNpc, false, {"check 33"}},
      {A::eAT_PetExpedition, true, {"check 51", "function screen 51"}},
      {A::eAT_AttrConquest, true, {"check 59", "guild AttrTrialUI"}},
      {A::eAT_Hunting, true, {}},
      {A::eAT_Forest, true, {"check 57", "guild ForestBattleUI"}},
      {A::eAT_RuneTowerLoayer, true, {"check 35", "screen RuneTowerUI"}},
      {A::eAT_PetLv, false, {"pet tab 1"}},
      {A::eAT_PetDegree, true, {"check 50", "pet tab 6"}},
      {A::eAT_PetStar, true, {"check 8", "pet tab 8"}},
      {A::eAT_PetTrain, true, {"check 58", "pet tab 9"}},
      {A::eAT_PetIntimacy, false, {"check 56"}},
      {A::eAT_FightPower, true, {"hint OpenServAtyGoButtonHandle_0"}},
      {A::eAT_Arena, true, {"check 17", "screen ArenaNewUI"}},
      {A::eAT_PvpLeague, true, {"check 18", "screen PvpLeagueUI"}},
      {A::eAT_CrossLeague, true, {"check 43", "screen CrossServPvpUI"}},
      {A::eAT_HonorLeague, true, {"check 54", "guild HonorPvpUI"}},
      {A::eAT_GymStarter, true, {}},
  };
  GoRecorder recorder;
  // From here on the table's calls go to the recorder, until TearDown takes it out.
  AchieveGoActions::SetCurrent(&recorder);
  for (const Case& c : cases) {
    recorder.calls.clear();
    recorder.funcOpen = c.funcOpen;
    // Only Action is filled in, as the type alone decides where the button leads.
    AchievementConfig row;
    row.Action = static_cast<std::uint32_t>(c.type);
    AchieveQuestInfoWidgetTool::GotoBtnClicked(&row);
    EXPECT_EQ(recorder.calls, c.calls) << static_cast<int>(c.type);
  }
  recorder.calls.clear();
  // A missing row is accepted and does nothing.
  AchieveQuestInfoWidgetTool::GotoBtnClicked(nullptr);
  EXPECT_TRUE(recorder.calls.empty());
}

TEST_F(AchieveUITest, AMissingScriptHidesTheGoActionBehindOneLogLine) {
  // The real actions, not the recorder, so the calls below run into the script layer itself.
  AchieveGoActions own;
  AchievementConfig forest;
  forest.Action = static_cast<std::uint32_t>(A::eAT_Forest);
  pb::FunctionTokenSync sync;
  sync.set_ischange(false);
  auto* info = sync.add_functiontokens();
  // 57 is the function that the forest entry checks first. With it open the click gets past the
  // check and reaches the script call, which is the part under test.
  info->set_functype(57);
  info->set_isopen(1);
  Push(MSG_FUNCTION_TOKEN_SYNC, sync);
  // No script domain in this test: the checked call answers false and nothing throws.
  EXPECT_FALSE(own.OpenFunctionScreen(eFunctionTokenType::eFTT_TrainChallenge));
  EXPECT_FALSE(own.ShowConsortiaScreen(eConsortiaScreen::eCS_ForestBattle));
  EXPECT_NO_THROW(AchieveQuestInfoWidgetTool::GotoBtnClicked(&forest));
}

// Follows one menu through its life: hidden while another tab is open, shown by the achievement
// tab's click, switched to a sub-tab, hidden again, and at last closed together with its function.
TEST_F(AchieveUITest, TheSubTabMenuStacksSeventeenButtonsAndTurnsItsArrow) {
  Row(101, A::eAT_CatchPet, 1);
  Row(110, A::eAT_PetDex, 5);
  Progress(A::eAT_CatchPet, 1);
  AchieveFunction(true);
  // Opened on the main tab, so the menu is still hidden and its arrow not yet turned.
  OpenBook()->ShowUIByTabType(static_cast<std::int32_t>(Tab::eQIUITT_Main));
  clock.StepFrames(2);
  QuestInfoTabWidget* tab = book->GetTabContainer()->GetQuestTabWidget(Tab::eQIUITT_Achievement);
  AchieveQuestTabContainer* menu = tab->GetAchieveTabContainer();
  ASSERT_NE(menu, nullptr);
  EXPECT_FALSE(menu->IsMenuVisible());
  EXPECT_NEAR(menu->GetArrow()->transform()->localEulerAngles().z, 0.0f, 0.01f);
  // Runs the container's own layout again: x stays at -45 and y falls by 80 for each type in the
  // order of kTabTypes.
  float y = -100.0f;
  for (A type : AchieveQuestTabContainer::kTabTypes) {
    AchieveQuestTabWidget* button = menu->GetTab(type);
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->GetRoot()->name(), "TabButton" + std::to_string(static_cast<int>(type)));
    const engine::Vector3 at = button->GetRoot()->transform()->localPosition();
    EXPECT_FLOAT_EQ(at.x, -45.0f);
    EXPECT_FLOAT_EQ(at.y, y);
    y -= 80.0f;
  }
  // Intimacy has a row on the page but no button in the menu.
  EXPECT_EQ(menu->GetTab(A::eAT_PetIntimacy), nullptr);
  EXPECT_EQ(EngineExtends::GetChildControl<engine::UILabel>(menu->GetTab(A::eAT_CatchPet)->GetRoot(), "SelectedSprite/NameLabel")->text(),
            "Catching");

  // The tab's click selects the catch sub-tab and shows the achievement page with the menu.
  ASSERT_TRUE(engine::UIDriver::Click(tab->GetRoot()));
  EXPECT_TRUE(book->GetAchieveModule()->IsVisible());
  EXPECT_TRUE(menu->IsMenuVisible());
  EXPECT_TRUE(menu->GetTab(A::eAT_CatchPet)->IsSelected());
  // A turn of -90 degrees reads back as 270.
  EXPECT_NEAR(menu->GetArrow()->transform()->localEulerAngles().z, 270.0f, 0.01f);
  // Row 101 is at 1 of 1 and can be claimed, so the tab and the catch button are red. The pet dex
  // row is at 0 of 5 and its button is not.
  EXPECT_TRUE(tab->IsRed());
  EXPECT_TRUE(menu->GetTab(A::eAT_CatchPet)->IsRed());
  EXPECT_FALSE(menu->GetTab(A::eAT_PetDex)->IsRed());
  // A sub-tab: selected alone, every type still listed.
  ASSERT_TRUE(engine::UIDriver::Click(menu->GetTab(A::eAT_PetDex)->GetRoot()));
  EXPECT_TRUE(menu->GetTab(A::eAT_PetDex)->IsSelected());
  EXPECT_FALSE(menu->GetTab(A::eAT_CatchPet)->IsSelected());
  EXPECT_EQ(book->GetAchieveModule()->GetAchieveType(), A::eAT_PetDex);
  // Two types have rows here, and both stay listed whichever sub-tab is chosen.
  EXPECT_EQ(book->GetAchieveModule()->GetGrid()->GetCount(), 2);
  // Another tab hides the menu and turns the arrow back; hiding it again turns nothing.
  ASSERT_TRUE(engine::UIDriver::Click(book->GetTabContainer()->GetQuestTabWidget(Tab::eQIUITT_Main)->GetRoot()));
  EXPECT_FALSE(menu->IsMenuVisible());
  EXPECT_FALSE(book->GetAchieveModule()->IsVisible());
  // The menu is hidden already. A second turn would leave the arrow at 90 and not at 0.
  menu->SetVisable(false);
  EXPECT_NEAR(menu->GetArrow()->transform()->localEulerAngles().z, 0.0f, 0.01f);
  // With the function closed the tab and its red point are off.
  AchieveFunction(false);
  EXPECT_FALSE(tab->IsVisible());
  EXPECT_FALSE(tab->IsRed());
}

TEST_F(AchieveUITest, TheBarPointsAtTheNextBoxOverATableOfPointsAndClaims) {
  Boxes("1\t100\t10\t0\t0\t0\n2\t200\t20\t5\t0\t0\n3\t300\t30\t0\t2001\t1\n");
  struct Case {
    std::uint32_t points;
    std::vector<std::uint32_t> claimed;
    // Unset when every box is claimed.
    std::optional<std::uint32_t> box;
    // Where the bar starts counting: the need of the box before the chosen one, or 0 for the
    // first.
    std::uint32_t base;
    float bar;
    std::string label;
    bool shake;
  };
  // In the first case box 1 is claimed, so box 2 is next with a need of 200 and a base of 100:
  // (150 - 100) / (200 - 100) = 0.5 and the label says 50/100. The second has the same points but
  // no claims and falls back to box 1, which is ready. With 900 points the bar stops at 1.
  const std::vector<Case> cases = {
      {150, {1}, 2, 100, 0.5f, "50/100", false},
      {150, {}, 1, 0, 1.0f, "ready", true},
      {0, {}, 1, 0, 0.0f, "0/100", false},
      {250, {1, 2}, 3, 200, 0.5f, "50/100", false},
      {900, {1, 2}, 3, 200, 1.0f, "ready", true},
      {900, {1, 2, 3}, std::nullopt, 0, 1.0f, "all claimed", false},
  };
  OpenBook()->ShowUIByTabType(static_cast<std::int32_t>(Tab::eQIUITT_Achievement));
  clock.StepFrames(2);
  AchieveQuestInfoTopContainer* top = book->GetAchieveModule()->GetTopContainer();
  engine::GameObject* root = widget_tools::Child(book->GetAchieveModule()->GetParentGO(), "TopContainer");
  for (const Case& c : cases) {
    const std::string why = std::to_string(c.points) + " points, " + std::to_string(c.claimed.size()) + " claimed";
    BoxState(c.points, c.claimed);
    // Only the points are passed in; the claims come from the state pushed just before, so the
    // push has to be first.
    const auto choice = AchieveQuestInfoTopContainer::ChooseBox(c.points);
    // Stops the test on a mismatch, because the lines below read through the chosen box.
    ASSERT_EQ(choice.box != nullptr, c.box.has_value()) << why;
    if (c.box) {
      EXPECT_EQ(choice.box->ID, *c.box) << why;
      EXPECT_EQ(choice.base, c.base) << why;
      EXPECT_EQ(top->GetCurBoxCfg(), choice.box) << why;
    }
    EXPECT_FLOAT_EQ(EngineExtends::GetChildControl<engine::UIProgressBar>(root, "NewProgressBar")->value(), c.bar) << why;
    EXPECT_EQ(EngineExtends::GetChildControl<engine::UILabel>(root, "Label")->text(), c.label) << why;
    EXPECT_EQ(EngineExtends::GetChildControl<engine::UILabel>(root, "LeftSprite/NewLabel")->text(), std::to_string(c.points)) << why;
    EXPECT_EQ(top->IsShaking(), c.shake) << why;
    // The ON sprite tells that a box is left and not that it can be claimed; shaking tells that.
    // The OFF sprite stays hidden even when all boxes are claimed.
    EXPECT_EQ(Shown(root, "RwdButton/ONSprite"), c.box.has_value()) << why;
    EXPECT_FALSE(Shown(root, "RwdButton/OFFSprite")) << why;
  }
}

TEST_F(AchieveUITest, ThePreviewWidthFollowsTheRewardCount) {
  struct Case {
    std::int32_t rewards, width;
  };
  // The width is 19 plus 105 for each reward and stops growing at three: 19 + 3 * 105 = 334, the
  // same for 4 and 7.
  for (const Case& c : {Case{0, 19}, Case{1, 124}, Case{2, 229}, Case{3, 334}, Case{4, 334}, Case{7, 334}}) {
    EXPECT_EQ(AchieveQuestInfoTopContainer::PreviewWidth(c.rewards), c.width) << c.rewards;
  }
  // Gold, diamonds and one item make three rewards, so the sprite must have the width worked out
  // above for three.
  Boxes("1\t100\t10\t5\t2001\t1\n");
  BoxState(0, {});
  OpenBook()->ShowUIByTabType(static_cast<std::int32_t>(Tab::eQIUITT_Achievement));
  clock.StepFrames(2);
  engine::GameObject* root = widget_tools::Child(book->GetAchieveModule()->GetParentGO(), "TopContainer");
  EXPECT_EQ(EngineExtends::GetChildControl<engine::UISprite>(root, "RightBgSprite")->width(), 334);
}

TEST_F(AchieveUITest, TheBoxButtonHintsOrClaimsAndIsLockedAfterEachClick) {
  Boxes("1\t100\t10\t0\t0\t0\n2\t200\t20\t0\t0\t0\n");
  // 50 points are short of the first box's 100, so the click gives a hint and sends nothing.
  BoxState(50, {});
  OpenBook()->ShowUIByTabType(static_cast<std::int32_t>(Tab::eQIUITT_Achievement));
  clock.StepFrames(2);
  engine::GameObject* root = widget_tools::Child(book->GetAchieveModule()->GetParentGO(), "TopContainer");
  auto* button = EngineExtends::GetChildControl<engine::UIButton>(root, "RwdButton");
  ASSERT_TRUE(engine::UIDriver::Click(button->gameObject()));
  EXPECT_EQ(hints, std::vector<std::string>{"short"});
  EXPECT_TRUE(sent.empty());
  EXPECT_FALSE(button->isEnabled()) << "locked after a hint too";
  // No answer follows a hint, so only the time-out can free the button: past nine seconds and then
  // a second event.
  clock.StepSeconds(9.1f);
  UILogicToolMgr::Instance().OnTimeEvent(eTimeEventType::eTET_Second);
  // 120 points reach the first box but not the second, so the same button now sends a claim.
  BoxState(120, {});
  ASSERT_TRUE(engine::UIDriver::Click(button->gameObject()));
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].first, MSG_ACHIEVEMENT_GETBOX_REQ);
  pb::MsgAchievementGetBoxRes res;
  res.set_getboxcfgid(1);
  Push(MSG_ACHIEVEMENT_GETBOX_RES, res);
  EXPECT_TRUE(button->isEnabled());
}

TEST_F(AchieveUITest, ThePointBoxScreenListsUnclaimedBoxesFirst) {
  // The name is the row's place by need plus 10,000 while unclaimed or 20,000 once claimed, so
  // place 2 claimed gives 20002.
  EXPECT_EQ(AchievementDotUI::RowName(0, false), "10000");
  EXPECT_EQ(AchievementDotUI::RowName(2, true), "20002");
  // Out of order on purpose of the check below: by need the boxes are 5, 6 and 7, and they get the
  // places 0, 1 and 2.
  Boxes("7\t300\t30\t0\t0\t0\n5\t100\t10\t0\t0\t0\n6\t200\t20\t0\t0\t0\n");
  BoxState(150, {});
  AchievementDotUI* dots = AchievementDotUI::Instance();
  ASSERT_NE(dots, nullptr);
  dots->SetVisible(true, false);
  clock.StepFrames(2);
  AchievementDotUI::PointGrid* grid = dots->GetPointGrid();
  ASSERT_NE(grid, nullptr);
  EXPECT_EQ(Names(grid), (std::vector<std::string>{"10000", "10001", "10002"}));
  engine::GameObject* first = grid->GetValue(0)->GetGameObject();
  EXPECT_EQ(grid->GetValue(0)->GetBoxCfg()->ID, 5u) << "ascending need";
  // 150 points cover box 5 with its need of 100, which shows Button1, but not box 6 with 200,
  // which shows Button2.
  EXPECT_TRUE(Shown(first, "MainContainer/Button1"));
  EXPECT_TRUE(Shown(grid->GetValue(1)->GetGameObject(), "MainContainer/Button2"));
  ASSERT_TRUE(engine::UIDriver::Click(widget_tools::Child(first, "MainContainer/Button1")));
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].first, MSG_ACHIEVEMENT_GETBOX_REQ);
  // The claimed box moves to the end at the next push.
  BoxState(150, {5});
  // Box 5 keeps place 0 and only its name changes, from 10000 to 20000, so GetValue(0) still finds
  // it at the end of the list.
  EXPECT_EQ(Names(grid), (std::vector<std::string>{"10001", "10002", "20000"}));
  EXPECT_TRUE(Shown(grid->GetValue(0)->GetGameObject(), "MainContainer/GetOverSprite"));
  EXPECT_EQ(EngineExtends::GetChildControl<engine::UILabel>(dots->GetParentGO(), "BgContainer/BlueSprite/Label/Num")->text(), "150");
  // TearDown hides only the book, so this screen has to be closed here.
  dots->SetVisible(false, false);
}

}  // namespace
