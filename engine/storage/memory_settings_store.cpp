/*
 * Keeps settings in a hash map that the reads look up and Apply edits in place, with no I/O.
 */
#include "engine/storage/memory_settings_store.h"

namespace engine::storage {

bool MemorySettingsStore::HasKey(std::string_view name) const { return entries_.find(name) != entries_.end(); }

std::optional<SettingValue> MemorySettingsStore::Get(std::string_view name) const {
  const auto it = entries_.find(name);
  if (it == entries_.end()) return std::nullopt;
  return it->second;
}

void MemorySettingsStore::Apply(std::span<const SettingChange> changes) {
  // Changes run in order, so the last one for a name wins; deleting an absent name does nothing.
  for (const SettingChange& c : changes) {
    if (c.value) {
      entries_.insert_or_assign(c.name, *c.value);
    } else if (const auto it = entries_.find(c.name); it != entries_.end()) {
      entries_.erase(it);
    }
  }
}

void MemorySettingsStore::DeleteAll() { entries_.clear(); }

}  // namespace engine::storage
