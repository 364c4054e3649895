#pragma once
// The player's power as the server pushes it: value, today's purchases, the seconds to the next
// point (counted down here for display only) and the state of each daily pick-up window. The
// server owns every number; the client never turns a finished countdown into power. Main thread.
#include <cstdint>
#include <unordered_map>

#include "config/tables/power_config.h"
#include "core/loop/i_game_module.h"
#include "core/loop/singleton.h"
#include "core/services/time_mgr.h"
#include "core/util/event.h"
#include "net/net_msg_action.h"
#include "proto/power.pb.h"

class PowerMgr : public Singleton<PowerMgr>, public IGameModule, public ITimeModule {
 public:
  void Init() override;
  void Release() override;
  void Run() override {}
  void OnTimeEvent(eTimeEventType _eTET) override;

  std::uint32_t GetCurPowerValue() const { return curPowerValue; }
  std::uint32_t GetTodayBuyCnt() const { return todayBuyCnt; }
  std::uint32_t GetAddPowerLeftTime() const { return addLeftTime; }
  // The refill ceiling: the level's MaxPower plus the VIP row's PowerUpLimit; 0 when a row is missing.
  std::uint32_t GetMaxPowerValue() const;
  // The price row of the next purchase, null when the ladder is empty.
  const PowerBuyConfig* GetCurPowerBuyCfg() const;

  // Window queries, by the hour of the server time in the device's zone. An id the window table
  // lacks is never open, passed or taken.
  bool IsTimeFreshPowerGet(std::uint32_t _id) const;
  bool IsInGetPowerTime(std::uint32_t _id) const;
  bool IsPassGetPowerTime(std::uint32_t _id) const;
  // The window open now or the next one today; 1 once every window has ended.
  std::uint32_t GetNearstTimePowerId() const;

  void BuyPowerReq();
  void GetPowerReq(std::uint32_t _id);
  void GetPowerByDimaondReq(std::uint32_t _id);

  Event<> OnPowerInfoSyncAction;
  Event<> OnPowerTimeFreshAction;
  Event<const pb::MsgPowerBuyRes&> OnBuyPowerResAction;
  Event<std::uint32_t> OnGetPowerAction;
  Event<std::uint32_t> OnGetPowerByDiamondAction;

 private:
  void OnPowerBuyRes(NetMsgData data);
  void OnPowerInfoSync(NetMsgData data);
  void OnPowerTimeFreshSync(NetMsgData data);
  void OnGetPowerRes(NetMsgData data);
  void OnGetPowerByDiamondRes(NetMsgData data);

  std::uint32_t curPowerValue = 0;
  std::uint32_t todayBuyCnt = 0;
  std::uint32_t addLeftTime = 0;
  std::unordered_map<std::uint32_t, bool> timeFreshDict;
};

// Checks made before any action that adds power.
class PowerTool {
 public:
  // Whether power may be added now: below the level's PowerTopLimit (the hint of the cap when
  // not), false without a level row, always true in the re-skinned edition.
  static bool CheckPlayerPowerLimit();
};

// The hour (0 to 23) of the server time in the device's zone, which the window tables are in.
std::uint32_t StaminaWindowHour();
