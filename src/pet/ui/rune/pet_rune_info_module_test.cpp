/*
 * Drives the pet screen's rune tab from the outside: server pushes go in through Receive, clicks
 * go through UIDriver, and the results are read from widgets, hints and sent frames. The static
 * helpers for suit lines and grid fillers are checked first and need no screen. The screen tests
 * share a fixture that opens the tab with pet 7 in the team, and two derived fixtures record which
 * rune screens the bag panel and the equipped panel ask for. Configs, managers, ports and hosts
 * are singletons, so the order of setup and teardown matters. Delayed effects appear after the
 * test steps the clock.
 */
#include "pet/ui/rune/pet_rune_info_module.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "config/tables/achievement_config.h"
#include "core/services/messenger.h"
#include "core/util/engine_extends.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/ui/ui_button.h"
#include "engine/ui/ui_camera.h"
#include "engine/ui/ui_widget.h"
#include "login/net_screen_fixture.h"
#include "pet/pet_test_support.h"
#include "pet/ui/pet_new_ui.h"
#include "pet/ui/pet_screens.h"
#include "proto/msg_types.h"
#include "proto/rune.pb.h"
#include "rune/manager/rune_local_save.h"
#include "rune/manager/rune_mgr.h"
#include "rune/tools/rune_tool.h"
#include "rune/ui/rune_screen_hosts.h"
#include "ui/dialog/message_box_ui.h"

namespace {

// Hp sets of two, attack sets of four.
void FillRuneTypes() {
  // eRDT_Speed has no row here, and the suit test relies on that gap for its case of a type
  // without a row. Adding one would change what that case checks.
  ConfigUtility::FilleConfig<eRuneTypeDef, RuneTypeConfig>(
      Tsv({"Type", "SuitNumber", "SuitPercent"}, {{"eRDT_Hp", "2", "15"}, {"eRDT_Attack", "4", "35"}, {"eRDT_Defense", "2", "10"}}),
      RuneTypeConfigMgr::Instance().config, "RuneType");
}

// Builds an unlocked level 1 rune lying in no pet's group. Group id 0 and origin rarity 0 are the
// values under which the bag panel offers conversion, so tests of a worn, locked or
// non-convertible rune override the field they need.
pb::MsgRuneDataInfo Rune(const std::string& id, eRuneTypeDef type, std::uint32_t pos = 1, std::uint32_t star = 1) {
  pb::MsgRuneDataInfo rune;
  rune.set_runeid(id);
  rune.set_runetype(static_cast<std::uint32_t>(type));
  rune.set_pos(pos);
  rune.set_groupid(0);
  rune.set_star(star);
  rune.set_rarity(1);
  rune.set_lv(1);
  rune.mutable_mainstats()->set_statstype(1);
  rune.mutable_mainstats()->set_statsvalue(1.0f);
  rune.set_islock(false);
  rune.set_isdiscard(false);
  rune.set_originrarity(0);
  return rune;
}

// Keeps the order of the arguments, which matters because SuitLines orders its output by the first
// rune of each set. The elements of an initializer list are const, so each rune is copied into the
// list.
google::protobuf::RepeatedPtrField<pb::MsgRuneDataInfo> Runes(std::initializer_list<pb::MsgRuneDataInfo> runes) {
  google::protobuf::RepeatedPtrField<pb::MsgRuneDataInfo> list;
  for (const auto& r : runes) *list.Add() = r;
  return list;
}

class PetRuneSuitTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The number ending each key is the rune type's: an Hp set reads RuneTypeSuitName1 and prints
    // "Vigour +15%", a Defense set reads RuneTypeSuitName3 and prints "Bulwark +10%".
    ConfigUtility::FilleConfig<std::string, MessageConfig>("n\nId\tMessage\nRuneTypeSuitName1\tVigour\nRuneTypeSuitName2\tFury\n"
                                                           "RuneTypeSuitName3\tBulwark\n",
                                                           MessageConfigMgr::Instance().config, "Message");
    FillRuneTypes();
  }
};

TEST_F(PetRuneSuitTest, EveryFullSetGivesOneLineInTheOrderOfItsFirstRune) {
  using T = eRuneTypeDef;
  // The number of lines is the rune count divided by the set size, rounded down: three Hp runes
  // make 3 / 2 = 1 line, four make 2, and three Attack runes fall short of their set of 4. In the
  // mixed case Defense comes first because its first rune does, although its pair is completed
  // last.
  const struct {
    const char* what;
    google::protobuf::RepeatedPtrField<pb::MsgRuneDataInfo> runes;
    std::vector<std::string> lines;
  } cases[] = {
      {"three of a two-set", Runes({Rune("a", T::eRDT_Hp), Rune("b", T::eRDT_Hp), Rune("c", T::eRDT_Hp)}), {"Vigour +15%"}},
      {"four of a two-set",
       Runes({Rune("a", T::eRDT_Hp), Rune("b", T::eRDT_Hp), Rune("c", T::eRDT_Hp), Rune("d", T::eRDT_Hp)}),
       {"Vigour +15%", "Vigour +15%"}},
      {"two pairs, defence first",
       Runes({Rune("a", T::eRDT_Defense), Rune("b", T::eRDT_Hp), Rune("c", T::eRDT_Hp), Rune("d", T::eRDT_Defense)}),
       {"Bulwark +10%", "Vigour +15%"}},
      {"three of a four-set", Runes({Rune("a", T::eRDT_Attack), Rune("b", T::eRDT_Attack), Rune("c", T::eRDT_Attack)}), {}},
      {"a type without a row", Runes({Rune("a", T::eRDT_Speed), Rune("b", T::eRDT_Speed)}), {}},
      {"none", Runes({}), {}},
  };
  for (const auto& c : cases) EXPECT_EQ(PetRuneInfoModule::SuitLines(c.runes), c.lines) << c.what;
}

