/*
 * Shows one discounted offer and handles its purchase, for diamonds or for real money. Refresh
 * combines the config with the pushed state and picks texts and prices by the offer's type. A
 * click looks the state up again and then takes one of two paths: a diamond offer sends a claim to
 * the server, and the others open the payment window.
 */
#include "activity/openserv/open_serv_aty_shop_grid_item.h"

#include <exception>
#include <string>

#include "activity/discount_text.h"
#include "activity/openserv/open_serv_mgr.h"
#include "config/tables/activity_reward_config.h"
#include "config/tables/charge_config.h"
#include "config/tables/store_config.h"
#include "config/tools/msg_cfg_tool.h"
#include "core/util/composite_format.h"
#include "core/util/hotfix_hook.h"
#include "engine/core/game_object.h"
#include "engine/log/log.h"
#include "engine/ui/ui_button.h"
#include "engine/ui/ui_widget.h"
#include "item/ui/item_press_ui.h"
#include "mainui/reward/reward_item_widget.h"
#include "proto/msg_types.h"
#include "store/currency/currency_mgr.h"
#include "store/ui/official_pay_ui.h"
#include "ui/dialog/common_ui_tool.h"
#include "ui/dialog/ui_dialog_hooks.h"
#include "ui/dialog/ui_logic_tool_mgr.h"
#include "ui/widgets/widget_tools.h"

using widget_tools::Child;
using widget_tools::Control;
using widget_tools::SetActive;

namespace {

// The message text with its placeholder filled; the text as it stands when it does not fit.
template <class... Args>
std::string OpenServShopText(const char* key, Args&&... args) {
  // Fetched outside the try block, so that the handler can still return it when formatting throws.
  const std::string text = MsgCfgTool::GetMsgByMsgId(key);
  try {
    return StringFormat(text, std::forward<Args>(args)...);
  } catch (const std::exception&) {
    return text;
  }
}

void OpenServShowDiscount(engine::UILabel* label, double price, std::uint32_t listPrice) {
  if (label == nullptr) return;
  // No list price, no discount: nothing to divide by.
  const std::optional<std::string> rate = activity::DiscountRateText(price, listPrice);
  // Without a rate the label is emptied, which also removes a text left by an earlier refresh.
  label->SetText(rate ? OpenServShopText("OpenServAtyShopGridItem_0", *rate) : std::string());
}

}  // namespace

// Defined here, where RewardItemWidget is a complete type, as the owned widget needs for its
// destruction.
OpenServAtyShopGridItem::OpenServAtyShopGridItem() = default;
OpenServAtyShopGridItem::OpenServAtyShopGridItem(engine::GameObject* _parentGO) { Init(_parentGO); }
OpenServAtyShopGridItem::~OpenServAtyShopGridItem() = default;

void OpenServAtyShopGridItem::Init(engine::GameObject* _parentGO) {
  HOTFIX_VOID(OpenServAtyShopGridItem, Init, _parentGO);
  IGridItemValue::Init(_parentGO);
  if (_parentGO == nullptr) return;
  discountRateLabel = Control<engine::UILabel>(_parentGO, "TopContainer/DiscountSprite/NumberLabel");
  nameLabel = Control<engine::UILabel>(_parentGO, "TopContainer/NameLabel");
  remainCountLabel = Control<engine::UILabel>(_parentGO, "TopContainer/ProgressLabel1");
  // Created only when the row has the icon object, hence the null check before it is used in
  // Refresh.
  if (engine::GameObject* icon = Child(_parentGO, "RwdItemWidget")) rwdItemWidget = std::make_unique<RewardItemWidget>(icon, true);
  costCoinIcon1 = Control<engine::UISprite>(_parentGO, "MiddleContainer/OriginalLabel/GoldSprite");
  costLabel1 = Control<engine::UILabel>(_parentGO, "MiddleContainer/OriginalLabel/NameLabel");
  costCoinIcon2 = Control<engine::UISprite>(_parentGO, "MiddleContainer/DiscountLabel/GoldSprite");
  costLabel2 = Control<engine::UILabel>(_parentGO, "MiddleContainer/DiscountLabel/NameLabel");
  buyButton = Control<engine::UIButton>(_parentGO, "RightContainer/ButtonContainer/BuyButton");
  selloutButton = Control<engine::UIButton>(_parentGO, "RightContainer/ButtonContainer/NoBuyButton");
  // The same answer message serves quest claims and diamond purchases, since both go out as the
  // same request.
  UILogicToolMgr::Instance().SetButtonEvent_MsgCallbackResumeNormal(buyButton.Get(), [this] { OnBuyClick(); },
                                                                    MSG_OPENSERV_GET_ATY_REWARD_RES, nullptr);
}

