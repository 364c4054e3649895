/*
 * Builds the sign-in panel and redraws it from DailySignMgr and the sign-in tables. Opening and
 * every info update go through refresh, which makes the boxes on its first run, then rewrites the
 * count and the bar, refreshes the boxes and rebuilds all day cells. Opening also sends the sign
 * request. A box click sends a claim through the manager, and onGetBoxRes shows that box's rewards
 * when the response arrives. Handlers added on opening are removed on closing and again in the
 * destructor.
 */
#include "activity/ui/activity_daily_sign_ui_module.h"

#include <algorithm>
#include <string>

#include <fmt/format.h>
#include <utility>

#include "activity/manager/daily_sign_mgr.h"
#include "config/tables/activity_reward_config.h"
#include "config/tools/msg_cfg_tool.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/log/log.h"
#include "engine/core/world.h"
#include "engine/render/animator.h"
#include "engine/ui/ui_button.h"
#include "engine/ui/ui_controls.h"
#include "engine/ui/ui_event_receiver.h"
#include "engine/ui/ui_grid.h"
#include "engine/ui/ui_widget.h"
#include "mainui/reward/reward_item_widget.h"
#include "mainui/reward/reward_ports.h"
#include "mainui/reward/reward_ratio_ui.h"
#include "mainui/reward/reward_ui.h"
#include "mainui/unlock/function_token_mgr.h"
#include "proto/msg_types.h"
#include "proto/welfare.pb.h"
#include "ui/dialog/ui_dialog_hooks.h"
#include "ui/dialog/ui_logic_tool_mgr.h"
#include "ui/dialog/ui_tool.h"
#include "ui/widgets/ui_split_progress_bar.h"
#include "ui/widgets/widget_tools.h"

namespace {
using widget_tools::Child;
using widget_tools::Control;
using widget_tools::SetActive;
}  // namespace

// Day cell.

ActivityDailySignGridItem::ActivityDailySignGridItem() = default;
ActivityDailySignGridItem::~ActivityDailySignGridItem() = default;

void ActivityDailySignGridItem::Init(engine::GameObject* _parentGO) {
  IGridItemValue::Init(_parentGO);
  if (_parentGO == nullptr) return;
  signedBgSprite = Control<engine::UISprite>(_parentGO, "SignedBgSprite");
  // The node is named MaskSprite although the field says mark; the path has to match the node.
  markSprite = Control<engine::UISprite>(_parentGO, "MaskSprite");
  dayLabel = Control<engine::UILabel>(_parentGO, "DayLabel");
  rwdItemWidget = std::make_unique<RewardItemWidget>(_parentGO, false);
  itemSprite = Control<engine::UISprite>(_parentGO, "ItemSprite");
  vipSprite = Control<engine::UISprite>(_parentGO, "VipSprite");
  vipInfoLabel = Control<engine::UILabel>(_parentGO, "VipSprite/VipLabel");
  // The cell's own button signs; its press shows the reward.
  rwdItemWidget->SetBtnClick(nullptr);
  bindButtons(_parentGO);
}

void ActivityDailySignGridItem::Refresh(const DailySignConfig& _cfg) {
  // When the reward cannot be shown, the cell is left as it was.
  if (!showReward(_cfg)) return;
  widget_tools::SetText(dayLabel, std::to_string(_cfg.Id));
  const DailySignMgr& mgr = DailySignMgr::Instance();
  const std::uint32_t total = mgr.GetTotalSign();
  // Config ids are day numbers: with 5 signed days, cells 1 to 5 are masked.
  SetActive(markSprite, total >= _cfg.Id);
  // Marks today's cell. With a total of 5, that is cell 5 once today is signed, since the total
  // already includes it, and cell 6 before that.
  SetActive(signedBgSprite, _cfg.Id == (mgr.IsTodaySign() ? total : total + 1));
  if (_cfg.VipDouble != 0) {
    SetActive(vipSprite, true);
    widget_tools::SetText(vipInfoLabel, fmt::format("V{}", _cfg.VipDouble));
  } else {
    // The level label is a child of this sprite and disappears with it, so its old text need not
    // be cleared.
    SetActive(vipSprite, false);
  }
  // The grid sorts by name as text, where "10" would come before "2". Adding 1000 gives names of
  // equal length, so "1002" comes before "1010".
  SetName(std::to_string(_cfg.Id + 1000));
}

