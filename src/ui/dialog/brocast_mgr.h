#pragma once
// The server's broadcast lines: a history for the chat's system channel, the repeating lines, and
// the queue of lines waiting to scroll across the marquee.
#include <cstdint>
#include <optional>
#include <vector>

#include "core/loop/i_game_module.h"
#include "core/loop/singleton.h"
#include "core/util/event.h"
#include "core/util/hotfix_hook.h"
#include "net/net_msg_action.h"
#include "proto/broadcast.pb.h"

class BrocastMgr : public Singleton<BrocastMgr>, public IGameModule {
 public:
  static constexpr std::size_t eBCT_MaxCachedCnt = 20;
  // Lines of this type are not for the channel below.
  static constexpr std::uint32_t kChannelFilteredType = 1;
  static constexpr std::int32_t kFilteredChannelId = 17;

  // New lines were pushed: the marquee may start.
  Event<> OnBrocastAction;
  // The history changed: chat screens refresh.
  Event<> OnBrocastInfoUpdateAction;

  void Init() override;
  void Release() override;
  void Run() override {
    HOTFIX_VOID(BrocastMgr, Run);
  }

  // The oldest waiting line, else the next repeating line in turn, else none.
  std::optional<pb::MsgBrocastInfo> GetNextShowBrocastInfo();
  bool IsHaveBrocastInfo() const {
    HOTFIX_RET(BrocastMgr, IsHaveBrocastInfo);
    return !waitingBrocastInfoList.empty() || !repeatedBrocastInfoList.empty();
  }
  // History and repeating lines together, newest first, at most eBCT_MaxCachedCnt.
  std::vector<pb::MsgBrocastInfo> GetBrocastInfoList() const;

  const std::vector<pb::MsgBrocastInfo>& GetCacheBrocastInfoList() const { return cacheBrocastInfoList; }
  const std::vector<pb::MsgBrocastInfo>& GetRepeatedBrocastInfoList() const { return repeatedBrocastInfoList; }
  const std::vector<pb::MsgBrocastInfo>& GetWaitingBrocastInfoList() const { return waitingBrocastInfoList; }

 private:
  bool isValidType(const pb::MsgBrocastInfo& info) const;
  void OnBrocastSync(NetMsgData data);
  void OnBrocastCachedSync(NetMsgData data);
  void OnBrocastDeleteSync(NetMsgData data);
  void OnDisConnect();

  std::vector<pb::MsgBrocastInfo> cacheBrocastInfoList;
  std::vector<pb::MsgBrocastInfo> repeatedBrocastInfoList;
  std::vector<pb::MsgBrocastInfo> waitingBrocastInfoList;
  std::size_t repBrocastListIndex = 0;
};
