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
#include "config/framework/config_utility.h"
#include "config/tables/pet_config.h"
#include "config/tables/pet_item_config.h"
#include "item/giftbag/item_gift_bag_use_ui.h"
#include "net/manager/server_time_mgr.h"
#include "pet/ui/pet_gift_bag_ui.h"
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

// Account id shared by the player sync and the battle, so that the pet lookup by owner and
// position finds the local player's pet.
constexpr std::uint64_t kSelf = 7;

// Runs the use flow against the real battle port while the pet picker stays the fixture's fake, so
// a test plays the player's choice by calling fakes->petPick with a position.
class ItemUseInBattleTest : public ItemUseFixture {
 protected:
  void SetUp() override {
    UIMgr::Instance().RegisterUIType<SkillItemUseUI>();
    ItemUseFixture::SetUp();
    // The real battle port in place of the fixture's fake.
    ItemUsePorts::Instance().fight = nullptr;
    // The installer fills only null ports: the fight port cleared above becomes the real one, and
    // the item screens behind petPick stay fake.
    InstallItemUsePorts();
    PlayerMgr::Instance().Init();
    pb::PlayerSelfInfoSync self;
    self.set_id(1);
    // The skill picker looks up the battle pet by this id and the chosen position, so it must
    // equal the id given to the FightRoom.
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
    // The picker's labels take their text from these rows, which is why the first test can expect
    // "Skill1001".
    for (std::int32_t id : {1001, 1002}) {
      auto row = std::make_shared<SkillConfig>();
      row->ID = id;
      row->Name = "Skill" + std::to_string(id);
      row->PP = 10;
      SkillConfigMgr::Instance().config.Set(id, row);
    }
    // The two items cover both paths: 900 needs a skill chosen after the pet, 901 only the pet.
    Item(900, eItemType::eIT_PPValue, eItemUseType::eIUST_ForPetSkill, "Tonic");
    Item(901, eItemType::eIT_Unknow, eItemUseType::eIUST_ForPet, "Salve");
    Bag({{900, 2}, {901, 2}});
    Team(1, Pet(101, "Ash"));
    // Drops whatever the setup sent, so the first Sent() of a test reports only that test's
    // frames.
    TakeSent();
  }
  void TearDown() override {
    // The battle room and the player live in singletons and would otherwise carry over into the
    // next test. A test that has already released the room may still come through here.
    FightMgr::Instance().ReleaseFightRoom();
    PlayerMgr::Instance().Release();
    ItemUseFixture::TearDown();
  }
  // The lead's second skill has power points to restore.
  static void Battle() {
    pb::FightBegin begin = fight_test::Wild(kSelf);
    // Index 1 is the second skill; 4 lies below the 10 in its config row.
    begin.mutable_fightpets(0)->mutable_skillinfo(1)->set_curentpp(4);
    FightMgr::Instance().SetFightRoom(std::make_unique<FightRoom>(begin, kSelf));
  }
  // The battle commands and use requests sent since the last call.
  std::vector<std::string> Sent() {
    std::vector<std::string> out;
    // Taking the frames also empties the queue, so each one is reported once. Frames of other
    // types are taken and dropped without a trace in the result.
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
  // The pick callback exists only once the flow has asked for a pet; calling an empty one would
  // throw.
  ASSERT_TRUE(fakes->petPick);
  fakes->petPick(1);
  SkillItemUseUI* ui = SkillItemUseUI::Instance();
  ASSERT_NE(ui, nullptr);
  ASSERT_TRUE(ui->IsVisible());
  // The battle pet's skills, not the team record's.
  EXPECT_EQ(ui->GetWidget(0).GetNameLabel()->text(), "Skill1001");
  clock.StepFrames(3);
  // The widget names count from one and the skill index in the command from zero, so SkillWidget2
  // leaves as "skill 1".
  ASSERT_TRUE(engine::UIDriver::Click("UI Root/SkillItemUseUI/SkillWidget2"));
  EXPECT_EQ(Sent(), std::vector<std::string>{"command 2 from 1 at 1 item 900 skill 1"});
  EXPECT_EQ(flow.GetItemCfg(), nullptr);

  // A pet item goes out at once as a command for the chosen position.
  flow.UseItem(901);
  // No skill is asked for here: position 2 goes straight into the command and the skill index
  // stays 0.
  fakes->petPick(2);
  EXPECT_EQ(Sent(), std::vector<std::string>{"command 2 from 1 at 2 item 901 skill 0"});
}

TEST_F(ItemUseInBattleTest, NoBattlePetAtThePositionEndsTheUseAndOutsideBattleTheBagIsAsked) {
  Battle();
  flow.UseItem(900);
  // The room has no pet at position 5, so ShowFightPetSkillPicker returns false and the flow drops
  // the item without sending anything.
  fakes->petPick(5);
  EXPECT_EQ(flow.GetItemCfg(), nullptr);
  EXPECT_EQ(Sent(), std::vector<std::string>{});

  // With the room gone the same flow sends a MsgUseItemReq instead of a battle command.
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
    // Item returns a reference to the config row, so the contents written below are what the
    // screen reads later.
    ItemConfig& bag = Item(3001, eItemType::eIT_GiftBagSelect, eItemUseType::eIUST_GiftBag, "Pack");
    bag.GiftItem = {1001, 2001};
    // Runs parallel to GiftItem: five of 1001 and ten of 2001.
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
    // The fixture's fake screens must be cleared first, because the installer leaves a filled port
    // alone.
    ItemUsePorts::Instance().itemScreens = nullptr;
    InstallItemUsePorts();
    Item(1001, eItemType::eIT_HpValue, eItemUseType::eIUST_ForPet, "Salve");
    Item(2001, eItemType::eIT_HpValue, eItemUseType::eIUST_ForPet, "Orb");
    // Both bags get the same contents, so only the item type decides which screen opens.
    for (const auto& [id, type] : {std::pair{3001u, eItemType::eIT_GiftBagAll}, std::pair{3002u, eItemType::eIT_GiftBagSelect}}) {
      ItemConfig& bag = Item(id, type, eItemUseType::eIUST_GiftBag, "Pack");
      bag.GiftItem = {1001, 2001};
      bag.GiftItemNumber = {4, 6};
    }
    Bag({{3001, 1}, {3002, 1}});
    TakeSent();
  }
  // A screen that was never created counts as not shown. A true result also proves the pointer is
  // not null, so the tests may use it afterwards.
  static bool Shown(BaseUI* ui) { return ui != nullptr && ui->IsVisible(); }
};

