// Each achievement kind the server counts beyond catches, the dex, NPC battles and the rune tower:
// the feature's own event, played over loopback, moves the kind's counter in the 123000 pushes.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "battle/define/fight_define.h"
#include "config/tables/achievement_config.h"
#include "config/tables/store_config.h"
#include "proto/achievement.pb.h"
#include "proto/arena.pb.h"
#include "proto/cross_pvp_league.pb.h"
#include "proto/expedition.pb.h"
#include "proto/fight.pb.h"
#include "proto/gym.pb.h"
#include "proto/hunting.pb.h"
#include "proto/msg_types.h"
#include "proto/npc.pb.h"
#include "proto/pet.pb.h"
#include "proto/pet_growth.pb.h"
#include "proto/player.pb.h"
#include "proto/pvp_league.pb.h"
#include "proto/server_time.pb.h"
#include "tools/localserver/core/npc/npc_feature.h"
#include "tools/localserver/core/npc/npc_fight_feature.h"
#include "tools/localserver/core/pets/pet_store.h"
#include "tools/localserver/core/store/currency_store.h"
#include "tools/localserver/testing/server_harness.h"

namespace {

using T = eAchievementType;

// Noon of a fixed day: every daily window of the kit is open.
constexpr std::uint32_t kNoon = 1767268800;
// The kit puts one of this item into each role's bag.
constexpr std::uint32_t kHuntingTicket = 300000;
constexpr std::uint32_t kFieldRegularI = 2301;

// A role in the world: its team pets in slot order, and its achievement counters folded from the
// pushes as the client folds them.
struct Role {
  // The connection of this role. Play and every request go through it, so it must be set before
  // either operator or Progress is used.
  std::unique_ptr<ScriptClient> client;
  std::uint64_t dbid = 0;
  std::vector<std::uint64_t> pets;
  std::vector<std::uint32_t> slots;
  // Keyed by the number of the achievement type. A push carries the counter's full value, so a
  // later push overwrites an earlier one and nothing is summed.
  std::map<std::uint32_t, std::uint32_t> progress;
  // The counters the world entry pushed.
  std::map<std::uint32_t, std::uint32_t> entered;
  // Both operators forward to the client, so role->Send talks to the server while role.pets reads
  // this struct's own data.
  ScriptClient& operator*() { return *client; }
  ScriptClient* operator->() { return client.get(); }

  // Uses a heartbeat as a barrier. Old time syncs are drained first, so the one awaited answers
  // this heartbeat, and the counter pushes sent before it are then waiting unread. All types are
  // folded, not just the one asked for, and a type never pushed reads 0 because operator[] inserts
  // it.
  std::uint32_t Progress(T type) {
    while (client->Unread(MSG_SERVER_TIME_STAMP_SYNC) > 0) (void)client->WaitForFrame(MSG_SERVER_TIME_STAMP_SYNC);
    client->Send(MSG_HEARTBEAT, pb::MsgServerTimeStampSync());
    EXPECT_TRUE(client->WaitForFrame(MSG_SERVER_TIME_STAMP_SYNC));
    while (client->Unread(MSG_ACHIEVEMENT_ACTION_INFO_SYNC) > 0) {
      const auto sync = client->WaitFor<pb::AchievementActionInfoSync>(MSG_ACHIEVEMENT_ACTION_INFO_SYNC);
      if (!sync) break;
      for (const auto& info : sync->actioninfos()) progress[info.action()] = info.progress();
    }
    return progress[static_cast<std::uint32_t>(type)];
  }
};

// Noon, the demo team (a level-40 lead), a hunting ticket and the arena, league, cross league and
// gym functions open.
void Kit(LocalServerOptions& o) {
  o.developer = true;
  o.entryGiftGold = 0;
  o.secondTimer = false;
  // The server's time stands still, so a check on the time of day comes out the same whenever the
  // test runs.
  o.clockSource = [] { return kNoon; };
  // Pairs whose second number is the level. The cases rely on this order: pets[0] is the level-40
  // lead that wins battles, pets[1] the level-2 pet that loses the arena one.
  o.demoPets = {{4, 40}, {1, 2}};
  o.demoItems = {{kHuntingTicket, 1}};
  o.openFunctions = {13, 17, 18, 43};
}

// Declared ahead because KindCase names the fixture in its play signature, while the fixture needs
// KindCase as its parameter type.
class AchievementKindTest;

// One row of the parameterized test: a server set-up, an event to play and the counter it must
// move.
struct KindCase {
  const char* name;
  T type;
  // The case's own server set-up on top of the fixture's.
  std::function<void(LocalServerOptions&)> tweak;
  // Plays the event; the role whose counter moves.
  std::function<Role*(AchievementKindTest&)> play;
  // The counter after the event; none: any rise over the counter before it.
  std::optional<std::uint32_t> becomes;
};

// GoogleTest finds this by argument-dependent lookup and prints the case's name in failures
// instead of the struct's raw bytes.
void PrintTo(const KindCase& c, std::ostream* os) { *os << c.name; }

// Owns one server and the roles that entered it for a single case. The helpers are public because
// the play functions are free functions that receive the fixture.
class AchievementKindTest : public ::testing::TestWithParam<KindCase> {
 protected:
  // The kit runs first, so a case's tweak overrides it: FightPower swaps the demo team for one
  // level-1 pet and keeps the rest. An empty tweak is skipped, since calling an empty
  // std::function throws.
  void SetUp() override {
    harness = std::make_unique<LocalServerHarness>([](LocalServerOptions& o) {
      Kit(o);
      if (GetParam().tweak) GetParam().tweak(o);
    });
  }

