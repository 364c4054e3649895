#pragma once
// The activities of the server's schedule: each one is open while its switch is on and the server
// clock lies within its start and end (the end excluded); times relative to the first start count
// from the first start this data folder saw, kept in SQLite. The list (180001) goes out on every
// world entry, to each request (180000), and to every role in the world when an activity opens or
// closes by its times (looked at once a minute of the server clock); the description (180003)
// answers 180002, empty for a type not scheduled. Features serving an activity's claims ask
// OpenEntry and RewardEntry here, so no claim is served outside an open activity. Any thread.
#include <cstdint>
#include <mutex>
#include <optional>
#include <set>
#include <utility>

#include "tools/localserver/core/activity/activity_schedule.h"
#include "tools/localserver/core/server/server_context.h"

class ServerActivities {
 public:
  ServerActivities(ServerContext& ctx_, ActivitySchedule schedule_) : ctx(ctx_), schedule(std::move(schedule_)) {}

  // The list as a role sees it now.
  pb::MsgActivityInfoRes List();
  void Push(Session& session);
  // The scheduled entry of that type while it is open now, else null.
  const ScheduledActivity* OpenEntry(std::uint32_t type);
  // The reward entry of an open activity, else null.
  const pb::MsgActivityRewardItem* RewardEntry(std::uint32_t type, std::uint32_t rwdType, std::uint32_t rwdId);
  // An activity's window as the list carries it, start and end in seconds since 1970 (the end
  // excluded): while it is open now (OpenWindow), or once its time ran out with its switch still on
  // (ClosedWindow); else none. A feature keys what it counts or pays for one window by its start.
  using Window = std::pair<std::int64_t, std::int64_t>;
  std::optional<Window> OpenWindow(std::uint32_t type);
  std::optional<Window> ClosedWindow(std::uint32_t type);
  const ActivitySchedule& Schedule() const { return schedule; }
  // Pushes the list to every role in the world when the set of open activities changed since the
  // last look (once a minute of the server clock).
  void CheckTimes();

 private:
  std::int64_t FirstStart();
  bool IsOpen(const ScheduledActivity& a, std::uint32_t now);
  // The switched-on entry's resolved times.
  std::optional<Window> Times(std::uint32_t type);
  std::set<std::uint32_t> OpenTypes();

  ServerContext& ctx;
  const ActivitySchedule schedule;
  std::mutex mutex;
  std::int64_t firstStart = -1;
  std::int64_t lastMinute = -1;
  std::set<std::uint32_t> lastOpen;
};

ServerActivities& RegisterActivityFeature(ServerContext& ctx);
