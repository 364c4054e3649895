/*
 * Runs a screen that lists the player's held items in a grid and hands the chosen one to a
 * callback, either as a row or as an id with a count. Each ShowUI overload sets one select
 * callback and clears the other, and the counting one switches the count panel on. refresh
 * rebuilds the grid from ItemMgr and then updates the detail side; taps on a cell lead back to it.
 * The selection is a bare pointer to a cell owned by gridItemList, so surplus cells are emptied
 * and kept for reuse, not removed.
 */
#include "item/ui/item_select_frame_ui.h"

#include <algorithm>
#include <string>

#include "config/framework/reward_item.h"
#include "config/tools/msg_cfg_tool.h"
#include "core/loop/game_tool.h"
#include "core/util/engine_extends.h"
#include "core/util/hotfix_hook.h"
#include "engine/ui/ui_button.h"
#include "engine/ui/ui_grid.h"
#include "item/manager/item_mgr.h"
#include "item/manager/item_tool.h"
#include "item/ui/item_press_ui.h"
#include "mainui/reward/reward_item_widget.h"
#include "ui/dialog/ui_logic_tool_mgr.h"
#include "ui/dialog/ui_tool.h"

// Serves both as a grid cell and as the icon of the detail side. A null parent leaves it without a
// widget, and the methods test for that.
ItemSelectFrameGridItem::ItemSelectFrameGridItem(engine::GameObject* _parentGO) : parentGO(_parentGO) {
  if (_parentGO == nullptr) return;
  rwdItemWidget = std::make_unique<RewardItemWidget>(_parentGO, false);
  // The handlers hold a bare this, so the cell must not move; the grid keeps its cells in
  // unique_ptrs, whose targets stay put while the list grows.
  rwdItemWidget->SetBtnClick([this] { OnClick(); });
  // The icon's own pop-up is replaced by the one placed beside this cell; the release leaves it.
  rwdItemWidget->SetItemPressAction([this] {
    // An emptied cell has no item, so a press on it opens nothing.
    ItemPressUI* ui = itemConfig ? ItemPressUI::Instance() : nullptr;
    engine::GameObject* go = parentGO.Get();
    if (ui == nullptr || go == nullptr) return;
    const RewardItem reward(eRewardItemType::eRTT_Item, itemConfig->ID, count, 0);
    // ShowRewardItem would refuse an invalid reward silently, and SetPoition would then move a
    // pop-up that shows something else.
    if (!reward.IsValid()) return;
    ui->ShowRewardItem(reward);
    const auto* sprite = go->GetComponent<engine::UISprite>();
    // Comes after ShowRewardItem because the placement reads the background height fitted there.
    // Without a sprite the width is 0, which leaves just the margin.
    ui->SetPoition(UITool::GetUIRootPos(go->transform()->position()), sprite != nullptr ? sprite->width() : 0);
  });
  rwdItemWidget->SetItemReleaseAction([] {});
  checkSprite = EngineExtends::FindChildWithPath(_parentGO, "CheckSprite");
  button = _parentGO->GetComponent<engine::UIButton>();
}

ItemSelectFrameGridItem::~ItemSelectFrameGridItem() = default;

void ItemSelectFrameGridItem::Refresh(const ItemConfig& _itemConfig, std::uint32_t _count,
                                      std::function<void(ItemSelectFrameGridItem*)> _onSelect) {
  // Shares the table's row or, failing that, owns a copy, so the cell does not depend on the
  // caller's object.
  itemConfig = ItemConfigMgr::Instance().GetSharedConfig(_itemConfig.ID);
  if (itemConfig == nullptr) itemConfig = std::make_shared<const ItemConfig>(_itemConfig);
  count = _count;
  onSelect = std::move(_onSelect);
  if (rwdItemWidget) {
    rwdItemWidget->ShowRewardItem(RewardItem(eRewardItemType::eRTT_Item, itemConfig->ID, count, 0));
    rwdItemWidget->SetNumberVisible(true);
  }
  // Each refresh starts unticked; the grid sets the tick again afterwards for the selected cell.
  SetCheck(false);
  // Undoes Empty, which disables the button of a cell that may now be reused.
  if (engine::UIButton* b = button.Get()) b->SetIsEnabled(true);
  if (engine::GameObject* go = parentGO.Get()) go->SetName(ItemTool::GetItemSortName(*itemConfig));
}

// The form for the detail icon: no select callback, so a click does nothing, and no visible
// number. The count is still stored, because the press pop-up builds its reward from it.
void ItemSelectFrameGridItem::Refresh(const ItemConfig& _itemConfig) {
  Refresh(_itemConfig, ItemMgr::Instance().GetItemNumber(_itemConfig.ID), nullptr);
  if (rwdItemWidget) rwdItemWidget->SetNumberVisible(false);
}

