/*
 * Feeds small table texts to ConfigUtility and checks which rows, keys and errors come out. Most
 * tests go straight from text to a typed ConfigTable through FilleConfig; others use the cell
 * table that ParseFileToConfigDataDict returns, or convert it into rows. In these texts the first
 * line is a note, the second holds the column keys and data starts on the third. The last test
 * loads through an in-memory source into a singleton table, so its steps build on each other.
 */
#include "config/framework/config_utility.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "config/framework/config_mgr_template.h"
#include "config/framework/config_test_support.h"

namespace {

using Rows = std::vector<std::pair<uint32_t, std::string>>;  // key, Name cell

// Copies the rows in the table's iteration order, so comparing two Rows checks order as well as
// content. A row without a Name cell gives empty text instead of an exception from at().
Rows KeysAndNames(const ConfigTable<uint32_t, LineRow>& table) {
  Rows rows;
  for (const auto& [key, row] : table) rows.emplace_back(key, row->cells.count("Name") ? row->cells.at("Name") : "");
  return rows;
}

struct FormatCase {
  const char* name;
  std::string text;
  Rows expected;
};

TEST(ConfigUtilityTest, FileFormatRules) {
  const std::string head = "column notes\nID\tName\n";
  // A repeated first cell drops a row, and so does a repeated key: in the case with Name first,
  // the first cells A and B differ, yet both rows have key 1, so only A stays. An empty first or
  // last cell ends the whole reading, so row 3 is lost too, while a blank line is only passed
  // over.
  const FormatCase cases[] = {
      {"one row", head + "1\tApple\n", {{1, "Apple"}}},
      {"empty last cell ends the reading", head + "1\tA\n2\t\n3\tC\n", {{1, "A"}}},
      {"empty first cell ends the reading", head + "1\tA\n\t2\n3\tC\n", {{1, "A"}}},
      {"blank and space lines are skipped", head + "1\tA\n\n   \n3\tC", {{1, "A"}, {3, "C"}}},
      {"CR LF endings", "notes\r\nID\tName\r\n1\tA\r\n2\tB\r\n", {{1, "A"}, {2, "B"}}},
      {"first cell decides duplicates", head + "1\tA\n1\tB\n", {{1, "A"}}},
      {"a repeat after larger first cells", head + "1\tA\n5\tB\n9\tC\n5\tD\n1\tE\n", {{1, "A"}, {5, "B"}, {9, "C"}}},
      {"a repeat of a first cell seen out of order", head + "5\tE\n3\tC\n4\tD\n3\tF\n", {{5, "E"}, {3, "C"}, {4, "D"}}},
      {"first row of a key wins", "n\nName\tID\nA\t1\nB\t1\nC\t2\n", {{1, "A"}, {2, "C"}}},
      {"later of equal column keys", "n\nID\tName\tName\n1\tA\tB\n", {{1, "B"}}},
      {"header ending in a tab", "n\nID\tName\t\n1\tA\n", {}},
      {"no key column", "n\nKey\tName\n1\tA\n", {}},
      {"one line", "ID\tName", {}},
      {"two lines", "n\nID\tName", {}},
      {"cells trimmed, Unicode spaces too", head + "1 \t \xC2\xA0" "Apple\xE3\x80\x80\n", {{1, "Apple"}}},
      {"file order kept", head + "5\tE\n1\tA\n3\tC\n", {{5, "E"}, {1, "A"}, {3, "C"}}},
  };
  for (const FormatCase& c : cases) {
    ConfigTable<uint32_t, LineRow> table;
    ConfigUtility::FilleConfig<uint32_t, LineRow>(c.text, table, "t");
    EXPECT_EQ(KeysAndNames(table), c.expected) << c.name;
  }
}

TEST(ConfigUtilityTest, CellTableKeepsRawFirstCellAndLineNumbers) {
  const ConfigCellTable cells = ConfigUtility::ParseFileToConfigDataDict("n\nID\tName\n\n1 \tApple\n", 2, "fruit");
  ASSERT_EQ(cells.Count(), 1u);
  EXPECT_EQ(cells.RowAt(0).firstCell, "1 ");
  EXPECT_EQ(cells.RowAt(0).lineNumber, 4u);
  const std::optional<ConfigLine> line = cells.FindLine("1 ");
  ASSERT_TRUE(line);
  EXPECT_EQ(line->Find("ID"), "1");
  EXPECT_EQ(line->Find("Name"), "Apple");
  EXPECT_FALSE(line->Find("Other"));
}

struct KeyCase {
  std::string cell;
  std::optional<uint32_t> key;  // none: the load fails
};

// The limit is that of a signed 32-bit number even for unsigned keys: 2147483647 loads, but
// 4294967295 fails although uint32_t could hold it.
TEST(ConfigUtilityTest, UnsignedKeysReadAsSignedDecimal) {
  const KeyCase cases[] = {{"7", 7}, {"+7", 7}, {"2147483647", 2147483647u}, {"-1", std::nullopt},
                           {"4294967295", std::nullopt}, {"x7", std::nullopt}, {"0x10", std::nullopt}};
  for (const KeyCase& c : cases) {
    ConfigTable<uint32_t, LineRow> table;
    const std::string text = "n\nName\tID\nA\t" + c.cell + "\n";
    if (c.key) {
      ConfigUtility::FilleConfig<uint32_t, LineRow>(text, table, "t");
      EXPECT_TRUE(table.ContainsKey(*c.key)) << c.cell;
    } else {
      // The extra parentheses keep the comma between the template arguments from splitting the
      // macro's arguments.
      EXPECT_THROW((ConfigUtility::FilleConfig<uint32_t, LineRow>(text, table, "t")), ConfigLoadError) << c.cell;
    }
  }
}

TEST(ConfigUtilityTest, SignedAndTextKeys) {
  ConfigTable<int32_t, LineRow> signedTable;
  ConfigUtility::FilleConfig<int32_t, LineRow>("n\nID\tName\n-5\tA\n+6\tB\n", signedTable, "t");
  EXPECT_EQ(signedTable.Keys(), (std::vector<int32_t>{-5, 6}));

  ConfigTable<std::string, LineRow> textTable;
  ConfigUtility::FilleConfig<std::string, LineRow>("n\nID\tName\nabc\tA\nABC\tB\n", textTable, "t");
  EXPECT_EQ(textTable.Keys(), (std::vector<std::string>{"abc", "ABC"}));
}

enum class eFruit : int32_t { None = 0, Apple = 1, Pear = 2, Plum = 4 };

}  // namespace

