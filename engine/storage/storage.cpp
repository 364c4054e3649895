/*
 * Holds the process's pair of stores behind one static pointer, filled with memory stores on first
 * access if nothing was chosen earlier. A switch builds a complete new pair first and only then
 * puts it in place, so a throw while building leaves the old pair in use. The full-disk handler
 * and flag live in a second static object. Both objects register their own deletion with the
 * instance registry, and the next access after a reset builds them anew.
 */
#include "engine/storage/storage.h"

#include <openssl/rand.h>

#include <exception>
#include <memory>

#include "engine/core/instance_registry.h"
#include "engine/log/log.h"
#include "engine/storage/memory_settings_store.h"
#include "engine/storage/sqlite_settings_store.h"

namespace engine::storage {
namespace {

struct Stores {
  std::unique_ptr<ISettingsStore> settings;
  std::unique_ptr<ProtectedStore> credentials;
};

Stores*& Current() {
  static Stores* stores = nullptr;
  return stores;
}

// Only the first call allocates and records a deletion; later calls move into the same object, so
// the registry entry stays valid and is not doubled. The move destroys the previous stores, so
// references taken from Settings() or Credentials() before a switch must not be used after it.
void Install(Stores made) {
  Stores*& current = Current();
  if (current == nullptr) {
    current = new Stores(std::move(made));
    InstanceRegistry::Record([] {
      delete Current();
      Current() = nullptr;
    });
  } else {
    *current = std::move(made);
  }
}

// Each call draws a new random key, so values sealed in one memory pair cannot be opened by the
// next.
Stores MemoryStores() {
  CredentialKey key;
  if (RAND_bytes(key.data(), static_cast<int>(key.size())) != 1) throw StorageError("no random source for a key");
  return {std::make_unique<MemorySettingsStore>(),
          std::make_unique<ProtectedStore>(std::make_unique<MemorySettingsStore>(), key)};
}

struct DiskFullState {
  std::function<void(const std::string&)> handler;
  bool full = false;
};

DiskFullState& FullState() {
  static DiskFullState* state = nullptr;
  if (state == nullptr) {
    state = new DiskFullState();
    InstanceRegistry::Record([] {
      delete state;
      state = nullptr;
    });
  }
  return *state;
}

Stores& Get() {
  if (Current() == nullptr) Install(MemoryStores());
  return *Current();
}

}  // namespace

void Storage::UseMemory() { Install(MemoryStores()); }

void Storage::UseFiles(const StorageOptions& options) {
  std::error_code ec;
  // An existing directory is no error here: the call then returns false but leaves ec clear, which
  // is why only ec is tested.
  std::filesystem::create_directories(options.directory, ec);
  if (ec) {
    ELOG_ERROR("storage: cannot create directory {}: {}", options.directory.string(), ec.message());
    throw StorageError("cannot create storage directory " + options.directory.string());
  }
  const CredentialKey key =
      options.credentialKey ? *options.credentialKey : LoadOrCreateKeyFile(options.directory / "credential.key");
  // Both databases are opened before Install runs; if the second one throws, the first is closed
  // again and the current pair is untouched.
  Stores made{std::make_unique<SqliteSettingsStore>(options.directory / "settings.db"),
              std::make_unique<ProtectedStore>(
                  std::make_unique<SqliteSettingsStore>(options.directory / "credentials.db"), key)};
  Install(std::move(made));
  ELOG_INFO("storage: using files in {}", options.directory.string());
}

ISettingsStore& Storage::Settings() { return *Get().settings; }

ProtectedStore& Storage::Credentials() { return *Get().credentials; }

void Storage::SetDiskFullHandler(std::function<void(const std::string& what)> handler) {
  FullState().handler = std::move(handler);
}

void Storage::ReportDiskFull(const std::string& what) {
  DiskFullState& state = FullState();
  // Set before the handler runs, so a handler that asks DiskFull() already gets true. The handler
  // is then called through a copy, which lets it replace itself with SetDiskFullHandler while it
  // is running.
  state.full = true;
  // A handler that fails must not hide the write's own error, which the caller throws next.
  if (const auto handler = state.handler) {
    try {
      handler(what);
    } catch (const std::exception& e) {
      ELOG_ERROR("storage: telling of the full disk failed: {}", e.what());
    }
  }
}

bool Storage::DiskFull() { return FullState().full; }

}  // namespace engine::storage
