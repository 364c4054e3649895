#include "tools/localserver/core/pets/pet_exchange.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <utility>
#include <vector>

#include "proto/gm_command.pb.h"
#include "proto/item.pb.h"
#include "proto/msg_types.h"
#include "proto/pet.pb.h"
#include "proto/pet_train.pb.h"
#include "proto/value.pb.h"
#include "tools/localserver/testing/server_harness.h"

namespace {

using Positions = std::vector<std::pair<std::uint32_t, std::uint32_t>>;

// Species 1 is a green grass pet: it gives the green grass sandbag, of item rank 2.
constexpr std::uint32_t kGreenGrassSandbag = 423122;
constexpr std::uint32_t kSecondsPerDay = 86400;

class PetExchangeTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // One hour into a UTC day, so the test never straddles midnight by accident.
    ServerClock& clock = harness.Server().Clock();
    const std::uint32_t now = clock.Now();
    clock.Shift(static_cast<std::int64_t>(now / kSecondsPerDay * kSecondsPerDay + 3600) - now);
    anna = harness.NewClient();
    ASSERT_TRUE(anna->Play("device-anna", "Anna"));
    // Six fill the team, three go to bag positions 1 to 3.
    for (int i = 0; i < 9; ++i) {
      pb::GMCommandMsg gm;
      gm.set_gmcommand("addpet 1 5");
      anna->Send(MSG_GM_COMMAND, gm);
      ASSERT_TRUE(anna->WaitFor<pb::MsgPetGetNewPetSync>(MSG_PET_GETNEWPET_SYNC).has_value());
    }
    anna->Pump();
    for (const MsgTypes read : {MSG_PET_DELETE_SYNC, MSG_ITEM_SYNC, MSG_VALUE_INFO_SYNC}) {
      while (anna->Unread(read) > 0) anna->WaitForFrame(read);
    }
  }

  pb::MsgPetTrainPetExchangeItemRes Exchange(const Positions& positions) {
    pb::MsgPetTrainPetExchangeItemReq req;
    for (const auto& [container, pos] : positions) {
      auto* p = req.add_petposinfo();
      p->set_container(container);
      p->set_posindex(pos);
    }
    anna->Send(MSG_PETTRAIN_PETEXCHANGEITEM_REQ, req);
    const auto res = anna->WaitFor<pb::MsgPetTrainPetExchangeItemRes>(MSG_PETTRAIN_PETEXCHANGEITEM_RES);
    EXPECT_TRUE(res.has_value());
    return res.value_or(pb::MsgPetTrainPetExchangeItemRes());
  }

  // The used count of item rank 2 that the next value push holding it gives (other features push
  // their own counters too, the day's like counts for one).
  std::uint32_t PushedRank2() {
    for (int push = 0; push < 8; ++push) {
      const auto values = anna->WaitFor<pb::MsgValueInfoSync>(MSG_VALUE_INFO_SYNC);
      if (!values) break;
      for (const auto& v : values->valueinfo()) {
        if (v.valuekey() == pb::eVT_TrainPetExchange_Rank2) return static_cast<std::uint32_t>(v.valuenumber());
      }
    }
    ADD_FAILURE() << "no rank 2 count pushed";
    return 0;
  }

  LocalServerHarness harness{[](LocalServerOptions& options) {
    LocalServerHarness::UseConstants(options, {{"PetTrain_DayExchangePetNumber_Rank2", "2"}});
  }};
  std::unique_ptr<ScriptClient> anna;
};

TEST_F(PetExchangeTest, PetsWithinTheAllowanceBecomeItemsAndOnePastItIsRefusedUntilTheNextDay) {
  const auto res = Exchange({{2, 1}, {2, 2}});
  ASSERT_EQ(res.getnumberinfo_size(), 1);
  EXPECT_EQ(res.getnumberinfo(0).itemid(), kGreenGrassSandbag);
  EXPECT_EQ(res.getnumberinfo(0).itemnumber(), 2u);
  for (const std::uint32_t pos : {1u, 2u}) {
    const auto gone = anna->WaitFor<pb::MsgPetDeleteSync>(MSG_PET_DELETE_SYNC);
    ASSERT_TRUE(gone.has_value());
    EXPECT_EQ(gone->petposinfo().container(), 2u);
    EXPECT_EQ(gone->petposinfo().posindex(), pos);
  }
  const auto bag = anna->WaitFor<pb::MsgItemSync>(MSG_ITEM_SYNC);
  ASSERT_TRUE(bag.has_value());
  ASSERT_EQ(bag->iteminfo_size(), 1);
  EXPECT_EQ(bag->iteminfo(0).itemid(), kGreenGrassSandbag);
  EXPECT_EQ(bag->iteminfo(0).overlap(), 2u);
  EXPECT_EQ(PushedRank2(), 2u);

  // Past the allowance, and the requests no release would pass: each is answered with nothing
  // and changes nothing.
  const Positions refused[] = {{{2, 3}},           // a third of item rank 2 today
                               {},                 // nothing named
                               {{2, 1}},           // given up already
                               {{1, 1}},           // the follow pet
                               {{2, 3}, {2, 3}},   // one pet named twice
                               {{3, 1}}};          // no such container
  for (const Positions& positions : refused) {
    EXPECT_EQ(Exchange(positions).getnumberinfo_size(), 0) << positions.size();
  }
  anna->Pump();
  EXPECT_EQ(anna->Unread(MSG_PET_DELETE_SYNC), 0u);
  EXPECT_EQ(anna->Unread(MSG_ITEM_SYNC), 0u);
  EXPECT_EQ(anna->Unread(MSG_VALUE_INFO_SYNC), 0u);

  // A role entering the next day finds the count back at 0, and the third pet goes.
  harness.Server().Clock().Shift(kSecondsPerDay);
  anna->Close();
  anna = harness.NewClient();
  ASSERT_TRUE(anna->Play("device-anna", "Anna"));
  anna->Pump();
  std::uint32_t entered = 99;
  while (anna->Unread(MSG_VALUE_INFO_SYNC) > 0) {
    const auto values = anna->WaitFor<pb::MsgValueInfoSync>(MSG_VALUE_INFO_SYNC);
    for (const auto& v : values->valueinfo()) {
      if (v.valuekey() == pb::eVT_TrainPetExchange_Rank2) entered = static_cast<std::uint32_t>(v.valuenumber());
    }
  }
  EXPECT_EQ(entered, 0u);
  const auto next = Exchange({{2, 3}});
  ASSERT_EQ(next.getnumberinfo_size(), 1);
  EXPECT_EQ(next.getnumberinfo(0).itemnumber(), 1u);
  EXPECT_EQ(PushedRank2(), 1u);
}

