/*
 * Pays a role rewards for counted login days, for monthly sign-ins with their boxes, and for its
 * level, and keeps in the database what was already taken. A claim first checks that its activity
 * is open, that the table row exists and that the role has earned it. The grant and the record of
 * it are then written in one transaction, and the reply and a full sync of that state go out after
 * the commit. Registration declares the tables and the schema and ties the pushes to entering the
 * world, a level change and the turn of the day.
 */
#include "tools/localserver/core/welfare/welfare_feature.h"

#include <chrono>
#include <limits>
#include <string>

#include "config/tables/activity_reward_config.h"
#include "engine/log/log.h"
#include "proto/item.pb.h"
#include "proto/level_reward.pb.h"
#include "proto/msg_types.h"
#include "proto/welfare.pb.h"
#include "tools/localserver/core/activity/activity_feature.h"
#include "tools/localserver/core/mainui/reward_grant.h"
#include "tools/localserver/core/pets/pets_feature.h"
#include "tools/localserver/core/store/currency_feature.h"
#include "tools/localserver/core/store/vip_feature.h"

using Stmt = ServerDb::Stmt;

namespace {

// The activity ids looked up in ServerActivities: a claim is refused, and a login day goes
// uncounted, while the matching entry is not open.
constexpr std::uint32_t kWelfareLoginType = 6;
constexpr std::uint32_t kWelfareLevelType = 5;
constexpr std::uint32_t kWelfareSignType = 203;
constexpr const char* kWelfareReason = "welfare";
// GrantOnce binds both kinds of claim alike, so each pair must keep this parameter order: role and
// id to find, then role, id and time to insert.
constexpr ServerWelfare::ClaimTable kLoginClaims{"SELECT 1 FROM welfare_login_claims WHERE role = ? AND id = ?",
                                                 "INSERT INTO welfare_login_claims (role, id, time) VALUES (?, ?, ?)"};
constexpr ServerWelfare::ClaimTable kLevelClaims{"SELECT 1 FROM welfare_level_claims WHERE role = ? AND id = ?",
                                                 "INSERT INTO welfare_level_claims (role, id, time) VALUES (?, ?, ?)"};

template <class V>
const V* WelfareRow(ServerContext& ctx, const char* path, std::uint32_t id) {
  // Null when the table has no such row. The id may come straight from a client request, so
  // callers test the result before using it.
  return ctx.tables.Find<std::uint32_t, V>(path, id, "welfare");
}

void WelfareRefuse(const char* what, std::uint64_t role, const std::string& why) {
  LogRefusal(what, role, why);
}

// Logs the refusal and yields false, so a claim can refuse in a single return statement. The
// handler turns that false into the row 0 reply.
bool WelfareRefused(const char* what, std::uint64_t role, const std::string& why) {
  WelfareRefuse(what, role, why);
  return false;
}

// A refused claim's reply names row 0, which no table has: the button lets go, nothing flies in.
template <class Reply>
void WelfareAnswerRefused(Session& session, MsgTypes type) {
  Reply res;
  res.set_cfgid(0);
  session.Send(type, res);
}

// Role ids are unsigned but are bound as signed 64-bit values. Reads and writes both go through
// this cast, so even an id above the signed maximum finds its own rows again.
std::int64_t WelfareRoleKey(std::uint64_t role) { return static_cast<std::int64_t>(role); }

// True when the query yields at least one row. The statement must take the role first and a
// second; b is bound only with useB, which has to match a third placeholder in the text. The
// separate flag lets 0 be a real value for b.
bool WelfareHasRow(ServerContext& ctx, const char* sql, std::uint64_t role, std::int64_t a, std::int64_t b = 0, bool useB = false) {
  auto lock = ctx.db.Lock();
  Stmt s(ctx.db, sql);
  s.Bind(1, WelfareRoleKey(role)).Bind(2, a);
  if (useB) s.Bind(3, b);
  return s.Step();
}

// Collects the first column of each row in the order the statement asks for. useMonth must be set
// exactly when the text has a second placeholder, as the sign-in boxes' query does.
std::vector<std::uint32_t> WelfareIds(ServerContext& ctx, const char* sql, std::uint64_t role, std::int64_t month = 0, bool useMonth = false) {
  std::vector<std::uint32_t> ids;
  auto lock = ctx.db.Lock();
  Stmt s(ctx.db, sql);
  s.Bind(1, WelfareRoleKey(role));
  if (useMonth) s.Bind(2, month);
  while (s.Step()) ids.push_back(static_cast<std::uint32_t>(s.Int(0)));
  return ids;
}

}  // namespace

