#pragma once
// The single-charge rewards' state by reward id (203000, each push replaces it whole; a later
// duplicate id wins) and the claim of one reward (203001); the answer (203002) raises an event with
// the id and the count. Cleared on the login manager's disconnect; its handlers leave the network
// core on release like its siblings', so a module initialised again never hears a push twice.
// A game module on the main thread.
#include <cstdint>
#include <unordered_map>

#include "core/loop/i_game_module.h"
#include "core/loop/singleton.h"
#include "core/util/event.h"
#include "net/net_msg_action.h"
#include "proto/pay_activity.pb.h"

class OnePayMgr : public Singleton<OnePayMgr>, public IGameModule {
 public:
  void Init() override;
  void Release() override;
  void Run() override {}

  // None when the last push did not list the id.
  const pb::MsgOnePayInfoItem* GetRwdFestivalPayInfoItem(std::uint32_t _rwdId) const;
  void GetRwdReq(std::uint32_t _rwdId);

  Event<> OnInfoUpdateAction;
  Event<std::uint32_t, std::uint32_t> OnGetRwdResAction;

 private:
  void onInfoSync(NetMsgData data);
  void onGetRwdRes(NetMsgData data);
  void OnDisConnecAction();

  std::unordered_map<std::uint32_t, pb::MsgOnePayInfoItem> onePayItemDict;
};
