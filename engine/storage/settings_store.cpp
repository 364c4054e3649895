/*
 * Builds the typed reads and writes on the virtual Get and Apply, so a store supplies only the
 * untyped operations. Reads do not convert between kinds: GetFloat on a stored integer 3 returns
 * the default, not 3.0. A write goes out as a batch of one change.
 */
#include "engine/storage/settings_store.h"

namespace engine::storage {

std::int32_t ISettingsStore::GetInt(std::string_view name, std::int32_t defaultValue) const {
  const auto v = Get(name);
  const auto* i = v ? std::get_if<std::int32_t>(&*v) : nullptr;
  return i ? *i : defaultValue;
}

float ISettingsStore::GetFloat(std::string_view name, float defaultValue) const {
  const auto v = Get(name);
  const auto* f = v ? std::get_if<float>(&*v) : nullptr;
  return f ? *f : defaultValue;
}

std::string ISettingsStore::GetString(std::string_view name, std::string_view defaultValue) const {
  auto v = Get(name);
  auto* s = v ? std::get_if<std::string>(&*v) : nullptr;
  // v is this call's own copy, so its text can be moved out.
  return s ? std::move(*s) : std::string(defaultValue);
}

void ISettingsStore::SetInt(std::string_view name, std::int32_t value) {
  const SettingChange c{std::string(name), SettingValue(value)};
  // The span views the local c, which lives until Apply returns.
  Apply({&c, 1});
}

void ISettingsStore::SetFloat(std::string_view name, float value) {
  const SettingChange c{std::string(name), SettingValue(value)};
  Apply({&c, 1});
}

void ISettingsStore::SetString(std::string_view name, std::string_view value) {
  const SettingChange c{std::string(name), SettingValue(std::string(value))};
  Apply({&c, 1});
}

void ISettingsStore::DeleteKey(std::string_view name) {
  const SettingChange c{std::string(name), std::nullopt};
  Apply({&c, 1});
}

}  // namespace engine::storage