TEST(PetRuneGridTest, FillersTakeTheAlternatingCountersFromTheOneTheOddCountPicks) {
  // The size is the rune count rounded up to an even number and at least 8, so 5 gives 8 and 9
  // gives 10. Two counters take turns, one from 1 and one from half the size plus 1. An odd rune
  // count starts with the upper one: 3 runes in a grid of 8 yield 5, 1, 6, 2, 7. With 9 runes in a
  // grid of 10 the upper counter starts at 6, and that is the one filler.
  const struct {
    std::size_t runes;
    std::uint32_t size;
    std::vector<std::string> names;
  } cases[] = {
      {3, 8, {"999005", "999001", "999006", "999002", "999007"}},
      {4, 8, {"999001", "999005", "999002", "999006"}},
      {5, 8, {"999005", "999001", "999006"}},
      {9, 10, {"999006"}},
      {10, 10, {}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(PetRuneInfoModule::GridSize(c.runes), c.size) << c.runes;
    EXPECT_EQ(PetRuneInfoModule::FillerNames(c.runes), c.names) << c.runes;
  }
}

TEST(RuneToolTest, ANewRuneOutranksAHigherStar) {
  // Both runes are added as new, then "old" is read and loses that state. What remains is a new
  // rune of star 2 against a seen one of star 5, so the comparison shows that newness weighs more
  // than stars.
  RuneLocalSave::Instance().AddRune("fresh");
  RuneLocalSave::Instance().AddRune("old");
  RuneLocalSave::Instance().ReadRune("old");
  EXPECT_GT(RuneTool::GetRuneSortIndex(Rune("fresh", eRuneTypeDef::eRDT_Hp, 1, 2)),
            RuneTool::GetRuneSortIndex(Rune("old", eRuneTypeDef::eRDT_Hp, 1, 5)));
  // Seen once, a rune is not new again.
  RuneLocalSave::Instance().AddRune("old");
  EXPECT_FALSE(RuneLocalSave::Instance().IsNewRune("old"));
}

// Reports the rune function as open, which the tab needs, and lets a test switch reinforcing on
// and off. Other function types count as closed. Flipping reinforceOpen notifies nobody, so a test
// calls OnSystemFunctionUpdateAction afterwards.
struct Functions : IPetFunctionPort {
  bool IsFunctionOpen(eFunctionTokenType type) override {
    return type == eFunctionTokenType::eFTT_Rune || (reinforceOpen && type == eFunctionTokenType::eFTT_RuneReinforce);
  }
  bool reinforceOpen = true;
};

// Ends in a slash so that a path relative to the tab can be appended directly.
constexpr const char* kTab = "UI Root/PetNewUI/PetContainer/RuneContainer/";

// The pet screen on its rune tab with one pet in the team.
class PetRuneInfoModuleTest : public NetScreenFixture {
 protected:
  // Screens are registered before the base fixture starts, and configs, messages and the function
  // port are in place before the managers and the screen initialise. The pet is pushed before the
  // screen is shown, so the tab opens with a pet to display.
  void SetUp() override {
    RegisterPetScreens(UIMgr::Instance());
    NetScreenFixture::SetUp();
    clock.Step(0.01f);
    pet_test::FillAll();
    FillRuneTypes();
    Messages("RuneTypeName3\tBastion\nBagRuneHandleContainer_0\tA locked rune keeps its form\n");
    PetPorts::Instance().functions = functions;
    TimeMgr::Instance().Init();
    PetMgr::Instance().Init();
    RuneMgr::Instance().Init();
    ui = PetNewUI::Instance();
    ui->CheckLoadResource();
    ui->Init();
    Receive(MSG_PET_TEAM_INFO_SYNC, pet_test::TeamSync({{1, pet_test::Pet(7, 2)}}));
    ui->SetVisible(true, false);
    // The steps give the screen time to open before the tab is switched, and one more step follows
    // the switch. The module is fetched after that.
    for (int i = 0; i < 5; ++i) clock.Step(0.1f);
    ui->ShowUIByTabType(ePUITT_Rune);
    clock.Step(0.1f);
    module = ui->GetPetUIInfoModule<PetRuneInfoModule>(ePUITT_Rune);
    ASSERT_NE(module, nullptr);
  }
  // Undoes SetUp in reverse: the screen goes first, while the managers it draws from still exist,
  // and the base fixture goes last.
  void TearDown() override {
    ui->Release();
    RuneMgr::Instance().Release();
    PetMgr::Instance().Release();
    NetScreenFixture::TearDown();
  }
  // Sends a bag push and steps once so that it takes effect. A push adds to the bag and replaces
  // the rune at an index already in use; it doesn't empty the bag first. Pushing two runes and
  // later a third therefore leaves three.
  void Bag(std::initializer_list<std::pair<std::uint32_t, pb::MsgRuneDataInfo>> entries) {
    pb::MsgRuneBagSync sync;
    for (const auto& [index, rune] : entries) {
      pb::MsgRuneBagData* entry = sync.add_bagrunedata();
      entry->set_index(index);
      *entry->mutable_runedata() = rune;
    }
    Receive(MSG_RUNE_BAG_SYNC, sync);
    clock.Step(0.1f);
  }
  // The shown cells' names in the grid's order of names.
  std::vector<std::string> Cells() {
    // Names are sorted here, so the result doesn't depend on the order in which GetValues returns
    // the cells. Runes are named from 100001 and fillers from 999001, so runes sort ahead of
    // fillers.
    std::vector<std::string> names;
    for (RuneBagItemWidget* item : module->GetRuneGrid()->GetValues()) names.push_back(item->GetGameObject()->name());
    std::sort(names.begin(), names.end());
    return names;
  }

  PetNewUI* ui = nullptr;
  PetRuneInfoModule* module = nullptr;
  std::shared_ptr<Functions> functions = std::make_shared<Functions>();
};

TEST_F(PetRuneInfoModuleTest, TheGridSortsTheTypesRunesBeforeItsFillersAndKeepsToTheTypeButtonsUntilAskedFor) {
  using T = eRuneTypeDef;
  Bag({{1, Rune("h1", T::eRDT_Hp, 1, 5)}, {2, Rune("a1", T::eRDT_Attack)}});
  // A push while the type buttons show changes nothing in the tab; showing them again marks the
  // types holding new runes.
  EXPECT_EQ(module->GetRuneType(), T::eRDT_None);
  // With no type chosen there is no grid to refill, and the new marks are brought up to date when
  // the buttons are shown, not when the push arrives. That is why the mark is still off here and
  // on after ShowBagContainer(true).
  EXPECT_TRUE(module->GetRuneGrid()->GetValues().empty());
  EXPECT_FALSE(module->GetBagRuneButton(0)->IsNewMarkShown());
  module->ShowBagContainer(true);
  EXPECT_TRUE(module->GetBagRuneButton(0)->IsNewMarkShown());
  EXPECT_FALSE(module->GetBagRuneButton(2)->IsNewMarkShown());
  ASSERT_TRUE(engine::UIDriver::Click(std::string(kTab) + "BagContainer/ScrollView/Table/RuneWidget1/RuneButton"));
  EXPECT_EQ(module->GetRuneType(), T::eRDT_Hp);
  // One Hp rune needs seven fillers to reach 8 cells. The counters give 5, 1, 6, 2, 7, 3, 8, so
  // 999004 is the number left out.
  EXPECT_EQ(Cells(), (std::vector<std::string>{"100001", "999001", "999002", "999003", "999005", "999006", "999007", "999008"}));
  // A later push of the shown type refills the grid: the new rune of star 2 comes first.
  Bag({{3, Rune("h2", T::eRDT_Hp, 2, 2)}});
  const auto order = [this] {
    std::vector<std::pair<std::string, std::string>> cells;
    for (RuneBagItemWidget* item : module->GetRuneGrid()->GetValues()) {
      if (item->GetRune() != nullptr) cells.emplace_back(item->GetGameObject()->name(), item->GetRune()->runeid());
    }
    std::sort(cells.begin(), cells.end());
    return cells;
  };
  // Once h1 is read, h2 is the only new Hp rune, so its star 2 ranks above the star 5 of h1 and it
  // takes the name 100001. The save doesn't reorder the grid by itself, hence the explicit refill.
  RuneLocalSave::Instance().ReadRune("h1");
  module->showRuneContainer(T::eRDT_Hp, false);
  EXPECT_EQ(order(), (std::vector<std::pair<std::string, std::string>>{{"100001", "h2"}, {"100002", "h1"}}));
  // The count covers the whole bag, not the shown type: h1, a1 and h2 make 3 of the 600 places.
  EXPECT_EQ(engine::UIDriver::Find(std::string(kTab) + "BagContainer/NumberContainer/NumberLabel")->GetComponent<engine::UILabel>()->text(),
            "3/600");
}

// Follows one rune from the bag to the pet. Three numbers must not be mixed up: 4 is its bag
// index, 3 is its position counted from one, and 2 is the same slot counted from zero in the
// server's push.
TEST_F(PetRuneInfoModuleTest, EquippingSendsTheBagIndexAndThePetAndTheSyncFillsTheSlot) {
  Bag({{4, Rune("a1", eRuneTypeDef::eRDT_Attack, 3)}});
  ASSERT_TRUE(engine::UIDriver::Click(std::string(kTab) + "BagContainer/ScrollView/Table/RuneWidget2/RuneButton"));
  ASSERT_TRUE(engine::UIDriver::Click(std::string(kTab) + "RuneContainer/RuneContainer/ScrollView/Grid/100001"));
  EXPECT_TRUE(module->GetBagRuneHandleContainer()->IsVisible());
  EXPECT_FALSE(RuneLocalSave::Instance().IsNewRune("a1"));
  // Drops the frames sent so far, so that the list read after the click holds what the equip
  // button caused.
  TakeSent();
  ASSERT_TRUE(engine::UIDriver::Click(std::string(kTab) + "BagRuneHandleContainer/EquipButton"));
  std::vector<pb::MsgRuneEquipReq> sent;
  for (const SentFrame& f : TakeSent()) {
    if (f.type != MSG_RUNE_EQUIP_REQ) continue;
    sent.push_back(Parse<pb::MsgRuneEquipReq>(f));
  }
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].bagindex(), 4u);
  EXPECT_EQ(sent[0].petid(), 7u);
  // The panel remembers the position of the rune it sent, which is 3, and not the bag index 4 used
  // in the request.
  EXPECT_EQ(module->GetBagRuneHandleContainer()->LastRunePos, 3u);
  EXPECT_FALSE(module->GetBagRuneHandleContainer()->IsVisible());
  // An empty slot reports no click.
  ASSERT_TRUE(engine::UIDriver::Click(std::string(kTab) + "EquipContainer/RuneButton3"));
  EXPECT_FALSE(module->GetEquipRuneHandleContainer()->IsVisible());
  // The request alone fills no slot; this push does. It addresses the pet by its place in the
  // team, position 1 as in SetUp, and the slot by the zero-based rune position 2, which is widget
  // 3.
  pb::MsgPetRuneSync sync;
  sync.mutable_petposinfo()->set_container(1);
  sync.mutable_petposinfo()->set_posindex(1);
  sync.set_runepos(2);
  *sync.mutable_runedata() = Rune("a1", eRuneTypeDef::eRDT_Attack, 3);
  sync.mutable_runedata()->set_groupid(7);
  Receive(MSG_PET_RUNE_SYNC, sync);
  clock.Step(0.1f);
  ASSERT_NE(module->GetRuneWidget(3)->GetRune(), nullptr);
  EXPECT_EQ(module->GetRuneWidget(3)->GetRune()->runeid(), "a1");
  EXPECT_EQ(module->GetRuneWidget(1)->GetRune(), nullptr);
  // A click on the filled slot opens the equipped-rune panel over it, while the screen shows a pet.
  ASSERT_TRUE(engine::UIDriver::Click(std::string(kTab) + "EquipContainer/RuneButton3"));
  EXPECT_TRUE(module->GetEquipRuneHandleContainer()->IsVisible());
  // Refreshing without a pet leaves the rune in its slot widget, but a click can no longer open
  // the panel because there is no pet to show it for.
  module->Refresh(nullptr);
  ASSERT_NE(module->GetRuneWidget(3)->GetRune(), nullptr);
  ASSERT_TRUE(engine::UIDriver::Click(std::string(kTab) + "EquipContainer/RuneButton3"));
  EXPECT_FALSE(module->GetEquipRuneHandleContainer()->IsVisible());
}

