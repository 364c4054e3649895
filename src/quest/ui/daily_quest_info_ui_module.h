#pragma once
// The quest book's daily page: it hosts the daily task and activeness views, which belong to the
// daily tasks, and keeps the daily tab's red point: the month and forever cards' diamonds not
// taken today first, then what the daily tasks report. Until the daily tasks are in the client
// their source reports nothing and the page lists nothing.
#include "core/loop/singleton.h"
#include "ui/widgets/i_quest_info_ui_module.h"

// What the daily tasks tell the quest book.
class IQuestDailySource {
 public:
  virtual ~IQuestDailySource() = default;
  // The daily or weekly activeness bar has a reward to take, or a task's reward waits.
  virtual bool IsHaveTaskRedPoint() = 0;
};

class QuestDailyPorts : public Singleton<QuestDailyPorts> {
 public:
  // Null returns to the stand-in, which reports nothing.
  void SetDailySource(IQuestDailySource* _source) { dailySource = _source; }
  bool IsDailySourceFilled() const { return dailySource != nullptr; }
  IQuestDailySource& DailySource();

 private:
  IQuestDailySource* dailySource = nullptr;
};

class DailyQuestInfoUIModule : public IQuestInfoUIModule {
 public:
  explicit DailyQuestInfoUIModule(engine::GameObject* _parentGO);
  ~DailyQuestInfoUIModule() override;

  void OnPreOpen() override;
  void OnPreClose() override;
  void Refresh() override {}
  bool IsHaveRedPoint() override;

 private:
  void OnMonthCardInfo() { Refresh(); }
  void unsubscribe();

  bool subscribed = false;
};
