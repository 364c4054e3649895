/*
 * Drives one generic table through loads, a clear and a failed load, with its texts held in
 * memory. Each test installs a new source, puts a text under "Names" and calls Init, which asks
 * that source again and replaces the rows. The table is a singleton, so a second Init in a test
 * works on the same object as the first.
 */
#include "config/framework/config_mgr_template.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "config/framework/config_test_support.h"

namespace {

class NameRow : public ConfigBase {
 public:
  // The cell is copied into a string because a line's cells are valid only during the load call.
  void LoadByLine(const ConfigLine& _value) override {
    ConfigBase::LoadByLine(_value);
    Name = GetString("Name").value_or("");
  }
  std::string Name;
};

using NameTable = ConfigMgrTemplate<uint32_t, NameRow>;

TEST(ConfigMgrTemplateTest, LookupsAndFirstRow) {
  auto source = InstallMemorySource();
  EXPECT_EQ(NameTable::Instance().GetFirstConfig(), nullptr);
  source->Put("Names", "n\nID\tName\n5\tFive\n1\tOne\n");
  NameTable::Instance().Init("Names");

  NameTable& table = NameTable::Instance();
  EXPECT_EQ(&table, &NameTable::Instance());
  // Rows keep file order, so the first row is key 5 and not the lowest key.
  EXPECT_EQ(table.GetFirstConfig()->Name, "Five");
  EXPECT_EQ(table.GetConfig(1)->Name, "One");
  EXPECT_EQ(table.GetConfig(2, true), nullptr);
  EXPECT_EQ(table.GetConfig(2, false), nullptr);
  EXPECT_TRUE(table.IsContain(5));
  EXPECT_FALSE(table.IsContain(2));
  table.Clear();
  EXPECT_EQ(table.GetFirstConfig(), nullptr);
}

TEST(ConfigMgrTemplateTest, SharedRowsOutliveAReload) {
  auto source = InstallMemorySource();
  source->Put("Names", "n\nID\tName\n1\tOld\n");
  NameTable::Instance().Init("Names");
  // The reload drops the table's own reference to the old row; this pointer is what keeps it
  // alive.
  const std::shared_ptr<const NameRow> held = NameTable::Instance().GetSharedConfig(1);
  source->Put("Names", "n\nID\tName\n1\tNew\n");
  NameTable::Instance().Init("Names");
  EXPECT_EQ(held->Name, "Old");
  EXPECT_EQ(NameTable::Instance().GetConfig(1)->Name, "New");
}

TEST(ConfigMgrTemplateTest, DerivedCacheIsRecomputedAfterEveryLoad) {
  auto source = InstallMemorySource();
  ConfigDerived<std::vector<std::string>> sorted;
  const auto build = [] {
    std::vector<std::string> names;
    for (const auto& [key, row] : NameTable::Instance().config) names.push_back(row->Name);
    std::sort(names.begin(), names.end());
    return names;
  };
  NameTable& table = NameTable::Instance();
  EXPECT_TRUE(sorted.Get(table.GetLoadVersion(), build).empty());  // asked before the table loaded

  source->Put("Names", "n\nID\tName\n1\tb\n2\ta\n");
  table.Init("Names");
  EXPECT_EQ(sorted.Get(table.GetLoadVersion(), build), (std::vector<std::string>{"a", "b"}));

  source->Put("Names", "n\nID\tName\n1\tc\nbad\tx\n");
  EXPECT_THROW(table.Init("Names"), ConfigLoadError);  // a failed load still changed the rows
  EXPECT_EQ(sorted.Get(table.GetLoadVersion(), build), (std::vector<std::string>{"c"}));
}

}  // namespace
