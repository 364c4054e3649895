// The currency, charge, VIP, card, fatigue, daily store, war-token and redeem-code records on the wire, written out by hand.
#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <functional>
#include <string>

#include "proto/charge.pb.h"
#include "proto/currency.pb.h"
#include "proto/fatigue.pb.h"
#include "proto/redeem.pb.h"
#include "proto/store.pb.h"
#include "proto/war_token.pb.h"

namespace {

// Appends byte by byte, so zero bytes stay inside the string, where text built from a C string
// would end at the first one.
std::string Bytes(std::initializer_list<unsigned> b) {
  std::string s;
  for (unsigned c : b) s.push_back(static_cast<char>(c));
  return s;
}

// One record in both directions. The output of encode is compared with wire, and check is given
// wire itself, not the encoder's output, so a mistake made alike in writing and reading still
// shows.
struct WireCase {
  const char* name;
  std::function<std::string()> encode;
  std::string wire;
  // Reads the wire back and checks what the reader sees.
  std::function<void(const std::string&)> check;
};

TEST(StoreRecordsTest, EncodeAndReadBackAsTabled) {
  const WireCase cases[] = {
      {"an amount above 32 bits",
       [] {
         pb::MsgCurrencyNumberSync s;
         auto* c = s.add_currencynumber();
         c->set_type(2);
         // This is 4294967301; a reader that cut it to 32 bits would see 5. A varint carries seven
         // bits a byte, so these 33 bits take five bytes.
         c->set_number(0x100000005ull);
         return s.SerializeAsString();
       },
       Bytes({0x0a, 0x08, 0x08, 0x02, 0x10, 0x85, 0x80, 0x80, 0x80, 0x10}),
       [](const std::string& w) {
         pb::MsgCurrencyNumberSync s;
         ASSERT_TRUE(s.ParseFromString(w));
         ASSERT_EQ(s.currencynumber_size(), 1);
         EXPECT_EQ(s.currencynumber(0).number(), 0x100000005ull);
       }},
      {"the pay total as a fixed 32-bit float",
       [] {
         pb::MsgVipInfoSync s;
         s.set_viptype(1);
         // A float field takes four bytes whatever its value, and 6.5 has an exact binary form.
         s.set_totalpaynumber(6.5f);
         return s.SerializeAsString();
       },
       Bytes({0x08, 0x01, 0x1d, 0x00, 0x00, 0xd0, 0x40}),
       [](const std::string& w) {
         pb::MsgVipInfoSync s;
         ASSERT_TRUE(s.ParseFromString(w));
         // Compares the bit patterns, which is stricter than comparing floats: 0 and -0 are equal
         // as floats but not as bits.
         EXPECT_EQ(std::bit_cast<std::uint32_t>(s.totalpaynumber()), std::bit_cast<std::uint32_t>(6.5f));
         EXPECT_EQ(s.getvipboxrwd_size(), 0);
       }},
      {"the fund answer under tag 2",
       [] {
         pb::MsgGrowthFundGetRwdRes r;
         // Field numbers are part of the wire format. Renumbering this one would leave the setter
         // and getter agreeing with each other, and only the byte comparison would fail.
         r.set_rwdid(7);
         return r.SerializeAsString();
       },
       Bytes({0x10, 0x07}),
       [](const std::string& w) {
         pb::MsgGrowthFundGetRwdRes r;
         ASSERT_TRUE(r.ParseFromString(w));
         EXPECT_EQ(r.rwdid(), 7u);
       }},
      {"an empty currency push",
       [] { return pb::MsgCurrencyNumberSync().SerializeAsString(); },
       "",
       [](const std::string& w) {
         pb::MsgCurrencyNumberSync s;
         // An empty body is a valid message: it parses, and the repeated field simply has no
         // entries.
         ASSERT_TRUE(s.ParseFromString(w));
         EXPECT_EQ(s.currencynumber_size(), 0);
       }},
      {"a card push without cards writes its two flags",
       [] {
         pb::MsgMonthCardInfoSync s;
         // A flag set to false is still written, because it was set explicitly. Two flags at two
         // bytes each make four bytes, not an empty body.
         s.set_havebuyforevercard(false);
         s.set_istodaygetforeverdiamond(false);
         return s.SerializeAsString();
       },
       Bytes({0x10, 0x00, 0x18, 0x00}),
       [](const std::string& w) {
         pb::MsgMonthCardInfoSync s;
         ASSERT_TRUE(s.ParseFromString(w));
         EXPECT_EQ(s.monthdiamond_size(), 0);
         EXPECT_FALSE(s.havebuyforevercard());
       }},
      {"a card entry",
       [] {
         pb::MsgMonthCardInfoSync s;
         // The entry is nested as a length-prefixed body. Its three values each fit one byte and
         // have a one-byte key, so its length is 6.
         auto* c = s.add_monthdiamond();
         c->set_type(2);
         c->set_leftday(30);
         c->set_istodaygetmonthdiamond(true);
         s.set_havebuyforevercard(true);
         s.set_istodaygetforeverdiamond(false);
         return s.SerializeAsString();
       },
       Bytes({0x0a, 0x06, 0x08, 0x02, 0x10, 0x1e, 0x18, 0x01, 0x10, 0x01, 0x18, 0x00}),
       [](const std::string& w) {
         pb::MsgMonthCardInfoSync s;
         ASSERT_TRUE(s.ParseFromString(w));
         ASSERT_EQ(s.monthdiamond_size(), 1);
         EXPECT_EQ(s.monthdiamond(0).leftday(), 30u);
       }},
      {"today's gold purchases", [] {
         // The check of this case is empty, as it is for the gold purchase answer and the fatigue
         // state: these prove the written bytes only.
         pb::MsgCurrencyInfoBaseInfoSync s;
         s.set_buygoldcnt(3);
         return s.SerializeAsString();
       },
       Bytes({0x08, 0x03}), [](const std::string&) {}},
      {"a gold purchase answer", [] {
         pb::MsgCurrencyBuyGoldRes s;
         // Zero is written as well, since it was set. The 1200 below is over 127 and takes two
         // varint bytes.
         s.set_crittimes(0);
         s.set_getgold(1200);
         return s.SerializeAsString();
       },
       Bytes({0x08, 0x00, 0x10, 0xb0, 0x09}), [](const std::string&) {}},
      {"field-less requests and answers are empty bodies",
       [] {
         // Joining the five bodies tests them at once: the sum is empty only if each of them is.
         return pb::MsgCurrencyBuyGoldReq().SerializeAsString() + pb::MsgChargeMirasoRewardInfoSync().SerializeAsString() +
                pb::MsgMonthCardGetForeverDiamondReq().SerializeAsString() +
                pb::MsgMonthCardGetForeverDiamondRes().SerializeAsString() + pb::MsgFatigueBuyReq().SerializeAsString();
       },
       "",
       [](const std::string& w) {
         pb::MsgMonthCardGetForeverDiamondRes r;
         EXPECT_TRUE(r.ParseFromString(w));
       }},
      {"a fatigue state", [] {
         pb::MsgFatigueInfoSync s;
         s.set_fatigueval(40);
         s.set_todaybuycnt(1);
         // 300 is above 127 and takes two varint bytes, where 40 and 1 take one each.
         s.set_addlefttime(300);
         return s.SerializeAsString();
       },
       Bytes({0x08, 0x28, 0x10, 0x01, 0x18, 0xac, 0x02}), [](const std::string&) {}},
      {"the war-token base push", [] {
         pb::MsgWarTokenBaseInfoSync s;
         s.set_maxlvpetid(25);
         s.set_nextmonthtimestamp(300);
         // A number rather than a bool, and read back as one below.
         s.set_isbuylvrwd(1);
         return s.SerializeAsString();
       },
       Bytes({0x08, 0x19, 0x10, 0xac, 0x02, 0x18, 0x01}),
       [](const std::string& w) {
         pb::MsgWarTokenBaseInfoSync s;
         ASSERT_TRUE(s.ParseFromString(w));
         EXPECT_EQ(s.nextmonthtimestamp(), 300u);
         EXPECT_EQ(s.isbuylvrwd(), 1u);
       }},
      {"war-token quests nest, their repeated ids unpacked", [] {
         pb::MsgWarTokenGetQuestRwdSync s;
         auto* q = s.add_questinfo();
         q->set_questid(7);
         q->set_isgetrwd(true);
         q->set_finishcnt(2);
         pb::MsgWarTokenGetLvRwdSync lv;
         // In an unpacked list each id carries its own key, so two small ids take four bytes and
         // there is no length in front.
         lv.add_getrwdid(1);
         lv.add_getrwdid(3);
         // A protobuf message does not say where it ends, so the bar marks the border between the
         // two bodies. It belongs to neither.
         return s.SerializeAsString() + "|" + lv.SerializeAsString();
       },
       Bytes({0x0a, 0x06, 0x08, 0x07, 0x10, 0x01, 0x18, 0x02, '|', 0x08, 0x01, 0x08, 0x03}),
       [](const std::string& w) {
         pb::MsgWarTokenGetQuestRwdSync s;
         // Cutting at the first bar works because no byte of the quest body has the bar's value;
         // changed test values must keep it so.
         ASSERT_TRUE(s.ParseFromString(w.substr(0, w.find('|'))));
         ASSERT_EQ(s.questinfo_size(), 1);
         EXPECT_TRUE(s.questinfo(0).isgetrwd());
         EXPECT_EQ(s.questinfo(0).finishcnt(), 2u);
         pb::MsgWarTokenGetLvRwdSync lv;
         ASSERT_TRUE(lv.ParseFromString(w.substr(w.find('|') + 1)));
         EXPECT_EQ(lv.getrwdid_size(), 2);
       }},
      {"war-token requests and answers by id, and the quick ones empty", [] {
         pb::MsgWarTokenBuyExpReq buy;
         buy.set_buyexpnumber(150);
         pb::MsgWarTokenQuestRefreshRes refresh;
         refresh.set_questid(4);
         // No separator is needed here: 150 takes two varint bytes and one key byte, so the first
         // message is exactly the three bytes cut off below. The last two messages add nothing.
         return buy.SerializeAsString() + refresh.SerializeAsString() + pb::MsgWarTokenQuickGetLvRwdReq().SerializeAsString() +
                pb::MsgWarTokenQuickGetQuestRwdRes().SerializeAsString();
       },
       Bytes({0x08, 0x96, 0x01, 0x08, 0x04}),
       [](const std::string& w) {
         pb::MsgWarTokenBuyExpReq buy;
         ASSERT_TRUE(buy.ParseFromString(w.substr(0, 3)));
         EXPECT_EQ(buy.buyexpnumber(), 150u);
       }},
      {"a refused redeem code: -1 as a ten-byte varint", [] {
         pb::MsgRedeemCodeRes r;
         // A negative int32 is widened to 64 bits before it is written, and 64 bits at seven a
         // byte need ten bytes, plus the key.
         r.set_errorcode(-1);
         return r.SerializeAsString();
       },
       Bytes({0x08, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0x01}),
       [](const std::string& w) {
         pb::MsgRedeemCodeRes r;
         ASSERT_TRUE(r.ParseFromString(w));
         EXPECT_EQ(r.errorcode(), -1);
         // An unset number reads as 0, while has_petinfo can tell an absent record from an empty
         // one.
         EXPECT_EQ(r.gold(), 0u);
         EXPECT_FALSE(r.has_petinfo());
       }},
      {"a redeem request and an accepted answer's gifts", [] {
         pb::MsgRedeemCodeReq q;
         q.set_redeemcode("AB");
         q.set_channelcode(3);
         pb::MsgRedeemCodeRes r;
         r.set_errorcode(0);
         r.set_gold(5);
         auto* item = r.add_iteminfos();
         item->set_itemid(9);
         item->set_itemnumber(2);
         // The first call creates the pet record and the second returns the same one, so both
         // values land in a single record.
         r.mutable_petinfo()->set_petid(4);
         r.mutable_petinfo()->set_isegg(true);
         return q.SerializeAsString() + "|" + r.SerializeAsString();
       },
       Bytes({0x0a, 0x02, 'A', 'B', 0x10, 0x03, '|', 0x08, 0x00, 0x10, 0x05, 0x2a, 0x04, 0x08, 0x09, 0x10, 0x02, 0x32, 0x04, 0x08,
              0x04, 0x10, 0x01}),
       [](const std::string& w) {
         pb::MsgRedeemCodeRes r;
         // Only the answer behind the bar is read back; the request is checked by its bytes alone.
         ASSERT_TRUE(r.ParseFromString(w.substr(w.find('|') + 1)));
         EXPECT_EQ(r.iteminfos(0).itemnumber(), 2u);
         EXPECT_TRUE(r.petinfo().isegg());
         EXPECT_FALSE(r.has_runeinfo());
       }},
  };
  for (const WireCase& c : cases) {
    // Names the case in a failure message. An ASSERT inside check leaves only that lambda, so the
    // remaining cases still run.
    SCOPED_TRACE(c.name);
    const std::string wire = c.encode();
    EXPECT_EQ(wire, c.wire);
    c.check(c.wire);
  }
}

TEST(StoreRecordsTest, NearFloatsAndStrayTagsSurvive) {
  pb::MsgVipInfoSync vip;
  vip.set_viptype(0);
  vip.set_totalpaynumber(0.1f);
  pb::MsgVipInfoSync back;
  ASSERT_TRUE(back.ParseFromString(vip.SerializeAsString()));
  // 0.1 has no exact binary form, but the four bytes carry the nearest float unchanged. The f
  // suffix matters: compared with the double 0.1 this would fail.
  EXPECT_EQ(back.totalpaynumber(), 0.1f);

  // A value under tag 1 of the fund answer is not its reward id: it stays unknown, and goes out again.
  pb::MsgGrowthFundGetRwdRes fund;
  const std::string stray = Bytes({0x08, 0x09, 0x10, 0x04});
  ASSERT_TRUE(fund.ParseFromString(stray));
  EXPECT_EQ(fund.rwdid(), 4u);
  // The known field is written first and the unknown one after it, so the two come out in the
  // opposite order to the input.
  EXPECT_EQ(fund.SerializeAsString(), Bytes({0x10, 0x04, 0x08, 0x09}));
}

}  // namespace

