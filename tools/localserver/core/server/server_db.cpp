/*
 * Wraps one SQLite connection: it opens and checks the file, brings each feature's tables up to
 * date, and runs statements and nested transactions. Stmt borrows a prepared statement from a
 * cache keyed by its SQL text and hands it back when destroyed. Transactions are savepoints named
 * by the shared depth counter, which also decides when AfterCommit work runs and when a write
 * counts as having reached the file. Failures become ServerDbError with SQLite's primary code,
 * which ReportFailure uses to tell storage trouble from other errors. Migrations have to be added
 * before Migrate is called.
 */
#include "tools/localserver/core/server/server_db.h"

#include <sqlite3.h>

#include <algorithm>
#include <map>

#include <fmt/format.h>

#include "engine/log/log.h"

// sqlite3_close refuses while a prepared statement is still alive, so the statements must be
// finalized before this runs.
void ServerDb::DbCloser::operator()(sqlite3* handle) const { sqlite3_close(handle); }

// True when the file or its disk is at fault rather than the statement. The cases are primary
// codes, so the code passed in must already be cut to its low byte.
bool ServerDbError::Storage() const {
  switch (code_) {
    case SQLITE_FULL:
    case SQLITE_IOERR:
    case SQLITE_READONLY:
    case SQLITE_CORRUPT:
    case SQLITE_NOTADB:
    case SQLITE_CANTOPEN:
    case SQLITE_PERM:
      return true;
    default:
      return false;
  }
}

namespace {

// "<what> failed on <file>: <reason>", so that a broken file is named; a full disk names the
// folder to make room in.
std::string RoomNote(int code, const std::string& file) {
  return code == SQLITE_FULL ? " (no room left in " + std::filesystem::path(file).parent_path().string() + ")" : "";
}

// Reads the connection's latest error, so it has to be called before another SQLite call on the
// handle replaces that error.
ServerDbError Failure(sqlite3* db, const std::string& what) {
  const char* name = sqlite3_db_filename(db, "main");
  const std::string file = name != nullptr && *name != '\0' ? name : "the database";
  // The low byte is the primary code: a failed write, 778, becomes 10, SQLITE_IOERR.
  const int code = sqlite3_errcode(db) & 0xFF;
  return ServerDbError(what + " failed on " + file + ": " + sqlite3_errmsg(db) + RoomNote(code, file), code);
}

// A failure while the file is set up at start, named with the file (and its folder when full).
ServerDbError AtStart(const std::filesystem::path& file, const ServerDbError& e) {
  return ServerDbError(file.string() + ": " + e.what() + RoomNote(e.Code(), file.string()), e.Code());
}

}  // namespace

ServerDb::ServerDb(const std::filesystem::path& file_) : file(file_) {
  std::error_code ec;
  // An error here is not reported by itself: if the folder is missing, the open below fails and
  // names the file.
  if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), ec);
  sqlite3* raw = nullptr;
  const int rc = sqlite3_open_v2(file.string().c_str(), &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
  // Owned before rc is looked at, because SQLite usually hands out a handle even when the open
  // fails, and that handle must be closed too.
  db.reset(raw);
  if (rc != SQLITE_OK) {
    throw ServerDbError("cannot open " + file.string() + ": " + (raw ? sqlite3_errmsg(raw) : "out of memory"), rc & 0xFF);
  }
  try {
    // The write-ahead log keeps every committed transaction across a kill of the process; only a
    // loss of power may lose the last ones, which a stand-in server can afford for fast commits.
    Exec("PRAGMA journal_mode=WAL");
    Exec("PRAGMA synchronous=NORMAL");
  } catch (const ServerDbError& e) {
    throw AtStart(file, e);
  }
  CheckWhole();
  try {
    Exec("CREATE TABLE IF NOT EXISTS schema_version (feature TEXT PRIMARY KEY, version INTEGER NOT NULL)");
  } catch (const ServerDbError& e) {
    throw AtStart(file, e);
  }
}

// Damaged pages are found at start, not by the first player whose row sits on them.
void ServerDb::CheckWhole() {
  std::string verdict;
  sqlite3_stmt* check = nullptr;
  // The 1 stops the check at the first problem found. A whole file gives a single row, "ok".
  int rc = sqlite3_prepare_v2(db.get(), "PRAGMA quick_check(1)", -1, &check, nullptr);
  if (rc == SQLITE_OK) {
    rc = sqlite3_step(check);
    if (rc == SQLITE_ROW) {
      const auto* text = sqlite3_column_text(check, 0);
      verdict = text != nullptr ? reinterpret_cast<const char*>(text) : "";
    }
  }
  // Copied before the finalize, which frees the row's text. If the check could not run at all, the
  // connection's error is the reason.
  const std::string reason = rc == SQLITE_ROW ? verdict : sqlite3_errmsg(db.get());
  sqlite3_finalize(check);
  if (rc == SQLITE_ROW && verdict == "ok") return;
  throw ServerDbError(file.string() + " is damaged (" + reason +
                          "); the server does not start on it: put back a copy, or move it away to start afresh",
                      SQLITE_CORRUPT);
}

