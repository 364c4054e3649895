#include "tools/localserver/core/guild/guild_economy.h"

#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <numeric>
#include <string>

#include "config/tables/store_config.h"
#include "proto/common_store.pb.h"
#include "proto/guild.pb.h"
#include "proto/guild_economy.pb.h"
#include "proto/guild_pvp.pb.h"
#include "proto/msg_types.h"
#include "tools/localserver/core/guild/guild_feature.h"
#include "tools/localserver/core/items/item_store.h"
#include "tools/localserver/core/store/currency_store.h"
#include "tools/localserver/testing/server_harness.h"

namespace {

constexpr std::uint32_t kEconomyGold = 1;
constexpr std::uint32_t kEconomyDiamond = 2;

// A scripted member of a guild and its economy requests.
struct EconomyMember {
  std::unique_ptr<ScriptClient> client;
  std::uint64_t id = 0;

  bool Donate(std::uint32_t donateId) {
    pb::MsgConsortiaDonateReq req;
    req.set_donateid(donateId);
    client->Send(MSG_CONSORTIA_DONATE_REQ, req);
    // A refusal's reply names donation 0.
    const auto res = client->WaitFor<pb::MsgConsortiaDonateRes>(MSG_CONSORTIA_DONATE_RES);
    return res && res->donateid() == donateId;
  }
  bool TakeBox(std::uint32_t boxId) {
    pb::MsgConsortiaDonateGetBoxReq req;
    req.set_boxid(boxId);
    client->Send(MSG_CONSORTIA_DONATE_GETBOX_REQ, req);
    const auto res = client->WaitFor<pb::MsgConsortiaDonateGetBoxRes>(MSG_CONSORTIA_DONATE_GETBOX_RES);
    return res && res->boxid() == boxId;
  }
  std::uint32_t UpScience(std::uint32_t attrType) {
    pb::MsgConsortiaSciTechUpLvReq req;
    req.set_attrtype(attrType);
    client->Send(MSG_CONSORTIASCITECH_UPLV_REQ, req);
    const auto res = client->WaitFor<pb::MsgConsortiaSciTechUpLvRes>(MSG_CONSORTIASCITECH_UPLV_RES);
    return res ? res->tolv() : 999u;
  }
  // The key of the packet pushed back, "" when none came.
  std::string Give(std::uint32_t type, std::uint32_t distriType, const std::string& blessing) {
    client->Forget();
    pb::MsgConsortiaRPGivePocketReq req;
    req.set_type(type);
    req.set_distritype(distriType);
    req.set_msgblessing(blessing);
    client->Send(MSG_CONSORTIARP_GIVEPOCKET_REQ, req);
    const auto res = client->WaitFor<pb::MsgConsortiaRPGivePocketRes>(MSG_CONSORTIARP_GIVEPOCKET_RES);
    if (!res || res->type() != type) return "";
    const auto sync = client->WaitFor<pb::MsgConsortiaRPGivePocketInfoSync>(MSG_CONSORTIARP_GIVEPOCKET_INFO_SYNC);
    return sync && sync->givepocketinfo_size() == 1 ? sync->givepocketinfo(0).guidkey() : "";
  }
  std::uint32_t Take(const std::string& key) {
    pb::MsgConsortiaRPGetPocketReq req;
    req.set_guidkey(key);
    client->Send(MSG_CONSORTIARP_GETPOCKET_REQ, req);
    const auto res = client->WaitFor<pb::MsgConsortiaRPGetPocketRes>(MSG_CONSORTIARP_GETPOCKET_RES);
    return res ? res->getcurrencynumber() : 999u;
  }
};

class GuildEconomyTest : public ::testing::Test {
 protected:
  EconomyMember Enter(const std::string& name, std::uint64_t gold = 0, std::uint64_t diamonds = 0) {
    EconomyMember p;
    p.client = harness.NewClient();
    const auto self = p.client->Play("device-" + name, name);
    EXPECT_TRUE(self.has_value());
    if (self) p.id = self->dbid();
    CurrencyStore currencies(harness.Server().Db());
    if (gold > 0) currencies.Add(p.id, kEconomyGold, gold);
    if (diamonds > 0) currencies.Add(p.id, kEconomyDiamond, diamonds);
    return p;
  }
  // A guild led by the first, the others members in the order given.
  std::uint64_t Found(EconomyMember& chair, std::initializer_list<EconomyMember*> members) {
    const std::uint64_t guild = chair.client->FoundGuild("Economy Hall");
    EXPECT_NE(guild, 0u);
    for (EconomyMember* m : members) EXPECT_TRUE(m->client->JoinGuild(guild));
    return guild;
  }
  GuildRow Guild(std::uint64_t id) { return GuildStore(harness.Server().Db()).Guild(id).value_or(GuildRow{}); }
  std::uint32_t Contribution(std::uint64_t role) {
    const auto m = GuildStore(harness.Server().Db()).Member(role);
    return m ? m->donations : 0u;
  }
  std::uint64_t Held(std::uint64_t role, std::uint32_t type) { return CurrencyStore(harness.Server().Db()).Amount(role, type); }
  // The ledger rows of the role under the reason.
  std::size_t Logged(std::uint64_t role, const std::string& reason) {
    std::size_t n = 0;
    for (const auto& row : CurrencyStore(harness.Server().Db()).LogOf(role)) n += row.reason == reason ? 1 : 0;
    return n;
  }

