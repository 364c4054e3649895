#pragma once
// What the server says about the player's real-money charging (125000): purchases per charge row,
// the pay total, today's two spending counters and the first-charge rewards granted; the other
// charge pushes (125001, 125002, 125005) only raise events. The client never decides that a payment
// succeeded: only these pushes change the state. Cleared on the login manager's disconnect, without
// an event. A game module on the main thread.
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "core/loop/i_game_module.h"
#include "core/loop/singleton.h"
#include "core/util/event.h"
#include "net/net_msg_action.h"
#include "proto/charge.pb.h"

class ChargeMgr : public Singleton<ChargeMgr>, public IGameModule {
 public:
  void Init() override;
  void Release() override;
  void Run() override {}

  // 0 for a row never bought.
  std::uint32_t GetChargeNumber(std::uint32_t chargeCfgId) const;
  std::uint32_t GetPayRealCurrencyNumber() const { return payRealCurrencyNumber; }
  std::uint32_t GetTodayTotalCostCurrencyNumber() const { return todayTotalCostCurrencyNumber; }
  std::uint32_t GetTodayBuyDiamondCostCurrencyNumber() const { return todayBuyDiamondCostCurrencyNumber; }
  bool IsGetFirstChargeRwd(std::uint32_t firstChargeRwdCfgId) const;
  // Every row of the first-charge table granted (true for an empty table).
  bool IsGetAllFirstChargeRwd() const;

  Event<> OnChargeInfoAction;
  Event<std::uint32_t> OnFirstChargeRewardAction;
  Event<const pb::MsgChargeGiftBagInfoSync&> OnChargeGiftBagAction;
  Event<std::uint32_t> OnPaySuccessAction;

 private:
  void onChargeInfoSync(NetMsgData data);
  void onFirstChargeRwdSync(NetMsgData data);
  void onGiftBagInfoSync(NetMsgData data);
  void onChargeSuccessSync(NetMsgData data);
  void OnDisConnecAction();

  std::unordered_map<std::uint32_t, std::uint32_t> chargeCountDict;
  std::uint32_t payRealCurrencyNumber = 0;
  std::uint32_t todayTotalCostCurrencyNumber = 0;
  std::uint32_t todayBuyDiamondCostCurrencyNumber = 0;
  std::vector<std::uint32_t> firstChargeRwdCfgList;
};
