/*
 * Binds a sign-in day cell's button and icon press, keeps the day's config and single reward, and
 * turns an allowed click into a sign request. The derived look fills the widget references first,
 * then calls bindButtons, and later showReward on each refresh. The click and press handlers read
 * what showReward kept, so before it runs a click is refused and a press shows no tip.
 */
#include "activity/ui/daily_sign_cell.h"

#include <vector>

#include "activity/manager/daily_sign_mgr.h"
#include "config/tables/activity_reward_config.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/log/log.h"
#include "engine/ui/ui_button.h"
#include "engine/ui/ui_widget.h"
#include "mainui/reward/reward_item_widget.h"
#include "mainui/reward/reward_ports.h"
#include "proto/msg_types.h"
#include "ui/dialog/ui_logic_tool_mgr.h"
#include "ui/dialog/ui_tool.h"

DailySignCell::DailySignCell() = default;
DailySignCell::~DailySignCell() = default;

void DailySignCell::bindButtons(engine::GameObject* _parentGO) {
  UILogicToolMgr::Instance().SetButtonEvent_MsgCallbackResumeNormal(_parentGO->GetComponent<engine::UIButton>(), [this] { onClick(); },
                                                                    MSG_DAILY_SIGN_SIGN_RES, nullptr);
  if (!rwdItemWidget) return;
  rwdItemWidget->SetItemPressAction([this] { onPress(true); });
  rwdItemWidget->SetItemReleaseAction([this] { onPress(false); });
}

bool DailySignCell::showReward(const DailySignConfig& _cfg) {
  // The config is borrowed, not copied, so it must stay alive until the next refresh or Clear. It
  // is kept before the count check, so a day with a wrong reward count can still be signed.
  dailySignCfg = &_cfg;
  const std::vector<RewardItem> rewards = _cfg.rwdCfgMgr.GetRewardItemList();
  if (rewards.size() != 1) {
    ELOG_WARN("activity: sign-in day {} has {} rewards, one expected; its cell stays as the template made it", _cfg.Id, rewards.size());
    return false;
  }
  rewardItem = rewards.front();
  if (rwdItemWidget) rwdItemWidget->ShowRewardItem(*rewardItem);
  if (engine::UISprite* sprite = itemSprite.Get()) sprite->transform()->SetLocalScale({0.8f, 0.8f, 0.8f});
  return true;
}

void DailySignCell::Clear() {
  IGridItemValue::Clear();
  dailySignCfg = nullptr;
  rewardItem.reset();
}

void DailySignCell::onClick() {
  DailySignMgr& mgr = DailySignMgr::Instance();
  // With 4 days signed and today still open only the cell with Id 5 passes; Ids 4 and 6 are
  // refused.
  if (dailySignCfg == nullptr || mgr.IsTodaySign() || dailySignCfg->Id != mgr.GetTotalSign() + 1) {
    UILogicToolMgr::Instance().MarkRequestRefused();
    return;
  }
  mgr.SignReq();
}

void DailySignCell::onPress(bool _isPressed) {
  RewardPorts& ports = RewardPorts::Instance();
  // A release hides the tip before any state is looked at, so a cell cleared while it was held
  // down still closes it.
  if (!_isPressed) {
    if (ports.hideItemPress) ports.hideItemPress();
    return;
  }
  engine::GameObject* go = parentGO.Get();
  if (!rewardItem || go == nullptr || !ports.showItemPress) return;
  const auto* sprite = go->GetComponent<engine::UISprite>();
  ports.showItemPress(*rewardItem, UITool::GetUIRootPos(go->transform()->position()), sprite != nullptr ? sprite->width() : 0);
}