TEST_F(PetExchangeTest, ALockedPetIsRefusedAndThePetsBeforeItStay) {
  pb::MsgPetLockReq lock;
  lock.mutable_petposinfo()->set_container(2);
  lock.mutable_petposinfo()->set_posindex(2);
  anna->Send(MSG_PET_LOCK_REQ, lock);
  ASSERT_TRUE(anna->WaitFor<pb::MsgPetLockRes>(MSG_PET_LOCK_RES).has_value());
  EXPECT_EQ(Exchange({{2, 1}, {2, 2}}).getnumberinfo_size(), 0);
  anna->Pump();
  EXPECT_EQ(anna->Unread(MSG_PET_DELETE_SYNC), 0u);
  // Its release is refused the same way.
  pb::MsgPetReleaseReq release;
  *release.mutable_petposinfo() = lock.petposinfo();
  anna->Send(MSG_PET_RELEASE_REQ, release);
  ASSERT_TRUE(anna->WaitFor<pb::MsgPetReleaseRes>(MSG_PET_RELEASE_RES).has_value());
  EXPECT_EQ(anna->Unread(MSG_PET_DELETE_SYNC), 0u);
  EXPECT_EQ(Exchange({{2, 1}}).getnumberinfo_size(), 1);
}

// The bag holds the sandbag at its top count: the exchange cannot give one more, so it is refused
// whole; the pets stay and the count of today is not used.
TEST(PetExchangeFullBagTest, AnExchangeWhoseItemTheBagCannotTakeKeepsThePets) {
  LocalServerHarness harness{[](LocalServerOptions& options) {
    LocalServerHarness::UseConstants(options, {{"PetTrain_DayExchangePetNumber_Rank2", "2"}});
    options.demoItems = {{kGreenGrassSandbag, std::numeric_limits<std::uint32_t>::max()}};
  }};
  const auto bagPets = [&harness] {
    auto client = harness.NewClient();
    EXPECT_TRUE(client->Play("device-anna", "Anna"));
    const auto bag = client->WaitFor<pb::MsgBagPetSync>(MSG_PET_BAG_INFO_SYNC);
    EXPECT_TRUE(bag.has_value());
    std::vector<std::uint64_t> ids;
    if (bag) {
      for (const auto& p : bag->bagpetinfos()) ids.push_back(p.petinfo().petobjid());
    }
    const auto items = client->WaitFor<pb::MsgItemSync>(MSG_ITEM_SYNC);
    EXPECT_TRUE(items && items->iteminfo_size() == 1 && items->iteminfo(0).overlap() == std::numeric_limits<std::uint32_t>::max());
    return ids;
  };
  {
    auto anna = harness.NewClient();
    ASSERT_TRUE(anna->Play("device-anna", "Anna"));
    for (int i = 0; i < 7; ++i) {
      pb::GMCommandMsg gm;
      gm.set_gmcommand("addpet 1 5");
      anna->Send(MSG_GM_COMMAND, gm);
      ASSERT_TRUE(anna->WaitFor<pb::MsgPetGetNewPetSync>(MSG_PET_GETNEWPET_SYNC).has_value());
    }
    anna->Close();
  }
  const std::vector<std::uint64_t> before = bagPets();
  ASSERT_EQ(before.size(), 1u);
  auto anna = harness.NewClient();
  ASSERT_TRUE(anna->Play("device-anna", "Anna"));
  anna->Pump();
  anna->Forget();
  pb::MsgPetTrainPetExchangeItemReq req;
  auto* p = req.add_petposinfo();
  p->set_container(2);
  p->set_posindex(1);
  anna->Send(MSG_PETTRAIN_PETEXCHANGEITEM_REQ, req);
  const auto res = anna->WaitFor<pb::MsgPetTrainPetExchangeItemRes>(MSG_PETTRAIN_PETEXCHANGEITEM_RES);
  ASSERT_TRUE(res.has_value());
  EXPECT_EQ(res->getnumberinfo_size(), 0);
  EXPECT_EQ(anna->Unread(MSG_PET_DELETE_SYNC), 0u);
  EXPECT_EQ(anna->Unread(MSG_ITEM_SYNC), 0u);
  anna->Close();
  EXPECT_EQ(bagPets(), before);
}

}  // namespace
