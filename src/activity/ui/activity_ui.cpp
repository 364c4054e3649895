/*
 * Runs one window behind two entrances, told apart by a flag, and keeps the red marks on its tabs
 * and on two main screen icons. The entry methods set the flag, and where needed the wanted tab,
 * before they open; the opening steps read both to choose the title and to have the tab strip
 * rebuild and select. The strip calls back into ShowActivityModule, which swaps the visible panel.
 * Manager events subscribed in Init make the window ask its panels for their marks again, until
 * Release or the destructor unsubscribes.
 */
#include "activity/ui/activity_ui.h"

#include <algorithm>
#include <array>

#include "activity/manager/charge_reward_mgr.h"
#include "activity/manager/daily_pay_reward_mgr.h"
#include "activity/manager/day_pay_accumulate_mgr.h"
#include "activity/manager/diamond_cost_reward_mgr.h"
#include "activity/manager/growth_fund_mgr.h"
#include "activity/manager/accumulate_login_mgr.h"
#include "activity/manager/activity_info_mgr.h"
#include "activity/manager/daily_sign_mgr.h"
#include "activity/manager/level_reward_mgr.h"
#include "activity/manager/one_pay_mgr.h"
#include "activity/manager/activity_neighbours.h"
#include "activity/ui/activity_module_table.h"
#include "config/tools/msg_cfg_tool.h"
#include "core/util/hotfix_hook.h"
#include "engine/core/game_object.h"
#include "engine/log/log.h"
#include "engine/ui/ui_widget.h"
#include "mainui/hud/icons/main_icon_item.h"
#include "mainui/hud/icons/main_icon_ui.h"
#include "pvp/rank/rank_reward_mgr.h"
#include "store/card/month_card_mgr.h"
#include "ui/ui_context_mgr.h"
#include "ui/ui_mgr.h"
#include "ui/widgets/widget_tools.h"

namespace {
using widget_tools::Child;

// The tabs whose red mark follows their module.
constexpr std::array<eActivityType, 18> kRedMarkTypes{
    eActivityType::eATT_Rank1,        eActivityType::eATT_Rank2,        eActivityType::eATT_Miraso,
    eActivityType::eATT_DailyOnePay,  eActivityType::eATT_Level,        eActivityType::eATT_AccumulateLogin,
    eActivityType::eATT_InviteFriend, eActivityType::eATT_AccumulateCharge, eActivityType::eATT_DailySixPay,
    eActivityType::eATT_DailyOneThreeSix, eActivityType::eATT_PayRank,  eActivityType::eATT_DiamondCost,
    eActivityType::eATT_DayPayAccmulate, eActivityType::eATT_GrowthFund, eActivityType::eATYT_OnePay,
    eActivityType::eATYT_MonthCard,   eActivityType::eATYT_Food,        eActivityType::eATYT_DailySign};

void SetIconRedPoint(eMainTopIconItemType _type, bool _red) {
  // Only a bar that exists: a red mark never makes the main screen's icons.
  UIMgr& mgr = UIMgr::Instance();
  if (!mgr.IsContainUI("MainIconUI")) return;
  // A UI of that name that is no MainIconUI gives null and is skipped, as is a bar without an icon
  // of this type.
  auto* icons = dynamic_cast<MainIconUI*>(mgr.GetUI("MainIconUI"));
  if (icons == nullptr) return;
  if (MainTopIconItem* item = icons->GetTopIconItem(_type)) item->SetRedPoint(_red);
}
}  // namespace

ActivityUI::ActivityUI() = default;
// The managers' events hold this window as a target, so it must not go away while subscribed.
// After a Release the call returns at once.
ActivityUI::~ActivityUI() { unsubscribe(); }

