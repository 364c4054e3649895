/*
 * Builds and fills a scrolling list of reward rows for one activity. The panel's Refresh walks the
 * activity's reward items and reuses or adds a row by reward id; the row looks its item up again
 * and picks one of three button states. Panel and rows share one rules object, owned by the panel
 * and held by reference in the rows, so a row must not outlive its panel. A get click leaves
 * through rules.claim, and OnClaimAnswer shows the rewards once the answer is in.
 */
#include "activity/ui/activity_threshold_ui_module.h"

#include <string>
#include <vector>

#include "activity/manager/activity_info_mgr.h"
#include "activity/manager/activity_tool.h"
#include "activity/ui/activity_ui.h"
#include "config/tools/msg_cfg_tool.h"
#include "engine/core/game_object.h"
#include "engine/log/log.h"
#include "engine/ui/ui_button.h"
#include "engine/ui/ui_grid.h"
#include "engine/ui/ui_widget.h"
#include "mainui/reward/reward_fly_ui.h"
#include "mainui/reward/reward_item_widget.h"
#include "mainui/reward/reward_tool.h"
#include "proto/activity.pb.h"
#include "store/vip/vip_buy_ui_tool.h"
#include "ui/dialog/ui_logic_tool_mgr.h"
#include "ui/widgets/widget_tools.h"

namespace {
using widget_tools::Child;
using widget_tools::Control;
using widget_tools::SetActive;
}  // namespace

ActivityThresholdWidget::ActivityThresholdWidget(const ActivityThresholdRules& _rules) : rules(_rules) {}
ActivityThresholdWidget::~ActivityThresholdWidget() = default;

void ActivityThresholdWidget::Init(engine::GameObject* _parentGO) {
  IGridItemValue::Init(_parentGO);
  if (_parentGO == nullptr) return;
  thresholdLabel = Control<engine::UILabel>(_parentGO, "TitleLabel/ValueLabel");
  // Children are numbered from 1: index 0 takes RwdItemButton1 and index 3 takes RwdItemButton4. A
  // missing child leaves a null slot, which RefreshUI skips.
  for (std::size_t i = 0; i < kRewardCount; ++i) {
    if (engine::GameObject* icon = Child(_parentGO, "RwdItemContainer/RwdItemButton" + std::to_string(i + 1))) {
      rwdItemWigetList[i] = std::make_unique<RewardItemWidget>(icon, false);
    }
  }
  goButton = Control<engine::UIButton>(_parentGO, "ButtonContainer/GoButton");
  getButton = Control<engine::UIButton>(_parentGO, "ButtonContainer/GetButton");
  getRwdSprite = Control<engine::UISprite>(_parentGO, "ButtonContainer/GetRwdSprite");
  UILogicToolMgr& tool = UILogicToolMgr::Instance();
  tool.SetButtonEvent_MsgCallbackResumeNormal(getButton.Get(), [this] { onGetClicked(); }, rules.answerType, nullptr);
  tool.SetButtonEvent(goButton.Get(), [this] { onGoClicked(); });
}

void ActivityThresholdWidget::onGetClicked() {
  // Nothing goes out for a row claimed or out of reach since the last refresh; the button waits
  // for the answer's message like after a sent claim.
  // Looked up again: a new activity list may have replaced the refresh's entry.
  const pb::MsgActivityRewardItem* item =
      atyRwdId ? ActivityInfoMgr::Instance().GetAtyMsgRwdItem(static_cast<std::uint32_t>(rules.type), 0, *atyRwdId) : nullptr;
  // Before the first successful refresh the item is null and nothing is sent. A total equal to the
  // threshold passes, the same test by which RefreshUI shows this button.
  if (item == nullptr || rules.isClaimed(item->atyrwdid()) || item->condition1() > rules.total()) return;
  rules.claim(item->atyrwdid());
}

void ActivityThresholdWidget::onGoClicked() {
  if (ActivityUI* ui = ActivityUI::Instance()) ui->SetVisible(false, false);
  VipBuyUITool::ShowCharge();
}

