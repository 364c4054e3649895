#pragma once
// The server's clock: the difference between the server's stamp and the device's UTC clock at
// the last sync, kept in UTC so that the device's time zone never enters the stamp.
#include <chrono>
#include <cstdint>

#include "core/loop/i_game_module.h"
#include "core/loop/singleton.h"
#include "core/services/time_mgr.h"
#include "core/util/hotfix_hook.h"
#include "net/net_msg_action.h"

class ServerTimeMgr : public Singleton<ServerTimeMgr>, public IGameModule {
 public:
  void Init() override;
  void Release() override;
  void Run() override {
    HOTFIX_VOID(ServerTimeMgr, Run);
  }

  // Device UTC seconds plus the difference, truncated to 32 bits. Before the first sync: the
  // device's UTC time.
  std::uint32_t GetServerTimestamp() const;
  // The server time on the device's local wall clock.
  std::chrono::local_seconds GetDateTime() const;
  // Second of the local day of GetDateTime: hour × 3600 + minute × 60 + second.
  std::uint32_t GetDateTimeValue() const;

  std::int32_t ClientServerDiff() const {
    HOTFIX_RET(ServerTimeMgr, ClientServerDiff);
    return clientServerDiff;
  }

  // Replaces the device clock (tests); an empty source restores it.
  void SetClockSource(TimeMgr::ClockSource source) {
    HOTFIX_VOID(ServerTimeMgr, SetClockSource, source);
    clockSource = std::move(source);
  }

 private:
  // A record that does not decode is logged and the old difference stays.
  void OnServerTimeStampSync(NetMsgData data);

  LocalClockReading ReadClock() const { return clockSource ? clockSource() : TimeMgr::ReadDeviceClock(); }
  // The stamp needs no zone: the battle room reads it every round.
  std::int64_t ReadUtcMillis() const { return clockSource ? clockSource().unixMillis : TimeMgr::ReadDeviceUtcMillis(); }

  std::int32_t clientServerDiff = 0;
  TimeMgr::ClockSource clockSource;
};
