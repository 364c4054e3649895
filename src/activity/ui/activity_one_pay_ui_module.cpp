/*
 * Fills a grid with one row widget per reward item and keeps it in step with two managers. An
 * opening, a data update or a claim result leads to the module's Refresh, which reuses rows by
 * position, and each row then draws itself by activity type. Both types end in ShowState, which
 * sets the buttons and writes the row's sort key into its object name. The grid reads those names
 * when repositioned, so Reposition has to come after the rows are refreshed.
 */
#include "activity/ui/activity_one_pay_ui_module.h"

#include <charconv>
#include <string>

#include "activity/manager/activity_info_mgr.h"
#include "activity/manager/activity_tool.h"
#include "activity/manager/festival_pay_mgr.h"
#include "activity/manager/one_pay_mgr.h"
#include "config/framework/reward_item.h"
#include "config/tables/charge_config.h"
#include "config/tools/msg_cfg_tool.h"
#include "core/loop/game_tool.h"
#include "core/util/composite_format.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/log/log.h"
#include "engine/ui/ui_button.h"
#include "engine/ui/ui_grid.h"
#include "engine/ui/ui_widget.h"
#include "mainui/reward/reward_fly_ui.h"
#include "mainui/reward/reward_item_widget.h"
#include "proto/activity.pb.h"
#include "proto/pay_activity.pb.h"
#include "store/vip/vip_buy_ui_tool.h"
#include "ui/dialog/ui_logic_tool_mgr.h"
#include "ui/widgets/widget_tools.h"

namespace {
constexpr auto kOnePayType = static_cast<std::uint32_t>(eActivityType::eATYT_OnePay);
constexpr auto kFestivalPayType = static_cast<std::uint32_t>(eActivityType::eATYT_FestivalPay);

// Float conditions count as truncated unsigned numbers.
std::uint32_t OnePayCount(float _condition) { return _condition > 0 ? static_cast<std::uint32_t>(_condition) : 0u; }

RewardItem FestivalPoints(std::uint32_t _number) { return RewardItem(eRewardItemType::eRTT_FestivalPointRMB, 0, _number, 0); }

// Reads the leading number of the object's name, minus sign included: "-60" gives -60. A name
// without a number, or with one too large for 32 bits, leaves the value at 0, the same as a null
// transform.
std::int32_t OnePaySortName(const engine::Transform* _t) {
  if (_t == nullptr) return 0;
  const std::string& name = _t->gameObject()->name();
  std::int32_t value = 0;
  std::from_chars(name.data(), name.data() + name.size(), value);
  return value;
}
}  // namespace

ActivityOnePayItemWidget::ActivityOnePayItemWidget(engine::GameObject* _parentGO, eActivityType _activityType)
    : parentGO(_parentGO), activityType(_activityType) {
  if (_parentGO == nullptr) return;
  onepayTargetLabel = widget_tools::Control<engine::UILabel>(_parentGO, "TitleLabel/ValueLabel");
  goButton = widget_tools::Control<engine::UIButton>(_parentGO, "ButtonContainer/GoButton");
  getButton = widget_tools::Control<engine::UIButton>(_parentGO, "ButtonContainer/GetButton");
  getRwdObj = widget_tools::Child(_parentGO, "ButtonContainer/GetRwdSprite");
  getTimesLabel = widget_tools::Control<engine::UILabel>(_parentGO, "ButtonContainer/GetTimes");
  rewardTemplate = widget_tools::Child(_parentGO, "RwdItemContainer/ScrollView/RwdItemButton");
  // The template stays hidden and serves only as the source of copies; ShowRewards activates each
  // copy it makes.
  if (engine::GameObject* icon = rewardTemplate.Get()) icon->SetActive(false);
  itemGrid = widget_tools::Control<engine::UIGrid>(_parentGO, "RwdItemContainer/ScrollView/Grid");
  // The go button does the same for every reward item, so it is bound once here. The get button
  // depends on the item and is bound at each refresh.
  UILogicToolMgr::Instance().SetButtonEvent(goButton.Get(), [] { VipBuyUITool::ShowCharge(); });
}

ActivityOnePayItemWidget::~ActivityOnePayItemWidget() = default;

// condition1 is the price, turned into diamonds for the title. The type given at construction
// picks the branch, because the two types read the remaining conditions differently.
void ActivityOnePayItemWidget::Refresh(const pb::MsgActivityRewardItem& _item) {
  const std::uint32_t diamonds = ChargeConfigMgr::Instance().GetDiamondByPrice(_item.condition1());
  widget_tools::SetText(onepayTargetLabel, MsgCfgTool::GetMsgCfgFormat("ActivityChargeUIModule_0", diamonds));
  if (activityType == eActivityType::eATYT_FestivalPay) {
    RefreshFestival(_item);
  } else if (activityType == eActivityType::eATYT_OnePay) {
    RefreshOnePay(_item);
  }
}

