/*
 * Draws the activity's reward items as rows and passes clicks on them to GrowthFundMgr. The
 * module's Refresh walks the activity info, reuses or adds a row widget per item and hides the
 * spare ones; a widget keeps a pointer into that info together with the reward id. A claim is a
 * round trip: OnClicked checks and sends the request, and the row changes when one of the
 * manager's two actions leads back to Refresh. OnPreOpen and OnPreClose pair the subscriptions,
 * and the destructor removes them as well.
 */
#include "activity/ui/activity_growing_fund_ui_module.h"

#include <optional>
#include <string>

#include "activity/manager/activity_info_mgr.h"
#include "activity/manager/activity_tool.h"
#include "activity/manager/growth_fund_mgr.h"
#include "config/tables/charge_config.h"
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
#include "store/card/month_card_mgr.h"
#include "store/ui/official_pay_ui.h"
#include "ui/dialog/ui_dialog_hooks.h"
#include "ui/dialog/ui_logic_tool_mgr.h"
#include "ui/widgets/widget_tools.h"
#include "world/player/player_mgr.h"

namespace {
using widget_tools::Child;
using widget_tools::Control;

constexpr std::uint32_t kFundType = static_cast<std::uint32_t>(eActivityType::eATT_GrowthFund);

// Clamps the signed level at zero before the cast. A level of -1 cast directly would become
// 4294967295 and reach every threshold.
std::uint32_t FundPlayerLevel() {
  const std::int32_t level = PlayerMgr::Instance().GetLevel();
  return level > 0 ? static_cast<std::uint32_t>(level) : 0u;
}

void FundHint(const char* key) { UIDialogHooks::Instance().ShowHint(MsgCfgTool::GetMessage(key)); }

void Show(engine::GameObject* go, bool value) {
  if (go != nullptr) go->SetActive(value);
}
}  // namespace

// Binds the child objects and the click but draws nothing, so the creator has to call Refresh
// afterwards. The click handler captures this, which means the widget must keep its address; the
// module holds it by unique_ptr, so growth of its list does not move it.
ActivityGrowingFundUIWidget::ActivityGrowingFundUIWidget(engine::GameObject* _parentGO, const pb::MsgActivityRewardItem& _item)
    : parentGO(_parentGO), activityRwdItemInfo(&_item), rwdId(_item.atyrwdid()) {
  if (_parentGO == nullptr) return;
  if (engine::GameObject* icon = Child(_parentGO, "RwdItemWidget")) rewardItem = std::make_unique<RewardItemWidget>(icon, false);
  selectedBg = Child(_parentGO, "SelectBg");
  descLabel = Control<engine::UILabel>(_parentGO, "Level/Lebel");
  getObj = Child(_parentGO, "GetObj");
  UILogicToolMgr::Instance().SetButtonEvent(_parentGO->GetComponent<engine::UIButton>(), [this] { OnClicked(); });
}

ActivityGrowingFundUIWidget::~ActivityGrowingFundUIWidget() = default;

// Gives an existing row another item. The item is kept by address, not copied, so it has to stay
// alive for as long as Refresh may read it; the id is copied so that a click does not depend on
// that.
void ActivityGrowingFundUIWidget::SetRewardItemInfo(const pb::MsgActivityRewardItem& _item) {
  activityRwdItemInfo = &_item;
  rwdId = _item.atyrwdid();
  Refresh();
}

void ActivityGrowingFundUIWidget::SetEnable(bool _value) { Show(parentGO.Get(), _value); }

