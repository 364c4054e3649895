/*
 * Draws the invitation tiers from the tier table and the invitation manager's state. Opening
 * subscribes to the manager's events and draws once; each event then leads back to Refresh, which
 * creates missing rows, redraws them and repositions the grid. A row names its object with a sort
 * number while refreshing and the grid's comparator reads that number back, so rows have to be
 * refreshed before the grid is repositioned. Claims run the other way: a row's button asks the
 * manager to send, and the reply returns as an event that redraws and shows the reward.
 */
#include "activity/outreach/activity_invite_friend_ui_module.h"

#include <charconv>
#include <string>
#include <vector>

#include "activity/manager/activity_info_mgr.h"
#include "activity/outreach/invite_reward_mgr.h"
#include "activity/outreach/write_invte_code_ui.h"
#include "config/tables/activity_reward_config.h"
#include "config/tools/msg_cfg_tool.h"
#include "core/util/hotfix_hook.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/log/log.h"
#include "engine/ui/ui_button.h"
#include "engine/ui/ui_grid.h"
#include "engine/ui/ui_widget.h"
#include "mainui/reward/reward_fly_ui.h"
#include "mainui/reward/reward_item_widget.h"
#include "mainui/reward/reward_tool.h"
#include "proto/msg_types.h"
#include "ui/dialog/ui_dialog_hooks.h"
#include "ui/dialog/ui_logic_tool_mgr.h"
#include "ui/widgets/widget_tools.h"

namespace {
using widget_tools::Child;
using widget_tools::Control;
using widget_tools::SetActive;

// Reads the leading digits of the object's name. from_chars leaves n at 0 when the name starts
// with no digit or the number overflows 64 bits, so "2003" gives 2003 and "InviteFriendWidget"
// gives 0.
std::uint64_t InviteRowNumber(const engine::Transform* t) {
  if (t == nullptr || t->gameObject() == nullptr) return 0;
  const std::string& name = t->gameObject()->name();
  std::uint64_t n = 0;
  std::from_chars(name.data(), name.data() + name.size(), n);
  return n;
}
}  // namespace

// Constructor and destructor are defined here because the header only forward-declares
// RewardItemWidget, and the unique_ptr array needs the complete type to destroy its elements.
ActivityInviteFriendWidget::ActivityInviteFriendWidget() = default;
ActivityInviteFriendWidget::~ActivityInviteFriendWidget() = default;

void ActivityInviteFriendWidget::Init(engine::GameObject* _parentGO) {
  IGridItemValue::Init(_parentGO);
  if (_parentGO == nullptr) return;
  titleLabel = Control<engine::UILabel>(_parentGO, "TitleLabel");
  for (std::size_t i = 0; i < kRewardCount; ++i) {
    // The template's buttons count from 1, so index 0 takes RwdItemButton1. A missing child leaves
    // its slot null, which Refresh skips.
    if (engine::GameObject* icon = Child(_parentGO, "RwdItemContainer/RwdItemButton" + std::to_string(i + 1))) {
      rwdWidgetList[i] = std::make_unique<RewardItemWidget>(icon, false);
    }
  }
  getRwdButton = Control<engine::UIButton>(_parentGO, "ButtonContainer/GetButton");
  getRwdSprite = Control<engine::UISprite>(_parentGO, "ButtonContainer/GetRwdSprite");
  noFinishLabel = Control<engine::UILabel>(_parentGO, "ButtonContainer/NoFinishedLabel");
  UILogicToolMgr::Instance().SetButtonEvent_MsgCallbackResumeNormal(getRwdButton.Get(), [this] { onGetClicked(); },
                                                                    MSG_INVITE_REWARD_GET_REWARD_RES, nullptr);
}

void ActivityInviteFriendWidget::onGetClicked() {
  // A row without a config, or a claim the manager declines to send, gets no answer from the
  // server, so the refusal is reported at once instead.
  if (inviteRwdCfg == nullptr || !InviteRewardMgr::Instance().SendGetRwdReq(inviteRwdCfg->ID)) {
    UILogicToolMgr::Instance().MarkRequestRefused();
  }
}

