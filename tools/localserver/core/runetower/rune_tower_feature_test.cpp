/*
 * Plays the rune tower from the client's side against a server in the same process, and checks
 * outcomes both in the messages received and in the stores behind them. The fixture logs a role
 * in, gives it one strong pet and remembers that pet's slot and the starting scene. A run is a
 * start request, a scene change, then one battle per guard with a request for the next guard in
 * between, and it ends with a scene change back. Messages stay queued until read, so the tests
 * drain or consume older ones before they wait for or count new ones.
 */
#include "tools/localserver/core/runetower/rune_tower_feature.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "proto/achievement.pb.h"
#include "proto/fight.pb.h"
#include "proto/msg_types.h"
#include "proto/pet.pb.h"
#include "proto/rune.pb.h"
#include "proto/rune_tower.pb.h"
#include "proto/server_time.pb.h"
#include "proto/walk.pb.h"
#include "tools/localserver/core/items/item_store.h"
#include "tools/localserver/core/pets/pet_store.h"
#include "tools/localserver/core/rune/rune_feature.h"
#include "tools/localserver/testing/server_harness.h"

namespace rune_tower_feature_test {

// Tower 1 (rune set 2, open from the start): layer row 1 with guards 1 and 4, layer row 2 above
// it. Its drop is item 9001 x2 and a rune of set 2 with one or two stars.
constexpr std::uint32_t kLayer1 = 1;
constexpr std::uint32_t kLayer2 = 2;
constexpr std::uint32_t kDropItem = 9001;

class RuneTowerFeatureTest : public ::testing::Test {
 protected:
  void SetUp() override {
    harness = std::make_unique<LocalServerHarness>([](LocalServerOptions& o) {
      o.entryGiftGold = 0;
      o.secondTimer = false;
    });
    c = harness->NewClient();
    ASSERT_TRUE(c->Play("device-tower", "Climber"));
    // The tower state arrives at login without a request. Taking it here also keeps it from
    // satisfying a later wait for the same message.
    const auto base = c->WaitFor<pb::MsgRuneTowerBaseInfoSync>(MSG_RUNETOWER_BASE_INFO_SYNC);
    ASSERT_TRUE(base);
    EXPECT_EQ(base->todayautofightcnt(), 0u);
    // Fatal on purpose: the next check reads entry 0, which must exist.
    ASSERT_GT(base->towertypeinfo_size(), 0) << "every tower is named, cleared or not";
    EXPECT_EQ(base->towertypeinfo(0).maxlayer(), 0u);
    const auto who = harness->Server().Context().roles.FindByName("Climber");
    ASSERT_TRUE(who);
    role = who->dbid;
    // Species 4 at level 70, strong enough to beat both guards of layer 1.
    Gm("addpet 4 70");
    ASSERT_TRUE(c->WaitFor<pb::MsgPetGetNewPetSync>(MSG_PET_GETNEWPET_SYNC));
    c->Pump(5);
    const auto team = PetStore(harness->Server().Context().db).List(role, PetStore::kTeam);
    ASSERT_FALSE(team.empty());
    // The strongest team pet leads.
    for (const StoredPet& p : team) {
      // The slot is found by species, because the team also may hold pets the role got elsewhere.
      // If several matched, the last one listed would be kept.
      if (p.info.petcfgid() == 4) strong = p.pos;
    }
    // Read before any run, so that the tests can tell that a finished, lost or cancelled run puts
    // the role back here.
    startScene = RoleScene();
  }
  void Gm(const std::string& line) {
    c->SendGm(line);
  }
  // Names one pet by container and slot without checking that it exists, so the refusal tests can
  // pass slots that are empty or belong to someone else.
  pb::MsgRuneTowerFightReq FightReq(std::uint32_t layer, std::uint32_t container, std::uint32_t pos) const {
    pb::MsgRuneTowerFightReq req;
    req.set_runetowerid(layer);
    pb::MsgPetPosInfo* p = req.add_petposinfo();
    p->set_container(container);
    p->set_posindex(pos);
    return req;
  }
  pb::MsgRuneTowerAutoFightReq AutoReq(std::uint32_t layer) const {
    pb::MsgRuneTowerAutoFightReq req;
    req.set_runetowerid(layer);
    pb::MsgPetPosInfo* p = req.add_petposinfo();
    p->set_container(PetStore::kTeam);
    p->set_posindex(strong);
    return req;
  }
  std::uint32_t RoleScene() {
    const auto r = harness->Server().Context().roles.FindByDbid(role);
    return r ? r->sceneId : 0u;
  }
  // This and the readers below look at the server's database rather than at what was pushed, so a
  // test notices when a message and the stored state disagree.
  std::uint32_t Cleared(std::uint32_t type) { return RuneTowerStore(harness->Server().Context().db).Cleared(role, type); }
  std::uint32_t Held(std::uint32_t item) { return ItemStore(harness->Server().Context().db).Count(role, item); }
  std::size_t Runes() { return RuneStore(harness->Server().Context().db).List(role).size(); }
  bool RunStored() { return RuneTowerStore(harness->Server().Context().db).Run(role).has_value(); }
  // Only sends. An accepted request is followed by the battle's start and a reply, which
  // FightGuard reads; a refused one is read with RefusedContinue.
  void Continue(bool cancel) {
    pb::MsgRuneTowerContinueFightReq req;
    req.set_iscancel(cancel);
    c->Send(MSG_RUNETOWER_CONTINUE_FIGHT_REQ, req);
  }
  // Asks for the guard's battle and plays it with skill 1; the result record.
  std::optional<pb::MSgRuneTowerFightResultSync> FightGuard(std::uint32_t expectIndex) {
    Continue(false);
    const auto begin = c->WaitFor<pb::FightBegin>(MSG_FIGHT_BEGIN);
    // The fatal ASSERT macros need a function returning void, so a missing battle is handed back
    // as an empty result for the caller to assert on.
    if (!begin) return std::nullopt;
    const auto res = c->WaitFor<pb::MsgRuneTowerContinueFightRes>(MSG_RUNETOWER_CONTINUE_FIGHT_RES);
    EXPECT_TRUE(res);
    if (res) {
      EXPECT_EQ(res->npcindex(), expectIndex);
      EXPECT_FALSE(res->iscancel());
    }
    const auto end = c->FightWithFirstSkill();
    EXPECT_TRUE(end);
    return c->WaitFor<pb::MSgRuneTowerFightResultSync>(MSG_RUNETOWER_FIGHTRESULT_SYNC);
  }

