/*
 * Shows a fixed set of meal slots, where power can be claimed free during a meal's hours and for
 * diamonds after they have passed. While open, the module listens to PowerMgr and to the clock,
 * and each second event redraws the slots from the sorted meal configs. Widgets send claims for
 * the config they were last refreshed with. Claim answers start the reward display, while the
 * buttons change at the next redraw.
 */
#include "activity/ui/activity_food_ui_module.h"

#include <algorithm>

#include "activity/stamina/power_mgr.h"
#include "config/framework/reward_item.h"
#include "config/tables/power_config.h"
#include "config/tools/msg_cfg_tool.h"
#include "core/services/co_delegator.h"
#include "engine/core/game_object.h"
#include "engine/ui/ui_button.h"
#include "engine/ui/ui_widget.h"
#include "mainui/reward/reward_fly_ui.h"
#include "proto/msg_types.h"
#include "store/currency/currency_mgr.h"
#include "ui/dialog/message_box_ui.h"
#include "ui/dialog/ui_dialog_hooks.h"
#include "ui/dialog/ui_logic_tool_mgr.h"
#include "ui/widgets/widget_tools.h"

namespace {
using widget_tools::Child;
using widget_tools::Control;
using widget_tools::SetActive;
}  // namespace

ActivityFoodWidget::ActivityFoodWidget(engine::GameObject* _parentGO) : parentGO(_parentGO) {
  if (_parentGO == nullptr) return;
  getByDiamondButton = Control<engine::UIButton>(_parentGO, "GetByDiamondButton");
  diamondLabel = Control<engine::UILabel>(_parentGO, "GetByDiamondButton/NumLabel");
  getButton = Control<engine::UIButton>(_parentGO, "GetButton");
  grayButton = Control<engine::UIButton>(_parentGO, "GrayButton");
  gotSprite = Control<engine::UISprite>(_parentGO, "GetOverSprite");
  topSprite = Control<engine::UISprite>(_parentGO, "TopSprite");
  timeLabel = Control<engine::UILabel>(_parentGO, "TimeLabel");
  UILogicToolMgr& tools = UILogicToolMgr::Instance();
  // Both handlers capture this, so the widget must keep its address while the buttons can be
  // clicked; the module holds it through a unique_ptr.
  tools.SetButtonEvent_MsgCallbackResumeNormal(getButton.Get(), [this] { onGetClicked(); }, MSG_POWER_GET_POWER_RES, nullptr);
  tools.SetButtonEvent_MsgCallbackResumeNormal(getByDiamondButton.Get(), [this] { onDiamondClicked(); }, MSG_POWER_GET_POWER_USE_DIAMOND_RES,
                                               nullptr);
}

void ActivityFoodWidget::onGetClicked() {
  // powerCfg is null until the first Refresh. No request goes out then, and the button tool, which
  // was given an answer message to wait for, is told so.
  if (powerCfg == nullptr) {
    UILogicToolMgr::Instance().MarkRequestRefused();
    return;
  }
  PowerMgr::Instance().GetPowerReq(powerCfg->ID);
}

void ActivityFoodWidget::onDiamondClicked() {
  MessageBoxUI* box = MessageBoxUI::Instance();
  if (powerCfg == nullptr || box == nullptr) {
    UILogicToolMgr::Instance().MarkRequestRefused();
    return;
  }
  // Id and cost are copied so the box's callback needs neither this widget nor its config when the
  // player answers.
  const std::uint32_t id = powerCfg->ID;
  const std::uint32_t cost = powerCfg->CostDiamond;
  box->ShowMsgBoxUI(
      eMessageBoxType::eMBT_YesNo, MsgCfgTool::GetMsgCfgFormat("ActivityFoodWidget_0", cost, powerCfg->PowerNumber),
      [id, cost] {
        // The balance is checked at the moment of the yes, because it can change while the box is
        // open.
        if (CurrencyMgr::Instance().GetCurrencyNumber(eCurrencyType::eCT_Diamond) < cost) {
          CoDelegator::DelayFrameAction([] { UIDialogHooks::Instance().ShowHint(MsgCfgTool::GetMsgByMsgId("LackDiamond")); });
          return;
        }
        PowerMgr::Instance().GetPowerByDimaondReq(id);
      },
      nullptr, false);
}

std::string ActivityFoodWidget::getTimeString(bool _isInTime) const {
  if (powerCfg == nullptr) return std::string();
  // Start 9 and end 14 give 9:00-14:00: whole hours, without zero padding. During the window the
  // text is wrapped in a colour tag.
  const std::string hours = std::to_string(powerCfg->StartTime) + ":00-" + std::to_string(powerCfg->EndTime) + ":00";
  return _isInTime ? "[2EF28AFF]" + hours + "[-]" : hours;
}