void ActivityInviteFriendWidget::Refresh(std::uint32_t _id) {
  HOTFIX_VOID(ActivityInviteFriendWidget, Refresh, _id);
  const InviteRewardConfig* row = InviteRewardConfigMgr::Instance().GetConfig(_id);
  // Stored before the null check: when the id has no row, the pointer no longer refers to the
  // previous tier and a later click is refused.
  inviteRwdCfg = row;
  if (row == nullptr) return;
  const InviteRewardMgr& mgr = InviteRewardMgr::Instance();
  if (const auto title = mgr.GetTierTitle(*row)) widget_tools::SetText(titleLabel, *title);
  std::vector<RewardItemWidget*> icons;
  for (const auto& icon : rwdWidgetList) {
    if (!icon) continue;
    // Icons are emptied and hidden first, so a tier with fewer rewards than the one drawn before
    // does not keep leftovers.
    icon->Clear();
    icon->SetVisible(false);
    icons.push_back(icon.get());
  }
  RewardTool::SetRwdItemWidgetList(icons, row->rwdCfgMgr.GetRewardItemList());
  // All three state marks go off before the switch turns one on, since the same row is redrawn as
  // its tier moves from unfinished to reached to claimed.
  SetActive(getRwdButton, false);
  SetActive(noFinishLabel, false);
  SetActive(getRwdSprite, false);
  // The name doubles as the sort key, so it has to be renewed whenever the state may have changed:
  // tier 2 goes from "2002" to "1002" once reached.
  SetName(mgr.GetTierSortName(*row));
  switch (mgr.GetTierState(*row)) {
    case eInviteTierState::Claimed: SetActive(getRwdSprite, true); break;
    case eInviteTierState::Reached: SetActive(getRwdButton, true); break;
    case eInviteTierState::Unfinished:
      SetActive(noFinishLabel, true);
      if (const auto progress = mgr.GetTierProgressText(*row)) widget_tools::SetText(noFinishLabel, *progress);
      break;
  }
}

ActivityInviteFriendUIModule::ActivityInviteFriendUIModule(engine::GameObject* _parentGO)
    : IActivityUIModule(_parentGO, eActivityType::eATT_InviteFriend) {
  if (_parentGO == nullptr) return;
  playerInviteCodeLabel = Control<engine::UILabel>(_parentGO, "CopyContainer/InviteCodeContainer/CodeLabel");
  UILogicToolMgr& tools = UILogicToolMgr::Instance();
  tools.SetButtonEvent(_parentGO, "WriteCodeButton", [this] { onWriteCodeClicked(); });
  tools.SetButtonEvent(_parentGO, "CopyContainer/CopyButton", [] { InviteRewardMgr::Instance().CopyInviteCode(); });
  engine::UIGrid* grid = Control<engine::UIGrid>(_parentGO, "ScrollView/Grid");
  engine::GameObject* row = Child(_parentGO, "ScrollView/InviteFriendWidget");
  // Without a grid or a row template the panel still shows the code and its buttons;
  // inviteWidgetGrid stays null and its users check for that.
  if (grid != nullptr && row != nullptr) {
    inviteWidgetGrid = std::make_unique<UIGridTemplate<std::uint32_t, ActivityInviteFriendWidget>>(grid, row, engine::UISorting::Custom);
    grid->onCustomSort = &ActivityInviteFriendUIModule::SortByTierName;
  } else {
    ELOG_WARN("activity: the invite panel has no row grid");
  }
}

ActivityInviteFriendUIModule::~ActivityInviteFriendUIModule() { unsubscribe(); }

bool ActivityInviteFriendUIModule::SortByTierName(const engine::Transform* _a, const engine::Transform* _b) {
  return InviteRowNumber(_a) < InviteRowNumber(_b);
}

