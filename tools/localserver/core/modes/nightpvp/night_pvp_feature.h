#pragma once
// Night PvP on the game server. Per role it keeps the enrolment flag and the season it belongs
// to, pushed on world entry and after an enrolment (215000). Matching and the divisions are a
// cross-server event this server does not run: entering the event scene is answered as not
// entered, a division has no pairs, a bet is refused with a code, and watching a pair answers
// nothing. I/O thread only.
#include <cstdint>

#include "tools/localserver/core/server/server_context.h"

class ServerNightPvp {
 public:
  // The one season the server runs.
  static constexpr std::uint32_t kSeason = 1;
  // Codes of the enrolment and bet answers.
  static constexpr std::uint32_t kOk = 0;
  static constexpr std::uint32_t kEnrolledAlready = 1;
  static constexpr std::uint32_t kNoSuchPair = 2;

  static void AddMigrations(ServerDb& db);
  explicit ServerNightPvp(ServerContext& ctx_) : ctx(ctx_) {}

  bool Enrolled(std::uint64_t role);
  // The answer's code.
  std::uint32_t Enrol(std::uint64_t role);
  void Push(Session& session);

 private:
  ServerContext& ctx;
};

ServerNightPvp& RegisterNightPvpFeature(ServerContext& ctx);
