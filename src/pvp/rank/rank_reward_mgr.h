#pragma once
// The player's state in the two rank events: pets caught in the catch-pet rank and the best arena
// points in the arena rank, the reward tiers already claimed in each, and each event's rank list
// once asked for. The activity panels read it, ask it for the lists (one request a minute per
// event) and send the claims themselves; claim answers reach it here. A game module on the main
// thread. A lost connection forgets the claimed tiers, the kept lists and the request times; the
// two numbers stay until the next push.
#include <cstdint>
#include <optional>
#include <vector>

#include "core/loop/i_game_module.h"
#include "core/loop/singleton.h"
#include "core/util/event.h"
#include "net/net_msg_action.h"
#include "proto/rank.pb.h"

class RankRewardMgr : public Singleton<RankRewardMgr>, public IGameModule {
 public:
  static constexpr float REQ_RANK_INFO_INVERVAL_SECONDS = 60.0f;

  Event<> OnBaseInfoAction;
  Event<> OnCatchPetInfoAction;
  Event<std::uint32_t> OnGetCatchRwdAction;
  Event<> OnArenaInfoAction;
  Event<std::uint32_t> OnArenaRwdAction;

  void Init() override;
  void Release() override;
  void Run() override {}

  std::uint32_t GetCatchPetNumber() const { return catchPetNumber; }
  std::uint32_t GetMaxArenaPoint() const { return maxArenaPoint; }
  // The kept lists, or null before one arrives.
  const pb::MsgRankCatchPetInfoRes* GetCatchPetInfoRes() const { return rankCatchPetInfoRes ? &*rankCatchPetInfoRes : nullptr; }
  const pb::MsgRankArenaInfoRes* GetArenaInfoRes() const { return rankArenaInfoRes ? &*rankArenaInfoRes : nullptr; }
  bool IsGetCatchPetRwd(std::uint32_t _rwdId) const;
  bool IsGetArenatRwd(std::uint32_t _rwdId) const;
  const std::vector<std::uint32_t>& GetCatchPetRwdIdList() const { return catchPetRwdIdList; }
  const std::vector<std::uint32_t>& GetArenaRwdIdList() const { return arenaRwdIdList; }

  // False, sending nothing, within 60 seconds (60 included) of the event's last request.
  bool CatchPetInfoReq();
  bool ArenaInfoReq();

  // Handlers (public for the tests that feed them).
  void onBaseInfoSync(NetMsgData _data);
  void onCatchPetInfoRes(NetMsgData _data);
  void onCatchPetGetRwdRes(NetMsgData _data);
  void onArenaInfoRes(NetMsgData _data);
  void onArenaGetRwdRes(NetMsgData _data);

 private:
  static constexpr float kNeverAsked = -1000.0f;
  void OnDisConnecAction();

  std::uint32_t catchPetNumber = 0;
  std::uint32_t maxArenaPoint = 0;
  float catchPetInfoReqTime = kNeverAsked;
  float arenaInfoReqTime = kNeverAsked;
  std::optional<pb::MsgRankCatchPetInfoRes> rankCatchPetInfoRes;
  std::optional<pb::MsgRankArenaInfoRes> rankArenaInfoRes;
  std::vector<std::uint32_t> catchPetRwdIdList;
  std::vector<std::uint32_t> arenaRwdIdList;
  bool initialised = false;
};
