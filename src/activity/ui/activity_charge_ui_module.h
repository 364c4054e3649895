#pragma once
// The accumulated-charge rebate panel (type 8): rows against the real currency paid (ChargeMgr),
// claimed state and claims from ChargeRewardMgr; the header and thresholds show ten times the
// amounts. Listens to the manager only while open. Main thread.
#include "activity/ui/activity_threshold_ui_module.h"

namespace pb {
class MsgChargeRewardGetRewardRes;
}

class ActivityChargeUIModule : public ActivityThresholdUIModule {
 public:
  explicit ActivityChargeUIModule(engine::GameObject* _parentGO);
  ~ActivityChargeUIModule() override;

  void OnPreOpen() override;
  void OnPreClose() override;

 private:
  void OnInfoUpdateAction() { Refresh(); }
  void OnRewardResAction(const pb::MsgChargeRewardGetRewardRes& _res);
};
