/*
 * Runs the pet screen: it builds the team row, the tabs, the info modules and the optional
 * computer panel, and keeps them all on one selected pet. Taps and syncs end in SelectPetInfo,
 * which looks the pet up by container and index, stores it and pushes it to the modules and the
 * main panel. Which module is visible is decided separately by ShowUIInfoModule, so a pet has to
 * be selected before its tab is switched on. OnPreOpen and OnPreClose bracket the subscriptions
 * needed while open, and lastPetId and lastTabType outlive a close so that openUIByLast can
 * restore the view.
 */
#include "pet/ui/pet_new_ui.h"

#include <algorithm>

#include "config/tables/achievement_config.h"
#include "config/tables/pet_config.h"
#include "core/util/engine_extends.h"
#include "pet/pet_ports.h"
#include "pet/tools/pet_logic_tool.h"
#include "pet/ui/attr/pet_attr_panel.h"
#include "pet/ui/pet_new_base_info_module.h"
#include "pet/ui/pet_ui_tool.h"
#include "pet/ui/rune/pet_rune_info_module.h"
#include "pet/ui/star/pet_star_info_module.h"
#include "pet/ui/train/pet_train_info_module.h"
#include "rune/manager/rune_mgr.h"
#include "ui/dialog/ui_logic_tool_mgr.h"
#include "ui/ui_context_mgr.h"
#include "ui/ui_framework_hooks.h"

// The table is a local static, built at the first call, so makers can be registered before any
// screen exists.
std::map<ePetUITabType, PetNewUI::ModuleMaker>& PetNewUI::Makers() {
  static std::map<ePetUITabType, ModuleMaker> makers{
      {ePUITT_BaseInfo, [](engine::GameObject* go) { return std::make_unique<PetNewBaseInfoModule>(go); }},
      {ePUITT_Star, [](engine::GameObject* go) { return std::make_unique<PetStarInfoModule>(go); }},
      {ePUITT_Rune, [](engine::GameObject* go) { return std::make_unique<PetRuneInfoModule>(go); }},
      {ePUITT_Train, [](engine::GameObject* go) {
         // The shown pet's place, asked when a request goes out.
         PetTrainTarget target{[] { return PetNewUI::Instance()->GetPetContainerType(); },
                               [] { return PetNewUI::Instance()->GetCurrentPetIndex(); }};
         return std::make_unique<PetTrainInfoModule>(go, std::move(target));
       }}};
  return makers;
}

// Replaces an existing maker or adds a new one. It takes effect at the next OnInitUICtrl, which
// reads the table, and needs a slot of the same type in kModuleSlots.
void PetNewUI::RegisterModuleMaker(ePetUITabType _type, ModuleMaker _maker) { Makers()[_type] = std::move(_maker); }