// Shows the row again even if an earlier pass had hidden it, then derives both markers from the
// manager's state and the player's level.
void ActivityGrowingFundUIWidget::Refresh() {
  SetEnable(true);
  if (activityRwdItemInfo == nullptr) return;
  const GrowthFundMgr& mgr = GrowthFundMgr::Instance();
  const bool bought = mgr.IsBuyed();
  const float threshold = activityRwdItemInfo->condition1();
  Show(getObj.Get(), bought && mgr.IsGetRwdId(activityRwdItemInfo->atyrwdid()));
  // The highlight does not look at the claimed state, so a claimed row can show both markers. With
  // the fund bought and a threshold of 30, level 29 leaves it off and level 30 turns it on.
  Show(selectedBg.Get(), bought && threshold <= static_cast<float>(FundPlayerLevel()));
  widget_tools::SetText(descLabel, MsgCfgTool::GetMsgCfgFormat("ActivityGrowingFundUIWidget_3", threshold));
  if (!rewardItem) return;
  if (const std::optional<RewardItem> diamonds = ActivityTool::GetAtyFirstRwdItemByRwdType(activityRwdItemInfo, eRewardItemType::eRTT_Diamond)) {
    rewardItem->SetVisible(true);
    rewardItem->ShowRewardItem(*diamonds);
  } else {
    // Hides the icon when the item has no diamond reward; otherwise a reused row would keep the
    // icon of the item it showed before.
    rewardItem->SetVisible(false);
  }
}

// Tests bought, then level, then claimed, and the first test that fails picks the hint: without
// the fund, level 10 against a threshold of 30 gives the not-bought hint, not the level one.
// Passing all three sends the request and leaves the row as it is until the manager reports back.
void ActivityGrowingFundUIWidget::OnClicked() {
  // Looked up again: a new activity list may have replaced the refresh's entry.
  const pb::MsgActivityRewardItem* item = activityRwdItemInfo == nullptr ? nullptr
                                          : ActivityInfoMgr::Instance().GetAtyMsgRwdItem(kFundType, 0, rwdId);
  if (item == nullptr) return;
  GrowthFundMgr& mgr = GrowthFundMgr::Instance();
  if (!mgr.IsBuyed()) return FundHint("ActivityGrowingFundUIWidget_0");
  if (static_cast<float>(FundPlayerLevel()) < item->condition1()) return FundHint("ActivityGrowingFundUIWidget_1");
  if (mgr.IsGetRwdId(rwdId)) return FundHint("ActivityGrowingFundUIWidget_2");
  mgr.GetGrowthFundRewardReq(rwdId);
}

ActivityGrowingFundUIModule::ActivityGrowingFundUIModule(engine::GameObject* _parentGO)
    : IActivityUIModule(_parentGO, eActivityType::eATT_GrowthFund) {
  if (_parentGO == nullptr) return;
  buyButton = Control<engine::UIButton>(_parentGO, "BgContainer/GoButton");
  itemTemplate = Child(_parentGO, "RewardContainer/RewardItem");
  grid = Control<engine::UIGrid>(_parentGO, "RewardContainer/ScrollView/UIGrid");
  if (grid.Get() == nullptr || itemTemplate.Get() == nullptr) ELOG_WARN("activity: the growth fund panel has no row grid");
  UILogicToolMgr::Instance().SetButtonEvent(buyButton.Get(), [this] { OnBuyClicked(); });
}

// Covers a panel destroyed without OnPreClose, whose callbacks would otherwise point at a dead
// object. HasInstance keeps teardown from reaching for a manager that is already gone.
ActivityGrowingFundUIModule::~ActivityGrowingFundUIModule() {
  if (GrowthFundMgr::HasInstance()) {
    GrowthFundMgr::Instance().OnGetRwdAction.Remove(this, &ActivityGrowingFundUIModule::OnGetReward);
    GrowthFundMgr::Instance().OnInfoUpdateAction.Remove(this, &ActivityGrowingFundUIModule::OnInfoUpdate);
  }
}

// Refuses in order, then opens the payment for the first charge row of the growth fund type in the
// table's iteration order. The return inside the loop ends the search at that row even if the pay
// window has no instance, so the last hint means that the table holds no such row.
void ActivityGrowingFundUIModule::OnBuyClicked() {
  if (GrowthFundMgr::Instance().IsBuyed()) return FundHint("ActivityUI_GrowingFundUI_HadBuy");
  if (!MonthCardMgr::Instance().IsHaveForeverCard()) return FundHint("ActivityUI_GrowingFundUI_NoForeverCard");
  for (const auto& entry : ChargeConfigMgr::Instance().config) {
    if (entry.second->ChargeType != eChargeItemType::eCIT_GrowthFund) continue;
    if (OfficialPayUI* pay = OfficialPayUI::Instance()) pay->ShowByChargeCfgId(entry.second->ID);
    return;
  }
  FundHint("ActivityUI_GrowingFundUI_NoChargeConfig");
}