void ActivityOnePayItemWidget::ShowRewards(const std::vector<RewardItem>& _rewards) {
  engine::UIGrid* rewardGrid = itemGrid.Get();
  engine::GameObject* icon = rewardTemplate.Get();
  // Grows the pool only by what is missing. After two rewards, a refresh with three makes one
  // copy, and a later one with a single reward hides the other two widgets. If the grid or
  // template is absent nothing is copied, and the loops below use what exists.
  while (rewardGrid != nullptr && icon != nullptr && rewardItemList.size() < _rewards.size()) {
    engine::GameObject* copy = GameTool::AddChild(rewardGrid->gameObject(), icon);
    if (copy == nullptr) break;
    copy->SetActive(true);
    rewardItemList.push_back(std::make_unique<RewardItemWidget>(copy, false));
  }
  for (std::size_t i = 0; i < rewardItemList.size(); ++i) {
    rewardItemList[i]->SetVisible(i < _rewards.size());
    if (i < _rewards.size()) rewardItemList[i]->ShowRewardItem(_rewards[i]);
  }
  // Comes last so that the layout sees the final visibility of the icons.
  if (rewardGrid != nullptr) rewardGrid->Reposition();
}

void ActivityOnePayItemWidget::RefreshOnePay(const pb::MsgActivityRewardItem& _item) {
  ShowRewards(ActivityTool::GetAtyRwdThingList(&_item));
  const std::uint32_t id = _item.atyrwdid();
  // Bound again at each refresh, because a reused row may now stand for another item. The id is
  // captured by value, so the handler does not rely on _item living on.
  UILogicToolMgr::Instance().SetButtonEvent(getButton.Get(), [id] { OnePayMgr::Instance().GetRwdReq(id); });
  const pb::MsgOnePayInfoItem* state = OnePayMgr::Instance().GetRwdFestivalPayInfoItem(id);
  // An item the manager has no state for counts as never claimed and not claimable, so with a
  // limit above 0 its row offers the go button.
  const std::uint32_t had = state != nullptr ? state->hadgetnumber() : 0u;
  const std::uint32_t limit = OnePayCount(_item.condition2());
  ShowState(state != nullptr ? state->cangetnumber() : 0u, had, limit, _item);
  // Testing had >= limit first keeps the unsigned subtraction from wrapping. With a limit of 3 and
  // 1 claimed, the text gets 2 and 3; with 4 claimed it gets 0 and 3.
  widget_tools::SetText(getTimesLabel, had >= limit ? MsgCfgTool::GetMsgCfgFormat("ActivityOnePayItemWidget_2", 0, limit)
                                                    : MsgCfgTool::GetMsgCfgFormat("ActivityOnePayItemWidget_3", limit - had, limit));
}

// Here condition2 is the number of points given and condition3 the claim limit, whereas
// RefreshOnePay takes its limit from condition2. State and claim are keyed by reward type and id
// together, not by id alone.
void ActivityOnePayItemWidget::RefreshFestival(const pb::MsgActivityRewardItem& _item) {
  ShowRewards({FestivalPoints(OnePayCount(_item.condition2()))});
  const std::uint32_t type = _item.atyrwdtype();
  const std::uint32_t id = _item.atyrwdid();
  UILogicToolMgr::Instance().SetButtonEvent(getButton.Get(), [type, id] { FestivalPayMgr::Instance().GetRwdReq(type, id); });
  const pb::MsgFestivalPayInfoItem* state = FestivalPayMgr::Instance().GetRwdFestivalPayInfoItem(type, id);
  const std::uint32_t had = state != nullptr ? state->hadgetnumber() : 0u;
  const std::uint32_t limit = OnePayCount(_item.condition3());
  ShowState(state != nullptr ? state->cangetnumber() : 0u, had, limit, _item);
  widget_tools::SetText(getTimesLabel, had >= limit ? StringFormat("[000000ff][EE4545ff]{0}[-]/{1}[-]", 0, limit)
                                                    : StringFormat("[000000FF]{0}/{1}[-]", limit - had, limit));
}