TEST_F(BagGiftBagUseTest, ABagWithChoicesOpensOnItsContentsAndSendsTheTickedOne) {
  flow.UseItem(3002);
  ItemGiftBagUseUI* contents = ItemGiftBagUseUI::Instance();
  ASSERT_TRUE(Shown(contents));
  EXPECT_FALSE(Shown(SelectMutilItemsUI::Instance()));
  EXPECT_EQ(contents->GetItemId(), 3002u);
  EXPECT_TRUE(SentUses().empty()) << "nothing leaves before the open button";
  // Must stop the test when it fails, since the second widget is indexed below.
  ASSERT_GE(contents->GetWidgets().size(), 2u);
  clock.StepFrames(3);
  // The second widget stands for the second content, 2001, which is the third number in the
  // expected request after the bag's own id and a 1.
  ASSERT_TRUE(engine::UIDriver::Click(EngineExtends::FindChildWithPath(contents->GetWidgets()[1]->GetGameObject(), "RwdItemButton")));
  contents->OnOk();
  EXPECT_EQ(SentUses(), (std::vector<std::string>{"3002 1 2001 0 0"}));
  EXPECT_FALSE(contents->IsVisible());
}

TEST_F(BagGiftBagUseTest, ABagWithoutChoicesKeepsTheCountPicker) {
  // The type eIT_GiftBagAll skips the contents screen in ShowGiftBagPicker and ends at the
  // multi-item picker, which sends nothing by merely opening.
  flow.UseItem(3001);
  EXPECT_TRUE(Shown(SelectMutilItemsUI::Instance()));
  EXPECT_FALSE(Shown(ItemGiftBagUseUI::Instance()));
  EXPECT_TRUE(SentUses().empty());
}

