#pragma once
// The base of the private chat screen's side panels (friends, recent talks).
#include "ui/widgets/ui_panel_module.h"

class IPrivateChatModule : public UIPanelModule {
 public:
  using UIPanelModule::UIPanelModule;
  void OnPreOpen() override {}
  virtual void Refresh() {}
  void OnPreClose() override {}
};
