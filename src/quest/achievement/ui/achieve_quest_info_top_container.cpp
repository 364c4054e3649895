/*
 * Draws the points bar from AchievementMgr's state and claims its boxes. Refresh asks ChooseBox
 * for the box to show, keeps it in curBoxCfg and derives the bar, sprites, shake and preview from
 * it. The claim button works on that same box, so it does nothing until a Refresh has found one.
 * Between OnPreOpen and OnPreClose a box sync redraws the bar, while a claim answer opens the
 * reward screen.
 */
#include "quest/achievement/ui/achieve_quest_info_top_container.h"

#include <algorithm>
#include <string>

#include "config/framework/reward_item.h"
#include "config/tables/achievement_config.h"
#include "config/tools/msg_cfg_tool.h"
#include "core/util/engine_extends.h"
#include "engine/core/game_object.h"
#include "engine/render/animator.h"
#include "engine/ui/ui_controls.h"
#include "engine/ui/ui_widget.h"
#include "mainui/reward/reward_item_widget.h"
#include "mainui/reward/reward_ui.h"
#include "proto/achievement.pb.h"
#include "proto/msg_types.h"
#include "quest/achievement/achievement_mgr.h"
#include "ui/dialog/ui_dialog_hooks.h"
#include "ui/dialog/ui_logic_tool_mgr.h"
#include "ui/ui_mgr.h"
#include "ui/widgets/widget_tools.h"

using widget_tools::Child;
using widget_tools::SetActive;

namespace {

// Text that has not changed is not set again, since Refresh runs on each sync.
void AchieveBarText(engine::UILabel* _label, const std::string& _text) {
  if (_label != nullptr && _label->text() != _text) _label->SetText(_text);
}

// The button stays locked after a hint too, until an answer or its time-out.
void BarHint(const std::string& _key) { UIDialogHooks::Instance().ShowHint(MsgCfgTool::GetMsgCfgFormat(_key)); }

}  // namespace

// Without a root the references stay empty and no button is wired; OnPreOpen and Refresh test the
// root and return.
AchieveQuestInfoTopContainer::AchieveQuestInfoTopContainer(engine::GameObject* _root) : root(_root) {
  if (_root == nullptr) return;
  pointLabel = EngineExtends::GetChildControl<engine::UILabel>(_root, "LeftSprite/NewLabel");
  progressBar = EngineExtends::GetChildControl<engine::UIProgressBar>(_root, "NewProgressBar");
  progressLabel = EngineExtends::GetChildControl<engine::UILabel>(_root, "Label");
  previewBg = EngineExtends::GetChildControl<engine::UISprite>(_root, "RightBgSprite");
  // The child names count from 1, so index 0 holds RwdItemWidget1.
  for (std::size_t i = 0; i < previewWidgets.size(); ++i) {
    previewWidgets[i] = std::make_unique<RewardItemWidget>(Child(_root, "RightBgSprite/RwdItemWidget" + std::to_string(i + 1)), false);
  }
  onSprite = Child(_root, "RwdButton/ONSprite");
  offSprite = Child(_root, "RwdButton/OFFSprite");
  lightSprite = Child(_root, "RwdButton/LightSprite");
  // The effect is requested only when there is an ON sprite to hang it on; otherwise lightEffect
  // stays empty.
  if (engine::GameObject* on = onSprite.Get()) {
    if (engine::GameObject* effect = UILogicToolMgr::Instance().GetUIEffect("UI_BoxTips", "UI_BoxTips")) {
      effect->transform()->SetParent(on->transform(), false);
      lightEffect = effect;
    }
  }
  SetActive(lightEffect.Get(), false);
  UILogicToolMgr& tools = UILogicToolMgr::Instance();
  tools.SetButtonEvent(_root, "Label/NewButton", [] {
    if (BaseUI* dots = UIMgr::Instance().GetUI("AchievementDotUI")) dots->SetVisible(true, false);
  });
  // The handler holds a bare this, so the bar must live as long as the button can be clicked.
  tools.SetButtonEvent_MsgCallbackResumeNormal(_root, "RwdButton", [this] { OnRwdButton(); }, MSG_ACHIEVEMENT_GETBOX_RES, nullptr);
}

