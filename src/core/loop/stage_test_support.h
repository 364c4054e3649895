/*
 * Gives tests a complete set of loop ports in memory and a clock they step by hand.
 * FakeLoopPorts::Install places one object in every port slot, the code under test finds it
 * through LoopPorts::Get, and a test steers the answers by setting its public fields, even in the
 * middle of a switch. StageFixture adds the CoDelegator object on which StageMgr starts its
 * routines, plus a source that can produce any scene asked for. Time moves only when the clock is
 * stepped.
 */
#pragma once
// Test stand-ins for the subsystems the stage switch and the start-up flow talk to, recording
// what they are asked in one trace, plus a fixture with a routine runner and scene content.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/loop/loop_ports.h"
#include "core/services/co_delegator.h"
#include "engine/core/game_object.h"
#include "engine/scene/scene_manager.h"
#include "engine/time/clock.h"

// Every port in one object, so a test reads one trace in order.
class FakeLoopPorts : public IEditionQuery, public IStageBundles, public IStageTables, public IStartupUI,
                      public IHotAppState, public IMsgHub, public ILoginEntry, public IWorldState {
 public:
  std::vector<std::string> trace;

  // Edition.
  bool vask = false;
  bool vestPack = false;
  bool IsVaskLaunchValid() override { return vask; }
  bool IsVestPack() override { return vestPack; }

  // Bundles: CheckAB answers at once unless held.
  bool loadingAB = false;
  // While true, requests are taken but not answered; their completions collect in heldCompletions
  // until a test calls them.
  bool holdBundles = false;
  std::vector<std::function<void()>> heldCompletions;
  bool IsLoadingAB() override { return loadingAB; }
  void CheckAB(const std::string& name, std::function<void()> completion, bool) override {
    trace.push_back("CheckAB " + name);
    // Unless held, the completion runs before CheckAB returns, so the caller must cope with being
    // answered inside its own call.
    Answer(std::move(completion));
  }
  void CheckScene(const SceneConfig&, std::function<void()> completion) override {
    trace.push_back("CheckScene");
    Answer(std::move(completion));
  }
  std::string sceneOfRow = "Main";
  // The bundle policy's and the world's answer alike.
  std::string GetSceneName(const SceneConfig&) override { return sceneOfRow; }
  void Unload(const std::string& name, bool all) override { trace.push_back("Unload " + name + (all ? " all" : "")); }
  engine::GameObject* InstantiateBundleObject(const std::string& bundle, const std::string& asset) override {
    trace.push_back("Instantiate " + bundle + " " + asset);
    return engine::GameObject::Create(asset + "(Clone)");
  }
  // No handle is given out, so StageMgr has no navigation data to remove later.
  std::optional<std::int32_t> AddNavMeshData(const std::string&, const std::string&) override { return std::nullopt; }
  void RemoveNavMeshData(std::int32_t) override {}

  // Tables.
  bool backThreadDone = true;
  Event<> allConfigFinished;
  engine::Routine LoadingConfig() override {
    trace.push_back("LoadingConfig");
    // The finished event comes a frame after the call, so a caller has time to subscribe after
    // starting the routine.
    co_await engine::NextFrame();
    allConfigFinished.Invoke();
  }
  Event<>& OnLoadAllConfigFinishedAction() override { return allConfigFinished; }
  bool IsBackThreadLoadedFinished() override { return backThreadDone; }
  void LoadMostCostTimeCfg() override { trace.push_back("LoadMostCostTimeCfg"); }

  // Screens.
  std::vector<std::string> preLoad;
  std::vector<std::string> enterGame;
  // Equal to StageMgr::kEnterGameUIGate, so by default the gate is open; a test lowers it to make
  // a switch wait.
  std::uint32_t enterGameLoaded = 13;
  bool initUIAllLoaded = true;
  bool petExpAnimating = false;
  std::vector<std::string> GetPreLoadUIList() override { return preLoad; }
  std::vector<std::string> GetEnterGameLoadUIList() override { return enterGame; }
  void LoadResource(const std::string& screen) override { trace.push_back("LoadResource " + screen); }
  void InitUI(const std::string& screen) override { trace.push_back("InitUI " + screen); }
  // Counts on from the preset 13. A test that wants to watch the count grow sets enterGameLoaded
  // to 0 first.
  std::uint32_t AddBackThreadLoadNumber() override { return ++enterGameLoaded; }
  std::uint32_t GetLoadedBackThreadCfgNumber() override { return enterGameLoaded; }
  void SetInitUIAllLoaded() override {
    trace.push_back("SetInitUIAllLoaded");
    initUIAllLoaded = true;
  }
  bool IsInitUIAllLoaded() override { return initUIAllLoaded; }
  void SetGuideUIVisible(bool v) override { trace.push_back(std::string("GuideUI ") + (v ? "shown" : "hidden")); }
  void SetSystemTipsUIVisible(bool v) override { trace.push_back(std::string("SystemTipsUI ") + (v ? "shown" : "hidden")); }
  void SetUIRootActive(bool) override { trace.push_back("UIRoot active"); }
  bool IsItemAddPetExpAnimating() override { return petExpAnimating; }

  // Hot-loaded application.
  bool hotCfg = false;
  bool hotUI = false;
  bool IsCfgLoadFinished() override { return hotCfg; }
  bool IsUILoadFinished() override { return hotUI; }

  // Network: handlers by type, raised with Deliver.
  std::map<std::int32_t, std::map<std::uint64_t, Handler>> handlers;
  std::uint64_t lastToken = 0;
  std::uint64_t RegMsgAction(std::int32_t type, Handler h) override {
    // Tokens start at 1 and are never reused, and one counter serves all message types.
    handlers[type][++lastToken] = std::move(h);
    return lastToken;
  }
  // An unknown type or token is harmless: the lookup adds an empty map and the erase removes
  // nothing.
  void UnRegMsgAction(std::int32_t type, std::uint64_t token) override { handlers[type].erase(token); }
  void Deliver(std::int32_t type) {
    // Handlers are called from a copy, so one may register or unregister during delivery without
    // breaking the loop. One removed by an earlier handler is still called this time round.
    const auto copy = handlers[type];
    for (const auto& [token, h] : copy) h({});
  }

  // Login.
  void EnterGameHandler() override { trace.push_back("EnterGameHandler"); }

  // World.
  std::vector<ICheckChangeScene*> changeChecks;
  std::optional<std::int32_t> regionType = 0;
  bool guiding = false;
  void RegCheckChangeScene(ICheckChangeScene* c) override { changeChecks.push_back(c); }
  // Removes every entry for this pointer, including one registered twice.
  void UnRegCheckChangeScene(ICheckChangeScene* c) override { std::erase(changeChecks, c); }
  void RegCheckCanWalk(ICheckCanWalk*) override {}
  void UnRegCheckCanWalk(ICheckCanWalk*) override {}
  std::optional<std::int32_t> GetSceneRegionType() override { return regionType; }
  bool IsGuiding() override { return guiding; }

  // Installs this object as every port it implements (the pointer shares ownership).
  static std::shared_ptr<FakeLoopPorts> Install() {
    // Every slot shares ownership with the returned pointer, so clearing a port in a test does not
    // destroy the object while the test still holds it.
    auto fake = std::make_shared<FakeLoopPorts>();
    LoopPorts& p = LoopPorts::Get();
    p.edition = fake;
    p.bundles = fake;
    p.tables = fake;
    p.ui = fake;
    p.hotApp = fake;
    p.net = fake;
    p.login = fake;
    p.world = fake;
    return fake;
  }

 private:
  void Answer(std::function<void()> completion) {
    // Held completions are stored without a check, while an empty one is skipped on the direct
    // path.
    if (holdBundles) {
      heldCompletions.push_back(std::move(completion));
    } else if (completion) {
      completion();
    }
  }
};

