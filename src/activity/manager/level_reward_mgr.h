#pragma once
// The level-reward rows the server says are claimed (1145000) and the claim of one row (1145001);
// the answer (1145002) only raises an event, the claimed list changes with the next push. Cleared
// on the login manager's disconnect, so the previous role's claims never drive a red mark. A game
// module on the main thread.
#include <cstdint>
#include <vector>

#include "core/loop/i_game_module.h"
#include "core/loop/singleton.h"
#include "core/util/event.h"
#include "net/net_msg_action.h"
#include "proto/level_reward.pb.h"

class LevelRewardMgr : public Singleton<LevelRewardMgr>, public IGameModule {
 public:
  void Init() override;
  void Release() override;
  void Run() override {}

  void GetRewardReq(std::uint32_t _cfgId);
  bool IsGetRwd(std::uint32_t _cfgId) const;
  const std::vector<std::uint32_t>& GetRwdIdList() const { return getRwdIdList; }

  Event<> OnInfoUpdateAction;
  Event<const pb::MsgLevelRewardGetRewardRes&> OnRewardResAction;

 private:
  void onInfoSync(NetMsgData data);
  void onGetRewardRes(NetMsgData data);
  void OnDisConnecAction();

  std::vector<std::uint32_t> getRwdIdList;
};