 public:
  // Logs a new role in and records its team and starting counters. The returned reference survives
  // later calls: the vector holds pointers, so its growth moves those and not the roles.
  // RunAwayDuel depends on that when it keeps two roles at once.
  Role& Enter(const std::string& name) {
    auto& role = roles.emplace_back(std::make_unique<Role>());
    role->client = harness->NewClient();
    const auto self = role->client->Play("device-" + name, name);
    EXPECT_TRUE(self) << name;
    if (self) role->dbid = self->dbid();
    // Both vectors are filled from the same entry, so pets[i] stands in team slot slots[i].
    if (const auto team = role->client->WaitFor<pb::MsgTeamPetSync>(MSG_PET_TEAM_INFO_SYNC)) {
      for (const auto& e : team->teampetinfos()) {
        role->pets.push_back(e.petinfo().petobjid());
        role->slots.push_back(e.posindex());
      }
    }
    // The play functions index pets[0] and slots[0] directly, so an empty team is reported here
    // under the role's name.
    EXPECT_FALSE(role->pets.empty()) << name;
    (void)role->Progress(T::eAT_CatchPet);
    // Taken before the event is played. The Progress call above is made for its folding alone, and
    // its result is dropped.
    role->entered = role->progress;
    return *role;
  }
  // Enters the battle whose begin comes next and plays skill slot 1 to its end; whether it was won.
  static bool Win(Role& role) {
    // False covers three outcomes: no battle began, the fight gave no end message, or it ended
    // with a result other than 1.
    if (!role->WaitFor<pb::FightBegin>(MSG_FIGHT_BEGIN)) return false;
    const auto end = role->FightWithFirstSkill();
    return end && end->fightresult() == 1;
  }
  // Two roles matched into a battle of a league (its search sent by `search`), the first running
  // away from it: the second wins.
  Role* RunAwayDuel(const std::function<void(Role&)>& search) {
    Role& anna = Enter("Anna");
    Role& ben = Enter("Ben");
    // Both searches are sent before either side waits for a battle, because a match needs the two
    // of them.
    search(anna);
    search(ben);
    // Each side reports that it entered the scene and waits for the state switch, so the battle is
    // under way for both before the command goes out.
    for (Role* r : {&anna, &ben}) {
      EXPECT_TRUE((*r)->WaitFor<pb::FightBegin>(MSG_FIGHT_BEGIN));
      (*r)->Send(MSG_FIGHT_ENTER_SCENE_REQ, pb::FightEnterSceneReq());
      EXPECT_TRUE((*r)->WaitForFrame(MSG_FIGHT_ENTER_SCENE_FINISHED));
      EXPECT_TRUE((*r)->WaitForFrame(MSG_FIGHT_SWITCH_STATE_SYNC));
    }
    anna->SendFightCommand(static_cast<std::uint32_t>(eFightCommandType::eFCT_RunAway), 0);
    // Awaited on the winner's connection, as the winner's counter is the one the test reads next.
    EXPECT_TRUE(ben->WaitForFrame(MSG_FIGHT_FINISHED));
    return &ben;
  }

