/*
 * Plays the daily tasks from the client's side: requests go to a running server, and the checks
 * read the task and activeness pushes that come back. One fixture uses the shipped tables and a
 * clock the tests move by whole days; another swaps in a small daily table with kinds the shipped
 * one lacks. Old pushes stay queued until read, so the tests clear them before a step whose own
 * pushes they count. The last test starts no server and compares the kinds named in the server's
 * sources with the table's rows.
 */
#include "tools/localserver/core/activity/daily/daily_feature.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "proto/fight.pb.h"
#include "proto/gm_command.pb.h"
#include "proto/lottery.pb.h"
#include "proto/msg_types.h"
#include "proto/power.pb.h"
#include "proto/server_time.pb.h"
#include "proto/welfare.pb.h"
#include "tests/support/source_tree.h"
#include "tools/localserver/core/activity/activity_role_test.h"
#include "tools/localserver/testing/server_harness.h"

namespace daily_test {

// The shipped tables: task 1 catches 3 pets (10 activeness, 2000 gold, 500 experience), task 3
// draws one egg (20 activeness, 10 diamonds, 50 egg points); daily boxes at 30, 60 and 100
// activeness (box 1: 3000 gold), weekly box 4 at 300. Egg points pay the draws after the free one.
class DailyFeatureTest : public ActivityRoleTest {
 protected:
  DailyFeatureTest()
      : ActivityRoleTest("device-daily", "Dana", [](LocalServerOptions& o) {
          o.demoPets = {{4, 5}};
          o.demoItems = {{100003, 5}};
          o.demoCurrency = {{5, 500}};
        }) {}
  // Copies the task out of the push, or gives none when the push leaves it out, so a missing task
  // is not taken for one at zero progress.
  static std::optional<pb::DailyMsgInfo> TaskIn(const pb::DailyTaskSync& sync, std::uint32_t id) {
    for (const auto& t : sync.dailyinfo()) {
      if (t.usid() == id) return t;
    }
    return std::nullopt;
  }
  // A failed ASSERT in a void helper ends the helper alone and the calling test runs on.
  void CatchWild() {
    const auto finished = client->CatchWildWithSureBall(3, 3);
    ASSERT_TRUE(finished);
    // Result 5 stands for a catch; a battle won by fighting ends with 1, as the wild battle test
    // further down expects.
    ASSERT_EQ(finished->fightresult(), 5u) << "not caught";
  }
  // The claim's answers: the id the reply names (0 for a refusal), none when no reply came.
  std::optional<std::uint32_t> Claim(std::uint32_t id) {
    pb::DailyRewardReq req;
    req.set_cfgid(id);
    client->Send(MSG_DAILY_GET_REWARD_REQ, req);
    const auto res = Last<pb::DailyRewardRes>(MSG_DAILY_GET_REWARD_RES);
    return res ? std::optional(res->cfgid()) : std::nullopt;
  }
  std::optional<std::uint32_t> Open(std::uint32_t id) {
    pb::MsgDailyGetRwdBoxReq req;
    req.set_cfgid(id);
    client->Send(MSG_DAILY_GETRWDBOX_REQ, req);
    const auto res = Last<pb::MsgDailyGetRwdBoxRes>(MSG_DAILY_GETRWDBOX_RES);
    return res ? std::optional(res->cfgid()) : std::nullopt;
  }
  // The clock moves first, then one server second runs, in which the server sees that its day has
  // turned and sends the day change's pushes. Without that second the tests would find nothing new
  // to read.
  void NextDays(std::uint32_t n) {
    now += n * kDay;
    harness.Server().Game().RunSecond();
  }
};

TEST_F(DailyFeatureTest, EntryPushesEveryTaskAtNothingAndTheActiveness) {
  const auto tasks = Last<pb::DailyTaskSync>(MSG_DAILY_INFO_SYNC);
  ASSERT_TRUE(tasks);
  // The shipped table has nine rows and entry pushes each of them, so a row added to or dropped
  // from the table changes this number.
  EXPECT_EQ(tasks->dailyinfo_size(), 9);
  for (const auto& t : tasks->dailyinfo()) {
    EXPECT_EQ(t.curparam1(), 0u) << t.usid();
    EXPECT_EQ(t.isgetreward(), 0u) << t.usid();
  }
  const auto activeness = Last<pb::MsgDailyRwdInfoSync>(MSG_DAILY_RWDINFO_SYNC);
  ASSERT_TRUE(activeness);
  EXPECT_EQ(activeness->todayactiveness(), 0u);
  EXPECT_EQ(activeness->gettodayrwdboxid_size(), 0);
}

// Walks task 3 through its states: refused at 0, counted by one draw, paid, then refused as taken.
TEST_F(DailyFeatureTest, ADrawCountsItsTaskAloneAndItsClaimPaysOnce) {
  (void)All<pb::DailyTaskSync>(MSG_DAILY_INFO_SYNC);
  EXPECT_EQ(Claim(3), 0u) << "refused before the task is done";
  // A refusal changes nothing and is answered by the task and the activeness as they stand.
  const auto refused = Last<pb::DailyTaskSync>(MSG_DAILY_INFO_SYNC);
  ASSERT_TRUE(refused && TaskIn(*refused, 3));
  EXPECT_EQ(TaskIn(*refused, 3)->curparam1(), 0u);
  EXPECT_EQ(TaskIn(*refused, 3)->isgetreward(), 0u);
  EXPECT_TRUE(Last<pb::MsgDailyRwdInfoSync>(MSG_DAILY_RWDINFO_SYNC));
  DrawEgg();
  const auto pushed = Last<pb::DailyTaskSync>(MSG_DAILY_INFO_SYNC);
  ASSERT_TRUE(pushed);
  ASSERT_EQ(pushed->dailyinfo_size(), 1) << "the changed task only";
  EXPECT_EQ(pushed->dailyinfo(0).usid(), 3u);
  EXPECT_EQ(pushed->dailyinfo(0).curparam1(), 1u);

  // Read after the draw, so whatever the egg gave is already in the baseline and the claim's 10
  // diamonds are the whole difference.
  const std::uint64_t diamonds = Held(kDiamond);
  EXPECT_EQ(Claim(3), 3u);
  const auto taken = Last<pb::DailyTaskSync>(MSG_DAILY_INFO_SYNC);
  ASSERT_TRUE(taken && TaskIn(*taken, 3));
  EXPECT_EQ(TaskIn(*taken, 3)->isgetreward(), 1u);
  const auto activeness = Last<pb::MsgDailyRwdInfoSync>(MSG_DAILY_RWDINFO_SYNC);
  ASSERT_TRUE(activeness);
  // A claim adds the row's activeness to both sums, so after the first claim of the week the day
  // and the week agree at 20.
  EXPECT_EQ(activeness->todayactiveness(), 20u);
  EXPECT_EQ(activeness->weekactiveness(), 20u);
  EXPECT_EQ(Held(kDiamond), diamonds + 10);

  EXPECT_EQ(Claim(3), 0u) << "taken today";
  (void)All<pb::DailyTaskSync>(MSG_DAILY_INFO_SYNC);
  // The refused claim above pushed the state once more, so the queue was emptied before this draw;
  // otherwise the check for no push would trip over that one.
  DrawEgg();
  EXPECT_TRUE(All<pb::DailyTaskSync>(MSG_DAILY_INFO_SYNC).empty()) << "a taken task counts no further";
  EXPECT_EQ(Held(kDiamond), diamonds + 10);
  EXPECT_EQ(Claim(99), 0u) << "no such task";
}

// Adds activeness up to a box's exact need: 20 from the egg draw plus 10 from three catches is 30,
// which opens box 1 and shows that equality is enough.
TEST_F(DailyFeatureTest, CatchesCountAndTheBoxesOpenAtTheirNeedOncePerPeriod) {
  DrawEgg();
  ASSERT_EQ(Claim(3), 3u);
  (void)All<pb::MsgDailyRwdInfoSync>(MSG_DAILY_RWDINFO_SYNC);
  EXPECT_EQ(Open(1), 0u) << "20 of the 30 needed";
  const auto unopened = Last<pb::MsgDailyRwdInfoSync>(MSG_DAILY_RWDINFO_SYNC);
  ASSERT_TRUE(unopened) << "the refusal is answered by the activeness";
  EXPECT_EQ(unopened->todayactiveness(), 20u);
  EXPECT_EQ(unopened->gettodayrwdboxid_size(), 0);
  for (int i = 0; i < 3; ++i) CatchWild();
  const auto tasks = All<pb::DailyTaskSync>(MSG_DAILY_INFO_SYNC);
  ASSERT_FALSE(tasks.empty());
  // The queue may also hold pushes of the egg draw and of the earlier catches, so the last one is
  // checked, where the task stands at 3 of 3.
  ASSERT_TRUE(TaskIn(tasks.back(), 1));
  EXPECT_EQ(TaskIn(tasks.back(), 1)->curparam1(), 3u);
  ASSERT_EQ(Claim(1), 1u);

  // Taken after the claim, since task 1 itself pays 2000 gold that would otherwise blur the box's
  // 3000.
  const std::uint64_t gold = Held(kGold);
  EXPECT_EQ(Open(1), 1u);
  EXPECT_EQ(Held(kGold), gold + 3000);
  const auto activeness = Last<pb::MsgDailyRwdInfoSync>(MSG_DAILY_RWDINFO_SYNC);
  ASSERT_TRUE(activeness);
  EXPECT_EQ(activeness->todayactiveness(), 30u);
  ASSERT_EQ(activeness->gettodayrwdboxid_size(), 1);
  EXPECT_EQ(activeness->gettodayrwdboxid(0), 1u);
  // Daily and weekly boxes are listed apart, so opening box 1 leaves the week's list empty.
  EXPECT_EQ(activeness->getweekrwdboxid_size(), 0);
  EXPECT_EQ(Open(1), 0u) << "opened today";
  EXPECT_EQ(Open(2), 0u) << "30 of the 60 needed";
  EXPECT_EQ(Open(4), 0u) << "the week's 30 of 300";
  EXPECT_EQ(Open(77), 0u) << "no such box";
  // One look at the gold covers the four refusals above.
  EXPECT_EQ(Held(kGold), gold + 3000);
}

// The clock starts on a Tuesday, so one day on is still the same week and five more reach Monday.
// ServerDaily::Week adds 3 to the day number before dividing by 7: days 4 to 10 give 1 and day 11
// gives 2, so the week turns between 10 and 11.
TEST_F(DailyFeatureTest, TheDayResetsTasksAndTodayAndMondayTheWeek) {
  DrawEgg();
  ASSERT_EQ(Claim(3), 3u);
  (void)All<pb::DailyTaskSync>(MSG_DAILY_INFO_SYNC);
  (void)All<pb::MsgDailyRwdInfoSync>(MSG_DAILY_RWDINFO_SYNC);

  NextDays(1);  // Wednesday
  const auto tasks = Last<pb::DailyTaskSync>(MSG_DAILY_INFO_SYNC);
  ASSERT_TRUE(tasks && TaskIn(*tasks, 3));
  EXPECT_EQ(TaskIn(*tasks, 3)->curparam1(), 0u);
  EXPECT_EQ(TaskIn(*tasks, 3)->isgetreward(), 0u);
  auto activeness = Last<pb::MsgDailyRwdInfoSync>(MSG_DAILY_RWDINFO_SYNC);
  ASSERT_TRUE(activeness);
  EXPECT_EQ(activeness->todayactiveness(), 0u);
  EXPECT_EQ(activeness->weekactiveness(), 20u) << "the week goes on";
  DrawEgg();
  EXPECT_EQ(Claim(3), 3u) << "a new day's task";
  activeness = Last<pb::MsgDailyRwdInfoSync>(MSG_DAILY_RWDINFO_SYNC);
  ASSERT_TRUE(activeness);
  // 20 carried over from the first day plus 20 from this day's claim.
  EXPECT_EQ(activeness->weekactiveness(), 40u);

  NextDays(5);  // the next Monday
  activeness = Last<pb::MsgDailyRwdInfoSync>(MSG_DAILY_RWDINFO_SYNC);
  ASSERT_TRUE(activeness);
  EXPECT_EQ(activeness->todayactiveness(), 0u);
  EXPECT_EQ(activeness->weekactiveness(), 0u);

  // The developer's reset forgets the day at once.
  DrawEgg();
  // Puts the new week at 20, so the zero checked below comes from the reset and not from the
  // Monday before it.
  ASSERT_EQ(Claim(3), 3u);
  Gm("daily reset");
  const auto forgotten = Last<pb::DailyTaskSync>(MSG_DAILY_INFO_SYNC);
  ASSERT_TRUE(forgotten && TaskIn(*forgotten, 3));
  EXPECT_EQ(TaskIn(*forgotten, 3)->isgetreward(), 0u);
  activeness = Last<pb::MsgDailyRwdInfoSync>(MSG_DAILY_RWDINFO_SYNC);
  ASSERT_TRUE(activeness);
  EXPECT_EQ(activeness->weekactiveness(), 0u);
}

// Tasks of the kinds the shipped table lacks: a won wild battle and a power purchase.
void DailyReportsFixture(LocalServerOptions& o) {
  o.openFunctions = {21};  // the daily tasks open at level 6
  namespace fs = std::filesystem;
  o.demoPets = {{1, 4}};
  o.demoCurrency = {{2, 1000}};
  const fs::path content = o.dataFolder / "daily-content";
  // The copy is made once per data folder; a later start on the same folder keeps the tables it
  // finds.
  if (!fs::exists(content / "tables")) {
    fs::create_directories(content);
    // All the tables are copied, then Daily.txt alone is overwritten, so the server still finds
    // the rest in the new folder.
    fs::copy(o.contentFolder / "tables", content / "tables", fs::copy_options::recursive);
    std::ofstream daily(content / "tables" / "Daily.txt");
    // Same layout as the shipped table: a name line, a header line, then the rows. Task 1 needs
    // one win and task 2 two power purchases.
    daily << "tasks\nId\tTaskTypeNumber\tGroup\tTaskName\tTaskName_EN\tDescribe\tDescribe_EN\tParam1\tActiveness\tGetPower\tGetExp\t"
             "GoldReward\tDiamondReward\tLotteryEggPoint\tItemID\tItemNumber\n"
             "1\teDTT_DefeatPet\t1\tWin\tWin\tWin\tWin\t1\t10\t0\t0\t100\t0\t0\t0\t0\n"
             "2\teDTT_BuyPower\t1\tPower\tPower\tBuy\tBuy\t2\t10\t0\t0\t0\t0\t0\t0\t0\n";
  }
  // Switched last, because the copy above still reads the shipped folder through this option.
  o.contentFolder = content;
}

class DailyReportsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    client = harness.NewClient();
    ASSERT_TRUE(client->Play("device-reports", "Rita"));
  }
  // Reads the waiting task pushes and keeps the newest entry for the task, or none if no push
  // names it. It leaves the queue empty, which the purchase check needs in order to find exactly
  // one push.
  std::optional<pb::DailyMsgInfo> LastTask(std::uint32_t id) {
    client->Pump();
    std::optional<pb::DailyMsgInfo> last;
    while (client->Unread(MSG_DAILY_INFO_SYNC) > 0) {
      const auto sync = client->WaitFor<pb::DailyTaskSync>(MSG_DAILY_INFO_SYNC);
      for (const auto& t : sync->dailyinfo()) {
        if (t.usid() == id) last = t;
      }
    }
    return last;
  }

  // Declared before the client and so destroyed after it, as members go in reverse order.
  LocalServerHarness harness{DailyReportsFixture};
  std::unique_ptr<ScriptClient> client;
};