TEST_F(PetRuneInfoModuleTest, ABagItemMarksOnlyARuneTheSaveListsAsNewUntilItIsClicked) {
  Bag({{4, Rune("a1", eRuneTypeDef::eRDT_Attack, 3)}, {5, Rune("a2", eRuneTypeDef::eRDT_Attack, 1)}});
  // Both runes arrive as new. Reading a2 before the type button is clicked means the grid is built
  // with one new rune and one seen rune.
  RuneLocalSave::Instance().ReadRune("a2");
  ASSERT_TRUE(engine::UIDriver::Click(std::string(kTab) + "BagContainer/ScrollView/Table/RuneWidget2/RuneButton"));
  std::map<std::string, RuneBagItemWidget*> items;
  for (RuneBagItemWidget* item : module->GetRuneGrid()->GetValues()) {
    // Fillers have no rune and are skipped, which leaves two entries keyed by rune id.
    if (item->GetRune() != nullptr) items[item->GetRune()->runeid()] = item;
  }
  ASSERT_EQ(items.size(), 2u);
  EXPECT_TRUE(items.at("a1")->IsNewMarkShown());
  EXPECT_FALSE(items.at("a2")->IsNewMarkShown());
  // The click has to clear both the mark on the cell and the entry in the save; otherwise the mark
  // would return at the next refill.
  items.at("a1")->OnClick();
  EXPECT_FALSE(items.at("a1")->IsNewMarkShown());
  EXPECT_FALSE(RuneLocalSave::Instance().IsNewRune("a1"));
}

