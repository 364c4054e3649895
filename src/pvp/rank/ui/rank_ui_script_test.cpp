// The rank window with script code loaded: the hot-loaded rank window and the guild manager.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "assets/path/asset_bundles_utility.h"
#include "config/framework/config_utility.h"
#include "config/tables/achievement_config.h"
#include "config/tables/text_config.h"
#include "core/services/co_delegator.h"
#include "engine/core/game_object.h"
#include "engine/log/log.h"
#include "engine/time/clock.h"
#include "engine/time/frame_driver.h"
#include "engine/ui/ui_widget.h"
#include "guild/script/script_singleton.h"
#include "hotfix/hotfix_test_support.h"
#include "mainui/hud/main_ui_back_widget.h"
#include "mainui/unlock/function_token_mgr.h"
#include "net/manager/net_mgr.h"
#include "net/protocol_tools.h"
#include "proto/function_token.pb.h"
#include "proto/msg_types.h"
#include "pvp/rank/rank_mgr.h"
#include "pvp/rank/ui/rank_ui.h"
#include "tests/support/source_tree.h"
#include "ui/dialog/ui_dialog_hooks.h"
#include "ui/ui_mgr.h"
#include "ui/widgets/i_consortia_rank_list.h"

namespace {

const char* kScripts = R"lua(
local R = hot.class("Hot.RankNewUI", { static = { Instance = hot.null, shown = 0 } })
function R:Show(t) R.shown = t end
R.Instance = hot.new("Hot.RankNewUI")
)lua";

// The smallest guild manager the own row needs: it answers that the player is in a guild.
const char* kJoinedGuild = R"lua(
local M = hot.class("Hot.ConsortiaMgr", { static = { Instance = hot.null } })
function M:IsJoinedConsortia() return true end
M.Instance = hot.new("Hot.ConsortiaMgr")
)lua";

// Implements both interfaces, since RefreshConsortia reaches the guild details by a dynamic_cast
// from the rank module. The list is empty; only the player's own guild exists, with place 0 and
// value 730.
class OwnGuild : public IRankModule, public IConsortiaRankList {
 public:
  OwnGuild() : IRankModule(pb::eRT_Consortia) {
    guild.set_consortiaid(5);
    guild.set_name("Ember Orchard");
    guild.set_chairmanname("Wren");
    playerRankIndex = 0;
    playerRankValue = 730;
  }
  std::size_t GetConsortiaCount() const override { return 0; }
  ConsortiaRankView GetConsortiaRankView(std::int64_t) const override { return {}; }
  // The view points into this object, so it is valid only as long as the module lives.
  ConsortiaRankView GetPlayerConsortiaRankView() const override { return ConsortiaRankView{0, &guild, nullptr, nullptr, 0}; }

 private:
  pb::MsgConsortiaBaseInfo guild;
};

// Brings up the managers the window depends on, with the ranking function unlocked, but loads no
// script: each test loads its own and so decides which window can open.
class RankScriptTest : public HotfixTest {
 protected:
  void SetUp() override {
    UIMgr::Instance().RegisterUIType<RankUI>();
    HotfixTest::SetUp();
    AssetBundles::AssetBundleManager::SetSimulateAssetBundleFolder(testsupport::SourceDir().string() + "/content");
    engine::GameObject::Create("CoDelegator")->AddComponent<CoDelegator>();
    engine::GameObject::Create("UI Root");
    UIMgr& ui = UIMgr::Instance();
    ui.Init();
    ui.SetInited();
    // The UI manager advances only through this callback, so a test must call Steps after opening
    // a window before it checks the result.
    engine::FrameDriver::Instance().update.Add([] { UIMgr::Instance().Run(); });
    UIDialogHooks::Instance().showHint = [this](const std::string& s) { hints.push_back(s); };
    ConfigUtility::FilleConfig<std::string, MessageConfig>("n\nId\tMessage\nRankBottomContainer_Consortia_0\tNot in a guild\n",
                                                          MessageConfigMgr::Instance().config, "Message");
    ConfigUtility::FilleConfig<uint32_t, FunctionUnlockConfig>(
        "n\nFunction\tSystemName\tUnlockCondition\tConditionNum\tUnlockReminder\n19\tRank\t1\t10\tRankings at level 10\n",
        FunctionUnlockConfigMgr::Instance().config, "FunctionUnlock");
    NetMgr::Instance().Init();
    FunctionTokenMgr::Instance().Init();
    RankMgr::Instance().Init();
    // Unlocks the ranking function the way the server does, by a framed sync message. Without it
    // ShowUIByTab returns at its first check and no window opens. The Steps that follow give the
    // message time to be handled.
    pb::FunctionTokenSync sync;
    sync.set_ischange(false);
    auto* token = sync.add_functiontokens();
    token->set_functype(static_cast<std::uint32_t>(eFunctionTokenType::eFTT_RankList));
    token->set_isopen(1);
    NetMgr::Instance().OnReceiveBytes(ProtocolTools::MakeFrame(MSG_FUNCTION_TOKEN_SYNC, ProtocolTools::Encode(sync)));
    Steps();
    // Clears misses recorded during setup, so a test counts its own.
    ScriptSingleton::ResetMisses();
  }
  // The managers are singletons that outlive the fixture, so they are released here in the reverse
  // of their Init order, and the bundle folder override is taken back.
  void TearDown() override {
    RankMgr::Instance().Release();
    FunctionTokenMgr::Instance().Release();
    NetMgr::Instance().Release();
    FunctionUnlockConfigMgr::Instance().config.Clear();
    MainUIBackWidget::ResetShared();
    AssetBundles::AssetBundleManager::SetSimulateAssetBundleFolder(std::nullopt);
    HotfixTest::TearDown();
  }
  // Each step moves the manual clock by 0.1, so the default five add up to 0.5.
  void Steps(int n = 5) {
    for (int i = 0; i < n; ++i) clock.Step();
  }
  engine::ManualClock clock{0.1f};
  std::vector<std::string> hints;
};

