#pragma once
// Reply handlers waiting for the native side's answer, keyed by the serial their request carried.
#include <cstdint>
#include <memory>

#include "core/util/hotfix_hook.h"
#include "sdk/framework/tirq_sdk_interfaces.h"
#include "sdk/framework/tirq_serial_registry.h"

namespace TirqSDKFrameWork {

class _TirqSDKCallBackDealerMgr {
 public:
  // The serial the handler waits under; 0 without a handler, and 0 with an error line when all
  // 99999 serials are waiting (the handler is then dropped).
  std::int32_t regCallback(std::unique_ptr<_ITirqSDKCallbackDealer> dealer);
  // Takes the handler out: the next reply under the same serial finds none.
  std::unique_ptr<_ITirqSDKCallbackDealer> popCallbackDealer(std::int32_t serial);
  std::int32_t _makeNewSerialize() {
    HOTFIX_RET(_TirqSDKCallBackDealerMgr, _makeNewSerialize);
    return _m_registry.nextFree();
  }
  std::size_t waitingCount() const {
    HOTFIX_RET(_TirqSDKCallBackDealerMgr, waitingCount);
    return _m_registry.waiting();
  }

 private:
  TirqSerialRegistry<std::unique_ptr<_ITirqSDKCallbackDealer>> _m_registry;
};

}  // namespace TirqSDKFrameWork
