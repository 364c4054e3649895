/*
 * Shows the items usable in battle on three tabs, with a details box and a use button for the
 * selected one. Opening the bag or changing its tab leads to refresh, which filters the item
 * manager's contents, hands copies to the grid container and selects the first cell. A tap travels
 * from widget to cell to FightBagUI, which moves the selection and fills the details. The selected
 * widget belongs to a grid cell and is held as a bare pointer, so it has to be dropped before the
 * grid deletes cells. Empty cells are recognised by their missing item info.
 */
#include "battle/ui/fight_bag_ui.h"

#include <fmt/format.h>

#include "battle/manager/fight_mgr.h"
#include "battle/room/fight_room.h"
#include "battle/tools/fight_tool.h"
#include "battle/ui/fight_info_ui.h"
#include "battle/ui/fight_select_item_container.h"
#include "config/tables/item_config.h"
#include "core/util/engine_extends.h"
#include "engine/core/game_object.h"
#include "engine/ui/ui_button.h"
#include "engine/ui/ui_grid.h"
#include "engine/ui/ui_widget.h"
#include "item/manager/item_mgr.h"
#include "item/use/item_use_mgr.h"
#include "ui/dialog/ui_logic_tool_mgr.h"
#include "ui/widgets/widget_tools.h"

namespace {

using widget_tools::SetActive;
using widget_tools::SetText;

}  // namespace

// Decides by item type number whether a tab lists an item. The first tab takes types up to 299
// except eIT_PPAddSkillMax, and the second takes 103, 104 and 300, so 103 and 104 appear on both.
// A tab value outside the three holds nothing.
bool FightBagTabHolds(eFightBagUITabType _tab, std::int32_t _itemType) {
  switch (_tab) {
    case eFightBagUITabType::eFBUITT_HPPP:
      return _itemType <= 299 && _itemType != static_cast<std::int32_t>(eItemType::eIT_PPAddSkillMax);
    case eFightBagUITabType::eFBUITT_ResetState:
      return _itemType == 103 || _itemType == 104 || _itemType == 300;
    case eFightBagUITabType::eFBUITT_FightItem:
      return _itemType == 401 || _itemType == 402;
  }
  return false;
}

// Finds the cell's parts by name beneath the given object; with a null object they stay unset and
// the later methods skip them. The click is wired up when a handler is given, so the details box,
// which passes null, has no click of its own. The button's lambda holds this widget's address, so
// the widget must stay where it was built.
FightBagItemWidget::FightBagItemWidget(engine::GameObject* _parentGo, Handler _onClick)
    : parentGo(_parentGo), onClickItemAction(std::move(_onClick)) {
  if (_parentGo == nullptr) return;
  uiButton = _parentGo->GetComponent<engine::UIButton>();
  itemSprite = EngineExtends::GetChildControl<engine::UISprite>(_parentGo, "ItemSprite");
  bgSprite = EngineExtends::GetChildControl<engine::UISprite>(_parentGo, "BgSprite");
  selectedSprite = EngineExtends::GetChildControl<engine::UISprite>(_parentGo, "SelectSprite");
  nameLabel = EngineExtends::GetChildControl<engine::UILabel>(_parentGo, "NameLabel");
  numberLabel = EngineExtends::GetChildControl<engine::UILabel>(_parentGo, "NumberLabel");
  if (uiButton && onClickItemAction) UILogicToolMgr::Instance().SetButtonEvent(uiButton.Get(), [this] { OnClick(); });
}

FightBagItemWidget::~FightBagItemWidget() {
  // A pooled object must not call back into a widget that is gone.
  if (uiButton && onClickItemAction) uiButton->onClick.Clear();
}

// The owner is told first because it clears the old selection. When the selected cell is tapped
// again, old and new are the same widget, and setting the mark before the call would leave it
// switched off.
void FightBagItemWidget::OnClick() {
  if (onClickItemAction) onClickItemAction(this);
  SetSelected(true);
}

