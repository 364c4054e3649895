/*
 * Shows one species on a screen with a left panel and four tabs. The ShowUI overloads end in the
 * one that stores the data, forgets which tabs were filled, selects the first tab and then decides
 * which tab buttons appear. A tab button leads through SelectTab to onTabClick, which fills the
 * tab's container if this show has not done so yet and hides the others. The containers read the
 * shared containerData, so it must be set before a tab is selected.
 */
#include "pet/ui/info/pet_info_ui.h"

#include <string>

#include "config/tables/pet_config.h"
#include "core/services/co_delegator.h"
#include "core/util/engine_extends.h"
#include "core/util/hotfix_hook.h"
#include "pet/tools/pet_tool.h"
#include "pet/ui/info/pet_info_container.h"
#include "pet/ui/info/pet_info_skill_lists.h"
#include "pet/ui/pet_screen_ports.h"
#include "pet/ui/widgets/pet_container.h"
#include "ui/dialog/ui_logic_tool_mgr.h"

namespace {

// The order must match ePetInfoTabType: entry i belongs to the type with value i + 1, so
// "StudyButton" at index 2 is ePITT_TM, value 3.
constexpr const char* kTabButtons[4] = {"InfoButton", "SkillButton", "StudyButton", "EggButton"};

}  // namespace

PetInfoTabContainer::PetInfoTabContainer(engine::GameObject* _parentGO, std::function<void(ePetInfoTabType)> _onTabClick)
    : parentGO(_parentGO), onTabClick(std::move(_onTabClick)) {
  if (_parentGO == nullptr) return;
  for (std::size_t i = 0; i < 4; ++i) {
    const std::string button = kTabButtons[i];
    selects[i] = EngineExtends::FindChildWithPath(_parentGO, button + "/SelectSprite");
    noSelects[i] = EngineExtends::FindChildWithPath(_parentGO, button + "/NoSelectSprite");
    const auto type = static_cast<ePetInfoTabType>(i + 1);
    tabButtonDict[type] = EngineExtends::FindChildWithPath(_parentGO, button);
    // A button that is missing still gets a map entry with an empty reference, which is why
    // SetTabVaild tests each one.
    if (tabButtonDict[type]) UILogicToolMgr::Instance().SetButtonEvent(_parentGO, button, [this, type] { SelectTab(type); });
  }
}

engine::GameObject* PetInfoTabContainer::GetTabButton(ePetInfoTabType _tabType) const {
  const auto it = tabButtonDict.find(_tabType);
  return it == tabButtonDict.end() ? nullptr : it->second.Get();
}

void PetInfoTabContainer::SelectTab(ePetInfoTabType _tabType) {
  // Choosing the current tab again does nothing, not even the callback; Clear has to reset the
  // type before the same tab can be selected afresh.
  if (_tabType == tabType) return;
  tabType = _tabType;
  for (std::size_t i = 0; i < 4; ++i) {
    // ePITT_TM, value 3, lights index 2 and turns the other three off.
    const bool on = static_cast<std::int32_t>(i) == static_cast<std::int32_t>(_tabType) - 1;
    if (selects[i]) selects[i]->SetActive(on);
    if (noSelects[i]) noSelects[i]->SetActive(!on);
  }
  if (onTabClick) onTabClick(_tabType);
}

void PetInfoTabContainer::SetTabVaild(const std::function<bool(ePetInfoTabType)>& _isVaild) {
  // Changes only the visibility of the buttons; the selected tab stays selected even if its own
  // button is hidden.
  for (auto& [type, button] : tabButtonDict) {
    if (button) button->SetActive(_isVaild(type));
  }
}

PetInfoUI::PetInfoUI() = default;
PetInfoUI::~PetInfoUI() = default;

void PetInfoUI::OnInitUICtrl() {
  BaseUI::OnInitUICtrl();
  engine::GameObject* root = parentGO.Get();
  petContainer = std::make_unique<PetContainer>(EngineExtends::FindChildWithPath(root, "LeftContainer/PetBaseInfoContainer"));
  tabContainer = std::make_unique<PetInfoTabContainer>(EngineExtends::FindChildWithPath(root, "TabContainer"),
                                                       [this](ePetInfoTabType type) { onTabClick(type); });
  petDexButton = EngineExtends::FindChildWithPath(root, "LeftContainer/PetDexButton");
  UILogicToolMgr& tools = UILogicToolMgr::Instance();
  if (petDexButton) tools.SetButtonEvent(root, "LeftContainer/PetDexButton", [this] { onClickPetDexButton(); });
  for (const char* close : {"BackContainer/CloseButton", "BackContainer/BlurButton"}) {
    // Each closing button is optional and gets its handler only if the prefab has it.
    if (EngineExtends::FindChildWithPath(root, close) != nullptr) tools.SetButtonEvent(root, close, [this] { SetVisible(false, false); });
  }
  tabTypeToContainerDict[ePITT_Info] = std::make_unique<PetInfoContainer>(EngineExtends::FindChildWithPath(root, "RightContainer/PetInfoContainer"));
  tabTypeToContainerDict[ePITT_Skill] =
      std::make_unique<PetInfoSkillContainer>(EngineExtends::FindChildWithPath(root, "RightContainer/PetSkillContainer"));
  tabTypeToContainerDict[ePITT_TM] = std::make_unique<PetInfoTMContainer>(EngineExtends::FindChildWithPath(root, "RightContainer/StudyContainer"));
  tabTypeToContainerDict[ePITT_EggSkill] =
      std::make_unique<PetInfoEggSkillContainer>(EngineExtends::FindChildWithPath(root, "RightContainer/EggContainer"));
}

