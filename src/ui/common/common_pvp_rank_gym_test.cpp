// The rank screen's guild gym list drawn by the shipped guild script's handler.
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
#include "proto/guild.pb.h"
#include "proto/guild_gym.pb.h"
#include "proto/msg_types.h"
#include "tests/support/source_tree.h"
#include "ui/common/common_pvp_rank_ui.h"
#include "ui/ui_mgr.h"

namespace {

class GymRankListTest : public HotfixTest {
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
  // Members 1 to 4 of a guild, each with its level, and their ranking in gym 1 (4 first).
  static void FeedGuild() {
    pb::MsgConsortiaPlayerBaseSync standing;
    standing.set_consortiaid(5);
    standing.set_duty(1);
    Receive(MSG_CONSORTIAPLAYER_BASE_SYNC, standing);
    pb::MsgConsortiaMemberListSync list;
    for (std::uint64_t id = 1; id <= 4; ++id) {
      auto* m = list.add_memberlist();
      m->set_playerid(id);
      m->set_name(id == 2 ? "[b]Bo[/b]" : "Member" + std::to_string(id));
      m->set_duty(4);
      m->set_playerlv(10 + static_cast<std::uint32_t>(id));
      m->set_headimgid(1);
    }
    Receive(MSG_CONSORTIA_MEMBER_LIST_SYNC, list);
    pb::MsgConsortiaGymInfoSync gym;
    gym.set_curgymindex(1);
    Receive(MSG_CONSORTIAGYM_INFO_SYNC, gym);
    pb::MsgConsortiaGymMemberPointRes points;
    points.set_gymindex(1);
    for (std::uint64_t id : {4u, 2u, 3u, 1u}) {
      auto* p = points.add_memberpoint();
      p->set_memberid(id);
      p->set_addpoint(static_cast<std::uint32_t>(100 - id));
    }
    Receive(MSG_CONSORTIAGYM_MEMBERPOINT_RES, points);
  }
  CommonPvpRankUI* Open() {
    CommonPvpRankUI* ui = CommonPvpRankUI::Instance();
    EXPECT_NE(ui, nullptr);
    if (ui == nullptr) return nullptr;
    ui->ShowUI(cCrossFightType::eCFT_ConsortiaGym);
    for (int i = 0; i < 50 && !ui->IsVisible(); ++i) clock.Step();
    clock.StepFrames(5);
    return ui;
  }

  engine::ManualClock clock{0.1f};
};

TEST_F(GymRankListTest, TheShippedHandlerDrawsPlacesWithPicturesThenNumbersAndTheLevels) {
  LoadShipped();
  InitScreens();
  FeedGuild();
  CommonPvpRankUI* ui = Open();
  ASSERT_NE(ui, nullptr);
  ASSERT_NE(ui->GetHandler(cCrossFightType::eCFT_ConsortiaGym), nullptr);
  const auto& rows = ui->GetRankItemList();
  ASSERT_EQ(rows.size(), 4u);
  struct Row {
    std::string name;
    std::string level;
    std::string points;
  };
  const Row want[] = {{"Member4", "Lv.14", "96"}, {"[b]Bo[/b]", "Lv.12", "98"}, {"Member3", "Lv.13", "97"}, {"Member1", "Lv.11", "99"}};
  for (std::size_t i = 0; i < rows.size(); ++i) {
    SCOPED_TRACE(i);
    const std::uint32_t place = static_cast<std::uint32_t>(i + 1);
    EXPECT_EQ(rows[i]->GetRankSprite()->gameObject()->activeSelf(), place < 4);
    EXPECT_EQ(rows[i]->GetRankLabel()->gameObject()->activeSelf(), place > 3);
    if (place < 4) {
      EXPECT_EQ(rows[i]->GetRankSprite()->spriteName, "Arena_Rank" + std::to_string(place) + "Bg");
    } else {
      EXPECT_EQ(rows[i]->GetRankLabel()->text(), "4");
    }
    // Names are the players' own text, never markup.
    EXPECT_EQ(rows[i]->GetNameLabel()->text(), want[i].name);
    EXPECT_FALSE(rows[i]->GetNameLabel()->supportEncoding);
    EXPECT_EQ(rows[i]->GetServerLabel()->text(), want[i].level);
    EXPECT_EQ(rows[i]->GetPointLabel()->text(), want[i].points);
  }
}

TEST_F(GymRankListTest, WithoutTheScriptTheGymListIsEmpty) {
  InitScreens();
  CommonPvpRankUI* ui = Open();
  ASSERT_NE(ui, nullptr);
  EXPECT_EQ(ui->GetHandler(cCrossFightType::eCFT_ConsortiaGym), nullptr);
  EXPECT_TRUE(ui->GetRankItemList().empty());
}

}  // namespace
