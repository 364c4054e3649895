/*
 * Opens the player card pet screen from its template over tables filled in memory and reads back
 * label texts, active objects and the screen's own getters. The fixture adds the species, skill,
 * friendship and message rows before it takes the screen, and releases the screen before the
 * managers behind it. A test builds its pets with WithSkills, opens them through Show, which also
 * runs the clock forward, and presses tabs or icons by invoking their click handlers. Expected
 * texts and badges follow from the rows added in SetUp, so a change there moves the expectations
 * too.
 */
#include "pet/ui/player_pet_info_ui.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "config/tables/skill_config.h"
#include "config/tables/text_config.h"
#include "core/util/engine_extends.h"
#include "engine/ui/ui_button.h"
#include "login/net_screen_fixture.h"
#include "config/tables/pet_evolution_config.h"
#include "pet/manager/pet_mgr.h"
#include "pet/pet_ports.h"
#include "pet/pet_test_support.h"
#include "pet/ui/pet_screens.h"

namespace {

// Answers that no function is open, whatever type is asked, so nothing here depends on a player's
// unlock state.
struct PlayerPetInfoClosedFunctions : IPetFunctionPort {
  bool IsFunctionOpen(eFunctionTokenType) override { return false; }
};

// The screen from its template over the small pet tables: species 1 without a type, species 2
// with one, species 3 with two; skills 101 to 104; friendship level 3 tops out at 80.
class PlayerPetInfoUITest : public NetScreenFixture {
 protected:
  void SetUp() override {
    RegisterPetScreens(UIMgr::Instance());
    NetScreenFixture::SetUp();
    clock.Step(0.01f);
    pet_test::FillAll();
    // Copied from the row of species 2, so only the ID and the types differ and the original row
    // stays as it was.
    auto twoTypes = std::make_shared<PetConfig>(*PetConfigMgr::Instance().GetConfig(2));
    twoTypes->ID = 3;
    twoTypes->Type = {ePetAttributeType::ePAT_Water, ePetAttributeType::ePAT_Fire};
    PetConfigMgr::Instance().config.Set(3, twoTypes);
    // These ids match the ones WithSkills hands out, 101 for the first skill up to 104 for the
    // fourth.
    for (const std::int32_t id : {101, 102, 103, 104}) {
      auto skill = std::make_shared<SkillConfig>();
      skill->ID = id;
      skill->Name = "Skill " + std::to_string(id);
      skill->Type = ePetAttributeType::ePAT_Fire;
      SkillConfigMgr::Instance().config.Set(id, skill);
    }
    auto level = std::make_shared<PetIntimacyConfig>();
    level->IntimacyLv = 3;
    level->MaxValue = 80;
    PetIntimacyConfigMgr::Instance().config.Set(3, level);
    // The header line names the columns and the tabs part the cells. With this row a pet of level
    // 10 reads "Lv.10".
    ConfigUtility::FilleConfig<std::string, MessageConfig>("n\nId\tMessage\nPlayerChangeLvUI_LevelFormat\tLv.{0}\n",
                                                          MessageConfigMgr::Instance().config, "Message");
    PetPorts::Instance().functions = std::make_shared<PlayerPetInfoClosedFunctions>();
    TimeMgr::Instance().Init();
    PetMgr::Instance().Init();
    ui = PlayerPetInfoUI::Instance();
    ASSERT_NE(ui, nullptr);
    ui->CheckLoadResource();
    ui->Init();
  }
  // Goes backwards through SetUp: the screen lets go first, while the pet manager and the base
  // fixture still stand.
  void TearDown() override {
    ui->Release();
    PetMgr::Instance().Release();
    NetScreenFixture::TearDown();
  }
  // Skill positions count from 1 and ids from 101, so three skills give 101, 102 and 103. Keep the
  // count at 4 or below to stay within the rows SetUp adds.
  static pb::MsgPetInfo WithSkills(std::uint64_t id, std::uint32_t species, int skills) {
    pb::MsgPetInfo pet = pet_test::Pet(id, species);
    for (int i = 0; i < skills; ++i) {
      auto* skill = pet.add_skillinfo();
      skill->set_skillindex(static_cast<std::uint32_t>(i + 1));
      skill->set_skillid(static_cast<std::uint32_t>(101 + i));
    }
    return pet;
  }
  // Five steps of 0.1 move the clock by half a second after the call, so what the opening does
  // over time has run before a test looks.
  void Show(const std::vector<pb::MsgPetInfo>& pets, std::int32_t index) {
    ui->ShowUI(pets, index);
    for (int i = 0; i < 5; ++i) clock.Step(0.1f);
  }
  engine::GameObject* Child(const std::string& path) const { return EngineExtends::FindChildWithPath(ui->GetParentGO(), path); }
  // A missing path gives false just like a hidden object, and an active object under a hidden
  // parent counts as hidden too.
  bool Shown(const std::string& path) const {
    const engine::GameObject* go = Child(path);
    return go != nullptr && go->activeInHierarchy();
  }
  std::string Text(const std::string& path) const {
    auto* label = EngineExtends::GetChildControl<engine::UILabel>(ui->GetParentGO(), path);
    return label != nullptr ? label->text() : "<none>";
  }
  // Runs the handler at once, without a clock step. A failed ASSERT leaves only this helper, not
  // the calling test.
  void Tab(int k) {
    engine::GameObject* go = Child("TabContainer/TabButton" + std::to_string(k));
    ASSERT_NE(go, nullptr);
    go->GetComponent<engine::UIButton>()->onClick.Invoke();
  }