// The bag-rune panel's other buttons, with the rune screens they open recorded.
class BagRuneHandleContainerTest : public PetRuneInfoModuleTest {
 protected:
  // The hooks turn each call into one line of text, so a test can compare the target screen,
  // group, index and rune id in a single string. They capture this fixture, and they are installed
  // after the base SetUp has created the module that owns the panel.
  void SetUp() override {
    PetRuneInfoModuleTest::SetUp();
    RuneScreenHosts& hosts = RuneScreenHosts::Instance();
    hosts.showReinforce = [this](std::uint64_t group, std::uint32_t index, const pb::MsgRuneDataInfo& rune) {
      opened.push_back("reinforce " + std::to_string(group) + " " + std::to_string(index) + " " + rune.runeid());
    };
    hosts.showConvertNew = [this](const pb::MsgRuneDataInfo& rune, const pb::MsgRunePosInfo& pos) {
      opened.push_back("convert " + rune.runeid() + " " + std::to_string(pos.groupid()) + " " + std::to_string(pos.slotindex()));
    };
    hosts.showConvert = [this] { opened.push_back("sale"); };
    hosts.refreshOperatorButtons = [this](engine::GameObject* go, std::uint64_t group, std::uint32_t index,
                                          const pb::MsgRuneDataInfo& rune) {
      opened.push_back("operators " + std::string(go != nullptr ? go->name() : "none") + " " + std::to_string(group) + " " +
                       std::to_string(index) + " " + rune.runeid());
    };
    panel = module->GetBagRuneHandleContainer();
  }
  // The hosts object is a singleton that outlives the fixture, and its hooks hold a pointer to the
  // fixture. Left in place, they would be called in a later test on a destroyed object.
  void TearDown() override {
    RuneScreenHosts& hosts = RuneScreenHosts::Instance();
    hosts.showReinforce = nullptr;
    hosts.showConvertNew = nullptr;
    hosts.showConvert = nullptr;
    hosts.refreshOperatorButtons = nullptr;
    PetRuneInfoModuleTest::TearDown();
  }
  // Checks activeInHierarchy, so an element counts as shown only when its parents are active too.
  // A missing element counts as not shown.
  static bool Shown(const std::string& path) {
    const engine::GameObject* go = engine::UIDriver::Find(std::string(kTab) + "BagRuneHandleContainer/" + path);
    return go != nullptr && go->activeInHierarchy();
  }
  static bool Click(const std::string& button) {
    return engine::UIDriver::Click(std::string(kTab) + "BagRuneHandleContainer/" + button);
  }

