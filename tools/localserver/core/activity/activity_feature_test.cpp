/*
 * Runs the activity feature against a local server harness with a stopped clock and a schedule
 * written to a temporary folder, then checks the parser on its own. The fixture signs in one
 * scripted client, and the tests read the activity lists that reach it, move the clock by hand and
 * run the server's second step themselves. The schedule tests at the end need no server: they
 * parse text directly and look at the entries and the refusal lines.
 */
#include "tools/localserver/core/activity/activity_feature.h"

#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include <fmt/format.h>
#include <unistd.h>

#include "proto/activity.pb.h"
#include "proto/msg_types.h"
#include "tools/localserver/testing/server_harness.h"

namespace {

namespace fs = std::filesystem;

constexpr std::uint32_t kNow = 1767225600;  // 2026-01-01 00:00 UTC

// The test's schedule: login open for 90 more seconds, level for a day after the first start, and
// three entries refused at start (a thing code outside 1 to 21, an unknown type, a repeated type).
std::string Schedule() {
  // In fmt's syntax a doubled brace prints one brace, while {0} and {1} take the two times passed
  // at the end: 100 seconds before kNow and 90 after it.
  return fmt::format(R"({{"activities": [
  {{"type": 6, "number": 2, "start": {0}, "end": {1}, "params": [2.5],
    "rewards": [{{"group": 0, "id": 1, "conditions": [1], "things": [[1, 500, 0, 0, 0], [6, 1001, 3, 0, 0]]}},
                {{"group": 1, "id": 1, "things": [[2, 5, 0, 0, 0]]}}],
    "groupTexts": [{{"group": 1, "text": "Second row"}}], "description": "Log in each day."}},
  {{"type": 5, "start": {{"afterFirstStart": 0}}, "end": {{"afterFirstStart": 86400}}, "description": "Level rules"}},
  {{"type": 8, "start": 0, "end": {1}, "rewards": [{{"group": 0, "id": 4, "things": [[22, 1, 0, 0, 0]]}}]}},
  {{"type": 99, "start": 0, "end": {1}}},
  {{"type": 6, "start": 0, "end": {1}}},
  {{"type": 7, "open": false, "start": 0, "end": {1}}}
]}})",
                     kNow - 100, kNow + 90);
}

// Each test gets its own folder, server and client, so no stored state passes from one test to the
// next.
class ActivityFeatureTest : public ::testing::Test {
 protected:
  void SetUp() override {
    static int made = 0;
    // The process id keeps test processes that run side by side apart, and the counter does the
    // same for the tests within one process.
    folder = fs::temp_directory_path() / fmt::format("activity-feature-{}-{}", ::getpid(), ++made);
    fs::create_directories(folder);
    std::ofstream(folder / "activities.json") << Schedule();
    harness = std::make_unique<LocalServerHarness>([this](LocalServerOptions& o) {
      o.serverDataFolder = folder;
      o.clockSource = [] { return kNow; };
      // With the timer off, the second step runs only where a test calls RunSecond, so a list
      // can't arrive between two checks.
      o.secondTimer = false;
    });
    client = harness->NewClient();
    ASSERT_TRUE(client->Play("device-aty", "Atty"));
  }
  void TearDown() override {
    // The client goes before the server it talks to, and the folder is removed only once the
    // server that was given it is gone.
    client.reset();
    harness.reset();
    fs::remove_all(folder);
  }
  // The last list that arrived.
  std::optional<pb::MsgActivityInfoRes> Last() {
    // Takes every waiting list and keeps the newest; empty when none came. Since the lists are
    // consumed, a second call reports only what arrived in between.
    client->Pump();
    std::optional<pb::MsgActivityInfoRes> last;
    while (client->Unread(MSG_ACTIVITY_INFO_RES) > 0) last = client->WaitFor<pb::MsgActivityInfoRes>(MSG_ACTIVITY_INFO_RES);
    return last;
  }

  fs::path folder;
  std::unique_ptr<LocalServerHarness> harness;
  std::unique_ptr<ScriptClient> client;
};

TEST_F(ActivityFeatureTest, TheListComesOnEntryWithoutTheRefusedEntriesAndAnswersEachRequest) {
  auto list = Last();
  ASSERT_TRUE(list.has_value());
  // Six entries less the three refused leave types 6, 5 and 7, in the order of the file.
  ASSERT_EQ(list->msgatyinfos_size(), 3);
  const pb::MsgActivityInfo& login = list->msgatyinfos(0);
  EXPECT_EQ(login.atytype(), 6u);
  EXPECT_EQ(login.atyparam(), 2u);
  EXPECT_TRUE(login.isopen());
  EXPECT_EQ(login.starttimestamp(), kNow - 100);
  EXPECT_EQ(login.endtimestamp(), kNow + 90);
  EXPECT_FLOAT_EQ(login.param1(), 2.5f);
  ASSERT_EQ(login.msgatyrwditem_size(), 2);
  EXPECT_EQ(login.msgatyrwditem(0).atythingrwditem_size(), 2);
  // A thing is a code followed by its parameters, so [6, 1001, 3, 0, 0] has 1001 as its first
  // parameter.
  EXPECT_EQ(login.msgatyrwditem(0).atythingrwditem(1).thingparam1(), 1001u);
  EXPECT_EQ(login.msgrwdtypedesc(0).atyrwdtypedesc(), "Second row");
  const pb::MsgActivityInfo& level = list->msgatyinfos(1);
  EXPECT_EQ(level.atytype(), 5u);
  EXPECT_TRUE(level.isopen());
  EXPECT_EQ(level.starttimestamp(), kNow) << "relative to the first start";
  EXPECT_EQ(level.endtimestamp(), kNow + 86400);
  EXPECT_EQ(list->msgatyinfos(2).atytype(), 7u);
  EXPECT_FALSE(list->msgatyinfos(2).isopen()) << "switched off";

  client->Send(MSG_ACTIVITY_INFO_REQ, pb::MsgActivityInfoReq());
  list = Last();
  ASSERT_TRUE(list.has_value());
  EXPECT_EQ(list->msgatyinfos_size(), 3);
}

