/*
 * Bags live as rows of the items table, and an item used up has its row deleted, so a missing row
 * and a count of 0 mean the same. Apply works out the final counts in memory first and writes rows
 * only once every change has passed. The tables come from the migrations, which have to run before
 * the other methods are used.
 */
#include "tools/localserver/core/items/item_store.h"

#include <limits>
#include <map>
#include <string>

using Stmt = ServerDb::Stmt;

namespace {

// The same role and item give the same text, so a row deleted and made again keeps its guid. The
// dash keeps pairs apart: 1 and 11 give "1-11", 11 and 1 give "11-1".
std::string Guid(std::uint64_t role, std::uint32_t itemId) { return std::to_string(role) + "-" + std::to_string(itemId); }

pb::MsgItemInfo Record(std::uint64_t role, std::uint32_t itemId, std::uint32_t count) {
  pb::MsgItemInfo info;
  info.set_guid(Guid(role, itemId));
  info.set_itemid(itemId);
  info.set_overlap(count);
  return info;
}

}  // namespace

void ItemStore::AddMigrations(ServerDb& db) {
  db.AddMigration("items", 1,
                  "CREATE TABLE IF NOT EXISTS items ("
                  " role INTEGER NOT NULL, item_id INTEGER NOT NULL, guid TEXT NOT NULL, count INTEGER NOT NULL,"
                  " PRIMARY KEY (role, item_id));");
  db.AddMigration("items", 2, "CREATE TABLE IF NOT EXISTS item_starter (role INTEGER PRIMARY KEY);");
}

bool ItemStore::TakeStarterBundle(std::uint64_t role) {
  auto lock = db.Lock();
  Stmt seen(db, "SELECT 1 FROM item_starter WHERE role = ?");
  seen.Bind(1, static_cast<std::int64_t>(role));
  // The lock covers both this lookup and the insert, so two threads cannot both find the role
  // unmarked.
  if (seen.Step()) return false;
  Stmt mark(db, "INSERT INTO item_starter (role) VALUES (?)");
  mark.Bind(1, static_cast<std::int64_t>(role));
  return mark.Run();
}

std::vector<pb::MsgItemInfo> ItemStore::List(std::uint64_t role) {
  auto lock = db.Lock();
  Stmt s(db, "SELECT item_id, guid, count FROM items WHERE role = ? ORDER BY item_id");
  s.Bind(1, static_cast<std::int64_t>(role));
  std::vector<pb::MsgItemInfo> items;
  while (s.Step()) {
    pb::MsgItemInfo info;
    info.set_itemid(static_cast<std::uint32_t>(s.Int(0)));
    info.set_guid(s.Text(1));
    info.set_overlap(static_cast<std::uint32_t>(s.Int(2)));
    items.push_back(std::move(info));
  }
  return items;
}

std::uint32_t ItemStore::Count(std::uint64_t role, std::uint32_t itemId) {
  auto lock = db.Lock();
  Stmt s(db, "SELECT count FROM items WHERE role = ? AND item_id = ?");
  s.Bind(1, static_cast<std::int64_t>(role)).Bind(2, static_cast<std::int64_t>(itemId));
  return s.Step() ? static_cast<std::uint32_t>(s.Int(0)) : 0u;
}

std::optional<std::vector<pb::MsgItemInfo>> ItemStore::Apply(std::uint64_t role, const std::vector<ItemChange>& changes) {
  ServerDb::Transaction tx(db);
  std::vector<std::uint32_t> order;
  // Signed 64-bit totals let a sum below zero or past 32 bits show before it is narrowed.
  std::map<std::uint32_t, std::int64_t> counts;
  for (const ItemChange& c : changes) {
    auto [it, fresh] = counts.try_emplace(c.itemId, 0);
    // The stored count is read once per item; repeats add to the running total, so 10 held with -3
    // and -3 ends at 4.
    if (fresh) {
      it->second = Count(role, c.itemId);
      order.push_back(c.itemId);
    }
    it->second += c.delta;
    // Tested after each change, so order matters: with none held, +3 then -3 passes but -3 then +3
    // is refused.
    if (it->second < 0 || it->second > std::numeric_limits<std::uint32_t>::max()) return std::nullopt;
  }
  std::vector<pb::MsgItemInfo> changed;
  for (const std::uint32_t itemId : order) {
    const auto count = static_cast<std::uint32_t>(counts[itemId]);
    if (count == 0) {
      Stmt s(db, "DELETE FROM items WHERE role = ? AND item_id = ?");
      s.Bind(1, static_cast<std::int64_t>(role)).Bind(2, static_cast<std::int64_t>(itemId));
      s.Run();
    } else {
      Stmt s(db, "INSERT OR REPLACE INTO items (role, item_id, guid, count) VALUES (?, ?, ?, ?)");
      s.Bind(1, static_cast<std::int64_t>(role))
          .Bind(2, static_cast<std::int64_t>(itemId))
          .Bind(3, Guid(role, itemId))
          .Bind(4, static_cast<std::int64_t>(count));
      s.Run();
    }
    // An item whose changes cancel out is still reported.
    changed.push_back(Record(role, itemId, count));
  }
  tx.Commit();
  return changed;
}
