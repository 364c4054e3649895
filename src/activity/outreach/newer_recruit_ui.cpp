/*
 * Draws today's offers into the fixed slots of the template and turns a click on a slot into a
 * checked purchase request. Opening the screen subscribes it to the manager's two events and draws
 * once; closing it unsubscribes. Each redraw pulls the day, the offers and the counts afresh from
 * NewerRecruitMgr, so the screen holds no shop state besides the offer copied into each buy
 * button. The control references are bound in OnInitUICtrl and checked on use, so a part missing
 * from the template is skipped.
 */
#include "activity/outreach/newer_recruit_ui.h"

#include <charconv>
#include <exception>
#include <optional>
#include <vector>

#include "activity/discount_text.h"
#include "activity/manager/activity_tool.h"
#include "activity/outreach/newer_recruit_mgr.h"
#include "config/tables/item_config.h"
#include "config/tables/store_config.h"
#include "config/tools/msg_cfg_tool.h"
#include "core/util/composite_format.h"
#include "core/util/hotfix_hook.h"
#include "engine/core/game_object.h"
#include "engine/ui/ui_event_receiver.h"
#include "engine/ui/ui_grid.h"
#include "engine/ui/ui_button.h"
#include "engine/ui/ui_controls.h"
#include "item/ui/item_press_ui.h"
#include "mainui/reward/reward_item_widget.h"
#include "mainui/reward/reward_ui.h"
#include "store/currency/currency_mgr.h"
#include "ui/dialog/ui_dialog_hooks.h"
#include "ui/dialog/ui_logic_tool_mgr.h"
#include "ui/widgets/widget_tools.h"

using widget_tools::Child;
using widget_tools::Control;

namespace {

void RecruitHint(const char* key) { UIDialogHooks::Instance().ShowHint(MsgCfgTool::GetMessage(key)); }

// A price as the record holds it, in its shortest form ("30", "12.5").
std::string RecruitNumberText(float value) {
  // The shortest form of a float fits well within 32 characters. to_chars writes no terminating
  // zero, so the string is cut at the returned end.
  char text[32];
  const auto end = std::to_chars(text, text + sizeof text, value).ptr;
  return std::string(text, end);
}

// An item by its table name (its id without a row); a currency or another kind has no item id, so
// it goes by the name of its kind instead of showing "0".
std::string RecruitGoodsName(const RewardItem& goods) {
  if (goods.rwdType == eRewardItemType::eRTT_Item) return ItemConfigMgr::GetItemName(goods.id);
  return ItemPressUI::GetRewardName(goods);
}

void RecruitSetText(const engine::ObjectRef<engine::UILabel>& label, const std::string& text) {
  if (engine::UILabel* l = label.Get()) l->SetText(text);
}

}  // namespace

NewerRecruitShopItem::NewerRecruitShopItem(engine::GameObject* _parentGo) : parentGo(_parentGo) {
  // Without a slot object the references below stay empty, and later text updates on this slot do
  // nothing.
  if (_parentGo == nullptr) return;
  if (engine::GameObject* widget = Child(_parentGo, "RwdItemWidget")) rewardItem = std::make_unique<RewardItemWidget>(widget, true);
  discountRate = Control<engine::UILabel>(_parentGo, "DiscountRate/Label");
  itemName = Control<engine::UILabel>(_parentGo, "RwdItemWidget/ItemName");
  originPrice = Control<engine::UILabel>(_parentGo, "OriginPrice/PriceLabel");
  discountPrice = Control<engine::UILabel>(_parentGo, "DiscountPrice/Button/Price/Label");
  limitLabel = Control<engine::UILabel>(_parentGo, "BuyLimit/Label");
  buyButton = Control<engine::UIButton>(_parentGo, "DiscountPrice/Button");
}

// Defined here because the header only forward-declares RewardItemWidget, and the unique_ptr needs
// the complete type to delete it.
NewerRecruitShopItem::~NewerRecruitShopItem() = default;

