/*
 * Files, lists and settles choose-one offers, from world entry to the granted reward. On entry,
 * ServerChooseReward files the welcome set if the role has no offers yet and pushes whatever is
 * open. A pick runs in one transaction that marks the offer through ChooseRewardStore and grants
 * its reward, so both are kept or neither is. The store holds one database row for each offer,
 * with its index, table row, state and set number; offers are never deleted, and those old rows
 * are what stops a second filing.
 */
#include "tools/localserver/core/mainui/choose_reward_feature.h"

#include <string>

#include "config/framework/reward_item.h"
#include "config/tables/item_config.h"
#include "engine/log/log.h"
#include "proto/choose_reward.pb.h"
#include "proto/msg_types.h"
#include "tools/localserver/core/mainui/common_reward_feature.h"
#include "tools/localserver/core/mainui/reward_grant.h"
#include "tools/localserver/core/pets/pets_feature.h"

namespace {
constexpr const char* kOfferTable = "reward/choosereward";
// The level of a pet taken from an offer.
constexpr std::uint32_t kOfferPetLevel = 5;

// The one reward of an offer row: a pet's carried item before a pet before an item stack.
RewardItem OfferReward(const ChooseRewardConfig& row) {
  using T = eRewardItemType;
  // The row's type alone decides which column is read. Pets and pet items always count 1; only an
  // item stack uses ItemNumber. Every other type is treated as an item stack.
  switch (row.getRewardType()) {
    case T::eRTT_PetItem: return RewardItem(T::eRTT_PetItem, row.PetItem, 1u, 0u);
    case T::eRTT_Pet: return RewardItem(T::eRTT_Pet, row.PetId, 1u, 0u);
    default: return RewardItem(T::eRTT_Item, row.ItemId, row.ItemNumber, 0u);
  }
}

class ServerChooseReward {
 public:
  ServerChooseReward(ServerContext& ctx_, ServerPets& pets_, RewardGrants& grants_)
      : ctx(ctx_), pets(pets_), grants(grants_), store(ctx_.db) {}

  const ChooseRewardConfig* Row(std::uint32_t id) {
    const auto* found = ctx.tables.Get<std::uint32_t, ChooseRewardConfig>(kOfferTable).Find(id);
    // Find yields a pointer to the table's holder of the row, so a missing id has to be caught
    // before the holder is opened.
    return found == nullptr ? nullptr : found->get();
  }

  void EnterWorld(Session& session) {
    const std::uint64_t role = session.roleDbid;
    // Nothing is filed or pushed until the role has chosen its starter.
    if (!pets.Store().Starter(role)) return;
    std::vector<std::uint32_t> rows;
    for (const std::uint32_t id : WelcomeOfferRows()) {
      // Ids without a table row are dropped before filing, and the indexes close up: if row 2 were
      // missing, rows 1 and 3 would be filed with indexes 1 and 2.
      if (Row(id) != nullptr) rows.push_back(id);
    }
    if (!rows.empty() && store.FileOnce(role, rows)) {
      ELOG_INFO("localserver: role {} was filed {} welcome offers", role, rows.size());
    }
    // Read back from the store and not built from rows, so further sets filed with FileSet are
    // included and taken or withdrawn offers are not. This runs on every entry, whether or not
    // something was just filed.
    const pb::MsgChooseRewardInfoSync sync = store.OpenOffers(role);
    if (sync.iteminfos_size() == 0) return;
    session.Send(MSG_CHOOSE_REWARD_INFO_SYNC, sync);
  }

