/*
 * Runs a local server in-process and plays it through a scripted client, checking item use, held
 * items, one-key feeding and taking items off by the answers and pushes that come back. A test
 * enters the world, has pets granted by a developer command, sends a request, then reads the
 * answer and the bag and pet pushes in turn. Waiting for a message takes it off the client's
 * unread ones, so the reads must follow the order of the pushes, and pushes left over from setup
 * are read away first. Some tests restart the server on the same data to see what was stored.
 */
#include "tools/localserver/core/items/item_use.h"

#include <gtest/gtest.h>

#include <limits>
#include <map>
#include <string>
#include <vector>

#include "proto/gm_command.pb.h"
#include "proto/item.pb.h"
#include "proto/msg_types.h"
#include "proto/pet.pb.h"
#include "proto/walk.pb.h"
#include "tools/localserver/testing/server_harness.h"

namespace {

using Kit = std::vector<std::pair<std::uint32_t, std::uint32_t>>;

// Keeps a count of 0 as an entry, so an expected {item, 0} tells an item that was used up from one
// the push did not name.
std::map<std::uint32_t, std::uint32_t> Counts(const pb::MsgItemSync& sync) {
  std::map<std::uint32_t, std::uint32_t> counts;
  for (const pb::MsgItemInfo& i : sync.iteminfo()) counts[i.itemid()] = i.overlap();
  return counts;
}

// Each test gets its own harness and starting kit; a test that needs another kit changes it and
// restarts the harness before entering.
class ItemUseTest : public ::testing::Test {
 protected:
  // Reads the entry push away, so the first NextBagChange after it sees a change made by the test
  // and not the whole bag. The checks are EXPECT because ASSERT cannot be used in a function that
  // returns a value.
  std::unique_ptr<ScriptClient> Enter() {
    auto client = harness.NewClient();
    EXPECT_TRUE(client->Play("device-anna", "Anna"));
    const auto bag = client->WaitFor<pb::MsgItemSync>(MSG_ITEM_SYNC);
    EXPECT_TRUE(bag.has_value());
    if (bag) entryBag = Counts(*bag);
    return client;
  }
  // Waits for the new-pet push, so the pet exists before the next request. The ASSERT leaves only
  // this helper: the test that called it goes on.
  static void Grant(ScriptClient& client, std::uint32_t species, std::uint32_t level) {
    pb::GMCommandMsg gm;
    gm.set_gmcommand("addpet " + std::to_string(species) + " " + std::to_string(level));
    client.Send(MSG_GM_COMMAND, gm);
    ASSERT_TRUE(client.WaitFor<pb::MsgPetGetNewPetSync>(MSG_PET_GETNEWPET_SYNC).has_value());
  }
  // For a pet item p1 is the container (1 the team, 2 the stored pets) and p2 the position in it,
  // counted from 1. A missing answer fails the check here and comes back as a default message,
  // which reads as a refused use.
  static pb::MsgUseItemRes Use(ScriptClient& client, std::uint32_t item, std::uint32_t number, std::uint32_t p1 = 0,
                               std::uint32_t p2 = 0, std::uint32_t p3 = 0) {
    pb::MsgUseItemReq req;
    req.set_itemid(item);
    req.set_itemnumber(number);
    req.set_param1(p1);
    req.set_param2(p2);
    req.set_param3(p3);
    client.Send(MSG_USE_ITEM_REQ, req);
    const auto res = client.WaitFor<pb::MsgUseItemRes>(MSG_USE_ITEM_RES);
    EXPECT_TRUE(res.has_value());
    return res.value_or(pb::MsgUseItemRes());
  }
  // Waits for no answer: the use sent next relies on this report being handled before it.
  static void WalkTo(ScriptClient& client, float x, float z) {
    pb::WalkReq walk;
    walk.set_sceneid(101);
    walk.set_x(x);
    walk.set_y(0.0f);
    walk.set_z(z);
    walk.set_stepnumber(0);
    client.Send(MSG_WALK_REQ, walk);
  }
  // Holds only the records of one push, so a comparison with the whole map also proves that no
  // other item changed in it.
  static std::map<std::uint32_t, std::uint32_t> NextBagChange(ScriptClient& client) {
    const auto sync = client.WaitFor<pb::MsgItemSync>(MSG_ITEM_SYNC);
    EXPECT_TRUE(sync.has_value());
    return sync ? Counts(*sync) : std::map<std::uint32_t, std::uint32_t>{};
  }