  BagRuneHandleContainer* panel = nullptr;
  std::vector<std::string> opened;
};

TEST_F(BagRuneHandleContainerTest, ConvertIsOfferedOnlyForARuneOfOriginRarityZero) {
  const struct {
    std::uint32_t originRarity;
    bool convert;
  } cases[] = {{0, true}, {1, false}, {3, false}};
  for (const auto& c : cases) {
    pb::MsgRuneDataInfo rune = Rune("r" + std::to_string(c.originRarity), eRuneTypeDef::eRDT_Hp);
    rune.set_originrarity(c.originRarity);
    // Index 6 is reused, so each round replaces the previous rune in the bag and the panel is
    // shown on the rune the bag holds there.
    Bag({{6, rune}});
    panel->ShowUI(6, rune);
    EXPECT_TRUE(panel->IsVisible());
    EXPECT_EQ(Shown("ConverButton"), c.convert) << c.originRarity;
    // A bag rune is addressed by group 0 and its bag index, here 0 and 6.
    EXPECT_EQ(opened.back(), "operators BagRuneHandleContainer 0 6 " + rune.runeid());
  }
}

TEST_F(BagRuneHandleContainerTest, TheEquipButtonSitsByTheReinforceButtonOnlyWhileReinforcingIsOpen) {
  // The second round moves the button down to y = -95 and the third brings it back to -6.5, so the
  // test covers both directions of the change.
  for (const bool open : {true, false, true}) {
    functions->reinforceOpen = open;
    module->OnSystemFunctionUpdateAction();
    const engine::GameObject* equip = engine::UIDriver::Find(std::string(kTab) + "BagRuneHandleContainer/EquipButton");
    ASSERT_NE(equip, nullptr);
    const engine::Vector3 at = equip->transform()->localPosition();
    EXPECT_FLOAT_EQ(at.x, 228.0f);
    EXPECT_FLOAT_EQ(at.y, open ? -6.5f : -95.0f) << open;
    EXPECT_FLOAT_EQ(at.z, 0.0f);
    const engine::GameObject* reinforce = engine::UIDriver::Find(std::string(kTab) + "BagRuneHandleContainer/ReinforceButton");
    ASSERT_NE(reinforce, nullptr);
    // The panel is never shown in this test, so the button's own flag is read; activeInHierarchy
    // would be false in every round.
    EXPECT_EQ(reinforce->activeSelf(), open);
  }
}

// The rune is fixed at the click, not when the delay runs out. Showing h2 on index 2 in between
// must still open the screen on h1 at index 9.
TEST_F(BagRuneHandleContainerTest, ReinforceHidesThePanelAndOpensTheScreenOnThatRuneAFifthOfASecondLater) {
  functions->reinforceOpen = true;
  module->OnSystemFunctionUpdateAction();
  const pb::MsgRuneDataInfo rune = Rune("h1", eRuneTypeDef::eRDT_Hp);
  Bag({{9, rune}});
  panel->ShowUI(9, rune);
  opened.clear();
  ASSERT_TRUE(Click("ReinforceButton"));
  EXPECT_FALSE(panel->IsVisible());
  // Another rune shown meanwhile does not change the rune the screen opens on.
  const pb::MsgRuneDataInfo other = Rune("h2", eRuneTypeDef::eRDT_Hp);
  panel->ShowUI(2, other);
  opened.clear();
  // The steps end at 0.15 s and 0.25 s, on either side of the 0.2 s delay. The further 0.5 s shows
  // that the call happens once.
  clock.Step(0.15f);
  EXPECT_TRUE(opened.empty());
  clock.Step(0.1f);
  EXPECT_EQ(opened, std::vector<std::string>{"reinforce 0 9 h1"});
  clock.Step(0.5f);
  EXPECT_EQ(opened.size(), 1u);
}

