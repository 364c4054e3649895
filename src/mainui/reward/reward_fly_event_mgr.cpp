/*
 * Turns the results of manager events into lists of reward records and passes them to a screen.
 * Apart from the month card's, whose body is empty, each On... method builds a route with its
 * static Get...Route function and gives it to Show, which picks the fly-out or the modal reward
 * screen. The route functions keep no state: they read a config row or the message itself, so they
 * can be called without an instance. Init and Release attach and detach the object through the
 * shared hooks, with one flag to keep the two in step.
 */
#include "mainui/reward/reward_fly_event_mgr.h"

#include <string>

#include "config/tables/achievement_config.h"
#include "config/tables/activity_reward_config.h"
#include "config/tables/power_config.h"
#include "config/tables/quest_config.h"
#include "config/tables/text_config.h"
#include "core/util/hotfix_hook.h"
#include "mainui/reward/reward_fly_ui.h"
#include "mainui/reward/reward_ui.h"
#include "proto/achievement.pb.h"
#include "proto/power.pb.h"
#include "proto/quest.pb.h"

std::vector<const RewardFlyEventRoutes::Hook*> RewardFlyEventRoutes::All() const {
  // The pointers lead to members of this object, so they are good for as long as it lives. A new
  // hook must be added to this list, or neither Init nor Release will reach it.
  return {&questReward, &achieveReward, &dailyReward, &monthDiamond, &foreverDiamond, &openServAtyReward, &openServPoint, &buyPower, &fatigue};
}

void RewardFlyEventMgr::Init() {
  HOTFIX_VOID(RewardFlyEventMgr, Init);
  // A second Init would otherwise subscribe again, and one event would then queue its reward
  // twice.
  if (subscribed) return;
  subscribed = true;
  for (const RewardFlyEventRoutes::Hook* hook : RewardFlyEventRoutes::Instance().All()) {
    // An empty std::function throws when called, so a manager that has installed no hook is passed
    // over. The two halves of a hook are tested separately, here and in Release.
    if (hook->subscribe) hook->subscribe(*this);
  }
}

void RewardFlyEventMgr::Release() {
  HOTFIX_VOID(RewardFlyEventMgr, Release);
  if (!subscribed) return;
  subscribed = false;
  for (const RewardFlyEventRoutes::Hook* hook : RewardFlyEventRoutes::Instance().All()) {
    // The hook is read afresh at this point, so replacing it between Init and Release would leave
    // the earlier subscription in place.
    if (hook->unsubscribe) hook->unsubscribe(*this);
  }
}

std::optional<RewardFlyRoute> RewardFlyEventMgr::GetQuestRewardRoute(const pb::MsgQuestGetRewardRes& _res) {
  const QuestConfig* row = QuestConfigMgr::Instance().GetConfig(_res.questid());
  // A quest may exist without a reward, so the row and its QuestReward are both checked before the
  // list is read.
  if (row == nullptr || row->QuestReward == nullptr) return std::nullopt;
  return RewardFlyRoute{row->QuestReward->GetRewardItemList()};
}

std::optional<RewardFlyRoute> RewardFlyEventMgr::GetAchieveGetRewardRoute(const pb::AchievementGetRewardRes& _res) {
  const AchievementConfig* row = AchievementConfigMgr::Instance().GetConfig(_res.id());
  if (row == nullptr) return std::nullopt;
  return RewardFlyRoute{row->GetAchieveRwdList()};
}

std::vector<RewardItem> RewardFlyEventMgr::GetDailyRwdList(std::uint32_t _dailyCfgId) {
  const DailyConfig* row = DailyConfigMgr::Instance().GetConfig(_dailyCfgId);
  return row != nullptr ? row->GetDailyRwdList() : std::vector<RewardItem>{};
}

std::optional<RewardFlyRoute> RewardFlyEventMgr::GetDailyRewardRoute(std::uint32_t _cfgId) {
  // Unlike the routes that give none when their row is absent, this one holds a value even then,
  // with an empty list.
  return RewardFlyRoute{GetDailyRwdList(_cfgId)};
}