  // Layer 1 fought to a win with the strong pet; the role back in its scene.
  void ClearLayer1() {
    while (c->Unread(MSG_SCENE_CHANGE) > 0) (void)c->WaitForFrame(MSG_SCENE_CHANGE);
    // Serves a first clear and a repeat alike, since the stored highest layer is 1 after either
    // one.
    c->Send(MSG_RUNETOWER_FIGHT_REQ, FightReq(kLayer1, PetStore::kTeam, strong));
    ASSERT_TRUE(c->WaitFor<pb::MsgRuneTowerFightRes>(MSG_RUNETOWER_FIGHT_RES));
    ASSERT_TRUE(c->WaitFor<pb::SceneChange>(MSG_SCENE_CHANGE));
    const auto first = FightGuard(1);
    ASSERT_TRUE(first && first->iswin());
    // Despite the message's name this moves on to the next guard of the same layer: the index goes
    // from 1 to 2 while the layer stays 1.
    c->Send(MSG_RUNETOWER_FIGHT_NEXT_LAYER_REQ, pb::MsgRuneTowerFightNextLayerReq());
    ASSERT_TRUE(c->WaitFor<pb::MsgRuneTowerFightNextLayerRes>(MSG_RUNETOWER_FIGHT_NEXT_LAYER_RES));
    const auto last = FightGuard(2);
    ASSERT_TRUE(last && last->iswin());
    // The first scene change was taken before the battles, so this one is the way back.
    ASSERT_TRUE(c->WaitFor<pb::SceneChange>(MSG_SCENE_CHANGE));
    c->Pump(5);
    ASSERT_EQ(Cleared(1), 1u);
  }
  // A level-1 pet joins the team; its slot.
  std::uint32_t WeakSlot() {
    // Returns 0 when no such pet turns up, which callers must check before using the slot. The
    // species is the same as the strong pet's, so only level and slot tell the two apart.
    Gm("addpet 4 1");
    if (!c->WaitFor<pb::MsgPetGetNewPetSync>(MSG_PET_GETNEWPET_SYNC)) return 0;
    c->Pump(5);
    for (const StoredPet& p : PetStore(harness->Server().Context().db).List(role, PetStore::kTeam)) {
      if (p.pos != strong && p.info.level() == 1) return p.pos;
    }
    return 0;
  }

