/*
 * Fills a grid with one cell for each held item the caller accepts, and passes the picked row to
 * the caller's action. ShowUI filters ItemMgr's items through their config rows, then reuses,
 * destroys or clones cells keyed by item id. A cell's click calls back into onSelect, which leaves
 * one cell ticked and remembers it in curSelectWidget; onConfirm reads that pointer, runs the
 * action and closes. OnPreClose drops the callbacks and the selection but leaves the cells for the
 * next opening.
 */
#include "item/ui/select_item_ui.h"

#include <algorithm>
#include <set>
#include <string>

#include "config/framework/reward_item.h"
#include "core/loop/game_tool.h"
#include "core/util/engine_extends.h"
#include "core/util/hotfix_hook.h"
#include "engine/core/world.h"
#include "engine/ui/ui_grid.h"
#include "engine/ui/ui_scroll_view.h"
#include "engine/ui/ui_widget.h"
#include "item/manager/item_mgr.h"
#include "item/manager/item_tool.h"
#include "item/ui/item_press_ui.h"
#include "item/use/item_use_show.h"
#include "mainui/reward/reward_item_widget.h"
#include "ui/dialog/ui_logic_tool_mgr.h"
#include "ui/dialog/ui_tool.h"

// The button callbacks capture this, so the widget must keep its address while they can fire; the
// map holds it by unique_ptr and copying is deleted. A null parent leaves a cell with no icon and
// no tick mark, which the other methods tolerate.
SelectItemGridWidget::SelectItemGridWidget(engine::GameObject* _parentGO) : parentGO(_parentGO) {
  if (_parentGO == nullptr) return;
  engine::GameObject* icon = EngineExtends::FindChildWithPath(_parentGO, "RwdItemWidget");
  if (icon != nullptr) {
    rwdItemWidget = std::make_unique<RewardItemWidget>(icon, false);
    rwdItemWidget->SetBtnClick([this] { OnClick(); });
    rwdItemWidget->SetItemPressAction([this, icon] {
      // A cleared cell has no row, so a press on it stops here.
      ItemPressUI* ui = itemConfig ? ItemPressUI::Instance() : nullptr;
      if (ui == nullptr) return;
      const RewardItem reward(eRewardItemType::eRTT_Item, itemConfig->ID, count, 0);
      if (!reward.IsValid()) return;
      ui->ShowRewardItem(reward);
      const auto* sprite = icon->GetComponent<engine::UISprite>();
      ui->SetPoition(UITool::GetUIRootPos(icon->transform()->position()), sprite != nullptr ? sprite->width() : 0);
    });
    rwdItemWidget->SetItemReleaseAction([] {
      if (ItemPressUI* ui = ItemPressUI::Instance(); ui != nullptr && ui->IsVisible()) ui->SetVisible(false, false);
    });
  }
  checkSprite = EngineExtends::FindChildWithPath(_parentGO, "CheckSprite");
}

SelectItemGridWidget::~SelectItemGridWidget() = default;

void SelectItemGridWidget::Refresh(const ItemConfig& _itemConfig, std::function<void(SelectItemGridWidget*)> _onSelect) {
  Refresh(_itemConfig, ItemMgr::Instance().GetItemNumber(_itemConfig.ID), std::move(_onSelect));
}

void SelectItemGridWidget::Refresh(const ItemConfig& _itemConfig, std::uint32_t _count, std::function<void(SelectItemGridWidget*)> _onSelect) {
  itemConfig = ItemConfigMgr::Instance().GetSharedConfig(_itemConfig.ID);
  // A row the table does not know is copied, so itemConfig is set after every Refresh and the
  // lines below can use it unchecked.
  if (itemConfig == nullptr) itemConfig = std::make_shared<const ItemConfig>(_itemConfig);
  count = _count;
  onSelect = std::move(_onSelect);
  if (rwdItemWidget) rwdItemWidget->ShowRewardItem(RewardItem(eRewardItemType::eRTT_Item, itemConfig->ID, count, 0));
  // A reused cell may still show the tick of an earlier opening, while ShowUI has already reset
  // the selection.
  SetCheck(false);
  // The object's name is the sort key that GetWidgets compares, so it has to be renewed with the
  // row.
  if (engine::GameObject* go = parentGO.Get()) go->SetName(ItemTool::GetItemSortName(*itemConfig));
}

void SelectItemGridWidget::Clear() {
  if (rwdItemWidget) rwdItemWidget->Clear();
  itemConfig.reset();
  count = 0;
  SetCheck(false);
}

bool SelectItemGridWidget::IsCheck() const {
  const engine::GameObject* mark = checkSprite.Get();
  return mark != nullptr && mark->activeSelf();
}

void SelectItemGridWidget::SetCheck(bool _check) {
  if (engine::GameObject* mark = checkSprite.Get()) mark->SetActive(_check);
}

// After Clear the row is gone and a click does nothing, even though the callback is still stored.
void SelectItemGridWidget::OnClick() {
  if (itemConfig && onSelect) onSelect(this);
}

SelectItemUI::SelectItemUI() = default;
SelectItemUI::~SelectItemUI() = default;

void SelectItemUI::OnInitUICtrl() {
  BaseUI::OnInitUICtrl();
  engine::GameObject* root = parentGO.Get();
  noThingWidget = EngineExtends::FindChildWithPath(root, "TopContainer/NoThingContainer");
  scrollViewGO = EngineExtends::FindChildWithPath(root, "TopContainer/Scroll View");
  gridGO = EngineExtends::FindChildWithPath(root, "TopContainer/Scroll View/Grid");
  itemTemplate = EngineExtends::FindChildWithPath(root, "TopContainer/ItemWidget");
  // The template is only a source for clones; it stays inactive, and ShowUI activates each clone
  // itself.
  if (engine::GameObject* t = itemTemplate.Get()) t->SetActive(false);
  UILogicToolMgr& tools = UILogicToolMgr::Instance();
  tools.SetButtonEvent_MsgCallbackResumeNormal(root, "ConfirmButton", [this] { onConfirm(); }, MSG_UNKNOWN, nullptr);
  for (const char* path : {"BgContainer/CloseButton", "BgContainer/BlurButton"}) {
    tools.SetButtonEvent(root, path, [this] { SetVisible(false, false); });
  }
}

