/*
 * Runs ServerDb against a real SQLite file in a temporary folder that is removed before and after
 * each test. The migration tests close one ServerDb and open another on the same file, so what the
 * second sees has come from disk. The transaction tests nest scopes and let some end without
 * Commit, then look at which rows or queued callbacks are left. The last test reuses one statement
 * text under a single held lock to show what state a kept statement returns in.
 */
#include "tools/localserver/core/server/server_db.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <string>
#include <vector>

namespace {

class ServerDbTest : public ::testing::Test {
 protected:
  // Clears what a killed run with the same process id may have left; ServerDb creates the folder
  // again itself.
  void SetUp() override { std::filesystem::remove_all(folder); }
  void TearDown() override { std::filesystem::remove_all(folder); }

  // The lock is declared before the statement, so the statement is reset while the lock is still
  // held.
  static bool HasTable(ServerDb& db, const std::string& name) {
    auto lock = db.Lock();
    ServerDb::Stmt s(db, "SELECT 1 FROM sqlite_master WHERE type = 'table' AND name = ?");
    s.Bind(1, name);
    return s.Step();
  }
  // A table name cannot be bound as a parameter, so it is joined into the text. COUNT(*) yields
  // one row even for an empty table, so Step needs no check.
  static std::int64_t Count(ServerDb& db, const char* table) {
    auto lock = db.Lock();
    ServerDb::Stmt s(db, (std::string("SELECT COUNT(*) FROM ") + table).c_str());
    s.Step();
    return s.Int(0);
  }

