#pragma once
// The diamond-spending panel (type 15): rows against the diamonds spent, with the claimed state
// and the claims, from DiamondCostRewardMgr. Listens to the manager only while open. Main thread.
#include "activity/ui/activity_threshold_ui_module.h"

namespace pb {
class MsgDiamondRewardGetRwdRes;
}

class ActivityDiamondCostUIModule : public ActivityThresholdUIModule {
 public:
  explicit ActivityDiamondCostUIModule(engine::GameObject* _parentGO);
  ~ActivityDiamondCostUIModule() override;

  void OnPreOpen() override;
  void OnPreClose() override;

 private:
  void OnInfoUpdateAction() { Refresh(); }
  void OnRewardResAction(const pb::MsgDiamondRewardGetRwdRes& _res);
};
