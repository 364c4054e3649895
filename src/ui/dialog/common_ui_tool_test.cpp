#include "ui/dialog/common_ui_tool.h"

#include <memory>
#include <tuple>
#include <utility>

#include "config/tables/character_config.h"
#include "config/tables/pet_config.h"
#include "engine/ui/ui_controls.h"
#include "engine/ui/ui_widget.h"
#include "ui/dialog/dialog_test_support.h"

namespace {

class CommonUIToolTest : public DialogTest {
 protected:
  engine::UISprite* MakeSprite(const std::string& name) {
    return engine::GameObject::Create(name, uiRoot)->AddComponent<engine::UISprite>();
  }
  engine::UILabel* MakeLabel(const std::string& name, engine::GameObject* parent) {
    return engine::GameObject::Create(name, parent)->AddComponent<engine::UILabel>();
  }
  // A pet of levelling rate 2, whose level table row needs 100 experience at level 1 and 0 at 2.
  static void PetAndLevels() {
    auto pet = std::make_shared<PetConfig>();
    pet->ID = 5;
    pet->LevelingRate = 2;
    PetConfigMgr::Instance().config.Add(5, pet);
    auto level = std::make_shared<LevelConfig>();
    level->MonsterType = 2;
    level->Exp = {0, 100, 0};
    LevelConfigMgr::Instance().config.Add(2, level);
  }
};

TEST_F(CommonUIToolTest, QualitySpriteNamesClampQualityIntoTheFiveFrames) {
  engine::UISprite* sprite = MakeSprite("Frame");
  const std::pair<std::uint32_t, const char*> cases[] = {
      {0, "Normal"}, {1, "Normal"}, {2, "Rare"}, {5, "Secret"}, {6, "Secret"}, {4000000000u, "Secret"}};
  for (const auto& [quality, name] : cases) {
    sprite->spriteName = "before";
    CommonUITool::SetQualitySprite(sprite, quality);
    EXPECT_EQ(sprite->spriteName, name) << quality;
  }
  CommonUITool::SetQualitySprite(nullptr, 1);
}

TEST_F(CommonUIToolTest, QualityColourMarkupCoversQualitiesOneToSixOnly) {
  EXPECT_EQ(CommonUITool::StringWithQualityColor("abc", 2), "[31E3A7FF]abc[-]");
  EXPECT_EQ(CommonUITool::StringWithQualityColor("abc", 1), "[FFFFFFFF]abc[-]");
  EXPECT_EQ(CommonUITool::StringWithQualityColor("abc", 6), "[FF5E5FFF]abc[-]");
  EXPECT_EQ(CommonUITool::StringWithQualityColor("abc", 7), "");
  EXPECT_EQ(CommonUITool::StringWithQualityColor("abc", 0), "");
  EXPECT_EQ(CommonUITool::StringWithQualityColorBlack("abc", 3), CommonUITool::StringWithQualityColor("abc", 3));
  EXPECT_EQ(CommonUITool::GetQuailtyColor(7), engine::Color::white());

  Messages("Quality4\tEpic\n");
  EXPECT_EQ(CommonUITool::GetQuailtyPlusNumberString(4, 0), "[F660FFFF]Epic[-]");
  EXPECT_EQ(CommonUITool::GetQuailtyPlusNumberString(4, 3), "[F660FFFF]Epic+3[-]");
}

TEST_F(CommonUIToolTest, ExperienceReadsMaxAboveLevelNinetyNine) {
  PetAndLevels();
  engine::UILabel* label = MakeLabel("Exp", uiRoot);
  engine::UIProgressBar* bar = engine::GameObject::Create("Bar", uiRoot)->AddComponent<engine::UIProgressBar>();
  CommonUITool::SetPetExpLabel(label, 100, 7, 5);
  EXPECT_EQ(label->text(), "MAX");
  CommonUITool::SetPetExpBar(bar, 100, 7, 5);
  EXPECT_FLOAT_EQ(bar->value(), 1.0f);

  CommonUITool::SetPetExpLabel(label, 1, 25, 5);
  EXPECT_EQ(label->text(), "25/100");
  CommonUITool::SetPetExpBar(bar, 1, 25, 5);
  EXPECT_FLOAT_EQ(bar->value(), 0.25f);
  CommonUITool::SetPetExpBar(bar, 2, 25, 5);  // a level that needs nothing is full
  EXPECT_FLOAT_EQ(bar->value(), 1.0f);

  // Level 99 still reads the level table, which has no row that far: the label is left alone.
  CommonUITool::SetPetExpLabel(label, 99, 25, 5);
  EXPECT_EQ(label->text(), "25/100");
  CommonUITool::SetPetExpLabel(label, 1, 25, 6);  // an unknown pet
  EXPECT_EQ(label->text(), "25/100");
}

TEST_F(CommonUIToolTest, StatusSixSharesTheSpriteOfStatusFiveAndNormalHides) {
  Messages("PetStatus_6\tFrozen\n");
  engine::UISprite* sprite = MakeSprite("Status");
  engine::UILabel* label = MakeLabel("StatusLabel", sprite->gameObject());
  CommonUITool::SetPetStatusSprite(sprite, 6);
  EXPECT_EQ(sprite->spriteName, "Status5");
  EXPECT_EQ(label->text(), "Frozen");
  EXPECT_TRUE(sprite->gameObject()->activeSelf());
  CommonUITool::SetPetStatusSprite(sprite, 0);
  EXPECT_FALSE(sprite->gameObject()->activeSelf());

  // Without its status label the sprite is left as it was.
  engine::UISprite* bare = MakeSprite("Bare");
  bare->spriteName = "before";
  CommonUITool::SetPetStatusSprite(bare, 3);
  EXPECT_EQ(bare->spriteName, "before");
}

TEST_F(CommonUIToolTest, SkillNumbersShowADashWhenNegative) {
  engine::UILabel* label = MakeLabel("Power", uiRoot);
  const std::tuple<std::int32_t, const char*, const char*> cases[] = {{-1, "-", "-"}, {0, "0", "0%"}, {85, "85", "85%"}};
  for (const auto& [n, power, accuracy] : cases) {
    CommonUITool::SetPetSkillPowerLabel(label, n);
    EXPECT_EQ(label->text(), power);
    CommonUITool::SetPetSkillAccuracyLabel(label, n);
    EXPECT_EQ(label->text(), accuracy);
  }
}

}  // namespace