// A locked rune is refused with a hint, and the panel stays open. A free one hides the panel and
// passes on its position as group 0 and bag index 4. Sale passes no rune at all. Neither screen
// waits for the clock, unlike reinforcing.
TEST_F(BagRuneHandleContainerTest, ConvertRefusesALockedRuneAndSaleOpensTheConversionScreen) {
  pb::MsgRuneDataInfo locked = Rune("l1", eRuneTypeDef::eRDT_Attack);
  locked.set_islock(true);
  Bag({{3, locked}, {4, Rune("f1", eRuneTypeDef::eRDT_Attack)}});
  panel->ShowUI(3, locked);
  opened.clear();
  ASSERT_TRUE(Click("ConverButton"));
  EXPECT_TRUE(panel->IsVisible());
  EXPECT_TRUE(opened.empty());
  ASSERT_FALSE(hints.empty());
  EXPECT_EQ(hints.back(), "A locked rune keeps its form");

  panel->ShowUI(4, *RuneMgr::Instance().GetRuneByIndex(4));
  opened.clear();
  ASSERT_TRUE(Click("ConverButton"));
  EXPECT_FALSE(panel->IsVisible());
  EXPECT_EQ(opened, std::vector<std::string>{"convert f1 0 4"});

  panel->ShowUI(4, *RuneMgr::Instance().GetRuneByIndex(4));
  opened.clear();
  ASSERT_TRUE(Click("SaleButton"));
  EXPECT_FALSE(panel->IsVisible());
  EXPECT_EQ(opened, std::vector<std::string>{"sale"});
}

// Refresh looks the rune up again by its bag index and doesn't keep the copy given to ShowUI.
// Level 4 and origin rarity 2 therefore appear after the second push, and once index 5 is deleted
// the panel hides and holds no rune.
TEST_F(BagRuneHandleContainerTest, RefreshShowsTheRuneAsTheBagNowHoldsItAndHidesWhenItIsGone) {
  Bag({{5, Rune("d1", eRuneTypeDef::eRDT_Defense)}});
  panel->ShowUI(5, *RuneMgr::Instance().GetRuneByIndex(5));
  pb::MsgRuneDataInfo raised = Rune("d1", eRuneTypeDef::eRDT_Defense);
  raised.set_lv(4);
  raised.set_originrarity(2);
  Bag({{5, raised}});
  panel->Refresh();
  ASSERT_NE(panel->GetRune(), nullptr);
  EXPECT_EQ(panel->GetRune()->lv(), 4u);
  EXPECT_EQ(panel->GetRuneIndex(), 5u);
  EXPECT_FALSE(Shown("ConverButton"));
  pb::MsgRuneDeleteSync gone;
  gone.set_index(5);
  Receive(MSG_RUNE_DELETE_SYNC, gone);
  clock.Step(0.1f);
  panel->Refresh();
  EXPECT_FALSE(panel->IsVisible());
  EXPECT_EQ(panel->GetRune(), nullptr);
}

// The worn rune's panel addresses its lock and discard buttons at the pet and the slot index.
TEST_F(BagRuneHandleContainerTest, TheEquippedPanelsOperatorButtonsAddressThePetsSlot) {
  const pb::MsgPetInfo pet = pet_test::Pet(7, 2);
  // The slot index is 2 for a rune whose position is 3, since slots count from zero here. The
  // group is the pet's object id, 7, where a bag rune has 0.
  module->GetEquipRuneHandleContainer()->ShowUI(pet, 2, Rune("w1", eRuneTypeDef::eRDT_Hp, 3));
  ASSERT_FALSE(opened.empty());
  EXPECT_EQ(opened.back(), "operators EquipRuneHandleContainer 7 2 w1");
}