  LocalServerHarness harness{[](LocalServerOptions& o) { o.openFunctions = {20}; }};  // the guild opens at level 12
};

// Three donations a day: each spends its row's cost once and raises the guild's experience, the
// level by the level table and the member's contribution in the same change; the fourth and one
// paid with too little change nothing.
TEST_F(GuildEconomyTest, DonationsKeepTheDailyLimitAndStepTheLevel) {
  EconomyMember chair = Enter("Chair", 5000, 500), poor = Enter("Poor");
  const std::uint64_t guild = Found(chair, {&poor});
  const std::uint64_t gold = Held(chair.id, kEconomyGold);
  struct Step {
    std::uint32_t donateId;
    bool done;
    std::uint32_t exp;
    std::uint32_t level;
  };
  const Step steps[] = {{3, true, 300, 2}, {3, true, 600, 3}, {1, true, 610, 3}, {1, false, 610, 3}};
  for (const Step& s : steps) {
    EXPECT_EQ(chair.Donate(s.donateId), s.done) << s.exp;
    EXPECT_EQ(Guild(guild).exp, s.exp);
    EXPECT_EQ(Guild(guild).level, s.level);
    EXPECT_EQ(Contribution(chair.id), s.exp);
  }
  EXPECT_EQ(Held(chair.id, kEconomyDiamond), 300u);
  EXPECT_EQ(Held(chair.id, kEconomyGold), gold - 1000u);
  // Each donation is two ledger rows: the cost and the guild points.
  EXPECT_EQ(Logged(chair.id, "guild donation"), 6u);
  EXPECT_FALSE(poor.Donate(1));
  EXPECT_EQ(Contribution(poor.id), 0u);
  EXPECT_EQ(Guild(guild).exp, 610u);
  EXPECT_EQ(Logged(poor.id, "guild donation"), 0u);
}

TEST_F(GuildEconomyTest, ABoxOpensAtItsThresholdOncePerMemberAndDay) {
  EconomyMember chair = Enter("Chair", 5000), member = Enter("Member");
  Found(chair, {&member});
  EXPECT_FALSE(member.TakeBox(1));
  ASSERT_TRUE(chair.Donate(1));
  ASSERT_TRUE(member.TakeBox(1));
  EXPECT_EQ(ItemStore(harness.Server().Db()).Count(member.id, 1001), 1u);
  // The standing names the box taken today.
  member.client->Pump();
  const auto standing = member.client->TakeLast<pb::MsgConsortiaPlayerBaseSync>(MSG_CONSORTIAPLAYER_BASE_SYNC);
  ASSERT_TRUE(standing);
  ASSERT_EQ(standing->getdonateboxid_size(), 1);
  EXPECT_EQ(standing->getdonateboxid(0), 1u);
  EXPECT_FALSE(member.TakeBox(1));
  EXPECT_FALSE(member.TakeBox(2));
  EXPECT_EQ(ItemStore(harness.Server().Db()).Count(member.id, 1001), 1u);
  // A day later the box may be taken again, once today's donations reach it again.
  harness.Server().Clock().Shift(86400);
  EXPECT_FALSE(member.TakeBox(1));
  ASSERT_TRUE(chair.Donate(1));
  EXPECT_TRUE(member.TakeBox(1));
  EXPECT_EQ(ItemStore(harness.Server().Db()).Count(member.id, 1001), 2u);
}

// Only the offices with the science right raise a level, and only from the guild's funds.
TEST_F(GuildEconomyTest, TheScienceRightGoesByOffice) {
  EconomyMember chair = Enter("Chair", 0, 500), vice = Enter("Vice"), elder = Enter("Elder"), member = Enter("Member");
  const std::uint64_t guild = Found(chair, {&vice, &elder, &member});
  for (auto [who, duty] : {std::pair{&vice, 2u}, std::pair{&elder, 3u}}) {
    pb::MsgConsortiaAuthorizeReq req;
    req.set_playerid(who->id);
    req.set_duty(duty);
    chair.client->Send(MSG_CONSORTIA_AUTHORIZE_REQ, req);
    ASSERT_TRUE(chair.client->WaitFor<pb::MsgConsortiaAuthorizeRes>(MSG_CONSORTIA_AUTHORIZE_RES));
  }
  // No funds yet: refused with the level held.
  EXPECT_EQ(chair.UpScience(10), 0u);
  ASSERT_TRUE(chair.Donate(3));
  GuildEconomyStore funds(harness.Server().Db());
  ASSERT_EQ(funds.Funds(guild), 300u);
  struct Case {
    const char* who;
    EconomyMember* player;
    std::uint32_t level;
  };
  const Case cases[] = {{"member", &member, 0}, {"elder", &elder, 0}, {"vice", &vice, 1}, {"chairman", &chair, 2}};
  std::uint64_t left = 300;
  for (const Case& c : cases) {
    const std::uint32_t before = funds.ScienceLevel(guild, 10);
    EXPECT_EQ(c.player->UpScience(10), c.level) << c.who;
    EXPECT_EQ(funds.ScienceLevel(guild, 10), c.level) << c.who;
    if (c.level > before) left -= c.level == 1 ? 50 : 100;
    EXPECT_EQ(funds.Funds(guild), left) << c.who;
  }
  // Level 3 asks for a guild of level 4.
  EXPECT_EQ(chair.UpScience(10), 2u);
  const auto values = member.client->TakeLast<pb::MsgConsortiaValueInfoSync>(MSG_CONSORTIA_VALUE_INFO_SYNC);
  ASSERT_TRUE(values);
  ASSERT_EQ(values->valueinfo_size(), 1);
  EXPECT_EQ(values->valueinfo(0).valuekey(), 10u);
  EXPECT_EQ(values->valueinfo(0).valuenumber(), 2u);
}

// Five members take the five shares of a drawn packet: the shares sum to its diamonds, each
// credited once through the ledger, and a sixth take finds none left.
TEST_F(GuildEconomyTest, SharesSumToThePacketAndEachIsCreditedOnce) {
  EconomyMember giver = Enter("Giver", 0, 100);
  std::vector<EconomyMember> takers;
  for (int i = 0; i < 5; ++i) takers.push_back(Enter("Taker" + std::to_string(i)));
  std::uint64_t guild = 0;
  {
    pb::MsgConsortiaCreateConsortiaReq req;
    auto* info = req.mutable_createinfo();
    info->set_name("Packet Hall");
    info->set_icon(1);
    info->set_describe("");
    info->set_entertype(ServerGuilds::kEnterOpen);
    info->set_enterlevel(1);
    giver.client->Send(MSG_CONSORTIA_CREATE_CONSORTIA_REQ, req);
    guild = giver.client->WaitFor<pb::MsgConsortiaCreateConsortiaRes>(MSG_CONSORTIA_CREATE_CONSORTIA_RES)->consortiaid();
  }
  for (EconomyMember& t : takers) {
    pb::MsgConsortiaJoinConsortiaReq join;
    join.set_consortiaid(guild);
    join.set_joinstring("");
    t.client->Send(MSG_CONSORTIA_JOIN_CONSORTIA_REQ, join);
    ASSERT_TRUE(t.client->WaitFor<pb::MsgConsortiaJoinConsortiaRes>(MSG_CONSORTIA_JOIN_CONSORTIA_RES));
  }
  const std::string key = giver.Give(2, ServerGuildEconomy::kDistriRandom, "\xe7\xa5\x9d\xe4\xbd\xa0\xe5\xa5\xbd\xe8\xbf\x90");
  ASSERT_FALSE(key.empty());
  EXPECT_EQ(Held(giver.id, kEconomyDiamond), 0u);
  std::uint64_t sum = 0;
  for (EconomyMember& t : takers) {
    const std::uint32_t got = t.Take(key);
    EXPECT_GE(got, 1u);
    EXPECT_EQ(Held(t.id, kEconomyDiamond), got);
    EXPECT_EQ(Logged(t.id, "guild red packet share"), 1u);
    sum += got;
  }
  EXPECT_EQ(sum, 100u);
  EXPECT_EQ(giver.Take(key), 0u);
  EXPECT_EQ(Logged(giver.id, "guild red packet"), 1u);
  EXPECT_EQ(Logged(giver.id, "guild red packet share"), 0u);
}

TEST_F(GuildEconomyTest, APacketIsRefusedWithoutItsDiamondsOrWithABadBlessing) {
  EconomyMember giver = Enter("Giver", 0, 15), outsider = Enter("Outsider", 0, 100);
  Found(giver, {});
  EXPECT_EQ(giver.Give(1, ServerGuildEconomy::kDistriEven, std::string(91, 'x')), "");
  EXPECT_EQ(giver.Give(1, ServerGuildEconomy::kDistriEven, "\xff\xfe"), "");
  EXPECT_EQ(giver.Give(1, 9, "hi"), "");
  EXPECT_EQ(giver.Give(2, ServerGuildEconomy::kDistriEven, "hi"), "");
  EXPECT_EQ(outsider.Give(1, ServerGuildEconomy::kDistriEven, "hi"), "");
  EXPECT_EQ(Held(giver.id, kEconomyDiamond), 15u);
  EXPECT_EQ(Held(outsider.id, kEconomyDiamond), 100u);
  const std::string key = giver.Give(1, ServerGuildEconomy::kDistriEven, "hi");
  ASSERT_FALSE(key.empty());
  EXPECT_EQ(Held(giver.id, kEconomyDiamond), 5u);
  // Not of the giving guild; a key that names no packet.
  EXPECT_EQ(outsider.Take(key), 0u);
  EXPECT_EQ(giver.Take(key + "9"), 0u);
  EXPECT_EQ(giver.Take("x-1"), 0u);
  EXPECT_EQ(Held(outsider.id, kEconomyDiamond), 100u);
}

// Guild points, a box's items and a packet share go through the one grant: when the member cannot
// hold them (a currency or a count at its top) the request is refused whole; nothing is spent and
// the day's donation, the box or the share is still there once the member has room.
TEST_F(GuildEconomyTest, AGrantTheMemberCannotHoldRefusesTheDonationTheBoxAndTheShareWhole) {
  constexpr auto kTop = static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max());
  constexpr auto kPoints = static_cast<std::uint32_t>(eCurrencyType::eCT_ConsortiaPoint);
  EconomyMember chair = Enter("Chair", 5000, 100), member = Enter("Member");
  const std::uint64_t guild = Found(chair, {&member});
  CurrencyStore currencies(harness.Server().Db());
  ItemStore bag(harness.Server().Db());

