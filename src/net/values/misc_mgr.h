#pragma once
// The player's first pet and total fight power as the server pushes them. The first pet may not
// be released, so this module is one of the pet deletion checks.
#include <cstdint>

#include "core/loop/i_game_module.h"
#include "core/loop/singleton.h"
#include "core/services/pet_can_delete_check.h"
#include "core/util/event.h"
#include "core/util/hotfix_hook.h"
#include "net/net_msg_action.h"

class MiscMgr : public Singleton<MiscMgr>, public IGameModule, public ICheckPetCanDelete {
 public:
  void Init() override;
  void Release() override;
  void Run() override {
    HOTFIX_VOID(MiscMgr, Run);
  }

  std::uint32_t GetFirstPetCfgId() const {
    HOTFIX_RET(MiscMgr, GetFirstPetCfgId);
    return firstPetCfgId;
  }
  std::uint64_t GetFirstViipii() const {
    HOTFIX_RET(MiscMgr, GetFirstViipii);
    return firstViipii;
  }
  std::uint32_t GetFightPower() const {
    HOTFIX_RET(MiscMgr, GetFightPower);
    return fightPower;
  }
  // Whether the pet is in the first pet's group of three configuration ids (1-3, 4-6, ...; 0 alone).
  bool IsMyGoSanKe(std::uint32_t _petCfgId) const;

  bool IsCanPetDelete(std::uint64_t _petId) override {
    HOTFIX_RET(MiscMgr, IsCanPetDelete, _petId);
    return _petId != firstViipii;
  }
  ePetCanDeleteType GetPetCanDeleteType() override {
    HOTFIX_RET(MiscMgr, GetPetCanDeleteType);
    return ePCDT_Vipii;
  }

  Event<> OnMiscInfoUpdateAction;
  // (old, new) fight power; the stored value only follows the full info push.
  Event<std::uint32_t, std::uint32_t> OnChangeFightPowerAction;

 private:
  void OnMiscInfoSync(NetMsgData data);
  void OnFightPowerChangeSync(NetMsgData data);

  std::uint32_t firstPetCfgId = 0;
  std::uint64_t firstViipii = 0;
  std::uint32_t fightPower = 0;
};
