// Night PvP on the local server with script clients: entering the scene pairs two enrolled roles
// into the division, both pick pets and fight on the referee, the division and the pair tell what
// was stored, and a bet takes its stake and is paid on its player's win in the battle's end.
#include "tools/localserver/core/modes/nightpvp/night_pvp_feature.h"

#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "battle/define/fight_define.h"
#include "proto/fight.pb.h"
#include "proto/msg_types.h"
#include "proto/night_pvp.pb.h"
#include "proto/pet.pb.h"
#include "tools/localserver/core/store/currency_store.h"
#include "tools/localserver/testing/script_client.h"
#include "tools/localserver/testing/server_harness.h"

namespace {

// The same currency id that the GM line "currency 1 5000" names in EnterNight; the balance checks
// read the store under it.
constexpr std::uint32_t kGold = 1;

// One scripted player. The role id and pet ids stay valid when a test replaces client with a fresh
// connection, which is how the third test enters the world again as the same role. role stays 0
// when the login failed, and operator-> lets p->Send reach the client directly.
struct NightPlayer {
  std::unique_ptr<ScriptClient> client;
  std::uint64_t role = 0;
  std::vector<std::uint64_t> pets;
  ScriptClient* operator->() { return client.get(); }
};

// Logs a role in under a device name built from its own name, so playing "device-Cara" as "Cara"
// again later reaches the same role and not a new one. With enrol false the role has gold and pets
// but no enrolment, which is what the refusal checks need.
NightPlayer EnterNight(LocalServerHarness& harness, const std::string& name, bool enrol = true) {
  NightPlayer p;
  p.client = harness.NewClient();
  const auto self = p.client->Play("device-" + name, name);
  EXPECT_TRUE(self) << name;
  if (self) p.role = self->dbid();
  // The pet ids come from the server's own team push and keep its order, so pets[0] can be
  // compared with the first pet of a match card.
  if (const auto team = p.client->WaitFor<pb::MsgTeamPetSync>(MSG_PET_TEAM_INFO_SYNC)) {
    for (const auto& e : team->teampetinfos()) p.pets.push_back(e.petinfo().petobjid());
  }
  // Later balance checks count from exactly 5000 gold.
  p.client->SendGm("currency 1 5000");
  if (enrol) {
    p->Send(MSG_NIGHTPVP_ENTROLL_REQ, pb::MsgNightPvpEntrollReq());
    const auto res = p->WaitFor<pb::MsgNightPvpEntrollRes>(MSG_NIGHTPVP_ENTROLL_RES);
    EXPECT_TRUE(res && res->errorcode() == 0) << name;
  }
  // Drops what the entry and the enrolment pushed, so that later waits and TakeLast calls see only
  // what the test itself causes.
  p->Forget();
  return p;
}

// Returns the answer's isenter, which is false for a refused entry as well as for leaving. A
// missing answer also gives false but fails the test through the EXPECT.
bool Enter(NightPlayer& p, bool enter = true) {
  pb::MsgNightPvpEnterSceneReq req;
  req.set_isenter(enter);
  p->Send(MSG_NIGHTPVP_ENTER_SCENE_REQ, req);
  const auto res = p->WaitFor<pb::MsgNightPvpEnterSceneRes>(MSG_NIGHTPVP_ENTER_SCENE_RES);
  EXPECT_TRUE(res);
  return res && res->isenter();
}

// An empty list is the server's refusal, so a missing answer returns {99} instead; otherwise a
// silent server would satisfy the checks that expect a refusal.
std::vector<std::uint64_t> Select(NightPlayer& p, const std::vector<std::uint64_t>& pets) {
  pb::MsgNightPvpSelectPetReq req;
  for (const std::uint64_t id : pets) req.add_petid(id);
  p->Send(MSG_NIGHTPVP_SELECTPET_AND_FIGHT_REQ, req);
  const auto res = p->WaitFor<pb::MsgNightPvpSelectPetRes>(MSG_NIGHTPVP_SELECTPET_AND_FIGHT_RES);
  EXPECT_TRUE(res);
  return res ? std::vector<std::uint64_t>(res->petid().begin(), res->petid().end()) : std::vector<std::uint64_t>{99};
}

// 99 stands for a missing answer because it lies outside the answer codes 0 to 7 and so matches no
// expected code.
std::uint32_t Bet(NightPlayer& p, std::uint32_t index, std::uint64_t player) {
  pb::MsgNightPvpBetReq req;
  req.set_division(ServerNightPvp::kDivision);
  req.set_index(index);
  req.set_playerid(player);
  p->Send(MSG_NIGHTPVP_BET_REQ, req);
  const auto res = p->WaitFor<pb::MsgNightPvpBetRes>(MSG_NIGHTPVP_BET_RES);
  EXPECT_TRUE(res);
  return res ? res->retcode() : 99;
}

pb::MsgNightPvpDivisionInfoRes Division(NightPlayer& p) {
  pb::MsgNightPvpDivisionInfoReq req;
  req.set_division(ServerNightPvp::kDivision);
  p->Send(MSG_NIGHTPVP_DIVISIONINFO_REQ, req);
  const auto res = p->WaitFor<pb::MsgNightPvpDivisionInfoRes>(MSG_NIGHTPVP_DIVISIONINFO_RES);
  EXPECT_TRUE(res);
  return res ? *res : pb::MsgNightPvpDivisionInfoRes();
}

// Gives each role two demo pets, so the match card has a choice of two while the fights below pick
// one.
void TwoPets(LocalServerOptions& o) {
  o.developer = true;
  o.demoPets = {{4, 5}, {1, 5}};
}

// Anna and Ben fight, Cara is enrolled but stays out of the scene so that she can bet, and Dan is
// not enrolled at all. The steps build on each other: pair, bets, pet choice, battle, payout, then
// the stored outcome.
TEST(NightPvpFeature, EnteringPairsTheEnrolledTheyFightOnTheRefereeAndAWinningBetIsPaid) {
  LocalServerHarness harness(TwoPets);
  NightPlayer anna = EnterNight(harness, "Anna");
  NightPlayer ben = EnterNight(harness, "Ben");
  NightPlayer cara = EnterNight(harness, "Cara");
  NightPlayer dan = EnterNight(harness, "Dan", false);
  ASSERT_FALSE(anna.pets.empty());
  ASSERT_FALSE(ben.pets.empty());

  EXPECT_FALSE(Enter(dan)) << "not enrolled";
  EXPECT_EQ(Select(anna, {anna.pets[0]}), std::vector<std::uint64_t>{}) << "no pair waits for pets";
  ASSERT_TRUE(Enter(anna));
  EXPECT_FALSE(Enter(anna)) << "in the scene already";
  EXPECT_EQ(Division(cara).pairinfo_size(), 0) << "no pair before a match";
  ASSERT_TRUE(Enter(ben));
  // Anna entered first and so takes the first slot. Both players receive the same two cards in the
  // same order, not their own card first, hence one set of expectations for the two.
  for (NightPlayer* p : {&anna, &ben}) {
    const auto match = (*p)->WaitFor<pb::MsgNightPvpMatchSuccessSync>(MSG_NIGHTPVP_MATCHSUCCESS_SYNC);
    ASSERT_TRUE(match);
    ASSERT_EQ(match->campacrossserverplayerinfo_size(), 1);
    ASSERT_EQ(match->campbcrossserverplayerinfo_size(), 1);
    EXPECT_EQ(match->campacrossserverplayerinfo(0).name(), "Anna");
    EXPECT_EQ(match->campbcrossserverplayerinfo(0).name(), "Ben");
    ASSERT_EQ(match->campacrossserverplayerinfo(0).petinfo_size(), 2) << "the team pets to pick from";
    EXPECT_EQ(match->campacrossserverplayerinfo(0).petinfo(0).petobjid(), anna.pets[0]);
    const auto info = (*p)->TakeLast<pb::MsgNightPvpInfoSync>(MSG_NIGHTPVP_INFO_SYNC);
    ASSERT_TRUE(info);
    EXPECT_EQ(info->division(), ServerNightPvp::kDivision);
    EXPECT_EQ(info->index(), 1u);
  }
  const auto division = Division(cara);
  ASSERT_EQ(division.pairinfo_size(), 1);
  EXPECT_EQ(division.pairinfo(0).index(), 1u);
  EXPECT_EQ(division.pairinfo(0).state(), ServerNightPvp::kMatched);
  EXPECT_EQ(division.pairinfo(0).pairplayerinfo1().playername(), "Anna");
  // The record's player id is compared in 32 bits, so the 64-bit role id is narrowed first.
  EXPECT_EQ(division.pairinfo(0).pairplayerinfo2().playerid(), static_cast<std::uint32_t>(ben.role));

  struct BetCase {
    const char* what;
    NightPlayer* who;
    std::uint32_t index;
    std::uint64_t player;
    std::uint32_t code;
  };
  // The order matters: the accepted bet has to come before the "once a pair" case, which names the
  // other player to show that the limit is per pair and not per player.
  const BetCase bets[] = {
      {"no such pair", &cara, 9, ben.role, ServerNightPvp::kNoSuchPair},
      {"a player outside the pair", &cara, 1, dan.role, ServerNightPvp::kNotInPair},
      {"a fighter on its own pair", &anna, 1, anna.role, ServerNightPvp::kOwnPair},
      {"taken", &cara, 1, ben.role, ServerNightPvp::kOk},
      {"once a pair", &cara, 1, anna.role, ServerNightPvp::kBetAlready},
  };
  for (const BetCase& b : bets) {
    SCOPED_TRACE(b.what);
    EXPECT_EQ(Bet(*b.who, b.index, b.player), b.code);
  }
  CurrencyStore money(harness.Server().Db());
  // Of the five bets only the accepted one may cost anything: 5000 - 1000 = 4000.
  EXPECT_EQ(money.Amount(cara.role, kGold), 5000u - ServerNightPvp::kDefaultStake);
  const auto caraInfo = cara->TakeLast<pb::MsgNightPvpInfoSync>(MSG_NIGHTPVP_INFO_SYNC);
  ASSERT_TRUE(caraInfo);
  ASSERT_EQ(caraInfo->betinfo_size(), 1);
  EXPECT_EQ(caraInfo->betinfo(0).playerid(), ben.role);

  // A refused empty choice must not use up Anna's pick, since the next line picks again and
  // expects success.
  EXPECT_EQ(Select(anna, {}), std::vector<std::uint64_t>{}) << "no pets";
  EXPECT_EQ(Select(anna, {anna.pets[0]}), std::vector<std::uint64_t>{anna.pets[0]});
  EXPECT_EQ(anna->Unread(MSG_FIGHT_BEGIN), 0u) << "the battle waits for both";
  EXPECT_EQ(Select(ben, {ben.pets[0]}), std::vector<std::uint64_t>{ben.pets[0]});
  for (NightPlayer* p : {&anna, &ben}) {
    const auto begin = (*p)->WaitFor<pb::FightBegin>(MSG_FIGHT_BEGIN);
    ASSERT_TRUE(begin);
    EXPECT_EQ(begin->roomtype(), ServerNightPvp::kRoom);
    ASSERT_EQ(begin->crossserverbegin().campacrossserverplayerinfo_size(), 1);
    // The card in the match offer held two pets; the battle's card holds only the one picked.
    EXPECT_EQ(begin->crossserverbegin().campacrossserverplayerinfo(0).petinfo_size(), 1);
    (*p)->Send(MSG_FIGHT_ENTER_SCENE_REQ, pb::FightEnterSceneReq());
    ASSERT_TRUE((*p)->WaitForFrame(MSG_FIGHT_ENTER_SCENE_FINISHED));
    ASSERT_TRUE((*p)->WaitFor<pb::FightSwitchStateSync>(MSG_FIGHT_SWITCH_STATE_SYNC));
  }
  // Anna holds slot 1, so her running away makes slot 2 the winner, the slot Cara's bet is on. It
  // is sent after both fighters have entered the battle scene and seen its state.
  anna->SendFightCommand(static_cast<std::uint32_t>(eFightCommandType::eFCT_RunAway), 0);
  ASSERT_TRUE(ben->WaitFor<pb::FightFinished>(MSG_FIGHT_FINISHED));
  // This wait also orders the test: the balance is read only after the battle's end has reached
  // the bettor.
  ASSERT_TRUE(cara->WaitFor<pb::MsgNightPvpInfoSync>(MSG_NIGHTPVP_INFO_SYNC)) << "the bettor hears the end";
  // 4000 left after the stake plus 2 * 1000 gives 6000, a net win of one stake.
  EXPECT_EQ(money.Amount(cara.role, kGold), 5000u + ServerNightPvp::kDefaultStake) << "twice the stake back";

  pb::MsgNightPvpDivisionPairInfoReq ask;
  ask.set_division(ServerNightPvp::kDivision);
  ask.set_index(1);
  cara->Send(MSG_NIGHTPVP_DIVISIONPAIRINFO_REQ, ask);
  const auto pair = cara->WaitFor<pb::MsgNightPvpDivisionPairInfoRes>(MSG_NIGHTPVP_DIVISIONPAIRINFO_RES);
  ASSERT_TRUE(pair);
  EXPECT_EQ(pair->result(), 2u) << "the second slot won";
  EXPECT_GT(pair->battletimestamp(), 0u);
  EXPECT_EQ(pair->playerinfo2().name(), "Ben");
  EXPECT_EQ(Division(cara).pairinfo(0).state(), ServerNightPvp::kFought);
  // Dan is outside the pair and has not bet on it, so only the fought state can refuse him. His
  // untouched 5000 shows that the refusal takes no stake.
  EXPECT_EQ(Bet(dan, 1, ben.role), ServerNightPvp::kPairClosed);
  EXPECT_EQ(money.Amount(dan.role, kGold), 5000u);
  // The pair is over: both may enter again.
  EXPECT_TRUE(Enter(anna));
}

// Ben has already picked his pets when Anna's connection closes, so the pair is voided from its
// half-ready state.
TEST(NightPvpFeature, AFighterLeavingBeforeTheBattleVoidsThePairAndFreesTheOther) {
  LocalServerHarness harness(TwoPets);
  NightPlayer anna = EnterNight(harness, "Anna");
  NightPlayer ben = EnterNight(harness, "Ben");
  NightPlayer cara = EnterNight(harness, "Cara");
  ASSERT_TRUE(Enter(anna));
  ASSERT_TRUE(Enter(ben));
  ASSERT_TRUE(ben->WaitFor<pb::MsgNightPvpMatchSuccessSync>(MSG_NIGHTPVP_MATCHSUCCESS_SYNC));
  EXPECT_EQ(Select(ben, {ben.pets[0]}), std::vector<std::uint64_t>{ben.pets[0]});
  // Clears earlier frames so that the scene answer awaited below can only be the unasked one
  // caused by Anna's leaving.
  ben->Forget();
  anna->Close();
  const auto out = ben->WaitFor<pb::MsgNightPvpEnterSceneRes>(MSG_NIGHTPVP_ENTER_SCENE_RES);
  ASSERT_TRUE(out);
  EXPECT_FALSE(out->isenter());
  EXPECT_EQ(Division(cara).pairinfo(0).state(), ServerNightPvp::kVoid);
  EXPECT_EQ(Bet(cara, 1, ben.role), ServerNightPvp::kPairClosed);
  // Succeeds only if the void pair no longer holds Ben. He queues before Cara and therefore gets
  // the first slot of the new pair.
  ASSERT_TRUE(Enter(ben));
  ASSERT_TRUE(Enter(cara));
  const auto match = cara->WaitFor<pb::MsgNightPvpMatchSuccessSync>(MSG_NIGHTPVP_MATCHSUCCESS_SYNC);
  ASSERT_TRUE(match);
  EXPECT_EQ(match->campacrossserverplayerinfo(0).name(), "Ben");
  // The void pair stays stored beside the new one, so indexes are not reused.
  EXPECT_EQ(Division(cara).pairinfo_size(), 2);
}

// A won bet whose payout the grant refuses at the battle's end (the bettor's gold at its ceiling)
// stays owed: the next entry pays it once there is room (a storage failure there leaves it owed),
// and a later entry pays nothing more.
TEST(NightPvpFeature, AWonBetThatCannotBePaidIsOwedAndPaidOnceOnTheNextEntry) {
  // No entry gift: the entries' gold is the bet's alone.
  LocalServerHarness harness([](LocalServerOptions& o) {
    TwoPets(o);
    o.entryGiftGold = 0;
  });
  NightPlayer anna = EnterNight(harness, "Anna");
  NightPlayer ben = EnterNight(harness, "Ben");
  NightPlayer cara = EnterNight(harness, "Cara");
  ASSERT_TRUE(Enter(anna));
  ASSERT_TRUE(Enter(ben));
  ASSERT_TRUE(ben->WaitFor<pb::MsgNightPvpMatchSuccessSync>(MSG_NIGHTPVP_MATCHSUCCESS_SYNC));
  ASSERT_EQ(Bet(cara, 1, ben.role), ServerNightPvp::kOk);
  CurrencyStore money(harness.Server().Db());
  // 5000 - 1000 = 4000, the balance that every later step is measured from.
  const std::uint64_t afterStake = 5000u - ServerNightPvp::kDefaultStake;
  ASSERT_EQ(money.Amount(cara.role, kGold), afterStake);
  constexpr std::uint64_t kCeiling = static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max());
  // Fills the balance to exactly the largest signed 64-bit value, so the payout of 2000 cannot
  // fit.
  ASSERT_TRUE(money.Add(cara.role, kGold, kCeiling - afterStake));

