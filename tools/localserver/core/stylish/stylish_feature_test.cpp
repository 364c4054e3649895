#include "tools/localserver/core/stylish/stylish_feature.h"

#include <gtest/gtest.h>

#include "proto/currency.pb.h"
#include "proto/gm_command.pb.h"
#include "proto/msg_types.h"
#include "proto/stylish.pb.h"
#include "tools/localserver/core/store/currency_store.h"
#include "tools/localserver/testing/server_harness.h"

namespace {

// Content rows the test leans on: the heroine owns the hair band 2101 (hat 32) and the skirt 2107
// by default; offer 5 sells the beret 302 (hat 1) for 150 diamonds; offer 4 sells the dress the
// heroine owns by default; offer 3 is the hero's.
constexpr std::uint32_t kDiamond = 2;

class StylishFeatureTest : public ::testing::Test {
 protected:
  void Enter() {
    client = harness.NewClient();
    const auto self = client->Play("device-dana", "Dana");
    ASSERT_TRUE(self);
    role = self->dbid();
    worn = client->WaitFor<pb::MsgWearStylishInfoSync>(MSG_WEARSTYLISH_INFO_SYNC);
    owned = client->WaitFor<pb::MsgBagStylishItemSync>(MSG_BAGSTYLISH_ITEM_SYNC);
    ASSERT_TRUE(worn && owned);
  }
  void Command(const std::string& line) {
    pb::GMCommandMsg gm;
    gm.set_gmcommand(line);
    client->Send(MSG_GM_COMMAND, gm);
  }
  std::uint32_t Buy(std::uint32_t offer) {
    pb::MsgBagStylishBuyReq req;
    req.set_stylishstoreid(offer);
    client->Send(MSG_BAGSTYLISH_BUY_REQ, req);
    const auto res = client->WaitFor<pb::MsgBagStylishBuyRes>(MSG_BAGSTYLISH_BUY_RES);
    EXPECT_TRUE(res);
    EXPECT_EQ(res->stylishstoreid(), offer);
    return res ? res->errorcode() : 99u;
  }
  void Wear(std::uint32_t piece) {
    pb::MsgWearStylishChangeReq req;
    req.set_stylishcfgid(piece);
    client->Send(MSG_WEARSTYLISH_CHANGE_REQ, req);
  }
  static bool Has(const pb::MsgBagStylishItemSync& sync, std::uint32_t id) {
    return std::find(sync.stylishstoreid().begin(), sync.stylishstoreid().end(), id) != sync.stylishstoreid().end();
  }

