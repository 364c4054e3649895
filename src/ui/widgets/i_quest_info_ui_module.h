#pragma once
// The base of the quest book's tabs (main, daily, achievement quests).
#include "ui/widgets/ui_panel_module.h"

class IQuestInfoUIModule : public UIPanelModule {
 public:
  using UIPanelModule::UIPanelModule;
  void OnPreClose() override {}
  void OnPreOpen() override {}
  virtual bool IsHaveRedPoint() { return false; }
  virtual void Refresh() {}
};
