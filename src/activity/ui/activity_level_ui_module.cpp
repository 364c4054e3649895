/*
 * Fills a sorted grid with one widget per level reward row and sends claims to LevelRewardMgr. The
 * module's Refresh adds missing widgets by config id and redraws them all; each widget works out
 * its state and encodes it in its object name, which the grid then sorts by. A claim leaves
 * through the widget's button and returns through the manager's actions to the module, which
 * refreshes the whole list.
 */
#include "activity/ui/activity_level_ui_module.h"

#include <string>
#include <vector>

#include "activity/manager/activity_info_mgr.h"
#include "activity/manager/level_reward_mgr.h"
#include "config/tables/activity_reward_config.h"
#include "engine/core/game_object.h"
#include "engine/log/log.h"
#include "engine/ui/ui_button.h"
#include "engine/ui/ui_grid.h"
#include "engine/ui/ui_widget.h"
#include "mainui/reward/reward_fly_ui.h"
#include "mainui/reward/reward_item_widget.h"
#include "mainui/reward/reward_tool.h"
#include "net/values/misc_mgr.h"
#include "proto/level_reward.pb.h"
#include "proto/msg_types.h"
#include "ui/dialog/ui_logic_tool_mgr.h"
#include "ui/widgets/widget_tools.h"
#include "world/player/player_mgr.h"

namespace {
using widget_tools::Child;
using widget_tools::Control;
using widget_tools::SetActive;

// A level below zero counts as 0; cast directly, -1 would turn into 4294967295 and make every row
// look reached.
std::uint32_t PlayerLevel() {
  const std::int32_t level = PlayerMgr::Instance().GetLevel();
  return level > 0 ? static_cast<std::uint32_t>(level) : 0u;
}
}  // namespace

ActivityLevelUIWidget::ActivityLevelUIWidget() = default;
ActivityLevelUIWidget::~ActivityLevelUIWidget() = default;

// Children are looked up by a number starting at 1, so index 0 binds RwdItemButton1. An icon that
// is not found leaves its slot null, and Refresh skips it.
void ActivityLevelUIWidget::Init(engine::GameObject* _parentGO) {
  IGridItemValue::Init(_parentGO);
  if (_parentGO == nullptr) return;
  for (std::size_t i = 0; i < kRewardCount; ++i) {
    if (engine::GameObject* icon = Child(_parentGO, "RwdItemContainer/RwdItemButton" + std::to_string(i + 1))) {
      rwdWidgetList[i] = std::make_unique<RewardItemWidget>(icon, false);
    }
  }
  levelLabel = Control<engine::UILabel>(_parentGO, "LvTitleContainer/LvLabel");
  getRwdButton = Control<engine::UIButton>(_parentGO, "ButtonContainer/GetButton");
  getRwdSprite = Control<engine::UISprite>(_parentGO, "ButtonContainer/GetRwdSprite");
  noFinishLabel = Control<engine::UILabel>(_parentGO, "ButtonContainer/NoFinishedLabel");
  // The click is tied to the claim's reply message, which is why onGetClicked has to report the
  // clicks that send nothing.
  UILogicToolMgr::Instance().SetButtonEvent_MsgCallbackResumeNormal(getRwdButton.Get(), [this] { onGetClicked(); },
                                                                    MSG_LEVEL_REWARD_GETREWARD_RES, nullptr);
}

// Repeats the checks that decide the button's visibility, because the level or claimed state may
// differ from what was last drawn. A refused click calls MarkRequestRefused, since no reply will
// follow it.
void ActivityLevelUIWidget::onGetClicked() {
  LevelRewardMgr& mgr = LevelRewardMgr::Instance();
  if (levelRwdCfg == nullptr || mgr.IsGetRwd(levelRwdCfg->Id) || PlayerLevel() < levelRwdCfg->Level) {
    UILogicToolMgr::Instance().MarkRequestRefused();
    return;
  }
  mgr.GetRewardReq(levelRwdCfg->Id);
}

// Redraws the row for one config id. An unknown id returns before anything is touched, so the
// widget keeps its former row and look.
void ActivityLevelUIWidget::Refresh(std::uint32_t _id) {
  const LevelRewardConfig* row = LevelRewardConfigMgr::Instance().GetConfig(_id);
  if (row == nullptr) return;
  levelRwdCfg = row;
  std::vector<RewardItemWidget*> icons;
  for (const auto& icon : rwdWidgetList) {
    if (icon) {
      // Hidden before the new list is applied, so that an icon beyond the end of a shorter reward
      // list does not keep an earlier reward on display.
      icon->SetVisible(false);
      icons.push_back(icon.get());
    }
  }
  RewardTool::SetRwdItemWidgetList(icons, row->GetRewardItemList(MiscMgr::Instance().GetFirstPetCfgId()));
  widget_tools::SetText(levelLabel, std::to_string(row->Level));
  // All three state controls go off first, and one branch below turns one back on, so a reused
  // widget cannot show two states together.
  SetActive(getRwdButton, false);
  SetActive(noFinishLabel, false);
  SetActive(getRwdSprite, false);
  const std::uint32_t level = PlayerLevel();
  // The name carries the sort key: 1000 plus the id for claimable, 2000 for unreached, 3000 for
  // claimed. Id 7 becomes 1007, 2007 or 3007, so the groups sort in that order and by id within a
  // group. The comparison is alphabetic, so this holds while ids stay below 1000. Claimed is
  // tested first, so a claimed row stays claimed whatever the level.
  if (LevelRewardMgr::Instance().IsGetRwd(row->Id)) {
    SetName(std::to_string(row->Id + 3000));
    SetActive(getRwdSprite, true);
  } else if (level < row->Level) {
    SetName(std::to_string(row->Id + 2000));
    SetActive(noFinishLabel, true);
    widget_tools::SetText(noFinishLabel, std::to_string(level) + "/" + std::to_string(row->Level));
  } else {
    SetActive(getRwdButton, true);
    SetName(std::to_string(row->Id + 1000));
  }
}

