/*
 * Changes a role's bag through the item store and tells the client about it, fills the bag on
 * entry into the world, and reads the demo kit from text. Registration ties these to the server:
 * it adds the store's migrations, hooks the entry push and registers the item requests. It has to
 * run before the database is migrated.
 */
#include "tools/localserver/core/items/items_feature.h"

#include <charconv>

#include "engine/log/log.h"
#include "proto/msg_types.h"
#include "tools/localserver/core/items/item_use.h"

void ServerItems::Push(Session& session, const std::vector<pb::MsgItemInfo>& items) {
  pb::MsgItemSync sync;
  for (const pb::MsgItemInfo& info : items) *sync.add_iteminfo() = info;
  session.Send(MSG_ITEM_SYNC, sync);
}

// The store decides first and the push follows, so a refused change sends nothing. Pass a null
// session to change the bag silently.
bool ServerItems::Change(std::uint64_t role, const std::vector<ItemChange>& changes, Session* session) {
  const auto changed = store.Apply(role, changes);
  if (!changed) {
    LogRefusal("item change", role, "a take asks for more than is held");
    return false;
  }
  if (session != nullptr && !changed->empty()) Push(*session, *changed);
  return true;
}

void ServerItems::EnterWorld(Session& session) {
  const std::uint64_t role = session.roleDbid;
  std::vector<ItemChange> topUp;
  if (!ctx.options.starterItems.empty() && store.TakeStarterBundle(role)) {
    for (const auto& [itemId, count] : ctx.options.starterItems) topUp.push_back({itemId, static_cast<std::int64_t>(count)});
  }
  for (const auto& [itemId, count] : ctx.options.demoItems) {
    const std::uint32_t held = store.Count(role, itemId);
    // Adds only what is missing: with 3 in the kit and 1 held it grants 2, and with 5 held nothing
    // is taken away.
    if (held < count) topUp.push_back({itemId, static_cast<std::int64_t>(count) - held});
  }
  // No session is given because the whole bag is pushed right after.
  if (!topUp.empty()) Change(role, topUp, nullptr);
  Push(session, store.List(role));
}

std::optional<std::vector<std::pair<std::uint32_t, std::uint32_t>>> ParseDemoItems(std::string_view text) {
  std::vector<std::pair<std::uint32_t, std::uint32_t>> kit;
  while (!text.empty()) {
    const std::size_t comma = text.find(',');
    const std::string_view entry = text.substr(0, comma);
    const std::size_t colon = entry.find(':');
    if (colon == std::string_view::npos) return std::nullopt;
    std::uint32_t id = 0;
    std::uint32_t count = 0;
    const auto read = [](std::string_view part, std::uint32_t& out) {
      const auto [end, err] = std::from_chars(part.data(), part.data() + part.size(), out);
      // The whole part must be read, so "1x" fails although from_chars accepts its first digit.
      return err == std::errc() && end == part.data() + part.size() && !part.empty();
    };
    if (!read(entry.substr(0, colon), id) || !read(entry.substr(colon + 1), count) || id == 0) return std::nullopt;
    kit.emplace_back(id, count);
    if (comma == std::string_view::npos) break;
    text.remove_prefix(comma + 1);
    // Without this check the loop would end here and accept "600001:1,".
    if (text.empty()) return std::nullopt;  // a trailing comma
  }
  return kit;
}

ServerItems& RegisterItemsFeature(ServerContext& ctx, ServerPets& pets) {
  ItemStore::AddMigrations(ctx.db);
  ServerItems& items = ctx.Keep<ServerItems>(ctx);
  ctx.onEnterWorld.push_back([&items](Session& session) { items.EnterWorld(session); });
  RegisterItemUse(ctx, items, pets);
  return items;
}
