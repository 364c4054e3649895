/*
 * Shows a gift bag with its contents and a use count, then asks ItemMgr to use it. ShowUI stores
 * the bag's row and resets the count and selection; refresh fills the header and matches the cells
 * to the contents by position. Cell clicks reach onSelect, which matters only for a choose-one
 * bag, while the count buttons change selectCount against the number held at that moment.
 * onConfirm combines bag, count and choice into one UseItem call and closes, and OnPreClose then
 * forgets the bag but keeps the cells.
 */
#include "item/ui/select_mutil_items_ui.h"

#include <algorithm>
#include <string>

#include "config/tools/msg_cfg_tool.h"
#include "core/loop/game_tool.h"
#include "core/util/engine_extends.h"
#include "core/util/hotfix_hook.h"
#include "engine/core/world.h"
#include "engine/log/log.h"
#include "engine/ui/ui_grid.h"
#include "item/manager/item_mgr.h"
#include "item/ui/item_press_ui.h"
#include "item/use/item_use_show.h"
#include "mainui/reward/reward_item_widget.h"
#include "ui/dialog/ui_logic_tool_mgr.h"
#include "ui/dialog/ui_tool.h"

// The callbacks capture this, so the widget has to stay at one address while its buttons live; the
// screen holds it by unique_ptr for that. A null parent leaves the cell without icon, mark or
// label.
SelectMutilItemWidget::SelectMutilItemWidget(engine::GameObject* _parentGO) : parentGO(_parentGO) {
  if (_parentGO == nullptr) return;
  if (engine::GameObject* icon = EngineExtends::FindChildWithPath(_parentGO, "RwdItemWidget")) {
    rwdItemWidget = std::make_unique<RewardItemWidget>(icon, false);
    rwdItemWidget->SetBtnClick([this] { OnClick(); });
    rwdItemWidget->SetItemPressAction([this] {
      ItemPressUI* ui = itemCfg ? ItemPressUI::Instance() : nullptr;
      // The object is looked up again at press time through the reference, not captured as a raw
      // pointer when the cell is built.
      engine::GameObject* go = parentGO.Get();
      if (ui == nullptr || go == nullptr) return;
      ui->ShowRewardItem(RewardItem(eRewardItemType::eRTT_Item, itemCfg->ID, 1, 0));
      const auto* sprite = EngineExtends::GetChildControl<engine::UISprite>(go, "RwdItemWidget");
      // The popup is placed only if ShowRewardItem really made it visible; without an icon sprite
      // the width passed is 0.
      if (ui->IsVisible()) ui->SetPoition(UITool::GetUIRootPos(go->transform()->position()), sprite != nullptr ? sprite->width() : 0);
    });
    rwdItemWidget->SetItemReleaseAction([] {
      if (ItemPressUI* ui = ItemPressUI::Instance(); ui != nullptr && ui->IsVisible()) ui->SetVisible(false, false);
    });
  }
  checkSprite = EngineExtends::FindChildWithPath(_parentGO, "CheckSprite");
  nameLabel = EngineExtends::GetChildControl<engine::UILabel>(_parentGO, "NameLabel");
}

SelectMutilItemWidget::~SelectMutilItemWidget() = default;

void SelectMutilItemWidget::Refresh(const RewardItem& _reward, std::function<void(SelectMutilItemWidget*)> _onSelect) {
  // An id with no config row leaves itemCfg null: the name becomes empty and OnClick ignores the
  // cell.
  itemCfg = ItemConfigMgr::Instance().GetSharedConfig(_reward.id);
  onSelect = std::move(_onSelect);
  if (rwdItemWidget) rwdItemWidget->ShowRewardItem(_reward);
  if (nameLabel) nameLabel->SetText(itemCfg != nullptr ? itemCfg->Name.value_or("") : std::string());
  SetCheck(false);
}

void SelectMutilItemWidget::Clear() {
  if (rwdItemWidget) rwdItemWidget->Clear();
  itemCfg.reset();
  SetCheck(false);
}

