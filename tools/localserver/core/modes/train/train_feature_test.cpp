/*
 * Plays scripted clients against a local server and checks how the train challenge starts, fights,
 * sweeps, resets and pays its boxes, by the replies and pushes read and in places by the item and
 * currency stores. A test usually enters through Player, which adds pets by developer command and
 * fixes the period; Start then opens a Normal run and Fight plays one layer to its end. Messages
 * wait in the client until they are read, so the helpers consume the pushes they cause: a leftover
 * could be taken for the answer to a later step. Case tables run in order on one role, so a row
 * may rest on what earlier rows did.
 */
#include "tools/localserver/core/modes/train/train_feature.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "proto/expedition.pb.h"
#include "proto/fight.pb.h"
#include "proto/gm_command.pb.h"
#include "proto/msg_types.h"
#include "proto/pet.pb.h"
#include "proto/server_time.pb.h"
#include "tools/localserver/core/items/item_store.h"
#include "tools/localserver/core/store/currency_store.h"
#include "tools/localserver/testing/server_harness.h"

namespace {

constexpr std::uint32_t kSkillCommand = 0;

// A role in the world with the pets given as (species, level), period 1 fixed, every push of the
// entry read.
class TrainTest : public ::testing::Test {
 protected:
  TrainTest()
      : harness([](LocalServerOptions& o) {
          // No gold gift at entry and no second timer, so what a test reads comes from its own
          // messages, commands and clock shifts.
          o.entryGiftGold = 0;
          o.secondTimer = false;
        }) {}

