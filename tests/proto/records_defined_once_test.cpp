// Each record and enumeration is defined by one protocol file only: a feature that needs a record
// another file holds imports it instead of declaring its own copy.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>

namespace {

TEST(RecordsDefinedOnce, EveryNameHasOneFile) {
  std::map<std::string, std::string> where;
  int files = 0;
  for (const auto& entry : std::filesystem::directory_iterator(CLIENT_PROTO_DIR)) {
    if (entry.path().extension() != ".proto") continue;
    ++files;
    std::ifstream in(entry.path());
    std::string line;
    while (std::getline(in, line)) {
      std::istringstream words(line);
      std::string kind;
      std::string name;
      if (!(words >> kind >> name) || (kind != "message" && kind != "enum")) continue;
      if (name.ends_with("{")) name.pop_back();
      const auto [it, fresh] = where.emplace(name, entry.path().filename().string());
      EXPECT_TRUE(fresh) << name << " is defined in " << it->second << " and " << entry.path().filename();
    }
  }
  EXPECT_GT(files, 30);
  EXPECT_EQ(where.count("MsgFightFinishReward"), 1u);
}

}  // namespace
