#include "net/manager/test_net_mgr.h"
#include "core/util/hotfix_hook.h"

#include "net/manager/net_mgr.h"
#include "net/parse_or_log.h"
#include "proto/test_net.pb.h"

void TestNetMgr::Init() {
  HOTFIX_VOID(TestNetMgr, Init);
  TimeMgr::Instance().RegisterTimeModule(this);
  NetMgr::Instance().RegMsgAction(MSG_TEST_NET_RES, this, &TestNetMgr::OnTestNetRes);
}

void TestNetMgr::Release() {
  HOTFIX_VOID(TestNetMgr, Release);
  if (TimeMgr::HasInstance()) TimeMgr::Instance().UnRegisterTimeModule(this);
  NetMgr::Instance().UnRegMsgAction(MSG_TEST_NET_RES, this, &TestNetMgr::OnTestNetRes);
}

void TestNetMgr::OnTimeEvent(eTimeEventType _eTET) {
  HOTFIX_VOID(TestNetMgr, OnTimeEvent, _eTET);
  if (_eTET != eTimeEventType::eTET_Second || !isStart || !hasPlayerObject || !hasPlayerObject()) return;
  NetMgr& net = NetMgr::Instance();
  pb::MsgTestNetReq req;
  for (std::int32_t i = 0; i < ONE_SEND_MAX_CNT; ++i) {
    req.set_number(unNumber++);
    net.SendMsg(MSG_TEST_NET_REQ, req);
  }
}

void TestNetMgr::OnTestNetRes(NetMsgData data) {
  // The echo carries nothing the client keeps.
  (void)ParseOrLog<pb::MsgTestNetRes>(data, "net test", "echo");
}
