#pragma once
// The train challenge's state as the server pushes it: the challenge information (period, run
// under way, layers beaten, passed difficulty, best layers), the run's team pet state and every
// reward box's state, each kept as received for the screens to read. Replies of the run are raised
// as events; the box and line-up requests go out as asked. The run's state is dropped on a lost
// connection; the box table stays until the next session's first box push replaces it whole.
// Takes part in the pet-deletion check and never holds a pet back. A game module on the main thread.
#include <cstdint>
#include <optional>
#include <unordered_map>
#include <vector>

#include "config/tables/expedition_config.h"
#include "core/loop/i_game_module.h"
#include "core/loop/singleton.h"
#include "core/services/pet_can_delete_check.h"
#include "core/util/event.h"
#include "net/net_msg_action.h"
#include "proto/expedition.pb.h"

class ExpeditionMgr : public Singleton<ExpeditionMgr>, public IGameModule, public ICheckPetCanDelete {
 public:
  Event<const pb::MsgExpeditionInfoSync&> OnExpeditionInfoSync;
  Event<const pb::MsgExpeditionPetDataSync&> OnExpeditionPetDataSync;
  Event<const pb::MsgExpeditionBoxRwdInfoSync&> OnExpeditionBoxRwdInfoSync;
  Event<const pb::MsgExpeditionEnterTeamRes&> OnExpeditionEnterTeamResAction;
  Event<const pb::MsgExpeditionQuitTeamRes&> OnExpeditionQuitTeamResAction;
  Event<const pb::MsgExpeditionResetRes&> OnExpeditionResetAction;
  Event<const pb::MsgExpeditionBattleRes&> OnExpeditionBattleAction;
  Event<const pb::MsgExpeditionContinueBattleRes&> OnExpeditionContinueBattleAction;
  Event<const pb::MsgExpetionBoxGetRes&> OnExpeditionBoxRwdGetRes;
  Event<const pb::MsgExpeditionNpcPetInfoRes&> OnExpeditionNpcPetInfoRes;
  Event<eExpeditionDiffcultyType> OnUnlockDiffcultyTypeAction;
  Event<> OnSweepAction;

  void Init() override;
  void Release() override;
  void Run() override {}

  bool IsCanPetDelete(std::uint64_t _petId) override;
  ePetCanDeleteType GetPetCanDeleteType() override;

  const pb::MsgExpeditionInfoSync* GetExpeditionInfo() const { return expeditionInfo ? &*expeditionInfo : nullptr; }
  const pb::MsgExpeditionPetDataSync* GetExpeditionPetData() const {
    return expeditionPetData ? &*expeditionPetData : nullptr;
  }
  const std::vector<std::uint64_t>& GetPetTeamIdList() const { return petTeamIdList; }
  // The run's state of the pet, null for a pet the last push did not name.
  const pb::MsgExpeditionPetData* GetPetData(std::uint64_t _petId) const;
  std::uint32_t GetPassLevel() const;
  std::uint32_t GetMaxLayer(eExpeditionDiffcultyType _eEDT) const;
  // 0 without information.
  std::uint32_t GetExpeditionTimePeriod() const;
  std::uint32_t GetBuyBoxCnt(std::uint32_t _boxCfgId) const;
  bool IsBoxFreeGet(std::uint32_t _boxCfgId) const;
  std::uint32_t GetBuyBoxMaxCnt() const;
  // Every box state pushed so far, in box id order.
  std::vector<pb::MsgExpetionBoxRwdInfo> GetBoxInfos() const;

  void GetBoxReq(std::uint32_t _boxCfgId, bool _isFreeGet);
  void NpcPetInfoReq();

 private:
  void onExpeditionSync(NetMsgData _data);
  void onPetDataSync(NetMsgData _data);
  void onMsgExpeditionBoxRwdInfoSync(NetMsgData _data);
  void onExpeditionEnterTeamRes(NetMsgData _data);
  void onExpeditionQuitTeamRes(NetMsgData _data);
  void onExpeditionResetRes(NetMsgData _data);
  void onExpeditionBattleRes(NetMsgData _data);
  void onExpeditionContinueBattleRes(NetMsgData _data);
  void onSweepRes(NetMsgData _data);
  void onMsgExpetionBoxRwdGetRes(NetMsgData _data);
  void onMsgExpeditionNpcPetInfoRes(NetMsgData _data);
  void onDisconnectAction();

  std::vector<std::uint64_t> petTeamIdList;
  std::unordered_map<std::uint64_t, pb::MsgExpeditionPetData> petDataDict;
  eExpeditionDiffcultyType passDiffcultyType = eExpeditionDiffcultyType::eEDT_None;
  std::optional<pb::MsgExpeditionInfoSync> expeditionInfo;
  std::optional<pb::MsgExpeditionPetDataSync> expeditionPetData;
  std::unordered_map<std::uint32_t, pb::MsgExpetionBoxRwdInfo> boxInfoDict;
  // Set by a lost connection: the next session's first box push starts the table afresh, so
  // another account never reads these boxes.
  bool boxInfoFromLastSession = false;
};
