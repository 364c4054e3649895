/*
 * Drives the reward preview screen: Show copies the caller's tab list into the screen, and Refresh
 * hands that copy to the tab, body and top parts with index 0. A tab click does not change the tab
 * part directly; it goes to the screen's SelectTab, which calls OnSelectTab on each part in turn.
 * The tab and top parts keep a pointer to the screen's list rather than a copy, so they depend on
 * the screen owning both them and the list. OnInitUICtrl has to build the parts before a refresh
 * or selection can reach them.
 */
#include "mainui/reward/reward_preview_ui.h"

#include "core/util/engine_extends.h"
#include "core/util/hotfix_hook.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/ui/ui_event_receiver.h"
#include "engine/ui/ui_grid.h"
#include "engine/ui/ui_widget.h"
#include "mainui/reward/reward_item_widget.h"
#include "mainui/reward/reward_ratio_ui.h"
#include "ui/dialog/ui_logic_tool_mgr.h"

namespace {

// The position of the tab in the list, by identity; the list size when it is not there.
std::size_t IndexOf(const std::vector<RewardPreviewUIData>* _list, const RewardPreviewUIData& _data) {
  // Comparing addresses works because SelectTab passes an element of the same vector that Refresh
  // stored. Equal tabs therefore stay distinct, but a copied tab would match nothing, and the
  // returned size would leave all the shown buttons enabled.
  if (_list == nullptr) return 0;
  for (std::size_t i = 0; i < _list->size(); ++i) {
    if (&(*_list)[i] == &_data) return i;
  }
  return _list->size();
}

}  // namespace

// The template is switched off so that it does not appear beside its clones; Refresh switches each
// clone on itself.
RewardPreviewTabContainer::RewardPreviewTabContainer(engine::GameObject* _parentGO) : parentGO(_parentGO) {
  tabTemplate = EngineExtends::FindChildWithPath(_parentGO, "ScrollView/TabWidget", false);
  if (engine::GameObject* t = tabTemplate.Get()) t->SetActive(false);
  tabGrid = EngineExtends::GetChildControl<engine::UIGrid>(_parentGO, "ScrollView/Grid");
}

RewardPreviewTabContainer::~RewardPreviewTabContainer() = default;

// Buttons are matched to tabs by position. With 5 buttons from an earlier list and 3 tabs now,
// buttons 0 to 2 are refilled and 3 and 4 are hidden for later use.
void RewardPreviewTabContainer::Refresh(eActivityType _atyType, const std::vector<RewardPreviewUIData>& _previewDatas, std::int32_t _selectIndex) {
  previewDatas = &_previewDatas;
  // The type decides how tabName is read: a sprite name for a non-zero type, plain caption text
  // for type 0.
  const bool pictures = static_cast<std::int32_t>(_atyType) != 0;
  for (std::size_t j = 0; j < _previewDatas.size(); ++j) {
    const RewardPreviewUIData& tab = _previewDatas[j];
    // The list grows by one at the moment j reaches its size, so the index below is in range. If
    // the template or grid is missing, the loop stops before it could index past the end.
    if (j == commonButtonList.size()) {
      engine::GameObject* t = tabTemplate.Get();
      if (t == nullptr || !tabGrid) break;
      engine::GameObject* clone = engine::Instantiate(*t, tabGrid->gameObject());
      // Counting from 10 gives the first 90 clones names of equal length, so their text order
      // matches the tab order.
      clone->SetName(std::to_string(10 + j));
      // The callback captures this, which holds because the container owns its buttons and sits
      // behind a unique_ptr, so it does not move.
      commonButtonList.push_back(std::make_unique<TabButton>(clone, tab.tabName, [this](std::size_t i) { OnTabButtonClick(i); }, j));
    }
    TabButton& button = *commonButtonList[j];
    button.SetData(j);
    if (pictures) {
      button.SetSpriteName(tab.tabName);
    } else {
      button.SetName(tab.tabName);
    }
    button.SetVisable(true);
    // The selected tab is the disabled one, so it cannot be clicked again; a negative index leaves
    // every shown tab enabled.
    button.SetEnabled(static_cast<std::int32_t>(j) != _selectIndex);
  }
  for (std::size_t j = _previewDatas.size(); j < commonButtonList.size(); ++j) commonButtonList[j]->SetVisable(false);
  if (engine::UIGrid* grid = tabGrid.Get()) grid->Reposition();
}

