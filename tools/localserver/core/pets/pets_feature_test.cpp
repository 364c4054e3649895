/*
 * Runs pet requests end to end: scripted clients log in to a harness server, send requests or
 * developer commands, and check the answers and pushes that come back. Waiting for a message takes
 * it off the client's queue, so the tests read pushes in the order they were sent and take off the
 * entry pushes before looking for later ones. What must survive a login is checked by closing the
 * client and playing the same device again on the same harness. Refusals are mostly checked
 * through unread counts that do not move.
 */
#include "tools/localserver/core/pets/pets_feature.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>

#include "proto/gm_command.pb.h"
#include "proto/misc.pb.h"
#include "proto/msg_types.h"
#include "proto/pet.pb.h"
#include "proto/currency.pb.h"
#include "proto/value.pb.h"
#include "tools/localserver/core/store/currency_store.h"
#include "tools/localserver/testing/server_harness.h"

namespace {

// The shipped tables with the maths constants the tests count on (a pet's hit points must be above
// 0), whatever the shipped constant table holds at the moment.
void UseTestConstants(LocalServerOptions& options) {
  // The bag unlock test counts on PetBagUnlock_GetGrid: with 30, a bag of 30 positions grows to
  // 60, then to 90.
  LocalServerHarness::UseConstants(
      options, {{"HpInitialValue", "10"}, {"AttackInitialValue", "5"}, {"DefenseInitialValue", "5"},
                {"SpecialAttackInitialValue", "5"}, {"SpecialDefenseInitialValue", "5"}, {"SpeedInitialValue", "5"},
                {"HpLevelIncrement", "1"}, {"LevelTransitionWeight", "2"}, {"IndividualValuesTransitioWeight", "1"},
                {"EffortValuesTransitioWeight", "1"}, {"IndividualValuesWeight", "4"}, {"EffortValuesWeight", "8"},
                {"PetBagUnlock_GetGrid", "30"}});
}

// The team the next team sync names, position by position.
std::map<std::uint32_t, pb::MsgPetInfo> NextTeam(ScriptClient& client) {
  // Positions the sync leaves out get no entry, so a caller's at() throws for them. A position
  // sent as empty does get one, with object id 0. A missing sync is recorded as a failure and
  // gives an empty map, so a caller that expects no pets still fails.
  std::map<std::uint32_t, pb::MsgPetInfo> team;
  const auto sync = client.WaitFor<pb::MsgTeamPetSync>(MSG_PET_TEAM_INFO_SYNC);
  EXPECT_TRUE(sync.has_value());
  if (sync) {
    for (const auto& e : sync->teampetinfos()) team[e.posindex()] = e.petinfo();
  }
  return team;
}

// GoogleTest builds a new fixture for each test, so each one starts with its own server and
// without the roles of another test.
class PetsFeatureTest : public ::testing::Test {
 protected:
  // Returns once the new-pet push is in and leaves the grant's team sync unread. The caller has to
  // take that with NextTeam, or a later NextTeam returns this older state. The ASSERT leaves only
  // this helper, not the test that called it.
  void Grant(ScriptClient& client, std::uint32_t species, std::uint32_t level) {
    pb::GMCommandMsg gm;
    gm.set_gmcommand("addpet " + std::to_string(species) + " " + std::to_string(level));
    client.Send(MSG_GM_COMMAND, gm);
    ASSERT_TRUE(client.WaitFor<pb::MsgPetGetNewPetSync>(MSG_PET_GETNEWPET_SYNC).has_value());
  }
  static pb::MsgPetPosInfo Pos(std::uint32_t container, std::uint32_t pos) {
    pb::MsgPetPosInfo p;
    p.set_container(container);
    p.set_posindex(pos);
    return p;
  }
  LocalServerHarness harness{UseTestConstants};
};

// Position 1 changes hands on the way: species 1 is granted into it, the switch puts species 4
// there, and the lock, rename and release below then all address the species 4 pet.
TEST_F(PetsFeatureTest, GrantedPetsAreSwitchedLockedRenamedAndKeptAcrossLogins) {
  auto anna = harness.NewClient();
  ASSERT_TRUE(anna->Play("device-anna", "Anna"));
  EXPECT_TRUE(NextTeam(*anna).empty());  // entering the world: no pets yet
  Grant(*anna, 1, 5);
  Grant(*anna, 4, 7);
  // Each grant pushed its own team sync. This takes the one for species 1; the check on position 2
  // below takes the one for species 4.
  const auto granted = NextTeam(*anna);
  ASSERT_EQ(granted.count(1), 1u);
  const pb::MsgPetInfo first = granted.at(1);
  EXPECT_EQ(first.petcfgid(), 1u);
  EXPECT_GT(first.hp(), 0u);
  EXPECT_EQ(first.individualvalue_size(), 6);
  EXPECT_LE(first.skillinfo_size(), 4);
  EXPECT_EQ(NextTeam(*anna).at(2).petcfgid(), 4u);

  pb::MsgPetSwitchReq sw;
  *sw.mutable_srcpetposinfo() = Pos(1, 1);
  *sw.mutable_targetpetposinfo() = Pos(1, 2);
  anna->Send(MSG_PET_SWITCH_REQ, sw);
  const auto switched = NextTeam(*anna);
  EXPECT_EQ(switched.at(1).petcfgid(), 4u);
  EXPECT_EQ(switched.at(2).petobjid(), first.petobjid());
  ASSERT_TRUE(anna->WaitFor<pb::MsgPetSwitchRes>(MSG_PET_SWITCH_RES).has_value());

  pb::MsgPetLockReq lock;
  *lock.mutable_petposinfo() = Pos(1, 1);
  anna->Send(MSG_PET_LOCK_REQ, lock);
  EXPECT_TRUE(NextTeam(*anna).at(1).islock());
  ASSERT_TRUE(anna->WaitFor<pb::MsgPetLockRes>(MSG_PET_LOCK_RES).has_value());

  pb::MsgPetChangeNameReq rename;
  *rename.mutable_petposinfo() = Pos(1, 1);
  rename.set_changename(std::string(33, 'x'));  // one byte too long: refused, still answered
  anna->Send(MSG_PET_CHANGENAME_REQ, rename);
  ASSERT_TRUE(anna->WaitFor<pb::MsgPetChangeNameRes>(MSG_PET_CHANGENAME_RES).has_value());
  // The literal is in two pieces because a hex escape runs on over all hex digits after it: in one
  // piece, x98 would swallow the "ad" of "admin" and no longer fit in a char.
  rename.set_changename("\xE7\xAE\xA1\xE7\x90\x86\xE5\x91\x98" "admin");  // a forbidden fragment in either language
  anna->Send(MSG_PET_CHANGENAME_REQ, rename);
  ASSERT_TRUE(anna->WaitFor<pb::MsgPetChangeNameRes>(MSG_PET_CHANGENAME_RES).has_value());
  // Both answers have been read by now, so a team sync pushed ahead of either would show up in
  // this count.
  EXPECT_EQ(anna->Unread(MSG_PET_TEAM_INFO_SYNC), 0u);  // refused names change nothing
  rename.set_changename("Ember");
  anna->Send(MSG_PET_CHANGENAME_REQ, rename);
  EXPECT_EQ(NextTeam(*anna).at(1).petname(), "Ember");

  // The lead is the follow pet while none is chosen: its release is refused, the answer still sent.
  pb::MsgPetReleaseReq release;
  *release.mutable_petposinfo() = Pos(1, 1);
  anna->Send(MSG_PET_RELEASE_REQ, release);
  ASSERT_TRUE(anna->WaitFor<pb::MsgPetReleaseRes>(MSG_PET_RELEASE_RES).has_value());
  EXPECT_EQ(anna->Unread(MSG_PET_DELETE_SYNC), 0u);
  anna->Close();

  auto again = harness.NewClient();
  ASSERT_TRUE(again->Play("device-anna", "Anna"));
  const auto kept = NextTeam(*again);
  ASSERT_EQ(kept.size(), 2u);
  EXPECT_EQ(kept.at(1).petcfgid(), 4u);
  EXPECT_TRUE(kept.at(1).islock());
  EXPECT_EQ(kept.at(1).petname(), "Ember");
  // This pet only moved from position 1 to 2. The position lies outside the pet's own message, so
  // all of its bytes must match the grant.
  EXPECT_EQ(kept.at(2).SerializeAsString(), first.SerializeAsString());
  const auto follow = again->WaitFor<pb::MsgFollowPetInfoSync>(MSG_FOLLOWPET_INFO_SYNC);
  ASSERT_TRUE(follow.has_value());
  EXPECT_EQ(follow->petid(), kept.at(1).petobjid());
}

// The same move request is sent twice: refused while the team has a single pet, accepted once a
// second one has joined.
TEST_F(PetsFeatureTest, MovesKeepALivingPetInTheTeamAndARerunMakesTheSamePet) {
  auto bo = harness.NewClient();
  ASSERT_TRUE(bo->Play("device-bo", "Bo"));
  NextTeam(*bo);
  // Left unread, this empty bag would be what the wait after the move returns.
  ASSERT_TRUE(bo->WaitFor<pb::MsgBagPetSync>(MSG_PET_BAG_INFO_SYNC).has_value());  // the empty bag on entry
  Grant(*bo, 2, 10);
  const pb::MsgPetInfo made = NextTeam(*bo).at(1);

  pb::MsgPetMoveBagReq toBag;
  toBag.set_teampetposindex(1);  // the only pet: refused
  bo->Send(MSG_PET_MOVE_BAG_REQ, toBag);
  ASSERT_TRUE(bo->WaitFor<pb::MsgPetMoveBagRes>(MSG_PET_MOVE_BAG_RES).has_value());
  Grant(*bo, 3, 10);
  // Takes off the sync of the second grant, so that the next one read is the move's. Had the
  // refused move pushed a sync, it would be read here instead and position 1 would not come out
  // empty below.
  NextTeam(*bo);
  bo->Send(MSG_PET_MOVE_BAG_REQ, toBag);
  const auto emptied = NextTeam(*bo);
  EXPECT_EQ(emptied.at(1).petobjid(), 0u);  // the position goes out empty
  const auto bag = bo->WaitFor<pb::MsgBagPetSync>(MSG_PET_BAG_INFO_SYNC);
  ASSERT_TRUE(bag.has_value());
  ASSERT_EQ(bag->bagpetinfos_size(), 1);
  EXPECT_EQ(bag->bagpetinfos(0).petinfo().petobjid(), made.petobjid());

  // The same seed on a fresh data folder: the same role draws the same pet.
  LocalServerHarness other{UseTestConstants};
  // Both harnesses run side by side with equal options, device and name. The serialized pets are
  // compared, so the object id and the drawn values must repeat too, not only species and level.
  auto twin = other.NewClient();
  ASSERT_TRUE(twin->Play("device-bo", "Bo"));
  NextTeam(*twin);
  Grant(*twin, 2, 10);
  EXPECT_EQ(NextTeam(*twin).at(1).SerializeAsString(), made.SerializeAsString());
}

TEST_F(PetsFeatureTest, OnlyAHeldPetThatCanFollowBecomesTheFollowPetAndAStopIsKept) {
  auto cai = harness.NewClient();
  ASSERT_TRUE(cai->Play("device-cai", "Cai"));
  NextTeam(*cai);
  Grant(*cai, 4, 5);
  const pb::MsgPetInfo walker = NextTeam(*cai).at(1);
  Grant(*cai, 10006, 5);  // a species that follows nowhere
  const pb::MsgPetInfo surge = NextTeam(*cai).at(2);
  cai->Pump();
  // The entry and the grants may have pushed follow syncs already, so the checks below count from
  // this number rather than from 0.
  const std::size_t pushes = cai->Unread(MSG_FOLLOWPET_INFO_SYNC);
  // Sends one choice and returns the id in the answer. Without an answer it returns the largest
  // 64-bit value, since 0 is an expected answer and would hide the loss.
  const auto follow = [&](std::uint64_t id) {
    pb::MsgFollowPetInfoChangePetReq req;
    req.set_petid(id);
    cai->Send(MSG_FOLLOWPET_CHANGEPET_REQ, req);
    const auto res = cai->WaitFor<pb::MsgFollowPetInfoChangePetRes>(MSG_FOLLOWPET_CHANGEPET_RES);
    return res ? res->petid() : ~0ull;
  };
  EXPECT_EQ(follow(surge.petobjid()), 0u);  // refused: the stored choice (none yet) is answered
  EXPECT_EQ(follow(123456789), 0u);         // not the role's
  EXPECT_EQ(cai->Unread(MSG_FOLLOWPET_INFO_SYNC), pushes);
  EXPECT_EQ(follow(walker.petobjid()), walker.petobjid());
  EXPECT_EQ(follow(0), 0u);
  // One push for choosing the walker and one for the stop; the two refusals added none.
  EXPECT_EQ(cai->Unread(MSG_FOLLOWPET_INFO_SYNC), pushes + 2);
  cai->Close();

  // The stop is kept: the lead does not start following again on the next entry.
  auto again = harness.NewClient();
  ASSERT_TRUE(again->Play("device-cai", "Cai"));
  const auto entry = again->WaitFor<pb::MsgFollowPetInfoSync>(MSG_FOLLOWPET_INFO_SYNC);
  ASSERT_TRUE(entry.has_value());
  EXPECT_EQ(entry->petid(), 0u);
}

class StarterChoiceTest : public ::testing::Test {
 protected:
  LocalServerHarness harness{[](LocalServerOptions& options) {
    UseTestConstants(options);
    options.askStarterPet = true;
  }};
};

TEST_F(StarterChoiceTest, ANewRoleIsAskedOnceChoosesAndFindsItsStarterOnTheNextLogin) {
  auto anna = harness.NewClient();
  // Set before Play, which answers the server's question with it. Left at 0, no choice is made and
  // Play fails once the role is asked.
  anna->starterChoice = 104;
  ASSERT_TRUE(anna->Play("device-anna", "Anna"));
  const auto res = anna->WaitFor<pb::MsgPetTeamSelectStartPetRes>(MSG_PET_TEAM_SELECT_START_PET_RES);
  ASSERT_TRUE(res.has_value());
  EXPECT_EQ(res->petcfgid(), 104u);
  const auto team = NextTeam(*anna);
  ASSERT_EQ(team.size(), 1u);
  EXPECT_EQ(team.at(1).petcfgid(), 104u);
  EXPECT_EQ(team.at(1).level(), 5u);
  const auto follow = anna->WaitFor<pb::MsgFollowPetInfoSync>(MSG_FOLLOWPET_INFO_SYNC);
  ASSERT_TRUE(follow.has_value());
  EXPECT_EQ(follow->petid(), team.at(1).petobjid());

  // A second choice gets no answer and no pet.
  pb::MsgPetTeamSelectStartPetReq again;
  again.set_petcfgid(101);
  anna->Send(MSG_PET_TEAM_SELECT_START_PET_REQ, again);
  // There is no answer to wait for, so the client takes in what has arrived before the counts are
  // checked.
  anna->Pump();
  EXPECT_EQ(anna->Unread(MSG_PET_TEAM_SELECT_START_PET_RES), 0u);
  EXPECT_EQ(anna->Unread(MSG_PET_GETNEWPET_SYNC), 0u);

  anna->Close();
  auto back = harness.NewClient();
  ASSERT_TRUE(back->Play("device-anna", "Anna"));  // starterChoice 0: a second ask would fail here
  EXPECT_EQ(back->Unread(MSG_PET_TEAM_NEED_SELECT_PET_SYNC), 0u);
  const auto kept = NextTeam(*back);
  ASSERT_EQ(kept.size(), 1u);
  // The same object id means the stored starter came back; a newly made pet of species 104 would
  // pass a check on the species alone.
  EXPECT_EQ(kept.at(1).petobjid(), team.at(1).petobjid());
  // The entry tells the client its first pet and the team's fight power.
  const auto misc = back->WaitFor<pb::MsgMiscInfoSync>(MSG_MISC_INFO_SYNC);
  ASSERT_TRUE(misc.has_value());
  EXPECT_EQ(misc->firstpetcfgid(), 104u);
  // firstviipii carries the object id of the first pet, next to its species in firstpetcfgid.
  EXPECT_EQ(misc->firstviipii(), team.at(1).petobjid());
  EXPECT_GT(misc->fightpower(), 0u);
}

// The question stays open through refusals: the role enters only after an accepted choice, on the
// same connection and without a new login.
TEST_F(StarterChoiceTest, OnlyTheThreeStartersAreAcceptedAndTheEntryWaitsForOne) {
  auto bob = harness.NewClient();
  ASSERT_FALSE(bob->Play("device-bob", "Bob"));  // asked, and no choice made
  EXPECT_EQ(bob->Unread(MSG_PLAYER_ENTERWORLD), 0u);
  const std::size_t asked = bob->Unread(MSG_PET_TEAM_NEED_SELECT_PET_SYNC);
  // No species at all, a real species that is no starter, and the direct neighbour of starter 104.
  for (const std::uint32_t species : {0u, 2u, 105u}) {
    pb::MsgPetTeamSelectStartPetReq choice;
    choice.set_petcfgid(species);
    bob->Send(MSG_PET_TEAM_SELECT_START_PET_REQ, choice);
  }
  bob->Pump();
  // Any answer would enter the world: each refusal asks for a starter again instead.
  EXPECT_EQ(bob->Unread(MSG_PET_TEAM_SELECT_START_PET_RES), 0u);
  EXPECT_EQ(bob->Unread(MSG_PET_TEAM_NEED_SELECT_PET_SYNC), asked + 3);
  EXPECT_EQ(bob->Unread(MSG_PLAYER_ENTERWORLD), 0u);
  pb::MsgPetTeamSelectStartPetReq choice;
  choice.set_petcfgid(107);
  bob->Send(MSG_PET_TEAM_SELECT_START_PET_REQ, choice);
  ASSERT_TRUE(bob->WaitFor<pb::MsgPetTeamSelectStartPetRes>(MSG_PET_TEAM_SELECT_START_PET_RES).has_value());
  EXPECT_TRUE(bob->WaitForFrame(MSG_PLAYER_ENTERWORLD).has_value());
}

}  // namespace

