/*
 * Checks the conversion against one push that fills the fields the reader uses, and the route with
 * and without a screen. FullPush builds the answer and OneGiftPerThing takes the place of the
 * activity converter, so the expected lists depend on no game table.
 */
#include "proto/readers/evolved_trail_reward.h"

#include <gtest/gtest.h>

#include "proto/evolved_trail.pb.h"

namespace {

using T = eRewardItemType;

pb::MsgEvolvedTrailAutoFightRes FullPush() {
  pb::MsgEvolvedTrailAutoFightRes res;
  res.set_evolvedtrailid(3);
  pb::MsgFightFinishReward* r = res.mutable_fightfinishrwd();
  // Gold is set before experience, yet the expected list starts with experience: the reader
  // decides the order, not the setters.
  r->set_gold(50);
  r->set_getexp(120);
  // The repeated 31001 and the count of 0 must both survive, since items are neither merged nor
  // dropped.
  for (auto [id, number] : {std::pair{31001u, 2u}, std::pair{31002u, 0u}, std::pair{31001u, 1u}}) {
    pb::MsgFightFinishRewardItem* item = r->add_rwditems();
    item->set_itemid(id);
    item->set_itemnumber(number);
  }
  r->set_getdiamond(5);
  r->set_getfestivalpoint(8);
  r->add_atythingrwditem()->set_atythingrwdtype(2);
  r->add_runedatalist()->set_runeid("r1");
  r->add_runedatalist()->set_runeid("r2");
  return res;
}

ActivityThingRewards OneGiftPerThing() {
  return [](const google::protobuf::RepeatedPtrField<pb::MsgActivityThingRewardItem>& things) {
    std::vector<RewardItem> items;
    // The thing's type becomes the gift's id, so type 2 is expected as gift 2.
    for (const auto& t : things) items.emplace_back(T::eRTT_GiftBag, t.atythingrwdtype(), 1, 0);
    return items;
  };
}

TEST(EvolvedTrailReward, RewardListInThePushOrder) {
  const EvolvedTrailAutoFightReward reward = ReadEvolvedTrailAutoFightReward(FullPush(), OneGiftPerThing());
  const std::vector<RewardItem> expected{
      RewardItem(T::eRTT_Exp, 0, 120, 0),         RewardItem(T::eRTT_Gold, 0, 50, 0),
      RewardItem(T::eRTT_Item, 31001, 2, 0),      RewardItem(T::eRTT_Item, 31002, 0, 0),
      RewardItem(T::eRTT_Item, 31001, 1, 0),      RewardItem(T::eRTT_Diamond, 0, 5, 0),
      RewardItem(T::eRTT_FestivalPointRMB, 0, 8, 0), RewardItem(T::eRTT_GiftBag, 2, 1, 0),
  };
  EXPECT_EQ(reward.items, expected);
  ASSERT_EQ(reward.runes.size(), 2u);
  EXPECT_EQ(reward.runes[0].runeid(), "r1");
  EXPECT_EQ(reward.runes[1].runeid(), "r2");
}

TEST(EvolvedTrailReward, ZeroAmountsAndAnAbsentRewardGiveNothing) {
  pb::MsgEvolvedTrailAutoFightRes res;
  res.set_evolvedtrailid(3);
  // The fight reward is not set at all here, so the getters read a default message; below it is
  // present with explicit zeros.
  EXPECT_TRUE(ReadEvolvedTrailAutoFightReward(res, OneGiftPerThing()).items.empty());
  res.mutable_fightfinishrwd()->set_gold(0);
  res.mutable_fightfinishrwd()->set_getdiamond(0);
  EXPECT_TRUE(ReadEvolvedTrailAutoFightReward(res, OneGiftPerThing()).items.empty());
}

TEST(EvolvedTrailReward, RouteHandsTheConvertedPushToTheRewardScreens) {
  EvolvedTrailRewardRoute route;
  EXPECT_FALSE(route.Route(FullPush())) << "nothing shows it yet";
  std::vector<RewardItem> shown;
  // The items are copied out because the reward object lives only for the call.
  route.onEvolveTrailAutoFightResAction = [&shown](const EvolvedTrailAutoFightReward& r) { shown = r.items; };
  route.activityThingRewards = OneGiftPerThing();
  EXPECT_TRUE(route.Route(FullPush()));
  // Experience, gold, three items, diamonds, festival points and one gift make 8.
  ASSERT_EQ(shown.size(), 8u);
  EXPECT_EQ(shown.front(), RewardItem(T::eRTT_Exp, 0, 120, 0));
  EXPECT_EQ(shown.back(), RewardItem(T::eRTT_GiftBag, 2, 1, 0));
}

}  // namespace