// Fills the cell from the item's config row. An id without a row returns before anything changes,
// so the earlier content stays. The selection mark is left alone, as the caller decides on it.
void FightBagItemWidget::Refresh(const pb::MsgItemInfo& _itemInfo) {
  const ItemConfig* row = ItemConfigMgr::Instance().GetConfig(_itemInfo.itemid());
  if (row == nullptr) return;
  UILogicToolMgr& tools = UILogicToolMgr::Instance();
  itemInfo = _itemInfo;
  if (itemSprite) tools.SetSpriteWithAtlasCfgId(itemSprite.Get(), row->AtlasId);
  if (uiButton) uiButton->SetIsEnabled(true);
  SetText(nameLabel, row->Name.value_or(""));
  SetText(numberLabel, std::to_string(_itemInfo.overlap()));
  if (bgSprite) {
    // The frame sprite is picked by rank number, so rank 3 uses djk3.
    tools.SetSpriteWithAtlasName(bgSprite.Get(), "UI1Atlas", fmt::format("djk{}", static_cast<std::int32_t>(row->Rank)));
    SetActive(bgSprite, true);
  }
  // The grid sorts its cells alphabetically by object name, so this name decides the cell's place.
  // It has to be set before the grid is repositioned.
  if (parentGo) parentGo->SetName(FightItemCellName(*row));
}

// Turns the cell into padding. Dropping the item info is what makes ShowDetails and OnUseClicked
// pass over it, and the name "Empty" takes part in the grid's alphabetical order like the name of
// a filled cell.
void FightBagItemWidget::Clear() {
  if (uiButton) uiButton->SetIsEnabled(false);
  if (itemSprite) itemSprite->SetAtlas(nullptr);
  itemInfo.reset();
  SetText(nameLabel, "");
  SetText(numberLabel, "");
  if (parentGo) parentGo->SetName("Empty");
  SetActive(bgSprite, false);
  SetActive(selectedSprite, false);
}

void FightBagItemWidget::SetSelected(bool _selected) { SetActive(selectedSprite, _selected); }

// The mark's own active flag is the one record of the selection, so a widget without that sprite
// reports false even after SetSelected(true).
bool FightBagItemWidget::IsSelected() const { return selectedSprite && selectedSprite->gameObject()->activeSelf(); }

void FightBagItemUI::Init(engine::GameObject* _parentGO) {
  IGridItemValue::Init(_parentGO);
  // The widget is tied to this cell and not to the final handler, because that handler arrives
  // later with Refresh. It is looked up at the moment of the click, so a new one takes effect
  // without wiring the button again.
  fightBagItemWidget = std::make_unique<FightBagItemWidget>(_parentGO, [this](FightBagItemWidget* w) { onClickItem(w); });
}

void FightBagItemUI::Refresh(const pb::MsgItemInfo& _itemInfo, FightBagItemWidget::Handler _onClick) {
  onClickItemAction = std::move(_onClick);
  if (fightBagItemWidget) fightBagItemWidget->Refresh(_itemInfo);
}

void FightBagItemUI::Clear() {
  IGridItemValue::Clear();
  if (fightBagItemWidget) fightBagItemWidget->Clear();
}

void FightBagItemUI::onClickItem(FightBagItemWidget* _widget) {
  if (onClickItemAction) onClickItemAction(_widget);
}

// Needs both the grid and the cell prefab. If either is missing, itemGrid stays empty, and Refresh
// then does nothing beyond forgetting the first item.
FightBagGridContainer::FightBagGridContainer(engine::GameObject* _parentGO, FightBagItemWidget::Handler _onClick)
    : OnClickItemAction(std::move(_onClick)), parentGO(_parentGO) {
  auto* grid = EngineExtends::GetChildControl<engine::UIGrid>(_parentGO, "Grid");
  engine::GameObject* prefab = EngineExtends::FindChildWithPath(_parentGO, "ItemButton");
  if (grid != nullptr && prefab != nullptr) {
    itemGrid = std::make_unique<UIGridTemplate<std::uint32_t, FightBagItemUI>>(grid, prefab, engine::UISorting::Alphabetic);
  }
}