void ActivityThresholdWidget::RefreshUI(std::uint32_t _id) {
  const pb::MsgActivityRewardItem* item = ActivityInfoMgr::Instance().GetAtyMsgRwdItem(static_cast<std::uint32_t>(rules.type), 0, _id);
  // An unknown id returns before atyRwdId changes, so the row keeps its former id, text and
  // buttons.
  if (item == nullptr) return;
  atyRwdId = _id;
  // The scale reaches only the text: with a scale of 10, a condition1 of 6 is shown as 60 but
  // still compared with the total as 6.
  widget_tools::SetText(thresholdLabel, MsgCfgTool::GetMsgCfgFormat("ActivityChargeUIModule_0", item->condition1() * rules.thresholdScale));
  std::vector<RewardItemWidget*> icons;
  // The row is reused across refreshes, so its icons start cleared and hidden. Null slots are left
  // out of the list handed to RewardTool.
  for (const auto& icon : rwdItemWigetList) {
    if (icon) {
      icon->Clear();
      icon->SetVisible(false);
      icons.push_back(icon.get());
    }
  }
  RewardTool::SetRwdItemWidgetList(icons, ActivityTool::GetAtyRwdThingList(item));
  SetActive(goButton, false);
  SetActive(getButton, false);
  SetActive(getRwdSprite, false);
  // One state is switched on after all three were switched off. An id of 7 is named 3007 when
  // claimed, 1007 when claimable and 2007 below the threshold. The three groups stay apart in the
  // text order for ids below 1000.
  if (rules.isClaimed(_id)) {
    SetActive(getRwdSprite, true);
    SetName(std::to_string(_id + 3000));
  } else if (item->condition1() <= rules.total()) {
    SetActive(getButton, true);
    SetName(std::to_string(_id + 1000));
  } else {
    SetActive(goButton, true);
    SetName(std::to_string(_id + 2000));
  }
}

// The base class is built first and reads _rules.type before the rules are moved into the member.
ActivityThresholdUIModule::ActivityThresholdUIModule(engine::GameObject* _parentGO, ActivityThresholdRules _rules)
    : IActivityUIModule(_parentGO, _rules.type), rules(std::move(_rules)) {
  if (_parentGO == nullptr) return;
  headerLabel = Control<engine::UILabel>(_parentGO, rules.headerPath);
  engine::UIGrid* grid = Control<engine::UIGrid>(_parentGO, "ScrollView/Grid");
  engine::GameObject* row = Child(_parentGO, rules.rowPath);
  // If either is missing, widgetGrid stays null and Refresh stops after the header text.
  if (grid != nullptr && row != nullptr) {
    widgetGrid = std::make_unique<UIGridTemplate<std::uint32_t, ActivityThresholdWidget>>(grid, row, engine::UISorting::Alphabetic);
  } else {
    ELOG_WARN("activity: the panel of type {} has no row grid", static_cast<int>(rules.type));
  }
}

ActivityThresholdUIModule::~ActivityThresholdUIModule() = default;

void ActivityThresholdUIModule::Refresh() {
  IActivityUIModule::Refresh();
  widget_tools::SetText(headerLabel, rules.header());
  if (!widgetGrid) return;
  const pb::MsgActivityInfo* info = ActivityInfoMgr::Instance().GetMsgActivityInfo(static_cast<std::uint32_t>(rules.type));
  if (info != nullptr) {
    for (const pb::MsgActivityRewardItem& item : info->msgatyrwditem()) {
      // The lookups in RefreshUI and OnClaimAnswer pass the same reward type 0, so an item of
      // another type must not get a row here.
      if (item.atyrwdtype() != 0) continue;
      ActivityThresholdWidget* widget = widgetGrid->GetValue(item.atyrwdid());
      if (widget == nullptr) widget = widgetGrid->Add(item.atyrwdid(), std::make_unique<ActivityThresholdWidget>(rules));
      if (widget != nullptr) widget->RefreshUI(item.atyrwdid());
    }
  }
  // The layout comes after the loop because RefreshUI renames the rows and the grid sorts by name.
  widgetGrid->RePositionNow();
  widgetGrid->SpringBegin({30.0f, -140.0f, 0.0f}, 50.0f);
}

void ActivityThresholdUIModule::OnClaimAnswer(std::uint32_t _cfgId) {
  const pb::MsgActivityRewardItem* item = ActivityInfoMgr::Instance().GetAtyMsgRwdItem(static_cast<std::uint32_t>(rules.type), 0, _cfgId);
  if (item == nullptr) return;
  if (RewardFlyUI* fly = RewardFlyUI::Instance()) fly->ShowRewardItemList(ActivityTool::GetAtyRwdThingList(item), false);
}

// Uses the same test as a row's claimable state, but only while the activity is open. With a total
// of 10 and thresholds 6 and 30, the answer is true until the row for 6 is claimed; 30 is out of
// reach.
bool ActivityThresholdUIModule::IsHaveRedPoint() {
  const pb::MsgActivityInfo* info = ActivityInfoMgr::Instance().GetMsgActivityInfo(static_cast<std::uint32_t>(rules.type));
  if (info == nullptr || !info->isopen()) return false;
  const float total = rules.total();
  for (const pb::MsgActivityRewardItem& item : info->msgatyrwditem()) {
    if (item.atyrwdtype() == 0 && item.condition1() <= total && !rules.isClaimed(item.atyrwdid())) return true;
  }
  return false;
}
