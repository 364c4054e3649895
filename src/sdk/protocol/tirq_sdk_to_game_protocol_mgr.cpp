/*
 * Registers a handler for each message the native SDK starts, and defines how a handler turns the
 * message into an event for subscribers.
 */
#include "sdk/protocol/tirq_sdk_to_game_protocol_mgr.h"
#include "core/util/hotfix_hook.h"

#include <memory>

#include "sdk/framework/tirq_sdk_to_game_dealer_mgr.h"
#include "sdk/framework/tirq_singleton.h"

namespace TirqSDKFrameWork {

// This body is visible only in this file, so the handlers have to be created here, as
// regSDKProtocol does.
template <class Rec, Event<const Rec&> TirqSDKToGameProtocolMgr::*List>
void TirqToGameDealer<Rec, List>::sdkToGame(const std::string& data) {
  const std::optional<Rec> record = readRecord<Rec>(data);
  if (!record) return;
  (_TirqSingleton<TirqSDKToGameProtocolMgr>::instance().*List).Invoke(*record);
}

void TirqSDKToGameProtocolMgr::regSDKProtocol() {
  HOTFIX_VOID(TirqSDKToGameProtocolMgr, regSDKProtocol);
  auto& registry = _TirqSingleton<_TirqSDKToGameDealerMgr>::instance();
  // Sub id and handler type must agree, since the type fixes both record and subscriber list: key
  // 600004 leads to the one-button message.
  registry.regCallback(MAINID, 1, std::make_unique<TirqSDK2GC_006_001_RetADGamePHP>());
  registry.regCallback(MAINID, 2, std::make_unique<TirqSDK2GC_006_002_RetLogout>());
  registry.regCallback(MAINID, 3, std::make_unique<TirqSDK2GC_006_003_RetResetLogin>());
  registry.regCallback(MAINID, 4, std::make_unique<TirqSDK2GC_006_004_RetShowOneBtn>());
  registry.regCallback(MAINID, 5, std::make_unique<TirqSDK2GC_006_005_RetShowTwoBtn>());
  registry.regCallback(MAINID, 6, std::make_unique<TirqSDK2GC_006_006_RetCompletedPurchased>());
}

}  // namespace TirqSDKFrameWork
