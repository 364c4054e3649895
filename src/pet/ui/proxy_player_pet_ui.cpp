/*
 * Shows another player's team pets: an incoming player info message fills the pet list, a chosen
 * slot hands its record to the info modules, the main block and the team strip, and the tabs
 * decide which module is visible. Slots count from 1, and 0 stands for no selection. Init and
 * Release bracket the message subscription, while closing drops the selection but keeps the list.
 * The small pet item at the end opens this screen at its own slot when clicked.
 */
#include "pet/ui/proxy_player_pet_ui.h"

#include <string>

#include "config/tables/pet_config.h"
#include "core/util/composite_format.h"
#include "core/util/engine_extends.h"
#include "engine/ui/ui_button.h"
#include "pet/ui/attr/pet_attr_panel.h"
#include "pet/ui/pet_new_base_info_module.h"
#include "pet/ui/skill/pet_skill_info_module.h"
#include "ui/dialog/ui_logic_tool_mgr.h"
#include "world/objects/proxy_player_mgr.h"

// Button k stands for the tab type with value k, so the template's numbering has to follow the
// enum. The tab callbacks hold this object's address, so it must stay in place while the tabs
// live.
ProxyPlayerPetTabContainer::ProxyPlayerPetTabContainer(engine::GameObject* _parentGO,
                                                       std::function<void(ePetUITabType)> _showModule)
    : parentGO(_parentGO), showModule(std::move(_showModule)) {
  for (std::int32_t k = 1; k <= kTabCount; ++k) {
    const auto type = static_cast<ePetUITabType>(k);
    petTabDict[type] = std::make_unique<PetTabWidget>(
        EngineExtends::FindChildWithPath(_parentGO, StringFormat("TabButton{0}", k)), type,
        [this](ePetUITabType t) { ShowTabInfo(t); });
  }
}

PetTabWidget* ProxyPlayerPetTabContainer::GetPetTabWidget(ePetUITabType _tabType) const {
  const auto it = petTabDict.find(_tabType);
  return it == petTabDict.end() ? nullptr : it->second.get();
}

// Unmarks every tab before marking one, so two are never selected together. The callback runs for
// the three listed types only; for another type the visible module stays as it is.
void ProxyPlayerPetTabContainer::ShowTabInfo(ePetUITabType _tabType) {
  for (auto& [type, tab] : petTabDict) tab->SetSelected(false);
  if (PetTabWidget* tab = GetPetTabWidget(_tabType)) tab->SetSelected(true);
  if ((_tabType == ePUITT_BaseInfo || _tabType == ePUITT_Skill || _tabType == ePUITT_Rune) && showModule) {
    showModule(_tabType);
  }
}

void ProxyPlayerPetUI::Init() {
  BaseUI::Init();
  // The flag keeps a repeated Init from adding the handler twice.
  if (subscribed) return;
  subscribed = true;
  ProxyPlayerMgr::Instance().OnProxyPlayerInfoResAction.Add(this, &ProxyPlayerPetUI::OnProxyPlayerInfoResAction);
}

void ProxyPlayerPetUI::Release() {
  BaseUI::Release();
  if (!subscribed) return;
  subscribed = false;
  // The manager may already be gone at shutdown. The flag is cleared either way, so a later Init
  // subscribes again.
  if (ProxyPlayerMgr::HasInstance()) {
    ProxyPlayerMgr::Instance().OnProxyPlayerInfoResAction.Remove(this, &ProxyPlayerPetUI::OnProxyPlayerInfoResAction);
  }
}

void ProxyPlayerPetUI::OnInitUICtrl() {
  engine::GameObject* root = parentGO.Get();
  backWidget = std::make_unique<MainUIBackWidget>(EngineExtends::FindChildWithPath(root, "BackContainer"), this,
                                                  eCurrencyUIType::eCUIT_Normal);
  petMainInfoContainer = std::make_unique<PetMainInfoContainer>(EngineExtends::FindChildWithPath(root, "PetMainContainer"));
  teamPetContainer = std::make_unique<TeamPetContainer>(
      PetAttrPanel::InstantiatePart("TeamPetContainer", EngineExtends::FindChildWithPath(root, "PetTeamContainer")), true,
      [this](std::uint32_t slot) { SelectTeamPetInfo(slot); });
  petTabContainer = std::make_unique<ProxyPlayerPetTabContainer>(EngineExtends::FindChildWithPath(root, "TabContainer"),
                                                                 [this](ePetUITabType type) { ShowUIInfoModule(type); });
  // Emptied first, so building the controls again does not leave two modules for one tab.
  petInfoModuleDict.clear();
  petInfoModuleDict.emplace_back(
      ePUITT_BaseInfo, std::make_unique<PetNewBaseInfoModule>(EngineExtends::FindChildWithPath(root, "PetContainer/PetInfoContainer")));
  petInfoModuleDict.emplace_back(
      ePUITT_Skill, std::make_unique<PetSkillInfoModule>(EngineExtends::FindChildWithPath(root, "PetContainer/SkillContainer"), false));
  BaseUI::OnInitUICtrl();
}

// The container is a list of pairs, so this is a linear search. The result is still owned by the
// list, and null means the tab has no module.
IPetInfoModule* ProxyPlayerPetUI::GetPetUIInfoModule(ePetUITabType _tabType) const {
  for (const auto& [type, module] : petInfoModuleDict) {
    if (type == _tabType) return module.get();
  }
  return nullptr;
}