// Numbers months in one unbroken run, so the same month of two years gets different keys. Today()
// is taken as days since 1970-01-01. March 2024 gives 2024 * 12 + 3 - 1 = 24290, and the next
// January follows December without a gap.
std::uint32_t ServerWelfare::MonthKey() const {
  using namespace std::chrono;
  const year_month_day date{sys_days{days{ctx.Today()}}};
  return static_cast<std::uint32_t>(static_cast<int>(date.year()) * 12 + static_cast<int>(static_cast<unsigned>(date.month())) - 1);
}

// Logs a refusal when the activity is closed, so it suits requests from a client. CountLoginDay
// asks OpenEntry itself and stays quiet, since it runs on every entry into the world.
bool ServerWelfare::IsOpen(std::uint32_t type, const char* what, std::uint64_t role) {
  if (activities.OpenEntry(type) != nullptr) return true;
  WelfareRefuse(what, role, "activity " + std::to_string(type) + " is not open");
  return false;
}

// GrantRewards returns a reason on failure and nothing on success, hence the inverted test.
// Callers open the transaction first, so that the items and the record of the claim are committed
// together.
bool ServerWelfare::Grant(std::uint64_t role, const std::vector<RewardItem>& rewards, Session& session) {
  // Whole or refused, in the caller's transaction; what changed is pushed once it committed.
  if (auto why = grants.GrantRewards(role, rewards, kWelfareReason, &session)) {
    ELOG_WARN("localserver: welfare cannot grant role {} its rewards: {}", role, *why);
    return false;
  }
  return true;
}

// Serves the claims a role can make once for good, login days and levels. The caller has already
// checked that the role has earned the row; this checks only that it is unclaimed. False means
// nothing was claimed and the reason is logged.
bool ServerWelfare::GrantOnce(const char* what, Session& session, const ClaimTable& claims, std::uint32_t cfgId,
                              const std::vector<RewardItem>& rewards) {
  const std::uint64_t role = session.roleDbid;
  ServerDb::Transaction tx(ctx.db);
  // Looked up inside the same transaction that inserts the claim, so a repeated request finds the
  // row the first one wrote and grants nothing.
  if (WelfareHasRow(ctx, claims.find, role, cfgId)) {
    WelfareRefuse(what, role, "row " + std::to_string(cfgId) + " is claimed");
    return false;
  }
  // Granting comes before the insert: when the holdings refuse the items, no claim row is written
  // and the role can ask again once it has room.
  if (!Grant(role, rewards, session)) {
    WelfareRefuse(what, role, "the holdings cannot take it");
    return false;
  }
  {
    auto lock = ctx.db.Lock();
    Stmt s(ctx.db, claims.insert);
    s.Bind(1, WelfareRoleKey(role)).Bind(2, static_cast<std::int64_t>(cfgId)).Bind(3, static_cast<std::int64_t>(ctx.clock.Now()));
    s.Run();
  }
  // Before this point neither the items nor the claim are final. Callers send their success reply
  // only after this method returns true.
  tx.Commit();
  return true;
}

// Accumulated login.

bool ServerWelfare::CountLoginDay(std::uint64_t role) {
  // Days spent in the world while the activity is closed are not counted, and nothing makes them
  // up later.
  if (activities.OpenEntry(kWelfareLoginType) == nullptr) return false;
  const std::int64_t today = ctx.Today();
  ServerDb::Transaction tx(ctx.db);
  auto lock = ctx.db.Lock();
  {
    Stmt s(ctx.db, "SELECT last_day FROM welfare_login WHERE role = ?");
    s.Bind(1, WelfareRoleKey(role));
    // Counts a day once however often the role enters. The comparison is >= rather than ==, so a
    // clock set back to an earlier day does not count that day again.
    if (s.Step() && s.Int(0) >= today) return false;
  }
  // The first login inserts 1, later ones add 1. The days need not be consecutive: with days = 4
  // and last_day = 100, a login on day 103 gives days = 5 and last_day = 103, with no reset for
  // the gap.
  Stmt s(ctx.db,
         "INSERT INTO welfare_login (role, days, last_day) VALUES (?, 1, ?)"
         " ON CONFLICT (role) DO UPDATE SET days = days + 1, last_day = excluded.last_day");
  s.Bind(1, WelfareRoleKey(role)).Bind(2, today);
  s.Run();
  tx.Commit();
  return true;
}

