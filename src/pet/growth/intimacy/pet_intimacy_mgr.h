#pragma once
// The intimacy requests (wash, level-up, lock) and their replies as events for the intimacy tab,
// which subscribes while open, plus the level table's lookups. The replies carry no result code:
// the outcome comes in the next pet record. Game module; main thread only.
#include <cstdint>

#include "config/tables/pet_evolution_config.h"
#include "core/loop/i_game_module.h"
#include "core/loop/singleton.h"
#include "core/util/event.h"
#include "net/net_msg_action.h"
#include "config/tables/pet_config.h"
#include "pet/pet_define.h"
#include "proto/pet_growth.pb.h"

class PetIntimacyConfigMgrTool {
 public:
  // The largest level key, not the row count; 0 for an empty table.
  static std::uint32_t GetMaxLevel();
  static const PetIntimacyConfig* GetByIntimacyLv(std::uint32_t _intimacyLv);
};

class PetIntimacyMgr : public Singleton<PetIntimacyMgr>, public IGameModule {
 public:
  void Init() override;
  void Release() override;
  void Run() override {}

  void Wash(ePetContainerType _ePCT, std::uint32_t _petIndex);
  void UpLv(ePetContainerType _ePCT, std::uint32_t _petIndex);
  void LockAttr(ePetContainerType _ePCT, std::uint32_t _petIndex, ePetValueType _attrType, bool _isLock);

  Event<const pb::MsgPetIntimacyWashRes&> OnWashAction;
  Event<const pb::MsgPetIntimacyUpLvRes&> OnUpLvAction;
  Event<const pb::MsgPetIntimacyLockAttrRes&> OnLockAttrAction;

 private:
  void OnLockAttrRes(NetMsgData data);
  void OnUpLvRes(NetMsgData data);
  void OnWashRes(NetMsgData data);
};
