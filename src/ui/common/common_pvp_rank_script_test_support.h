#pragma once
// The rank screen over the shipped script assembly, for the tests of its script list handlers:
// the scripts loaded with the rank screen's row calls, the screens made after them, the server's
// records fed as frames and the screen opened on a mode.
#include <gtest/gtest.h>

#include <string>

#include "assets/path/asset_bundles_utility.h"
#include "config/framework/config_utility.h"
#include "config/tables/text_config.h"
#include "core/services/co_delegator.h"
#include "engine/core/game_object.h"
#include "engine/time/clock.h"
#include "engine/time/frame_driver.h"
#include "engine/ui/ui_controls.h"
#include "engine/ui/ui_widget.h"
#include "guild/script/consortia_host.h"
#include "guild/script/consortia_scripts.h"
#include "hotfix/hotfix_test_support.h"
#include "net/manager/net_mgr.h"
#include "net/protocol_tools.h"
#include "proto/msg_types.h"
#include "tests/support/source_tree.h"
#include "ui/common/common_pvp_rank_ui.h"
#include "ui/ui_mgr.h"

class ScriptRankListTest : public HotfixTest {
 protected:
  void SetUp() override {
    HotfixTest::SetUp();
    AssetBundles::AssetBundleManager::SetSimulateAssetBundleFolder(testsupport::SourceDir().string() + "/content");
    engine::GameObject::Create("CoDelegator")->AddComponent<CoDelegator>();
    ConfigUtility::FilleConfig<std::string, MessageConfig>(
        // The screen keeps its titles from the first read: every title the rank tests read.
        "n\nId\tMessage\nCommonPvpRankUI_0\tLeague ranking\nCommonPvpRankUI_3\tLegend damage\nCommonPvpRankUI_4\tGuild gym\n"
        "CommonPvpRankItemWidget_0\t-zone\nPlayerChangeLvUI_LevelFormat\tLv.{0}\nPlayerNoInRank\tNot ranked\n",
        MessageConfigMgr::Instance().config, "Message");
    NetMgr::Instance().Init();
    ConsortiaHost::Install();
    HotFixedILABMgr::Instance().InstallAdaptors();
  }
  // The screens are made after the scripts load, as in the client (the rank screen makes its
  // script handlers once, when it is made).
  void InitScreens() {
    engine::GameObject::Create("UI Root");
    UIMgr& ui = UIMgr::Instance();
    ui.RegisterUIType<CommonPvpRankUI>();
    ui.Init();
    ui.SetInited();
    engine::FrameDriver::Instance().update.Add([] { UIMgr::Instance().Run(); });
  }
  void TearDown() override {
    AssetBundles::AssetBundleManager::SetSimulateAssetBundleFolder(std::nullopt);
    HotfixTest::TearDown();
  }
  // The shipped scripts, with the rank screen's row calls offered as the assembled client does.
  void LoadShipped() {
    HotFixedILABMgr::Instance().onAppDomainCreateAction.Add([](es::ScriptDomain& d) { RegisterCommonPvpRankNatives(d); });
    Write(root / "package" / std::string(HotFixNames::SCRIPT_FOLDER) / std::string(HotFixNames::ASSEMBLY_FILE),
          ScriptAssemblyPacker::Encipher(ScriptAssemblyPacker::PackFolder(testsupport::SourceDir().string() + "/content/scripts")));
    HotFixedILABMgr::Instance().OnCheckLoginVersionAction(LoginVersionError::None, "");
    clock.StepFrames(20);
  }
  template <class T>
  static void Receive(MsgTypes type, const T& record) {
    NetMgr::Instance().OnReceiveBytes(ProtocolTools::MakeFrame(type, ProtocolTools::Encode(record)));
  }
  CommonPvpRankUI* Open(std::int32_t type) {
    CommonPvpRankUI* ui = CommonPvpRankUI::Instance();
    EXPECT_NE(ui, nullptr);
    if (ui == nullptr) return nullptr;
    ui->ShowUI(type);
    for (int i = 0; i < 50 && !ui->IsVisible(); ++i) clock.Step();
    clock.StepFrames(5);
    return ui;
  }

  engine::ManualClock clock{0.1f};
};
