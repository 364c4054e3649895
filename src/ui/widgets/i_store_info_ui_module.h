#pragma once
// The base of the store screen's information panels (goods, charge, cards).
#include "ui/widgets/ui_panel_module.h"

class IStoreInfoUIModule : public UIPanelModule {
 public:
  using UIPanelModule::UIPanelModule;
  void OnPreOpen() override {}
  virtual void Refresh() {}
  void OnPreClose() override {}
};