void ActivityOnePayItemWidget::ShowState(std::uint32_t _canGet, std::uint32_t _hadGet, std::uint32_t _limit,
                                         const pb::MsgActivityRewardItem& _item) {
  // A limit of 0 makes a row finished at once, as 0 >= 0. Otherwise exactly one of the go button,
  // the get button and the claimed mark is shown.
  const bool finished = _hadGet >= _limit;
  const bool claimable = !finished && _canGet != 0;
  widget_tools::SetActive(goButton, !finished && !claimable);
  widget_tools::SetActive(getButton, claimable);
  widget_tools::SetActive(getRwdObj, finished);
  widget_tools::SetActive(getTimesLabel, !finished);
  const std::int64_t diamonds = ChargeConfigMgr::Instance().GetDiamondByPrice(_item.condition1());
  // Sorted descending, this puts claimable rows on top, cheaper ones first. For 60 diamonds a
  // claimable row gets 99940, an open one -60, and a finished one with nothing to claim -10060.
  // The open and finished bands stay apart only while diamond amounts are below 10000. The key is
  // signed because it goes below zero.
  const std::int64_t key = (_canGet != 0 ? 100000 : 0) - (finished ? 10000 : 0) - diamonds;
  if (engine::GameObject* root = parentGO.Get()) root->SetName(std::to_string(key));
  // Brings back a row that an earlier, shorter list had hidden as surplus.
  SetEnable(true);
}

void ActivityOnePayItemWidget::SetEnable(bool _value) { widget_tools::SetActive(parentGO, _value); }

ActivityOnePayUIModule::ActivityOnePayUIModule(engine::GameObject* _parentGO, eActivityType _activityType)
    : IActivityUIModule(_parentGO, _activityType) {
  if (_parentGO == nullptr) return;
  itemTemplate = widget_tools::Child(_parentGO, "ItemContainer/ScrollView/DayPayItem");
  // Hidden for good as the source of rows; a copy becomes visible when its Refresh ends in
  // ShowState.
  if (engine::GameObject* row = itemTemplate.Get()) row->SetActive(false);
  grid = widget_tools::Control<engine::UIGrid>(_parentGO, "ItemContainer/ScrollView/Grid");
  if (engine::UIGrid* rows = grid.Get()) {
    // The grid has to be in custom sorting for the comparison function set next to decide the row
    // order.
    rows->sorting = engine::UISorting::Custom;
    rows->onCustomSort = &ActivityOnePayUIModule::SortByNumericName;
  }
  if (grid.Get() == nullptr || itemTemplate.Get() == nullptr) ELOG_WARN("activity: the single-charge panel of type {} has no row grid", static_cast<int>(_activityType));
}

ActivityOnePayUIModule::~ActivityOnePayUIModule() { unsubscribe(); }

bool ActivityOnePayUIModule::SortByNumericName(const engine::Transform* _a, const engine::Transform* _b) {
  // Strictly greater, so two equal keys compare false both ways, as a sort predicate requires.
  return OnePaySortName(_a) > OnePaySortName(_b);
}

void ActivityOnePayUIModule::OnPreOpen() {
  IActivityUIModule::OnPreOpen();
  // Drops earlier handlers first, so that opening twice without a close does not handle each event
  // twice.
  unsubscribe();
  OnePayMgr& onePay = OnePayMgr::Instance();
  // Both managers are connected whatever the panel's type. The claim handlers check activityType
  // themselves, while an info update from either manager simply redraws the rows.
  onePay.OnGetRwdResAction.Add(this, &ActivityOnePayUIModule::OnGetReward);
  onePay.OnInfoUpdateAction.Add(this, &ActivityOnePayUIModule::OnInfoUpdate);
  FestivalPayMgr& festival = FestivalPayMgr::Instance();
  festival.OnGetRwdResAction.Add(this, &ActivityOnePayUIModule::OnGetRwdResAction);
  festival.OnInfoUpdateAction.Add(this, &ActivityOnePayUIModule::OnInfoUpdate);
  Refresh();
}

void ActivityOnePayUIModule::OnPreClose() {
  IActivityUIModule::OnPreClose();
  unsubscribe();
}

// Also runs from the destructor and before the first subscription, so it must work with handlers
// that were never added and with managers that do not exist.
void ActivityOnePayUIModule::unsubscribe() {
  if (OnePayMgr::HasInstance()) {
    OnePayMgr::Instance().OnGetRwdResAction.Remove(this, &ActivityOnePayUIModule::OnGetReward);
    OnePayMgr::Instance().OnInfoUpdateAction.Remove(this, &ActivityOnePayUIModule::OnInfoUpdate);
  }
  if (FestivalPayMgr::HasInstance()) {
    FestivalPayMgr::Instance().OnGetRwdResAction.Remove(this, &ActivityOnePayUIModule::OnGetRwdResAction);
    FestivalPayMgr::Instance().OnInfoUpdateAction.Remove(this, &ActivityOnePayUIModule::OnInfoUpdate);
  }
}

