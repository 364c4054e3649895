#pragma once
// The engine's stored settings: named 32-bit integers, 32-bit floats and texts that survive
// restarts. Every store keeps one entry per name; an entry has exactly one kind, and a typed read
// of a missing entry or of an entry of another kind gives the caller's default.
#include <cstdint>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>

namespace engine::storage {

using SettingValue = std::variant<std::int32_t, float, std::string>;

// One write of a batch: a value to store, or none to delete the entry.
struct SettingChange {
  std::string name;
  std::optional<SettingValue> value;
};

// A store that could not be opened or written. Nothing held in memory changes when it is thrown.
class StorageError : public std::runtime_error {
 public:
  explicit StorageError(const std::string& what, bool diskFull = false) : std::runtime_error(what), diskFull_(diskFull) {}
  // The write failed for want of room on the disk.
  bool DiskFull() const { return diskFull_; }

 private:
  bool diskFull_ = false;
};

class ISettingsStore {
 public:
  virtual ~ISettingsStore() = default;

  virtual bool HasKey(std::string_view name) const = 0;
  virtual std::optional<SettingValue> Get(std::string_view name) const = 0;
  // Applies every change or none of them (one transaction on disk).
  virtual void Apply(std::span<const SettingChange> changes) = 0;
  virtual void DeleteAll() = 0;

  std::int32_t GetInt(std::string_view name, std::int32_t defaultValue = 0) const;
  float GetFloat(std::string_view name, float defaultValue = 0.0f) const;
  std::string GetString(std::string_view name, std::string_view defaultValue = {}) const;

  void SetInt(std::string_view name, std::int32_t value);
  void SetFloat(std::string_view name, float value);
  void SetString(std::string_view name, std::string_view value);
  void DeleteKey(std::string_view name);
};

}  // namespace engine::storage
