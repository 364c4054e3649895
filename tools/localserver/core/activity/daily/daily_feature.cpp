/*
 * Keeps each role's daily tasks, activeness and opened boxes in the database and answers the
 * claims on them. Progress arrives through ctx.reportDaily and Report, ClaimTask turns a finished
 * task into rewards, experience and activeness, and OpenBox measures that activeness against a
 * box's need. Rows carry the day or week they were written in and the loads pass over rows of
 * another, so a new period begins without clearing anything. A claim that succeeds commits first
 * and answers afterwards; a refused one sends the stored state and then a reply with id 0.
 */
#include "tools/localserver/core/activity/daily/daily_feature.h"

#include <algorithm>
#include <optional>
#include <string>

#include "config/framework/reward_item.h"
#include "config/tables/activity_reward_config.h"
#include "config/tables/character_config.h"
#include "engine/log/log.h"
#include "proto/msg_types.h"
#include "proto/welfare.pb.h"
#include "tools/localserver/core/mainui/reward_grant.h"
#include "tools/localserver/core/role/role_feature.h"

using Stmt = ServerDb::Stmt;

namespace {

constexpr const char* kDailyReason = "daily";

// Statements bind signed 64-bit values. Reads and writes both go through this cast, so a role
// finds its rows under the same key.
std::int64_t DailyRoleKey(std::uint64_t role) { return static_cast<std::int64_t>(role); }

// Null when the table can't be had; each caller checks for it, so the server then runs without
// daily tasks.
const ConfigTable<uint32_t, DailyConfig>* DailyTasks(ServerContext& ctx) {
  return ctx.tables.TryGet<uint32_t, DailyConfig>("Daily", "daily");
}

const DailyQuestRwdConfig* DailyBox(ServerContext& ctx, std::uint32_t id) {
  return ctx.tables.Find<uint32_t, DailyQuestRwdConfig>("DailyQuestRwd", id, "daily");
}

void DailyRefuse(const char* what, std::uint64_t role, const std::string& why) {
  LogRefusal(fmt::format("daily {}", what), role, why);
}

// The record is named by the task's table id, and the taken flag travels as 1 or 0.
pb::DailyMsgInfo TaskRecord(std::uint32_t id, const ServerDaily::Task& task) {
  pb::DailyMsgInfo info;
  info.set_usid(id);
  info.set_curparam1(task.progress);
  info.set_isgetreward(task.taken ? 1 : 0);
  info.set_getrwdtime(task.takenTime);
  return info;
}

// What the grant takes: experience goes to the role store, activeness to the daily record.
std::vector<RewardItem> Grantable(const std::vector<RewardItem>& rewards) {
  std::vector<RewardItem> out;
  for (const RewardItem& r : rewards) {
    // ClaimTask books these two itself from the row's GetExp and Activeness, so passing them on
    // would put them before the grant as well.
    if (r.rwdType != eRewardItemType::eRTT_Exp && r.rwdType != eRewardItemType::eRTT_Activeness) out.push_back(r);
  }
  return out;
}

}  // namespace

// Gives today's state of one task. A missing row and a row of an earlier day both give a default
// Task, which is how progress and the taken mark lapse at the change of day.
ServerDaily::Task ServerDaily::LoadTask(std::uint64_t role, std::uint32_t id) {
  Task task;
  auto lock = ctx.db.Lock();
  Stmt s(ctx.db, "SELECT day, progress, taken, time FROM daily_tasks WHERE role = ? AND id = ?");
  s.Bind(1, DailyRoleKey(role)).Bind(2, static_cast<std::int64_t>(id));
  if (s.Step() && s.Int(0) == Day()) {
    task.progress = static_cast<std::uint32_t>(s.Int(1));
    task.taken = s.Int(2) != 0;
    task.takenTime = static_cast<std::uint32_t>(s.Int(3));
  }
  return task;
}