// Brings the grid in line with the given items, reusing cells whose id is still listed, and pads
// it to kMinCells. Item ids serve as keys, so two entries with the same id would share one cell
// showing the later entry.
void FightBagGridContainer::Refresh(const std::vector<pb::MsgItemInfo>& _items) {
  // Reset before the early return and before cells are deleted, so GetFristItem cannot hand out a
  // cell from the previous list.
  fristItem = nullptr;
  if (!itemGrid) return;
  std::vector<std::uint32_t> keys;
  for (const auto& info : _items) keys.push_back(info.itemid());
  // Deleting comes first and also removes the old padding, whose keys are not item ids. Otherwise
  // the padding would count towards the minimum and stand beside newly added items.
  itemGrid->DeleteNoInList(keys);
  for (const auto& info : _items) {
    FightBagItemUI* cell = itemGrid->GetValue(info.itemid());
    if (cell == nullptr) cell = itemGrid->Add(info.itemid(), std::make_unique<FightBagItemUI>());
    if (cell == nullptr) continue;
    cell->Refresh(info, OnClickItemAction);
    if (fristItem == nullptr) fristItem = cell;
  }
  // Padding keys run down from the top of the 32-bit range, away from ordinary item ids. With 3
  // items and a minimum of 16, n goes from 1 to 13 and the keys from 4294967295 to 4294967283. At
  // or above the minimum the loop does not run.
  for (std::uint32_t n = 1; static_cast<std::size_t>(itemGrid->GetCount()) < kMinCells; ++n) {
    const std::uint32_t key = 0u - n;
    FightBagItemUI* cell = itemGrid->GetValue(key);
    if (cell == nullptr) cell = itemGrid->Add(key, std::make_unique<FightBagItemUI>());
    // The count cannot grow when adding fails, so going on would keep the loop running without
    // progress.
    if (cell == nullptr) break;
    cell->Clear();
  }
  itemGrid->ScrollToPos(engine::Vector3(-153.0f, -12.0f, 0.0f), engine::Vector2(-13.0f, 12.0f));
  // Comes after the cells have their new names, because the layout sorts by them.
  if (engine::UIGrid* grid = itemGrid->GetUIGrid()) grid->Reposition();
}

void FightBagGridContainer::SetVisible(bool _visible) {
  if (parentGO) parentGO->SetActive(_visible);
}

// Wires one tab button to report its type and sets the starting look. A null object gives a tab
// without button or sprites, which SetSelected and IsSelected tolerate.
FightBagTabItemWidget::FightBagTabItemWidget(engine::GameObject* _go, eFightBagUITabType _type, bool _selected,
                                             std::function<void(eFightBagUITabType)> _onTab)
    : onTabAction(std::move(_onTab)) {
  if (_go != nullptr) {
    tabButton = _go->GetComponent<engine::UIButton>();
    selectSprite = EngineExtends::GetChildControl<engine::UISprite>(_go, "SelectedSprite");
    unSelectSprite = EngineExtends::GetChildControl<engine::UISprite>(_go, "UnSelectedSprite");
  }
  if (tabButton) {
    UILogicToolMgr::Instance().SetButtonEvent(tabButton.Get(), [this, _type] {
      if (onTabAction) onTabAction(_type);
    });
  }
  SetSelected(_selected);
}

void FightBagTabItemWidget::SetSelected(bool _selected) {
  SetActive(selectSprite, _selected);
  // The two sprites are opposites, so exactly one of them shows once both are found.
  SetActive(unSelectSprite, !_selected);
}

bool FightBagTabItemWidget::IsSelected() const { return selectSprite && selectSprite->gameObject()->activeSelf(); }