void ActivityUI::OnInitUICtrl() {
  HOTFIX_VOID(ActivityUI, OnInitUICtrl);
  BaseUI::OnInitUICtrl();
  engine::GameObject* root = parentGO.Get();
  backWidget = std::make_unique<MainUIBackWidget>(Child(root, "BackContainer"), this, eCurrencyUIType::eCUIT_Normal);
  titleLabel = GetChildControl<engine::UILabel>("BackContainer/BackButton/TitleLabel");
  // The strip keeps a reference to welfareTypes and the callback captures this, so the strip must
  // not be used beyond the window that owns it.
  tabContainer = std::make_unique<ActivityTabContainer>(Child(root, "TabContainer"), welfareTypes,
                                                        [this](eActivityType type) { return ShowActivityModule(type); });
  // Emptied first so that a second run leaves no duplicate entries; a lookup by type would keep
  // returning the older one.
  activityUIModuleDict.clear();
  for (const ActivityModuleTable::Row& row : ActivityModuleTable::Instance().Rows()) {
    // A row without its container, or whose factory returns null, adds no module. Its type then
    // makes ShowActivityModule answer false and keeps its tab's red mark off.
    engine::GameObject* container = Child(root, row.container);
    if (container == nullptr) {
      ELOG_WARN("activity: the window has no container {} for the panel of type {}", row.container, static_cast<int>(row.type));
      continue;
    }
    if (auto module = row.factory(container)) activityUIModuleDict.emplace_back(row.type, std::move(module));
  }
}

void ActivityUI::Init() {
  HOTFIX_VOID(ActivityUI, Init);
  BaseUI::Init();
  // A second Init without a Release between would add the handlers again; the flag prevents that.
  if (subscribed) return;
  subscribed = true;
  ActivityInfoMgr::Instance().OnActivityInfoAction.Add(this, &ActivityUI::onActivityInfoAction);
  InviteRewardEvents& invite = InviteRewardEvents::Instance();
  invite.OnInfoUpdateAction.Add(this, &ActivityUI::onRedMarkSource);
  // Events that carry an id need a handler with a parameter. The id is dropped, since the marks
  // are worked out for all listed tabs anyway.
  invite.OnGetRewardAction.Add(this, &ActivityUI::onRedMarkSourceId);
  RankRewardMgr& rank = RankRewardMgr::Instance();
  rank.OnBaseInfoAction.Add(this, &ActivityUI::onRedMarkSource);
  DailyPayRewardMgr::Instance().OnInfoUpdateAction.Add(this, &ActivityUI::onRedMarkSource);
  rank.OnGetCatchRwdAction.Add(this, &ActivityUI::onRedMarkSourceId);
  rank.OnArenaRwdAction.Add(this, &ActivityUI::onRedMarkSourceId);
  MonthCardMgr::Instance().OnMonthCardInfoAction.Add(this, &ActivityUI::onRedMarkSource);
  PowerEvents& power = PowerEvents::Instance();
  power.OnPowerTimeFreshAction.Add(this, &ActivityUI::updateRedSprite);
  power.OnPowerInfoSyncAction.Add(this, &ActivityUI::updateRedSprite);
  AccumulateLoginMgr::Instance().OnInfoUpdateAction.Add(this, &ActivityUI::onRedMarkSource);
  DailySignMgr::Instance().OnInfoUpdateAction.Add(this, &ActivityUI::onRedMarkSource);
  LevelRewardMgr::Instance().OnInfoUpdateAction.Add(this, &ActivityUI::onRedMarkSource);
  ChargeRewardMgr::Instance().OnInfoUpdateAction.Add(this, &ActivityUI::onRedMarkSource);
  DiamondCostRewardMgr::Instance().OnInfoUpdateAction.Add(this, &ActivityUI::onRedMarkSource);
  OnePayMgr::Instance().OnInfoUpdateAction.Add(this, &ActivityUI::onRedMarkSource);
  DayPayAccumulateMgr::Instance().OnInfoUpdateAction.Add(this, &ActivityUI::onRedMarkSource);
  DayPayAccumulateMgr::Instance().OnGetRwdAction.Add(this, &ActivityUI::onRedMarkSourceId);
  GrowthFundMgr::Instance().OnInfoUpdateAction.Add(this, &ActivityUI::onRedMarkSource);
}

void ActivityUI::Release() {
  HOTFIX_VOID(ActivityUI, Release);
  unsubscribe();
  BaseUI::Release();
}

