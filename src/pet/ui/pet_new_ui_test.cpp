/*
 * Drives the pet screen, its panels and the reset screen as a client would meet them: server syncs
 * go in through Receive, the clock is stepped by hand, and the results are read from widgets,
 * recorded hints and sent frames. The fixture replaces the ports with small recorders that tests
 * change in place, and registers a logging module for the degree tab, so the order of module calls
 * can be compared as text. Ports and makers must be in place before the screen loads its template,
 * and syncs usually come before opening. The rules of the base info tab for hearts and colours are
 * static functions, tested without a screen.
 */
#include "pet/ui/pet_new_ui.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "config/tables/achievement_config.h"
#include "engine/core/transform.h"
#include "engine/ui/ui_button.h"
#include "engine/ui/ui_grid.h"
#include "engine/ui/ui_camera.h"
#include "ui/dialog/message_box_ui.h"
#include "login/net_screen_fixture.h"
#include "pet/pet_ports.h"
#include "pet/pet_test_support.h"
#include "pet/ui/pet_new_base_info_module.h"
#include "pet/ui/pet_reset_ui.h"
#include "pet/ui/pet_screens.h"
#include "pet/ui/skill/pet_skill_info_module.h"
#include "proto/msg_types.h"
#include "rune/manager/rune_mgr.h"
#include "ui/ui_framework_hooks.h"
#include "ui/ui_context_mgr.h"
#include "config/tables/pet_evolution_config.h"
#include "config/tables/scene_config.h"
#include "world/walk/walk_mgr.h"
#include "world/walk/walk_test_support.h"