  // Sends the line and waits for nothing. A caller that needs the effect must wait for the push it
  // causes, or make a round trip before reading the stores.
  static void Gm(ScriptClient& c, const std::string& line) {
    pb::GMCommandMsg gm;
    gm.set_gmcommand(line);
    c.Send(MSG_GM_COMMAND, gm);
  }
  // Logs the role in and appends the new pets' ids to `ids` in the order given, so ids[0] is the
  // first pet listed. A pet that does not arrive fails the test and adds no id, which moves the
  // later indices down.
  std::unique_ptr<ScriptClient> Player(const std::string& name, const std::vector<std::pair<int, int>>& pets) {
    auto c = harness.NewClient();
    EXPECT_TRUE(c->Play("device-" + name, name));
    EXPECT_TRUE(c->WaitFor<pb::MsgExpeditionInfoSync>(MSG_EXPEDITION_INFO_SYNC));
    EXPECT_TRUE(c->WaitFor<pb::MsgExpeditionPetDataSync>(MSG_EXPEDITION_PETDATA_SYNC));
    EXPECT_TRUE(c->WaitFor<pb::MsgExpeditionBoxRwdInfoSync>(MSG_EXPEDITION_BOXRWD_SYNC));
    for (const auto& [species, level] : pets) {
      Gm(*c, "addpet " + std::to_string(species) + " " + std::to_string(level));
      const auto got = c->WaitFor<pb::MsgPetGetNewPetSync>(MSG_PET_GETNEWPET_SYNC);
      EXPECT_TRUE(got);
      if (got) ids.push_back(got->petinfo().petobjid());
    }
    // Fixing the period makes the ladder independent of the hour the test runs at: Start expects
    // period 1, and the fights name NPC 101 as its first layer. The push it causes is read here
    // too.
    Gm(*c, "train period 1");
    EXPECT_TRUE(c->WaitFor<pb::MsgExpeditionInfoSync>(MSG_EXPEDITION_INFO_SYNC));
    return c;
  }
  // A refused request's own reply, with any push of the run after it read; none when no reply came.
  template <typename Record>
  static std::optional<Record> Refusal(ScriptClient& c, MsgTypes reply) {
    // The reply is taken before the run's pushes are drained. A refused start or continue is
    // followed by the run as it stands, and that push, left unread, would satisfy the next wait
    // for the run's state.
    auto res = c.TakeLast<Record>(reply);
    while (c.Unread(MSG_EXPEDITION_INFO_SYNC) > 0) (void)c.WaitForFrame(MSG_EXPEDITION_INFO_SYNC);
    return res;
  }
  // A refused sweep: its reply names difficulty 0 and nothing gained.
  static void ExpectSweepRefused(ScriptClient& c, const char* what) {
    // An ASSERT ends just this helper, not the test that called it; the failure is recorded and
    // the caller goes on with its next request.
    const auto res = Refusal<pb::MsgExpeditionSweepRes>(c, MSG_EXPEDITION_SWEEP_RES);
    ASSERT_TRUE(res) << what;
    EXPECT_EQ(res->diffculty(), 0u) << what;
    EXPECT_EQ(res->getgold() + res->getdiamond(), 0u) << what;
    EXPECT_EQ(res->iteminfo_size(), 0) << what;
  }
  // Copies the ids as given, without checks, so a case can ask for an empty, doubled or oversized
  // team. The order of `team` is kept and becomes the fighting order.
  static pb::MsgExpeditionBattleReq StartReq(std::uint32_t difficulty, std::vector<std::uint64_t> team,
                                             std::vector<std::uint64_t> reserve = {}) {
    pb::MsgExpeditionBattleReq req;
    req.set_diffculty(difficulty);
    for (const auto id : team) req.add_petteamid(id);
    for (const auto id : reserve) req.add_backuppetid(id);
    return req;
  }
  // Starts a Normal run; the pet state it pushed.
  static pb::MsgExpeditionPetDataSync Start(ScriptClient& c, std::vector<std::uint64_t> team, std::vector<std::uint64_t> reserve = {}) {
    // Needs a role with no run under way and with period 1 fixed. Reads the reply and the three
    // pushes of an accepted start, so the caller begins with none of them pending.
    c.Send(MSG_EXPEDITION_BATTLE_REQ, StartReq(1, std::move(team), std::move(reserve)));
    EXPECT_TRUE(c.WaitFor<pb::MsgExpeditionBattleRes>(MSG_EXPEDITION_BATTLE_RES));
    const auto info = c.WaitFor<pb::MsgExpeditionInfoSync>(MSG_EXPEDITION_INFO_SYNC);
    EXPECT_TRUE(info && info->diffculty() == 1 && info->curlevel() == 0);
    const auto pets = c.WaitFor<pb::MsgExpeditionPetDataSync>(MSG_EXPEDITION_PETDATA_SYNC);
    const auto scene = c.WaitFor<pb::MsgExpeditionEnterFightSceneSync>(MSG_EXPEDITION_ENTERFIGHTSCENE_SYNC);
    EXPECT_TRUE(scene && scene->timeperiod() == 1 && scene->diffculty() == 1);
    // When no pet state came, the caller gets an empty message, so check petdata_size() before
    // indexing where a start may fail.
    return pets.value_or(pb::MsgExpeditionPetDataSync());
  }
  // Fights the NPC through the referee with skill slot 1 until the battle ends; the end record.
  static std::optional<pb::FightFinished> Fight(ScriptClient& c, std::uint32_t npc) {
    // Returns none when the battle does not begin, when a command gets no result or when the
    // rounds run out, so callers assert the record before using it. The layer's result, run and
    // pet pushes that follow the battle stay unread for the caller.
    pb::MsgExpeditionFightNpcReq req;
    req.set_npccfgid(npc);
    c.Send(MSG_EXPEDITION_FIGHTNPC_REQ, req);
    const auto res = c.WaitFor<pb::MsgExpeditionFightNpcRes>(MSG_EXPEDITION_FIGHTNPC_RES);
    EXPECT_TRUE(res && res->npccfgid() == npc);
    const auto begin = c.WaitFor<pb::FightBegin>(MSG_FIGHT_BEGIN);
    EXPECT_TRUE(begin && begin->roomtype() == ServerTrain::kRoomType);
    if (!begin) return std::nullopt;
    c.Send(MSG_FIGHT_ENTER_SCENE_REQ, pb::FightEnterSceneReq());
    // The bound turns a battle that does not end into a failed test instead of an endless loop.
    for (int round = 0; round < 80; ++round) {
      // Pumping first lets the checks below see a finished battle or a fallen pet before another
      // skill command is sent.
      c.Pump(2);
      if (c.Unread(MSG_FIGHT_FINISHED) > 0) return c.WaitFor<pb::FightFinished>(MSG_FIGHT_FINISHED);
      if (c.Unread(MSG_FIGHT_WAIT_CHOOSE_PET_DEATH_SYNC) > 0) {
        (void)c.WaitForFrame(MSG_FIGHT_WAIT_CHOOSE_PET_DEATH_SYNC);
        // The next living team pet by bag index (the run's order).
        pb::FightPetDeathChooseReq choose;
        // The choice is fixed at bag place 2, which suits the fights here, whose teams hold two
        // pets at most. A larger team would need to track which pets have fallen.
        choose.mutable_posmap()->set_fightpos(1);
        choose.mutable_posmap()->set_bagpos(2);
        c.Send(MSG_FIGHT_PET_DEATH_CHOOSE_REQ, choose);
        (void)c.WaitForFrame(MSG_FIGHT_PET_DEATH_CHOOSE_RES);
        // A choice uses up a round without a skill command; the loop pumps again first, as the
        // battle's state may have changed.
        continue;
      }
      c.SendFightCommand(kSkillCommand, 1);
      if (!c.WaitForFrame(MSG_FIGHT_COMMAND_RESULT_SYNC)) return std::nullopt;
    }
    return std::nullopt;
  }

