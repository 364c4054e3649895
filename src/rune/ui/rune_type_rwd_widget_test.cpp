/*
 * Checks the texts and the sprite for a type that has a config row, then refreshes with a type
 * that has none and expects the same values to remain. The tables are filled before the first
 * Refresh, which reads them.
 */
#include "rune/ui/rune_type_rwd_widget.h"

#include <gtest/gtest.h>

#include "config/framework/config_test_support.h"
#include "config/framework/config_utility.h"
#include "config/tables/text_config.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/ui/ui_widget.h"

namespace {

TEST(RuneTypeRwdWidgetTest, ATypeShowsItsDoorSuitAndSetAndATypeWithoutARowChangesNothing) {
  // Only eRDT_Speed gets a row, which is what makes eRDT_Hp the unknown type further down.
  ConfigUtility::FilleConfig<eRuneTypeDef, RuneTypeConfig>(Tsv({"Type", "SuitNumber", "SuitPercent"}, {{"eRDT_Speed", "4", "25"}}),
                                                           RuneTypeConfigMgr::Instance().config, "RuneType");
  // The keys end in the type's number: 6 for eRDT_Speed and 1 for eRDT_Hp. Both types have names,
  // so only the missing row can stop the second Refresh.
  ConfigUtility::FilleConfig<std::string, MessageConfig>(
      "n\nId\tMessage\nRuneTypeName6\tGale\nRuneTypeSuitName6\tGale set\nRuneTypeName1\tVigour\nRuneTypeSuitName1\tVigour set\n"
      "RuneRwdTypeWidget_Suit\tof {0}\n",
      MessageConfigMgr::Instance().config, "Message");
  engine::GameObject* root = engine::GameObject::Create("Reward");
  auto* sprite = engine::GameObject::Create("RuneSprite", root)->AddComponent<engine::UISprite>();
  auto label = [root](const char* name) { return engine::GameObject::Create(name, root)->AddComponent<engine::UILabel>(); };
  engine::UILabel* type = label("RuneTypeLabel");
  engine::UILabel* number = label("SuitNumberLabel");
  engine::UILabel* bonus = label("SuitAddLabel");

  RuneTypeRwdWidget widget(root);
  widget.Refresh(eRuneTypeDef::eRDT_Speed);
  EXPECT_EQ(sprite->spriteName, "fuwen_door_sd");
  EXPECT_EQ(type->text(), "Gale set");
  EXPECT_EQ(number->text(), "Gale(of 4)");
  EXPECT_EQ(bonus->text(), "Gale set+25%");

  widget.Refresh(eRuneTypeDef::eRDT_Hp);
  EXPECT_EQ(sprite->spriteName, "fuwen_door_sd");
  EXPECT_EQ(type->text(), "Gale set");
  EXPECT_EQ(number->text(), "Gale(of 4)");
  EXPECT_EQ(bonus->text(), "Gale set+25%");

  RuneTypeRwdWidget bare(nullptr);
  // This type has a row, so the call goes past the row check and meets the empty sprite and label
  // references.
  bare.Refresh(eRuneTypeDef::eRDT_Speed);
  engine::DestroyImmediate(root);
}

}  // namespace
