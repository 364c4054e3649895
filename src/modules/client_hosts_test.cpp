// The hosts and hooks the modules layer installs, against the real managers they stand for.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "boot/data/game_data_center.h"
#include "core/services/local_save.h"
#include "core/services/local_save_def.h"
#include "engine/core/instance_registry.h"
#include "item/manager/item_mgr.h"
#include "login/login_host.h"
#include "login/login_mgr.h"
#include "modules/client_ports.h"
#include "modules/waiting_seams.h"
#include "net/manager/net_mgr.h"
#include "world/objects/scene_object_factory.h"
#include "world/player/player_mgr.h"
#include "net/protocol_tools.h"
#include "proto/item.pb.h"
#include "proto/player.pb.h"
#include "sdk/logic/tirq_sdk_logic_host.h"
#include "ui/dialog/ui_dialog_hooks.h"

namespace {

using TirqSDKFrameWork::TirqSDKLogicHost;

void Push(MsgTypes type, const google::protobuf::Message& msg) {
  std::int32_t len = 0;
  auto frame = ProtocolTools::ToByteArray(type, msg, len);
  ASSERT_TRUE(frame);
  NetMgr::Instance().OnReceiveBytes(*frame);
}

pb::PlayerSelfInfoSync Self(std::uint64_t dbid, const char* name) {
  pb::PlayerSelfInfoSync self;
  self.set_id(1);
  self.set_dbid(dbid);
  self.set_name(name);
  self.set_roletype(2);
  self.mutable_avatarinfo();
  self.set_headimage(4);
  self.set_sceneid(101);
  self.set_x(0);
  self.set_y(0);
  self.set_z(0);
  self.set_speed(5);
  return self;
}

void Level(std::uint32_t level) {
  pb::PlayerBaseInfoSync base;
  base.set_level(level);
  base.set_exp(0);
  Push(MSG_PLAYER_BASE_INFO_SYNC, base);
}

class ClientHostsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    GameDataCenter::Instance().Init();
    LoginMgr::Instance().Init();
    PlayerMgr::Instance().Init();
    InstallClientPorts();
    TirqSDKLogicHost::Instance().OnPlayerLevChangeAction.Add([this](std::uint32_t lv) { levels.push_back(lv); });
  }
  void TearDown() override { engine::InstanceRegistry::ResetAll(); }

  std::vector<std::uint32_t> levels;
};

// The base info says where the role stands and feeds the game data centre; the SDK side hears
// only the level-change push.
TEST_F(ClientHostsTest, TheLevelChangeIsRaisedForTheLevelChangePushNotForTheBaseInfo) {
  Push(MSG_PLAYER_SELFINFO_SYNC, Self(7, "Wanderer"));
  Level(3);
  Level(3);
  EXPECT_EQ(levels, std::vector<std::uint32_t>{});
  Level(4);
  pb::MsgPlayerChangeLvSync change;
  change.set_fromlv(4);
  change.set_tolv(6);
  change.set_frompower(0);
  change.set_topower(0);
  Push(MSG_PLAYER_CHANGE_LV_SYNC, change);
  EXPECT_EQ(levels, (std::vector<std::uint32_t>{6}));
  const AccountDataInfo& role = GameDataCenter::Instance().gameInfo();
  EXPECT_EQ(role.roleId, 7u);
  EXPECT_EQ(role.roleName, "Wanderer");
  EXPECT_EQ(role.roleLevel, 6u);
  EXPECT_EQ(role.roleType, 2);
}

// Another role after a logout starts its level afresh: its first level is no change.
TEST_F(ClientHostsTest, AnotherRolesFirstLevelIsNoChange) {
  Push(MSG_PLAYER_SELFINFO_SYNC, Self(7, "Wanderer"));
  Level(9);
  Push(MSG_PLAYER_SELFINFO_SYNC, Self(8, "Drifter"));
  Level(2);
  EXPECT_EQ(levels, std::vector<std::uint32_t>{});
}

