/*
 * Exercises the pet item screen from outside: each test seeds item rows and usually a bag, shows
 * the screen for a pet, steps a fake clock, then reads page labels, hints and sent requests. The
 * fixture puts pet 21 at team place 1 and routes the pet tools' hints into the same list as the
 * item hints. Presses go through the UI driver or straight to a widget, and time moves only when a
 * test steps the clock. SentUses hands over what was sent since the last look, so each check sees
 * new requests only.
 */
#include "item/ui/pet_use_item_ui.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/time/time.h"
#include "engine/ui/ui_camera.h"
#include "item/ui/item_press_ui.h"
#include "item/use/item_use_test_fixture.h"
#include "pet/math/pet_math.h"
#include "config/tables/skill_config.h"
#include "pet/pet_ports.h"
#include "pet/ui/attr/pet_base_properties_container.h"
#include "pet/ui/learn/learn_new_skill_mgr.h"
#include "ui/ui_mgr.h"

namespace {

using item_use_test::ItemUseFixture;

// The pet tools' hints join the screen's own, so a test reads one list.
class HintLog final : public IPetHintPort {
 public:
  // The list is borrowed, so it must outlive every use of this port.
  explicit HintLog(std::vector<std::string>* _out) : out(_out) {}
  void ShowHint(const std::string& text, const engine::Vector3*) override { out->push_back(text); }
  std::vector<std::string>* out;
};

class PetUseItemUITest : public ItemUseFixture {
 protected:
  void SetUp() override {
    UIMgr::Instance().RegisterUIType<PetUseItemUI>();
    ItemUseFixture::SetUp();
    Messages(
        "PetLogicTool_4\tcap\nPetLogicTool_5\t-short\nExpItemPresser_0\tpreview cap\nPetUseItemUI_1\tExperience\n"
        "ItemUseFailed_HpFull\thpfull {0}\n");
    PetPorts::Instance().hints = std::make_shared<HintLog>(&hints);
    ui = PetUseItemUI::Instance();
    ASSERT_NE(ui, nullptr);
    pet = Pet(21, "Ember");
    Team(1, pet);
  }
  // Level candies: each raises the pet `levels` levels; the player's level caps pets at 15.
  static void Candy(std::uint32_t id, std::int32_t levels, const std::string& name = "Candy") {
    Item(id, eItemType::eIT_AddPetLv, eItemUseType::eIUST_ForPet, name).Param1 = levels;
  }
  void Open(PetUseItemTypes type = PetUseItemTypes::Exp) {
    // The pet record is read anew on each opening, so a test that changes the team first opens on
    // the changed pet.
    ui->Show(PetMgr::Instance().GetTeamPetInfo(1), type);
    clock.StepFrames(3);
    // A failed ASSERT leaves this helper only; the calling test body runs on.
    ASSERT_TRUE(ui->IsVisible());
  }
  void Close() {
    ui->SetVisible(false, false);
    clock.StepFrames(3);
    ASSERT_FALSE(ui->IsVisible());
  }
  // The reference holds until the screen closes, since closing drops the widgets. An index past
  // the end throws from at().
  PetUseItemItemWidget& Widget(std::size_t i) { return *ui->GetItemContainer()->GetWidgets().at(i); }
  std::vector<std::string> ShownIds() {
    std::vector<std::string> ids;
    // A page keeps its six widgets even when it has fewer rows, so inactive ones are skipped here.
    for (const auto& w : ui->GetItemContainer()->GetWidgets()) {
      if (w->GetParentGO()->activeSelf()) ids.push_back(w->GetParentGO()->name());
    }
    return ids;
  }
  std::string Page() { return ui->GetItemContainer()->GetPageLabel()->text(); }
  bool Tap(const std::string& path) { return engine::UIDriver::Click("UI Root/PetUseItemUI/" + path); }
  std::string IconPath(std::size_t i) {
    // The widget's object is named after its item id, so the path changes with the page shown.
    return "UI Root/PetUseItemUI/ItemContainer/NewScrollView/Grid/" + Widget(i).GetParentGO()->name() + "/ItemWidget";
  }
  std::string Number(std::size_t i) { return Widget(i).GetItemWidget()->GetNumberLabel()->text(); }
  // Holds the first icon until `seconds` after the press was noticed, noting when the count moved.
  std::vector<std::pair<std::uint32_t, float>> Hold(float seconds) {
    // Only presses; the caller must call Release, because what was counted goes out on release.
    EXPECT_TRUE(engine::UIDriver::Press(IconPath(0), true));
    // One short step lets the press be noticed before the start time is taken, so the times below
    // count from the press and not from the earlier call.
    clock.Step(0.01f);
    const float start = engine::Time::realtimeSinceStartup();
    std::vector<std::pair<std::uint32_t, float>> steps;
    while (engine::Time::realtimeSinceStartup() - start < seconds) {
      // Polling in steps of 0.02 s means a change is recorded up to one step late.
      const std::uint32_t before = Widget(0).GetCurrentAddValue();
      clock.Step(0.02f);
      if (Widget(0).GetCurrentAddValue() != before) {
        steps.emplace_back(Widget(0).GetCurrentAddValue(), engine::Time::realtimeSinceStartup() - start);
      }
    }
    return steps;
  }
  void Release() { EXPECT_TRUE(engine::UIDriver::Press(IconPath(0), false)); }

