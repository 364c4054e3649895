#include "tools/localserver/core/guild/guild_prayer_boxes.h"

#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <numeric>
#include <string>

#include "proto/guild_economy.pb.h"
#include "proto/msg_types.h"
#include "proto/social_small.pb.h"
#include "proto/value.pb.h"
#include "tools/localserver/core/items/item_store.h"
#include "tools/localserver/core/store/currency_store.h"
#include "tools/localserver/testing/server_harness.h"

namespace {

constexpr std::uint32_t kBenefitSalve = 1001;      // Moss Salve
constexpr std::uint32_t kBenefitRichSalve = 1002;  // Rich Moss Salve, of the same item type
constexpr std::uint32_t kBenefitOrb = 2001;        // Wicker Orb, of another type
constexpr std::uint32_t kBenefitGold = 1;

struct BenefitMember {
  std::unique_ptr<ScriptClient> client;
  std::uint64_t id = 0;

  // The prayer's key as pushed back, "" when refused.
  std::string Pray(std::uint32_t from, std::uint32_t to, std::uint32_t number) {
    client->Forget();
    pb::MsgConsortiaPrayReq req;
    req.set_fromitemid(from);
    req.set_toitemid(to);
    req.set_itemnumber(number);
    client->Send(MSG_CONSORTIAPRAY_REQ, req);
    const auto res = client->WaitFor<pb::MsgConsortiaPrayRes>(MSG_CONSORTIAPRAY_RES);
    if (!res || res->itemnumber() == 0) return "";
    const auto sync = client->TakeLast<pb::MsgConsortiaPrayInfoSync>(MSG_CONSORTIAPRAY_INFO_SYNC);
    return sync && sync->prayinfo_size() == 1 ? sync->prayinfo(0).guidkey() : "";
  }
  std::uint32_t Switch(const std::string& key) {
    pb::MsgConsortiaPraySwitchReq req;
    req.set_guidkey(key);
    client->Send(MSG_CONSORTIAPRAY_SWITCH_REQ, req);
    const auto res = client->WaitFor<pb::MsgConsortiaPraySwitchRes>(MSG_CONSORTIAPRAY_SWITCH_RES);
    return res && res->guidkey() == key ? res->errorcode() : 999u;
  }
  bool Claim(std::uint32_t box) {
    client->Forget();
    pb::MsgConsortiaBoxGetRwdReq req;
    req.set_boxtype(box);
    client->Send(MSG_CONSORTIABOX_GETRWD_REQ, req);
    // The boxes follow the answer; a refused claim's reply, after them, names box 0.
    const auto boxes = client->WaitFor<pb::MsgConsortiaBoxInfoSync>(MSG_CONSORTIABOX_INFO_SYNC);
    const auto res = client->WaitFor<pb::MsgConsortiaBoxGetRwdRes>(MSG_CONSORTIABOX_GETRWD_RES);
    return boxes && res && res->boxtype() == box;
  }
  std::uint32_t TakeWelfare(std::uint32_t type) {
    pb::MsgConsortiaRPWelfareGetReq req;
    req.set_type(type);
    client->Send(MSG_CONSORTIARP_WELFARE_GET_REQ, req);
    const auto res = client->WaitFor<pb::MsgConsortiaRPWelfareGetRes>(MSG_CONSORTIARP_WELFARE_GET_RES);
    return res && res->type() == type ? res->getcurrencynumber() : 999u;
  }
  bool Donate(std::uint32_t donateId) {
    pb::MsgConsortiaDonateReq req;
    req.set_donateid(donateId);
    client->Send(MSG_CONSORTIA_DONATE_REQ, req);
    const auto res = client->WaitFor<pb::MsgConsortiaDonateRes>(MSG_CONSORTIA_DONATE_RES);
    return res && res->donateid() == donateId;
  }
};

class GuildBenefitsTest : public ::testing::Test {
 protected:
  BenefitMember Enter(const std::string& name, std::uint64_t gold = 0, std::uint64_t diamonds = 0) {
    BenefitMember m;
    m.client = harness.NewClient();
    const auto self = m.client->Play("device-" + name, name);
    EXPECT_TRUE(self.has_value());
    if (self) m.id = self->dbid();
    CurrencyStore currencies(harness.Server().Db());
    if (gold > 0) currencies.Add(m.id, kBenefitGold, gold);
    if (diamonds > 0) currencies.Add(m.id, 2, diamonds);
    return m;
  }
  std::uint64_t Found(BenefitMember& chair, std::initializer_list<BenefitMember*> members) {
    const std::uint64_t guild = chair.client->FoundGuild("Benefit Hall");
    EXPECT_NE(guild, 0u);
    for (BenefitMember* m : members) EXPECT_TRUE(m->client->JoinGuild(guild));
    return guild;
  }
  void Give(std::uint64_t role, std::uint32_t item, std::int64_t n) { ASSERT_TRUE(ItemStore(harness.Server().Db()).Apply(role, {{item, n}})); }
  std::uint32_t Held(std::uint64_t role, std::uint32_t item) { return ItemStore(harness.Server().Db()).Count(role, item); }
  std::uint64_t Gold(std::uint64_t role) { return CurrencyStore(harness.Server().Db()).Amount(role, kBenefitGold); }

