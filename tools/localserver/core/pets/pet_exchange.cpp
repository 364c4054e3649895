/*
 * Trades pets for training items, one item per pet, under a daily limit for the item's rank. A
 * request is first judged without writing: the pets feature says whether the pets may go, then
 * Yields works out the items and the raised counts in memory. If nothing objects, one transaction
 * stores the counts, deletes the pets and grants the items, so these hold together or not at all.
 * The counts live in pet_exchange_days and reach the client on world entry and after an exchange
 * that succeeds.
 */
#include "tools/localserver/core/pets/pet_exchange.h"

#include <array>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "config/framework/reward_item.h"
#include "config/tables/item_config.h"
#include "config/tables/pet_config.h"
#include "config/tables/pet_train_config.h"
#include "config/tables/text_config.h"
#include "engine/log/log.h"
#include "proto/msg_types.h"
#include "proto/pet.pb.h"
#include "proto/pet_train.pb.h"
#include "proto/value.pb.h"
#include "tools/localserver/core/items/items_feature.h"
#include "tools/localserver/core/mainui/reward_grant.h"
#include "tools/localserver/core/pets/pets_feature.h"

namespace {

using Stmt = ServerDb::Stmt;
constexpr std::uint32_t kRanks = 5;
constexpr std::uint32_t kSecondsPerDay = 86400;
using RankCounts = std::array<std::uint32_t, kRanks + 1>;  // by item rank, [0] unused

class PetExchange {
 public:
  PetExchange(ServerContext& ctx_, ServerPets& pets_, ServerItems& items_) : ctx(ctx_), pets(pets_), items(items_) {
    trainItems = ctx.tables.TryGet<std::uint32_t, PetTrainItemConfig>("PetTrainItem", "pet exchange");
  }

  void PushCounts(Session& session) {
    const RankCounts used = UsedToday(session.roleDbid);
    pb::MsgValueInfoSync values;
    for (std::uint32_t r = 1; r <= kRanks; ++r) {
      auto* v = values.add_valueinfo();
      // The value keys must be consecutive: rank 1 gives Rank1 + 0 and rank 5 gives Rank1 + 4.
      v->set_valuekey(static_cast<pb::eValueType>(pb::eVT_TrainPetExchange_Rank1 + r - 1));
      v->set_valuenumber(used[r]);
    }
    session.Send(MSG_VALUE_INFO_SYNC, values);
  }

  void Exchange(Session& session, const pb::MsgPetTrainPetExchangeItemReq& req) {
    const std::uint64_t role = session.roleDbid;
    pb::MsgPetTrainPetExchangeItemRes res;
    std::vector<std::pair<std::uint32_t, std::uint32_t>> positions;
    for (const auto& p : req.petposinfo()) positions.emplace_back(p.container(), p.posindex());
    std::string refusal;
    std::vector<ItemChange> grants;
    // A working copy: Yields raises it even for a request it then refuses, so it is stored only
    // once no refusal is left.
    RankCounts used = UsedToday(role);
    if (positions.empty()) {
      refusal = "no pet named";
    } else if (const auto why = pets.DeleteRefusal(role, positions)) {
      refusal = *why;
    } else {
      // DeleteRefusal has ruled out positions named twice, so no pet is counted or paid for twice
      // here.
      refusal = Yields(role, positions, used, grants);
    }
    // Checked before the transaction, since items.grants is dereferenced inside it.
    if (refusal.empty() && items.grants == nullptr) refusal = "exchanges are not served";
    if (refusal.empty()) {
      std::vector<RewardItem> granted;
      for (const ItemChange& g : grants) granted.emplace_back(eRewardItemType::eRTT_Item, g.itemId, static_cast<std::uint32_t>(g.delta), 0);
      ServerDb::Transaction tx(ctx.db);
      WriteCounts(role, used);
      // The deletes are told before the items, once the whole exchange holds.
      for (const auto& [container, pos] : positions) pets.Delete(session, container, pos);
      // On a refusal Commit is skipped, which takes back the counts and deletes written above.
      if (auto why = items.grants->GrantRewards(role, granted, "pet exchange", &session)) {
        refusal = *why;
      } else {
        tx.Commit();
        PushCounts(session);
        std::map<std::uint32_t, std::uint32_t> merged;
        std::vector<std::uint32_t> order;
        for (const ItemChange& g : grants) {
          // Keeps first-seen order while counting: items A, B, A give the order A, B with A at 2
          // and B at 1.
          if (merged[g.itemId]++ == 0) order.push_back(g.itemId);
        }
        for (const std::uint32_t id : order) {
          auto* n = res.add_getnumberinfo();
          n->set_itemid(id);
          n->set_itemnumber(merged[id]);
        }
      }
    }
    if (!refusal.empty()) LogRefusal("pet exchange", role, refusal);
    session.Send(MSG_PETTRAIN_PETEXCHANGEITEM_RES, res);
  }

