#pragma once
// The pet teams several modes share, kept by the server per role and mode over the role's own
// pets: every mode's list is pushed on entering the world, and the add, remove and swap requests
// are checked against the stored lists and the pets held, then answered (a refused request with
// pet id 0, which the client leaves unapplied). A pet standing in the forest, attribute conquest
// or a detective team may not be released; a pet given up otherwise leaves every team it stood in.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "proto/pet.pb.h"
#include "tools/localserver/core/server/server_context.h"
#include "tools/localserver/core/server/server_db.h"

class ServerPets;

class CommonPetTeamStore {
 public:
  // The team table (feature "commonpetteam").
  static void AddMigrations(ServerDb& db);
  explicit CommonPetTeamStore(ServerDb& db_) : db(db_) {}

  // In line-up order; empty for a mode never changed.
  std::vector<std::uint64_t> List(std::uint64_t role, std::uint32_t mode);
  // Replaces the mode's whole list.
  void Set(std::uint64_t role, std::uint32_t mode, const std::vector<std::uint64_t>& pets);

 private:
  ServerDb& db;
};

class ServerCommonPetTeams {
 public:
  // The modes with a team (eCPTC_Cnt).
  static constexpr std::uint32_t kModeCount = 14;
  // No layout of the formation screen holds more (a line-up of 6 and a reserve of 12).
  static constexpr std::size_t kMaxTeamSize = 18;

  ServerCommonPetTeams(ServerContext& ctx, ServerPets& pets);

  // Every mode's list, pets no longer held left out (and dropped from the store).
  void PushAll(Session& session);
  CommonPetTeamStore& Store() { return store; }
  // The held pets (eggs left out) of the mode's team in line-up order, or, for a role that never
  // formed it, those of its own team.
  std::vector<pb::MsgPetInfo> Fighters(std::uint64_t role, std::uint32_t mode);
  // Why a pet may not be given up: the first of modes 2 to 6 whose team holds it.
  std::optional<std::string> DeleteRefusal(std::uint64_t role, std::uint64_t petObjId);
  // A pet given up leaves every team; the changed teams are pushed.
  void OnDeleted(Session& session, std::uint64_t petObjId);

 private:
  friend struct CommonPetTeamHandlers;

  ServerPets& pets;
  CommonPetTeamStore store;
};

ServerCommonPetTeams& RegisterCommonPetTeamFeature(ServerContext& ctx, ServerPets& pets);
