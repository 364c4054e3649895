/*
 * Shows a gift bag's contents in a list of widgets and opens the bag through ItemMgr.
 * ShowGiftBagItem fills the widgets from the front and hides the rest; a tap runs from the
 * widget's button to OnWidgetClick, which moves the tick; OnOk reads the tick back through
 * GetCheckItemId. The screen's itemId, the bag, links these steps, while each widget's own itemId
 * is the content it shows.
 */
#include "item/giftbag/item_gift_bag_use_ui.h"

#include <string>

#include "config/tables/item_config.h"
#include "config/tools/msg_cfg_tool.h"
#include "core/util/engine_extends.h"
#include "core/util/hotfix_hook.h"
#include "engine/core/world.h"
#include "engine/ui/ui_grid.h"
#include "item/manager/item_mgr.h"
#include "mainui/reward/reward_item_widget.h"
#include "pet/ui/pet_ui_tool.h"
#include "ui/dialog/ui_logic_tool_mgr.h"

namespace {

// Accepts a null row, so a failed table lookup can be passed straight in.
bool IsGiftBag(const ItemConfig* row) {
  return row != nullptr && (row->ItemType == eItemType::eIT_GiftBagSelect || row->ItemType == eItemType::eIT_GiftBagRandom ||
                            row->ItemType == eItemType::eIT_GiftBagAll);
}

}  // namespace

ItemGiftBagWidget::ItemGiftBagWidget(engine::GameObject* _go, std::function<void(ItemGiftBagWidget*)> _onClick)
    : go(_go), onClick(std::move(_onClick)) {
  if (_go == nullptr) return;
  checkSprite = EngineExtends::FindChildWithPath(_go, "CheckSprite");
  if (engine::GameObject* icon = EngineExtends::FindChildWithPath(_go, "RwdItemButton")) {
    rwdItemWidget = std::make_unique<RewardItemWidget>(icon, false);
    // The callback keeps a raw pointer to this widget, so the widget must stay at its address. The
    // screen holds widgets by unique_ptr, and growing its list does not move them.
    UILogicToolMgr::Instance().SetButtonEvent(icon, "", [this] {
      // The tick is dropped before the owner decides. In a choose-one bag the owner sets it again
      // at once, so tapping a ticked content leaves it ticked.
      SetCheck(false);
      if (onClick) onClick(this);
    });
  }
}

ItemGiftBagWidget::~ItemGiftBagWidget() = default;

void ItemGiftBagWidget::Refresh(std::uint32_t _index, std::uint32_t _itemId, std::uint32_t _count) {
  SetCheck(false);
  itemId = _itemId;
  if (rwdItemWidget) rwdItemWidget->ShowRewardItem(RewardItem(eRewardItemType::eRTT_Item, _itemId, _count, _index));
  // The index is appended as text, not added: index 12 gives "100012".
  if (engine::GameObject* g = go.Get()) g->SetName("1000" + std::to_string(_index));
  SetVisible(true);
}

void ItemGiftBagWidget::SetVisible(bool _visible) {
  if (!_visible) Clear();
  if (engine::GameObject* g = go.Get()) g->SetActive(_visible);
}

bool ItemGiftBagWidget::IsVisible() const { return go && go->activeSelf(); }

void ItemGiftBagWidget::SetCheck(bool _check) { pet_ui::Shown(checkSprite, _check); }

bool ItemGiftBagWidget::IsCheck() const { return checkSprite && checkSprite->activeSelf(); }

void ItemGiftBagWidget::Clear() {
  SetCheck(false);
  itemId = 0;
  if (rwdItemWidget) rwdItemWidget->Clear();
}

