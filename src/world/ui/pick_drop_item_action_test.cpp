/*
 * Drives pick-up answers through the two system tips and checks when the player is held and when
 * he is free. The fixture fills the drop, item and message tables, records effect names in place
 * of playing them, and supplies the local player through a hook. Each test creates its own action,
 * whose constructor registers it with the two checks that Free reads.
 */
#include "world/ui/pick_drop_item_action.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "config/tables/item_config.h"
#include "engine/ui/ui_button.h"
#include "engine/ui/ui_widget.h"
#include "mainui/hud/main_scene_ui_mgr.h"
#include "ui/dialog/dialog_screens.h"
#include "ui/dialog/dialog_test_support.h"
#include "ui/dialog/system_tips_ui.h"
#include "world/objects/world_test_support.h"
#include "ui/ui_framework_hooks.h"
#include "world/walk/walk_hosts.h"
#include "world/walk/walk_mgr.h"

namespace {

// Drop row 5 gives item 600001 with a pick sound; drop row 6 names an item without a row.
class PickDropItemTest : public DialogTest {
 protected:
  void SetUp() override {
    RegisterDialogScreens(UIMgr::Instance());
    DialogTest::SetUp();
    Messages("PickDropItemTips1\t{0} found {1}\nPickDropItemTips2\t{1} is in the bag\n");
    auto drop = std::make_shared<DropItemConfig>();
    drop->ID = 5;
    drop->ItemId = 600001;
    drop->PickSFX = "sfx_pick";
    DropItemConfigMgr::Instance().config.Set(5, drop);
    // Copied from row 5, so it keeps the pick sound; the empty sound list in the second test thus
    // proves that the item row is looked up before any sound plays.
    auto lost = std::make_shared<DropItemConfig>(*drop);
    lost->ID = 6;
    lost->ItemId = 777;
    DropItemConfigMgr::Instance().config.Set(6, lost);
    auto item = std::make_shared<ItemConfig>();
    item->ID = 600001;
    item->Name = "Elder's Letter";
    ItemConfigMgr::Instance().config.Set(600001, item);
    UIFrameworkHooks::Instance().playSFX = [this](const std::string& s) { sounds.push_back(s); };
    WalkHosts::Instance().getPlayerObject = [this] { return player.get(); };
  }
  // Walking and opening screens are held through separate registrations, so both must allow the
  // player before he counts as free.
  static bool Free() { return WalkMgr::Instance().IsCanWalk() && MainSceneUIMgr::Instance().IsCanOpenUI(); }

  std::unique_ptr<TestObject> player = std::make_unique<TestObject>(7, eGOT_Player);
  std::vector<std::string> sounds;
};

TEST_F(PickDropItemTest, ThePlayerIsHeldThroughBothTipsAndALaterPickUpKeepsTheHoldToItsOwnEnd) {
  PickDropItemAction action;
  ASSERT_TRUE(Free());
  action.HandleGetItem(PickedDropItem{41, 5});
  EXPECT_EQ(sounds, std::vector<std::string>{"sfx_pick"});
  clock.StepFrames(100);
  // The role has no name in this test, so {0} is empty and the text begins with a space.
  EXPECT_EQ(SystemTip(), " found Elder's Letter");
  EXPECT_FALSE(Free());
  // Reading the first tip runs its completion, which puts up the second; the hold must last across
  // that change.
  ReadSystemTip();
  EXPECT_EQ(SystemTip(), "Elder's Letter is in the bag");
  EXPECT_FALSE(Free());
  ReadSystemTip();
  EXPECT_TRUE(Free());

  // A second pick-up while the first shows takes the band over; the hold lasts to its end.
  action.HandleGetItem(PickedDropItem{41, 5});
  // This leaves the first presentation on its second tip when the next pick-up arrives.
  ReadSystemTip();
  action.HandleGetItem(PickedDropItem{42, 5});
  clock.StepFrames(100);
  EXPECT_EQ(SystemTip(), " found Elder's Letter");
  ReadSystemTip();
  // The second presentation still has its own second tip to show, and the first one's end must not
  // have freed the player.
  EXPECT_FALSE(Free());
  ReadSystemTip();
  EXPECT_TRUE(Free());
}

TEST_F(PickDropItemTest, APickUpWithoutItsRowsOrAPlayerShowsNothingAndHoldsNoOne) {
  PickDropItemAction action;
  player.reset();
  action.HandleGetItem(PickedDropItem{41, 5});
  // The player is back, so from here on the missing rows alone can stop the presentation.
  player = std::make_unique<TestObject>(7, eGOT_Player);
  // Row 6 exists but its item does not; 99 has no drop row at all.
  for (const std::uint32_t drop : {6u, 99u}) action.HandleGetItem(PickedDropItem{41, drop});
  action.HandleGetItem(std::nullopt);
  clock.StepFrames(10);
  EXPECT_TRUE(sounds.empty());
  EXPECT_EQ(SystemTip(), "");
  EXPECT_TRUE(Free());
}

}  // namespace