namespace {

// Keeps the texts in order and drops the position. Tests compare the whole list, so one extra hint
// anywhere since SetUp fails them.
struct Hints : IPetHintPort {
  void ShowHint(const std::string& text, const engine::Vector3*) override { shown.push_back(text); }
  std::vector<std::string> shown;
};
// The set starts empty, so a function counts as closed until a test opens it. That is why plain
// tests see the locked behaviour.
struct Functions : IPetFunctionPort {
  bool IsFunctionOpen(eFunctionTokenType type) override { return open.count(type) != 0; }
  std::set<eFunctionTokenType> open;
};
// Items and gold are fixed at none; only the diamonds can be set, which is what the reset price
// check reads.
struct Holdings : IPetHoldingsPort {
  std::uint32_t GetItemNumber(std::uint32_t) override { return 0; }
  bool IsContainItemType(eItemType) override { return false; }
  std::uint64_t GetGold() override { return 0; }
  std::uint64_t GetDiamond() override { return diamonds; }
  std::uint64_t diamonds = 0;
};

// A storage panel that records what the screen asks of it.
struct Computer : IPetComputerPanel {
  explicit Computer(std::function<void()> onClose_) : onClose(std::move(onClose_)) {}
  bool IsVisible() override { return visible; }
  // The flag drops before the callback runs, so the screen's close handler finds the panel already
  // hidden. The callback also runs when the panel was hidden to begin with, which lets a test
  // trigger a close at will.
  void Hide() override {
    visible = false;
    if (onClose) onClose();
  }
  void RefreshGrid() override {}
  void RefreshTeamRow() override {}
  void RefreshPetInfo(ePetContainerType, std::uint32_t) override {}
  void OnSystemFunctionUpdateAction() override {}
  // Starts hidden. Tests set it directly to play an open panel, because the screen asks IsVisible
  // and not the widget tree.
  bool visible = false;
  std::function<void()> onClose;
};

// A tab module that logs the contract's calls.
struct LoggingModule : IPetInfoModule {
  // The log is held by reference and belongs to the fixture, so the module must not be called once
  // the fixture is gone.
  LoggingModule(engine::GameObject* go, std::string name_, std::vector<std::string>& log_)
      : IPetInfoModule(go), name(std::move(name_)), log(log_) {}
  void OnPreOpen() override { log.push_back(name + ".open"); }
  void OnPreClose() override { log.push_back(name + ".close"); }
  // The base does its own work first and the entry follows, so an entry in the log means the base
  // part has finished.
  void Clear() override {
    IPetInfoModule::Clear();
    log.push_back(name + ".clear");
  }
  void Refresh(std::shared_ptr<const pb::MsgPetInfo> p) override {
    IPetInfoModule::Refresh(p);
    log.push_back(name + ".refresh");
  }
  // Answers from a plain flag, so a test decides when the tab has a red point and no pet data is
  // involved.
  bool IsHaveRedPoint() override { return red; }
  bool red = false;
  std::string name;
  std::vector<std::string>& log;
};

// Brings the whole screen up on top of the network fixture. The port objects are shared with the
// singletons, so a test that changes a field after SetUp is seen at the next query.
class PetNewUITest : public NetScreenFixture {
 protected:
  void SetUp() override {
    RegisterPetScreens(UIMgr::Instance());
    NetScreenFixture::SetUp();
    clock.Step(0.01f);
    pet_test::FillSpecies();
    pet_test::FillNatures();
    // The reset level of 10 is the boundary the reset test works around: level 9 is refused and
    // level 10 goes through.
    pet_test::FillConstants({{"PetResetNeedLv", "10"}});
    // Each row is a key, a tab and the text. Hints are compared with these texts, and {0} is
    // filled in by the caller, as in "Level 10 needed".
    Messages("PetResetNeedLargeLv\tLevel {0} needed\nPetReset_LockCantReset\tLocked\nSystemNoOpen\tNot open\n"
             "LackDiamond\tToo few diamonds\nPetMainInfoContainer_NameToLong\tToo long\n"
             "ContainsForbiddenText\tForbidden\nPetMainInfoContainer_NameEmpty\tEmpty\n");
    PetPorts::Instance().hints = hints;
    PetPorts::Instance().functions = functions;
    PetPorts::Instance().holdings = holdings;
    // The screen owns the panel; the fixture keeps only a raw pointer for looking in. It is taken
    // before the return, since the unique pointer is empty once it has been moved out.
    PetScreenPorts::Instance().computer = [this](engine::GameObject*, auto, std::function<void()> onClose) {
      auto panel = std::make_unique<Computer>(std::move(onClose));
      computer = panel.get();
      return panel;
    };
    // Makers live in a static map and this one captures the fixture, so TearDown has to take it
    // out again. It must be registered before CheckLoadResource, because modules are made when the
    // template is set up.
    PetNewUI::RegisterModuleMaker(ePUITT_Degree, [this](engine::GameObject* go) {
      auto module = std::make_unique<LoggingModule>(go, "degree", log);
      degreeModule = module.get();
      return module;
    });
    TimeMgr::Instance().Init();
    PetMgr::Instance().Init();
    ui = PetNewUI::Instance();
    ui->CheckLoadResource();
    ui->Init();
  }
  // The maker goes first, so nothing made later can reach a dead fixture through its captured
  // pointer. The screen is released before the pet manager it reads from, the reverse of SetUp.
  void TearDown() override {
    PetNewUI::RegisterModuleMaker(ePUITT_Degree, nullptr);
    ui->Release();
    PetMgr::Instance().Release();
    NetScreenFixture::TearDown();
  }
  // Level 5 is below the reset level, so a test of resets has to pass its own level.
  static pb::MsgPetInfo Pet(std::uint64_t id, bool egg = false, std::uint32_t level = 5) {
    pb::MsgPetInfo pet = pet_test::Pet(id);
    pet.set_isegg(egg);
    pet.set_level(level);
    return pet;
  }
  using Entries = pet_test::Entries;
  // The entries are changes by slot and not the whole team: slots left out keep their pets, and a
  // pet with id 0 empties its slot. For example, {{2, Pet(0)}} leaves slot 1 as it was.
  static void Team(const Entries& entries) { Receive(MSG_PET_TEAM_INFO_SYNC, pet_test::TeamSync(entries)); }
  static void Bag(const Entries& entries) { Receive(MSG_PET_BAG_INFO_SYNC, pet_test::BagSync(entries)); }
  // Showing takes effect over several frames, so half a second is stepped in five parts before a
  // test looks at the result.
  void Open() {
    ui->SetVisible(true, false);
    for (int i = 0; i < 5; ++i) clock.Step(0.1f);
  }
  // Gives 0 when nothing is selected, so a test can compare ids without a null check first.
  std::uint64_t Selected() const { return ui->GetCurrenctPetInfo() ? ui->GetCurrenctPetInfo()->petobjid() : 0; }
  // Takes the frames out of the queue as it reads them. A bare call therefore serves to discard
  // earlier traffic, and the next call reports only what was sent since.
  std::vector<std::uint32_t> SentTypes() {
    std::vector<std::uint32_t> types;
    for (const SentFrame& f : TakeSent()) types.push_back(f.type);
    return types;
  }

