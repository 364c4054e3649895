/*
 * Draws one festival page, whose items are picked by activity type and group index, and compares
 * each item's price with the festival points held now. Opening subscribes to FestivalPayMgr and
 * draws; info updates and claim answers redraw through Refresh. A claim passes through a confirm
 * box before its request goes out. Row widgets work out their own state and sort key, and the page
 * then lets the grid order them. The red point uses the same sold-out and price tests as the rows.
 */
#include "activity/ui/activity_festival_ui_module.h"

#include <string>

#include "activity/manager/activity_info_mgr.h"
#include "activity/manager/activity_tool.h"
#include "activity/manager/festival_pay_mgr.h"
#include "activity/ui/activity_one_pay_ui_module.h"
#include "config/framework/reward_item.h"
#include "config/tables/store_config.h"
#include "config/tools/msg_cfg_tool.h"
#include "core/loop/game_tool.h"
#include "core/util/composite_format.h"
#include "engine/core/game_object.h"
#include "engine/log/log.h"
#include "engine/ui/ui_button.h"
#include "engine/ui/ui_grid.h"
#include "engine/ui/ui_widget.h"
#include "mainui/reward/reward_fly_ui.h"
#include "mainui/reward/reward_item_widget.h"
#include "proto/activity.pb.h"
#include "proto/pay_activity.pb.h"
#include "store/currency/currency_mgr.h"
#include "store/vip/vip_buy_ui_tool.h"
#include "ui/dialog/message_box_ui.h"
#include "ui/dialog/ui_logic_tool_mgr.h"
#include "ui/widgets/widget_tools.h"

namespace {
// Converting a negative float to an unsigned type is undefined in C++, so values of zero or less
// become 0. Fractions are cut off: 2.9 gives 2.
std::uint32_t FestivalCount(float _condition) { return _condition > 0 ? static_cast<std::uint32_t>(_condition) : 0u; }

float FestivalPointsHeld() {
  return static_cast<float>(CurrencyMgr::Instance().GetCurrencyNumber(eCurrencyType::eCT_FestivalPointRMB));
}

// A missing claim state counts as nothing claimed.
std::uint32_t FestivalClaimed(const pb::MsgActivityRewardItem& _item) {
  const pb::MsgFestivalPayInfoItem* state = FestivalPayMgr::Instance().GetRwdFestivalPayInfoItem(_item.atyrwdtype(), _item.atyrwdid());
  return state != nullptr ? state->hadgetnumber() : 0u;
}

// condition2 is the claim limit. With a limit of 3 the item sells out at the third claim; a limit
// of 0 is sold out from the start.
bool FestivalSoldOut(const pb::MsgActivityRewardItem& _item) { return static_cast<float>(FestivalClaimed(_item)) >= _item.condition2(); }
}  // namespace

ActivityFestivalItemWidget::ActivityFestivalItemWidget(engine::GameObject* _parentGO) : parentGO(_parentGO) {
  if (_parentGO == nullptr) return;
  for (std::size_t i = 1; i <= kRewardCount; ++i) {
    // A missing button is skipped without leaving a gap, so GetRewardWidget counts the buttons
    // found, not the numbers in their names.
    if (engine::GameObject* icon = widget_tools::Child(_parentGO, "RwdItemContainer/RwdItemButton" + std::to_string(i))) {
      rewardItemList.push_back(std::make_unique<RewardItemWidget>(icon, false));
    }
  }
  // payItem stays null when the row has no such child, and Refresh then shows no price.
  if (engine::GameObject* pay = widget_tools::Child(_parentGO, "PayItem")) payItem = std::make_unique<RewardItemWidget>(pay, false);
  goButton = widget_tools::Control<engine::UIButton>(_parentGO, "ButtonContainer/GoButton");
  getButton = widget_tools::Control<engine::UIButton>(_parentGO, "ButtonContainer/GetButton");
  getRwdObj = widget_tools::Child(_parentGO, "ButtonContainer/GetRwdSprite");
  getTimesLabel = widget_tools::Control<engine::UILabel>(_parentGO, "ButtonContainer/GetTimes");
  UILogicToolMgr::Instance().SetButtonEvent(goButton.Get(), [] { VipBuyUITool::ShowCharge(); });
}

