/*
 * Edits two lists owned jointly with the caller, one of attribute types and one of ranks, through
 * groups of check buttons. Show stores the lists and sets the marks from them; after that each
 * click changes the matching list at once. Each group has a select-all button that is checked
 * exactly when its whole group is. OnConfirm therefore passes no data: it runs the caller's
 * action, which finds the choice already in the lists, and hides the screen.
 */
#include "pet/ui/pet_attr_classify_ui.h"

#include <algorithm>
#include <string>

#include "core/util/engine_extends.h"
#include "core/util/hotfix_hook.h"
#include "pet/tools/pet_tool.h"
#include "ui/dialog/ui_logic_tool_mgr.h"

namespace {

// A button's bound option as the list's element type.
template <class E>
E OptionOf(const PetAttrClassifyOptionButton& button) {
  return static_cast<E>(button.BindOption);
}

template <class T>
bool AllChecked(const T& buttons) {
  return std::all_of(buttons.begin(), buttons.end(), [](const auto& b) { return b->Checked(); });
}

// One button of a group changed: the caller's list follows it, the select-all mirrors the group.
template <class E, class Buttons>
void OptionChanged(PetAttrClassifyOptionButton& button, std::vector<E>& list, const Buttons& group,
                   PetAttrClassifyOptionButton* selectAll) {
  // The button has already flipped when this runs, so a checked button means its option was just
  // chosen.
  const E option = OptionOf<E>(button);
  if (button.Checked()) {
    // Options are added at the end, so the list follows the order of clicks: unchecking 1 in {1,
    // 2} and checking it again gives {2, 1}.
    list.push_back(option);
  } else if (const auto it = std::find(list.begin(), list.end(), option); it != list.end()) {
    list.erase(it);
  }
  // Unchecking one button of a full group also unchecks the select-all, and checking the last open
  // one checks it again.
  if (selectAll != nullptr) selectAll->SetChecked(AllChecked(group));
}

template <class E, class Buttons>
void SelectAllChanged(const PetAttrClassifyOptionButton& selectAll, std::vector<E>& list, const Buttons& group,
                      std::vector<E> all) {
  const bool checked = selectAll.Checked();
  // Setting the marks does not call the buttons' handlers, so the list is not changed once per
  // button here.
  for (const auto& b : group) b->SetChecked(checked);
  // The list is replaced as a whole, which avoids duplicates of options chosen before and puts the
  // full set in ascending order. Unchecking leaves it empty.
  list.clear();
  if (checked) list = std::move(all);
}

}  // namespace

PetAttrClassifyUI::AttrList PetAttrClassifyUI::GetAllPetAttributeTypes() {
  HOTFIX_STATIC_RET(PetAttrClassifyUI, GetAllPetAttributeTypes);
  AttrList all;
  // Options start at 1, as 0 is the number bound to the select-all buttons.
  for (std::uint32_t t = 1; t <= kAttrCount; ++t) all.push_back(static_cast<ePetAttributeType>(t));
  return all;
}

PetAttrClassifyUI::RankList PetAttrClassifyUI::GetAllPetRanks() {
  HOTFIX_STATIC_RET(PetAttrClassifyUI, GetAllPetRanks);
  RankList all;
  for (std::uint32_t r = 1; r <= kRankCount; ++r) all.push_back(static_cast<ePetRank>(r));
  return all;
}