void PetNewUI::OnInitUICtrl() {
  BaseUI::OnInitUICtrl();
  engine::GameObject* root = parentGO.Get();
  backWidget = std::make_unique<MainUIBackWidget>(EngineExtends::FindChildWithPath(root, "BackContainer"), this,
                                                  eCurrencyUIType::eCUIT_Normal);
  petMainInfoContainer = std::make_unique<PetMainInfoContainer>(EngineExtends::FindChildWithPath(root, "PetMainContainer"));
  const PetScreenPorts& ports = PetScreenPorts::Instance();
  // The shared team row's part, built under the screen's anchor for it.
  teamPetContainer = std::make_unique<TeamPetContainer>(
      PetAttrPanel::InstantiatePart("TeamPetContainer", EngineExtends::FindChildWithPath(root, "PetTeamContainer")), false,
      [this](std::uint32_t slot) { SelectPetInfo(ePCT_TeamContainer, slot); });
  petTabContainer = std::make_unique<PetTabContainer>(EngineExtends::FindChildWithPath(root, "TabContainer"),
                                                      [this](ePetUITabType type) { ShowUIInfoModule(type); });
  // Modules are appended below, so a second initialisation without this would leave the old ones
  // in front, where GetPetUIInfoModule would find them first.
  petInfoModuleDict.clear();
  for (const ModuleSlot& slot : kModuleSlots) {
    const auto maker = Makers().find(slot.type);
    // A slot without a maker gets no module; its tab then shows no red point, and
    // OnSystemFunctionUpdateAction hides it if it is one of the tabs listed there.
    if (maker == Makers().end()) continue;
    petInfoModuleDict.emplace_back(slot.type, maker->second(EngineExtends::FindChildWithPath(root, slot.path)));
  }
  // The computer panel exists if a factory was installed, which is why later uses of
  // computerContainer test it first.
  if (ports.computer) {
    computerContainer = ports.computer(
        EngineExtends::FindChildWithPath(root, "ComputerPanel/PetContainer"),
        [this](ePetContainerType c, std::uint32_t i) { SelectPetInfo(c, i); }, [this] { onComputerClosed(); });
  }
  petDexButton = EngineExtends::FindChildWithPath(root, "PetDexButton");
  if (petDexButton) {
    UILogicToolMgr::Instance().SetButtonEvent(root, "PetDexButton", [this] {
      // With no pet or an egg selected, the dex opens at species 1, so the egg's species is not
      // given away.
      const std::int32_t species = msgPetInfo && !msgPetInfo->isegg() ? static_cast<std::int32_t>(msgPetInfo->petcfgid()) : 1;
      const PetConfig* petCfg = PetConfigMgr::Instance().GetConfig(species);
      const auto& routes = PetScreenPorts::Instance().routes;
      if (petCfg != nullptr && routes) routes->ShowDexInfo(*petCfg);
    });
  }
}

// These two subscriptions last until Release, so team syncs update the red points even while the
// screen is closed. The bag, rune and time ones are taken in OnPreOpen and dropped in OnPreClose.
void PetNewUI::Init() {
  BaseUI::Init();
  // Each game entry sets the screen up again; one subscription stays.
  PetMgr::Instance().OnTeamPetInfoSyncAction.Remove(this, &PetNewUI::onTeamInfoUpdate);
  PetMgr::Instance().OnTeamPetInfoSyncAction.Add(this, &PetNewUI::onTeamInfoUpdate);
  PetScreenPorts::Instance().OnItemSyncAction.Remove(this, &PetNewUI::OnItemSyncAction);
  PetScreenPorts::Instance().OnItemSyncAction.Add(this, &PetNewUI::OnItemSyncAction);
}

// Each singleton is tested first because it may already be gone at shutdown. The bag, rune and
// time entries are dropped here too, in case the screen is released while open.
void PetNewUI::Release() {
  if (PetMgr::HasInstance()) {
    PetMgr::Instance().OnTeamPetInfoSyncAction.Remove(this, &PetNewUI::onTeamInfoUpdate);
    PetMgr::Instance().OnBagPetInfoSyncAction.Remove(this, &PetNewUI::onBagInfoUpdate);
  }
  if (PetScreenPorts::HasInstance()) PetScreenPorts::Instance().OnItemSyncAction.Remove(this, &PetNewUI::OnItemSyncAction);
  if (RuneMgr::HasInstance()) RuneMgr::Instance().OnRuneUpdateAction.Remove(this, &PetNewUI::OnRuneUpdateAction);
  if (TimeMgr::HasInstance()) TimeMgr::Instance().UnRegisterTimeModule(this);
  BaseUI::Release();
}

// Null means no module was built for that tab; callers have to check.
IPetInfoModule* PetNewUI::GetPetUIInfoModule(ePetUITabType _tabType) const {
  for (const auto& [type, module] : petInfoModuleDict) {
    if (type == _tabType) return module.get();
  }
  return nullptr;
}

void PetNewUI::ShowUIByTabType(ePetUITabType _tabType) {
  // Has to come first, as petTabContainer doesn't exist until the screen's controls are built.
  CheckLoadResource();
  // The tab is stored before the screen opens, because OnPreOpen shows whatever tabType holds. On
  // a screen that is already open this call alone does the switch.
  switchTabContanier(_tabType);
  if (!IsVisible()) SetVisible(true, false);
}

void PetNewUI::switchTabContanier(ePetUITabType _tabType) {
  tabType = _tabType;
  if (petTabContainer) petTabContainer->ShowTabInfo(_tabType);
}