  // The donation's points do not fit: the gold stays, the guild and the member are unchanged.
  ASSERT_TRUE(currencies.Add(chair.id, kPoints, kTop));
  const std::uint64_t gold = Held(chair.id, kEconomyGold);
  EXPECT_FALSE(chair.Donate(1));
  EXPECT_EQ(Held(chair.id, kEconomyGold), gold);
  EXPECT_EQ(Held(chair.id, kPoints), kTop);
  EXPECT_EQ(Guild(guild).exp, 0u);
  EXPECT_EQ(Contribution(chair.id), 0u);
  ASSERT_TRUE(currencies.Take(chair.id, kPoints, kTop));
  ASSERT_TRUE(chair.Donate(1));
  EXPECT_LT(Held(chair.id, kEconomyGold), gold);

  // The box's item does not fit: it stays to be taken.
  ASSERT_TRUE(bag.Apply(member.id, {{1001, static_cast<std::int64_t>(std::numeric_limits<std::uint32_t>::max())}}));
  EXPECT_FALSE(member.TakeBox(1));
  EXPECT_EQ(bag.Count(member.id, 1001), std::numeric_limits<std::uint32_t>::max());
  ASSERT_TRUE(bag.Apply(member.id, {{1001, -static_cast<std::int64_t>(std::numeric_limits<std::uint32_t>::max())}}));
  EXPECT_TRUE(member.TakeBox(1));
  EXPECT_EQ(bag.Count(member.id, 1001), 1u);

