#pragma once
// The player's first pet and total fight power as the server pushes them. The first pet may not
// be released, so this module is one of the pet deletion checks.
#include <cstdint>

#include "core/loop/i_game_module.h"
#include "core/loop/singleton.h"
#include "core/services/pet_can_delete_check.h"
#include "core/util/event.h"
#include "net/net_msg_action.h"

class MiscMgr : public Singleton<MiscMgr>, public IGameModule, public ICheckPetCanDelete {
 public:
  void Init() override;
  void Release() override;
  void Run() override {}

  std::uint32_t GetFirstPetCfgId() const { return firstPetCfgId; }
  std::uint64_t GetFirstViipii() const { return firstViipii; }
  std::uint32_t GetFightPower() const { return fightPower; }
  // Whether the pet is in the first pet's group of three configuration ids (1-3, 4-6, ...; 0 alone).
  bool IsMyGoSanKe(std::uint32_t _petCfgId) const;

  bool IsCanPetDelete(std::uint64_t _petId) override { return _petId != firstViipii; }
  ePetCanDeleteType GetPetCanDeleteType() override { return ePCDT_Vipii; }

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
