/*
 * Plays the start-up loading frame by frame against in-memory tables and a scripted hot-loaded
 * application. Start runs the loading routine up to its first wait, which counts as frame 1, and a
 * clock step after that is one more frame. The tests compare progress events, requested texts and
 * calls on the fake at chosen frames. Few tables have a text here; an entry without one still
 * takes its turn and is counted.
 */
#include "config/framework/config_mgr.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "config/framework/config_test_support.h"
#include "config/tables/character_config.h"
#include "config/tables/text_config.h"
#include "core/services/co_delegator.h"
#include "engine/core/game_object.h"
#include "engine/log/log.h"
#include "engine/time/clock.h"

namespace {

// Answers from flags that a test sets and counts the calls, so a test can hold back the module
// finish and the table finish separately.
class FakeHotApp : public IConfigHotApp {
 public:
  void OnLoadAllConfigFinished() override { ++handOvers; }
  bool IsModuleFinished() override {
    ++moduleTests;
    return moduleFinished;
  }
  bool IsCfgLoadFinished() override { return cfgFinished; }

  int handOvers = 0;
  int moduleTests = 0;
  bool moduleFinished = false;
  bool cfgFinished = false;
};

class ConfigMgrTest : public ::testing::Test {
 protected:
  ConfigMgrTest() {
    engine::GameObject::Create("CoDelegator")->AddComponent<CoDelegator>();
    source->Put("Message", "n\nId\tMessage\nHello\tHi\n");
    source->Put("LoadingTips", "n\nID\tTip\n1\tTip one\n");
    source->Put("Character", CharacterTable({"1"}));
    source->Put("Rune", "n\nID\tName\n1\tA\n");
    hotApp = std::make_shared<FakeHotApp>();
    ConfigInitMgr::Instance().SetHotApp(hotApp);
    ConfigMgr::Instance().OnLoadConfigAction.Add([this](int32_t loaded, int32_t total) {
      progress.emplace_back(loaded, total);
    });
  }

  void Start() { CoDelegator::Coroutine(ConfigMgr::Instance().LoadingConfig()); }
  // The player-level table (the first back-load table) with one row per level key.
  static std::string CharacterTable(const std::vector<std::string>& levels) {
    // Ten columns: the key and the nine fixed cells below. A row with another number of cells
    // would end the reading of the table there.
    std::string text =
        "levels\nLv\tExp\tMaxPower\tAddPower\tPowerRestoreInterval\tPowerTopLimit\tMaxFatigue\tAddFatigue\t"
        "FatigueRestoreInterval\tSpriteMaxLv\n";
    for (const std::string& lv : levels) text += lv + "\t100\t100\t1\t360\t999\t50\t1\t600\t10\n";
    return text;
  }
  // The source notes a name before looking it up, so requests for tables without a text count too.
  // The spelling must match exactly.
  std::size_t Requests(const std::string& name) const {
    return static_cast<std::size_t>(std::count(source->requested.begin(), source->requested.end(), name));
  }