void NewerRecruitShopItem::Refresh(const pb::MsgActivityRewardItem& _item) {
  HOTFIX_VOID(NewerRecruitShopItem, Refresh, &_item);
  // The slot may have been hidden by an earlier redraw with fewer offers.
  SetEnable(true);
  const std::vector<RewardItem> goods = ActivityTool::GetAtyRwdThingList(&_item);
  if (rewardItem && !goods.empty()) rewardItem->ShowRewardItem(goods.front());
  // No full price, no discount: there is nothing to divide by.
  const std::optional<std::string> rate =
      activity::DiscountRateText(static_cast<double>(_item.condition3()), static_cast<std::uint32_t>(_item.condition4()));
  // A price of 30 against 100 gives the rate "3", and the message supplies the rest of "3/10".
  // Without a rate the label is emptied, so the discount of the offer shown before does not
  // linger.
  RecruitSetText(discountRate, rate ? *rate + MsgCfgTool::GetMessage("NewerRecruitShopItem_0") : std::string());
  RecruitSetText(itemName, goods.empty() ? std::string() : RecruitGoodsName(goods.front()));
  RecruitSetText(originPrice, RecruitNumberText(_item.condition4()));
  RecruitSetText(discountPrice, RecruitNumberText(_item.condition3()));
  const std::uint32_t bought = NewerRecruitMgr::Instance().GetBuyCnt(_item.atyrwdid());
  RecruitSetText(limitLabel, GetLimitText(static_cast<std::int32_t>(bought), static_cast<std::int32_t>(_item.condition2())));
  if (engine::UIButton* button = buyButton.Get()) {
    // The offer is copied: the activity list may be replaced while the screen stays open.
    UILogicToolMgr::Instance().SetButtonEvent(button, [offer = _item] { OnBuy(offer); });
  }
}

void NewerRecruitShopItem::SetEnable(bool _enable) { widget_tools::SetActive(parentGo.Get(), _enable); }

std::string NewerRecruitShopItem::GetLimitText(std::int32_t _bought, std::int32_t _limit) {
  HOTFIX_STATIC_RET(NewerRecruitShopItem, GetLimitText, _bought, _limit);
  // Reaching the limit picks the text for a used-up offer: 2 of 2 takes the first key, 1 of 3 the
  // second.
  const std::string format = MsgCfgTool::GetMessage(_bought == _limit ? "NewerRecruitShopItem_2" : "NewerRecruitShopItem_3");
  // The format comes from the message table. If it cannot be filled in, the raw text is shown and
  // the exception does not break off the redraw of the remaining slots.
  try {
    return StringFormat(format, _bought, _limit);
  } catch (const std::exception&) {
    return format;
  }
}

void NewerRecruitShopItem::OnBuy(const pb::MsgActivityRewardItem& _item) {
  HOTFIX_STATIC_VOID(NewerRecruitShopItem, OnBuy, &_item);
  NewerRecruitMgr& mgr = NewerRecruitMgr::Instance();
  // The count is read at the click and not stored with the offer, so a push that arrived after the
  // slot was drawn still counts.
  const std::uint32_t bought = mgr.GetBuyCnt(_item.atyrwdid());
  // With a limit of 2, a count of 2 or 3 is refused; a limit of 0 refuses every purchase. This
  // comes before the price check, so a sold-out offer never reports missing diamonds.
  if (_item.condition2() <= static_cast<float>(bought)) return RecruitHint("NewerRecruitShopItem_1");
  const auto diamonds = static_cast<double>(CurrencyMgr::Instance().GetCurrencyNumber(eCurrencyType::eCT_Diamond));
  // Only a price above the balance is refused: 30 diamonds pay for a price of 30, 29 do not.
  if (static_cast<double>(_item.condition3()) > diamonds) return RecruitHint("LackDiamond");
  mgr.BuyShopItemReq(_item.atyrwdid());
}

NewerRecruitUI::NewerRecruitUI() = default;
NewerRecruitUI::~NewerRecruitUI() = default;