// Box.

ActivityDailySignBoxWidget::ActivityDailySignBoxWidget(engine::GameObject* _parentGO, const DailySignBoxConfig* _boxCfg)
    : parentGO(_parentGO), boxCfg(_boxCfg) {
  // A box lacking its node or its config row is left unbound; Refresh and the click and press
  // handlers return early for it.
  if (_parentGO == nullptr || _boxCfg == nullptr) return;
  offSprite = Control<engine::UISprite>(_parentGO, "OffSprite");
  onSprite = Control<engine::UISprite>(_parentGO, "ONSprite");
  lightSprite = Control<engine::UISprite>(_parentGO, "LightSprite");
  // Only the sprite component is turned off; Refresh uses the active flag of its object as the lit
  // state.
  if (engine::UISprite* light = lightSprite.Get()) light->SetEnabled(false);
  numberLabel = Control<engine::UILabel>(_parentGO, "Sign/Label");
  widget_tools::SetText(numberLabel, std::to_string(_boxCfg->SignDay));
  numberLightSprite = Control<engine::UISprite>(_parentGO, "Sign/Sprite");
  // The click locks the button until the box response arrives, so one press cannot become several
  // claims.
  UILogicToolMgr::Instance().SetButtonEvent_MsgCallbackResumeNormal(_parentGO->GetComponent<engine::UIButton>(), [this] { onClick(); },
                                                                    MSG_DAILY_SIGN_GETBOX_RES, nullptr);
  engine::UIEventListener* listener = engine::UIEventListener::Get(_parentGO);
  // The listener belongs to the node and may already carry handlers, so it is emptied before this
  // box adds its own.
  listener->onPress.Clear();
  listener->onPress.Add([this](engine::GameObject*, bool pressed) { onPress(pressed); });
}

ActivityDailySignBoxWidget::~ActivityDailySignBoxWidget() = default;

void ActivityDailySignBoxWidget::Refresh() {
  if (boxCfg == nullptr || parentGO.Get() == nullptr) return;
  const DailySignMgr& mgr = DailySignMgr::Instance();
  const bool opened = mgr.IsGetBox(boxCfg->Id);
  // For a box with SignDay 7, a total of 5 shows it closed and unlit, a total of 7 lights it, and
  // once claimed it shows as opened with the light off.
  const bool openable = !opened && mgr.GetTotalSign() >= boxCfg->SignDay;
  SetActive(lightSprite, openable);
  SetActive(numberLightSprite, openable);
  SetActive(offSprite, opened);
  SetActive(onSprite, !opened);
  engine::UISprite* on = onSprite.Get();
  const bool lit = lightSprite.Get() != nullptr && lightSprite->gameObject()->activeSelf();
  // An empty lightEffectGO also means that no effect has been made yet, so repeated refreshes of a
  // lit box neither stack effects nor restart the shake.
  if (lit && lightEffectGO.Get() == nullptr && on != nullptr) {
    if (engine::GameObject* effect = UILogicToolMgr::Instance().GetUIEffect("UI_BoxTips", "UI_BoxTips")) {
      effect->transform()->SetParent(on->transform(), false);
      lightEffectGO = effect;
    }
    UILogicToolMgr::PlayItemShake(on->gameObject());
  } else if (!lit && lightEffectGO.Get() != nullptr) {
    engine::Destroy(lightEffectGO.Get());
    // Cleared so that the box can get a fresh effect if it lights up again.
    lightEffectGO = nullptr;
    if (on != nullptr) {
      if (auto* shakeAnim = on->GetComponent<engine::Animator>()) shakeAnim->SetEnabled(false);
    }
  }
}