  // Members are initialized before the constructor body runs, so the source is already installed
  // when the body puts texts in it.
  std::shared_ptr<MemoryConfigTextSource> source = InstallMemorySource();
  std::shared_ptr<FakeHotApp> hotApp;
  std::vector<std::pair<int32_t, int32_t>> progress;
  engine::ManualClock clock{1.0f / 30.0f};
  ConfigInitMgr& initMgr = ConfigInitMgr::Instance();
};

// One table is loaded per frame: the two preload tables in frames 1 and 2, then back-load table n
// in frame n + 2, which puts the 128th in frame 130.
TEST_F(ConfigMgrTest, StartUpTimeline) {
  int finishedEvents = 0;
  ConfigMgr::Instance().OnLoadAllConfigFinishedAction.Add([&] { ++finishedEvents; });

  Start();  // frame 1
  EXPECT_EQ(progress, (std::vector<std::pair<int32_t, int32_t>>{{1, 2}}));
  EXPECT_NE(MessageConfigMgr::Instance().GetConfig("Hello"), nullptr);
  EXPECT_TRUE(LoadingTipsConfigMgr::Instance().config.Empty());

  clock.Step();  // frame 2
  EXPECT_EQ(progress, (std::vector<std::pair<int32_t, int32_t>>{{1, 2}, {2, 2}}));
  EXPECT_FALSE(LoadingTipsConfigMgr::Instance().config.Empty());
  EXPECT_FALSE(initMgr.IsPreLoadLoadedFinished());
  EXPECT_EQ(hotApp->handOvers, 0);

  clock.Step();  // frame 3: hand-over and the first back-load table
  EXPECT_TRUE(initMgr.IsPreLoadLoadedFinished());
  EXPECT_EQ(initMgr.GetLoadedBackThreadCfgNumber(), 1u);
  EXPECT_EQ(CharacterConfigMgr::Instance().config.Count(), 1u);
  EXPECT_EQ(hotApp->handOvers, 1);
  EXPECT_EQ(hotApp->moduleTests, 1);

  clock.StepFrames(5);
  // Set after frame 8 and seen only when the routine runs again, so the event comes in frame 9.
  hotApp->moduleFinished = true;
  EXPECT_EQ(finishedEvents, 0);
  clock.Step();
  EXPECT_EQ(finishedEvents, 1);

  clock.StepFrames(130 - 9);  // frame 130 loads the 128th table, "Rune"
  EXPECT_EQ(initMgr.GetLoadedBackThreadCfgNumber(), 128u);
  EXPECT_EQ(source->requested.back(), "Rune");
  EXPECT_FALSE(initMgr.IsBackThreadLoadedFinished());
  clock.Step();  // frame 131
  EXPECT_FALSE(initMgr.IsBackThreadLoadedFinished());  // the hot-loaded tables are not loaded yet
  hotApp->cfgFinished = true;
  EXPECT_TRUE(initMgr.IsBackThreadLoadedFinished());

  clock.StepFrames(10);
  EXPECT_EQ(progress.size(), 2u);
  EXPECT_EQ(finishedEvents, 1);
  EXPECT_EQ(hotApp->handOvers, 1);
  EXPECT_EQ(source->requested.size(), 2u + 127u);  // every entry with a file asked for it once

  initMgr.LoadMostCostTimeCfg();
  initMgr.LoadMostCostTimeCfg();
  // Frame 130 already asked for "Rune" once, so a count of 2 means the two calls together read it
  // only once more.
  EXPECT_EQ(Requests("Rune"), 2u);
  EXPECT_TRUE(initMgr.IsLoadMostCostTimeCfg());
}

// The hand-over and the module tests depend on the finished event having a listener; back-loading
// runs to its end either way.
TEST_F(ConfigMgrTest, WithoutListenerTheHotAppIsLeftAlone) {
  Start();
  clock.StepFrames(140);
  EXPECT_EQ(hotApp->handOvers, 0);
  EXPECT_EQ(hotApp->moduleTests, 0);
  EXPECT_EQ(initMgr.GetLoadedBackThreadCfgNumber(), 128u);
  hotApp->cfgFinished = true;
  EXPECT_TRUE(initMgr.IsBackThreadLoadedFinished());
}

TEST_F(ConfigMgrTest, DefaultHotAppIsFinishedAtOnce) {
  ConfigInitMgr::Instance().SetHotApp(nullptr);
  int finishedEvents = 0;
  ConfigMgr::Instance().OnLoadAllConfigFinishedAction.Add([&] { ++finishedEvents; });
  Start();
  clock.Step();
  EXPECT_EQ(finishedEvents, 0);
  clock.Step();  // frame 3: the first module test already succeeds
  EXPECT_EQ(finishedEvents, 1);
}

TEST_F(ConfigMgrTest, BadOrMissingTablesDoNotStallStartUp) {
  source->Put("Character", CharacterTable({"1", "2", "minus", "4"}));
  source->Remove("LoadingTips");
  engine::log::Capture capture;
  Start();
  // Ends in frame 4: "Character" fails in frame 3 and the next entry takes its turn one frame
  // later.
  clock.StepFrames(3);
  EXPECT_TRUE(LoadingTipsConfigMgr::Instance().config.Empty());
  EXPECT_EQ(CharacterConfigMgr::Instance().config.Keys(), (std::vector<uint32_t>{1, 2}));
  EXPECT_TRUE(capture.Contains("table 'Character' line 5"));
  EXPECT_EQ(Requests("QuestTarget"), 1u);  // the next table was asked for all the same
  clock.StepFrames(130);
  hotApp->cfgFinished = true;
  EXPECT_TRUE(initMgr.IsBackThreadLoadedFinished());
}

}  // namespace
