/*
 * Fills and toggles the drop-down that lists the forms of one species. Refresh closes the list,
 * writes the given form's name on the button and rebuilds the grid from the group; each option
 * keeps its row and opens the dex screen on it when clicked. Whether the list is open is not
 * stored: it is read back from the scroll view's active flag, which SetOptionsOpen changes
 * together with the backdrop and the arrows.
 */
#include "pet/ui/dex/pet_dex_pet_form_container.h"

#include "core/services/co_delegator.h"
#include "core/util/composite_format.h"
#include "core/util/engine_extends.h"
#include "engine/ui/ui_grid.h"
#include "pet/ui/dex/pet_dex_info_ui.h"
#include "pet/ui/pet_ui_tool.h"
#include "ui/dialog/ui_logic_tool_mgr.h"

void PetDexPetFormOptionButton::Init(engine::GameObject* _parentGO) {
  IGridItemValue::Init(_parentGO);
  nameLabel = EngineExtends::GetChildControl<engine::UILabel>(_parentGO, "Text");
  UILogicToolMgr::Instance().SetButtonEvent(_parentGO, "", [this] {
    // Copied into the delayed action so that it does not touch this button: by the next frame the
    // option may have been cleared or refilled.
    std::shared_ptr<const PetConfig> row = petCfg;
    if (!row) return;
    CoDelegator::DelayFrameAction([row] {
      if (PetDexInfoUI* ui = PetDexInfoUI::Instance()) ui->ShowUI(row, false);
    });
  });
}

void PetDexPetFormOptionButton::Refresh(std::shared_ptr<const PetConfig> _petCfg) {
  petCfg = std::move(_petCfg);
  pet_ui::Text(nameLabel, petCfg ? petCfg->Name.value_or("") : std::string());
}

PetDexPetFormContainer::PetDexPetFormContainer(engine::GameObject* _parentGO) : parentGO(_parentGO) {
  upArrow = EngineExtends::FindChildWithPath(_parentGO, "DropdownButton/UpArrow");
  downArrow = EngineExtends::FindChildWithPath(_parentGO, "DropdownButton/DownArrow");
  text = EngineExtends::GetChildControl<engine::UILabel>(_parentGO, "DropdownButton/Text");
  optionsScrollView = EngineExtends::FindChildWithPath(_parentGO, "OptionsScrollView");
  optionsBg = EngineExtends::FindChildWithPath(_parentGO, "OptionsBgSprite");
  optionGrid = std::make_unique<UIGridTemplate<std::int32_t, PetDexPetFormOptionButton>>(
      EngineExtends::GetChildControl<engine::UIGrid>(_parentGO, "OptionsScrollView/Grid"),
      EngineExtends::FindChildWithPath(_parentGO, "OptionsScrollView/OptionButton"), engine::UISorting::Alphabetic);
  UILogicToolMgr::Instance().SetButtonEvent(_parentGO, "DropdownButton", [this] { OnClickDropdown(); });
  SetOptionsOpen(false);
}

void PetDexPetFormContainer::SetVisible(bool _visible) { pet_ui::Shown(parentGO, _visible); }

bool PetDexPetFormContainer::IsVisible() const { return parentGO && parentGO->activeSelf(); }

// Without a scroll view the list reads as closed.
bool PetDexPetFormContainer::IsOptionsOpen() const { return optionsScrollView && optionsScrollView->activeSelf(); }

void PetDexPetFormContainer::SetOptionsOpen(bool _open) {
  pet_ui::Shown(optionsScrollView, _open);
  pet_ui::Shown(optionsBg, _open);
  // One arrow is on at a time: up while the list is open, down while it is closed.
  pet_ui::Shown(upArrow, _open);
  pet_ui::Shown(downArrow, !_open);
}

void PetDexPetFormContainer::Refresh(const PetConfig& _petCfg, const PetConfigList& _group) {
  SetOptionsOpen(false);
  pet_ui::Text(text, _petCfg.Name.value_or(""));
  optionGrid->RemoveAll();
  for (std::size_t i = 0; i < _group.size(); ++i) {
    // The key is the position in the group, so forms that share a name still get separate options.
    auto* option = optionGrid->Add(static_cast<std::int32_t>(i), std::make_unique<PetDexPetFormOptionButton>());
    if (option == nullptr) continue;
    // Fixed-width names keep the options in group order.
    option->SetName(StringFormat("{0:D3}", static_cast<std::int32_t>(i)));
    option->Refresh(_group[i]);
  }
  optionGrid->RePositionNow();
}

void PetDexPetFormContainer::OnClickDropdown() {
  SetOptionsOpen(!IsOptionsOpen());
  // Runs on closing as well as on opening, after the active flags have changed.
  optionGrid->SpringBeginDefault(50.0f);
}