// Runs before the members are destroyed, so no cached statement is left when the connection
// closes.
ServerDb::~ServerDb() { DropKept(); }

// Reaches only statements at rest; one that is borrowed is not in the map and stays valid for its
// holder.
void ServerDb::DropKept() {
  for (auto& [sql, stmts] : kept) {
    for (sqlite3_stmt* stmt : stmts) sqlite3_finalize(stmt);
  }
  kept.clear();
  keptCount = 0;
}

// Takes the statement out of the cache, so a nested use of the same text gets one of its own and
// neither disturbs the other's rows. Null means the prepare failed; the caller then reads the
// reason from the connection.
sqlite3_stmt* ServerDb::Borrow(const char* sql) {
  auto lock = Lock();
  if (const auto it = kept.find(sql); it != kept.end() && !it->second.empty()) {
    sqlite3_stmt* stmt = it->second.back();
    it->second.pop_back();
    --keptCount;
    return stmt;
  }
  sqlite3_stmt* stmt = nullptr;
  if (sqlite3_prepare_v2(db.get(), sql, -1, &stmt, nullptr) != SQLITE_OK) {
    sqlite3_finalize(stmt);
    return nullptr;
  }
  return stmt;
}

void ServerDb::Return(sqlite3_stmt* stmt) {
  auto lock = Lock();
  // Reset first: a statement left mid-way would keep its read transaction open.
  sqlite3_reset(stmt);
  // Otherwise the next borrower would inherit old values for parameters it does not bind; cleared
  // ones read as NULL.
  sqlite3_clear_bindings(stmt);
  // Texts are few (a store's fixed statements); the bound only guards against texts built anew.
  constexpr std::size_t kMaxKept = 512;
  if (keptCount >= kMaxKept) {
    sqlite3_finalize(stmt);
    return;
  }
  // sqlite3_sql gives back the text the statement was prepared from, the key Borrow looks up.
  kept[sqlite3_sql(stmt)].push_back(stmt);
  ++keptCount;
}

void ServerDb::Run(const std::string& sql) {
  auto lock = Lock();
  sqlite3_stmt* stmt = Borrow(sql.c_str());
  // Releasing the outermost savepoint is what writes the transaction to the file.
  const auto what = [&sql] { return sql.rfind("RELEASE", 0) == 0 ? "the commit (" + sql + ")" : sql; };
  if (stmt == nullptr) throw Failure(db.get(), what());
  const int rc = sqlite3_step(stmt);
  if (rc != SQLITE_DONE && rc != SQLITE_ROW) {
    // Built before Return, whose reset and other SQLite calls may change the connection's error.
    const ServerDbError error = Failure(db.get(), what());
    Return(stmt);
    throw error;
  }
  Return(stmt);
}

// Unlike Run, this takes several statements in one text, as a migration may have. The cache is
// emptied first, so statements used afterwards are prepared against the tables as they then are.
void ServerDb::Exec(const std::string& sql) {
  auto lock = Lock();
  DropKept();
  char* error = nullptr;
  if (sqlite3_exec(db.get(), sql.c_str(), nullptr, nullptr, &error) != SQLITE_OK) {
    // SQLite allocates the message, so it is copied and then freed before the throw.
    const std::string text = error ? error : sqlite3_errmsg(db.get());
    sqlite3_free(error);
    throw ServerDbError(text, sqlite3_errcode(db.get()) & 0xFF);
  }
}

// The id belongs to the connection, not to a statement: hold the lock or a Transaction from the
// insert to this call, or another thread's insert may replace it.
std::int64_t ServerDb::LastInsertId() { return sqlite3_last_insert_rowid(db.get()); }

void ServerDb::AddMigration(std::string feature, std::int32_t version, std::string sql) {
  std::int32_t last = 0;
  for (const Step& s : steps) {
    if (s.feature == feature) last = s.version;
  }
  // Each feature counts from 1 without gaps: after version 1 only 2 is accepted, not 1 again and
  // not 3. Steps of other features may come in between.
  if (version != last + 1) {
    throw ServerDbError("migration " + feature + " " + std::to_string(version) + " follows " + std::to_string(last));
  }
  steps.push_back({std::move(feature), version, std::move(sql)});
}

