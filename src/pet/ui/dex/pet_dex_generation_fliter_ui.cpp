/*
 * Runs two drop-downs that share one generation value. Bind wires their buttons, and an option of
 * either ends in SetGeneration, which updates both labels and then tells the owner. The button
 * handlers keep this, so the panel must stay at its address for as long as they can fire.
 */
#include "pet/ui/dex/pet_dex_generation_fliter_ui.h"

#include "core/util/engine_extends.h"
#include "pet/ui/pet_ui_tool.h"
#include "ui/dialog/ui_logic_tool_mgr.h"

PetDexGenerationFliterUI::PetDexGenerationFliterUI(engine::GameObject* _parentGO) {
  Bind(age, EngineExtends::FindChildWithPath(_parentGO, "AgeTitleLabel"), true);
  Bind(region, EngineExtends::FindChildWithPath(_parentGO, "RegionTitleLabel"), false);
  ShowPanels(false, false);
}

void PetDexGenerationFliterUI::Bind(DropDown& _drop, engine::GameObject* _root, bool _isAge) {
  _drop.root = _root;
  if (_root == nullptr) return;
  _drop.sortLabel = EngineExtends::GetChildControl<engine::UILabel>(_root, "SortButton/SortLabel");
  _drop.onSprite = EngineExtends::FindChildWithPath(_root, "SortButton/OnSprite");
  _drop.sprite = EngineExtends::FindChildWithPath(_root, "SortButton/Sprite");
  _drop.container = EngineExtends::FindChildWithPath(_root, "Container");
  // Read before an option text is copied into the label, since Reset puts this text back.
  _drop.defaultName = _drop.sortLabel ? _drop.sortLabel->text() : std::string();
  UILogicToolMgr::Instance().SetButtonEvent(_root, "SortButton", [this, _isAge] { OnClickSortButton(_isAge); });
  for (std::uint32_t i = 1; i <= kOptionCount; ++i) {
    const std::string path = "Container/SortButton" + std::to_string(i);
    _drop.optionLabels[i - 1] = EngineExtends::GetChildControl<engine::UILabel>(_root, path + "/SortLabel");
    // Buttons count from 1 and generations from 0: SortButton1 selects 0 and SortButton8 selects
    // 7.
    UILogicToolMgr::Instance().SetButtonEvent(_root, path, [this, i] { SetGeneration(i - 1); });
  }
}

void PetDexGenerationFliterUI::ShowPanels(bool _age, bool _region) {
  pet_ui::Shown(age.container, _age);
  pet_ui::Shown(region.container, _region);
  pet_ui::Shown(age.onSprite, _age);
  pet_ui::Shown(age.sprite, !_age);
  pet_ui::Shown(region.onSprite, _region);
  pet_ui::Shown(region.sprite, !_region);
}

void PetDexGenerationFliterUI::OnClickSortButton(bool _isAge) {
  DropDown& drop = _isAge ? age : region;
  // Read before ShowPanels changes it: a click on an open panel closes it, and opening one closes
  // the other.
  const bool open = !(drop.container && drop.container->activeSelf());
  ShowPanels(_isAge && open, !_isAge && open);
}

void PetDexGenerationFliterUI::SetGeneration(std::uint32_t _generation) {
  Generation = _generation;
  ShowPanels(false, false);
  // A value of 8 or more is stored and reported but has no option text, so the labels stay.
  if (_generation < kOptionCount) {
    for (DropDown* drop : {&age, &region}) {
      const auto& option = drop->optionLabels[_generation];
      if (option) pet_ui::Text(drop->sortLabel, option->text());
    }
  }
  // Called last, so a handler that reads GetGeneration gets the new value; it also runs when the
  // same generation is chosen again.
  if (OnGenerationChanged) OnGenerationChanged();
}

void PetDexGenerationFliterUI::SetVisible(bool _visible) {
  pet_ui::Shown(age.root, _visible);
  pet_ui::Shown(region.root, _visible);
  ShowPanels(false, false);
}

void PetDexGenerationFliterUI::Reset() {
  // Only the texts go back: Generation keeps its value and the handler is not called.
  pet_ui::Text(age.sortLabel, age.defaultName);
  pet_ui::Text(region.sortLabel, region.defaultName);
}
