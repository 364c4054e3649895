#pragma once
// Turns the server's common reward push (186050) into reward records, in a fixed order, and hands
// them to the result screen (show type 1) or the fly-out (show type 2); other show types and
// unreadable pushes show nothing. Keeps no state and changes no player state. A game module on
// the main thread.
#include <functional>
#include <vector>

#include "config/framework/reward_item.h"
#include "core/loop/i_game_module.h"
#include "core/loop/singleton.h"
#include "net/net_msg_action.h"

namespace pb {
class MsgCommonRewardInfoSync;
}

class CommonRewardMgr : public Singleton<CommonRewardMgr>, public IGameModule {
 public:
  void Init() override;
  void Release() override;
  void Run() override {}

  void onCommonRewardSync(NetMsgData data);
  std::vector<RewardItem> getRwdItemList(const pb::MsgCommonRewardInfoSync& msgInfoSync);

 private:
  void afterHandleRwdList(std::vector<RewardItem>& rwdItemList, const pb::MsgCommonRewardInfoSync& msgInfoSync);

  bool subscribed = false;
};
