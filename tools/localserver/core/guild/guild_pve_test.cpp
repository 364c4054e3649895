#include "tools/localserver/core/guild/guild_pve.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "proto/common_pet_team.pb.h"
#include "proto/fight.pb.h"
#include "proto/msg_types.h"
#include "proto/pet.pb.h"
#include "tools/localserver/core/items/item_store.h"
#include "tools/localserver/core/store/currency_store.h"
#include "tools/localserver/testing/server_harness.h"

namespace guild_pve_test {

constexpr std::uint32_t kCity = 1;
// City 1 is held by guild boss 1 (6000 hit points) and pays 500 gold and two of item 1002; a
// member fights two city battles a day; the constant table gives each 15 rounds.
constexpr std::uint32_t kBoss = 1;
constexpr std::uint32_t kMaxHp = 6000;
constexpr std::uint32_t kTries = 2;
constexpr std::uint32_t kRounds = 15;
constexpr std::uint32_t kGold = 500;
constexpr std::uint32_t kItem = 1002;

struct CityPlayer {
  std::unique_ptr<ScriptClient> client;
  std::uint64_t id = 0;

  // The city the answer names: the asked one when begun, 0 when refused.
  std::uint32_t Battle(std::uint32_t city = kCity) {
    pb::MsgConsortiaPveBattleReq req;
    req.set_cfgid(city);
    client->Send(MSG_CONSORTIAPVE_BATTLE_REQ, req);
    const auto res = client->WaitFor<pb::MsgConsortiaPveBattleRes>(MSG_CONSORTIAPVE_BATTLE_RES);
    return res ? res->cfgid() : 999u;
  }
  std::uint32_t TakeReward(std::uint32_t city = kCity) {
    pb::MsgConsortiaPveCityGetRwdReq req;
    req.set_cfgid(city);
    client->Send(MSG_CONSORTIAPVE_CITYGETRWD_REQ, req);
    const auto res = client->WaitFor<pb::MsgConsortiaPveCityGetRwdRes>(MSG_CONSORTIAPVE_CITYGETRWD_RES);
    return res ? res->cfgid() : 999u;
  }
  pb::MsgConsortiaPveCityInfoRes Ranking(std::uint32_t city = kCity) {
    pb::MsgConsortiaPveCityInfoReq req;
    req.set_cfgid(city);
    client->Send(MSG_CONSORTIAPVE_CITYINFO_REQ, req);
    return client->WaitFor<pb::MsgConsortiaPveCityInfoRes>(MSG_CONSORTIAPVE_CITYINFO_RES).value_or(pb::MsgConsortiaPveCityInfoRes{});
  }
  pb::MsgConsortiaPveCityMemberInfoRes Members(std::uint32_t city = kCity) {
    pb::MsgConsortiaPveCityMemberInfoReq req;
    req.set_cfgid(city);
    client->Send(MSG_CONSORTIAPVE_CITYMEMBERINFO_REQ, req);
    return client->WaitFor<pb::MsgConsortiaPveCityMemberInfoRes>(MSG_CONSORTIAPVE_CITYMEMBERINFO_RES)
        .value_or(pb::MsgConsortiaPveCityMemberInfoRes{});
  }
  // The city as last pushed to this player; none without a push.
  std::optional<pb::MsgConsortiaPveCityInfo> PushedCity(std::uint32_t city = kCity) {
    const auto sync = client->TakeLast<pb::MsgConsortiaPveCityInfoSync>(MSG_CONSORTIAPVE_CITYINFO_SYNC);
    if (!sync) return std::nullopt;
    for (const auto& c : sync->cityinfo()) {
      if (c.cfgid() == city) return c;
    }
    return std::nullopt;
  }
  // The value of the key in the newest value push that carries it; none without one.
  std::optional<std::uint32_t> PushedValue(std::uint32_t key) {
    std::optional<std::uint32_t> out;
    for (const auto& sync : client->TakeAll<pb::MsgValueInfoSync>(MSG_VALUE_INFO_SYNC)) {
      for (const auto& v : sync.valueinfo()) {
        if (v.valuekey() == key) out = v.valuenumber();
      }
    }
    return out;
  }
  // Fights the battle begun with the first skill each round: the end and the rounds played.
  std::optional<pb::FightFinished> Fight(std::uint32_t* rounds = nullptr) {
    const auto played = [this] {
      const auto& seen = client->Arrivals();
      return static_cast<std::uint32_t>(std::count(seen.begin(), seen.end(), std::uint32_t{MSG_FIGHT_COMMAND_RESULT_SYNC}));
    };
    const std::uint32_t before = played();
    auto end = client->FightWithFirstSkill();
    if (rounds) *rounds = played() - before;
    return end;
  }
  // One city battle from its answer to its end; the damage it recorded.
  std::uint32_t FightOnce(std::uint32_t city = kCity) {
    EXPECT_EQ(Battle(city), city);
    const auto end = Fight();
    EXPECT_TRUE(end && end->has_bossinfo());
    return end && end->has_bossinfo() ? end->bossinfo().damagevalue() : 0;
  }
};

class GuildPveTest : public ::testing::Test {
 protected:
  CityPlayer Enter(const std::string& name, std::uint32_t level = 40) {
    CityPlayer p;
    p.client = harness.NewClient();
    const auto self = p.client->Play("device-" + name, name);
    EXPECT_TRUE(self.has_value());
    if (self) p.id = self->dbid();
    p.client->SendGm("addpet 4 " + std::to_string(level));
    EXPECT_TRUE(p.client->WaitFor<pb::MsgPetGetNewPetSync>(MSG_PET_GETNEWPET_SYNC));
    return p;
  }
  void MoveClock(CityPlayer& p, const std::string& by) {
    p.client->SendGm("clock " + by);
    ASSERT_TRUE(p.client->RoundTrip());
    harness.Server().Game().RunSecond();
  }
  ServerDb& Db() { return harness.Server().Context().db; }
  LocalServerHarness harness{[](LocalServerOptions& o) { o.openFunctions = {20}; }};  // the guild opens at level 12
};

TEST(GuildPveRows, TheServerReadsTheCitiesTheClientsScriptServiceGives) {
  const GuildPveRows rows = LoadGuildPveRows(LocalServerHarness::SourceDir() / "content" / ServerGuildPve::kScript);
  ASSERT_EQ(rows.cities.size(), 3u);
  EXPECT_EQ(rows.battlesPerDay, kTries);
  EXPECT_EQ(rows.cities[0].id, kCity);
  EXPECT_EQ(rows.cities[0].name, "Emberfall Keep");
  EXPECT_EQ(rows.cities[0].bossId, kBoss);
  EXPECT_EQ(rows.cities[0].rewardGold, kGold);
  EXPECT_EQ(rows.cities[0].rewardItemId, kItem);
  EXPECT_EQ(rows.cities[2].bossId, 3u);
  EXPECT_TRUE(LoadGuildPveRows("no/such/city.lua").cities.empty());
}

// A city battle runs in the city room with the boss at its full hit points for the constant's
// rounds; its damage is recorded for the member and the guild, which then ranks first and names
// the city, and the member's battle of the day is counted.
TEST_F(GuildPveTest, ABattleRecordsTheDamageAndTheGuildRanksFirstInTheCity) {
  CityPlayer lead = Enter("Lead");
  ASSERT_NE(lead.client->FoundGuild("Red Hall"), 0u);
  lead.client->RoundTrip();
  const auto before = lead.PushedCity();
  ASSERT_TRUE(before);
  EXPECT_EQ(before->bossid(), kBoss);
  EXPECT_EQ(before->rankindex(), 0u);
  EXPECT_EQ(before->firstconsortianame(), "");
  EXPECT_EQ(lead.PushedValue(pb::eVT_ConsortiaPveBattleCnt), 0u);

  ASSERT_EQ(lead.Battle(), kCity);
  const auto begin = lead.client->WaitFor<pb::FightBegin>(MSG_FIGHT_BEGIN);
  ASSERT_TRUE(begin);
  EXPECT_EQ(begin->roomtype(), ServerGuildPve::kRoomType);
  EXPECT_EQ(begin->consortiabosscfgid(), kBoss);
  EXPECT_EQ(begin->fightpets(begin->fightpets_size() - 1).hp(), kMaxHp);
  std::uint32_t rounds = 0;
  const auto end = lead.Fight(&rounds);
  ASSERT_TRUE(end && end->has_bossinfo());
  const std::uint32_t damage = end->bossinfo().damagevalue();
  ASSERT_GT(damage, 0u);
  EXPECT_EQ(end->bossinfo().bosscurhp(), kMaxHp - damage);
  // Only a kill ends it before the last round.
  if (damage < kMaxHp) {
    EXPECT_EQ(rounds, kRounds);
  }
  EXPECT_LE(rounds, kRounds);

  lead.client->RoundTrip();
  const auto after = lead.PushedCity();
  ASSERT_TRUE(after);
  EXPECT_EQ(after->rankindex(), 1u);
  EXPECT_EQ(after->firstconsortianame(), "Red Hall");
  EXPECT_EQ(lead.PushedValue(pb::eVT_ConsortiaPveBattleCnt), 1u);
  const auto ranking = lead.Ranking();
  ASSERT_EQ(ranking.totalrankitem_size(), 1);
  EXPECT_EQ(ranking.totalrankitem(0).consortianame(), "Red Hall");
  EXPECT_EQ(ranking.totalrankitem(0).damagevalue(), damage);
  EXPECT_EQ(ranking.selfconsortiarankitem().rankindex(), 1u);
  const auto members = lead.Members();
  ASSERT_EQ(members.totalmemberinfo_size(), 1);
  EXPECT_EQ(members.totalmemberinfo(0).memberid(), lead.id);
  EXPECT_EQ(members.totalmemberinfo(0).damagevalue(), damage);
  // Another city is untouched.
  EXPECT_EQ(lead.Ranking(2).totalrankitem_size(), 0);
}

// The city team fights where the member formed one; a member without one fights with its team.
TEST_F(GuildPveTest, TheCityTeamFightsWhereTheMemberFormedOne) {
  CityPlayer lead = Enter("Lead");
  ASSERT_NE(lead.client->FoundGuild("Red Hall"), 0u);
  const auto own = [&lead](const pb::FightBegin& begin) {
    std::vector<std::uint64_t> ids;
    for (const auto& p : begin.fightpets()) {
      if (p.ownplayerid() == lead.id) ids.push_back(p.petobjid());
    }
    return ids;
  };
  // A second pet, in the team beside the first.
  lead.client->SendGm("addpet 7 40");
  const auto second = lead.client->WaitFor<pb::MsgPetGetNewPetSync>(MSG_PET_GETNEWPET_SYNC);
  ASSERT_TRUE(second);
  const std::uint64_t city = second->petinfo().petobjid();
  ASSERT_EQ(lead.Battle(), kCity);
  const auto first = lead.client->WaitFor<pb::FightBegin>(MSG_FIGHT_BEGIN);
  ASSERT_TRUE(first && lead.Fight());
  ASSERT_EQ(own(*first).size(), 2u) << "the whole team";
  pb::MsgCommonPetTeamAddpetToTeamReq add;
  add.set_petteamtype(pb::eCPTC_ConsortiaPve);
  add.set_petid(city);
  lead.client->Send(MSG_COMMONPETTEAM_ADDPET_TO_TEAM_REQ, add);
  const auto added = lead.client->WaitFor<pb::MsgCommonPetTeamAddpetToTeamRes>(MSG_COMMONPETTEAM_ADDPET_TO_TEAM_RES);
  ASSERT_TRUE(added && added->petid() == city);
  ASSERT_EQ(lead.Battle(), kCity);
  const auto next = lead.client->WaitFor<pb::FightBegin>(MSG_FIGHT_BEGIN);
  ASSERT_TRUE(next);
  EXPECT_EQ(own(*next), std::vector<std::uint64_t>{city});
}

// Guilds rank by their members' damage together; each guild hears its own place, the member
// list holds the asking guild's members only, and a member outside every guild ranks nowhere.
TEST_F(GuildPveTest, GuildsRankByTheirMembersDamageTogether) {
  CityPlayer a1 = Enter("Anna"), a2 = Enter("Arne"), b1 = Enter("Bert"), loner = Enter("Loner");
  const std::uint64_t red = a1.client->FoundGuild("Red Hall");
  ASSERT_NE(red, 0u);
  ASSERT_TRUE(a2.client->JoinGuild(red));
  ASSERT_NE(b1.client->FoundGuild("Blue Hall"), 0u);
  const std::uint32_t red1 = a1.FightOnce();
  const std::uint32_t red2 = a2.FightOnce();
  const std::uint32_t blue = b1.FightOnce();
  const bool redFirst = red1 + red2 >= blue;
  const auto ranking = b1.Ranking();
  ASSERT_EQ(ranking.totalrankitem_size(), 2);
  EXPECT_EQ(ranking.totalrankitem(0).consortianame(), redFirst ? "Red Hall" : "Blue Hall");
  EXPECT_EQ(ranking.totalrankitem(redFirst ? 0 : 1).damagevalue(), red1 + red2);
  EXPECT_EQ(ranking.selfconsortiarankitem().consortianame(), "Blue Hall");
  EXPECT_EQ(ranking.selfconsortiarankitem().rankindex(), redFirst ? 2u : 1u);
  EXPECT_EQ(ranking.selfconsortiarankitem().damagevalue(), blue);
  const auto members = a2.Members();
  ASSERT_EQ(members.totalmemberinfo_size(), 2);
  EXPECT_GE(members.totalmemberinfo(0).damagevalue(), members.totalmemberinfo(1).damagevalue());
  for (const auto& m : members.totalmemberinfo()) EXPECT_NE(m.memberid(), b1.id);
  const auto outside = loner.Ranking();
  EXPECT_EQ(outside.totalrankitem_size(), 2);
  EXPECT_EQ(outside.selfconsortiarankitem().rankindex(), 0u);
  EXPECT_EQ(loner.Members().totalmemberinfo_size(), 0);
}

// Each refused battle is answered with city 0, begins nothing and spends no battle; the day's
// turn gives the battles back.
TEST_F(GuildPveTest, RefusedBattlesAreAnsweredWithNoCityAndSpendNothing) {
  CityPlayer lead = Enter("Lead", 10), stranger = Enter("Stranger");
  ASSERT_NE(lead.client->FoundGuild("Red Hall"), 0u);
  EXPECT_EQ(stranger.Battle(), 0u) << "not in a guild";
  EXPECT_EQ(lead.Battle(99), 0u) << "no such city";
  ASSERT_EQ(lead.Battle(), kCity);
  ASSERT_TRUE(lead.client->WaitFor<pb::FightBegin>(MSG_FIGHT_BEGIN));
  EXPECT_EQ(lead.Battle(2), 0u) << "a battle is open";
  ASSERT_TRUE(lead.Fight());
  for (std::uint32_t i = 1; i < kTries; ++i) lead.FightOnce();
  lead.client->TakeAll<pb::FightBegin>(MSG_FIGHT_BEGIN);
  EXPECT_EQ(lead.Battle(), 0u) << "no battles left today";
  lead.client->RoundTrip();
  EXPECT_EQ(lead.client->Unread(MSG_FIGHT_BEGIN), 0u);
  EXPECT_EQ(lead.PushedValue(pb::eVT_ConsortiaPveBattleCnt), kTries);
  MoveClock(lead, "+86400");
  EXPECT_EQ(lead.PushedValue(pb::eVT_ConsortiaPveBattleCnt), 0u);
  EXPECT_EQ(lead.Battle(), kCity);
}

// A city's reward goes to a member who dealt damage there, once: its gold and items with the
// claim in one transaction, a grant the bag refuses leaving the reward to take, and the values
// naming the city taken.
TEST_F(GuildPveTest, ACitysRewardIsTakenOnceByAMemberWhoFoughtThere) {
  CityPlayer lead = Enter("Lead", 10);
  ASSERT_NE(lead.client->FoundGuild("Red Hall"), 0u);
  EXPECT_EQ(lead.TakeReward(), 0u) << "no damage dealt there";
  EXPECT_EQ(lead.TakeReward(99), 0u) << "no such city";
  ASSERT_GT(lead.FightOnce(), 0u);
  ItemStore items(Db());
  CurrencyStore currency(Db());
  const std::uint64_t gold = currency.Amount(lead.id, 1);
  // The item at its highest count: the two more do not fit, and nothing is paid.
  const std::uint32_t held = items.Count(lead.id, kItem);
  ASSERT_TRUE(items.Apply(lead.id, {{kItem, static_cast<std::int64_t>(UINT32_MAX) - held}}));
  EXPECT_EQ(lead.TakeReward(), 0u) << "the bag refuses the items";
  EXPECT_EQ(currency.Amount(lead.id, 1), gold);
  EXPECT_EQ(lead.PushedValue(pb::eVT_ConsortiaPveGetRwdCnt), 0u);
  ASSERT_TRUE(items.Apply(lead.id, {{kItem, -static_cast<std::int64_t>(UINT32_MAX)}}));
  EXPECT_EQ(lead.TakeReward(), kCity);
  EXPECT_EQ(currency.Amount(lead.id, 1), gold + kGold);
  EXPECT_EQ(items.Count(lead.id, kItem), 2u);
  lead.client->RoundTrip();
  const auto cnt = lead.PushedValue(pb::eVT_ConsortiaPveGetRwdCnt);
  EXPECT_EQ(cnt, 1u);
  EXPECT_EQ(lead.TakeReward(), 0u) << "taken already";
  EXPECT_EQ(currency.Amount(lead.id, 1), gold + kGold);
  lead.client->RoundTrip();
  const auto values = lead.client->TakeLast<pb::MsgValueInfoSync>(MSG_VALUE_INFO_SYNC);
  ASSERT_TRUE(values);
  std::optional<std::uint32_t> slot1;
  for (const auto& v : values->valueinfo()) {
    if (v.valuekey() == pb::eVT_ConsortiaPveRwdCfgId_1) slot1 = v.valuenumber();
  }
  EXPECT_EQ(slot1, kCity);
}

}  // namespace guild_pve_test
