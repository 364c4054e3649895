/*
 * Lets the player choose how many of one held item to sell and shows the proceeds as the count
 * changes. ShowWithItemId fixes the item and starts at one, and the four step buttons all end in
 * SetSaleNumber, which clamps to the holding and redraws the labels. OnSale checks the holding
 * once more, sends the request and closes. Closing clears the item and the count, so the request
 * has to go out first.
 */
#include "item/ui/sale/item_sale_ui.h"

#include "config/framework/reward_item.h"
#include "config/tables/item_config.h"
#include "core/util/engine_extends.h"
#include "core/util/hotfix_hook.h"
#include "item/manager/item_mgr.h"
#include "item/use/item_use_show.h"
#include "mainui/reward/reward_item_widget.h"
#include "proto/msg_types.h"
#include "ui/dialog/ui_logic_tool_mgr.h"

ItemSaleUI::ItemSaleUI() = default;
ItemSaleUI::~ItemSaleUI() = default;

void ItemSaleUI::OnInitUICtrl() {
  BaseUI::OnInitUICtrl();
  engine::GameObject* root = parentGO.Get();
  if (engine::GameObject* icon = EngineExtends::FindChildWithPath(root, "ItemInfoContainer/RwdItemWidget")) {
    rwdItemWidget = std::make_unique<RewardItemWidget>(icon, false);
  }
  nameLabel = EngineExtends::GetChildControl<engine::UILabel>(root, "ItemInfoContainer/ItemNameLabel");
  ownNumberLabel = EngineExtends::GetChildControl<engine::UILabel>(root, "ItemInfoContainer/OwnItemContainer/NumberLabel");
  descLabel = EngineExtends::GetChildControl<engine::UILabel>(root, "ItemInfoContainer/ItemDescLabel");
  saleNumberLabel = EngineExtends::GetChildControl<engine::UILabel>(root, "SaleCntContainer/SaleCntLabel");
  currencySprite = EngineExtends::GetChildControl<engine::UISprite>(root, "GetGoldContainer/IconSprite");
  totalCostLabel = EngineExtends::GetChildControl<engine::UILabel>(root, "GetGoldContainer/GetNumberLabel");
  UILogicToolMgr& tools = UILogicToolMgr::Instance();
  tools.SetButtonEvent(root, "SaleCntContainer/MinusTenButton", [this] { OnMinusTen(); });
  tools.SetButtonEvent(root, "SaleCntContainer/MinusOneButton", [this] { OnMinusOne(); });
  tools.SetButtonEvent(root, "SaleCntContainer/AddOneButton", [this] { OnAddOne(); });
  tools.SetButtonEvent(root, "SaleCntContainer/AddTenButton", [this] { OnAddTen(); });
  // The hint follows the reply, whether or not the screen is still open by then.
  tools.SetButtonEvent_MsgCallbackResumeNormal(root, "BuyButton", [this] { OnSale(); }, MSG_SALE_ITEM_RES,
                                               [](NetMsgData) { ItemUseShow::Hint("ItemSaleUI_SaleSuccess"); });
  for (const char* path : {"BgContainer/CloseButton", "BgContainer/BlurButton"}) {
    tools.SetButtonEvent(root, path, [this] { SetVisible(false, false); });
  }
  // Starts with no item and an empty count label until an item is shown.
  Clear();
}

void ItemSaleUI::OnPreClose() {
  BaseUI::OnPreClose();
  Clear();
}

void ItemSaleUI::Clear() {
  // Zero means no item, which makes OnSale refuse. The other labels keep their text until the next
  // showing rewrites them.
  itemId = 0;
  saleNumber = 0;
  if (engine::UILabel* l = saleNumberLabel.Get()) l->SetText("");
}

std::uint64_t ItemSaleUI::Total(std::uint32_t _count, std::int32_t _price) {
  // Widened before multiplying: 3,000,000 at a price of 2,000 is 6,000,000,000, which does not fit
  // in 32 bits. A negative price counts as 0.
  return static_cast<std::uint64_t>(_count) * static_cast<std::uint64_t>(_price > 0 ? _price : 0);
}