  // The grant goes through the one grant path in the take's transaction: a pet item row brings
  // the pet, egg or shiny its pet item row names. A refusal is answered with the index and no row,
  // so the screen lets go and shows nothing.
  void Pick(Session& session, const pb::MsgChooseRewardGetRwdReq& req) {
    const std::uint64_t role = session.roleDbid;
    pb::MsgChooseRewardGetRwdRes res;
    res.set_index(req.index());
    res.set_chooserwdid(0);
    // Answers with res as it stands, so it may be used only while the row id in it is still 0.
    const auto refuse = [&](const std::string& why) {
      LogRefusal(fmt::format("choice {}", req.index()), role, why);
      session.Send(MSG_CHOOSE_REWARD_GETRWD_RES, res);
    };
    // Spans both the take and the grant. When the grant is refused, the function returns without
    // Commit, the marks made by Take are undone and the offer stays open for another try.
    ServerDb::Transaction tx(ctx.db);
    const auto offer = store.Take(role, req.index());
    if (!offer) return refuse("not an open offer");
    const ChooseRewardConfig* row = Row(offer->chooseRwdId);
    if (row == nullptr) return refuse(fmt::format("offer {} has no row", offer->chooseRwdId));
    const RewardItem reward = OfferReward(*row);
    // GrantRewards returns the reason for a refusal, and nothing when the reward was granted.
    if (auto why = grants.GrantRewards(role, {reward}, "choose reward", &session, kOfferPetLevel)) return refuse(*why);
    // Committed before the answer, so the client is not told of a reward that was not stored.
    tx.Commit();
    res.set_chooserwdid(offer->chooseRwdId);
    session.Send(MSG_CHOOSE_REWARD_GETRWD_RES, res);
    // Show type 0: the answer's route shows the reward already.
    SendCommonReward(ctx, session, 0, {reward});
    ELOG_INFO("localserver: role {} took offer {} ({})", role, offer->index, offer->chooseRwdId);
  }

 private:
  ServerContext& ctx;
  ServerPets& pets;
  RewardGrants& grants;
  ChooseRewardStore store;
};
}  // namespace

void ChooseRewardStore::AddMigrations(ServerDb& db) {
  // The key makes an index unique for a role across all its sets, not just within one; FileSet
  // therefore has to go on counting after the role's highest index.
  db.AddMigration("choosereward", 1,
                  "CREATE TABLE IF NOT EXISTS choose_offers ("
                  " role INTEGER NOT NULL, idx INTEGER NOT NULL, rwd INTEGER NOT NULL, state INTEGER NOT NULL,"
                  " PRIMARY KEY (role, idx));");
  // Sets of offers beside the welcome set (0): a pick withdraws only the rest of its own set.
  db.AddMigration("choosereward", 2, "ALTER TABLE choose_offers ADD COLUMN grp INTEGER NOT NULL DEFAULT 0;");
}

std::uint32_t ChooseRewardStore::FileSet(std::uint64_t role, const std::vector<std::uint32_t>& chooseRwdIds) {
  ServerDb::Transaction tx(db);
  // MAX over no rows is NULL, which COALESCE turns into 0. Offers of every state count, so an
  // index once used is not given out again. After a welcome set with indexes 1 to 3 in group 0, a
  // new set of two gets group 1 and indexes 4 and 5.
  ServerDb::Stmt last(db, "SELECT COALESCE(MAX(idx), 0), COALESCE(MAX(grp), 0) FROM choose_offers WHERE role = ?");
  last.Bind(1, static_cast<std::int64_t>(role));
  std::int64_t index = 0;
  std::int64_t group = 0;
  if (last.Step()) {
    index = last.Int(0);
    group = last.Int(1);
  }
  // Raised even for a role without offers, so group 0 stays reserved for the welcome set.
  ++group;
  for (const std::uint32_t id : chooseRwdIds) {
    ServerDb::Stmt s(db, "INSERT INTO choose_offers (role, idx, rwd, state, grp) VALUES (?, ?, ?, ?, ?)");
    s.Bind(1, static_cast<std::int64_t>(role)).Bind(2, ++index).Bind(3, static_cast<std::int64_t>(id));
    s.Bind(4, static_cast<std::int64_t>(kOpen)).Bind(5, group);
    s.Run();
  }
  tx.Commit();
  return static_cast<std::uint32_t>(group);
}

pb::MsgChooseRewardInfoSync ChooseRewardStore::OpenOffers(std::uint64_t role) {
  pb::MsgChooseRewardInfoSync sync;
  for (const StoredOffer& offer : List(role)) {
    if (offer.state != kOpen) continue;
    pb::MsgChooseRewardItemInfo& info = *sync.add_iteminfos();
    info.set_index(offer.index);
    info.set_chooserwdid(offer.chooseRwdId);
  }
  return sync;
}

