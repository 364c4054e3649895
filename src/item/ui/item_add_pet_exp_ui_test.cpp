#include "item/ui/item_add_pet_exp_ui.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "config/tables/guide_config.h"
#include "engine/ui/ui_camera.h"
#include "engine/ui/ui_controls.h"
#include "item/use/item_use_test_fixture.h"
#include "ui/guide_pass_events.h"
#include "ui/ui_framework_hooks.h"
#include "ui/ui_mgr.h"

namespace {

using item_use_test::ItemUseFixture;

// Species 1 climbs a flat curve of 1000 experience a level; the player's level caps pets at 15.
class ItemAddPetExpUITest : public ItemUseFixture {
 protected:
  void SetUp() override {
    UIMgr::Instance().RegisterUIType<ItemAddPetExpUI>();
    ItemUseFixture::SetUp();
    Messages("ItemAddPetExpUI_NumberZero\tzero\nItemAddPetExpUI_LevelMax\tlevelmax\n");
    auto curve = std::make_shared<LevelConfig>();
    curve->MonsterType = 7;
    curve->Exp.assign(20, 1000);
    LevelConfigMgr::Instance().config.Set(7, curve);
    const_cast<PetConfig*>(PetConfigMgr::Instance().GetConfig(1))->LevelingRate = 7;
    Item(70101, eItemType::eIT_Exp, eItemUseType::eIUST_ForPet, "Dew").Param1 = 1000;
    Bag({{70101, 10}});
    ui = ItemAddPetExpUI::Instance();
    ASSERT_NE(ui, nullptr);
    UIFrameworkHooks::Instance().playSFX = [this](const std::string& name) { sounds.push_back(name); };
  }
  void TearDown() override {
    UIFrameworkHooks::Instance().playSFX = nullptr;
    ItemUseFixture::TearDown();
  }
  // The lead at the level with the experience.
  void Lead(std::uint32_t level, std::uint32_t exp) {
    pb::MsgPetInfo pet = Pet(11, "Ash");
    pet.set_level(level);
    pet.set_exp(exp);
    Team(1, pet);
  }
  bool Tap(const std::string& path) {
    clock.StepFrames(3);
    return engine::UIDriver::Click("UI Root/ItemAddPetExpUI/" + path);
  }
  static pb::MsgUseItemRes ExpReply(std::uint32_t item, std::uint32_t fromLv, std::uint32_t fromExp, std::uint32_t toLv, std::uint32_t toExp) {
    pb::MsgUseItemRes res;
    res.set_itemid(item);
    res.set_issuccess(true);
    auto* info = res.mutable_itemuseresult()->mutable_addexpinfo();
    info->set_petid(11);
    auto* change = info->mutable_changeinfo();
    change->set_fromlv(fromLv);
    change->set_fromexp(fromExp);
    change->set_tolv(toLv);
    change->set_toexp(toExp);
    return res;
  }

