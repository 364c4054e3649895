/*
 * Keeps per-role achievement counters in SQLite and pays out achievement rewards and point boxes
 * against them. Game events arrive through Count, Owned and Reach, which write to the database
 * first and then push the new total to the player if a session is there to receive it. EnterWorld
 * brings the counters up to date from the held pets and then sends the full state. A claim looks
 * up its config row, checks the stored counters, and does the grant and the "taken" mark in one
 * transaction, with the answer sent after the commit. Registration declares the config tables and
 * wires up the hooks and message handlers.
 */
#include "tools/localserver/core/achievement/achievement_feature.h"

#include <algorithm>
#include <string>

#include "config/framework/reward_item.h"
#include "config/tables/achievement_config.h"
#include "config/tables/character_config.h"
#include "config/tables/store_config.h"
#include "engine/log/log.h"
#include "proto/achievement.pb.h"
#include "proto/item.pb.h"
#include "proto/msg_types.h"
#include "tools/localserver/core/mainui/reward_grant.h"
#include "tools/localserver/core/pets/pets_feature.h"
#include "tools/localserver/core/role/role_feature.h"

using Stmt = ServerDb::Stmt;

namespace {

constexpr const char* kAchievementReason = "achievement";
// The enum values are used as plain numbers because the same number is the type column in
// achievement_progress and the action field in the progress message.
constexpr auto kCatch = static_cast<std::uint32_t>(eAchievementType::eAT_CatchPet);
constexpr auto kDex = static_cast<std::uint32_t>(eAchievementType::eAT_PetDex);
constexpr auto kNpc = static_cast<std::uint32_t>(eAchievementType::eAT_DefeatedNpc);
constexpr auto kTowerLayer = static_cast<std::uint32_t>(eAchievementType::eAT_RuneTowerLoayer);
constexpr auto kIntimacy = static_cast<std::uint32_t>(eAchievementType::eAT_PetIntimacy);
constexpr auto kFightPower = static_cast<std::uint32_t>(eAchievementType::eAT_FightPower);

// SQLite integers are signed 64-bit, so role ids are cast before binding. Reads and writes both go
// through this cast, so an id above the signed range would still match its own rows.
std::int64_t Key(std::uint64_t v) { return static_cast<std::int64_t>(v); }

// Runs a query whose one parameter is the role and whose first column is an id. No rows gives an
// empty list.
std::vector<std::uint32_t> Ids(ServerContext& ctx, const char* sql, std::uint64_t role) {
  std::vector<std::uint32_t> ids;
  auto lock = ctx.db.Lock();
  Stmt s(ctx.db, sql);
  s.Bind(1, Key(role));
  while (s.Step()) ids.push_back(static_cast<std::uint32_t>(s.Int(0)));
  return ids;
}

// The SQL must take the role as its first parameter and the id as its second. Any row at all means
// true, so the selected value does not matter.
bool Has(ServerContext& ctx, const char* sql, std::uint64_t role, std::uint32_t id) {
  auto lock = ctx.db.Lock();
  Stmt s(ctx.db, sql);
  s.Bind(1, Key(role)).Bind(2, static_cast<std::int64_t>(id));
  return s.Step();
}

// The statements passed here are plain INSERTs, so a second row for the same role and id would
// break the table's primary key. The claims call Has first, inside the same transaction, to rule
// that out.
void Insert(ServerContext& ctx, const char* sql, std::uint64_t role, std::uint32_t id) {
  auto lock = ctx.db.Lock();
  Stmt s(ctx.db, sql);
  s.Bind(1, Key(role)).Bind(2, static_cast<std::int64_t>(id));
  s.Run();
}

// Adds to the role's total in a single upsert: the first award creates the row, and later ones add
// to it, so 10 stored plus 5 gives 15. Zero points write nothing, which is fine because Points
// reads a missing row as 0.
void AddPoints(ServerContext& ctx, std::uint64_t role, std::uint32_t points) {
  if (points == 0) return;
  auto lock = ctx.db.Lock();
  Stmt s(ctx.db,
         "INSERT INTO achievement_points (role, points) VALUES (?, ?)"
         " ON CONFLICT (role) DO UPDATE SET points = points + excluded.points");
  s.Bind(1, Key(role)).Bind(2, static_cast<std::int64_t>(points));
  s.Run();
}

// Looks up a config row by id. The callers treat a null result as an unknown id and refuse the
// claim.
template <class V>
const V* Row(ServerContext& ctx, const char* path, std::uint32_t id) {
  return ctx.tables.Find<std::uint32_t, V>(path, id, "achievements");
}

}  // namespace