  PetUseItemUI* ui = nullptr;
  pb::MsgPetInfo pet;
};

TEST_F(PetUseItemUITest, PagesOfSixKeepThePageReachedAndClampAtTheEnds) {
  // Seven candies make two pages of six. The Salve is an HP item and must not add to the count.
  for (std::uint32_t id = 7001; id <= 7007; ++id) Candy(id, 1);
  Item(1001, eItemType::eIT_HpValue, eItemUseType::eIUST_ForPet, "Salve");
  Open();
  EXPECT_EQ(Page(), "1/2");
  EXPECT_EQ(ShownIds(), (std::vector<std::string>{"7001", "7002", "7003", "7004", "7005", "7006"}));
  EXPECT_TRUE(ui->GetItemContainer()->IsPageBodyShown());
  EXPECT_EQ(ui->GetTitleLabel()->text(), "Experience");
  ASSERT_TRUE(Tap("ItemContainer/PageBody/PrevButton"));
  EXPECT_EQ(Page(), "1/2");
  ASSERT_TRUE(Tap("ItemContainer/PageBody/NextButton"));
  EXPECT_EQ(Page(), "2/2");
  EXPECT_EQ(ShownIds(), (std::vector<std::string>{"7007"}));
  // The second page shows one row, yet all six widgets remain, five of them inactive.
  EXPECT_EQ(ui->GetItemContainer()->GetWidgets().size(), 6u);
  // Calling Next directly leaves out the button, so the clamp is shown to sit in the container
  // itself.
  ui->GetItemContainer()->Next();
  EXPECT_EQ(Page(), "2/2");

  // Closing drops the widgets; the page stays, clamped to the new count.
  Close();
  EXPECT_TRUE(ui->GetItemContainer()->GetWidgets().empty());
  Open();
  EXPECT_EQ(Page(), "2/2");
  Close();
  Open(PetUseItemTypes::Hp);
  EXPECT_EQ(Page(), "1/1");
  EXPECT_EQ(ShownIds(), (std::vector<std::string>{"1001"}));
  EXPECT_FALSE(ui->GetItemContainer()->IsPageBodyShown());
  // A use type without rows shows one empty page.
  Close();
  Open(PetUseItemTypes::Friendship);
  EXPECT_EQ(Page(), "1/1");
  EXPECT_TRUE(ShownIds().empty());
}

TEST_F(PetUseItemUITest, HoldingCountsOnRealTimeUntilTheBagRunsOutAndReleaseSendsTheCount) {
  Candy(7001, 1, "Candy");
  Bag({{7001, 3}});
  Open();
  // The window reaches past the fourth step, which adds nothing but gives the hint checked below.
  const auto steps = Hold(2.3f);
  ASSERT_EQ(steps.size(), 3u);
  // The gaps shrink from 1.2 s to 0.5 s to 0.3 s. The tolerance of 0.03 s leaves room for one
  // polling step.
  const float expected[] = {1.2f, 1.7f, 2.0f};
  for (std::size_t i = 0; i < 3; ++i) {
    EXPECT_EQ(steps[i].first, i + 1);
    EXPECT_NEAR(steps[i].second, expected[i], 0.03f) << i;
  }
  // The icon counts down ahead of the preview; the fourth step finds the bag empty.
  EXPECT_EQ(Number(0), "x0");
  EXPECT_EQ(hints, (std::vector<std::string>{"Candy-short"}));
  EXPECT_TRUE(Widget(0).IsLock());
  Release();
  // The fields begin with item id, count, container and place: three of 7001 for team container 1,
  // place 1.
  EXPECT_EQ(SentUses(), (std::vector<std::string>{"7001 3 1 1 0"}));

  // The lock holds the next press for 5 s of game time, then counting starts from zero again.
  EXPECT_TRUE(Hold(1.5f).empty());
  Release();
  // The blocked hold took 1.5 s, so 4 s more makes 5.5 s, past the 5 s lock.
  clock.StepSeconds(4.0f);
  EXPECT_FALSE(Widget(0).IsLock());
  // Long enough for the count at 1.2 s and too short for the one at 1.7 s.
  EXPECT_EQ(Hold(1.3f).size(), 1u);
}

TEST_F(PetUseItemUITest, ThePreviewCapStopsCountingAndReleaseSendsWhatReachedIt) {
  Candy(7001, 2);
  // Nine candies are held so that the level cap, not an empty bag, has to end the counting.
  Bag({{7001, 9}});
  Open();
  // Levels 10, 12, 14, then the preview of the third candy reaches the cap of 15.
  const auto steps = Hold(3.0f);
  ASSERT_EQ(steps.size(), 3u);
  EXPECT_EQ(hints, (std::vector<std::string>{"preview cap"}));
  EXPECT_EQ(ui->GetPetContainer()->GetPropertiesContainer()->GetLevelLabel()->text(), "Lv.15");
  Release();
  // The third candy would lead to level 16 and is cut to 15, but it still counts and is sent.
  EXPECT_EQ(SentUses(), (std::vector<std::string>{"7001 3 1 1 0"}));
}

TEST_F(PetUseItemUITest, TapsUseOneAfterTheirChecks) {
  Candy(7001, 1);
  Item(1001, eItemType::eIT_HpValue, eItemUseType::eIUST_ForPet, "Salve").Param1 = 20;
  Bag({{1001, 2}});
  // None held.
  Open();
  Widget(0).GetItemWidget()->Click();
  // The tap's hint lacks the item name that the hold's hint carries.
  EXPECT_EQ(hints, (std::vector<std::string>{"-short"}));
  // At the level cap.
  pb::MsgPetInfo capped = pet;
  capped.set_level(15);
  // The team changes while the screen is open, so the tap has to see level 15 without a reopening.
  Team(1, capped);
  Bag({{1001, 2}, {7001, 1}});
  Widget(0).GetItemWidget()->Click();
  EXPECT_EQ(hints.back(), "cap");
  EXPECT_TRUE(SentUses().empty());
  Close();

  // HP items never count while held; a tap asks the handler first (the pet is hurt, then full).
  Open(PetUseItemTypes::Hp);
  // Two seconds would give three counts for a candy with enough in the bag.
  EXPECT_TRUE(Hold(2.0f).empty());
  Release();
  EXPECT_TRUE(SentUses().empty());
  Widget(0).GetItemWidget()->Click();
  EXPECT_EQ(SentUses(), (std::vector<std::string>{"1001 1 1 1 0"}));
  pb::MsgPetInfo full = capped;
  // The full value is computed from this same record, so it stays right if the formula or the
  // level changes.
  full.set_hp(PetMath::GetAttrValue(ePetValueType::ePVT_Hp, full));
  Team(1, full);
  hints.clear();
  Widget(0).GetItemWidget()->Click();
  // The request from the previous tap was already taken by the check above, so anything here would
  // be new.
  EXPECT_TRUE(SentUses().empty());
  EXPECT_EQ(hints.size(), 1u);
  EXPECT_EQ(Widget(0).GetCurrentAddValue(), 0u);
}

TEST_F(PetUseItemUITest, AStoredPetIsNamedByItsStorageContainer) {
  Candy(7001, 1);
  Bag({{7001, 2}});
  pb::MsgPetInfo stored = Pet(31, "Pebble");
  Stored(4, stored);
  ui->Show(PetMgr::Instance().GetBagPetInfo(4), PetUseItemTypes::Exp);
  clock.StepFrames(2);
  Widget(0).GetItemWidget()->Click();
  // Container 2 is the storage and 4 the place in it, where a team pet would give container 1.
  EXPECT_EQ(SentUses(), (std::vector<std::string>{"7001 1 2 4 0"}));
}

TEST_F(PetUseItemUITest, ClosingPlaysTheLevelUpEffectOnlyAfterALevelChangeOfATeamPet) {
  Open();
  Close();
  EXPECT_EQ(ui->GetLevelUpEffectCount(), 0u);

  Open();
  pb::MsgPetInfo up = pet;
  up.set_level(12);
  Team(1, up);
  Close();
  // The counter runs on across openings, which is why the last check of this test expects 1 again.
  EXPECT_EQ(ui->GetLevelUpEffectCount(), 1u);

  // The pet leaves the team: the screen keeps its last record and compares no level.
  Open();
  pb::MsgTeamPetSync other;
  auto* e = other.add_teampetinfos();
  e->set_posindex(1);
  pb::MsgPetInfo someone = Pet(22, "Other");
  // Another pet at level 30 now sits in the same place. Comparing levels by place alone would take
  // this for a level-up.
  someone.set_level(30);
  *e->mutable_petinfo() = someone;
  Receive(MSG_PET_TEAM_INFO_SYNC, other);
  EXPECT_TRUE(ui->IsPetLost());
  ASSERT_NE(ui->GetPetInfo(), nullptr);
  EXPECT_EQ(ui->GetPetInfo()->petobjid(), 21u);
  Close();
  EXPECT_EQ(ui->GetLevelUpEffectCount(), 1u);
}

TEST_F(PetUseItemUITest, OneKeyLevelUpIsRefusedAtTheCapAndItsSkillsGoToTheLearningFlow) {
  pb::MsgPetInfo capped = pet;
  capped.set_level(15);
  Team(1, capped);
  Open();
  ASSERT_TRUE(Tap("ItemContainer/OneKeyLvUpButton"));
  EXPECT_EQ(hints, (std::vector<std::string>{"cap"}));
  // Looks through every frame sent so far, as only the one-key request must be missing.
  for (const SentFrame& f : TakeSent()) EXPECT_NE(f.type, MSG_PET_ONEKEYUPLV_REQ);

  // A reply without skills changes nothing; one with skills hands them on for the team pet.
  pb::MsgPetOneKeyUpLvRes res;
  // The reply names the pet by container and place, not by id; team place 1 leads to pet 21.
  res.mutable_petposinfo()->set_container(1);
  res.mutable_petposinfo()->set_posindex(1);
  res.set_fromlv(10);
  res.set_tolv(12);
  res.set_totaladdexp(300);
  Receive(MSG_PET_ONEKEYUPLV_RES, res);
  EXPECT_TRUE(LearnNewSkillMgr::Instance().GetQueue().empty());
  auto row = std::make_shared<SkillConfig>();
  row->ID = 105;
  row->Name = "Flare";
  SkillConfigMgr::Instance().config.Set(105, row);
  auto* skill = res.mutable_skillinfolist()->add_skillinfo();
  skill->set_skillid(105);
  // The same reply goes in again with one skill added, so the skill alone makes the difference.
  Receive(MSG_PET_ONEKEYUPLV_RES, res);
  ASSERT_EQ(LearnNewSkillMgr::Instance().GetQueue().size(), 1u);
  EXPECT_EQ(LearnNewSkillMgr::Instance().GetQueue()[0].petInfo.petobjid(), 21u);
}

}  // namespace
