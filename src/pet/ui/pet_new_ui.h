#pragma once
// The player's main pet screen: the team row, the storage panel, the main info panel, the tab bar
// and one tab module at a time. It owns the selection (container, index, record); every module
// and panel is refreshed from it. Opened plainly it shows the first team pet that is not an egg
// on the base info tab; ShowUIByTabType opens it on a tab. Tabs whose module is not registered
// stay hidden, and a lookup of such a module gives none. Main thread only.
#include <cstdint>
#include <map>
#include <memory>

#include "core/services/time_mgr.h"
#include "mainui/hud/main_ui_back_widget.h"
#include "pet/manager/pet_mgr.h"
#include "pet/ui/i_pet_info_module.h"
#include "pet/ui/pet_main_info_container.h"
#include "pet/ui/pet_screen_ports.h"
#include "pet/ui/pet_tab_container.h"
#include "pet/ui/widgets/team_pet_container.h"
#include "ui/base_ui.h"

class PetNewUI : public TBaseUI<PetNewUI>, public ITimeModule {
 public:
  // Template children of the modules, in registry order.
  struct ModuleSlot {
    ePetUITabType type;
    const char* path;
  };
  static constexpr ModuleSlot kModuleSlots[6] = {
      {ePUITT_BaseInfo, "PetContainer/PetInfoContainer"}, {ePUITT_Degree, "PetContainer/StageContainer"},
      {ePUITT_Star, "PetContainer/StarContainer"},        {ePUITT_Intimacy, "PetContainer/IntimacyContainer"},
      {ePUITT_Train, "PetContainer/TrainContainer"},      {ePUITT_Rune, "PetContainer/RuneContainer"}};

  // A module of a later tab registers its maker here before the template is set up.
  using ModuleMaker = std::function<std::unique_ptr<IPetInfoModule>(engine::GameObject*)>;
  static void RegisterModuleMaker(ePetUITabType _type, ModuleMaker _maker);

  void OnInitUICtrl() override;
  void Init() override;
  void Release() override;
  void OnPreOpen() override;
  void OnAfterOpen() override;
  void OnPreClose() override;
  void OnAfterClose() override;
  void OnTimeEvent(eTimeEventType _eTET) override;

  void ShowUIByTabType(ePetUITabType _tabType);
  // None for a type with no registered module.
  IPetInfoModule* GetPetUIInfoModule(ePetUITabType _tabType) const;
  template <class T>
  T* GetPetUIInfoModule(ePetUITabType _tabType) const {
    return dynamic_cast<T*>(GetPetUIInfoModule(_tabType));
  }
  const pb::MsgPetInfo* GetCurrenctPetInfo() const { return msgPetInfo.get(); }
  std::uint32_t GetCurrentPetIndex() const { return unIndex; }
  ePetContainerType GetPetContainerType() const { return ePCT; }
  bool IsCurrentSelectPetEgg() const { return msgPetInfo != nullptr && msgPetInfo->isegg(); }
  TeamPetContainer* GetTeamPetContainer() const { return teamPetContainer.get(); }
  IPetComputerPanel* GetComputerContainer() const { return computerContainer.get(); }
  PetMainInfoContainer* GetMainInfoContainer() const { return petMainInfoContainer.get(); }
  PetTabContainer* GetPetTabContainer() const { return petTabContainer.get(); }
  ePetUITabType GetTabType() const { return tabType; }
  ePetUITabType GetLastTabType() const { return lastTabType; }
  // Whether the main screen's pet icon carries a red point: a team pet with something to do.
  bool IsHaveRedPoint() const { return isHaveRedPoint; }

  void SelectPetInfo(ePetContainerType _ePCT, std::uint32_t _index);
  void SelectPetTeamFirstNoEggPet();
  void ShowUIInfoModule(ePetUITabType _tabType);
  void PlayPetEffect(engine::GameObject* _effect);
  void OnSystemFunctionUpdateAction();

 private:
  void handleUpdatePetSelected(bool _isTeam);
  void switchTabContanier(ePetUITabType _tabType);
  void UpdateRedSprite();
  void onTeamInfoUpdate();
  void onBagInfoUpdate();
  void onComputerClosed();
  void OnItemSyncAction() { UpdateRedSprite(); }
  void OnRuneUpdateAction(std::uint32_t) { UpdateRedSprite(); }
  void openUIByLast();
  static std::map<ePetUITabType, ModuleMaker>& Makers();

  std::unique_ptr<PetMainInfoContainer> petMainInfoContainer;
  // The full screens' back bar: closes the other full screens on opening.
  std::unique_ptr<MainUIBackWidget> backWidget;
  std::unique_ptr<TeamPetContainer> teamPetContainer;
  std::unique_ptr<PetTabContainer> petTabContainer;
  // Registry order, as kModuleSlots.
  std::vector<std::pair<ePetUITabType, std::unique_ptr<IPetInfoModule>>> petInfoModuleDict;
  std::unique_ptr<IPetComputerPanel> computerContainer;
  engine::ObjectRef<engine::GameObject> petDexButton;
  ePetContainerType ePCT = ePCT_NoneContainer;
  std::uint32_t unIndex = 0;
  PetInfoPtr msgPetInfo;
  ePetUITabType tabType = ePUITT_BaseInfo;
  ePetUITabType lastTabType = ePUITT_BaseInfo;
  std::uint64_t lastPetId = 0;
  bool isPushOpen = false;
  bool isHaveRedPoint = false;
};