// Scene content served from memory: each named scene has one root of its own name.
class MemorySceneSource : public engine::ISceneSource {
 public:
  // Any name succeeds: "Main" gives {"roots": [{"name": "MainRoot"}]}. The name is pasted in
  // unescaped, so it must not contain quotes or backslashes.
  std::optional<std::string> LoadSceneData(std::string_view name) override {
    return std::string(R"({"roots": [{"name": ")") + std::string(name) + R"(Root"}]})";
  }
};

class StageFixture : public ::testing::Test {
 protected:
  // A deriving fixture with its own SetUp calls this first, since fake is null until Install has
  // run.
  void SetUp() override {
    engine::GameObject::Create("CoDelegator")->AddComponent<CoDelegator>();
    engine::SceneManager::SetSceneSource(std::make_shared<MemorySceneSource>());
    fake = FakeLoopPorts::Install();
  }
  // Steps until the predicate holds (at most `limit` frames); the frames it took.
  int StepUntil(const std::function<bool()>& done, int limit = 200) {
    int frames = 0;
    while (!done() && frames < limit) {
      clock.Step();
      ++frames;
    }
    return frames;
  }

  // Each step is 0.1 s, so ten frames make a second in the tests' time sums.
  engine::ManualClock clock{0.1f};
  std::shared_ptr<FakeLoopPorts> fake;
};