void ActivityGrowingFundUIModule::OnPreOpen() {
  IActivityUIModule::OnPreOpen();
  GrowthFundMgr& mgr = GrowthFundMgr::Instance();
  mgr.OnGetRwdAction.Add(this, &ActivityGrowingFundUIModule::OnGetReward);
  mgr.OnInfoUpdateAction.Add(this, &ActivityGrowingFundUIModule::OnInfoUpdate);
  Refresh();
}

void ActivityGrowingFundUIModule::OnPreClose() {
  IActivityUIModule::OnPreClose();
  GrowthFundMgr& mgr = GrowthFundMgr::Instance();
  mgr.OnGetRwdAction.Remove(this, &ActivityGrowingFundUIModule::OnGetReward);
  mgr.OnInfoUpdateAction.Remove(this, &ActivityGrowingFundUIModule::OnInfoUpdate);
}

// Matches rows to items by position, with shown counting the rows filled so far. With five rows
// and three items, rows 0 to 2 are refilled and 3 and 4 hidden; with seven items, five rows are
// reused and two added. Rows are kept for later passes rather than destroyed. Without activity
// info shown stays 0 and every existing row is hidden.
void ActivityGrowingFundUIModule::Refresh() {
  IActivityUIModule::Refresh();
  engine::UIGrid* rowGrid = grid.Get();
  engine::GameObject* row = itemTemplate.Get();
  if (rowGrid == nullptr || row == nullptr) return;
  std::size_t shown = 0;
  if (const pb::MsgActivityInfo* info = ActivityInfoMgr::Instance().GetMsgActivityInfo(kFundType)) {
    for (const pb::MsgActivityRewardItem& item : info->msgatyrwditem()) {
      if (item.atyrwdtype() != 0) continue;
      if (shown < itemList.size()) {
        itemList[shown++]->SetRewardItemInfo(item);
        continue;
      }
      engine::GameObject* go = GameTool::AddChild(rowGrid->gameObject(), row);
      if (go == nullptr) break;
      itemList.push_back(std::make_unique<ActivityGrowingFundUIWidget>(go, item));
      // A reused row redraws itself inside SetRewardItemInfo, while a new one needs this explicit
      // call.
      itemList[shown++]->Refresh();
    }
  }
  for (std::size_t i = shown; i < itemList.size(); ++i) itemList[i]->SetEnable(false);
  rowGrid->Reposition();
}

// The reward is named by type and id, so the fly display does not depend on any row; Refresh then
// brings in the claimed marker.
void ActivityGrowingFundUIModule::OnGetReward(std::uint32_t _rwdId) {
  if (RewardFlyUI* fly = RewardFlyUI::Instance()) fly->ShowAtyRewardUI(kFundType, 0, _rwdId, true);
  Refresh();
}

// Applies the tests a row click must pass, so the dot shows when at least one listed reward can be
// claimed. It reads the managers directly and needs no rows, so it also works before the first
// Refresh.
bool ActivityGrowingFundUIModule::IsHaveRedPoint() {
  const GrowthFundMgr& mgr = GrowthFundMgr::Instance();
  if (!mgr.IsBuyed()) return false;
  const pb::MsgActivityInfo* info = ActivityInfoMgr::Instance().GetMsgActivityInfo(kFundType);
  if (info == nullptr) return false;
  const float level = static_cast<float>(FundPlayerLevel());
  for (const pb::MsgActivityRewardItem& item : info->msgatyrwditem()) {
    if (item.atyrwdtype() == 0 && item.condition1() <= level && !mgr.IsGetRwdId(item.atyrwdid())) return true;
  }
  return false;
}