  std::shared_ptr<Hints> hints = std::make_shared<Hints>();
  std::shared_ptr<Functions> functions = std::make_shared<Functions>();
  std::shared_ptr<Holdings> holdings = std::make_shared<Holdings>();
  // Both pointers are set by the makers while the template is loaded in SetUp and are owned by the
  // screen, so they are for use during a test only.
  Computer* computer = nullptr;
  LoggingModule* degreeModule = nullptr;
  std::vector<std::string> log;
  PetNewUI* ui = nullptr;
};

struct Degree : IPetDegreePort {
  bool IsCanDegree(const pb::MsgPetInfo&) override { return can; }
  bool can = false;
};

// Covers both ways the default is chosen. Slot 1 holds an egg, so slot 2 wins; once slot 2 is
// empty no hatched pet is left and the choice falls back to slot 1.
TEST_F(PetNewUITest, OpensOnTheFirstTeamPetThatIsNoEggAndAnEggOnlyTeamOnSlotOne) {
  Team({{1, Pet(11, true)}, {2, Pet(12)}});
  Open();
  EXPECT_EQ(Selected(), 12u);
  EXPECT_EQ(ui->GetCurrentPetIndex(), 2u);
  EXPECT_EQ(ui->GetTeamPetContainer()->GetSelectIndex(), 2u);
  EXPECT_TRUE(ui->GetPetUIInfoModule(ePUITT_BaseInfo)->IsVisible());
  ui->SetVisible(false, false);
  clock.Step(0.1f);

  Team({{2, Pet(0)}});  // slot 2 emptied: eggs only
  Open();
  EXPECT_EQ(Selected(), 11u);
  EXPECT_TRUE(ui->IsCurrentSelectPetEgg());
  // An egg has no base info to show, so the module is hidden while the main panel beside it stays.
  EXPECT_FALSE(ui->GetPetUIInfoModule(ePUITT_BaseInfo)->IsVisible());
  EXPECT_TRUE(ui->GetMainInfoContainer()->IsVisible());
}

// Walks one selection through four changes. Each step starts from the selection the one before it
// left or sets its own, so the order of the steps matters.
TEST_F(PetNewUITest, SyncsKeepTheSelectionAsTheContainersChange) {
  Team({{1, Pet(11)}, {2, Pet(12)}, {3, Pet(13)}});
  Bag({{1, Pet(21)}});
  Open();
  ui->SelectPetInfo(ePCT_TeamContainer, 2);
  // The selected pet leaves the team: the highest occupied slot is selected.
  Team({{2, Pet(0)}});
  EXPECT_EQ(Selected(), 13u);
  EXPECT_EQ(ui->GetTeamPetContainer()->GetSelectIndex(), 3u);
  // With the storage panel closed, a storage sync never changes the selection.
  ui->SelectPetInfo(ePCT_BagContainer, 1);
  Bag({{1, Pet(21)}});
  EXPECT_EQ(Selected(), 21u);
  EXPECT_EQ(ui->GetPetContainerType(), ePCT_BagContainer);
  // With the panel open, the storage pet moved into the team is selected in its slot.
  computer->visible = true;
  Team({{4, Pet(21)}});
  EXPECT_EQ(ui->GetPetContainerType(), ePCT_TeamContainer);
  EXPECT_EQ(ui->GetCurrentPetIndex(), 4u);
  // Closing the panel on a storage pet returns to the default team pet.
  ui->SelectPetInfo(ePCT_BagContainer, 1);
  // Hiding runs the callback the screen passed in, and that handler moves the selection from
  // storage pet 21 to the first hatched team pet, 11 in slot 1.
  computer->Hide();
  EXPECT_EQ(Selected(), 11u);
}

// The functions are opened before the screen, so the tab bar is built with them already unlocked.
// Visibility needs both an open function and a module, and the intimacy tab has only the first.
TEST_F(PetNewUITest, TabsCallTheModulesInOrderAndUnregisteredTabsStayHiddenWithNoModule) {
  Team({{1, Pet(11)}});
  functions->open = {eFunctionTokenType::eFTT_PetDegree, eFunctionTokenType::eFTT_Intimacy, eFunctionTokenType::eFTT_Rune};
  ui->ShowUIByTabType(ePUITT_Degree);
  for (int i = 0; i < 5; ++i) clock.Step(0.1f);
  EXPECT_TRUE(ui->GetPetUIInfoModule(ePUITT_Degree)->IsVisible());
  EXPECT_TRUE(ui->GetPetTabContainer()->GetPetTabWidget(ePUITT_Degree)->IsVisible());
  EXPECT_TRUE(ui->GetPetTabContainer()->GetPetTabWidget(ePUITT_Rune)->IsVisible());
  // The intimacy tab's function is open but its module is not registered: hidden, and no module.
  EXPECT_FALSE(ui->GetPetTabContainer()->GetPetTabWidget(ePUITT_Intimacy)->IsVisible());
  EXPECT_EQ(ui->GetPetUIInfoModule(ePUITT_Intimacy), nullptr);
  EXPECT_EQ(ui->GetPetUIInfoModule(ePUITT_Reinforce), nullptr);
  // Drops the entries made by opening, so the comparison below sees the tap alone.
  log.clear();
  // A tap shows the same tab again: close then open, and the tab type stays.
  ui->GetPetTabContainer()->ShowTabInfo(ePUITT_Degree);
  EXPECT_EQ(log, (std::vector<std::string>{"degree.close", "degree.open"}));
  ui->GetPetTabContainer()->ShowTabInfo(ePUITT_BaseInfo);
  // A tap on the bar changes the module that is shown but not the screen's tab type, which still
  // names the tab the screen was opened on.
  EXPECT_EQ(ui->GetTabType(), ePUITT_Degree);
  log.clear();
  ui->SetVisible(false, false);
  clock.Step(0.1f);
  // The screen's close only clears the degree module. Its own close call belongs to the earlier
  // switch to base info, before the log was emptied.
  EXPECT_EQ(log, (std::vector<std::string>{"degree.clear"}));
  // Closing moves the current tab type to the last one and sets the current one back to base info.
  // The restore path relies on the saved value.
  EXPECT_EQ(ui->GetLastTabType(), ePUITT_Degree);
  EXPECT_EQ(ui->GetTabType(), ePUITT_BaseInfo);
}

TEST_F(PetNewUITest, AScreenClosingAboveRestoresTheLastPetAndTabWhileAPlainOpenDoesNot) {
  Team({{1, Pet(11)}, {2, Pet(12)}});
  ui->ShowUIByTabType(ePUITT_Degree);
  for (int i = 0; i < 5; ++i) clock.Step(0.1f);
  ui->SelectPetInfo(ePCT_TeamContainer, 2);
  const auto& stack = UIContextMgr::Instance().GetContextList();
  ASSERT_FALSE(stack.empty());
  // Copied out before the screen is hidden, because the list is held by reference and hiding may
  // change it. A reference to the entry could dangle by the time it is called.
  const std::function<void()> restore = stack.back().openUIAction;
  ui->SetVisible(false, false);
  for (int i = 0; i < 5; ++i) clock.Step(0.1f);
  // The screen above closed: the restore flag keeps the last pet and tab through the pre-open.
  restore();
  for (int i = 0; i < 5; ++i) clock.Step(0.1f);
  EXPECT_EQ(Selected(), 12u);
  EXPECT_EQ(ui->GetTabType(), ePUITT_Degree);
  EXPECT_TRUE(ui->GetPetUIInfoModule(ePUITT_Degree)->IsVisible());
  ui->SetVisible(false, false);
  for (int i = 0; i < 5; ++i) clock.Step(0.1f);
  // The same steps without the restore action: the saved pet 12 and the degree tab are ignored,
  // and the defaults, slot 1 and base info, come back.
  Open();
  EXPECT_EQ(Selected(), 11u);
  EXPECT_EQ(ui->GetTabType(), ePUITT_BaseInfo);
}

// The pets are chosen so that each attempt stops at a different check. The first attempt uses the
// pet at level 9, which would also fail on level, so the hint "Not open" shows that the function
// check comes before the level check.
TEST_F(PetNewUITest, ResetChecksRunInOrderAndOnlyThenAskForThePreview) {
  pb::MsgPetInfo locked = Pet(12, false, 20);
  locked.set_islock(true);
  Team({{1, Pet(11, false, 9)}, {2, locked}, {3, Pet(13, false, 10)}});
  Open();
  PetMainInfoContainer* panel = ui->GetMainInfoContainer();
  SentTypes();
  panel->OnReset();  // function 61 locked, and no unlock row
  functions->open = {eFunctionTokenType::eFTT_PetReset};
  ui->SelectPetInfo(ePCT_TeamContainer, 2);
  panel->OnReset();
  ui->SelectPetInfo(ePCT_TeamContainer, 1);
  panel->OnReset();  // one below the level constant
  EXPECT_EQ(hints->shown, (std::vector<std::string>{"Not open", "Locked", "Level 10 needed"}));
  EXPECT_TRUE(SentTypes().empty());
  // Exactly the needed level passes, so the check refuses only levels below it. The lock request
  // follows to show that both buttons send for a team pet.
  ui->SelectPetInfo(ePCT_TeamContainer, 3);
  panel->OnReset();
  panel->OnLock();
  EXPECT_EQ(SentTypes(), (std::vector<std::uint32_t>{MSG_PET_RESETINFO_REQ, MSG_PET_LOCK_REQ}));
}

TEST_F(PetNewUITest, RenameIsCheckedBeforeItIsSentAndTheModelIsRebuiltOnlyForANewPetOrSpecies) {
  Team({{1, Pet(11)}});
  Open();
  PetMainInfoContainer* panel = ui->GetMainInfoContainer();
  PetMainInfoRenameContainer* box = panel->GetRenameContainer();
  ASSERT_NE(box, nullptr);
  SentTypes();
  // With three bytes to a character, a limit of ten wrongly counted in bytes would refuse the
  // accepted name below: ten characters are 30 bytes, eleven are 33.
  const std::string kana = "\xE3\x81\x82";  // three bytes
  for (const std::string& name : {std::string(), [&] { std::string s; for (int i = 0; i < 11; ++i) s += kana; return s; }(),
                                  std::string("a/b")}) {
    // The name goes in through the input and the button's own click event, so the test also covers
    // the wiring between them and the check.
    box->GetNameInput()->SetValue(name);
    EngineExtends::FindChildWithPath(ui->GetParentGO(), "PetMainContainer/NameContainer/CertainButton")
        ->GetComponent<engine::UIButton>()->onClick.Invoke();
  }
  EXPECT_EQ(hints->shown, (std::vector<std::string>{"Empty", "Too long", "Forbidden"}));
  EXPECT_TRUE(SentTypes().empty());
  std::string ten;
  for (int i = 0; i < 10; ++i) ten += kana;
  box->GetNameInput()->SetValue(ten);
  EngineExtends::FindChildWithPath(ui->GetParentGO(), "PetMainContainer/NameContainer/CertainButton")
      ->GetComponent<engine::UIButton>()->onClick.Invoke();
  const auto sent = TakeSent();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(Parse<pb::MsgPetChangeNameReq>(sent[0]).changename(), ten);

  // The count is taken after opening, so only later builds matter. A level change under the same
  // id and species must leave it alone, because a rebuild on each sync would reload the model for
  // nothing.
  const std::uint32_t builds = panel->GetModelBuildCount();
  pb::MsgPetInfo levelled = Pet(11, false, 6);
  Team({{1, levelled}});
  EXPECT_EQ(panel->GetModelBuildCount(), builds);
  levelled.set_petcfgid(2);  // evolved: same id, new species
  Team({{1, levelled}});
  EXPECT_EQ(panel->GetModelBuildCount(), builds + 1);
}

TEST_F(PetNewUITest, InAGymTheRuneTabIsRefusedAndTheShownTabStays) {
  auto gym = std::make_shared<SceneConfig>();
  gym->ID = 501;
  gym->RegionType = eRegionLogicType::eRLT_Gym;
  SceneConfigMgr::Instance().config.Add(501, gym);
  Messages("PetUI_InGym_NoUseRune\tNo runes here\nPetUI_InGym_NoMergePet\tNo merging here\n");
  WalkMgr::Instance().Init();
  ReceiveSceneChange(501, {0, 0, 0});
  // Stops the test if the scene change was not picked up, since the refusals below mean nothing
  // outside a gym.
  ASSERT_TRUE(WalkMgr::Instance().IsInSceneType(eRegionLogicType::eRLT_Gym));
  Team({{1, Pet(11)}});
  ui->ShowUIByTabType(ePUITT_Degree);
  for (int i = 0; i < 5; ++i) clock.Step(0.1f);
  log.clear();
  PetTabContainer* tabs = ui->GetPetTabContainer();
  tabs->ShowTabInfo(ePUITT_Rune);
  tabs->ShowTabInfo(ePUITT_Reinforce);
  EXPECT_EQ(hints->shown, (std::vector<std::string>{"No runes here", "No merging here"}));
  // A refused tap must stop before the shown module is closed; a close entry here would mean the
  // player was left with an empty tab.
  EXPECT_TRUE(log.empty());
  EXPECT_TRUE(tabs->GetPetTabWidget(ePUITT_Degree)->IsSelected());
  EXPECT_FALSE(tabs->GetPetTabWidget(ePUITT_Rune)->IsSelected());
  EXPECT_TRUE(ui->GetPetUIInfoModule(ePUITT_Degree)->IsVisible());
  WalkMgr::Instance().Release();
}

TEST_F(PetNewUITest, AnEggShowsItsCountdownAndNothingToLockOrRenameAndFollowStopsForTheFollower) {
  pb::MsgPetInfo egg = Pet(11, true);
  egg.set_hatchpeteggseconds(90);
  Team({{1, egg}, {2, Pet(12)}});
  Open();
  // Selected by hand, because opening skips the egg in slot 1 and lands on slot 2.
  ui->SelectPetInfo(ePCT_TeamContainer, 1);
  engine::GameObject* panel = EngineExtends::FindChildWithPath(ui->GetParentGO(), "PetMainContainer");
  // Reads the object's own flag, so a hidden parent does not affect the answer.
  const auto active = [panel](const char* path) { return EngineExtends::FindChildWithPath(panel, path)->activeSelf(); };
  EXPECT_TRUE(active("PetEggTimeContainer"));
  EXPECT_FALSE(active("NewLockButton"));
  EXPECT_FALSE(active("NameLabel/NewButton"));
  EXPECT_EQ(ui->GetMainInfoContainer()->GetPetInfo()->petobjid(), 11u);
  SentTypes();
  ui->GetMainInfoContainer()->OnLock();  // an egg's panel holds no position
  EXPECT_TRUE(SentTypes().empty());

  pb::MsgFollowPetInfoSync follow;
  follow.set_petid(12);
  Receive(MSG_FOLLOWPET_INFO_SYNC, follow);
  // Selecting again after the follow sync redraws the panel for pet 12, which is now the follower
  // and gets the check mark.
  ui->SelectPetInfo(ePCT_TeamContainer, 2);
  EXPECT_FALSE(active("PetEggTimeContainer"));
  EXPECT_TRUE(active("FollowBtn/CheckMark"));
  ui->GetMainInfoContainer()->OnFollow();
  const auto sent = TakeSent();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].type, MSG_FOLLOWPET_CHANGEPET_REQ);
  // Pressing follow on the pet that already follows asks for pet 0, which stands for no follower.
  EXPECT_EQ(Parse<pb::MsgFollowPetInfoChangePetReq>(sent[0]).petid(), 0u);
}

