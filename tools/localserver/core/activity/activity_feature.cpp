/*
 * Turns the schedule into open or closed answers and sends the resulting list to clients.
 * Registration ties it to the server: world entry and list requests lead to Push, the second tick
 * to CheckTimes, and other features ask through the lookup methods. All of them resolve an entry's
 * times against FirstStart, which reads the database once and then answers from memory. One mutex
 * guards that cached value and the state of the last look; FirstStart locks it itself, so no
 * caller may hold it when asking whether something is open.
 */
#include "tools/localserver/core/activity/activity_feature.h"

#include "engine/log/log.h"
#include "proto/msg_types.h"

namespace {
using Stmt = ServerDb::Stmt;
}

// A negative value means not read yet. The insert is ignored when the row exists, so the select
// returns the oldest start: with 1000 stored, a run starting at 5000 still gets 1000.
std::int64_t ServerActivities::FirstStart() {
  std::lock_guard guard(mutex);
  if (firstStart >= 0) return firstStart;
  auto lock = ctx.db.Lock();
  Stmt put(ctx.db, "INSERT OR IGNORE INTO activity_epoch (id, first_start) VALUES (1, ?)");
  put.Bind(1, static_cast<std::int64_t>(ctx.clock.Now()));
  put.Run();
  Stmt get(ctx.db, "SELECT first_start FROM activity_epoch WHERE id = 1");
  firstStart = get.Step() ? get.Int(0) : static_cast<std::int64_t>(ctx.clock.Now());
  return firstStart;
}

bool ServerActivities::IsOpen(const ScheduledActivity& a, std::uint32_t now) {
  const std::int64_t first = FirstStart();
  return a.enabled && a.start.Resolve(first) <= now && now < a.end.Resolve(first);
}

// Clock and first start are read once, so every entry is judged at the same moment.
pb::MsgActivityInfoRes ServerActivities::List() {
  const std::uint32_t now = ctx.clock.Now();
  const std::int64_t first = FirstStart();
  pb::MsgActivityInfoRes res;
  for (const ScheduledActivity& a : schedule.Entries()) {
    pb::MsgActivityInfo* info = res.add_msgatyinfos();
    *info = a.info;
    // Set after the copy above, which would otherwise overwrite these three fields.
    info->set_isopen(IsOpen(a, now));
    info->set_starttimestamp(a.start.Resolve(first));
    info->set_endtimestamp(a.end.Resolve(first));
  }
  return res;
}

void ServerActivities::Push(Session& session) { session.Send(MSG_ACTIVITY_INFO_RES, List()); }

const ScheduledActivity* ServerActivities::OpenEntry(std::uint32_t type) {
  const ScheduledActivity* a = schedule.Find(type);
  return a != nullptr && IsOpen(*a, ctx.clock.Now()) ? a : nullptr;
}

// The pointer leads into the schedule held by this object, so it stays valid as long as the object
// does.
const pb::MsgActivityRewardItem* ServerActivities::RewardEntry(std::uint32_t type, std::uint32_t rwdType, std::uint32_t rwdId) {
  const ScheduledActivity* a = OpenEntry(type);
  if (a == nullptr) return nullptr;
  for (const pb::MsgActivityRewardItem& item : a->info.msgatyrwditem()) {
    if (item.atyrwdtype() == rwdType && item.atyrwdid() == rwdId) return &item;
  }
  return nullptr;
}

std::optional<ServerActivities::Window> ServerActivities::Times(std::uint32_t type) {
  const ScheduledActivity* a = schedule.Find(type);
  if (a == nullptr || !a->enabled) return std::nullopt;
  const std::int64_t first = FirstStart();
  return Window{a->start.Resolve(first), a->end.Resolve(first)};
}

std::optional<ServerActivities::Window> ServerActivities::OpenWindow(std::uint32_t type) {
  const auto w = Times(type);
  const auto now = static_cast<std::int64_t>(ctx.clock.Now());
  return w && w->first <= now && now < w->second ? w : std::nullopt;
}

// The first comparison drops windows that were never open: start 200 and end 200 give none, even
// at 300.
std::optional<ServerActivities::Window> ServerActivities::ClosedWindow(std::uint32_t type) {
  const auto w = Times(type);
  return w && w->first < w->second && w->second <= static_cast<std::int64_t>(ctx.clock.Now()) ? w : std::nullopt;
}

std::set<std::uint32_t> ServerActivities::OpenTypes() {
  std::set<std::uint32_t> open;
  const std::uint32_t now = ctx.clock.Now();
  for (const ScheduledActivity& a : schedule.Entries()) {
    if (IsOpen(a, now)) open.insert(a.type);
  }
  return open;
}

void ServerActivities::CheckTimes() {
  const std::int64_t minute = ctx.clock.Now() / 60;
  bool first = false;
  {
    std::lock_guard guard(mutex);
    // Ticks within the same minute stop here. An activity opening at second 90 is therefore
    // announced at the first tick from 120 on.
    if (minute == lastMinute) return;
    first = lastMinute < 0;
    lastMinute = minute;
  }
  // Called with the mutex released, because it reaches FirstStart and a std::mutex cannot be
  // locked twice by one thread. The pushes below run unlocked for the same reason.
  std::set<std::uint32_t> open = OpenTypes();
  {
    std::lock_guard guard(mutex);
    const bool changed = open != lastOpen;
    lastOpen = std::move(open);
    // The first look only learns the state every entry's list already told.
    if (first || !changed) return;
  }
  for (Session* session : ctx.sessions.InWorld()) Push(*session);
}

ServerActivities& RegisterActivityFeature(ServerContext& ctx) {
  using L = Session::Listener;
  ctx.db.AddMigration("activities", 1,
                      "CREATE TABLE IF NOT EXISTS activity_epoch (id INTEGER PRIMARY KEY CHECK (id = 1),"
                      " first_start INTEGER NOT NULL);");
  ServerActivities& activities = ctx.Keep<ServerActivities>(ctx, ActivitySchedule::Load(ctx.options.serverDataFolder / "activities.json"));
  ctx.onEnterWorld.push_back([&activities](Session& session) { activities.Push(session); });
  ctx.onSecond.push_back([&activities] { activities.CheckTimes(); });
  ctx.handlers.Handle<pb::MsgActivityInfoReq>(L::Gate, MSG_ACTIVITY_INFO_REQ, Needs::InWorld,
                                              [&activities](Session& s, const pb::MsgActivityInfoReq&) { activities.Push(s); });
  ctx.handlers.Handle<pb::MsgActivityDetailInfoReq>(
      L::Gate, MSG_ACTIVITY_DETAIL_INFO_REQ, Needs::InWorld, [&activities](Session& s, const pb::MsgActivityDetailInfoReq& req) {
        pb::MsgActivityDetailInfoRes res;
        res.set_atytype(req.atytype());
        // Looks in the whole schedule, so a closed activity still gets its description.
        const ScheduledActivity* a = activities.Schedule().Find(req.atytype());
        res.set_atydetailinfo(a != nullptr ? a->description : std::string());
        s.Send(MSG_ACTIVITY_DETAIL_INFO_RES, res);
      });
  return activities;
}