 private:
  // One item per pet; adds each to `used` and fails (a reason) past an allowance or without an item.
  std::string Yields(std::uint64_t role, const std::vector<std::pair<std::uint32_t, std::uint32_t>>& positions,
                     RankCounts& used, std::vector<ItemChange>& grants) {
    const PetMathTables& t = pets.MathTables();
    for (const auto& [container, pos] : positions) {
      const auto pet = pets.Store().At(role, container, pos);
      const PetConfig* species = pet ? FindRow(t.species, static_cast<std::int32_t>(pet->info.petcfgid())) : nullptr;
      const std::uint32_t itemId =
          species != nullptr && trainItems != nullptr ? PetTrainItemConfigTool::GetExchangeItemId(*species, *trainItems) : 0;
      const ItemConfig* item = itemId != 0 ? FindRow(t.items, itemId) : nullptr;
      const auto rank = item != nullptr ? static_cast<std::uint32_t>(item->Rank) : 0u;
      // A missing pet, species row, item table, exchange item or item row ends here as rank 0.
      if (rank < 1 || rank > kRanks) return "pet at " + std::to_string(container) + ":" + std::to_string(pos) + " yields no item";
      // Counts before comparing: with 2 allowed and 2 used, the next pet makes 3 and is refused.
      // Pets earlier in the same request count too.
      if (++used[rank] > Allowance(rank)) return "past the daily allowance of item rank " + std::to_string(rank);
      grants.push_back({itemId, 1});
    }
    return {};
  }

  // Without a constant for the rank the allowance is 0, so its first pet is already refused.
  std::uint32_t Allowance(std::uint32_t rank) const {
    const ConstValueConfig* row =
        FindRow(pets.MathTables().constants, "PetTrain_DayExchangePetNumber_Rank" + std::to_string(rank));
    return row == nullptr ? 0u : row->GetUIntValue();
  }

  // Integer division numbers the days: second 86399 is day 0, second 86400 is day 1.
  std::int64_t Today() const { return ctx.clock.Now() / kSecondsPerDay; }

  // No reset step is needed at midnight: a row of another day does not match the query, and its
  // rank stays 0.
  RankCounts UsedToday(std::uint64_t role) {
    RankCounts used{};
    auto lock = ctx.db.Lock();
    Stmt s(ctx.db, "SELECT rank, used FROM pet_exchange_days WHERE role = ? AND day = ?");
    s.Bind(1, static_cast<std::int64_t>(role)).Bind(2, Today());
    while (s.Step()) {
      const std::int64_t rank = s.Int(0);
      // Keeps a stored rank outside 1 to 5 from indexing past the array.
      if (rank >= 1 && rank <= kRanks) used[rank] = static_cast<std::uint32_t>(s.Int(1));
    }
    return used;
  }

  // Stores totals, not increments, so `used` must start from UsedToday. The key (role, rank) keeps
  // one row per rank, overwritten on a new day.
  void WriteCounts(std::uint64_t role, const RankCounts& used) {
    auto lock = ctx.db.Lock();
    for (std::uint32_t r = 1; r <= kRanks; ++r) {
      Stmt s(ctx.db,
             "INSERT INTO pet_exchange_days (role, rank, day, used) VALUES (?, ?, ?, ?)"
             " ON CONFLICT (role, rank) DO UPDATE SET day = excluded.day, used = excluded.used");
      s.Bind(1, static_cast<std::int64_t>(role)).Bind(2, static_cast<std::int64_t>(r)).Bind(3, Today());
      s.Bind(4, static_cast<std::int64_t>(used[r]));
      s.Run();
    }
  }

  ServerContext& ctx;
  ServerPets& pets;
  ServerItems& items;
  const ConfigTable<std::uint32_t, PetTrainItemConfig>* trainItems = nullptr;
};

}  // namespace

void RegisterPetExchangeFeature(ServerContext& ctx, ServerPets& pets, ServerItems& items) {
  ctx.tables.Declare<uint32_t, PetTrainItemConfig>("PetTrainItem");
  ctx.db.AddMigration("petexchange", 1,
                      "CREATE TABLE IF NOT EXISTS pet_exchange_days ("
                      " role INTEGER NOT NULL, rank INTEGER NOT NULL, day INTEGER NOT NULL, used INTEGER NOT NULL,"
                      " PRIMARY KEY (role, rank));");
  PetExchange& exchange = ctx.Keep<PetExchange>(ctx, pets, items);
  ctx.onEnterWorld.push_back([&exchange](Session& session) { exchange.PushCounts(session); });
  ctx.handlers.Handle<pb::MsgPetTrainPetExchangeItemReq>(
      Session::Listener::Gate, MSG_PETTRAIN_PETEXCHANGEITEM_REQ, Needs::InWorld,
      [&exchange](Session& s, const pb::MsgPetTrainPetExchangeItemReq& r) { exchange.Exchange(s, r); });
}