void NewerRecruitUI::OnInitUICtrl() {
  HOTFIX_VOID(NewerRecruitUI, OnInitUICtrl);
  BaseUI::OnInitUICtrl();
  engine::GameObject* root = parentGO.Get();
  dayLabel = GetChildControl<engine::UILabel>("BgContainer/DayLabel");
  closeButton = GetChildControl<engine::UIButton>("BgContainer/CloseButton");
  if (engine::UIButton* button = closeButton.Get()) {
    UILogicToolMgr::Instance().SetButtonEvent(button, [this] { SetVisible(false, false); });
  }
  for (std::size_t i = 0; i < kSlotCount; ++i) {
    // The template numbers its slots from 1, so index 0 binds ShopItem1. A slot is created even
    // where the child is missing, which leaves no gap in the array.
    shopItemList[i] = std::make_unique<NewerRecruitShopItem>(Child(root, "ShopItemContainer/Grid/ShopItem" + std::to_string(i + 1)));
  }
  itemGrid = GetChildControl<engine::UIGrid>("ShopItemContainer/Grid");
  if (engine::GameObject* black = Child(root, "BgContainer/BlackBg")) {
    engine::UIEventListener* listener = engine::UIEventListener::Get(black);
    // Cleared first, so that a click on the backdrop runs this handler alone.
    listener->onClick.Clear();
    listener->onClick.Add([this](engine::GameObject*) { SetVisible(false, false); });
  }
}

void NewerRecruitUI::OnPreOpen() {
  HOTFIX_VOID(NewerRecruitUI, OnPreOpen);
  BaseUI::OnPreOpen();
  NewerRecruitMgr& mgr = NewerRecruitMgr::Instance();
  mgr.OnInfoUpdateAction.Add(this, &NewerRecruitUI::OnInfoUpdate);
  mgr.OnGetRwdAction.Add(this, &NewerRecruitUI::OnGetRwdAction);
  // Pushes that came while the screen was closed raised no redraw here, so the current state is
  // drawn once on opening.
  Refresh();
}

void NewerRecruitUI::OnPreClose() {
  HOTFIX_VOID(NewerRecruitUI, OnPreClose);
  BaseUI::OnPreClose();
  NewerRecruitMgr& mgr = NewerRecruitMgr::Instance();
  // Must name the same object and methods as the adds in OnPreOpen. From here on a push still
  // updates the manager but no longer touches the labels.
  mgr.OnInfoUpdateAction.Remove(this, &NewerRecruitUI::OnInfoUpdate);
  mgr.OnGetRwdAction.Remove(this, &NewerRecruitUI::OnGetRwdAction);
}

void NewerRecruitUI::Refresh() {
  HOTFIX_VOID(NewerRecruitUI, Refresh);
  const NewerRecruitMgr& mgr = NewerRecruitMgr::Instance();
  RecruitSetText(dayLabel, std::to_string(mgr.GetCreateRoleDayNumber()));
  const std::vector<const pb::MsgActivityRewardItem*> offers = mgr.GetTodayRwdItemList();
  // Two offers fill slots 0 and 1 and hide slot 2; offers beyond the third are not shown.
  for (std::size_t i = 0; i < kSlotCount; ++i) {
    NewerRecruitShopItem* slot = shopItemList[i].get();
    if (slot == nullptr) continue;
    if (i < offers.size()) {
      slot->Refresh(*offers[i]);
    } else {
      slot->SetEnable(false);
    }
  }
  // Asked for after the slots have been switched on or off, so the grid arranges the final set.
  if (engine::UIGrid* grid = itemGrid.Get()) grid->repositionNow = true;
}

void NewerRecruitUI::OnGetRwdAction(std::uint32_t _rwdId) {
  HOTFIX_VOID(NewerRecruitUI, OnGetRwdAction, _rwdId);
  if (RewardUI* reward = RewardUI::Instance()) {
    // The activity type, the reward type and the id together name the offer whose goods are shown.
    reward->ShowAtyRewardUI(NewerRecruitMgr::kActivityType, NewerRecruitMgr::kOfferRewardType, _rwdId, true, nullptr);
  }
  Refresh();
}
