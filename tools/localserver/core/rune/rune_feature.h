#pragma once
// Runes: each role's rune bag kept by the server (one row per bag index, the rune record encoded),
// the starter runes a new role is given once (a server setting naming rune table rows), the spare
// rune put in again on each entry once none like it is held, the bag
// push on entering the world and the equip request: the bag rune moves onto the pet's slot of its
// pos, a rune already there goes back into the bag in its place; the lock and discard marks; the
// take-off, the power-ups (paid in gold and star dust, rolled on the role's random sequence), the
// conversion of bag runes into items and the exchange of a never-exchanged rune. Each refusal is
// logged and answered with its request's reply naming no rune (group 0, bag index 0).
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "proto/rune.pb.h"
#include "tools/localserver/core/pets/pet_store.h"
#include "tools/localserver/core/server/server_context.h"

class ServerCurrency;
class ServerItems;
class ServerPets;
class RewardGrants;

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
  // What the row makes, without a rune id: how a reward screen shows a rune granted from it.
  static std::optional<pb::MsgRuneDataInfo> RowRune(ServerContext& ctx, std::uint32_t runeRowId);
  void EnterWorld(Session& session);
  // The refusal, none when the rune went on.
  std::optional<std::string> Equip(Session& session, std::uint32_t bagIndex, std::uint64_t petId);
  // Action 1 switches the lock, 2 the discard mark of a bag rune (groupId 0) or a worn one; a
  // locked rune is never marked for discarding. The refusal, none when the mark changed.
  std::optional<std::string> Lock(Session& session, const pb::MsgRunePosInfo& where, std::uint32_t action);
  // A rune made from the row into the first free bag index, pushed to the session (if any) once
  // the outermost transaction commits; the refusal when the bag is full or the row is missing.
  std::optional<std::string> Give(std::uint64_t role, std::uint32_t runeRowId, Session* session);
  std::optional<std::string> Give(Session& session, std::uint32_t runeRowId) { return Give(session.roleDbid, runeRowId, &session); }
  // The worn rune of the pet's slot (0-5) back into the first free bag index; the refusal, none
  // when it came off.
  std::optional<std::string> TakeOff(Session& session, const pb::MsgRunePosInfo& where);
  // Up to `times` power-ups of a bag (groupId 0) or worn rune, all in one transaction: each pays
  // the row's gold and dust for the rune's star and succeeds at the row's rate, the held odds item
  // adding its percentage to the first attempt and being used up. Stops at the first attempt the
  // role cannot pay or at the highest level. The answer (110008, or 110010 when `ten`) and pushes
  // follow; the refusal, none when at least one attempt was made.
  std::optional<std::string> PowerUp(Session& session, const pb::MsgRunePosInfo& where, std::uint32_t oddsItem, bool ten);
  // The bag runes at the indices (the role's, unlocked, unworn, each with a convert row) leave and
  // the rows' items come in, in one transaction; the refusal, none when converted.
  std::optional<std::string> Convert(Session& session, const std::vector<std::uint32_t>& indices);
  // What exchanging a bag rune of origin rarity 0 gives (`perform` false answers 110017) or the
  // exchange itself (110019); the refusal, none when answered.
  std::optional<std::string> Exchange(Session& session, const pb::MsgRunePosInfo& where, bool perform);
  RuneStore& Store() { return store; }

  // Set once the currency and the bag are registered; unset, power-ups and conversions are refused.
  ServerCurrency* currency = nullptr;
  ServerItems* items = nullptr;
  // What a conversion or an exchange gives goes through it (set once the grants exist).
  RewardGrants* grants = nullptr;

 private:
  struct Located {
    pb::MsgRuneDataInfo rune;
    std::optional<StoredPet> pet;
  };
  std::optional<Located> Locate(std::uint64_t role, const pb::MsgRunePosInfo& where, std::string& refusal);
  void StoreBack(std::uint64_t role, const pb::MsgRunePosInfo& where, Located& at);
  void PushBack(Session& session, const pb::MsgRunePosInfo& where, const Located& at);
  std::uint32_t MaxLevel(std::uint32_t star);
  void GiveSpareRune(std::uint64_t role);
  std::optional<pb::MsgRuneExchangedInfo> Exchanged(const pb::MsgRuneDataInfo& rune, std::string& refusal);

  ServerContext& ctx;
  ServerPets& pets;
  RuneStore store;
};

ServerRunes& RegisterRuneFeature(ServerContext& ctx, ServerPets& pets);
