// The item-use flow in battle through the ports the assembled client installs: the skill picker
// shows the battle pet's skills and the use leaves as the player's battle command.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "battle/fight_test_support.h"
#include "config/tables/skill_config.h"
#include "engine/ui/ui_camera.h"
#include "core/util/engine_extends.h"
#include "engine/ui/ui_controls.h"
#include "item/giftbag/item_gift_bag_use_ui.h"
#include "item/ui/select_mutil_items_ui.h"
#include "item/ui/skill_item_use_ui.h"
#include "mainui/approach/approach_ports.h"
#include "item/use/item_use_test_fixture.h"
#include "modules/client_item_ports.h"
#include "modules/client_reward_ports.h"
#include "proto/fight.pb.h"
#include "proto/player.pb.h"
#include "ui/ui_mgr.h"
#include "world/player/player_mgr.h"

namespace {

using item_use_test::ItemUseFixture;

constexpr std::uint64_t kSelf = 7;

class ItemUseInBattleTest : public ItemUseFixture {
 protected:
  void SetUp() override {
    UIMgr::Instance().RegisterUIType<SkillItemUseUI>();
    ItemUseFixture::SetUp();
    // The real battle port in place of the fixture's fake.
    ItemUsePorts::Instance().fight = nullptr;
    InstallItemUsePorts();
    PlayerMgr::Instance().Init();
    pb::PlayerSelfInfoSync self;
    self.set_id(1);
    self.set_dbid(kSelf);
    self.set_name("Wren");
    self.set_roletype(1);
    self.mutable_avatarinfo();
    self.set_headimage(1);
    self.set_sceneid(101);
    self.set_x(0);
    self.set_y(0);
    self.set_z(0);
    self.set_speed(5);
    Receive(MSG_PLAYER_SELFINFO_SYNC, self);
    for (std::int32_t id : {1001, 1002}) {
      auto row = std::make_shared<SkillConfig>();
      row->ID = id;
      row->Name = "Skill" + std::to_string(id);
      row->PP = 10;
      SkillConfigMgr::Instance().config.Set(id, row);
    }
    Item(900, eItemType::eIT_PPValue, eItemUseType::eIUST_ForPetSkill, "Tonic");
    Item(901, eItemType::eIT_Unknow, eItemUseType::eIUST_ForPet, "Salve");
    Bag({{900, 2}, {901, 2}});
    Team(1, Pet(101, "Ash"));
    TakeSent();
  }
  void TearDown() override {
    FightMgr::Instance().ReleaseFightRoom();
    PlayerMgr::Instance().Release();
    ItemUseFixture::TearDown();
  }
  // The lead's second skill has power points to restore.
  static void Battle() {
    pb::FightBegin begin = fight_test::Wild(kSelf);
    begin.mutable_fightpets(0)->mutable_skillinfo(1)->set_curentpp(4);
    FightMgr::Instance().SetFightRoom(std::make_unique<FightRoom>(begin, kSelf));
  }
  // The battle commands and use requests sent since the last call.
  std::vector<std::string> Sent() {
    std::vector<std::string> out;
    for (const SentFrame& f : TakeSent()) {
      if (f.type == MSG_FIGHT_USE_COMMAND) {
        const pb::FightCommand c = Parse<pb::FightUseCommand>(f).command();
        out.push_back(fmt::format("command {} from {} at {} item {} skill {}", c.commandtype(), c.fightposindex(),
                                  c.targetfightposindex(), c.param1(), c.param2()));
      } else if (f.type == MSG_USE_ITEM_REQ) {
        const auto r = Parse<pb::MsgUseItemReq>(f);
        out.push_back(fmt::format("use {} {} {} {}", r.itemid(), r.param1(), r.param2(), r.param3()));
      }
    }
    return out;
  }
};

TEST_F(ItemUseInBattleTest, ASkillItemPicksTheBattlePetsSkillAndLeavesAsABattleCommand) {
  Battle();
  flow.UseItem(900);
  ASSERT_TRUE(fakes->petPick);
  fakes->petPick(1);
  SkillItemUseUI* ui = SkillItemUseUI::Instance();
  ASSERT_NE(ui, nullptr);
  ASSERT_TRUE(ui->IsVisible());
  // The battle pet's skills, not the team record's.
  EXPECT_EQ(ui->GetWidget(0).GetNameLabel()->text(), "Skill1001");
  clock.StepFrames(3);
  ASSERT_TRUE(engine::UIDriver::Click("UI Root/SkillItemUseUI/SkillWidget2"));
  EXPECT_EQ(Sent(), std::vector<std::string>{"command 2 from 1 at 1 item 900 skill 1"});
  EXPECT_EQ(flow.GetItemCfg(), nullptr);

  // A pet item goes out at once as a command for the chosen position.
  flow.UseItem(901);
  fakes->petPick(2);
  EXPECT_EQ(Sent(), std::vector<std::string>{"command 2 from 1 at 2 item 901 skill 0"});
}

TEST_F(ItemUseInBattleTest, NoBattlePetAtThePositionEndsTheUseAndOutsideBattleTheBagIsAsked) {
  Battle();
  flow.UseItem(900);
  fakes->petPick(5);
  EXPECT_EQ(flow.GetItemCfg(), nullptr);
  EXPECT_EQ(Sent(), std::vector<std::string>{});

  FightMgr::Instance().ReleaseFightRoom();
  flow.UseItem(901);
  fakes->petPick(1);
  EXPECT_EQ(Sent(), std::vector<std::string>{"use 901 1 1 0"});
}

}  // namespace

