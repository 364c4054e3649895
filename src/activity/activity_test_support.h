/*
 * The builders nest: things go into a reward, rewards into an activity and activities into a list,
 * each copied into its parent message. ReceiveList then delivers such a list to the managers as an
 * incoming message. Tests can therefore describe server state in one expression and act on it
 * through the fixture, which also fakes the function unlock and a disconnect.
 */
#pragma once
// The fixture of the activity tests: a connected network core, the function tokens and the
// activity list manager initialised, and builders for the server's activity records.
#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <initializer_list>
#include <sstream>
#include <vector>

#include "activity/manager/activity_info_mgr.h"
#include "engine/ui/ui_template.h"
#include "login/login_mgr.h"
#include "login/net_screen_fixture.h"
#include "mainui/unlock/function_token_mgr.h"
#include "net/manager/net_mgr.h"
#include "net/protocol_tools.h"
#include "proto/activity.pb.h"
#include "proto/function_token.pb.h"
#include "proto/msg_types.h"
#include "tests/support/source_tree.h"

namespace activity_test {

// A thing with its code and up to four parameters.
inline pb::MsgActivityThingRewardItem Thing(std::uint32_t code, std::uint32_t p1 = 0, std::uint32_t p2 = 0, std::uint32_t p3 = 0,
                                            std::uint32_t p4 = 0) {
  pb::MsgActivityThingRewardItem t;
  t.set_atythingrwdtype(code);
  // These four are set even when zero, while parameters 5 and 6 stay untouched; the record test
  // relies on that for its check of an absent field.
  t.set_thingparam1(p1);
  t.set_thingparam2(p2);
  t.set_thingparam3(p3);
  t.set_thingparam4(p4);
  return t;
}

// The arguments c1 and c2 fill conditions 1 and 2; conditions 3 and 4 are fixed at zero.
inline pb::MsgActivityRewardItem Reward(std::uint32_t group, std::uint32_t id, std::initializer_list<pb::MsgActivityThingRewardItem> things,
                                        float c1 = 0, float c2 = 0) {
  pb::MsgActivityRewardItem r;
  r.set_atyrwdtype(group);
  r.set_atyrwdid(id);
  for (const auto& t : things) *r.add_atythingrwditem() = t;
  r.set_condition1(c1);
  r.set_condition2(c2);
  r.set_condition3(0);
  r.set_condition4(0);
  return r;
}

inline pb::MsgActivityInfo Activity(std::uint32_t type, bool open, std::uint32_t number = 1,
                                    std::initializer_list<pb::MsgActivityRewardItem> rewards = {}) {
  pb::MsgActivityInfo a;
  // The configuration id follows from the type, so type 17 gets id 117, and two activities of the
  // same type share one id.
  a.set_atycfgid(100 + type);
  a.set_atytype(type);
  a.set_isopen(open);
  // The window is fixed at 86400 seconds and does not affect isopen, which comes straight from the
  // argument; an activity can be marked open whatever the present time.
  a.set_starttimestamp(1767225600);  // 2026-01-01 00:00 UTC
  a.set_endtimestamp(1767312000);    // a day later
  a.set_atyparam(number);
  a.set_param1(0);
  a.set_param2(0);
  a.set_param3(0);
  a.set_param4(0);
  a.set_param5(0);
  a.set_param6(0);
  a.set_param7(0);
  a.set_param8(0);
  for (const auto& r : rewards) *a.add_msgatyrwditem() = r;
  return a;
}

inline pb::MsgActivityInfoRes List(std::initializer_list<pb::MsgActivityInfo> entries) {
  pb::MsgActivityInfoRes res;
  for (const auto& e : entries) *res.add_msgatyinfos() = e;
  return res;
}

// The shipped activity window's template made under the root.
inline engine::GameObject* ActivityWindow(engine::GameObject* root) {
  std::ifstream in(testsupport::SourceDir() / "content/ui/ActivityUI.tpl");
  std::stringstream text;
  text << in.rdbuf();
  return engine::UITemplate::Instantiate(text.str(), root, "ActivityUI.tpl");
}

}  // namespace activity_test

class ActivityMgrTest : public NetScreenFixture {
 protected:
  void SetUp() override {
    // The network fixture comes up first and goes down last, and the managers are released in the
    // reverse of their Init order. A manager added here should keep to that nesting.
    NetScreenFixture::SetUp();
    FunctionTokenMgr::Instance().Init();
    ActivityInfoMgr::Instance().Init();
  }
  void TearDown() override {
    ActivityInfoMgr::Instance().Release();
    FunctionTokenMgr::Instance().Release();
    NetScreenFixture::TearDown();
  }
  static void ReceiveList(const pb::MsgActivityInfoRes& list) { Receive(MSG_ACTIVITY_INFO_RES, list); }
  // The activity function (22) open or locked for the player.
  static void ActivityFunction(bool open) {
    // The sync holds a single entry, for function 22, with the open state written as 1 or 0.
    pb::FunctionTokenSync sync;
    auto* info = sync.add_functiontokens();
    info->set_functype(22);
    info->set_isopen(open ? 1 : 0);
    sync.set_ischange(false);
    Receive(MSG_FUNCTION_TOKEN_SYNC, sync);
  }
  // Raises the login manager's event directly, so its subscribers react as they would to a lost
  // connection, without one having to be dropped.
  static void Disconnect() { LoginMgr::Instance().OnDisConnecAction.Invoke(); }
};
