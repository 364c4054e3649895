#pragma once
// The local server's one SQLite file, shared by the backend and the game server threads.
//
// How a feature adds tables: call `AddMigration("<feature>", version, sql)` while the server is
// assembled (in the feature's Register function), versions 1, 2, 3... per feature, never editing a
// step once it has landed (add the next one). `Migrate()` runs at start: each feature's pending
// steps in the order they were added, each step and its version row in one transaction. A data
// folder written by a newer server (a version above every known step) is refused.
//
// Every call holds the database lock for its duration; a multi-step change (a purchase, a reward
// grant, a battle result) holds a `Transaction` around all of its steps, so a kill at any moment
// leaves the change whole or absent. Transactions nest (savepoints), so a store method that keeps
// its own transaction can run inside a caller's.
#include <cstdint>
#include <exception>
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <string>
#include <unordered_map>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

class ServerDbError : public std::runtime_error {
 public:
  explicit ServerDbError(const std::string& what, int code = 0) : std::runtime_error(what), code_(code) {}
  // SQLite's primary result code (0 when the error is not SQLite's).
  int Code() const { return code_; }
  // The file or the disk failed (full, an I/O error, damaged, read-only), not the statement.
  bool Storage() const;

 private:
  int code_;
};

class ServerDb {
 public:
  // Opens or creates the file (and its folder) in WAL mode, and checks it whole. Throws
  // ServerDbError naming the file (a damaged one is refused, not opened).
  explicit ServerDb(const std::filesystem::path& file);
  ~ServerDb();
  ServerDb(const ServerDb&) = delete;
  ServerDb& operator=(const ServerDb&) = delete;

  void AddMigration(std::string feature, std::int32_t version, std::string sql);
  // Applies every pending step; throws ServerDbError (nothing of the failed step kept).
  void Migrate();
  // The version a feature's tables are at in the file (0: none yet).
  std::int32_t SchemaVersion(const std::string& feature);

  // The lock every statement runs under (recursive: a store method may call another).
  std::unique_lock<std::recursive_mutex> Lock() { return std::unique_lock(mutex); }
  // Runs sql text (several statements); throws ServerDbError.
  void Exec(const std::string& sql);
  std::int64_t LastInsertId();
  // Runs fn once the outermost open transaction commits, or at once when none is open; dropped
  // when the transaction it was queued in rolls back (what it tells has not happened).
  void AfterCommit(std::function<void()> fn);
  const std::filesystem::path& File() const { return file; }
  // Work outside a request (a leave, the second's work, a day turn) reports what it threw here.
  // A storage failure is logged once, with the file and the cause, until a write goes through
  // again (a full disk fails every write); anything else once for as long as it repeats.
  void ReportFailure(const std::string& what, const std::exception& error);
  // True while a transaction is open (what it reads may still be rolled back). Hold the lock.
  bool InTransaction() const { return depth > 0; }

  // One prepared statement, bound by position from 1 and reset on scope exit. Hold the lock.
  // Statements are prepared once per text and kept for the next use of the same text (a text in
  // use twice at once gets a second statement); Exec drops the kept ones, as it may change the
  // tables they were prepared against.
  class Stmt {
   public:
    Stmt(ServerDb& db, const char* sql);
    ~Stmt();
    Stmt(const Stmt&) = delete;
    Stmt& operator=(const Stmt&) = delete;

    Stmt& Bind(int i, const std::string& v);
    Stmt& Bind(int i, std::int64_t v);
    Stmt& Bind(int i, double v);
    // True while a row is ready.
    bool Step();
    // True when done; false for a uniqueness clash; anything else throws.
    bool Run();
    std::int64_t Int(int col) const;
    double Real(int col) const;
    std::string Text(int col) const;

   private:
    void Check(int rc);
    ServerDb& owner_;
    sqlite3* db_;
    sqlite3_stmt* stmt_ = nullptr;
  };

  // Holds the lock and a savepoint from construction; rolled back unless Commit ran.
  class Transaction {
   public:
    explicit Transaction(ServerDb& db);
    ~Transaction();
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;
    void Commit();

   private:
    ServerDb& db_;
    std::unique_lock<std::recursive_mutex> lock_;
    std::string name_;
    bool done_ = false;
  };

 private:
  struct Step {
    std::string feature;
    std::int32_t version;
    std::string sql;
  };
  struct DbCloser {
    void operator()(sqlite3* db) const;
  };
  // A kept statement for sql, or a new one; throws ServerDbError when it does not prepare.
  sqlite3_stmt* Borrow(const char* sql);
  void Return(sqlite3_stmt* stmt);
  void DropKept();
  // Refuses a damaged file (PRAGMA quick_check); throws ServerDbError naming it.
  void CheckWhole();
  // One statement of sql text run to its end through the kept statements; throws as Exec does.
  void Run(const std::string& sql);

  std::filesystem::path file;
  std::recursive_mutex mutex;
  std::unique_ptr<sqlite3, DbCloser> db;
  std::vector<Step> steps;
  // Prepared statements not in use, by their text, under the lock.
  std::unordered_map<std::string, std::vector<sqlite3_stmt*>> kept;
  std::size_t keptCount = 0;
  std::uint32_t depth = 0;  // open transactions, under the lock
  // A storage failure was logged and no write went through since; how many followed it.
  bool faultReported = false;
  std::uint64_t faultsSince = 0;
  // The last other failure ReportFailure logged, under the lock.
  std::string lastFailure;
  // Rows changed on the connection when the outermost transaction began, under the lock.
  int changesAtBegin = 0;
  // A write went through: a reported storage failure is over.
  void WriteWentThrough();
  // AfterCommit work with the depth it belongs to, under the lock.
  std::vector<std::pair<std::uint32_t, std::function<void()>>> afterCommit;
};