// A role without a row has no counted day yet and reads as 0.
std::uint32_t ServerWelfare::LoginDays(std::uint64_t role) {
  auto lock = ctx.db.Lock();
  Stmt s(ctx.db, "SELECT days FROM welfare_login WHERE role = ?");
  s.Bind(1, WelfareRoleKey(role));
  return s.Step() ? static_cast<std::uint32_t>(s.Int(0)) : 0u;
}

// Sends the whole state, the day count and the claimed rows, not just what changed, so it can be
// repeated at any time. CountLoginDay has to run first for today to be included.
void ServerWelfare::PushLogin(Session& session) {
  pb::MsgAccumulateLoginSync sync;
  // Set up front so that a role without a row still sends an explicit 0.
  sync.set_logincnt(0);
  {
    auto lock = ctx.db.Lock();
    Stmt s(ctx.db, "SELECT days FROM welfare_login WHERE role = ?");
    s.Bind(1, WelfareRoleKey(session.roleDbid));
    if (s.Step()) sync.set_logincnt(static_cast<std::uint32_t>(s.Int(0)));
  }
  for (std::uint32_t id : WelfareIds(ctx, "SELECT id FROM welfare_login_claims WHERE role = ? ORDER BY id", session.roleDbid)) sync.add_getrwdid(id);
  session.Send(MSG_ACCUMULATE_LOGIN_SYNC, sync);
}

bool ServerWelfare::ClaimLoginDay(Session& session, std::uint32_t cfgId) {
  const std::uint64_t role = session.roleDbid;
  constexpr const char* what = "login day reward";
  if (!IsOpen(kWelfareLoginType, what, role)) return false;
  const AccumulateLoginConfig* row = WelfareRow<AccumulateLoginConfig>(ctx, "reward/accumulatelogin", cfgId);
  if (row == nullptr) return WelfareRefused(what, role, "row " + std::to_string(cfgId) + " has no table row");
  std::uint32_t days = 0;
  {
    auto lock = ctx.db.Lock();
    Stmt s(ctx.db, "SELECT days FROM welfare_login WHERE role = ?");
    s.Bind(1, WelfareRoleKey(role));
    if (s.Step()) days = static_cast<std::uint32_t>(s.Int(0));
  }
  // The count is a threshold and is not spent: with 7 days counted, the rows for 3 and for 7 days
  // can both be claimed, in either order.
  if (days < row->Days) return WelfareRefused(what, role, "row " + std::to_string(cfgId) + " needs " + std::to_string(row->Days) + " days");
  if (!GrantOnce(what, session, kLoginClaims, cfgId, row->rwdCfgMgr.GetRewardItemList())) return false;
  pb::MsgAccumulateLoginRewardRes res;
  res.set_cfgid(cfgId);
  session.Send(MSG_ACCUMULATE_LOGIN_REWARD_RES, res);
  // Follows the reply, so the client hears of the claimed row first and then gets the list that
  // contains it.
  PushLogin(session);
  return true;
}

// Daily sign-in.

ServerWelfare::SignState ServerWelfare::LoadSign(std::uint64_t role) {
  SignState state;
  auto lock = ctx.db.Lock();
  Stmt s(ctx.db, "SELECT total, last_day FROM welfare_sign WHERE role = ? AND month = ?");
  s.Bind(1, WelfareRoleKey(role)).Bind(2, static_cast<std::int64_t>(MonthKey()));
  if (s.Step()) {
    state.total = static_cast<std::uint32_t>(s.Int(0));
    // Derived from the stored day on each load, so it turns false by itself when the day changes.
    state.today = s.Int(1) == ctx.Today();
  }
  return state;
}