// Also disables the button, for unused grid cells. Clear alone leaves the button's state as it is.
void ItemSelectFrameGridItem::Empty() {
  Clear();
  if (engine::UIButton* b = button.Get()) b->SetIsEnabled(false);
}

void ItemSelectFrameGridItem::Clear() {
  if (rwdItemWidget) rwdItemWidget->Clear();
  itemConfig.reset();
  count = 0;
  onSelect = nullptr;
  SetCheck(false);
}

bool ItemSelectFrameGridItem::IsCheck() const {
  const engine::GameObject* mark = checkSprite.Get();
  return mark != nullptr && mark->activeSelf();
}

void ItemSelectFrameGridItem::SetCheck(bool _check) {
  if (engine::GameObject* mark = checkSprite.Get()) mark->SetActive(_check);
}

// Needs both an item and a callback: an emptied cell has neither, and the detail icon has no
// callback.
void ItemSelectFrameGridItem::OnClick() {
  if (itemConfig && onSelect) onSelect(this);
}

bool ItemSelectFrameGridItem::IsButtonEnabled() const {
  const engine::UIButton* b = button.Get();
  return b != nullptr && b->isEnabled();
}

ItemSelectFrameUI::ItemSelectFrameUI() = default;
ItemSelectFrameUI::~ItemSelectFrameUI() = default;

void ItemSelectFrameUI::OnInitUICtrl() {
  BaseUI::OnInitUICtrl();
  engine::GameObject* root = parentGO.Get();
  scrollViewGO = EngineExtends::FindChildWithPath(root, "ItemContainer/NewScrollView");
  gridGO = EngineExtends::FindChildWithPath(root, "ItemContainer/NewScrollView/Grid");
  itemTemplate = EngineExtends::FindChildWithPath(root, "ItemContainer/NewScrollView/RwdItemWidget");
  // The template is only a source for clones and stays hidden; addCell activates each clone
  // itself.
  if (engine::GameObject* t = itemTemplate.Get()) t->SetActive(false);
  countPanel = EngineExtends::FindChildWithPath(root, "NumContainer/BuyCntContainer");
  countLabel = EngineExtends::GetChildControl<engine::UILabel>(root, "NumContainer/BuyCntContainer/CountLabel");
  if (engine::GameObject* icon = EngineExtends::FindChildWithPath(root, "DetailContainer/RwdItemWidget")) {
    detailIcon = std::make_unique<ItemSelectFrameGridItem>(icon);
  }
  nameLabel = EngineExtends::GetChildControl<engine::UILabel>(root, "DetailContainer/NameLabel");
  haveLabel = EngineExtends::GetChildControl<engine::UILabel>(root, "DetailContainer/HaveLabel");
  descLabel = EngineExtends::GetChildControl<engine::UILabel>(root, "DetailContainer/DescLabel");
  honeyTab = EngineExtends::FindChildWithPath(root, "TabContainer/HoneyButton");
  fluteTab = EngineExtends::FindChildWithPath(root, "TabContainer/FluteButton");
  UILogicToolMgr& tools = UILogicToolMgr::Instance();
  tools.SetButtonEvent(root, "NumContainer/BuyCntContainer/MinusTenButton", [this] { SubCount(10); });
  tools.SetButtonEvent(root, "NumContainer/BuyCntContainer/MinusOneButton", [this] { SubCount(1); });
  tools.SetButtonEvent(root, "NumContainer/BuyCntContainer/AddOneButton", [this] { AddCount(1); });
  tools.SetButtonEvent(root, "NumContainer/BuyCntContainer/AddTenButton", [this] { AddCount(10); });
  tools.SetButtonEvent(root, "DetailContainer/SelectButton", [this] { onSelectButton(); });
  for (const char* path : {"BgContainer/CloseButton", "BgContainer/BlurButton"}) {
    tools.SetButtonEvent(root, path, [this] { onCancelButton(); });
  }
}

// Dropping the callbacks releases what they captured and keeps them from firing for a later
// opening. The count returns to 1 because the single-item ShowUI does not set it.
void ItemSelectFrameUI::OnPreClose() {
  BaseUI::OnPreClose();
  onSelect = nullptr;
  onSelectMutil = nullptr;
  onCancel = nullptr;
  selectCount = 1;
}

// Clearing the counting callback is what puts refresh into the mode without a count panel.
void ItemSelectFrameUI::ShowUI(std::function<void(const ItemConfig&)> _onSelect, std::function<void()> _onCancel, Filter _itemFilter) {
  HOTFIX_VOID(ItemSelectFrameUI, ShowUI_0, _onSelect, _onCancel, _itemFilter);
  onSelect = std::move(_onSelect);
  onSelectMutil = nullptr;
  show(std::move(_onCancel), std::move(_itemFilter));
}

