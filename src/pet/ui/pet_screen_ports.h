#pragma once
// What the pet screen needs of pieces built elsewhere: the storage panel, the reward screen, the
// screens of the hot-loaded script code, and the detail screens a tap opens. Each is installed by
// the modules layer; unset, the screen works without it (no storage panel, the taps open
// nothing). Main thread only.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <google/protobuf/repeated_ptr_field.h>

#include "config/framework/reward_item.h"
#include "core/loop/singleton.h"
#include "core/util/event.h"
#include "pet/pet_define.h"

namespace engine {
class GameObject;
}
namespace pb {
class MsgPetInfo;
class MsgRuneDataInfo;
}  // namespace pb
class PetConfig;

// The storage panel beside the team row.
class IPetComputerPanel {
 public:
  virtual ~IPetComputerPanel() = default;
  virtual bool IsVisible() = 0;
  // Hides the panel; the close action given at creation runs.
  virtual void Hide() = 0;
  virtual void RefreshGrid() = 0;
  virtual void RefreshTeamRow() = 0;
  virtual void RefreshPetInfo(ePetContainerType _ePCT, std::uint32_t _index) = 0;
  virtual void OnSystemFunctionUpdateAction() = 0;
  // The reinforce mode for pets of that star, and a pick's mark taken off.
  virtual void ShowByReinforce(std::uint32_t) {}
  virtual void UnCheck(std::uint32_t) {}
  // The entries the tutorial points at: the first holding a pet of the species, the first holding
  // any pet, and the totem entry for a count; null for none.
  virtual engine::GameObject* GetPetEntryByCfgId(std::uint32_t) const { return nullptr; }
  virtual engine::GameObject* GetFirstPetEntry() const { return nullptr; }
  virtual engine::GameObject* GetTotemsWidget(std::int32_t) const { return nullptr; }
};

class IPetScreenRoutes {
 public:
  virtual ~IPetScreenRoutes() = default;
  // RewardUI: the list and the runes, not opened at once, with no finish action.
  virtual void ShowRewards(const std::vector<RewardItem>& _items,
                           const google::protobuf::RepeatedPtrField<pb::MsgRuneDataInfo>& _runes) = 0;
  // The single instance of a script screen type, its method called by name.
  virtual void ShowScriptScreen(const std::string& _typeName, const std::string& _method, const pb::MsgPetInfo* _petInfo,
                                const PetConfig* _petCfg, bool _flag) = 0;
  virtual void ShowDexInfo(const PetConfig& _petCfg) = 0;
  virtual void ShowPetInfo(const pb::MsgPetInfo& _petInfo) = 0;
  virtual void ShowWearItem(ePetContainerType _ePCT, std::uint32_t _index, std::uint32_t _wearItemType) = 0;
  virtual void ShowResetRule() = 0;
};

class PetScreenPorts : public Singleton<PetScreenPorts> {
 public:
  // Built on "ComputerPanel/PetContainer"; select (container, index) and close actions.
  std::function<std::unique_ptr<IPetComputerPanel>(engine::GameObject*, std::function<void(ePetContainerType, std::uint32_t)>,
                                                   std::function<void()>)>
      computer;
  std::shared_ptr<IPetScreenRoutes> routes;
  // The skill machine screen for the pet screen's current pet (SkillMachineUI::ShowUI).
  std::function<void()> showSkillMachine;
  // Attaches a hot-loaded script component of that type name to the object.
  std::function<void(engine::GameObject*, const std::string&)> addScriptComponent;
  // Opens the activity screen on a tab (the gift bag's buy button).
  std::function<void(std::int32_t)> showActivityTab;
  // Whether the server reports that activity type open.
  std::function<bool(std::int32_t)> isActivityOpen;
  // Opens the store's gift bags on that bag; false when the store does not sell it.
  std::function<bool(std::uint32_t)> showStoreGiftBag;
  // The red point of the main screen's pet icon.
  std::function<void(bool)> setComputerRedPoint;
  // Run after the screen closes: the quest book and the seven-day screen recompute their pet red
  // points.
  std::function<void()> refreshQuestPetRedPoint;
  std::function<void()> refreshSevenDayPetRedPoint;
  // Raised after every item sync of the bag, which lies above the pets.
  Event<> OnItemSyncAction;
};
