// The scene pet and fishing records' wire form, written out by hand from the field tables.
#include <gtest/gtest.h>

#include <string>

#include "proto/scene_pet.pb.h"

namespace {

// Pins the wire form of the scene pet and fishing messages by comparing what protobuf serializes
// with byte lists written by hand. The tests fill a message through its setters, serialize it and
// compare, and some also parse the bytes back to check the values read. Expected strings come from
// this helper, which narrows each number to one char, so entries must fit in 0 to 255; zero bytes
// are kept because they are pushed one by one. The tests share no messages, so they can run in any
// order.
std::string Bytes(std::initializer_list<unsigned> b) {
  std::string s;
  for (unsigned c : b) s.push_back(static_cast<char>(c));
  return s;
}

TEST(ScenePetRecordsTest, TheRecordCarriesItsSpeciesAsAFloatAndLeavesAnEmptyLineOut) {
  pb::MsgScenePetObjectSync sync;
  pb::MsgScenePetObject& pet = *sync.mutable_scenepetobject();
  pet.set_id(3);
  pet.set_scenepetid(2);
  pet.set_petcfgid(25.0f);
  pet.set_x(1.0f);
  // A field that was set is written even at zero, so y still takes its tag and four zero bytes in
  // the expected record.
  pet.set_y(0.0f);
  pet.set_z(-2.0f);
  pet.set_rotationy(90.0f);
  pet.set_scale(1.0f);
  // A tag byte is the field number shifted left by three, plus the wire type: field 3 as fixed 32
  // gives 3 * 8 + 5 = 29, or 0x1d. Floats follow low byte first, so 25.0, which is 0x41c80000,
  // reads 00 00 c8 41.
  const std::string record = Bytes({0x08, 0x03,                    // 1 id
                                    0x10, 0x02,                    // 2 scenePetId
                                    0x1d, 0x00, 0x00, 0xc8, 0x41,  // 3 petCfgId 25.0 (fixed 32)
                                    0x25, 0x00, 0x00, 0x80, 0x3f,  // 4 x
                                    0x2d, 0x00, 0x00, 0x00, 0x00,  // 5 y
                                    0x35, 0x00, 0x00, 0x00, 0xc0,  // 6 z
                                    0x3d, 0x00, 0x00, 0xb4, 0x42,  // 7 rotationY
                                    0x45, 0x00, 0x00, 0x80, 0x3f}); // 8 scale
  // The outer message holds the record as field 1, length-delimited, hence 0x0a. The record is 2 +
  // 2 + 6 * 5 = 34 bytes; a length fits this single byte only while it stays below 128.
  const std::string wire = Bytes({0x0a, static_cast<unsigned>(record.size())}) + record;
  EXPECT_EQ(sync.SerializeAsString(), wire);
  pb::MsgScenePetObjectSync read;
  ASSERT_TRUE(read.ParseFromString(wire));
  EXPECT_EQ(read.scenepetobject().talkcontent(), "");
  EXPECT_EQ(static_cast<int>(read.scenepetobject().petcfgid()), 25);
  pet.set_talkcontent("Hi");
  // Field 9 has the highest number and is written last, so the old record stays a prefix and only
  // tag 0x4a, length 2 and the text are added.
  EXPECT_EQ(pet.SerializeAsString(), record + Bytes({0x4a, 0x02, 'H', 'i'}));
}

TEST(ScenePetRecordsTest, StatusTalkFightStateAndCommandBodies) {
  struct Case {
    const char* name;
    std::string wire;
    std::string expected;
  };
  pb::MsgScenePetStatusSync status;
  status.set_objid(5);
  status.set_isvisible(true);
  pb::MsgScenePetTalkReq talk;
  talk.set_objid(5);
  pb::MsgScenePetTalkRes talkRes;
  talkRes.set_objid(5);
  talkRes.add_sysflag(1);
  // 300 needs two varint bytes: the low seven bits are 44, sent with the continue bit as 0xac,
  // then 300 >> 7 = 2.
  talkRes.add_sysflag(300);
  pb::MsgScenePetFightStateReq stateReq;
  stateReq.set_objid(5);
  pb::MsgScenePetFightStateRes stateRes;
  stateRes.set_objid(5);
  // An explicit false still counts as set, which is why the expected body ends in 0x10 0x00.
  stateRes.set_isfightstate(false);
  pb::MsgScenePetSelectCommandReq command;
  command.set_scenepetid(5);
  command.set_commandtype(1);
  command.set_param1(0);
  command.set_param2(0);
  pb::MsgScenePetSelectCommandRes commandRes;
  commandRes.set_scenepetid(5);
  commandRes.set_commandtype(1);
  commandRes.set_param1(0);
  commandRes.set_param2(0);
  commandRes.set_errorcode(7);
  const Case cases[] = {
      {"status", status.SerializeAsString(), Bytes({0x08, 0x05, 0x10, 0x01})},
      {"talk", talk.SerializeAsString(), Bytes({0x08, 0x05})},
      // Repeated and unpacked: one tagged element per value.
      {"talk answer", talkRes.SerializeAsString(), Bytes({0x08, 0x05, 0x10, 0x01, 0x10, 0xac, 0x02})},
      {"fight state request", stateReq.SerializeAsString(), Bytes({0x08, 0x05})},
      {"fight state", stateRes.SerializeAsString(), Bytes({0x08, 0x05, 0x10, 0x00})},
      {"command", command.SerializeAsString(), Bytes({0x08, 0x05, 0x10, 0x01, 0x18, 0x00, 0x20, 0x00})},
      {"command answer", commandRes.SerializeAsString(), Bytes({0x08, 0x05, 0x10, 0x01, 0x18, 0x00, 0x20, 0x00, 0x28, 0x07})},
  };
  for (const Case& c : cases) EXPECT_EQ(c.wire, c.expected) << c.name;
  pb::MsgScenePetSelectCommandRes read;
  // Index 6 is the "command answer" row, so a case inserted before it in the table must move this
  // index too.
  ASSERT_TRUE(read.ParseFromString(cases[6].expected));
  EXPECT_EQ(read.errorcode(), 7u);
  // A body missing a required field is refused.
  EXPECT_FALSE(read.ParseFromString(Bytes({0x08, 0x05})));
}

TEST(ScenePetRecordsTest, FishingBodiesAndTheirDefaults) {
  pb::MsgSceneFishReq req;
  req.set_fishcfgid(1001);
  // 1001 splits into 0x69 with the continue bit, 0xe9, and 1001 >> 7 = 7.
  EXPECT_EQ(req.SerializeAsString(), Bytes({0x08, 0xe9, 0x07}));
  pb::MsgSceneFishRes res;
  ASSERT_TRUE(res.ParseFromString(Bytes({0x08, 0xe9, 0x07})));
  EXPECT_EQ(res.fishcfgid(), 1001u);
  EXPECT_EQ(pb::MsgSceneFishHookSync().SerializeAsString(), "");
  EXPECT_EQ(pb::MsgSceneFishTimePassedSync().SerializeAsString(), "");
  EXPECT_EQ(pb::MsgSceneFishActionReq().SerializeAsString(), "");
  pb::MsgSceneFishActionRes action;
  // Empty input parses because no field of this message is required; the getters then give their
  // defaults.
  ASSERT_TRUE(action.ParseFromString(""));
  EXPECT_FALSE(action.isnothing());
  EXPECT_FALSE(action.isfight());
  EXPECT_EQ(action.itemid(), 0u);
  action.set_isnothing(true);
  action.set_itemid(600001);
  pb::MsgSceneFishActionRes again;
  ASSERT_TRUE(again.ParseFromString(action.SerializeAsString()));
  EXPECT_TRUE(again.isnothing());
  EXPECT_EQ(again.itemid(), 600001u);
}

}  // namespace
