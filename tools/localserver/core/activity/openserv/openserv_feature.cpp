/*
 * Runs a time-limited activity of daily goals, shop offers and point rewards, with each role's
 * progress in SQLite. Server events raise progress through reports, while level and pet goals are
 * read live from their own stores. A claim checks the time left, the role's login days and the
 * progress, then pays in one transaction, marks the row taken and adds its points; these open
 * further rewards. Offers for real money take another path: a check when the charge is filed and
 * the payment when it is credited. Pushes after a commit show the client the stored state.
 */
#include "tools/localserver/core/activity/openserv/openserv_feature.h"

#include <algorithm>
#include <map>

#include "config/framework/reward_item.h"
#include "config/tables/activity_reward_config.h"
#include "config/tables/charge_config.h"
#include "engine/log/log.h"
#include "proto/msg_types.h"
#include "proto/open_serv.pb.h"
#include "tools/localserver/core/charge/charge_feature.h"
#include "tools/localserver/core/mainui/reward_grant.h"
#include "tools/localserver/core/pets/pets_feature.h"
#include "tools/localserver/core/store/currency_feature.h"

using Stmt = ServerDb::Stmt;

namespace {

using K = eOpenServAtyType;
constexpr const char* kOpenServReason = "openserv";
// The currency id under which diamonds are read and taken for the diamond offers.
constexpr std::uint32_t kOpenServDiamond = 2;
constexpr std::int64_t kOpenServDaySeconds = 86400;

// SQLite integers are signed 64-bit, so the role id is stored through this cast. Each query has to
// use the same one to find the row.
std::int64_t OpenServRoleKey(std::uint64_t role) { return static_cast<std::int64_t>(role); }

// May be null when the table is not available; each caller checks that and does nothing or reports
// nothing.
const ConfigTable<uint32_t, OpenServAtyRewardConfig>* OpenServRows(ServerContext& ctx) {
  return ctx.tables.TryGet<uint32_t, OpenServAtyRewardConfig>("reward/openservatyreward", "openserv");
}

const OpenServAtyRewardConfig* OpenServRow(ServerContext& ctx, std::uint32_t id) {
  return ctx.tables.Find<uint32_t, OpenServAtyRewardConfig>("reward/openservatyreward", id, "openserv");
}

const OpenServPointRewardConfig* OpenServPointRow(ServerContext& ctx, std::uint32_t id) {
  return ctx.tables.Find<uint32_t, OpenServPointRewardConfig>("reward/openservpointreward", id, "openserv");
}

// Offers have no goal to reach, so Report passes over them.
bool OpenServShop(const OpenServAtyRewardConfig& cfg) { return cfg.AtyType == K::eOSAT_BuyItemByDiamond || cfg.AtyType == K::eOSAT_BuyItemByRMB; }

// Kinds read from the stores when pushed or claimed, never counted up.
bool OpenServCountedNow(const OpenServAtyRewardConfig& cfg) { return cfg.AtyType == K::eOSAT_PlayerLv || cfg.IsPetNumberType(); }

// The daily task kinds whose server events also count here.
std::optional<K> OpenServKindOfDaily(std::uint32_t daily) {
  switch (static_cast<DailyTaskType>(daily)) {
    case DailyTaskType::eDTT_LotteryEgg: return K::eOSAT_DrawLottery;
    case DailyTaskType::eDTT_BuyPower: return K::eOSAT_BuyPower;
    case DailyTaskType::eDTT_CatchPet: return K::eOSAT_PetCatch;
    case DailyTaskType::eDTT_PvpLeague: return K::eOSAT_PvpLeague;
    // Other daily kinds have no counterpart here, and their reports are dropped for this activity.
    default: return std::nullopt;
  }
}

}  // namespace

