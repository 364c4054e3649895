/*
 * Resets pets through a scripted client and checks the answers, the pushes and what a new login
 * finds stored. The tests run on the shipped constants rather than on fixed test values: a price
 * of 100 diamonds, level 10 at least, and an experience item worth 300. Pushes from the entry and
 * from setup commands are taken off first, so that an unread count after a refused reset shows
 * what that reset sent.
 */
#include "tools/localserver/core/pets/reset/pet_reset_feature.h"

#include <gtest/gtest.h>

#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "proto/currency.pb.h"
#include "proto/gm_command.pb.h"
#include "proto/item.pb.h"
#include "proto/msg_types.h"
#include "proto/pet.pb.h"
#include "tools/localserver/testing/server_harness.h"

namespace {

constexpr std::uint32_t kDiamond = 2;
constexpr std::uint32_t kGrowthDew = 70101;  // the shipped experience item, worth 300

class PetResetFeatureTest : public ::testing::Test {
 protected:
  // The entry pushes a team and a bag of its own; left unread, they would be taken for the ones a
  // reset sends.
  void SetUp() override {
    client = harness.NewClient();
    ASSERT_TRUE(client->Play("device-rae", "Rae"));
    client->WaitFor<pb::MsgTeamPetSync>(MSG_PET_TEAM_INFO_SYNC);
    client->WaitFor<pb::MsgItemSync>(MSG_ITEM_SYNC);                    // the entry bag
  }
  void Command(const std::string& line) {
    pb::GMCommandMsg gm;
    gm.set_gmcommand(line);
    client->Send(MSG_GM_COMMAND, gm);
  }
  // Returns the first pet named in the grant's team sync, or an empty message when there is none.
  // The sync is used up here, so that a later one belongs to the reset.
  pb::MsgPetInfo Grant(std::uint32_t species, std::uint32_t level) {
    Command("addpet " + std::to_string(species) + " " + std::to_string(level));
    EXPECT_TRUE(client->WaitFor<pb::MsgPetGetNewPetSync>(MSG_PET_GETNEWPET_SYNC).has_value());
    const auto team = client->WaitFor<pb::MsgTeamPetSync>(MSG_PET_TEAM_INFO_SYNC);
    return team && team->teampetinfos_size() > 0 ? team->teampetinfos(0).petinfo() : pb::MsgPetInfo();
  }
  // Sets the balance rather than adding to it, and returns the amount the server pushed back, so a
  // test can be sure of it before the reset.
  std::uint64_t Diamonds(std::uint64_t number) {
    Command("currency 2 " + std::to_string(number));
    const auto sync = client->WaitFor<pb::MsgCurrencyNumberSync>(MSG_CURRENCY_NUMBER_SYNC);
    EXPECT_TRUE(sync.has_value());
    return sync && sync->currencynumber_size() > 0 ? sync->currencynumber(0).number() : 0u;
  }
  static pb::MsgPetPosInfo Pos(std::uint32_t container, std::uint32_t pos) {
    pb::MsgPetPosInfo p;
    p.set_container(container);
    p.set_posindex(pos);
    return p;
  }
  // Takes a team position. An empty result means that no answer came, since refusals are answered
  // too.
  std::optional<pb::MsgPetResetRes> Reset(std::uint32_t pos) {
    pb::MsgPetResetReq req;
    *req.mutable_petposinfo() = Pos(1, pos);
    client->Send(MSG_PET_RESET_REQ, req);
    return client->WaitFor<pb::MsgPetResetRes>(MSG_PET_RESET_RES);
  }

