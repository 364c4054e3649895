#pragma once
// The channel switches the game server pushes: per channel code whether registering, logging in
// and paying are allowed. A channel without a record allows all three.
#include <cstdint>
#include <unordered_map>

#include "core/loop/i_game_module.h"
#include "core/loop/singleton.h"
#include "core/util/hotfix_hook.h"
#include "net/net_msg_action.h"
#include "proto/login.pb.h"

class ChannelMgr : public Singleton<ChannelMgr>, public IGameModule {
 public:
  void Init() override;
  void Release() override;
  void Run() override {
    HOTFIX_VOID(ChannelMgr, Run);
  }

  void onChannelInfoSync(NetMsgData data);

  // The switches of this client's channel id.
  bool IsCanLogin() const;
  bool IsCanRegister() const;
  bool IsCanPay() const;

  // Records are added and replaced, never removed.
  std::unordered_map<std::uint32_t, pb::MsgChannelInfo> channelInfoDict;

 private:
  const pb::MsgChannelInfo* OwnRecord() const;
};
