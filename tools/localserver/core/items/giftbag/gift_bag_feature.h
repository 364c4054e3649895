#pragma once
// Shop gift bags: each role's purchase counts per bag (day, week and lifetime, in SQLite), sent
// whole as 169000 on entering the world and on 169007. 169001 buys a bag the store shows for
// diamonds: the row's day, week and lifetime limits are checked on the server clock (days in UTC,
// weeks from Monday), the diamonds are taken, the row's power, gold (with its critical extra,
// drawn from the role's sequence with the gold purchase's chance), diamonds, items, extra item and
// guaranteed item (the first two of its three numbers: item and count) granted through the one
// grant path, the count stored and 169002 answers with what the bag gave. A bag the store does not
// show, or one holding runes, is refused (one log line, and 169002 naming bag 0 with nothing given,
// so the button lets go).
// A bag named by a charge row of the gift-bag kind (its Param1) is sold for real money only: the
// order is filed within the bag's limits, and the paid order grants the bag in the credit's
// transaction and pushes 125002 with what it gave, then the counts.
#include <cstdint>

#include "proto/gift_bag.pb.h"
#include "tools/localserver/core/server/server_context.h"

class ServerItems;
class ServerCurrency;
class ServerCharge;
class RewardGrants;

class GiftBagBuys {
 public:
  explicit GiftBagBuys(ServerDb& db_) : db(db_) {}
  static void AddMigrations(ServerDb& db);
  // The counts as of the given time (a count of an earlier day or week reads 0).
  pb::MsgGiftBagInfoSync Counts(std::uint64_t role, std::uint32_t now);
  pb::MsgGiftBagInfo Count(std::uint64_t role, std::uint32_t bag, std::uint32_t now);
  void Add(std::uint64_t role, std::uint32_t bag, std::uint32_t now);

 private:
  ServerDb& db;
};

// Registers the counts table, the world-entry sync, 169001 / 169007 and the charge hooks.
GiftBagBuys& RegisterGiftBagFeature(ServerContext& ctx, ServerItems& items, ServerCurrency& currency, ServerCharge& charge,
                                    RewardGrants& grants);
