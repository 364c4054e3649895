// A headless start from "bundles ready" to the login stage on the sample tables and scenes.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "config/framework/config_init_mgr.h"
#include "config/framework/config_mgr.h"
#include "config/framework/config_text_source.h"
#include "config/framework/config_utility.h"
#include "core/loop/game_process_mgr.h"
#include "core/loop/loop_ports.h"
#include "core/loop/stage_mgr.h"
#include "core/services/co_delegator.h"
#include "engine/core/game_object.h"
#include "engine/scene/scene_data.h"
#include "engine/scene/scene_manager.h"
#include "engine/time/clock.h"
#include "engine/time/time.h"
#include "tests/support/source_tree.h"

namespace {

using testsupport::SourceDir;

std::string Frame() { return "f" + std::to_string(engine::Time::frameCount()) + " "; }

// The table loader as the stage switch and the start-up flow see it.
class ConfigStageTables : public IStageTables {
 public:
  engine::Routine LoadingConfig() override { return ConfigMgr::Instance().LoadingConfig(); }
  Event<>& OnLoadAllConfigFinishedAction() override { return ConfigMgr::Instance().OnLoadAllConfigFinishedAction; }
  bool IsBackThreadLoadedFinished() override { return ConfigInitMgr::Instance().IsBackThreadLoadedFinished(); }
  void LoadMostCostTimeCfg() override { ConfigInitMgr::Instance().LoadMostCostTimeCfg(); }
};

// Screens, bundles and login recorded frame by frame (their subsystems come later).
class RecordingNeighbours : public IStartupUI, public IStageBundles, public ILoginEntry {
 public:
  std::vector<std::string> trace;
  std::uint32_t enterGameLoaded = 0;
  bool allLoaded = false;

  std::vector<std::string> GetPreLoadUIList() override { return {"NoticeUI", "WaitingUI", "SystemTipsUI", "GuideUI", "LoginUI"}; }
  std::vector<std::string> GetEnterGameLoadUIList() override { return {"MainSceneUI", "BagUI"}; }
  void LoadResource(const std::string& screen) override { trace.push_back(Frame() + "screen " + screen); }
  void InitUI(const std::string&) override {}
  std::uint32_t AddBackThreadLoadNumber() override { return ++enterGameLoaded; }
  std::uint32_t GetLoadedBackThreadCfgNumber() override { return enterGameLoaded; }
  void SetInitUIAllLoaded() override { allLoaded = true; }
  bool IsInitUIAllLoaded() override { return allLoaded; }
  void SetGuideUIVisible(bool) override {}
  void SetSystemTipsUIVisible(bool) override {}
  void SetUIRootActive(bool) override {}
  bool IsItemAddPetExpAnimating() override { return false; }

  bool IsLoadingAB() override { return false; }
  void CheckAB(const std::string& name, std::function<void()> completion, bool) override {
    trace.push_back(Frame() + "bundle " + name);
    completion();
  }
  void CheckScene(const SceneConfig&, std::function<void()> completion) override { completion(); }
  std::string GetSceneName(const SceneConfig&) override { return {}; }
  void Unload(const std::string& name, bool) override { trace.push_back(Frame() + "unload " + name); }
  engine::GameObject* InstantiateBundleObject(const std::string&, const std::string&) override { return nullptr; }
  std::optional<std::int32_t> AddNavMeshData(const std::string&, const std::string&) override { return std::nullopt; }
  void RemoveNavMeshData(std::int32_t) override {}

  void EnterGameHandler() override { trace.push_back(Frame() + "login"); }
};

TEST(StartupTest, BundlesReadyToLoginStageFrameByFrame) {
  const std::filesystem::path content = SourceDir() / "content";
  ConfigUtility::SetTextSource(std::make_shared<DirConfigTextSource>(content / "tables"));
  engine::SceneManager::SetSceneSource(std::make_shared<engine::DirSceneSource>(content / "scenes"));
  engine::SceneComponentTypes::Register<CoDelegator>("CoDelegator");
  auto neighbours = std::make_shared<RecordingNeighbours>();
  LoopPorts& ports = LoopPorts::Get();
  ports.tables = std::make_shared<ConfigStageTables>();
  ports.ui = neighbours;
  ports.bundles = neighbours;
  ports.login = neighbours;

  engine::ManualClock clock;
  // The start scene brings the routine runner.
  auto launch = engine::SceneManager::LoadSceneAsync("Launch");
  while (!launch->isDone()) clock.Step();
  ASSERT_FALSE(launch->failed());
  ASSERT_TRUE(CoDelegator::IsValid());

  ConfigMgr::Instance().OnLoadConfigAction.Add([&](std::int32_t loaded, std::int32_t total) {
    neighbours->trace.push_back(Frame() + "preload " + std::to_string(loaded) + "/" + std::to_string(total));
  });
  StageMgr& stages = StageMgr::Instance();
  stages.OnStartSwitchGameStageAction.Add([&](eGameStage to, eGameStage) { neighbours->trace.push_back(Frame() + "switch to " + std::to_string(to)); });
  stages.OnSwitchGameStageSuccessAction.Add([&](eGameStage now, eGameStage) { neighbours->trace.push_back(Frame() + "in stage " + std::to_string(now)); });
  GameProcessMgr::Instance().Init();

  const std::int32_t start = engine::Time::frameCount();
  GameProcessMgr::Instance().Start();
  for (int i = 0; i < 400 && !(neighbours->allLoaded && ConfigInitMgr::Instance().IsBackThreadLoadedFinished()); ++i) clock.Step();

  const auto at = [&](std::int32_t offset, const std::string& what) { return "f" + std::to_string(start + offset) + " " + what; };
  const std::vector<std::string> expected{
      at(0, "preload 1/2"), at(1, "preload 2/2"),
      // Tables reported loaded in the frame after the last preload table; one screen per frame.
      at(2, "screen NoticeUI"), at(3, "screen WaitingUI"), at(4, "screen SystemTipsUI"), at(5, "screen GuideUI"), at(6, "screen LoginUI"),
      // The login switch starts, the enter-game screens begin behind it, and the login scene's
      // bundle is checked at the end of that frame.
      at(7, "switch to 1"), at(7, "screen MainSceneUI"), at(7, "bundle scene/main/Login"),
  };
  ASSERT_GE(neighbours->trace.size(), expected.size());
  EXPECT_EQ(std::vector<std::string>(neighbours->trace.begin(), neighbours->trace.begin() + expected.size()), expected);

  // The login scene is in place, its bundle kept, and login is handed over once, after the stage.
  EXPECT_TRUE(stages.IsInGameStage(eGS_Login));
  EXPECT_NE(engine::GameObject::FindRoot("LoginScene"), nullptr);
  EXPECT_TRUE(CoDelegator::IsValid());  // the start scene's runner survives the login scene
  std::vector<std::string> logins;
  std::size_t inLogin = 0;
  for (std::size_t i = 0; i < neighbours->trace.size(); ++i) {
    const std::string& line = neighbours->trace[i];
    if (line.ends_with(" login")) logins.push_back(line);
    if (line.ends_with("in stage 1")) inLogin = i;
    EXPECT_EQ(line.find("unload"), std::string::npos) << line;
  }
  ASSERT_EQ(logins.size(), 1u);
  // Handed over in the frame the switch ends: the first frame the waiting routine sees the stage.
  const std::string& reached = neighbours->trace[inLogin];
  EXPECT_EQ(logins.front(), reached.substr(0, reached.find(' ')) + " login");
  EXPECT_EQ(neighbours->enterGameLoaded, 2u);
}

}  // namespace
