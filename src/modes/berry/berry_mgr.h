#pragma once
// Berry planting: the plots the server announced, each shown as a scene object once the server
// pushes its planting state. A push waits while the player's pick or watering show runs, so the
// plot keeps its look until the show ends; a plot's object is made only on a steady main stage,
// from the newest push for it. The client has no growth clock: stages change by pushes alone. The
// three requests are sent by the main screen's berry buttons. A game module on the main thread.
#include <cstdint>
#include <map>

#include "core/loop/i_game_module.h"
#include "core/loop/singleton.h"
#include "core/util/event.h"
#include "engine/routine/routine.h"
#include "modes/berry/berry_shows.h"
#include "net/net_msg_action.h"
#include "proto/berry.pb.h"

class BerryMgr : public Singleton<BerryMgr>, public IGameModule {
 public:
  // Raised after a push has been applied to an announced plot.
  Event<> OnBerryInfoSyncAction;

  void Init() override;
  void Release() override;
  void Run() override {}

  const std::map<std::uint32_t, pb::MsgSoftSoilObject>& GetPlots() const { return msgObjctItemDict; }
  bool IsCreationPending(std::uint32_t _id) const { return pendingCreation.contains(_id); }
  BerryWateringShow& GetWateringShow() { return wateringShow; }
  BerryPickShow& GetPickShow() { return pickShow; }

 private:
  void onLeaveSync(NetMsgData _data);
  void onSoftSoilObjectSync(NetMsgData _data);
  void onSoftSoilInfoSync(NetMsgData _data);
  void onPlantRes(NetMsgData _data);
  void onWateringRes(NetMsgData _data);
  void onPickBerryRes(NetMsgData _data);
  void OnDisConnecAction();

  engine::Routine setBerrySoftSoilInfo(pb::MsgBerrySoftSoilInfoSync _info);
  engine::Routine createBerrySoftSoilObjectCO(std::uint32_t _id);
  void createBerrySoftSoilObject(const pb::MsgSoftSoilObject& _record, const pb::MsgBerrySoftSoilInfoSync& _info);
  void stopAll();

  std::map<std::uint32_t, pb::MsgSoftSoilObject> msgObjctItemDict;
  BerryWateringShow wateringShow;
  BerryPlantShow plantShow;
  BerryPickShow pickShow;
  // The newest push for each plot whose object waits for the main stage.
  std::map<std::uint32_t, pb::MsgBerrySoftSoilInfoSync> pendingCreation;
  std::map<std::uint32_t, engine::RoutineHandle> creationRoutines;
  std::vector<engine::RoutineHandle> applying;
  bool initialised = false;
};