// The progress at which a row can be claimed. Pet kinds use Param1, as their Param2 is a condition
// on the pets counted. For other kinds Param2 wins unless it is 0: Param1 3 with Param2 20 gives
// 20, Param1 5 with Param2 0 gives 5.
std::uint32_t ServerOpenServ::Target(const OpenServAtyRewardConfig& cfg) {
  // With a target of 1, a single report of the kind completes the row, whatever its amount.
  if (cfg.AtyType == K::eOSAT_FinishQuest || cfg.AtyType == K::eOSAT_GymStar) return 1;
  if (cfg.IsPetNumberType()) return cfg.Param1;
  return cfg.Param2 != 0 ? cfg.Param2 : cfg.Param1;
}

std::int64_t ServerOpenServ::OpeningDay() {
  // A configured day wins and is neither cached nor stored, so the day kept in the database stays
  // as it was.
  if (ctx.options.openServDay) return *ctx.options.openServDay;
  if (openingDay) return *openingDay;
  // The first day this data folder ran the activity, kept so later runs count from it.
  auto lock = ctx.db.Lock();
  {
    // The fixed id 1 makes this a write-once row: if the first run was on day 100, a run on day
    // 103 inserts nothing and the select below still gives 100.
    Stmt s(ctx.db, "INSERT OR IGNORE INTO openserv_opening (id, day) VALUES (1, ?)");
    s.Bind(1, ctx.Today());
    s.Run();
  }
  Stmt s(ctx.db, "SELECT day FROM openserv_opening WHERE id = 1");
  openingDay = s.Step() ? s.Int(0) : ctx.Today();
  return *openingDay;
}

// Seconds until the activity ends, and 0 once it has; the reports, claims and offers take 0 as
// closed.
std::uint32_t ServerOpenServ::LeftTime() {
  // Days are counted in local time, so the zone offset is subtracted to get the moment in UTC. For
  // opening day 20000, a length of 7 days and an offset of 3600, the end is 20007 * 86400 - 3600 =
  // 1728601200.
  const std::int64_t end = (OpeningDay() + kDays) * kOpenServDaySeconds - ctx.options.timeZoneSeconds;
  const std::int64_t now = static_cast<std::int64_t>(ctx.clock.Now());
  // Tested before subtracting, so the result cannot be negative, and capped to fit the 32-bit
  // field.
  return now >= end ? 0u : static_cast<std::uint32_t>(std::min<std::int64_t>(end - now, UINT32_MAX));
}

// Gives progress 0 and not taken when nothing is stored. The lock covers the query alone and is
// released before the role and pet stores are asked.
ServerOpenServ::Row ServerOpenServ::Load(std::uint64_t role, const OpenServAtyRewardConfig& cfg) {
  Row row;
  {
    auto lock = ctx.db.Lock();
    Stmt s(ctx.db, "SELECT progress, taken FROM openserv_rows WHERE role = ? AND id = ?");
    s.Bind(1, OpenServRoleKey(role)).Bind(2, static_cast<std::int64_t>(cfg.ID));
    if (s.Step()) {
      row.progress = static_cast<std::uint32_t>(s.Int(0));
      row.taken = s.Int(1) != 0;
    }
  }
  // For the live kinds the stored progress is overwritten and just the taken mark counts. The
  // number can therefore fall as well as rise, for instance when pets are given away before the
  // claim.
  if (cfg.AtyType == K::eOSAT_PlayerLv) {
    const auto level = ctx.roles.Level(role);
    row.progress = level ? level->first : 0u;
  } else if (cfg.IsPetNumberType()) {
    row.progress = pets.CountMeeting(role, cfg.GetPetNumberType(), cfg.Param2);
  }
  return row;
}