TEST_F(BagRuneHandleContainerTest, TheDetailShowsTheRunesNameAndStatsAndTellsWhenItShowsOrHides) {
  Messages("RuneNameFormat\t{0} {1} ({2})\nRuneTypeName1\tVigour\nRuneRarity1\tPlain\nRuneStatsName1\tLife\n"
           "RuneStatsName102\tFang share\nRuneStatsName6\tPace\n");
  struct States {
    std::vector<bool> seen;
    void OnVisible(bool _shown) { seen.push_back(_shown); }
  } states;
  // The listener points at a local object, so it must be removed before the test ends. Removal
  // passes a callback built from the same object and method.
  Messenger::AddListener(MsgEventType::PETNEWUI_BASERUNE_VISIBLE_STATE, Callback<bool>(&states, &States::OnVisible));
  pb::MsgRuneDataInfo rune = Rune("d1", eRuneTypeDef::eRDT_Hp, 2);
  rune.set_lv(3);
  rune.mutable_mainstats()->set_statsvalue(120.0f);
  // The two sub stats cover both formats: type 102 is printed as a percentage, "+3.5%", and type 6
  // as a plain number, "+4". With two sub stats the third label must stay hidden.
  for (const auto& [type, value] : {std::pair{102u, 3.5f}, std::pair{6u, 4.0f}}) {
    pb::MsgRuneStatsInfo* sub = rune.add_substats();
    sub->set_statstype(type);
    sub->set_statsvalue(value);
  }
  Bag({{2, rune}});
  panel->ShowUI(2, rune);
  const auto text = [](const std::string& path) {
    return engine::UIDriver::Find(std::string(kTab) + "BagRuneHandleContainer/" + path)->GetComponent<engine::UILabel>()->text();
  };
  EXPECT_EQ(text("NameLabel"), "+3 Vigour 2 (Plain)");
  EXPECT_EQ(text("MainStatsLabel"), "Life +120");
  EXPECT_EQ(text("SubStatsContainer/SubStatsLabel1"), "Fang share +3.5%");
  EXPECT_EQ(text("SubStatsContainer/SubStatsLabel2"), "Pace +4");
  EXPECT_TRUE(Shown("SubStatsContainer/SubStatsLabel2"));
  EXPECT_FALSE(Shown("SubStatsContainer/SubStatsLabel3"));
  EXPECT_FALSE(Shown("PrefixStatsLabel"));
  EXPECT_EQ(engine::UIDriver::Find(std::string(kTab) + "BagRuneHandleContainer/RuneButton/RuneSprite")
                ->GetComponent<engine::UISprite>()
                ->spriteName,
            "fuwen_bg1");
  ASSERT_TRUE(Click("CloseButton"));
  // Showing the panel reports true once and closing it reports false once. Clear comes afterwards
  // and is judged by the reset index and the hidden label.
  EXPECT_EQ(states.seen, (std::vector<bool>{true, false}));
  panel->Clear();
  EXPECT_EQ(panel->GetRuneIndex(), 0u);
  EXPECT_FALSE(Shown("SubStatsContainer/SubStatsLabel1"));
  Messenger::RemoveListener(MsgEventType::PETNEWUI_BASERUNE_VISIBLE_STATE, Callback<bool>(&states, &States::OnVisible));
}

TEST_F(PetRuneInfoModuleTest, TypeButtonsNameTheirTypeAndAClickHidesTheNewMarkWithOrWithoutAnAction) {
  const engine::GameObject* label = engine::UIDriver::Find(std::string(kTab) + "BagContainer/ScrollView/Table/RuneWidget3/RuneButton/RuneLabel");
  ASSERT_NE(label, nullptr);
  EXPECT_EQ(label->GetComponent<engine::UILabel>()->text(), "Bastion");
  BagRuneButtonWidget* button = module->GetBagRuneButton(2);
  button->SetNewMark(true);
  button->OnClick();
  EXPECT_EQ(module->GetRuneType(), eRuneTypeDef::eRDT_Defense);
  EXPECT_FALSE(button->IsNewMarkShown());

  engine::GameObject* loose = engine::GameObject::Create("LooseRuneButton");
  engine::GameObject* mark = engine::GameObject::Create("NewSprite");
  mark->transform()->SetParent(loose->transform());
  // A button built without an action must accept a click and still hide its mark. The NewSprite
  // child is attached before construction, and the mark starts hidden.
  BagRuneButtonWidget bare(loose, eRuneTypeDef::eRDT_Speed, nullptr);
  EXPECT_FALSE(bare.IsNewMarkShown());
  bare.SetNewMark(true);
  bare.OnClick();
  EXPECT_FALSE(bare.IsNewMarkShown());
  bare.SetVisible(false);
  EXPECT_FALSE(bare.IsVisible());
  engine::Destroy(loose);
}


