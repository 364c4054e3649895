/*
 * Drives the offers through a local server and scripted clients, as a player would meet them. A
 * client enters the world with a starter choice, receives the offers, picks one by its index, and
 * the tests compare the answer and the reward push with what the database holds. They cover the
 * three kinds of reward, refused picks, a set left open until the next entry, a settled set after
 * a server restart, and a role that never chose a starter. Row ids, items and amounts come from
 * the shipped table, so a change to its rows 1 to 3 shows up here.
 */
#include "tools/localserver/core/mainui/choose_reward_feature.h"

#include <gtest/gtest.h>

#include "proto/choose_reward.pb.h"
#include "proto/common_reward.pb.h"
#include "proto/item.pb.h"
#include "proto/msg_types.h"
#include "proto/pet.pb.h"
#include "tools/localserver/core/items/item_store.h"
#include "tools/localserver/core/pets/pet_store.h"
#include "tools/localserver/testing/server_harness.h"

namespace {

class ChooseRewardFeatureTest : public ::testing::Test {
 protected:
  LocalServerHarness harness{[](LocalServerOptions& options) {
    // A pet made for an offer needs hit points above 0 whatever the shipped constants say.
    LocalServerHarness::UseConstants(options, {{"HpInitialValue", "10"}, {"HpLevelIncrement", "1"}});
    options.askStarterPet = true;
    options.entryGiftGold = 0;
  }};

