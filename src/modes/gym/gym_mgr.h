#pragma once
// The gyms as the server reports them: the gym the player is in, the current run's progress, its
// beaten NPCs and start, and the server's record of every gym tried (kept across reconnects, as
// account data, and dropped on the way back to login). Sends the enter and quit requests and
// raises the events the gym screens listen to. Requests are fire-and-forget. A game module on the
// main thread.
#include <cstdint>
#include <functional>
#include <memory>
#include <unordered_map>
#include <vector>

#include "core/loop/i_game_module.h"
#include "core/loop/singleton.h"
#include "core/loop/stage_mgr.h"
#include "core/util/event.h"
#include "net/net_msg_action.h"
#include "proto/gym.pb.h"
#include "proto/msg_types.h"

namespace google::protobuf {
class Message;
}
class GymConfig;

class GymMgr : public Singleton<GymMgr>, public IGameModule {
 public:
  Event<> OnGymInfoUpdateAction;
  Event<> OnGymStartAction;
  Event<> OnGymQuitAction;
  // Raised while the player still counts as inside the gym.
  Event<const pb::MsgGymFinishedSync&> OnGymFinishedAction;
  Event<const pb::MsgGymAutoFightRes&> OnAutoFightResAction;

  void Init() override;
  void Release() override;
  void Run() override {}

  // Sent only for a gym with a row.
  void EnterReq(std::uint32_t gymId);
  void QuitReq();

  bool IsInGym() const { return gymCfg != nullptr; }
  const GymConfig* GetGymConfig() const { return gymCfg.get(); }
  const std::vector<std::uint32_t>& GetNpcDefeatedList() const { return defeatedNpcList; }
  std::uint32_t GetProgress() const { return progress; }
  // Seconds since the run started; 0 when the start lies ahead of the server clock.
  std::uint32_t GetPassedTime() const;
  const pb::MsgGymInfo* GetGymInfo(std::uint32_t gymId) const;
  std::uint32_t GetGymFinishedCnt(std::uint32_t gymCfgId) const;
  bool IsPassedGymBySceneId(std::uint32_t sceneCfgId) const;
  bool IsPassedGymByGymIndex(std::uint32_t gymIndex) const;
  bool IsPassedThisGym() const;
  bool IsCanChangeScene() const { return true; }

  // Where requests go: the network manager unless a test reads them.
  std::function<void(MsgTypes, const google::protobuf::Message&)> sender;

 private:
  void onEnterGymRes(NetMsgData _data);
  void onQuitGymRes(NetMsgData _data);
  void onProcressSync(NetMsgData _data);
  void onFinishedSync(NetMsgData _data);
  void onGymInfoSync(NetMsgData _data);
  void onGymBattleSync(NetMsgData _data);
  void onAutoFightRes(NetMsgData _data);
  void OnDisConnecAction();
  void OnStartSwitchGameStage(eGameStage _target, eGameStage _current);

  std::uint32_t progress = 0;
  std::vector<std::uint32_t> defeatedNpcList;
  std::shared_ptr<const GymConfig> gymCfg;
  std::uint32_t enterTime = 0;
  std::unordered_map<std::uint32_t, pb::MsgGymInfo> gymInfoDict;
  bool initialised = false;
};