// Releases whatever the caller's callbacks captured. Code that still needs the action after
// closing has to take its own copy first.
void SelectItemUI::OnPreClose() {
  BaseUI::OnPreClose();
  isValidFunc = nullptr;
  onSelectAction = nullptr;
  curSelectWidget = nullptr;
}

void SelectItemUI::ShowUI(Predicate _isValidFunc, Action _onSelectAction) {
  HOTFIX_VOID(SelectItemUI, ShowUI, _isValidFunc, _onSelectAction);
  CheckLoadResource();
  if (!_isValidFunc || !_onSelectAction) return;
  isValidFunc = std::move(_isValidFunc);
  onSelectAction = std::move(_onSelectAction);
  std::vector<std::shared_ptr<const ItemConfig>> kept;
  // A held id without a config row is skipped before the predicate runs, so the predicate can rely
  // on a real row.
  for (const auto& [id, info] : ItemMgr::Instance().GetAllItemInfo()) {
    auto row = ItemConfigMgr::Instance().GetSharedConfig(id);
    if (info != nullptr && row != nullptr && isValidFunc(*row)) kept.push_back(std::move(row));
  }
  const bool none = kept.empty();
  if (engine::GameObject* notice = noThingWidget.Get()) notice->SetActive(none);
  if (engine::GameObject* grid = gridGO.Get()) grid->SetActive(!none);
  // Must come before cells are destroyed below, or the pointer could refer to a widget that is
  // gone.
  curSelectWidget = nullptr;
  if (!none) {
    std::set<std::uint32_t> ids;
    for (const auto& row : kept) ids.insert(row->ID);
    // Cells for ids no longer accepted go first. If the last opening showed 10, 20 and 30 and this
    // one accepts 10 and 40, the cells 20 and 30 are destroyed, 10 is refreshed and 40 is cloned.
    // The iterator advances through erase's return value because erasing invalidates the old one.
    for (auto it = itemWidgetGrid.begin(); it != itemWidgetGrid.end();) {
      if (ids.count(it->first) != 0) {
        ++it;
        continue;
      }
      // Removed at once, so the grid no longer contains it when Reposition runs below.
      if (engine::GameObject* go = it->second->GetParentGO()) engine::DestroyImmediate(go);
      it = itemWidgetGrid.erase(it);
    }
    for (const auto& row : kept) {
      auto& cell = itemWidgetGrid[row->ID];
      if (cell == nullptr) {
        if (!gridGO || !itemTemplate) break;
        engine::GameObject* clone = GameTool::AddChild(gridGO.Get(), itemTemplate.Get());
        clone->SetActive(true);
        cell = std::make_unique<SelectItemGridWidget>(clone);
      }
      // Reused cells are refreshed too, since the held count may have changed since the last
      // opening.
      cell->Refresh(*row, [this](SelectItemGridWidget* w) { onSelect(w); });
    }
    if (engine::GameObject* grid = gridGO.Get()) {
      if (auto* layout = grid->GetComponent<engine::UIGrid>()) layout->Reposition();
    }
    // An earlier opening may have left the list scrolled, so the panel is sent back to its
    // starting position.
    if (engine::GameObject* panel = scrollViewGO.Get()) engine::SpringPanel::Begin(panel, engine::Vector3(5.0f, -118.0f, 0.0f), 50.0f);
  }
  SetVisible(true, false);
}

// The map is ordered by id, so the cells are sorted again by object name to give the displayed
// order. Each cell's object must be alive, because its name is read directly.
std::vector<SelectItemGridWidget*> SelectItemUI::GetWidgets() const {
  std::vector<SelectItemGridWidget*> out;
  for (const auto& [id, w] : itemWidgetGrid) {
    if (w != nullptr) out.push_back(w.get());
  }
  std::sort(out.begin(), out.end(), [](const SelectItemGridWidget* a, const SelectItemGridWidget* b) {
    return a->GetParentGO()->name() < b->GetParentGO()->name();
  });
  return out;
}

bool SelectItemUI::IsNothingShown() const {
  const engine::GameObject* notice = noThingWidget.Get();
  return notice != nullptr && notice->activeSelf();
}

// Ticks the given cell and unticks the others in one pass, so the marks and curSelectWidget always
// change together.
void SelectItemUI::onSelect(SelectItemGridWidget* _widget) {
  for (const auto& [id, w] : itemWidgetGrid) w->SetCheck(w.get() == _widget);
  curSelectWidget = _widget;
}

void SelectItemUI::onConfirm() {
  HOTFIX_VOID(SelectItemUI, onConfirm);
  const ItemConfig* chosen = curSelectWidget != nullptr ? curSelectWidget->GetItemConfig() : nullptr;
  if (chosen == nullptr) {
    // Without a choice the screen stays open and the action is kept, so the player can pick and
    // confirm again.
    ItemUseShow::Hint("SelectItemUI_NoSelectItem");
    return;
  }
  // The action may open another screen that reuses this one; hand it a copy of the row.
  const ItemConfig row = *chosen;
  // Runs a local copy: if the action causes onSelectAction to be cleared or replaced, the function
  // being executed still exists.
  if (Action act = onSelectAction) act(row);
  SetVisible(false, false);
}