void ActivityInviteFriendUIModule::onWriteCodeClicked() {
  if (InviteRewardMgr::Instance().BeInvitedUserId() != 0) {
    UIDialogHooks::Instance().ShowHint(MsgCfgTool::GetMessage("WriteInvteCodeUI_HaveInvited"));
    return;
  }
  if (WriteInvteCodeUI* ui = WriteInvteCodeUI::Instance()) ui->SetVisible(true, false);
}

void ActivityInviteFriendUIModule::OnPreOpen() {
  IActivityUIModule::OnPreOpen();
  // Drops an earlier subscription first, so opening twice without a close does not register the
  // handlers twice.
  unsubscribe();
  subscribed = true;
  InviteRewardMgr& mgr = InviteRewardMgr::Instance();
  mgr.OnInfoUpdateAction.Add(this, &ActivityInviteFriendUIModule::onRefresh);
  mgr.OnInviterListAction.Add(this, &ActivityInviteFriendUIModule::onRefresh);
  mgr.OnGetRewardAction.Add(this, &ActivityInviteFriendUIModule::onGetReward);
  Refresh();
  if (inviteWidgetGrid) inviteWidgetGrid->SpringBegin({-10.0f, -168.0f, 0.0f}, 50.0f);
}

void ActivityInviteFriendUIModule::OnPreClose() {
  IActivityUIModule::OnPreClose();
  unsubscribe();
}

// Can be called repeatedly: the flag makes a second call do nothing. The destructor relies on this
// when the panel was already closed, and on the HasInstance check when the manager is gone before
// the panel.
void ActivityInviteFriendUIModule::unsubscribe() {
  if (!subscribed) return;
  subscribed = false;
  if (!InviteRewardMgr::HasInstance()) return;
  InviteRewardMgr& mgr = InviteRewardMgr::Instance();
  mgr.OnInfoUpdateAction.Remove(this, &ActivityInviteFriendUIModule::onRefresh);
  mgr.OnInviterListAction.Remove(this, &ActivityInviteFriendUIModule::onRefresh);
  mgr.OnGetRewardAction.Remove(this, &ActivityInviteFriendUIModule::onGetReward);
}

void ActivityInviteFriendUIModule::Refresh() {
  IActivityUIModule::Refresh();
  widget_tools::SetText(playerInviteCodeLabel, InviteRewardMgr::Instance().GetPlayerInviteCode());
  if (!inviteWidgetGrid) return;
  for (const auto& [id, row] : InviteRewardConfigMgr::Instance().config) {
    // Rows are kept by tier id and reused, so a repeated refresh updates the existing widget
    // instead of adding another.
    ActivityInviteFriendWidget* widget = inviteWidgetGrid->GetValue(id);
    if (widget == nullptr) widget = inviteWidgetGrid->Add(id, std::make_unique<ActivityInviteFriendWidget>());
    if (widget != nullptr) widget->Refresh(id);
  }
  inviteWidgetGrid->RePositionNow();
}

void ActivityInviteFriendUIModule::onGetReward(std::uint32_t _cfgId) {
  // The reply does not change the claimed list, so the row may still look reached after this
  // refresh; the next state push redraws it as claimed.
  Refresh();
  const InviteRewardConfig* row = InviteRewardConfigMgr::Instance().GetConfig(_cfgId);
  if (row == nullptr) return;
  if (RewardFlyUI* fly = RewardFlyUI::Instance()) fly->ShowRewardItemList(row->rwdCfgMgr.GetRewardItemList(), false);
}

// Works from the manager and the tables alone, so the answer does not depend on the panel being
// open. One reached, unclaimed tier is enough.
bool ActivityInviteFriendUIModule::IsHaveRedPoint() {
  const pb::MsgActivityInfo* info = ActivityInfoMgr::Instance().GetMsgActivityInfo(static_cast<std::uint32_t>(eActivityType::eATT_InviteFriend));
  if (info == nullptr || !info->isopen()) return false;
  const InviteRewardMgr& mgr = InviteRewardMgr::Instance();
  for (const auto& [id, row] : InviteRewardConfigMgr::Instance().config) {
    if (row && mgr.GetTierState(*row) == eInviteTierState::Reached) return true;
  }
  return false;
}