std::optional<RewardFlyRoute> RewardFlyEventMgr::GetForeverDiamondRoute() {
  const ConstValueConfig* row = ConstValueConfigMgr::Instance().GetConfig(std::string("ForeverCard_GetDiamond"), true);
  if (row == nullptr) return std::nullopt;
  return RewardFlyRoute{{RewardItem(eRewardItemType::eRTT_Diamond, 0u, row->GetUIntValue(), 0u)}};
}

std::optional<RewardFlyRoute> RewardFlyEventMgr::GetAtyRewardRoute(std::uint32_t _id) {
  const OpenServAtyRewardConfig* row = OpenServAtyRewardConfigMgr::Instance().GetConfig(_id);
  if (row == nullptr) return std::nullopt;
  // Both flags start as false, so an open-server reward does not ask to fly at once.
  RewardFlyRoute route{row->GetRewardItemList()};
  // A purchase with real money is told on the reward screen, not in passing.
  route.modal = row->AtyType == eOpenServAtyType::eOSAT_BuyItemByRMB;
  return route;
}

std::optional<RewardFlyRoute> RewardFlyEventMgr::GetPointRewardRoute(std::uint32_t _id) {
  const OpenServPointRewardConfig* row = OpenServPointRewardConfigMgr::Instance().GetConfig(_id);
  if (row == nullptr) return std::nullopt;
  return RewardFlyRoute{row->rwdCfgMgr.GetRewardItemList()};
}

std::optional<RewardFlyRoute> RewardFlyEventMgr::GetBuyPowerRoute(const pb::MsgPowerBuyRes& _res) {
  // No table is read: the amount comes from the message. The trailing true sets immediatelyOpen
  // and leaves modal false, so a getpower of 60 becomes one power record of 60 that flies at once.
  return RewardFlyRoute{{RewardItem(eRewardItemType::eRTT_Power, 0u, _res.getpower(), 0u)}, true};
}

std::optional<RewardFlyRoute> RewardFlyEventMgr::GetFatigueRoute(std::uint32_t _id) {
  const FatigueConfig* row = FatigueConfigMgr::Instance().GetConfig(_id);
  if (row == nullptr) return std::nullopt;
  return RewardFlyRoute{{RewardItem(eRewardItemType::eRTT_Fatigue, 0u, row->FatigueNumber, 0u)}, true};
}

void RewardFlyEventMgr::OnQuestRewardResAction(const pb::MsgQuestGetRewardRes& _res) { Show(GetQuestRewardRoute(_res)); }

void RewardFlyEventMgr::OnAchieveGetRewardResAction(const pb::AchievementGetRewardRes& _res) {
  Show(GetAchieveGetRewardRoute(_res));
}

void RewardFlyEventMgr::OnDailyRewardResAction(std::uint32_t _cfgId) { Show(GetDailyRewardRoute(_cfgId)); }

void RewardFlyEventMgr::OnGetMonthDiamondAction() {}

void RewardFlyEventMgr::OnGetForeverDiamondAction() { Show(GetForeverDiamondRoute()); }

void RewardFlyEventMgr::OnGetAtyRewardAction(std::uint32_t _id) { Show(GetAtyRewardRoute(_id)); }

void RewardFlyEventMgr::OnGetPointRewardAction(std::uint32_t _id) { Show(GetPointRewardRoute(_id)); }

void RewardFlyEventMgr::OnBuyPowerResAction(const pb::MsgPowerBuyRes& _res) { Show(GetBuyPowerRoute(_res)); }

void RewardFlyEventMgr::OnGetFatigueAction(std::uint32_t _id) { Show(GetFatigueRoute(_id)); }

void RewardFlyEventMgr::Show(const std::optional<RewardFlyRoute>& _route) {
  if (!_route) return;
  // The modal flag is looked at first, and immediatelyOpen plays no part for such a route. Either
  // way, the route is dropped when the screen has no instance.
  if (_route->modal) {
    if (RewardUI* ui = RewardUI::Instance()) ui->ShowRewardUI(_route->items, false, nullptr);
    return;
  }
  if (RewardFlyUI* ui = RewardFlyUI::Instance()) ui->ShowRewardItemList(_route->items, _route->immediatelyOpen);
}