void ActivityOnePayUIModule::Refresh() {
  IActivityUIModule::Refresh();
  engine::UIGrid* rowGrid = grid.Get();
  engine::GameObject* row = itemTemplate.Get();
  if (rowGrid == nullptr || row == nullptr) return;
  std::size_t shown = 0;
  for (const pb::MsgActivityRewardItem* item : ActivityInfoMgr::Instance().GetMsgAtyRwdItemList(static_cast<std::uint32_t>(activityType), 0)) {
    // Adds a row only when the pool is used up. With three rows kept and five items, two are
    // created; if the next list has two items, the last three rows are hidden below. A failed copy
    // ends the loop with the rows filled so far.
    if (shown == itemList.size()) {
      engine::GameObject* go = GameTool::AddChild(rowGrid->gameObject(), row);
      if (go == nullptr) break;
      itemList.push_back(std::make_unique<ActivityOnePayItemWidget>(go, activityType));
    }
    itemList[shown++]->Refresh(*item);
  }
  for (std::size_t i = shown; i < itemList.size(); ++i) itemList[i]->SetEnable(false);
  // Must follow the loops above: the rows have just been renamed with new sort keys and the
  // surplus ones hidden.
  rowGrid->Reposition();
}

void ActivityOnePayUIModule::OnGetReward(std::uint32_t _rwdId, std::uint32_t) {
  // The festival panel also receives this event and has to ignore it, or it would show a reward
  // belonging to the other type.
  if (activityType != eActivityType::eATYT_OnePay) return;
  if (RewardFlyUI* fly = RewardFlyUI::Instance()) fly->ShowAtyRewardUI(kOnePayType, 0, _rwdId, true);
  Refresh();
}

void ActivityOnePayUIModule::OnGetRwdResAction(const pb::MsgFestivalPayGetRwdRes& _res) {
  if (activityType != eActivityType::eATYT_FestivalPay) return;
  const pb::MsgActivityRewardItem* item = ActivityInfoMgr::Instance().GetAtyMsgRwdItem(kFestivalPayType, _res.rwdtype(), _res.rwdid());
  if (item == nullptr) {
    // The points granted are the item's; without it there is nothing true to fly out.
    ELOG_WARN("festival pay: the claimed row {} of group {} is no longer in the activity", _res.rwdid(), _res.rwdtype());
  } else if (RewardFlyUI* fly = RewardFlyUI::Instance()) {
    fly->ShowRewardItemList({FestivalPoints(OnePayCount(item->condition2()))}, true);
  }
  // Runs even when the item was not found, so the row's buttons and count still follow the claim.
  Refresh();
}

// Answers from the managers' data and not from the row widgets, so it needs no earlier open or
// Refresh. Any type other than the single-charge one takes the festival path.
bool ActivityOnePayUIModule::IsHaveRedPoint() {
  return activityType == eActivityType::eATYT_OnePay ? IsHaveRedPoint_Onepay() : IsHaveRedPoint_Festival();
}

bool ActivityOnePayUIModule::IsHaveRedPoint_Onepay() const {
  const OnePayMgr& mgr = OnePayMgr::Instance();
  for (const pb::MsgActivityRewardItem* item : ActivityInfoMgr::Instance().GetMsgAtyRwdItemList(kOnePayType, 0)) {
    const pb::MsgOnePayInfoItem* state = mgr.GetRwdFestivalPayInfoItem(item->atyrwdid());
    if (state != nullptr && state->cangetnumber() != 0) return true;
  }
  return false;
}

bool ActivityOnePayUIModule::IsHaveRedPoint_Festival() const {
  const FestivalPayMgr& mgr = FestivalPayMgr::Instance();
  for (const pb::MsgActivityRewardItem* item : ActivityInfoMgr::Instance().GetMsgAtyRwdItemList(kFestivalPayType, 0)) {
    const pb::MsgFestivalPayInfoItem* state = mgr.GetRwdFestivalPayInfoItem(item->atyrwdtype(), item->atyrwdid());
    if (state == nullptr || state->cangetnumber() == 0) continue;
    // Matches the claimable rule in ShowState: with a limit of 3 and 3 already claimed, a non-zero
    // cangetnumber raises no red point.
    if (state->hadgetnumber() < OnePayCount(item->condition3())) return true;
  }
  return false;
}
