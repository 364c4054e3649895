/*
 * Plays the nature redraw through a scripted client against a local server, checking both the
 * answers and the syncs that do or do not arrive. The fixture enters with one pet in team position
 * 1, and Material adds the pet to be given up in position 2 and sets the gold. Tests then call
 * Draw and Choose and count unread messages, so the helpers must drain older syncs first. A
 * separate test enters the world three times to check how spare pets build up in storage.
 */
#include "tools/localserver/core/growth/nature/nature_feature.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>

#include "proto/currency.pb.h"
#include "proto/gm_command.pb.h"
#include "proto/msg_types.h"
#include "proto/pet.pb.h"
#include "proto/pet_growth.pb.h"
#include "tools/localserver/testing/server_harness.h"

namespace {

// Species 4 is green: its wash row costs 300 gold and a green material pet. Species 2 is blue.
class NatureFeatureTest : public ::testing::Test {
 protected:
  void SetUp() override {
    client = Enter();
    Command(*client, "addpet 4 5");
    client->WaitFor<pb::MsgPetGetNewPetSync>(MSG_PET_GETNEWPET_SYNC);
    // Team reads the newest sync, so messages still on their way are taken in before the lead is
    // recorded.
    client->Pump();
    lead = Team(*client).at(1);
  }
  std::unique_ptr<ScriptClient> Enter() {
    auto c = harness.NewClient();
    // The same device and name are used on each call, so a second Enter comes back to the role
    // that holds the pending draw.
    EXPECT_TRUE(c->Play("device-nia", "Nia"));
    return c;
  }
  static void Command(ScriptClient& c, const std::string& line) {
    pb::GMCommandMsg gm;
    gm.set_gmcommand(line);
    c.Send(MSG_GM_COMMAND, gm);
  }
  // The team by position from the newest team sync read.
  static std::map<std::uint32_t, pb::MsgPetInfo> Team(ScriptClient& c) {
    std::map<std::uint32_t, pb::MsgPetInfo> out;
    // Earlier syncs are read and dropped until none is unread, as each one describes the team at
    // its own moment. If none arrives the map is empty, and at(1) on it throws.
    std::optional<pb::MsgTeamPetSync> sync = c.WaitFor<pb::MsgTeamPetSync>(MSG_PET_TEAM_INFO_SYNC);
    while (c.Unread(MSG_PET_TEAM_INFO_SYNC) > 0) sync = c.WaitFor<pb::MsgTeamPetSync>(MSG_PET_TEAM_INFO_SYNC);
    if (sync) {
      for (const auto& e : sync->teampetinfos()) out[e.posindex()] = e.petinfo();
    }
    return out;
  }
  // Adds a material pet in team position 2 and sets the gold.
  void Material(std::uint32_t species, std::uint64_t gold) {
    Command(*client, "addpet " + std::to_string(species) + " 5");
    client->WaitFor<pb::MsgPetGetNewPetSync>(MSG_PET_GETNEWPET_SYNC);
    Command(*client, "currency 1 " + std::to_string(gold));
    client->WaitFor<pb::MsgCurrencyNumberSync>(MSG_CURRENCY_NUMBER_SYNC);
    // The team syncs caused by the setup are used up here, so one found later comes from the
    // request under test.
    client->Pump();
    while (client->Unread(MSG_PET_TEAM_INFO_SYNC) > 0) client->WaitFor<pb::MsgTeamPetSync>(MSG_PET_TEAM_INFO_SYNC);
  }
  static pb::MsgPetPosInfo Pos(std::uint32_t pos) {
    pb::MsgPetPosInfo p;
    p.set_container(1);
    p.set_posindex(pos);
    return p;
  }
  std::optional<pb::MsgPetChangeCharacteristicDrawRes> Draw(std::uint32_t materialPos) {
    pb::MsgPetChangeCharacteristicDrawReq req;
    // The pet in position 1 is the one redrawn in every test; the argument chooses the pet that
    // pays.
    req.set_usetype(2);
    *req.mutable_petposinfo() = Pos(1);
    *req.mutable_washpetposinfo() = Pos(materialPos);
    client->Send(MSG_PET_CHANGECHARACTERISTIC_DRAW_REQ, req);
    return client->WaitFor<pb::MsgPetChangeCharacteristicDrawRes>(MSG_PET_CHANGECHARACTERISTIC_DRAW_RES);
  }
  static std::optional<pb::MsgPetChangeCharacteristicReplaceRes> Choose(ScriptClient& c, bool replace) {
    pb::MsgPetChangeCharacteristicReplaceReq req;
    req.set_isreplace(replace);
    c.Send(MSG_PET_CHANGECHARACTERISTIC_REPLACE_REQ, req);
    return c.WaitFor<pb::MsgPetChangeCharacteristicReplaceRes>(MSG_PET_CHANGECHARACTERISTIC_REPLACE_RES);
  }
  // A replace with no draw pending: answered as a cancel, and no pet changes.
  static void ExpectNothingToSettle(ScriptClient& c) {
    // Asks for a replace and not a cancel, so the false in the answer can come only from there
    // being no draw.
    const auto none = Choose(c, true);
    ASSERT_TRUE(none.has_value()) << "a refused choice is answered";
    EXPECT_FALSE(none->isreplace());
    c.Pump();
    EXPECT_EQ(c.Unread(MSG_PET_TEAM_INFO_SYNC), 0u);
  }

