#pragma once
// The state of one rune tower run as the server reports it: the layer's row, its NPC line-up
// (regular or alternative), and the index of the NPC to fight. Sends the start (176003) and the
// continue or cancel (176005) requests, handles 176004, 176006 and 176007, starts the talk after
// each result and ends the run. While a run is active the main-scene screens stay closed. A game
// module on the main thread; the run is never advanced by the client itself.
#include <cstdint>
#include <utility>
#include <vector>

#include "core/loop/i_game_module.h"
#include "core/loop/singleton.h"
#include "core/util/event.h"
#include "hotfix/adaptor/feature_interfaces/i_main_scene_ui_check.h"
#include "net/manager/msg_sender.h"
#include "net/net_msg_action.h"
#include "pet/manager/pet_container_pos.h"
#include "proto/rune_tower.pb.h"

class RuneTowerConfig;
class RuneTowerNpcConfig;

class RuneTowerFightMgr : public Singleton<RuneTowerFightMgr>, public IGameModule, public IMainSceneUICheck {
 public:
  // The chosen team in the picker's order; the pet object ids are not sent.
  using PetPosList = std::vector<std::pair<PetContainerPos, std::uint64_t>>;

  void Init() override;
  void Release() override;
  void Run() override {}

  // Ignored while a run is active.
  void EnterFightReq(std::uint32_t _towerId, const PetPosList& _allPetPos);
  // Sends 176005 only while a run is active and NPCs are left.
  void ContinueFight(bool _isCancel);

  // None with an empty line-up or an index past its end.
  const RuneTowerNpcConfig* GetNextNpcCfg() const;
  bool IsInFight() const { return runeTowerCfg != nullptr; }
  bool IsFinished() const { return npcIndex >= towerNpcCfgList.size(); }
  bool IsCanOpenMainSceneUI() override { return !IsInFight(); }
  bool IsAutoFight() const;
  // An id not in the line-up counts as beaten once the index has moved past 0.
  bool IsWinNpc(std::uint32_t _npcCfgId) const;
  bool IsLastNpc(std::uint32_t _npcCfgId) const;
  // The server has reported the current NPC's fight won and not yet started the next one. The
  // index already counts an NPC being fought as beaten, so a lost fight needs this to end the run.
  bool IsLastFightWin() const { return isLastFightWin; }

  const RuneTowerConfig* GetRuneTowerCfg() const { return runeTowerCfg; }
  const std::vector<const RuneTowerNpcConfig*>& GetTowerNpcCfgList() const { return towerNpcCfgList; }
  std::uint32_t GetNpcIndex() const { return npcIndex; }
  bool IsGoodNpc() const { return isGoodNpc; }

  void OnDisConnecAction();

  Event<const pb::MSgRuneTowerFightResultSync&> OnFightResultAction;
  // Every request of a run goes through it (the scene's next-NPC request too).
  MsgSender sender;
  void Send(MsgTypes _type, const google::protobuf::Message& _msg) const { SendMsgThrough(sender, _type, _msg); }

 private:
  void onFightRes(NetMsgData data);
  void onContinueFightRes(NetMsgData data);
  void onFightResultSync(NetMsgData data);
  void clear();
  // Ends the run: the state and the scene's NPC.
  void endRun();

  const RuneTowerConfig* runeTowerCfg = nullptr;
  std::vector<const RuneTowerNpcConfig*> towerNpcCfgList;
  bool isGoodNpc = false;
  std::uint32_t npcIndex = 0;
  bool isLastFightWin = false;
};