  // Plain runes up to the bag's 600.
  void FillRuneBag() {
    ServerDb& db = harness->Server().Context().db;
    RuneStore store(db);
    // One transaction covers the whole fill, so the added runes are committed together.
    ServerDb::Transaction tx(db);
    // Starts from the number already held, so the bag ends at exactly the maximum: with one rune
    // present, the fillers run from filler-1 to filler-599. A full bag gets none.
    for (std::size_t n = store.List(role).size(); n < ServerRunes::kMaxBagNumber; ++n) {
      pb::MsgRuneDataInfo rune;
      rune.set_runeid("filler-" + std::to_string(n));
      // The free index has to be asked for again on each pass, because the rune just put took the
      // previous one.
      store.Put(role, store.FreeIndex(role), rune);
    }
    tx.Commit();
  }
  // The layer a refused start's reply names (0: none started); none when no reply came.
  std::optional<std::uint32_t> RefusedStart() {
    // An empty result is not equal to 0, so comparing with 0 fails when the server stays silent as
    // well as when it names a layer.
    const auto res = c->TakeLast<pb::MsgRuneTowerFightRes>(MSG_RUNETOWER_FIGHT_RES);
    return res ? std::optional(res->runetowerid()) : std::nullopt;
  }
  // The guard index and the cancel a refused continue's reply names; none when no reply came.
  std::optional<std::pair<std::uint32_t, bool>> RefusedContinue() {
    // The pair tells two refusals apart: {0, true} means there is no run to continue, {1, false}
    // means the run goes on but its next guard was not requested.
    const auto res = c->TakeLast<pb::MsgRuneTowerContinueFightRes>(MSG_RUNETOWER_CONTINUE_FIGHT_RES);
    return res ? std::optional(std::pair{res->npcindex(), res->iscancel()}) : std::nullopt;
  }
  // A start the server refuses: no run, and the reply naming layer 0 and the tower state as the answer.
  void ExpectStartRefused(const pb::MsgRuneTowerFightReq& req) {
    // Older state pushes are thrown away first, so that the wait after the request can be met only
    // by a push that came later.
    c->Pump(5);
    (void)c->TakeAll<pb::MsgRuneTowerBaseInfoSync>(MSG_RUNETOWER_BASE_INFO_SYNC);
    c->Send(MSG_RUNETOWER_FIGHT_REQ, req);
    EXPECT_TRUE(c->WaitFor<pb::MsgRuneTowerBaseInfoSync>(MSG_RUNETOWER_BASE_INFO_SYNC)) << "the refusal is answered";
    EXPECT_EQ(RefusedStart(), 0u);
    EXPECT_FALSE(RunStored());
  }