// Inserts or updates in one statement, writing both fields. A caller that wants to change one of
// them must load the row first to keep the other.
void ServerOpenServ::Save(std::uint64_t role, std::uint32_t id, const Row& row) {
  auto lock = ctx.db.Lock();
  Stmt s(ctx.db,
         "INSERT INTO openserv_rows (role, id, progress, taken) VALUES (?, ?, ?, ?)"
         " ON CONFLICT (role, id) DO UPDATE SET progress = excluded.progress, taken = excluded.taken");
  s.Bind(1, OpenServRoleKey(role)).Bind(2, static_cast<std::int64_t>(id)).Bind(3, static_cast<std::int64_t>(row.progress));
  s.Bind(4, static_cast<std::int64_t>(row.taken ? 1 : 0));
  s.Run();
}

std::uint32_t ServerOpenServ::Points(std::uint64_t role) {
  auto lock = ctx.db.Lock();
  Stmt s(ctx.db, "SELECT total FROM openserv_points WHERE role = ?");
  s.Bind(1, OpenServRoleKey(role));
  return s.Step() ? static_cast<std::uint32_t>(s.Int(0)) : 0u;
}

// Adds an event to each matching row that is still open. Login days are not looked at here, so a
// goal of a later day already counts before the role may claim it.
void ServerOpenServ::Report(std::uint64_t role, std::uint32_t kind, std::uint32_t amount) {
  const auto* rows = OpenServRows(ctx);
  if (rows == nullptr || amount == 0 || LeftTime() == 0) return;
  std::vector<std::uint32_t> days;
  ServerDb::Transaction tx(ctx.db);
  for (const auto& [id, cfg] : *rows) {
    if (static_cast<std::uint32_t>(cfg->AtyType) != kind || OpenServShop(*cfg) || OpenServCountedNow(*cfg)) continue;
    Row row = Load(role, *cfg);
    const std::uint32_t target = Target(*cfg);
    if (row.taken || row.progress >= target) continue;
    // Summed in 64 bits so that a large amount cannot wrap, then held at the target: progress 8
    // plus 5 on a target of 10 stores 10.
    row.progress = static_cast<std::uint32_t>(std::min<std::uint64_t>(static_cast<std::uint64_t>(row.progress) + amount, target));
    Save(role, cfg->ID, row);
    // Each day is listed once, however many of its rows moved, so it is pushed once.
    if (std::find(days.begin(), days.end(), cfg->Day) == days.end()) days.push_back(cfg->Day);
  }
  // No row moved, so there is nothing to commit and nothing to push.
  if (days.empty()) return;
  // Queued before the commit, so the client is told once the progress is stored. The session is
  // looked up at that point, as the role may have left meanwhile.
  ctx.db.AfterCommit([this, role, days] {
    if (Session* session = ctx.sessions.FindByRole(role); session != nullptr && session->state == Session::State::InWorld) {
      PushDays(*session, days);
    }
  });
  tx.Commit();
}

void ServerOpenServ::PushBase(Session& session) {
  pb::MsgOpenServBaseInfoSync sync;
  sync.set_lefttime(LeftTime());
  session.Send(MSG_OPENSERV_BASE_INFO_SYNC, sync);
}

// Sends the full state of the given days, with each row's progress and taken mark read again.
void ServerOpenServ::PushDays(Session& session, const std::vector<std::uint32_t>& days) {
  const auto* rows = OpenServRows(ctx);
  if (rows == nullptr) return;
  std::map<std::uint32_t, pb::MsgOpenServAtyDayInfo> byDay;
  // Each requested day gets its entry first, so a day without table rows is still sent, with an
  // empty list. The map also puts the days in ascending order.
  for (const std::uint32_t day : days) byDay[day].set_day(day);
  for (const auto& [id, cfg] : *rows) {
    const auto it = byDay.find(cfg->Day);
    if (it == byDay.end()) continue;
    const Row row = Load(session.roleDbid, *cfg);
    auto* state = it->second.add_atyrwdstate();
    state->set_id(cfg->ID);
    state->set_finishcnt(row.progress);
    state->set_isgetrwd(row.taken);
  }
  pb::MsgOpenServAtyDayInfoSync sync;
  for (auto& [day, info] : byDay) *sync.add_dayinfo() = std::move(info);
  session.Send(MSG_OPENSERV_ATYDAYINFO_SYNC, sync);
}