// A species' offer note in the bag opens that species' gift bag offer, counting down from the
// moment it is read; a note naming a species without an offer opens none.
class PetGiftBagNoteTest : public BagGiftBagUseTest {
 protected:
  void SetUp() override {
    UIMgr::Instance().RegisterUIType<PetGiftBagUI>();
    BagGiftBagUseTest::SetUp();
    // A fixed clock keeps the countdown exact: now is 1,700,000,000 seconds, so an offer of 3725
    // seconds ends at 1,700,003,725 however long the test takes.
    ServerTimeMgr::Instance().SetClockSource([] { return LocalClockReading{.unixMillis = 1'700'000'000'000, .utcOffsetSeconds = 0}; });
    // The only row belongs to species 6 and offers ten of 1001 and five of 2001. Species 9 has
    // none, which the second note relies on.
    ConfigUtility::FilleConfig<std::int32_t, PetExclusiveItemConfig>(
        "n\nID\tPetID\tTotalValue\tItem\tItemNumber\tPrice\n1\t6\t980\t1001;2001\t10;5\t328\n",
        PetExclusiveItemConfigMgr::Instance().config, "petexclusiveitem");
    auto pet = std::make_shared<PetConfig>();
    pet->ID = 6;
    pet->Name = "Pyrehorn";
    PetConfigMgr::Instance().config.Add(6, pet);
    // GiftItem stays empty on both notes; with contents they would be treated as ordinary bags and
    // Param1 would not be read as a species.
    for (const auto& [id, species] : {std::pair{3003u, 6.0f}, std::pair{3004u, 9.0f}}) {
      ItemConfig& note = Item(id, eItemType::eIT_Unknow, eItemUseType::eIUST_GiftBag, "Note");
      note.Param1 = species;
      note.Param2 = 3725.0f;
      note.Param3 = 6.0f;
    }
    Bag({{3003, 1}, {3004, 1}});
    TakeSent();
  }
  // Clears the tables and the fixed clock this fixture put into singletons, then lets the base
  // fixtures undo their own part.
  void TearDown() override {
    PetConfigMgr::Instance().config.Clear();
    PetExclusiveItemConfigMgr::Instance().config.Clear();
    ServerTimeMgr::Instance().SetClockSource(nullptr);
    BagGiftBagUseTest::TearDown();
  }
};

TEST_F(PetGiftBagNoteTest, TheNoteOpensItsSpeciesOfferCountingDownFromNow) {
  flow.UseItem(3003);
  PetGiftBagUI* offer = PetGiftBagUI::Instance();
  ASSERT_TRUE(Shown(offer));
  EXPECT_FALSE(Shown(SelectMutilItemsUI::Instance()));
  // 3725 seconds are 1 hour (3600), 2 minutes (120) and 5 seconds.
  EXPECT_EQ(EngineExtends::GetChildControl<engine::UILabel>(offer->GetParentGO(), "TimeLabel")->text(), "01:02:05");
  EXPECT_EQ(EngineExtends::GetChildControl<engine::UILabel>(offer->GetParentGO(), "PetNameLabel")->text(), "Pyrehorn");
  ASSERT_NE(offer->GetGrid(), nullptr);
  EXPECT_NE(offer->GetGrid()->GetValue(2001), nullptr);
  // This 6 comes from the note's Param3, not from the species number, which happens to be the
  // same.
  EXPECT_EQ(offer->GetGiftBagId(), 6u);
  EXPECT_TRUE(SentUses().empty()) << "reading the note uses nothing";
}

TEST_F(PetGiftBagNoteTest, ANoteNamingASpeciesWithoutAnOfferOpensNoOffer) {
  // The note names species 9, so PetGiftBagSpecies returns nullopt and the offer branch is passed
  // over.
  flow.UseItem(3004);
  EXPECT_FALSE(Shown(PetGiftBagUI::Instance()));
  EXPECT_TRUE(SentUses().empty());
}

}  // namespace
