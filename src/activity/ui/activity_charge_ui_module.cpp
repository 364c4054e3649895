/*
 * Supplies the shared threshold panel with the charge-specific paths, totals and claim calls, and
 * links it to the reward manager while it is open. Manager updates refresh the rows, and a claim's
 * answer is passed to the base by its config id.
 */
#include "activity/ui/activity_charge_ui_module.h"

#include "activity/manager/charge_reward_mgr.h"
#include "config/tools/msg_cfg_tool.h"
#include "proto/charge.pb.h"
#include "store/manager/charge_mgr.h"

namespace {
ActivityThresholdRules ChargeRules() {
  ActivityThresholdRules r;
  r.type = eActivityType::eATT_AccumulateCharge;
  r.headerPath = "ChargeTitleLabel/NumberLabel";
  r.rowPath = "ScrollView/ChargeWidget";
  // The total below is passed unscaled, while the header multiplies by ten itself: 25 paid reads
  // as 250.
  r.thresholdScale = 10.0f;
  r.answerType = MSG_CHARGE_REWARD_GETREWARD_RES;
  // The lambdas ask the managers on each call, so a refresh sees current values.
  r.total = [] { return static_cast<float>(ChargeMgr::Instance().GetPayRealCurrencyNumber()); };
  r.isClaimed = [](std::uint32_t id) { return ChargeRewardMgr::Instance().IsGetReward(id); };
  r.claim = [](std::uint32_t id) { ChargeRewardMgr::Instance().GetRewardReq(id); };
  r.header = [] { return MsgCfgTool::GetMsgCfgFormat("ActivityChargeUIModule_0", ChargeMgr::Instance().GetPayRealCurrencyNumber() * 10u); };
  return r;
}
}  // namespace

ActivityChargeUIModule::ActivityChargeUIModule(engine::GameObject* _parentGO) : ActivityThresholdUIModule(_parentGO, ChargeRules()) {}

// Covers a panel destroyed while still open.
ActivityChargeUIModule::~ActivityChargeUIModule() {
  if (ChargeRewardMgr::HasInstance()) {
    ChargeRewardMgr::Instance().OnInfoUpdateAction.Remove(this, &ActivityChargeUIModule::OnInfoUpdateAction);
    ChargeRewardMgr::Instance().OnRewardResAction.Remove(this, &ActivityChargeUIModule::OnRewardResAction);
  }
}

void ActivityChargeUIModule::OnPreOpen() {
  IActivityUIModule::OnPreOpen();
  // Catches up on changes that came while the panel was closed and not listening.
  Refresh();
  ChargeRewardMgr& mgr = ChargeRewardMgr::Instance();
  mgr.OnInfoUpdateAction.Add(this, &ActivityChargeUIModule::OnInfoUpdateAction);
  mgr.OnRewardResAction.Add(this, &ActivityChargeUIModule::OnRewardResAction);
}

void ActivityChargeUIModule::OnPreClose() {
  IActivityUIModule::OnPreClose();
  ChargeRewardMgr& mgr = ChargeRewardMgr::Instance();
  mgr.OnInfoUpdateAction.Remove(this, &ActivityChargeUIModule::OnInfoUpdateAction);
  mgr.OnRewardResAction.Remove(this, &ActivityChargeUIModule::OnRewardResAction);
}

void ActivityChargeUIModule::OnRewardResAction(const pb::MsgChargeRewardGetRewardRes& _res) { OnClaimAnswer(_res.cfgid()); }
