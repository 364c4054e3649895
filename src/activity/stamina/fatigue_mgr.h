#pragma once
// The player's fatigue as the server pushes it: value, today's purchases, the seconds to the next
// point (counted down here for display only) and each daily pick-up window's state. Wild
// encounters need fatigue above 0; the server owns every number. Main thread.
#include <cstdint>
#include <unordered_map>

#include "core/loop/i_game_module.h"
#include "core/loop/singleton.h"
#include "core/services/time_mgr.h"
#include "core/util/event.h"
#include "net/net_msg_action.h"
#include "proto/fatigue.pb.h"

class FatigueMgr : public Singleton<FatigueMgr>, public IGameModule, public ITimeModule {
 public:
  void Init() override;
  // Leaves the second ticks; the message handlers stay, so pushes are stored across a release.
  void Release() override;
  void Run() override {}
  void OnTimeEvent(eTimeEventType _eTET) override;

  std::uint32_t GetCurFatigueValue() const { return fatigueValue; }
  std::uint32_t GetTodayBuyCnt() const { return todayBuyCnt; }
  std::uint32_t GetAddFatigueLeftTime() const { return addLeftTime; }
  // The level row's MaxFatigue, 0 without a row.
  std::uint32_t GetMaxFatigueValue() const;

  bool IsTimeFreshFatigueGet(std::uint32_t _id) const;
  bool IsInGetFatigueTime(std::uint32_t _id) const;
  std::uint32_t GetNearstTimeFatigueId() const;

  void BuyFatigueReq();
  void GetFatigueReq(std::uint32_t _id, bool _isUseDiamond);

  Event<> OnFatigueInfoAction;
  Event<> OnFatigueTimeFreshAction;
  Event<const pb::MsgFatigueBuyRes&> OnBuyFatigueResAction;
  Event<std::uint32_t> OnGetFatigueAction;

  // The purchase constants of the const-value table.
  static std::uint32_t DayBuyFatigueMaxNumber();
  static std::uint32_t BuyFatigueCostDiamond();
  static std::uint32_t BuyAddFatigue();

 private:
  void OnFatigueInfoSync(NetMsgData data);
  void OnFatigueTimeFreshSync(NetMsgData data);
  void OnFatigueBuyRes(NetMsgData data);
  void OnGetFatigueRes(NetMsgData data);

  bool handlersRegistered = false;
  std::uint32_t fatigueValue = 0;
  std::uint32_t todayBuyCnt = 0;
  std::uint32_t addLeftTime = 0;
  std::unordered_map<std::uint32_t, bool> timeFreshDict;
};