// Starts the count at 1 and stores _needCount as the upper bound that AddCount applies.
void ItemSelectFrameUI::ShowUI(std::function<void(std::uint32_t, std::uint32_t)> _onSelectMutil, std::function<void()> _onCancel,
                               std::uint32_t _needCount, Filter _itemFilter) {
  HOTFIX_VOID(ItemSelectFrameUI, ShowUI_1, _onSelectMutil, _onCancel, _needCount, _itemFilter);
  onSelectMutil = std::move(_onSelectMutil);
  onSelect = nullptr;
  selectCount = 1;
  needCount = _needCount;
  show(std::move(_onCancel), std::move(_itemFilter));
}

// The select callback must be set before this runs, since refresh reads the mode from it. Dropping
// the old selection makes refresh(true) pick the first item of the new list.
void ItemSelectFrameUI::show(std::function<void()> _onCancel, Filter _itemFilter) {
  CheckLoadResource();
  SetVisible(true, false);
  selectItemGridWidget = nullptr;
  onCancel = std::move(_onCancel);
  itemFilter = std::move(_itemFilter);
  refresh(true);
}

// Returns null when the grid or the template is missing, and the loops in refresh stop on that.
// The list owns the cell; the returned pointer stays valid as the list grows.
ItemSelectFrameGridItem* ItemSelectFrameUI::addCell() {
  if (!gridGO || !itemTemplate) return nullptr;
  engine::GameObject* clone = GameTool::AddChild(gridGO.Get(), itemTemplate.Get());
  clone->SetActive(true);
  gridItemList.push_back(std::make_unique<ItemSelectFrameGridItem>(clone));
  return gridItemList.back().get();
}

// Pass true on opening, which resets the scroll and picks a default, and false after a tap, which
// leaves the scroll where the player had it.
void ItemSelectFrameUI::refresh(bool _reposition) {
  const bool countMode = static_cast<bool>(onSelectMutil);
  if (engine::GameObject* panel = countPanel.Get()) panel->SetActive(countMode);
  std::vector<std::shared_ptr<const ItemConfig>> kept;
  for (const auto& [id, info] : ItemMgr::Instance().GetAllItemInfo()) {
    auto row = ItemConfigMgr::Instance().GetSharedConfig(id);
    // An item is listed only if it has both an info entry and a table row and passes the filter;
    // an empty filter lets everything through.
    if (info != nullptr && row != nullptr && (!itemFilter || itemFilter(*row))) kept.push_back(std::move(row));
  }
  // Higher rank first, then higher id: rank 3 id 5 comes before rank 2 id 9, which comes before
  // rank 2 id 4.
  std::sort(kept.begin(), kept.end(), [](const auto& a, const auto& b) {
    if (a->Rank != b->Rank) return a->Rank > b->Rank;
    return a->ID > b->ID;
  });
  std::size_t k = 0;
  // Reuses existing cells and adds new ones only past the end of the list. Afterwards k is the
  // number of cells that hold an item.
  for (; k < kept.size(); ++k) {
    ItemSelectFrameGridItem* cell = k < gridItemList.size() ? gridItemList[k].get() : addCell();
    if (cell == nullptr) break;
    cell->Refresh(*kept[k], ItemMgr::Instance().GetItemNumber(kept[k]->ID), [this](ItemSelectFrameGridItem* c) { onSelectCell(c); });
    // Has to follow Refresh, which removes the tick.
    cell->SetCheck(cell == selectItemGridWidget);
  }
  // Empties the cells left from a longer list: with 12 cells and 5 items, those at index 5 to 11.
  // A selection among them is dropped first, so the detail side does not point at an empty cell.
  for (std::size_t e = k; e < gridItemList.size(); ++e) {
    if (gridItemList[e].get() == selectItemGridWidget) selectItemGridWidget = nullptr;
    gridItemList[e]->Empty();
  }
  // Pads a short list with disabled cells up to the minimum.
  while (gridItemList.size() < kMinCells) {
    ItemSelectFrameGridItem* cell = addCell();
    if (cell == nullptr) break;
    cell->Empty();
  }
  // Laid out only now, when the cells for this pass have been added.
  if (engine::GameObject* grid = gridGO.Get()) {
    if (auto* layout = grid->GetComponent<engine::UIGrid>()) layout->Reposition();
  }
  if (_reposition) {
    if (engine::GameObject* view = scrollViewGO.Get()) {
      // The view's position and the panel's clip offset are put back together, which undoes the
      // scrolling of an earlier opening.
      view->transform()->SetLocalPosition(engine::Vector3(-468.0f, 187.0f, 0.0f));
      if (auto* panel = view->GetComponent<engine::UIPanel>()) panel->clipOffset = engine::Vector2(0.0f, -271.0f);
    }
    // With k above 0, the first cell is sure to hold an item. An empty list leaves nothing
    // selected.
    if (k > 0 && selectItemGridWidget == nullptr) {
      selectItemGridWidget = gridItemList[0].get();
      selectItemGridWidget->SetCheck(true);
    }
  }
  refreshDetail();
}