// The total and the claimed ids are sent side by side, because a claim leaves the total as it is.
void ServerOpenServ::PushPoints(Session& session) {
  pb::MsgOpenServPointRwdInfoSync sync;
  sync.set_totalpoint(Points(session.roleDbid));
  auto lock = ctx.db.Lock();
  Stmt s(ctx.db, "SELECT id FROM openserv_point_claims WHERE role = ? ORDER BY id");
  s.Bind(1, OpenServRoleKey(session.roleDbid));
  while (s.Step()) sync.add_pointrwdgetid(static_cast<std::uint32_t>(s.Int(0)));
  session.Send(MSG_OPENSERV_POINTRWD_INFO_SYNC, sync);
}

// Grants the row's rewards, marks it taken and adds its points. The caller must hold the
// transaction, since these are separate writes that belong together. A refusal can come from the
// grant alone, before this method has written anything. The session may be null, as when a payment
// is credited to a role outside the world.
std::optional<std::string> ServerOpenServ::Pay(std::uint64_t role, const OpenServAtyRewardConfig& cfg, Session* session) {
  // The points are the activity's own record, the rest goes through the one grant.
  if (auto refusal = grants.GrantRewards(role, cfg.rwdCfgMgr.GetRewardItemList(), kOpenServReason, session)) return refusal;
  // Loaded again so that marking the row taken keeps its progress.
  Row row = Load(role, cfg);
  row.taken = true;
  Save(role, cfg.ID, row);
  if (cfg.GetPoint != 0) {
    auto lock = ctx.db.Lock();
    // The first points create the role's total and later ones add to it: 20 stored and 10 earned
    // give 30.
    Stmt s(ctx.db,
           "INSERT INTO openserv_points (role, total) VALUES (?, ?)"
           " ON CONFLICT (role) DO UPDATE SET total = total + excluded.total");
    s.Bind(1, OpenServRoleKey(role)).Bind(2, static_cast<std::int64_t>(cfg.GetPoint));
    s.Run();
  }
  return std::nullopt;
}

// Shared ending of each refused row claim: log the reason, show the true state, send the neutral
// reply. An unknown id has no day to show and gets the reply alone.
void ServerOpenServ::RefuseRow(Session& session, std::uint32_t id, const std::string& why) {
  LogRefusal("openserv row claim", session.roleDbid, why);
  // The row's day as it stands, then the reply naming row 0, which no table has: the get button
  // lets go and nothing is marked.
  const auto* rows = OpenServRows(ctx);
  const auto* cfg = rows != nullptr ? rows->Find(id) : nullptr;
  if (cfg != nullptr) PushDays(session, {(*cfg)->Day});
  pb::MsgOpenServGetAtyRewardRes res;
  res.set_id(0);
  session.Send(MSG_OPENSERV_GET_ATY_REWARD_RES, res);
}

void ServerOpenServ::RefusePoint(Session& session, const std::string& why) {
  LogRefusal("openserv point reward", session.roleDbid, why);
  PushPoints(session);
  pb::MsgOpenServGetPointRewardRes res;
  res.set_id(0);
  session.Send(MSG_OPENSERV_GET_POINT_REWARD_RES, res);
}

