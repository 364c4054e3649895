// The reward ports the assembled client installs: a reward's rune shows on its rune button.
#include "modules/client_reward_ports.h"

#include <gtest/gtest.h>

#include "core/util/engine_extends.h"
#include "engine/ui/ui_widget.h"
#include "mainui/reward/reward_ports.h"
#include "proto/rune.pb.h"
#include "ui/dialog/dialog_test_support.h"

namespace {

using RewardRuneViewTest = DialogTest;

TEST_F(RewardRuneViewTest, ARewardsRuneShowsItsRarityOnTheButtonAndNoneClearsIt) {
  InstallRewardPorts();
  const auto& show = RewardPorts::Instance().showRune;
  ASSERT_TRUE(show);
  engine::GameObject* button = engine::GameObject::Create("RuneButton", uiRoot);
  auto* sprite = engine::GameObject::Create("RuneSprite", button)->AddComponent<engine::UISprite>();
  sprite->gameObject()->SetActive(false);
  pb::MsgRuneDataInfo rune;
  rune.set_rarity(3);
  show(button, &rune);
  EXPECT_TRUE(sprite->gameObject()->activeSelf());
  EXPECT_EQ(sprite->spriteName, "fuwen_bg3");
  show(button, nullptr);
  EXPECT_FALSE(sprite->gameObject()->activeSelf());
  show(nullptr, &rune);  // no button: nothing to fill
}

}  // namespace
