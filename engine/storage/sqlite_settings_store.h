#pragma once
// Stored settings in one SQLite file. Every batch of writes is one transaction in a write-ahead
// journal, so a crash leaves each entry either as it was or as it was written, never half-written.
// All entries are read once at open and served from memory; writes go to disk first and reach the
// memory copy only once they are committed.
#include <filesystem>
#include <memory>
#include <string>
#include <unordered_map>

#include "engine/storage/settings_store.h"

struct sqlite3;
struct sqlite3_stmt;

namespace engine::storage {

class SqliteSettingsStore final : public ISettingsStore {
 public:
  // Opens or creates the file; throws StorageError when it cannot.
  explicit SqliteSettingsStore(const std::filesystem::path& file);
  ~SqliteSettingsStore() override;
  SqliteSettingsStore(const SqliteSettingsStore&) = delete;
  SqliteSettingsStore& operator=(const SqliteSettingsStore&) = delete;

  bool HasKey(std::string_view name) const override;
  std::optional<SettingValue> Get(std::string_view name) const override;
  void Apply(std::span<const SettingChange> changes) override;
  void DeleteAll() override;

 private:
  struct StmtDeleter {
    void operator()(sqlite3_stmt* s) const;
  };
  using Stmt = std::unique_ptr<sqlite3_stmt, StmtDeleter>;
  struct Hash {
    using is_transparent = void;
    std::size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
  };

  Stmt Prepare(const char* sql);
  void Exec(const char* sql);
  void Load();
  void RunWrite(sqlite3_stmt* stmt);
  [[noreturn]] void Fail(const char* what);

  std::string path_;
  sqlite3* db_ = nullptr;
  Stmt upsert_;
  Stmt delete_;
  Stmt deleteAll_;
  Stmt begin_;
  Stmt commit_;
  Stmt rollback_;
  std::unordered_map<std::string, SettingValue, Hash, std::equal_to<>> entries_;
};

}  // namespace engine::storage