namespace {

TEST(PetsDemoKit, ARoleWithoutPetsGetsTheKitOnceTheFirstAsItsLead) {
  LocalServerHarness harness([](LocalServerOptions& o) {
    UseTestConstants(o);
    o.demoPets = {{4, 5}, {1, 3}};
  });
  // Both passes play the same role on one server, so the second reads what the first one stored.
  for (int login = 0; login < 2; ++login) {
    auto anna = harness.NewClient();
    ASSERT_TRUE(anna->Play("device-anna", "Anna"));
    const auto team = anna->WaitFor<pb::MsgTeamPetSync>(MSG_PET_TEAM_INFO_SYNC);
    ASSERT_TRUE(team.has_value());
    std::map<std::uint32_t, std::pair<std::uint32_t, std::uint32_t>> held;
    for (const auto& e : team->teampetinfos()) held[e.posindex()] = {e.petinfo().petcfgid(), e.petinfo().level()};
    // A second login finds the kit, not twice the kit.
    EXPECT_EQ(held, (std::map<std::uint32_t, std::pair<std::uint32_t, std::uint32_t>>{{1, {4, 5}}, {2, {1, 3}}})) << login;
    anna->Close();
  }
}

// The capacity pushed in answer to one bag unlock (none when it was refused) and the diamonds the
// role then holds by the pushes.
struct Unlocked {
  std::optional<std::uint32_t> capacity;
  // Empty, not 0, when no diamond amount was pushed, which tells a refusal from a purchase that
  // spent the last diamond.
  std::optional<std::uint64_t> diamonds;
};

// Pushes left over from the entry or an earlier command are drained first, so what is read after
// the answer belongs to this one request. The pushes are expected to be in by the time the answer
// is: nothing waits for them afterwards.
Unlocked Unlock(ScriptClient& client) {
  client.Pump();
  while (client.Unread(MSG_VALUE_INFO_SYNC) > 0) (void)client.WaitForFrame(MSG_VALUE_INFO_SYNC);
  while (client.Unread(MSG_CURRENCY_NUMBER_SYNC) > 0) (void)client.WaitForFrame(MSG_CURRENCY_NUMBER_SYNC);
  client.Send(MSG_PET_BAG_UNLOCK_REQ, pb::MsgPetBagUnlockReq());
  EXPECT_TRUE(client.WaitForFrame(MSG_PET_BAG_UNLOCK_RES));
  Unlocked out;
  while (client.Unread(MSG_VALUE_INFO_SYNC) > 0) {
    const auto values = client.WaitFor<pb::MsgValueInfoSync>(MSG_VALUE_INFO_SYNC);
    for (const auto& v : values->valueinfo()) {
      if (v.valuekey() == pb::eVT_PetBagCapacity) out.capacity = static_cast<std::uint32_t>(v.valuenumber());
    }
  }
  while (client.Unread(MSG_CURRENCY_NUMBER_SYNC) > 0) {
    const auto currencies = client.WaitFor<pb::MsgCurrencyNumberSync>(MSG_CURRENCY_NUMBER_SYNC);
    for (const auto& c : currencies->currencynumber()) {
      if (c.type() == 2) out.diamonds = c.number();
    }
  }
  return out;
}

// 120 diamonds pay for two unlocks (120 to 70 to 20) and leave too few for a third at 50.
TEST_F(PetsFeatureTest, ABagUnlockCostsItsDiamondsAndStopsAtTheLargestBag) {
  auto anna = harness.NewClient();
  ASSERT_TRUE(anna->Play("device-anna", "Anna"));
  const Unlocked none = Unlock(*anna);
  EXPECT_FALSE(none.capacity) << "no diamonds held";
  pb::GMCommandMsg gm;
  gm.set_gmcommand("currency 2 120");
  anna->Send(MSG_GM_COMMAND, gm);
  // 50 diamonds each, 30 positions each, from the 30 a role starts with.
  const Unlocked first = Unlock(*anna);
  EXPECT_EQ(first.capacity, 60u);
  EXPECT_EQ(first.diamonds, 70u);
  const Unlocked second = Unlock(*anna);
  EXPECT_EQ(second.capacity, 90u);
  EXPECT_EQ(second.diamonds, 20u);
  const Unlocked short_ = Unlock(*anna);
  EXPECT_FALSE(short_.capacity) << "20 diamonds held";
  EXPECT_FALSE(short_.diamonds);

  // The command sets the amount rather than adding to the 20 left: the last check counts down from
  // exactly 100000.
  gm.set_gmcommand("currency 2 100000");
  anna->Send(MSG_GM_COMMAND, gm);
  std::optional<std::uint32_t> capacity;
  // From 90 positions, 27 unlocks of 30 add 810 and end at 900. Only the last capacity is kept.
  for (int i = 0; i < 27; ++i) capacity = Unlock(*anna).capacity;
  EXPECT_EQ(capacity, 900u);
  const Unlocked full = Unlock(*anna);
  EXPECT_FALSE(full.capacity) << "the bag is at its largest";
  EXPECT_FALSE(full.diamonds) << "and nothing is taken";
  // The refused unlock pushed no amount, so the balance is read from the store: 100000 less 27
  // times 50 is 98650.
  const auto role = harness.Server().Roles().FindRole(anna->LastCredentials()->accountId, 1);
  ASSERT_TRUE(role);
  EXPECT_EQ(CurrencyStore(harness.Server().Db()).Amount(role->dbid, 2), 100000u - 27u * 50u);
}

}  // namespace

