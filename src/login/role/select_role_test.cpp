/*
 * Tests role creation on two levels. The first group fills the configuration tables from text and
 * checks the tool functions for default looks, tabs, free items and names. The second loads the
 * real scene, raises the stage event by hand and drives manager and screen through clicks, input
 * events and a loopback server. SetUp prepares messages, tables, manager and screen; most stage
 * tests then call EnterStage before they touch a model. The tables are singletons, so a test that
 * needs other rows fills them again.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "config/framework/config_utility.h"
#include "config/tables/store_config.h"
#include "config/tables/text_config.h"
#include "core/loop/stage_mgr.h"
#include "core/services/co_delegator.h"
#include "engine/core/transform.h"
#include "engine/physics/physics.h"
#include "engine/render/animator.h"
#include "engine/render/camera.h"
#include "engine/scene/scene_data.h"
#include "engine/scene/scene_manager.h"
#include "engine/ui/ui_button.h"
#include "engine/ui/ui_camera.h"
#include "engine/ui/ui_controls.h"
#include "engine/ui/ui_widget.h"
#include "login/role/select_role_input.h"
#include "login/role/select_role_mgr.h"
#include "login/role/select_role_tool.h"
#include "login/role/select_role_ui.h"
#include "net/manager/net_mgr.h"
#include "net/protocol_tools.h"
#include "proto/player.pb.h"
#include "login/role/role_screen_fixture.h"
#include "tests/support/source_tree.h"

namespace {

using namespace std::chrono_literals;
using Ids = std::vector<std::uint32_t>;

// The text is a marker line, a line of column names and then tab-separated rows; an empty argument
// gives a table without rows.
void Names(const std::string& first, const std::string& last) {
  ConfigUtility::FilleConfig<std::int32_t, FirstNameConfig>("n\nID\tFirstName\n" + first, FirstNameConfigMgr::Instance().config,
                                                            "FirstName");
  ConfigUtility::FilleConfig<std::int32_t, LastNameConfig>("n\nID\tLastName\n" + last, LastNameConfigMgr::Instance().config,
                                                           "LastName");
}

// Fashion rows of both sexes: every part of the two default looks, and free rows for the tabs.
const char* kStylish =
    "s\nID\tStylishType\tSexType\tParam\tName\tDesc\n"
    "11\teST_Hat\tePST_RoleMale\t23\tcap\td\n"
    "12\teST_Face\tePST_RoleMale\t1\tface\td\n"
    "13\teST_Body\tePST_RoleMale\t1\tshirt\td\n"
    "14\teST_Leg\tePST_RoleMale\t1\ttrousers\td\n"
    "15\teST_Shoe\tePST_RoleMale\t1\tshoes\td\n"
    "16\teST_Bag\tePST_RoleMale\t1\tbag\td\n"
    "17\teST_Watch\tePST_RoleMale\t1\twatch\td\n"
    "18\teST_Hat\tePST_RoleMale\t24\tsun hat\td\n"
    "21\teST_Hat\tePST_RoleFemale\t32\tband\td\n"
    "22\teST_Face\tePST_RoleFemale\t1\tface\td\n"
    "23\teST_Body\tePST_RoleFemale\t1\tdress\td\n"
    "25\teST_Shoe\tePST_RoleFemale\t1\tsandals\td\n"
    "26\teST_Bag\tePST_RoleFemale\t1\tbag\td\n"
    "27\teST_Watch\tePST_RoleFemale\t1\tbracelet\td\n"
    "28\teST_Shorts\tePST_RoleFemale\t28\tskirt\td\n"
    "29\teST_Socks\tePST_RoleFemale\t1\tsocks\td\n"
    "30\teST_Leg\tePST_RoleFemale\t2\ttrousers\td\n"
    "31\teST_Leg\tePST_RoleFemale\t3\tjeans\td\n"
    "32\teST_Shorts\tePST_RoleFemale\t29\tshorts\td\n";

// Store rows: 901..905 are free defaults; the rest each fail one of the three conditions.
const char* kStore =
    "s\nID\tStylishId\tCostCurrencyType\tCostNumber\tIsUnlockTalkNpcId\tUnlockType\tParam1\tIsDefault\n"
    "901\t11\teCT_Gold\t0\t0\teSUT_None\t0\t1\n"
    "902\t18\teCT_Gold\t0\t0\teSUT_None\t0\t1\n"
    "903\t31\teCT_Gold\t0\t0\teSUT_None\t0\t1\n"
    "904\t28\teCT_Gold\t0\t0\teSUT_None\t0\t1\n"
    "905\t30\teCT_Gold\t0\t0\teSUT_None\t0\t1\n"
    "906\t32\teCT_Gold\t0\t0\teSUT_None\t0\t0\n"
    "907\t21\teCT_Gold\t0\t3101\teSUT_None\t0\t1\n"
    "908\t29\teCT_Gold\t0\t0\teSUT_PassGym\t1\t1\n"
    "909\t29\teCT_Gold\t0\t0\teSUT_None\t0\t1\n";

// The defaults let a test replace one table and keep the other, as the missing face row and the
// single store row below do. Filling again replaces the earlier rows.
void FashionTables(const std::string& stylish = kStylish, const std::string& store = kStore) {
  ConfigUtility::FilleConfig<std::uint32_t, StylishConfig>(stylish, StylishConfigMgr::Instance().config, "Stylish");
  ConfigUtility::FilleConfig<std::uint32_t, StylishStoreConfig>(store, StylishStoreConfigMgr::Instance().config, "stylishstore");
}

// Keeps the order in which the tool returns the rows, so the comparisons check order as well as
// content.
Ids StoreIds(ePlayerRoleType sex, eStylishType type) {
  Ids ids;
  for (const StylishStoreConfig* row : SelectRoleTool::GetDefaultAllStylishStoreConfig(sex, type)) ids.push_back(row->ID);
  return ids;
}

// These tests need tables alone, without scene, screen or server. The one message row supplies the
// pattern that joins first and last name, so "Anna" and "Trainer" become "AnnaTrainer".
class SelectRoleToolTest : public ::testing::Test {
 protected:
  void SetUp() override { DialogTestMessages(); }
  static void DialogTestMessages() {
    ConfigUtility::FilleConfig<std::string, MessageConfig>("n\nId\tMessage\nRandomPlayerNameFormat\t{0}{1}\n",
                                                          MessageConfigMgr::Instance().config, "Message");
  }
};

TEST_F(SelectRoleToolTest, DefaultLooksFollowTheRoleType) {
  const pb::MsgPlayerAvatarInfo male = SelectRoleTool::GetDefaultAvatarInfo(ePlayerRoleType::ePST_RoleMale);
  const pb::MsgPlayerAvatarInfo female = SelectRoleTool::GetDefaultAvatarInfo(ePlayerRoleType::ePST_RoleFemale);
  const pb::MsgPlayerAvatarInfo none = SelectRoleTool::GetDefaultAvatarInfo(ePlayerRoleType::ePST_None);
  // The parts checked in this loop are the same for each role type, ePST_None included; the ones
  // that differ follow below it.
  for (const auto* look : {&male, &female, &none}) {
    EXPECT_EQ(look->hair(), 1u);
    EXPECT_EQ(look->face(), 1u);
    EXPECT_EQ(look->body(), 1u);
    EXPECT_EQ(look->shoe(), 1u);
    EXPECT_EQ(look->bag(), 1u);
    EXPECT_EQ(look->watch(), 1u);
    EXPECT_EQ(look->accessory(), 0u);
  }
  EXPECT_EQ(male.hat(), 23u);
  EXPECT_EQ(male.leg(), 1u);
  EXPECT_EQ(male.shorts(), 0u);
  EXPECT_EQ(male.socks(), 0u);
  EXPECT_EQ(female.hat(), 32u);
  EXPECT_EQ(female.leg(), 0u);
  EXPECT_EQ(female.shorts(), 28u);
  EXPECT_EQ(female.socks(), 1u);
  // Without a sex the look has neither legwear nor hat, so the record for ePST_None is not a
  // complete outfit.
  EXPECT_EQ(none.hat(), 0u);
  EXPECT_EQ(none.leg(), 0u);
  EXPECT_EQ(none.shorts(), 0u);
  EXPECT_EQ(none.socks(), 0u);
}

TEST_F(SelectRoleToolTest, TabsListTheirStylishTypes) {
  using T = eStylishType;
  // The leg tab is the one checked here that covers two types, which is why the grid test further
  // down finds trousers and shorts side by side.
  EXPECT_EQ(SelectRoleTool::GetStylishTypeList(eSRATT_Leg), (std::vector<T>{T::eST_Leg, T::eST_Shorts}));
  EXPECT_EQ(SelectRoleTool::GetStylishTypeList(eSRATT_Hat), std::vector<T>{T::eST_Hat});
  EXPECT_EQ(SelectRoleTool::GetStylishTypeList(eSRATT_Socks), std::vector<T>{T::eST_Socks});
  // 0 and 8 lie just outside the tab values 1 to 7 and must give an empty list.
  EXPECT_TRUE(SelectRoleTool::GetStylishTypeList(0).empty());
  EXPECT_TRUE(SelectRoleTool::GetStylishTypeList(8).empty());
}

TEST_F(SelectRoleToolTest, FreeStartingItemsAreTheDefaultRowsWithoutUnlock) {
  FashionTables();
  // Store rows point to fashion rows, which hold sex and type: 901 leads to 11 and 902 to 18, both
  // male hats.
  EXPECT_EQ(StoreIds(ePlayerRoleType::ePST_RoleMale, eStylishType::eST_Hat), (Ids{901, 902}));
  // 903 leads to fashion row 31 and 905 to row 30, so the result follows the store IDs, not the
  // fashion IDs.
  EXPECT_EQ(StoreIds(ePlayerRoleType::ePST_RoleFemale, eStylishType::eST_Leg), (Ids{903, 905}));
  EXPECT_EQ(StoreIds(ePlayerRoleType::ePST_RoleFemale, eStylishType::eST_Shorts), Ids{904});  // 906 not default
  EXPECT_TRUE(StoreIds(ePlayerRoleType::ePST_RoleFemale, eStylishType::eST_Hat).empty());     // 907 needs an NPC
  // 908 and 909 both offer fashion row 29 and differ in the unlock columns alone, so this result
  // isolates that condition.
  EXPECT_EQ(StoreIds(ePlayerRoleType::ePST_RoleFemale, eStylishType::eST_Socks), Ids{909});   // 908 is locked
  // Male trousers exist as fashion row 14, but no store row offers them.
  EXPECT_TRUE(StoreIds(ePlayerRoleType::ePST_RoleMale, eStylishType::eST_Leg).empty());
}

// Each Chinese character here takes three bytes in UTF-8, so four plus four characters make
// exactly 24 bytes and five plus four make 27. A table pair that can never fit must end in an
// empty name instead of an endless search.
TEST_F(SelectRoleToolTest, RandomNameFitsTheByteLimitAndGivesUpOnTablesWithoutAFit) {
  const std::string eightChars = "一二三四五六七八";  // 24 bytes
  struct Case {
    std::string first;
    std::string last;
    std::string expected;
  };
  const std::vector<Case> cases = {
      {"1\t一二三四\n", "1\t五六七八\n", "一二三四五六七八"},
      {"1\tAnna\n", "1\tTrainer\n", "AnnaTrainer"},
      {"1\t一二三四五\n", "1\t五六七八\n", ""},  // 27 bytes: never fits
      {"", "1\tTrainer\n", ""},                   // an empty table ends at once
      {"1\tAnna\n", "", ""},
  };
  for (const Case& c : cases) {
    Names(c.first, c.last);
    EXPECT_EQ(SelectRoleTool::GetRandomName(), c.expected) << c.first << c.last;
  }
  // A table where only some pairs fit only ever yields the fitting ones.
  Names("1\tAnna\n2\t一二三四五六七八九\n", "1\tB\n");
  // The draw is random, hence the repetition. The second first name has nine characters, 27 bytes,
  // so "AnnaB" is the one name that fits; an empty result is accepted too, for a search that gave
  // up before drawing it.
  for (int i = 0; i < 50; ++i) {
    const std::string name = SelectRoleTool::GetRandomName();
    EXPECT_LE(name.size(), 24u);
    EXPECT_TRUE(name.empty() || name == "AnnaB") << name;
  }
  // Confirms that the literals were compiled as UTF-8; in another encoding the byte counts used in
  // this test would not hold.
  EXPECT_EQ(eightChars.size(), 24u);
}

// The limit counts bytes, not characters: eight Chinese characters just fill it, while 25 Latin
// letters exceed it by one. A line break and "#" each make a short name forbidden.
TEST_F(SelectRoleToolTest, RoleNameChecksEmptinessBytesAndForbiddenText) {
  struct Case {
    std::string name;
    eRoleNameCheck expected;
  };
  const std::vector<Case> cases = {
      {"", eRoleNameCheck::Empty},
      {"Anna", eRoleNameCheck::Ok},
      {"一二三四五六七八", eRoleNameCheck::Ok},                  // 24 bytes
      {"一二三四五六七八a", eRoleNameCheck::TooLong},            // 25 bytes
      {"abcdefghijklmnopqrstuvwxy", eRoleNameCheck::TooLong},  // 25 bytes
      {"Ann\na", eRoleNameCheck::Forbidden},
      {"Ann#a", eRoleNameCheck::Forbidden},
  };
  for (const Case& c : cases) EXPECT_EQ(CheckRoleName(c.name), c.expected) << c.name;
}

// ---- the stage and the screen, against a scripted game server ----

class SelectRoleStageTest : public RoleScreenFixture {
 protected:
  void SetUp() override {
    // The base fixture comes first because it registers the role screens and starts the services
    // that the rest of this method uses.
    RoleScreenFixture::SetUp();
    Messages(
        "RandomPlayerNameFormat\t{0}{1}\nSelectRoleUI_SelectOneRole\tpick one\nSelectRoleUI_NameEmpty\tempty\n"
        "SelectRoleUI_NameToLong\ttoo long\nSelectRoleUI_NameExist\ttaken\nUnknowException\tfailed\n"
        "ContainsForbiddenText\tforbidden\n");
    FashionTables();
    // Must run before EnterStage: it registers the camera component the scene needs and the
    // handler for the stage event.
    SelectRoleMgr::Instance().Init();
    ui = SelectRoleUI::Instance();
    // A failed assertion leaves SetUp at once with ui still null, which is why TearDown tests the
    // pointer.
    ASSERT_NE(ui, nullptr);
    ui->Init();
  }
  void TearDown() override {
    if (ui != nullptr) ui->Release();
    SelectRoleMgr::Instance().Release();
    // The scene source is static and would otherwise outlive this test.
    engine::SceneManager::SetSceneSource(nullptr);
    RoleScreenFixture::TearDown();
  }

  // The role-creation scene from the content, then the stage-switched event.
  void EnterStage() {
    const std::string dir = testsupport::SourceDir().string();
    // The scene has to be loaded before the stage event is raised, since the manager looks up
    // SelectRolePlayerPos and the camera in it while handling the event.
    engine::SceneManager::SetSceneSource(std::make_shared<engine::DirSceneSource>(std::filesystem::path(dir) / testsupport::SourcePath("content/scenes")));
    const auto op = engine::SceneManager::LoadSceneAsync("XuanJueJieMian", engine::LoadSceneMode::Additive);
    // Loading advances with the clock, so frames are stepped until it is done, at most 100; the
    // assertion after the loop catches a load that never ends.
    for (int i = 0; i < 100 && !op->isDone(); ++i) clock.Step();
    ASSERT_TRUE(op->isDone());
    ASSERT_FALSE(op->failed());
    camera = engine::GameObject::FindRoot("SelectRoleCamera");
    ASSERT_NE(camera, nullptr);
    ASSERT_NE(camera->GetComponent<engine::Animator>(), nullptr);
    engine::GameObject* pos = engine::GameObject::FindRoot("SelectRolePlayerPos");
    ASSERT_NE(pos, nullptr);
    StageMgr::Instance().OnSwitchGameStageSuccessAction.Invoke(eGS_SelectRole, eGS_Login);
    for (const char* path : {"MalePos/MaleGO", "FemalePos/FeMaleGO"}) {
      engine::Transform* t = pos->transform()->Find(path);
      ASSERT_NE(t, nullptr) << path;
      // The models get an animator with the "IsShow" parameter here, after the manager has placed
      // them. That is late enough because GetRoleAnimator looks the component up on each call.
      auto controller = std::make_shared<engine::AnimatorController>();
      controller->parameters.push_back({"IsShow", engine::AnimatorParameterType::Bool});
      t->gameObject()->AddComponent<engine::Animator>()->SetController(controller);
    }
    clock.StepFrames(20);
  }

  std::string CameraState() const { return camera->GetComponent<engine::Animator>()->GetCurrentAnimatorStateInfo().name; }
  // Dereferences the avatar without a check, so it is meant for the time between EnterStage and
  // leaving the stage.
  engine::GameObject* Model(ePlayerRoleType t) const { return SelectRoleMgr::Instance().GetActorAvatar(t)->GetGameObject(); }
  // Paths start below the screen's root object; an unknown path gives null.
  engine::GameObject* At(const std::string& path) const {
    engine::Transform* t = ui->GetParentGO()->transform()->Find(path);
    return t != nullptr ? t->gameObject() : nullptr;
  }
  bool Click(const std::string& path) {
    const bool ok = engine::UIDriver::Click(At(path));
    // Gives the screen three frames to react, so callers can check its state right after the
    // click.
    clock.StepFrames(3);
    return ok;
  }
  void TypeName(const std::string& name) { ui->GetNameUIModule()->GetNameInput()->SetValue(name); }

  // Plays the server's answer and waits until the client has handled it. The wait watches the
  // counter, so CountReplies must have been called before, and replies must be set back to 0
  // before a second call; otherwise the old count would end the wait at once.
  void Reply(std::int32_t errorCode) {
    pb::MsgSetRoleNameRes res;
    res.set_errorcode(errorCode);
    server.Send(ProtocolTools::MakeFrame(MSG_PLAYER_SETROLENAME_RES, ProtocolTools::Encode(res)));
    EXPECT_TRUE(StepUntil([this] { return replies > 0; }));
    clock.StepFrames(20);
  }
  void CountReplies() {
    SelectRoleMgr::Instance().OnSetRoleNameAction.Add([this](const pb::MsgSetRoleNameRes&) { ++replies; });
  }

  SelectRoleUI* ui = nullptr;
  engine::GameObject* camera = nullptr;
  int replies = 0;
};

TEST_F(SelectRoleStageTest, EnteringPlacesBothModelsAndOpensTheSexStep) {
  EnterStage();
  SelectRoleMgr& mgr = SelectRoleMgr::Instance();
  EXPECT_EQ(mgr.GetStage(), eSRS_Sex);
  EXPECT_EQ(Model(ePlayerRoleType::ePST_RoleMale)->name(), "MaleGO");
  EXPECT_EQ(Model(ePlayerRoleType::ePST_RoleFemale)->name(), "FeMaleGO");
  // Taps reach the models through their capsules.
  for (auto t : {ePlayerRoleType::ePST_RoleMale, ePlayerRoleType::ePST_RoleFemale}) {
    const auto* capsule = Model(t)->GetComponent<engine::CapsuleCollider>();
    ASSERT_NE(capsule, nullptr);
    EXPECT_FLOAT_EQ(capsule->radius, 0.8f);
    EXPECT_FLOAT_EQ(capsule->height, 2.5f);
    EXPECT_FLOAT_EQ(capsule->center.y, 1.0f);
  }
  // 28 is the female default for shorts, so the avatar was dressed while it was being built.
  EXPECT_EQ(mgr.GetActorAvatar(ePlayerRoleType::ePST_RoleFemale)->GetAvatarInfo().shorts(), 28u);
  EXPECT_EQ(mgr.GetActorAvatar(), nullptr);  // no sex chosen yet
  ASSERT_TRUE(ui->IsVisible());
  EXPECT_TRUE(ui->GetSexUIModule()->IsVisible());
  EXPECT_FALSE(ui->GetAvatarUIModule()->IsVisible());
  EXPECT_FALSE(ui->GetNameUIModule()->IsVisible());
  // On the first step there is nothing to go back to, so the button is hidden.
  EXPECT_FALSE(At("BackButton")->activeSelf());
  EXPECT_FALSE(At("VideoTexture")->activeSelf());

  // "Next" without a sex is refused; "Back" on the first step does nothing.
  ASSERT_TRUE(Click("SexContainer/NextButton"));
  EXPECT_EQ(hints, std::vector<std::string>{"pick one"});
  mgr.Back();
  EXPECT_EQ(mgr.GetStage(), eSRS_Sex);

  // Leaving the stage clears it.
  StageMgr::Instance().OnSwitchGameStageSuccessAction.Invoke(eGS_Main, eGS_SelectRole);
  // eSRS_None rather than eSRS_Sex tells a closed role creation from its first step.
  EXPECT_EQ(mgr.GetStage(), eSRS_None);
  EXPECT_EQ(mgr.GetRoleType(), ePlayerRoleType::ePST_None);
  EXPECT_EQ(mgr.GetActorAvatar(ePlayerRoleType::ePST_RoleMale), nullptr);
}

TEST_F(SelectRoleStageTest, StepsMoveTheCameraAndBackWalksThemInReverse) {
  EnterStage();
  SelectRoleMgr& mgr = SelectRoleMgr::Instance();
  // A tap on the model chooses the sex just as the buttons of the sex step do; both ways end in
  // SelectRoleType.
  SelectRoleInput::Instance().OnTouchSceneObjectAction.Invoke(engine::Vector3(), Model(ePlayerRoleType::ePST_RoleFemale));
  EXPECT_EQ(mgr.GetRoleType(), ePlayerRoleType::ePST_RoleFemale);
  EXPECT_TRUE(Model(ePlayerRoleType::ePST_RoleFemale)->GetComponent<engine::Animator>()->GetBool("IsShow"));
  EXPECT_FALSE(Model(ePlayerRoleType::ePST_RoleMale)->GetComponent<engine::Animator>()->GetBool("IsShow"));
  // The marks on the screen's buttons are checked after two more frames, unlike the manager's
  // state, which changes during the event itself.
  clock.StepFrames(2);
  EXPECT_TRUE(At("SexContainer/RightButton/SelectedSprite")->activeSelf());
  EXPECT_FALSE(At("SexContainer/LeftButton/SelectedSprite")->activeSelf());

  ASSERT_TRUE(Click("SexContainer/NextButton"));
  EXPECT_EQ(mgr.GetStage(), eSRS_Avatar);
  EXPECT_EQ(CameraState(), "FemaleTo");
  // The avatar step leaves the chosen model alone in view; going back to the sex step shows both
  // again.
  EXPECT_FALSE(Model(ePlayerRoleType::ePST_RoleMale)->activeSelf());
  EXPECT_TRUE(At("BackButton")->activeSelf());

  // Goes to the name step directly, without the confirm button, so the camera is checked apart
  // from the panel.
  mgr.SwitchStage(eSRS_Name);
  EXPECT_EQ(CameraState(), "FemaleDone");
  mgr.Back();
  EXPECT_EQ(mgr.GetStage(), eSRS_Avatar);
  EXPECT_EQ(CameraState(), "FemaleCancel");  // no "To" coming back from the name step
  mgr.Back();
  EXPECT_EQ(mgr.GetStage(), eSRS_Sex);
  EXPECT_EQ(CameraState(), "FemaleBack");
  EXPECT_TRUE(Model(ePlayerRoleType::ePST_RoleMale)->activeSelf());
  EXPECT_EQ(mgr.GetRoleType(), ePlayerRoleType::ePST_RoleFemale);  // the choice stays
}

TEST_F(SelectRoleStageTest, DraggingTurnsTheTouchedObjectAgainstTheFinger) {
  EnterStage();
  engine::GameObject* stone = engine::GameObject::Create("Stone");
  SelectRoleInput& input = SelectRoleInput::Instance();
  input.OnTouchSceneObjectAction.Invoke(engine::Vector3(), stone);
  EXPECT_EQ(SelectRoleMgr::Instance().GetRoleType(), ePlayerRoleType::ePST_None);  // not a model
  input.OnDraggingAction.Invoke(engine::Vector2(), 10.0f / -500.0f, 0.3f);        // +10 pixels
  EXPECT_NEAR(stone->transform()->eulerAngles().y, 340.0f, 0.01f);
  input.OnDragEndAction.Invoke(engine::Vector2());
  // With the target dropped by the drag end, this delta, which would be a turn of 500 degrees,
  // must leave the angle where it was.
  input.OnDraggingAction.Invoke(engine::Vector2(), 0.5f, 0.0f);
  EXPECT_NEAR(stone->transform()->eulerAngles().y, 340.0f, 0.01f);
}

TEST_F(SelectRoleStageTest, FashionGridShowsTheFreeRowsThenEmptyCellsAndMarksWhatIsWorn) {
  EnterStage();
  SelectRoleMgr& mgr = SelectRoleMgr::Instance();
  mgr.SelectRoleType(false);
  mgr.SwitchStage(eSRS_Avatar);
  clock.StepFrames(3);
  SelectRoleAvatarUIModule* panel = ui->GetAvatarUIModule();
  EXPECT_EQ(panel->GetTabContainer()->GetCurTabIndex(), eSRATT_Hat);
  EXPECT_TRUE(At("AvatarContainer/TabContainer/ScrollView/Grid/Tab7Button")->activeSelf());  // socks for her

  ASSERT_TRUE(Click("AvatarContainer/TabContainer/ScrollView/Grid/Tab5Button"));
  auto* grid = panel->GetStylishGrid();
  // The grid is filled up to 12 cells: three free rows here and nine empty ones.
  ASSERT_EQ(grid->GetCount(), 12);
  Ids shown;
  int empty = 0;
  for (SelectRoleStylishGridItem* item : grid->GetValues()) {
    if (item->GetStylishStoreCfg() != nullptr) {
      shown.push_back(item->GetStylishStoreCfg()->ID);
    } else {
      ++empty;
      EXPECT_EQ(item->GetGameObject()->name(), "99999999");
    }
  }
  // Sorted because the order of the cells is not part of this check.
  std::sort(shown.begin(), shown.end());
  EXPECT_EQ(shown, (Ids{903, 904, 905}));  // the free leg rows and the free shorts rows
  EXPECT_EQ(empty, 9);
  SelectRoleStylishGridItem* skirt = grid->GetValue(904);
  ASSERT_NE(skirt, nullptr);
  // The cell is found by store ID 904 but its object is named after the fashion row, 28.
  EXPECT_EQ(skirt->GetGameObject()->name(), "28");
  // Fashion row 28 carries parameter 28, the shorts of the female default look, so it is marked
  // without a click.
  EXPECT_TRUE(skirt->IsChecked());
  EXPECT_FALSE(grid->GetValue(903)->IsChecked());

  int changes = 0;
  mgr.OnChangeStylishAction.Add([&] { ++changes; });
  ASSERT_TRUE(engine::UIDriver::Click(skirt->GetGameObject()));  // already worn
  clock.StepFrames(3);
  // SetStylishParam returns early when the parameter equals the worn one, so no event was raised.
  EXPECT_EQ(changes, 0);
  ASSERT_TRUE(engine::UIDriver::Click(grid->GetValue(903)->GetGameObject()));
  clock.StepFrames(3);
  EXPECT_EQ(changes, 1);
  // Store row 903 leads to fashion row 31, a leg part with parameter 3. Putting it on also removes
  // shorts and socks.
  EXPECT_EQ(mgr.GetActorAvatar()->GetStylishParam(eStylishType::eST_Leg), 3u);
  EXPECT_TRUE(grid->GetValue(903)->IsChecked());

  ASSERT_TRUE(Click("AvatarContainer/ResetButton"));
  // The reset raises the same event as a choice, which brings the count to 2, and the default
  // shorts are back.
  EXPECT_EQ(changes, 2);
  EXPECT_EQ(mgr.GetActorAvatar()->GetAvatarInfo().shorts(), 28u);

  // The male role never sees the socks tab; the panel always opens on hats.
  mgr.Back();
  mgr.SelectRoleType(true);
  mgr.SwitchStage(eSRS_Avatar);
  clock.StepFrames(3);
  EXPECT_FALSE(At("AvatarContainer/TabContainer/ScrollView/Grid/Tab7Button")->activeSelf());
  // The last visit ended on the leg tab, so finding hats here shows that opening the panel resets
  // the tab.
  EXPECT_EQ(panel->GetTabContainer()->GetCurTabIndex(), eSRATT_Hat);
}

// The single store row has ID 2, a number small enough to coincide with a cell's position. If an
// empty cell used the key 2, it would replace the row or be lost, and the counts of 12 cells and
// 11 empty ones would not both hold.
TEST_F(SelectRoleStageTest, EmptyCellsNeverTakeTheKeyOfAShownRow) {
  FashionTables(kStylish,
                "s\nID\tStylishId\tCostCurrencyType\tCostNumber\tIsUnlockTalkNpcId\tUnlockType\tParam1\tIsDefault\n"
                "2\t30\teCT_Gold\t0\t0\teSUT_None\t0\t1\n");
  EnterStage();
  SelectRoleMgr::Instance().SelectRoleType(false);
  SelectRoleMgr::Instance().SwitchStage(eSRS_Avatar);
  ASSERT_TRUE(Click("AvatarContainer/TabContainer/ScrollView/Grid/Tab5Button"));
  auto* grid = ui->GetAvatarUIModule()->GetStylishGrid();
  ASSERT_EQ(grid->GetCount(), 12);
  ASSERT_NE(grid->GetValue(2), nullptr);
  ASSERT_NE(grid->GetValue(2)->GetStylishStoreCfg(), nullptr);
  EXPECT_EQ(grid->GetValue(2)->GetStylishStoreCfg()->ID, 2u);
  // Fashion row 30 has parameter 2, so the name can be told from both the parameter and the store
  // ID.
  EXPECT_EQ(grid->GetValue(2)->GetGameObject()->name(), "30");
  int empty = 0;
  for (SelectRoleStylishGridItem* item : grid->GetValues()) empty += item->GetStylishStoreCfg() == nullptr ? 1 : 0;
  EXPECT_EQ(empty, 11);
}

TEST_F(SelectRoleStageTest, CreationRequestSendsTheWornPartsInTypeOrderOrNothing) {
  EnterStage();
  SelectRoleMgr& mgr = SelectRoleMgr::Instance();
  // Without a chosen sex GetActorAvatar returns null, and there is no look to send.
  EXPECT_FALSE(SelectRoleNameUIModule::BuildSetRoleNameReq("Anna").has_value());  // no model chosen
  mgr.SelectRoleType(false);
  const auto req = SelectRoleNameUIModule::BuildSetRoleNameReq("Anna");
  ASSERT_TRUE(req.has_value());
  EXPECT_EQ(req->rolename(), "Anna");
  EXPECT_EQ(req->role(), 2u);
  // Hat, face, body, shoe, bag, watch, shorts, socks; hair, leg 0 and accessory 0 stay out.
  EXPECT_EQ(Ids(req->stylishcfgid().begin(), req->stylishcfgid().end()), (Ids{21, 22, 23, 25, 26, 27, 28, 29}));

  mgr.SelectRoleType(true);
  const auto male = SelectRoleNameUIModule::BuildSetRoleNameReq("Bo");
  ASSERT_TRUE(male.has_value());
  // Worn parameters are turned back into fashion IDs by sex, type and parameter: the male hat 23
  // becomes row 11, not row 18, which is hat 24.
  EXPECT_EQ(Ids(male->stylishcfgid().begin(), male->stylishcfgid().end()), (Ids{11, 12, 13, 14, 15, 16, 17}));

  // A worn part without a fashion row: the female face row goes missing.
  std::string noFace = kStylish;
  // The erased text must match the table row character for character, including tabs and line end,
  // because its length decides how much is removed.
  noFace.erase(noFace.find("22\teST_Face"), std::string("22\teST_Face\tePST_RoleFemale\t1\tface\td\n").size());
  FashionTables(noFace);
  mgr.SelectRoleType(false);
  // One worn part without a fashion row cancels the whole request; it is not sent with that part
  // left out.
  EXPECT_FALSE(SelectRoleNameUIModule::BuildSetRoleNameReq("Anna").has_value());
  mgr.SwitchStage(eSRS_Name);
  clock.StepFrames(3);
  TypeName("Anna");
  ASSERT_TRUE(Click("NameContainer/StartButton"));
  EXPECT_TRUE(TakeSent().empty());
  EXPECT_TRUE(hints.empty());  // cancelled without a hint
}

TEST_F(SelectRoleStageTest, RoleIsCreatedAgainstTheScriptedServer) {
  // Has to be in place before the first Reply, which waits for this counter.
  CountReplies();
  EnterStage();
  ASSERT_TRUE(Click("SexContainer/LeftButton"));
  ASSERT_TRUE(Click("SexContainer/NextButton"));
  // This time the steps are walked through the screen's own buttons, from the sex to the name.
  ASSERT_TRUE(Click("AvatarContainer/ConfirmButton"));
  ASSERT_EQ(SelectRoleMgr::Instance().GetStage(), eSRS_Name);
  EXPECT_TRUE(ui->GetNameUIModule()->IsVisible());
  EXPECT_EQ(ui->GetNameUIModule()->GetNameInput()->value(), "");

  // Refused on the client: nothing goes out, and the button is usable at once for the next try.
  struct Refusal {
    std::string name;
    std::string hint;
  };
  engine::UIButton* start = At("NameContainer/StartButton")->GetComponent<engine::UIButton>();
  for (const Refusal& r : std::vector<Refusal>{{"", "empty"}, {"一二三四五六七八a", "too long"}, {"Bo#b", "forbidden"}}) {
    // Cleared in each round so that the comparison sees the hint of this name alone.
    hints.clear();
    TypeName(r.name);
    ASSERT_TRUE(Click("NameContainer/StartButton"));
    EXPECT_EQ(hints, std::vector<std::string>{r.hint}) << r.name;
    EXPECT_TRUE(start->isEnabled()) << r.name;
    // Besides being enabled, the button must have no pending release time, so the button tool is
    // not holding it back either.
    EXPECT_EQ(UILogicToolMgr::Instance().GetDisabledReleaseTime(start), nullptr) << r.name;
  }
  EXPECT_TRUE(TakeSent().empty());

  hints.clear();
  TypeName("一二三四五六七八");  // exactly 24 bytes
  ASSERT_TRUE(Click("NameContainer/StartButton"));
  std::vector<RoleFrame> sent = TakeSent();
  // Exactly one frame means that one click sends one request.
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].type, static_cast<std::uint32_t>(MSG_PLAYER_SETROLENAME_REQ));
  const auto req = ProtocolTools::ParseFrom<pb::MsgSetRoleNameReq>(sent[0].frame);
  ASSERT_TRUE(req.has_value());
  EXPECT_EQ(req->rolename(), "一二三四五六七八");
  EXPECT_EQ(req->role(), 1u);
  EXPECT_EQ(Ids(req->stylishcfgid().begin(), req->stylishcfgid().end()), (Ids{11, 12, 13, 14, 15, 16, 17}));

  // An error code this client does not know: a failure hint, and the screen stays on the name step.
  Reply(7);
  // Code 7 gets the general failure message, while code 1 below has its own text for a name that
  // is taken.
  EXPECT_EQ(hints, std::vector<std::string>{"failed"});
  EXPECT_TRUE(ui->IsVisible());
  EXPECT_TRUE(ui->GetNameUIModule()->IsVisible());
  EXPECT_EQ(ui->GetNameUIModule()->GetNameInput()->value(), "一二三四五六七八");

  // Back to 0, so that the next Reply waits for its own message and not for the one before.
  replies = 0;
  Reply(1);
  // The list still holds the earlier hint, so the newest entry is looked at.
  EXPECT_EQ(hints.back(), "taken");
  EXPECT_TRUE(ui->IsVisible());

  // The reply re-enabled the button at once.
  ASSERT_TRUE(Click("NameContainer/StartButton"));
  ASSERT_EQ(TakeSent().size(), 1u);
  replies = 0;
  Reply(0);
  // Code 0 is success, and the screen closes itself.
  EXPECT_FALSE(ui->IsVisible());
}

// Needs no scene: the handler registered in SetUp asks for the stage as soon as the message
// arrives. The check stops at the start of the switch and takes the first target seen.
TEST_F(SelectRoleStageTest, ServerPushStartsTheSwitchToTheRoleCreationStage) {
  std::vector<eGameStage> targets;
  StageMgr::Instance().OnStartSwitchGameStageAction.Add([&](eGameStage target, eGameStage) { targets.push_back(target); });
  server.Send(ProtocolTools::MakeFrame(MSG_PLAYER_SETROLENAME_SYNC, ProtocolTools::Encode(pb::MsgPlayerRoleNameSync())));
  ASSERT_TRUE(StepUntil([&] { return !targets.empty(); }));
  EXPECT_EQ(targets.front(), eGS_SelectRole);
}

TEST_F(SelectRoleStageTest, IntroVideoPlaysIntoItsTextureUntilThePlayerStops) {
  EnterStage();
  int paused = 0;
  int resumed = 0;
  // Counting hooks stand in for the sound system, so pausing and resuming can be checked without
  // playing anything.
  SelectRoleHooks::Instance().pauseAllSound = [&] { ++paused; };
  SelectRoleHooks::Instance().resumeAllSound = [&] { ++resumed; };
  engine::GameObject* videoGO = At("VideoTexture");
  auto* player = videoGO->GetComponent<engine::VideoPlayer>();
  ASSERT_NE(player, nullptr);
  EXPECT_EQ(player->GetTargetAudioSource(0), videoGO);
  EXPECT_FALSE(player->isPlaying());

  CoDelegator::Coroutine(ui->playVideoCorotinue());
  // Checked without stepping the clock: the routine runs up to its first wait as soon as it is
  // started.
  EXPECT_EQ(paused, 1);
  EXPECT_TRUE(videoGO->activeSelf());
  EXPECT_FALSE(At("VideoTexture/SkipButton")->activeSelf());
  const std::shared_ptr<engine::RenderTexture> target = videoGO->GetComponent<engine::UITexture>()->renderTexture;
  ASSERT_NE(target, nullptr);
  EXPECT_EQ(target->width, 1920);
  EXPECT_EQ(target->height, 1080);
  EXPECT_EQ(player->targetTexture, target);
  EXPECT_TRUE(player->isPlaying());  // the template's player starts when shown

  // Past the 10 s the routine waits for the player; the 24 s clip ends it.
  clock.StepSeconds(20.0f);
  // At 20 seconds the clip of 24 is still running; five more seconds take it past its end.
  EXPECT_TRUE(videoGO->activeSelf());
  clock.StepSeconds(5.0f);
  EXPECT_FALSE(videoGO->activeSelf());
  EXPECT_EQ(videoGO->GetComponent<engine::UITexture>()->renderTexture, nullptr);
  // Screen texture and player must both let go of the render texture, not just be hidden.
  EXPECT_EQ(player->targetTexture, nullptr);
  EXPECT_EQ(resumed, 1);

  // Skipping (the skip button's and the message box's action) ends it at once.
  CoDelegator::Coroutine(ui->playVideoCorotinue());
  ui->playVideoCorotinueEnd();
  EXPECT_FALSE(videoGO->activeSelf());
  EXPECT_FALSE(player->isPlaying());
  // The second run resumes the sound once more, so an early end restores it just as the natural
  // end does.
  EXPECT_EQ(resumed, 2);
  // The hooks sit in a singleton and refer to this test's local counters, so they are emptied
  // before those go out of scope.
  SelectRoleHooks::Instance().pauseAllSound = nullptr;
  SelectRoleHooks::Instance().resumeAllSound = nullptr;
}

}  // namespace