// Undoes Init and clears the flag, so a later Init can subscribe again and a repeated call does
// nothing. An event added in Init needs its removal here. HasInstance is asked before each manager
// is used, so that only existing ones are touched.
void ActivityUI::unsubscribe() {
  if (!subscribed) return;
  subscribed = false;
  if (ActivityInfoMgr::HasInstance()) ActivityInfoMgr::Instance().OnActivityInfoAction.Remove(this, &ActivityUI::onActivityInfoAction);
  if (InviteRewardEvents::HasInstance()) {
    InviteRewardEvents::Instance().OnInfoUpdateAction.RemoveOwner(this);
    InviteRewardEvents::Instance().OnGetRewardAction.RemoveOwner(this);
  }
  if (RankRewardMgr::HasInstance()) {
    RankRewardMgr& rank = RankRewardMgr::Instance();
    rank.OnBaseInfoAction.Remove(this, &ActivityUI::onRedMarkSource);
    rank.OnGetCatchRwdAction.Remove(this, &ActivityUI::onRedMarkSourceId);
    rank.OnArenaRwdAction.Remove(this, &ActivityUI::onRedMarkSourceId);
  }
  if (DailyPayRewardMgr::HasInstance()) DailyPayRewardMgr::Instance().OnInfoUpdateAction.Remove(this, &ActivityUI::onRedMarkSource);
  if (MonthCardMgr::HasInstance()) MonthCardMgr::Instance().OnMonthCardInfoAction.Remove(this, &ActivityUI::onRedMarkSource);
  if (PowerEvents::HasInstance()) {
    PowerEvents::Instance().OnPowerTimeFreshAction.RemoveOwner(this);
    PowerEvents::Instance().OnPowerInfoSyncAction.RemoveOwner(this);
  }
  if (AccumulateLoginMgr::HasInstance()) AccumulateLoginMgr::Instance().OnInfoUpdateAction.Remove(this, &ActivityUI::onRedMarkSource);
  if (DailySignMgr::HasInstance()) DailySignMgr::Instance().OnInfoUpdateAction.Remove(this, &ActivityUI::onRedMarkSource);
  if (LevelRewardMgr::HasInstance()) LevelRewardMgr::Instance().OnInfoUpdateAction.Remove(this, &ActivityUI::onRedMarkSource);
  if (ChargeRewardMgr::HasInstance()) ChargeRewardMgr::Instance().OnInfoUpdateAction.Remove(this, &ActivityUI::onRedMarkSource);
  if (DiamondCostRewardMgr::HasInstance()) DiamondCostRewardMgr::Instance().OnInfoUpdateAction.Remove(this, &ActivityUI::onRedMarkSource);
  if (OnePayMgr::HasInstance()) OnePayMgr::Instance().OnInfoUpdateAction.Remove(this, &ActivityUI::onRedMarkSource);
  if (DayPayAccumulateMgr::HasInstance()) {
    DayPayAccumulateMgr::Instance().OnInfoUpdateAction.Remove(this, &ActivityUI::onRedMarkSource);
    DayPayAccumulateMgr::Instance().OnGetRwdAction.Remove(this, &ActivityUI::onRedMarkSourceId);
  }
  if (GrowthFundMgr::HasInstance()) GrowthFundMgr::Instance().OnInfoUpdateAction.Remove(this, &ActivityUI::onRedMarkSource);
}

// Reads isWelfare for the title, so the entry methods must have set it before the window opens.
void ActivityUI::OnPreOpen() {
  HOTFIX_VOID(ActivityUI, OnPreOpen);
  BaseUI::OnPreOpen();
  if (backWidget) backWidget->PreOpen();
  if (engine::UILabel* title = titleLabel.Get()) title->SetText(MsgCfgTool::GetMsgCfgFormat(isWelfare ? "ActivityUI_0" : "ActivityUI_1"));
  // The callback only makes the window visible again. isWelfare still holds the last kind, but a
  // close in between has reset eTabType, so the strip then gets no requested tab.
  UIContextMgr::Instance().Push(this, [this] { SetVisible(true, false); });
}