// The primary keys do more than speed up lookups. The ON CONFLICT upserts need a matching unique
// key to work at all, and INSERT OR IGNORE on achievement_species relies on its key to drop
// repeats.
void ServerAchievements::AddMigrations(ServerDb& db) {
  db.AddMigration("achievements", 1,
                  "CREATE TABLE IF NOT EXISTS achievement_progress (role INTEGER NOT NULL, type INTEGER NOT NULL,"
                  " progress INTEGER NOT NULL, PRIMARY KEY (role, type));"
                  "CREATE TABLE IF NOT EXISTS achievement_species (role INTEGER NOT NULL, species INTEGER NOT NULL,"
                  " PRIMARY KEY (role, species));"
                  "CREATE TABLE IF NOT EXISTS achievement_taken (role INTEGER NOT NULL, id INTEGER NOT NULL,"
                  " PRIMARY KEY (role, id));"
                  "CREATE TABLE IF NOT EXISTS achievement_points (role INTEGER PRIMARY KEY, points INTEGER NOT NULL);"
                  "CREATE TABLE IF NOT EXISTS achievement_boxes (role INTEGER NOT NULL, id INTEGER NOT NULL,"
                  " PRIMARY KEY (role, id));");
}

// The pet-count types are left out because their number depends on each row's condition, so there
// is no single counter to send. The list is built once and returned by reference.
const std::vector<std::uint32_t>& ServerAchievements::CountedTypes() {
  using T = eAchievementType;
  static const std::vector<std::uint32_t> types{
      kCatch, kDex, kNpc, static_cast<std::uint32_t>(T::eAT_PetExpedition), static_cast<std::uint32_t>(T::eAT_Hunting),
      static_cast<std::uint32_t>(T::eAT_Forest), kTowerLayer, kIntimacy, kFightPower, static_cast<std::uint32_t>(T::eAT_Arena),
      static_cast<std::uint32_t>(T::eAT_PvpLeague), static_cast<std::uint32_t>(T::eAT_CrossLeague),
      static_cast<std::uint32_t>(T::eAT_GymStarter)};
  return types;
}

// The write comes before the push because PushProgress reads the total back from the database.
void ServerAchievements::Count(Session& session, std::uint32_t type, std::uint32_t by) {
  Add(session.roleDbid, type, by);
  PushProgress(session, {type});
}

void ServerAchievements::Count(std::uint64_t role, std::uint32_t type, std::uint32_t by) {
  Add(role, type, by);
  PushIfOnline(role, type);
}

// Stores an increment, not a total: with 4 stored and by = 2 the row becomes 6. Use Raise for
// values that are a highest mark.
void ServerAchievements::Add(std::uint64_t role, std::uint32_t type, std::uint32_t by) {
  auto lock = ctx.db.Lock();
  Stmt s(ctx.db,
         "INSERT INTO achievement_progress (role, type, progress) VALUES (?, ?, ?)"
         " ON CONFLICT (role, type) DO UPDATE SET progress = progress + excluded.progress");
  s.Bind(1, Key(role)).Bind(2, static_cast<std::int64_t>(type)).Bind(3, static_cast<std::int64_t>(by));
  s.Run();
}

void ServerAchievements::PushIfOnline(std::uint64_t role, std::uint32_t type) {
  if (Session* session = ctx.sessions.FindByRole(role)) PushProgress(*session, {type});
}

// Records a species once per role; repeats and species 0 change nothing. With a null session the
// species is still stored but nothing is pushed, which EnterWorld uses because it sends all the
// counters itself afterwards.
void ServerAchievements::Owned(std::uint64_t role, std::uint32_t species, Session* session) {
  if (species == 0) return;
  bool added = false;
  {
    auto lock = ctx.db.Lock();
    Stmt s(ctx.db, "INSERT OR IGNORE INTO achievement_species (role, species) VALUES (?, ?)");
    s.Bind(1, Key(role)).Bind(2, static_cast<std::int64_t>(species));
    s.Run();
    // changes() reports on the connection's latest write, so it has to be read right after the
    // insert and under the same lock. It gives 1 for a new species and 0 when the row was already
    // there.
    Stmt changes(ctx.db, "SELECT changes()");
    added = changes.Step() && changes.Int(0) > 0;
  }
  // Inside a grant's transaction the progress is told once it holds.
  if (added && session != nullptr && session->roleDbid == role) ctx.db.AfterCommit([this, session] { PushProgress(*session, {kDex}); });
}

