/*
 * Configures the shared threshold panel for diamond spending: DiamondRules supplies the paths, the
 * answer message type and the callbacks into DiamondCostRewardMgr, and the base class is built
 * from them. Opening draws first and then subscribes; info updates redraw the panel, and claim
 * answers are handed to the base class.
 */
#include "activity/ui/activity_diamond_cost_ui_module.h"

#include <string>

#include "activity/manager/diamond_cost_reward_mgr.h"
#include "proto/charge.pb.h"

namespace {
ActivityThresholdRules DiamondRules() {
  ActivityThresholdRules r;
  r.type = eActivityType::eATT_DiamondCost;
  r.headerPath = "DiamondTitleLabel/NumberLabel";
  r.rowPath = "ScrollView/DiamondWidget";
  r.answerType = MSG_DIAMOND_REWARD_GETRWD_RES;
  // The callbacks ask the manager at call time instead of storing a number, so a later Refresh
  // sees the current total.
  r.total = [] { return static_cast<float>(DiamondCostRewardMgr::Instance().GetCurCostDiamond()); };
  r.isClaimed = [](std::uint32_t id) { return DiamondCostRewardMgr::Instance().IsGetReward(id); };
  r.claim = [](std::uint32_t id) { DiamondCostRewardMgr::Instance().GetRewardReq(id); };
  r.header = [] { return std::to_string(DiamondCostRewardMgr::Instance().GetCurCostDiamond()); };
  return r;
}
}  // namespace

ActivityDiamondCostUIModule::ActivityDiamondCostUIModule(engine::GameObject* _parentGO)
    : ActivityThresholdUIModule(_parentGO, DiamondRules()) {}

ActivityDiamondCostUIModule::~ActivityDiamondCostUIModule() {
  // Removes the handlers again for a panel destroyed without OnPreClose, so the manager keeps no
  // pointer to it.
  if (DiamondCostRewardMgr::HasInstance()) {
    DiamondCostRewardMgr::Instance().OnInfoUpdateAction.Remove(this, &ActivityDiamondCostUIModule::OnInfoUpdateAction);
    DiamondCostRewardMgr::Instance().OnRewardResAction.Remove(this, &ActivityDiamondCostUIModule::OnRewardResAction);
  }
}

void ActivityDiamondCostUIModule::OnPreOpen() {
  IActivityUIModule::OnPreOpen();
  Refresh();
  DiamondCostRewardMgr& mgr = DiamondCostRewardMgr::Instance();
  mgr.OnInfoUpdateAction.Add(this, &ActivityDiamondCostUIModule::OnInfoUpdateAction);
  mgr.OnRewardResAction.Add(this, &ActivityDiamondCostUIModule::OnRewardResAction);
}

void ActivityDiamondCostUIModule::OnPreClose() {
  IActivityUIModule::OnPreClose();
  DiamondCostRewardMgr& mgr = DiamondCostRewardMgr::Instance();
  mgr.OnInfoUpdateAction.Remove(this, &ActivityDiamondCostUIModule::OnInfoUpdateAction);
  mgr.OnRewardResAction.Remove(this, &ActivityDiamondCostUIModule::OnRewardResAction);
}

// The base class needs only the id of the claimed row.
void ActivityDiamondCostUIModule::OnRewardResAction(const pb::MsgDiamondRewardGetRwdRes& _res) { OnClaimAnswer(_res.cfgid()); }