std::int32_t ServerDb::SchemaVersion(const std::string& feature) {
  auto lock = Lock();
  Stmt s(*this, "SELECT version FROM schema_version WHERE feature = ?");
  s.Bind(1, feature);
  return s.Step() ? static_cast<std::int32_t>(s.Int(0)) : 0;
}

// First refuses a file that holds an unregistered feature or a higher version than registered,
// before changing anything, then applies the steps still due in the order they were added.
void ServerDb::Migrate() {
  auto lock = Lock();
  std::map<std::string, std::int32_t> known;
  // Versions rise within a feature, so the last assignment leaves its newest one.
  for (const Step& s : steps) known[s.feature] = s.version;
  {
    Stmt all(*this, "SELECT feature, version FROM schema_version");
    while (all.Step()) {
      const auto it = known.find(all.Text(0));
      const std::int32_t stored = static_cast<std::int32_t>(all.Int(1));
      if (it == known.end() || stored > it->second) {
        throw ServerDbError(file.string() + ": the tables of " + all.Text(0) + " are at version " +
                            std::to_string(stored) + ", newer than this server knows");
      }
    }
  }
  for (const Step& s : steps) {
    // With version 2 stored, steps 1 and 2 are skipped and 3 runs. A feature without a row counts
    // as version 0.
    if (SchemaVersion(s.feature) >= s.version) continue;
    try {
      // The step and its version row commit together. If either fails both are undone, and the
      // next start tries the step again; steps committed earlier stay.
      Transaction t(*this);
      Exec(s.sql);
      Stmt mark(*this, "INSERT OR REPLACE INTO schema_version (feature, version) VALUES (?, ?)");
      mark.Bind(1, s.feature).Bind(2, static_cast<std::int64_t>(s.version)).Run();
      t.Commit();
    } catch (const ServerDbError& e) {
      // Exec's text names no file; the commit's does.
      const std::string text = e.what();
      throw ServerDbError("migration " + s.feature + " " + std::to_string(s.version) + ": " +
                              (text.find(file.string()) == std::string::npos ? file.string() + ": " + text : text),
                          e.Code());
    }
    ELOG_INFO("localserver: tables of {} at version {}", s.feature, s.version);
  }
}

ServerDb::Stmt::Stmt(ServerDb& db, const char* sql) : owner_(db), db_(db.db.get()) {
  stmt_ = owner_.Borrow(sql);
  // A constructor that throws gets no destructor call, so Return is never handed the null.
  if (stmt_ == nullptr) throw Failure(db_, "prepare");
}

ServerDb::Stmt::~Stmt() { owner_.Return(stmt_); }

void ServerDb::Stmt::Check(int rc) {
  if (rc != SQLITE_OK) throw Failure(db_, "bind");
}

ServerDb::Stmt& ServerDb::Stmt::Bind(int i, const std::string& v) {
  // SQLITE_TRANSIENT makes SQLite copy the text, so a temporary string may be bound. Parameters
  // count from 1, while result columns count from 0.
  Check(sqlite3_bind_text(stmt_, i, v.data(), static_cast<int>(v.size()), SQLITE_TRANSIENT));
  return *this;
}

ServerDb::Stmt& ServerDb::Stmt::Bind(int i, std::int64_t v) {
  Check(sqlite3_bind_int64(stmt_, i, v));
  return *this;
}

ServerDb::Stmt& ServerDb::Stmt::Bind(int i, double v) {
  Check(sqlite3_bind_double(stmt_, i, v));
  return *this;
}

bool ServerDb::Stmt::Step() {
  const int rc = sqlite3_step(stmt_);
  if (rc == SQLITE_ROW) return true;
  if (rc == SQLITE_DONE) return false;
  throw Failure(db_, "step");
}

// Returns false when a constraint refuses the write, such as a duplicate key, so a caller can
// handle that without an exception; other failures throw.
bool ServerDb::Stmt::Run() {
  const int before = sqlite3_total_changes(db_);
  const int rc = sqlite3_step(stmt_);
  if (rc == SQLITE_DONE) {
    // A statement that changed no row wrote nothing, so it tells nothing of the disk.
    if (owner_.depth == 0 && sqlite3_total_changes(db_) != before) owner_.WriteWentThrough();
    return true;
  }
  if ((rc & 0xFF) == SQLITE_CONSTRAINT) return false;
  throw Failure(db_, "write");
}