  LocalServerHarness harness;
  // Filled by Player. GoogleTest builds a new fixture for each test, so the list starts empty.
  std::vector<std::uint64_t> ids;
};

TEST_F(TrainTest, AStartIsRefusedUnlessTheTeamIsHeldDistinctAndWithinBounds) {
  // Two pets of species 1 and one of species 4.
  auto c = Player("Ada", {{1, 6}, {1, 5}, {4, 5}});
  // `a` and `a2` share a species and differ in level, so a team of both tests the species rule
  // with two distinct, held pets.
  const std::uint64_t a = ids[0], a2 = ids[1], b = ids[2];
  struct Case {
    const char* what;
    pb::MsgExpeditionBattleReq req;
  };
  // The rows run against one role that has no run. The reply gives no reason, so a row shows that
  // a start is refused, not which check refused it.
  const Case cases[] = {
      {"difficulty 0", StartReq(0, {a})},
      {"Hell before Normal is passed", StartReq(2, {a})},
      {"an empty team", StartReq(1, {})},
      {"seven team pets", StartReq(1, {a, b, a2, 11, 12, 13, 14})},
      {"a pet the role does not hold", StartReq(1, {a, 999999})},
      {"one pet twice", StartReq(1, {a}, {a})},
      {"one species twice", StartReq(1, {a, a2})},
      {"a reserve past the total", StartReq(1, {a}, {11, 12, 13, 14})},
  };
  for (const Case& k : cases) {
    c->Send(MSG_EXPEDITION_BATTLE_REQ, k.req);
    const auto refused = Refusal<pb::MsgExpeditionBattleRes>(*c, MSG_EXPEDITION_BATTLE_RES);
    ASSERT_TRUE(refused) << k.what;
    EXPECT_EQ(refused->diffculty(), 0u) << k.what;
    // Without this push the client is not sent into the fight scene.
    EXPECT_EQ(c->Unread(MSG_EXPEDITION_ENTERFIGHTSCENE_SYNC), 0u) << k.what;
  }
  // Also shows that none of the refused starts left a run behind, since a second start is refused.
  // The team list names one pet, while the pet data covers team and reserve, hence sizes 1 and 2.
  const auto pets = Start(*c, {a}, {b});
  ASSERT_EQ(pets.petteamid_size(), 1);
  EXPECT_EQ(pets.petteamid(0), a);
  ASSERT_EQ(pets.petdata_size(), 2);
  EXPECT_GT(pets.petdata(0).curhp(), 0u) << "full hit points from the pet maths";
  // `b` is held and alone, so this request would be accepted if the first run were not under way.
  c->Send(MSG_EXPEDITION_BATTLE_REQ, StartReq(1, {b}));
  const auto again = Refusal<pb::MsgExpeditionBattleRes>(*c, MSG_EXPEDITION_BATTLE_RES);
  ASSERT_TRUE(again) << "a run is under way";
  EXPECT_EQ(again->diffculty(), 0u);
}

TEST_F(TrainTest, ThePeriodIsTheWindowOfTheDayElseTheOneThatBeganLast) {
  auto c = Player("Bea", {});
  struct Case {
    std::uint32_t dayTime;
    std::uint32_t period;
  };
  // Read once, so that the targets below are all reckoned from the same day.
  const std::int64_t now = static_cast<std::int64_t>(harness.Server().Clock().Now());
  // The shift applied so far. Shift moves the clock from where it stands, so each step passes just
  // the difference to the new target.
  std::int64_t shifted = 0;
  // At 5:00 no period has begun that day, so the one from the evening before, 2, still holds. By
  // 10:00 period 1 has begun, and it holds at 14:00 and 15:00 until period 2 takes over.
  for (const Case k : {Case{11 * 3600, 1}, Case{19 * 3600, 2}, Case{15 * 3600, 1}, Case{23 * 3600, 2}, Case{5 * 3600, 2},
                       Case{10 * 3600, 1}, Case{14 * 3600, 1}}) {
    // To that time of the next day.
    const std::int64_t target = (now / 86400 + 1) * 86400 + k.dayTime;
    // With now = 100000 the next day starts at 172800, so 11:00 is 212400 and the first shift is
    // 112400. For 19:00 the target is 241200 and the shift is 141200 - 112400 = 28800, eight
    // hours. Going on to 15:00 gives a negative shift of four hours.
    harness.Server().Clock().Shift(target - now - shifted);
    shifted = target - now;
    // Period 0 lifts the period Player fixed, so the clock decides again, and the command brings
    // the push that is read next.
    Gm(*c, "train period 0");
    const auto info = c->WaitFor<pb::MsgExpeditionInfoSync>(MSG_EXPEDITION_INFO_SYNC);
    ASSERT_TRUE(info);
    EXPECT_EQ(info->timeperiod(), k.period) << k.dayTime / 3600 << ":00";
  }
}

TEST_F(TrainTest, ContinueAndSweepFollowTheStoredRun) {
  auto c = Player("Cid", {{1, 6}});
  c->Send(MSG_EXPEDITION_CONTINUE_BATTLE_REQ, pb::MsgExpeditionContinueBattleReq());
  EXPECT_TRUE(Refusal<pb::MsgExpeditionContinueBattleRes>(*c, MSG_EXPEDITION_CONTINUE_BATTLE_RES)) << "no run";
  EXPECT_EQ(c->Unread(MSG_EXPEDITION_ENTERFIGHTSCENE_SYNC), 0u);
  pb::MsgExpeditionSweepReq sweep;
  sweep.set_diffculty(1);
  c->Send(MSG_EXPEDITION_SWEEP_REQ, sweep);
  ExpectSweepRefused(*c, "no run");

  Start(*c, {ids[0]});
  c->Send(MSG_EXPEDITION_CONTINUE_BATTLE_REQ, pb::MsgExpeditionContinueBattleReq());
  EXPECT_TRUE(c->WaitForFrame(MSG_EXPEDITION_CONTINUE_BATTLE_RES));
  EXPECT_TRUE(c->WaitForFrame(MSG_EXPEDITION_ENTERFIGHTSCENE_SYNC));

  // The run is fresh and the role's best layer is still 0, so a sweep has no layer to reach.
  c->Send(MSG_EXPEDITION_SWEEP_REQ, sweep);
  ExpectSweepRefused(*c, "no best layer to sweep to");
  Gm(*c, "train best 1 6");
  ASSERT_TRUE(c->WaitFor<pb::MsgExpeditionInfoSync>(MSG_EXPEDITION_INFO_SYNC));
  c->Send(MSG_EXPEDITION_SWEEP_REQ, sweep);
  ExpectSweepRefused(*c, "too few diamonds");
  // The diamonds are granted before difficulty 2 is asked for, so a lack of them cannot be what
  // refuses this sweep; the run under way is of difficulty 1.
  sweep.set_diffculty(2);
  Gm(*c, "currency 2 25");
  c->Send(MSG_EXPEDITION_SWEEP_REQ, sweep);
  ExpectSweepRefused(*c, "no run of that difficulty");

  // Best 6 less 3: layers 1 to 3 of the period's ladder, paid as their rows give.
  sweep.set_diffculty(1);
  c->Send(MSG_EXPEDITION_SWEEP_REQ, sweep);
  const auto gains = c->WaitFor<pb::MsgExpeditionSweepRes>(MSG_EXPEDITION_SWEEP_RES);
  ASSERT_TRUE(gains);
  // The gold of layers 1, 2 and 3, 1900 in all; the 500 is what a fight against NPC 101 pays as
  // well.
  EXPECT_EQ(gains->getgold(), 500u + 600u + 800u);
  EXPECT_EQ(gains->getdiamond(), 10u);
  EXPECT_EQ(gains->iteminfo_size(), 4);
  const auto info = c->WaitFor<pb::MsgExpeditionInfoSync>(MSG_EXPEDITION_INFO_SYNC);
  ASSERT_TRUE(info);
  // A sweep moves the run itself forward: it stood at 0 layers and now stands at 3.
  EXPECT_EQ(info->curlevel(), 3u);
  // The best layer is still 6, so the reach is still 6 - 3 = 3, where the run already stands.
  c->Send(MSG_EXPEDITION_SWEEP_REQ, sweep);
  ExpectSweepRefused(*c, "nothing left below the sweep's reach");
}

TEST_F(TrainTest, BoxesAreFreeOnceAtTheirPassLevelAndBoughtWithinTheVipCount) {
  auto c = Player("Dot", {});
  struct Case {
    const char* what;
    std::vector<std::string> setUp;
    std::uint32_t box;
    std::uint32_t getType;
    bool answered;
  };
  // Set-ups last for the rows after them. The best layer 5 set for the unknown box is what opens
  // box 1 later, and the 100 diamonds granted at VIP 0 rule out the price as the reason there and
  // pay for the purchase at VIP 1. Moving a row can change its outcome.
  const Case cases[] = {
      {"box 1 before its pass level", {}, 1, 1, false},
      {"an unknown box", {"train best 1 5"}, 9, 1, false},
      {"an unknown way", {}, 1, 3, false},
      {"box 1 free", {}, 1, 1, true},
      {"box 1 free again", {}, 1, 1, false},
      {"a purchase at VIP 0", {"currency 2 100"}, 1, 2, false},
      {"the first purchase at VIP 1", {"vip paid 6"}, 1, 2, true},
      {"a second purchase past VIP 1's one", {}, 1, 2, false},
      {"box 2 before its pass level", {}, 2, 2, false},
  };
  for (const Case& k : cases) {
    // The commands are not waited for; they go out ahead of the request on the same connection.
    for (const auto& line : k.setUp) Gm(*c, line);
    pb::MsgExpetionBoxGetReq req;
    req.set_cfgid(k.box);
    req.set_gettype(k.getType);
    c->Send(MSG_EXPEDITION_BOXRWD_GET_REQ, req);
    if (k.answered) {
      EXPECT_TRUE(c->WaitForFrame(MSG_EXPEDITION_BOXRWD_GET_RES)) << k.what;
      // A taken box is answered and then followed by the box state; reading both leaves nothing
      // for the next row to mistake for its own.
      EXPECT_TRUE(c->WaitForFrame(MSG_EXPEDITION_BOXRWD_SYNC)) << k.what;
    } else {
      const auto refused = Refusal<pb::MsgExpetionBoxGetRes>(*c, MSG_EXPEDITION_BOXRWD_GET_RES);
      ASSERT_TRUE(refused) << k.what;
      EXPECT_EQ(refused->cfgid(), 0u) << k.what;
    }
  }
  // The box state as the server keeps it.
  pb::MsgExpetionBoxGetReq req;
  // One more free take of a box already taken, sent just before the connection closes. It must not
  // change the counts read after the next login.
  req.set_cfgid(1);
  req.set_gettype(1);
  c->Send(MSG_EXPEDITION_BOXRWD_GET_REQ, req);
  c->Close();
  // The same device and name bring back the same role, so the box state pushed at entry shows what
  // was stored.
  auto again = harness.NewClient();
  ASSERT_TRUE(again->Play("device-Dot", "Dot"));
  const auto boxes = again->WaitFor<pb::MsgExpeditionBoxRwdInfoSync>(MSG_EXPEDITION_BOXRWD_SYNC);
  ASSERT_TRUE(boxes);
  ASSERT_GE(boxes->getboxrwdinfo_size(), 1);
  EXPECT_EQ(boxes->getboxrwdinfo(0).cfgid(), 1u);
  // True means the free take is used up. The count of 1 is the single purchase that was accepted;
  // the refused ones added nothing.
  EXPECT_TRUE(boxes->getboxrwdinfo(0).isgetfreeboxrwd());
  EXPECT_EQ(boxes->getboxrwdinfo(0).buyboxrwdcnt(), 1u);
}

// Box 1 (1000 gold and item 1001, bought for 10 diamonds) grants through the one grant path with
// its mark and its price: a bag that cannot take the item refuses the box whole, free or bought;
// with room the gold and the item are held and the price is paid.
TEST_F(TrainTest, ABoxTheBagRefusesTakesNoPriceAndMarksNothing) {
  auto c = harness.NewClient();
  // Play is called directly, not through Player, because the role's id is needed to read the
  // stores.
  const auto self = c->Play("device-Box", "Box");
  ASSERT_TRUE(self);
  const std::uint64_t role = self->dbid();
  // Best layer 5 opens box 1, VIP 1 allows one purchase and 100 diamonds cover its price, so a
  // full bag is the one thing left to refuse it.
  for (const char* line : {"train best 1 5", "vip paid 6", "currency 2 100"}) Gm(*c, line);
  // Waits until the server has handled the commands, since the test next reads and writes the
  // database directly.
  ASSERT_TRUE(c->RoundTrip());
  ServerDb& db = harness.Server().Db();
  // Both stores work on the server's own database, so they show what it wrote and the bag can be
  // filled without a command.
  ItemStore bag(db);
  CurrencyStore wallet(db);
  const struct {
    const char* what;
    std::uint32_t getType;
    std::uint64_t price;
  } cases[] = {{"free", 1, 0}, {"bought", 2, 10}};
  for (const auto& k : cases) {
    SCOPED_TRACE(k.what);
    // Adds what is missing to the highest count. Apply takes a signed change, hence the 64-bit
    // cast. In the second case the bag is still full from the first, so the change is 0.
    ASSERT_TRUE(bag.Apply(role, {{1001, static_cast<std::int64_t>(UINT32_MAX) - bag.Count(role, 1001)}}));
    const std::uint64_t gold = wallet.Amount(role, 1);
    const std::uint64_t diamonds = wallet.Amount(role, 2);
    pb::MsgExpetionBoxGetReq req;
    req.set_cfgid(1);
    req.set_gettype(k.getType);
    c->Send(MSG_EXPEDITION_BOXRWD_GET_REQ, req);
    const auto refused = Refusal<pb::MsgExpetionBoxGetRes>(*c, MSG_EXPEDITION_BOXRWD_GET_RES);
    ASSERT_TRUE(refused);
    EXPECT_EQ(refused->cfgid(), 0u) << "box 0: nothing taken";
    EXPECT_EQ(wallet.Amount(role, 1), gold);
    EXPECT_EQ(wallet.Amount(role, 2), diamonds);
    EXPECT_EQ(bag.Count(role, 1001), UINT32_MAX);

    // Makes room for exactly the one item the box holds. The same request is then sent again,
    // which also proves that the refusal used up neither the free take nor the purchase.
    ASSERT_TRUE(bag.Apply(role, {{1001, -1}}));
    c->Send(MSG_EXPEDITION_BOXRWD_GET_REQ, req);
    // The reply has to arrive before the stores are read, or the amounts could still be the old
    // ones.
    EXPECT_TRUE(c->WaitForFrame(MSG_EXPEDITION_BOXRWD_GET_RES));
    EXPECT_EQ(wallet.Amount(role, 1), gold + 1000);
    // The free take costs 0 and the purchase 10, so the first case leaves the diamonds as they
    // were.
    EXPECT_EQ(wallet.Amount(role, 2), diamonds - k.price);
    EXPECT_EQ(bag.Count(role, 1001), UINT32_MAX);
  }
}

TEST_F(TrainTest, TeamMovesTakeLivingReservePetsInAndTeamPetsOut) {
  auto c = Player("Eli", {{1, 6}, {4, 5}});
  const std::uint64_t a = ids[0], b = ids[1];
  Start(*c, {a}, {b});
  struct Case {
    const char* what;
    MsgTypes request;
    std::uint64_t pet;
    MsgTypes reply;
    std::vector<std::uint64_t> team;  // empty: refused
  };
  // Accepted moves build on each other: the team goes from a to a, b, then to b, then to b, a. A
  // pet that enters joins at the end, so leaving and coming back costs `a` its lead.
  const Case cases[] = {
      {"a team pet in again", MSG_EXPEDITION_ENTER_TEAM_REQ, a, MSG_EXPEDITION_ENTER_TEAM_RES, {}},
      {"a reserve pet out", MSG_EXPEDITION_QUIT_TEAM_REQ, b, MSG_EXPEDITION_QUIT_TEAM_RES, {}},
      {"the reserve pet in", MSG_EXPEDITION_ENTER_TEAM_REQ, b, MSG_EXPEDITION_ENTER_TEAM_RES, {a, b}},
      {"the first team pet out", MSG_EXPEDITION_QUIT_TEAM_REQ, a, MSG_EXPEDITION_QUIT_TEAM_RES, {b}},
      {"a pet not in the run", MSG_EXPEDITION_ENTER_TEAM_REQ, 999999, MSG_EXPEDITION_ENTER_TEAM_RES, {}},
      {"it back in behind", MSG_EXPEDITION_ENTER_TEAM_REQ, a, MSG_EXPEDITION_ENTER_TEAM_RES, {b, a}},
  };
  for (const Case& k : cases) {
    // The enter request's body is used for both kinds of move; the message type alone tells them
    // apart, which relies on both requests carrying the pet id in the same field.
    pb::MsgExpeditionEnterTeamReq req;
    req.set_petid(k.pet);
    c->Send(k.request, req);
    if (k.team.empty()) {
      // The reply (naming pet 0) and no pet state: nothing moved.
      EXPECT_TRUE(c->Answered(k.reply)) << k.what;
      EXPECT_EQ(c->Unread(MSG_EXPEDITION_PETDATA_SYNC), 0u) << k.what;
      continue;
    }
    EXPECT_TRUE(c->WaitForFrame(k.reply)) << k.what;
    const auto pets = c->WaitFor<pb::MsgExpeditionPetDataSync>(MSG_EXPEDITION_PETDATA_SYNC);
    ASSERT_TRUE(pets) << k.what;
    // Compares the order too, because it is the order in which the pets fight.
    EXPECT_EQ(std::vector<std::uint64_t>(pets->petteamid().begin(), pets->petteamid().end()), k.team) << k.what;
    // A move shifts a pet between team and reserve and drops neither, so the run keeps both pets.
    EXPECT_EQ(pets->petdata_size(), 2) << k.what;
  }
}

// The run fought through the referee: hit points carried in the run, layers counted by the
// server, a lost layer keeping the run, and a reset.
TEST_F(TrainTest, ALayerIsFoughtThroughTheRefereeAndTheRunKeepsItsHitPoints) {
  auto c = Player("Fay", {{1, 30}, {4, 30}});
  const auto startPets = Start(*c, {ids[0], ids[1]});
  pb::MsgExpeditionFightNpcReq wrong;
  // 102 is the second layer's NPC. With no layer beaten the run accepts 101 and nothing further up
  // the ladder.
  wrong.set_npccfgid(102);
  c->Send(MSG_EXPEDITION_FIGHTNPC_REQ, wrong);
  const auto wrongNpc = Refusal<pb::MsgExpeditionFightNpcRes>(*c, MSG_EXPEDITION_FIGHTNPC_RES);
  ASSERT_TRUE(wrongNpc) << "only the ladder's next NPC";
  EXPECT_EQ(wrongNpc->npccfgid(), 0u);
  EXPECT_EQ(c->Unread(MSG_FIGHT_BEGIN), 0u);

  const auto end = Fight(*c, 101);
  ASSERT_TRUE(end);
  EXPECT_EQ(end->fightresult(), 1u) << "layer 1 won with the seeded draws";
  // The result screen's lines: NPC 101's experience, gold and items.
  EXPECT_EQ(end->addexp(), 120u);
  EXPECT_EQ(end->finishedrwd().getexp(), 120u);
  EXPECT_EQ(end->finishedrwd().gold(), 500u);
  ASSERT_EQ(end->finishedrwd().rwditems_size(), 2);
  EXPECT_EQ(end->finishedrwd().rwditems(0).itemid(), 1001u);
  EXPECT_EQ(end->finishedrwd().rwditems(0).itemnumber(), 2u);
  EXPECT_EQ(end->finishedrwd().rwditems(1).itemid(), 1002u);
  const auto result = c->WaitFor<pb::MsgExpeditionFightResultSync>(MSG_EXPEDITION_FIGHTRESULT_SYNC);
  ASSERT_TRUE(result);
  EXPECT_TRUE(result->iswin());
  EXPECT_EQ(result->npccfgid(), 101u);
  const auto info = c->WaitFor<pb::MsgExpeditionInfoSync>(MSG_EXPEDITION_INFO_SYNC);
  ASSERT_TRUE(info);
  EXPECT_EQ(info->curlevel(), 1u);
  // The best layers are indexed by difficulty less 1, so index 0 is Normal.
  EXPECT_EQ(info->passmaxlayer(0), 1u);
  const auto pets = c->WaitFor<pb::MsgExpeditionPetDataSync>(MSG_EXPEDITION_PETDATA_SYNC);
  ASSERT_TRUE(pets);
  ASSERT_EQ(pets->petdata_size(), 2);
  // The pet data lists the team in fighting order, so entry 0 is the lead in both messages. This
  // holds as long as the seeded battle lets the NPC land a hit.
  EXPECT_LT(pets->petdata(0).curhp(), startPets.petdata(0).curhp()) << "the lead took hits";

  // Quitting leaves the fight scene but keeps the stored run, so the continue that follows is
  // accepted.
  c->Send(MSG_EXPEDITION_QUIT_BATTLE_REQ, pb::MsgExpeditionQuitBattleReq());
  EXPECT_TRUE(c->WaitForFrame(MSG_EXPEDITION_QUIT_BATTLE_RES));
  c->Send(MSG_EXPEDITION_CONTINUE_BATTLE_REQ, pb::MsgExpeditionContinueBattleReq());
  EXPECT_TRUE(c->WaitForFrame(MSG_EXPEDITION_CONTINUE_BATTLE_RES));
  EXPECT_TRUE(c->WaitForFrame(MSG_EXPEDITION_ENTERFIGHTSCENE_SYNC));

  // The next fight starts from the carried hit points, not the pet store's.
  pb::MsgExpeditionFightNpcReq next;
  next.set_npccfgid(102);
  c->Send(MSG_EXPEDITION_FIGHTNPC_REQ, next);
  ASSERT_TRUE(c->WaitForFrame(MSG_EXPEDITION_FIGHTNPC_RES));
  const auto begin = c->WaitFor<pb::FightBegin>(MSG_FIGHT_BEGIN);
  ASSERT_TRUE(begin);
  // Pets are matched by id, since the record's list is not assumed to follow the run's order.
  for (const auto& p : begin->fightpets()) {
    if (p.petobjid() == pets->petdata(0).petid()) {
      EXPECT_EQ(p.hp(), pets->petdata(0).curhp());
    }
  }
}

TEST_F(TrainTest, AWonLayerWhoseItemsTheBagRefusesCountsNotAndPaysNothing) {
  // Level 60 makes the win dependable; the test is about a won battle whose pay fails, so a loss
  // would prove nothing.
  auto c = Player("Gil", {{1, 60}, {4, 60}});
  ServerDb& db = harness.Server().Context().db;
  const std::uint64_t role = harness.Server().Context().roles.FindByName("Gil")->dbid;
  // Item 1002 at its highest count: layer 1's one more does not fit.
  ASSERT_TRUE(ItemStore(db).Apply(role, {{1002, static_cast<std::int64_t>(UINT32_MAX) - ItemStore(db).Count(role, 1002)}}));
  // Taken before the fight as the amounts to return to. Item 1001 would fit in the bag and 1002
  // would not, so an unchanged count of 1001 shows that the pay is whole or nothing.
  const std::uint64_t gold = CurrencyStore(db).Amount(role, 1);
  const std::uint32_t held = ItemStore(db).Count(role, 1001);
  Start(*c, {ids[0], ids[1]});
  const auto end = Fight(*c, 101);
  ASSERT_TRUE(end);
  // The referee still reports a win; it is the run that does not count the layer.
  ASSERT_EQ(end->fightresult(), 1u);
  EXPECT_EQ(end->finishedrwd().gold(), 0u) << "nothing paid, nothing shown";
  EXPECT_EQ(end->finishedrwd().rwditems_size(), 0);
  ASSERT_TRUE(c->WaitFor<pb::MsgExpeditionFightResultSync>(MSG_EXPEDITION_FIGHTRESULT_SYNC));
  const auto info = c->WaitFor<pb::MsgExpeditionInfoSync>(MSG_EXPEDITION_INFO_SYNC);
  ASSERT_TRUE(info);
  EXPECT_EQ(info->curlevel(), 0u) << "the layer does not count";
  EXPECT_EQ(info->passmaxlayer(0), 0u);
  EXPECT_EQ(CurrencyStore(db).Amount(role, 1), gold) << "the gold went back with the items";
  EXPECT_EQ(ItemStore(db).Count(role, 1001), held);
}

TEST_F(TrainTest, ALostLayerKeepsTheRunUntilItIsReset) {
  // One level 1 pet, so the battle is lost and no team pet is left alive for the continue below.
  auto c = Player("Gus", {{4, 1}});
  Start(*c, {ids[0]});
  const auto end = Fight(*c, 101);
  ASSERT_TRUE(end);
  EXPECT_NE(end->fightresult(), 1u);
  const auto result = c->WaitFor<pb::MsgExpeditionFightResultSync>(MSG_EXPEDITION_FIGHTRESULT_SYNC);
  ASSERT_TRUE(result);
  EXPECT_FALSE(result->iswin());
  auto info = c->WaitFor<pb::MsgExpeditionInfoSync>(MSG_EXPEDITION_INFO_SYNC);
  ASSERT_TRUE(info);
  EXPECT_EQ(info->diffculty(), 1u) << "the run stays";
  EXPECT_EQ(info->curlevel(), 0u);
  const auto pets = c->WaitFor<pb::MsgExpeditionPetDataSync>(MSG_EXPEDITION_PETDATA_SYNC);
  ASSERT_TRUE(pets);
  // The loss is carried in the run as 0 hit points, and that is what refuses the continue although
  // the run still exists.
  EXPECT_EQ(pets->petdata(0).curhp(), 0u);
  c->Send(MSG_EXPEDITION_CONTINUE_BATTLE_REQ, pb::MsgExpeditionContinueBattleReq());
  EXPECT_TRUE(Refusal<pb::MsgExpeditionContinueBattleRes>(*c, MSG_EXPEDITION_CONTINUE_BATTLE_RES)) << "no living team pet";
  EXPECT_EQ(c->Unread(MSG_EXPEDITION_ENTERFIGHTSCENE_SYNC), 0u);

  for (std::uint32_t reset = 1; reset <= 2; ++reset) {
    // A reset ends the run, so the second one needs a new run to work on. The first clears the
    // lost run from above.
    if (reset > 1) Start(*c, {ids[0]});
    c->Send(MSG_EXPEDITION_RESET_REQ, pb::MsgExpeditionResetReq());
    ASSERT_TRUE(c->WaitForFrame(MSG_EXPEDITION_RESET_RES));
    info = c->WaitFor<pb::MsgExpeditionInfoSync>(MSG_EXPEDITION_INFO_SYNC);
    ASSERT_TRUE(info);
    EXPECT_EQ(info->diffculty(), 0u);
    EXPECT_EQ(info->todayresetnumber(), reset);
    const auto cleared = c->WaitFor<pb::MsgExpeditionPetDataSync>(MSG_EXPEDITION_PETDATA_SYNC);
    ASSERT_TRUE(cleared);
    EXPECT_EQ(cleared->petdata_size(), 0);
  }
  c->Send(MSG_EXPEDITION_RESET_REQ, pb::MsgExpeditionResetReq());
  EXPECT_TRUE(Refusal<pb::MsgExpeditionResetRes>(*c, MSG_EXPEDITION_RESET_RES)) << "no run to reset";
  // A start is accepted even with the day's resets used up. With a run under way, the refusal that
  // follows comes from the count of two.
  Start(*c, {ids[0]});
  c->Send(MSG_EXPEDITION_RESET_REQ, pb::MsgExpeditionResetReq());
  EXPECT_TRUE(Refusal<pb::MsgExpeditionResetRes>(*c, MSG_EXPEDITION_RESET_RES)) << "two resets a day";
  EXPECT_EQ(c->Unread(MSG_EXPEDITION_PETDATA_SYNC), 0u) << "the run's pets stay";
  // The next day counts afresh.
  harness.Server().Clock().Shift(86400);
  // A shift of 86400 seconds crosses one day change whatever the hour. The refused reset left the
  // run in place, so there is one to reset.
  c->Send(MSG_EXPEDITION_RESET_REQ, pb::MsgExpeditionResetReq());
  EXPECT_TRUE(c->WaitForFrame(MSG_EXPEDITION_RESET_RES));
}

// The developer's end of a run: the run and its pets go, no reset is counted, the best layer stays.
TEST_F(TrainTest, TheDeveloperEndOfARunCountsNoReset) {
  auto c = Player("Hal", {{1, 30}});
  Start(*c, {ids[0]});
  // Asserts that the battle ended, not that it was won; the checks below hold either way.
  ASSERT_TRUE(Fight(*c, 101));
  ASSERT_TRUE(c->WaitFor<pb::MsgExpeditionFightResultSync>(MSG_EXPEDITION_FIGHTRESULT_SYNC));
  // The fight's own run and pet pushes are read first, so that the waits after the command get the
  // state it leaves.
  const auto fought = c->WaitFor<pb::MsgExpeditionInfoSync>(MSG_EXPEDITION_INFO_SYNC);
  ASSERT_TRUE(fought);
  ASSERT_TRUE(c->WaitFor<pb::MsgExpeditionPetDataSync>(MSG_EXPEDITION_PETDATA_SYNC));
  Gm(*c, "train end");
  const auto info = c->WaitFor<pb::MsgExpeditionInfoSync>(MSG_EXPEDITION_INFO_SYNC);
  ASSERT_TRUE(info);
  EXPECT_EQ(info->diffculty(), 0u);
  EXPECT_EQ(info->curlevel(), 0u);
  EXPECT_EQ(info->todayresetnumber(), 0u);
  // Compared with the value after the fight instead of a fixed layer, because the outcome of the
  // fight is not asserted.
  EXPECT_EQ(info->passmaxlayer(0), fought->passmaxlayer(0));
  const auto pets = c->WaitFor<pb::MsgExpeditionPetDataSync>(MSG_EXPEDITION_PETDATA_SYNC);
  ASSERT_TRUE(pets);
  EXPECT_EQ(pets->petdata_size(), 0);
  // A new run starts at once.
  Start(*c, {ids[0]});
}

}  // namespace
