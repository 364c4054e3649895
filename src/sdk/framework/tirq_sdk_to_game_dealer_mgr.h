#pragma once
// Handlers of the messages the native side starts itself, keyed by mainId * 100000 + subId.
#include <cstdint>
#include <memory>
#include <unordered_map>

#include "core/util/hotfix_hook.h"
#include "sdk/framework/tirq_sdk_interfaces.h"

namespace TirqSDKFrameWork {

class _TirqSDKToGameDealerMgr {
 public:
  // The key; 0 without a handler. A key is registered once: a second registration is refused
  // with an error line and answers 0.
  std::int32_t regCallback(std::int32_t mainId, std::int32_t subId, std::unique_ptr<_ITirqSDKToGameDealer> dealer);
  // The handler, which stays registered; null for key 0 and absent keys.
  _ITirqSDKToGameDealer* popCallbackDealer(std::int32_t key) const;
  _ITirqSDKToGameDealer* popCallbackDealer(std::int32_t mainId, std::int32_t subId) const {
    HOTFIX_RET(_TirqSDKToGameDealerMgr, popCallbackDealer_1, mainId, subId);
    return popCallbackDealer(_makeSerialize(mainId, subId));
  }
  static constexpr std::int32_t _makeSerialize(std::int32_t mainId, std::int32_t subId) {
    return mainId * 100000 + subId;
  }
  std::int32_t serialize() const {
    HOTFIX_RET(_TirqSDKToGameDealerMgr, serialize);
    return _m_iSerialize;
  }

 private:
  std::int32_t _m_iSerialize = 1;
  std::unordered_map<std::int32_t, std::unique_ptr<_ITirqSDKToGameDealer>> _m_dicDealers;
};

}  // namespace TirqSDKFrameWork
