#pragma once
// Another player's pet team, one pet at a time: the team row (read only), the main panel and the
// base-information and skill tabs, filled from the last other-player information record of any
// request type. Nothing here acts on the local player's pets: the screen's layout carries none of
// the own pet screen's action buttons. A screen of the UI framework; main thread only.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "mainui/hud/main_ui_back_widget.h"
#include "pet/ui/i_pet_info_module.h"
#include "pet/ui/pet_main_info_container.h"
#include "pet/ui/pet_tab_container.h"
#include "pet/ui/widgets/pet_icon_widget.h"
#include "pet/ui/widgets/team_pet_container.h"
#include "proto/proxy_player.pb.h"
#include "ui/base_ui.h"

// The screen's tab bar: tabs 1 to 5 on "TabButton1".."TabButton5". Tabs 1 to 3 show the base,
// skill and rune modules through the screen; the others change only the selection.
class ProxyPlayerPetTabContainer {
 public:
  static constexpr std::int32_t kTabCount = 5;

  ProxyPlayerPetTabContainer(engine::GameObject* _parentGO, std::function<void(ePetUITabType)> _showModule);

  void ShowTabInfo(ePetUITabType _tabType);
  // None for a type without a tab.
  PetTabWidget* GetPetTabWidget(ePetUITabType _tabType) const;

 private:
  engine::ObjectRef<engine::GameObject> parentGO;
  std::map<ePetUITabType, std::unique_ptr<PetTabWidget>> petTabDict;
  std::function<void(ePetUITabType)> showModule;
};

class ProxyPlayerPetUI : public TBaseUI<ProxyPlayerPetUI> {
 public:
  using PetInfoPtr = std::shared_ptr<pb::MsgPetInfo>;

  void Init() override;
  void Release() override;
  void OnInitUICtrl() override;
  void OnPreOpen() override;
  void OnAfterOpen() override;
  void OnPreClose() override;

  void OnProxyPlayerInfoResAction(const pb::MsgProxyPlayerInfoRes& _msg);
  // Position 0 or beyond the shown team changes nothing.
  void SelectTeamPetInfo(std::uint32_t _index);
  void ShowPet(std::uint32_t _index);
  void ShowUIByTabType(ePetUITabType _tabType);
  void ShowUIInfoModule(ePetUITabType _tabType);
  IPetInfoModule* GetPetUIInfoModule(ePetUITabType _tabType) const;

  const pb::MsgPetInfo* GetCurrenctPetInfo() const { return msgPetInfo.get(); }
  std::uint32_t GetCurrentPetIndex() const { return unIndex; }
  TeamPetContainer* GetTeamPetContainer() const { return teamPetContainer.get(); }
  PetMainInfoContainer* GetMainInfoContainer() const { return petMainInfoContainer.get(); }
  ProxyPlayerPetTabContainer* GetPetTabContainer() const { return petTabContainer.get(); }
  ePetUITabType GetTabType() const { return tabType; }
  const std::vector<PetInfoPtr>& GetPetInfoList() const { return petInfoList; }

 private:
  void switchTabContanier(ePetUITabType _tabType);

  std::unique_ptr<MainUIBackWidget> backWidget;
  std::unique_ptr<PetMainInfoContainer> petMainInfoContainer;
  std::unique_ptr<TeamPetContainer> teamPetContainer;
  std::unique_ptr<ProxyPlayerPetTabContainer> petTabContainer;
  // Registry order: base information, then skills.
  std::vector<std::pair<ePetUITabType, std::unique_ptr<IPetInfoModule>>> petInfoModuleDict;
  std::uint32_t unIndex = 0;
  PetInfoPtr msgPetInfo;
  ePetUITabType tabType = ePUITT_BaseInfo;
  std::vector<PetInfoPtr> petInfoList;
  bool subscribed = false;
};

// One pet of another player's team in a list: a tap opens the team screen on its position.
class PPInfoUIPetItem {
 public:
  explicit PPInfoUIPetItem(engine::GameObject* _parentGO);
  PPInfoUIPetItem(const PPInfoUIPetItem&) = delete;
  PPInfoUIPetItem& operator=(const PPInfoUIPetItem&) = delete;

  // A pet without a species row keeps the icon empty.
  void Refresh(std::uint32_t _petIndex, std::shared_ptr<const pb::MsgPetInfo> _petInfo);
  void Clear();
  const pb::MsgPetInfo* GetMsgPetInfo() const { return msgPetInfo.get(); }
  std::uint32_t GetPetIndex() const { return petIndex; }
  void OnClick();

 private:
  engine::ObjectRef<engine::GameObject> parentGO;
  std::unique_ptr<PetIconWidget> petIconWidget;
  std::uint32_t petIndex = 0;
  std::shared_ptr<const pb::MsgPetInfo> msgPetInfo;
};