// Claims a goal or buys a diamond offer. The checks that need no write come first, and on success
// the reply and the pushes wait until the transaction is committed.
void ServerOpenServ::ClaimRow(Session& session, std::uint32_t id) {
  const std::uint64_t role = session.roleDbid;
  if (LeftTime() == 0) return RefuseRow(session, id, "the activity has ended");
  const OpenServAtyRewardConfig* cfg = OpenServRow(ctx, id);
  if (cfg == nullptr) return RefuseRow(session, id, "row " + std::to_string(id) + " has no table row");
  // loginDays is a hook that may be unset. It then counts as 0 login days, which refuses each row
  // of day 1 or later.
  const std::uint32_t login = loginDays ? loginDays(role) : 0u;
  if (login < cfg->Day) {
    return RefuseRow(session, id, "row " + std::to_string(id) + " is of day " + std::to_string(cfg->Day) + ", " + std::to_string(login) + " login days");
  }
  // Must be refused before the progress check: a row for real money is paid out through Credited,
  // where a charge stands behind it.
  if (cfg->AtyType == K::eOSAT_BuyItemByRMB) return RefuseRow(session, id, "row " + std::to_string(id) + " is sold through a payment");
  const Row row = Load(role, *cfg);
  if (row.taken) return RefuseRow(session, id, "row " + std::to_string(id) + " is taken");
  {
    ServerDb::Transaction tx(ctx.db);
    if (cfg->AtyType == K::eOSAT_BuyItemByDiamond) {
      // For diamond offers Param1 is the price. Progress plays no part, and the taken check above
      // limits the offer to one purchase.
      const std::uint64_t held = currency.Get(role, kOpenServDiamond);
      if (held < cfg->Param1) {
        return RefuseRow(session, id, "row " + std::to_string(id) + " costs " + std::to_string(cfg->Param1) + " diamonds, " + std::to_string(held) + " held");
      }
      // Taken in the same transaction as the payout, so a refused grant leaves before the commit
      // that would make the price final.
      if (!currency.Change(role, {{kOpenServDiamond, -static_cast<std::int64_t>(cfg->Param1)}}, kOpenServReason, &session)) {
        return RefuseRow(session, id, "the diamonds could not be taken");
      }
    } else if (row.progress < Target(*cfg)) {
      return RefuseRow(session, id, "row " + std::to_string(id) + " stands at " + std::to_string(row.progress) + " of " + std::to_string(Target(*cfg)));
    }
    if (auto refusal = Pay(role, *cfg, &session)) return RefuseRow(session, id, *refusal);
    tx.Commit();
  }
  pb::MsgOpenServGetAtyRewardRes res;
  res.set_id(id);
  session.Send(MSG_OPENSERV_GET_ATY_REWARD_RES, res);
  PushDays(session, {cfg->Day});
  PushPoints(session);
}

void ServerOpenServ::ClaimPoint(Session& session, std::uint32_t id) {
  const std::uint64_t role = session.roleDbid;
  if (LeftTime() == 0) return RefusePoint(session, "the activity has ended");
  const OpenServPointRewardConfig* cfg = OpenServPointRow(ctx, id);
  if (cfg == nullptr) return RefusePoint(session, "reward " + std::to_string(id) + " has no table row");
  const std::uint32_t points = Points(role);
  // A threshold, not a price: with 50 points a reward at 30 can be claimed, and the total is still
  // 50 for the next one.
  if (points < cfg->NeedPoint) {
    return RefusePoint(session, "reward " + std::to_string(id) + " needs " + std::to_string(cfg->NeedPoint) + " points, " + std::to_string(points) + " held");
  }
  {
    ServerDb::Transaction tx(ctx.db);
    {
      auto lock = ctx.db.Lock();
      // The insert doubles as the check for an earlier claim: the primary key makes a second one a
      // no-op, and changes() then gives 0. It reports on the latest write of the connection, so no
      // other write may come between the two statements, which share one lock.
      Stmt s(ctx.db, "INSERT OR IGNORE INTO openserv_point_claims (role, id) VALUES (?, ?)");
      s.Bind(1, OpenServRoleKey(role)).Bind(2, static_cast<std::int64_t>(id));
      s.Run();
      Stmt changed(ctx.db, "SELECT changes()");
      if (!changed.Step() || changed.Int(0) == 0) return RefusePoint(session, "reward " + std::to_string(id) + " is taken");
    }
    if (auto refusal = grants.GrantRewards(role, cfg->rwdCfgMgr.GetRewardItemList(), kOpenServReason, &session)) {
      return RefusePoint(session, *refusal);
    }
    tx.Commit();
  }
  pb::MsgOpenServGetPointRewardRes res;
  res.set_id(id);
  session.Send(MSG_OPENSERV_GET_POINT_REWARD_RES, res);
  PushPoints(session);
}