// Also used to redraw the same pet after a sync, since the lookup brings the current message.
// Module visibility is not changed here.
void PetNewUI::SelectPetInfo(ePetContainerType _ePCT, std::uint32_t _index) {
  if (computerContainer) computerContainer->RefreshPetInfo(_ePCT, _index);
  // The store's refreshed lookup fills the pet's extra values in.
  PetInfoPtr petInfo = PetMgr::Instance().GetPetPosInfo(_ePCT, _index);
  // An empty place keeps the previous pet, container and index together, so the three never
  // describe different pets.
  if (!petInfo) return;
  ePCT = _ePCT;
  unIndex = _index;
  if (_ePCT == ePCT_TeamContainer) teamPetContainer->SetSelect(_index);
  msgPetInfo = petInfo;
  for (auto& [type, module] : petInfoModuleDict) {
    if (petInfo->isegg()) {
      // Eggs have no stats to show, so the modules are blanked; the main panel below still
      // receives the egg.
      module->Clear();
    } else {
      module->Refresh(petInfo);
    }
  }
  petMainInfoContainer->Refresh(_ePCT, _index, petInfo);
  // Comes after the modules are refreshed, because the tabs' red points are read from them and
  // would otherwise describe the previous pet.
  UpdateRedSprite();
  // Kept by object id rather than by place, and not reset on close, so openUIByLast can find the
  // pet even after it has moved.
  lastPetId = petInfo->petobjid();
  // Left as the dex function's unlock says: hiding it at every selection would leave it hidden for
  // good, since opening the screen selects a pet.
  if (petDexButton) petDexButton->SetActive(pet_ui::IsFunctionOpen(eFunctionTokenType::eFTT_PetDex));
}

void PetNewUI::SelectPetTeamFirstNoEggPet() {
  // Fallback when the team holds nothing but eggs: the pet in slot 1 is shown, egg or not. With an
  // empty slot 1, SelectPetInfo changes nothing.
  std::uint32_t slot = 1;
  for (const auto& [pos, pet] : PetMgr::Instance().GetTeamAllPetInfo()) {
    if (pet && !pet->isegg()) {
      slot = pos;
      break;
    }
  }
  SelectPetInfo(ePCT_TeamContainer, slot);
}

void PetNewUI::handleUpdatePetSelected(bool _isTeam) {
  const PetInfoDict& team = PetMgr::Instance().GetTeamAllPetInfo();
  // A box pet that has just been moved into the team keeps the selection at its new slot. This
  // applies to team and bag syncs alike, so it ignores _isTeam.
  if (computerContainer && computerContainer->IsVisible() && ePCT == ePCT_BagContainer && msgPetInfo) {
    for (const auto& [pos, pet] : team) {
      if (pet && pet->petobjid() == msgPetInfo->petobjid()) {
        SelectPetInfo(ePCT_TeamContainer, pos);
        return;
      }
    }
  }
  std::uint32_t slot = 0;
  if (msgPetInfo) {
    for (const auto& [pos, pet] : team) {
      // Tracks the highest slot seen as a fallback. If the shown pet has left a team that now
      // fills slots 1 and 2, no id matches and slot 2 is chosen; if it now sits in slot 1, the
      // match sets 1 and ends the search.
      slot = std::max(slot, pos);
      if (pet && pet->petobjid() == msgPetInfo->petobjid()) {
        slot = pos;
        break;
      }
    }
  }
  // Slot 0 means no pet is shown or the team is empty, and the selection stays. Picking the slot
  // that is already selected still matters, as it redraws the panels with the synced data.
  if (slot != 0 && _isTeam) SelectPetInfo(ePCT_TeamContainer, slot);
}

// Hides all modules before showing one, so two tabs never overlap. With an egg or no pet none is
// shown, while the main panel appears in either case.
void PetNewUI::ShowUIInfoModule(ePetUITabType _tabType) {
  for (auto& [type, module] : petInfoModuleDict) module->SetVisible(false);
  if (msgPetInfo && !msgPetInfo->isegg()) {
    if (IPetInfoModule* module = GetPetUIInfoModule(_tabType)) module->SetVisible(true);
  }
  petMainInfoContainer->SetVisible(true);
}

