/*
 * Turns the JSON text of the activity schedule into entries the server can look up by type. Load
 * reads the file and logs, Parse walks the list, and Entry with its small readers checks one
 * element and builds both the server's fields and the message sent to clients. A bad value
 * anywhere in an element throws, and Parse catches it per element, so one mistake costs that entry
 * and not the schedule. Open flags and times stay blank here, because they depend on the clock and
 * on the first start, which ScheduleTime::Resolve takes in later.
 */
#include "tools/localserver/core/activity/activity_schedule.h"

#include <fstream>
#include <set>
#include <sstream>

#include <nlohmann/json.hpp>

#include "engine/log/log.h"

namespace {
using json = nlohmann::json;

// The refusal text in Entry spells the limit out as 21, so the two change together.
constexpr std::uint32_t kMaxThingCode = 21;

// Refusal of one entry, carried to the loop that names it.
struct EntryError {
  // Only the reason; Parse puts the entry's place and type in front.
  std::string what;
};

// The fallback covers a missing key only. A key that is present with -1, 2.5 or a string refuses
// the entry instead of quietly becoming the fallback.
std::uint32_t U32(const json& j, const char* key, std::uint32_t fallback = 0) {
  if (!j.contains(key)) return fallback;
  const json& v = j.at(key);
  // Read as 64 bits first: 4294967296 read straight into 32 bits would turn into 0 and pass.
  if (!v.is_number_unsigned() || v.get<std::uint64_t>() > UINT32_MAX) throw EntryError{std::string(key) + " is no 32-bit unsigned number"};
  return v.get<std::uint32_t>();
}

float F32(const json& v, const std::string& what) {
  if (!v.is_number()) throw EntryError{what + " is no number"};
  return v.get<float>();
}

// Start and end have no default, so an entry without either is refused. A plain integer is
// absolute; the object form counts from the first start.
ScheduleTime Time(const json& j, const char* key) {
  if (!j.contains(key)) throw EntryError{std::string(key) + " is missing"};
  const json& v = j.at(key);
  if (v.is_number_integer()) return {v.get<std::int64_t>(), false};
  if (v.is_object() && v.contains("afterFirstStart") && v.at("afterFirstStart").is_number_integer()) {
    return {v.at("afterFirstStart").get<std::int64_t>(), true};
  }
  throw EntryError{std::string(key) + " is neither seconds since 1970 nor {\"afterFirstStart\": seconds}"};
}

ScheduledActivity Entry(const json& j, std::uint32_t index) {
  if (!j.is_object()) throw EntryError{"is no object"};
  ScheduledActivity a;
  a.type = U32(j, "type");
  // The separate test for the key is needed because U32 gives 0 for a missing type, and 0 passes
  // as a known type.
  if (!j.contains("type") || !IsKnownActivityType(a.type)) throw EntryError{"has no known activity type"};
  // Without an id the entry takes its place in the file, so the third gets 3 even if an earlier
  // one was refused.
  a.cfgId = U32(j, "id", index + 1);
  a.number = U32(j, "number");
  // A missing switch means on. A value that is no boolean makes get throw a json exception, which
  // Parse turns into a refusal.
  a.enabled = !j.contains("open") || j.at("open").get<bool>();
  a.start = Time(j, "start");
  a.end = Time(j, "end");
  pb::MsgActivityInfo& info = a.info;
  info.set_atycfgid(a.cfgId);
  info.set_atytype(a.type);
  info.set_isopen(false);
  info.set_starttimestamp(0);
  info.set_endtimestamp(0);
  info.set_atyparam(a.number);
  float params[8] = {};
  if (j.contains("params")) {
    const json& p = j.at("params");
    if (!p.is_array() || p.size() > 8) throw EntryError{"params is no list of at most 8 numbers"};
    for (std::size_t i = 0; i < p.size(); ++i) params[i] = F32(p[i], "params[" + std::to_string(i) + "]");
  }
  info.set_param1(params[0]);
  info.set_param2(params[1]);
  info.set_param3(params[2]);
  info.set_param4(params[3]);
  info.set_param5(params[4]);
  info.set_param6(params[5]);
  info.set_param7(params[6]);
  info.set_param8(params[7]);
  for (const json& r : j.value("rewards", json::array())) {
    pb::MsgActivityRewardItem* item = info.add_msgatyrwditem();
    item->set_atyrwdtype(U32(r, "group"));
    item->set_atyrwdid(U32(r, "id"));
    // Pushed once per reward, in step with add_msgatyrwditem, so that weights[i] belongs to reward
    // i. A reward without a weight gets 0.
    a.weights.push_back(U32(r, "weight"));
    float conditions[4] = {};
    if (r.contains("conditions")) {
      const json& c = r.at("conditions");
      if (!c.is_array() || c.size() > 4) throw EntryError{"conditions of reward " + std::to_string(item->atyrwdid()) + " are no list of at most 4 numbers"};
      for (std::size_t i = 0; i < c.size(); ++i) conditions[i] = F32(c[i], "a condition");
    }
    item->set_condition1(conditions[0]);
    item->set_condition2(conditions[1]);
    item->set_condition3(conditions[2]);
    item->set_condition4(conditions[3]);
    for (const json& t : r.value("things", json::array())) {
      if (!t.is_array() || t.empty() || t.size() > 7) throw EntryError{"a thing of reward " + std::to_string(item->atyrwdid()) + " is no list of 1 to 7 numbers"};
      std::uint32_t v[7] = {};
      for (std::size_t i = 0; i < t.size(); ++i) {
        if (!t[i].is_number_unsigned() || t[i].get<std::uint64_t>() > UINT32_MAX) throw EntryError{"a thing holds no 32-bit unsigned number"};
        v[i] = t[i].get<std::uint32_t>();
      }
      if (v[0] < 1 || v[0] > kMaxThingCode) {
        throw EntryError{"reward " + std::to_string(item->atyrwdid()) + " has thing code " + std::to_string(v[0]) + " outside 1 to 21"};
      }
      pb::MsgActivityThingRewardItem* thing = item->add_atythingrwditem();
      thing->set_atythingrwdtype(v[0]);
      thing->set_thingparam1(v[1]);
      thing->set_thingparam2(v[2]);
      thing->set_thingparam3(v[3]);
      thing->set_thingparam4(v[4]);
      // The first four parameters are set even when left out, the last two only when listed: [1,
      // 500] gives 500, 0, 0, 0 and leaves the fifth and sixth unset.
      if (t.size() > 5) thing->set_thingparam5(v[5]);
      if (t.size() > 6) thing->set_thingparam6(v[6]);
    }
  }
  for (const json& d : j.value("groupTexts", json::array())) {
    pb::MsgActivityRwdTypeDesc* desc = info.add_msgrwdtypedesc();
    desc->set_atyrwdtype(U32(d, "group"));
    desc->set_atyrwdtypedesc(d.value("text", std::string()));
  }
  a.description = j.value("description", std::string());
  return a;
}
}  // namespace