// Each record is copied out of the message into shared ownership, so a pet that is already
// selected survives the clearing of the list. The team container receives the address of the
// member list, not of a temporary.
void ProxyPlayerPetUI::OnProxyPlayerInfoResAction(const pb::MsgProxyPlayerInfoRes& _msg) {
  petInfoList.clear();
  for (const pb::MsgPetInfo& pet : _msg.teampetinfos()) petInfoList.push_back(std::make_shared<pb::MsgPetInfo>(pet));
  if (teamPetContainer) teamPetContainer->Refresh(&petInfoList);
}

void ProxyPlayerPetUI::SelectTeamPetInfo(std::uint32_t _index) {
  // With three pets, slots 1 to 3 are valid and slot 3 reads element 2; 0 or 4 returns with the
  // current selection untouched.
  if (_index == 0 || _index > petInfoList.size()) return;
  for (auto& [type, module] : petInfoModuleDict) module->Clear();
  msgPetInfo = petInfoList[_index - 1];
  unIndex = _index;
  // Hidden modules are filled as well, so changing tabs later only has to switch visibility.
  for (auto& [type, module] : petInfoModuleDict) module->Refresh(msgPetInfo);
  if (petMainInfoContainer) {
    petMainInfoContainer->Refresh(ePCT_TeamContainer, _index, msgPetInfo);
    // The panel is made hidden; a shown pet shows it.
    petMainInfoContainer->SetVisible(true);
  }
  if (teamPetContainer) teamPetContainer->SetSelect(_index);
}

// Controls are loaded before the selection, because the selection fills them, and the screen
// appears last with its pet already set.
void ProxyPlayerPetUI::ShowPet(std::uint32_t _index) {
  CheckLoadResource();
  SelectTeamPetInfo(_index);
  if (!IsVisible()) SetVisible(true, false);
}

void ProxyPlayerPetUI::ShowUIByTabType(ePetUITabType _tabType) {
  CheckLoadResource();
  switchTabContanier(_tabType);
  if (!IsVisible()) SetVisible(true, false);
}

void ProxyPlayerPetUI::switchTabContanier(ePetUITabType _tabType) {
  tabType = _tabType;
  if (petTabContainer) petTabContainer->ShowTabInfo(_tabType);
}

// Hides all modules first, so at most one is visible; a type without a module leaves them all
// hidden.
void ProxyPlayerPetUI::ShowUIInfoModule(ePetUITabType _tabType) {
  for (auto& [type, module] : petInfoModuleDict) module->SetVisible(false);
  if (IPetInfoModule* module = GetPetUIInfoModule(_tabType)) module->SetVisible(true);
}

void ProxyPlayerPetUI::OnPreOpen() {
  BaseUI::OnPreOpen();
  if (backWidget) backWidget->PreOpen();
  // Every opening starts on the base information tab, which reaches ShowUIInfoModule through the
  // tab container.
  switchTabContanier(ePUITT_BaseInfo);
}

void ProxyPlayerPetUI::OnAfterOpen() {
  BaseUI::OnAfterOpen();
  if (backWidget) backWidget->RightOpen(true);
}

void ProxyPlayerPetUI::OnPreClose() {
  BaseUI::OnPreClose();
  if (backWidget) backWidget->PreClose();
  if (petMainInfoContainer) petMainInfoContainer->Clear();
  for (auto& [type, module] : petInfoModuleDict) module->Clear();
  // The pet list is left alone, so ShowPet can select from it again without a new message.
  msgPetInfo.reset();
  unIndex = 0;
  tabType = ePUITT_BaseInfo;
}

PPInfoUIPetItem::PPInfoUIPetItem(engine::GameObject* _parentGO) : parentGO(_parentGO) {
  petIconWidget = std::make_unique<PetIconWidget>(_parentGO, false);
  // Without an object the icon widget still exists, so Refresh and Clear can use it; only the
  // button wiring is skipped.
  if (_parentGO == nullptr) return;
  UILogicToolMgr::Instance().SetButtonEvent(_parentGO->GetComponent<engine::UIButton>(), [this] { OnClick(); });
}

void PPInfoUIPetItem::OnClick() {
  // An item without a pet ignores the click. Otherwise its index goes to ShowPet as a slot, so it
  // must count from 1.
  if (msgPetInfo == nullptr) return;
  if (ProxyPlayerPetUI* ui = ProxyPlayerPetUI::Instance()) ui->ShowPet(petIndex);
}

void PPInfoUIPetItem::Refresh(std::uint32_t _petIndex, std::shared_ptr<const pb::MsgPetInfo> _petInfo) {
  // Has to come before the assignments, since it resets the index and the record.
  Clear();
  petIndex = _petIndex;
  msgPetInfo = std::move(_petInfo);
  if (msgPetInfo == nullptr) return;
  // A species without a config row leaves the icon cleared, while the index and record stay set.
  if (PetConfigMgr::Instance().GetConfig(static_cast<std::int32_t>(msgPetInfo->petcfgid())) == nullptr) return;
  // The held record is const, so the icon gets its own copy.
  petIconWidget->Refresh(std::make_shared<pb::MsgPetInfo>(*msgPetInfo));
}

void PPInfoUIPetItem::Clear() {
  petIconWidget->Clear();
  petIndex = 0;
  msgPetInfo.reset();
}