TEST_F(ActivityFeatureTest, AnActivityClosingByItsTimesPushesANewList) {
  // Takes the list sent on entry, so that the checks below see only later pushes.
  ASSERT_TRUE(Last().has_value());
  harness->Server().Game().RunSecond();
  EXPECT_FALSE(Last().has_value()) << "nothing changed";
  harness->Server().Clock().Shift(60);
  harness->Server().Game().RunSecond();
  EXPECT_FALSE(Last().has_value()) << "still open at 60 of 90 seconds";
  // The shifts add up: 120 seconds have now passed, beyond login's 90 but well inside level's
  // 86400.
  harness->Server().Clock().Shift(60);
  harness->Server().Game().RunSecond();
  const auto list = Last();
  ASSERT_TRUE(list.has_value());
  EXPECT_FALSE(list->msgatyinfos(0).isopen());
  EXPECT_TRUE(list->msgatyinfos(1).isopen());
  // The next minute changes nothing more.
  harness->Server().Clock().Shift(60);
  harness->Server().Game().RunSecond();
  EXPECT_FALSE(Last().has_value());
}

TEST_F(ActivityFeatureTest, ADescriptionIsAnsweredAndEmptyForATypeNotScheduled) {
  // Type 9 is valid but not in the schedule, and type 8 was refused while parsing; both are
  // answered with the type asked for and an empty text.
  for (const auto& [type, text] : {std::pair{5u, std::string("Level rules")}, std::pair{9u, std::string()}, std::pair{8u, std::string()}}) {
    SCOPED_TRACE(type);
    pb::MsgActivityDetailInfoReq req;
    req.set_atytype(type);
    client->Send(MSG_ACTIVITY_DETAIL_INFO_REQ, req);
    const auto res = client->WaitFor<pb::MsgActivityDetailInfoRes>(MSG_ACTIVITY_DETAIL_INFO_RES);
    ASSERT_TRUE(res.has_value());
    EXPECT_EQ(res->atytype(), type);
    EXPECT_EQ(res->atydetailinfo(), text);
  }
}

TEST(ActivityScheduleTest, RefusedEntriesAreNamedAndTheRestStand) {
  std::vector<std::string> refusals;
  const ActivitySchedule schedule = ActivitySchedule::Parse(Schedule(), refusals);
  ASSERT_EQ(schedule.Entries().size(), 3u);
  EXPECT_EQ(schedule.Entries()[0].type, 6u);
  EXPECT_EQ(schedule.Entries()[1].type, 5u);
  EXPECT_EQ(schedule.Entries()[2].type, 7u);
  ASSERT_EQ(refusals.size(), 3u);
  // Entries are named by their place in the file counted from 1, refused ones included.
  EXPECT_NE(refusals[0].find("entry 3 (type 8)"), std::string::npos) << refusals[0];
  EXPECT_NE(refusals[0].find("thing code 22"), std::string::npos) << refusals[0];
  EXPECT_NE(refusals[1].find("entry 4 (type 99)"), std::string::npos) << refusals[1];
  EXPECT_NE(refusals[2].find("entry 5 (type 6)"), std::string::npos) << refusals[2];

  // Parse only appends, so the earlier lines have to go before the count below. A top-level list
  // is valid JSON but no schedule, which gives one refusal and no entries.
  refusals.clear();
  EXPECT_TRUE(ActivitySchedule::Parse("[1, 2]", refusals).Entries().empty());
  EXPECT_EQ(refusals.size(), 1u);
}

TEST(ActivityScheduleTest, TheShippedScheduleLoadsWhole) {
  std::vector<std::string> refusals;
  std::ifstream in(LocalServerHarness::SourceDir() / "tools/localserver/data/activities.json");
  const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  const ActivitySchedule schedule = ActivitySchedule::Parse(text, refusals);
  // The streamed message is evaluated only when the check fails, so front() is not reached on an
  // empty list. A file that can't be read fails here too, as empty text is itself refused.
  EXPECT_TRUE(refusals.empty()) << refusals.front();
  // These types must be present; further ones in the file don't fail the test.
  for (const std::uint32_t type : {1u, 2u, 5u, 6u, 7u, 4u, 8u, 9u, 10u, 14u, 15u, 24u, 25u, 28u, 35u, 203u}) {
    EXPECT_NE(schedule.Find(type), nullptr) << type;
  }
}

}  // namespace
