/*
 * Owns the handlers of SDK-initiated messages in a map and lends them out by key, so one handler
 * serves any number of messages.
 */
#include "sdk/framework/tirq_sdk_to_game_dealer_mgr.h"
#include "core/util/hotfix_hook.h"

#include <string>

#include "sdk/framework/tirq_sdk_error_log_mgr.h"

namespace TirqSDKFrameWork {

std::int32_t _TirqSDKToGameDealerMgr::regCallback(std::int32_t mainId, std::int32_t subId,
                                                  std::unique_ptr<_ITirqSDKToGameDealer> dealer) {
  HOTFIX_RET(_TirqSDKToGameDealerMgr, regCallback, mainId, subId, dealer);
  if (!dealer) return 0;
  const std::int32_t key = _makeSerialize(mainId, subId);
  // emplace leaves an existing entry alone: the first handler stays and the refused one is
  // destroyed.
  if (!_m_dicDealers.emplace(key, std::move(dealer)).second) {
    _TirqSDKErrorLogMgr::LogError("TirqSDKToGameDealerMgr", "regCallback", "key already registered: " + std::to_string(key));
    return 0;
  }
  return key;
}

_ITirqSDKToGameDealer* _TirqSDKToGameDealerMgr::popCallbackDealer(std::int32_t key) const {
  HOTFIX_RET(_TirqSDKToGameDealerMgr, popCallbackDealer_0, key);
  // 0 is the refusal answer of regCallback, so it finds no handler.
  if (key == 0) return nullptr;
  const auto it = _m_dicDealers.find(key);
  // The map keeps ownership; callers must not delete the pointer.
  return it == _m_dicDealers.end() ? nullptr : it->second.get();
}

}  // namespace TirqSDKFrameWork
