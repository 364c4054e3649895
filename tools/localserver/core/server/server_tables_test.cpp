#include "tools/localserver/core/server/server_tables.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "config/tables/item_config.h"
#include "tools/localserver/core/local_server.h"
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

// A copy of the shipped tables with one file changed by `damage`; whether a server starts on it,
// and why not.
// `damage` gives the file's new text, or none to remove the file.
std::string StartOn(const std::string& file, const std::function<std::optional<std::string>(std::string)>& damage) {
  const std::filesystem::path root = std::filesystem::temp_directory_path() / ("server-tables-" + std::to_string(::getpid()));
  std::filesystem::remove_all(root);
  std::filesystem::create_directories(root / "content");
  std::filesystem::copy(LocalServerHarness::SourceDir() / "content" / "tables", root / "content" / "tables",
                        std::filesystem::copy_options::recursive);
  const std::filesystem::path path = root / "content" / "tables" / file;
  std::string text;
  {
    std::ifstream in(path, std::ios::binary);
    text.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }
  if (const std::optional<std::string> damaged = damage(text)) {
    std::ofstream(path, std::ios::binary | std::ios::trunc) << *damaged;
  } else {
    std::filesystem::remove(path);
  }
  std::filesystem::create_directories(root / "data");
  LocalServerOptions options;
  options.httpPort = options.loginPort = options.gatePort = 0;
  options.dataFolder = root / "data";
  options.contentFolder = root / "content";
  std::string refusal = "started";
  try {
    LocalServer server(options);
  } catch (const std::exception& e) {
    refusal = e.what();
  }
  std::filesystem::remove_all(root);
  return refusal;
}

// The line number (from 1) of the first line of `text` that starts with `start`.
std::size_t LineOf(const std::string& text, const std::string& start) {
  std::size_t line = 1;
  for (std::size_t at = 0; at < text.size(); at = text.find('\n', at) + 1, ++line) {
    if (text.compare(at, start.size(), start) == 0) return line;
    if (text.find('\n', at) == std::string::npos) break;
  }
  return 0;
}

TEST(ServerTablesTest, TheServerRefusesToStartOnADamagedTableNamingTheFileAndTheLine) {
  std::size_t line = 0;
  // A row cut in the middle, as a copy that stopped short leaves it.
  std::string refusal = StartOn("pet.txt", [&line](std::string text) {
    const std::size_t row = text.find("\n4\t");
    line = LineOf(text, "4\t");
    return text.substr(0, row + 8);
  });
  EXPECT_NE(refusal.find("pet.txt line " + std::to_string(line) + ":"), std::string::npos) << refusal;
  // A row whose cells were torn apart (a tab in random bytes).
  refusal = StartOn("Item.txt", [&line](std::string text) {
    line = LineOf(text, "1001\t");
    return text.replace(text.find("\n1001\t") + 1, 4, "1\t\x9b\x07");
  });
  EXPECT_NE(refusal.find("Item.txt line " + std::to_string(line) + ":"), std::string::npos) << refusal;
  // Random bytes in a number: the row does not load.
  refusal = StartOn("Item.txt", [&line](std::string text) {
    line = LineOf(text, "1001\t");
    return text.replace(text.find("\n1001\t") + 1, 4, "\xc3\x28\x91z");
  });
  EXPECT_NE(refusal.find("Item.txt"), std::string::npos) << refusal;
  EXPECT_NE(refusal.find("line " + std::to_string(line)), std::string::npos) << refusal;
  EXPECT_EQ(StartOn("Item.txt", [](std::string text) { return text; }), "started");
  // A file that is not there at all stops the start as surely, naming it.
  for (const char* gone : {"Skill.txt", "scene/scene.txt", "FunctionUnlock.txt"}) {
    refusal = StartOn(gone, [](std::string) { return std::nullopt; });
    EXPECT_NE(refusal.find(std::string(gone) + " is missing"), std::string::npos) << refusal;
  }
}

