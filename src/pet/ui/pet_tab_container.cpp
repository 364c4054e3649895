/*
 * Runs the pet screen's tab bar by funnelling taps and direct switches through
 * PetTabContainer::ShowTabInfo. A PetTabWidget only reports its type when tapped; the container
 * decides whether the switch is allowed, moves the highlight and then calls the screen's
 * showModule. The highlight is kept in the widgets' active objects, with no separate field for the
 * current tab.
 */
#include "pet/ui/pet_tab_container.h"

#include <string>

#include "config/tables/scene_config.h"
#include "config/tools/msg_cfg_tool.h"
#include "core/util/engine_extends.h"
#include "engine/ui/ui_button.h"
#include "pet/pet_ports.h"
#include "pet/ui/pet_ui_tool.h"
#include "ui/dialog/ui_logic_tool_mgr.h"
#include "world/walk/walk_mgr.h"

namespace {

// HasInstance is asked first, so with no walk manager the answer is simply no and Instance is not
// reached.
bool InGym() { return WalkMgr::HasInstance() && WalkMgr::Instance().IsInSceneType(eRegionLogicType::eRLT_Gym); }

}  // namespace

PetTabWidget::PetTabWidget(engine::GameObject* _parentGO, ePetUITabType _tabType,
                           std::function<void(ePetUITabType)> _onTabAction)
    : parentGO(_parentGO), tabType(_tabType), onTabAction(std::move(_onTabAction)) {
  nameLabel = EngineExtends::GetChildControl<engine::UILabel>(_parentGO, "NameLabel");
  nameNoSelectedLabel = EngineExtends::GetChildControl<engine::UILabel>(_parentGO, "NameNoSelectedLabel");
  selectedSprite = EngineExtends::GetChildControl<engine::UISprite>(_parentGO, "SelectedSprite");
  noSelectedSprite = EngineExtends::GetChildControl<engine::UISprite>(_parentGO, "NoSelectedSprite");
  redPointSprite = EngineExtends::GetChildControl<engine::UISprite>(_parentGO, "RedSprite");
  if (_parentGO != nullptr) {
    UILogicToolMgr::Instance().SetButtonEvent(_parentGO->GetComponent<engine::UIButton>(), [this] {
      // The tap does not change the highlight here, since the container may still refuse the tab.
      if (onTabAction) onTabAction(tabType);
    });
  }
}

// The selected and unselected looks are separate objects, so both pairs must be switched together
// or they would overlap.
void PetTabWidget::SetSelected(bool _selected) {
  pet_ui::Shown(nameLabel, _selected);
  pet_ui::Shown(selectedSprite, _selected);
  pet_ui::Shown(nameNoSelectedLabel, !_selected);
  pet_ui::Shown(noSelectedSprite, !_selected);
}

bool PetTabWidget::IsSelected() const { return selectedSprite && selectedSprite->gameObject()->activeSelf(); }

void PetTabWidget::SetVisible(bool _visible) {
  if (engine::GameObject* go = parentGO.Get()) go->SetActive(_visible);
}

bool PetTabWidget::IsVisible() const { return parentGO && parentGO->activeSelf(); }

void PetTabWidget::SetRedSprite(bool _show) { pet_ui::Shown(redPointSprite, _show); }

bool PetTabWidget::IsHaveRedSprite() const { return redPointSprite && redPointSprite->gameObject()->activeSelf(); }

PetTabContainer::PetTabContainer(engine::GameObject* _parentGO, std::function<void(ePetUITabType)> _showModule)
    : parentGO(_parentGO), showModule(std::move(_showModule)) {
  for (std::size_t i = 0; i < std::size(kTabOrder); ++i) {
    // A button the layout lacks still gets a widget, built on null. The dictionary thus holds an
    // entry for each type in kTabOrder, and ShowTabInfo can call them without null checks.
    engine::GameObject* button =
        _parentGO != nullptr ? EngineExtends::FindChildWithPath(_parentGO, "TabButton" + std::to_string(i + 1)) : nullptr;
    petTabDict[kTabOrder[i]] =
        std::make_unique<PetTabWidget>(button, kTabOrder[i], [this](ePetUITabType type) { ShowTabInfo(type); });
  }
}

PetTabWidget* PetTabContainer::GetPetTabWidget(ePetUITabType _tabType) {
  const auto it = petTabDict.find(_tabType);
  return it != petTabDict.end() ? it->second.get() : nullptr;
}

void PetTabContainer::ShowTabInfo(ePetUITabType _tabType) {
  if (_tabType == ePUITT_Rune && InGym()) {
    pet_ui::Hint(MsgCfgTool::GetMsgByMsgId("PetUI_InGym_NoUseRune"));
    return;
  }
  // No button leads to this type, as kTabOrder lacks it; the test covers callers that pass it to
  // ShowTabInfo directly.
  if (_tabType == ePUITT_Reinforce && InGym()) {
    pet_ui::Hint(MsgCfgTool::GetMsgByMsgId("PetUI_InGym_NoMergePet"));
    return;
  }
  // Everything is deselected first, so at most one tab ends up lit. A type without a tab, such as
  // ePUITT_Skill, leaves none lit, yet its module is still shown.
  for (auto& [type, tab] : petTabDict) tab->SetSelected(false);
  if (PetTabWidget* tab = GetPetTabWidget(_tabType)) tab->SetSelected(true);
  if (showModule) showModule(_tabType);
}
