#pragma once
// Reports game events (entering the game server, level up, role creation, logout, a completed
// purchase) to the channel's role-data submission for the SDK's advertisement reporting.
#include <cstdint>
#include <string>

#include "core/loop/stage_mgr.h"
#include "sdk/protocol/tirq_sdk_main_id004_protocol_mgr.h"
#include "sdk/protocol/tirq_sdk_to_game_protocol_mgr.h"

namespace TirqSDKFrameWork {


class TirqSDKADMgr {
 public:
  ~TirqSDKADMgr();
  // Subscribes the handlers; later calls change nothing, so no event is reported twice.
  void Init();
  void GameEvent(TirqSDKEnumADGameEventType eventType, const std::string& sdkProductId, const std::string& rmbMoney,
                 const std::string& usMoney, const std::string& extInfo);

  void _sdkToGameCompletedPurchase(const TirqSDKReturn_CompletedPurchased& record);
  void _onSwitchGameStageSuccessAction(eGameStage current, eGameStage last);
  void _onPlayerLevChange(std::uint32_t toLv);

 private:
  bool subscribed = false;
};

}  // namespace TirqSDKFrameWork