  // The share does not fit: it stays to be taken.
  const std::string key = chair.Give(1, ServerGuildEconomy::kDistriEven, "hi");
  ASSERT_FALSE(key.empty());
  ASSERT_TRUE(currencies.Add(member.id, kEconomyDiamond, kTop));
  EXPECT_EQ(member.Take(key), 0u);
  EXPECT_EQ(Held(member.id, kEconomyDiamond), kTop);
  EXPECT_EQ(Logged(member.id, "guild red packet share"), 0u);
  ASSERT_TRUE(currencies.Take(member.id, kEconomyDiamond, kTop));
  const std::uint32_t got = member.Take(key);
  EXPECT_GE(got, 1u);
  EXPECT_EQ(Held(member.id, kEconomyDiamond), got);
}

// Two members of one guild: A gives a packet of two shares; each takes once and B's second take
// is refused; B, a plain member, may not raise science; both donate and see one experience.
TEST_F(GuildEconomyTest, TwoMembersShareOnePacketAndOneExperience) {
  EconomyMember a = Enter("Anna", 5000, 100), b = Enter("Bert", 5000, 0);
  const std::uint64_t guild = Found(a, {&b});
  const std::string key = a.Give(1, ServerGuildEconomy::kDistriRandom, "For the hall");
  ASSERT_FALSE(key.empty());
  const auto pushed = b.client->TakeLast<pb::MsgConsortiaRPGivePocketInfoSync>(MSG_CONSORTIARP_GIVEPOCKET_INFO_SYNC);
  ASSERT_TRUE(pushed);
  EXPECT_EQ(pushed->givepocketinfo(0).guidkey(), key);
  EXPECT_EQ(pushed->givepocketinfo(0).msgblessing(), "For the hall");
  const std::uint32_t forA = a.Take(key);
  const std::uint32_t forB = b.Take(key);
  EXPECT_EQ(forA + forB, 10u);
  EXPECT_EQ(b.Take(key), 0u);
  EXPECT_EQ(Held(b.id, kEconomyDiamond), forB);
  EXPECT_EQ(Held(a.id, kEconomyDiamond), 90u + forA);
  b.client->Pump();
  const auto state = b.client->TakeLast<pb::MsgConsortiaRPGivePocketStateSync>(MSG_CONSORTIARP_GIVEPOCKET_STATE_SYNC);
  ASSERT_TRUE(state);
  ASSERT_EQ(state->stateinfo(0).getuserid_size(), 2);
  EXPECT_EQ(b.UpScience(10), 0u);
  // Both at once: each request is sent before either answer is read.
  pb::MsgConsortiaDonateReq donate;
  donate.set_donateid(1);
  a.client->Send(MSG_CONSORTIA_DONATE_REQ, donate);
  b.client->Send(MSG_CONSORTIA_DONATE_REQ, donate);
  ASSERT_TRUE(a.client->Answered(MSG_CONSORTIA_DONATE_RES));
  ASSERT_TRUE(b.client->Answered(MSG_CONSORTIA_DONATE_RES));
  // The base pushes follow each answer.
  a.client->Pump();
  b.client->Pump();
  const auto seenByA = a.client->TakeLast<pb::MsgConsortiaBaseInfoSync>(MSG_CONSORTIA_BASEINFO_SYNC);
  const auto seenByB = b.client->TakeLast<pb::MsgConsortiaBaseInfoSync>(MSG_CONSORTIA_BASEINFO_SYNC);
  ASSERT_TRUE(seenByA && seenByB);
  EXPECT_EQ(seenByA->baseinfo().consortiaexp(), 20u);
  EXPECT_EQ(seenByB->baseinfo().consortiaexp(), 20u);
  EXPECT_EQ(Guild(guild).exp, 20u);
}

}  // namespace

