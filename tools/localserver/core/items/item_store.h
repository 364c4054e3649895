#pragma once
// Each role's bag in the server's database: one row per role and item id with the server's guid
// text and the count held. Any thread.
#include <cstdint>
#include <optional>
#include <vector>

#include "proto/item.pb.h"
#include "tools/localserver/core/server/server_db.h"

// A grant (positive) or a take (negative) of one item.
struct ItemChange {
  std::uint32_t itemId = 0;
  std::int64_t delta = 0;
};

class ItemStore {
 public:
  // The bag table (feature "items").
  static void AddMigrations(ServerDb& db);
  explicit ItemStore(ServerDb& db_) : db(db_) {}

  // In item id order.
  std::vector<pb::MsgItemInfo> List(std::uint64_t role);
  // 0 when the item is not held.
  std::uint32_t Count(std::uint64_t role, std::uint32_t itemId);
  // True once per role: the first call records that the role had its starter bundle.
  bool TakeStarterBundle(std::uint64_t role);
  // Applies every change in one transaction and gives the changed records (overlap 0 for an item
  // used up), merged per item in first-seen order. None, and nothing changed, when a take asks
  // for more than is held or a count would pass the 32-bit range.
  std::optional<std::vector<pb::MsgItemInfo>> Apply(std::uint64_t role, const std::vector<ItemChange>& changes);

 private:
  ServerDb& db;
};
