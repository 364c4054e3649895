/*
 * Finds the cell's children by name in Init and fills them in Refresh from one day's config and
 * the sign count held by the manager. Init has to come first, because Refresh writes through the
 * references it stores. A day without exactly one reward ends Refresh early, leaving label, mask,
 * background and name untouched.
 */
#include "activity/ui/daily_sign_day_grid_item.h"

#include <string>

#include "activity/manager/daily_sign_mgr.h"
#include "config/tables/activity_reward_config.h"
#include "config/tools/msg_cfg_tool.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/ui/ui_widget.h"
#include "mainui/reward/reward_item_widget.h"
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
  // The icon widget must exist before bindButtons, which attaches the press actions only when it
  // is set.
  if (engine::GameObject* icon = Child(_parentGO, "RwdItemWidget")) {
    rwdItemWidget = std::make_unique<RewardItemWidget>(icon, false);
  }
  itemSprite = Control<engine::UISprite>(_parentGO, "RwdItemWidget/ItemSprite");
  vipSprite = Control<engine::UISprite>(_parentGO, "VipSprite");
  vipInfoLabel = Control<engine::UILabel>(_parentGO, "VipSprite/NewLabel");
  bindButtons(_parentGO);
}

void DailySignDayGridItem::Refresh(const DailySignConfig& _cfg) {
  if (!showReward(_cfg)) return;
  widget_tools::SetText(dayLabel, MsgCfgTool::GetMsgCfgFormat("DailySignUI_Day", _cfg.Id));
  const DailySignMgr& mgr = DailySignMgr::Instance();
  const std::uint32_t total = mgr.GetTotalSign();
  widget_tools::SetActive(markSprite, total >= _cfg.Id);
  if (engine::UISprite* bg = bgSprite.Get()) {
    // The count grows when today is signed, so today's cell is found two ways: with 4 signed it is
    // day 5 before signing (4 + 1) and still day 5 afterwards (total 5).
    bg->spriteName = _cfg.Id == (mgr.IsTodaySign() ? total : total + 1) ? "DailySign_Bg8" : "DailySign_Bg7";
  }
  widget_tools::SetActive(vipSprite, _cfg.VipDouble != 0);
  if (_cfg.VipDouble != 0) widget_tools::SetText(vipInfoLabel, MsgCfgTool::GetMsgCfgFormat("DailySignDayGridItem_0", _cfg.VipDouble));
  // The offset keeps names at four digits, so 1002 sorts before 1010 as text, where "10" would
  // come before "2".
  SetName(std::to_string(_cfg.Id + 1000));
}