// Runs after the selection is settled. No selection, or a cell without an item, blanks the icon
// and the three texts; the count label is written either way.
void ItemSelectFrameUI::refreshDetail() {
  const ItemConfig* row = selectItemGridWidget != nullptr ? selectItemGridWidget->GetItemConfig() : nullptr;
  if (row != nullptr) {
    if (detailIcon) detailIcon->Refresh(*row);
    if (nameLabel) nameLabel->SetText(row->Name.value_or(""));
    if (haveLabel) haveLabel->SetText(MsgCfgTool::GetMsgCfgFormat("ItemSelectFrameUI_0", ItemMgr::Instance().GetItemNumber(row->ID)));
    if (descLabel) descLabel->SetText(row->Description.value_or(""));
  } else {
    if (detailIcon) detailIcon->Clear();
    for (const auto& l : {nameLabel, haveLabel, descLabel}) {
      if (engine::UILabel* label = l.Get()) label->SetText("");
    }
  }
  if (countLabel) countLabel->SetText(std::to_string(selectCount));
}

// Moves the tick by refreshing the grid, which ticks the cell equal to the new selection and
// unticks the others.
void ItemSelectFrameUI::onSelectCell(ItemSelectFrameGridItem* _cell) {
  selectItemGridWidget = _cell;
  refresh(false);
}

// Raises the count up to the smaller of the needed and the held number: needing 5 and holding 3, a
// step of 10 from 1 gives min(11, 3) = 3. The sum is taken in 64 bits so that a large step cannot
// wrap round to a small count.
void ItemSelectFrameUI::AddCount(std::uint32_t _n) {
  const ItemConfig* row = selectItemGridWidget != nullptr ? selectItemGridWidget->GetItemConfig() : nullptr;
  if (row == nullptr) return;
  const std::uint32_t held = std::max(ItemMgr::Instance().GetItemNumber(row->ID), 1u);
  const std::uint64_t limit = std::min(needCount, held);
  selectCount = static_cast<std::uint32_t>(std::min<std::uint64_t>(static_cast<std::uint64_t>(selectCount) + _n, limit));
  refreshDetail();
}

// The comparison comes first because the numbers are unsigned and 4 - 10 would wrap. So 12 less 10
// gives 2, 4 less 10 gives 1, and 10 less 10 is raised from 0 to 1.
void ItemSelectFrameUI::SubCount(std::uint32_t _n) {
  if (selectItemGridWidget == nullptr || selectItemGridWidget->GetItemConfig() == nullptr) return;
  selectCount = _n > selectCount ? 1u : std::max(1u, selectCount - _n);
  refreshDetail();
}

void ItemSelectFrameUI::onSelectButton() {
  HOTFIX_VOID(ItemSelectFrameUI, onSelectButton);
  const ItemConfig* chosen = selectItemGridWidget != nullptr ? selectItemGridWidget->GetItemConfig() : nullptr;
  // A callback may reach this screen again; it works on copies of the callbacks and the row.
  const auto select = onSelect;
  const auto selectMutil = onSelectMutil;
  const auto cancel = onCancel;
  // Confirming with nothing selected counts as a cancel.
  if (chosen == nullptr) {
    if (cancel) cancel();
  } else {
    const ItemConfig row = *chosen;
    // At most one of the two is set, because each ShowUI clears the other.
    if (select) {
      select(row);
    } else if (selectMutil) {
      selectMutil(row.ID, selectCount);
    }
  }
  SetVisible(false, false);
}

void ItemSelectFrameUI::onCancelButton() {
  // Calls a copy, because OnPreClose clears the member and could otherwise destroy the callback
  // while it is still running.
  if (const auto cancel = onCancel) cancel();
  SetVisible(false, false);
}

// Goes by the start of each child's name: with _on true, the "Yes" children are shown and the "No"
// children hidden, and the reverse with false. Children with other names keep their state.
void ItemSelectFrameUI::SetTabYesNo(engine::GameObject* _tab, bool _on) {
  if (_tab == nullptr) return;
  for (engine::Transform* child : _tab->transform()->children()) {
    engine::GameObject* go = child->gameObject();
    if (go->name().starts_with("Yes")) {
      go->SetActive(_on);
    } else if (go->name().starts_with("No")) {
      go->SetActive(!_on);
    }
  }
}

// Reads the panel's own flag, which refresh sets from the mode; a missing panel counts as not
// shown.
bool ItemSelectFrameUI::IsCountPanelShown() const {
  const engine::GameObject* panel = countPanel.Get();
  return panel != nullptr && panel->activeSelf();
}
