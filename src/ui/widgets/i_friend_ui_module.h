#pragma once
// The base of the friends screen's panels (the list, requests, search, black list).
#include "ui/widgets/ui_panel_module.h"

class IFriendUIModule : public UIPanelModule {
 public:
  using UIPanelModule::UIPanelModule;
  virtual void Refresh(bool /*reposition*/) {}
  void OnPreClose() override {}
  void OnPreOpen() override {}
  virtual bool IsHaveRedPoint() { return false; }
};