void SelectMutilItemWidget::SetCheck(bool _check) {
  if (engine::GameObject* mark = checkSprite.Get()) mark->SetActive(_check);
}

bool SelectMutilItemWidget::IsCheck() const {
  const engine::GameObject* mark = checkSprite.Get();
  return mark != nullptr && mark->activeSelf();
}

void SelectMutilItemWidget::OnClick() {
  if (itemCfg && onSelect) onSelect(this);
}

SelectMutilItemsUI::SelectMutilItemsUI() = default;
SelectMutilItemsUI::~SelectMutilItemsUI() = default;

void SelectMutilItemsUI::OnInitUICtrl() {
  BaseUI::OnInitUICtrl();
  engine::GameObject* root = parentGO.Get();
  titleLabel = EngineExtends::GetChildControl<engine::UILabel>(root, "RoofContainer/TitleLabel");
  if (engine::GameObject* icon = EngineExtends::FindChildWithPath(root, "RoofContainer/RwdItemWidget")) {
    // The header icon gets no click or press handlers here, unlike the icons in the cells.
    bagWidget = std::make_unique<RewardItemWidget>(icon, false);
  }
  bagNameLabel = EngineExtends::GetChildControl<engine::UILabel>(root, "RoofContainer/NameLabel");
  countLabel = EngineExtends::GetChildControl<engine::UILabel>(root, "RoofContainer/CountLabel");
  scrollViewPanel = EngineExtends::FindChildWithPath(root, "TopContainer/Scroll View");
  gridGO = EngineExtends::FindChildWithPath(root, "TopContainer/Scroll View/Grid");
  itemTemplate = EngineExtends::FindChildWithPath(root, "TopContainer/ItemWidget");
  // Clones are made from this hidden object and activated one by one in refresh.
  if (engine::GameObject* t = itemTemplate.Get()) t->SetActive(false);
  noThingWidget = EngineExtends::FindChildWithPath(root, "TopContainer/NoThingContainer");
  UILogicToolMgr& tools = UILogicToolMgr::Instance();
  tools.SetButtonEvent(root, "RoofContainer/MinusButton", [this] { onMinus(); });
  tools.SetButtonEvent(root, "RoofContainer/AddButton", [this] { onAdd(); });
  tools.SetButtonEvent(root, "RoofContainer/MaxButton", [this] { onMax(); });
  tools.SetButtonEvent(root, "ConfirmButton", [this] { onConfirm(); });
  for (const char* path : {"BgContainer/CloseButton", "BgContainer/BlurButton", "CancelButton"}) {
    tools.SetButtonEvent(root, path, [this] { SetVisible(false, false); });
  }
}

// With the bag row gone, held returns 0, the three type checks return false and onConfirm does
// nothing until the next ShowUI. The cells remain and are refilled then.
void SelectMutilItemsUI::OnPreClose() {
  BaseUI::OnPreClose();
  giftItemConfig.reset();
  curSelectWidget = nullptr;
}

bool SelectMutilItemsUI::IsSelectOne() const { return giftItemConfig != nullptr && giftItemConfig->ItemType == eItemType::eIT_GiftBagSelect; }
bool SelectMutilItemsUI::IsGetRandomly() const { return giftItemConfig != nullptr && giftItemConfig->ItemType == eItemType::eIT_GiftBagRandom; }
bool SelectMutilItemsUI::IsGetAllType() const { return giftItemConfig != nullptr && giftItemConfig->ItemType == eItemType::eIT_GiftBagAll; }

// Asks ItemMgr on each call and stores nothing, so the label and the limits of the add and max
// buttons follow the current bag.
std::uint32_t SelectMutilItemsUI::held() const {
  return giftItemConfig != nullptr ? ItemMgr::Instance().GetItemNumber(giftItemConfig->ID) : 0;
}