  LocalServerHarness harness{[](LocalServerOptions& o) { o.openFunctions = {20}; }};  // the guild opens at level 12
};

// A prayer takes the offered items at once; another member's switch gives each side the other's
// items in one change, and the prayer is gone for everyone.
TEST_F(GuildBenefitsTest, ASwitchTradesThePrayersItemsBothWays) {
  BenefitMember asker = Enter("Asker"), giver = Enter("Giver");
  Found(asker, {&giver});
  const std::uint32_t salves = Held(asker.id, kBenefitSalve), givers = Held(giver.id, kBenefitSalve);
  Give(asker.id, kBenefitSalve, 5);
  Give(giver.id, kBenefitRichSalve, 3);
  const std::string key = asker.Pray(kBenefitSalve, kBenefitRichSalve, 3);
  ASSERT_FALSE(key.empty());
  EXPECT_EQ(Held(asker.id, kBenefitSalve), salves + 2);
  EXPECT_EQ(asker.Switch(key), ServerGuildBenefits::kOwnPrayer);
  EXPECT_EQ(giver.Switch(key), ServerGuildBenefits::kSwitched);
  EXPECT_EQ(Held(giver.id, kBenefitSalve), givers + 3);
  EXPECT_EQ(Held(giver.id, kBenefitRichSalve), 0u);
  EXPECT_EQ(Held(asker.id, kBenefitRichSalve), 3u);
  const auto gone = asker.client->WaitFor<pb::MsgConsortiaPrayDeleteSync>(MSG_CONSORTIAPRAY_DELETE_SYNC);
  ASSERT_TRUE(gone);
  ASSERT_EQ(gone->guidkey_size(), 1);
  EXPECT_EQ(gone->guidkey(0), key);
  EXPECT_EQ(giver.Switch(key), ServerGuildBenefits::kNoPrayer);
  EXPECT_EQ(giver.Switch("nonsense"), ServerGuildBenefits::kNoPrayer);
}

// A switch without the asked items changes nothing: the prayer stays open for the next member.
TEST_F(GuildBenefitsTest, ASwitchWithTooFewItemsKeepsThePrayerOpen) {
  BenefitMember asker = Enter("Asker"), poor = Enter("Poor"), rich = Enter("Rich");
  Found(asker, {&poor, &rich});
  Give(asker.id, kBenefitSalve, 2);
  Give(poor.id, kBenefitRichSalve, 1);
  Give(rich.id, kBenefitRichSalve, 2);
  const std::uint32_t poorSalves = Held(poor.id, kBenefitSalve);
  const std::string key = asker.Pray(kBenefitSalve, kBenefitRichSalve, 2);
  ASSERT_FALSE(key.empty());
  EXPECT_EQ(poor.Switch(key), ServerGuildBenefits::kTooFewItems);
  EXPECT_EQ(Held(poor.id, kBenefitRichSalve), 1u);
  EXPECT_EQ(Held(poor.id, kBenefitSalve), poorSalves);
  EXPECT_EQ(rich.Switch(key), ServerGuildBenefits::kSwitched);
}

// The prayer's rules, each refusal answered with no items and nothing taken; the day's ten items.
TEST_F(GuildBenefitsTest, PrayersKeepTheirRules) {
  BenefitMember asker = Enter("Asker"), loner = Enter("Loner"), other = Enter("Other");
  const auto prayedValue = [&asker]() -> std::uint32_t {
    const auto values = asker.client->TakeLast<pb::MsgValueInfoSync>(MSG_VALUE_INFO_SYNC);
    if (!values) return 999;
    for (const auto& v : values->valueinfo()) {
      if (v.valuekey() == ServerGuildBenefits::kPrayedValue) return v.valuenumber();
    }
    return 999;
  };
  Found(asker, {&other});
  Give(asker.id, kBenefitSalve, 20);
  const std::uint32_t held = Held(asker.id, kBenefitSalve);
  struct Case {
    const char* why;
    std::uint32_t from, to, number;
  };
  const Case refused[] = {{"another type", kBenefitSalve, kBenefitOrb, 1}, {"the same item", kBenefitSalve, kBenefitSalve, 1}, {"none", kBenefitSalve, kBenefitRichSalve, 0},
                          {"over five", kBenefitSalve, kBenefitRichSalve, 6}, {"no such item", 999999, kBenefitRichSalve, 1}};
  for (const Case& c : refused) EXPECT_EQ(asker.Pray(c.from, c.to, c.number), "") << c.why;
  EXPECT_EQ(Held(asker.id, kBenefitSalve), held);
  EXPECT_EQ(loner.Pray(kBenefitSalve, kBenefitRichSalve, 1), "");
  // One open prayer a member; after its switch the day's count goes on to ten items.
  Give(other.id, kBenefitRichSalve, 10);
  std::uint32_t prayed = 0;
  for (std::uint32_t n : {5u, 5u}) {
    const std::string key = asker.Pray(kBenefitSalve, kBenefitRichSalve, n);
    ASSERT_FALSE(key.empty()) << prayed;
    prayed += n;
    EXPECT_EQ(prayedValue(), prayed);
    EXPECT_EQ(asker.Pray(kBenefitSalve, kBenefitRichSalve, 1), "") << "a second open prayer";
    ASSERT_EQ(other.Switch(key), ServerGuildBenefits::kSwitched);
  }
  EXPECT_EQ(asker.Pray(kBenefitSalve, kBenefitRichSalve, 1), "") << "the day's items are used up";
  harness.Server().Clock().Shift(86400);
  EXPECT_NE(asker.Pray(kBenefitSalve, kBenefitRichSalve, 1), "");
}

// A prayer ends with its day: the offered items are back in the poster's bag, the guild hears the
// key is gone, nobody can switch it, and the poster prays again. The turn is seen by the server's
// second, or (the server down across it) by the next entry of a member.
TEST_F(GuildBenefitsTest, APrayerEndsWithItsDayAndItsItemsGoBack) {
  struct Case {
    const char* tag;
    bool serverSawTheTurn;
  };
  for (const Case c : {Case{"A", true}, Case{"B", false}}) {
    SCOPED_TRACE(c.serverSawTheTurn ? "the turn seen by the second" : "the turn seen at the next entry");
    BenefitMember asker = Enter(std::string("Asker") + c.tag), giver = Enter(std::string("Giver") + c.tag);
    const std::uint64_t guild = asker.client->FoundGuild(std::string("Hall ") + c.tag);
    ASSERT_NE(guild, 0u);
    ASSERT_TRUE(giver.client->JoinGuild(guild));
    Give(asker.id, kBenefitSalve, 4);
    Give(giver.id, kBenefitRichSalve, 2);
    const std::uint32_t held = Held(asker.id, kBenefitSalve);
    const std::string key = asker.Pray(kBenefitSalve, kBenefitRichSalve, 2);
    ASSERT_FALSE(key.empty());
    EXPECT_EQ(Held(asker.id, kBenefitSalve), held - 2);
    EXPECT_EQ(asker.Pray(kBenefitSalve, kBenefitRichSalve, 2), "") << "one open prayer a member";
    giver.client->Forget();
    if (c.serverSawTheTurn) {
      harness.Server().Clock().Shift(86400);
      harness.Server().Game().RunSecond();
    } else {
      harness.Server().Db().Exec("UPDATE guild_prayers SET day = day - 1");
      asker.client = harness.NewClient();
      ASSERT_TRUE(asker.client->Play(std::string("device-Asker") + c.tag, std::string("Asker") + c.tag));
    }
    EXPECT_EQ(Held(asker.id, kBenefitSalve), held);
    EXPECT_TRUE(GuildBenefitStore(harness.Server().Db()).Prayers(guild).empty());
    const auto gone = giver.client->WaitFor<pb::MsgConsortiaPrayDeleteSync>(MSG_CONSORTIAPRAY_DELETE_SYNC);
    ASSERT_TRUE(gone);
    ASSERT_EQ(gone->guidkey_size(), 1);
    EXPECT_EQ(gone->guidkey(0), key);
    EXPECT_EQ(giver.Switch(key), ServerGuildBenefits::kNoPrayer);
    EXPECT_EQ(Held(giver.id, kBenefitRichSalve), 2u);
    EXPECT_EQ(Held(asker.id, kBenefitRichSalve), 0u);
    EXPECT_NE(asker.Pray(kBenefitSalve, kBenefitRichSalve, 2), "") << "the poster prays again";
    EXPECT_EQ(Held(asker.id, kBenefitSalve), held - 2);
  }
}

// A poster who leaves the guild, by quitting, dismissed or with the guild dissolved, gets the
// offered items back, and the prayer is gone for those who stay and for the poster.
TEST_F(GuildBenefitsTest, APrayerEndsWhenItsPosterLeavesTheGuild) {
  enum class Leave { Quit, Dismissal, Dissolution };
  struct Case {
    const char* tag;
    Leave leave;
  };
  for (const Case c : {Case{"Q", Leave::Quit}, Case{"D", Leave::Dismissal}, Case{"X", Leave::Dissolution}}) {
    SCOPED_TRACE(c.tag);
    BenefitMember chair = Enter(std::string("Chair") + c.tag), poster = Enter(std::string("Poster") + c.tag),
                  stayer = Enter(std::string("Stayer") + c.tag);
    const std::uint64_t guild = chair.client->FoundGuild(std::string("Hall ") + c.tag);
    ASSERT_NE(guild, 0u);
    ASSERT_TRUE(poster.client->JoinGuild(guild));
    ASSERT_TRUE(stayer.client->JoinGuild(guild));
    Give(poster.id, kBenefitSalve, 3);
    const std::uint32_t held = Held(poster.id, kBenefitSalve);
    const std::string key = poster.Pray(kBenefitSalve, kBenefitRichSalve, 3);
    ASSERT_FALSE(key.empty());
    ASSERT_EQ(Held(poster.id, kBenefitSalve), held - 3);
    poster.client->Forget();
    stayer.client->Forget();
    switch (c.leave) {
      case Leave::Quit:
        poster.client->Send(MSG_CONSORTIA_QUIT_CONSORTIA_REQ, pb::MsgConsortiaQuitConsortiaReq());
        ASSERT_TRUE(poster.client->Answered(MSG_CONSORTIA_QUIT_CONSORTIA_RES));
        break;
      case Leave::Dismissal: {
        pb::MsgConsortiaFireMemberReq fire;
        fire.set_fireplayerid(poster.id);
        chair.client->Send(MSG_CONSORTIA_FIRE_MEMBER_REQ, fire);
        ASSERT_TRUE(chair.client->Answered(MSG_CONSORTIA_FIRE_MEMBER_RES));
        break;
      }
      case Leave::Dissolution:
        chair.client->Send(MSG_CONSORTIA_DISSOLVE_CONSORTIA_REQ, pb::MsgConsortiaDissolveConsortiaReq());
        ASSERT_TRUE(chair.client->Answered(MSG_CONSORTIA_DISSOLVE_CONSORTIA_RES));
        break;
    }
    EXPECT_EQ(Held(poster.id, kBenefitSalve), held);
    EXPECT_TRUE(GuildBenefitStore(harness.Server().Db()).Prayers(guild).empty());
    const auto told = poster.client->WaitFor<pb::MsgConsortiaPrayDeleteSync>(MSG_CONSORTIAPRAY_DELETE_SYNC);
    ASSERT_TRUE(told);
    EXPECT_EQ(told->guidkey(0), key);
    if (c.leave != Leave::Dissolution) {
      const auto gone = stayer.client->WaitFor<pb::MsgConsortiaPrayDeleteSync>(MSG_CONSORTIAPRAY_DELETE_SYNC);
      ASSERT_TRUE(gone);
      EXPECT_EQ(gone->guidkey(0), key);
      Give(stayer.id, kBenefitRichSalve, 3);
      EXPECT_EQ(stayer.Switch(key), ServerGuildBenefits::kNoPrayer);
      EXPECT_EQ(Held(stayer.id, kBenefitRichSalve), 3u);
    }
  }
}

// An ended prayer whose items the poster's bag cannot take back stays open, the leave goes through,
// and the next sweep (a member's entry) returns them once there is room.
TEST_F(GuildBenefitsTest, AnEndedPrayerTheBagCannotTakeBackStaysForTheNextSweep) {
  BenefitMember chair = Enter("Chair"), poster = Enter("Poster");
  const std::uint64_t guild = Found(chair, {&poster});
  Give(poster.id, kBenefitSalve, 2);
  const std::string key = poster.Pray(kBenefitSalve, kBenefitRichSalve, 2);
  ASSERT_FALSE(key.empty());
  const std::uint32_t left = Held(poster.id, kBenefitSalve);
  Give(poster.id, kBenefitSalve, std::int64_t{0xFFFFFFFF} - left);
  poster.client->Send(MSG_CONSORTIA_QUIT_CONSORTIA_REQ, pb::MsgConsortiaQuitConsortiaReq());
  ASSERT_TRUE(poster.client->Answered(MSG_CONSORTIA_QUIT_CONSORTIA_RES));
  EXPECT_FALSE(GuildBenefitStore(harness.Server().Db()).Prayers(guild).empty()) << "the items have no room";
  EXPECT_EQ(Held(poster.id, kBenefitSalve), 0xFFFFFFFFu);
  Give(chair.id, kBenefitRichSalve, 2);
  EXPECT_EQ(chair.Switch(key), ServerGuildBenefits::kNoPrayer) << "its poster is gone";
  EXPECT_EQ(Held(chair.id, kBenefitRichSalve), 2u);
  Give(poster.id, kBenefitSalve, -std::int64_t{0xFFFFFFFF});
  chair.client = harness.NewClient();
  ASSERT_TRUE(chair.client->Play("device-Chair", "Chair"));
  EXPECT_TRUE(GuildBenefitStore(harness.Server().Db()).Prayers(guild).empty());
  EXPECT_EQ(Held(poster.id, kBenefitSalve), 2u);
}

// A storage failure while the day's turn ends the prayers is one logged line: the server goes on,
// the prayer and the bag stay as they were, and a later sweep ends it once storage works.
TEST_F(GuildBenefitsTest, AStorageFailureAtTheDaysTurnLeavesThePrayerForALaterSweep) {
  BenefitMember asker = Enter("Asker"), giver = Enter("Giver");
  const std::uint64_t guild = Found(asker, {&giver});
  Give(asker.id, kBenefitSalve, 2);
  const std::uint32_t held = Held(asker.id, kBenefitSalve);
  ASSERT_FALSE(asker.Pray(kBenefitSalve, kBenefitRichSalve, 2).empty());
  // The prayer's delete fails like a full disk.
  harness.Server().Db().Exec("CREATE TRIGGER guild_prayers_fail BEFORE DELETE ON guild_prayers BEGIN INSERT INTO missing VALUES (1); END;");
  harness.Server().Clock().Shift(86400);
  harness.Server().Game().RunSecond();
  EXPECT_TRUE(giver.client->RoundTrip()) << "the server goes on";
  EXPECT_EQ(GuildBenefitStore(harness.Server().Db()).Prayers(guild).size(), 1u);
  EXPECT_EQ(Held(asker.id, kBenefitSalve), held - 2);
  harness.Server().Db().Exec("DROP TRIGGER guild_prayers_fail");
  giver.client = harness.NewClient();
  ASSERT_TRUE(giver.client->Play("device-Giver", "Giver"));
  EXPECT_TRUE(GuildBenefitStore(harness.Server().Db()).Prayers(guild).empty());
  EXPECT_EQ(Held(asker.id, kBenefitSalve), held);
}

// Donations' stars fill the boxes in order; each member's part is kept per box; a full box is
// claimed once per member and day into the bag, a box not full never.
TEST_F(GuildBenefitsTest, DonatedStarsFillTheBoxesAndAFullOneIsClaimedOnce) {
  BenefitMember chair = Enter("Chair", 5000, 500), member = Enter("Member");
  const std::uint64_t guild = Found(chair, {&member});
  EXPECT_FALSE(member.Claim(1));
  ASSERT_TRUE(chair.Donate(1));  // 2 stars: box 1 (of 2) full
  ASSERT_TRUE(chair.Donate(3));  // 20 stars: box 2 (2 to 10) full, 12 into box 3 (10 to 30)
  GuildBenefitStore store(harness.Server().Db());
  EXPECT_EQ(store.DayStars(guild, harness.Server().Context().Today()), 22u);
  const auto boxes = member.client->TakeLast<pb::MsgConsortiaBoxInfoSync>(MSG_CONSORTIABOX_INFO_SYNC);
  ASSERT_TRUE(boxes);
  ASSERT_EQ(boxes->boxinfo_size(), 5);
  const std::uint32_t expected[] = {2, 8, 12, 0, 0};
  for (int i = 0; i < 5; ++i) EXPECT_EQ(boxes->boxinfo(i).starnumber(), expected[i]) << i;
  pb::MsgConsortiaBoxMemberInfoReq ask;
  ask.set_boxtype(3);
  member.client->Send(MSG_CONSORTIABOX_MEMBERINFO_REQ, ask);
  const auto members = member.client->WaitFor<pb::MsgConsortiaBoxMemberInfoRes>(MSG_CONSORTIABOX_MEMBERINFO_RES);
  ASSERT_TRUE(members);
  ASSERT_EQ(members->memberinfo_size(), 1);
  EXPECT_EQ(members->memberinfo(0).playerid(), chair.id);
  EXPECT_EQ(members->memberinfo(0).addstarnumber(), 12u);
  const std::uint32_t salves = Held(member.id, kBenefitSalve);
  EXPECT_TRUE(member.Claim(1));
  EXPECT_EQ(Held(member.id, kBenefitSalve), salves + 2);
  const auto values = member.client->TakeLast<pb::MsgValueInfoSync>(MSG_VALUE_INFO_SYNC);
  ASSERT_TRUE(values);
  ASSERT_GE(values->valueinfo_size(), 5);
  EXPECT_EQ(values->valueinfo(0).valuekey(), ServerGuildBenefits::kBoxClaimValue);
  EXPECT_EQ(values->valueinfo(0).valuenumber(), 1u);
  EXPECT_EQ(values->valueinfo(1).valuenumber(), 0u);
  EXPECT_FALSE(member.Claim(1));
  EXPECT_FALSE(member.Claim(3));
  EXPECT_FALSE(member.Claim(9));
  EXPECT_EQ(Held(member.id, kBenefitSalve), salves + 2);
  EXPECT_TRUE(member.Claim(2));
  EXPECT_EQ(Held(member.id, kBenefitRichSalve), 1u);
  // A new day starts with empty boxes.
  harness.Server().Clock().Shift(86400);
  EXPECT_FALSE(chair.Claim(1));
}

// The guild's welfare packet of its level: each member takes one share, credited through the
// ledger, and the record lists the takers; the packet of a higher level is not given.
TEST_F(GuildBenefitsTest, WelfareSharesAreTakenOncePerMemberAndRecorded) {
  BenefitMember chair = Enter("Chair"), member = Enter("Member"), loner = Enter("Loner");
  const std::uint64_t guild = Found(chair, {&member});
  const std::uint64_t chairGold = Gold(chair.id), memberGold = Gold(member.id);
  const std::uint32_t a = chair.TakeWelfare(1), b = member.TakeWelfare(1);
  EXPECT_GT(a, 0u);
  EXPECT_GT(b, 0u);
  EXPECT_EQ(Gold(chair.id), chairGold + a);
  EXPECT_EQ(Gold(member.id), memberGold + b);
  EXPECT_EQ(chair.TakeWelfare(1), 0u);
  EXPECT_EQ(chair.TakeWelfare(2), 0u) << "a level-3 packet";
  EXPECT_EQ(loner.TakeWelfare(1), 0u);
  pb::MsgMsgConsortiaRPWelfareRecordReq ask;
  ask.set_type(1);
  chair.client->Send(MSG_CONSORTIARP_WELFARERECORD_REQ, ask);
  const auto record = chair.client->WaitFor<pb::MsgMsgConsortiaRPWelfareRecordRes>(MSG_CONSORTIARP_WELFARERECORD_RES);
  ASSERT_TRUE(record);
  ASSERT_EQ(record->record_size(), 2);
  EXPECT_EQ(record->record(0).getcurrencynumber() + record->record(1).getcurrencynumber(), a + b);
  const auto info = member.client->TakeLast<pb::MsgConsortiaRPWelfareInfoSync>(MSG_CONSORTIARP_WELFARE_INFO_SYNC);
  ASSERT_TRUE(info);
  ASSERT_EQ(info->info_size(), 1);
  EXPECT_EQ(info->info(0).totalpocketnumber(), 5u);
  EXPECT_EQ(info->info(0).getuserid_size(), 2);
  EXPECT_EQ(info->info(0).bestluckymemberid(), a >= b ? chair.id : member.id);
  // The five shares sum to the row's 500: the other three stay for the day.
  GuildBenefitStore store(harness.Server().Db());
  const auto shares = store.WelfareShares(guild, harness.Server().Context().Today(), 1);
  EXPECT_EQ(std::accumulate(shares.begin(), shares.end(), std::uint64_t{0}, [](std::uint64_t n, const GuildWelfareShare& s) { return n + s.amount; }),
            500u);
}

// A welfare share goes through the one grant: a member whose gold is at its top is refused, keeps
// the gold it had and leaves the share for later; with room it takes the share then.
TEST_F(GuildBenefitsTest, AWelfareShareTheMemberCannotHoldStaysToBeTaken) {
  constexpr auto kTop = static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max());
  BenefitMember chair = Enter("Chair");
  const std::uint64_t guild = Found(chair, {});
  CurrencyStore currencies(harness.Server().Db());
  const std::uint64_t gold = Gold(chair.id);
  ASSERT_TRUE(currencies.Add(chair.id, kBenefitGold, kTop - gold));
  EXPECT_EQ(chair.TakeWelfare(1), 0u);
  EXPECT_EQ(Gold(chair.id), kTop);
  GuildBenefitStore store(harness.Server().Db());
  for (const GuildWelfareShare& s : store.WelfareShares(guild, harness.Server().Context().Today(), 1)) EXPECT_EQ(s.taker, 0u);
  ASSERT_TRUE(currencies.Take(chair.id, kBenefitGold, kTop - gold));
  const std::uint32_t got = chair.TakeWelfare(1);
  EXPECT_GT(got, 0u);
  EXPECT_EQ(Gold(chair.id), gold + got);
}

}  // namespace