void PetAttrClassifyUI::OnInitUICtrl() {
  HOTFIX_VOID(PetAttrClassifyUI, OnInitUICtrl);
  BaseUI::OnInitUICtrl();
  engine::GameObject* root = parentGO.Get();
  // Turns a member handler into a button action. The result copies the screen pointer and the
  // handler, so it stays usable after this local helper is gone.
  const auto bind = [this](void (PetAttrClassifyUI::*handler)(PetAttrClassifyOptionButton*)) {
    return [this, handler](PetAttrClassifyOptionButton* b) { (this->*handler)(b); };
  };
  // Each select-all has its own handler that never reads the bound option, so both can use 0.
  allCheckAttrOptionButton = std::make_unique<PetAttrClassifyOptionButton>(
      EngineExtends::FindChildWithPath(root, "TopContainer/SelectButton"), 0, bind(&PetAttrClassifyUI::onAllCheckAttrChanged));
  allCheckRankOptionButton = std::make_unique<PetAttrClassifyOptionButton>(
      EngineExtends::FindChildWithPath(root, "DownContainer/SelectButton"), 0, bind(&PetAttrClassifyUI::onAllCheckRankChanged));
  // Emptied first so that running this again replaces the buttons instead of adding a second set.
  attrOptions.clear();
  for (std::uint32_t i = 1; i <= kAttrCount; ++i) {
    const std::string n = std::to_string(i);
    attrOptions.push_back(std::make_unique<PetAttrClassifyOptionButton>(
        EngineExtends::FindChildWithPath(root, "CenterContainer/SelectButton" + n), i,
        bind(&PetAttrClassifyUI::onAttrOptionChanged)));
    const auto type = static_cast<ePetAttributeType>(i);
    PetTool::SetAttrSprite(EngineExtends::GetChildControl<engine::UISprite>(root, "CenterContainer/AttrSprite" + n), type);
    PetTool::SetAttrLabel(EngineExtends::GetChildControl<engine::UILabel>(root, "CenterContainer/AttrSprite" + n + "/NameLabel"),
                          type);
  }
  rankOptions.clear();
  // The widget number and the bound rank run in opposite directions: button 1 is bound to
  // kRankCount, and button kRankCount to rank 1.
  for (std::uint32_t i = 1; i <= kRankCount; ++i) {
    // The first button is the highest rank.
    rankOptions.push_back(std::make_unique<PetAttrClassifyOptionButton>(
        EngineExtends::FindChildWithPath(root, "DownContainer/SelectButton" + std::to_string(i)), kRankCount + 1 - i,
        bind(&PetAttrClassifyUI::onRankOptionChanged)));
  }
  UILogicToolMgr::Instance().SetButtonEvent(root, "BlackMasking/NextButton", [this] { OnConfirm(); });
}

void PetAttrClassifyUI::Show(std::shared_ptr<AttrList> _attrTypes, std::shared_ptr<RankList> _ranks,
                             ConfirmAction _onConfirm) {
  HOTFIX_VOID(PetAttrClassifyUI, Show, _attrTypes, _ranks, _onConfirm);
  // Loading comes before the checks because it provides the root and the buttons used below.
  CheckLoadResource();
  // Returning here leaves the lists and the action of the previous call in place.
  if (!_attrTypes || !_ranks || !parentGO) return;
  SetVisible(true, false);
  // Only the pointer is taken over, so clicks change the very list the caller holds, before any
  // confirmation.
  filterAttributeTypes = std::move(_attrTypes);
  filterRanks = std::move(_ranks);
  onConfirm = std::move(_onConfirm);
  const auto holds = [](const auto& list, auto option) { return std::find(list.begin(), list.end(), option) != list.end(); };
  // Marks are set from the list without running the change handlers, so opening the screen does
  // not alter the list.
  for (const auto& b : attrOptions) b->SetChecked(holds(*filterAttributeTypes, OptionOf<ePetAttributeType>(*b)));
  for (const auto& b : rankOptions) b->SetChecked(holds(*filterRanks, OptionOf<ePetRank>(*b)));
  // The select-all marks are worked out last because they depend on the group marks set just
  // above.
  allCheckAttrOptionButton->SetChecked(AllChecked(attrOptions));
  allCheckRankOptionButton->SetChecked(AllChecked(rankOptions));
}

// Until Show has supplied a list, a click changes only the button's own mark.
void PetAttrClassifyUI::onAllCheckAttrChanged(PetAttrClassifyOptionButton* _button) {
  if (filterAttributeTypes) SelectAllChanged(*_button, *filterAttributeTypes, attrOptions, GetAllPetAttributeTypes());
}

void PetAttrClassifyUI::onAllCheckRankChanged(PetAttrClassifyOptionButton* _button) {
  if (filterRanks) SelectAllChanged(*_button, *filterRanks, rankOptions, GetAllPetRanks());
}

void PetAttrClassifyUI::onAttrOptionChanged(PetAttrClassifyOptionButton* _button) {
  if (filterAttributeTypes) OptionChanged(*_button, *filterAttributeTypes, attrOptions, allCheckAttrOptionButton.get());
}

void PetAttrClassifyUI::onRankOptionChanged(PetAttrClassifyOptionButton* _button) {
  if (filterRanks) OptionChanged(*_button, *filterRanks, rankOptions, allCheckRankOptionButton.get());
}

void PetAttrClassifyUI::OnConfirm() {
  HOTFIX_VOID(PetAttrClassifyUI, OnConfirm);
  // The action runs while the screen is still visible; without an action the screen is just
  // hidden.
  if (onConfirm) onConfirm();
  SetVisible(false, false);
}
