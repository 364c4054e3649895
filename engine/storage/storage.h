#pragma once
// The one switch that decides which stores the process uses. Until a choice is made both stores
// live in memory (what tests get); the app chooses files at start-up. The chosen stores are
// engine globals recorded in the instance registry, so a test reset returns to memory.
#include <filesystem>
#include <optional>

#include "engine/storage/protected_store.h"
#include "engine/storage/settings_store.h"

namespace engine::storage {

struct StorageOptions {
  // Holds "settings.db" and "credentials.db".
  std::filesystem::path directory;
  // The credential key setting; when absent the key kept in "credential.key" of the directory,
  // created on first use.
  std::optional<CredentialKey> credentialKey;
};

class Storage {
 public:
  // Fresh, empty stores in memory.
  static void UseMemory();
  // SQLite files in the directory (created when missing). Throws StorageError and keeps the
  // current stores when the files cannot be opened.
  static void UseFiles(const StorageOptions& options);

  static ISettingsStore& Settings();
  static ProtectedStore& Credentials();
};

}  // namespace engine::storage