void ServerWelfare::PushSign(Session& session) {
  const SignState state = LoadSign(session.roleDbid);
  const std::uint32_t month = MonthKey();
  pb::MsgDailySignSync sync;
  sync.set_totalsign(state.total);
  sync.set_istodaysign(state.today);
  // The key modulo 12 is the month counted from 0: 24290 for March 2024 is sent as 2, and January
  // as 0.
  sync.set_month(month % 12);
  for (std::uint32_t id : WelfareIds(ctx, "SELECT id FROM welfare_sign_boxes WHERE role = ? AND month = ? ORDER BY id", session.roleDbid, month, true)) {
    sync.add_getboxcfgid(id);
  }
  session.Send(MSG_DAILY_SIGN_INFO_SYNC, sync);
}

// Returns nothing, because a refused sign-in is only logged and gets no row 0 reply, unlike the
// other claims. A repeat on the same day gets the sync alone, without a sign-in reply.
void ServerWelfare::Sign(Session& session) {
  const std::uint64_t role = session.roleDbid;
  constexpr const char* what = "sign-in";
  if (!IsOpen(kWelfareSignType, what, role)) return;
  // Declared outside the transaction's block because the reply, sent after the commit, names it.
  std::uint32_t day = 0;
  {
    ServerDb::Transaction tx(ctx.db);
    const SignState state = LoadSign(role);
    if (state.today) {
      // The panel signs on every opening: the repeat learns the state it already has.
      PushSign(session);
      return;
    }
    // The row is picked by how many times the role has signed this month, not by the date: signing
    // on the 1st, the 5th and the 9th pays rows 1, 2 and 3.
    day = state.total + 1;
    const DailySignConfig* row = WelfareRow<DailySignConfig>(ctx, "reward/dailysign", day);
    if (row == nullptr) return WelfareRefuse(what, role, "day " + std::to_string(day) + " has no table row");
    // A copy of the row's list, so the doubling below changes this grant and not the loaded table.
    std::vector<RewardItem> rewards = row->rwdCfgMgr.GetRewardItemList();
    // A VipDouble of 0 means the day is doubled for nobody. Without that test, any VIP level would
    // satisfy the >= and double it.
    if (row->VipDouble != 0 && vip.Level(role) >= row->VipDouble) {
      constexpr std::uint32_t kMax = std::numeric_limits<std::uint32_t>::max();
      // Doubles without wrapping round: 2147483647 becomes 4294967294, while anything larger is
      // held at 4294967295.
      for (RewardItem& item : rewards) item.number = item.number > kMax / 2 ? kMax : item.number * 2;
    }
    if (!Grant(role, rewards, session)) return WelfareRefuse(what, role, "the holdings cannot take it");
    {
      auto lock = ctx.db.Lock();
      // The day just signed is stored as the new total, so signing again finds today set. The
      // upsert covers both the month's first sign-in and the later ones.
      Stmt s(ctx.db,
             "INSERT INTO welfare_sign (role, month, total, last_day) VALUES (?, ?, ?, ?)"
             " ON CONFLICT (role, month) DO UPDATE SET total = excluded.total, last_day = excluded.last_day");
      s.Bind(1, WelfareRoleKey(role)).Bind(2, static_cast<std::int64_t>(MonthKey())).Bind(3, static_cast<std::int64_t>(day)).Bind(4, ctx.Today());
      s.Run();
    }
    tx.Commit();
  }
  pb::MsgDailySignSignRes res;
  res.set_cfgid(day);
  session.Send(MSG_DAILY_SIGN_SIGN_RES, res);
  PushSign(session);
}

