/*
 * Shows one purchasable card, chosen by charge id: what it pays at once and daily, its rewards,
 * the days left and either a buy button or a bought mark. The constructor finds the controls, and
 * Refresh fills them from the charge table, the card's own settings and the month-card manager.
 * The charge row kept by Refresh is what OnBuyClicked later sells, so a click before the first
 * successful Refresh does nothing.
 */
#include "store/ui/store_month_card_item_widget.h"

#include <algorithm>
#include <string>

#include "config/tables/charge_config.h"
#include "config/tables/text_config.h"
#include "config/tools/msg_cfg_tool.h"
#include "core/util/engine_extends.h"
#include "core/util/hotfix_hook.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/ui/ui_widget.h"
#include "mainui/reward/reward_item_widget.h"
#include "mainui/reward/reward_tool.h"
#include "store/card/month_card_mgr.h"
#include "store/ui/official_pay_ui.h"
#include "ui/dialog/ui_dialog_hooks.h"
#include "ui/dialog/ui_logic_tool_mgr.h"

namespace {

std::uint32_t CardConstUInt(const std::string& id) {
  // A missing row reads as 0, so the permanent card then shows 0 rather than failing.
  const ConstValueConfig* row = ConstValueConfigMgr::Instance().GetConfig(id, true);
  return row != nullptr ? row->GetUIntValue() : 0u;
}

// Diamonds, power and gold lead; the unknown type sits between experience and fatigue.
float CardRewardOrder(eRewardItemType type) {
  // The order is a float so that the unknown type can take a half step, after experience and
  // before the next whole value, without sharing a place with another type.
  switch (type) {
    case eRewardItemType::eRTT_Diamond: return -3.0f;
    case eRewardItemType::eRTT_Power: return -2.0f;
    case eRewardItemType::eRTT_Gold: return -1.0f;
    case eRewardItemType::eRTT_Unknown: return static_cast<float>(eRewardItemType::eRTT_Exp) + 0.5f;
    default: return static_cast<float>(type);
  }
}

}  // namespace

StoreMonthCardItemWidget::StoreMonthCardItemWidget(engine::GameObject* _parentGO) : parentGO(_parentGO) {
  if (_parentGO == nullptr) return;
  dailyGetDiamondLabel = EngineExtends::GetChildControl<engine::UILabel>(_parentGO, "DayGetNumberLabel");
  totalGetDiamondLabel = EngineExtends::GetChildControl<engine::UILabel>(_parentGO, "TotalGetNumberLabel");
  if (engine::GameObject* container = EngineExtends::FindChildWithPath(_parentGO, "PayGetNumberContainer")) {
    payGetNumberContainer = container;
    // Remembered before anything moves the container; refreshPayNumberSprites measures each shift
    // from here.
    defaultPayGetNumberContainerPosition = container->transform()->localPosition();
    for (std::size_t i = 0; i < payGetNumberSprites.size(); ++i) {
      payGetNumberSprites[i] = EngineExtends::GetChildControl<engine::UISprite>(container, "TotalGetNumberSprite" + std::to_string(i + 1));
    }
  }
  for (int i = 1; i <= 4; ++i) {
    engine::GameObject* go = EngineExtends::FindChildWithPath(_parentGO, "ItemContainer/ItemWidget" + std::to_string(i));
    // Missing slots are skipped, so positions in the vector can differ from the numbers in the
    // names: without ItemWidget2, ItemWidget3 sits at index 1.
    if (go != nullptr) rewardItemWidgets.push_back(std::make_unique<RewardItemWidget>(go, false));
  }
  costCurrencyLabel = EngineExtends::GetChildControl<engine::UILabel>(_parentGO, "BuyButton/NumberLabel");
  buyStateSprite = EngineExtends::FindChildWithPath(_parentGO, "BuyStateSprite");
  remainingTimeLabel = EngineExtends::GetChildControl<engine::UILabel>(_parentGO, "RemainingTimeLabel");
  buyButton = EngineExtends::FindChildWithPath(_parentGO, "BuyButton");
  UILogicToolMgr::Instance().SetButtonEvent(_parentGO, "BuyButton", [this] { OnBuyClicked(); });
}