void SelectMutilItemsUI::ShowUI(const ItemConfig& _giftbagItemCfg, std::uint32_t _wannaSelectId) {
  HOTFIX_VOID(SelectMutilItemsUI, ShowUI, _giftbagItemCfg, _wannaSelectId);
  CheckLoadResource();
  giftItemConfig = ItemConfigMgr::Instance().GetSharedConfig(_giftbagItemCfg.ID);
  // A row missing from the table is copied, so refresh can dereference giftItemConfig without a
  // check.
  if (giftItemConfig == nullptr) giftItemConfig = std::make_shared<const ItemConfig>(_giftbagItemCfg);
  selectCount = 1;
  WannaSelectId = _wannaSelectId;
  curSelectWidget = nullptr;
  // A bag with an unknown content id is not shown; refresh has logged the reason.
  if (!refresh()) return;
  // Has to follow refresh, because the cells get their rows there. The wanted id goes through the
  // same path as a player's click, so it selects only in a choose-one bag, and an id that is not
  // among the contents selects nothing.
  if (WannaSelectId != 0) {
    for (const auto& w : itemWidgetGrid) {
      if (w->GetItemConfig() != nullptr && w->GetItemConfig()->ID == WannaSelectId) {
        w->OnClick();
        break;
      }
    }
    // The wish is used once; 0 stands for no wish.
    WannaSelectId = 0;
  }
  SetVisible(true, false);
}

bool SelectMutilItemsUI::refresh() {
  const ItemConfig& bag = *giftItemConfig;
  // A bag of any other type gives no title, and the label then keeps its present text.
  const char* title = IsSelectOne() ? "SelectMutilItemsUI_5" : IsGetRandomly() ? "SelectMutilItemsUI_4" : IsGetAllType() ? "SelectMutilItemsUI_3" : nullptr;
  if (title != nullptr && titleLabel) titleLabel->SetText(MsgCfgTool::GetMsgByMsgId(title));
  // The icon shows at least 1, even when the bag is not held; the count label still shows the true
  // number.
  if (bagWidget) bagWidget->ShowRewardItem(RewardItem(eRewardItemType::eRTT_Item, bag.ID, std::max(held(), 1u), 0));
  if (bagNameLabel) bagNameLabel->SetText(bag.Name.value_or(""));
  refreshCount();
  std::vector<RewardItem> contents;
  for (std::size_t k = 0; k < bag.GiftItem.size(); ++k) {
    // Contents are checked before a cell is touched, so a bad row leaves the grid as it was.
    if (ItemConfigMgr::Instance().GetConfig(bag.GiftItem[k]) == nullptr) {
      ELOG_ERROR("could not find gift item in gift item config {}", bag.ID);
      return false;
    }
    // The two lists are paired by index. With three items and two numbers, the third item is shown
    // with a count of 0.
    contents.emplace_back(eRewardItemType::eRTT_Item, bag.GiftItem[k], k < bag.GiftItemNumber.size() ? bag.GiftItemNumber[k] : 0u, 0u);
  }
  const bool none = contents.empty();
  if (engine::GameObject* notice = noThingWidget.Get()) notice->SetActive(none);
  if (engine::GameObject* grid = gridGO.Get()) grid->SetActive(!none);
  // Trims surplus cells from the back: going from five contents to three destroys the cells at
  // index 4 and then 3, and the first three are reused.
  while (itemWidgetGrid.size() > contents.size()) {
    if (engine::GameObject* go = itemWidgetGrid.back()->GetParentGO()) engine::DestroyImmediate(go);
    // The selection must be dropped before pop_back frees the widget it points to.
    if (curSelectWidget == itemWidgetGrid.back().get()) curSelectWidget = nullptr;
    itemWidgetGrid.pop_back();
  }
  for (std::size_t k = 0; k < contents.size(); ++k) {
    if (k >= itemWidgetGrid.size()) {
      if (!gridGO || !itemTemplate) break;
      engine::GameObject* clone = GameTool::AddChild(gridGO.Get(), itemTemplate.Get());
      clone->SetActive(true);
      itemWidgetGrid.push_back(std::make_unique<SelectMutilItemWidget>(clone));
    }
    // Reused cells are given the new item as well, because a cell belongs to a position, not to an
    // item id.
    itemWidgetGrid[k]->Refresh(contents[k], [this](SelectMutilItemWidget* w) { onSelect(w); });
  }
  const ItemConfig* chosen = curSelectWidget != nullptr ? curSelectWidget->GetItemConfig() : nullptr;
  // Refresh has just unticked the cells, so a remaining selection is marked again here by item id.
  // ShowUI clears the selection beforehand, so a new opening starts with no ticks.
  for (const auto& w : itemWidgetGrid) w->SetCheck(chosen != nullptr && w->GetItemConfig() != nullptr && w->GetItemConfig()->ID == chosen->ID);
  if (engine::GameObject* grid = gridGO.Get()) {
    // The layout is requested through a flag instead of being run at once as in the single-item
    // picker.
    if (auto* layout = grid->GetComponent<engine::UIGrid>()) layout->repositionNow = true;
  }
  if (engine::GameObject* panel = scrollViewPanel.Get()) panel->transform()->SetLocalPosition(engine::Vector3(5.0f, -122.0f, 0.0f));
  return true;
}

