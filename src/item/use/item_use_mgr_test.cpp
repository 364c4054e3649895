/*
 * Plays the player's part against the use flow and the hold action, with fakes standing in for the
 * screens, the walk and the battle. A test puts rows, bag and team in place, starts a use, then
 * answers through the callbacks the fakes kept. Two outputs are compared: the fakes' log shows
 * what was asked and in which order, and the sent frames show what would reach the server. Battle
 * uses appear in the log, since they leave through the fight port and not as item requests.
 */
#include "item/use/item_use_mgr.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "item/use/item_carry_mgr.h"
#include "item/use/item_use_test_fixture.h"

namespace {

using item_use_test::ItemUseFixture;
using Lines = std::vector<std::string>;

class ItemUseMgrTest : public ItemUseFixture {};

// What the player answers, in order: "pet N", "skill N", "arrive", "stray" (the walk ends short).
struct StepCase {
  const char* name;
  eItemType type;
  eItemUseType use;
  // 0 means the item has no place of its own, so the distance is not checked.
  std::uint32_t sceneId;
  float distance;  // from the item's point along x
  bool inFight;
  // The fake's answer to the stamina check: true while below the limit.
  bool power;
  Lines answers;
  Lines screens;  // what the fakes were asked, in order
  Lines sent;     // use requests: "item number p1 p2 p3"
  bool idle;      // no item pending at the end
};

TEST_F(ItemUseMgrTest, StepMachineBranches) {
  using T = eItemType;
  using U = eItemUseType;
  // Each row takes one way through useItem. The "skill 3" rows check the shift from counting by 1
  // to counting by 0, and the rows at 3.0 and 3.01 sit on either side of the walking distance.
  const std::vector<StepCase> cases{
      {"at 3.0 the scene item goes at once", T::eIT_StoryItem, U::eIUST_Scene, 101, 3.0f, false, true, {}, {}, {"900 1 0 0 0"}, true},
      {"at 3.01 the player walks there first", T::eIT_StoryItem, U::eIUST_Scene, 101, 3.01f, false, true, {"arrive"},
       {"walk 101 (5, 0, 6)"}, {"900 1 0 0 0"}, true},
      {"a walk that ends short leaves the item pending", T::eIT_StoryItem, U::eIUST_Scene, 101, 9.0f, false, true, {"stray"},
       {"walk 101 (5, 0, 6)"}, {}, false},
      {"a scene item usable anywhere", T::eIT_StoryItem, U::eIUST_Scene, 0, 50.0f, false, true, {}, {}, {"900 1 0 0 0"}, true},
      {"a gift bag opens its picker", T::eIT_GiftBagAll, U::eIUST_GiftBag, 0, 0.0f, false, true, {}, {"gift picker 900 0"}, {}, true},
      {"stamina at its limit", T::eIT_Addpower, U::eIUST_CantUse, 0, 0.0f, false, false, {}, {}, {}, true},
      {"stamina below its limit", T::eIT_Addpower, U::eIUST_CantUse, 0, 0.0f, false, true, {}, {}, {"900 1 1 0 0"}, true},
      {"experience item: the pet, then its screen", T::eIT_Exp, U::eIUST_ForPet, 0, 0.0f, false, true, {"pet 2"},
       {"pet picker use", "exp screen 2 900"}, {}, false},
      {"pet item", T::eIT_AddEffortValue, U::eIUST_ForPet, 0, 0.0f, false, true, {"pet 2"}, {"pet picker use"}, {"900 1 1 2 0"}, true},
      {"skill item: skill 3 is sent as 2", T::eIT_PPValue, U::eIUST_ForPetSkill, 0, 0.0f, false, true, {"pet 1", "skill 3"},
       {"pet picker use", "skill picker 11"}, {"900 1 1 1 2"}, true},
      {"skill item in battle", T::eIT_PPValue, U::eIUST_ForPetSkill, 0, 0.0f, true, true, {"pet 1", "skill 3"},
       {"pet picker use", "fight skill picker 1", "fight use 900 1 2"}, {}, true},
      {"skill item for an empty team place", T::eIT_PPValue, U::eIUST_ForPetSkill, 0, 0.0f, false, true, {"pet 4"},
       {"pet picker use"}, {}, true},
      {"battle item without a pet", T::eIT_BerryAddFightStatus, U::eIUST_FightUse, 0, 0.0f, false, true, {}, {}, {"900 1 1 0 0"}, true},
      {"battle item without a pet in battle", T::eIT_BerryAddFightStatus, U::eIUST_FightUse, 0, 0.0f, true, true, {},
       {"fight use 900 0 0"}, {}, true},
  };
  // Places 1 and 2 are filled; place 4 stays empty for the case where no skill picker can open.
  Team(1, Pet(11, "Ash"));
  Team(2, Pet(12, "Brook"));
  for (const StepCase& c : cases) {
    SCOPED_TRACE(c.name);
    // The reference leads to the row in the table, so the scene and position set next are what the
    // flow reads.
    ItemConfig& row = Item(900, c.type, c.use);
    row.SceneID = c.sceneId;
    row.Position = {5.0f, 0.0f, 6.0f};
    Bag({{900, 1}});
    // Only x differs from the item's point, so the distance equals c.distance: 8.0 against 5.0
    // gives exactly 3.0.
    fakes->position = engine::Vector3(5.0f + c.distance, 0.0f, 6.0f);
    fakes->inFight = c.inFight;
    fakes->powerBelowLimit = c.power;
    fakes->log.clear();
    flow.UseItem(900);
    for (const std::string& a : c.answers) {
      // Takes the number after the space: "pet 2" gives 2, while "arrive" has no space and gives
      // 0.
      const std::uint32_t n = a.find(' ') != std::string::npos ? static_cast<std::uint32_t>(std::stoul(a.substr(a.find(' ') + 1))) : 0;
      if (a == "arrive" || a == "stray") {
        ASSERT_TRUE(fakes->walkDone);
        // The player must stand at the item before the callback runs, because the flow measures
        // the distance again and would otherwise ask for another walk.
        if (a == "arrive") fakes->position = row.Position;
        fakes->walkDone(a == "arrive");
      } else if (a.starts_with("pet")) {
        ASSERT_TRUE(fakes->petPick);
        fakes->petPick(n);
      } else {
        ASSERT_TRUE(fakes->skillPick);
        fakes->skillPick(n);
      }
    }
    EXPECT_EQ(fakes->log, c.screens);
    // Reading the requests also takes them out of the connection, so the next case starts with
    // none.
    EXPECT_EQ(SentUses(), c.sent);
    EXPECT_EQ(flow.GetItemCfg() == nullptr, c.idle);
    Bag({{900, 0}});
    // Item 0 has no row here, so this call only clears. It is needed after the cases that leave an
    // item pending.
    flow.UseItem(0);  // back to idle
  }
}

TEST_F(ItemUseMgrTest, NothingStartsWithoutARowOrTheItem) {
  Item(900, eItemType::eIT_StoryItem, eItemUseType::eIUST_Scene);
  // Item 900 has a row but is not in the bag; 901 below is in the bag but has no row. Either lack
  // is enough to stop the use.
  flow.UseItem(900);  // not held
  Bag({{901, 1}});
  flow.UseItem(901);  // no row
  EXPECT_EQ(flow.GetItemCfg(), nullptr);
  EXPECT_TRUE(SentUses().empty());
  // SetItem refuses an item that is not held, even when the caller already has its row.
  flow.SetItem(Item(902, eItemType::eIT_Exp, eItemUseType::eIUST_ForPet));
  EXPECT_EQ(flow.GetItemCfg(), nullptr);
  Bag({{902, 1}});
  flow.SetItem(*ItemConfigMgr::Instance().GetConfig(902));
  ASSERT_NE(flow.GetItemCfg(), nullptr);
  EXPECT_EQ(flow.GetItemCfg()->ID, 902u);
}

TEST_F(ItemUseMgrTest, AStageSwitchForgetsTheUseAndHidesThePickers) {
  Team(1, Pet(11, "Ash"));
  Item(900, eItemType::eIT_PPValue, eItemUseType::eIUST_ForPetSkill);
  Bag({{900, 1}});
  flow.UseItem(900);
  // Picking the pet opens the skill picker. The fake still reports the pet picker as visible,
  // since only HidePetPicker resets that, so the switch has two pickers to hide.
  fakes->petPick(1);
  fakes->log.clear();
  StageMgr::Instance().OnStartSwitchGameStageAction.Invoke(eGS_Fight, eGS_Main);
  EXPECT_EQ(fakes->log, (Lines{"hide skill picker", "hide pet picker"}));
  EXPECT_EQ(flow.GetItemCfg(), nullptr);
  EXPECT_EQ(flow.GetPetIndex(), 0u);
}

TEST_F(ItemUseMgrTest, AWalkIntoAnotherSceneKeepsTheUseAndABattleEndsIt) {
  ItemConfig& row = Item(900, eItemType::eIT_StoryItem, eItemUseType::eIUST_Scene);
  row.SceneID = 101;
  row.Position = {5.0f, 0.0f, 6.0f};
  Bag({{900, 1}});
  // 40 against 5 is a distance of 35, far enough to start a walk.
  fakes->position = engine::Vector3(40.0f, 0.0f, 6.0f);
  flow.UseItem(900);
  // Main stage to main stage during a walk is the one switch that keeps the use.
  StageMgr::Instance().OnStartSwitchGameStageAction.Invoke(eGS_Main, eGS_Main);  // the convey on the way
  ASSERT_NE(flow.GetItemCfg(), nullptr);
  fakes->position = row.Position;
  fakes->walkDone(true);
  EXPECT_EQ(SentUses(), (Lines{"900 1 0 0 0"}));

  fakes->position = engine::Vector3(40.0f, 0.0f, 6.0f);
  // The same item can be used again because no bag sync has lowered its count.
  flow.UseItem(900);
  StageMgr::Instance().OnStartSwitchGameStageAction.Invoke(eGS_Fight, eGS_Main);
  EXPECT_EQ(flow.GetItemCfg(), nullptr);
  // The walk reports its end after the battle has cleared the use; nothing may be sent.
  fakes->walkDone(false);
  EXPECT_TRUE(SentUses().empty());
}

TEST_F(ItemUseMgrTest, RepliesShowTheFailureTheHandlerTheGiftsOrTheCommonSuccess) {
  // One message per line, key and text parted by a tab; {0} takes the name passed to the hint.
  Messages("ItemUseFailed_Common\tno {0}\nItemUseSccess_Common\tdone {0}\nItemUseSccess_ShinyPet\tshiny {0}\n");
  Item(900, eItemType::eIT_StoryItem, eItemUseType::eIUST_Scene, "Letter");
  Item(901, eItemType::eIT_GiftBagAll, eItemUseType::eIUST_GiftBag, "Pack");
  Item(902, eItemType::eIT_ChangeShiny, eItemUseType::eIUST_ForPet, "Gleam");
  Team(1, Pet(11, "Ash"));
  // Both params are 1, which names the team pet at place 1; the shiny handler needs it to find
  // Ash.
  const auto reply = [](std::uint32_t item, bool ok) {
    pb::MsgUseItemRes res;
    res.set_issuccess(ok);
    res.set_itemid(item);
    res.set_itemnumber(1);
    res.set_param1(1);
    res.set_param2(1);
    res.mutable_itemuseresult()->set_itemid(item);
    return res;
  };
  Reply(reply(900, false));
  Reply(reply(900, true));
  Reply(reply(902, true));
  Reply(reply(901, true));  // no gifts listed: nothing shown
  pb::MsgUseItemRes gifts = reply(901, true);
  for (const auto& [id, n] : std::vector<std::pair<std::uint32_t, std::uint32_t>>{{1001, 5}, {2001, 10}}) {
    auto* g = gifts.mutable_itemuseresult()->add_giftbaginfo();
    g->set_itemid(id);
    g->set_itemnumber(n);
  }
  Reply(gifts);
  Reply(reply(999, true));  // no row
  // The shiny hint names the pet and not the item "Gleam", which shows that the handler answered
  // and not the common success text. The unknown item 999 adds no line.
  EXPECT_EQ(hints, (Lines{"no Letter", "done Letter", "shiny Ash"}));
  // Each reward reads as type:id followed by x and the count. The single entry shows that the
  // reply without gifts opened no reward screen.
  EXPECT_EQ(fakes->log, (Lines{"rewards 200:1001x5 200:2001x10"}));
}

TEST_F(ItemUseMgrTest, HoldingPicksAnyTeamPetAndSendsTheLatestItem) {
  Item(120101, eItemType::eIT_FightAddAttrPower, eItemUseType::eIUST_CantUse).IsCarry = true;
  Item(500000, eItemType::eIT_BerryAddFightStatus, eItemUseType::eIUST_FightUse).IsCarry = true;
  ItemCarryMgr& carry = ItemCarryMgr::Instance();
  carry.CarryItem(120101);  // not held: no picker
  EXPECT_TRUE(fakes->log.empty());
  Bag({{120101, 1}, {500000, 2}});
  carry.CarryItem(120101);
  // Copied now, because the second hold replaces the callback kept by the fake.
  auto firstPick = fakes->petPick;
  carry.CarryItem(500000);  // a second hold while the picker is open
  // The older picker answers, yet the request carries 500000: the callback reads the manager's
  // current item and not the one it was opened for. No team was synced, so place 3 is passed on
  // without a check for a pet there.
  firstPick(3);
  EXPECT_EQ(fakes->log, (Lines{"pet picker carry", "pet picker carry"}));
  const auto sent = TakeSent();
  ASSERT_EQ(sent.size(), 1u);
  const auto req = Parse<pb::MsgCarryItemReq>(sent[0]);
  EXPECT_EQ(req.itemid(), 500000u);
  EXPECT_EQ(req.param1(), 1u);
  EXPECT_EQ(req.param2(), 3u);
  EXPECT_EQ(req.wearitemtype(), 2u);
}

}  // namespace
