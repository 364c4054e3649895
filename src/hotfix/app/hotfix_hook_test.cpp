/*
 * Checks that native methods can be replaced from script through their hotfix slots, and that they
 * get their own bodies back when the script domain goes. A small probe class carries the slots,
 * and a Lua text holds patches that must be accepted beside others that must be refused. Each test
 * registers the probe.Log function first, then loads the signed scripts, which fills the slots,
 * and then compares results with the native ones.
 */
#include <gtest/gtest.h>

#include "core/loop/game_mgr.h"
#include "core/util/hotfix_hook.h"
#include "engine/log/log.h"
#include "hotfix/hotfix_test_support.h"

namespace es = engine::script;

namespace {

// The slot name is the second macro argument and need not be the method's name: the two Name
// overloads use Name_0 and Name_1 so that each can be replaced alone.
class HookProbe {
 public:
  HookProbe() {
    log.push_back("body");
    // The slot comes after the push, so a constructor replacement adds to the body and does not
    // take its place.
    HOTFIX_CTOR(HookProbe, ctor);
  }
  int Twice(int x) {
    // When the slot is filled the method returns here with the script's result, and the line below
    // does not run.
    HOTFIX_RET(HookProbe, Twice, x);
    return 2 * x;
  }
  std::string Name(int) {
    HOTFIX_RET(HookProbe, Name_0);
    return "own0";
  }
  std::string Name(int, int) {
    HOTFIX_RET(HookProbe, Name_1);
    return "own1";
  }
  static int Count() {
    HOTFIX_STATIC_RET(HookProbe, Count);
    return 1;
  }
  void Touch() {
    HOTFIX_VOID(HookProbe, Touch);
    log.push_back("touched");
  }
  std::vector<std::string> log;
};

// A replacement takes the slot named like its function unless the method option names another, as
// Name1 does for Name_1 and Ctor for ctor.
const char* kPatches = R"lua(
local P = hot.class("Hot.ProbePatch", { patch = { class = "HookProbe" } })
function P.Twice(probe, x) return x * 10 end
function P.Name1(probe) return "script1" end
hot.replace(P, "Twice")
hot.replace(P, "Name1", { method = "Name_1" })
function P.Ctor(probe) client.probe.Log(probe, "replacement") end
hot.replace(P, "Ctor", { method = "ctor" })
function P.Count() return 99 end
hot.replace(P, "Count", { platforms = { "IPhonePlayer" } })
function P:Touch() end                      -- not static: refused
hot.replace(P, "Touch")
function P.Missing(probe) end
hot.replace(P, "Missing", { method = "NoSuchMethod" })

local G = hot.class("Hot.GameMgrPatch", { patch = "GameMgr" })
function G.Run(mgr) client.probe.Log(nil, "run replaced") end
hot.replace(G, "Run")

local W = hot.class("Hot.EditorOnly", { patch = { class = "HookProbe", platforms = { "WindowsEditor" } } })
function W.Touch(probe) end
hot.replace(W, "Touch")
)lua";

}  // namespace

TEST_F(HotfixTest, SlotsRunTheBodyUntilTheScriptFillsThem) {
  std::vector<std::string> scriptLog;
  // The action has to be added before LoadSigned creates the domain, or the patches would find no
  // client.probe.Log to call.
  HotFixedILABMgr::Instance().onAppDomainCreateAction.Add([&](es::ScriptDomain& d) {
    d.RegisterNative("probe", "Log", [&](std::span<const es::Value> args) {
      // The GameMgr patch passes nil for the probe, so p is null and its text reaches only
      // scriptLog.
      if (auto* p = es::FromValue<HookProbe*>(args[0])) p->log.push_back(es::FromValue<std::string>(args[1]));
      scriptLog.push_back(es::FromValue<std::string>(args[1]));
      return es::Value();
    });
  });
  HookProbe before;
  EXPECT_EQ(before.Twice(3), 6);
  EXPECT_EQ(before.log, std::vector<std::string>{"body"});

  // Capturing starts before the load because the refusals checked at the end are logged while the
  // patches are applied.
  engine::log::Capture capture;
  LoadSigned({{"hot_app", BuiltInApp("patches")}, {"patches", kPatches}});

  // Filled: the next call on an object made earlier runs only the replacement.
  EXPECT_EQ(before.Twice(3), 30);
  EXPECT_EQ(before.log, std::vector<std::string>{"body"});  // its constructor ran before the fill
  HookProbe after;
  EXPECT_EQ(after.log, (std::vector<std::string>{"body", "replacement"}));
  // Overloads have their own slots; only Name_1 was replaced.
  EXPECT_EQ(after.Name(1), "own0");
  EXPECT_EQ(after.Name(1, 2), "script1");
  // Marked for another platform, a non-static replacement, a type for another platform: empty.
  EXPECT_EQ(HookProbe::Count(), 1);
  after.Touch();
  EXPECT_EQ(after.log.back(), "touched");

  // OnRunAction belongs to the native Run, so ran staying false shows that the replacement ran
  // alone.
  bool ran = false;
  GameMgr::Instance().OnRunAction.Add([&] { ran = true; });
  GameMgr::Instance().Run();
  EXPECT_FALSE(ran);
  EXPECT_EQ(scriptLog.back(), "run replaced");

  EXPECT_TRUE(capture.Contains("not static"));
  EXPECT_TRUE(capture.Contains("__Hotfix_NoSuchMethod"));
  EXPECT_TRUE(capture.Contains("does not patch on platform"));
}

TEST_F(HotfixTest, SlotsEmptyAgainWhenTheDomainGoes) {
  // This test checks no log, but the patched constructor of p still calls client.probe.Log, so the
  // function must exist.
  HotFixedILABMgr::Instance().onAppDomainCreateAction.Add([](es::ScriptDomain& d) {
    d.RegisterNative("probe", "Log", [](std::span<const es::Value>) { return es::Value(); });
  });
  LoadSigned({{"hot_app", BuiltInApp("patches")}, {"patches", kPatches}});
  HookProbe p;
  EXPECT_EQ(p.Twice(1), 10);
  // The same object is used before and after, so the change from 10 to 2 comes from the emptied
  // slot and not from a new probe.
  engine::InstanceRegistry::ResetAll();
  EXPECT_EQ(p.Twice(1), 2);
}
