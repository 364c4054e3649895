#pragma once
// The pay rank activity's state from the server: the player's own ancient silver and gold, the
// rank list once asked for (one request a minute) and the last pet exchange answer. The pay rank
// panel reads it and the pet exchange window hands pets in through it. A game module on the main
// thread. A lost connection forgets the three records and the request time, so the next role's
// first request goes out and no previous role's list shows.
#include <cstdint>
#include <optional>
#include <vector>

#include "core/loop/i_game_module.h"
#include "core/loop/singleton.h"
#include "core/util/event.h"
#include "net/net_msg_action.h"
#include "proto/pet.pb.h"
#include "proto/rank.pb.h"

class RankPayMgr : public Singleton<RankPayMgr>, public IGameModule {
 public:
  static constexpr float REQ_RANK_INFO_INVERVAL_SECONDS = 60.0f;

  Event<> OnInfoUpdateAction;
  Event<> OnRankPayInfoResAction;
  Event<> OnRankPayExchangeResAction;

  void Init() override;
  void Release() override;
  void Run() override {}

  // False, sending nothing, within 60 seconds (60 included) of the last request.
  bool ReqRankPayInfo();
  // Nothing goes out for an empty list.
  void ReqRankPayExchange(const std::vector<pb::MsgPetPosInfo>& _petPosInfo);

  // The kept records, or null before the first one.
  const pb::MsgRankPayBaseInfoSync* GetRankPayBaseInfo() const { return baseInfoSync ? &*baseInfoSync : nullptr; }
  const pb::MsgRankPayInfoRes* GetRankPayInfoRes() const { return rankPayInfoRes ? &*rankPayInfoRes : nullptr; }
  const pb::MsgRankPayExchangeRes* GetRankPayExchangeRes() const { return rankPayExchangeRes ? &*rankPayExchangeRes : nullptr; }

  // Handlers (public for the tests that feed them).
  void onBaseInfoSync(NetMsgData _data);
  void onRankPayInfoRes(NetMsgData _data);
  void onRankPayExchangeRes(NetMsgData _data);

 private:
  static constexpr float kNeverAsked = -1000.0f;
  void OnDisConnecAction();

  std::optional<pb::MsgRankPayBaseInfoSync> baseInfoSync;
  std::optional<pb::MsgRankPayInfoRes> rankPayInfoRes;
  std::optional<pb::MsgRankPayExchangeRes> rankPayExchangeRes;
  float rankPayInfoReqTime = kNeverAsked;
  bool initialised = false;
};
