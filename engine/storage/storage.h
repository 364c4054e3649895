#pragma once
// The one switch that decides which stores the process uses. Until a choice is made both stores
// live in memory (what tests get); the app chooses files at start-up. The chosen stores are
// engine globals recorded in the instance registry, so a test reset returns to memory.
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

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

  // A write that failed for want of room reports it here (what names the file), before its
  // error is thrown; the handler tells the person. DiskFull() stays true for the rest of the run.
  static void SetDiskFullHandler(std::function<void(const std::string& what)> handler);
  static void ReportDiskFull(const std::string& what);
  static bool DiskFull();
};

}  // namespace engine::storage