void ServerAchievements::Reach(Session& session, std::uint32_t type, std::uint32_t value) {
  if (Raise(session.roleDbid, type, value)) PushProgress(session, {type});
}

void ServerAchievements::Reach(std::uint64_t role, std::uint32_t type, std::uint32_t value) {
  if (Raise(role, type, value)) PushIfOnline(role, type);
}

// Returns false without writing when the value is not above the stored one, so callers push only
// on a real rise. With 7 stored, 7 is ignored and 9 is written. A value of 0 never creates a row,
// since a missing row already reads as 0.
bool ServerAchievements::Raise(std::uint64_t role, std::uint32_t type, std::uint32_t value) {
  if (value <= Progress(role, type)) return false;
  auto lock = ctx.db.Lock();
  Stmt s(ctx.db,
         "INSERT INTO achievement_progress (role, type, progress) VALUES (?, ?, ?)"
         " ON CONFLICT (role, type) DO UPDATE SET progress = MAX(progress, excluded.progress)");
  s.Bind(1, Key(role)).Bind(2, static_cast<std::int64_t>(type)).Bind(3, static_cast<std::int64_t>(value));
  s.Run();
  return true;
}

std::uint32_t ServerAchievements::Progress(std::uint64_t role, const AchievementConfig& row) {
  // The client counts these types from its own pets; the same rule decides here.
  if (row.IsPetNumberType()) return pets.CountMeeting(role, row.GetPetNumberType(), row.Condition);
  return Progress(role, row.Action);
}

std::uint32_t ServerAchievements::Progress(std::uint64_t role, std::uint32_t type) {
  auto lock = ctx.db.Lock();
  // The species type has no row in achievement_progress; its count is the number of species rows.
  // That is why new species go through Owned and not Count.
  if (type == kDex) {
    Stmt s(ctx.db, "SELECT COUNT(*) FROM achievement_species WHERE role = ?");
    s.Bind(1, Key(role));
    return s.Step() ? static_cast<std::uint32_t>(s.Int(0)) : 0u;
  }
  Stmt s(ctx.db, "SELECT progress FROM achievement_progress WHERE role = ? AND type = ?");
  s.Bind(1, Key(role)).Bind(2, static_cast<std::int64_t>(type));
  return s.Step() ? static_cast<std::uint32_t>(s.Int(0)) : 0u;
}

std::uint32_t ServerAchievements::Points(std::uint64_t role) {
  auto lock = ctx.db.Lock();
  Stmt s(ctx.db, "SELECT points FROM achievement_points WHERE role = ?");
  s.Bind(1, Key(role));
  return s.Step() ? static_cast<std::uint32_t>(s.Int(0)) : 0u;
}

std::vector<std::uint32_t> ServerAchievements::Taken(std::uint64_t role) {
  return Ids(ctx, "SELECT id FROM achievement_taken WHERE role = ? ORDER BY id", role);
}

std::vector<std::uint32_t> ServerAchievements::Boxes(std::uint64_t role) {
  return Ids(ctx, "SELECT id FROM achievement_boxes WHERE role = ? ORDER BY id", role);
}

// Sends current totals read from the database, not increments, so pushing the same type twice does
// no harm.
void ServerAchievements::PushProgress(Session& session, const std::vector<std::uint32_t>& types) {
  pb::AchievementActionInfoSync sync;
  for (std::uint32_t type : types) {
    auto* info = sync.add_actioninfos();
    info->set_action(type);
    info->set_progress(Progress(session.roleDbid, type));
  }
  session.Send(MSG_ACHIEVEMENT_ACTION_INFO_SYNC, sync);
}

// Sends the whole list of taken ids each time, not just the newest one.
void ServerAchievements::PushRewards(Session& session) {
  pb::AchievementRewardInfoSync sync;
  for (std::uint32_t id : Taken(session.roleDbid)) {
    auto* info = sync.add_rewardinfos();
    info->set_id(id);
    info->set_isgetreward(1);
  }
  session.Send(MSG_ACHIEVEMENT_REWARD_INFO_SYNC, sync);
}

void ServerAchievements::PushBoxes(Session& session) {
  pb::MsgAchievementBoxRwdSync sync;
  for (std::uint32_t id : Boxes(session.roleDbid)) sync.add_getboxcfgid(id);
  sync.set_achievepoint(Points(session.roleDbid));
  session.Send(MSG_ACHIEVEMENT_BOXRWD_SYNC, sync);
}

