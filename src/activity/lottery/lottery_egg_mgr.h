#pragma once
// The egg lottery's client side: sends the draw (205001), the diamonds-to-points (205003) and
// the token (205005) requests and raises one event per reply; builds an egg machine's reward
// preview tabs. Holds no state; its handlers stay registered for the life of the client. A game
// module on the main thread.
#include <cstdint>
#include <vector>

#include "core/loop/i_game_module.h"
#include "core/loop/singleton.h"
#include "core/util/event.h"
#include "hotfix/adaptor/feature_interfaces/i_reward_preview_container.h"
#include "net/net_msg_action.h"
#include "proto/lottery.pb.h"

class LotteryEggMgr : public Singleton<LotteryEggMgr>, public IGameModule {
 public:
  void Init() override;
  void Release() override {}
  void Run() override {}

  void DrawReq(std::uint32_t eggType, bool isTen);
  void ConvertEggPointReq(std::uint32_t number);
  void ConvertLotteryTokenReq();

  // Up to five tabs, "Secret" (rarity 5) to "Normal" (rarity 1), only those with rewards.
  std::vector<RewardPreviewUIData> GetPreviewDataList(std::uint32_t eggType) const;

  Event<const pb::MsgLotteryEggDrawRes&> OnDrawResAction;
  Event<std::uint32_t> OnConvertResAction;
  Event<std::uint32_t> OnTokenConvertSuccess;

 private:
  void onDrawRes(NetMsgData data);
  void onConvertEggPointRes(NetMsgData data);
  void onConvertLotteryToken(NetMsgData data);

  bool registered = false;
};