// Covers a bar destroyed while still open, which would otherwise leave the manager calling a dead
// object.
AchieveQuestInfoTopContainer::~AchieveQuestInfoTopContainer() { unsubscribe(); }

void AchieveQuestInfoTopContainer::OnPreOpen() {
  // The flag keeps a second open from adding the handlers twice.
  if (root.Get() == nullptr || subscribed) return;
  AchievementMgr& mgr = AchievementMgr::Instance();
  mgr.OnBoxRwdSync.Add(this, &AchieveQuestInfoTopContainer::OnBoxRwdSync);
  mgr.OnGetBoxRes.Add(this, &AchieveQuestInfoTopContainer::OnGetBoxRes);
  subscribed = true;
}

void AchieveQuestInfoTopContainer::OnPreClose() { unsubscribe(); }

void AchieveQuestInfoTopContainer::unsubscribe() {
  if (!subscribed) return;
  subscribed = false;
  // At shutdown the manager may be gone first, and then there is nothing to remove from.
  if (!AchievementMgr::HasInstance()) return;
  AchievementMgr& mgr = AchievementMgr::Instance();
  mgr.OnBoxRwdSync.Remove(this, &AchieveQuestInfoTopContainer::OnBoxRwdSync);
  mgr.OnGetBoxRes.Remove(this, &AchieveQuestInfoTopContainer::OnGetBoxRes);
}

// Walks the boxes in ascending need, with base trailing one box behind. With needs 100, 200 and
// 300 and 250 points, an unclaimed 200 gives that box with base 100; once 100 and 200 are claimed
// the result is 300 with base 200. The box is borrowed from the config table.
AchieveQuestInfoTopContainer::BoxChoice AchieveQuestInfoTopContainer::ChooseBox(std::uint32_t _points) {
  const AchievementMgr& mgr = AchievementMgr::Instance();
  std::uint32_t base = 0;
  BoxChoice above;
  for (const auto& box : AchievementBoxConfigTool::GetSortedConfigs()) {
    if (box->NeedAchievePoint <= _points) {
      if (!mgr.IsGetBoxRwd(box->ID)) return {box.get(), base};
    } else if (above.box == nullptr) {
      above = {box.get(), base};
    }
    base = box->NeedAchievePoint;
  }
  return above;
}

// Counts up to three cells, the gaps between them and a fixed margin: one reward gives 80 + 0 + 44
// = 124, two give 160 + 25 + 44 = 229, and three or more give 240 + 50 + 44 = 334.
std::int32_t AchieveQuestInfoTopContainer::PreviewWidth(std::int32_t _rewards) {
  return 80 * std::min(_rewards, 3) + 25 * std::min(_rewards - 1, 2) + 44;
}

void AchieveQuestInfoTopContainer::SetShake(bool _on) {
  engine::GameObject* on = onSprite.Get();
  engine::Animator* animator = on != nullptr ? on->GetComponent<engine::Animator>() : nullptr;
  if (_on) {
    // Started only on the change from off to on, so repeated refreshes do not restart the shake.
    if (!shaking) UILogicToolMgr::PlayItemShake(on);
  } else if (animator != nullptr) {
    animator->SetEnabled(false);
  }
  shaking = _on;
}

