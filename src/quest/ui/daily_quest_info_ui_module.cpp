/*
 * Hosts a daily-task view made elsewhere and redraws it when month card info arrives. Opening
 * subscribes and opens the view, while closing or destruction undoes both; one flag keeps the two
 * sides paired. The red point is worked out on demand and does not need the page to be open.
 */
#include "quest/ui/daily_quest_info_ui_module.h"

#include "config/tables/achievement_config.h"
#include "mainui/unlock/function_token_mgr.h"
#include "proto/charge.pb.h"
#include "store/card/month_card_mgr.h"

namespace {

class NoDailyTasks final : public IQuestDailySource {
 public:
  bool IsHaveTaskRedPoint() override { return false; }
};

}  // namespace

IQuestDailySource& QuestDailyPorts::DailySource() {
  static NoDailyTasks standIn;
  return dailySource != nullptr ? *dailySource : standIn;
}

DailyQuestInfoUIModule::DailyQuestInfoUIModule(engine::GameObject* _parentGO) : IQuestInfoUIModule(_parentGO) {
  const auto& make = QuestDailyPorts::Instance().makeDailyView;
  if (_parentGO != nullptr && make) view = make(_parentGO);
}

DailyQuestInfoUIModule::~DailyQuestInfoUIModule() { unsubscribe(); }

void DailyQuestInfoUIModule::OnPreOpen() {
  if (!subscribed) {
    MonthCardMgr::Instance().OnMonthCardInfoAction.Add(this, &DailyQuestInfoUIModule::OnMonthCardInfo);
    subscribed = true;
    // Under the same guard as the subscription, so a second open without a close only refreshes.
    if (view) view->OnPreOpen();
  }
  Refresh();
}

void DailyQuestInfoUIModule::OnPreClose() { unsubscribe(); }

void DailyQuestInfoUIModule::Refresh() {
  if (view) view->Refresh();
}

void DailyQuestInfoUIModule::unsubscribe() {
  if (subscribed && MonthCardMgr::HasInstance()) {
    MonthCardMgr::Instance().OnMonthCardInfoAction.Remove(this, &DailyQuestInfoUIModule::OnMonthCardInfo);
  }
  // Runs before the flag is cleared, because the flag is what tells that the view was opened.
  if (subscribed && view) view->OnPreClose();
  subscribed = false;
}

bool DailyQuestInfoUIModule::IsHaveRedPoint() {
  if (!FunctionTokenMgr::Instance().IsOpenSysFunc(eFunctionTokenType::eFTT_DailyQuest)) return false;
  if (const pb::MsgMonthCardInfoSync* cards = MonthCardMgr::Instance().GetMonthCardInfoSync()) {
    for (const pb::MsgMonthDiamondInfo& card : cards->monthdiamond()) {
      // For example, a type 1 card with 3 days left and today's diamond not taken gives true; with
      // 0 days left it is passed over.
      if ((card.type() == 1 || card.type() == 2) && card.leftday() != 0 && !card.istodaygetmonthdiamond()) return true;
    }
    if (cards->havebuyforevercard() && !cards->istodaygetforeverdiamond()) return true;
  }
  return QuestDailyPorts::Instance().DailySource().IsHaveTaskRedPoint();
}
