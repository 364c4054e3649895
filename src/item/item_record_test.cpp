/*
 * Pins item messages to exact wire bytes and checks what a parse gives back. Requests are encoded
 * and compared with hand-built byte lists; pushes and replies make a round trip through Encode,
 * MakeFrame and ParseFrom. A changed field number, type or presence rule shows up here as a byte
 * difference.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "net/protocol_tools.h"
#include "proto/item.pb.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

// Yields a whole protobuf key only for tags up to 15: Key(4, 0) is 0x20, but tag 16 would give
// 128, which the wire format spreads over two bytes.
constexpr std::uint8_t Key(int tag, int wire) { return static_cast<std::uint8_t>(tag << 3 | wire); }

TEST(ItemRecord, UseRequestWritesItsParamsOnlyWhenSet) {
  pb::MsgUseItemReq req;
  req.set_itemid(70101);  // 0xD5 0xA3 0x04
  req.set_itemnumber(1);
  req.set_param1(1);
  req.set_param2(2);
  // Set to 0 yet absent from the expected bytes, which end with param2: this request leaves a zero
  // param out.
  req.set_param3(0);
  EXPECT_EQ(ProtocolTools::Encode(req),
            (Bytes{Key(1, 0), 0xD5, 0xA3, 0x04, Key(2, 0), 1, Key(3, 0), 1, Key(4, 0), 2}));
}

TEST(ItemRecord, HoldRequestCarriesTheSlotKind) {
  struct Case {
    std::uint32_t item;
    std::uint32_t wear;
    Bytes itemVarint;
  };
  const Case cases[] = {
      {500001, 2, {0xA1, 0xC2, 0x1E}},  // a berry
      {400002, 1, {0x82, 0xB5, 0x18}},  // an ordinary held item
  };
  for (const Case& c : cases) {
    pb::MsgCarryItemReq req;
    req.set_itemid(c.item);
    req.set_param1(1);
    req.set_param2(0);
    req.set_wearitemtype(c.wear);
    Bytes want{Key(1, 0)};
    want.insert(want.end(), c.itemVarint.begin(), c.itemVarint.end());
    // Required numbers go out even at 0.
    const Bytes rest{Key(2, 0), 1, Key(3, 0), 0, Key(4, 0), static_cast<std::uint8_t>(c.wear)};
    want.insert(want.end(), rest.begin(), rest.end());
    EXPECT_EQ(ProtocolTools::Encode(req), want) << c.item;
  }
}

TEST(ItemRecord, NegativeHitPointChangeIsATenByteVarint) {
  pb::MsgItemChangeHpInfo hp;
  hp.set_petobjid(5);
  hp.set_changehpvalue(-1);
  // A negative number is sign-extended to 64 bits first: nine 0xFF bytes carry 63 one bits and the
  // closing 0x01 carries the last.
  const Bytes want{Key(1, 0), 5, Key(2, 0), 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x01};
  const Bytes body = ProtocolTools::Encode(hp);
  EXPECT_EQ(body, want);
  const auto back = ProtocolTools::ParseFrom<pb::MsgItemChangeHpInfo>(ProtocolTools::MakeFrame(0, body));
  ASSERT_TRUE(back.has_value());
  EXPECT_EQ(back->changehpvalue(), -1);
}

TEST(ItemRecord, EmptyPushIsValid) {
  EXPECT_TRUE(ProtocolTools::Encode(pb::MsgItemSync()).empty());
  // A zero-length body has to parse into a message with no items; an empty optional would mean
  // failure.
  const auto back = ProtocolTools::ParseFrom<pb::MsgItemSync>(ProtocolTools::MakeFrame(108000, {}));
  ASSERT_TRUE(back.has_value());
  EXPECT_EQ(back->iteminfo_size(), 0);
}

TEST(ItemRecord, UseResultWithoutPerKindRecordHoldsOnlyTheItem) {
  pb::MsgUseItemRes res;
  res.set_issuccess(true);
  res.set_itemid(600001);
  res.set_itemnumber(1);
  res.mutable_itemuseresult()->set_itemid(600001);
  const auto back = ProtocolTools::ParseFrom<pb::MsgUseItemRes>(ProtocolTools::MakeFrame(108002, ProtocolTools::Encode(res)));
  ASSERT_TRUE(back.has_value());
  ASSERT_TRUE(back->has_itemuseresult());
  const pb::MsgItemUseResult& r = back->itemuseresult();
  EXPECT_EQ(r.itemid(), 600001u);
  EXPECT_FALSE(r.has_addexpinfo());
  EXPECT_FALSE(r.has_petaddlvinfo());
  EXPECT_EQ(r.giftbaginfo_size(), 0);
  EXPECT_EQ(ProtocolTools::Encode(r), (Bytes{Key(1, 0), 0xC1, 0xCF, 0x24}));
}

TEST(ItemRecord, UnknownFieldsSurviveAParseAndAWriteBack) {
  pb::MsgItemInfo info;
  info.set_guid("g1");
  info.set_itemid(3);
  info.set_overlap(4);
  Bytes body = ProtocolTools::Encode(info);
  const Bytes unknown = {0xD0, 0x05, 0x07};  // field 90, varint 7
  // Encoding writes known fields first and kept unknown ones after them, so these bytes must go
  // last for the final comparison to hold.
  body.insert(body.end(), unknown.begin(), unknown.end());
  const auto back = ProtocolTools::ParseFrom<pb::MsgItemInfo>(ProtocolTools::MakeFrame(108000, body));
  ASSERT_TRUE(back.has_value());
  EXPECT_EQ(back->overlap(), 4u);
  EXPECT_EQ(ProtocolTools::Encode(*back), body);
}

}  // namespace