TEST_F(DailyReportsTest, AWonWildBattleAndAPowerPurchaseCountTheirTasks) {
  ASSERT_TRUE(LastTask(1));
  pb::GMCommandMsg gm;
  gm.set_gmcommand("fight wild 14 3");
  client->Send(MSG_GM_COMMAND, gm);
  ASSERT_TRUE(client->WaitFor<pb::FightBegin>(MSG_FIGHT_BEGIN));
  client->Send(MSG_FIGHT_ENTER_SCENE_REQ, pb::FightEnterSceneReq());
  ASSERT_TRUE(client->WaitForFrame(MSG_FIGHT_ENTER_SCENE_FINISHED));
  std::optional<pb::FightFinished> finished;
  // The cap keeps a battle without an end from hanging the test; the ASSERT after the loop reports
  // it.
  for (int round = 0; round < 60 && !finished; ++round) {
    client->SendFightCommand(0, 1);
    ASSERT_TRUE(client->WaitForFrame(MSG_FIGHT_COMMAND_RESULT_SYNC));
    client->Pump(3);
    // Looks before it waits, so a round that does not end the battle goes straight on to the next
    // command.
    if (client->Unread(MSG_FIGHT_FINISHED) > 0) finished = client->WaitFor<pb::FightFinished>(MSG_FIGHT_FINISHED);
  }
  ASSERT_TRUE(finished);
  ASSERT_EQ(finished->fightresult(), 1u) << "won";
  const auto won = LastTask(1);
  ASSERT_TRUE(won);
  EXPECT_EQ(won->curparam1(), 1u);

  client->Send(MSG_POWER_BUY_REQ, pb::MsgPowerBuyReq());
  ASSERT_TRUE(client->WaitFor<pb::MsgPowerBuyRes>(MSG_POWER_BUY_RES));
  client->Pump();
  ASSERT_EQ(client->Unread(MSG_DAILY_INFO_SYNC), 1u);
  const auto bought = client->WaitFor<pb::DailyTaskSync>(MSG_DAILY_INFO_SYNC);
  ASSERT_TRUE(bought);
  ASSERT_EQ(bought->dailyinfo_size(), 1) << "only the changed task";
  EXPECT_EQ(bought->dailyinfo(0).usid(), 2u);
  // One purchase makes 1 of the 2 needed, so this sees plain counting and not a value cut off at
  // the target.
  EXPECT_EQ(bought->dailyinfo(0).curparam1(), 1u);
}