void ItemGiftBagUseUI::OnInitUICtrl() {
  HOTFIX_VOID(ItemGiftBagUseUI, OnInitUICtrl);
  BaseUI::OnInitUICtrl();
  engine::GameObject* root = parentGO.Get();
  for (std::uint32_t n = 1; n <= kLayoutWidgets; ++n) {
    engine::GameObject* go = EngineExtends::FindChildWithPath(root, "Container/ScrollView/Grid/ItemWidget" + std::to_string(n));
    // A widget missing from the layout is skipped, so list positions close up: without
    // ItemWidget3, ItemWidget4 stands at position 2. The first one found serves as the template
    // for clones.
    if (go == nullptr) continue;
    if (!templateGO) templateGO = go;
    itemWidgetList.push_back(std::make_unique<ItemGiftBagWidget>(go, [this](ItemGiftBagWidget* w) { OnWidgetClick(w); }));
  }
  uiGrid = EngineExtends::FindChildWithPath(root, "Container/ScrollView/Grid");
  UILogicToolMgr& tools = UILogicToolMgr::Instance();
  tools.SetButtonEvent(root, "OkButton", [this] { OnOk(); });
  tools.SetButtonEvent(root, "BlurButton", [this] { SetVisible(false, false); });
}

void ItemGiftBagUseUI::ShowGiftBagItem(std::uint32_t _itemId) {
  HOTFIX_VOID(ItemGiftBagUseUI, ShowGiftBagItem, _itemId);
  const ItemConfig* row = ItemConfigMgr::Instance().GetConfig(_itemId);
  // Checked before anything changes, so an id that is no gift bag leaves the current bag and its
  // widgets as they were.
  if (!IsGiftBag(row)) return;
  CheckLoadResource();
  itemId = _itemId;
  // Hiding clears old ticks and ids. After a bag of five, a bag of three leaves positions 3 and 4
  // hidden and empty.
  for (const auto& w : itemWidgetList) w->SetVisible(false);
  for (std::size_t i = 0; i < row->GiftItem.size(); ++i) {
    // The list grows by one when the index reaches its size: with twenty widgets, the content at
    // index 20 gets the first clone. Without a template or grid the remaining contents are not
    // shown.
    if (itemWidgetList.size() <= i) {
      if (!templateGO || !uiGrid) break;
      engine::GameObject* copy = engine::Instantiate(*templateGO.Get(), uiGrid.Get());
      itemWidgetList.push_back(std::make_unique<ItemGiftBagWidget>(copy, [this](ItemGiftBagWidget* w) { OnWidgetClick(w); }));
    }
    // The two row lists may differ in length: with three items and two counts, the third item
    // shows 0.
    const std::uint32_t count = i < row->GiftItemNumber.size() ? row->GiftItemNumber[i] : 0u;
    itemWidgetList[i]->Refresh(static_cast<std::uint32_t>(i), row->GiftItem[i], count);
  }
  if (engine::GameObject* grid = uiGrid.Get()) {
    if (auto* layout = grid->GetComponent<engine::UIGrid>()) layout->repositionNow = true;
  }
  SetVisible(true, false);
}

void ItemGiftBagUseUI::OnWidgetClick(ItemGiftBagWidget* _widget) {
  const ItemConfig* row = ItemConfigMgr::Instance().GetConfig(itemId);
  if (row == nullptr || row->ItemType != eItemType::eIT_GiftBagSelect) return;
  // Ticks the tapped widget and unticks the others in one pass, which keeps at most one choice.
  for (const auto& w : itemWidgetList) w->SetCheck(w.get() == _widget);
}

std::uint32_t ItemGiftBagUseUI::GetCheckItemId() const {
  for (const auto& w : itemWidgetList) {
    // Visible widgets form an unbroken run from the front, so the first hidden one ends the
    // search. A result of 0 means no choice.
    if (!w->IsVisible()) break;
    if (w->IsCheck()) return w->GetItemId();
  }
  return 0;
}

void ItemGiftBagUseUI::OnOk() {
  HOTFIX_VOID(ItemGiftBagUseUI, OnOk);
  const ItemConfig* row = itemId != 0 ? ItemConfigMgr::Instance().GetConfig(itemId) : nullptr;
  if (row == nullptr) return;
  std::uint32_t choice = 0;
  if (row->ItemType == eItemType::eIT_GiftBagSelect) {
    choice = GetCheckItemId();
    if (choice == 0) {
      // Returns with the screen still open, so the player can tick a content and press again.
      pet_ui::Hint(MsgCfgTool::GetMsgByMsgId("ItemGiftBagUseUI_SelectOne"));
      return;
    }
  }
  // Uses one bag. The choice sent is the content's item id, not its position, and stays 0 for the
  // other bag types.
  ItemMgr::Instance().UseItem(itemId, 1, choice, 0, 0);
  SetVisible(false, false);
}
