#pragma once
// Runes: each role's rune bag kept by the server (one row per bag index, the rune record encoded),
// the starter runes a new role is given once (a server setting naming rune table rows), the bag
// push on entering the world and the equip request: the bag rune moves onto the pet's slot of its
// pos, a rune already there goes back into the bag in its place; the lock and discard marks.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "proto/rune.pb.h"
#include "tools/localserver/core/server/server_context.h"

class ServerPets;

class RuneStore {
 public:
  static void AddMigrations(ServerDb& db);
  explicit RuneStore(ServerDb& db_) : db(db_) {}

  // In index order.
  std::vector<pb::MsgRuneBagData> List(std::uint64_t role);
  std::optional<pb::MsgRuneDataInfo> At(std::uint64_t role, std::uint32_t index);
  void Put(std::uint64_t role, std::uint32_t index, const pb::MsgRuneDataInfo& rune);
  void Remove(std::uint64_t role, std::uint32_t index);
  // The lowest index from 1 that holds nothing.
  std::uint32_t FreeIndex(std::uint64_t role);
  // Counts the role's next rune (its id is unique over every role's runes).
  std::uint64_t NextRuneNumber(std::uint64_t role);
  // True once per role: the starter runes are due.
  bool TakeStarterRunes(std::uint64_t role);

 private:
  ServerDb& db;
};

class ServerRunes {
 public:
  // The bag holds at most this many runes.
  static constexpr std::size_t kMaxBagNumber = 600;

  ServerRunes(ServerContext& ctx, ServerPets& pets);

  // A rune made from the rune table's row; none when the row is missing.
  std::optional<pb::MsgRuneDataInfo> MakeRune(std::uint64_t role, std::uint32_t runeRowId);
  void EnterWorld(Session& session);
  // The refusal, none when the rune went on.
  std::optional<std::string> Equip(Session& session, std::uint32_t bagIndex, std::uint64_t petId);
  // Action 1 switches the lock, 2 the discard mark of a bag rune (groupId 0) or a worn one; a
  // locked rune is never marked for discarding. The refusal, none when the mark changed.
  std::optional<std::string> Lock(Session& session, const pb::MsgRunePosInfo& where, std::uint32_t action);
  // A rune made from the row into the first free bag index, pushed; the refusal when the bag is
  // full or the row is missing.
  std::optional<std::string> Give(Session& session, std::uint32_t runeRowId);
  RuneStore& Store() { return store; }

 private:
  ServerContext& ctx;
  ServerPets& pets;
  RuneStore store;
};

ServerRunes& RegisterRuneFeature(ServerContext& ctx, ServerPets& pets);