TEST_F(RankScriptTest, AScriptRankWindowIsPreferredAndTheClientsOwnStaysClosed) {
  LoadSigned({{"hot_app", BuiltInApp("rank")}, {"rank", kScripts}});
  RankUI::ShowUIByTab(pb::eRT_PvpLeague);
  Steps();
  // The script's static field proves that Show ran with the requested kind as its argument.
  EXPECT_EQ(engine::script::FromValue<std::int64_t>(HotFixedILABMgr::Instance().AppDomain()->GetStaticField("Hot.RankNewUI", "shown")),
            pb::eRT_PvpLeague);
  // IsContainUI comes first so that Instance is not dereferenced when the client's window was
  // never created.
  EXPECT_FALSE(UIMgr::Instance().IsContainUI("RankUI") && RankUI::Instance()->IsVisible());
}

TEST_F(RankScriptTest, WithoutAScriptRankWindowTheClientsOwnOpensOnTheTab) {
  LoadSigned({{"hot_app", BuiltInApp("bare")}});
  // Loading scripts may itself record misses; resetting after it leaves only those that
  // ShowUIByTab causes.
  ScriptSingleton::ResetMisses();
  engine::log::Capture log;
  RankUI::ShowUIByTab(pb::eRT_PetDex);
  Steps();
  RankUI* ui = RankUI::Instance();
  ASSERT_NE(ui, nullptr);
  EXPECT_TRUE(ui->IsVisible());
  EXPECT_EQ(ui->GetRankType(), pb::eRT_PetDex);
  // A build without the script window is no fault of the scripts: nothing warns of it.
  EXPECT_EQ(ScriptSingleton::LoggedMisses(), 0u);
  EXPECT_FALSE(log.Contains("RankNewUI is not loaded")) << log.Lines().size();
}

// Place 0 is the case where a guild member's row differs from the other kinds: RefreshConsortia
// prints the number, whereas PlaceText would give "----".
TEST_F(RankScriptTest, AGuildMemberWhoseGuildHasPlaceZeroSeesZeroAndTheValue) {
  LoadSigned({{"hot_app", BuiltInApp("guild")}, {"guild", kJoinedGuild}});
  // Must be added before the window opens, because the first tab selection already reads the
  // module.
  RankMgr::Instance().AddModule(std::make_unique<OwnGuild>());
  RankUI::ShowUIByTab(pb::eRT_Consortia);
  Steps();
  RankUI* ui = RankUI::Instance();
  ASSERT_NE(ui, nullptr);
  RankBottomContainer* row = ui->GetBottomContainer();
  EXPECT_EQ(row->GetRankLabel()->text(), "0");
  EXPECT_EQ(row->GetValueLabel()->text(), "730");
  // The value body and the info block are both on only for a member, and the "not joined" label is
  // off, so these checks cover the joined branch as a whole.
  EXPECT_TRUE(row->GetPrestigeObj()->activeInHierarchy());
  EXPECT_TRUE(row->GetConsortiaInfoObj()->activeInHierarchy());
  EXPECT_FALSE(row->GetNotJoinConsortiaLabel()->gameObject()->activeInHierarchy());
  EXPECT_EQ(row->GetConsortiaName()->text(), "Ember Orchard");
}

}  // namespace
