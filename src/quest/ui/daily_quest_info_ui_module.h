#pragma once
// The quest book's daily page: it hosts the daily task and activeness views, which belong to the
// daily tasks, and keeps the daily tab's red point: the month and forever cards' diamonds not
// taken today first, then what the daily tasks report. The rows come from the view the daily tasks
// make for the page; without one the page lists nothing.
#include <functional>
#include <memory>

#include "core/loop/singleton.h"
#include "ui/widgets/i_quest_info_ui_module.h"

namespace engine {
class GameObject;
}

// The rows and activeness bars the daily tasks put on the page; made once with the page.
class IQuestDailyView {
 public:
  virtual ~IQuestDailyView() = default;
  // Follows the daily tasks' pushes from here to OnPreClose.
  virtual void OnPreOpen() = 0;
  virtual void OnPreClose() = 0;
  virtual void Refresh() = 0;
};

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
  // Makes the page's view on the page's object; empty: the page lists nothing.
  std::function<std::unique_ptr<IQuestDailyView>(engine::GameObject* page)> makeDailyView;

 private:
  IQuestDailySource* dailySource = nullptr;
};

class DailyQuestInfoUIModule : public IQuestInfoUIModule {
 public:
  explicit DailyQuestInfoUIModule(engine::GameObject* _parentGO);
  ~DailyQuestInfoUIModule() override;

  void OnPreOpen() override;
  void OnPreClose() override;
  void Refresh() override;
  bool IsHaveRedPoint() override;

  IQuestDailyView* GetView() const { return view.get(); }

 private:
  void OnMonthCardInfo() { Refresh(); }
  void unsubscribe();

  bool subscribed = false;
  std::unique_ptr<IQuestDailyView> view;
};
