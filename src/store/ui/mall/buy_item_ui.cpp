/*
 * Shows one purchasable good and lets the player set how many to buy. ShowBuyItemModule stores the
 * module, fills the labels from it and resets the count to 1; the step buttons all go through
 * SetBuyNumber, which refreshes the count and the total, and OnBuy hands the count back to the
 * module.
 */
#include "store/ui/mall/buy_item_ui.h"

#include <string>

#include "core/util/engine_extends.h"
#include "core/util/hotfix_hook.h"
#include "engine/core/transform.h"
#include "mainui/reward/reward_item_widget.h"
#include "ui/common/i_buy_item_module.h"
#include "ui/dialog/ui_logic_tool_mgr.h"

BuyItemUI::BuyItemUI() = default;
// Defined here because the header only forward-declares RewardItemWidget, which the unique_ptr
// must see in full to delete.
BuyItemUI::~BuyItemUI() = default;

void BuyItemUI::OnInitUICtrl() {
  BaseUI::OnInitUICtrl();
  engine::GameObject* root = parentGO.Get();
  if (engine::GameObject* icon = EngineExtends::FindChildWithPath(root, "ItemInfoContainer/RwdItemWidget")) {
    rwdItemWidget = std::make_unique<RewardItemWidget>(icon, false);
  }
  nameLabel = EngineExtends::GetChildControl<engine::UILabel>(root, "ItemInfoContainer/ItemNameLabel");
  ownNumberLabel = EngineExtends::GetChildControl<engine::UILabel>(root, "ItemInfoContainer/OwnItemContainer/NumberLabel");
  descLabel = EngineExtends::GetChildControl<engine::UILabel>(root, "ItemInfoContainer/ItemDescLabel");
  buyNumberLabel = EngineExtends::GetChildControl<engine::UILabel>(root, "BuyCntContainer/BuyCntLabel");
  currencySprite = EngineExtends::GetChildControl<engine::UISprite>(root, "CostContainer/IconSprite");
  totalCostLabel = EngineExtends::GetChildControl<engine::UILabel>(root, "CostContainer/CostNumberLabel");
  UILogicToolMgr& tools = UILogicToolMgr::Instance();
  tools.SetButtonEvent(root, "BuyCntContainer/MinusTenButton", [this] { OnMinusTen(); });
  tools.SetButtonEvent(root, "BuyCntContainer/MinusOneButton", [this] { OnMinusOne(); });
  tools.SetButtonEvent(root, "BuyCntContainer/AddOneButton", [this] { OnAddOne(); });
  tools.SetButtonEvent(root, "BuyCntContainer/AddTenButton", [this] { OnAddTen(); });
  tools.SetButtonEvent(root, "BuyButton", [this] { OnBuy(); });
  for (const char* path : {"BgContainer/CloseButton", "BgContainer/BlurButton"}) {
    tools.SetButtonEvent(root, path, [this] { SetVisible(false, false); });
  }
}

void BuyItemUI::ShowBuyItemModule(std::shared_ptr<IBuyItemModule> _buyItemMdl) {
  HOTFIX_VOID(BuyItemUI, ShowBuyItemModule, _buyItemMdl);
  if (!_buyItemMdl) return;
  // Comes before the widgets are used: the references are filled in OnInitUICtrl, and an unset one
  // is skipped without a message.
  CheckLoadResource();
  buyItemMdl = std::move(_buyItemMdl);
  if (rwdItemWidget) {
    if (const auto reward = buyItemMdl->GetRewardItem()) rwdItemWidget->ShowRewardItem(*reward);
  }
  if (engine::UILabel* l = nameLabel.Get()) l->SetText(buyItemMdl->GetItemName());
  if (engine::UILabel* l = ownNumberLabel.Get()) l->SetText(buyItemMdl->GetItemOwnNumber());
  if (engine::UILabel* l = descLabel.Get()) l->SetText(buyItemMdl->GetItemDesc());
  buyItemMdl->SetCurrencySprite(currencySprite.Get());
  // Needs the new module in place, since the total is worked out from its price. It also drops the
  // count left over from the previous good.
  SetBuyNumber(1);
  SetVisible(true, false);
}

void BuyItemUI::SetBuyNumber(std::int32_t _number) {
  // Only the upper end is limited here. The minus handlers keep the lower end at 1, and OnBuy
  // ignores a count below 1.
  buyCnt = _number > kMaxBuyCnt ? kMaxBuyCnt : _number;
  if (engine::UILabel* l = buyNumberLabel.Get()) l->SetText(std::to_string(buyCnt));
  // Widened before multiplying, as the total can pass the 32-bit limit: 999 * 3000000 =
  // 2997000000. Without a module the price counts as 0.
  const std::int64_t price = buyItemMdl ? static_cast<std::int64_t>(buyItemMdl->GetPrice()) : 0;
  engine::UILabel* total = totalCostLabel.Get();
  if (total == nullptr) return;
  total->SetText(std::to_string(static_cast<std::int64_t>(buyCnt) * price));
  if (engine::UISprite* icon = currencySprite.Get()) {
    // Just left of the number, however long it prints.
    const float printed = engine::UILabel::MeasureText(total->printedText(), total->fontSize).x;
    // The number's printed width is taken off a fixed 180, so a wider total pushes the icon
    // further left: a width of 60 puts it at 120, a width of 100 at 80.
    icon->transform()->SetLocalPosition(engine::Vector3(180.0f - printed, 0.0f, 0.0f));
  }
}

// Stops at 1 instead of going to zero or below: 12 gives 2, while 11 and 10 both give 1.
void BuyItemUI::OnMinusTen() { SetBuyNumber(buyCnt < 11 ? 1 : buyCnt - 10); }

void BuyItemUI::OnMinusOne() { SetBuyNumber(buyCnt < 2 ? 1 : buyCnt - 1); }

void BuyItemUI::OnAddOne() { SetBuyNumber(buyCnt + 1); }

// The cap in SetBuyNumber handles the top end: 995 + 10 = 1005 becomes 999. From the starting
// count of 1 a press gives 11, not 10.
void BuyItemUI::OnAddTen() { SetBuyNumber(buyCnt + 10); }

void BuyItemUI::OnBuy() {
  HOTFIX_VOID(BuyItemUI, OnBuy);
  // The count is known to be positive here, so the cast to unsigned cannot wrap.
  if (buyItemMdl && buyCnt > 0) buyItemMdl->OnBuyButtonClicked(static_cast<std::uint32_t>(buyCnt));
}
