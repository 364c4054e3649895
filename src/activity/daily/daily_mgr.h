#pragma once
// The daily tasks and activeness as the server pushes them. Task records arrive in partial pushes
// (124000, changed tasks only) and are merged by task id; the activeness push (124004) is kept
// whole. The server counts every task and decides every claim: the two claim requests go out
// unchecked and their answers only raise events. A disconnect empties the tasks; the activeness
// stays until the next push replaces it. A game module on the main thread.
#include <cstdint>
#include <optional>
#include <unordered_map>
#include <vector>

#include "config/framework/reward_item.h"
#include "core/loop/i_game_module.h"
#include "core/loop/singleton.h"
#include "core/util/event.h"
#include "net/net_msg_action.h"
#include "proto/welfare.pb.h"

class DailyMgr : public Singleton<DailyMgr>, public IGameModule {
 public:
  void Init() override;
  void Release() override;
  void Run() override {}

  void GetRewardReq(std::uint32_t unId);
  void GetDailyRewardReq(std::uint32_t cfgId);

  // None for a task the server has not pushed (or since a disconnect).
  const pb::DailyMsgInfo* GetDailyMsgInfo(std::uint32_t id) const;
  // None before the first activeness push.
  const pb::MsgDailyRwdInfoSync* GetDailyRewardInfo() const { return dailyRewardInfo ? &*dailyRewardInfo : nullptr; }
  std::uint32_t GetDayActiveness() const;
  std::uint32_t GetWeekActiveness() const;
  bool IsGetDailyReward(std::uint32_t cfgId) const;
  bool IsGetWeeklyReward(std::uint32_t cfgId) const;
  // A box without a row is never claimable.
  bool IsCanGetDailyBox(std::uint32_t cfgId) const;
  bool IsCanGetWeeklyBox(std::uint32_t cfgId) const;
  // A daily or weekly box can be opened, or a task reached its target and its reward waits.
  bool IsHaveTaskRedPoint() const;
  // The task row's rewards in the fly-out's order; empty without a row.
  static std::vector<RewardItem> GetDailyRwdList(std::uint32_t dailyCfgId);

  Event<> OnDailyUpdateAction;
  Event<std::uint32_t> OnRewardResAction;
  Event<> OnRewardInfoSyncAction;
  Event<std::uint32_t> OnDailyRewardResAction;

 private:
  void OnDailyTaskSync(NetMsgData data);
  void onDailyRewardRes(NetMsgData data);
  void onGetDailyRewardRes(NetMsgData data);
  void onDailyInfoSync(NetMsgData data);
  void OnDisConnecAction();

  std::optional<pb::MsgDailyRwdInfoSync> dailyRewardInfo;
  std::unordered_map<std::uint32_t, pb::DailyMsgInfo> dailyInfoDict;
};