  PlayerPetInfoUI* ui = nullptr;
};

constexpr const char* kPlayerPetInfoBody = "RightContainer/PetInfoContainer";
constexpr const char* kPlayerPetDetailBody = "RightContainer/PetDetailInfoContainer";
// Ends in a slash, unlike the two body paths, so label names are appended to it directly.
constexpr const char* kPlayerPetFriendship = "RightContainer/PetDetailInfoContainer/CultivateContainer/InformationContainer/FriendshipContainer/";

TEST_F(PlayerPetInfoUITest, AnEmptyListOpensNothingAndAPositionPastTheListIsKeptWithinIt) {
  ui->ShowUI({}, 0);
  EXPECT_FALSE(ui->IsVisible());
  Show({WithSkills(11, 1, 1), WithSkills(12, 2, 1)}, 5);
  EXPECT_TRUE(ui->IsVisible());
  // Position 5 in a list of two becomes 1, the last index.
  EXPECT_EQ(ui->GetSelectIndex(), 1);
  ASSERT_NE(ui->GetIcon(1), nullptr);
  EXPECT_TRUE(ui->GetIcon(1)->IsSelected());
  EXPECT_FALSE(ui->GetIcon(0)->IsSelected());
  // A shorter list later hides the icons past it.
  Show({WithSkills(13, 1, 1)}, -2);
  // The second list is shown without closing the screen first; -2 is raised to 0.
  EXPECT_EQ(ui->GetSelectIndex(), 0);
  EXPECT_FALSE(Shown("LeftContainer/PetContainer/ScrollView/Grid/PetButton2"));
}

TEST_F(PlayerPetInfoUITest, TheInformationTabShowsTypesLevelAndTheSkillsThePetHas) {
  struct Case {
    std::uint32_t species;
    int skills;
    bool secondBadge;
  };
  // The order matters: the pet without skills comes last, after one that filled all four labels,
  // so a label left over from an earlier pet would be caught.
  for (const Case c : {Case{2, 3, false}, Case{3, 4, true}, Case{1, 0, false}}) {
    SCOPED_TRACE(c.species);
    Show({WithSkills(20 + c.species, c.species, c.skills)}, 0);
    EXPECT_TRUE(Shown(kPlayerPetInfoBody));
    EXPECT_FALSE(Shown(kPlayerPetDetailBody));
    EXPECT_EQ(Text(std::string(kPlayerPetInfoBody) + "/LvLabel/NumberLabel"), "Lv.10");
    EXPECT_EQ(Shown(std::string(kPlayerPetInfoBody) + "/AttrContainer/AttrSprite2"), c.secondBadge);
    for (int i = 1; i <= 4; ++i) {
      const std::string skill = std::string(kPlayerPetInfoBody) + "/InformationContainer/SkillContainer/SkillNameLabel" + std::to_string(i);
      EXPECT_EQ(Shown(skill), i <= c.skills) << i;
      // A hidden label's text is not compared, only that it is hidden.
      if (i <= c.skills) {
        EXPECT_EQ(Text(skill), "Skill " + std::to_string(100 + i));
      }
    }
    // Closes the screen and lets the clock run, so the next case goes through a new opening.
    ui->SetVisible(false, false);
    for (int i = 0; i < 5; ++i) clock.Step(0.1f);
  }
}

TEST_F(PlayerPetInfoUITest, TheDetailTabMarksAFriendshipValueAtTheLevelsMaximumAndLeavesMissingOnesEmpty) {
  pb::MsgPetInfo full = WithSkills(31, 1, 1);
  full.set_intimacylv(3);
  // The indexed setter overwrites entries that must already exist, so the base pet has to carry
  // six values. The first gets 80, the maximum of level 3, the others 79, one below it.
  for (int i = 0; i < 6; ++i) full.set_intimacyattrvalue(i, i == 0 ? 80u : 79u);
  pb::MsgPetInfo shortList = WithSkills(32, 2, 1);
  shortList.set_intimacylv(3);
  // Leaves a list of one value, so the second label has no entry to read.
  shortList.clear_intimacyattrvalue();
  shortList.add_intimacyattrvalue(12);
  Show({full, shortList}, 0);
  Tab(2);
  EXPECT_TRUE(Shown(kPlayerPetDetailBody));
  EXPECT_FALSE(Shown(kPlayerPetInfoBody));
  EXPECT_EQ(Text(std::string(kPlayerPetFriendship) + "AttrLabel1/ValueLabel"), "80(MAX)");
  EXPECT_EQ(Text(std::string(kPlayerPetFriendship) + "AttrLabel2/ValueLabel"), "79");
  // Choosing the second pet on the detail tab refreshes the detail body with it.
  engine::GameObject* second = Child("LeftContainer/PetContainer/ScrollView/Grid/PetButton2");
  ASSERT_NE(second, nullptr);
  second->GetComponent<engine::UIButton>()->onClick.Invoke();
  EXPECT_EQ(ui->GetSelectIndex(), 1);
  EXPECT_EQ(Text(std::string(kPlayerPetFriendship) + "AttrLabel1/ValueLabel"), "12");
  // This label read "79" for the first pet, so the empty text also proves that the old value was
  // removed.
  EXPECT_EQ(Text(std::string(kPlayerPetFriendship) + "AttrLabel2/ValueLabel"), "");
}

TEST_F(PlayerPetInfoUITest, AnEggIsShownSelectedWithBothBodiesAndThePetBlockCleared) {
  // The egg carries a species and two skills like a normal pet; only the egg flag sets it apart.
  pb::MsgPetInfo egg = WithSkills(41, 1, 2);
  egg.set_isegg(true);
  Show({WithSkills(40, 2, 1), egg}, 1);
  EXPECT_TRUE(ui->GetIcon(1)->IsSelected());
  PlayerPetInfoRightContainer* right = ui->GetRightContainer();
  // The value types run from 1 to 6, and each must be blank in both bodies, whichever tab is
  // showing.
  for (int k = 1; k <= 6; ++k) {
    EXPECT_EQ(right->GetInfoContainer()->GetAttrLabels(static_cast<ePetValueType>(k))->numerLabel->text(), "") << k;
    EXPECT_EQ(right->GetDetailContainer()->GetAttrLabels(static_cast<ePetValueType>(k))->numerLabel->text(), "") << k;
  }
  EXPECT_EQ(right->GetPetContainer()->GetPetInfo(), nullptr);
}

TEST_F(PlayerPetInfoUITest, RunesPastTheSixthAreNotShown) {
  pb::MsgPetInfo pet = WithSkills(51, 1, 1);
  // One rune more than the detail body has widgets for.
  for (std::uint32_t i = 1; i <= 7; ++i) pet.add_runedata()->set_runeid("rune" + std::to_string(i));
  Show({pet}, 0);
  Tab(2);
  PlayerPetDetailInfoContainer* detail = ui->GetRightContainer()->GetDetailContainer();
  for (std::size_t i = 0; i < PlayerPetDetailInfoContainer::kRunes; ++i) {
    ASSERT_NE(detail->GetRuneWidget(i), nullptr) << i;
    ASSERT_NE(detail->GetRuneWidget(i)->GetRune(), nullptr) << i;
    // The widget index counts from 0 and the rune names from 1, so widget 0 holds "rune1" and
    // widget 5 "rune6".
    EXPECT_EQ(detail->GetRuneWidget(i)->GetRune()->runeid(), "rune" + std::to_string(i + 1));
  }
  // Index 6 is past the last widget and gives null, so "rune7" has no place to appear.
  EXPECT_EQ(detail->GetRuneWidget(PlayerPetDetailInfoContainer::kRunes), nullptr);
}

}  // namespace
