/*
 * Draws one row for each reward item of type 0 in the activity message and sets the item's
 * condition1 against the charge number held by DayPayAccumulateMgr. Opening the panel subscribes
 * to the manager and draws once; after that, info updates and claim answers both lead back to
 * Refresh. A claim button merely sends a request, so a row changes its look when a later Refresh
 * reads the claimed state from the manager. IsHaveRedPoint reads the same data without touching
 * the rows.
 */
#include "activity/ui/activity_day_pay_ui_module.h"

#include <string>

#include "activity/manager/activity_info_mgr.h"
#include "activity/manager/activity_tool.h"
#include "activity/manager/day_pay_accumulate_mgr.h"
#include "config/tools/msg_cfg_tool.h"
#include "core/loop/game_tool.h"
#include "engine/core/game_object.h"
#include "engine/log/log.h"
#include "engine/ui/ui_button.h"
#include "engine/ui/ui_grid.h"
#include "engine/ui/ui_widget.h"
#include "mainui/reward/reward_fly_ui.h"
#include "mainui/reward/reward_item_widget.h"
#include "proto/activity.pb.h"
#include "store/vip/vip_buy_ui_tool.h"
#include "ui/dialog/ui_logic_tool_mgr.h"
#include "ui/widgets/widget_tools.h"

namespace {
using widget_tools::Child;
using widget_tools::Control;
using widget_tools::SetActive;

constexpr std::uint32_t kDayPayType = static_cast<std::uint32_t>(eActivityType::eATT_DayPayAccmulate);
constexpr std::size_t kDayPayFirstRewards = 4;
}  // namespace

ActivityDayPayItemWidget::ActivityDayPayItemWidget(engine::GameObject* _parentGO) : parentGO(_parentGO) {
  // With no object the references stay empty and no reward widgets are made.
  if (_parentGO == nullptr) return;
  daypayTargetLabel = Control<engine::UILabel>(_parentGO, "TitleLabel/ValueLabel");
  for (std::size_t i = 1; i <= kDayPayFirstRewards; ++i) {
    // Button names count from 1 and a missing one is skipped, so list positions can shift: without
    // RwdItemButton2, rewardItemList[1] wraps RwdItemButton3.
    if (engine::GameObject* icon = Child(_parentGO, "RwdItemContainer/RwdItemButton" + std::to_string(i))) {
      rewardItemList.push_back(std::make_unique<RewardItemWidget>(icon, false));
    }
  }
  goButton = Control<engine::UIButton>(_parentGO, "ButtonContainer/GoButton");
  getButton = Control<engine::UIButton>(_parentGO, "ButtonContainer/GetButton");
  getRwdObj = Child(_parentGO, "ButtonContainer/GetRwdSprite");
  // This handler needs nothing from the item, so it is set once here; the claim handler carries
  // the item's id and is set in Refresh1.
  UILogicToolMgr::Instance().SetButtonEvent(goButton.Get(), [] { VipBuyUITool::ShowCharge(); });
}

ActivityDayPayItemWidget::~ActivityDayPayItemWidget() = default;

void ActivityDayPayItemWidget::Refresh(const pb::MsgActivityRewardItem& _item) {
  // The widgets found by the constructor or an earlier call are dropped first, because the loops
  // below collect the grid's icons again from number 1.
  rewardItemList.clear();
  engine::GameObject* root = parentGO.Get();
  engine::GameObject* rewardGrid = root != nullptr ? Child(root, "RwdItemContainerTemp/Grid") : nullptr;
  engine::GameObject* rewardTemplate = root != nullptr ? Child(root, "RwdItemContainerTemp/RwdItemButton") : nullptr;
  if (rewardTemplate != nullptr) rewardTemplate->SetActive(false);
  if (rewardGrid != nullptr) {
    // The child count is just the upper bound for the name search; icons are picked by name, not
    // by child position.
    const auto children = static_cast<std::size_t>(rewardGrid->transform()->childCount());
    for (std::size_t k = 1; k <= children; ++k) {
      engine::GameObject* icon = Child(rewardGrid, "RwdItemButton" + std::to_string(k));
      // A gap in the names ends the run: the objects after it are never found again by name.
      if (icon == nullptr) {
        ELOG_WARN("activity: the day-pay row's reward grid has no RwdItemButton{}", k);
        break;
      }
      rewardItemList.push_back(std::make_unique<RewardItemWidget>(icon, false));
    }
    // Clones are added until there is an icon for each reward: with 2 icons found and 5 rewards,
    // RwdItemButton3 to RwdItemButton5 are created.
    const std::size_t rewards = ActivityTool::GetAtyRwdThingList(&_item).size();
    while (rewardTemplate != nullptr && rewardItemList.size() < rewards) {
      engine::GameObject* icon = GameTool::AddChild(rewardGrid, rewardTemplate);
      // Without this exit a failed clone would leave the list size unchanged and the loop would
      // never end.
      if (icon == nullptr) break;
      // Continues the numbering from the list size, so the next Refresh finds this clone again by
      // name.
      icon->SetName("RwdItemButton" + std::to_string(rewardItemList.size() + 1));
      rewardItemList.push_back(std::make_unique<RewardItemWidget>(icon, false));
    }
  }
  Refresh1(_item);
}