// The equipped-rune panel of the shown pet (object id 7) wearing one rune on slot index 2.
class EquipRuneHandleContainerTest : public PetRuneInfoModuleTest {
 protected:
  // The message box type is registered before the base SetUp builds the screens, because the
  // take-off question opens it. The worn rune carries group id 7, the object id of the pet it is
  // shown on.
  void SetUp() override {
    UIMgr::Instance().RegisterUIType<MessageBoxUI>();
    PetRuneInfoModuleTest::SetUp();
    Messages("EquipRuneHandleContainer_RuneBagFull\tbag full\nEquipRuneHandleContainer_UnEquip\ttake off?\n");
    RuneScreenHosts::Instance().showReinforce = [this](std::uint64_t group, std::uint32_t index, const pb::MsgRuneDataInfo& rune) {
      opened.push_back(std::to_string(group) + " " + std::to_string(index) + " " + rune.runeid());
    };
    worn = Rune("w1", eRuneTypeDef::eRDT_Attack, 3);
    worn.set_groupid(7);
    panel = module->GetEquipRuneHandleContainer();
    pet = pet_test::Pet(7, 2);
  }
  void TearDown() override {
    RuneScreenHosts::Instance().showReinforce = nullptr;
    PetRuneInfoModuleTest::TearDown();
  }
  // A bag of n runes.
  void BagOf(std::uint32_t n) {
    pb::MsgRuneBagSync sync;
    for (std::uint32_t i = 1; i <= n; ++i) {
      pb::MsgRuneBagData* entry = sync.add_bagrunedata();
      entry->set_index(i);
      *entry->mutable_runedata() = Rune("b" + std::to_string(i), eRuneTypeDef::eRDT_Hp);
    }
    Receive(MSG_RUNE_BAG_SYNC, sync);
    clock.Step(0.1f);
  }
  std::vector<pb::MsgRuneTakeOffReq> TakeOffsSent() {
    std::vector<pb::MsgRuneTakeOffReq> out;
    for (const SentFrame& f : TakeSent()) {
      if (f.type == MSG_RUNE_TAKEOFF_REQ) out.push_back(Parse<pb::MsgRuneTakeOffReq>(f));
    }
    return out;
  }
  // Steps a few frames before looking for the box, so it has time to open, and again after the
  // answer, so its effect can be checked. It returns void because ASSERT macros require that.
  void AnswerYes() {
    clock.StepFrames(3);
    MessageBoxUI* box = MessageBoxUI::Instance();
    ASSERT_TRUE(box != nullptr && box->IsVisible());
    auto* yes = EngineExtends::GetChildControl<engine::UIButton>(box->GetParentGO(), "YesButton");
    ASSERT_NE(yes, nullptr);
    yes->onClick.Invoke();
    clock.StepFrames(3);
  }

  EquipRuneHandleContainer* panel = nullptr;
  pb::MsgPetInfo pet;
  pb::MsgRuneDataInfo worn;
  std::vector<std::string> opened;
};

TEST_F(EquipRuneHandleContainerTest, OnlySlotIndexesZeroToFiveShowThePanel) {
  // Covers both ends of the range, 0 and 5, and the first two values beyond it. Hiding the panel
  // after each round keeps the visibility of slot 5 from being mistaken for that of slot 6.
  for (const std::uint32_t slot : {0u, 2u, 5u, 6u, 7u}) {
    panel->ShowUI(pet, slot, worn);
    EXPECT_EQ(panel->IsVisible(), slot <= 5) << slot;
    EXPECT_EQ(panel->GetRune() != nullptr, slot <= 5) << slot;
    panel->SetVisible(false);
  }
}

// The limit of 600 is tested twice because the bag can change while the question is open. At 599
// there is room for the rune coming back; at 600 there isn't, and the same hint appears whether
// the refusal comes before or after the question.
TEST_F(EquipRuneHandleContainerTest, TakeOffChecksTheBagLimitBeforeAndAfterTheQuestion) {
  // 599 runes: the question, then 110003 with the pet and the slot index.
  BagOf(599);
  panel->ShowUI(pet, 2, worn);
  TakeSent();
  ASSERT_TRUE(engine::UIDriver::Click(std::string(kTab) + "EquipRuneHandleContainer/UnEquipButton"));
  AnswerYes();
  auto sent = TakeOffsSent();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].posinfo().groupid(), 7u);
  EXPECT_EQ(sent[0].posinfo().slotindex(), 2u);
  EXPECT_FALSE(panel->IsVisible());
  EXPECT_TRUE(hints.empty());

  // The bag fills while the question is open: yes is refused with the hint.
  panel->ShowUI(pet, 2, worn);
  ASSERT_TRUE(engine::UIDriver::Click(std::string(kTab) + "EquipRuneHandleContainer/UnEquipButton"));
  BagOf(600);
  AnswerYes();
  EXPECT_TRUE(TakeOffsSent().empty());
  EXPECT_EQ(hints, std::vector<std::string>{"bag full"});

  // 600 already: refused before any question.
  hints.clear();
  // Hides the earlier box first, so that the check below shows whether this click opened a new
  // one.
  MessageBoxUI::Instance()->SetVisible(false, false);
  clock.StepFrames(3);
  ASSERT_TRUE(engine::UIDriver::Click(std::string(kTab) + "EquipRuneHandleContainer/UnEquipButton"));
  clock.StepFrames(3);
  EXPECT_FALSE(MessageBoxUI::Instance()->IsVisible());
  EXPECT_EQ(hints, std::vector<std::string>{"bag full"});
  EXPECT_TRUE(TakeOffsSent().empty());
}

TEST_F(EquipRuneHandleContainerTest, ReinforceOpensTheScreenOnThePetsRuneAFifthOfASecondLater) {
  panel->ShowUI(pet, 2, worn);
  ASSERT_TRUE(engine::UIDriver::Click(std::string(kTab) + "EquipRuneHandleContainer/ReinforceButton"));
  EXPECT_FALSE(panel->IsVisible());
  // The clock reaches 0.1 s and then 0.25 s, on either side of the 0.2 s delay. The screen is
  // given the pet's id and the zero-based slot index.
  clock.Step(0.1f);
  EXPECT_TRUE(opened.empty());
  clock.Step(0.15f);
  EXPECT_EQ(opened, std::vector<std::string>{"7 2 w1"});
}

}  // namespace