  // Only sends the request; the caller has to wait for the answer.
  static void Pick(ScriptClient& client, std::uint32_t index) {
    pb::MsgChooseRewardGetRwdReq req;
    req.set_index(index);
    client.Send(MSG_CHOOSE_REWARD_GETRWD_REQ, req);
  }
  // The species of the role's pets, team and bag.
  std::vector<std::uint32_t> Species(std::uint64_t role) {
    PetStore store(harness.Server().Db());
    std::vector<std::uint32_t> out;
    // Team before bag: the comparison with 101 and 7 further down relies on this order as well as
    // on the species.
    for (const std::uint32_t c : {PetStore::kTeam, PetStore::kBag}) {
      for (const StoredPet& p : store.List(role, c)) out.push_back(p.info.petcfgid());
    }
    return out;
  }
};

TEST_F(ChooseRewardFeatureTest, TheStarterBringsTheWelcomeOffersAndOnePickIsGrantedOnce) {
  auto anna = harness.NewClient();
  // Must be set before Play, since the offers are filed on entering the world only when a starter
  // was chosen.
  anna->starterChoice = 101;
  ASSERT_TRUE(anna->Play("device-anna", "Anna"));
  const auto offers = anna->WaitFor<pb::MsgChooseRewardInfoSync>(MSG_CHOOSE_REWARD_INFO_SYNC);
  ASSERT_TRUE(offers);
  ASSERT_EQ(offers->iteminfos_size(), 3);
  for (int i = 0; i < 3; ++i) EXPECT_EQ(offers->iteminfos(i).chooserwdid(), static_cast<std::uint32_t>(i + 1));

  // Row 1 of the shipped table: ten of item 1001 into the bag.
  const std::uint32_t index = offers->iteminfos(0).index();
  Pick(*anna, index);
  const auto res = anna->WaitFor<pb::MsgChooseRewardGetRwdRes>(MSG_CHOOSE_REWARD_GETRWD_RES);
  ASSERT_TRUE(res);
  EXPECT_EQ(res->index(), index);
  EXPECT_EQ(res->chooserwdid(), 1u);
  const auto shown = anna->WaitFor<pb::MsgCommonRewardInfoSync>(MSG_COMMONREWARD_INFO_SYNC);
  ASSERT_TRUE(shown);
  EXPECT_EQ(shown->showtype(), 0u);
  ASSERT_EQ(shown->numberinfo_size(), 1);
  EXPECT_EQ(shown->numberinfo(0).itemid(), 1001u);
  EXPECT_EQ(shown->numberinfo(0).itemnumber(), 10u);

  // The same index again, another offer of the closed set, and an index never offered: each is
  // answered with its index and no row, and grants nothing.
  const std::uint64_t role = harness.Server().Roles().FindByName("Anna")->dbid;
  ItemStore bag(harness.Server().Db());
  EXPECT_EQ(bag.Count(role, 1001), 10u);
  // These fail in different ways: the first is taken, the second was withdrawn by the first pick,
  // and 99 has no stored offer.
  for (const std::uint32_t again : {index, offers->iteminfos(1).index(), 99u}) {
    Pick(*anna, again);
    const auto refused = anna->WaitFor<pb::MsgChooseRewardGetRwdRes>(MSG_CHOOSE_REWARD_GETRWD_RES);
    ASSERT_TRUE(refused);
    EXPECT_EQ(refused->index(), again);
    EXPECT_EQ(refused->chooserwdid(), 0u);
  }
  // Lets anything still on its way arrive before the count. The push for the successful pick was
  // already read above, so 0 unread means that none of the three refusals sent one.
  anna->Pump();
  EXPECT_EQ(anna->Unread(MSG_COMMONREWARD_INFO_SYNC), 0u);
  EXPECT_EQ(bag.Count(role, 1001), 10u);
  EXPECT_EQ(Species(role).size(), 1u) << "the starter alone";

  anna->Close();
  harness.Restart();  // the choice survives in the database
  auto back = harness.NewClient();
  // No starter choice is given this time; the stored one is used. The offers are not filed again,
  // because the settled rows are still in the database, and none of them is open to be pushed.
  ASSERT_TRUE(back->Play("device-anna", "Anna"));
  back->Pump();
  EXPECT_EQ(back->Unread(MSG_CHOOSE_REWARD_INFO_SYNC), 0u);
}

TEST_F(ChooseRewardFeatureTest, APetOfferGoesIntoTheTeamAndAnUntakenSetIsOfferedAgain) {
  auto bob = harness.NewClient();
  bob->starterChoice = 104;
  ASSERT_TRUE(bob->Play("device-bob", "Bob"));
  // Waiting for the push makes sure the set has been filed before the connection is closed.
  ASSERT_TRUE(bob->WaitFor<pb::MsgChooseRewardInfoSync>(MSG_CHOOSE_REWARD_INFO_SYNC));
  bob->Close();

  auto back = harness.NewClient();
  ASSERT_TRUE(back->Play("device-bob", "Bob"));
  const auto offers = back->WaitFor<pb::MsgChooseRewardInfoSync>(MSG_CHOOSE_REWARD_INFO_SYNC);
  ASSERT_TRUE(offers);
  ASSERT_EQ(offers->iteminfos_size(), 3);
  Pick(*back, offers->iteminfos(1).index());  // row 2: pet 7
  // The grant runs before the answer is sent, so the new pet is awaited ahead of the pick's
  // result.
  const auto pet = back->WaitFor<pb::MsgPetGetNewPetSync>(MSG_PET_GETNEWPET_SYNC);
  ASSERT_TRUE(pet);
  const auto res = back->WaitFor<pb::MsgChooseRewardGetRwdRes>(MSG_CHOOSE_REWARD_GETRWD_RES);
  ASSERT_TRUE(res);
  EXPECT_EQ(res->chooserwdid(), 2u);
  const auto shown = back->WaitFor<pb::MsgCommonRewardInfoSync>(MSG_COMMONREWARD_INFO_SYNC);
  ASSERT_TRUE(shown);
  ASSERT_EQ(shown->petinfo_size(), 1);
  EXPECT_EQ(shown->petinfo(0).petid(), 7u);
}

// Row 3 of the shipped table: the pet's carried item, which the push names in its pet item field.
TEST_F(ChooseRewardFeatureTest, APetItemOfferIsShownThroughThePushsPetItemField) {
  auto dee = harness.NewClient();
  dee->starterChoice = 101;
  ASSERT_TRUE(dee->Play("device-dee", "Dee"));
  const auto offers = dee->WaitFor<pb::MsgChooseRewardInfoSync>(MSG_CHOOSE_REWARD_INFO_SYNC);
  ASSERT_TRUE(offers);
  ASSERT_EQ(offers->iteminfos_size(), 3);
  Pick(*dee, offers->iteminfos(2).index());
  const auto res = dee->WaitFor<pb::MsgChooseRewardGetRwdRes>(MSG_CHOOSE_REWARD_GETRWD_RES);
  ASSERT_TRUE(res);
  EXPECT_EQ(res->chooserwdid(), 3u);
  const auto shown = dee->WaitFor<pb::MsgCommonRewardInfoSync>(MSG_COMMONREWARD_INFO_SYNC);
  ASSERT_TRUE(shown);
  // The push shows the pet item that the offer names and not the pet it turns into, so the item
  // and pet lists stay empty.
  EXPECT_EQ(shown->petitemid(), 70001u);
  EXPECT_EQ(shown->numberinfo_size(), 0);
  EXPECT_EQ(shown->petinfo_size(), 0);
  // What the role holds: pet item 70001 names pet 7, which joins the starter; the bag holds no
  // pet item.
  const std::uint64_t role = harness.Server().Roles().FindByName("Dee")->dbid;
  EXPECT_EQ(Species(role), (std::vector<std::uint32_t>{101, 7}));
  EXPECT_EQ(ItemStore(harness.Server().Db()).Count(role, 70001), 0u);
}

TEST_F(ChooseRewardFeatureTest, ARoleWithoutAStarterChoiceGetsNoOffers) {
  // A separate server that gives its roles a pet without asking for a starter. Owning a pet is not
  // enough: the offers depend on the recorded starter choice.
  LocalServerHarness plain([](LocalServerOptions& o) { o.demoPets = {{4, 5}}; });
  auto cai = plain.NewClient();
  ASSERT_TRUE(cai->Play("device-cai", "Cai"));
  cai->Pump();
  EXPECT_EQ(cai->Unread(MSG_CHOOSE_REWARD_INFO_SYNC), 0u);
  pb::MsgChooseRewardGetRwdReq req;
  // Index 1 is the first that a welcome set would have, so the refusal shows that nothing was
  // filed, not merely that nothing was pushed.
  req.set_index(1);
  cai->Send(MSG_CHOOSE_REWARD_GETRWD_REQ, req);
  const auto refused = cai->WaitFor<pb::MsgChooseRewardGetRwdRes>(MSG_CHOOSE_REWARD_GETRWD_RES);
  ASSERT_TRUE(refused);
  EXPECT_EQ(refused->chooserwdid(), 0u);
}

}  // namespace