  LocalServerHarness harness{[](LocalServerOptions& o) { o.openFunctions = {15}; }};
  std::unique_ptr<ScriptClient> client;
  std::optional<pb::MsgWearStylishInfoSync> worn;
  std::optional<pb::MsgBagStylishItemSync> owned;
  std::uint64_t role = 0;
};

TEST_F(StylishFeatureTest, PiecesAreBoughtWornAndTakenOffAndKeptAcrossLogins) {
  Enter();
  EXPECT_EQ(worn->avatarinfo().hat(), 0u);
  EXPECT_TRUE(Has(*owned, 2101));
  EXPECT_TRUE(Has(*owned, 2107));
  EXPECT_FALSE(Has(*owned, 302));
  EXPECT_FALSE(Has(*owned, 1103));  // the hero's default

  // Refusals: unknown offer, another sex's offer, an owned piece, a locked offer, no diamonds.
  const std::pair<std::uint32_t, std::uint32_t> refused[] = {
      {999, ServerStylish::kNoOffer}, {3, ServerStylish::kNoOffer}, {4, ServerStylish::kOwned}, {5, ServerStylish::kLackCurrency}};
  for (const auto& [offer, code] : refused) EXPECT_EQ(Buy(offer), code) << offer;
  EXPECT_EQ(client->Unread(MSG_BAGSTYLISH_ITEM_SYNC), 0u);

  Command("currency " + std::to_string(kDiamond) + " 200");
  EXPECT_EQ(Buy(5), 0u);
  std::uint64_t diamonds = 0;
  while (client->Unread(MSG_CURRENCY_NUMBER_SYNC) > 0) {
    const auto sync = client->WaitFor<pb::MsgCurrencyNumberSync>(MSG_CURRENCY_NUMBER_SYNC);
    for (const auto& c : sync->currencynumber()) {
      if (c.type() == kDiamond) diamonds = c.number();
    }
  }
  EXPECT_EQ(diamonds, 50u);
  owned = client->WaitFor<pb::MsgBagStylishItemSync>(MSG_BAGSTYLISH_ITEM_SYNC);
  ASSERT_TRUE(owned);
  EXPECT_TRUE(Has(*owned, 302));
  EXPECT_EQ(Buy(5), ServerStylish::kOwned);

  // Wear: the hero's cap and hair through the wear request are refused, each answered with the
  // worn pieces as they stand.
  Wear(201);
  Wear(2100);
  Wear(2101);
  for (int i = 0; i < 3; ++i) ASSERT_TRUE(client->WaitFor<pb::MsgWearStylishChangeRes>(MSG_WEARSTYLISH_CHANGE_RES)) << i;
  const auto refusedCap = client->WaitFor<pb::MsgWearStylishInfoSync>(MSG_WEARSTYLISH_INFO_SYNC);
  const auto refusedHair = client->WaitFor<pb::MsgWearStylishInfoSync>(MSG_WEARSTYLISH_INFO_SYNC);
  ASSERT_TRUE(refusedCap && refusedHair);
  EXPECT_NE(refusedCap->avatarinfo().hat(), 32u) << "nothing changed";
  EXPECT_EQ(refusedHair->avatarinfo().SerializeAsString(), refusedCap->avatarinfo().SerializeAsString());
  worn = client->WaitFor<pb::MsgWearStylishInfoSync>(MSG_WEARSTYLISH_INFO_SYNC);
  ASSERT_TRUE(worn);
  EXPECT_EQ(worn->avatarinfo().hat(), 32u);
  Wear(302);  // replaces the band in the hat slot
  ASSERT_TRUE(client->WaitFor<pb::MsgWearStylishChangeRes>(MSG_WEARSTYLISH_CHANGE_RES));
  worn = client->WaitFor<pb::MsgWearStylishInfoSync>(MSG_WEARSTYLISH_INFO_SYNC);
  ASSERT_TRUE(worn);
  EXPECT_EQ(worn->avatarinfo().hat(), 1u);
  Wear(2107);
  ASSERT_TRUE(client->WaitFor<pb::MsgWearStylishChangeRes>(MSG_WEARSTYLISH_CHANGE_RES));
  worn = client->WaitFor<pb::MsgWearStylishInfoSync>(MSG_WEARSTYLISH_INFO_SYNC);
  ASSERT_TRUE(worn);
  EXPECT_EQ(worn->avatarinfo().shorts(), 28u);
  EXPECT_EQ(worn->avatarinfo().hat(), 1u);
  EXPECT_EQ(client->Unread(MSG_WEARSTYLISH_CHANGE_RES), 0u);

  // Hair: only a hair piece of the role's sex that it owns; the long hair is a default. A refusal
  // is answered naming row 0 of NPC 0, then the hair as it stands.
  std::uint32_t hairBefore = worn->avatarinfo().hair();
  const auto hairRefused = [&] {
    const auto res = client->WaitFor<pb::MsgWearStylishChangeHairRes>(MSG_WEARSTYLISH_CHANGE_HAIR_RES);
    ASSERT_TRUE(res);
    EXPECT_EQ(res->cfgid(), 0u);
    EXPECT_EQ(res->npcid(), 0u);
    const auto stands = client->WaitFor<pb::MsgWearStylishInfoSync>(MSG_WEARSTYLISH_INFO_SYNC);
    ASSERT_TRUE(stands);
    EXPECT_EQ(stands->avatarinfo().hair(), hairBefore);
  };
  pb::MsgWearStylishChangeHairReq hair;
  hair.set_npcid(0);
  for (std::uint32_t refused : {2101u, 101u}) {
    hair.set_cfgid(refused);
    client->Send(MSG_WEARSTYLISH_CHANGE_HAIR_REQ, hair);
    hairRefused();
  }
  hair.set_cfgid(2100);
  client->Send(MSG_WEARSTYLISH_CHANGE_HAIR_REQ, hair);
  const auto hairRes = client->WaitFor<pb::MsgWearStylishChangeHairRes>(MSG_WEARSTYLISH_CHANGE_HAIR_RES);
  ASSERT_TRUE(hairRes);
  EXPECT_EQ(hairRes->cfgid(), 2100u);
  EXPECT_EQ(hairRes->npcid(), 0u);
  worn = client->WaitFor<pb::MsgWearStylishInfoSync>(MSG_WEARSTYLISH_INFO_SYNC);
  ASSERT_TRUE(worn);
  EXPECT_EQ(worn->avatarinfo().hair(), 1u);

  // An NPC's style: that NPC's row for the role's sex, paid and worn without being owned.
  Command("currency " + std::to_string(kDiamond) + " 100");
  const std::pair<std::uint32_t, std::uint32_t> npcRefused[] = {{1, 1002}, {4, 1001}, {4, 1003}};
  hairBefore = 1;
  for (const auto& [row, npc] : npcRefused) {
    hair.set_cfgid(row);
    hair.set_npcid(npc);
    client->Send(MSG_WEARSTYLISH_CHANGE_HAIR_REQ, hair);
    hairRefused();
  }
  hair.set_cfgid(4);
  hair.set_npcid(1002);
  client->Send(MSG_WEARSTYLISH_CHANGE_HAIR_REQ, hair);
  const auto npcHair = client->WaitFor<pb::MsgWearStylishChangeHairRes>(MSG_WEARSTYLISH_CHANGE_HAIR_RES);
  ASSERT_TRUE(npcHair);
  EXPECT_EQ(npcHair->cfgid(), 4u);
  EXPECT_EQ(npcHair->npcid(), 1002u);
  worn = client->WaitFor<pb::MsgWearStylishInfoSync>(MSG_WEARSTYLISH_INFO_SYNC);
  ASSERT_TRUE(worn);
  EXPECT_EQ(worn->avatarinfo().hair(), 3u);
  while (client->Unread(MSG_CURRENCY_NUMBER_SYNC) > 0) {
    const auto sync = client->WaitFor<pb::MsgCurrencyNumberSync>(MSG_CURRENCY_NUMBER_SYNC);
    for (const auto& c : sync->currencynumber()) {
      if (c.type() == kDiamond) diamonds = c.number();
    }
  }
  EXPECT_EQ(diamonds, 20u);
  // The style again, its 80 diamonds not held: refused, the diamonds and the hair as they were.
  hairBefore = 3;
  client->Send(MSG_WEARSTYLISH_CHANGE_HAIR_REQ, hair);
  hairRefused();
  EXPECT_EQ(CurrencyStore(harness.Server().Db()).Amount(role, kDiamond), 20u);

  client->Send(MSG_WEARSTYLISH_TAKEOFF_HAT_REQ, pb::MsgWearStylishTakeoffHatReq());
  ASSERT_TRUE(client->WaitFor<pb::MsgWearStylishTakeoffHatRes>(MSG_WEARSTYLISH_TAKEOFF_HAT_RES));
  worn = client->WaitFor<pb::MsgWearStylishInfoSync>(MSG_WEARSTYLISH_INFO_SYNC);
  ASSERT_TRUE(worn);
  EXPECT_EQ(worn->avatarinfo().hat(), 0u);
  // A second take-off is still answered, with nothing to push.
  client->Send(MSG_WEARSTYLISH_TAKEOFF_HAT_REQ, pb::MsgWearStylishTakeoffHatReq());
  ASSERT_TRUE(client->WaitFor<pb::MsgWearStylishTakeoffHatRes>(MSG_WEARSTYLISH_TAKEOFF_HAT_RES));
  EXPECT_EQ(client->Unread(MSG_WEARSTYLISH_CHANGE_HAIR_RES), 0u);
  EXPECT_EQ(client->Unread(MSG_WEARSTYLISH_INFO_SYNC), 0u);

  Wear(302);
  ASSERT_TRUE(client->WaitFor<pb::MsgWearStylishChangeRes>(MSG_WEARSTYLISH_CHANGE_RES));
  client.reset();
  harness.Restart();
  Enter();
  EXPECT_EQ(worn->avatarinfo().hat(), 1u);
  EXPECT_EQ(worn->avatarinfo().shorts(), 28u);
  EXPECT_EQ(worn->avatarinfo().hair(), 3u) << "the NPC's style stays worn";
  EXPECT_TRUE(Has(*owned, 302));
}

}  // namespace
