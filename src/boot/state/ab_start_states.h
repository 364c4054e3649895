#pragma once
// The last start-up state: hands over to the bundle update of the running edition.
#include "boot/state/start_up_state.h"
#include "core/util/hotfix_hook.h"

class GameABStartState final : public StartUpState {
 public:
  const char* Name() const override {
    HOTFIX_RET(GameABStartState, Name);
    return "GameABStartState";
  }

 protected:
  void OnEnter() override;
  bool OnExecute() override { return true; }
};

class VaskABStartState final : public StartUpState {
 public:
  const char* Name() const override {
    HOTFIX_RET(VaskABStartState, Name);
    return "VaskABStartState";
  }

 protected:
  void OnEnter() override;
  bool OnExecute() override { return true; }
};