void PetNewUI::PlayPetEffect(engine::GameObject* _effect) { petMainInfoContainer->PlayPetEffect(_effect); }

void PetNewUI::UpdateRedSprite() {
  // The re-skinned edition shows no red points here.
  if (UIFrameworkHooks::Instance().VaskLaunchRunning()) {
    isHaveRedPoint = false;
    return;
  }
  static constexpr ePetUITabType kRedOrder[] = {ePUITT_BaseInfo, ePUITT_Rune, ePUITT_Star,
                                                ePUITT_Intimacy, ePUITT_Train, ePUITT_Degree};
  for (const ePetUITabType type : kRedOrder) {
    IPetInfoModule* module = GetPetUIInfoModule(type);
    PetTabWidget* tab = petTabContainer ? petTabContainer->GetPetTabWidget(type) : nullptr;
    // A tab without a module is set to false, which clears any mark it had.
    if (tab != nullptr) tab->SetRedSprite(module != nullptr && module->IsHaveRedPoint());
  }
  // The screen's own flag covers the whole team, whereas the tabs above speak for the selected
  // pet. One pet with something to do is enough.
  isHaveRedPoint = false;
  for (const auto& [pos, pet] : PetMgr::Instance().GetTeamAllPetInfo()) {
    if (pet && PetLogicTool::IsPetHaveRedPoint(pet.get())) {
      isHaveRedPoint = true;
      break;
    }
  }
  if (const auto& set = PetScreenPorts::Instance().setComputerRedPoint) set(isHaveRedPoint);
}

void PetNewUI::OnSystemFunctionUpdateAction() {
  if (petDexButton) petDexButton->SetActive(pet_ui::IsFunctionOpen(eFunctionTokenType::eFTT_PetDex));
  // The base info tab is not listed, so this method never hides it.
  static constexpr std::pair<ePetUITabType, eFunctionTokenType> kTabFunctions[] = {
      {ePUITT_Rune, eFunctionTokenType::eFTT_Rune},         {ePUITT_Star, eFunctionTokenType::eFTT_PetReinforce},
      {ePUITT_Intimacy, eFunctionTokenType::eFTT_Intimacy}, {ePUITT_Train, eFunctionTokenType::eFTT_Train},
      {ePUITT_Degree, eFunctionTokenType::eFTT_PetDegree}};
  if (petTabContainer) {
    // A tab without its module stays hidden whatever is unlocked.
    for (const auto& [type, function] : kTabFunctions) {
      if (PetTabWidget* tab = petTabContainer->GetPetTabWidget(type)) tab->SetVisible(GetPetUIInfoModule(type) != nullptr && pet_ui::IsFunctionOpen(function));
    }
  }
  for (auto& [type, module] : petInfoModuleDict) module->OnSystemFunctionUpdateAction();
  if (computerContainer) computerContainer->OnSystemFunctionUpdateAction();
  petMainInfoContainer->OnSystemFunctionUpdateAction();
  UpdateRedSprite();
}

void PetNewUI::onTeamInfoUpdate() {
  UpdateRedSprite();
  // The red points above are needed while closed; the rest works on visible parts and waits for
  // the next opening.
  if (!IsVisible()) return;
  teamPetContainer->Refresh();
  handleUpdatePetSelected(true);
  if (computerContainer) {
    computerContainer->RefreshTeamRow();
    // Uses ePCT and unIndex after handleUpdatePetSelected, which may have just moved the
    // selection.
    computerContainer->RefreshPetInfo(ePCT, unIndex);
  }
}

void PetNewUI::onBagInfoUpdate() {
  if (computerContainer) computerContainer->RefreshGrid();
  // Passing false means a bag sync can follow a box pet into the team but never falls back to
  // another team slot.
  handleUpdatePetSelected(false);
}

// Box pets can't stay selected once the panel that lists them is gone, and an egg gives way to a
// hatched team pet if there is one.
void PetNewUI::onComputerClosed() {
  if (ePCT == ePCT_BagContainer || IsCurrentSelectPetEgg()) SelectPetTeamFirstNoEggPet();
}