// One row per role and task: the first save of a new day overwrites the old day's row and stamps
// it with today. The whole task is written, so callers load it first and change only what they
// mean to.
void ServerDaily::SaveTask(std::uint64_t role, std::uint32_t id, const Task& task) {
  auto lock = ctx.db.Lock();
  Stmt s(ctx.db,
         "INSERT INTO daily_tasks (role, id, day, progress, taken, time) VALUES (?, ?, ?, ?, ?, ?)"
         " ON CONFLICT (role, id) DO UPDATE SET day = excluded.day, progress = excluded.progress,"
         " taken = excluded.taken, time = excluded.time");
  s.Bind(1, DailyRoleKey(role)).Bind(2, static_cast<std::int64_t>(id)).Bind(3, Day());
  s.Bind(4, static_cast<std::int64_t>(task.progress)).Bind(5, static_cast<std::int64_t>(task.taken ? 1 : 0));
  s.Bind(6, static_cast<std::int64_t>(task.takenTime));
  s.Run();
}

// Day and week are compared apart. On a new day within the same week today's sum starts over while
// the week's total is kept; in a new week both start over.
ServerDaily::Activeness ServerDaily::LoadActiveness(std::uint64_t role) {
  Activeness a;
  auto lock = ctx.db.Lock();
  {
    Stmt s(ctx.db, "SELECT day, today, week, week_total FROM daily_activeness WHERE role = ?");
    s.Bind(1, DailyRoleKey(role));
    if (s.Step()) {
      if (s.Int(0) == Day()) a.today = static_cast<std::uint32_t>(s.Int(1));
      if (s.Int(2) == Week()) a.week = static_cast<std::uint32_t>(s.Int(3));
    }
  }
  Stmt s(ctx.db, "SELECT id, weekly, period FROM daily_boxes WHERE role = ? ORDER BY id");
  s.Bind(1, DailyRoleKey(role));
  while (s.Step()) {
    const bool weekly = s.Int(1) != 0;
    // The period column holds a week number for weekly boxes and a day number for daily ones, so
    // the row's own kind decides what it is compared with. A box opened in an earlier period
    // counts as closed.
    if (s.Int(2) != (weekly ? Week() : Day())) continue;
    (weekly ? a.weekBoxes : a.dayBoxes).push_back(static_cast<std::uint32_t>(s.Int(0)));
  }
  return a;
}

// Adds to both sums at once. With 40 today and 90 this week, adding 20 stores 60 and 110. Because
// the sums come from LoadActiveness, an outdated one is dropped here and not carried into the new
// period.
void ServerDaily::AddActiveness(std::uint64_t role, std::uint32_t n) {
  const Activeness now = LoadActiveness(role);
  auto lock = ctx.db.Lock();
  Stmt s(ctx.db,
         "INSERT INTO daily_activeness (role, day, today, week, week_total) VALUES (?, ?, ?, ?, ?)"
         " ON CONFLICT (role) DO UPDATE SET day = excluded.day, today = excluded.today, week = excluded.week,"
         " week_total = excluded.week_total");
  s.Bind(1, DailyRoleKey(role)).Bind(2, Day()).Bind(3, static_cast<std::int64_t>(now.today) + n);
  s.Bind(4, Week()).Bind(5, static_cast<std::int64_t>(now.week) + n);
  s.Run();
}

// Clears the week's total and weekly boxes along with today's state. One transaction covers the
// three tables, so the tasks can't be cleared while the boxes they paid for stay open.
void ServerDaily::Forget(std::uint64_t role) {
  ServerDb::Transaction tx(ctx.db);
  auto lock = ctx.db.Lock();
  for (const char* sql : {"DELETE FROM daily_tasks WHERE role = ?", "DELETE FROM daily_activeness WHERE role = ?",
                          "DELETE FROM daily_boxes WHERE role = ?"}) {
    Stmt s(ctx.db, sql);
    s.Bind(1, DailyRoleKey(role));
    s.Run();
  }
  tx.Commit();
}

