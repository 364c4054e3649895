#pragma once
// The fixture of the main-scene tests: the stage switch with its fakes, the screen framework on
// the content folder's templates, a fake world port, and stand-in screens registered under the
// main-scene names (each a plain screen on a template that opens at once).
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "assets/path/asset_bundles_utility.h"
#include "config/framework/config_utility.h"
#include "config/tables/scene_config.h"
#include "config/tables/text_config.h"
#include "core/loop/game_process_mgr.h"
#include "core/loop/stage_test_support.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/time/frame_driver.h"
#include "proto/msg_types.h"
#include "mainui/hud/hints_ui.h"
#include "mainui/main_ui_ports.h"
#include "net/manager/net_mgr.h"
#include "net/protocol_tools.h"
#include "ui/base_ui.h"
#include "ui/ui_framework_hooks.h"
#include "ui/ui_init_mgr.h"
#include "ui/ui_mgr.h"
#include "tests/support/source_tree.h"

// A screen that opens and closes at once; `priority` is its open priority.
class StandInUI : public BaseUI {
 public:
  std::int32_t priority = 0;
  std::int32_t GetOpenPrority() override { return priority; }
  std::string ResourceName() const override { return "BrocastUI"; }
};
// The same on a template whose info marks it as a repel screen.
class StandInRepelUI : public StandInUI {
 public:
  std::string ResourceName() const override { return "ConfirmBoxUI"; }
};

class FakeMainUIWorld : public IMainUIWorldPort, public IMainUIMapPort {
 public:
  std::shared_ptr<SceneConfig> scene = std::make_shared<SceneConfig>();
  bool mapVisible = false;
  bool miniMap = true;
  std::int32_t level = 1;
  const SceneConfig* GetSceneConfig() override { return scene.get(); }
  bool IsMapUIVisible() override { return mapVisible; }
  bool IsMiniMap() override { return miniMap; }
  std::int32_t GetPlayerLevel() override { return level; }
};

class MainUITest : public StageFixture {
 protected:
  void SetUp() override {
    StageFixture::SetUp();
    const std::string dir = testsupport::SourceDir().string();
    AssetBundles::AssetBundleManager::SetSimulateAssetBundleFolder(std::string(dir) + "/content");
    // Kept across the scene loads of the stage switches, as the client's own root is.
    engine::DontDestroyOnLoad(engine::GameObject::Create("UI Root"));
    UIMgr& mgr = UIMgr::Instance();
    // Before the start-up lists take their screens by name.
    mgr.RegisterUIType<HintsUI>();
    for (const auto& [name, factory] : standIns) mgr.RegisterUIType(name, factory);
    mgr.Init();
    mgr.SetInited();
    engine::FrameDriver::Instance().update.Add([] { UIMgr::Instance().Run(); });
    UIInitMgr::Instance().SetInitUIAllLoaded();
    UIFrameworkHooks::Instance().isHotUILoadFinished = [] { return true; };
    UIFrameworkHooks::Instance().currentGameStage = [] { return static_cast<std::int32_t>(StageMgr::Instance().GetCurrentGameStage()); };
    MainUIPorts::Instance().world = world;
    MainUIPorts::Instance().map = world;
  }
  void TearDown() override { AssetBundles::AssetBundleManager::SetSimulateAssetBundleFolder(std::nullopt); }

  // Registers a stand-in under the name (before SetUp).
  template <class T = StandInUI>
  void Register(const std::string& name) {
    standIns.emplace_back(name, [] { return std::unique_ptr<BaseUI>(new T()); });
  }
  // The screen of that name, loaded, with its open priority set.
  template <class T = StandInUI>
  static T* StandIn(const std::string& name, std::int32_t priority = 0) {
    auto* ui = dynamic_cast<T*>(UIMgr::Instance().GetUI(name));
    if (ui != nullptr) {
      ui->priority = priority;
      ui->CheckLoadResource();
    }
    return ui;
  }
  void EnterMain() {
    StageMgr::Instance().SwitchStage(eGS_Main, "Main");
    StepUntil([] { return StageMgr::Instance().IsMainSceneAndNoInSwitching(); });
  }
  // The clones below the parent, the template of that name excepted, in creation order.
  static std::vector<engine::GameObject*> Clones(engine::GameObject* parent, const std::string& templateName) {
    std::vector<engine::GameObject*> out;
    engine::Transform* t = parent->transform();
    for (std::int32_t i = 0; i < t->childCount(); ++i) {
      engine::GameObject* go = t->GetChild(i)->gameObject();
      if (go->name() != templateName) out.push_back(go);
    }
    return out;
  }
  static void Messages(const std::string& rows) {
    ConfigUtility::FilleConfig<std::string, MessageConfig>("n\nId\tMessage\n" + rows, MessageConfigMgr::Instance().config,
                                                          "Message");
  }
  template <class R>
  static void Receive(MsgTypes type, const R& record) {
    NetMgr::Instance().OnReceiveBytes(ProtocolTools::MakeFrame(type, ProtocolTools::Encode(record)));
  }

  std::vector<std::pair<std::string, UIMgr::Factory>> standIns;
  std::shared_ptr<FakeMainUIWorld> world = std::make_shared<FakeMainUIWorld>();
};
