#pragma once
// Tells the player the team was healed (one system tip) and holds walking while that tip shows.
// A walk check registered with the walk manager when made, for the life of its owner. Walking is
// freed when the tip list finishes, and also when the tips screen is no longer showing (closed
// early or replaced, or never shown), so a lost tip never leaves the player stuck. Main thread.
#include "core/loop/loop_ports.h"

class HealSuccessShowAction : public ICheckCanWalk {
 public:
  HealSuccessShowAction();
  ~HealSuccessShowAction() override;
  HealSuccessShowAction(const HealSuccessShowAction&) = delete;
  HealSuccessShowAction& operator=(const HealSuccessShowAction&) = delete;

  void Show();
  bool IsCanWalk() override;

 private:
  bool isCanWalk = true;
};