void ActivityFoodWidget::Refresh(const PowerConfig& _cfg) {
  // Only the address is kept, so the config must outlive its use here by later clicks.
  powerCfg = &_cfg;
  const PowerMgr& mgr = PowerMgr::Instance();
  const bool taken = mgr.IsTimeFreshPowerGet(_cfg.ID);
  const bool inTime = mgr.IsInGetPowerTime(_cfg.ID);
  const bool passed = mgr.IsPassGetPowerTime(_cfg.ID);
  // Before the window the gray button shows, during it the free one, after it the diamond one.
  // Once the meal is taken, the free and diamond buttons both disappear.
  SetActive(getButton, inTime && !taken);
  SetActive(getByDiamondButton, passed && !taken);
  SetActive(grayButton, !inTime && !passed);
  SetActive(gotSprite, taken);
  SetActive(topSprite, !taken);
  widget_tools::SetText(timeLabel, getTimeString(inTime));
  widget_tools::SetText(diamondLabel, std::to_string(_cfg.CostDiamond));
}

ActivityFoodUIModule::ActivityFoodUIModule(engine::GameObject* _parentGO) : IActivityUIModule(_parentGO, eActivityType::eATYT_Food) {
  if (_parentGO == nullptr) return;
  for (std::size_t i = 0; i < kSlotCount; ++i) {
    // Object names count from 1 and the array from 0, so Widget1 fills widgets[0]. A missing
    // object leaves a null entry, which refresh skips.
    engine::GameObject* slot = Child(_parentGO, "Widget" + std::to_string(i + 1));
    if (slot != nullptr) widgets[i] = std::make_unique<ActivityFoodWidget>(slot);
  }
}

ActivityFoodUIModule::~ActivityFoodUIModule() {
  if (PowerMgr::HasInstance()) {
    PowerMgr& mgr = PowerMgr::Instance();
    mgr.OnPowerTimeFreshAction.Remove(this, &ActivityFoodUIModule::onSync);
    mgr.OnGetPowerAction.Remove(this, &ActivityFoodUIModule::onGetPower);
    mgr.OnGetPowerByDiamondAction.Remove(this, &ActivityFoodUIModule::onGetPower);
  }
  // The flag limits this to a module still registered with the clock, as when it is destroyed
  // without OnPreClose.
  if (timeRegistered && TimeMgr::HasInstance()) TimeMgr::Instance().UnRegisterTimeModule(this);
}

void ActivityFoodUIModule::OnPreOpen() {
  IActivityUIModule::OnPreOpen();
  PowerMgr& mgr = PowerMgr::Instance();
  mgr.OnPowerTimeFreshAction.Add(this, &ActivityFoodUIModule::onSync);
  mgr.OnGetPowerAction.Add(this, &ActivityFoodUIModule::onGetPower);
  mgr.OnGetPowerByDiamondAction.Add(this, &ActivityFoodUIModule::onGetPower);
  TimeMgr::Instance().RegisterTimeModule(this);
  timeRegistered = true;
  refresh();
}

void ActivityFoodUIModule::OnPreClose() {
  IActivityUIModule::OnPreClose();
  PowerMgr& mgr = PowerMgr::Instance();
  mgr.OnPowerTimeFreshAction.Remove(this, &ActivityFoodUIModule::onSync);
  mgr.OnGetPowerAction.Remove(this, &ActivityFoodUIModule::onGetPower);
  mgr.OnGetPowerByDiamondAction.Remove(this, &ActivityFoodUIModule::onGetPower);
  if (timeRegistered) TimeMgr::Instance().UnRegisterTimeModule(this);
  timeRegistered = false;
}

void ActivityFoodUIModule::OnTimeEvent(eTimeEventType _eTET) {
  // Meal windows open and end by the clock alone, so the slots are redrawn each second without
  // waiting for a message.
  if (_eTET == eTimeEventType::eTET_Second) refresh();
}

void ActivityFoodUIModule::refresh() {
  const PowerConfigTool::PowerList& meals = PowerConfigTool::GetSortedCfgs();
  // Pairs meals and slots by position up to the shorter list: 4 meals and 3 slots would show the
  // first 3, and slots without a meal are left as they are.
  const std::size_t n = std::min(meals.size(), widgets.size());
  for (std::size_t i = 0; i < n; ++i) {
    if (widgets[i] && meals[i]) widgets[i]->Refresh(*meals[i]);
  }
}

// Serves both the free and the diamond answer. The amount shown is the config's PowerNumber, and
// an unknown id shows nothing.
void ActivityFoodUIModule::onGetPower(std::uint32_t _id) {
  const PowerConfig* meal = PowerConfigMgr::Instance().GetConfig(_id);
  if (meal == nullptr) return;
  if (RewardFlyUI* fly = RewardFlyUI::Instance()) {
    fly->ShowRewardItemList({RewardItem(eRewardItemType::eRTT_Power, 0u, meal->PowerNumber, 0u)}, false);
  }
}

bool ActivityFoodUIModule::IsHaveRedPoint() {
  const PowerMgr& mgr = PowerMgr::Instance();
  for (const auto& meal : PowerConfigTool::GetSortedCfgs()) {
    // Only free claims count; a missed meal that can still be bought with diamonds raises no red
    // point.
    if (meal && mgr.IsInGetPowerTime(meal->ID) && !mgr.IsTimeFreshPowerGet(meal->ID)) return true;
  }
  return false;
}