void RewardPreviewTabContainer::select(std::size_t _index) {
  for (std::size_t j = 0; j < commonButtonList.size(); ++j) commonButtonList[j]->SetEnabled(j != _index);
}

void RewardPreviewTabContainer::OnSelectTab(const RewardPreviewUIData& _data) { select(IndexOf(previewDatas, _data)); }

// The selection goes through the screen so that the body and title follow too; the button states
// change when SelectTab calls back into OnSelectTab.
void RewardPreviewTabContainer::OnTabButtonClick(std::size_t _index) {
  if (previewDatas == nullptr || _index >= previewDatas->size()) return;
  if (RewardPreviewUI* ui = RewardPreviewUI::Instance()) ui->SelectTab(_index);
}

RewardPreviewBodyContainer::RewardPreviewBodyContainer(engine::GameObject* _parentGO) : parentGO(_parentGO) {
  rowTemplate = EngineExtends::FindChildWithPath(_parentGO, "ScrollView/RwdItemWidget", false);
  if (engine::GameObject* t = rowTemplate.Get()) t->SetActive(false);
  itemTable = EngineExtends::GetChildControl<engine::UITable>(_parentGO, "ScrollView/Table");
}

// Defined here because the header only forward-declares RewardItemWidget, and destroying the
// unique_ptr list needs the complete type.
RewardPreviewBodyContainer::~RewardPreviewBodyContainer() = default;

void RewardPreviewBodyContainer::Refresh(eActivityType _atyType, const std::vector<RewardPreviewUIData>& _previewDatas, std::int32_t _selectIndex) {
  // Stored before the tab is selected, since OnSelectTab reads it to choose between rune and
  // ordinary icons.
  atyType = static_cast<std::int32_t>(_atyType);
  if (_selectIndex >= 0 && static_cast<std::size_t>(_selectIndex) < _previewDatas.size()) {
    OnSelectTab(_previewDatas[static_cast<std::size_t>(_selectIndex)]);
  }
}

// Appends one icon to the pool and returns it; the pool keeps ownership. Null means the template
// or table is missing, and OnSelectTab then stops filling rows.
RewardItemWidget* RewardPreviewBodyContainer::CreateItem() {
  engine::GameObject* t = rowTemplate.Get();
  if (t == nullptr || !itemTable) return nullptr;
  engine::GameObject* clone = engine::Instantiate(*t, itemTable->gameObject());
  clone->SetName(std::to_string(100 + rewardItemWidgetList.size()));
  rewardItemWidgetList.push_back(std::make_unique<RewardItemWidget>(clone, true));
  return rewardItemWidgetList.back().get();
}

// Refills existing rows from the front, creates the ones still lacking and hides the surplus. The
// table is laid out last, once the rows have their final visibility.
void RewardPreviewBodyContainer::OnSelectTab(const RewardPreviewUIData& _data) {
  for (std::size_t i = 0; i < _data.rewardItems.size(); ++i) {
    RewardItemWidget* w = i < rewardItemWidgetList.size() ? rewardItemWidgetList[i].get() : CreateItem();
    if (w == nullptr) break;
    if (atyType == RewardPreviewUI::kRuneLotteryEgg) {
      w->ShowRuneItem(_data.rewardItems[i]);
    } else {
      w->ShowRewardItem(_data.rewardItems[i]);
    }
    w->SetVisible(true);
  }
  for (std::size_t i = _data.rewardItems.size(); i < rewardItemWidgetList.size(); ++i) rewardItemWidgetList[i]->SetVisible(false);
  if (engine::UITable* table = itemTable.Get()) table->Reposition();
}

RewardPreviewTopContainer::RewardPreviewTopContainer(engine::GameObject* _parentGO) : parentGO(_parentGO) {
  typeSprite = EngineExtends::GetChildControl<engine::UISprite>(_parentGO, "TitleBar/Type/TypeSprite");
  typeLabel = EngineExtends::GetChildControl<engine::UILabel>(_parentGO, "TitleBar/Type/TypeLabel");
  ratioCheck = EngineExtends::FindChildWithPath(_parentGO, "TitleBar/RatioCheck", false);
}

