#include "tools/localserver/core/guild/guild_boss.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "proto/fight.pb.h"
#include "proto/guild_economy.pb.h"
#include "proto/msg_types.h"
#include "proto/pet.pb.h"
#include "tools/localserver/testing/server_harness.h"

namespace {

constexpr std::uint32_t kBoss = 1;
// The first boss row of the script: 10 rounds, 6000 hit points, 3 battles a day.
constexpr std::uint32_t kRounds = 10;
constexpr std::uint32_t kMaxHp = 6000;
constexpr std::uint32_t kTries = 3;

std::uint32_t Code(GuildBossCode c) { return static_cast<std::uint32_t>(c); }

struct BossPlayer {
  std::unique_ptr<ScriptClient> client;
  std::uint64_t id = 0;

  std::uint32_t Battle(std::uint32_t boss = kBoss) {
    pb::MsgConsortiaBossBattleReq req;
    req.set_bossid(boss);
    client->Send(MSG_CONSORTIABOSS_BATTLE_REQ, req);
    const auto res = client->WaitFor<pb::MsgConsortiaBossBattleRes>(MSG_CONSORTIABOSS_BATTLE_RES);
    EXPECT_TRUE(res && res->bossid() == boss);
    return res ? res->errorcode() : 999u;
  }
  void Summon(std::uint32_t boss = kBoss) {
    pb::MsgConsortiaBossSummonReq req;
    req.set_bossid(boss);
    client->Send(MSG_CONSORTIABOSS_SUMMON_REQ, req);
    const auto res = client->WaitFor<pb::MsgConsortiaBossSummonRes>(MSG_CONSORTIABOSS_SUMMON_RES);
    EXPECT_TRUE(res && res->bossid() == boss);
  }
  // The tries of today in the newest push since the last read; none without a push.
  std::optional<std::uint32_t> PushedTries() {
    const auto sync = client->TakeLast<pb::MsgConsortiaBossInfoSync>(MSG_CONSORTIA_BOSS_INFO_SYNC);
    if (!sync || sync->bossinfolist_size() == 0) return std::nullopt;
    return sync->bossinfolist(0).fightedcnt();
  }
  // The boss as last pushed to this player.
  pb::MsgConsortiaBossInfo Pushed() {
    const auto sync = client->TakeLast<pb::MsgConsortiaBossInfoSync>(MSG_CONSORTIA_BOSS_INFO_SYNC);
    if (!sync) return {};
    for (const auto& b : sync->bossinfolist()) {
      if (b.bossid() == kBoss) return b;
    }
    return {};
  }
  // Fights the battle begun with the first skill each round: the end and the rounds played.
  std::optional<pb::FightFinished> Fight(std::uint32_t* rounds = nullptr, std::uint32_t* lastShownDamage = nullptr) {
    client->Send(MSG_FIGHT_ENTER_SCENE_REQ, pb::FightEnterSceneReq());
    for (std::uint32_t round = 0; round < 60; ++round) {
      client->Pump(2);
      if (auto state = client->TakeLast<pb::FightSwitchStateSync>(MSG_FIGHT_SWITCH_STATE_SYNC); state && lastShownDamage) {
        if (state->has_roundinfo()) *lastShownDamage = state->roundinfo().bossdamage();
      }
      if (client->Unread(MSG_FIGHT_FINISHED) > 0) {
        if (rounds) *rounds = round;
        return client->WaitFor<pb::FightFinished>(MSG_FIGHT_FINISHED);
      }
      client->SendFightCommand(0, 1);
      if (!client->WaitForFrame(MSG_FIGHT_COMMAND_RESULT_SYNC)) return std::nullopt;
    }
    return std::nullopt;
  }
};

class GuildBossTest : public ::testing::Test {
 protected:
  BossPlayer Enter(const std::string& name, std::uint32_t level = 40) {
    BossPlayer p;
    p.client = harness.NewClient();
    const auto self = p.client->Play("device-" + name, name);
    EXPECT_TRUE(self.has_value());
    if (self) p.id = self->dbid();
    // A team to fight with.
    p.client->SendGm("addpet 4 " + std::to_string(level));
    EXPECT_TRUE(p.client->WaitFor<pb::MsgPetGetNewPetSync>(MSG_PET_GETNEWPET_SYNC));
    return p;
  }
  // Moves the server clock as the developer command does, and runs the second that sees the day turn.
  void MoveClock(BossPlayer& p, const std::string& by) {
    p.client->SendGm("clock " + by);
    ASSERT_TRUE(p.client->RoundTrip());
    harness.Server().Game().RunSecond();
  }
  LocalServerHarness harness{[](LocalServerOptions& o) { o.openFunctions = {20}; }};  // the guild opens at level 12
};

TEST(GuildBossRows, TheServerReadsTheRowsTheClientsScriptServiceGives) {
  const auto rows = LoadGuildBossRows(LocalServerHarness::SourceDir() / "content" / ServerGuildBoss::kScript);
  ASSERT_EQ(rows.size(), 3u);
  EXPECT_EQ(rows[0].id, 1u);
  EXPECT_EQ(rows[0].name, "Mossback Warden");
  EXPECT_EQ(rows[0].combatRound, 10);
  EXPECT_EQ(rows[0].maxHp, kMaxHp);
  EXPECT_EQ(rows[0].fightCount, kTries);
  EXPECT_EQ(rows[2].combatRound, 15);
  EXPECT_TRUE(LoadGuildBossRows("no/such/boss.lua").empty());
}

// A summoned boss is fought for its rows' rounds: the damage comes off the boss's hit points, is
// recorded for the member, is shown each round and named in the end's boss information, and the
// member's try is spent.
TEST_F(GuildBossTest, AFightRecordsTheDamageAndEndsWithTheBossInfo) {
  BossPlayer lead = Enter("Lead");
  ASSERT_NE(lead.client->FoundGuild("Red Hall"), 0u);
  // The founder hears of the guild's bosses, none summoned yet.
  lead.client->RoundTrip();
  const auto founded = lead.Pushed();
  EXPECT_EQ(founded.bossid(), kBoss);
  EXPECT_EQ(founded.bossstate(), ServerGuildBoss::kClosed);
  EXPECT_EQ(founded.bosshp(), kMaxHp);
  lead.Summon();
  const auto open = lead.Pushed();
  EXPECT_EQ(open.bossstate(), ServerGuildBoss::kOpen);
  EXPECT_EQ(open.bosshp(), kMaxHp);
  EXPECT_EQ(open.maxbosshp(), kMaxHp);
  EXPECT_EQ(open.fightedcnt(), 0u);

  ASSERT_EQ(lead.Battle(), Code(GuildBossCode::Ok));
  const auto begin = lead.client->WaitFor<pb::FightBegin>(MSG_FIGHT_BEGIN);
  ASSERT_TRUE(begin);
  EXPECT_EQ(begin->roomtype(), ServerGuildBoss::kRoomType);
  EXPECT_EQ(begin->consortiabosscfgid(), kBoss);
  const pb::FightPet& boss = begin->fightpets(begin->fightpets_size() - 1);
  EXPECT_EQ(boss.hp(), kMaxHp);
  EXPECT_EQ(boss.maxhp(), kMaxHp);
  std::uint32_t rounds = 0, shown = 0;
  const auto end = lead.Fight(&rounds, &shown);
  ASSERT_TRUE(end);
  EXPECT_EQ(rounds, kRounds) << "result " << end->fightresult();
  ASSERT_TRUE(end->has_bossinfo());
  const pb::MsgFightBossInfo& info = end->bossinfo();
  EXPECT_EQ(info.bossid(), kBoss);
  EXPECT_GT(info.damagevalue(), 0u);
  EXPECT_FALSE(info.islastkill());
  EXPECT_EQ(info.bosscurhp(), kMaxHp - info.damagevalue());
  EXPECT_EQ(info.bossmaxhp(), kMaxHp);
  // The last command phase showed the damage up to the round before the last.
  EXPECT_GT(shown, 0u);
  EXPECT_LE(shown, info.damagevalue());

  const auto after = lead.Pushed();
  EXPECT_EQ(after.bosshp(), kMaxHp - info.damagevalue());
  EXPECT_EQ(after.fightedcnt(), 1u);
  pb::MsgConsortiaBossRankDamageListReq rank;
  rank.set_bossid(kBoss);
  lead.client->Send(MSG_CONSORTIABOSS_RANKDAMAGELIST_REQ, rank);
  const auto list = lead.client->WaitFor<pb::MsgConsortiaBossRankDamageListRes>(MSG_CONSORTIABOSS_RANKDAMAGELIST_RES);
  ASSERT_TRUE(list);
  ASSERT_EQ(list->rankitemlist_size(), 1);
  EXPECT_EQ(list->rankitemlist(0).playerid(), lead.id);
  EXPECT_EQ(list->rankitemlist(0).valuenumber(), info.damagevalue());
  EXPECT_EQ(list->playerrankindex(), 1u);
  EXPECT_EQ(list->playerrankvalue(), info.damagevalue());
}

// Each refusal answers its code, spends no try and leaves the boss as it was.
TEST_F(GuildBossTest, EachRefusalAnswersItsCodeAndChangesNothing) {
  // A weak team: its battles end lost, the boss far from dead.
  BossPlayer lead = Enter("Lead", 10), stranger = Enter("Stranger");
  ASSERT_NE(lead.client->FoundGuild("Red Hall"), 0u);
  EXPECT_EQ(stranger.Battle(), Code(GuildBossCode::NotInGuild));
  EXPECT_EQ(lead.Battle(), Code(GuildBossCode::NotOpen));
  EXPECT_EQ(lead.Battle(99), Code(GuildBossCode::NoBoss));
  lead.Summon();
  ASSERT_EQ(lead.Battle(), Code(GuildBossCode::Ok));
  ASSERT_TRUE(lead.client->WaitFor<pb::FightBegin>(MSG_FIGHT_BEGIN));
  EXPECT_EQ(lead.Battle(), Code(GuildBossCode::BattleOpen));
  EXPECT_EQ(lead.Pushed().fightedcnt(), 1u);
  // A summons of the open boss keeps its hit points.
  ASSERT_TRUE(lead.Fight());
  const std::uint32_t hp = lead.Pushed().bosshp();
  ASSERT_LT(hp, kMaxHp);
  lead.Summon();
  EXPECT_EQ(lead.Pushed().bosshp(), hp);
  for (std::uint32_t i = 1; i < kTries; ++i) {
    ASSERT_EQ(lead.Battle(), Code(GuildBossCode::Ok));
    ASSERT_TRUE(lead.Fight());
  }
  const auto spent = lead.Pushed();
  EXPECT_EQ(spent.fightedcnt(), kTries);
  lead.client->TakeAll<pb::FightBegin>(MSG_FIGHT_BEGIN);
  EXPECT_EQ(lead.Battle(), Code(GuildBossCode::NoTries));
  lead.client->RoundTrip();
  EXPECT_EQ(lead.client->Unread(MSG_FIGHT_BEGIN), 0u);
  // The summons answered and the state pushed, unchanged.
  lead.Summon();
  const auto still = lead.Pushed();
  EXPECT_EQ(still.fightedcnt(), kTries);
  EXPECT_EQ(still.bosshp(), spent.bosshp());
}

// The tries pushed are the tries the server honours: each battle's answer pushes the count, the
// one past the last is refused and pushed the same count, and a day's turn while the member is in
// the world pushes the new day's count without being asked.
TEST_F(GuildBossTest, ThePushedTriesAreTheOnesTheServerHonoursEachDay) {
  // A weak team: the boss stays open through every battle.
  BossPlayer lead = Enter("Lead", 10);
  ASSERT_NE(lead.client->FoundGuild("Red Hall"), 0u);
  lead.Summon();
  ASSERT_EQ(lead.PushedTries(), 0u);
  struct Step {
    const char* what;
    bool nextDay;
    std::optional<GuildBossCode> battle;
    std::uint32_t pushed;
  };
  const Step steps[] = {
      {"the first try", false, GuildBossCode::Ok, 1},
      {"the second try", false, GuildBossCode::Ok, 2},
      {"the last try", false, GuildBossCode::Ok, kTries},
      {"one past the last", false, GuildBossCode::NoTries, kTries},
      {"the next day, before a battle", true, std::nullopt, 0},
      {"the next day's first try", false, GuildBossCode::Ok, 1},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(step.what);
    if (step.nextDay) MoveClock(lead, "+86400");
    if (step.battle) {
      ASSERT_EQ(lead.Battle(), Code(*step.battle));
      if (*step.battle == GuildBossCode::Ok) {
        ASSERT_TRUE(lead.client->WaitFor<pb::FightBegin>(MSG_FIGHT_BEGIN));
        ASSERT_TRUE(lead.Fight());
      } else {
        lead.client->RoundTrip();
        EXPECT_EQ(lead.client->Unread(MSG_FIGHT_BEGIN), 0u);
      }
    }
    EXPECT_EQ(lead.PushedTries(), step.pushed);
  }
}

// A member who entered the world on the day before its tries were spent (the quick start's
// later runs: the server starts on the machine's day and a play file moves the clock a day on)
// hears the spent day's count when the clock reaches it, and no battle is offered that the
// server refuses.
TEST_F(GuildBossTest, AMemberWhoEnteredTheDayBeforeHearsTheSpentTriesWhenTheDayTurns) {
  BossPlayer lead = Enter("Lead", 10);
  ASSERT_NE(lead.client->FoundGuild("Red Hall"), 0u);
  lead.Summon();
  MoveClock(lead, "+86400");
  for (std::uint32_t i = 0; i < kTries; ++i) {
    ASSERT_EQ(lead.Battle(), Code(GuildBossCode::Ok));
    ASSERT_TRUE(lead.Fight());
  }
  MoveClock(lead, "0");
  lead.client.reset();
  lead.client = harness.NewClient();
  ASSERT_TRUE(lead.client->Play("device-Lead", "Lead"));
  EXPECT_EQ(lead.PushedTries(), 0u) << "none spent on the machine's day";
  MoveClock(lead, "+86400");
  EXPECT_EQ(lead.PushedTries(), kTries);
  EXPECT_EQ(lead.Battle(), Code(GuildBossCode::NoTries));
}

// The battle whose damage takes the boss's last hit points is the kill: the boss is killed, and a
// summons opens it again at its full hit points.
TEST_F(GuildBossTest, TheHitThatTakesTheLastHitPointsKillsTheBoss) {
  BossPlayer lead = Enter("Lead");
  ASSERT_NE(lead.client->FoundGuild("Red Hall"), 0u);
  lead.Summon();
  std::optional<pb::FightFinished> end;
  for (std::uint32_t i = 0; i < kTries; ++i) {
    ASSERT_EQ(lead.Battle(), Code(GuildBossCode::Ok));
    end = lead.Fight();
    ASSERT_TRUE(end && end->has_bossinfo());
    if (end->bossinfo().bosscurhp() == 0) break;
    EXPECT_FALSE(end->bossinfo().islastkill());
  }
  ASSERT_EQ(end->bossinfo().bosscurhp(), 0u) << "the strong team kills the boss within its tries";
  EXPECT_TRUE(end->bossinfo().islastkill());
  EXPECT_EQ(end->fightresult(), 1u);
  EXPECT_EQ(lead.Pushed().bossstate(), ServerGuildBoss::kKilled);
  EXPECT_EQ(lead.Battle(), Code(GuildBossCode::NotOpen));
  lead.Summon();
  const auto again = lead.Pushed();
  EXPECT_EQ(again.bossstate(), ServerGuildBoss::kOpen);
  EXPECT_EQ(again.bosshp(), kMaxHp);
}

// A battle that ends after another member hit or killed the boss counts its damage only up to the
// hit points the boss has left then: the member's recorded damage, the ranking and the end's boss
// panel all hold that much, and a boss already killed takes none.
TEST_F(GuildBossTest, ABattleCountsItsDamageUpToTheHitPointsLeftWhenItEnds) {
  struct Case {
    const char* what;
    GuildBossState meanwhile;
    std::uint32_t counted;
    bool lastKill;
  };
  const Case cases[] = {
      {"hit down to 50 meanwhile", {ServerGuildBoss::kOpen, 50, 1}, 50, true},
      {"killed meanwhile", {ServerGuildBoss::kKilled, 0, 1}, 0, false},
  };
  std::uint32_t n = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    BossPlayer lead = Enter("Lead" + std::to_string(++n));
    const std::uint64_t guild = lead.client->FoundGuild("Red Hall " + std::to_string(n));
    ASSERT_NE(guild, 0u);
    lead.Summon();
    ASSERT_EQ(lead.Battle(), Code(GuildBossCode::Ok));
    ASSERT_TRUE(lead.client->WaitFor<pb::FightBegin>(MSG_FIGHT_BEGIN));
    GuildBossStore store(harness.Server().Db());
    store.PutBoss(guild, kBoss, c.meanwhile);
    const auto end = lead.Fight();
    ASSERT_TRUE(end && end->has_bossinfo());
    EXPECT_EQ(end->bossinfo().damagevalue(), c.counted);
    EXPECT_EQ(end->bossinfo().bosscurhp(), 0u);
    EXPECT_EQ(end->bossinfo().islastkill(), c.lastKill);
    EXPECT_EQ(store.Damage(guild, kBoss, lead.id), c.counted);
    const auto boss = store.Boss(guild, kBoss);
    ASSERT_TRUE(boss);
    EXPECT_EQ(boss->state, ServerGuildBoss::kKilled);
    EXPECT_EQ(boss->hp, 0u);
    pb::MsgConsortiaBossRankDamageListReq rank;
    rank.set_bossid(kBoss);
    lead.client->Send(MSG_CONSORTIABOSS_RANKDAMAGELIST_REQ, rank);
    const auto list = lead.client->WaitFor<pb::MsgConsortiaBossRankDamageListRes>(MSG_CONSORTIABOSS_RANKDAMAGELIST_RES);
    ASSERT_TRUE(list);
    EXPECT_EQ(list->playerrankvalue(), c.counted);
  }
}

}  // namespace