// The clear and the two answers are only read and the goods push is only written, so each record
// is tried in one direction.
TEST(StoreRecordsTest, TheDailyStoreRecordsReadAsTabled) {
  pb::MsgStoreDailyInfoClearSync clear;
  EXPECT_TRUE(clear.ParseFromString(std::string())) << "the clear has no payload";
  pb::MsgStoreBuyItemRes refused;
  // The three values differ, so two swapped fields would show.
  ASSERT_TRUE(refused.ParseFromString(Bytes({0x08, 0x05, 0x10, 0x02, 0x18, 0x03})));
  EXPECT_EQ(refused.id(), 5u);
  EXPECT_EQ(refused.buycnt(), 2u);
  EXPECT_EQ(refused.errorcode(), 3u);
  pb::MsgStoreAtyDisacountRes discount;
  ASSERT_TRUE(discount.ParseFromString(Bytes({0x08, 0x01})));
  EXPECT_EQ(discount.isinatytime(), 1u);
  // The discount is not in the bytes and so reads as its default, 0.
  EXPECT_EQ(discount.discount(), 0u);
  pb::MsgStoreDailyItemInfoSync goods;
  auto* g = goods.add_storeiteminfo();
  g->set_id(6);
  g->set_itemid(1002);
  g->set_storetype(1);
  g->set_price(150);
  // 1002 and 150 are over 127 and take two varint bytes each, 6 and 1 take one, and the four keys
  // take one each: the nested entry is 10 bytes long.
  EXPECT_EQ(goods.SerializeAsString(), Bytes({0x0a, 0x0a, 0x08, 0x06, 0x10, 0xea, 0x07, 0x18, 0x01, 0x20, 0x96, 0x01}));
}
