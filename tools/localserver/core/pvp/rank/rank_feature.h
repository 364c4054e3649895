#pragma once
// The leaderboards: fight power (the sum over a role's team pets by the client's own maths) and
// pet dex (the species a role has caught), worked out from the database, every role
// and every wanderer (with its demo team) on them, best first with ties by id, at most 100
// entries, with the asking role's place and value (both 0 outside the list). The first three
// entries also carry the figure for the podium: the role's worn look and first team pet (a
// wanderer's stored outfit and demo team). Other kinds answer
// an empty list; the arena's board is the arena's own list. A like names a like counter (51 to
// 58); each counts once per role a day of the server clock, in the role's value counters, pushed
// on entering the world, on a like and when the day turns. The fight-power board is kept between
// answers: a role's power is worked out again after its team was written, and the roles' names,
// levels and the wanderers are read again after an entry, a level change or kBoardSeconds. Runs on
// the game server's I/O thread (TeamWritten on any).
#include <cstdint>
#include <mutex>
#include <set>
#include <string>
#include <unordered_map>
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
  // How long the kept fight-power board's names, levels and wanderers stand at most.
  static constexpr std::uint32_t kBoardSeconds = 60;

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
  // The role's team was written: its fight power is worked out again for the next answer.
  void TeamWritten(std::uint64_t role);
  // Names, levels or roles changed: the kept board is read again for the next answer.
  void RosterChanged();

 private:
  // Every role with a name, values 0.
  std::vector<Standing> NamedRoles();
  std::vector<Standing> DexEveryone();
  // The fight-power board, brought up to date.
  const std::vector<Standing>& FightPowerBoard();
  bool LikedToday(std::uint64_t role, std::uint32_t counter);
  void AddFigure(const Standing& standing, pb::MsgRankItem& item);

  ServerContext& ctx;
  ServerPets& pets;
  ServerProxyPlayers& players;

  // The kept fight-power board and each role's power on it (I/O thread).
  std::vector<Standing> powerBoard;
  std::unordered_map<std::uint64_t, std::uint32_t> powers;
  std::uint32_t boardReadAt = 0;
  // What changed since the board was read (any thread).
  std::mutex changesMutex;
  std::set<std::uint64_t> teamsWritten;
  bool rosterChanged = true;
};

ServerRanks& RegisterRankFeature(ServerContext& ctx, ServerPets& pets, ServerProxyPlayers& players);