std::vector<StoredOffer> ChooseRewardStore::List(std::uint64_t role) {
  // The rows are copied out under the lock, so callers can walk the result without holding it.
  auto lock = db.Lock();
  ServerDb::Stmt s(db, "SELECT idx, rwd, state FROM choose_offers WHERE role = ? ORDER BY idx");
  s.Bind(1, static_cast<std::int64_t>(role));
  std::vector<StoredOffer> out;
  while (s.Step()) {
    out.push_back({static_cast<std::uint32_t>(s.Int(0)), static_cast<std::uint32_t>(s.Int(1)),
                   static_cast<std::uint32_t>(s.Int(2))});
  }
  return out;
}

bool ChooseRewardStore::FileOnce(std::uint64_t role, const std::vector<std::uint32_t>& chooseRwdIds) {
  ServerDb::Transaction tx(db);
  // Any row of any set or state counts, so a role whose welcome set was settled is not given it
  // again.
  if (!List(role).empty()) return false;
  std::uint32_t index = 0;
  for (const std::uint32_t id : chooseRwdIds) {
    // The set number is left out and takes the column's default 0, which marks the welcome set.
    ServerDb::Stmt s(db, "INSERT INTO choose_offers (role, idx, rwd, state) VALUES (?, ?, ?, ?)");
    s.Bind(1, static_cast<std::int64_t>(role))
        .Bind(2, static_cast<std::int64_t>(++index))
        .Bind(3, static_cast<std::int64_t>(id))
        .Bind(4, static_cast<std::int64_t>(kOpen));
    s.Run();
  }
  tx.Commit();
  return true;
}

std::optional<StoredOffer> ChooseRewardStore::Take(std::uint64_t role, std::uint32_t index) {
  ServerDb::Transaction tx(db);
  std::optional<StoredOffer> taken;
  for (const StoredOffer& o : List(role)) {
    // The index alone is not enough: an offer already taken or withdrawn must not be taken again.
    if (o.index == index && o.state == kOpen) taken = o;
  }
  if (!taken) return std::nullopt;
  // The picked offer is still open here, so it is withdrawn with the rest of its set, and the next
  // update then marks it taken. Picking index 2 of 1, 2 and 3 first sets all three to state 2,
  // then index 2 to state 1. The subquery limits this to the picked offer's set, so other sets
  // stay open.
  ServerDb::Stmt withdraw(db,
                          "UPDATE choose_offers SET state = ? WHERE role = ? AND state = ?"
                          " AND grp = (SELECT grp FROM choose_offers WHERE role = ? AND idx = ?)");
  withdraw.Bind(1, static_cast<std::int64_t>(kWithdrawn)).Bind(2, static_cast<std::int64_t>(role)).Bind(3, static_cast<std::int64_t>(kOpen));
  withdraw.Bind(4, static_cast<std::int64_t>(role)).Bind(5, static_cast<std::int64_t>(index));
  withdraw.Run();
  ServerDb::Stmt take(db, "UPDATE choose_offers SET state = ? WHERE role = ? AND idx = ?");
  take.Bind(1, static_cast<std::int64_t>(kTaken)).Bind(2, static_cast<std::int64_t>(role)).Bind(3, static_cast<std::int64_t>(index));
  take.Run();
  tx.Commit();
  // The copy was read before the updates, so its state is brought in line for the caller.
  taken->state = kTaken;
  return taken;
}

void RegisterChooseRewardFeature(ServerContext& ctx, ServerPets& pets, RewardGrants& grants) {
  ctx.tables.Declare<uint32_t, ChooseRewardConfig>(kOfferTable);
  ChooseRewardStore::AddMigrations(ctx.db);
  // The context keeps the object, so the reference captured by the callbacks below stays valid
  // after this function returns.
  auto& feature = ctx.Keep<ServerChooseReward>(ctx, pets, grants);
  ctx.onEnterWorld.push_back([&feature](Session& session) { feature.EnterWorld(session); });
  // InWorld is required because Pick takes the role from the session.
  ctx.handlers.Handle<pb::MsgChooseRewardGetRwdReq>(
      Session::Listener::Gate, MSG_CHOOSE_REWARD_GETRWD_REQ, Needs::InWorld,
      [&feature](Session& s, const pb::MsgChooseRewardGetRwdReq& r) { feature.Pick(s, r); });
}