  // Declared before the roles and so destroyed after them: the clients go away while the server
  // still exists.
  std::unique_ptr<LocalServerHarness> harness;
  std::vector<std::unique_ptr<Role>> roles;
};

// Wins one expedition battle with the lead alone as the team. The start request must be answered
// before the fight against the layer's NPC is asked for.
Role* WinTrainLayer(AchievementKindTest& t) {
  Role& ada = t.Enter("Ada");
  ada->SendGm("train period 1");
  pb::MsgExpeditionBattleReq start;
  start.set_diffculty(1);
  start.add_petteamid(ada.pets[0]);
  ada->Send(MSG_EXPEDITION_BATTLE_REQ, start);
  EXPECT_TRUE(ada->WaitFor<pb::MsgExpeditionBattleRes>(MSG_EXPEDITION_BATTLE_RES));
  pb::MsgExpeditionFightNpcReq fight;
  fight.set_npccfgid(101);
  ada->Send(MSG_EXPEDITION_FIGHTNPC_REQ, fight);
  EXPECT_TRUE(AchievementKindTest::Win(ada)) << "a level-40 pet beats the first layer";
  // The expedition reports its result in a message separate from the battle's end, so the counter
  // is read only after that report has come.
  EXPECT_TRUE(ada->WaitFor<pb::MsgExpeditionFightResultSync>(MSG_EXPEDITION_FIGHTRESULT_SYNC));
  return &ada;
}

Role* EnterHunting(AchievementKindTest& t) {
  Role& ada = t.Enter("Ada");
  ada->Send(MSG_HUNTINGFIELD_ENTER_REQ, pb::MsgHuntingFieldEnterReq());
  EXPECT_TRUE(ada->WaitFor<pb::MsgHuntingFieldEnterRes>(MSG_HUNTINGFIELD_ENTER_RES));
  return &ada;
}

// One command takes the counter straight to 5, the second number given: this kind holds the layer
// reached, not the number of climbs. No answer is awaited here, because the heartbeat in Progress
// follows the command on the same connection.
Role* ClimbForest(AchievementKindTest& t) {
  Role& ada = t.Enter("Ada");
  ada->SendGm("forest layer 3 5");
  return &ada;
}

// The lead's intimacy values full at level 1 (written straight into the store), then its level-up.
Role* RaiseIntimacy(AchievementKindTest& t) {
  Role& ada = t.Enter("Ada");
  {
    PetStore store(t.harness->Server().Db());
    auto pet = store.At(ada.dbid, PetStore::kTeam, ada.slots[0]);
    EXPECT_TRUE(pet);
    // A null return stops the test at its ASSERT_NE.
    if (!pet) return nullptr;
    pet->info.set_intimacylv(1);
    // Cleared first, because add appends: without this the six values would land behind those
    // already stored.
    pet->info.clear_intimacyattrvalue();
    for (int i = 0; i < 6; ++i) pet->info.add_intimacyattrvalue(99);
    store.Put(ada.dbid, pet->container, pet->pos, pet->info);
  }
  pb::MsgPetIntimacyUpLvReq up;
  // Names the pet by container and slot, the same place the store was just written at. Going from
  // level 1 to 2 makes the counter 2, as this kind follows the level.
  up.mutable_petposinfo()->set_container(PetStore::kTeam);
  up.mutable_petposinfo()->set_posindex(ada.slots[0]);
  ada->Send(MSG_PETINTIMACY_UPLV_REQ, up);
  EXPECT_TRUE(ada->WaitFor<pb::MsgPetIntimacyUpLvRes>(MSG_PETINTIMACY_UPLV_RES));
  return &ada;
}

// A level-1 lead levels up on a won wild battle (against a pet whose one skill harms no one, so no
// critical hit of its own can turn the battle).
Role* LevelUpInBattle(AchievementKindTest& t) {
  // Relies on the case's tweak for its level-1 lead. The new power is a computed figure, so the
  // case asks only for a rise.
  Role& ada = t.Enter("Ada");
  ada->SendGm("fight wild 14 1");
  EXPECT_TRUE(AchievementKindTest::Win(ada));
  return &ada;
}

// The defender enters and sets its team before the challenger comes in, so there is an opponent to
// fight. The challenger is returned, since its win is what counts.
Role* WinArenaChallenge(AchievementKindTest& t) {
  Role& bo = t.Enter("Bo");
  const auto addTo = [](Role& r, pb::ePlayerArenaPetTeamType team, std::uint64_t pet) {
    pb::MsgArenaAddpetToTeamReq req;
    req.set_petteamtype(team);
    req.set_petid(pet);
    r->Send(MSG_ARENA_ADDPET_TO_TEAM_REQ, req);
    EXPECT_TRUE(r->WaitFor<pb::MsgArenaAddpetToTeamRes>(MSG_ARENA_ADDPET_TO_TEAM_RES));
  };
  addTo(bo, pb::ePAPTT_Defend, bo.pets[1]);
  Role& al = t.Enter("Al");
  addTo(al, pb::ePAPTT_Attack, al.pets[0]);
  pb::MsgArenaFightReq fight;
  fight.set_index(0);
  al->Send(MSG_ARENA_FIGHT_REQ, fight);
  EXPECT_TRUE(AchievementKindTest::Win(al)) << "a level-40 pet beats a level-2 one";
  return &al;
}

// Runs for both roles: the pet joins team 0 before that same team searches. The error code is
// checked so that a refused search shows here and not as a battle that never begins.
Role* WinLeagueBattle(AchievementKindTest& t) {
  return t.RunAwayDuel([](Role& r) {
    pb::MsgPvpLeagueAddpetToTeamReq add;
    add.set_teamindex(0);
    add.set_petid(r.pets[0]);
    r->Send(MSG_PVPLEAGUE_ADDPET_TO_TEAM_REQ, add);
    EXPECT_TRUE(r->WaitFor<pb::MsgPvpLeagueAddpetToTeamRes>(MSG_PVPLEAGUE_ADDPET_TO_TEAM_RES));
    pb::MsgPvpLeagueStartSearchReq search;
    search.set_teamindex(0);
    r->Send(MSG_PVPLEAGUE_START_SEARCH_REQ, search);
    const auto res = r->WaitFor<pb::MsgPvpLeagueStartSearchRes>(MSG_PVPLEAGUE_START_SEARCH_RES);
    EXPECT_TRUE(res && res->errorcode() == 0);
  });
}

// The same steps as the league case with the cross league's own messages, whose search also names
// a fight type.
Role* WinCrossLeagueBattle(AchievementKindTest& t) {
  return t.RunAwayDuel([](Role& r) {
    pb::MsgCrossPvpLeagueAddpetToTeamReq add;
    add.set_teamindex(0);
    add.set_petid(r.pets[0]);
    r->Send(MSG_CROSSPVPLEAGUE_ADDPET_TO_TEAM_REQ, add);
    EXPECT_TRUE(r->WaitFor<pb::MsgCrossPvpLeagueAddpetToTeamRes>(MSG_CROSSPVPLEAGUE_ADDPET_TO_TEAM_RES));
    pb::MsgCrossPvpLeagueStartSearchReq search;
    search.set_crossfighttype(1);
    search.set_teamindex(0);
    r->Send(MSG_CROSSPVPLEAGUE_START_SEARCH_REQ, search);
    const auto res = r->WaitFor<pb::MsgCrossPvpLeagueStartSearchRes>(MSG_CROSSPVPLEAGUE_START_SEARCH_RES);
    EXPECT_TRUE(res && res->errorcode() == 0);
  });
}

// Gym 1 in scene 2001: NPCs 1 and 2, then the boss 3.
Role* FinishGym(AchievementKindTest& t) {
  Role& ada = t.Enter("Ada");
  pb::MsgGymEnterReq enter;
  enter.set_gymid(1);
  ada->Send(MSG_GYM_ENTER_REQ, enter);
  EXPECT_TRUE(ada->WaitFor<pb::MsgGymEnterRes>(MSG_GYM_ENTER_RES));
  ada->ReportWalk(2001, 12, 30);
  // Each fight must be won before the next NPC is addressed. The request carries an object id made
  // from the configured NPC number, not the number itself.
  for (const std::uint32_t npc : {1u, 2u, 3u}) {
    pb::MsgNpcSelectCommandReq fight;
    fight.set_npcid(ServerNpcs::ObjectId(npc));
    fight.set_commandtype(ServerNpcFights::kFightCommand);
    ada->Send(MSG_NPC_SELECT_COMMAND_REQ, fight);
    const auto res = ada->WaitFor<pb::MsgNpcSelectCommandRes>(MSG_NPC_SELECT_COMMAND_RES);
    EXPECT_TRUE(res && res->errorcode() == 0) << npc;
    EXPECT_TRUE(AchievementKindTest::Win(ada)) << npc;
  }
  EXPECT_TRUE(ada->WaitFor<pb::MsgGymFinishedSync>(MSG_GYM_FINISHED_SYNC));
  return &ada;
}

// Compares with the counter pushed at entry, so a case fails if the event changes nothing, even
// when the counter already equals the expected value.
TEST_P(AchievementKindTest, TheFeaturesEventMovesItsKind) {
  const KindCase& c = GetParam();
  Role* counted = c.play(*this);
  ASSERT_NE(counted, nullptr);
  const std::uint32_t before = counted->entered[static_cast<std::uint32_t>(c.type)];
  const std::uint32_t after = counted->Progress(c.type);
  EXPECT_GT(after, before) << "the entry pushed " << before;
  if (c.becomes) {
    EXPECT_EQ(after, *c.becomes);
  }
}

// Kinds that count events end at 1 after one event. Forest and intimacy hold a level reached,
// hence 5 and 2.
const KindCase kCases[] = {
    {"TrainLayers", T::eAT_PetExpedition, {}, WinTrainLayer, 1},
    {"HuntingEntries", T::eAT_Hunting, {}, EnterHunting, 1},
    {"ForestHighestLayer", T::eAT_Forest, {}, ClimbForest, 5},
    {"IntimacyLevel", T::eAT_PetIntimacy, {}, RaiseIntimacy, 2},
    {"FightPower", T::eAT_FightPower, [](LocalServerOptions& o) { o.demoPets = {{4, 1}}; }, LevelUpInBattle, std::nullopt},
    {"ArenaWins", T::eAT_Arena, {}, WinArenaChallenge, 1},
    {"LeagueWins", T::eAT_PvpLeague, {}, WinLeagueBattle, 1},
    {"CrossLeagueWins", T::eAT_CrossLeague, {}, WinCrossLeagueBattle, 1},
    {"GymsFinished", T::eAT_GymStarter, {}, FinishGym, 1},
};

INSTANTIATE_TEST_SUITE_P(Kinds, AchievementKindTest, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<KindCase>& info) { return std::string(info.param.name); });

