#pragma once
// The stand-alone pet information screen: a species, normal or shiny, never one pet's own data.
// Every input is reduced to a PetInfoContainerData; the species panel is refreshed 0.25 s after
// the show, each tab's container once per show, the first time its tab is selected. Opened by the
// pet screens, the dex, rewards and other features. Main thread only.
#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <set>

#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "hotfix/adaptor/feature_interfaces/i_pet_info_container.h"
#include "proto/pet.pb.h"
#include "ui/base_ui.h"

class PetContainer;

enum ePetInfoTabType : std::int32_t { ePTTT_None = 0, ePITT_Info = 1, ePITT_Skill = 2, ePITT_TM = 3, ePITT_EggSkill = 4 };

class PetInfoTabContainer {
 public:
  // Without a root it stays empty.
  PetInfoTabContainer(engine::GameObject* _parentGO, std::function<void(ePetInfoTabType)> _onTabClick);

  void SelectTab(ePetInfoTabType _tabType);
  // Each tab button shown exactly when the predicate holds for its tab.
  void SetTabVaild(const std::function<bool(ePetInfoTabType)>& _isVaild);
  void Clear() { tabType = ePTTT_None; }
  ePetInfoTabType GetTabType() const { return tabType; }
  engine::GameObject* GetTabButton(ePetInfoTabType _tabType) const;

 private:
  engine::ObjectRef<engine::GameObject> parentGO;
  ePetInfoTabType tabType = ePTTT_None;
  std::array<engine::ObjectRef<engine::GameObject>, 4> selects;
  std::array<engine::ObjectRef<engine::GameObject>, 4> noSelects;
  std::map<ePetInfoTabType, engine::ObjectRef<engine::GameObject>> tabButtonDict;
  std::function<void(ePetInfoTabType)> onTabClick;
};

class PetInfoUI : public TBaseUI<PetInfoUI> {
 public:
  static constexpr float kPanelRefreshDelay = 0.25f;

  PetInfoUI();
  ~PetInfoUI() override;

  void OnInitUICtrl() override;
  void OnPreClose() override;

  void ShowUI(const PetInfoContainerData& _data, bool _isShowPetDexButton, bool _petColorWhite);
  // Nothing for no record or a record whose species row is missing.
  void ShowUI(const pb::MsgPetInfo* _petInfo);
  // Nothing for a missing species row.
  void ShowUI(std::uint32_t _petCfgId, ePetType _petType);

  void onTabClick(ePetInfoTabType _tabType);
  bool checkTabVaild(ePetInfoTabType _tabType);
  void onClickPetDexButton();

  IPetInfoContainer* GetContainer(ePetInfoTabType _tabType) const;
  template <class T>
  T* GetContainer(ePetInfoTabType _tabType) const {
    return dynamic_cast<T*>(GetContainer(_tabType));
  }
  PetInfoTabContainer* GetTabContainer() const { return tabContainer.get(); }
  PetContainer* GetPetContainer() const { return petContainer.get(); }
  const PetInfoContainerData& GetContainerData() const { return containerData; }

 private:
  std::unique_ptr<PetContainer> petContainer;
  std::unique_ptr<PetInfoTabContainer> tabContainer;
  engine::ObjectRef<engine::GameObject> petDexButton;
  std::map<ePetInfoTabType, std::unique_ptr<IPetInfoContainer>> tabTypeToContainerDict;
  std::set<IPetInfoContainer*> initedContainers;
  PetInfoContainerData containerData;
};