FightBagTabContainer::FightBagTabContainer(engine::GameObject* _go, eFightBagUITabType _type,
                                           std::function<void(eFightBagUITabType)> _onTab)
    : onClickTabAction(std::move(_onTab)) {
  // The enum values 1 to 3 double as the numbers in the object names, so type 2 belongs to
  // TabButton2. Renumbering the enum would attach the types to the wrong buttons.
  for (std::int32_t i = 1; i <= 3; ++i) {
    const auto type = static_cast<eFightBagUITabType>(i);
    tabDic[type] = std::make_unique<FightBagTabItemWidget>(EngineExtends::FindChildWithPath(_go, fmt::format("TabButton{}", i)),
                                                           type, type == _type, [this](eFightBagUITabType t) { onClickTag(t); });
  }
  tabDic[eFightBagUITabType::eFBUITT_HPPP]->SetSelected(true);
}

// Moves the mark to the given tab first and then tells the owner. A tap on the current tab is
// reported too; FightBagUI is the one that ignores it.
void FightBagTabContainer::onClickTag(eFightBagUITabType _type) {
  for (auto& [type, tab] : tabDic) tab->SetSelected(type == _type);
  if (onClickTabAction) onClickTabAction(_type);
}

void FightBagTabContainer::Clear() {
  tabDic.clear();
  onClickTabAction = nullptr;
  tabType = eFightBagUITabType::eFBUITT_HPPP;
}

FightBagTabItemWidget* FightBagTabContainer::GetTab(eFightBagUITabType _type) const {
  const auto it = tabDic.find(_type);
  return it != tabDic.end() ? it->second.get() : nullptr;
}

FightBagUI::FightBagUI() = default;
FightBagUI::~FightBagUI() = default;

// Builds the tab and grid containers and wires the buttons once the base class has done its part.
// No items are loaded here; that is left to OnPreOpen. The callbacks hold this object's address.
void FightBagUI::OnInitUICtrl() {
  BaseUI::OnInitUICtrl();
  engine::GameObject* root = parentGO.Get();
  const auto child = [root](const char* path) { return EngineExtends::FindChildWithPath(root, path); };
  fightBagTabContainer = std::make_unique<FightBagTabContainer>(child("Container/TabContainer"), bagTabType,
                                                               [this](eFightBagUITabType t) { onClickTag(t); });
  fightBagGridContainer = std::make_unique<FightBagGridContainer>(child("Container/BagScrollView"),
                                                                 [this](FightBagItemWidget* w) { onClickItemAction(w); });
  itemContainerGo = child("Container/ItemDesContainer");
  itemDesLabel = GetChildControl<engine::UILabel>("Container/ItemDesContainer/DesLabel");
  fightBagItemWidget = std::make_unique<FightBagItemWidget>(child("Container/ItemDesContainer/ItemButton"), nullptr);
  UILogicToolMgr& tools = UILogicToolMgr::Instance();
  itemUseButton = tools.SetButtonEvent_MsgCallbackResumeNormal(root, "Container/ItemDesContainer/UseButton",
                                                               [this] { OnUseClicked(); }, MSG_FIGHT_COMMAND_RESULT_SYNC, nullptr);
  tools.SetButtonEvent(root, "Container/BgContainer/BlurButton", [this] { SetVisible(false, false); });
}

// The list is rebuilt on each opening, so counts that changed while the bag was closed are picked
// up. The tab type is not reset, which is why the bag reopens on the last tab.
void FightBagUI::OnPreOpen() {
  BaseUI::OnPreOpen();
  refresh();
}

void FightBagUI::OnPreClose() { BaseUI::OnPreClose(); }

void FightBagUI::onClickTag(eFightBagUITabType _type) {
  // Tapping the current tab again keeps the list and the player's selection, since a refresh would
  // jump back to the first item.
  if (_type == bagTabType) return;
  bagTabType = _type;
  refresh();
}