// Lists the untaken offers this charge can pay for, within the activity's time and the role's
// login days. The pointers lead into the config table, which owns the rows.
std::vector<const OpenServAtyRewardConfig*> ServerOpenServ::OpenOffers(std::uint64_t role, const ChargeConfig& charge) {
  std::vector<const OpenServAtyRewardConfig*> offers;
  const auto* rows = OpenServRows(ctx);
  if (rows == nullptr || LeftTime() == 0) return offers;
  const std::uint32_t login = loginDays ? loginDays(role) : 0u;
  for (const auto& [id, cfg] : *rows) {
    // In these rows Param1 names the charge row that pays for them, unlike the diamond offers,
    // where it is the price.
    if (cfg->AtyType != K::eOSAT_BuyItemByRMB || cfg->Param1 != charge.ID || login < cfg->Day) continue;
    if (!Load(role, *cfg).taken) offers.push_back(cfg.get());
  }
  return offers;
}

// Stops a seven-day charge from being filed when it would have nothing to buy. Other kinds of
// charge pass without a look at the offers.
std::optional<std::string> ServerOpenServ::FilingCheck(std::uint64_t role, const ChargeConfig& charge) {
  if (charge.ChargeType != eChargeItemType::eCIT_SevenDay) return std::nullopt;
  if (OpenOffers(role, charge).empty()) return "no seven-day offer of charge row " + std::to_string(charge.ID) + " is open";
  return std::nullopt;
}

// Pays the offer inside the credit's transaction, whose commit the queued push waits for. Offers
// are looked up for each kind of charge, but finding none is a refusal just for the seven-day
// kind.
std::optional<std::string> ServerOpenServ::Credited(std::uint64_t role, const ChargeConfig& charge) {
  std::vector<std::uint32_t> bought;
  std::vector<std::uint32_t> days;
  const std::vector<const OpenServAtyRewardConfig*> offers = OpenOffers(role, charge);
  // Asked again although filing checked it: between the two the activity may have ended or the
  // offer may have been taken.
  if (charge.ChargeType == eChargeItemType::eCIT_SevenDay && offers.empty()) {
    return "no seven-day offer of charge row " + std::to_string(charge.ID) + " is open";
  }
  // One payment buys one offer: the earliest open day's.
  const auto earliest = std::min_element(offers.begin(), offers.end(), [](const OpenServAtyRewardConfig* a, const OpenServAtyRewardConfig* b) {
    // The id settles a tie within a day, so the choice does not hang on the table's order. With
    // offers 31 of day 3, 25 of day 2 and 22 of day 2 open, 22 is paid, and a second payment would
    // take 25.
    return a->Day != b->Day ? a->Day < b->Day : a->ID < b->ID;
  });
  if (earliest != offers.end()) {
    const OpenServAtyRewardConfig* cfg = *earliest;
    // The grant's pushes reach the role's session once the credit commits.
    Session* session = ctx.sessions.FindByRole(role);
    // A session that is not in the world is treated as none, and the payout then goes to the
    // stores without one.
    if (session != nullptr && session->state != Session::State::InWorld) session = nullptr;
    if (auto refusal = Pay(role, *cfg, session)) return "openserv row " + std::to_string(cfg->ID) + ": " + *refusal;
    bought.push_back(cfg->ID);
    days.push_back(cfg->Day);
  }
  if (bought.empty()) return std::nullopt;
  // Ids and days are copied into the callback, which runs after this call has returned. The
  // replies for bought rows go first, then the state that shows them taken.
  ctx.db.AfterCommit([this, role, bought, days] {
    Session* session = ctx.sessions.FindByRole(role);
    if (session == nullptr || session->state != Session::State::InWorld) return;
    for (const std::uint32_t id : bought) {
      pb::MsgOpenServGetAtyRewardRes res;
      res.set_id(id);
      session->Send(MSG_OPENSERV_GET_ATY_REWARD_RES, res);
    }
    PushDays(*session, days);
    PushPoints(*session);
  });
  return std::nullopt;
}