// "Field Regular I" (2301): one hunting zone entry; 500 gold and 10 points, taken once.
TEST(AchievementKindClaim, AHuntingEntryClaimsFieldRegularIOnce) {
  // Works without the fixture, so only the role's client and progress are filled; its pets and
  // entry counters stay empty.
  LocalServerHarness harness(Kit);
  Role ada;
  ada.client = harness.NewClient();
  const auto self = ada->Play("device-ada", "Ada");
  ASSERT_TRUE(self);
  // Reads the balance from the server's store on each call, so it shows what was really paid and
  // not what a message said.
  const auto gold = [&] { return CurrencyStore(harness.Server().Db()).Amount(self->dbid(), static_cast<std::uint32_t>(eCurrencyType::eCT_Gold)); };
  const auto claim = [&ada] {
    pb::AchievementGetRewardReq req;
    req.set_id(kFieldRegularI);
    ada->Send(MSG_ACHIEVEMENT_GET_REWARD_REQ, req);
  };
  // Whether the claim's answer names the achievement (a refusal names 0).
  const auto answered = [&ada] {
    const auto res = ada->WaitFor<pb::AchievementGetRewardRes>(MSG_ACHIEVEMENT_GET_REWARD_RES);
    EXPECT_TRUE(res.has_value()) << "every claim is answered";
    return res && res->id() == kFieldRegularI;
  };
  const std::uint64_t before = gold();
  claim();
  EXPECT_FALSE(answered()) << "no entry yet";

  ada->Send(MSG_HUNTINGFIELD_ENTER_REQ, pb::MsgHuntingFieldEnterReq());
  ASSERT_TRUE(ada->WaitFor<pb::MsgHuntingFieldEnterRes>(MSG_HUNTINGFIELD_ENTER_RES));
  EXPECT_EQ(ada.Progress(T::eAT_Hunting), 1u);
  while (ada->Unread(MSG_ACHIEVEMENT_BOXRWD_SYNC) > 0) (void)ada->WaitForFrame(MSG_ACHIEVEMENT_BOXRWD_SYNC);
  // The box syncs were drained just above, so the one awaited below stems from this claim and not
  // from the world entry.
  claim();
  const auto res = ada->WaitFor<pb::AchievementGetRewardRes>(MSG_ACHIEVEMENT_GET_REWARD_RES);
  ASSERT_TRUE(res);
  EXPECT_EQ(res->id(), kFieldRegularI);
  const auto points = ada->WaitFor<pb::MsgAchievementBoxRwdSync>(MSG_ACHIEVEMENT_BOXRWD_SYNC);
  ASSERT_TRUE(points);
  EXPECT_EQ(points->achievepoint(), 10u);
  EXPECT_EQ(gold(), before + 500);

  // The counter still stands at 1, so only the record of the earlier claim can cause this refusal.
  claim();
  EXPECT_FALSE(answered()) << "taken already";
  EXPECT_EQ(gold(), before + 500);
}

}  // namespace
