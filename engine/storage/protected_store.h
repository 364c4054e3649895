#pragma once
// The protected credential store: stored settings whose values are sealed with AES-256-GCM before
// they reach the backing store, so the file at rest never holds a credential in clear. Each value
// is bound to its entry name, so a sealed value moved under another name does not open.
#include <array>
#include <cstdint>
#include <filesystem>
#include <memory>

#include "engine/storage/settings_store.h"

namespace engine::storage {

using CredentialKey = std::array<std::uint8_t, 32>;

class ProtectedStore final : public ISettingsStore {
 public:
  ProtectedStore(std::unique_ptr<ISettingsStore> backing, const CredentialKey& key);
  ~ProtectedStore() override;

  bool HasKey(std::string_view name) const override;
  // An entry that does not open (wrong key, altered bytes) is logged and reads as missing.
  std::optional<SettingValue> Get(std::string_view name) const override;
  void Apply(std::span<const SettingChange> changes) override;
  void DeleteAll() override;

  // The sealed text as stored in the backing store (for tests and diagnostics).
  const ISettingsStore& Backing() const { return *backing_; }

 private:
  std::string Seal(std::string_view name, const SettingValue& value) const;
  std::optional<SettingValue> Open(std::string_view name, std::string_view sealed) const;

  std::unique_ptr<ISettingsStore> backing_;
  CredentialKey key_;
};

// Parses 64 hexadecimal digits; none when the text is not such a key.
std::optional<CredentialKey> ParseCredentialKey(std::string_view hex);

// Reads the key kept in `file`, or creates the file with a new random key (owner-only access)
// when it does not exist. Throws StorageError when the file cannot be read, written or parsed.
CredentialKey LoadOrCreateKeyFile(const std::filesystem::path& file);

}  // namespace engine::storage
