#include "tools/localserver/core/role/role_store.h"

#include <gtest/gtest.h>
#include <unistd.h>

namespace {

class RoleStoreTest : public ::testing::Test {
 protected:
  void SetUp() override {
    folder = std::filesystem::temp_directory_path() / ("role-store-" + std::to_string(::getpid()));
    std::filesystem::remove_all(folder);
  }
  void TearDown() override { std::filesystem::remove_all(folder); }

  struct Opened {
    explicit Opened(const std::filesystem::path& file) : db(file), store(db) {
      RoleStore::AddMigrations(db);
      db.Migrate();
    }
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
    role.exp = 5000000000ull;
    role.sceneId = 101;
    role.x = 1.5f;
    ASSERT_EQ(store.CreateRole(role), CreateRoleResult::Created);
    dbid = role.dbid;
    RoleRecord clash = role;
    clash.accountId = 6;
    EXPECT_EQ(store.CreateRole(clash), CreateRoleResult::NameTaken);
    clash.accountId = 5;
    clash.name = "Other";
    EXPECT_EQ(store.CreateRole(clash), CreateRoleResult::AlreadyHasRole);
    clash.serverId = 2;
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
  EXPECT_EQ(reopened.FindRole(5, 2)->name, "Other");
  EXPECT_FALSE(reopened.FindRole(6, 1));
}

}  // namespace