void ActivityDayPayItemWidget::Refresh1(const pb::MsgActivityRewardItem& _item) {
  tempRewardItem = &_item;
  widget_tools::SetText(daypayTargetLabel, MsgCfgTool::GetMsgCfgFormat("ActivityChargeUIModule_0", _item.condition1()));
  const std::vector<RewardItem> rewards = ActivityTool::GetAtyRwdThingList(&_item);
  // Surplus widgets are hidden rather than removed: 4 widgets and 2 rewards leave positions 2 and
  // 3 invisible.
  for (std::size_t i = 0; i < rewardItemList.size(); ++i) {
    if (i < rewards.size()) {
      rewardItemList[i]->SetVisible(true);
      rewardItemList[i]->ShowRewardItem(rewards[i]);
    } else {
      rewardItemList[i]->SetVisible(false);
    }
  }
  const std::uint32_t id = _item.atyrwdid();
  // The id is captured by value, so a click does not depend on the message still being alive.
  UILogicToolMgr::Instance().SetButtonEvent(getButton.Get(), [id] { DayPayAccumulateMgr::Instance().GetRwdReq(id); });
  const DayPayAccumulateMgr& mgr = DayPayAccumulateMgr::Instance();
  const bool claimed = mgr.IsGetBoxRwdId(id);
  // The comparison is inclusive: a condition of 30 is reached at a charge number of exactly 30.
  const bool reached = _item.condition1() <= static_cast<float>(mgr.GetChargeNumber());
  // Claimed wins over reached, so one state shows at a time: the go button below the threshold,
  // the get button once reached, the mark once claimed.
  SetActive(goButton, !claimed && !reached);
  SetActive(getButton, !claimed && reached);
  if (engine::GameObject* mark = getRwdObj.Get()) mark->SetActive(claimed);
  // Id 12 is named 70012 when claimable, 80012 when not reached and 90012 when claimed. The three
  // bands stay apart while ids are below 10000.
  if (engine::GameObject* root = parentGO.Get()) root->SetName(std::to_string((claimed ? 90000u : reached ? 70000u : 80000u) + id));
  // Refresh of the panel may have hidden this row as surplus earlier, so drawing it also switches
  // it back on.
  SetEnable(true);
}

void ActivityDayPayItemWidget::SetEnable(bool _value) {
  if (engine::GameObject* root = parentGO.Get()) root->SetActive(_value);
}

ActivityDayPayUIModule::ActivityDayPayUIModule(engine::GameObject* _parentGO) : IActivityUIModule(_parentGO, eActivityType::eATT_DayPayAccmulate) {
  if (_parentGO == nullptr) return;
  itemTemplate = Child(_parentGO, "ItemContainer/ScrollView/DayPayItem");
  if (engine::GameObject* row = itemTemplate.Get()) row->SetActive(false);
  grid = Control<engine::UIGrid>(_parentGO, "ItemContainer/ScrollView/Grid");
  curPayNumLabel = Control<engine::UILabel>(_parentGO, "ItemContainer/ChargeTitleLabel/NumberLabel");
  if (grid.Get() == nullptr || itemTemplate.Get() == nullptr) ELOG_WARN("activity: the day-pay panel has no row grid");
}

