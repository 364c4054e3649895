// The opening pages on the local server: the data file's pages pushed to a role entering the
// world, in file order, and the file's bad pages left out.
#include "tools/localserver/core/activity/outreach/open_game_ad_feature.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "proto/msg_types.h"
#include "proto/open_serv.pb.h"
#include "tools/localserver/testing/server_harness.h"

namespace {

namespace adfs = std::filesystem;

// Each case lists the types of the pages that survive, in order, and how many refusals are
// expected. The types within a case differ, so a dropped or reordered page shows up in the
// comparison.
TEST(OpenGameAdPagesTest, TheFileKeepsItsGoodPagesInOrder) {
  const struct {
    const char* name;
    const char* text;
    std::vector<std::uint32_t> types;
    std::size_t refusals;
  } cases[] = {
      {"four good pages",
       R"({"pages": [{"layout": 1, "button": true, "type": 1, "param1": 2}, {"layout": 2, "button": false, "type": 2, "param1": 0},
                     {"layout": 3, "button": true, "type": 3, "param1": 23, "param2": 4}, {"layout": 5, "button": true, "type": 4, "param1": 0}]})",
       {1, 2, 3, 4}, 0},
      {"a layout past five and a type past four",
       R"({"pages": [{"layout": 6, "button": true, "type": 1, "param1": 0}, {"layout": 1, "button": true, "type": 5, "param1": 0},
                     {"layout": 1, "button": true, "type": 4, "param1": 0}]})",
       {4}, 2},
      {"a missing button and a negative parameter",
       R"({"pages": [{"layout": 1, "type": 1, "param1": 0}, {"layout": 1, "button": true, "type": 1, "param1": -3}]})", {}, 2},
      {"not a page list", R"({"page": []})", {}, 1},
      {"not JSON", "pages", {}, 1},
  };
  // The -3 is parsed as a signed number and so fails the whole-number check. The last two inputs
  // have no page list at all and give one refusal for the whole text, not one per page.
  for (const auto& c : cases) {
    // The parser appends to refusals, so each case starts with a fresh list.
    std::vector<std::string> refusals;
    std::vector<std::uint32_t> types;
    for (const auto& page : ParseOpenGameAdPages(c.text, refusals)) types.push_back(page.type());
    EXPECT_EQ(types, c.types) << c.name;
    EXPECT_EQ(refusals.size(), c.refusals) << c.name;
  }
}

// Two clients enter one after the other to show that sending the stored message does not use it
// up.
TEST(OpenGameAdFeatureTest, EveryEntryIntoTheWorldPushesThePages) {
  // The process id keeps test processes running at the same time out of each other's folder.
  const adfs::path folder = adfs::temp_directory_path() / ("open-game-ad-" + std::to_string(::getpid()));
  adfs::create_directories(folder);
  // The temporary stream closes at the end of this statement, so the file is complete before the
  // harness starts and reads it.
  std::ofstream(folder / "open_game_ad.json") << R"({"pages": [{"layout": 2, "button": true, "type": 3, "param1": 23},
                                                              {"layout": 4, "button": false, "type": 4, "param1": 0}]})";
  {
    LocalServerHarness harness([&folder](LocalServerOptions& o) { o.serverDataFolder = folder; });
    for (int entry = 1; entry <= 2; ++entry) {
      auto client = harness.NewClient();
      ASSERT_TRUE(client->Play("device-ada", "Ada")) << entry;
      const auto sync = client->WaitFor<pb::MsgOpenGameADSync>(MSG_OPEN_GAMEAD_SYNC);
      ASSERT_TRUE(sync) << entry;
      ASSERT_EQ(sync->adinfos_size(), 2) << entry;
      // The file's layout travels as index.
      EXPECT_EQ(sync->adinfos(0).index(), 2u);
      EXPECT_EQ(sync->adinfos(0).type(), 3u);
      EXPECT_EQ(sync->adinfos(0).param1(), 23u);
      EXPECT_TRUE(sync->adinfos(0).isshowbutton());
      EXPECT_EQ(sync->adinfos(1).type(), 4u);
      EXPECT_FALSE(sync->adinfos(1).isshowbutton());
    }
  }
  adfs::remove_all(folder);
}

}  // namespace
