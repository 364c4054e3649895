#pragma once
// Test fixture for the role screens: the network-screen fixture (dialog fixture and a loopback
// game server whose received frames the test reads back) with the role screens registered and the
// button tools running.
#include <gtest/gtest.h>

#include <chrono>

#include "core/services/time_mgr.h"
#include "login/net_screen_fixture.h"
#include "login/role/role_screens.h"
#include "ui/dialog/ui_logic_tool_mgr.h"

using RoleFrame = SentFrame;

class RoleScreenFixture : public NetScreenFixture {
 protected:
  void SetUp() override {
    // Before the screen manager's Init, whose start-up lists look the screens up by name.
    RegisterRoleScreens(UIMgr::Instance());
    UILogicToolMgr::Instance().Init();
    NetScreenFixture::SetUp();
  }

  // Steps short frames, letting the socket deliver, until pred holds.
  template <class Pred>
  bool StepUntil(Pred pred) {
    for (int i = 0; i < 200; ++i) {
      clock.Step(0.001f);
      if (pred()) return true;
      NetMgr::Instance().GetSocket().WaitForIo(std::chrono::milliseconds(5));
    }
    return false;
  }
};