// A table a feature reads but the old hand-kept list did not name: missing, a word in a number
// cell, or no rows where the feature needs them, the start is refused naming the file (and line).
TEST(ServerTablesTest, TheStartChecksEveryTableAFeatureDeclares) {
  struct Case {
    const char* file;
    std::function<std::optional<std::string>(std::string)> damage;
    std::string refusal;
  };
  const auto gone = [](std::string) -> std::optional<std::string> { return std::nullopt; };
  std::size_t line = 0;
  const std::vector<Case> cases = {
      {"scene/npc.txt", gone, "scene/npc.txt is missing"},
      {"Quest.txt", gone, "Quest.txt is missing"},
      {"QuestReward.txt", gone, "QuestReward.txt is missing"},
      {"runetower/runetower.txt", gone, "runetower/runetower.txt is missing"},
      {"MonthCard.txt", gone, "MonthCard.txt is missing"},
      {"PetItem.txt", gone, "PetItem.txt is missing"},
      {"charge.txt", gone, "charge.txt is missing"},
      {"charge.txt",
       [&line](std::string text) -> std::optional<std::string> {
         line = LineOf(text, "1\t");
         const std::size_t row = text.find("\n1\t") + 1;
         const std::size_t cell = text.find("\t60\t", row);
         return text.replace(cell, 4, "\tsixty\t");
       },
       "charge.txt: table 'charge' line "},
      {"Store.txt",
       [](std::string text) -> std::optional<std::string> {
         const std::size_t second = text.find('\n', text.find('\n') + 1);
         return text.substr(0, second + 1);
       },
       "Store.txt has no rows"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    const std::string refusal = StartOn(c.file, c.damage);
    EXPECT_NE(refusal.find(c.refusal), std::string::npos) << refusal;
    if (c.refusal.ends_with("line ")) EXPECT_NE(refusal.find(c.refusal + std::to_string(line) + ":"), std::string::npos) << refusal;
  }
}

TEST(ServerTablesTest, AReadOfATableNoFeatureDeclaredIsNoted) {
  ServerTables tables(LocalServerHarness::SourceDir() / "content" / "tables");
  tables.Declare<uint32_t, ItemConfig>("Item");
  (void)tables.Get<uint32_t, ItemConfig>("item");
  EXPECT_TRUE(tables.UndeclaredReads().empty());
  (void)tables.Get<uint32_t, GiftBagConfig>("giftbag");
  EXPECT_EQ(tables.UndeclaredReads(), std::vector<std::string>{"giftbag as GiftBagConfig"});
}

// Entering the world reads the tables of most features: each was declared.
TEST(ServerTablesTest, EnteringTheWorldReadsOnlyDeclaredTables) {
  LocalServerHarness harness;
  auto anna = harness.NewClient();
  ASSERT_TRUE(anna->Play("device-anna", "Anna"));
  EXPECT_EQ(harness.Server().Context().tables.UndeclaredReads(), std::vector<std::string>{});
}

// Every harness server of this binary: a table read that no feature declared fails the run, since
// the start checks only the declared ones.
class UndeclaredTableReads : public ::testing::Environment {
 public:
  void TearDown() override {
    for (const std::string& name : LocalServerHarness::UndeclaredTableReads()) {
      ADD_FAILURE() << "the table " << name << " was read, but no feature declares it where it registers";
    }
  }
};
[[maybe_unused]] ::testing::Environment* const kUndeclaredTableReads =
    ::testing::AddGlobalTestEnvironment(new UndeclaredTableReads);

// The tables checked before the start are the ones the server serves: a file changed after the
// start is not read again.
TEST(ServerTablesTest, TheTablesCheckedAtTheStartAreTheOnesServed) {
  const std::filesystem::path root = std::filesystem::temp_directory_path() / ("server-tables-once-" + std::to_string(::getpid()));
  std::filesystem::remove_all(root);
  std::filesystem::create_directories(root / "content");
  std::filesystem::create_directories(root / "data");
  std::filesystem::copy(LocalServerHarness::SourceDir() / "content" / "tables", root / "content" / "tables",
                        std::filesystem::copy_options::recursive);
  LocalServerOptions options;
  options.httpPort = options.loginPort = options.gatePort = 0;
  options.dataFolder = root / "data";
  options.contentFolder = root / "content";
  {
    LocalServer server(options);
    // The gift bags are read by no feature before a request asks for one.
    const std::filesystem::path bags = root / "content" / "tables" / "giftbag.txt";
    std::ofstream(bags, std::ios::binary | std::ios::trunc) << "n\nID\n";
    const auto* bag = server.Context().tables.Get<uint32_t, GiftBagConfig>("giftbag").Find(1);
    ASSERT_NE(bag, nullptr) << "the gift bag table was read again after the start";
    EXPECT_EQ((*bag)->CostDiamond, 60u);
  }
  std::filesystem::remove_all(root);
}

}  // namespace