// The loading screen waits for the player object itself: the self-info alone does not stand for
// it (the object comes once the main stage is up), and the installed maker builds the real one.
TEST_F(ClientHostsTest, TheLoadingScreenWaitsForTheRealPlayerObjectNotTheSelfInfo) {
  const UIDialogHooks& hooks = UIDialogHooks::Instance();
  EXPECT_FALSE(hooks.HasPlayerObject());
  Push(MSG_PLAYER_SELFINFO_SYNC, Self(7, "Wanderer"));
  EXPECT_FALSE(hooks.HasPlayerObject());
  EXPECT_TRUE(SceneObjectFactory::Instance().player);
  LoginMgr::Instance().OnDisConnecAction.Invoke();
  EXPECT_FALSE(hooks.HasPlayerObject());
}

// The tips' use buttons ask the bag whether the item is held.
TEST_F(ClientHostsTest, TheDialogsAskTheBagWhetherAnItemIsHeld) {
  ItemMgr::Instance().Init();
  const UIDialogHooks& hooks = UIDialogHooks::Instance();
  EXPECT_FALSE(hooks.IsItemContain(70101));
  pb::MsgItemSync sync;
  pb::MsgItemInfo* info = sync.add_iteminfo();
  info->set_guid("g");
  info->set_itemid(70101);
  info->set_overlap(2);
  Push(MSG_ITEM_SYNC, sync);
  EXPECT_TRUE(hooks.IsItemContain(70101));
  ItemMgr::Instance().Release();
}

// The SDK side's envelopes read the logged-in account: none before the login server named it.
TEST_F(ClientHostsTest, TheSdkAccountRecordComesFromTheLoginAndTheRoleSnapshot) {
  auto& host = TirqSDKLogicHost::Instance().Host();
  ASSERT_TRUE(TirqSDKLogicHost::Instance().IsInstalled());
  EXPECT_EQ(host.GetAccountInfo(), nullptr);
  EXPECT_NE(host.GetClientInfo(), nullptr);
  LocalSave::SetString(LocalSaveDef::LOGIN_ACCOUNTID, "12345");
  LocalSave::SetString(LocalSaveDef::LOGIN_SERVERNAME, "Local 1");
  Push(MSG_PLAYER_SELFINFO_SYNC, Self(7, "Wanderer"));
  Level(5);
  const TirqSDKFrameWork::TirqSDKAccountInfo* account = host.GetAccountInfo();
  ASSERT_NE(account, nullptr);
  EXPECT_EQ(account->accountId, 12345u);
  EXPECT_EQ(account->roleId, 7u);
  EXPECT_EQ(account->roleName, "Wanderer");
  EXPECT_EQ(account->roleLevel, 5u);
  EXPECT_EQ(account->serverName, "Local 1");
}

// A logout forgets what a restarted game would log in with unasked.
TEST_F(ClientHostsTest, LogoutDropsTheChannelAccountARestartWouldReuse) {
  ASSERT_TRUE(LoginHost::Instance().IsInstalled());
  LocalSave::SetString(LocalSaveDef::SDK_ACCOUNT_ID, "uid-1");
  LocalSave::SetString(LocalSaveDef::SDK_SESSION_ID, "s-1");
  LoginMgr::Instance().Logout();
  EXPECT_FALSE(LocalSave::HasKey(LocalSaveDef::SDK_ACCOUNT_ID));
  EXPECT_FALSE(LocalSave::HasKey(LocalSaveDef::SDK_SESSION_ID));
}

// The audit names a seam that fell back to its default off the list, and a listed seam that got
// filled; the assembled client's own run is the end-to-end test's.
TEST_F(ClientHostsTest, TheSeamAuditNamesAnUnlistedDefaultAndAFilledListedSeam) {
  const auto has = [](const std::string& fault) {
    const std::vector<std::string> faults = SeamAuditFaults();
    return std::find(faults.begin(), faults.end(), fault) != faults.end();
  };
  const std::string quit = "UIDialogHooks.quitApplication is on its default and not on the waiting list";
  EXPECT_FALSE(has(quit));
  UIDialogHooks::Instance().quitApplication = nullptr;
  EXPECT_TRUE(has(quit));
  UIDialogHooks::Instance().gymPassedTime = [] { return 0u; };
  EXPECT_TRUE(has("UIDialogHooks.gymPassedTime is filled but still on the waiting list"));
}

}  // namespace