// Advances every task of the given kind that is neither taken nor full, so one report may move
// several tasks. With nothing to change it writes and sends nothing.
void ServerDaily::Report(std::uint64_t role, std::uint32_t kind, std::uint32_t amount) {
  const auto* tasks = DailyTasks(ctx);
  if (tasks == nullptr || amount == 0) return;
  std::vector<std::uint32_t> changed;
  ServerDb::Transaction tx(ctx.db);
  for (const auto& [id, row] : *tasks) {
    if (static_cast<std::uint32_t>(row->TaskTypeNumber) != kind) continue;
    Task task = LoadTask(role, row->Id);
    if (task.taken || task.progress >= row->Param1) continue;
    // The sum is formed in 64 bits so that a large amount can't wrap, then cut at the goal:
    // progress 3 plus 5 with a goal of 5 stores 5.
    task.progress = static_cast<std::uint32_t>(std::min<std::uint64_t>(static_cast<std::uint64_t>(task.progress) + amount, row->Param1));
    SaveTask(role, row->Id, task);
    changed.push_back(row->Id);
  }
  if (changed.empty()) return;
  // Sent only after the commit, so the client isn't shown progress that was not kept. The role is
  // captured and its session looked up at that moment, as the player may have left or not be in
  // the world.
  ctx.db.AfterCommit([this, role, changed] {
    if (Session* session = ctx.sessions.FindByRole(role); session != nullptr && session->state == Session::State::InWorld) {
      PushTasks(*session, changed);
    }
  });
  tx.Commit();
}

// Reads each task back from the database, so changes must be saved before the call.
void ServerDaily::PushTasks(Session& session, const std::vector<std::uint32_t>& ids) {
  pb::DailyTaskSync sync;
  for (const std::uint32_t id : ids) *sync.add_dailyinfo() = TaskRecord(id, LoadTask(session.roleDbid, id));
  session.Send(MSG_DAILY_INFO_SYNC, sync);
}

// Without the table this still sends a sync, with no tasks in it.
void ServerDaily::PushAllTasks(Session& session) {
  std::vector<std::uint32_t> ids;
  if (const auto* tasks = DailyTasks(ctx)) {
    for (const auto& [id, row] : *tasks) ids.push_back(row->Id);
  }
  PushTasks(session, ids);
}

void ServerDaily::PushActiveness(Session& session) {
  const Activeness a = LoadActiveness(session.roleDbid);
  pb::MsgDailyRwdInfoSync sync;
  sync.set_todayactiveness(a.today);
  sync.set_weekactiveness(a.week);
  for (const std::uint32_t id : a.dayBoxes) sync.add_gettodayrwdboxid(id);
  for (const std::uint32_t id : a.weekBoxes) sync.add_getweekrwdboxid(id);
  session.Send(MSG_DAILY_RWDINFO_SYNC, sync);
}

void ServerDaily::RefuseTask(Session& session, std::uint32_t cfgId, const std::string& why) {
  DailyRefuse("task reward", session.roleDbid, why);
  // The task and the activeness as they stand, then the reply naming task 0 (no task has that
  // id, so nothing flies in), which lets the get button go.
  const auto* tasks = DailyTasks(ctx);
  // An id without a table row is left out, so the client isn't sent a record for a task that
  // doesn't exist.
  if (tasks != nullptr && tasks->Find(cfgId) != nullptr) PushTasks(session, {cfgId});
  PushActiveness(session);
  pb::DailyRewardRes res;
  res.set_cfgid(0);
  session.Send(MSG_DAILY_GET_REWARD_RES, res);
}

// The activeness goes first, since it also lists the opened boxes, and the client has the true
// state when the reply arrives.
void ServerDaily::RefuseBox(Session& session, const std::string& why) {
  DailyRefuse("activeness box", session.roleDbid, why);
  PushActiveness(session);
  // Box 0 is no box: the reply lets the button go and opens no reward window.
  pb::MsgDailyGetRwdBoxRes res;
  res.set_cfgid(0);
  session.Send(MSG_DAILY_GETRWDBOX_RES, res);
}