  // The process id keeps test processes running side by side out of each other's files.
  const std::filesystem::path folder =
      std::filesystem::temp_directory_path() / ("server-db-" + std::to_string(::getpid()));
  // Built from folder, so it must stay declared after it: members are initialized in declaration
  // order.
  const std::filesystem::path file = folder / "s.db";
};

TEST_F(ServerDbTest, EachStepRunsOnceInOrderAndALaterStepRunsOnAnOldFolder) {
  {
    ServerDb db(file);
    db.AddMigration("pets", 1, "CREATE TABLE pets (id INTEGER PRIMARY KEY)");
    db.AddMigration("items", 1, "CREATE TABLE items (id INTEGER PRIMARY KEY)");
    // The second step needs the first: the order of a feature's steps is kept.
    db.AddMigration("pets", 2, "ALTER TABLE pets ADD COLUMN name TEXT");
    db.Migrate();
    EXPECT_EQ(db.SchemaVersion("pets"), 2);
    EXPECT_EQ(db.SchemaVersion("items"), 1);
    EXPECT_EQ(db.SchemaVersion("quests"), 0);
    // Needs the column from pets 2, and leaves a row whose survival the second opening checks.
    db.Exec("INSERT INTO pets (name) VALUES ('Fuzz')");
  }
  ServerDb db(file);
  db.AddMigration("pets", 1, "CREATE TABLE pets (id INTEGER PRIMARY KEY)");
  db.AddMigration("pets", 2, "ALTER TABLE pets ADD COLUMN name TEXT");
  db.AddMigration("items", 1, "CREATE TABLE items (id INTEGER PRIMARY KEY)");
  // The one step still pending: the file has pets at 2 and items at 1.
  db.AddMigration("pets", 3, "CREATE TABLE pet_skills (pet INTEGER)");
  db.Migrate();  // steps 1 and 2 would fail if they ran again
  EXPECT_EQ(db.SchemaVersion("pets"), 3);
  EXPECT_TRUE(HasTable(db, "pet_skills"));
  EXPECT_EQ(Count(db, "pets"), 1);
}

TEST_F(ServerDbTest, StepsOutOfSequenceAreRefusedWhenAdded) {
  ServerDb db(file);
  // A feature's first step must be version 1. The refused call leaves nothing behind, so version 1
  // is still accepted next.
  EXPECT_THROW(db.AddMigration("pets", 2, "SELECT 1"), ServerDbError);
  db.AddMigration("pets", 1, "SELECT 1");
  EXPECT_THROW(db.AddMigration("pets", 1, "SELECT 1"), ServerDbError);
  // After version 1 only 2 fits: 1 again is a duplicate and 3 leaves a gap.
  EXPECT_THROW(db.AddMigration("pets", 3, "SELECT 1"), ServerDbError);
}

TEST_F(ServerDbTest, AFailedStepKeepsNothingOfItselfAndStopsTheStart) {
  ServerDb db(file);
  db.AddMigration("pets", 1, "CREATE TABLE pets (id INTEGER PRIMARY KEY)");
  // The first statement succeeds and the second clashes with the table from step 1, so pet_notes
  // exists for a moment and must be rolled back.
  db.AddMigration("pets", 2, "CREATE TABLE pet_notes (id INTEGER); CREATE TABLE pets (again INTEGER)");
  try {
    db.Migrate();
    FAIL() << "the clash was not reported";
  } catch (const ServerDbError& e) {
    EXPECT_NE(std::string(e.what()).find(file.string()), std::string::npos) << e.what();
    EXPECT_NE(std::string(e.what()).find("pets 2"), std::string::npos) << e.what();
  }
  // Step 1 committed in its own transaction before step 2 began, so it stays.
  EXPECT_EQ(db.SchemaVersion("pets"), 1);
  EXPECT_TRUE(HasTable(db, "pets"));
  EXPECT_FALSE(HasTable(db, "pet_notes"));
}

TEST_F(ServerDbTest, AFolderWrittenByANewerServerIsRefused) {
  {
    ServerDb db(file);
    db.AddMigration("pets", 1, "CREATE TABLE pets (id INTEGER PRIMARY KEY)");
    db.AddMigration("pets", 2, "CREATE TABLE pet_notes (id INTEGER)");
    db.AddMigration("guild", 1, "CREATE TABLE guilds (id INTEGER)");
    db.Migrate();
  }
  // In both rounds the file has pets at 2 while only 1 is known; in the second the guild feature
  // is unknown as well.
  for (const bool knowsGuild : {true, false}) {
    SCOPED_TRACE(knowsGuild);
    ServerDb db(file);
    db.AddMigration("pets", 1, "CREATE TABLE pets (id INTEGER PRIMARY KEY)");
    if (knowsGuild) db.AddMigration("guild", 1, "CREATE TABLE guilds (id INTEGER)");
    EXPECT_THROW(db.Migrate(), ServerDbError);
  }
}

TEST_F(ServerDbTest, TransactionsKeepAllOrNothingAndNest) {
  ServerDb db(file);
  db.AddMigration("t", 1, "CREATE TABLE notes (n INTEGER)");
  db.Migrate();
  const auto add = [&](int n) { db.Exec("INSERT INTO notes VALUES (" + std::to_string(n) + ")"); };
  {
    ServerDb::Transaction outer(db);
    add(1);
    {
      ServerDb::Transaction inner(db);
      add(2);
      // An inner commit only hands its work to the outer transaction; row 2 is not yet permanent.
      inner.Commit();
    }
    // Thrown before the outer commit: the inner step goes with it.
  }
  EXPECT_EQ(Count(db, "notes"), 0);
  {
    ServerDb::Transaction outer(db);
    add(1);
    {
      ServerDb::Transaction inner(db);
      add(2);
    }
    // The inner scope ended without Commit, so only row 2 is undone and row 1 is committed: the
    // count is 1.
    outer.Commit();
  }
  EXPECT_EQ(Count(db, "notes"), 1);
}

TEST_F(ServerDbTest, AfterCommitWorkWaitsForTheOutermostCommitAndDiesWithItsRollback) {
  ServerDb db(file);
  db.Migrate();
  std::vector<std::string> ran;
  db.AfterCommit([&] { ran.push_back("outside"); });
  EXPECT_EQ(ran, std::vector<std::string>{"outside"});
  ran.clear();
  {
    ServerDb::Transaction outer(db);
    db.AfterCommit([&] { ran.push_back("outer"); });
    {
      ServerDb::Transaction inner(db);
      db.AfterCommit([&] { ran.push_back("inner kept"); });
      inner.Commit();
    }
    {
      ServerDb::Transaction inner(db);
      db.AfterCommit([&] { ran.push_back("inner rolled back"); });
    }
    // The inner commit must not run its callback, as the outer transaction could still roll back.
    EXPECT_TRUE(ran.empty());
    outer.Commit();
  }
  // Callbacks run in the order they were queued.
  EXPECT_EQ(ran, (std::vector<std::string>{"outer", "inner kept"}));
  ran.clear();
  {
    ServerDb::Transaction outer(db);
    {
      ServerDb::Transaction inner(db);
      db.AfterCommit([&] { ran.push_back("lost with the outer"); });
      inner.Commit();
    }
  }
  {
    // An empty commit gives a callback wrongly left in the queue its chance to run.
    ServerDb::Transaction next(db);
    next.Commit();
  }
  EXPECT_TRUE(ran.empty());
}


// Statements are kept for their text: a kept one must come back as a fresh one would.
TEST_F(ServerDbTest, AKeptStatementComesBackResetUnboundAndPreparedAgainstTheTablesOfNow) {
  ServerDb db(file);
  db.Exec("CREATE TABLE notes (n INTEGER, tag TEXT)");
  db.Exec("INSERT INTO notes VALUES (1, 'a'), (2, 'b'), (3, 'a')");
  // Held to the end of the test, as Stmt requires; Exec can still be called because the lock is
  // recursive.
  auto lock = db.Lock();
  const char* byTag = "SELECT n FROM notes WHERE tag = ? ORDER BY n";
  {
    ServerDb::Stmt s(db, byTag);
    s.Bind(1, std::string("a"));
    ASSERT_TRUE(s.Step());  // left after its first row
    EXPECT_EQ(s.Int(0), 1);
    // The same text in use twice at once: the inner one is a statement of its own.
    ServerDb::Stmt inner(db, byTag);
    inner.Bind(1, std::string("b"));
    ASSERT_TRUE(inner.Step());
    EXPECT_EQ(inner.Int(0), 2);
    ASSERT_TRUE(s.Step());
    EXPECT_EQ(s.Int(0), 3);
  }
  {
    // From the first row again, and the old binding gone (an unbound parameter matches nothing).
    ServerDb::Stmt s(db, byTag);
    // The unbound parameter is NULL, and tag = NULL is true for no row.
    EXPECT_FALSE(s.Step());
  }
  {
    ServerDb::Stmt s(db, byTag);
    s.Bind(1, std::string("a"));
    ASSERT_TRUE(s.Step());
    EXPECT_EQ(s.Int(0), 1);
  }
  // A kept statement left mid-way would hold its read open and stop the log from being folded
  // back into the file.
  {
    ServerDb::Stmt s(db, byTag);
    s.Bind(1, std::string("a"));
    ASSERT_TRUE(s.Step());
  }
  // The temporary is destroyed at the end of this line, so the insert holds nothing open when the
  // checkpoint runs.
  ServerDb::Stmt(db, "INSERT INTO notes VALUES (4, 'a')").Run();
  {
    ServerDb::Stmt checkpoint(db, "PRAGMA wal_checkpoint(TRUNCATE)");
    ASSERT_TRUE(checkpoint.Step());
    // The first column is the busy flag: 0 means no reader or writer stood in the way.
    EXPECT_EQ(checkpoint.Int(0), 0) << "the checkpoint was blocked";
  }
  // TRUNCATE cuts the log to zero bytes once all of it is in the file.
  EXPECT_EQ(std::filesystem::file_size(folder / "s.db-wal"), 0u);
  // Tables changed by Exec: the text prepares against the new ones, a missing table fails as
  // a first preparation does.
  db.Exec("DROP TABLE notes; CREATE TABLE notes (tag TEXT, n INTEGER)");
  db.Exec("INSERT INTO notes VALUES ('a', 7)");
  {
    ServerDb::Stmt s(db, byTag);
    s.Bind(1, std::string("a"));
    ASSERT_TRUE(s.Step());
    EXPECT_EQ(s.Int(0), 7);
  }
  db.Exec("DROP TABLE notes");
  // The constructor prepares the text, so it throws before any Step.
  EXPECT_THROW(ServerDb::Stmt(db, byTag), ServerDbError);
}

}  // namespace
