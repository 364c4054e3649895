#pragma once
// What the currency bar reads and opens of the stamina, league and purchase features outside the
// shop layer, filled when the client is assembled. Unset: the power and ticket numbers keep their
// text and the clicks that would open those screens do nothing. Main thread.
#include <cstdint>
#include <functional>
#include <utility>

#include "core/loop/singleton.h"
#include "core/util/event.h"
#include "engine/core/math.h"

class CurrencyBarHosts : public Singleton<CurrencyBarHosts> {
 public:
  // PowerMgr: (GetCurPowerValue, GetMaxPowerValue).
  std::function<std::pair<std::uint32_t, std::uint32_t>()> getPower;
  // The league tickets held (PvpLeagueMgr).
  std::function<std::uint32_t()> getPvpTicket;
  // FatigueInfoUI.Show, PowerInfoUI.Show, the league ticket pop-up, at a local position.
  std::function<void(engine::Vector3)> showFatigueInfo;
  std::function<void(engine::Vector3)> showPowerInfo;
  std::function<void(engine::Vector3)> showPvpTicketInfo;
  // BuyPowerUI and the gold purchase dialog.
  std::function<void()> showBuyPower;
  std::function<void()> showBuyGold;

  // Relays the owners raise: stamina synchronised, the league's base info, fatigue synchronised.
  Event<> OnPowerInfoSyncAction;
  Event<> OnPvpBaseInfoAction;
  Event<> OnFatigueInfoAction;
};