// A missing config or state returns before anything is touched, so the row keeps its earlier look
// and config.
void OpenServAtyShopGridItem::Refresh(const OpenServAtyRewardConfig* cfg) {
  HOTFIX_VOID(OpenServAtyShopGridItem, Refresh, cfg);
  if (cfg == nullptr) return;
  const pb::MsgOpenServRwdAtyState* state = OpenServMgr::Instance().GetAtyRwdState(cfg->Day, cfg->ID);
  if (state == nullptr) return;
  atyRwdCfg = cfg;
  const std::vector<RewardItem> rewards = cfg->GetRewardItemList();
  if (rewards.empty()) {
    // An offer of nothing is not shown.
    ELOG_WARN("openserv: shop row {} has no reward", cfg->ID);
    SetVisible(false);
    return;
  }
  // The row has a single icon, so only the first reward is shown and named.
  if (rwdItemWidget) rwdItemWidget->ShowRewardItem(rewards.front());
  if (engine::UILabel* label = nameLabel.Get()) label->SetText(ItemPressUI::GetRewardName(rewards.front()));
  if (engine::UILabel* label = remainCountLabel.Get()) label->SetText(std::string());
  // The meaning of Param1 depends on the type: here it is the id of a charge row that holds the
  // price, while for diamonds it is the price itself. Param2 is the list price in both cases.
  if (cfg->AtyType == eOpenServAtyType::eOSAT_BuyItemByRMB) {
    const ChargeConfig* charge = ChargeConfigMgr::Instance().GetConfig(cfg->Param1);
    const double price = charge != nullptr ? static_cast<double>(charge->Price) : 0.0;
    OpenServShowDiscount(discountRateLabel.Get(), price, cfg->Param2);
    // Money prices carry their currency in the message text, so the coin icons are hidden and both
    // labels moved to one fixed position.
    SetActive(costCoinIcon1, false);
    SetActive(costCoinIcon2, false);
    for (engine::UILabel* label : {costLabel1.Get(), costLabel2.Get()}) {
      if (label != nullptr) label->gameObject()->transform()->SetLocalPosition({84.3f, 0.68f, 0.0f});
    }
    if (engine::UILabel* label = costLabel1.Get()) label->SetText(OpenServShopText("OpenServAtyShopGridItem_2", cfg->Param2));
    if (engine::UILabel* label = costLabel2.Get()) label->SetText(OpenServShopText("OpenServAtyShopGridItem_2", price));
  } else if (cfg->AtyType == eOpenServAtyType::eOSAT_BuyItemByDiamond) {
    // With Param1 60 and Param2 100, the discount is worked out from 60 against 100, the first
    // cost label reads 100 and the second 60.
    OpenServShowDiscount(discountRateLabel.Get(), static_cast<double>(cfg->Param1), cfg->Param2);
    CommonUITool::SetCurrencyType(costCoinIcon1.Get(), eCurrencyType::eCT_Diamond);
    CommonUITool::SetCurrencyType(costCoinIcon2.Get(), eCurrencyType::eCT_Diamond);
    if (engine::UILabel* label = costLabel1.Get()) label->SetText(std::to_string(cfg->Param2));
    if (engine::UILabel* label = costLabel2.Get()) label->SetText(std::to_string(cfg->Param1));
  }
  // Both buttons hang on the same flag with opposite signs, so one of them is switched on and the
  // other off.
  SetActive(selloutButton, state->isgetrwd());
  SetActive(buyButton, !state->isgetrwd());
  SetVisible(true);
}

// Each path that sends no claim marks the request as refused, because the buy button is bound to
// an answer that would not come. Only the last line sends one.
void OpenServAtyShopGridItem::OnBuyClick() {
  HOTFIX_VOID(OpenServAtyShopGridItem, OnBuyClick);
  UILogicToolMgr& tools = UILogicToolMgr::Instance();
  // Looked up afresh, as a push may have changed or removed the state since the row was drawn.
  // Null also covers a click before any config was accepted.
  const pb::MsgOpenServRwdAtyState* state = atyRwdCfg != nullptr ? OpenServMgr::Instance().GetAtyRwdState(atyRwdCfg->Day, atyRwdCfg->ID) : nullptr;
  if (state == nullptr || state->isgetrwd()) return tools.MarkRequestRefused();
  // Payment runs through its own window and not through the claim message, so the button is
  // released before that window opens.
  if (atyRwdCfg->AtyType != eOpenServAtyType::eOSAT_BuyItemByDiamond) {
    tools.MarkRequestRefused();
    if (OfficialPayUI* pay = OfficialPayUI::Instance()) pay->ShowByChargeCfgId(atyRwdCfg->Param1);
    return;
  }
  // Having exactly the price is enough: with a price of 60, a balance of 59 gives the hint and 60
  // lets the claim go out. No diamonds are deducted here.
  if (CurrencyMgr::Instance().GetCurrencyNumber(eCurrencyType::eCT_Diamond) < atyRwdCfg->Param1) {
    tools.MarkRequestRefused();
    UIDialogHooks::Instance().ShowHint(MsgCfgTool::GetMsgByMsgId("LackDiamond"));
    return;
  }
  OpenServMgr::Instance().GetAtyRewardReq(atyRwdCfg->ID);
}