// Runs on each world entry and can be repeated safely: known species are ignored and the marks
// only go up. The stores come before the three pushes so that the client gets the updated numbers.
// Eggs count neither as a species nor toward intimacy.
void ServerAchievements::EnterWorld(Session& session) {
  // Species, intimacy levels and fight power held before this server counted them count too.
  std::uint32_t intimacy = 0;
  for (std::uint32_t container : {PetStore::kTeam, PetStore::kBag}) {
    for (const StoredPet& pet : pets.Store().List(session.roleDbid, container)) {
      if (pet.info.isegg()) continue;
      Owned(session.roleDbid, pet.info.petcfgid(), nullptr);
      intimacy = std::max(intimacy, pet.info.intimacylv());
    }
  }
  Raise(session.roleDbid, kIntimacy, intimacy);
  Raise(session.roleDbid, kFightPower, pets.TeamFightPower(session.roleDbid));
  PushProgress(session, CountedTypes());
  PushRewards(session);
  PushBoxes(session);
}

// Returns the reason for a refusal, or nothing when the reward was granted. The progress compared
// here comes from the server's own data; the request supplies only the id.
std::optional<std::string> ServerAchievements::ClaimReward(Session& session, std::uint32_t id) {
  const std::uint64_t role = session.roleDbid;
  const AchievementConfig* row = Row<AchievementConfig>(ctx, "Achievement", id);
  if (row == nullptr) return "no such achievement";
  const std::uint32_t reached = Progress(role, *row);
  if (reached < row->Progress) return "progress " + std::to_string(reached) + " of " + std::to_string(row->Progress);
  // Declared outside the transaction block because the experience message is sent after the
  // commit. Both stay empty when the row gives no experience, and that message is then skipped.
  std::optional<RoleLevel> before, now;
  {
    // The taken check, the grants and the mark share this transaction. The returns inside the
    // block leave before Commit, so a refusal records no claim.
    ServerDb::Transaction tx(ctx.db);
    if (Has(ctx, "SELECT 1 FROM achievement_taken WHERE role = ? AND id = ?", role, id)) return "taken already";
    using T = eRewardItemType;
    std::vector<RewardItem> rewards;
    if (row->GoldReward > 0) rewards.emplace_back(T::eRTT_Gold, 0u, static_cast<std::uint32_t>(row->GoldReward), 0u);
    if (row->DiamondReward > 0) rewards.emplace_back(T::eRTT_Diamond, 0u, static_cast<std::uint32_t>(row->DiamondReward), 0u);
    for (std::size_t i = 0; i < row->ItemId.size(); ++i) {
      // The two lists are matched by position, and a missing number counts as 0. ItemId {101, 102}
      // with ItemNumber {5} grants five of 101 and nothing for 102.
      const std::uint32_t number = i < row->ItemNumber.size() ? row->ItemNumber[i] : 0;
      if (row->ItemId[i] != 0 && number != 0) rewards.emplace_back(T::eRTT_Item, row->ItemId[i], number, 0u);
    }
    if (auto why = grants.GrantRewards(role, rewards, kAchievementReason, &session)) return "the holdings refused the reward: " + *why;
    if (row->GetExp > 0) {
      // The level has to be read before AddExp changes it, as SendRoleExpResult needs the state on
      // both sides of the gain.
      before = ctx.roles.Level(role);
      now = ctx.roles.AddExp(role, row->GetExp, ctx.tables.Get<uint32_t, CharacterConfig>("Character"));
    }
    AddPoints(ctx, role, row->AchievePoint);
    Insert(ctx, "INSERT INTO achievement_taken (role, id) VALUES (?, ?)", role, id);
    tx.Commit();
  }
  ELOG_INFO("localserver: role {} took achievement {}", role, id);
  pb::AchievementGetRewardRes res;
  res.set_id(id);
  session.Send(MSG_ACHIEVEMENT_GET_REWARD_RES, res);
  PushRewards(session);
  PushBoxes(session);
  if (now) SendRoleExpResult(ctx, session, before, *now);
  return std::nullopt;
}