ActivityDayPayUIModule::~ActivityDayPayUIModule() {
  // Covers a panel destroyed while still open, which would otherwise leave the manager holding
  // callbacks to a dead object.
  if (DayPayAccumulateMgr::HasInstance()) {
    DayPayAccumulateMgr::Instance().OnGetRwdAction.Remove(this, &ActivityDayPayUIModule::OnGetReward);
    DayPayAccumulateMgr::Instance().OnInfoUpdateAction.Remove(this, &ActivityDayPayUIModule::OnInfoUpdate);
  }
}

void ActivityDayPayUIModule::OnPreOpen() {
  IActivityUIModule::OnPreOpen();
  DayPayAccumulateMgr& mgr = DayPayAccumulateMgr::Instance();
  mgr.OnGetRwdAction.Add(this, &ActivityDayPayUIModule::OnGetReward);
  mgr.OnInfoUpdateAction.Add(this, &ActivityDayPayUIModule::OnInfoUpdate);
  Refresh();
}

void ActivityDayPayUIModule::OnPreClose() {
  IActivityUIModule::OnPreClose();
  DayPayAccumulateMgr& mgr = DayPayAccumulateMgr::Instance();
  mgr.OnGetRwdAction.Remove(this, &ActivityDayPayUIModule::OnGetReward);
  mgr.OnInfoUpdateAction.Remove(this, &ActivityDayPayUIModule::OnInfoUpdate);
}

void ActivityDayPayUIModule::Refresh() {
  IActivityUIModule::Refresh();
  // Set before the grid check, so the total is updated even when the rows cannot be drawn.
  widget_tools::SetText(curPayNumLabel, MsgCfgTool::GetMsgCfgFormat("ActivityChargeUIModule_0", DayPayAccumulateMgr::Instance().GetChargeNumber()));
  engine::UIGrid* rowGrid = grid.Get();
  engine::GameObject* row = itemTemplate.Get();
  if (rowGrid == nullptr || row == nullptr) return;
  std::size_t shown = 0;
  if (const pb::MsgActivityInfo* info = ActivityInfoMgr::Instance().GetMsgActivityInfo(kDayPayType)) {
    for (const pb::MsgActivityRewardItem& item : info->msgatyrwditem()) {
      // Skipped items use up no row: reward types 0, 1, 0 fill rows 0 and 1.
      if (item.atyrwdtype() != 0) continue;
      // A row is cloned only when the kept ones run out, so itemList grows to the largest number
      // shown so far.
      if (shown == itemList.size()) {
        engine::GameObject* go = GameTool::AddChild(rowGrid->gameObject(), row);
        if (go == nullptr) break;
        itemList.push_back(std::make_unique<ActivityDayPayItemWidget>(go));
      }
      itemList[shown++]->Refresh(item);
    }
  }
  // With 5 kept rows and 3 items, rows 3 and 4 are hidden. Without activity info shown stays 0 and
  // all rows are hidden.
  for (std::size_t i = shown; i < itemList.size(); ++i) itemList[i]->SetEnable(false);
  // Comes last because the layout depends on the names and active states set above.
  rowGrid->Reposition();
}

void ActivityDayPayUIModule::OnGetReward(std::uint32_t _rwdId) {
  // The 0 is the reward type, the same one Refresh filters for.
  if (RewardFlyUI* fly = RewardFlyUI::Instance()) fly->ShowAtyRewardUI(kDayPayType, 0, _rwdId, true);
  Refresh();
}

bool ActivityDayPayUIModule::IsHaveRedPoint() {
  const pb::MsgActivityInfo* info = ActivityInfoMgr::Instance().GetMsgActivityInfo(kDayPayType);
  if (info == nullptr) return false;
  const DayPayAccumulateMgr& mgr = DayPayAccumulateMgr::Instance();
  const float paid = static_cast<float>(mgr.GetChargeNumber());
  for (const pb::MsgActivityRewardItem& item : info->msgatyrwditem()) {
    // The same test that shows a row's get button, so the red point and the buttons agree.
    if (item.atyrwdtype() == 0 && !mgr.IsGetBoxRwdId(item.atyrwdid()) && item.condition1() <= paid) return true;
  }
  return false;
}