// Every daily kind the server's features report has its row in the shipped daily table, so no
// reported progress counts toward a task nobody sees. The kinds are read from the server's
// sources: each "reportDaily(" call names its kind as DailyTaskType::eDTT_<kind>.
TEST(DailyTableTest, EveryKindTheServerReportsHasARow) {
  // emplace leaves an existing entry alone, so the first file found for a kind is the one a
  // failure names.
  std::map<std::string, std::string> reported;  // kind -> a file reporting it
  for (const auto& entry : std::filesystem::recursive_directory_iterator(testsupport::SourcePath("tools/localserver/core"))) {
    const std::string name = entry.path().filename().string();
    // Tests are left out, since this very file holds the searched text without reporting anything.
    if (!entry.is_regular_file() || !name.ends_with(".cpp") || name.ends_with("_test.cpp")) continue;
    const std::string text = testsupport::ReadText(entry.path());
    for (std::size_t at = text.find("reportDaily("); at != std::string::npos; at = text.find("reportDaily(", at + 1)) {
      // The kind must stand before the next semicolon, that is inside the same call. Without this
      // bound, a call that takes its kind from a variable would be credited with the kind of a
      // later call.
      const std::size_t end = text.find(';', at);
      const std::size_t kind = text.find("DailyTaskType::eDTT_", at);
      if (kind == std::string::npos || kind > end) continue;
      const std::size_t from = kind + std::string("DailyTaskType::").size();
      // Stops at the first character that cannot belong to a name, so
      // "DailyTaskType::eDTT_LotteryEgg)" yields eDTT_LotteryEgg.
      std::size_t to = from;
      while (to < text.size() && (std::isalnum(static_cast<unsigned char>(text[to])) || text[to] == '_')) ++to;
      reported.emplace(text.substr(from, to - from), entry.path().filename().string());
    }
  }
  // A sample the scan must find: an egg draw, power spent, a cross league battle.
  for (const char* kind : {"eDTT_LotteryEgg", "eDTT_CostPower", "eDTT_CorssPvpLeague"}) EXPECT_TRUE(reported.count(kind)) << kind;

  std::set<std::string> rows;
  std::istringstream table(testsupport::ReadText(testsupport::SourcePath("content/tables/Daily.txt")));
  std::string line;
  for (int n = 0; std::getline(table, line); ++n) {
    std::istringstream cells(line);
    std::string id, kind;
    if (n >= 2 && std::getline(cells, id, '\t') && std::getline(cells, kind, '\t')) rows.insert(kind);
  }
  // Goes one way only: a row whose kind no source reports passes. An empty map would pass too,
  // which the sample above rules out.
  for (const auto& [kind, file] : reported) EXPECT_TRUE(rows.count(kind)) << kind << " (reported in " << file << ") has no daily row";
}

}  // namespace daily_test