ActivityFestivalItemWidget::~ActivityFestivalItemWidget() = default;

void ActivityFestivalItemWidget::Refresh(const pb::MsgActivityRewardItem& _item) {
  // The price is drawn as a reward item whose count is condition1.
  if (payItem) payItem->ShowRewardItem(RewardItem(eRewardItemType::eRTT_FestivalPointRMB, 0, FestivalCount(_item.condition1()), 0));
  const std::vector<RewardItem> rewards = ActivityTool::GetAtyRwdThingList(&_item);
  for (std::size_t i = 0; i < rewardItemList.size(); ++i) {
    rewardItemList[i]->SetVisible(i < rewards.size());
    if (i < rewards.size()) rewardItemList[i]->ShowRewardItem(rewards[i]);
  }
  const std::uint32_t type = _item.atyrwdtype();
  const std::uint32_t id = _item.atyrwdid();
  // The click opens the confirm box, and only a yes sends the request. Type and id are copied into
  // both lambdas because the answer may come after the message has been replaced.
  UILogicToolMgr::Instance().SetButtonEvent(getButton.Get(), [type, id] {
    if (MessageBoxUI* box = MessageBoxUI::Instance()) {
      box->ShowMsgBoxUI(
          eMessageBoxType::eMBT_YesNo, MsgCfgTool::GetMsgCfgFormat("ActivityUI_Festival_Confirm"),
          [type, id] { FestivalPayMgr::Instance().GetRwdReq(type, id); }, nullptr, true);
    }
  });
  const std::uint32_t claimed = FestivalClaimed(_item);
  const bool soldOut = FestivalSoldOut(_item);
  // Compares points held now, not a running total, so a reached row can fall back once points are
  // spent.
  const bool reached = FestivalPointsHeld() >= _item.condition1();
  widget_tools::SetActive(goButton, !soldOut && !reached);
  widget_tools::SetActive(getButton, !soldOut && reached);
  widget_tools::SetActive(getRwdObj, soldOut);
  widget_tools::SetActive(getTimesLabel, !soldOut);
  // For id 7 the key is 99993 when claimable, -7 when points are short, -900007 when sold out but
  // affordable and -1000007 when sold out and short. In descending order claimable rows come first
  // and sold-out ones last, with smaller ids ahead inside a group. The bands hold while ids stay
  // below 100000. The cast to a signed type keeps the subtraction from wrapping.
  const std::int64_t key = (soldOut ? -1000000 : 0) + (reached ? 100000 : 0) - static_cast<std::int64_t>(id);
  if (engine::GameObject* root = parentGO.Get()) root->SetName(std::to_string(key));
  const std::uint32_t limit = FestivalCount(_item.condition2());
  // The first branch also protects the unsigned subtraction in the second, which would wrap if
  // claimed exceeded limit. A limit of 5 with 2 claims shows 3/5.
  widget_tools::SetText(getTimesLabel, claimed >= limit ? StringFormat("[000000ff][EE4545ff]{0}[-]/{1}[-]", 0, limit)
                                                        : StringFormat("[000000FF]{0}/{1}[-]", limit - claimed, limit));
  SetEnable(true);
}

void ActivityFestivalItemWidget::SetEnable(bool _value) { widget_tools::SetActive(parentGO, _value); }

