/*
 * Checks that scripts can create and parse records which no compiled feature uses. Two tests load
 * a signed assembly and call its static methods, comparing records built in Lua with their C++
 * types and values parsed in Lua with expected text or numbers. The last test needs no scripts: it
 * walks the listed files and looks each top-level message up in the pool.
 */
#include "hotfix/bridge/script_record_types.h"

#include <gtest/gtest.h>
#include <google/protobuf/descriptor.h>

#include "hotfix/hotfix_test_support.h"
#include "proto/luck_wheel.pb.h"
#include "proto/town_patrol.pb.h"

namespace {

// Builds a patrol answer and reads side-game and strength records from bytes, by name only.
const char* kRecords = R"lua(
local R = hot.class("Hot.RecordScript", { autostart = false })
function R.Action()
  local req = hot.record("pb.MsgTownPatrolActionReq")
  req.cfgId = 4
  req.action = 2
  local pos = hot.record("pb.MsgPetPosInfo")
  pos.container = 1
  pos.posIndex = 3
  req.petPosInfo = pos
  local item = hot.record("pb.MsgItemNumberInfo")
  item.itemId = 100
  item.itemNumber = 1
  req.giveItemInfo = { item }
  return req
end
function R.Status(bytes)
  local s = hot.parse("pb.ARPGMsgStatus", bytes)
  return s.curLevel .. ":" .. s.curExp .. ":" .. tostring(s.isDead)
end
function R.Strength(bytes)
  local r = hot.parse("pb.MsgStrengthBattleInfoRes", bytes)
  return r.battleInfo[1].isWin
end
)lua";

// The cross-server and treasure records exist only for scripts: a charge report with a 40-bit
// player id, and a treasure team and a battle record read from bytes.
const char* kServerRecords = R"lua(
local R = hot.class("Hot.ServerRecordScript", { autostart = false })
function R.Charge()
  local r = hot.record("pb.MsgLuckyCatUpdatePlayerPayCrossServer")
  r.atyNumber = 2
  r.playerId = 1099511627777
  r.playerName = ""
  r.chargeId = 6
  return r
end
function R.Teams(bytes)
  local t = hot.parse("pb.MsgTreasureBaseInfoSync", bytes)
  return t.snatchCnt .. ":" .. t.atkPetId[1] .. ":" .. t.atkPetId[2] .. ":" .. #t.defendPetId
end
function R.Prizes(bytes)
  local s = hot.parse("pb.MsgLuckyWheelSyncToGameServer", bytes)
  return s.atyNumber .. ":" .. s.playerDiamondInfo[1].playerName .. ":" .. s.playerDiamondInfo[1].atyRwdId
end
)lua";

}  // namespace

// The script class has autostart off, so its functions run only through the InvokeStatic calls
// here.
TEST_F(HotfixTest, ServerAndTreasureRecordsAreCreatedAndReadByName) {
  LoadSigned({{"hot_app", BuiltInApp("server_records")}, {"server_records", kServerRecords}});
  es::ScriptDomain& d = *HotFixedILABMgr::Instance().AppDomain();

  const auto charge =
      es::FromValue<pb::MsgLuckyCatUpdatePlayerPayCrossServer>(d.InvokeStatic("Hot.ServerRecordScript", "Charge", {}));
  EXPECT_EQ(charge.atynumber(), 2u);
  // 1099511627777 is 2^40 + 1; cut to 32 bits on its way out of Lua it would arrive as 1.
  EXPECT_EQ(charge.playerid(), (1ull << 40) + 1);
  // The script assigns this field, so it must count as present whatever text it carries.
  EXPECT_TRUE(charge.has_playername());
  EXPECT_EQ(charge.chargeid(), 6u);

  // snatchCnt 1, atkPetId 2^33 and 5, no defence team.
  const es::Value teams[] = {es::Value(std::string("\x08\x01\x10\x00\x18\x80\x80\x80\x80\x20\x18\x05", 12))};
  // The argument is built with an explicit length because its bytes include a zero, at which a
  // plain C string would end. The expected 8589934592 is 2^33, so the first pet id does not fit in
  // 32 bits, and the missing team reads as a list of length 0.
  EXPECT_EQ(es::FromValue<std::string>(d.InvokeStatic("Hot.ServerRecordScript", "Teams", teams)), "1:8589934592:5:0");
  // atyNumber 3, one prize of 12 won by "Ivo".
  const es::Value prizes[] = {es::Value(std::string("\x08\x03\x12\x07\x0a\x03Ivo\x10\x0c", 11))};
  EXPECT_EQ(es::FromValue<std::string>(d.InvokeStatic("Hot.ServerRecordScript", "Prizes", prizes)), "3:Ivo:12");
}

TEST_F(HotfixTest, ScriptOnlyRecordsAreCreatedAndReadByName) {
  LoadSigned({{"hot_app", BuiltInApp("records")}, {"records", kRecords}});
  es::ScriptDomain& d = *HotFixedILABMgr::Instance().AppDomain();

  const auto action = es::FromValue<pb::MsgTownPatrolActionReq>(d.InvokeStatic("Hot.RecordScript", "Action", {}));
  EXPECT_EQ(action.cfgid(), 4u);
  // Covers a record nested in another one: the script fills pos first and then assigns it to
  // petPosInfo.
  EXPECT_EQ(action.petposinfo().posindex(), 3u);
  // The Lua table with one record must become a repeated field with one entry; the assertion
  // guards the indexing that follows.
  ASSERT_EQ(action.giveiteminfo_size(), 1);
  EXPECT_EQ(action.giveiteminfo(0).itemid(), 100u);

  const std::string status("\x08\xff\xff\xff\xff\xff\xff\xff\xff\xff\x01\x10\x02\x38\x01", 15);
  const es::Value statusArg[] = {es::Value(status)};
  // The level must reach Lua as a signed -1, not as a large positive number.
  EXPECT_EQ(es::FromValue<std::string>(d.InvokeStatic("Hot.RecordScript", "Status", statusArg)), "-1:2:true");
  const es::Value strengthArg[] = {es::Value(std::string("\x08\x01\x12\x06\x08\x03\x10\x02\x18\x01", 10))};
  // Lua counts from 1, so battleInfo[1] is the first entry. Despite its name, isWin holds a
  // number, here 2.
  EXPECT_EQ(es::FromValue<int64_t>(d.InvokeStatic("Hot.RecordScript", "Strength", strengthArg)), 2);
}

TEST(ScriptRecordTypes, EveryRecordOfTheScriptFilesIsFoundByName) {
  const auto* pool = google::protobuf::DescriptorPool::generated_pool();
  // With an empty list the loops below would pass without checking anything.
  ASSERT_FALSE(ScriptRecordTypes::Files().empty());
  for (const google::protobuf::FileDescriptor* file : ScriptRecordTypes::Files()) {
    // Covers the messages declared at the top level of each file; types nested inside a message
    // are not visited.
    for (int i = 0; i < file->message_type_count(); ++i) {
      const std::string& name = file->message_type(i)->full_name();
      EXPECT_NE(pool->FindMessageTypeByName(name), nullptr) << name;
    }
  }
}