  EXPECT_EQ(Select(anna, {anna.pets[0]}), std::vector<std::uint64_t>{anna.pets[0]});
  EXPECT_EQ(Select(ben, {ben.pets[0]}), std::vector<std::uint64_t>{ben.pets[0]});
  for (NightPlayer* p : {&anna, &ben}) {
    ASSERT_TRUE((*p)->WaitFor<pb::FightBegin>(MSG_FIGHT_BEGIN));
    (*p)->Send(MSG_FIGHT_ENTER_SCENE_REQ, pb::FightEnterSceneReq());
    ASSERT_TRUE((*p)->WaitForFrame(MSG_FIGHT_ENTER_SCENE_FINISHED));
    ASSERT_TRUE((*p)->WaitFor<pb::FightSwitchStateSync>(MSG_FIGHT_SWITCH_STATE_SYNC));
  }
  anna->SendFightCommand(static_cast<std::uint32_t>(eFightCommandType::eFCT_RunAway), 0);
  ASSERT_TRUE(ben->WaitFor<pb::FightFinished>(MSG_FIGHT_FINISHED));
  ASSERT_TRUE(cara->WaitFor<pb::MsgNightPvpInfoSync>(MSG_NIGHTPVP_INFO_SYNC)) << "the bettor hears the end";
  EXPECT_EQ(money.Amount(cara.role, kGold), kCeiling) << "nothing paid past the ceiling";
  // The refused payout does not undo the battle's end: the pair is still stored as fought.
  EXPECT_EQ(Division(cara).pairinfo(0).state(), ServerNightPvp::kFought);

