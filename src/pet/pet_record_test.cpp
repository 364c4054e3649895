/*
 * Pins the bytes that the pet messages are written as, and the equality and hash values of
 * PetContainerPos. The message cases run one path: fill a message, encode it, compare or search
 * the raw bytes, then parse those bytes again, mostly through a frame, and look at the fields that
 * come back. The expected bytes are written by hand instead of taken from a second encode, so a
 * changed tag or wire type fails here even when writer and reader still agree with each other.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <vector>

#include "net/protocol_tools.h"
#include "pet/manager/pet_container_pos.h"
#include "proto/pet.pb.h"

namespace {

// Key byte of a field: tag << 3 | wire type.
constexpr std::uint8_t Key(int tag, int wire) { return static_cast<std::uint8_t>(tag << 3 | wire); }

TEST(PetRecord, BoolListsGoOutOneKeyAndOneVarintPerElement) {
  pb::MsgPetInfo pet;
  pet.add_intimacyattrlock(true);
  pet.add_intimacyattrlock(false);
  pet.add_individuallock(true);
  const std::vector<std::uint8_t> body = ProtocolTools::Encode(pet);
  // Tag 28 and 33 take two key bytes: varint of (tag << 3).
  const std::vector<std::uint8_t> lock28 = {0xE0, 0x01, 0x01, 0xE0, 0x01, 0x00};
  // 28 << 3 is 224: its low seven bits with the continuation bit give 0xE0, the rest gives 0x01.
  // 33 << 3 is 264, which gives 0x88 and 0x02. Key() makes one byte, so it serves tags up to 15
  // and can't build these.
  const std::vector<std::uint8_t> lock33 = {0x88, 0x02, 0x01};
  EXPECT_NE(std::search(body.begin(), body.end(), lock28.begin(), lock28.end()), body.end());
  EXPECT_NE(std::search(body.begin(), body.end(), lock33.begin(), lock33.end()), body.end());
  const auto back = ProtocolTools::ParseFrom<pb::MsgPetInfo>(ProtocolTools::MakeFrame(107317, body));
  ASSERT_TRUE(back.has_value());
  ASSERT_EQ(back->intimacyattrlock_size(), 2);
  EXPECT_FALSE(back->intimacyattrlock(1));
}

TEST(PetRecord, OptionalLeftAtItsDefaultIsNotWrittenAndReadsBackAsZero) {
  pb::MsgPetExtraAttrSystem system;
  system.set_extraattrtype(1);
  system.set_param1(3);
  system.set_param2(0);
  // param2 was set to 0 and yet adds no bytes, so the body is just 08 01 10 03.
  EXPECT_EQ(ProtocolTools::Encode(system), (std::vector<std::uint8_t>{Key(1, 0), 1, Key(2, 0), 3}));
  pb::MsgPetExtraAttrSystem back;
  const auto body = ProtocolTools::Encode(system);
  ASSERT_TRUE(back.ParseFromArray(body.data(), static_cast<int>(body.size())));
  EXPECT_EQ(back.param2(), 0u);
}

TEST(PetRecord, EmptyBodiesEncodeToNothing) {
  EXPECT_TRUE(ProtocolTools::Encode(pb::MsgPetBagUnlockReq()).empty());
  EXPECT_TRUE(ProtocolTools::Encode(pb::MsgPetBagUnlockRes()).empty());
  EXPECT_TRUE(ProtocolTools::Encode(pb::MsgPetTeamDeathReviveAllPet()).empty());
  const auto frame = ProtocolTools::MakeFrame(107319, {});
  // An empty body is a valid message; has_value() tells it from a failed parse.
  EXPECT_TRUE(ProtocolTools::ParseFrom<pb::MsgPetBagUnlockRes>(frame).has_value());
}

TEST(PetRecord, UnknownFieldsSurviveAParseAndAWriteBack) {
  pb::MsgPetInfo pet;
  pet.set_petobjid(77);
  std::vector<std::uint8_t> body = ProtocolTools::Encode(pet);
  // Field 90 (varint 5), unknown to this client.
  const std::vector<std::uint8_t> unknown = {0xD0, 0x05, 0x05};
  // 90 << 3 is 720, which is written as 0xD0 0x05. Protobuf accepts fields in any order, so
  // appending a whole field keeps the body valid.
  body.insert(body.end(), unknown.begin(), unknown.end());
  const auto parsed = ProtocolTools::ParseFrom<pb::MsgPetInfo>(ProtocolTools::MakeFrame(107317, body));
  ASSERT_TRUE(parsed.has_value());
  EXPECT_EQ(parsed->petobjid(), 77u);
  const auto again = ProtocolTools::Encode(*parsed);
  EXPECT_NE(std::search(again.begin(), again.end(), unknown.begin(), unknown.end()), again.end());

  // A batch release response with a tag 1 it does not declare keeps it as outside data.
  const auto res = ProtocolTools::ParseFrom<pb::MsgPetBatchReleaseRes>(
      ProtocolTools::MakeFrame(107316, std::vector<std::uint8_t>{Key(1, 0), 9, Key(2, 0), 4, Key(2, 0), 5}));
  ASSERT_TRUE(res.has_value());
  // The two varints under tag 2 become two list elements, while the 9 under tag 1 lands in the
  // unknown fields.
  EXPECT_EQ(res->getitemid_size(), 2);
  EXPECT_FALSE(res->unknown_fields().empty());
}

TEST(PetContainerPos, EqualityAndTheWrappingHash) {
  EXPECT_EQ(PetContainerPos(ePCT_TeamContainer, 3), PetContainerPos(ePCT_TeamContainer, 3));
  EXPECT_FALSE(PetContainerPos(ePCT_TeamContainer, 3) == PetContainerPos(ePCT_BagContainer, 3));
  // The expected values fit 22103 plus 31 for the team or 62 for the bag, plus the position: 22103
  // + 31 + 3 = 22137.
  EXPECT_EQ(PetContainerPos(ePCT_TeamContainer, 3).GetHashCode(), 22137u);
  EXPECT_EQ(PetContainerPos().GetHashCode(), 22103u);
  // In 32 bits, adding 0xFFFFFFFF is the same as subtracting 1, so the sum wraps to 22164.
  EXPECT_EQ(PetContainerPos(ePCT_BagContainer, 0xFFFFFFFFu).GetHashCode(), 62u + 22103u - 1u);
  EXPECT_EQ(std::hash<PetContainerPos>()(PetContainerPos(ePCT_TeamContainer, 3)), 22137u);
}

}  // namespace