// A specialization has to sit in a namespace that encloses its template, here the global one, so
// the unnamed namespace is closed before it and reopened after.
template <>
struct EnumNames<eFruit> {
  static constexpr EnumEntry<eFruit> entries[] = {
      {"None", eFruit::None}, {"Apple", eFruit::Apple}, {"Pear", eFruit::Pear}, {"Plum", eFruit::Plum}};
};

namespace {

TEST(ConfigUtilityTest, EnumKeysByNameAnyCaseOrNumber) {
  ConfigTable<eFruit, LineRow> table;
  ConfigUtility::FilleConfig<eFruit, LineRow>("n\nID\tName\npear\tA\n99\tB\nApple, Plum\tC\n", table, "t");
  // The names Apple and Plum combine 1 and 4 into 5, which no member has; 99 also stays as a bare
  // number.
  EXPECT_EQ(table.Keys(), (std::vector<eFruit>{eFruit::Pear, static_cast<eFruit>(99), static_cast<eFruit>(5)}));

  EXPECT_THROW((ConfigUtility::FilleConfig<eFruit, LineRow>("n\nID\tName\nBanana\tA\n", table, "t")), ConfigLoadError);
}

TEST(ConfigUtilityTest, BadRowEndsLoadKeepingEarlierRowsAndNamesTableAndLine) {
  ConfigTable<uint32_t, LineRow> table;
  try {
    ConfigUtility::FilleConfig<uint32_t, LineRow>("n\nID\tName\n1\tA\n2\tB\nbad\tC\n4\tD\n", table, "Fruit");
    FAIL() << "expected a load error";
  } catch (const ConfigLoadError& e) {
    EXPECT_EQ(e.TableName(), "Fruit");
    EXPECT_EQ(e.LineNumber(), 5u);
  }
  EXPECT_EQ(table.Keys(), (std::vector<uint32_t>{1, 2}));
}

// Rows share the memory of their load: rows held across reloads (one of many in its load, and
// rows from the cell table's conversion) keep their values while every other row goes.
TEST(ConfigUtilityTest, RowsHeldPastReloadsKeepTheirValues) {
  const auto text = [](const std::string& tag, int rows) {
    std::string t = "n\nID\tName\n";
    for (int i = 1; i <= rows; ++i) t += std::to_string(i) + "\t" + tag + std::to_string(i) + "\n";
    return t;
  };
  ConfigTable<uint32_t, LineRow> table;
  ConfigUtility::FilleConfig<uint32_t, LineRow>(text("first", 3000), table, "t");
  const std::shared_ptr<LineRow> one = *table.Find(1);
  const std::shared_ptr<LineRow> middle = *table.Find(1500);
  // Keys 1 and 1500 occur in this load too, with other names, so the checks at the end would
  // notice held rows being overwritten.
  ConfigUtility::FilleConfig<uint32_t, LineRow>(text("second", 2000), table, "t");
  const std::shared_ptr<LineRow> last = *table.Find(2000);
  const ConfigCellTable cells = ConfigUtility::ParseFileToConfigDataDict(text("third", 10), 2, "t");
  // Emptied first, so key 10, which the second load also had, can only come from the conversion.
  table.Clear();
  ConfigUtility::ParseConfigDataDictToProgramData(cells, table);
  const std::shared_ptr<LineRow> converted = *table.Find(10);
  table.Clear();
  EXPECT_EQ(one->cells.at("Name"), "first1");
  EXPECT_EQ(middle->cells.at("Name"), "first1500");
  EXPECT_EQ(last->cells.at("Name"), "second2000");
  EXPECT_EQ(converted->cells.at("Name"), "third10");
}

using FruitTable = ConfigMgrTemplate<uint32_t, LineRow>;

TEST(ConfigUtilityTest, LoadThroughSourceReplacesRowsAndUnloadsBundle) {
  auto source = InstallMemorySource();
  source->Put("Reward/DailySignBox", "n\nID\tName\n1\tA\n2\tB\n");
  FruitTable::Instance().Init("Reward/DailySignBox", "DailySignBox");
  EXPECT_EQ(KeysAndNames(FruitTable::Instance().config), (Rows{{1, "A"}, {2, "B"}}));
  EXPECT_EQ(source->unloaded, (std::vector<std::string>{"config/Reward/DailySignBox"}));

  source->Put("Reward/DailySignBox", "n\nID\tName\n3\tC\n");
  FruitTable::Instance().Init("Reward/DailySignBox", "DailySignBox");
  EXPECT_EQ(KeysAndNames(FruitTable::Instance().config), (Rows{{3, "C"}}));

  // With the file gone, Init leaves the rows of the last good load in place and records no further
  // unload, so the count stays at 2.
  source->Remove("Reward/DailySignBox");
  FruitTable::Instance().Init("Reward/DailySignBox", "DailySignBox");
  EXPECT_EQ(KeysAndNames(FruitTable::Instance().config), (Rows{{3, "C"}}));
  EXPECT_EQ(source->unloaded.size(), 2u);
}

}  // namespace