void ActivityUI::OnAfterOpen() {
  HOTFIX_VOID(ActivityUI, OnAfterOpen);
  BaseUI::OnAfterOpen();
  if (backWidget) backWidget->RightOpen(true);
  // The strip is rebuilt at each opening, which also catches up with lists that arrived while the
  // window was closed.
  if (tabContainer) tabContainer->onActivityInfoAction(eTabType, isWelfare);
}

void ActivityUI::OnPreClose() {
  HOTFIX_VOID(ActivityUI, OnPreClose);
  BaseUI::OnPreClose();
  if (backWidget) backWidget->PreClose();
  // Forgets the requested tab. ShowByWelfare sets none of its own, so without this reset it would
  // hand the strip the tab of an earlier opening.
  eTabType = T::eATT_None;
}

// Names its tab outright: the month card is one of the always shown types and no welfare type, so
// it fits this window without any activity list.
void ActivityUI::ShowByActivity() {
  isWelfare = false;
  eTabType = T::eATYT_MonthCard;
  open();
}

// Leaves eTabType alone. After a close that is eATT_None, and the strip chooses by its own
// priority.
void ActivityUI::ShowByWelfare() {
  isWelfare = true;
  open();
}

// The window kind follows from the type: eATYT_Food opens the welfare window, eATYT_OnePay the
// activity window. eATT_None is not in welfareTypes either, so it also opens the activity window.
void ActivityUI::ShowUIByTabType(eActivityType _eTabType) {
  eTabType = _eTabType;
  isWelfare = isWelfareType(_eTabType);
  open();
}

// Expects isWelfare and eTabType to be set already, because OnPreOpen and OnAfterOpen read them.
void ActivityUI::open() {
  CheckLoadResource();
  SetVisible(true, false);
}

bool ActivityUI::isWelfareType(eActivityType _type) const {
  return std::find(welfareTypes.begin(), welfareTypes.end(), _type) != welfareTypes.end();
}

IActivityUIModule* ActivityUI::GetActivityModuleByType(eActivityType _type) const {
  for (const auto& [type, module] : activityUIModuleDict) {
    if (type == _type) return module.get();
  }
  return nullptr;
}

// The lookup comes before any hiding, so a type without a panel leaves the current one on show.
// The target is hidden with the rest, so asking for the visible panel closes and opens it again.
bool ActivityUI::ShowActivityModule(eActivityType _type) {
  IActivityUIModule* shown = GetActivityModuleByType(_type);
  if (shown == nullptr) return false;
  for (const auto& entry : activityUIModuleDict) entry.second->SetVisible(false);
  shown->SetVisible(true);
  return true;
}

// Goes through the panels and not the tabs, so a panel whose tab is hidden still counts. The first
// red panel of the wanted kind ends the search.
bool ActivityUI::IsHaveRedPoint(bool _isWelfare) const {
  for (const auto& [type, module] : activityUIModuleDict) {
    if (isWelfareType(module->ActivityType()) != _isWelfare) continue;
    if (module->IsHaveRedPoint()) return true;
  }
  return false;
}

void ActivityUI::updateRedSprite() {
  if (tabContainer) {
    for (const eActivityType type : kRedMarkTypes) {
      ActivityTabWidet* tab = tabContainer->GetActivityTabWidet(type);
      if (tab == nullptr) continue;
      IActivityUIModule* module = GetActivityModuleByType(type);
      // A type with a tab but no panel has its mark switched off and not just left as it was.
      tab->SetRedSprite(module != nullptr && module->IsHaveRedPoint());
    }
  }
  // The icons are updated even when the strip does not exist yet.
  SetIconRedPoint(eMainTopIconItemType::eMTIIT_Activity, IsHaveRedPoint(false));
  SetIconRedPoint(eMainTopIconItemType::eMTIIT_Welfare, IsHaveRedPoint(true));
}

void ActivityUI::onActivityInfoAction() {
  // Passes the requested tab, not the clicked one, so a new list takes an open window back to the
  // tab it was opened on. A closed window keeps its tabs until OnAfterOpen rebuilds them.
  if (IsVisible() && tabContainer) tabContainer->onActivityInfoAction(eTabType, isWelfare);
  updateRedSprite();
}
