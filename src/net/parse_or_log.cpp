#include "net/parse_or_log.h"

#include <map>
#include <mutex>
#include <string>
#include <utility>

#include "engine/core/instance_registry.h"

namespace {

using UnreadableKey = std::pair<std::string, std::string>;

struct UnreadableCounts {
  std::mutex lock;
  // Keyed by text: the same feature's literal may sit at a different address in each file.
  std::map<UnreadableKey, std::size_t> counts;
  bool resetRecorded = false;
};

UnreadableCounts& Counts() {
  static UnreadableCounts counts;
  return counts;
}

}  // namespace

bool NoteUnreadable(std::string_view feature, std::string_view what) {
  UnreadableCounts& c = Counts();
  const std::lock_guard guard(c.lock);
  if (!c.resetRecorded) {
    c.resetRecorded = true;
    // Each test starts with nothing counted, so its first bad body is logged again.
    engine::InstanceRegistry::Record([] {
      UnreadableCounts& counts = Counts();
      const std::lock_guard g(counts.lock);
      counts.counts.clear();
      counts.resetRecorded = false;
    });
  }
  return ++c.counts[UnreadableKey(feature, what)] == 1;
}

std::size_t UnreadableCount(std::string_view feature, std::string_view what) {
  UnreadableCounts& c = Counts();
  const std::lock_guard guard(c.lock);
  const auto it = c.counts.find(UnreadableKey(feature, what));
  return it == c.counts.end() ? 0 : it->second;
}