IPetInfoContainer* PetInfoUI::GetContainer(ePetInfoTabType _tabType) const {
  const auto it = tabTypeToContainerDict.find(_tabType);
  return it == tabTypeToContainerDict.end() ? nullptr : it->second.get();
}

void PetInfoUI::ShowUI(const PetInfoContainerData& _data, bool, bool _petColorWhite) {
  // Comes first because the next line tests tabContainer, which OnInitUICtrl creates.
  CheckLoadResource();
  if (!_data.petCfg || !tabContainer) return;
  containerData = _data;
  if (petDexButton) petDexButton->SetActive(false);
  // The action carries its own copy of the data, so it does not depend on what containerData holds
  // when the delay ends.
  CoDelegator::DelaySecondsAction(kPanelRefreshDelay, [this, data = _data, _petColorWhite] {
    if (!petContainer) return;
    petContainer->RefreshBaseContainer(data, _petColorWhite);
    petContainer->SetVisible(true);
  });
  // Forgetting the filled containers makes each tab read the new species when it is next selected.
  initedContainers.clear();
  // Without this reset SelectTab would return early whenever the first tab was the last one used,
  // and the tab would keep the former species.
  tabContainer->Clear();
  tabContainer->SelectTab(ePITT_Info);
  // Validity is worked out from containerData, so tabs that have not been filled yet can be judged
  // too.
  tabContainer->SetTabVaild([this](ePetInfoTabType type) { return checkTabVaild(type); });
  SetVisible(true, false);
}

void PetInfoUI::ShowUI(const pb::MsgPetInfo* _petInfo) {
  if (_petInfo == nullptr) return;
  auto cfg = PetConfigMgr::Instance().GetSharedConfig(static_cast<std::int32_t>(_petInfo->petcfgid()));
  // Leaves before anything is changed, so a screen that is already open keeps its species.
  if (cfg == nullptr) return;
  ShowUI(PetInfoContainerData(std::move(cfg), PetTool::GetPetTypeByMsgPetInfo(_petInfo)), true, true);
}

void PetInfoUI::ShowUI(std::uint32_t _petCfgId, ePetType _petType) {
  auto cfg = PetConfigMgr::Instance().GetSharedConfig(static_cast<std::int32_t>(_petCfgId));
  if (cfg == nullptr) return;
  ShowUI(PetInfoContainerData(std::move(cfg), _petType), true, true);
}

void PetInfoUI::onTabClick(ePetInfoTabType _tabType) {
  IPetInfoContainer* shown = GetContainer(_tabType);
  if (shown == nullptr) return;
  // Filling happens on the first visit within a show; later visits reuse what is there, even if
  // the tables have changed meanwhile.
  if (!initedContainers.contains(shown)) {
    shown->Refresh(containerData);
    initedContainers.insert(shown);
  }
  // SetVisible reaches the hidden containers as well, which also closes any skill pop-up left open
  // on them.
  for (auto& [type, container] : tabTypeToContainerDict) container->SetVisible(container.get() == shown);
}

bool PetInfoUI::checkTabVaild(ePetInfoTabType _tabType) {
  IPetInfoContainer* container = GetContainer(_tabType);
  return container != nullptr && container->IsVaild(containerData);
}

void PetInfoUI::onClickPetDexButton() {
  const auto& routes = PetScreenPorts::Instance().routes;
  // The screen closes below even when no route is set or no species is stored.
  if (containerData.petCfg && routes) routes->ShowDexInfo(*containerData.petCfg);
  SetVisible(false, false);
}

void PetInfoUI::OnPreClose() {
  BaseUI::OnPreClose();
  if (petContainer) {
    petContainer->Clear();
    petContainer->SetVisible(false);
  }
  // Empties the containers but not initedContainers; the next ShowUI clears that set before it
  // selects a tab.
  for (auto& [type, container] : tabTypeToContainerDict) container->Clear();
}
