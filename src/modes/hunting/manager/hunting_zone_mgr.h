#pragma once
// The hunting zone as the server last reported it: whether the player is in the zone, the pets
// met there, the one-key set (keyed by index, in the order the indexes were first stored) and the
// server's week day; the zone's requests, fire-and-forget; and the farewell after leaving, which
// holds walking and scene changes until it has run. The in-zone state belongs to the account and
// is forgotten on the way back to login; a reconnect keeps it until the server's next push. A game
// module on the main thread.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "core/loop/i_game_module.h"
#include "core/loop/singleton.h"
#include "core/loop/stage_mgr.h"
#include "core/util/event.h"
#include "engine/core/slot_dictionary.h"
#include "modes/goldzone/field_leave_action.h"
#include "net/net_msg_action.h"
#include "proto/hunting.pb.h"
#include "proto/msg_types.h"

namespace google::protobuf {
class Message;
}

class HuntingZoneMgr : public Singleton<HuntingZoneMgr>, public IGameModule {
 public:
  Event<const pb::MsgHuntingFieldInfoSync&> OnInfoUpdateAction;
  Event<const pb::MsgHuntingFieldDayInfoRes&> OnDayInfoResAction;
  Event<> OnOneKeyMeetPetAction;
  Event<std::uint32_t> OnFightPetAction;
  Event<> OnOneKeyCatchAction;

  void Init() override;
  void Release() override;
  void Run() override {}

  bool IsInHuntingZone() const { return huntingDay >= 0; }
  std::int32_t GetHuntingDay() const { return huntingDay; }
  std::uint32_t GetMeetPetCnt() const { return meetPetCnt; }
  // The last in-zone push of this stay, for a screen made after it came; null outside the zone.
  const pb::MsgHuntingFieldInfoSync* GetInfoSync() const { return infoSync ? &*infoSync : nullptr; }
  std::vector<pb::MsgHuntingOneKeyMeetPetInfo> GetPetInfoList() const { return onekeyMeetPetInfos.Values(); }
  // Today's week day (0 Sunday) on the server's clock in the device's zone, so the client's day
  // turns with the server's rather than with a device clock set differently.
  std::uint32_t GetWeekDay() const;
  // The week day of the last day information.
  std::uint32_t GetServerWeekDay() const { return weekDay; }

  void EnterFieldReq();
  void Exit();
  void OneKeyMeetReq();
  void FightPetReq(std::uint32_t index);
  void OneKeyCatchPetReq();

  // Null before the first Init.
  FieldLeaveAction* GetLeaveAction() const { return leaveAction.get(); }

  // Where requests go: the network manager unless a test reads them.
  std::function<void(MsgTypes, const google::protobuf::Message&)> sender;

 private:
  void onDayInfoRes(NetMsgData _data);
  void onExitFieldRes(NetMsgData _data);
  void onInfoSync(NetMsgData _data);
  void OnOneKeyMeetSync(NetMsgData _data);
  void OnOneKeyMeetRes(NetMsgData _data);
  void OnFightPetRes(NetMsgData _data);
  void OnOneKeyCatchPetRes(NetMsgData _data);
  void OnStartSwitchGameStage(eGameStage _target, eGameStage _current);
  void Store(const google::protobuf::RepeatedPtrField<pb::MsgHuntingOneKeyMeetPetInfo>& petInfo);

  // Made once and kept for the manager's life, so its walk checks are registered once.
  std::unique_ptr<FieldLeaveAction> leaveAction;
  engine::SlotDictionary<std::uint32_t, pb::MsgHuntingOneKeyMeetPetInfo> onekeyMeetPetInfos;
  std::optional<pb::MsgHuntingFieldInfoSync> infoSync;
  std::int32_t huntingDay = -1;
  std::uint32_t meetPetCnt = 0;
  std::uint32_t weekDay = 0;
  bool initialised = false;
};
