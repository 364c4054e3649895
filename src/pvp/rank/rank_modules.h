#pragma once
// The rank modules the rank manager builds itself: fight power and pet dex over the leaderboard
// messages, the guild ranking over the guild's list messages, the arena ladder over the arena's
// own list messages and the same-server league over the league's list messages.
#include <cstdint>
#include <functional>
#include <vector>

#include "proto/arena.pb.h"
#include "proto/cross_server.pb.h"
#include "proto/guild.pb.h"
#include "proto/pvp_league.pb.h"
#include "proto/rank.pb.h"
#include "pvp/rank/rank_module.h"
#include "ui/widgets/i_consortia_rank_list.h"

// Fight power or pet dex: both receive every list answer and keep only their own kind.
class NormalRankModule : public RankModule<pb::MsgRankItem> {
 public:
  explicit NormalRankModule(pb::eRankType _type) : RankModule(_type, MSG_RANK_RANKLIST_RES) {}
  void GetRankListReqImpl() override;
  bool GetRankListRes(const std::vector<std::uint8_t>& _bytes) override;
};

// The guild ranking's first page. The own guild's place and value stay as the server sent them,
// also beside an empty list: the client never makes up a place.
class ConsortiaRankModule : public RankModule<pb::MsgConsortiaRankItem>, public IConsortiaRankList {
 public:
  ConsortiaRankModule() : RankModule(pb::eRT_Consortia, MSG_CONSORTIA_RANKLIST_RES) {}
  void GetRankListReqImpl() override;
  bool GetRankListRes(const std::vector<std::uint8_t>& _bytes) override;

  std::size_t GetConsortiaCount() const override { return rankList.size(); }
  ConsortiaRankView GetConsortiaRankView(std::int64_t place) const override;
  ConsortiaRankView GetPlayerConsortiaRankView() const override;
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

// The same-server league's first page. It shares its answer with the league manager, which
// handles the same message; the player's place is the server's unless the player's own entry
// (the first one in reply order) says otherwise, and the value is that entry's points.
class PvpLeagueRankModule : public RankModule<pb::MsgPvpLeagueRankItem> {
 public:
  using SelfId = std::function<std::uint64_t()>;
  // Without a source the player's id is the one the world pushed.
  explicit PvpLeagueRankModule(SelfId _selfId = {});
  void GetRankListReqImpl() override;
  bool GetRankListRes(const std::vector<std::uint8_t>& _bytes) override;

 private:
  SelfId selfId;
};

// The normal cross league's first page across servers. It takes only the answers for its own fight
// type: the same message also carries the honour ranking, which must not replace this list.
class CrossServPvpRankModule : public RankModule<pb::MsgCrossServerRankPlayerInfo> {
 public:
  using SelfId = std::function<std::uint64_t()>;
  static constexpr std::uint32_t kFightType = 1;
  // Without a source the player's id is the one the world pushed.
  explicit CrossServPvpRankModule(SelfId _selfId = {});
  void GetRankListReqImpl() override;
  bool GetRankListRes(const std::vector<std::uint8_t>& _bytes) override;

 private:
  SelfId selfId;
};