// Defined here, where RewardItemWidget is a complete type, as destroying the unique_ptr elements
// requires.
StoreMonthCardItemWidget::~StoreMonthCardItemWidget() = default;

void StoreMonthCardItemWidget::SortRewards(std::vector<RewardItem>& _rewards) {
  // Stable, so rewards of equal rank keep their table order: gold, power, diamond, gold becomes
  // diamond, power, gold, gold.
  std::stable_sort(_rewards.begin(), _rewards.end(),
                   [](const RewardItem& a, const RewardItem& b) { return CardRewardOrder(a.rwdType) < CardRewardOrder(b.rwdType); });
}

void StoreMonthCardItemWidget::Refresh(std::uint32_t _chargeId) {
  HOTFIX_VOID(StoreMonthCardItemWidget, Refresh, _chargeId);
  chargeConfig = ChargeConfigMgr::Instance().GetSharedConfig(_chargeId);
  // An unknown id leaves the previous display as it was, but with no row kept the buy click is
  // off.
  if (chargeConfig == nullptr) return;
  const MonthCardMgr& cards = MonthCardMgr::Instance();
  if (_chargeId == kMonthCardChargeId || _chargeId == kGoodMonthCardChargeId) {
    const std::uint32_t cardType = _chargeId == kMonthCardChargeId ? 1u : 2u;
    const MonthCardConfig* card = MonthCardConfigMgr::Instance().GetConfig(cardType, true);
    std::vector<RewardItem> rewards;
    if (card != nullptr) {
      refreshPayNumberSprites(card->BuyGetDiamond);
      if (engine::UILabel* l = dailyGetDiamondLabel.Get()) l->SetText(std::to_string(card->rwdCfgMgr.GetDiamond));
      rewards = card->rwdCfgMgr.GetRewardItemList();
      SortRewards(rewards);
    }
    // Spare slots are hidden, and rewards beyond the last slot are not shown. Sorting came first,
    // so those left out are the lowest in rank. With no card row the list is empty and every slot
    // is hidden.
    for (std::size_t i = 0; i < rewardItemWidgets.size(); ++i) {
      if (i < rewards.size()) {
        rewardItemWidgets[i]->SetVisible(true);
        rewardItemWidgets[i]->ShowRewardItem(rewards[i]);
      } else {
        rewardItemWidgets[i]->SetVisible(false);
      }
    }
    // The days left decide both the label and the button. With 10 left the label reads 10 and the
    // bought mark shows; with 0 the label is hidden and the card can be bought.
    const std::uint32_t leftDay = cards.GetMonthCardInfo(cardType).leftday();
    if (engine::UILabel* l = remainingTimeLabel.Get()) {
      l->gameObject()->SetActive(leftDay > 0);
      l->SetText(std::to_string(leftDay));
    }
    if (engine::UILabel* l = totalGetDiamondLabel.Get()) l->gameObject()->SetActive(true);
    setBuyEnable(leftDay == 0);
  } else if (_chargeId == kForeverCardChargeId) {
    refreshPayNumberSprites(CardConstUInt("ForeverCard_BuyGetDiamond"));
    if (engine::UILabel* l = dailyGetDiamondLabel.Get()) l->SetText(std::to_string(CardConstUInt("ForeverCard_GetDiamond")));
    if (engine::UILabel* l = totalGetDiamondLabel.Get()) l->gameObject()->SetActive(false);
    if (engine::UILabel* l = remainingTimeLabel.Get()) l->gameObject()->SetActive(false);
    // Before the first card push there is no record: the card counts as not bought.
    setBuyEnable(!cards.IsHaveForeverCard());
  }
  if (engine::UILabel* l = costCurrencyLabel.Get()) l->SetText(MsgCfgTool::GetMsgCfgFormat("MoneyFormat", chargeConfig->Price));
}