// Copies the widget's item into the details box and shows it. For an empty cell or an id without a
// config row it returns early and leaves the box as it was.
void FightBagUI::ShowDetails(const FightBagItemWidget& _widget) {
  if (!_widget.GetItemInfo()) return;
  const ItemConfig* row = ItemConfigMgr::Instance().GetConfig(_widget.GetItemInfo()->itemid());
  if (row == nullptr) return;
  if (fightBagItemWidget) fightBagItemWidget->Refresh(*_widget.GetItemInfo());
  SetText(itemDesLabel, row->Description.value_or(""));
  if (itemContainerGo) itemContainerGo->SetActive(true);
}

// Rebuilds the list for the current tab and selects its first item. An item is kept when it has a
// count above zero, a config row, a use type from 1 to 3 and an item type the tab holds.
void FightBagUI::refresh() {
  // Hidden first and shown again by ShowDetails, so a tab without items does not keep the details
  // of the previous one.
  if (itemContainerGo) itemContainerGo->SetActive(false);
  std::vector<pb::MsgItemInfo> kept;
  for (const auto& [id, info] : ItemMgr::Instance().GetAllItemInfo()) {
    // An entry may be present with a count of zero, so being in the map does not mean the player
    // holds the item.
    if (info == nullptr || info->overlap() == 0) continue;
    const ItemConfig* row = ItemConfigMgr::Instance().GetConfig(info->itemid());
    if (row == nullptr) continue;
    const auto use = static_cast<std::int32_t>(row->UseType);
    if (use < 1 || use > 3) continue;
    if (!FightBagTabHolds(bagTabType, static_cast<std::int32_t>(row->ItemType))) continue;
    kept.push_back(*info);
  }
  // Must happen before the grid is refreshed: that may delete the selected cell together with its
  // widget, and the pointer would then lead to freed memory.
  if (curSelectGridItem != nullptr) curSelectGridItem->SetSelected(false);
  curSelectGridItem = nullptr;
  if (!fightBagGridContainer) return;
  fightBagGridContainer->Refresh(kept);
  FightBagItemUI* first = fightBagGridContainer->GetFristItem();
  // With nothing to list, the selection stays null and the details stay hidden, and OnUseClicked
  // then has nothing to use.
  if (first == nullptr || first->getFightBagItemWidget() == nullptr) return;
  curSelectGridItem = first->getFightBagItemWidget();
  curSelectGridItem->SetSelected(true);
  ShowDetails(*curSelectGridItem);
}

// Unmarks the previous cell and remembers the new one. The new mark is not set here: the widget's
// OnClick sets it after this returns.
void FightBagUI::onClickItemAction(FightBagItemWidget* _widget) {
  if (curSelectGridItem != nullptr) curSelectGridItem->SetSelected(false);
  curSelectGridItem = _widget;
  if (_widget != nullptr) ShowDetails(*_widget);
}

// Uses the selected item and closes the bag, unless the battle forbids it. Arena is checked before
// the general player battle test, so it gets its own message. Both refusals hold even when there
// is no log to write to, and they leave the bag open.
void FightBagUI::OnUseClicked() {
  // A fight manager that does not exist is treated like a missing room, and the click is then
  // ignored.
  const FightRoom* room = FightMgr::HasInstance() ? FightMgr::Instance().GetFightRoom() : nullptr;
  if (room == nullptr) return;
  FightInfoUI* log = FightInfoUI::Instance();
  if (room->GetFightRoomType() == eFightRoomType::eFRT_Arena) {
    if (log != nullptr) log->AddTextByMsgCfg("FightBagUI_ArenaCantUseItem");
    return;
  }
  if (FightTool::IsPvpType(room)) {
    if (log != nullptr) log->AddTextByMsgCfg("FightBagUI_PvpLeagueCantUseItem");
    return;
  }
  if (curSelectGridItem == nullptr || !curSelectGridItem->GetItemInfo()) return;
  ItemUseMgr::Instance().UseItem(curSelectGridItem->GetItemInfo()->itemid());
  // The bag closes whatever UseItem did, since its outcome is not looked at here.
  SetVisible(false, false);
}