  // Declared before the client, so it is destroyed after it: members go in reverse order, and the
  // client never outlives its server.
  std::unique_ptr<LocalServerHarness> harness;
  std::unique_ptr<ScriptClient> c;
  std::uint64_t role = 0;
  // A team slot, not a pet id; requests and store lookups both address pets this way.
  std::uint32_t strong = 0;
  std::uint32_t startScene = 0;
};

// Sends starts, a sweep and a continue that must be refused on a role that has cleared nothing,
// then checks that neither scene nor items moved.
TEST_F(RuneTowerFeatureTest, RefusedRunsAndSweepsChangeNothing) {
  while (c->Unread(MSG_SCENE_CHANGE) > 0) (void)c->WaitForFrame(MSG_SCENE_CHANGE);
  struct Case {
    const char* what;
    pb::MsgRuneTowerFightReq req;
  };
  // Each row has one thing wrong and is otherwise valid. Layer 2 is refused because the highest
  // cleared layer is 0 and only the one directly above it may be tried.
  const Case cases[] = {
      {"a layer two above the cleared one", FightReq(kLayer2, PetStore::kTeam, strong)},
      {"a slot holding none of the role's pets", FightReq(kLayer1, PetStore::kTeam, 5)},
      {"a container the role has no pet in", FightReq(kLayer1, PetStore::kBag, 77)},
      {"no layer row", FightReq(999, PetStore::kTeam, strong)},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    c->Send(MSG_RUNETOWER_FIGHT_REQ, k.req);
    EXPECT_EQ(RefusedStart(), 0u);
    // Checked inside the loop, since a run left by one case would make the next one fail for being
    // under way instead of for its own reason.
    EXPECT_FALSE(RunStored());
  }
  c->Send(MSG_RUNETOWER_AUTO_FIGHT_REQ, AutoReq(kLayer1));
  const auto swept = c->TakeLast<pb::MsgRuneTowerAutoFightRes>(MSG_RUNETOWER_AUTO_FIGHT_RES);
  ASSERT_TRUE(swept) << "an uncleared layer";
  EXPECT_EQ(swept->runetowerid(), 0u);
  // A protobuf message of size 0 has no field set, so this covers every kind of reward at once.
  EXPECT_EQ(swept->fightfinishrwd().ByteSizeLong(), 0u) << "nothing won";
  EXPECT_EQ(swept->petaddexpinfo_size(), 0);
  Continue(false);
  EXPECT_EQ(RefusedContinue(), (std::pair{0u, true})) << "no run: the client's run ends";
  // The queue was emptied at the top, so zero here means that no refusal moved the role.
  EXPECT_EQ(c->Unread(MSG_SCENE_CHANGE), 0u);
  EXPECT_EQ(Held(kDropItem), 0u);
  EXPECT_EQ(RoleScene(), startScene);
}

TEST_F(RuneTowerFeatureTest, ALayerIsFoughtToAWinClearedRewardedAndTheRoleGoesBack) {
  while (c->Unread(MSG_SCENE_CHANGE) > 0) (void)c->WaitForFrame(MSG_SCENE_CHANGE);
  // Compared as a difference later, so the test does not depend on how many runes a new role owns.
  const std::size_t runesBefore = Runes();
  c->Send(MSG_RUNETOWER_FIGHT_REQ, FightReq(kLayer1, PetStore::kTeam, strong));
  const auto started = c->WaitFor<pb::MsgRuneTowerFightRes>(MSG_RUNETOWER_FIGHT_RES);
  ASSERT_TRUE(started);
  EXPECT_EQ(started->runetowerid(), kLayer1);
  EXPECT_FALSE(started->isgoodnpc()) << "the layer has regular guards";
  const auto in = c->WaitFor<pb::SceneChange>(MSG_SCENE_CHANGE);
  ASSERT_TRUE(in);
  EXPECT_EQ(in->nextsceneid(), static_cast<std::uint32_t>(ServerRuneTower::kTowerScene));
  // The same valid request again, so the run already going is the only ground for refusing it.
  c->Send(MSG_RUNETOWER_FIGHT_REQ, FightReq(kLayer1, PetStore::kTeam, strong));
  EXPECT_EQ(RefusedStart(), 0u) << "a run is under way";
  // Consuming this push matters: the wait after the last guard would otherwise match it and read a
  // state from before the clear.
  EXPECT_TRUE(c->WaitFor<pb::MsgRuneTowerBaseInfoSync>(MSG_RUNETOWER_BASE_INFO_SYNC)) << "the refusal is answered with the state";

  // Guard 1, then the next guard is asked for, then guard 4, the last.
  const auto first = FightGuard(1);
  ASSERT_TRUE(first);
  ASSERT_TRUE(first->iswin());
  EXPECT_EQ(first->npccfgid(), 1u);
  EXPECT_EQ(Cleared(1), 0u) << "a guard is left";
  // Out of order on purpose: a won guard must be followed by the next-guard request. The refusal
  // repeats the current index 1 without cancelling, and the run survives it.
  Continue(false);
  EXPECT_EQ(RefusedContinue(), (std::pair{1u, false})) << "the next guard is not asked for yet";
  EXPECT_TRUE(RunStored());
  c->Send(MSG_RUNETOWER_FIGHT_NEXT_LAYER_REQ, pb::MsgRuneTowerFightNextLayerReq());
  ASSERT_TRUE(c->WaitFor<pb::MsgRuneTowerFightNextLayerRes>(MSG_RUNETOWER_FIGHT_NEXT_LAYER_RES));
  const auto last = FightGuard(2);
  ASSERT_TRUE(last);
  ASSERT_TRUE(last->iswin());
  EXPECT_EQ(last->npccfgid(), 4u);

  const auto base = c->WaitFor<pb::MsgRuneTowerBaseInfoSync>(MSG_RUNETOWER_BASE_INFO_SYNC);
  ASSERT_TRUE(base);
  // Tower 1 is looked up by type, so its position in the list does not matter, and the flag stays
  // false if it is missing.
  bool named = false;
  for (const auto& t : base->towertypeinfo()) {
    if (t.towertype() == 1) named = t.maxlayer() == 1;
  }
  EXPECT_TRUE(named) << "the push names layer 1 cleared";
  const auto back = c->WaitFor<pb::SceneChange>(MSG_SCENE_CHANGE);
  ASSERT_TRUE(back);
  EXPECT_EQ(back->nextsceneid(), startScene);
  c->Pump(5);
  EXPECT_EQ(Cleared(1), 1u);
  EXPECT_EQ(Held(kDropItem), 2u);
  EXPECT_EQ(Runes(), runesBefore + 1) << "a rune of the layer's set";
  EXPECT_EQ(RoleScene(), startScene);
  EXPECT_FALSE(RunStored());
  // The achievements' tower type follows the highest layer cleared.
  std::uint32_t towerProgress = 0;
  // Reads every queued sync and lets later values overwrite earlier ones, so the newest progress
  // is what gets compared.
  while (c->Unread(MSG_ACHIEVEMENT_ACTION_INFO_SYNC) > 0) {
    const auto sync = c->WaitFor<pb::AchievementActionInfoSync>(MSG_ACHIEVEMENT_ACTION_INFO_SYNC);
    for (const auto& a : sync->actioninfos()) {
      if (a.action() == 25) towerProgress = a.progress();
    }
  }
  EXPECT_EQ(towerProgress, 1u);

  // Sweeps of the cleared layer: three a day, each paying the drops again.
  for (std::uint32_t n = 1; n <= 3; ++n) {
    c->Send(MSG_RUNETOWER_AUTO_FIGHT_REQ, AutoReq(kLayer1));
    const auto swept = c->WaitFor<pb::MsgRuneTowerAutoFightRes>(MSG_RUNETOWER_AUTO_FIGHT_RES);
    ASSERT_TRUE(swept);
    EXPECT_EQ(swept->fightfinishrwd().rwditems_size(), 1);
    const auto count = c->WaitFor<pb::MsgRuneTowerBaseInfoSync>(MSG_RUNETOWER_BASE_INFO_SYNC);
    ASSERT_TRUE(count);
    // The first sweep already reads 1, which shows that the first clear itself did not use up one
    // of the day's fights.
    EXPECT_EQ(count->todayautofightcnt(), n);
  }
  c->Pump(5);
  // Taken after the third sweep. At two items a time the role should hold 2 + 3 × 2 = 8 by now,
  // and the fourth request must leave that as it is.
  const std::uint32_t held = Held(kDropItem);
  const std::size_t runes = Runes();
  c->Send(MSG_RUNETOWER_AUTO_FIGHT_REQ, AutoReq(kLayer1));
  const auto beyond = c->TakeLast<pb::MsgRuneTowerAutoFightRes>(MSG_RUNETOWER_AUTO_FIGHT_RES);
  ASSERT_TRUE(beyond) << "beyond the day's allowance";
  EXPECT_EQ(beyond->runetowerid(), 0u);
  EXPECT_EQ(beyond->fightfinishrwd().ByteSizeLong(), 0u);
  EXPECT_EQ(Held(kDropItem), held);
  EXPECT_EQ(Runes(), runes);
}

TEST_F(RuneTowerFeatureTest, ACancelEndsTheRunAndTheRoleGoesBack) {
  while (c->Unread(MSG_SCENE_CHANGE) > 0) (void)c->WaitForFrame(MSG_SCENE_CHANGE);
  c->Send(MSG_RUNETOWER_FIGHT_REQ, FightReq(kLayer1, PetStore::kTeam, strong));
  ASSERT_TRUE(c->WaitFor<pb::MsgRuneTowerFightRes>(MSG_RUNETOWER_FIGHT_RES));
  ASSERT_TRUE(c->WaitFor<pb::SceneChange>(MSG_SCENE_CHANGE));
  // Cancels before any guard was fought, so there is no win that could count toward the clear.
  Continue(true);
  const auto res = c->WaitFor<pb::MsgRuneTowerContinueFightRes>(MSG_RUNETOWER_CONTINUE_FIGHT_RES);
  ASSERT_TRUE(res);
  EXPECT_TRUE(res->iscancel());
  const auto back = c->WaitFor<pb::SceneChange>(MSG_SCENE_CHANGE);
  ASSERT_TRUE(back);
  EXPECT_EQ(back->nextsceneid(), startScene);
  EXPECT_FALSE(RunStored());
  EXPECT_EQ(Cleared(1), 0u);
}

TEST_F(RuneTowerFeatureTest, ALostBattleEndsTheRunAndStoresNothing) {
  // Layer 2 can only be started once layer 1 is cleared; without this the start would be refused
  // and no battle lost.
  ClearLayer1();
  const std::uint32_t weak = WeakSlot();
  ASSERT_NE(weak, 0u);
  // The clear above has already paid, so the loss is judged against these amounts and not against
  // zero.
  const std::uint32_t held = Held(kDropItem);
  const std::size_t runes = Runes();
  c->Send(MSG_RUNETOWER_FIGHT_REQ, FightReq(kLayer2, PetStore::kTeam, weak));
  ASSERT_TRUE(c->WaitFor<pb::MsgRuneTowerFightRes>(MSG_RUNETOWER_FIGHT_RES));
  ASSERT_TRUE(c->WaitFor<pb::SceneChange>(MSG_SCENE_CHANGE));
  const auto lost = FightGuard(1);
  ASSERT_TRUE(lost);
  EXPECT_FALSE(lost->iswin()) << "the starter against layer 2's guard";
  const auto back = c->WaitFor<pb::SceneChange>(MSG_SCENE_CHANGE);
  ASSERT_TRUE(back);
  EXPECT_EQ(back->nextsceneid(), startScene);
  c->Pump(5);
  EXPECT_FALSE(RunStored());
  EXPECT_EQ(Cleared(1), 1u) << "layer 2 is not stored cleared";
  EXPECT_EQ(Held(kDropItem), held);
  EXPECT_EQ(Runes(), runes);
  EXPECT_EQ(RoleScene(), startScene);
  // After a loss the server answers exactly as it does to a role that never started a run.
  Continue(false);
  EXPECT_EQ(RefusedContinue(), (std::pair{0u, true})) << "the run is over";
}

// A request names a pet by container and slot only, with no owner, so the lookup has to be made
// under the asking role.
TEST_F(RuneTowerFeatureTest, AnotherRolesPetNeverFights) {
  while (c->Unread(MSG_SCENE_CHANGE) > 0) (void)c->WaitForFrame(MSG_SCENE_CHANGE);
  auto other = harness->NewClient();
  ASSERT_TRUE(other->Play("device-other", "Bystander"));
  const auto who = harness->Server().Context().roles.FindByName("Bystander");
  ASSERT_TRUE(who);
  PetStore pets(harness->Server().Context().db);
  // Slot numbers are counted per role, so both roles may well use the same ones. Several extra
  // pets give the other role slots that this one leaves empty.
  for (int i = 0; i < 3; ++i) {
    other->SendGm("addpet 4 10");
    ASSERT_TRUE(other->WaitFor<pb::MsgPetGetNewPetSync>(MSG_PET_GETNEWPET_SYNC));
  }
  other->Pump(5);
  // A slot that holds a pet of the other role and none of this one.
  std::optional<std::pair<std::uint32_t, std::uint32_t>> foreign;
  for (const std::uint32_t box : {PetStore::kTeam, PetStore::kBag}) {
    for (const StoredPet& p : pets.List(who->dbid, box)) {
      // Any such slot will do; the last one found is used.
      if (!pets.At(role, box, p.pos)) foreign = std::pair{box, p.pos};
    }
  }
  ASSERT_TRUE(foreign) << "the other role holds a slot this one does not";
  c->Send(MSG_RUNETOWER_FIGHT_REQ, FightReq(kLayer1, foreign->first, foreign->second));
  EXPECT_EQ(RefusedStart(), 0u);
  EXPECT_FALSE(RunStored());
  EXPECT_EQ(c->Unread(MSG_SCENE_CHANGE), 0u);
  EXPECT_EQ(RoleScene(), startScene);
}

TEST_F(RuneTowerFeatureTest, NoRunStartsWhileTheRuneBagIsFull) {
  while (c->Unread(MSG_SCENE_CHANGE) > 0) (void)c->WaitForFrame(MSG_SCENE_CHANGE);
  FillRuneBag();
  // Layer and pet are both valid, which leaves the full bag as the reason for the refusal.
  ExpectStartRefused(FightReq(kLayer1, PetStore::kTeam, strong));
  EXPECT_EQ(c->Unread(MSG_SCENE_CHANGE), 0u);
  EXPECT_EQ(RoleScene(), startScene);
}

// The bag check at the start passes here and the bag fills only during the run, so the grant after
// the last guard is what fails. Clear, items and rune must then all stay out together.
TEST_F(RuneTowerFeatureTest, ALastGuardBeatenWithARefusedGrantLeavesTheLayerUnclearedAndUnpaid) {
  while (c->Unread(MSG_SCENE_CHANGE) > 0) (void)c->WaitForFrame(MSG_SCENE_CHANGE);
  c->Send(MSG_RUNETOWER_FIGHT_REQ, FightReq(kLayer1, PetStore::kTeam, strong));
  ASSERT_TRUE(c->WaitFor<pb::MsgRuneTowerFightRes>(MSG_RUNETOWER_FIGHT_RES));
  ASSERT_TRUE(c->WaitFor<pb::SceneChange>(MSG_SCENE_CHANGE));
  const auto first = FightGuard(1);
  ASSERT_TRUE(first && first->iswin());
  c->Send(MSG_RUNETOWER_FIGHT_NEXT_LAYER_REQ, pb::MsgRuneTowerFightNextLayerReq());
  ASSERT_TRUE(c->WaitFor<pb::MsgRuneTowerFightNextLayerRes>(MSG_RUNETOWER_FIGHT_NEXT_LAYER_RES));
  // The bag fills while the last guard waits: the drops would fit, the rune would not.
  FillRuneBag();
  // Spelled out instead of using FightGuard, which drops the battle's end record whose rewards are
  // checked below.
  Continue(false);
  ASSERT_TRUE(c->WaitFor<pb::FightBegin>(MSG_FIGHT_BEGIN));
  ASSERT_TRUE(c->WaitFor<pb::MsgRuneTowerContinueFightRes>(MSG_RUNETOWER_CONTINUE_FIGHT_RES));
  const auto end = c->FightWithFirstSkill();
  ASSERT_TRUE(end);
  EXPECT_EQ(end->finishedrwd().rwditems_size(), 0) << "the result shows nothing paid";
  const auto last = c->WaitFor<pb::MSgRuneTowerFightResultSync>(MSG_RUNETOWER_FIGHTRESULT_SYNC);
  // The battle itself still counts as won; only the clear and its payment are withheld.
  ASSERT_TRUE(last && last->iswin());
  const auto base = c->WaitFor<pb::MsgRuneTowerBaseInfoSync>(MSG_RUNETOWER_BASE_INFO_SYNC);
  ASSERT_TRUE(base);
  for (const auto& t : base->towertypeinfo()) {
    if (t.towertype() == 1) {
      EXPECT_EQ(t.maxlayer(), 0u) << "the push tells the layer is not cleared";
    }
  }
  ASSERT_TRUE(c->WaitFor<pb::SceneChange>(MSG_SCENE_CHANGE));
  c->Pump(5);
  EXPECT_EQ(Cleared(1), 0u);
  EXPECT_EQ(Held(kDropItem), 0u) << "the drops went back with the refused rune";
  EXPECT_EQ(Runes(), ServerRunes::kMaxBagNumber);
  EXPECT_FALSE(RunStored());
}

// The first clear is free, the repeat uses one of the day's three fights and two sweeps use the
// rest, so the next start of the cleared layer is refused.
TEST_F(RuneTowerFeatureTest, ARunOfAClearedLayerPaysAsASweepAndCountsAgainstTheDaysFights) {
  ClearLayer1();
  const std::uint32_t held = Held(kDropItem);
  // One run of the cleared layer: its rewards once more, one of the day's three fights.
  ClearLayer1();
  // Two items from the first clear and two from the repeat make four.
  EXPECT_EQ(Held(kDropItem), held + 2);
  EXPECT_EQ(RuneTowerStore(harness->Server().Context().db).AutoToday(role, harness->Server().Context().Today()), 1u);
  for (int n = 0; n < 2; ++n) {
    c->Send(MSG_RUNETOWER_AUTO_FIGHT_REQ, AutoReq(kLayer1));
    ASSERT_TRUE(c->WaitFor<pb::MsgRuneTowerAutoFightRes>(MSG_RUNETOWER_AUTO_FIGHT_RES));
  }
  c->Pump(5);
  const std::uint32_t swept = Held(kDropItem);
  // Pet, layer and bag are as in the run that worked before; only the day's count has changed.
  ExpectStartRefused(FightReq(kLayer1, PetStore::kTeam, strong));
  EXPECT_EQ(Held(kDropItem), swept);
}

}  // namespace rune_tower_feature_test
