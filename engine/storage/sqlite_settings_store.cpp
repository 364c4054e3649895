/*
 * Keeps settings in a SQLite table and mirrors them in entries_, which answers the reads without
 * touching the file. The constructor opens the file, creates the table, prepares the write
 * statements and fills the mirror through Load. Writes go to the database first and reach the
 * mirror only once they succeed. A failed prepare, setup, load or write ends in Fail, which logs,
 * reports a full disk and throws StorageError.
 */
#include "engine/storage/sqlite_settings_store.h"

#include <sqlite3.h>

#include "engine/log/log.h"
#include "engine/storage/storage.h"

namespace engine::storage {
namespace {

// Kind column values; part of the file format.
enum Kind : int { kInt = 0, kFloat = 1, kText = 2 };

}  // namespace

void SqliteSettingsStore::StmtDeleter::operator()(sqlite3_stmt* s) const { sqlite3_finalize(s); }

SqliteSettingsStore::SqliteSettingsStore(const std::filesystem::path& file) : path_(file.string()) {
  // NOMUTEX leaves out SQLite's own locking of the connection, so two threads must not use it at
  // once.
  const int rc = sqlite3_open_v2(path_.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX,
                                 nullptr);
  if (rc != SQLITE_OK) {
    // SQLite usually hands back a handle even when opening fails; its message is copied before the
    // close frees it.
    const std::string msg = db_ ? sqlite3_errmsg(db_) : sqlite3_errstr(rc);
    sqlite3_close(db_);
    db_ = nullptr;
    ELOG_ERROR("storage: cannot open settings file {}: {}", path_, msg);
    throw StorageError("cannot open settings file " + path_ + ": " + msg);
  }
  try {
    sqlite3_busy_timeout(db_, 2000);
    Exec("PRAGMA journal_mode=WAL");
    Exec("PRAGMA synchronous=FULL");
    Exec("CREATE TABLE IF NOT EXISTS settings(name TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, value) "
         "WITHOUT ROWID");
    // The table must exist by now, since preparing resolves its name. Kind and value are replaced
    // together, so an entry can change kind.
    upsert_ = Prepare("INSERT INTO settings(name, kind, value) VALUES(?1, ?2, ?3) "
                      "ON CONFLICT(name) DO UPDATE SET kind = excluded.kind, value = excluded.value");
    delete_ = Prepare("DELETE FROM settings WHERE name = ?1");
    deleteAll_ = Prepare("DELETE FROM settings");
    begin_ = Prepare("BEGIN IMMEDIATE");
    commit_ = Prepare("COMMIT");
    rollback_ = Prepare("ROLLBACK");
    Load();
  } catch (...) {
    // The destructor does not run when the constructor throws. Statements go first because
    // sqlite3_close refuses with SQLITE_BUSY while any remain.
    upsert_.reset();
    delete_.reset();
    deleteAll_.reset();
    begin_.reset();
    commit_.reset();
    rollback_.reset();
    sqlite3_close(db_);
    db_ = nullptr;
    throw;
  }
}

SqliteSettingsStore::~SqliteSettingsStore() {
  upsert_.reset();
  delete_.reset();
  deleteAll_.reset();
  begin_.reset();
  commit_.reset();
  rollback_.reset();
  sqlite3_close(db_);
}

void SqliteSettingsStore::Fail(const char* what) {
  const std::string msg = sqlite3_errmsg(db_);
  // The low byte is the primary code; extended codes add detail above it, as SQLITE_IOERR_READ,
  // 266, is 10 + 256.
  const bool full = (sqlite3_errcode(db_) & 0xff) == SQLITE_FULL;
  ELOG_ERROR("storage: {} failed on {}: {}", what, path_, msg);
  if (full) Storage::ReportDiskFull(path_);
  throw StorageError(std::string(what) + " failed on " + path_ + ": " + msg, full);
}

SqliteSettingsStore::Stmt SqliteSettingsStore::Prepare(const char* sql) {
  sqlite3_stmt* s = nullptr;
  if (sqlite3_prepare_v3(db_, sql, -1, SQLITE_PREPARE_PERSISTENT, &s, nullptr) != SQLITE_OK) Fail("prepare");
  return Stmt(s);
}

void SqliteSettingsStore::Exec(const char* sql) {
  if (sqlite3_exec(db_, sql, nullptr, nullptr, nullptr) != SQLITE_OK) Fail("setup");
}

void SqliteSettingsStore::Load() {
  Stmt select = Prepare("SELECT name, kind, value FROM settings");
  int rc;
  while ((rc = sqlite3_step(select.get())) == SQLITE_ROW) {
    const auto* nameText = reinterpret_cast<const char*>(sqlite3_column_text(select.get(), 0));
    std::string name(nameText ? nameText : "", static_cast<std::size_t>(sqlite3_column_bytes(select.get(), 0)));
    const int kind = sqlite3_column_int(select.get(), 1);
    // Read before the value is fetched, because a converting column call leaves the reported type
    // undefined.
    const int type = sqlite3_column_type(select.get(), 2);
    if (kind == kInt && type == SQLITE_INTEGER) {
      const sqlite3_int64 v = sqlite3_column_int64(select.get(), 2);
      // A value outside 32 bits, such as 2147483648, falls through to the warning instead of being
      // cut to fit.
      if (v >= INT32_MIN && v <= INT32_MAX) {
        entries_.insert_or_assign(std::move(name), SettingValue(static_cast<std::int32_t>(v)));
        continue;
      }
    } else if (kind == kFloat && (type == SQLITE_FLOAT || type == SQLITE_INTEGER)) {
      entries_.insert_or_assign(std::move(name),
                                SettingValue(static_cast<float>(sqlite3_column_double(select.get(), 2))));
      continue;
    } else if (kind == kText && type == SQLITE_TEXT) {
      const auto* t = reinterpret_cast<const char*>(sqlite3_column_text(select.get(), 2));
      entries_.insert_or_assign(
          std::move(name),
          SettingValue(std::string(t, static_cast<std::size_t>(sqlite3_column_bytes(select.get(), 2)))));
      continue;
    }
    ELOG_WARN("storage: ignoring malformed setting {} (kind {}) in {}", name, kind, path_);
  }
  if (rc != SQLITE_DONE) Fail("load");
}

void SqliteSettingsStore::RunWrite(sqlite3_stmt* stmt) {
  const int rc = sqlite3_step(stmt);
  // Reset and cleared before the result is checked, so a failed statement can be reused and keeps
  // no pointers to the caller's text.
  sqlite3_reset(stmt);
  sqlite3_clear_bindings(stmt);
  if (rc != SQLITE_DONE) Fail("write");
}

bool SqliteSettingsStore::HasKey(std::string_view name) const { return entries_.find(name) != entries_.end(); }

std::optional<SettingValue> SqliteSettingsStore::Get(std::string_view name) const {
  const auto it = entries_.find(name);
  if (it == entries_.end()) return std::nullopt;
  return it->second;
}

void SqliteSettingsStore::Apply(std::span<const SettingChange> changes) {
  if (changes.empty()) return;
  // Takes the write lock up front. It stands outside the try because a failed BEGIN leaves nothing
  // to roll back.
  RunWrite(begin_.get());
  try {
    for (const SettingChange& c : changes) {
      sqlite3_stmt* s = c.value ? upsert_.get() : delete_.get();
      // SQLITE_STATIC means SQLite does not copy the text; it lives in changes, which outlasts the
      // RunWrite that clears the binding.
      sqlite3_bind_text(s, 1, c.name.data(), static_cast<int>(c.name.size()), SQLITE_STATIC);
      if (c.value) {
        std::visit(
            [s](const auto& v) {
              using V = std::decay_t<decltype(v)>;
              if constexpr (std::is_same_v<V, std::int32_t>) {
                sqlite3_bind_int(s, 2, kInt);
                sqlite3_bind_int(s, 3, v);
              } else if constexpr (std::is_same_v<V, float>) {
                sqlite3_bind_int(s, 2, kFloat);
                sqlite3_bind_double(s, 3, static_cast<double>(v));
              } else {
                sqlite3_bind_int(s, 2, kText);
                sqlite3_bind_text(s, 3, v.data(), static_cast<int>(v.size()), SQLITE_STATIC);
              }
            },
            *c.value);
      }
      RunWrite(s);
    }
    RunWrite(commit_.get());
  } catch (...) {
    // The result is ignored: SQLite may already have rolled back by itself, for instance on a full
    // disk, and the first error is the one to pass on.
    sqlite3_step(rollback_.get());
    sqlite3_reset(rollback_.get());
    throw;
  }
  // Committed now, so the mirror follows in the same order: setting a name to 1 and then 2 leaves
  // 2 in both.
  for (const SettingChange& c : changes) {
    if (c.value) {
      entries_.insert_or_assign(c.name, *c.value);
    } else if (const auto it = entries_.find(c.name); it != entries_.end()) {
      entries_.erase(it);
    }
  }
}

void SqliteSettingsStore::DeleteAll() {
  // A single statement is its own transaction, so no BEGIN is needed.
  RunWrite(deleteAll_.get());
  entries_.clear();
}

}  // namespace engine::storage