// Compares a pet that has a nature row with one that has none. The second pet is shown after the
// first, so an empty label proves that the old value was removed and not merely never written.
TEST_F(PetNewUITest, TheBaseInfoTabShowsStatsColouredByTheNatureAndStopsWithoutANatureRow) {
  ConfigUtility::FilleConfig<ePetAbilityType, PetAbilityConfig>("n\nID\tName\tDescribe\tFightPower\n0\tPlain\t-\t0\n",
                                                                PetAbilityConfigMgr::Instance().config, "PetAbility");
  pb::MsgPetInfo bold = Pet(11);
  bold.set_characterstictype(1);  // raises attack, lowers speed
  bold.set_friendship(102);
  pb::MsgPetInfo unknown = Pet(12);
  unknown.set_characterstictype(77);
  Team({{1, bold}, {2, unknown}});
  Open();
  engine::GameObject* tab = EngineExtends::FindChildWithPath(ui->GetParentGO(), "PetContainer/PetInfoContainer");
  const auto label = [tab](const std::string& path) { return EngineExtends::GetChildControl<engine::UILabel>(tab, path); };
  EXPECT_EQ(label("ValueContainer/AttrTitleLabel2/NumberLabel")->color, PetNewBaseInfoModule::GetStatColors(2, 2, 6).value);
  EXPECT_EQ(label("ValueContainer/AttrTitleLabel6/NumberLabel")->color, PetNewBaseInfoModule::GetStatColors(6, 2, 6).value);
  EXPECT_EQ(label("ValueContainer/AttrTitleLabel1/NumberLabel")->color, engine::Color::black());
  EXPECT_EQ(label("SpeciesButton/CharacterLabel")->text(), std::to_string(PetConfigMgr::Instance().GetConfig(1)->GetSumValue(ePetType::ePT_Normal)));
  EXPECT_EQ(label("FSContainer/FriendshipLabel")->text(), "102/255");
  // Friendship 102 gives two hearts at 51 points each, and the label moves 30 units for each heart
  // from -195: -195 + 2 * 30 = -135.
  EXPECT_FLOAT_EQ(label("FSContainer/FriendshipLabel")->transform()->localPosition().x, -135.0f);
  const std::string hp = label("HpWidget/HpProgressBar/NumberLabel")->text();
  EXPECT_NE(hp, "0");

  ui->SelectPetInfo(ePCT_TeamContainer, 2);
  EXPECT_EQ(label("HpWidget/HpProgressBar/NumberLabel")->text().empty(), false);
  EXPECT_EQ(label("FSContainer/FriendshipLabel")->text(), "0/255");
  // The refresh stops at the missing nature row: the HP label still has text, but the stat and
  // species labels stay blank and no longer show the numbers of pet 11.
  EXPECT_EQ(label("ValueContainer/AttrTitleLabel2/NumberLabel")->text(), "");
  EXPECT_EQ(label("SpeciesButton/CharacterLabel")->text(), "");
}