  // Still no room: the debt stays.
  cara.client = harness.NewClient();
  ASSERT_TRUE(cara->Play("device-Cara", "Cara"));
  EXPECT_EQ(money.Amount(cara.role, kGold), kCeiling);
  // Takes the filler away again, which brings the balance back to 4000 and leaves room for the
  // payout.
  ASSERT_TRUE(money.Take(cara.role, kGold, kCeiling - afterStake));
  // Storage failing at the entry: the entry goes on, the debt stays.
  harness.Server().Db().Exec("CREATE TRIGGER night_bets_fail BEFORE UPDATE ON night_pvp_bets BEGIN INSERT INTO missing VALUES (1); END;");
  // The trigger inserts into a table that does not exist, so an UPDATE of night_pvp_bets now fails
  // while reading the bets still works.
  cara.client = harness.NewClient();
  ASSERT_TRUE(cara->Play("device-Cara", "Cara"));
  // The gold must not arrive when the bet cannot be updated; otherwise the next entry would pay it
  // a second time.
  EXPECT_EQ(money.Amount(cara.role, kGold), afterStake);
  harness.Server().Db().Exec("DROP TRIGGER night_bets_fail");
  // Both rounds expect the same 4000 + 2000 = 6000: the first because the debt is paid, the second
  // because it is paid only once.
  for (int entry = 0; entry < 2; ++entry) {
    SCOPED_TRACE(entry == 0 ? "the entry that pays" : "a later entry");
    cara.client = harness.NewClient();
    ASSERT_TRUE(cara->Play("device-Cara", "Cara"));
    EXPECT_EQ(money.Amount(cara.role, kGold), afterStake + 2 * ServerNightPvp::kDefaultStake);
  }
}

}  // namespace