// A box needs a number of signed days in the current month. What was opened is kept per month, so
// the same box can be opened again in the next one once its days are signed anew.
bool ServerWelfare::OpenSignBox(Session& session, std::uint32_t cfgId) {
  const std::uint64_t role = session.roleDbid;
  constexpr const char* what = "sign-in box";
  if (!IsOpen(kWelfareSignType, what, role)) return false;
  const DailySignBoxConfig* box = WelfareRow<DailySignBoxConfig>(ctx, "reward/DailySignBox", cfgId);
  if (box == nullptr) return WelfareRefused(what, role, "box " + std::to_string(cfgId) + " has no table row");
  const std::uint32_t month = MonthKey();
  {
    ServerDb::Transaction tx(ctx.db);
    const SignState state = LoadSign(role);
    // Opening a box does not use up signed days, so one total can open several boxes.
    if (state.total < box->SignDay) {
      return WelfareRefused(what, role, "box " + std::to_string(cfgId) + " needs " + std::to_string(box->SignDay) + " signed days");
    }
    if (WelfareHasRow(ctx, "SELECT 1 FROM welfare_sign_boxes WHERE role = ? AND month = ? AND id = ?", role, month, cfgId, true)) {
      return WelfareRefused(what, role, "box " + std::to_string(cfgId) + " is open");
    }
    if (!Grant(role, box->rwdCfgMgr.GetRewardItemList(), session)) return WelfareRefused(what, role, "the holdings cannot take it");
    {
      auto lock = ctx.db.Lock();
      // A plain insert is enough: the lookup above found no such row in this transaction, and the
      // table's key admits only one per role, month and box.
      Stmt s(ctx.db, "INSERT INTO welfare_sign_boxes (role, month, id) VALUES (?, ?, ?)");
      s.Bind(1, WelfareRoleKey(role)).Bind(2, static_cast<std::int64_t>(month)).Bind(3, static_cast<std::int64_t>(cfgId));
      s.Run();
    }
    tx.Commit();
  }
  pb::MsgDailySignGetBoxRes res;
  res.set_cfgid(cfgId);
  session.Send(MSG_DAILY_SIGN_GETBOX_RES, res);
  PushSign(session);
  return true;
}

// Level rewards.

void ServerWelfare::PushLevel(Session& session) {
  pb::MsgLevelRewardInfoSync sync;
  for (std::uint32_t id : WelfareIds(ctx, "SELECT id FROM welfare_level_claims WHERE role = ? ORDER BY id", session.roleDbid)) sync.add_getrwdid(id);
  session.Send(MSG_LEVEL_REWARD_INFO_SYNC, sync);
}

bool ServerWelfare::ClaimLevel(Session& session, std::uint32_t cfgId) {
  const std::uint64_t role = session.roleDbid;
  constexpr const char* what = "level reward";
  if (!IsOpen(kWelfareLevelType, what, role)) return false;
  const LevelRewardConfig* row = WelfareRow<LevelRewardConfig>(ctx, "reward/levelreward", cfgId);
  if (row == nullptr) return WelfareRefused(what, role, "row " + std::to_string(cfgId) + " has no table row");
  const auto level = ctx.roles.Level(role);
  // A role whose level cannot be read is refused just like one below the row's level.
  if (!level || level->first < row->Level) {
    return WelfareRefused(what, role, "row " + std::to_string(cfgId) + " needs level " + std::to_string(row->Level));
  }
  // The partner item follows the role's first pet, its starter.
  const std::uint32_t firstPet = pets.Store().Starter(role).value_or(0);
  if (!GrantOnce(what, session, kLevelClaims, cfgId, row->GetRewardItemList(firstPet))) return false;
  pb::MsgLevelRewardGetRewardRes res;
  res.set_cfgid(cfgId);
  session.Send(MSG_LEVEL_REWARD_GETREWARD_RES, res);
  PushLevel(session);
  return true;
}