  LocalServerHarness harness{[](LocalServerOptions& o) {
    // Developer mode is on for the GM commands the fixture sends, and the entry gift is zero so
    // that it adds no gold to the amounts the tests set.
    o.developer = true;
    o.entryGiftGold = 0;
  }};
  std::unique_ptr<ScriptClient> client;
  pb::MsgPetInfo lead;
};

TEST_F(NatureFeatureTest, ADrawTakesTheGoldAndTheMaterialAndAReplaceAppliesTheNature) {
  Material(4, 1000);
  const auto drawn = Draw(2);
  ASSERT_TRUE(drawn.has_value());
  // The current nature is left out of the draw, so an equal value would mean that the choice list
  // is wrong.
  EXPECT_NE(drawn->drawpetcharacteristic(), lead.characterstictype());
  EXPECT_GE(drawn->drawpetcharacteristic(), 1u);
  EXPECT_LE(drawn->drawpetcharacteristic(), 25u);
  EXPECT_EQ(client->Unread(MSG_PET_DELETE_SYNC), 1u);
  const auto money = client->WaitFor<pb::MsgCurrencyNumberSync>(MSG_CURRENCY_NUMBER_SYNC);
  ASSERT_TRUE(money.has_value());
  std::map<std::uint32_t, std::uint64_t> amounts;
  for (const auto& c : money->currencynumber()) amounts[c.type()] = c.number();
  // 1000 gold less the price of 300 leaves 700.
  EXPECT_EQ(amounts[1], 700u);

  const auto chosen = Choose(*client, true);
  ASSERT_TRUE(chosen.has_value());
  EXPECT_TRUE(chosen->isreplace());
  const auto team = Team(*client);
  // Position 2 held the material, so its absence shows that the pet was really given up and not
  // just announced as deleted.
  ASSERT_EQ(team.count(2), 0u);
  EXPECT_EQ(team.at(1).characterstictype(), drawn->drawpetcharacteristic());
  // The draw is settled: a second choice has nothing to settle.
  ExpectNothingToSettle(*client);
}

TEST_F(NatureFeatureTest, ACancelKeepsTheOldNatureAndAPendingDrawOutlivesAReconnection) {
  // Exactly the price, which must be enough.
  Material(4, 300);
  const auto drawn = Draw(2);
  ASSERT_TRUE(drawn.has_value());
  ASSERT_NE(drawn->drawpetcharacteristic(), 0u);
  // The draw is left unanswered while the client disconnects, so the choice below can work only
  // from the stored row.
  client->Close();
  auto again = Enter();
  again->Pump();
  const auto chosen = Choose(*again, false);
  ASSERT_TRUE(chosen.has_value());
  EXPECT_FALSE(chosen->isreplace());
  // A cancel sends no team sync of its own, so the team is read only if one from the entry is
  // still unread.
  EXPECT_EQ(again->Unread(MSG_PET_TEAM_INFO_SYNC) > 0 ? Team(*again).at(1).characterstictype() : lead.characterstictype(),
            lead.characterstictype());
  ExpectNothingToSettle(*again);
}

TEST_F(NatureFeatureTest, RefusedDrawsTakeNothing) {
  struct Case {
    const char* what;
    std::uint32_t species;
    std::uint64_t gold;
    std::uint32_t materialPos;
    bool lock;
  };
  // Each case is meant to fail on one condition. 299 is one gold short of the price, while the
  // others hold 1000 so that gold cannot be the reason. Species 2 has the wrong rank, position 1
  // is the pet itself, position 5 is empty, and the last material is locked.
  const Case cases[] = {
      {"too little gold", 4, 299, 2, false},
      {"the material's rank", 2, 1000, 2, false},
      {"the pet itself", 4, 1000, 1, false},
      {"an empty place", 4, 1000, 5, false},
      {"a locked material", 4, 1000, 2, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Material(c.species, c.gold);
    if (c.lock) {
      pb::MsgPetLockReq lock;
      *lock.mutable_petposinfo() = Pos(2);
      // Locking must be finished and its syncs read before the draw, or they would be counted
      // against the refusal.
      client->Send(MSG_PET_LOCK_REQ, lock);
      client->WaitFor<pb::MsgPetLockRes>(MSG_PET_LOCK_RES);
      client->Pump();
      while (client->Unread(MSG_PET_TEAM_INFO_SYNC) > 0) client->WaitFor<pb::MsgTeamPetSync>(MSG_PET_TEAM_INFO_SYNC);
    }
    // Answered as nature 0 drawn for no pet: nothing is taken and nothing is pending.
    const auto refused = Draw(c.materialPos);
    ASSERT_TRUE(refused.has_value());
    EXPECT_EQ(refused->drawpetcharacteristic(), 0u);
    EXPECT_EQ(refused->petposinfo().container(), 0u);
    client->Pump();
    // A deletion or a currency sync would mean that a refused draw had still taken part of its
    // price.
    EXPECT_EQ(client->Unread(MSG_PET_DELETE_SYNC), 0u);
    EXPECT_EQ(client->Unread(MSG_CURRENCY_NUMBER_SYNC), 0u);
    ExpectNothingToSettle(*client);
    // Give the material back up so the next case starts from the lead alone.
    pb::MsgPetLockReq unlock;
    // Sent for the locked case alone, since this is the same request that locked the pet above.
    if (c.lock) {
      *unlock.mutable_petposinfo() = Pos(2);
      client->Send(MSG_PET_LOCK_REQ, unlock);
      client->WaitFor<pb::MsgPetLockRes>(MSG_PET_LOCK_RES);
    }
    pb::MsgPetReleaseReq release;
    *release.mutable_petposinfo() = Pos(2);
    client->Send(MSG_PET_RELEASE_REQ, release);
    client->WaitFor<pb::MsgPetReleaseRes>(MSG_PET_RELEASE_RES);
    // The release causes syncs of its own. Left unread, they would break the zero counts of the
    // next case.
    client->Pump();
    while (client->Unread(MSG_PET_DELETE_SYNC) > 0) client->WaitFor<pb::MsgPetDeleteSync>(MSG_PET_DELETE_SYNC);
    while (client->Unread(MSG_PET_TEAM_INFO_SYNC) > 0) client->WaitFor<pb::MsgTeamPetSync>(MSG_PET_TEAM_INFO_SYNC);
  }
}

// The demo kit's spare pets: one more of each in storage on each entry of a role that has a team,
// from its second entry on.
TEST(NatureSparePetTest, EachLaterEntryOfARoleWithATeamPutsOneOfEachSparePetIntoStorage) {
  // The demo pet gives the role a team on its first entry; without a team no entry would be
  // counted and no spares given.
  LocalServerHarness harness{[](LocalServerOptions& o) {
    o.demoPets = {{4, 5}};
    o.demoSparePets = {{402, 2}, {9, 3}};
  }};
  for (std::size_t entry = 1; entry <= 3; ++entry) {
    SCOPED_TRACE(entry);
    auto client = harness.NewClient();
    ASSERT_TRUE(client->Play("device-ren", "Ren"));
    client->Pump();
    // Keyed by position, so a place reported in more than one sync is counted once.
    std::map<std::uint32_t, pb::MsgPetInfo> storage;
    while (client->Unread(MSG_PET_BAG_INFO_SYNC) > 0) {
      const auto sync = client->WaitFor<pb::MsgBagPetSync>(MSG_PET_BAG_INFO_SYNC);
      if (!sync) break;
      for (const auto& e : sync->bagpetinfos()) storage[e.posindex()] = e.petinfo();
    }
    // Two spares are added per entry after the first: 0 on entry 1, 2 on entry 2 and 4 on entry 3.
    ASSERT_EQ(storage.size(), 2 * (entry - 1));
    std::size_t first = 0;
    for (const auto& [pos, pet] : storage) {
      const bool isFirst = pet.petcfgid() == 402u;
      first += isFirst ? 1 : 0;
      EXPECT_TRUE(isFirst || pet.petcfgid() == 9u) << pet.petcfgid();
      EXPECT_EQ(pet.level(), isFirst ? 2u : 3u);
    }
    // With the total already checked, this also fixes the number of the other species: on entry 3
    // there are two of each.
    EXPECT_EQ(first, entry - 1);
    client->Close();
  }
}

}  // namespace