TEST(PetNewBaseInfoModuleRules, HeartsAndTheirLabelFollowFriendshipClampedToFive) {
  struct Case {
    std::uint32_t friendship, hearts;
    float x;
  };
  // The pairs sit on the edges: 50 is still no heart and 51 is the first. 9999 would give 196
  // hearts by division and is held at 5, so the label never runs past -45.
  for (const Case& c : {Case{0, 0, -195}, Case{50, 0, -195}, Case{51, 1, -165}, Case{255, 5, -45}, Case{9999, 5, -45}}) {
    const std::uint32_t n = PetNewBaseInfoModule::HeartCount(c.friendship);
    EXPECT_EQ(n, c.hearts) << c.friendship;
    EXPECT_FLOAT_EQ(PetNewBaseInfoModule::FriendshipLabelX(n), c.x) << c.friendship;
  }
}

TEST(PetNewBaseInfoModuleRules, StatColoursFollowTheCharacteristicRaisedWinning) {
  // The stat is both raised and lowered here, and the raised colours are expected, so the raised
  // check has to come first.
  const auto raised = PetNewBaseInfoModule::GetStatColors(3, 3, 3);
  EXPECT_NEAR(raised.value.g, 133.0f / 255.0f, 1e-6);
  EXPECT_NEAR(raised.title.r, 219.0f / 255.0f, 1e-6);
  const auto lowered = PetNewBaseInfoModule::GetStatColors(6, 2, 6);
  EXPECT_NEAR(lowered.value.b, 1.0f, 1e-6);
  EXPECT_NEAR(lowered.title.g, 115.0f / 255.0f, 1e-6);
  // Zero names no stat, so a pet without a raised or lowered stat gets black throughout.
  const auto plain = PetNewBaseInfoModule::GetStatColors(1, 0, 0);
  EXPECT_EQ(plain.value, engine::Color::black());
}

