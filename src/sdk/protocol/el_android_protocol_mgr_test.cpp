/*
 * Sends each EL request once and compares the recorded bodies as exact text. That fixes the order
 * of the keys and the quoting of numbers as well as the values, so reordering the assignments in a
 * request fails here.
 */
#include "sdk/protocol/el_android_protocol_mgr.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/native/native_sdk.h"

namespace {

TEST(ELAndroidProtocolMgr, RequestsTravelUnderGroup20WithoutACallback) {
  ELAndroidProtocolMgr& mgr = ELAndroidProtocolMgr::Instance();
  mgr.InitSDK();
  // The largest 64-bit value, which would come out changed if the id passed through a signed or
  // floating type.
  mgr.SubmitData(18446744073709551615ull, "Ria", 12, 33);
  mgr.SetLang("en");
  mgr.SetGameIdAndGkid("g1", "k2");
  const auto& requests = engine::NativeSdk::Instance().Requests();
  ASSERT_EQ(requests.size(), 4u);
  for (const auto& r : requests) {
    EXPECT_EQ(r.mainId, 20);
    EXPECT_EQ(r.subId, 1);
    EXPECT_EQ(r.callback, -1);
  }
  EXPECT_EQ(requests[0].data, R"({"func":"init"})");
  EXPECT_EQ(requests[1].data,
            R"({"func":"submitData","serverId":"12","roleId":"18446744073709551615","roleName":"Ria","roleLevel":"33"})");
  EXPECT_EQ(requests[2].data, R"({"func":"setLang","lang":"en"})");
  EXPECT_EQ(requests[3].data, R"({"func":"setGameIdAndGkid","gameId":"g1","gkid":"k2"})");
}

}  // namespace
