/*
 * Checks the role store against real database files: that roles and their uniqueness rules survive
 * a reopen, and that records kept in memory follow committed writes and forget rolled-back ones.
 * Each test opens a database and store as a pair over a file in a temporary folder that the
 * fixture clears before and after. A second pair on the same file starts with nothing in memory,
 * so it shows what was really stored.
 */
#include "tools/localserver/core/role/role_store.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <functional>

#include "config/tables/character_config.h"

namespace {

class RoleStoreTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id keeps test processes that run side by side out of each other's folder.
    folder = std::filesystem::temp_directory_path() / ("role-store-" + std::to_string(::getpid()));
    std::filesystem::remove_all(folder);
  }
  void TearDown() override { std::filesystem::remove_all(folder); }

  struct Opened {
    explicit Opened(const std::filesystem::path& file) : db(file), store(db) {
      RoleStore::AddMigrations(db);
      db.Migrate();
    }
    // The database is declared before the store because members are built in this order and the
    // store holds a reference to it.
    ServerDb db;
    RoleStore store;
  };

  std::filesystem::path folder;
};

TEST_F(RoleStoreTest, RolesSurviveReopeningAndNamesAreUnique) {
  std::uint64_t dbid = 0;
  {
    Opened opened(folder / "a.db");
    RoleStore& store = opened.store;
    RoleRecord role;
    role.accountId = 5;
    role.serverId = 1;
    role.name = "Mira";
    role.roleType = 2;
    role.stylishCfgId = {201, 305};
    // Larger than 32 bits can hold (4294967295), so a narrowing anywhere on the way to the file
    // and back would show.
    role.exp = 5000000000ull;
    role.sceneId = 101;
    role.x = 1.5f;
    role.createdDay = 20000;
    ASSERT_EQ(store.CreateRole(role), CreateRoleResult::Created);
    dbid = role.dbid;
    // The copy breaks one rule at a time: another account with the same name, then the same
    // account and server with a new name, and finally a second server, where nothing clashes.
    RoleRecord clash = role;
    clash.accountId = 6;
    EXPECT_EQ(store.CreateRole(clash), CreateRoleResult::NameTaken);
    clash.accountId = 5;
    clash.name = "Other";
    EXPECT_EQ(store.CreateRole(clash), CreateRoleResult::AlreadyHasRole);
    clash.serverId = 2;
    clash.createdDay.reset();
    EXPECT_EQ(store.CreateRole(clash), CreateRoleResult::Created);
  }
  Opened opened(folder / "a.db");
  RoleStore& reopened = opened.store;
  const auto role = reopened.FindRole(5, 1);
  ASSERT_TRUE(role);
  EXPECT_EQ(role->dbid, dbid);
  EXPECT_EQ(role->name, "Mira");
  EXPECT_EQ(role->stylishCfgId, (std::vector<std::uint32_t>{201, 305}));
  EXPECT_EQ(role->exp, 5000000000ull);
  EXPECT_FLOAT_EQ(role->x, 1.5f);
  EXPECT_EQ(role->createdDay, std::optional<std::int64_t>(20000));
  EXPECT_EQ(reopened.FindRole(5, 2)->name, "Other");
  EXPECT_FALSE(reopened.FindRole(5, 2)->createdDay.has_value());
  EXPECT_FALSE(reopened.FindRole(6, 1));
}

// The store keeps the records it read: each write through it shows at once, and a write rolled
// back leaves the record as it was, whether it is read inside the transaction or after it.
TEST_F(RoleStoreTest, KeptRecordsFollowEveryWriteAndNoRolledBackOne) {
  Opened opened(folder / "k.db");
  RoleStore& store = opened.store;
  RoleRecord made;
  made.accountId = 5;
  made.serverId = 1;
  made.name = "Mira";
  made.exp = 40;
  ASSERT_EQ(store.CreateRole(made), CreateRoleResult::Created);
  const std::uint64_t id = made.dbid;
  const ConfigTable<uint32_t, CharacterConfig> noLevels;
  struct Case {
    const char* what;
    std::function<bool()> write;
    std::function<bool(const RoleRecord&)> shows;
  };
  const Case cases[] = {
      {"position", [&] { return store.SetPosition(id, 202, 1.5f, 0, 2); },
       [](const RoleRecord& r) { return r.sceneId == 202 && r.x == 1.5f && r.z == 2.0f; }},
      {"name", [&] { return store.Rename(id, "Mira2"); }, [](const RoleRecord& r) { return r.name == "Mira2"; }},
      {"look", [&] { return store.SetStylish(id, {7, 8}); },
       [](const RoleRecord& r) { return r.stylishCfgId == std::vector<std::uint32_t>{7, 8}; }},
      {"head", [&] { return store.SetHeadImage(id, 9); }, [](const RoleRecord& r) { return r.headImage == 9; }},
      // Past the last level of an empty table experience stops counting.
      {"experience", [&] { return store.AddExp(id, 5, noLevels).has_value(); }, [](const RoleRecord& r) { return r.exp == 0; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // This read outside a transaction also puts the old record in memory, so a write that forgot
    // to drop it would fail the checks below.
    const RoleRecord before = *store.FindByDbid(id);
    // Makes sure that the case can fail at all; the experience starts at 40 so that its fall to 0
    // is visible.
    ASSERT_FALSE(c.shows(before));
    {
      ServerDb::Transaction tx(opened.db);
      ASSERT_TRUE(c.write());
      EXPECT_TRUE(c.shows(*store.FindByDbid(id)));
    }
    // The transaction ended without a commit. The first read fetches the row again and keeps it,
    // and the second is answered from memory; both must show the old value.
    EXPECT_FALSE(c.shows(*store.FindByDbid(id)));
    EXPECT_FALSE(c.shows(*store.FindByDbid(id)));
    ASSERT_TRUE(c.write());
    EXPECT_TRUE(c.shows(*store.FindByDbid(id)));
  }
  // What is kept is what the file holds.
  Opened again(folder / "k.db");
  const auto stored = again.store.FindByDbid(id);
  ASSERT_TRUE(stored);
  EXPECT_EQ(stored->name, "Mira2");
  EXPECT_EQ(stored->sceneId, 202u);
  EXPECT_EQ(stored->headImage, 9u);
  EXPECT_EQ(store.FindByDbid(id)->name, "Mira2");
  EXPECT_FALSE(store.FindByDbid(id + 100));
}

}  // namespace