ServerWelfare& RegisterWelfareFeature(ServerContext& ctx, RewardGrants& grants, ServerVip& vip, ServerActivities& activities,
                                      ServerPets& pets) {
  // Each type and path here must match the WelfareRow lookup that reads the table.
  ctx.tables.Declare<uint32_t, AccumulateLoginConfig>("reward/accumulatelogin");
  ctx.tables.Declare<uint32_t, DailySignConfig>("reward/dailysign");
  ctx.tables.Declare<uint32_t, DailySignBoxConfig>("reward/DailySignBox");
  ctx.tables.Declare<uint32_t, LevelRewardConfig>("reward/levelreward");
  // The primary keys are part of the logic: the ON CONFLICT clauses of the login count and the
  // sign-in need (role) and (role, month) to be unique, and the claim tables' keys rule out a
  // second record of the same claim.
  ctx.db.AddMigration("welfare", 1,
                      "CREATE TABLE IF NOT EXISTS welfare_login (role INTEGER PRIMARY KEY, days INTEGER NOT NULL, last_day INTEGER NOT NULL);"
                      "CREATE TABLE IF NOT EXISTS welfare_login_claims (role INTEGER NOT NULL, id INTEGER NOT NULL,"
                      " time INTEGER NOT NULL, PRIMARY KEY (role, id));"
                      "CREATE TABLE IF NOT EXISTS welfare_sign (role INTEGER NOT NULL, month INTEGER NOT NULL,"
                      " total INTEGER NOT NULL, last_day INTEGER NOT NULL, PRIMARY KEY (role, month));"
                      "CREATE TABLE IF NOT EXISTS welfare_sign_boxes (role INTEGER NOT NULL, month INTEGER NOT NULL,"
                      " id INTEGER NOT NULL, PRIMARY KEY (role, month, id));"
                      "CREATE TABLE IF NOT EXISTS welfare_level_claims (role INTEGER NOT NULL, id INTEGER NOT NULL,"
                      " time INTEGER NOT NULL, PRIMARY KEY (role, id));");
  // The context keeps the object, and the callbacks below hold plain references to it, so it has
  // to live as long as they can be called.
  ServerWelfare& welfare = ctx.Keep<ServerWelfare>(ctx, grants, vip, activities, pets);
  ctx.onEnterWorld.push_back([&welfare](Session& session) {
    // Counting comes before the push, or the client would see yesterday's count until the next
    // sync.
    welfare.CountLoginDay(session.roleDbid);
    welfare.PushLogin(session);
    welfare.PushSign(session);
    welfare.PushLevel(session);
  });
  // Sends the claimed rows again at the new level; the claim itself checks the level anew.
  ctx.onLevelChange.push_back([&welfare](Session& session) { welfare.PushLevel(session); });
  // A role in the world when the day turns: the day counts, and today is not signed any more.
  ctx.onDayChange.push_back([&welfare, &ctx](std::int64_t) {
    // Level claims do not depend on the day, so they are not sent again here.
    for (Session* session : ctx.sessions.InWorld()) {
      welfare.CountLoginDay(session->roleDbid);
      welfare.PushLogin(*session);
      welfare.PushSign(*session);
    }
  });
  using L = Session::Listener;
  ctx.handlers.Handle<pb::MsgAccumulateLoginRewardReq>(
      L::Gate, MSG_ACCUMULATE_LOGIN_REWARD_REQ, Needs::InWorld,
      [&welfare](Session& s, const pb::MsgAccumulateLoginRewardReq& r) {
        // ClaimLoginDay sends its own replies on success, so only a refusal is answered here and a
        // request gets exactly one result message.
        if (!welfare.ClaimLoginDay(s, r.cfgid())) WelfareAnswerRefused<pb::MsgAccumulateLoginRewardRes>(s, MSG_ACCUMULATE_LOGIN_REWARD_RES);
      });
  ctx.handlers.Handle<pb::MsgDailySignSignReq>(L::Gate, MSG_DAILY_SIGN_SIGN_REQ, Needs::InWorld,
                                               [&welfare](Session& s, const pb::MsgDailySignSignReq&) { welfare.Sign(s); });
  ctx.handlers.Handle<pb::MsgDailySignGetBoxReq>(L::Gate, MSG_DAILY_SIGN_GETBOX_REQ, Needs::InWorld,
                                                 [&welfare](Session& s, const pb::MsgDailySignGetBoxReq& r) {
                                                   if (!welfare.OpenSignBox(s, r.cfgid())) WelfareAnswerRefused<pb::MsgDailySignGetBoxRes>(s, MSG_DAILY_SIGN_GETBOX_RES);
                                                 });
  ctx.handlers.Handle<pb::MsgLevelRewardGetRewardReq>(
      L::Gate, MSG_LEVEL_REWARD_GETREWARD_REQ, Needs::InWorld,
      [&welfare](Session& s, const pb::MsgLevelRewardGetRewardReq& r) {
        if (!welfare.ClaimLevel(s, r.cfgid())) WelfareAnswerRefused<pb::MsgLevelRewardGetRewardRes>(s, MSG_LEVEL_REWARD_GETREWARD_RES);
      });
  return welfare;
}
