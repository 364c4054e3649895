#pragma once
// The last start-up state: hands over to the bundle update of the running edition.
#include "boot/state/start_up_state.h"

class GameABStartState final : public StartUpState {
 public:
  const char* Name() const override { return "GameABStartState"; }

 protected:
  void OnEnter() override;
  bool OnExecute() override { return true; }
};

class VaskABStartState final : public StartUpState {
 public:
  const char* Name() const override { return "VaskABStartState"; }

 protected:
  void OnEnter() override;
  bool OnExecute() override { return true; }
};