namespace {

// The gain-approach way through a gift bag opens the bag's choice screen on the wanted item.
class ApproachGiftBagTest : public ItemUseFixture {
 protected:
  void SetUp() override {
    UIMgr::Instance().RegisterUIType<SelectMutilItemsUI>();
    ItemUseFixture::SetUp();
    Item(1001, eItemType::eIT_HpValue, eItemUseType::eIUST_ForPet, "Salve");
    Item(2001, eItemType::eIT_HpValue, eItemUseType::eIUST_ForPet, "Tonic");
    ItemConfig& bag = Item(3001, eItemType::eIT_GiftBagSelect, eItemUseType::eIUST_GiftBag, "Pack");
    bag.GiftItem = {1001, 2001};
    bag.GiftItemNumber = {5, 10};
    InstallApproachPorts();
  }
};

TEST_F(ApproachGiftBagTest, TheGiftBagWayOpensTheChoiceScreenOnTheWantedItem) {
  Bag({{3001, 1}});
  const auto& show = ApproachPorts::Instance().showSelectMutilItems;
  ASSERT_TRUE(show);
  show(*ItemConfigMgr::Instance().GetConfig(3001), 2001);
  SelectMutilItemsUI* ui = SelectMutilItemsUI::Instance();
  ASSERT_NE(ui, nullptr);
  EXPECT_TRUE(ui->IsVisible());
  EXPECT_EQ(ui->GetWidgets().size(), 2u) << "the bag's two items";
  ASSERT_NE(ui->GetSelected(), nullptr) << "the wanted item is chosen in advance";
}


// The bag's use of a gift bag through the item screens the assembled client installs: a bag with
// choices opens on its contents and sends the ticked one; the other bags keep the count picker.
class BagGiftBagUseTest : public ItemUseFixture {
 protected:
  void SetUp() override {
    UIMgr::Instance().RegisterUIType<SelectMutilItemsUI>();
    UIMgr::Instance().RegisterUIType<ItemGiftBagUseUI>();
    ItemUseFixture::SetUp();
    ItemUsePorts::Instance().itemScreens = nullptr;
    InstallItemUsePorts();
    Item(1001, eItemType::eIT_HpValue, eItemUseType::eIUST_ForPet, "Salve");
    Item(2001, eItemType::eIT_HpValue, eItemUseType::eIUST_ForPet, "Orb");
    for (const auto& [id, type] : {std::pair{3001u, eItemType::eIT_GiftBagAll}, std::pair{3002u, eItemType::eIT_GiftBagSelect}}) {
      ItemConfig& bag = Item(id, type, eItemUseType::eIUST_GiftBag, "Pack");
      bag.GiftItem = {1001, 2001};
      bag.GiftItemNumber = {4, 6};
    }
    Bag({{3001, 1}, {3002, 1}});
    TakeSent();
  }
  static bool Shown(BaseUI* ui) { return ui != nullptr && ui->IsVisible(); }
};

TEST_F(BagGiftBagUseTest, ABagWithChoicesOpensOnItsContentsAndSendsTheTickedOne) {
  flow.UseItem(3002);
  ItemGiftBagUseUI* contents = ItemGiftBagUseUI::Instance();
  ASSERT_TRUE(Shown(contents));
  EXPECT_FALSE(Shown(SelectMutilItemsUI::Instance()));
  EXPECT_EQ(contents->GetItemId(), 3002u);
  EXPECT_TRUE(SentUses().empty()) << "nothing leaves before the open button";
  ASSERT_GE(contents->GetWidgets().size(), 2u);
  clock.StepFrames(3);
  ASSERT_TRUE(engine::UIDriver::Click(EngineExtends::FindChildWithPath(contents->GetWidgets()[1]->GetGameObject(), "RwdItemButton")));
  contents->OnOk();
  EXPECT_EQ(SentUses(), (std::vector<std::string>{"3002 1 2001 0 0"}));
  EXPECT_FALSE(contents->IsVisible());
}

TEST_F(BagGiftBagUseTest, ABagWithoutChoicesKeepsTheCountPicker) {
  flow.UseItem(3001);
  EXPECT_TRUE(Shown(SelectMutilItemsUI::Instance()));
  EXPECT_FALSE(Shown(ItemGiftBagUseUI::Instance()));
  EXPECT_TRUE(SentUses().empty());
}

}  // namespace