// Accepts 0 to 41, 75 and 200 to 203; 42, for one, is refused.
bool IsKnownActivityType(std::uint32_t type) { return type <= 41 || type == 75 || (type >= 200 && type <= 203); }

// Limits the result to what the message's 32-bit times can hold instead of letting it wrap. With a
// first start of 1767225600, a relative 86400 gives 1767312000; an absolute time ignores
// firstStart.
std::uint32_t ScheduleTime::Resolve(std::int64_t firstStart) const {
  const std::int64_t at = relative ? firstStart + seconds : seconds;
  if (at < 0) return 0;
  return at > UINT32_MAX ? UINT32_MAX : static_cast<std::uint32_t>(at);
}

ActivitySchedule ActivitySchedule::Parse(const std::string& text, std::vector<std::string>& refusals) {
  ActivitySchedule schedule;
  // The last argument turns exceptions off, so broken text comes back as a discarded value and is
  // refused below as a whole.
  const json doc = json::parse(text, nullptr, false);
  if (doc.is_discarded() || !doc.is_object() || !doc.contains("activities") || !doc.at("activities").is_array()) {
    refusals.push_back("the schedule is no object with a list \"activities\"");
    return schedule;
  }
  std::set<std::uint32_t> types;
  const json& list = doc.at("activities");
  for (std::uint32_t i = 0; i < list.size(); ++i) {
    const json& j = list[i];
    const std::string name = "entry " + std::to_string(i + 1) +
                             (j.is_object() && j.contains("type") ? " (type " + j.at("type").dump() + ")" : std::string());
    try {
      ScheduledActivity a = Entry(j, i);
      // Entered only after Entry succeeded, so a refused entry doesn't use up its type and a later
      // sound one of that type still stands.
      if (!types.insert(a.type).second) throw EntryError{"repeats a type listed before"};
      schedule.entries.push_back(std::move(a));
    } catch (const EntryError& e) {
      refusals.push_back(name + " refused: " + e.what);
    } catch (const json::exception& e) {
      refusals.push_back(name + " refused: " + e.what());
    }
  }
  return schedule;
}

ActivitySchedule ActivitySchedule::Load(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) {
    ELOG_WARN("localserver: no activity schedule at {}; no activity runs", file.string());
    return {};
  }
  std::ostringstream text;
  text << in.rdbuf();
  std::vector<std::string> refusals;
  ActivitySchedule schedule = Parse(text.str(), refusals);
  for (const std::string& line : refusals) ELOG_WARN("localserver: activity schedule {}: {}", file.string(), line);
  ELOG_INFO("localserver: {} activities scheduled from {}", schedule.entries.size(), file.string());
  return schedule;
}

// Types are unique after Parse, so the first match is the only one. The pointer leads into entries
// and holds only while the schedule lives unchanged; null means the type isn't scheduled.
const ScheduledActivity* ActivitySchedule::Find(std::uint32_t type) const {
  for (const ScheduledActivity& a : entries) {
    if (a.type == type) return &a;
  }
  return nullptr;
}