namespace {

// A purchase of guild goods in the common store is followed by the guild store's counts of the
// day and the guild's funds.
TEST_F(GuildEconomyTest, AGuildGoodsPurchasePushesTheGuildStoreAndTheFunds) {
  EconomyMember chair = Enter("Buyer", 0, 300);
  const std::uint64_t guild = Found(chair, {});
  ASSERT_TRUE(chair.Donate(3));
  ASSERT_TRUE(chair.Donate(3));
  ASSERT_EQ(Guild(guild).level, 3u);
  chair.client->Forget();
  pb::MsgCommonStoreBuyStoreItemReq buy;
  buy.set_id(3);
  buy.set_buynumber(1);
  chair.client->Send(MSG_COMMONSTORE_BUYSTOREITEM_REQ, buy);
  const auto bought = chair.client->WaitFor<pb::MsgCommonStoreBuyStoreItemRes>(MSG_COMMONSTORE_BUYSTOREITEM_RES);
  ASSERT_TRUE(bought);
  EXPECT_EQ(bought->buynumber(), 1u);
  const auto counts = chair.client->TakeLast<pb::MsgConsortisStorePlayerItemSync>(MSG_CONSORTIA_STORE_PLAYERITEM_SYNC);
  ASSERT_TRUE(counts);
  ASSERT_EQ(counts->iteminfo_size(), 1);
  EXPECT_EQ(counts->iteminfo(0).storeid(), 3u);
  EXPECT_EQ(counts->iteminfo(0).todaybuynumber(), 1u);
  const auto funds = chair.client->TakeLast<pb::MsgConsortiaCurrencySync>(MSG_CONSORTIA_CURRENCY_SYNC);
  ASSERT_TRUE(funds);
  ASSERT_EQ(funds->currencynumber_size(), 1);
  EXPECT_EQ(funds->currencynumber(0).type(), ServerGuildEconomy::kFundsType);
  EXPECT_EQ(funds->currencynumber(0).number(), 600u);
}

// The guild requests this server keeps no state for: each still gets an answer, its code where
// the record has one, else the state held pushed.
TEST_F(GuildEconomyTest, EveryUnkeptGuildRequestIsAnswered) {
  auto chair = Enter("Kit");
  Found(chair, {});
  pb::MsgConsortiaStoreBuyItemReq buy;
  buy.set_storeid(1);
  buy.set_buynumber(1);
  const struct {
    MsgTypes request;
    const google::protobuf::Message* record;
    MsgTypes answer;
  } cases[] = {
      {MSG_CONSORTIA_STORE_REFRESH_REQ, &pb::MsgConsortiaStoreRefreshReq::default_instance(), MSG_CONSORTIA_STORE_PLAYERITEM_SYNC},
      {MSG_CONSORTIA_STORE_BUYITEM_REQ, &buy, MSG_CONSORTIA_STORE_PLAYERITEM_SYNC},
  };
  for (const auto& c : cases) {
    chair.client->Forget();
    chair.client->Send(c.request, *c.record);
    EXPECT_TRUE(chair.client->Answered(c.answer)) << c.request;
  }
}

}  // namespace
