/*
 * Checks how GameMgr registers, steps and releases modules, using probes that write their
 * construction and steps to one shared list. A probe is a singleton created when first taken, so
 * the list also shows when each object comes into being. The expected "new" entries need the
 * probes to be absent when a test starts. Hooks inside the steps let a test register modules or
 * throw in the middle of a pass.
 */
#include "core/loop/game_mgr.h"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/log/log.h"

namespace {

// Order matters as much as content, since tests compare the whole list. They clear it midway to
// leave out the setup steps.
std::vector<std::string> calls;

// A module that records its construction and its three steps; hooks let a test act from inside.
template <char Name>
class Probe : public Singleton<Probe<Name>>, public IGameModule {
 public:
  Probe() { calls.push_back(std::string("new ") + Name); }
  void Init() override { Step("init", onInit); }
  void Run() override { Step("run", onRun); }
  void Release() override { Step("release", onRelease); }
  std::function<void()> onInit, onRun, onRelease;

 private:
  void Step(const char* what, const std::function<void()>& hook) {
    // Logged before the hook runs, so a step that throws is still listed, and a module created by
    // the hook appears after its creator's step.
    calls.push_back(std::string(what) + " " + Name);
    if (hook) hook();
  }
};

template <char Name>
IGameModule* Take() {
  return &Probe<Name>::Instance();
}

IGameModule* Missing() { return nullptr; }

// Covers the three kinds of entry: a working function, a null function that is skipped silently,
// and a function returning null, which is logged. The table is static because the manager keeps
// only a span of it.
constexpr GameModuleEntry kCatalog[] = {
    {"A", &Take<'A'>}, {"Pending", nullptr}, {"B", &Take<'B'>}, {"Absent", &Missing}, {"C", &Take<'C'>},
};

class GameMgrTest : public ::testing::Test {
 protected:
  void SetUp() override { calls.clear(); }
  GameMgr& mgr = GameMgr::Instance();
};

TEST_F(GameMgrTest, InitCreatesEveryModuleInOrderBeforeTheFirstInit) {
  engine::log::Capture log;
  mgr.SetModuleCatalog(kCatalog);
  mgr.Init();
  EXPECT_EQ(calls, (std::vector<std::string>{"new A", "new B", "new C", "init A", "init B", "init C"}));
  EXPECT_EQ(mgr.GameModules(), (std::vector<IGameModule*>{Take<'A'>(), Take<'B'>(), Take<'C'>()}));
  EXPECT_TRUE(log.Contains("Absent"));
}

TEST_F(GameMgrTest, DuplicatesAndUnknownsLeaveTheListAlone) {
  IGameModule* a = Take<'A'>();
  IGameModule* b = Take<'B'>();
  mgr.RegisterGameModule(b);
  mgr.RegisterGameModule(a);
  mgr.RegisterGameModule(b);
  // Take creates C here, but C was never registered, so the list stays as it is.
  mgr.UnRegisterGameModule(Take<'C'>());
  EXPECT_EQ(mgr.GameModules(), (std::vector<IGameModule*>{b, a}));
  mgr.UnRegisterGameModule(b);
  EXPECT_EQ(mgr.GameModules(), (std::vector<IGameModule*>{a}));
}

TEST_F(GameMgrTest, ModulesRegisteredDuringAPassJoinThatPass) {
  // D joins at the end of the list, so its Init comes after that of B, not straight after A.
  Probe<'A'>::Instance().onInit = [] { GameMgr::Instance().RegisterGameModule(Take<'D'>()); };
  Probe<'B'>::Instance().onRun = [] { GameMgr::Instance().RegisterGameModule(Take<'E'>()); };
  mgr.RegisterGameModule(Take<'A'>());
  mgr.RegisterGameModule(Take<'B'>());
  mgr.Init();
  EXPECT_EQ(calls, (std::vector<std::string>{"new A", "new B", "init A", "new D", "init B", "init D"}));
  calls.clear();
  mgr.Run();
  // D runs because it stayed registered after Init; E is created during the step of B and still
  // runs in this pass.
  EXPECT_EQ(calls, (std::vector<std::string>{"run A", "run B", "new E", "run D", "run E"}));
  EXPECT_EQ(mgr.GameModules().size(), 4u);
}

TEST_F(GameMgrTest, OnRunActionRaisedOnceAfterTheLastModuleEvenWhenEmpty) {
  mgr.Run();  // no subscriber: nothing to raise
  int raised = 0;
  auto token = mgr.OnRunAction.Add([&] {
    ++raised;
    calls.push_back("action");
  });
  // The list is empty here, yet the action is raised: it depends on subscribers, not on modules.
  mgr.Run();
  EXPECT_EQ(raised, 1);
  mgr.RegisterGameModule(Take<'A'>());
  calls.clear();
  mgr.Run();
  EXPECT_EQ(calls, (std::vector<std::string>{"run A", "action"}));
  mgr.OnRunAction.Remove(token);
  mgr.Run();
  EXPECT_EQ(raised, 2);
}

TEST_F(GameMgrTest, ThrowingModuleEndsThePassAndTheNextFrameStartsOver) {
  bool fail = true;
  Probe<'B'>::Instance().onRun = [&] {
    if (fail) throw std::runtime_error("broken");
  };
  mgr.RegisterGameModule(Take<'A'>());
  mgr.RegisterGameModule(Take<'B'>());
  mgr.RegisterGameModule(Take<'C'>());
  int raised = 0;
  mgr.OnRunAction.Add([&] { ++raised; });
  calls.clear();
  // Run lets the exception through, so C and the action are both skipped in this frame.
  EXPECT_THROW(mgr.Run(), std::runtime_error);
  EXPECT_EQ(calls, (std::vector<std::string>{"run A", "run B"}));
  EXPECT_EQ(raised, 0);
  fail = false;
  calls.clear();
  // No position is kept from the broken pass, so this one begins again at A.
  mgr.Run();
  EXPECT_EQ(calls, (std::vector<std::string>{"run A", "run B", "run C"}));
  EXPECT_EQ(raised, 1);
}

TEST_F(GameMgrTest, ReleaseGoesInRegistrationOrderAndEmptiesTheList) {
  mgr.SetModuleCatalog(kCatalog);
  mgr.Init();
  int raised = 0;
  mgr.OnRunAction.Add([&] { ++raised; });
  calls.clear();
  mgr.Release();
  EXPECT_EQ(calls, (std::vector<std::string>{"release A", "release B", "release C"}));
  EXPECT_TRUE(mgr.GameModules().empty());
  calls.clear();
  mgr.Run();
  EXPECT_TRUE(calls.empty());
  // Release empties the module list but leaves the subscribers, so the action is still raised.
  EXPECT_EQ(raised, 1);
  // The modules outlive their registration: a second Init takes the same objects again.
  mgr.Init();
  // No "new" entries appear, and the catalog need not be set again because Release keeps it.
  EXPECT_EQ(calls, (std::vector<std::string>{"init A", "init B", "init C"}));
}

}  // namespace
