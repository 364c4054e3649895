#pragma once
// Fishing: the fish area the player stands in, the selected rod the server pushes, and the state
// of a cast (none, waiting for a bite, a bite on the line), all following the server's messages;
// the client keeps no bite timer of its own. A cast and a pull are sent only when the state
// allows them. A game module on the main thread.
#include <cstdint>

#include "core/loop/i_game_module.h"
#include "core/loop/singleton.h"
#include "core/loop/stage_mgr.h"
#include "core/util/event.h"
#include "engine/core/math.h"
#include "mainui/hud/main_icon_types.h"
#include "modes/fishing/fish_show_handler.h"
#include "net/net_msg_action.h"

class FishMgr : public Singleton<FishMgr>, public IGameModule {
 public:
  Event<> OnChangeFishInfoAction;
  Event<> OnEnterFishAreaAction;
  Event<> OnExitFishAreaAction;
  Event<eFishingState> OnChangeFishingStateAction;

  void Init() override;
  void Release() override;
  void Run() override {}

  void FishReq();
  void ActionReq();
  eFishingState GetFishingState() const { return fishingState; }
  std::uint32_t GetSelectRod() const { return selectedRodParam; }
  std::uint32_t GetFishAreaCfgId() const { return fishAreaCfgId; }
  bool IsCanWalk() const { return fishingState == eFishingState::eFS_None; }
  FishShowHandler& GetShowHandler() { return fishShowHandler; }

  // One step of the player: enters the first fish area under him, leaves once none is.
  void OnWalkPostionAction(engine::Vector3 _pos);

 private:
  void clear();
  void setState(eFishingState _state);
  void onFishRes(NetMsgData _data);
  void onHookSync(NetMsgData _data);
  void onTimePassedSync(NetMsgData _data);
  void onFishActionRes(NetMsgData _data);
  void onFishInfoSync(NetMsgData _data);
  void onDisconnect();
  void onStageSwitched(eGameStage _current, eGameStage _last);

  eFishingState fishingState = eFishingState::eFS_None;
  std::uint32_t fishAreaCfgId = 0;
  std::uint32_t selectedRodParam = 0;
  FishShowHandler fishShowHandler;
};