void StoreMonthCardItemWidget::refreshPayNumberSprites(std::uint32_t _number) {
  // Capped so that the number cannot outgrow the range the widget is meant to show.
  const std::string digits = std::to_string(std::min(_number, kMaxShownNumber));
  const auto length = static_cast<std::int32_t>(digits.size());
  if (engine::GameObject* container = payGetNumberContainer.Get()) {
    // The listed offsets for one to three digits; four digits keep the default place.
    const float offset = length >= 4 ? 0.0f : static_cast<float>(102 - 28 * length);
    // Starts from the saved place and not the current one, or the shifts would add up over
    // repeated refreshes. One digit moves the container left by 102 - 28 = 74, two by 46, three by
    // 18.
    engine::Vector3 position = defaultPayGetNumberContainerPosition;
    position.x -= offset;
    container->transform()->SetLocalPosition(position);
  }
  const auto count = static_cast<std::int32_t>(payGetNumberSprites.size());
  for (std::int32_t i = 0; i < count; ++i) {
    engine::UISprite* sprite = payGetNumberSprites[static_cast<std::size_t>(i)].Get();
    if (sprite == nullptr) continue;
    // Aligns the number to the right and hides unused sprites on the left. With four sprites and
    // "300" the indexes run -1, 0, 1, 2, so the first is hidden and the others show 3, 0, 0.
    const std::int32_t digitIndex = length - count + i;
    if (digitIndex < 0) {
      sprite->gameObject()->SetActive(false);
      continue;
    }
    sprite->gameObject()->SetActive(true);
    const int digit = digits[static_cast<std::size_t>(digitIndex)] - '0';
    // Sprite names run one ahead of the digit and have two places: 0 uses DiamondCard_Text_01, 8
    // uses DiamondCard_Text_09 and 9 uses DiamondCard_Text_10.
    sprite->spriteName = (digit + 1 < 10 ? "DiamondCard_Text_0" : "DiamondCard_Text_") + std::to_string(digit + 1);
    // Must follow the name change, since the size is taken from the sprite now selected.
    sprite->MakePixelPerfect();
  }
}

// The button and the bought mark are opposites, so one replaces the other.
void StoreMonthCardItemWidget::setBuyEnable(bool _value) {
  if (engine::GameObject* go = buyButton.Get()) go->SetActive(_value);
  if (engine::GameObject* go = buyStateSprite.Get()) go->SetActive(!_value);
}

void StoreMonthCardItemWidget::OnBuyClicked() {
  HOTFIX_VOID(StoreMonthCardItemWidget, OnBuyClicked);
  if (chargeConfig == nullptr) return;
  const MonthCardMgr& cards = MonthCardMgr::Instance();
  const std::uint32_t id = chargeConfig->ID;
  // Ownership is asked again at the click instead of relying on the button being hidden, so a card
  // gained since the last Refresh is refused with a hint. A refusal never reaches the pay window.
  const char* refusal = nullptr;
  if (id == kMonthCardChargeId && cards.IsHaveMonthCard(1)) refusal = "StoreUI_InMonthCardTime";
  if (id == kGoodMonthCardChargeId && cards.IsHaveMonthCard(2)) refusal = "StoreUI_InGoodMonthCardTime";
  if (id == kForeverCardChargeId && cards.IsHaveForeverCard()) refusal = "StoreUI_HaveBuyForeverCard";
  if (refusal != nullptr) {
    UIDialogHooks::Instance().ShowHint(MsgCfgTool::GetMsgByMsgId(refusal));
    return;
  }
  // Only the id is handed over. If there is no pay window, the click has no effect.
  if (OfficialPayUI* pay = OfficialPayUI::Instance()) pay->ShowByChargeCfgId(id);
}
