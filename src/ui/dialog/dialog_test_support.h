#pragma once
// The fixture of the dialog tests: the screens' own templates from content/ui, a screen root, the
// routine runner, a manual clock and the message table in memory.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "assets/path/asset_bundles_utility.h"
#include "config/framework/config_utility.h"
#include "config/tables/text_config.h"
#include "core/services/co_delegator.h"
#include "engine/core/game_object.h"
#include "engine/time/clock.h"
#include "engine/ui/ui_button.h"
#include "engine/time/frame_driver.h"
#include "net/manager/net_mgr.h"
#include "net/protocol_tools.h"
#include "ui/dialog/system_tips_ui.h"
#include "ui/dialog/ui_dialog_hooks.h"
#include "ui/ui_mgr.h"
#include "tests/support/source_tree.h"

class DialogTest : public ::testing::Test {
 protected:
  void SetUp() override {
    const std::string dir = testsupport::SourceDir().string();
    AssetBundles::AssetBundleManager::SetSimulateAssetBundleFolder(std::string(dir) + "/content");
    engine::GameObject::Create("CoDelegator")->AddComponent<CoDelegator>();
    uiRoot = engine::GameObject::Create("UI Root");
    UIMgr& mgr = UIMgr::Instance();
    mgr.Init();
    mgr.SetInited();
    engine::FrameDriver::Instance().update.Add([] { UIMgr::Instance().Run(); });
    UIDialogHooks::Instance().showHint = [this](const std::string& s) { hints.push_back(s); };
  }
  void TearDown() override { AssetBundles::AssetBundleManager::SetSimulateAssetBundleFolder(std::nullopt); }

  static void Messages(const std::string& rows) {
    ConfigUtility::FilleConfig<std::string, MessageConfig>("n\nId\tMessage\n" + rows, MessageConfigMgr::Instance().config,
                                                          "Message");
  }
  template <class T>
  static void Receive(MsgTypes type, const T& record) {
    NetMgr::Instance().OnReceiveBytes(ProtocolTools::MakeFrame(type, ProtocolTools::Encode(record)));
  }

  // The line the system tips band shows now; empty when none.
  static std::string SystemTip() {
    SystemTipsUI* tips = SystemTipsUI::Instance();
    if (tips == nullptr || !tips->IsVisible() || !tips->GetTalkWidget()->IsTalk()) return "";
    return tips->GetTalkWidget()->infoLabel()->text();
  }
  // Lets the band's typewriter finish, then taps it on to its next line.
  void ReadSystemTip() {
    clock.StepFrames(100);
    SystemTipsUI::Instance()->GetTalkWidget()->nextButton()->OnClick();
    clock.StepFrames(3);
  }

  engine::GameObject* uiRoot = nullptr;
  engine::ManualClock clock{0.1f};
  std::vector<std::string> hints;
};
