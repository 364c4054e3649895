#include "activity/ui/daily_sign_day_grid_item.h"

#include <string>
#include <vector>

#include "activity/manager/daily_sign_mgr.h"
#include "config/tables/activity_reward_config.h"
#include "config/tools/msg_cfg_tool.h"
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
#include "ui/widgets/widget_tools.h"

DailySignDayGridItem::DailySignDayGridItem() = default;
DailySignDayGridItem::~DailySignDayGridItem() = default;

void DailySignDayGridItem::Init(engine::GameObject* _parentGO) {
  using widget_tools::Child;
  using widget_tools::Control;
  IGridItemValue::Init(_parentGO);
  if (_parentGO == nullptr) return;
  bgSprite = Control<engine::UISprite>(_parentGO, "BgSprite");
  markSprite = Control<engine::UISprite>(_parentGO, "MaskSprite");
  dayLabel = Control<engine::UILabel>(_parentGO, "DayLabel");
  if (engine::GameObject* icon = Child(_parentGO, "RwdItemWidget")) {
    rwdItemWidget = std::make_unique<RewardItemWidget>(icon, false);
    rwdItemWidget->SetItemPressAction([this] { onPress(true); });
    rwdItemWidget->SetItemReleaseAction([this] { onPress(false); });
  }
  itemSprite = Control<engine::UISprite>(_parentGO, "RwdItemWidget/ItemSprite");
  vipSprite = Control<engine::UISprite>(_parentGO, "VipSprite");
  vipInfoLabel = Control<engine::UILabel>(_parentGO, "VipSprite/NewLabel");
  UILogicToolMgr::Instance().SetButtonEvent_MsgCallbackResumeNormal(_parentGO->GetComponent<engine::UIButton>(), [this] { onClick(); },
                                                                    MSG_DAILY_SIGN_SIGN_RES, nullptr);
}

void DailySignDayGridItem::Refresh(const DailySignConfig& _cfg) {
  dailySignCfg = &_cfg;
  const std::vector<RewardItem> rewards = _cfg.rwdCfgMgr.GetRewardItemList();
  if (rewards.size() != 1) {
    ELOG_WARN("activity: sign-in day {} has {} rewards, one expected; its cell stays as the template made it", _cfg.Id, rewards.size());
    return;
  }
  rewardItem = rewards.front();
  if (rwdItemWidget) rwdItemWidget->ShowRewardItem(*rewardItem);
  if (engine::UISprite* sprite = itemSprite.Get()) sprite->transform()->SetLocalScale({0.8f, 0.8f, 0.8f});
  widget_tools::SetText(dayLabel, MsgCfgTool::GetMsgCfgFormat("DailySignUI_Day", _cfg.Id));
  const DailySignMgr& mgr = DailySignMgr::Instance();
  const std::uint32_t total = mgr.GetTotalSign();
  widget_tools::SetActive(markSprite, total >= _cfg.Id);
  if (engine::UISprite* bg = bgSprite.Get()) {
    bg->spriteName = _cfg.Id == (mgr.IsTodaySign() ? total : total + 1) ? "DailySign_Bg8" : "DailySign_Bg7";
  }
  widget_tools::SetActive(vipSprite, _cfg.VipDouble != 0);
  if (_cfg.VipDouble != 0) widget_tools::SetText(vipInfoLabel, MsgCfgTool::GetMsgCfgFormat("DailySignDayGridItem_0", _cfg.VipDouble));
  SetName(std::to_string(_cfg.Id + 1000));
}

void DailySignDayGridItem::Clear() {
  IGridItemValue::Clear();
  dailySignCfg = nullptr;
  rewardItem.reset();
}

void DailySignDayGridItem::onClick() {
  DailySignMgr& mgr = DailySignMgr::Instance();
  if (dailySignCfg == nullptr || mgr.IsTodaySign() || dailySignCfg->Id != mgr.GetTotalSign() + 1) {
    UILogicToolMgr::Instance().MarkRequestRefused();
    return;
  }
  mgr.SignReq();
}

void DailySignDayGridItem::onPress(bool _isPressed) {
  RewardPorts& ports = RewardPorts::Instance();
  if (!_isPressed) {
    if (ports.hideItemPress) ports.hideItemPress();
    return;
  }
  engine::GameObject* go = parentGO.Get();
  if (!rewardItem || go == nullptr || !ports.showItemPress) return;
  const auto* sprite = go->GetComponent<engine::UISprite>();
  ports.showItemPress(*rewardItem, UITool::GetUIRootPos(go->transform()->position()), sprite != nullptr ? sprite->width() : 0);
}
