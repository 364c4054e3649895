#pragma once
// The season grades of the three PvP modes and their grade reward boxes. A grade record is worked
// out from the server's own state of the role: the league's from its league points read as stars;
// the arena's and the cross-server league's from what those fill in (grade 0 and no points until
// then). A box claim is checked against the reward table, that
// record and this season's claims, and pays in one transaction; a refusal is logged, changes
// nothing and is answered with the claimed list and the reply naming box 0. A new season starts with no claims. Runs on the game server's I/O thread.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "proto/grade.pb.h"
#include "tools/localserver/core/server/server_context.h"

class RewardGrants;
class ServerLeague;

class ServerGrade {
 public:
  static constexpr std::uint32_t kArena = 1;
  static constexpr std::uint32_t kLeague = 2;
  static constexpr std::uint32_t kCross = 3;

  struct Record {
    std::uint32_t grade = 0;
    std::uint32_t point = 0;
    std::uint32_t rankIndex = 0;
  };

  ServerGrade(ServerContext& ctx_, ServerLeague& league_, RewardGrants& grants_);

  // The arena fills this in once it keeps grades; until then its record is grade 0.
  std::function<Record(std::uint64_t role)> arenaRecord;
  // The cross league fills this in; until then its record is grade 0.
  std::function<Record(std::uint64_t role)> crossRecord;

  // None for a mode that is not one of the three.
  std::optional<Record> RecordOf(std::uint64_t role, std::uint32_t mode);
  std::vector<std::uint32_t> Claimed(std::uint64_t role);
  void PushClaimed(Session& session);
  // The refusal, or none when the box was paid and its reply and the claimed list were sent.
  std::optional<std::string> Claim(Session& session, std::uint32_t cfgId);

 private:
  std::uint32_t Season() const;

  ServerContext& ctx;
  ServerLeague& league;
  RewardGrants& grants;
};

ServerGrade& RegisterGradeFeature(ServerContext& ctx, ServerLeague& league, RewardGrants& grants);
