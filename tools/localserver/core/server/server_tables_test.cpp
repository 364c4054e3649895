#include "tools/localserver/core/server/server_tables.h"

#include <gtest/gtest.h>

#include "config/tables/item_config.h"
#include "tools/localserver/testing/server_harness.h"

namespace {

TEST(ServerTablesTest, TheServerReadsTheShippedTablesWithTheClientsRowsOnce) {
  ServerTables tables(LocalServerHarness::SourceDir() / "content" / "tables");
  const auto& items = tables.Get<uint32_t, ItemConfig>("Item");
  const auto* potion = items.Find(1001);
  ASSERT_NE(potion, nullptr);
  EXPECT_EQ((*potion)->SalePrice, 50);
  EXPECT_EQ((*potion)->ItemType, eItemType::eIT_HpValue);
  const auto* again = &tables.Get<uint32_t, ItemConfig>("item");  // names compare in lower case
  EXPECT_EQ(again, &items);
  try {
    tables.Get<uint32_t, ItemConfig>("NoSuchTable");
    FAIL() << "a missing table was served";
  } catch (const std::runtime_error& e) {
    EXPECT_NE(std::string(e.what()).find("NoSuchTable"), std::string::npos);
  }
}

}  // namespace