ServerOpenServ& RegisterOpenServFeature(ServerContext& ctx, RewardGrants& grants, ServerCurrency& currency, ServerPets& pets,
                                        ServerCharge& charge) {
  ctx.tables.Declare<uint32_t, OpenServAtyRewardConfig>("reward/openservatyreward");
  ctx.tables.Declare<uint32_t, OpenServPointRewardConfig>("reward/openservpointreward");
  // The keys carry the rules above: one opening row, one progress row per role and goal, one total
  // per role, and one claim per role and point reward.
  ctx.db.AddMigration("openserv", 1,
                      "CREATE TABLE IF NOT EXISTS openserv_opening (id INTEGER PRIMARY KEY, day INTEGER NOT NULL);"
                      "CREATE TABLE IF NOT EXISTS openserv_rows (role INTEGER NOT NULL, id INTEGER NOT NULL, progress INTEGER NOT NULL,"
                      " taken INTEGER NOT NULL, PRIMARY KEY (role, id));"
                      "CREATE TABLE IF NOT EXISTS openserv_points (role INTEGER PRIMARY KEY, total INTEGER NOT NULL);"
                      "CREATE TABLE IF NOT EXISTS openserv_point_claims (role INTEGER NOT NULL, id INTEGER NOT NULL, PRIMARY KEY (role, id));");
  ServerOpenServ& open = ctx.Keep<ServerOpenServ>(ctx, grants, currency, pets);
  // The hook is a single slot, so the handler already there is kept and called first. Without this
  // step, registering the activity would cut off whoever was listening before.
  auto earlier = ctx.reportDaily;
  ctx.reportDaily = [earlier, &open](std::uint64_t role, std::uint32_t kind, std::uint32_t amount) {
    if (earlier) earlier(role, kind, amount);
    if (const auto own = OpenServKindOfDaily(kind)) open.Report(role, static_cast<std::uint32_t>(*own), amount);
  };
  ctx.onEnterWorld.push_back([&open](Session& session) {
    open.PushBase(session);
    std::vector<std::uint32_t> days;
    // Days count from 1 and include the last one, matching the Day column that PushDays compares
    // with.
    for (std::uint32_t d = 1; d <= ServerOpenServ::kDays; ++d) days.push_back(d);
    open.PushDays(session, days);
    open.PushPoints(session);
  });
  // Announces the seven-day charge kind to the charge feature; the two hooks below then decide
  // whether such a charge may be filed and what it pays.
  charge.Credits(eChargeItemType::eCIT_SevenDay);
  charge.filingChecks.push_back([&open](std::uint64_t role, const ChargeConfig& row) { return open.FilingCheck(role, row); });
  charge.onCredited.push_back([&open](std::uint64_t role, const ChargeConfig& row) { return open.Credited(role, row); });
  using L = Session::Listener;
  ctx.handlers.Handle<pb::MsgOpenServGetAtyRewardReq>(L::Gate, MSG_OPENSERV_GET_ATY_REWARD_REQ, Needs::InWorld,
                                                      [&open](Session& s, const pb::MsgOpenServGetAtyRewardReq& r) { open.ClaimRow(s, r.id()); });
  ctx.handlers.Handle<pb::MsgOpenServGetPointRewardReq>(L::Gate, MSG_OPENSERV_GET_POINT_REWARD_REQ, Needs::InWorld,
                                                        [&open](Session& s, const pb::MsgOpenServGetPointRewardReq& r) { open.ClaimPoint(s, r.id()); });
  return open;
}
