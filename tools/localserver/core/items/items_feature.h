#pragma once
// Items: each role's bag kept by the server and pushed whole when the role enters the world. Every
// other server feature grants and takes items through ServerItems::Change, which pushes only the
// records it changed. The demo kit (--demo-items) tops the bag up on each entry into the world.
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "tools/localserver/core/items/item_store.h"
#include "tools/localserver/core/server/server_context.h"

class ItemConfig;

class RewardGrants;

class ServerItems {
 public:
  explicit ServerItems(ServerContext& ctx_) : ctx(ctx_), store(ctx_.db) {}

  // All the changes or none (false, with one log line, when a take asks for more than is held).
  // A session given gets the push of the changed records.
  bool Change(std::uint64_t role, const std::vector<ItemChange>& changes, Session* session);
  // Tops the bag up to the demo kit, then pushes the whole bag.
  void EnterWorld(Session& session);
  // The item push of records changed by the store (for a caller that applied them inside a
  // transaction of its own and pushes after committing).
  static void Push(Session& session, const std::vector<pb::MsgItemInfo>& items);

  ItemStore& Store() { return store; }
  // Item types whose use keeps the item and hands its row to a feature instead (a fishing rod is
  // chosen, not spent); the use is answered as done.
  std::map<std::int32_t, std::function<void(Session&, const ItemConfig&)>> keptOnUse;
  // After a stored item use, for each level-up skill that found the pet's four slots full.
  std::vector<std::function<void(std::uint64_t role, std::uint64_t petId, std::uint32_t skillId)>> onSkillToPlace;
  // What an opened gift bag, a stamina item's power or an exchange of pets gives goes through it
  // (set once the grants exist; unset, those are refused).
  RewardGrants* grants = nullptr;

 private:
  ServerContext& ctx;
  ItemStore store;
};

// The demo kit from "id:count,id:count" (empty: no kit); none when an entry does not read.
std::optional<std::vector<std::pair<std::uint32_t, std::uint32_t>>> ParseDemoItems(std::string_view text);

class ServerPets;
// Registers the bag table, the world-entry push and the use and hold requests.
ServerItems& RegisterItemsFeature(ServerContext& ctx, ServerPets& pets);