void AchieveQuestInfoTopContainer::Refresh() {
  if (root.Get() == nullptr) return;
  const std::uint32_t points = AchievementMgr::Instance().AchievePoint();
  AchieveBarText(pointLabel.Get(), std::to_string(points));
  const BoxChoice choice = ChooseBox(points);
  curBoxCfg = choice.box;
  // Both lights go off first, so the paths below only have to switch on what they need.
  SetActive(lightSprite.Get(), false);
  SetActive(lightEffect.Get(), false);
  engine::UIProgressBar* bar = progressBar.Get();
  // No box left to aim at: the bar is full, and the button sprites and preview are hidden.
  if (curBoxCfg == nullptr) {
    if (bar != nullptr) bar->SetValue(1.0f);
    AchieveBarText(progressLabel.Get(), MsgCfgTool::GetMsgCfgFormat("AchieveQuestInfoTopContainer_0"));
    SetActive(onSprite.Get(), false);
    SetActive(offSprite.Get(), false);
    if (previewBg) SetActive(previewBg->gameObject(), false);
    SetShake(false);
    return;
  }
  const std::uint32_t need = curBoxCfg->NeedAchievePoint;
  // Progress is measured from the box before, not from zero: with base 100, need 300 and 150
  // points, got is 50, span is 200 and the bar stands at 0.25.
  if (points < need) {
    // Never a negative remainder, whatever the table's order of needs.
    const std::uint32_t got = points > choice.base ? points - choice.base : 0u;
    // The min keeps this unsigned subtraction from wrapping; a span of 0 shows a full bar instead
    // of dividing by zero.
    const std::uint32_t span = need - std::min(choice.base, need);
    if (bar != nullptr) bar->SetValue(span == 0 ? 1.0f : static_cast<float>(got) / static_cast<float>(span));
    AchieveBarText(progressLabel.Get(), MsgCfgTool::GetMsgCfgFormat("AchieveQuestInfoTopContainer_2", got, span));
    SetShake(false);
  } else {
    if (bar != nullptr) bar->SetValue(1.0f);
    AchieveBarText(progressLabel.Get(), MsgCfgTool::GetMsgCfgFormat("AchieveQuestInfoTopContainer_1"));
    SetActive(lightEffect.Get(), true);
    SetShake(true);
  }
  const bool claimed = AchievementMgr::Instance().IsGetBoxRwd(curBoxCfg->ID);
  // The ON sprite means unclaimed, not claimable: it also shows for a box still out of reach,
  // where the light and the shake are off.
  SetActive(onSprite.Get(), !claimed);
  SetActive(offSprite.Get(), claimed);
  const std::vector<RewardItem> rewards = curBoxCfg->rwdConfigMgr.GetRewardItemList();
  for (std::size_t i = 0; i < previewWidgets.size(); ++i) {
    RewardItemWidget* widget = previewWidgets[i].get();
    if (widget == nullptr) continue;
    // Rewards past the third get no cell, and cells without a reward are hidden so none from the
    // previous box remains.
    if (i < rewards.size()) {
      widget->ShowRewardItem(rewards[i]);
      widget->SetVisible(true);
    } else {
      widget->SetVisible(false);
    }
  }
  if (engine::UISprite* bg = previewBg.Get()) {
    SetActive(bg->gameObject(), true);
    bg->SetWidth(PreviewWidth(static_cast<std::int32_t>(rewards.size())));
  }
}

// Points and claim state are read afresh, as they may have changed since the Refresh that chose
// the box. Only a reached, unclaimed box sends a request.
void AchieveQuestInfoTopContainer::OnRwdButton() {
  const AchievementBoxConfig* box = curBoxCfg;
  if (box == nullptr) return;
  const AchievementMgr& mgr = AchievementMgr::Instance();
  if (mgr.AchievePoint() < box->NeedAchievePoint) return BarHint("AchieveQuestInfoTopContainer_3");
  if (mgr.IsGetBoxRwd(box->ID)) return BarHint("AchieveQuestInfoTopContainer_4");
  AchievementMgr::Instance().GetAchieveBoxReq(box->ID);
}

void AchieveQuestInfoTopContainer::OnGetBoxRes(const pb::MsgAchievementGetBoxRes& _res) {
  // Looked up by the answer's id, because a refresh may already have moved curBoxCfg to the next
  // box.
  const AchievementBoxConfig* box = AchievementBoxConfigMgr::Instance().GetConfig(_res.getboxcfgid());
  if (box == nullptr) return;
  if (RewardUI* ui = RewardUI::Instance()) ui->ShowRewardUI(box->rwdConfigMgr.GetRewardItemList(), false, nullptr);
}