  // No entry gift: the tests count the gold exactly.
  LocalServerHarness harness{[](LocalServerOptions& o) { o.entryGiftGold = 0; }};
  std::unique_ptr<ScriptClient> client;
};

TEST_F(PetResetFeatureTest, ThePreviewStoresNothingAndTheResetSpendsTheExactPrice) {
  Grant(4, 12);  // 1581 experience above level 1: five dews, 81 left over
  pb::MsgPetResetInfoReq ask;
  *ask.mutable_petposinfo() = Pos(1, 1);
  // Asked twice: a first preview that changed the pet would make the second one differ.
  for (int i = 0; i < 2; ++i) {
    client->Send(MSG_PET_RESETINFO_REQ, ask);
    const auto preview = client->WaitFor<pb::MsgPetResetInfoRes>(MSG_PET_RESETINFO_RES);
    ASSERT_TRUE(preview.has_value());
    EXPECT_EQ(preview->costdiamond(), 100u);
    ASSERT_EQ(preview->iteminfo_size(), 1);
    EXPECT_EQ(preview->iteminfo(0).itemid(), kGrowthDew);
    EXPECT_EQ(preview->iteminfo(0).itemnumber(), 5u);
    EXPECT_EQ(preview->getgold(), 0u);
  }
  EXPECT_EQ(client->Unread(MSG_PET_TEAM_INFO_SYNC), 0u);

  // One diamond short of the price: refused with an empty refund and no pushed pet.
  ASSERT_EQ(Diamonds(99), 99u);
  const auto poor = Reset(1);
  ASSERT_TRUE(poor.has_value());
  EXPECT_EQ(poor->iteminfo_size(), 0);
  EXPECT_EQ(client->Unread(MSG_PET_TEAM_INFO_SYNC), 0u);

  // Exactly the price is enough and leaves 0.
  ASSERT_EQ(Diamonds(100), 100u);
  const auto done = Reset(1);
  ASSERT_TRUE(done.has_value());
  ASSERT_EQ(done->iteminfo_size(), 1);
  EXPECT_EQ(done->iteminfo(0).itemnumber(), 5u);
  const auto team = client->WaitFor<pb::MsgTeamPetSync>(MSG_PET_TEAM_INFO_SYNC);
  ASSERT_TRUE(team.has_value());
  EXPECT_EQ(team->teampetinfos(0).petinfo().level(), 1u);
  EXPECT_EQ(team->teampetinfos(0).petinfo().exp(), 0u);
  const auto bag = client->WaitFor<pb::MsgItemSync>(MSG_ITEM_SYNC);
  ASSERT_TRUE(bag.has_value());
  std::map<std::uint32_t, std::uint32_t> held;
  // Summed, because one item may be spread over several bag entries.
  for (const auto& item : bag->iteminfo()) held[item.itemid()] += item.overlap();
  EXPECT_EQ(held[kGrowthDew], 5u);
  const auto money = client->WaitFor<pb::MsgCurrencyNumberSync>(MSG_CURRENCY_NUMBER_SYNC);
  ASSERT_TRUE(money.has_value());
  std::map<std::uint32_t, std::uint64_t> amounts;
  for (const auto& c : money->currencynumber()) amounts[c.type()] = c.number();
  EXPECT_EQ(amounts[kDiamond], 0u);
}

TEST_F(PetResetFeatureTest, ALowLevelOrLockedPetOrAnEmptyPlaceIsRefused) {
  Grant(4, 9);   // one below the level constant
  Grant(4, 20);  // locked below
  // More than enough, so the price is not what refuses these resets.
  Diamonds(1000);
  pb::MsgPetLockReq lock;
  *lock.mutable_petposinfo() = Pos(1, 2);
  client->Send(MSG_PET_LOCK_REQ, lock);
  ASSERT_TRUE(client->WaitFor<pb::MsgPetLockRes>(MSG_PET_LOCK_RES).has_value());
  // The lock pushes the pet too; its sync is taken off here so the final count sees only the
  // resets.
  client->WaitFor<pb::MsgTeamPetSync>(MSG_PET_TEAM_INFO_SYNC);
  // The level 9 pet, then the locked one, then two places without a pet.
  for (const std::uint32_t pos : {1u, 2u, 3u, 7u}) {
    const auto res = Reset(pos);
    ASSERT_TRUE(res.has_value()) << pos;
    EXPECT_EQ(res->iteminfo_size(), 0) << pos;
  }
  client->Pump();
  EXPECT_EQ(client->Unread(MSG_PET_TEAM_INFO_SYNC), 0u);
  EXPECT_EQ(client->Unread(MSG_CURRENCY_NUMBER_SYNC), 0u);
}

// The dews go through the one grant with the diamonds spent: when the bag cannot take them the
// reset is refused whole, answered with no refund, and the pet and the diamonds stay.
TEST(PetResetFullBagTest, AResetWhoseDewsTheBagCannotTakeTakesNothing) {
  LocalServerHarness harness{[](LocalServerOptions& o) {
    o.entryGiftGold = 0;
    // The bag starts with the largest count a 32-bit number can hold, so five more dews cannot be
    // added to it.
    o.demoItems = {{kGrowthDew, std::numeric_limits<std::uint32_t>::max()}};
  }};
  auto client = harness.NewClient();
  ASSERT_TRUE(client->Play("device-rae", "Rae"));
  const auto send = [&client](const std::string& line) {
    pb::GMCommandMsg gm;
    gm.set_gmcommand(line);
    client->Send(MSG_GM_COMMAND, gm);
  };
  send("addpet 4 12");
  ASSERT_TRUE(client->WaitFor<pb::MsgPetGetNewPetSync>(MSG_PET_GETNEWPET_SYNC).has_value());
  send("currency 2 100");
  ASSERT_TRUE(client->WaitFor<pb::MsgCurrencyNumberSync>(MSG_CURRENCY_NUMBER_SYNC).has_value());
  // Drops all that came before the reset, so the zero counts below speak for the reset alone.
  client->Pump();
  client->Forget();
  pb::MsgPetResetReq req;
  req.mutable_petposinfo()->set_container(1);
  req.mutable_petposinfo()->set_posindex(1);
  client->Send(MSG_PET_RESET_REQ, req);
  const auto res = client->WaitFor<pb::MsgPetResetRes>(MSG_PET_RESET_RES);
  ASSERT_TRUE(res.has_value());
  EXPECT_EQ(res->iteminfo_size(), 0);
  EXPECT_EQ(client->Unread(MSG_PET_TEAM_INFO_SYNC), 0u);
  EXPECT_EQ(client->Unread(MSG_ITEM_SYNC), 0u);
  EXPECT_EQ(client->Unread(MSG_CURRENCY_NUMBER_SYNC), 0u);
  client->Close();

  // A new login reads the stored state, where the pet must still be level 12 although the handler
  // had already changed its copy.
  auto again = harness.NewClient();
  ASSERT_TRUE(again->Play("device-rae", "Rae"));
  const auto team = again->WaitFor<pb::MsgTeamPetSync>(MSG_PET_TEAM_INFO_SYNC);
  ASSERT_TRUE(team && team->teampetinfos_size() > 0);
  EXPECT_EQ(team->teampetinfos(0).petinfo().level(), 12u);
  const auto bag = again->WaitFor<pb::MsgItemSync>(MSG_ITEM_SYNC);
  ASSERT_TRUE(bag && bag->iteminfo_size() == 1);
  EXPECT_EQ(bag->iteminfo(0).overlap(), std::numeric_limits<std::uint32_t>::max());
  const auto money = again->WaitFor<pb::MsgCurrencyNumberSync>(MSG_CURRENCY_NUMBER_SYNC);
  ASSERT_TRUE(money.has_value());
  std::map<std::uint32_t, std::uint64_t> amounts;
  for (const auto& c : money->currencynumber()) amounts[c.type()] = c.number();
  // The 100 diamonds were taken before the grant was refused; they are back because the
  // transaction was not committed.
  EXPECT_EQ(amounts[kDiamond], 100u);
}

}  // namespace
