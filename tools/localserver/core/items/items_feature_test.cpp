/*
 * Tests the item store directly on a database of its own, the reading of the demo kit text, and
 * the top-up on entry through a running server. The store tests need the migrations added and run
 * before a store is used, which the fixture does.
 */
#include "tools/localserver/core/items/items_feature.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <map>
#include <string>

#include "proto/item.pb.h"
#include "proto/msg_types.h"
#include "tools/localserver/testing/server_harness.h"

namespace {

std::map<std::uint32_t, std::uint32_t> Counts(const std::vector<pb::MsgItemInfo>& items) {
  std::map<std::uint32_t, std::uint32_t> counts;
  for (const pb::MsgItemInfo& i : items) counts[i.itemid()] = i.overlap();
  return counts;
}

class ItemStoreTest : public ::testing::Test {
 protected:
  // Clears what an earlier run with the same process id may have left.
  void SetUp() override {
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    db = std::make_unique<ServerDb>(folder / "s.db");
    ItemStore::AddMigrations(*db);
    db->Migrate();
  }
  void TearDown() override {
    // Closes the database before its folder is deleted.
    db.reset();
    std::filesystem::remove_all(folder);
  }

  // The process id keeps test processes that run at the same time out of each other's folder.
  const std::filesystem::path folder = std::filesystem::temp_directory_path() / ("item-store-" + std::to_string(::getpid()));
  std::unique_ptr<ServerDb> db;
};

TEST_F(ItemStoreTest, GrantsAndTakesAreAllOrNothingAndReportOnlyTheChangedRecords) {
  ItemStore store(*db);
  ASSERT_TRUE(store.Apply(7, {{10, 3}, {11, 1}}));
  // Item 10 is named twice but reported once, with its final count: 3 - 1 - 1 = 1.
  const auto changed = store.Apply(7, {{10, -1}, {11, -1}, {10, -1}});
  ASSERT_TRUE(changed);
  EXPECT_EQ(Counts(*changed), (std::map<std::uint32_t, std::uint32_t>{{10, 1}, {11, 0}}));  // 11 used up
  EXPECT_EQ(changed->size(), 2u);
  EXPECT_FALSE(store.Apply(7, {{12, 5}, {10, -2}}));  // one more than held: the grant is not kept either
  EXPECT_EQ(Counts(store.List(7)), (std::map<std::uint32_t, std::uint32_t>{{10, 1}}));
  EXPECT_EQ(store.List(7).at(0).guid(), "7-10");
  EXPECT_TRUE(store.List(8).empty());  // another role's bag
  // One is held, so the sum would be 4294967296, one more than 32 bits can hold.
  EXPECT_FALSE(store.Apply(7, {{10, 4294967295}}));  // past the count's range
}

TEST(DemoItems, ReadsPairsAndRefusesMalformedLists) {
  EXPECT_EQ(ParseDemoItems("")->size(), 0u);
  const auto kit = ParseDemoItems("600001:1,500001:3");
  ASSERT_TRUE(kit);
  EXPECT_EQ(*kit, (std::vector<std::pair<std::uint32_t, std::uint32_t>>{{600001, 1}, {500001, 3}}));
  // In order: no colon, no count, no id, id 0, a trailing comma, a letter and a minus sign.
  for (const char* bad : {"600001", "600001:", ":1", "0:1", "600001:1,", "600001:x", "600001:-1"}) {
    EXPECT_FALSE(ParseDemoItems(bad)) << bad;
  }
}

TEST(ItemsFeature, EnteringTheWorldTopsTheBagUpToTheKitAndPushesItWhole) {
  LocalServerHarness harness([](LocalServerOptions& o) { o.demoItems = {{600001, 1}, {500001, 3}}; });
  // Both logins use one server and one role, so the second finds the bag already full.
  for (int login = 0; login < 2; ++login) {
    auto anna = harness.NewClient();
    ASSERT_TRUE(anna->Play("device-anna", "Anna"));
    const auto bag = anna->WaitFor<pb::MsgItemSync>(MSG_ITEM_SYNC);
    ASSERT_TRUE(bag.has_value());
    // A second login finds the kit, not twice the kit.
    EXPECT_EQ(Counts({bag->iteminfo().begin(), bag->iteminfo().end()}),
              (std::map<std::uint32_t, std::uint32_t>{{500001, 3}, {600001, 1}}))
        << login;
    anna->Close();
  }
}

}  // namespace
