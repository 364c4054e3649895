/*
 * Checks the show queue with two fake modules that write their starts and ends to a shared log.
 * The tests call the manager's Run directly, and step the engine clock only to get through stage
 * switches, so show lengths are counted in Run calls.
 */
#include "core/loop/game_show_mgr.h"

#include <gtest/gtest.h>

#include <deque>

#include "core/loop/stage_mgr.h"
#include "core/loop/stage_test_support.h"

namespace {

// A show module with a queue of waiting shows; a started show runs for `length` of its Run steps.
class FakeShow : public IGameShowModule {
 public:
  std::deque<std::string> waiting;
  std::vector<std::string>* log = nullptr;
  std::string kind;
  int length = 2;
  void Init() override {}
  void Release() override {}
  void Run() override {
    // The countdown moves only while a show is handled. With length 2, a show started in Run 1 has
    // 1 left after Run 2 and ends in Run 3.
    if (isHandling && --left == 0) {
      log->push_back(kind + " end " + waiting.front());
      // The running show stays at the front until it ends, so the end line can still name it.
      waiting.pop_front();
      isHandling = false;
    }
  }
  bool CheckHandle() override {
    if (waiting.empty()) return false;
    log->push_back(kind + " start " + waiting.front());
    isHandling = true;
    left = length;
    return true;
  }

 private:
  int left = 0;
};
// Two separate classes are needed, because the manager refuses a class added twice and finds
// modules by exact type.
class EvolutionShow : public FakeShow {};
class HatchShow : public FakeShow {};

class GameShowMgrTest : public StageFixture {
 protected:
  void SetUp() override {
    StageFixture::SetUp();
    GameShowMgr& g = GameShowMgr::Instance();
    g.AddShowModuleType<EvolutionShow>();
    g.AddShowModuleType<HatchShow>();
    g.Init();
    // The modules exist only after Init. The manager owns them; the fixture just borrows the
    // pointers.
    evolution = g.GetShowModule<EvolutionShow>();
    hatch = g.GetShowModule<HatchShow>();
    evolution->log = hatch->log = &log;
    evolution->kind = "evolution";
    hatch->kind = "hatch";
  }
  void EnterWorld() {
    StageMgr::Instance().SwitchStage(eGS_Main, "Main");
    StepUntil([] { return !StageMgr::Instance().IsInSwitchStage(); });
  }
  void RunFrames(int n) {
    for (int i = 0; i < n; ++i) GameShowMgr::Instance().Run();
  }

  std::vector<std::string> log;
  EvolutionShow* evolution = nullptr;
  HatchShow* hatch = nullptr;
};

TEST_F(GameShowMgrTest, NothingStartsOutsideTheWorldOrDuringASwitch) {
  evolution->waiting = {"e1"};
  RunFrames(3);  // launch stage
  StageMgr::Instance().SwitchStage(eGS_Main, "Main");
  RunFrames(3);  // switching
  EXPECT_TRUE(log.empty());
  StepUntil([] { return !StageMgr::Instance().IsInSwitchStage(); });
  RunFrames(1);
  EXPECT_EQ(log, std::vector<std::string>{"evolution start e1"});
}

TEST_F(GameShowMgrTest, EvolutionGoesFirstAndOneShowRunsAtATime) {
  EnterWorld();
  hatch->waiting = {"h1"};
  evolution->waiting = {"e1"};
  RunFrames(1);
  EXPECT_TRUE(GameShowMgr::Instance().IsHaveShowModuleHandling());
  evolution->waiting.push_back("e2");  // arrives while a show runs
  // Together with the first Run this makes eight: e1 starts in 1, ends in 3, where e2 starts; e2
  // ends in 5, where h1 starts; h1 ends in 7, and 8 is idle. So e2 overtakes h1, though h1 was
  // waiting earlier.
  RunFrames(7);
  const std::vector<std::string> expected{"evolution start e1", "evolution end e1", "evolution start e2", "evolution end e2",
                                          "hatch start h1", "hatch end h1"};
  EXPECT_EQ(log, expected);
  EXPECT_FALSE(GameShowMgr::Instance().IsHaveShowModuleHandling());
}

TEST_F(GameShowMgrTest, PetExpAnimationHoldsTheQueue) {
  EnterWorld();
  fake->petExpAnimating = true;
  hatch->waiting = {"h1"};
  RunFrames(3);
  EXPECT_TRUE(log.empty());
  EXPECT_FALSE(GameShowMgr::Instance().IsHaveShowModuleHandling());  // waiting is not handling
  fake->petExpAnimating = false;
  RunFrames(1);
  EXPECT_EQ(log, std::vector<std::string>{"hatch start h1"});
}

TEST_F(GameShowMgrTest, ModuleLookupIsByExactClass) {
  // Both modules derive from FakeShow, yet asking for the base class finds nothing.
  EXPECT_EQ(GameShowMgr::Instance().GetShowModule<FakeShow>(), nullptr);
  EXPECT_NE(GameShowMgr::Instance().GetShowModule<HatchShow>(), nullptr);
}

}  // namespace