// Points are a threshold and are not spent: a role with 120 points can open boxes needing 50 and
// 100 and still has 120. The achievement_boxes row is what stops a box from being opened twice.
std::optional<std::string> ServerAchievements::ClaimBox(Session& session, std::uint32_t boxId) {
  const std::uint64_t role = session.roleDbid;
  const AchievementBoxConfig* box = Row<AchievementBoxConfig>(ctx, "AchievementBox", boxId);
  if (box == nullptr) return "no such box";
  {
    ServerDb::Transaction tx(ctx.db);
    const std::uint32_t points = Points(role);
    if (points < box->NeedAchievePoint) return std::to_string(points) + " points of " + std::to_string(box->NeedAchievePoint);
    if (Has(ctx, "SELECT 1 FROM achievement_boxes WHERE role = ? AND id = ?", role, boxId)) return "opened already";
    if (auto why = grants.GrantRewards(role, box->rwdConfigMgr.GetRewardItemList(), kAchievementReason, &session)) {
      return "the holdings refused the box: " + *why;
    }
    Insert(ctx, "INSERT INTO achievement_boxes (role, id) VALUES (?, ?)", role, boxId);
    tx.Commit();
  }
  ELOG_INFO("localserver: role {} opened achievement box {}", role, boxId);
  pb::MsgAchievementGetBoxRes res;
  res.set_getboxcfgid(boxId);
  session.Send(MSG_ACHIEVEMENT_GETBOX_RES, res);
  PushBoxes(session);
  return std::nullopt;
}

// The hooks and handlers below capture the achievements object by reference, so the instance held
// by ctx.Keep must outlive them.
ServerAchievements& RegisterAchievementFeature(ServerContext& ctx, ServerPets& pets, RewardGrants& grants) {
  ctx.tables.Declare<uint32_t, CharacterConfig>("Character");
  ctx.tables.Declare<uint32_t, AchievementConfig>("Achievement");
  ctx.tables.Declare<uint32_t, AchievementBoxConfig>("AchievementBox");
  ServerAchievements::AddMigrations(ctx.db);
  ServerAchievements& achievements = ctx.Keep<ServerAchievements>(ctx, pets, grants);
  ELOG_INFO(
      "localserver: achievements count pets caught (1), species owned (10), NPC battles won (20), train layers won (21), "
      "hunting zone entries (23), the highest forest (24) and rune tower (25) layers, the pet level, degree, star and "
      "training counts (30-33), the highest intimacy level (34) and team fight power (35), arena challenges (40), league "
      "(41) and cross league (42) battles won and gyms finished (300); attribute conquest (22) and the honour league (43) "
      "stay at 0");
  ctx.onEnterWorld.push_back([&achievements](Session& session) { achievements.EnterWorld(session); });
  pets.onGranted.push_back([&achievements](std::uint64_t role, const pb::MsgPetInfo& pet, Session* session) {
    // Eggs are skipped here as in EnterWorld, so both paths count species by the same rule.
    if (!pet.isegg()) achievements.Owned(role, pet.petcfgid(), session);
  });
  using L = Session::Listener;
  ctx.handlers.Handle<pb::AchievementGetRewardReq>(L::Gate, MSG_ACHIEVEMENT_GET_REWARD_REQ, Needs::InWorld,
                                                   [&achievements](Session& s, const pb::AchievementGetRewardReq& r) {
                                                     if (const auto why = achievements.ClaimReward(s, r.id())) {
                                                       LogRefusal(fmt::format("achievement {}", r.id()), s.roleDbid, *why);
                                                       // Achievement 0, which no row has: the button lets go, nothing is marked.
                                                       pb::AchievementGetRewardRes refused;
                                                       refused.set_id(0);
                                                       s.Send(MSG_ACHIEVEMENT_GET_REWARD_RES, refused);
                                                     }
                                                   });
  ctx.handlers.Handle<pb::MsgAchievementGetBoxReq>(L::Gate, MSG_ACHIEVEMENT_GETBOX_REQ, Needs::InWorld,
                                                   [&achievements](Session& s, const pb::MsgAchievementGetBoxReq& r) {
                                                     if (const auto why = achievements.ClaimBox(s, r.getboxcfgid())) {
                                                       LogRefusal(fmt::format("achievement box {}", r.getboxcfgid()), s.roleDbid, *why);
                                                       // The client is told only that the claim failed,
                                                       // through id 0; the reason goes to the log.
                                                       pb::MsgAchievementGetBoxRes refused;
                                                       refused.set_getboxcfgid(0);
                                                       s.Send(MSG_ACHIEVEMENT_GETBOX_RES, refused);
                                                     }
                                                   });
  return achievements;
}