void ItemSaleUI::ShowWithItemId(std::uint32_t _itemId) {
  HOTFIX_VOID(ItemSaleUI, ShowWithItemId, _itemId);
  const ItemConfig* row = ItemConfigMgr::Instance().GetConfig(_itemId);
  // An unknown item or one not in the bag returns before anything changes.
  if (row == nullptr || !ItemMgr::Instance().IsContain(_itemId)) return;
  CheckLoadResource();
  // Set before SetSaleNumber, which looks up both the price row and the holding by this id.
  itemId = _itemId;
  // The icon is given a count of 1; the owned number has its own label below.
  if (rwdItemWidget) rwdItemWidget->ShowRewardItem(RewardItem(eRewardItemType::eRTT_Item, _itemId, 1, 0));
  if (engine::UILabel* l = nameLabel.Get()) l->SetText(row->Name.value_or(""));
  if (engine::UILabel* l = ownNumberLabel.Get()) l->SetText(std::to_string(ItemMgr::Instance().GetItemNumber(_itemId)));
  if (engine::UILabel* l = descLabel.Get()) l->SetText(row->Description.value_or(""));
  SetSaleNumber(1);
  SetVisible(true, false);
}

void ItemSaleUI::SetSaleNumber(std::uint32_t _number) {
  // Zero is ignored, so the former count stays.
  if (_number == 0) return;
  const ItemConfig* row = ItemConfigMgr::Instance().GetConfig(itemId);
  const ItemInfoPtr held = ItemMgr::Instance().GetItemInfo(itemId);
  if (row == nullptr || !held) return;
  // With 7 held, asking for 12 gives 7.
  saleNumber = _number > held->overlap() ? held->overlap() : _number;
  if (engine::UILabel* l = saleNumberLabel.Get()) l->SetText(std::to_string(saleNumber));
  engine::UILabel* total = totalCostLabel.Get();
  if (total != nullptr) total->SetText(std::to_string(Total(saleNumber, row->SalePrice)));
  if (engine::UISprite* coin = currencySprite.Get(); coin != nullptr && total != nullptr) {
    // The total's text is set first, as its width decides the shift: a width of 60 puts the coin
    // at x = 120, and a wider total moves it further left.
    coin->transform()->SetLocalPosition(engine::Vector3(180.0f - static_cast<float>(total->width()), 0.0f, 0.0f));
  }
}

void ItemSaleUI::OnMinusTen() {
  // The count stops at 1: 25 becomes 15, while 11 and 10 both become 1.
  saleNumber = saleNumber <= 10 ? 1u : saleNumber - 10;
  SetSaleNumber(saleNumber);
}

void ItemSaleUI::OnMinusOne() {
  saleNumber = saleNumber <= 1 ? 1u : saleNumber - 1;
  SetSaleNumber(saleNumber);
}

// A count near the top of the range stays at the holding instead of wrapping.
void ItemSaleUI::OnAddOne() { SetSaleNumber(saleNumber >= UINT32_MAX - 1 ? UINT32_MAX : saleNumber + 1); }

// Without the guard, a count 5 below the maximum would wrap round to 4. Passing the maximum
// instead lets SetSaleNumber cut it to the holding.
void ItemSaleUI::OnAddTen() { SetSaleNumber(saleNumber >= UINT32_MAX - 10 ? UINT32_MAX : saleNumber + 10); }

void ItemSaleUI::OnSale() {
  HOTFIX_VOID(ItemSaleUI, OnSale);
  const ItemInfoPtr held = itemId != 0 ? ItemMgr::Instance().GetItemInfo(itemId) : nullptr;
  // The holding is read again because the bag may have shrunk since the count was chosen.
  if (saleNumber == 0 || !held || held->overlap() < saleNumber) {
    // Nothing goes out, so no reply will free the button.
    UILogicToolMgr::Instance().MarkRequestRefused();
    return;
  }
  // Must come before closing, since OnPreClose sets the item and the count to zero.
  ItemMgr::Instance().SaleItem(itemId, saleNumber);
  SetVisible(false, false);
}