TEST_F(PetNewUITest, TheResetGridListsItemsGoldRunesInNameOrderAndTheExactPriceSends) {
  Team({{1, Pet(11, false, 20)}});
  pb::MsgPetResetInfoRes preview;
  preview.mutable_petposinfo()->set_container(1);
  preview.mutable_petposinfo()->set_posindex(1);
  preview.set_costdiamond(100);
  for (std::uint32_t id : {70101u, 70102u}) {
    auto* item = preview.add_iteminfo();
    item->set_itemid(id);
    item->set_itemnumber(2);
  }
  preview.set_getgold(500);
  preview.add_runedata()->set_runeid("r1");
  PetResetUI* reset = PetResetUI::Instance();
  reset->Show(&preview);
  clock.Step(0.1f);
  std::vector<std::string> cells;
  engine::GameObject* grid = reset->GetItemGrid()->GetUIGrid()->gameObject();
  // Only active children count, as a grid may hold cells that are not in use. The padded numbers
  // in front keep name order equal to list order; without padding, 10 would sort before 2.
  for (engine::Transform* t : grid->transform()->children()) {
    engine::GameObject* child = t->gameObject();
    if (child->activeSelf()) cells.push_back(child->name() + " " + reset->GetItemGrid()->GetValueByGameObject(child)->GetShown());
  }
  EXPECT_EQ(cells, (std::vector<std::string>{"00000 item 70101 x2", "00001 item 70102 x2", "00002 gold x500", "00003 rune r1"}));
  EXPECT_EQ(reset->GetCostDiamondLabel()->text(), "100");

  // The screen hides before the box; too few diamonds after a yes send nothing; exactly enough sends.
  for (const std::uint64_t diamonds : {99u, 100u}) {
    SentTypes();
    holdings->diamonds = diamonds;
    // Shown again in each round, because confirming hides the screen.
    reset->Show(&preview);
    reset->OnConfirm();
    for (int i = 0; i < 5; ++i) clock.Step(0.1f);
    EXPECT_FALSE(reset->IsVisible());
    ASSERT_TRUE(engine::UIDriver::Click("UI Root/MessageBoxUI/YesButton")) << diamonds;
    for (int i = 0; i < 5; ++i) clock.Step(0.1f);
    const auto sent = SentTypes();
    EXPECT_EQ(sent, diamonds < 100 ? std::vector<std::uint32_t>{} : std::vector<std::uint32_t>{MSG_PET_RESET_REQ});
  }
  EXPECT_EQ(hints->shown, (std::vector<std::string>{"Too few diamonds"}));
}

}  // namespace