void ActivityDailySignBoxWidget::onClick() {
  if (boxCfg == nullptr) return;
  DailySignMgr& mgr = DailySignMgr::Instance();
  // The hints keep the lock until its time-out.
  if (mgr.IsGetBox(boxCfg->Id)) {
    UIDialogHooks::Instance().ShowHint(MsgCfgTool::GetMsgCfgFormat("ActivityDailySignBoxWidget_0"));
  } else if (mgr.GetTotalSign() >= boxCfg->SignDay) {
    mgr.GetBoxReq(boxCfg->Id);
  } else {
    UIDialogHooks::Instance().ShowHint(MsgCfgTool::GetMsgCfgFormat("ActivityDailySignBoxWidget_1"));
  }
}

void ActivityDailySignBoxWidget::onPress(bool _isPressed) {
  RewardPressUI* tip = RewardPressUI::Instance();
  if (tip == nullptr || boxCfg == nullptr) return;
  // Release is handled before the sprite is looked up, so an open tip can be closed even if the
  // sprite is gone.
  if (!_isPressed) {
    if (tip->IsVisible()) tip->SetVisible(false, false);
    return;
  }
  engine::UISprite* on = onSprite.Get();
  if (on == nullptr) return;
  tip->ShowRewardItem(boxCfg->rwdCfgMgr.GetRewardItemList());
  // The tip is placed from the sprite's position converted to UI root coordinates, together with
  // the sprite's width.
  tip->SetPoition(UITool::GetUIRootPos(on->transform()->position()), static_cast<float>(on->width()));
}

// Panel.

ActivityDailySignUIModule::ActivityDailySignUIModule(engine::GameObject* _parentGO)
    : IActivityUIModule(_parentGO, eActivityType::eATYT_DailySign) {
  if (_parentGO == nullptr) return;
  signNumberLabel = Control<engine::UILabel>(_parentGO, "TopContainer/Label");
  engine::UIGrid* grid = Control<engine::UIGrid>(_parentGO, "DayScrollView/Grid");
  engine::GameObject* cell = Child(_parentGO, "DayScrollView/DaySignWidget");
  if (grid != nullptr && cell != nullptr) {
    // Alphabetic sorting relies on the names the cells give themselves in Refresh. Without a grid
    // the panel still shows its count, bar and boxes.
    dayGrid = std::make_unique<UIGridTemplate<std::uint32_t, ActivityDailySignGridItem>>(grid, cell, engine::UISorting::Alphabetic);
  } else {
    ELOG_WARN("activity: the sign-in panel has no day grid");
  }
}

ActivityDailySignUIModule::~ActivityDailySignUIModule() {
  // Each manager is checked separately, since either may be gone already at teardown.
  if (DailySignMgr::HasInstance()) {
    DailySignMgr::Instance().OnInfoUpdateAction.Remove(this, &ActivityDailySignUIModule::OnInfoUpdateAction);
    DailySignMgr::Instance().OnGetBoxRes.Remove(this, &ActivityDailySignUIModule::onGetBoxRes);
  }
  if (FunctionTokenMgr::HasInstance()) {
    FunctionTokenMgr::Instance().OnSystemFuncOpenAction.Remove(this, &ActivityDailySignUIModule::onSystemFuncOpenAction);
  }
}

void ActivityDailySignUIModule::OnPreOpen() {
  IActivityUIModule::OnPreOpen();
  // Runs before the handlers are added, so the boxes and the bar exist by the time an update
  // arrives.
  refresh(true);
  FunctionTokenMgr::Instance().OnSystemFuncOpenAction.Add(this, &ActivityDailySignUIModule::onSystemFuncOpenAction);
  DailySignMgr& mgr = DailySignMgr::Instance();
  mgr.OnInfoUpdateAction.Add(this, &ActivityDailySignUIModule::OnInfoUpdateAction);
  // Sent once the update handler is in place, so the update that follows the signing redraws the
  // panel.
  mgr.SignReq();
  mgr.OnGetBoxRes.Add(this, &ActivityDailySignUIModule::onGetBoxRes);
}