void RewardPreviewTopContainer::Refresh(eActivityType _atyType, const std::vector<RewardPreviewUIData>& _previewDatas, std::int32_t _selectIndex) {
  previewDatas = &_previewDatas;
  atyType = static_cast<std::int32_t>(_atyType);
  if (engine::GameObject* check = ratioCheck.Get()) {
    engine::UIEventListener* listener = engine::UIEventListener::Get(check);
    // Refresh runs on every opening, so without this clear one click would call ShowUI once for
    // each refresh so far.
    listener->onClick.Clear();
    // The list and type are read through this at click time, so the handler uses the latest
    // refresh. The odds get the whole list, not just the selected tab.
    listener->onClick.Add([this](engine::GameObject*) {
      if (previewDatas == nullptr) return;
      if (RewardRatioUI* ratio = RewardRatioUI::Instance()) ratio->ShowUI(*previewDatas, atyType);
    });
    check->SetActive(atyType != 0);
  }
  if (_selectIndex >= 0 && static_cast<std::size_t>(_selectIndex) < _previewDatas.size()) {
    OnSelectTab(_previewDatas[static_cast<std::size_t>(_selectIndex)]);
  }
}

void RewardPreviewTopContainer::OnSelectTab(const RewardPreviewUIData& _data) {
  if (engine::UISprite* sprite = typeSprite.Get()) {
    // An empty sprite name hides the picture, so a tab without one does not keep the picture of
    // the tab selected before it.
    sprite->spriteName = _data.titleSpriteName;
    sprite->gameObject()->SetActive(!_data.titleSpriteName.empty());
  }
  if (engine::UILabel* label = typeLabel.Get()) label->SetText(_data.titleName);
}

RewardPreviewUI::RewardPreviewUI() = default;
RewardPreviewUI::~RewardPreviewUI() = default;

void RewardPreviewUI::OnInitUICtrl() {
  HOTFIX_VOID(RewardPreviewUI, OnInitUICtrl);
  BaseUI::OnInitUICtrl();
  engine::GameObject* root = parentGO.Get();
  // Destroys any parts from an earlier initialisation; the three raw pointers are reassigned below
  // to the new ones.
  containerList.clear();
  auto tabs = std::make_unique<RewardPreviewTabContainer>(EngineExtends::FindChildWithPath(root, "TabButtonContainer", false));
  auto body = std::make_unique<RewardPreviewBodyContainer>(EngineExtends::FindChildWithPath(root, "TabBodyContainer", false));
  auto top = std::make_unique<RewardPreviewTopContainer>(EngineExtends::FindChildWithPath(root, "TopContainer", false));
  // The raw pointers are taken before the moves, which leave the unique_ptrs null. They own
  // nothing and are valid as long as containerList holds the parts.
  previewTabContainer = tabs.get();
  previewBodyContainer = body.get();
  previewTopContainer = top.get();
  containerList.push_back(std::move(tabs));
  containerList.push_back(std::move(body));
  containerList.push_back(std::move(top));
  UILogicToolMgr::Instance().SetButtonEvent(root, "BgContainer/BlurButton", [this] { SetVisible(false, false); });
}

void RewardPreviewUI::Show(std::int32_t _atyType, const std::vector<RewardPreviewUIData>& _previewDatas) {
  HOTFIX_VOID(RewardPreviewUI, Show, _atyType, _previewDatas);
  CheckLoadResource();
  // An empty list changes neither the stored tabs nor the type, and does not open the screen.
  if (_previewDatas.empty()) return;
  // Assigning into the member keeps the vector object at the same address, so the parts' list
  // pointers survive a new Show. Its elements may move, so no part may hold a pointer to a single
  // tab.
  rewardPrewiewDataList = _previewDatas;
  atyType = _atyType;
  // A screen already open does not pass through OnPreOpen again, so it is refreshed directly.
  if (IsVisible()) {
    Refresh();
    return;
  }
  SetVisible(true, false);
}

void RewardPreviewUI::OnPreOpen() {
  HOTFIX_VOID(RewardPreviewUI, OnPreOpen);
  BaseUI::OnPreOpen();
  Refresh();
}

void RewardPreviewUI::Refresh() {
  if (rewardPrewiewDataList.empty()) return;
  for (const auto& part : containerList) part->Refresh(static_cast<eActivityType>(atyType), rewardPrewiewDataList, 0);
}

void RewardPreviewUI::SelectTab(std::size_t _index) {
  HOTFIX_VOID(RewardPreviewUI, SelectTab, _index);
  if (_index >= rewardPrewiewDataList.size()) return;
  // Passes a reference into the screen's own list, not a copy, which the address comparison in
  // IndexOf relies on.
  for (const auto& part : containerList) part->OnSelectTab(rewardPrewiewDataList[_index]);
}
