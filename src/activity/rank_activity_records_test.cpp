// The wire form of the rank, hunting, open-server and gift-bag activity records: optional fields
// that parse to their defaults when absent, empty bodies, unpacked repeated ids and a float field.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "net/protocol_tools.h"
#include "proto/hunting_activity.pb.h"
#include "proto/msg_types.h"
#include "proto/open_serv.pb.h"
#include "proto/rank_activity.pb.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

template <class R>
R Parse(const Bytes& bytes) {
  auto back = ProtocolTools::ParseFrom<R>(ProtocolTools::MakeFrame(MSG_UNKNOWN, bytes));
  EXPECT_TRUE(back.has_value());
  return back.value_or(R());
}

template <class R>
R RoundTrip(const R& record) {
  return Parse<R>(ProtocolTools::Encode(record));
}

TEST(RankActivityRecordsTest, AbsentOptionalFieldsReadAsTheirDefaults) {
  pb::MsgOpenRankAtyPlayerItem player;
  player.set_playerid(7);
  player.set_playername("Ria");
  player.set_playerhead(3);
  player.set_playerlv(12);
  player.set_roletype(1);
  const pb::MsgOpenRankAtyPlayerItem got = RoundTrip(player);
  EXPECT_FALSE(got.has_consortianame());
  EXPECT_EQ(got.consortianame(), "");
  EXPECT_EQ(got.petcfgid(), 0u);
  EXPECT_EQ(got.petname(), "");
  EXPECT_EQ(got.playername(), "Ria");

  pb::MsgOpenRankAtyServerRwdPlayerItem reward;
  reward.set_cfgid(4);
  const pb::MsgOpenRankAtyServerRwdPlayerItem rwd = RoundTrip(reward);
  EXPECT_FALSE(rwd.has_playeritem());
  EXPECT_EQ(rwd.valuenumber(), 0u);
  EXPECT_EQ(rwd.cfgid(), 4u);

  // id 5, bought twice, no end time on the wire.
  const pb::MsgAtyGiftBagInfo bag = Parse<pb::MsgAtyGiftBagInfo>({0x08, 0x05, 0x10, 0x02});
  EXPECT_FALSE(bag.has_endtimestamp());
  EXPECT_EQ(bag.endtimestamp(), 0u);
  pb::MsgAtyGiftBagInfo zero = bag;
  zero.set_endtimestamp(0);
  // A 0 set by hand is the default and stays off the wire; the required fields still go out.
  EXPECT_EQ(ProtocolTools::Encode(zero), (Bytes{0x08, 0x05, 0x10, 0x02}));
}

TEST(RankActivityRecordsTest, FieldlessRecordsAndEmptyListsAreEmptyBodies) {
  EXPECT_TRUE(ProtocolTools::Encode(pb::MsgAtyCatchPetRankReq()).empty());
  EXPECT_TRUE(ProtocolTools::Encode(pb::MsgAtyHuntingAttendCampReq()).empty());
  EXPECT_TRUE(ProtocolTools::Encode(pb::MsgAtyHuntingRedPocketListReq()).empty());
  EXPECT_TRUE(ProtocolTools::Encode(pb::MsgOpenGameADSync()).empty());
  EXPECT_EQ(Parse<pb::MsgOpenGameADSync>({}).adinfos_size(), 0);
  EXPECT_EQ(Parse<pb::MsgAtyHuntingGetIdleRwdRes>({}).ByteSizeLong(), 0u);
}

TEST(RankActivityRecordsTest, RepeatedPetIdsGoOutOneTagEach) {
  pb::MsgAtyCatchPetExchangeReq req;
  req.set_phase(1);
  for (std::uint64_t id : {3u, 300u, 4u}) req.add_petid(id);
  // phase 1, then tag 2 as a varint three times (300 takes two bytes).
  EXPECT_EQ(ProtocolTools::Encode(req), (Bytes{0x08, 0x01, 0x10, 0x03, 0x10, 0xAC, 0x02, 0x10, 0x04}));
  const pb::MsgAtyCatchPetExchangeReq back = RoundTrip(req);
  ASSERT_EQ(back.petid_size(), 3);
  EXPECT_EQ(back.petid(1), 300u);
}

TEST(RankActivityRecordsTest, TheHuntingRecordsKeepAFractionAndA32BitPlayerId) {
  pb::MsgAtyHuntingRedPocketInfoSync sync;
  sync.set_chargenumber(6.5f);
  sync.set_todaygetnumber(1);
  EXPECT_EQ(RoundTrip(sync).chargenumber(), 6.5f);

  pb::MsgAtyHuntingPlayerRankItem item;
  item.set_rankindex(1);
  item.set_headimage(1);
  item.set_name("Ria");
  item.set_point(9);
  item.set_serverid(1);
  item.set_playerid(4294967295u);
  item.set_camptype(2);
  EXPECT_EQ(RoundTrip(item).playerid(), 4294967295u);
}

}  // namespace