// Checks in order that the task exists, wasn't taken today and has reached its goal, then pays
// out. Progress and the taken mark come from the database and only the id from the client. A
// second request on the same day ends at the taken check.
void ServerDaily::ClaimTask(Session& session, std::uint32_t cfgId) {
  const std::uint64_t role = session.roleDbid;
  const auto* tasks = DailyTasks(ctx);
  const auto* found = tasks != nullptr ? tasks->Find(cfgId) : nullptr;
  if (found == nullptr) return RefuseTask(session, cfgId, "task " + std::to_string(cfgId) + " has no table row");
  const DailyConfig& row = **found;
  Task task = LoadTask(role, cfgId);
  if (task.taken) return RefuseTask(session, cfgId, "task " + std::to_string(cfgId) + " was taken today");
  if (task.progress < row.Param1) {
    return RefuseTask(session, cfgId, "task " + std::to_string(cfgId) + " stands at " + std::to_string(task.progress) + " of " + std::to_string(row.Param1));
  }
  const std::vector<RewardItem> rewards = row.GetDailyRwdList();
  std::optional<RoleLevel> before, after;
  {
    // Rewards, experience, the taken mark and activeness belong to one transaction, so a task
    // can't be paid without being marked or marked without being paid. The grant comes first
    // because it can refuse, and then nothing after it runs.
    ServerDb::Transaction tx(ctx.db);
    if (auto refusal = grants.GrantRewards(role, Grantable(rewards), kDailyReason, &session)) return RefuseTask(session, cfgId, *refusal);
    if (row.GetExp != 0) {
      // The level has to be read before AddExp changes it, as the message sent at the end takes
      // both the old and the new one.
      before = ctx.roles.Level(role);
      after = ctx.roles.AddExp(role, row.GetExp, ctx.tables.Get<uint32_t, CharacterConfig>("Character"));
    }
    task.taken = true;
    task.takenTime = ctx.clock.Now();
    SaveTask(role, cfgId, task);
    if (row.Activeness != 0) AddActiveness(role, row.Activeness);
    tx.Commit();
  }
  pb::DailyRewardRes res;
  res.set_cfgid(cfgId);
  session.Send(MSG_DAILY_GET_REWARD_RES, res);
  PushTasks(session, {cfgId});
  PushActiveness(session);
  // after is filled only when the row gives experience, so other tasks send no experience result.
  if (after) SendRoleExpResult(ctx, session, before, *after);
}

// Opens a daily or weekly box once per period. Activeness is a threshold and not a price: nothing
// is subtracted, so with 60 held, boxes that need 20, 40 and 60 can all be opened.
void ServerDaily::OpenBox(Session& session, std::uint32_t cfgId) {
  const std::uint64_t role = session.roleDbid;
  const DailyQuestRwdConfig* row = DailyBox(ctx, cfgId);
  if (row == nullptr) return RefuseBox(session, "box " + std::to_string(cfgId) + " has no table row");
  const bool weekly = row->BoxRwdType == static_cast<std::uint32_t>(eActiveRewardBoxType::Weekly);
  // A row of neither kind is refused, since without a kind there is no telling which sum and which
  // period apply to it.
  if (!weekly && row->BoxRwdType != static_cast<std::uint32_t>(eActiveRewardBoxType::Daily)) {
    return RefuseBox(session, "box " + std::to_string(cfgId) + " has kind " + std::to_string(row->BoxRwdType));
  }
  const Activeness a = LoadActiveness(role);
  // The kind picks the list here, the sum below and the period stored at the end; all three must
  // agree, or a weekly box would be judged by the day.
  const auto& opened = weekly ? a.weekBoxes : a.dayBoxes;
  if (std::find(opened.begin(), opened.end(), cfgId) != opened.end()) {
    return RefuseBox(session, "box " + std::to_string(cfgId) + (weekly ? " was opened this week" : " was opened today"));
  }
  const std::uint32_t held = weekly ? a.week : a.today;
  if (held < row->NeedActiveness) {
    return RefuseBox(session, "box " + std::to_string(cfgId) + " needs " + std::to_string(row->NeedActiveness) + " activeness, " +
                                       std::to_string(held) + " held");
  }
  {
    // The grant and the opened mark are committed together, so a box that paid out can't be opened
    // again in the same period.
    ServerDb::Transaction tx(ctx.db);
    if (auto refusal = grants.GrantRewards(role, row->rwdCfgMgr.GetRewardItemList(), kDailyReason, &session)) {
      return RefuseBox(session, *refusal);
    }
    {
      auto lock = ctx.db.Lock();
      Stmt s(ctx.db,
             "INSERT INTO daily_boxes (role, id, weekly, period) VALUES (?, ?, ?, ?)"
             " ON CONFLICT (role, id) DO UPDATE SET weekly = excluded.weekly, period = excluded.period");
      s.Bind(1, DailyRoleKey(role)).Bind(2, static_cast<std::int64_t>(cfgId)).Bind(3, static_cast<std::int64_t>(weekly ? 1 : 0));
      // LoadActiveness compares this number with the current week or day. Opening the box again in
      // a later period overwrites the row, so there is one row per role and box.
      s.Bind(4, weekly ? Week() : Day());
      s.Run();
    }
    tx.Commit();
  }
  pb::MsgDailyGetRwdBoxRes res;
  res.set_cfgid(cfgId);
  session.Send(MSG_DAILY_GETRWDBOX_RES, res);
  PushActiveness(session);
}

