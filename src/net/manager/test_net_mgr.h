#pragma once
// Network load generator: once started, every whole second it sends ONE_SEND_MAX_CNT numbered
// test requests, while the local player's scene object exists.
#include <cstdint>
#include <functional>

#include "core/loop/i_game_module.h"
#include "core/loop/singleton.h"
#include "core/services/time_mgr.h"
#include "net/net_msg_action.h"

class TestNetMgr : public Singleton<TestNetMgr>, public IGameModule, public ITimeModule {
 public:
  static constexpr std::int32_t ONE_SEND_MAX_CNT = 500;

  void Init() override;
  void Release() override;
  void Run() override {}
  void OnTimeEvent(eTimeEventType _eTET) override;

  void Start() { isStart = true; }
  void Stop() { isStart = false; }

  // Whether the local player's scene object exists; the world subsystem, which sits above the
  // network core, provides it. Unset: no player, nothing is sent.
  void SetPlayerObjectQuery(std::function<bool()> query) { hasPlayerObject = std::move(query); }

  std::uint32_t NextNumber() const { return unNumber; }

 private:
  void OnTestNetRes(NetMsgData data);

  std::uint32_t unNumber = 1;
  bool isStart = false;
  std::function<bool()> hasPlayerObject;
};
