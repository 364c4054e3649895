#pragma once
// The emoji relay of PvP battles: raised with the sender and the emoji while a battle runs; outside
// a battle the relay is dropped here (the battle screen has its own handler for showing it).
#include <cstdint>

#include "battle/manager/i_fight_module.h"
#include "core/util/event.h"
#include "net/net_msg_action.h"

class FightPvpModule : public IFightModule {
 public:
  void Init() override;
  void Release() override;

  Event<std::uint64_t, std::uint32_t> OnSendEmojiResAction;

  void OnSendEmojiRes(NetMsgData _bytes);

 private:
  bool registered = false;
};
