#pragma once
// Stored settings that live only as long as the object: the store tests and headless runs use.
#include <string>
#include <unordered_map>

#include "engine/storage/settings_store.h"

namespace engine::storage {

class MemorySettingsStore final : public ISettingsStore {
 public:
  bool HasKey(std::string_view name) const override;
  std::optional<SettingValue> Get(std::string_view name) const override;
  void Apply(std::span<const SettingChange> changes) override;
  void DeleteAll() override;

 private:
  struct Hash {
    using is_transparent = void;
    std::size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
  };
  std::unordered_map<std::string, SettingValue, Hash, std::equal_to<>> entries_;
};

}  // namespace engine::storage