std::int64_t ServerDb::Stmt::Int(int col) const { return sqlite3_column_int64(stmt_, col); }

double ServerDb::Stmt::Real(int col) const { return sqlite3_column_double(stmt_, col); }

std::string ServerDb::Stmt::Text(int col) const {
  const auto* text = sqlite3_column_text(stmt_, col);
  // The text is fetched before its length, since fetching may convert the value. The length keeps
  // zero bytes inside the text, and NULL gives an empty string.
  return text ? std::string(reinterpret_cast<const char*>(text), static_cast<std::size_t>(sqlite3_column_bytes(stmt_, col)))
              : std::string();
}

// Outside a transaction the function runs at once. Inside, it is kept with the current depth, so a
// rollback drops exactly the work queued within it.
void ServerDb::AfterCommit(std::function<void()> fn) {
  auto lock = Lock();
  if (depth == 0) {
    fn();
    return;
  }
  afterCommit.emplace_back(depth, std::move(fn));
}

// Holds the database mutex for its whole life, so other threads' transactions wait. The outermost
// is t0, one inside it t1. The depth rises only after SAVEPOINT succeeded, so a throw here leaves
// it unchanged.
ServerDb::Transaction::Transaction(ServerDb& db) : db_(db), lock_(db.mutex) {
  name_ = fmt::format("t{}", db_.depth);
  if (db_.depth == 0) db_.changesAtBegin = sqlite3_total_changes(db_.db.get());
  db_.Run("SAVEPOINT " + name_);
  ++db_.depth;
}

void ServerDb::Transaction::Commit() {
  // If this throws, done_ is still false and the destructor rolls the savepoint back.
  db_.Run("RELEASE " + name_);
  done_ = true;
  --db_.depth;
  if (db_.depth == 0 && sqlite3_total_changes(db_.db.get()) != db_.changesAtBegin) db_.WriteWentThrough();
  // What the committed savepoint queued now waits on its parent, or runs when it was the outermost.
  for (auto& [at, fn] : db_.afterCommit) at = std::min(at, db_.depth);
  if (db_.depth == 0) {
    // Moved out first, because these functions may open transactions or queue work themselves and
    // so change afterCommit during the loop. The data is already committed by now, so a throw from
    // one of them undoes nothing.
    auto ready = std::move(db_.afterCommit);
    db_.afterCommit.clear();
    for (auto& [at, fn] : ready) fn();
  }
}

ServerDb::Transaction::~Transaction() {
  if (done_) return;
  --db_.depth;
  // Rolling back t1 leaves depth 1: entries at 2 are dropped, and those at 1, queued by t0, stay.
  std::erase_if(db_.afterCommit, [this](const auto& entry) { return entry.first > db_.depth; });
  // A full disk or an I/O error may have made SQLite roll the whole transaction back already.
  if (sqlite3_get_autocommit(db_.db.get()) != 0) return;
  try {
    db_.Run("ROLLBACK TO " + name_);
    // ROLLBACK TO undoes the changes but keeps the savepoint open; RELEASE removes it, and for t0
    // ends the transaction.
    db_.Run("RELEASE " + name_);
  } catch (const ServerDbError& e) {
    ELOG_ERROR("localserver: rollback in {} failed: {}", db_.file.string(), e.what());
  }
}

void ServerDb::ReportFailure(const std::string& what, const std::exception& error) {
  const auto* failure = dynamic_cast<const ServerDbError*>(&error);
  auto lock = Lock();
  if (failure == nullptr || !failure->Storage()) {
    // The same failure again (a timed hook, every second) is said once.
    std::string line = what + " failed: " + error.what();
    // Compares with the last line only: two failures taking turns are both logged each time.
    if (line == lastFailure) return;
    ELOG_ERROR("localserver: {}", line);
    lastFailure = std::move(line);
    return;
  }
  // During a storage fault only the first failure is logged; later ones are counted until
  // WriteWentThrough.
  if (faultReported) {
    ++faultsSince;
    return;
  }
  faultReported = true;
  faultsSince = 0;
  ELOG_ERROR("localserver: {} failed: {}; the server serves on, and says no more of failed writes until one goes through",
             what, error.what());
}

// Called once a change has reached the file, by a lone statement or an outermost commit. After
// five failures in a row it reports four more, since the first was logged itself, and the next
// storage failure is logged again.
void ServerDb::WriteWentThrough() {
  if (!faultReported) return;
  faultReported = false;
  ELOG_INFO("localserver: writes to {} go through again ({} more failed meanwhile)", file.string(), faultsSince);
}
