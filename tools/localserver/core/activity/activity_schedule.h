#pragma once
// The activity schedule the server ships beside itself (server data "activities.json"), never in
// the content the clients get. Each entry: type, number, open switch, start and end (absolute
// seconds since 1970, or seconds after the server's first start), eight parameters, reward entries
// with conditions, things and a draw weight the list never carries, per-group texts and a description. Entries of an unknown type, with
// a thing code outside 1 to 21 or repeating a type are refused with a line naming them; the rest
// stand. Read once at start; immutable afterwards, so any thread may read it.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "proto/activity.pb.h"

struct ScheduleTime {
  // Seconds since 1970 when absolute, else seconds after the server's first start.
  std::int64_t seconds = 0;
  bool relative = false;

  std::uint32_t Resolve(std::int64_t firstStart) const;
};

struct ScheduledActivity {
  std::uint32_t cfgId = 0;
  std::uint32_t type = 0;
  std::uint32_t number = 0;
  // The operator's switch: a switched-off activity is never open, whatever its times.
  bool enabled = true;
  ScheduleTime start;
  ScheduleTime end;
  // The entry as the list carries it, without the open flag and the times.
  pb::MsgActivityInfo info;
  // Each reward entry's draw weight, in the order of info's entries; the list never carries it.
  std::vector<std::uint64_t> weights;
  std::string description;
};

class ActivitySchedule {
 public:
  // Reads the file; a missing or unreadable file gives an empty schedule and a line saying so.
  static ActivitySchedule Load(const std::filesystem::path& file);
  // The text of a schedule; each refused entry adds a line to refusals.
  static ActivitySchedule Parse(const std::string& text, std::vector<std::string>& refusals);

  const std::vector<ScheduledActivity>& Entries() const { return entries; }
  const ScheduledActivity* Find(std::uint32_t type) const;

 private:
  std::vector<ScheduledActivity> entries;
};

// Whether the number is an activity type the client knows.
bool IsKnownActivityType(std::uint32_t type);