  ItemAddPetExpUI* ui = nullptr;
  std::vector<std::string> sounds;
};

TEST_F(ItemAddPetExpUITest, TheFullCountStopsAtTheItemThatReachesTheCapAndTheSliderCutsCounts) {
  // 2500 experience short of the cap (level 12 at 500 of 1000, cap 15): the third item reaches it.
  Lead(12, 500);
  ui->ShowUI(1, 70101);
  ASSERT_TRUE(ui->IsVisible());
  EXPECT_EQ(ui->getCanUseMaxItemNumber(), 3u);
  EXPECT_EQ(ui->GetUseCntLabel()->text(), "0");
  EXPECT_EQ(ui->GetAddLabel()->text(), "");
  ui->GetSlider()->SetValue(0.5f);
  EXPECT_EQ(ui->GetUseCntLabel()->text(), "1");
  EXPECT_EQ(ui->GetAddLabel()->text(), "+ 1000");
  ASSERT_TRUE(Tap("MaxButton"));
  EXPECT_EQ(ui->GetUseCntLabel()->text(), "3");
  EXPECT_EQ(ui->GetAddLabel()->text(), "+ 3000");
  ASSERT_TRUE(Tap("OkButton"));
  EXPECT_EQ(SentUses(), (std::vector<std::string>{"70101 3 1 1 0"}));

  // Fewer held than help: the count is what is held.
  Bag({{70101, 2}});
  EXPECT_EQ(ui->getCanUseMaxItemNumber(), 2u);
}

TEST_F(ItemAddPetExpUITest, APetAtTheCapShowsBothHintsAndSendsNothing) {
  Lead(15, 0);
  ui->ShowUI(1, 70101);
  ASSERT_TRUE(ui->IsVisible());
  EXPECT_EQ(ui->GetLvLabel()->text(), "15(MAX)");
  EXPECT_EQ(ui->getCanUseMaxItemNumber(), 0u);
  ASSERT_TRUE(Tap("OkButton"));
  EXPECT_EQ(hints, (std::vector<std::string>{"levelmax", "zero"}));
  EXPECT_TRUE(SentUses().empty());
  // Nothing opens for a missing pet or an item not held.
  ui->SetVisible(false, false);
  clock.StepFrames(3);
  ui->ShowUI(2, 70101);
  EXPECT_FALSE(ui->IsVisible());
  Item(70102, eItemType::eIT_Exp, eItemUseType::eIUST_ForPet, "Dew").Param1 = 1000;
  ui->ShowUI(1, 70102);
  EXPECT_FALSE(ui->IsVisible());
}

TEST_F(ItemAddPetExpUITest, TheBarFillsLevelByLevelAtTheLevelsSpeedWithItsSounds) {
  Lead(10, 0);
  ui->ShowUI(1, 70101);
  // A reply for another item, or for the item while closed, changes nothing.
  ui->ShowUseItemRes(ExpReply(70102, 10, 0, 12, 100));
  EXPECT_FALSE(ui->IsChangingExp());
  ui->ShowUseItemRes(ExpReply(70101, 10, 0, 12, 100));
  ASSERT_TRUE(ui->IsChangingExp());
  EXPECT_EQ(sounds, (std::vector<std::string>{"SFX_EXP_GAIN_LONG"}));
  // (10 x 0.15 + 1) x 120 experience a second at level 10.
  EXPECT_EQ(ui->AnimationSpeed(), 300u);
  // The blur does not close it while it fills.
  ASSERT_TRUE(Tap("BlurButton"));
  EXPECT_TRUE(ui->IsVisible());
  sounds.clear();
  for (int i = 0; i < 2000 && ui->IsChangingExp(); ++i) clock.Step(0.05f);
  EXPECT_FALSE(ui->IsChangingExp());
  EXPECT_EQ(ui->GetCurLv(), 12u);
  EXPECT_EQ(ui->GetLvLabel()->text(), "12");
  EXPECT_EQ(std::count(sounds.begin(), sounds.end(), "SFX_LEVEL_UP"), 2);
  EXPECT_EQ(std::count(sounds.begin(), sounds.end(), "SFX_EXP_FULL"), 2);
}

TEST_F(ItemAddPetExpUITest, SpeedAndSoundFollowTheGainedLevels) {
  struct Case {
    std::uint32_t fromLv, fromExp, toLv, toExp;
    std::uint32_t speed;
    const char* sound;
  };
  // Within a level: 80 per cent or more is the long sound. Five levels from level 10 start at 2.5 x 370.
  const std::vector<Case> cases{{10, 0, 10, 800, 300, "SFX_EXP_GAIN_LONG"},
                                {10, 0, 10, 799, 300, "SFX_EXP_GAIN"},
                                {10, 500, 11, 200, 300, "SFX_EXP_GAIN"},
                                {10, 500, 11, 300, 300, "SFX_EXP_GAIN_LONG"},
                                {10, 0, 15, 0, 925, "SFX_EXP_GAIN_LONG"}};
  for (const Case& c : cases) {
    Lead(c.fromLv, c.fromExp);
    ui->ShowUI(1, 70101);
    sounds.clear();
    ui->ShowUseItemRes(ExpReply(70101, c.fromLv, c.fromExp, c.toLv, c.toExp));
    EXPECT_EQ(ui->AnimationSpeed(), c.speed) << c.toLv << " " << c.toExp;
    ASSERT_FALSE(sounds.empty()) << c.toLv << " " << c.toExp;
    EXPECT_EQ(sounds.front(), c.sound) << c.toLv << " " << c.toExp;
    ui->SetVisible(false, false);
    clock.StepFrames(30);
    EXPECT_FALSE(ui->IsChangingExp());
  }
}

TEST_F(ItemAddPetExpUITest, LevelsOutsideTheTableEndAtTheReplysValuesAndAnEmptyLevelFillsAtOnce) {
  Lead(10, 0);
  ui->ShowUI(1, 70101);
  // The table has 20 levels: a reply from level 25 ends at once.
  ui->ShowUseItemRes(ExpReply(70101, 25, 0, 26, 40));
  clock.Step(0.05f);
  EXPECT_FALSE(ui->IsChangingExp());
  EXPECT_EQ(ui->GetCurLv(), 26u);
  EXPECT_FLOAT_EQ(ui->GetCurExp(), 40.0f);

  // A level that needs nothing fills its bar without dividing by it.
  auto curve = std::make_shared<LevelConfig>();
  curve->MonsterType = 7;
  curve->Exp.assign(20, 1000);
  curve->Exp[10] = 0;
  LevelConfigMgr::Instance().config.Set(7, curve);
  ui->ShowUseItemRes(ExpReply(70101, 10, 0, 11, 10));
  for (int i = 0; i < 200 && ui->IsChangingExp(); ++i) clock.Step(0.05f);
  EXPECT_FALSE(ui->IsChangingExp());
  EXPECT_EQ(ui->GetCurLv(), 11u);
}

TEST_F(ItemAddPetExpUITest, PassingGuideThirtySixClosesTheScreenEvenWhileItFills) {
  Lead(10, 0);
  ui->ShowUI(1, 70101);
  clock.StepFrames(3);
  GuideConfig other;
  other.ID = 35;
  GuidePassEvents::Instance().OnPassedGuideConfig.Invoke(other);
  EXPECT_TRUE(ui->IsVisible());
  ui->ShowUseItemRes(ExpReply(70101, 10, 0, 12, 0));
  GuideConfig guide;
  guide.ID = 36;
  GuidePassEvents::Instance().OnPassedGuideConfig.Invoke(guide);
  EXPECT_FALSE(ui->IsVisible());
  // The show queue is not left waiting.
  EXPECT_FALSE(ui->IsChangingExp());
}

}  // namespace
