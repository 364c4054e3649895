// Bytes on the wire, written out by hand from the record tables.
#include <gtest/gtest.h>

#include <string>

#include "proto/berry.pb.h"
#include "proto/broadcast.pb.h"
#include "proto/common_msg.pb.h"
#include "proto/common_pet_team.pb.h"
#include "proto/common_reward.pb.h"
#include "proto/common_store.pb.h"
#include "proto/function_token.pb.h"
#include "proto/log_event.pb.h"
#include "proto/login.pb.h"
#include "proto/msg_types.h"
#include "proto/pet.pb.h"
#include "proto/player.pb.h"
#include "proto/proxy_player.pb.h"
#include "proto/server_internal.pb.h"
#include "proto/setting.pb.h"
#include "proto/status.pb.h"
#include "proto/value.pb.h"
#include "tests/proto/wire.h"

namespace {

using proto_test::Decode;
using proto_test::Encode;
using proto_test::GoldenCase;
using proto_test::Hex;
using proto_test::ToHex;

// A row holds a name, a builder that returns the encoded record, and the expected bytes as hex. A
// field is written as a key, tag * 8 + wire type, then its value: tag 2 gives 10 for a number and
// 12 for a text. Changing the tag or the wire type of a field used here therefore breaks its row.
TEST(RecordGolden, EncodesAsTabled) {
  const GoldenCase cases[] = {
      {"HeartBeat has no fields", [] { return Encode(pb::HeartBeat()); }, ""},
      {"required zero and empty text are written",
       [] {
         // 300 is cut into groups of seven bits, lowest first: 44 with the continuation bit is ac,
         // then 2 is 02. Setting serverid to 0 still marks it as present, which is why 18 00 is
         // written at the end.
         pb::MsgClientLoginCheckAccessTokenReq r;
         r.set_accountid(300);
         r.set_accesstoken("tk");
         r.set_serverid(0);
         return Encode(r);
       },
       "08 ac 02 12 02 74 6b 18 00"},
      {"negative int32 takes ten bytes",
       [] {
         pb::ClienttoGateServerVerifyRes r;
         r.set_errorcode(-1);
         return Encode(r);
       },
       "08 ff ff ff ff ff ff ff ff ff 01"},
      {"signed change of gold",
       [] {
         // An int32 is sign-extended to 64 bits before it is encoded. The lowest seven bits of -5
         // are 7b, or fb with the continuation bit; eight ff follow, and the last 01 carries the
         // 64th bit.
         pb::MsgGameServerToDBServerChangeGoldReq r;
         r.set_playerid(7);
         r.set_changegold(-5);
         return Encode(r);
       },
       "08 07 10 fb ff ff ff ff ff ff ff ff 01"},
      {"settings without a personal note",
       [] {
         // The length 0c covers six fields of two bytes. The keys jump from 28 (tag 5) to 38 (tag
         // 7) because tag 6 was not set, while the effect volume was set to 0 and so appears as 10
         // 00.
         pb::MsgSettingChangeReq r;
         pb::MsgSettingInfo* s = r.mutable_msgsettinginfo();
         s->set_musicvolume(50);
         s->set_effectvolume(0);
         s->set_showplayercnt(30);
         s->set_graphicsquality(2);
         s->set_isnotify(true);
         s->set_isshowotherplayerpet(true);
         return Encode(r);
       },
       "0a 0c 08 32 10 00 18 1e 20 02 28 01 38 01"},
      {"repeated nested record, one field per element",
       [] {
         // The list has no count on the wire: key 0a is repeated per element, with that element's
         // own length. The first takes 3 + 4 + 6 = 13 bytes (0d), the second 3 + 2 + 6 = 11 (0b),
         // since its empty text still costs a key and a zero length.
         pb::MsgBrocastSync r;
         pb::MsgBrocastInfo* a = r.add_brocastinfolist();
         a->set_brocastid("a");
         a->set_brocastinfo("hi");
         a->set_timestamp(1);
         a->set_isreapeat(false);
         a->set_type(2);
         pb::MsgBrocastInfo* b = r.add_brocastinfolist();
         b->set_brocastid("b");
         b->set_brocastinfo("");
         b->set_timestamp(0);
         b->set_isreapeat(true);
         b->set_type(0);
         return Encode(r);
       },
       "0a 0d 0a 01 61 12 02 68 69 18 01 20 00 28 02 0a 0b 0a 01 62 12 00 18 00 20 01 28 00"},
      {"field above 15 takes a two-byte key; unset optional texts are not written",
       [] {
         // Tags 1 to 12 fit a one-byte key. param8 has tag 20, so its key is 20 * 8 + 2 = 162,
         // which needs two varint bytes: a2 01.
         pb::MsgServerLogEventLogReq r;
         r.set_userid(0);
         r.set_serverid(0);
         r.set_username("");
         r.set_eventtime(0);
         r.set_playerlv(0);
         r.set_vip(0);
         r.set_fightpower(0);
         r.set_mapid(0);
         r.set_power(0);
         r.set_gold(0);
         r.set_diamond(0);
         r.set_eventtype(0);
         r.set_param8("x");
         return Encode(r);
       },
       "08 00 10 00 1a 00 20 00 28 00 30 00 38 00 40 00 48 00 50 00 58 00 60 00 a2 01 01 78"},
      {"floats travel as four little-endian bytes",
       [] {
         // 1.5f has the bit pattern 3fc00000, sent lowest byte first as 00 00 c0 3f. With two
         // varint fields and three floats of key plus four bytes, the nested length is 2 + 2 + 15
         // = 19, or 13 in hex.
         pb::MsgSoftSoilObjectSync r;
         pb::MsgSoftSoilObject* o = r.mutable_softsoilobject();
         o->set_id(5);
         o->set_cfgid(9);
         o->set_x(1.5f);
         o->set_y(-3.25f);
         o->set_z(0.0f);
         return Encode(r);
       },
       "0a 13 08 05 10 09 1d 00 00 c0 3f 25 00 00 50 c0 2d 00 00 00 00"},
      {"rename refused with -1",
       [] {
         pb::MsgPlayerChangeNameRes r;
         r.set_errorcode(-1);
         r.set_rolename("Ann");
         return Encode(r);
       },
       "08 ff ff ff ff ff ff ff ff ff 01 12 03 41 6e 6e"},
      {"experience above 32 bits",
       [] {
         // 4294967297 is 2^32 + 1. The first group holds 1 (81), three empty groups follow, and 10
         // in the fifth group stands for 16 * 2^28 = 2^32.
         pb::PlayerBaseInfoSync r;
         r.set_level(3);
         r.set_exp(4294967297ull);
         return Encode(r);
       },
       "08 03 10 81 80 80 80 10"},
      {"a present nested record with nothing to write",
       [] {
         pb::MsgSoftSoilObjectSync r;
         // Calling the mutable accessor is enough to make the nested record present, so its key
         // and a zero length are written although no field in it was set.
         r.mutable_softsoilobject();
         return Encode(r);
       },
       "0a 00"},
      {"speed update",
       [] {
         pb::UpdateSpeedSync r;
         r.set_objecttype(1);
         r.set_objid(300);
         r.set_speed(2.0f);
         return Encode(r);
       },
       "08 01 10 ac 02 1d 00 00 00 40"},
      {"repeated uint32 is never packed",
       [] {
         // The key 38 is repeated for each number, and the duplicate 3 is kept. A packed list
         // would instead be one block, 3a 03 03 03 07, so turning packing on in the protocol file
         // changes these bytes.
         pb::MsgCommonMsgReq r;
         r.set_type(4);
         r.add_repeatedvalue2(3);
         r.add_repeatedvalue2(3);
         r.add_repeatedvalue2(7);
         return Encode(r);
       },
       "08 04 38 03 38 03 38 07"},
      {"pet teams with uint64 ids, one with an empty team",
       [] {
         // 2^40 needs five continuation groups (35 bits) and then 20, because 32 * 2^35 = 2^40.
         // The second team has no ids, so nothing but its type is written for it: 08 0d, two bytes
         // long.
         pb::MsgCommonPetTeamInfoSync r;
         pb::MsgCommonPetTeamInfo* a = r.add_petteaminfo();
         a->set_petteamtype(pb::eCPTC_ConsortiaBoss);
         a->add_petteamids(10);
         a->add_petteamids(1ull << 40);
         r.add_petteaminfo()->set_petteamtype(pb::eCPTC_ConsortiaPvp);
         return Encode(r);
       },
       "0a 0b 08 00 10 0a 10 80 80 80 80 80 20 0a 02 08 0d"},
      {"fractional value",
       [] {
         pb::MsgFloatValueInfoSync r;
         pb::MsgFloatValueInfo* v = r.add_valueinfo();
         v->set_valuekey(pb::eFVT_ShinyPetComePayNumber);
         v->set_valuenumber(0.5f);
         return Encode(r);
       },
       "0a 07 08 01 15 00 00 00 3f"},
      {"function tokens",
       [] {
         // The byte 10 appears twice as a key with different meanings: inside the four-byte nested
         // record it is isopen, after it the outer ischange. The length 04 is what separates the
         // two. isopen is a number here, so 2 is kept as 2.
         pb::FunctionTokenSync r;
         pb::FunctionTokenInfo* t = r.add_functiontokens();
         t->set_functype(pb::eFTT_PetUI);
         t->set_isopen(2);
         r.set_ischange(false);
         return Encode(r);
       },
       "0a 04 08 01 10 02 10 00"},
      {"pet lock request names a position only",
       [] {
         pb::MsgPetLockReq r;
         r.mutable_petposinfo()->set_container(2);
         r.mutable_petposinfo()->set_posindex(7);
         return Encode(r);
       },
       "0a 04 08 02 10 07"},
      {"pet rename request",
       [] {
         pb::MsgPetChangeNameReq r;
         r.mutable_petposinfo()->set_container(1);
         r.mutable_petposinfo()->set_posindex(1);
         r.set_changename("Sparky");
         return Encode(r);
       },
       "0a 04 08 01 10 01 12 06 53 70 61 72 6b 79"},
      {"follow request with a pet id above 24 bits",
       [] {
         pb::MsgFollowPetInfoChangePetReq r;
         r.set_petid((1ull << 24) | 1);
         return Encode(r);
       },
       "08 81 80 80 08"},
      {"pet reset preview: position, price, an item row, gold",
       [] {
         // The item id 70101 becomes d5 a3 04: 85 + 35 * 128 + 4 * 16384. The gold has key 28, tag
         // 5, so tag 4 is left out without a gap marker.
         pb::MsgPetResetInfoRes r;
         r.mutable_petposinfo()->set_container(1);
         r.mutable_petposinfo()->set_posindex(2);
         r.set_costdiamond(100);
         pb::MsgPetResetItemInfo* item = r.add_iteminfo();
         item->set_itemid(70101);
         item->set_itemnumber(5);
         r.set_getgold(500);
         return Encode(r);
       },
       "0a 04 08 01 10 02 10 64 1a 06 08 d5 a3 04 10 05 28 f4 03"},
  };
  proto_test::ExpectGolden(cases);
  // These message numbers are checked while compiling, so a changed number stops the build rather
  // than failing a test at run time.
  static_assert(MSG_PET_LOCK_REQ == 107313 && MSG_PET_CHANGENAME_REQ == 107320 && MSG_FOLLOWPET_CHANGEPET_REQ == 190001);
  static_assert(MSG_PET_RESETINFO_REQ == 107800 && MSG_PET_RESETINFO_RES == 107801 && MSG_PET_RESET_REQ == 107802 &&
                MSG_PET_RESET_RES == 107803);
}

TEST(RecordGolden, EmptyBodyGivesInitialValues) {
  // An empty body is a valid encoding with no field present. Getters then return the declared
  // default, and repeated fields have size 0.
  EXPECT_EQ(Decode<pb::HeartBeat>("").ByteSizeLong(), 0u);

  const auto common = Decode<pb::MsgCommonMsgReq>("");
  EXPECT_EQ(common.type(), 0u);
  EXPECT_EQ(common.param4(), 0u);
  EXPECT_EQ(common.repeatedvalue1_size(), 0);
  EXPECT_EQ(common.repeatedvalue4_size(), 0);

  const auto sync = Decode<pb::MsgBrocastSync>("");
  EXPECT_EQ(sync.brocastinfolist_size(), 0);
}

TEST(RecordGolden, AbsentOptionalsReadAsTheirDefaults) {
  // Fields 1 to 4 only: the display switches are missing.
  const auto settings = Decode<pb::MsgSettingInfo>(Hex("08 32 10 00 18 1e 20 02 28 01"));
  // The bytes stop at tag 5 (28 01), whereas the encoding test writes isshowotherplayerpet at tag
  // 7. The switch therefore reads as its default, false.
  EXPECT_FALSE(settings.isshowotherplayerpet());
  EXPECT_FALSE(settings.isplaybikesound());
  EXPECT_EQ(settings.personalnote(), "");

  const auto level = Decode<pb::MsgPlayerChangeLvSync>(Hex("08 01 10 02 18 03 20 04"));
  EXPECT_EQ(level.tolv(), 2u);
  EXPECT_EQ(level.fromfatigue(), 0u);
  EXPECT_EQ(level.tofatigue(), 0u);

  const auto login = Decode<pb::MsgClientLoginSuccessSync>(Hex("08 01 12 01 74 18 02 20 03"));
  EXPECT_EQ(login.accesstoken(), "t");
  // A getter returns the same empty text for an absent field and for one sent empty. The has_ call
  // is what tells the two cases apart.
  EXPECT_FALSE(login.has_webaccountid());
  EXPECT_EQ(login.webaccountid(), "");

  pb::MsgProxyPlayerInfoRes info;
  EXPECT_EQ(info.consortianame(), "");
  EXPECT_FALSE(info.ishavegoodmonthcard());
  EXPECT_EQ(info.teampetinfos_size(), 0);
}

TEST(RecordGolden, ProxyPlayerCarriesSpeedBeforeThePosition) {
  // Tags 6 to 9 hold 1.0, 2.0, 4.0, 5.0; no follow pet (tag 13).
  const std::string proxy = Hex("35 00 00 80 3f 3d 00 00 00 40 45 00 00 80 40 4d 00 00 a0 40");
  // Key 35 is tag 6 with the four-byte wire type, and 3d, 45 and 4d are tags 7 to 9. The four
  // values all differ, so reading speed and a coordinate in swapped order cannot pass.
  const auto object = Decode<pb::ProxyPlayerObject>(proxy);
  EXPECT_EQ(object.speed(), 1.0f);
  EXPECT_EQ(object.x(), 2.0f);
  EXPECT_EQ(object.y(), 4.0f);
  EXPECT_EQ(object.z(), 5.0f);
  EXPECT_FALSE(object.has_followpetinfo());

  // Bytes of further fields may simply be appended to an encoded record. Key 6a is tag 13 with a
  // length, and its two bytes 08 09 set petid to 9.
  const auto withPet = Decode<pb::ProxyPlayerObject>(proxy + Hex("6a 02 08 09"));
  ASSERT_TRUE(withPet.has_followpetinfo());
  EXPECT_EQ(withPet.followpetinfo().petid(), 9u);

  // The own player's record puts the position at tags 8 to 10 and the speed at 11.
  const auto self = Decode<pb::PlayerSelfInfoSync>(Hex("45 00 00 00 40 4d 00 00 80 40 55 00 00 a0 40 5d 00 00 80 3f"));
  EXPECT_EQ(self.x(), 2.0f);
  EXPECT_EQ(self.y(), 4.0f);
  EXPECT_EQ(self.z(), 5.0f);
  EXPECT_EQ(self.speed(), 1.0f);
}

TEST(RecordGolden, DecodesIntegerEdges) {
  EXPECT_EQ(Decode<pb::ClienttoGateServerVerifyRes>(Hex("08 ff ff ff ff ff ff ff ff ff 01")).errorcode(), -1);
  EXPECT_EQ(Decode<pb::MsgSetRoleNameRes>(Hex("08 01")).errorcode(), 1);
  // A bool travels as a varint, and a nonzero number reads as true, so 2 counts as true just like
  // 1.
  EXPECT_TRUE(Decode<pb::MsgChannelInfo>(Hex("18 02")).iscanlogin());
  EXPECT_EQ(Decode<pb::PlayerBaseInfoSync>(Hex("10 81 80 80 80 10")).exp(), 4294967297ull);
}

TEST(RecordGolden, UndeclaredFieldIsKeptThroughARoundTrip) {
  // Tag 10 is not declared by the reward push.
  const std::string body = Hex("08 01 50 05");
  // Key 50 is tag 10 with a varint, here 5. The parser keeps it among the unknown fields, and
  // encoding writes those after the known ones, so the same four bytes come back.
  const auto reward = Decode<pb::MsgCommonRewardInfoSync>(body);
  EXPECT_EQ(reward.showtype(), pb::eRSUIT_RewardUI);
  EXPECT_EQ(reward.GetReflection()->GetUnknownFields(reward).field_count(), 1);
  EXPECT_EQ(ToHex(Encode(reward)), ToHex(body));

  // A field-less push with unexpected content still decodes.
  const auto info = Decode<pb::MsgLoginServerInfoSync>(Hex("08 07 12 01 61"));
  EXPECT_EQ(ToHex(Encode(info)), "08 07 12 01 61");
}

// The bodies fail in different ways: a key with no value, a length of 5 with two bytes left, and a
// varint of eleven bytes where ten is the limit. Parsing uses the partial form, which does not ask
// for required fields, so it is the broken encoding that causes the refusal.
TEST(RecordGolden, MalformedBodyYieldsNoRecord) {
  const std::string bodies[] = {Hex("08"), Hex("0a 05 08 01"), Hex("08 ff ff ff ff ff ff ff ff ff ff 01")};
  for (const std::string& body : bodies) {
    pb::MsgSettingSync record;
    EXPECT_FALSE(record.ParsePartialFromString(body)) << ToHex(body);
  }
}

TEST(RecordGolden, EnumerationValues) {
  struct Case {
    int actual;
    int expected;
  };
  // The end markers do not follow one pattern. eCPTC_Cnt, eVT_Cnt and eFTT_Cnt lie one above the
  // last value listed before them, but eST_CNT equals eST_Socks and eCSD_Cnt equals
  // eCSD_LendaryPet. A loop running below the marker covers the last value in the first group and
  // skips it in the second.
  const Case cases[] = {
      {pb::LoginVersionError_Unknown, 5},
      {pb::eSC_MaxShowPlayer, 30},
      {pb::eSC_PersonalNote, 64},
      {pb::ePST_RoleFemale, 2},
      {pb::eST_Socks, 11},
      {pb::eST_CNT, 11},
      {pb::eST_Individual, 12},
      {pb::CrossServer, 2},
      {pb::eRSUIT_RewardFlyUI, 2},
      {pb::eCPTC_ConsortiaPvp, 13},
      {pb::eCPTC_Cnt, 14},
      {pb::eCSD_LendaryPet, 7},
      {pb::eCSD_Cnt, 7},
      {pb::eVT_PetBagCapacity, 2},
      {pb::eVT_ShinyPetComeGetRwdType, 60},
      {pb::eVT_CultivateShare_UnlockPosCount, 84},
      {pb::eVT_Cnt, 85},
      {pb::eFVT_Cnt, 2},
      {pb::eSVT_Share, 1},
      {pb::eFTT_OnlineTime, 70},
      {pb::eFTT_AtyGiftBag, 82},
      {pb::eFTT_Cnt, 83},
  };
  for (size_t i = 0; i < std::size(cases); ++i) EXPECT_EQ(cases[i].actual, cases[i].expected) << "case " << i;
}

}  // namespace