void ActivityDailySignUIModule::OnPreClose() {
  IActivityUIModule::OnPreClose();
  FunctionTokenMgr::Instance().OnSystemFuncOpenAction.Remove(this, &ActivityDailySignUIModule::onSystemFuncOpenAction);
  DailySignMgr& mgr = DailySignMgr::Instance();
  mgr.OnInfoUpdateAction.Remove(this, &ActivityDailySignUIModule::OnInfoUpdateAction);
  mgr.OnGetBoxRes.Remove(this, &ActivityDailySignUIModule::onGetBoxRes);
}

// Only today's signing counts; a box waiting to be opened raises no red point.
bool ActivityDailySignUIModule::IsHaveRedPoint() { return !DailySignMgr::Instance().IsTodaySign(); }

void ActivityDailySignUIModule::refresh(bool _isReposition) {
  engine::GameObject* root = parentGO.Get();
  if (root == nullptr) return;
  // Boxes and bar are made once and kept, while the day cells below are remade on each call.
  if (!hasInitBox) {
    hasInitBox = true;
    splitProgressBar = std::make_unique<UISplitProgressBar>(Control<engine::UIProgressBar>(root, "TopContainer/NewProgressBar"));
    std::vector<std::pair<std::uint32_t, float>> breakpoints;
    for (std::uint32_t id = 1; id <= kBoxRatios.size(); ++id) {
      const DailySignBoxConfig* box = DailySignBoxConfigMgr::Instance().GetConfig(id);
      boxWidgets.push_back(std::make_unique<ActivityDailySignBoxWidget>(Child(root, "TopContainer/Button" + std::to_string(id)), box));
      // Pins the box's SignDay to its fixed fraction of the bar. Ids start at 1 and ratios at
      // index 0, so box 2 uses 0.608. The stretches between boxes differ in length (0.259, 0.349
      // and 0.392), so a plain total divided by maximum would miss the boxes. A box without a
      // config row keeps its widget but adds no breakpoint.
      if (box != nullptr) breakpoints.emplace_back(box->SignDay, kBoxRatios[id - 1]);
    }
    splitProgressBar->SetPeriodRatio(breakpoints);
  }
  const DailySignMgr& mgr = DailySignMgr::Instance();
  widget_tools::SetText(signNumberLabel, MsgCfgTool::GetMsgCfgFormat("ActivityDailySignUIModule_0", mgr.GetTotalSign()));
  splitProgressBar->SetValue(mgr.GetTotalSign());
  for (const auto& box : boxWidgets) box->Refresh();
  if (!dayGrid) return;
  // All cells are dropped and rebuilt, so a cell pointer taken from the grid must not be kept
  // across a refresh.
  dayGrid->RemoveAll();
  for (const auto& [id, row] : DailySignConfigMgr::Instance().config) {
    // Ownership passes to the grid, so the cell is filled through the pointer Add returns, which
    // may be null.
    if (ActivityDailySignGridItem* cell = dayGrid->Add(id, std::make_unique<ActivityDailySignGridItem>())) cell->Refresh(*row);
  }
  // Comes after the loop because the cells get their sorting names in Refresh.
  dayGrid->RePositionNow();
  // Only opening scrolls the list to its start; an update while the panel is open leaves the
  // player's scroll position alone.
  if (_isReposition) dayGrid->SpringBegin({0.0f, -57.0f, 0.0f}, 50.0f);
}

void ActivityDailySignUIModule::onGetBoxRes(const pb::MsgDailySignGetBoxRes& _res) {
  const DailySignBoxConfig* box = DailySignBoxConfigMgr::Instance().GetConfig(_res.cfgid());
  // The rewards shown come from the local box table by the id in the response; an unknown id shows
  // nothing.
  if (box == nullptr) return;
  if (RewardUI* ui = RewardUI::Instance()) ui->ShowRewardUI(box->rwdCfgMgr.GetRewardItemList(), false, nullptr);
}