std::vector<SelectMutilItemWidget*> SelectMutilItemsUI::GetWidgets() const {
  std::vector<SelectMutilItemWidget*> out;
  for (const auto& w : itemWidgetGrid) out.push_back(w.get());
  return out;
}

bool SelectMutilItemsUI::IsNothingShown() const {
  const engine::GameObject* notice = noThingWidget.Get();
  return notice != nullptr && notice->activeSelf();
}

void SelectMutilItemsUI::onSelect(SelectMutilItemWidget* _widget) {
  // Only a choose-one bag has a choice to make; in the others a click changes neither the ticks
  // nor the selection.
  if (!IsSelectOne()) return;
  for (const auto& w : itemWidgetGrid) w->SetCheck(w.get() == _widget);
  curSelectWidget = _widget;
}

void SelectMutilItemsUI::refreshCount() {
  // Reads as chosen/held, for example 2/5.
  if (countLabel) countLabel->SetText(std::to_string(selectCount) + "/" + std::to_string(held()));
}

void SelectMutilItemsUI::onMinus() {
  // The button never takes the count below 1: 2 becomes 1, and at 1 the hint appears instead.
  if (selectCount < 2) {
    ItemUseShow::Hint("SelectMutilItemsUI_1");
    return;
  }
  --selectCount;
  refreshCount();
}

void SelectMutilItemsUI::onAdd() {
  // Both sides are widened to 64 bits so that the signed count and the unsigned holding compare by
  // value. With 3 held, the count goes from 1 to 2 to 3, and the next press gives the hint.
  if (static_cast<std::int64_t>(selectCount) < static_cast<std::int64_t>(held())) {
    ++selectCount;
    refreshCount();
    return;
  }
  ItemUseShow::Hint("SelectMutilItemsUI_2");
}

void SelectMutilItemsUI::onMax() {
  // Caps the unsigned holding at the largest signed 32-bit value before the cast: 3000000000 held
  // gives 2147483647, not a negative count. With none held the count becomes 0.
  selectCount = static_cast<std::int32_t>(std::min<std::uint32_t>(held(), 0x7fffffffu));
  refreshCount();
}

void SelectMutilItemsUI::onConfirm() {
  HOTFIX_VOID(SelectMutilItemsUI, onConfirm);
  if (giftItemConfig == nullptr) return;
  const ItemConfig* chosen = curSelectWidget != nullptr ? curSelectWidget->GetItemConfig() : nullptr;
  // This check is what makes chosen->ID usable below: a choose-one bag gets no further without a
  // choice, and the other types send 0 instead.
  if (IsSelectOne() && chosen == nullptr) {
    ItemUseShow::Hint("SelectMutilItemsUI_0");
    return;
  }
  // A count of 0 (nothing held) sends nothing: the server would refuse it.
  if (selectCount > 0) {
    ItemMgr::Instance().UseItem(giftItemConfig->ID, static_cast<std::uint32_t>(selectCount), IsSelectOne() ? chosen->ID : 0u, 0, 0);
  }
  // Closing comes last because OnPreClose releases the bag row whose id the call above needs.
  SetVisible(false, false);
}
