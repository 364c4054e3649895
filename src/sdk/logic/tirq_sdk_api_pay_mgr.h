#pragma once
// One purchase through the native SDK for channel type 0: the charge row, a guard against
// repeated taps, the backend's game order id, then the SDK's buy request.
#include <cstdint>
#include <functional>
#include <string>
#include "core/util/hotfix_hook.h"

namespace TirqSDKFrameWork {

class TirqSDKAPIPayMgr {
 public:
  using BuyCallback = std::function<void(bool)>;

  // Seconds a purchase blocks the next one, counted in whole seconds since start.
  static constexpr std::int64_t kPayGuardSeconds = 5;

  // The callback runs at most once per accepted purchase; an unknown product or a repeated tap
  // is not accepted and never calls back.
  void Buy(std::uint32_t gameProductId, BuyCallback callback);
  // From an accepted purchase until the backend's answer on its game order (the order id sent on
  // to the SDK, or none): the payment sheet shows an older order meanwhile.
  bool IsOrderUnderWay() const { return _m_iOrdersAsked > 0; }
  void SetExtValue(const std::string& value) {
    HOTFIX_VOID(TirqSDKAPIPayMgr, SetExtValue, value);
    extValue = value;
  }
  void Init() {
    HOTFIX_VOID(TirqSDKAPIPayMgr, Init);
  }

  std::string extValue;

 private:
  void _onReqBuyGoodsCallBack(bool suc);
  void report(bool suc);

  BuyCallback _m_dOnBuyCallBack;
  std::int64_t _m_lNextClickTimeByPay = 0;
  std::int32_t _m_iOrdersAsked = 0;
};

// A price as decimal text: up to seven significant digits, no trailing zeros ("6", "0.99").
std::string TirqSDKPriceText(float price);

}  // namespace TirqSDKFrameWork