  // Declared before the harness because members are initialized in that order and the harness is
  // built with a function that reads the kit.
  Kit kit{{600001, 1}, {70101, 10}, {3001, 1}, {120101, 1}, {120102, 1}, {500001, 2}};
  // The function reads the member when it is called and not a copy, so a kit changed before
  // Restart() is the one the restarted server gets.
  LocalServerHarness harness{[this](LocalServerOptions& o) { o.demoItems = kit; }};
  std::map<std::uint32_t, std::uint32_t> entryBag;
};

TEST_F(ItemUseTest, SceneItemsWorkAtTheirPointAndRefusalsChangeNothing) {
  auto anna = Enter();
  EXPECT_EQ(entryBag, (std::map<std::uint32_t, std::uint32_t>{{3001, 1}, {70101, 10}, {120101, 1}, {120102, 1}, {500001, 2}, {600001, 1}}));

  // The letter's point is (3, 0, 4) in the town; a new role stands at (12, 0, 10).
  const std::vector<std::pair<float, bool>> reports{{7.1f, false}, {7.0f, true}};  // x 7.1 is 4.1 away, x 7.0 is 4.0
  for (const auto& [x, used] : reports) {
    WalkTo(*anna, x, 4.0f);
    // The refused try comes first: the role holds a single letter, and the accepted use spends it.
    EXPECT_EQ(Use(*anna, 600001, 1).issuccess(), used) << x;
  }
  // This is the first bag push since the entry, so it also shows that the refused try at 7.1
  // pushed nothing.
  EXPECT_EQ(NextBagChange(*anna), (std::map<std::uint32_t, std::uint32_t>{{600001, 0}}));

  // Refused: a battle item outside battle, more than held, a pet item without a pet, no row.
  EXPECT_FALSE(Use(*anna, 500001, 1).issuccess());
  EXPECT_FALSE(Use(*anna, 70101, 11, 1, 1).issuccess());
  EXPECT_FALSE(Use(*anna, 70101, 1, 1, 1).issuccess());
  EXPECT_FALSE(Use(*anna, 999999, 1).issuccess());
  anna->Pump();
  // All the refusals above are covered at once: a push from one of them would still be unread
  // here.
  EXPECT_EQ(anna->Unread(MSG_ITEM_SYNC), 0u);

  const pb::MsgUseItemRes bag = Use(*anna, 3001, 1);
  ASSERT_TRUE(bag.issuccess());
  // An ASSERT, since the lines below index both gifts.
  ASSERT_EQ(bag.itemuseresult().giftbaginfo_size(), 2);
  EXPECT_EQ(bag.itemuseresult().giftbaginfo(0).itemid(), 1001u);
  EXPECT_EQ(bag.itemuseresult().giftbaginfo(0).itemnumber(), 5u);
  EXPECT_EQ(bag.itemuseresult().giftbaginfo(1).itemid(), 2001u);
  EXPECT_EQ(bag.itemuseresult().giftbaginfo(1).itemnumber(), 10u);
  // The gifts' push, then the opened bag's.
  EXPECT_EQ(NextBagChange(*anna), (std::map<std::uint32_t, std::uint32_t>{{1001, 5}, {2001, 10}}));
  EXPECT_EQ(NextBagChange(*anna), (std::map<std::uint32_t, std::uint32_t>{{3001, 0}}));
}

// A gift bag opens through the one grant: with room the bag holds the gifts and not the bag; when
// the bag cannot take a gift the use is refused and the bag, the gifts and the rest stay as held.
TEST_F(ItemUseTest, AGiftBagIsOpenedWholeOrRefusedWithNothingTaken) {
  // The largest count a record can hold, 4294967295, so one more of that item no longer fits.
  constexpr std::uint32_t kTop = std::numeric_limits<std::uint32_t>::max();
  struct Case {
    const char* name;
    Kit kit;
    bool opened;
    std::map<std::uint32_t, std::uint32_t> held;
  };
  // In the last case the 5 of item 1001 would fit, but kTop - 5 plus 10 of item 2001 is 5 past the
  // top. The held map has no 1001, so the first gift must not stay behind when the second fails.
  const std::vector<Case> cases{
      {"room", {{3001, 1}}, true, {{1001, 5}, {2001, 10}}},
      {"no room for the first gift", {{3001, 1}, {1001, kTop}}, false, {{3001, 1}, {1001, kTop}}},
      {"no room for the second gift", {{3001, 2}, {2001, kTop - 5}}, false, {{3001, 2}, {2001, kTop - 5}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Kit given = c.kit;
    // Captures the local kit by reference, so clearing it before the restart leaves the second
    // start without a kit. With the kit still set, the top-up on entry would replace an item that
    // was wrongly taken and hide the loss.
    LocalServerHarness own{[&given](LocalServerOptions& o) { o.demoItems = given; }};
    auto anna = own.NewClient();
    ASSERT_TRUE(anna->Play("device-anna", "Anna"));
    ASSERT_TRUE(anna->WaitFor<pb::MsgItemSync>(MSG_ITEM_SYNC).has_value());
    EXPECT_EQ(Use(*anna, 3001, 1).issuccess(), c.opened);
    anna->Close();
    // Without the kit, so the entry shows what is held.
    given.clear();
    own.Restart();
    auto again = own.NewClient();
    // The same device and name lead back to the role of the first login, whose bag is the one
    // under test.
    ASSERT_TRUE(again->Play("device-anna", "Anna"));
    const auto bag = again->WaitFor<pb::MsgItemSync>(MSG_ITEM_SYNC);
    ASSERT_TRUE(bag.has_value());
    EXPECT_EQ(Counts(*bag), c.held);
  }
}

TEST_F(ItemUseTest, ExperienceRaisesTeamAndStoredPetsHoldsSwapAndASecondLoginFindsTheBag) {
  auto anna = Enter();
  // Six pets fill the team, so the seventh becomes the stored pet at container 2, position 1,
  // which is fed further down.
  for (int i = 0; i < 7; ++i) Grant(*anna, 1, 5);  // the seventh goes to the bag
  // The grants' own pet syncs came before their new-pet pushes.
  for (const MsgTypes type : {MSG_PET_TEAM_INFO_SYNC, MSG_PET_BAG_INFO_SYNC}) {
    while (anna->Unread(type) > 0) anna->WaitForFrame(type);
  }

  // 900 experience from level 5 reaches level 10 with 94 over and learns the level-9 skill.
  const pb::MsgUseItemRes team = Use(*anna, 70101, 3, 1, 1);
  ASSERT_TRUE(team.issuccess());
  const pb::MsgPetAddExpTotalInfo& exp = team.itemuseresult().addexpinfo();
  EXPECT_EQ(exp.changeinfo().fromlv(), 5u);
  EXPECT_EQ(exp.changeinfo().tolv(), 10u);
  EXPECT_EQ(exp.changeinfo().toexp(), 94u);
  ASSERT_EQ(exp.skillinfolist().skillinfo_size(), 1);
  EXPECT_EQ(exp.skillinfolist().skillinfo(0).skillid(), 1003u);
  // The pet ends with three skills, so one of its four slots was still free and nothing had to be
  // replaced.
  EXPECT_FALSE(exp.skillinfolist().skillinfo(0).isneedreplace());
  const auto teamSync = anna->WaitFor<pb::MsgTeamPetSync>(MSG_PET_TEAM_INFO_SYNC);
  // One record although the team has six pets: the push after a use names only the pet that
  // changed.
  ASSERT_TRUE(teamSync && teamSync->teampetinfos_size() == 1);
  EXPECT_EQ(teamSync->teampetinfos(0).petinfo().level(), 10u);
  EXPECT_EQ(teamSync->teampetinfos(0).petinfo().skillinfo_size(), 3);
  EXPECT_EQ(NextBagChange(*anna), (std::map<std::uint32_t, std::uint32_t>{{70101, 7}}));

  // The player's level 1 caps pets at 11: a stored pet stops there.
  const pb::MsgUseItemRes stored = Use(*anna, 70101, 7, 2, 1);
  ASSERT_TRUE(stored.issuccess());
  // Seven items are worth 7 x 300 = 2100 experience. The pet ends at exactly level 11 with 0
  // experience, and all seven items are spent.
  EXPECT_EQ(stored.itemuseresult().addexpinfo().changeinfo().tolv(), 11u);
  const auto bagSync = anna->WaitFor<pb::MsgBagPetSync>(MSG_PET_BAG_INFO_SYNC);
  ASSERT_TRUE(bagSync && bagSync->bagpetinfos_size() == 1);
  EXPECT_EQ(bagSync->bagpetinfos(0).posindex(), 1u);
  EXPECT_EQ(bagSync->bagpetinfos(0).petinfo().level(), 11u);
  EXPECT_EQ(bagSync->bagpetinfos(0).petinfo().exp(), 0u);
  EXPECT_EQ(NextBagChange(*anna), (std::map<std::uint32_t, std::uint32_t>{{70101, 0}}));

  // Aims at the first team pet. Wear type 1 is the held item and 2 the berry, and the item sent
  // must be of the kind the type names.
  const auto hold = [&](std::uint32_t item, std::uint32_t wear) {
    pb::MsgCarryItemReq req;
    req.set_itemid(item);
    req.set_param1(1);
    req.set_param2(1);
    req.set_wearitemtype(wear);
    anna->Send(MSG_CARRY_ITEM_REQ, req);
  };
  hold(500001, 1);  // a berry sent as a held item: refused, answered naming item 0
  hold(120101, 2);  // and the other way round
  for (int i = 0; i < 2; ++i) {
    const auto refused = anna->WaitFor<pb::MsgCarryItemRes>(MSG_CARRY_ITEM_RES);
    ASSERT_TRUE(refused.has_value()) << i;
    EXPECT_EQ(refused->itemid(), 0u) << i;
  }
  hold(120101, 1);
  const auto held = anna->WaitFor<pb::MsgCarryItemRes>(MSG_CARRY_ITEM_RES);
  ASSERT_TRUE(held.has_value());
  EXPECT_EQ(held->itemid(), 120101u);
  // Each request gets a single answer, so after two refusals and one success none is left over.
  EXPECT_EQ(anna->Unread(MSG_CARRY_ITEM_RES), 0u);
  EXPECT_EQ(NextBagChange(*anna), (std::map<std::uint32_t, std::uint32_t>{{120101, 0}}));
  hold(120102, 1);
  ASSERT_TRUE(anna->WaitFor<pb::MsgCarryItemRes>(MSG_CARRY_ITEM_RES).has_value());
  // A swap is one change: the new item leaves the bag and the one held before returns to it in the
  // same push.
  EXPECT_EQ(NextBagChange(*anna), (std::map<std::uint32_t, std::uint32_t>{{120102, 0}, {120101, 1}}));
  hold(500001, 2);
  ASSERT_TRUE(anna->WaitFor<pb::MsgCarryItemRes>(MSG_CARRY_ITEM_RES).has_value());
  // The berry has a slot of its own, so the item held since the swap does not come back to the bag
  // here.
  EXPECT_EQ(NextBagChange(*anna), (std::map<std::uint32_t, std::uint32_t>{{500001, 1}}));
  anna->Close();

  // Without the kit, the next login finds the bag and the pets as they were left.
  kit.clear();
  // The kit is cleared first, or the entry would top the spent items up again and the final
  // comparison would fail.
  harness.Restart();
  auto again = harness.NewClient();
  ASSERT_TRUE(again->Play("device-anna", "Anna"));
  const auto team2 = again->WaitFor<pb::MsgTeamPetSync>(MSG_PET_TEAM_INFO_SYNC);
  ASSERT_TRUE(team2.has_value());
  const pb::MsgPetInfo& lead = team2->teampetinfos(0).petinfo();
  EXPECT_EQ(lead.level(), 10u);
  EXPECT_EQ(lead.carryitemid(), 120102u);
  EXPECT_EQ(lead.berryitemid(), 500001u);
  const auto bag2 = again->WaitFor<pb::MsgItemSync>(MSG_ITEM_SYNC);
  ASSERT_TRUE(bag2.has_value());
  // Items 70101 and 120102 are missing rather than 0: a used-up record is named in the push of its
  // change but not in the whole bag. Of the two berries one is left, as the pet holds the other.
  EXPECT_EQ(Counts(*bag2), (std::map<std::uint32_t, std::uint32_t>{{3001, 1}, {120101, 1}, {500001, 1}, {600001, 1}}));
}

TEST_F(ItemUseTest, FriendshipItemsStopAt255AndARefusedUseTakesNothing) {
  // The harness already started with the default kit, so the restart has to come before Enter().
  // No role exists until then, and its bag gets only these seven items.
  kit = {{70201, 7}};
  harness.Restart();
  auto anna = Enter();
  Grant(*anna, 1, 5);
  while (anna->Unread(MSG_PET_TEAM_INFO_SYNC) > 0) anna->WaitForFrame(MSG_PET_TEAM_INFO_SYNC);
  // Takes the next team push, so it must be called once for each accepted use. A missing push
  // fails the check and gives 0.
  const auto friendship = [&] {
    const auto sync = anna->WaitFor<pb::MsgTeamPetSync>(MSG_PET_TEAM_INFO_SYNC);
    EXPECT_TRUE(sync && sync->teampetinfos_size() == 1);
    return sync && sync->teampetinfos_size() == 1 ? sync->teampetinfos(0).petinfo().friendship() : 0u;
  };
  // Five of 50 bring the new pet to 250.
  ASSERT_TRUE(Use(*anna, 70201, 5, 1, 1).issuccess());
  // 5 x 50 = 250, so the new pet started at 0.
  EXPECT_EQ(friendship(), 250u);
  EXPECT_EQ(NextBagChange(*anna), (std::map<std::uint32_t, std::uint32_t>{{70201, 2}}));
  // The next one is capped at 255; the one after is refused and takes no item.
  ASSERT_TRUE(Use(*anna, 70201, 1, 1, 1).issuccess());
  // 250 + 50 would be 300; the rest above 255 is lost, yet the item is spent.
  EXPECT_EQ(friendship(), 255u);
  EXPECT_EQ(NextBagChange(*anna), (std::map<std::uint32_t, std::uint32_t>{{70201, 1}}));
  // One item is still held, so it is the full friendship that refuses this use and not an empty
  // bag.
  EXPECT_FALSE(Use(*anna, 70201, 1, 1, 1).issuccess());
  anna->Pump();
  EXPECT_EQ(anna->Unread(MSG_ITEM_SYNC), 0u);
  EXPECT_EQ(anna->Unread(MSG_PET_TEAM_INFO_SYNC), 0u);
}

}  // namespace

namespace {

// Adds the requests that name a pet by container and position, on the same kit and harness.
class PetSlotTest : public ItemUseTest {
 protected:
  static pb::MsgPetOneKeyUpLvRes OneKey(ScriptClient& client, std::uint32_t container, std::uint32_t pos) {
    pb::MsgPetOneKeyUpLvReq req;
    req.mutable_petposinfo()->set_container(container);
    req.mutable_petposinfo()->set_posindex(pos);
    client.Send(MSG_PET_ONEKEYUPLV_REQ, req);
    const auto res = client.WaitFor<pb::MsgPetOneKeyUpLvRes>(MSG_PET_ONEKEYUPLV_RES);
    EXPECT_TRUE(res.has_value());
    return res.value_or(pb::MsgPetOneKeyUpLvRes());
  }
  // Only sends, so the caller reads the answer and can check refusals and successes alike.
  static void TakeOff(ScriptClient& client, std::uint32_t wear) {
    pb::MsgPetTakeOffItemReq req;
    req.mutable_petposinfo()->set_container(1);
    req.mutable_petposinfo()->set_posindex(1);
    req.set_wearitemtype(wear);
    client.Send(MSG_PET_TAKEOFF_ITEM_REQ, req);
  }
};

TEST_F(PetSlotTest, OneKeyLevelUpFeedsTheExperienceItemsOneAtATimeUpToTheCap) {
  kit = {{70101, 2}};
  harness.Restart();
  auto anna = Enter();
  Grant(*anna, 1, 5);
  while (anna->Unread(MSG_PET_TEAM_INFO_SYNC) > 0) anna->WaitForFrame(MSG_PET_TEAM_INFO_SYNC);
  // Two items of 300 from level 5.
  const pb::MsgPetOneKeyUpLvRes fed = OneKey(*anna, 1, 1);
  EXPECT_EQ(fed.fromlv(), 5u);
  EXPECT_GT(fed.tolv(), 5u);
  // Both items are taken at their full worth, 2 x 300.
  EXPECT_EQ(fed.totaladdexp(), 600u);
  EXPECT_EQ(NextBagChange(*anna), (std::map<std::uint32_t, std::uint32_t>{{70101, 0}}));
  const auto team = anna->WaitFor<pb::MsgTeamPetSync>(MSG_PET_TEAM_INFO_SYNC);
  ASSERT_TRUE(team && team->teampetinfos_size() == 1);
  EXPECT_EQ(team->teampetinfos(0).petinfo().level(), fed.tolv());
  // Nothing left to feed: equal levels and nothing changes.
  const pb::MsgPetOneKeyUpLvRes none = OneKey(*anna, 1, 1);
  EXPECT_EQ(none.fromlv(), fed.tolv());
  EXPECT_EQ(none.tolv(), fed.tolv());
  EXPECT_EQ(none.totaladdexp(), 0u);
  // An empty slot is refused, and answered as a feed of nothing (the screen waits for the answer).
  const pb::MsgPetOneKeyUpLvRes empty = OneKey(*anna, 1, 5);
  EXPECT_EQ(empty.tolv(), 0u);
  EXPECT_EQ(empty.totaladdexp(), 0u);
  anna->Pump();
  EXPECT_EQ(anna->Unread(MSG_ITEM_SYNC), 0u);
  EXPECT_EQ(anna->Unread(MSG_PET_TEAM_INFO_SYNC), 0u);
}

// Uses the default kit of ten experience items, more than the pet needs to reach the cap.
TEST_F(PetSlotTest, OneKeyLevelUpStopsAtThePlayerLevelsCap) {
  auto anna = Enter();
  Grant(*anna, 1, 5);
  while (anna->Unread(MSG_PET_TEAM_INFO_SYNC) > 0) anna->WaitForFrame(MSG_PET_TEAM_INFO_SYNC);
  const pb::MsgPetOneKeyUpLvRes fed = OneKey(*anna, 1, 1);
  // The first role's level caps pets at 11; the item that reaches it is the last one taken.
  EXPECT_EQ(fed.tolv(), 11u);
  const auto bag = NextBagChange(*anna);
  ASSERT_EQ(bag.count(70101), 1u);
  // Something must be left over, which proves that the cap ended the feeding and not an empty bag.
  EXPECT_GT(bag.at(70101), 0u);
  // The total is the full worth of the items taken: with 6 of 10 left it would be 4 x 300 = 1200.
  EXPECT_EQ(fed.totaladdexp(), (10 - bag.at(70101)) * 300u);
}

TEST_F(PetSlotTest, TakeOffReturnsTheHeldItemToTheBagAndAnEmptySlotIsRefused) {
  auto anna = Enter();
  Grant(*anna, 1, 5);
  while (anna->Unread(MSG_PET_TEAM_INFO_SYNC) > 0) anna->WaitForFrame(MSG_PET_TEAM_INFO_SYNC);
  pb::MsgCarryItemReq hold;
  hold.set_itemid(120101);
  hold.set_param1(1);
  hold.set_param2(1);
  hold.set_wearitemtype(1);
  anna->Send(MSG_CARRY_ITEM_REQ, hold);
  ASSERT_TRUE(anna->WaitFor<pb::MsgCarryItemRes>(MSG_CARRY_ITEM_RES).has_value());
  EXPECT_EQ(NextBagChange(*anna), (std::map<std::uint32_t, std::uint32_t>{{120101, 0}}));
  while (anna->Unread(MSG_PET_TEAM_INFO_SYNC) > 0) anna->WaitForFrame(MSG_PET_TEAM_INFO_SYNC);

  TakeOff(*anna, 2);  // no berry: refused, answered naming no pet
  const auto refused = anna->WaitFor<pb::MsgPetTakeOffItemRes>(MSG_PET_TAKEOFF_ITEM_RES);
  ASSERT_TRUE(refused.has_value());
  EXPECT_EQ(refused->petposinfo().container(), 0u);
  // A refusal still names the wear type that was asked for; only the container, 0, tells it from a
  // success.
  EXPECT_EQ(refused->wearitemtype(), 2u);
  TakeOff(*anna, 1);
  const auto res = anna->WaitFor<pb::MsgPetTakeOffItemRes>(MSG_PET_TAKEOFF_ITEM_RES);
  ASSERT_TRUE(res.has_value());
  EXPECT_EQ(res->petposinfo().container(), 1u);  // the team
  EXPECT_EQ(res->wearitemtype(), 1u);
  EXPECT_EQ(anna->Unread(MSG_PET_TAKEOFF_ITEM_RES), 0u);
  EXPECT_EQ(NextBagChange(*anna), (std::map<std::uint32_t, std::uint32_t>{{120101, 1}}));
  const auto team = anna->WaitFor<pb::MsgTeamPetSync>(MSG_PET_TEAM_INFO_SYNC);
  ASSERT_TRUE(team && team->teampetinfos_size() == 1);
  // The item must leave the pet as well as return to the bag, or it would exist twice.
  EXPECT_EQ(team->teampetinfos(0).petinfo().carryitemid(), 0u);
  TakeOff(*anna, 1);  // now empty
  const auto empty = anna->WaitFor<pb::MsgPetTakeOffItemRes>(MSG_PET_TAKEOFF_ITEM_RES);
  ASSERT_TRUE(empty.has_value());
  EXPECT_EQ(empty->petposinfo().container(), 0u);
  anna->Pump();
  EXPECT_EQ(anna->Unread(MSG_ITEM_SYNC), 0u);
}

}  // namespace