namespace {

TEST_F(PetNewUITest, TheDexButtonFollowsTheDexUnlockThroughSelections) {
  Team({{1, Pet(11)}, {2, Pet(12)}});
  engine::GameObject* button = EngineExtends::FindChildWithPath(ui->GetParentGO(), "PetDexButton");
  ASSERT_NE(button, nullptr);
  Open();
  EXPECT_FALSE(button->activeSelf());
  ui->SetVisible(false, false);
  clock.Step(0.1f);
  // The unlock happens while the screen is closed, and the next opening picks it up. The selection
  // after that checks that a refresh for another pet does not hide the button again.
  functions->open.insert(eFunctionTokenType::eFTT_PetDex);
  Open();
  EXPECT_TRUE(button->activeSelf());
  ui->SelectPetInfo(ePCT_TeamContainer, 2);
  EXPECT_TRUE(button->activeSelf());
}

// The main screen's pet icon follows the team's red points even while the screen is closed: the
// bag's syncs always recompute them, a rune's change only while the screen is open, and the
// re-skinned edition shows none.
TEST_F(PetNewUITest, TheRedPointsFollowTheTeamOnItemAndRuneSyncsAndStayOffInTheReskinnedEdition) {
  auto degree = std::make_shared<Degree>();
  PetPorts::Instance().degree = degree;
  std::vector<bool> icon;
  PetScreenPorts::Instance().setComputerRedPoint = [&icon](bool red) { icon.push_back(red); };
  PetTabWidget* degreeTab = ui->GetPetTabContainer()->GetPetTabWidget(ePUITT_Degree);
  ASSERT_NE(degreeTab, nullptr);
  ASSERT_NE(degreeModule, nullptr);
  Team({{1, Pet(11)}});
  // The team sync alone already reports to the icon, before the screen has been opened once.
  ASSERT_FALSE(icon.empty());
  EXPECT_FALSE(icon.back());
  // Both the port's answer and the module's own flag are raised, so the icon and the tab sprite
  // are both expected to light up on the next sync.
  degree->can = true;
  degreeModule->red = true;
  PetScreenPorts::Instance().OnItemSyncAction.Invoke();
  EXPECT_TRUE(icon.back());
  EXPECT_TRUE(ui->IsHaveRedPoint());
  EXPECT_TRUE(degreeTab->IsHaveRedSprite());
  // Closed: a rune's change is not heard.
  degree->can = false;
  RuneMgr::Instance().OnRuneUpdateAction.Invoke(1);
  // The port now says no, but the icon keeps its last reported value because nothing was
  // recomputed.
  EXPECT_TRUE(icon.back());
  Open();
  degreeModule->red = false;
  RuneMgr::Instance().OnRuneUpdateAction.Invoke(1);
  EXPECT_FALSE(icon.back());
  EXPECT_FALSE(degreeTab->IsHaveRedSprite());
  // The pet has something to do again, so the flag would turn on with this sync if the edition did
  // not hold it off.
  degree->can = true;
  UIFrameworkHooks::Instance().isVaskLaunchRunning = [] { return true; };
  const std::size_t calls = icon.size();
  PetScreenPorts::Instance().OnItemSyncAction.Invoke();
  EXPECT_FALSE(ui->IsHaveRedPoint());
  // The flag is off and the icon's callback is not even called, so the number of reports stays the
  // same.
  EXPECT_EQ(icon.size(), calls);
}

// The skill tab's two buttons act for a team pet shown on this screen only.
TEST_F(PetNewUITest, TheSkillTabButtonsActOnlyForATeamPetShownHere) {
  int machines = 0;
  PetScreenPorts::Instance().showSkillMachine = [&] { ++machines; };
  // This row holds the reminder that the recall button shows while its function is closed.
  FunctionUnlockConfigMgr::Instance().config.Set(38, [] {
    auto row = std::make_shared<FunctionUnlockConfig>();
    row->Function = 38;
    row->UnlockReminder = "Later";
    return row;
  }());
  engine::GameObject* tab = engine::GameObject::Create("SkillContainer");
  for (const char* name : {"SkillMachineButton", "SkillRecallButton"}) {
    engine::GameObject* button = engine::GameObject::Create(name, tab);
    button->AddComponent<engine::UIButton>();
  }
  // Made by hand on an object with just the two buttons, outside the screen's own modules. It
  // still acts on the selection of the one PetNewUI, which is why selecting there changes what its
  // buttons do.
  PetSkillInfoModule module(tab, false);
  Team({{1, Pet(11)}});
  Bag({{1, Pet(21)}});
  ui->SelectPetInfo(ePCT_BagContainer, 1);
  module.OnClickSkillMachineButton();
  module.OnClickSkillRecallButton();
  // For a storage pet both buttons do nothing at all, not even a hint, although the recall
  // function is closed as well.
  EXPECT_EQ(machines, 0);
  EXPECT_TRUE(hints->shown.empty());
  ui->SelectPetInfo(ePCT_TeamContainer, 1);
  module.OnClickSkillMachineButton();
  module.OnClickSkillRecallButton();
  EXPECT_EQ(machines, 1);
  EXPECT_EQ(hints->shown, std::vector<std::string>{"Later"});
  functions->open.insert(eFunctionTokenType::eFTT_SkillRecall);
  module.OnClickSkillRecallButton();  // open: nothing bound
  EXPECT_EQ(hints->shown.size(), 1u);
  // The callback captures a local counter and the ports outlive the test, so it has to be removed
  // before the counter goes.
  PetScreenPorts::Instance().showSkillMachine = nullptr;
}

}  // namespace

namespace {

TEST_F(PetNewUITest, ClosingTellsTheQuestBookAndTheSevenDayScreenToRecomputeTheirRedPoints) {
  std::vector<std::string> told;
  PetScreenPorts::Instance().refreshQuestPetRedPoint = [&told] { told.push_back("quest"); };
  PetScreenPorts::Instance().refreshSevenDayPetRedPoint = [&told] { told.push_back("seven-day"); };
  Team({{1, Pet(11)}});
  Open();
  EXPECT_TRUE(told.empty());
  ui->SetVisible(false, false);
  // Waits up to ten steps and ends on the first report. Both entries are compared right after, so
  // the two screens have to be told within the same step, the quest book first.
  for (int i = 0; i < 10 && told.empty(); ++i) clock.Step(0.1f);
  EXPECT_EQ(told, (std::vector<std::string>{"quest", "seven-day"}));
  // Both callbacks write to a local list, so they are taken out before it goes and before TearDown
  // releases the screen.
  PetScreenPorts::Instance().refreshQuestPetRedPoint = nullptr;
  PetScreenPorts::Instance().refreshSevenDayPetRedPoint = nullptr;
}

}  // namespace
