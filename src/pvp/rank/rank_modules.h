#pragma once
// The rank modules the rank manager builds itself: fight power and pet dex over the leaderboard
// messages, and the arena ladder over the arena's own list messages.
#include <cstdint>
#include <functional>
#include <vector>

#include "proto/arena.pb.h"
#include "proto/rank.pb.h"
#include "pvp/rank/rank_module.h"

// Fight power or pet dex: both receive every list answer and keep only their own kind.
class NormalRankModule : public RankModule<pb::MsgRankItem> {
 public:
  explicit NormalRankModule(pb::eRankType _type) : RankModule(_type, MSG_RANK_RANKLIST_RES) {}
  void GetRankListReqImpl() override;
  bool GetRankListRes(const std::vector<std::uint8_t>& _bytes) override;
};

// The arena ladder's first page; the player's own place and points come from the player's entry.
class ArenaPvpRankModule : public RankModule<pb::MsgArenaRankItem> {
 public:
  using SelfId = std::function<std::uint64_t()>;
  // Without a source the player's id is the one the world pushed.
  explicit ArenaPvpRankModule(SelfId _selfId = {});
  void GetRankListReqImpl() override;
  bool GetRankListRes(const std::vector<std::uint8_t>& _bytes) override;

 private:
  SelfId selfId;
};