ActivityFestivalUIModule::ActivityFestivalUIModule(engine::GameObject* _parentGO, eActivityType _activityType, std::int32_t _index)
    : IActivityUIModule(_parentGO, _activityType), index(_index) {
  if (_parentGO == nullptr) return;
  itemTemplate = widget_tools::Child(_parentGO, "ItemContainer/ScrollView/Item");
  if (engine::GameObject* row = itemTemplate.Get()) row->SetActive(false);
  grid = widget_tools::Control<engine::UIGrid>(_parentGO, "ItemContainer/ScrollView/Grid");
  if (engine::UIGrid* rows = grid.Get()) {
    // The keys are signed numbers of varying length, which text order would misplace, so the grid
    // gets the comparer shared with ActivityOnePayUIModule.
    rows->sorting = engine::UISorting::Custom;
    rows->onCustomSort = &ActivityOnePayUIModule::SortByNumericName;
  }
  if (grid.Get() == nullptr || itemTemplate.Get() == nullptr) ELOG_WARN("activity: the festival page {} has no row grid", _index);
}

ActivityFestivalUIModule::~ActivityFestivalUIModule() { unsubscribe(); }

void ActivityFestivalUIModule::OnPreOpen() {
  IActivityUIModule::OnPreOpen();
  // Clears earlier handlers first, so opening twice without a close does not register them twice.
  unsubscribe();
  FestivalPayMgr& mgr = FestivalPayMgr::Instance();
  mgr.OnGetRwdResAction.Add(this, &ActivityFestivalUIModule::OnGetRwdResAction);
  mgr.OnInfoUpdateAction.Add(this, &ActivityFestivalUIModule::OnInfoUpdateAction);
  Refresh();
}

void ActivityFestivalUIModule::OnPreClose() {
  IActivityUIModule::OnPreClose();
  unsubscribe();
}

void ActivityFestivalUIModule::unsubscribe() {
  // The destructor also comes through here, possibly after the manager has gone.
  if (!FestivalPayMgr::HasInstance()) return;
  FestivalPayMgr::Instance().OnGetRwdResAction.Remove(this, &ActivityFestivalUIModule::OnGetRwdResAction);
  FestivalPayMgr::Instance().OnInfoUpdateAction.Remove(this, &ActivityFestivalUIModule::OnInfoUpdateAction);
}

void ActivityFestivalUIModule::Refresh() {
  IActivityUIModule::Refresh();
  engine::UIGrid* rowGrid = grid.Get();
  engine::GameObject* row = itemTemplate.Get();
  if (rowGrid == nullptr || row == nullptr) return;
  std::size_t shown = 0;
  for (const pb::MsgActivityRewardItem* item :
       ActivityInfoMgr::Instance().GetMsgAtyRwdItemList(static_cast<std::uint32_t>(activityType), static_cast<std::uint32_t>(index))) {
    // Kept rows are refilled by position, so a row can stand for a different item after each
    // Refresh; its handler and name are replaced along with it.
    if (shown == itemList.size()) {
      engine::GameObject* go = GameTool::AddChild(rowGrid->gameObject(), row);
      if (go == nullptr) break;
      itemList.push_back(std::make_unique<ActivityFestivalItemWidget>(go));
    }
    itemList[shown++]->Refresh(*item);
  }
  // Rows left from a longer list are hidden before the grid is laid out.
  for (std::size_t i = shown; i < itemList.size(); ++i) itemList[i]->SetEnable(false);
  rowGrid->Reposition();
}

void ActivityFestivalUIModule::OnGetRwdResAction(const pb::MsgFestivalPayGetRwdRes& _res) {
  // The reward type comes from the answer, since the page's groups differ in it.
  if (RewardFlyUI* fly = RewardFlyUI::Instance()) fly->ShowAtyRewardUI(static_cast<std::uint32_t>(activityType), _res.rwdtype(), _res.rwdid(), true);
  Refresh();
}

bool ActivityFestivalUIModule::IsHaveRedPoint() {
  const float points = FestivalPointsHeld();
  for (const pb::MsgActivityRewardItem* item :
       ActivityInfoMgr::Instance().GetMsgAtyRwdItemList(static_cast<std::uint32_t>(activityType), static_cast<std::uint32_t>(index))) {
    // One item that is affordable and not sold out is enough; an empty group gives false.
    if (!FestivalSoldOut(*item) && points >= item->condition1()) return true;
  }
  return false;
}
