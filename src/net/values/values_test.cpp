/*
 * Drives the four value modules as the server would: Push encodes a record into a real frame and
 * gives it to NetMgr, and the handlers that Init registered store values and raise events. The
 * tests read the results right after Push, so they rely on delivery within the call. The modules
 * are singletons, so what a test pushes or registers can outlast it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/services/login_events.h"
#include "net/manager/net_mgr.h"
#include "net/protocol_tools.h"
#include "net/values/block_mgr.h"
#include "net/values/misc_mgr.h"
#include "net/values/system_mgr.h"
#include "net/values/value_mgr.h"
#include "proto/misc.pb.h"
#include "proto/msg_types.h"
#include "proto/social_small.pb.h"
#include "proto/value.pb.h"

namespace {

void Push(MsgTypes type, const google::protobuf::Message& msg) {
  std::int32_t len = 0;
  auto frame = ProtocolTools::ToByteArray(type, msg, len);
  // A failed ASSERT leaves only this helper; the calling test goes on without the push.
  ASSERT_TRUE(frame);
  NetMgr::Instance().OnReceiveBytes(*frame);
}

// Raises the event the modules listen to, without a connection being involved.
void Disconnect() { LoginEventsHost::Instance().Get().OnDisConnecAction().Invoke(); }

TEST(ValueMgr, IntegerBatchesStoreThenNotifyOnceAndClearOnDisconnect) {
  auto& mgr = ValueMgr::Instance();
  mgr.Init();
  int notified = 0;
  mgr.OnValueChangeAction.Add([&] { ++notified; });
  EXPECT_EQ(mgr.GetValueNumber(pb::eVT_PetBagCapacity), 0u);

  pb::MsgValueInfoSync batch;
  auto* v = batch.add_valueinfo();
  v->set_valuekey(pb::eVT_PetBagCapacity);
  v->set_valuenumber(5);
  auto* outside = batch.add_valueinfo();
  outside->set_valuekey(9999);  // not a member: kept all the same
  outside->set_valuenumber(7);
  Push(MSG_VALUE_INFO_SYNC, batch);
  EXPECT_EQ(mgr.GetValueNumber(pb::eVT_PetBagCapacity), 5u);
  EXPECT_EQ(mgr.GetValueNumber(9999u), 7u);
  EXPECT_EQ(notified, 1);

  Push(MSG_VALUE_INFO_SYNC, pb::MsgValueInfoSync());  // empty batch still notifies
  EXPECT_EQ(notified, 2);

  Disconnect();
  EXPECT_EQ(mgr.GetValueNumber(pb::eVT_PetBagCapacity), 0u);
  mgr.Release();
  // The disconnect above already emptied the table, so a handler still registered would show here
  // by bringing the 5 back.
  Push(MSG_VALUE_INFO_SYNC, batch);
  EXPECT_EQ(mgr.GetValueNumber(pb::eVT_PetBagCapacity), 0u);  // handlers gone with Release
}

TEST(ValueMgr, FloatValuesNotifyOneByOneAfterEachIsStored) {
  auto& mgr = ValueMgr::Instance();
  mgr.Init();
  std::vector<std::string> seen;
  // Also reads key 2 on every call. It is still 0 while key 1 is reported, which proves that
  // storing and notifying alternate instead of the whole batch being stored first.
  mgr.OnFloatValueChangeAction.Add([&](pb::eFloatValueType key) {
    seen.push_back(std::to_string(key) + "=" + std::to_string(mgr.GetFloatValueNumber(key)) +
                   ",next=" + std::to_string(mgr.GetFloatValueNumber(2u)));
  });
  pb::MsgFloatValueInfoSync batch;
  auto* a = batch.add_valueinfo();
  a->set_valuekey(1);
  a->set_valuenumber(1.5f);
  auto* b = batch.add_valueinfo();
  b->set_valuekey(2);
  b->set_valuenumber(2.5f);
  Push(MSG_FLOATVALUE_INFO_SYNC, batch);
  EXPECT_EQ(seen, (std::vector<std::string>{"1=1.500000,next=0.000000", "2=2.500000,next=2.500000"}));
}

TEST(SystemMgr, SwitchesOpenOnNonZeroAndCloseOnDisconnect) {
  auto& mgr = SystemMgr::Instance();
  mgr.Init();
  EXPECT_FALSE(mgr.IsOpen(pb::eSVT_Share));
  pb::MsgSystemValueSync sync;
  auto* info = sync.add_valueinfo();
  info->set_sysmtevaluetype(pb::eSVT_Share);
  // A pushed 0 counts as closed, just like a type that was never pushed.
  info->set_systemvalue(0);
  Push(MSG_SYSTEM_VALUE_SYNC, sync);
  EXPECT_FALSE(mgr.IsOpen(pb::eSVT_Share));
  // info points into sync, so changing it and pushing sync again sends the same type with a new
  // value, which must replace the stored record.
  info->set_systemvalue(3);
  Push(MSG_SYSTEM_VALUE_SYNC, sync);
  EXPECT_TRUE(mgr.IsOpen(pb::eSVT_Share));
  EXPECT_EQ(mgr.GetValueNumber(pb::eSVT_Share), 3u);
  Disconnect();
  EXPECT_FALSE(mgr.IsOpen(pb::eSVT_Share));
}

TEST(MiscMgr, FirstPetGroupFightPowerAndDeletionCheck) {
  auto& mgr = MiscMgr::Instance();
  mgr.Init();
  EXPECT_TRUE(mgr.IsMyGoSanKe(0));  // no push yet: only 0 is in the first pet's group
  EXPECT_FALSE(mgr.IsMyGoSanKe(1));
  // Before any push the stored first pet id is 0, so the check refuses to delete pet 0 and no
  // other.
  EXPECT_EQ(PetCanDeleteChecks::Instance().FirstRefusal(0), ePCDT_Vipii);
  EXPECT_EQ(PetCanDeleteChecks::Instance().FirstRefusal(1), ePCDT_None);

  pb::MsgMiscInfoSync info;
  info.set_firstpetcfgid(4);
  info.set_firstviipii(77);
  info.set_fightpower(100);
  Push(MSG_MISC_INFO_SYNC, info);
  // With first id 4 the group number is 4 / 3 rounded up, 2, which 5 and 6 share; 3 gives 1 and 7
  // gives 3.
  for (std::uint32_t id : {4u, 5u, 6u}) EXPECT_TRUE(mgr.IsMyGoSanKe(id)) << id;
  for (std::uint32_t id : {3u, 7u}) EXPECT_FALSE(mgr.IsMyGoSanKe(id)) << id;
  EXPECT_FALSE(mgr.IsCanPetDelete(77));
  EXPECT_TRUE(mgr.IsCanPetDelete(78));

  std::vector<std::uint32_t> change;
  mgr.OnChangeFightPowerAction.Add([&](std::uint32_t from, std::uint32_t to) { change = {from, to}; });
  pb::MsgMiscFightPowerChangeSync delta;
  delta.set_frompowervalue(100);
  delta.set_topowervalue(120);
  Push(MSG_MISC_FIGHTPOWERCHANGE_SYNC, delta);
  EXPECT_EQ(change, (std::vector<std::uint32_t>{100, 120}));
  EXPECT_EQ(mgr.GetFightPower(), 100u);  // only the full info push sets it

  mgr.Release();
  // Holds as long as no other check is registered in this test program.
  EXPECT_TRUE(PetCanDeleteChecks::Instance().Checks().empty());
}

TEST(BlockMgr, PassesNoticeWithEmptyTextWhenAbsent) {
  auto& mgr = BlockMgr::Instance();
  mgr.Init();
  std::uint32_t time = 0;
  // Starts as a non-empty text, so the final comparison with "" also proves that the handler ran.
  std::string desc = "unset";
  mgr.OnBlockTimeAction.Add([&](std::uint32_t t, const std::string& d) {
    time = t;
    desc = d;
  });
  pb::MsgBlockInfoSync block;
  block.set_blocktime(150);
  Push(MSG_BLOCK_INFO_SYNC, block);
  EXPECT_EQ(time, 150u);
  EXPECT_EQ(desc, "");
}

}  // namespace
