#pragma once
// The evolve-stone zones: which zone the server last reported the player in and the NPCs beaten
// there, and the enter and leave requests. Whether the player is in a zone is the current scene's
// business alone, not the last report's: entering is refused inside any zone's scene and leaving
// outside one. The manager keeps no time-outs and sends nothing on its own. Main thread only.
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "core/loop/i_game_module.h"
#include "core/loop/singleton.h"
#include "core/util/event.h"
#include "net/net_msg_action.h"
#include "proto/msg_types.h"

namespace google::protobuf {
class Message;
}
class EvolveStoneZoneConfig;

class EvolveStoneZoneMgr : public Singleton<EvolveStoneZoneMgr>, public IGameModule {
 public:
  // Raised after every report of the server.
  Event<> OnEvolveStoneZoneInfoAction;

  void Init() override;
  void Release() override;
  void Run() override {}

  bool IsInEvolveStoneZone() const;
  // Sent only outside every zone's scene, for a zone with a row.
  void EnterReq(std::uint32_t _id);
  // Sent only inside a zone's scene.
  void Exit();

  // The row of the zone last reported; none outside a zone or for a zone without a row.
  const EvolveStoneZoneConfig* GetEvolveStoneZoneConfig() const { return evolveStoneZoneCfg.get(); }
  const std::vector<std::uint32_t>& GetWinNpcIdList() const { return winNpcIdList; }

  // Where requests go: the network manager unless a test reads them.
  std::function<void(MsgTypes, const google::protobuf::Message&)> sender;

 private:
  void OnInfoSync(NetMsgData _data);
  void OnExitRes(NetMsgData _data);
  void Send(MsgTypes _type, const google::protobuf::Message& _msg);

  std::shared_ptr<const EvolveStoneZoneConfig> evolveStoneZoneCfg;
  std::vector<std::uint32_t> winNpcIdList;
  bool initialised = false;
};
