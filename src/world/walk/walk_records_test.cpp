// The walk records' wire form, written out by hand from the field tables.
#include <gtest/gtest.h>

#include <string>

#include "proto/walk.pb.h"

namespace {

// Takes unsigned values so that bytes from 0x80 up need no narrowing in the list, and appends one
// at a time so that zero bytes do not end the string.
std::string Bytes(std::initializer_list<unsigned> b) {
  std::string s;
  for (unsigned c : b) s.push_back(static_cast<char>(c));
  return s;
}

TEST(WalkRecordsTest, WalkReqLeavesItsOptionalFlagOutAtItsDefault) {
  pb::WalkReq req;
  req.set_sceneid(101);
  req.set_x(1.0f);
  req.set_y(0.0f);
  req.set_z(-2.0f);
  req.set_areaid(0);
  req.set_stepnumber(300);
  // Each tag is the field number times 8 plus the wire type: 0x15 is field 2 as a fixed 32-bit
  // value. Varints put the low seven bits first, so 300 becomes 0xac (44 with the continuation
  // bit) and then 0x02.
  const std::string expected = Bytes({0x08, 0x65,                          // 1 sceneid
                                      0x15, 0x00, 0x00, 0x80, 0x3f,        // 2 x (fixed 32)
                                      0x1d, 0x00, 0x00, 0x00, 0x00,        // 3 y
                                      0x25, 0x00, 0x00, 0x00, 0xc0,        // 4 z
                                      0x28, 0x00,                          // 5 areaId, required: written
                                      0x30, 0xac, 0x02});                  // 6 stepNumber
  EXPECT_EQ(req.SerializeAsString(), expected);
  req.set_isautowalk(true);
  // Once set, the flag is appended as field 7, tag 0x38, and the bytes before it stay the same.
  EXPECT_EQ(req.SerializeAsString(), expected + Bytes({0x38, 0x01}));
  pb::WalkReq read;
  ASSERT_TRUE(read.ParseFromString(expected));
  EXPECT_FALSE(read.isautowalk());
}

TEST(WalkRecordsTest, FlyAndConveyBodiesAndUnknownFieldsSurviveARoundTrip) {
  pb::MsgWalkFlySceneReq fly;
  fly.set_flytype(2);
  EXPECT_EQ(fly.SerializeAsString(), Bytes({0x08, 0x02}));
  fly.set_flytype(1);
  fly.set_param1(7);
  fly.set_param2(102);
  EXPECT_EQ(fly.SerializeAsString(), Bytes({0x08, 0x01, 0x10, 0x07, 0x18, 0x66}));

  // A scene change with a field 9 this client does not know.
  const std::string wire = Bytes({0x08, 0x01, 0x10, 0x02, 0x18, 0x00, 0x20, 0x66, 0x2d, 0, 0, 0xa0, 0x40, 0x35, 0, 0, 0, 0,
                                  0x3d, 0, 0, 0xa0, 0x40, 0x48, 0x2a});
  pb::SceneChange change;
  ASSERT_TRUE(change.ParseFromString(wire));
  EXPECT_EQ(change.nextsceneid(), 102u);
  EXPECT_FLOAT_EQ(change.x(), 5.0f);
  // Tag 0x48 is field 9 holding 42. The parser keeps it as an unknown field and writes it after
  // the known ones, so the bytes match exactly.
  EXPECT_EQ(change.SerializeAsString(), wire);

  pb::MsgWalkForceConveyReq convey;
  convey.set_conveyid(2);
  EXPECT_EQ(convey.SerializeAsString(), Bytes({0x08, 0x02}));
}

}  // namespace