ActivityLevelUIModule::ActivityLevelUIModule(engine::GameObject* _parentGO) : IActivityUIModule(_parentGO, eActivityType::eATT_Level) {
  if (_parentGO == nullptr) return;
  engine::UIGrid* grid = Control<engine::UIGrid>(_parentGO, "ScrollView/Grid");
  engine::GameObject* row = Child(_parentGO, "ScrollView/LevelWidget");
  if (grid != nullptr && row != nullptr) {
    levelWidgetGrid = std::make_unique<UIGridTemplate<std::uint32_t, ActivityLevelUIWidget>>(grid, row, engine::UISorting::Alphabetic);
  } else {
    ELOG_WARN("activity: the level panel has no row grid");
  }
}

// Removes both callbacks in case the panel dies while still open; the HasInstance test avoids
// touching a manager already torn down.
ActivityLevelUIModule::~ActivityLevelUIModule() {
  if (LevelRewardMgr::HasInstance()) {
    LevelRewardMgr::Instance().OnInfoUpdateAction.Remove(this, &ActivityLevelUIModule::OnInfoUpdateAction);
    LevelRewardMgr::Instance().OnRewardResAction.Remove(this, &ActivityLevelUIModule::OnRewardResAction);
  }
}

// The list is filled before the scroll position is set, so SpringBegin works on a grid that
// already has its rows.
void ActivityLevelUIModule::OnPreOpen() {
  IActivityUIModule::OnPreOpen();
  Refresh();
  if (levelWidgetGrid) levelWidgetGrid->SpringBegin({0.0f, -180.0f, 0.0f}, 50.0f);
  LevelRewardMgr& mgr = LevelRewardMgr::Instance();
  mgr.OnInfoUpdateAction.Add(this, &ActivityLevelUIModule::OnInfoUpdateAction);
  mgr.OnRewardResAction.Add(this, &ActivityLevelUIModule::OnRewardResAction);
}

void ActivityLevelUIModule::OnPreClose() {
  IActivityUIModule::OnPreClose();
  LevelRewardMgr& mgr = LevelRewardMgr::Instance();
  mgr.OnInfoUpdateAction.Remove(this, &ActivityLevelUIModule::OnInfoUpdateAction);
  mgr.OnRewardResAction.Remove(this, &ActivityLevelUIModule::OnRewardResAction);
}

// Widgets are keyed by config id, so the first pass creates them and later passes redraw the same
// ones. Repositioning comes after the loop because each widget's Refresh may change the name it is
// sorted by.
void ActivityLevelUIModule::Refresh() {
  IActivityUIModule::Refresh();
  if (!levelWidgetGrid) return;
  for (const auto& [id, row] : LevelRewardConfigMgr::Instance().config) {
    ActivityLevelUIWidget* widget = levelWidgetGrid->GetValue(id);
    if (widget == nullptr) widget = levelWidgetGrid->Add(id, std::make_unique<ActivityLevelUIWidget>());
    if (widget != nullptr) widget->Refresh(id);
  }
  levelWidgetGrid->RePositionNow();
}

// Redraws first, so the claimed row has moved before the rewards are shown. The reward list is
// built with the first pet's id, as in the row itself, so both show the same items.
void ActivityLevelUIModule::OnRewardResAction(const pb::MsgLevelRewardGetRewardRes& _res) {
  Refresh();
  const LevelRewardConfig* row = LevelRewardConfigMgr::Instance().GetConfig(_res.cfgid());
  if (row == nullptr) return;
  if (RewardFlyUI* fly = RewardFlyUI::Instance()) fly->ShowRewardItemList(row->GetRewardItemList(MiscMgr::Instance().GetFirstPetCfgId()), false);
}

// Needs the activity to be listed and open, then looks for one reached and unclaimed row. It reads
// config and managers, not widgets, so it does not depend on the grid having been filled.
bool ActivityLevelUIModule::IsHaveRedPoint() {
  const pb::MsgActivityInfo* info = ActivityInfoMgr::Instance().GetMsgActivityInfo(static_cast<std::uint32_t>(eActivityType::eATT_Level));
  if (info == nullptr || !info->isopen()) return false;
  const std::uint32_t level = PlayerLevel();
  const LevelRewardMgr& mgr = LevelRewardMgr::Instance();
  for (const auto& [id, row] : LevelRewardConfigMgr::Instance().config) {
    if (row->Level <= level && !mgr.IsGetRwd(row->Id)) return true;
  }
  return false;
}
