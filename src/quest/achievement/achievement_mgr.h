#pragma once
// The achievement state the server pushes: one counter per achievement type, the taken flag of
// each achievement, and the points with the claimed point boxes. It sends the box claim and
// relays both claim answers as events; the counters and flags go with the connection (the box
// state stays until the next box push). AchieveQuestInfoWidgetTool holds the two rules every
// achievement view shares: one row's progress and the red point. A game module on the main
// thread; the server decides every outcome.
#include <cstdint>
#include <map>
#include <optional>
#include <unordered_map>

#include "config/tables/achievement_config.h"
#include "core/loop/i_game_module.h"
#include "core/loop/singleton.h"
#include "core/util/event.h"
#include "net/manager/msg_sender.h"
#include "net/net_msg_action.h"
#include "proto/achievement.pb.h"

class AchievementMgr : public Singleton<AchievementMgr>, public IGameModule {
 public:
  using ProgressDict = std::unordered_map<eAchievementType, std::uint32_t>;
  using RewardDict = std::unordered_map<std::uint32_t, bool>;

  void Init() override;
  void Release() override;
  void Run() override {}

  std::uint32_t GetAchieveTypeProgress(eAchievementType _type) const;
  bool IsGetReward(std::uint32_t _id) const;
  ProgressDict& GetAchieveProgressDict() { return achieveProgressDict; }
  RewardDict& GetAchieveRewardDict() { return achieveRwdDict; }
  // Absent until the first box push.
  const std::optional<pb::MsgAchievementBoxRwdSync>& BoxRwdInfo() const { return boxRwdInfo; }
  // The points of the last box push, 0 before it.
  std::uint32_t AchievePoint() const { return boxRwdInfo ? boxRwdInfo->achievepoint() : 0u; }
  bool IsGetBoxRwd(std::uint32_t _boxId) const;
  // Sends the claim; the screens decide when to offer it.
  void GetAchieveBoxReq(std::uint32_t _boxId);
  void GetAchieveRewardReq(std::uint32_t _id);

  Event<> OnAchieveUpdateAction;
  Event<std::uint32_t> OnGetRewardResAction;
  Event<const pb::MsgAchievementBoxRwdSync&> OnBoxRwdSync;
  Event<const pb::MsgAchievementGetBoxRes&> OnGetBoxRes;
  // Empty: the network manager sends the requests.
  MsgSender sender;

 private:
  void onActionInfoSync(NetMsgData data);
  void onRewardInfoSync(NetMsgData data);
  void onGetRewardRes(NetMsgData data);
  void onBoxRwdSync(NetMsgData data);
  void onGetBoxRes(NetMsgData data);
  void OnDisConnecAction();

  ProgressDict achieveProgressDict;
  RewardDict achieveRwdDict;
  std::optional<pb::MsgAchievementBoxRwdSync> boxRwdInfo;
};

class AchieveQuestInfoWidgetTool {
 public:
  using ConfigDict = std::map<std::uint32_t, const AchievementConfig*>;

  // The pet-count types (30 to 33) count the player's pets; the others read the server's counter.
  static std::uint32_t GetCurFinishNumber(const AchievementConfig* _cfg);
  static bool IsReached(const AchievementConfig& _cfg) { return GetCurFinishNumber(&_cfg) >= _cfg.Progress; }
  static bool IsClaimable(const AchievementConfig& _cfg);
  // False while the achievement function is closed; else whether any row of the map is claimable.
  static bool IsHaveRedPoint(const ConfigDict& _dict);
  // Every row of the achievement table.
  static ConfigDict AllConfigs();
  // The table rows of one type.
  static ConfigDict ConfigsOfType(eAchievementType _type);
  // Leads the player to where the row's type advances (the go table by its Action); nothing for
  // an absent row.
  static void GotoBtnClicked(const AchievementConfig* _cfg);
};
