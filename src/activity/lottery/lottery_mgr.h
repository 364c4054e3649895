#pragma once
// The line lottery's client side: the five-by-five card and its twelve line rewards as the last
// sync (149000) held them, the free-draw countdown from that sync, and one event per reply. A
// sync replaces both maps whole; no other message changes them. A game module on the main thread.
#include <cstdint>
#include <map>

#include "core/loop/i_game_module.h"
#include "core/loop/singleton.h"
#include "core/util/event.h"
#include "net/net_msg_action.h"
#include "proto/lottery.pb.h"

class LotteryMgr : public Singleton<LotteryMgr>, public IGameModule {
 public:
  static constexpr std::uint32_t ITEM_TOKEN_ID = 301000;

  void Init() override;
  void Release() override;
  void Run() override {}

  // The live maps, keyed by cell index 0-24 and line index 0-11.
  const std::map<std::uint32_t, pb::MsgLotteryNumberInfo>& GetLotteryNumberInfoDict() const { return numberInfoDict; }
  const std::map<std::uint32_t, pb::MsgLotteryRewardInfo>& GetLotteryRewardInfoDict() const { return rwdInfoDict; }
  // Seconds to the next free draw; 0 once the time since the sync reached it, never wrapped.
  std::uint32_t GetLeftTime() const;

  Event<> OnInfoUpdateAction;
  Event<const pb::MsgLotteryDrawRes&> OnDrawResAction;
  Event<> OnResetRewardAction;
  Event<> OnMoveingNumberAction;
  Event<> OnGetRewardAction;
  Event<const pb::MsgLotteryUIInfoRes&> OnLotteryUIInfoAction;

 private:
  void onLotterySync(NetMsgData data);
  void onDrawRes(NetMsgData data);
  void onResetRewardRes(NetMsgData data);
  void onMovingNumberRes(NetMsgData data);
  void onGetRewardRes(NetMsgData data);
  void onLotteryUIInfoRes(NetMsgData data);

  std::map<std::uint32_t, pb::MsgLotteryNumberInfo> numberInfoDict;
  std::map<std::uint32_t, pb::MsgLotteryRewardInfo> rwdInfoDict;
  std::uint32_t leftFreeDrawSeconds = 0;
  std::uint32_t syncTimestamp = 0;
};