void PetNewUI::OnTimeEvent(eTimeEventType _eTET) {
  petMainInfoContainer->OnTimeEvent(static_cast<std::int32_t>(_eTET));
  teamPetContainer->OnTimeEvent(_eTET);
}

void PetNewUI::OnPreOpen() {
  BaseUI::OnPreOpen();
  if (backWidget) backWidget->PreOpen();
  PetMgr::Instance().OnBagPetInfoSyncAction.Add(this, &PetNewUI::onBagInfoUpdate);
  RuneMgr::Instance().OnRuneUpdateAction.Add(this, &PetNewUI::OnRuneUpdateAction);
  TimeMgr::Instance().RegisterTimeModule(this);
  for (auto& [type, module] : petInfoModuleDict) {
    if (engine::GameObject* go = module->GetParentGO()) go->SetActive(false);
  }
  // When openUIByLast opens the screen for a pet it has found, it makes the selection itself, so
  // the default choice is skipped.
  if (!isPushOpen) {
    // The pet goes first: ShowUIInfoModule shows a module only if msgPetInfo already holds a pet
    // that is not an egg.
    SelectPetTeamFirstNoEggPet();
    switchTabContanier(tabType);
  }
  onBagInfoUpdate();
  if (computerContainer) {
    computerContainer->Hide();
    computerContainer->RefreshTeamRow();
  }
  OnSystemFunctionUpdateAction();
  teamPetContainer->Refresh();
  handleUpdatePetSelected(false);
  UIContextMgr::Instance().Push(this, [this] { openUIByLast(); });
  // Reset so that the next ordinary opening picks its default pet again.
  isPushOpen = false;
}

void PetNewUI::OnAfterOpen() {
  BaseUI::OnAfterOpen();
  if (backWidget) backWidget->RightOpen(true);
  // Catches up with team syncs that arrived while the screen was closed and updated nothing but
  // the red points.
  onTeamInfoUpdate();
}

void PetNewUI::OnAfterClose() {
  BaseUI::OnAfterClose();
  const PetScreenPorts& ports = PetScreenPorts::Instance();
  if (ports.refreshQuestPetRedPoint) ports.refreshQuestPetRedPoint();
  if (ports.refreshSevenDayPetRedPoint) ports.refreshSevenDayPetRedPoint();
}

void PetNewUI::OnPreClose() {
  BaseUI::OnPreClose();
  if (backWidget) backWidget->PreClose();
  PetMgr::Instance().OnBagPetInfoSyncAction.Remove(this, &PetNewUI::onBagInfoUpdate);
  RuneMgr::Instance().OnRuneUpdateAction.Remove(this, &PetNewUI::OnRuneUpdateAction);
  TimeMgr::Instance().UnRegisterTimeModule(this);
  if (computerContainer) computerContainer->Hide();
  petMainInfoContainer->Clear();
  petMainInfoContainer->SetVisible(false);
  for (auto& [type, module] : petInfoModuleDict) module->Clear();
  // Has to be saved before tabType is reset below; the reset makes an ordinary opening start on
  // the base info tab.
  lastTabType = tabType;
  ePCT = ePCT_NoneContainer;
  unIndex = 0;
  msgPetInfo.reset();
  tabType = ePUITT_BaseInfo;
}

// A screen above this one closed: back on the last pet (where it is now) and the last tab.
void PetNewUI::openUIByLast() {
  const auto pos = PetMgr::Instance().GetPetContainerPosByPetId(lastPetId);
  // A pet that can no longer be found leaves this false, and OnPreOpen then selects from the team
  // as usual.
  isPushOpen = pos.has_value();
  // Set before SetVisible, so the last tab comes back even when OnPreOpen makes the choice.
  tabType = lastTabType;
  if (!IsVisible()) SetVisible(true, false);
  if (pos) {
    SelectPetInfo(pos->ePCT, pos->index);
    // Repeated after the selection because OnPreOpen skipped both steps, and the module can't be
    // shown until the pet is set.
    switchTabContanier(tabType);
  }
}
