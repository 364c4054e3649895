// The cross waiting handler's forwarding to the script object "Hot.CrossPvpLeagueMgr": both
// replies with their fight types and codes, a missing method as a no-op, and the shipped class's
// hints through the client.pvp natives.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "config/framework/config_utility.h"
#include "config/tables/text_config.h"
#include "hotfix/hotfix_test_support.h"
#include "pvp/cross/cross_pvp_league_handlers.h"
#include "pvp/cross/cross_pvp_league_mgr.h"
#include "pvp/cross/cross_pvp_league_script_host.h"
#include "tests/support/source_tree.h"
#include "ui/dialog/ui_dialog_hooks.h"

namespace {

// Each method appends its arguments to calls. That field is static, so Calls can read it by class
// name without holding the object. Instance is set last, once both methods exist.
const char* kRecordingMgr = R"lua(
local M = hot.class("Hot.CrossPvpLeagueMgr", { static = { Instance = hot.null, calls = "" } })
function M:OnSearchResAction(t, c) M.calls = M.calls .. "search " .. t .. " " .. c .. ";" end
function M:OnCancelResAction(t, c) M.calls = M.calls .. "cancel " .. t .. " " .. c .. ";" end
M.Instance = hot.new("Hot.CrossPvpLeagueMgr")
)lua";

// Leaves out OnCancelResAction on purpose, so a cancel reply finds no method to call.
const char* kSearchOnlyMgr = R"lua(
local M = hot.class("Hot.CrossPvpLeagueMgr", { static = { Instance = hot.null, calls = "" } })
function M:OnSearchResAction(t, c) M.calls = M.calls .. "search;" end
M.Instance = hot.new("Hot.CrossPvpLeagueMgr")
)lua";

// Drives the handler by invoking the manager's actions directly, without any server message.
class CrossScriptTest : public HotfixTest {
 protected:
  void SetUp() override {
    HotfixTest::SetUp();
    // Comes before a test's LoadSigned, so the natives are already subscribed when its scripts
    // load.
    CrossPvpLeagueScriptHost::Install();
    UIDialogHooks::Instance().showHint = [this](const std::string& s) { hints.push_back(s); };
    // The search text's key ends in the error code, here 4, while the cancel text's key carries no
    // code.
    ConfigUtility::FilleConfig<std::string, MessageConfig>(
        "n\nId\tMessage\nPvpLeagueMatchWaitingUI_Search_Error4\tno fights left\nPvpLeagueMatchWaitingUI_Cancel_Error\tstill searching\n",
        MessageConfigMgr::Instance().config, "Message");
    handler.Init();
  }
  void TearDown() override {
    // One test has already released the handler by this point, so Release has to bear a second
    // call.
    handler.Release();
    // The hook captures the fixture and must not outlive it.
    UIDialogHooks::Instance().showHint = nullptr;
    MessageConfigMgr::Instance().config.Clear();
    HotfixTest::TearDown();
  }
  static std::string Calls() {
    return engine::script::FromValue<std::string>(HotFixedILABMgr::Instance().AppDomain()->GetStaticField("Hot.CrossPvpLeagueMgr", "calls"));
  }

  CrossPvpLeagueWaitingHandler handler;
  CrossPvpLeagueMgr& mgr = CrossPvpLeagueMgr::Instance();
  std::vector<std::string> hints;
};

TEST_F(CrossScriptTest, BothRepliesReachTheScriptObjectWithTheirTypesAndCodes) {
  LoadSigned({{"hot_app", BuiltInApp("cross")}, {"cross", kRecordingMgr}});
  mgr.OnSearchResAction.Invoke(1, 0);
  mgr.OnSearchResAction.Invoke(3, 4);
  mgr.OnCancelResAction.Invoke(1, 2);
  EXPECT_EQ(Calls(), "search 1 0;search 3 4;cancel 1 2;");
  // The arguments kept are those of the last call, the cancel with fight type 1 and code 2.
  ASSERT_EQ(handler.GetArgs().size(), 2u);
  EXPECT_EQ(engine::script::FromValue<std::uint32_t>(handler.GetArgs()[0]), 1u);
  EXPECT_EQ(engine::script::FromValue<std::uint32_t>(handler.GetArgs()[1]), 2u);
  // Released, the handler hears nothing more.
  handler.Release();
  mgr.OnSearchResAction.Invoke(1, 5);
  EXPECT_EQ(Calls(), "search 1 0;search 3 4;cancel 1 2;");
}

TEST_F(CrossScriptTest, AMissingMethodOrObjectIsANoOp) {
  LoadSigned({{"hot_app", BuiltInApp("cross")}, {"cross", kSearchOnlyMgr}});
  // The cancel goes first, so the search recorded after it shows that a missing method does not
  // stop later forwarding.
  mgr.OnCancelResAction.Invoke(1, 0);
  mgr.OnSearchResAction.Invoke(1, 0);
  EXPECT_EQ(Calls(), "search;");
  EXPECT_TRUE(hints.empty());
}

TEST_F(CrossScriptTest, TheShippedClassHintsARefusedSearchAndARefusedCancel) {
  // Reads the script from the source tree, so the test covers the file itself and not a copy
  // written here.
  const std::string shipped = testsupport::ReadText(testsupport::SourceDir() / "content/scripts/cross/cross_pvp_league_mgr.lua");
  LoadSigned({{"hot_app", BuiltInApp("cross")}, {"cross/cross_pvp_league_mgr", shipped}});
  // Code 4 selects the message whose key ends in Error4.
  mgr.OnSearchResAction.Invoke(1, 4);
  mgr.OnCancelResAction.Invoke(1, 1);
  EXPECT_EQ(hints, (std::vector<std::string>{"no fights left", "still searching"}));
}

}  // namespace