// Wires the feature into the server: tables, database schema, the progress hook, the pushes on
// entry and day change, the reset command and the two claim requests. The lambdas hold a reference
// to the object that ctx.Keep returned, so it must outlive them.
ServerDaily& RegisterDailyFeature(ServerContext& ctx, RewardGrants& grants) {
  ctx.tables.Declare<uint32_t, CharacterConfig>("Character");
  ctx.tables.Declare<uint32_t, DailyConfig>("Daily");
  ctx.tables.Declare<uint32_t, DailyQuestRwdConfig>("DailyQuestRwd");
  // The primary keys are what the ON CONFLICT clauses of the saves rely on; a changed key here
  // needs the same change there.
  ctx.db.AddMigration("daily", 1,
                      "CREATE TABLE IF NOT EXISTS daily_tasks (role INTEGER NOT NULL, id INTEGER NOT NULL, day INTEGER NOT NULL,"
                      " progress INTEGER NOT NULL, taken INTEGER NOT NULL, time INTEGER NOT NULL, PRIMARY KEY (role, id));"
                      "CREATE TABLE IF NOT EXISTS daily_activeness (role INTEGER PRIMARY KEY, day INTEGER NOT NULL,"
                      " today INTEGER NOT NULL, week INTEGER NOT NULL, week_total INTEGER NOT NULL);"
                      "CREATE TABLE IF NOT EXISTS daily_boxes (role INTEGER NOT NULL, id INTEGER NOT NULL, weekly INTEGER NOT NULL,"
                      " period INTEGER NOT NULL, PRIMARY KEY (role, id));");
  ServerDaily& daily = ctx.Keep<ServerDaily>(ctx, grants);
  // Other features report progress through this hook and need not know ServerDaily.
  ctx.reportDaily = [&daily](std::uint64_t role, std::uint32_t kind, std::uint32_t amount) { daily.Report(role, kind, amount); };
  ctx.onEnterWorld.push_back([&daily](Session& session) {
    daily.PushAllTasks(session);
    daily.PushActiveness(session);
  });
  // Nothing is deleted at the change of day. The loads already pass over the old rows, so sending
  // the state again is enough to show players in the world an empty day.
  ctx.onDayChange.push_back([&daily, &ctx](std::int64_t) {
    for (Session* session : ctx.sessions.InWorld()) {
      daily.PushAllTasks(*session);
      daily.PushActiveness(*session);
    }
  });
  // Today's tasks, activeness and boxes forgotten, as a new day and week would: play files that
  // claim on every run of one server day start from it.
  ctx.devCommands.Add("daily", "daily reset", Needs::InWorld, [&daily](Session& session, const DevCommands::Args& args) {
    // Anything but the single word reset is rejected before a row is touched.
    if (args.size() != 1 || args[0] != "reset") throw DevCommandError("daily reset");
    daily.Forget(session.roleDbid);
    daily.PushAllTasks(session);
    daily.PushActiveness(session);
  });
  using L = Session::Listener;
  ctx.handlers.Handle<pb::DailyRewardReq>(L::Gate, MSG_DAILY_GET_REWARD_REQ, Needs::InWorld,
                                          [&daily](Session& s, const pb::DailyRewardReq& r) { daily.ClaimTask(s, r.cfgid()); });
  ctx.handlers.Handle<pb::MsgDailyGetRwdBoxReq>(L::Gate, MSG_DAILY_GETRWDBOX_REQ, Needs::InWorld,
                                                [&daily](Session& s, const pb::MsgDailyGetRwdBoxReq& r) { daily.OpenBox(s, r.cfgid()); });
  return daily;
}
