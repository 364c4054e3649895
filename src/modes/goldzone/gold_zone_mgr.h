#pragma once
// The gold zone as the server last reported it: the zone the player is in, the NPCs beaten there,
// today's entries and the entered flag; the enter and exit requests; and the farewell shown after
// leaving, which holds walking and scene changes until it has run. A lost connection forgets the
// zone and today's count. Requests are fire-and-forget. A game module on the main thread.
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "core/loop/i_game_module.h"
#include "core/loop/singleton.h"
#include "core/util/event.h"
#include "modes/goldzone/field_leave_action.h"
#include "net/net_msg_action.h"
#include "proto/gold_zone.pb.h"
#include "proto/msg_types.h"

namespace google::protobuf {
class Message;
}
class GoldZoneConfig;

class GoldZoneMgr : public Singleton<GoldZoneMgr>, public IGameModule {
 public:
  Event<> OnGoldZoneInfoAction;
  Event<> OnGoldZoneExitAction;
  Event<const pb::MsgGoldZoneAutoFightRes&> OnAutoFightResAction;

  void Init() override;
  void Release() override;
  void Run() override {}

  // Sent only outside the zone, for a zone with a row.
  void EnterReq(std::uint32_t cfgId, bool isUseItem);
  // Sent only inside the zone.
  void Exit();

  bool IsInGoldStoneZone() const { return goldZoneCfg != nullptr; }
  bool IsEntered() const { return isEntered; }
  std::uint32_t GetTodayFightCnt() const { return todayFightCnt; }
  const GoldZoneConfig* GetGoldZoneConfig() const { return goldZoneCfg.get(); }
  const std::vector<std::uint32_t>& GetWinNpcIdList() const { return winNpcIdList; }
  // Null before the first Init.
  FieldLeaveAction* GetLeaveAction() const { return leaveAction.get(); }

  // Where requests go: the network manager unless a test reads them.
  std::function<void(MsgTypes, const google::protobuf::Message&)> sender;

 private:
  void onGoldZoneInfoSync(NetMsgData _data);
  void onGoldZoneExitSync(NetMsgData _data);
  void onAutoFightRes(NetMsgData _data);
  void OnDisConnecAction();

  std::shared_ptr<const GoldZoneConfig> goldZoneCfg;
  std::vector<std::uint32_t> winNpcIdList;
  // Made once and kept for the manager's life, so its walk checks are registered once.
  std::unique_ptr<FieldLeaveAction> leaveAction;
  std::uint32_t todayFightCnt = 0;
  bool isEntered = false;
  bool initialised = false;
};
