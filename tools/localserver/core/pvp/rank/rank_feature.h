#pragma once
// The leaderboards: fight power (the sum over a role's team pets by the client's own maths) and
// pet dex (the species a role has caught), worked out from the database when asked, every role
// and every wanderer (with its demo team) on them, best first with ties by id, at most 100
// entries, with the asking role's place and value (both 0 outside the list). The first three
// entries also carry the figure for the podium: the role's worn look and first team pet (a
// wanderer's stored outfit and demo team). Other kinds answer
// an empty list; the arena's board is the arena's own list. A like names a like counter (51 to
// 58); each counts once per role a day of the server clock, in the role's value counters, pushed
// on entering the world, on a like and when the day turns. Runs on the game server's I/O thread.
#include <cstdint>
#include <string>
#include <vector>

#include "proto/rank.pb.h"
#include "tools/localserver/core/server/server_context.h"

class ServerPets;
class ServerProxyPlayers;

class ServerRanks {
 public:
  static constexpr std::uint32_t kListSize = 100;
  static constexpr std::uint32_t kFirstLike = 51;
  static constexpr std::uint32_t kLastLike = 58;

  ServerRanks(ServerContext& ctx_, ServerPets& pets_, ServerProxyPlayers& players_);

  struct Standing {
    std::uint64_t id = 0;
    std::string name;
    std::uint32_t value = 0;
    std::uint32_t lv = 1;
    std::uint32_t head = 1;
    std::uint32_t roleType = 0;
    bool wanderer = false;
  };
  // The places that carry a figure.
  static constexpr std::uint32_t kPodium = 3;
  // Everyone on the kind's board, best first; empty for a kind the server does not rank.
  std::vector<Standing> Board(std::uint32_t kind);
  pb::MsgRankRankListRes RankList(std::uint64_t role, std::uint32_t kind);
  // The refusal, or none when the like was counted, answered and pushed.
  std::optional<std::string> Like(Session& session, std::uint32_t counter);
  void PushLikes(Session& session);

 private:
  std::vector<Standing> Everyone(std::uint32_t kind);
  bool LikedToday(std::uint64_t role, std::uint32_t counter);
  void AddFigure(const Standing& standing, pb::MsgRankItem& item);

  ServerContext& ctx;
  ServerPets& pets;
  ServerProxyPlayers& players;
};

ServerRanks& RegisterRankFeature(ServerContext& ctx, ServerPets& pets, ServerProxyPlayers& players);
