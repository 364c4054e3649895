#pragma once
// The month cards (types 1 and 2) and the permanent card the server says the player holds (139000),
// and the two daily diamond claims (139001 and 139003; their answers only raise events). Queries
// before a push, or of a card the push lacks, read an all-zero card made afresh and never stored.
// Cleared on the login manager's disconnect. A game module on the main thread.
#include <cstdint>
#include <optional>

#include "core/loop/i_game_module.h"
#include "core/loop/singleton.h"
#include "core/util/event.h"
#include "net/net_msg_action.h"
#include "proto/charge.pb.h"

class MonthCardMgr : public Singleton<MonthCardMgr>, public IGameModule {
 public:
  void Init() override;
  void Release() override;
  void Run() override {}

  // Null before the first push.
  const pb::MsgMonthCardInfoSync* GetMonthCardInfoSync() const { return msgInfo ? &*msgInfo : nullptr; }
  pb::MsgMonthDiamondInfo GetMonthCardInfo(std::uint32_t _type) const;
  bool IsHaveMonthCard(std::uint32_t _type) const;
  bool IsHaveForeverCard() const;
  void GetMonthDiamondReq(std::uint32_t _type);
  void GetForeverDiamondReq();

  Event<> OnMonthCardInfoAction;
  Event<> OnGetMonthDiamondAction;
  Event<> OnGetForeverDiamondAction;

 private:
  void onMonthCardInfoSync(NetMsgData data);
  void onGetMonthDiamond(NetMsgData data);
  void onGetForeverDiamond(NetMsgData data);
  void OnDisConnecAction();

  std::optional<pb::MsgMonthCardInfoSync> msgInfo;
};