namespace {

// A grant that places a pet and is then refused in the same transaction: the developer command
// "placethen <species> <keep|refuse>" of the test's own, as a reward list whose later entry the
// bag refuses.
class PetPlaceCommitTest : public ::testing::Test {
 protected:
  // Before the harness, whose server sets it.
  ServerPets* held = nullptr;
  LocalServerHarness harness{[](LocalServerOptions& o) {
                               UseTestConstants(o);
                               o.developer = true;
                             },
                             [this](ServerContext& ctx) {
                               ServerPets& pets = ctx.Keep<ServerPets>(ctx);
                               held = &pets;
                               ctx.devCommands.Add("placethen", "placethen <species> <keep|refuse>", Needs::InWorld,
                                                   [&pets, &ctx](Session& s, const DevCommands::Args& args) {
                                                     // Opened around the grant, so that the grant's own
                                                     // writes stand or fall with it. Leaving the block
                                                     // without Commit undoes them.
                                                     ServerDb::Transaction tx(ctx.db);
                                                     ASSERT_TRUE(pets.Grant(s.roleDbid, static_cast<std::uint32_t>(std::stoul(args.at(0))), 5, &s));
                                                     if (args.at(1) == "keep") tx.Commit();
                                                   });
                             }};
};

// The new-pet push must wait for the outcome of the outer transaction: a client told at grant time
// would show a pet the store no longer has.
TEST_F(PetPlaceCommitTest, APetTakenBackByALaterRefusalIsNeitherToldNorHeld) {
  auto anna = harness.NewClient();
  const auto self = anna->Play("device-anna", "Anna");
  ASSERT_TRUE(self);
  // Lets the entry finish, so that a new-pet push seen later can only come from the command.
  ASSERT_TRUE(anna->RoundTrip());
  (void)anna->Answered(MSG_PET_GETNEWPET_SYNC);
  // Looks through the team and the bag in the store itself, since a pet could be held without the
  // client being told.
  const auto held104 = [&] {
    std::size_t n = 0;
    for (const std::uint32_t container : {PetStore::kTeam, PetStore::kBag}) {
      for (const StoredPet& p : held->Store().List(self->dbid(), container)) n += p.info.petcfgid() == 104u ? 1 : 0;
    }
    return n;
  };
  anna->SendGm("placethen 104 refuse");
  ASSERT_TRUE(anna->RoundTrip());
  EXPECT_FALSE(anna->Answered(MSG_PET_GETNEWPET_SYNC));
  EXPECT_EQ(held104(), 0u);
  // The same grant committed is told and held.
  anna->SendGm("placethen 104 keep");
  ASSERT_TRUE(anna->RoundTrip());
  EXPECT_TRUE(anna->Answered(MSG_PET_GETNEWPET_SYNC));
  EXPECT_EQ(held104(), 1u);
}

}  // namespace
