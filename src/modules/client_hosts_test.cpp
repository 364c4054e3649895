// The hosts and hooks the modules layer installs, against the real managers they stand for.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "boot/data/game_data_center.h"
#include "core/services/local_save.h"
#include "core/services/local_save_def.h"
#include "engine/core/instance_registry.h"
#include "item/manager/item_mgr.h"
#include "login/login_host.h"
#include "login/login_mgr.h"
#include "mainui/hud/icons/main_icon_ports.h"
#include "modules/client_ports.h"
#include "modules/waiting_seams.h"
#include "net/manager/net_mgr.h"
#include "net/web/web_req_services.h"
#include "world/objects/scene_object_factory.h"
#include "world/player/player_mgr.h"
#include "net/protocol_tools.h"
#include "proto/item.pb.h"
#include "proto/player.pb.h"
#include "sdk/logic/tirq_sdk_logic_host.h"
#include "ui/dialog/ui_dialog_hooks.h"
#include "engine/render/blur_optimized.h"
#include "engine/core/world.h"
#include "engine/script/script_domain.h"
#include "hotfix/adaptor/component_il_adaptor.h"
#include "modules/client_hooks.h"
#include "modules/client_pet_ports.h"
#include "assets/path/resource_path.h"
#include "login/debug/game_debug_mgr.h"
#include "pet/ui/pet_screen_ports.h"
#include "ui/ui_framework_hooks.h"
#include "world/ui/scene_helper_mgr.h"
#include "pet/ui/common/common_pet_info_hosts.h"
#include "proto/chat.pb.h"
#include "proto/pet.pb.h"
#include "social/chat/manager/chat_mgr.h"
#include "ui/common/i_chat_ui_module.h"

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

// Screens that blur the world switch the blur effect of the camera the main stage holds; there is
// none to blur before the main stage.
TEST_F(ClientHostsTest, TheScreenBlurSwitchesTheMainCamerasBlurEffect) {
  const UIFrameworkHooks& hooks = UIFrameworkHooks::Instance();
  ASSERT_TRUE(hooks.getMainCamera && hooks.setCameraBlur);
  EXPECT_EQ(hooks.getMainCamera(), SceneHelperMgr::Instance().GetMainCamera());
  EXPECT_EQ(hooks.getMainCamera(), nullptr);
  engine::GameObject* camera = engine::GameObject::Create("Main Camera");
  auto* blur = camera->AddComponent<engine::BlurOptimized>();
  blur->SetEnabled(false);
  hooks.setCameraBlur(camera, true);
  EXPECT_TRUE(blur->enabled());
  hooks.setCameraBlur(camera, false);
  EXPECT_FALSE(blur->enabled());
  hooks.setCameraBlur(nullptr, true);
  engine::Destroy(camera);
}

// The pet screen's skill slots take their drag component from the hot-loaded scripts by name;
// without the class (or without scripts) the slot goes without.
TEST_F(ClientHostsTest, AScriptComponentIsAttachedByItsTypeName) {
  namespace es = engine::script;
  es::ScriptDomain domain;
  domain.LoadAssembly(es::BuildAssembly({{"drag", R"(
    local D = hot.class("Hot.PetSkillDragDropItem", { static = { NativeBase = "Behaviour", woke = 0 } })
    function D:Awake() D.woke = D.woke + 1 end
  )"}}), "drag");
  ComponentILAdaptor redirections(domain);
  engine::GameObject* slot = engine::GameObject::Create("Slot1");
  EXPECT_TRUE(AttachScriptComponent(&domain, slot, "PetSkillDragDropItem"));
  ASSERT_NE(slot->GetComponent<ComponentILAdaptor::Adaptor>(), nullptr);
  EXPECT_EQ(es::FromValue<std::int64_t>(domain.GetStaticField("Hot.PetSkillDragDropItem", "woke")), 1);
  EXPECT_FALSE(AttachScriptComponent(&domain, slot, "NoSuchItem"));
  EXPECT_FALSE(AttachScriptComponent(nullptr, slot, "PetSkillDragDropItem"));
  EXPECT_EQ(slot->GetComponents<ComponentILAdaptor::Adaptor>().size(), 1u);
  // The installed port asks the running script application, which has not loaded here.
  const auto& port = PetScreenPorts::Instance().addScriptComponent;
  ASSERT_TRUE(port);
  port(slot, "PetSkillDragDropItem");
  EXPECT_EQ(slot->GetComponents<ComponentILAdaptor::Adaptor>().size(), 1u);
  engine::Destroy(slot);
}

// The developer tools' cache button empties the downloaded bundles' folder, files only.
TEST_F(ClientHostsTest, ClearingTheBundleCacheRemovesTheDownloadedFiles) {
  namespace fs = std::filesystem;
  const fs::path root = fs::temp_directory_path() / ("bundle_cache_" + std::to_string(::getpid()));
  fs::remove_all(root);
  ResourcesPath::SetDeviceFolders({(root / "data").string(), (root / "package").string(), (root / "persist").string(),
                                   (root / "cache").string()});
  const fs::path folder = ResourcePath::GetPersistDataFilePath();
  fs::create_directories(folder / "keep");
  for (const char* name : {"a1b2", "c3d4"}) std::ofstream(folder / name) << "bundle";
  const auto& clear = DebugHooks::Instance().clearBundleCache;
  ASSERT_TRUE(clear);
  clear();
  EXPECT_FALSE(fs::exists(folder / "a1b2"));
  EXPECT_FALSE(fs::exists(folder / "c3d4"));
  EXPECT_TRUE(fs::is_directory(folder / "keep"));
  EXPECT_EQ(ClearDownloadedBundles(), 0);
  fs::remove_all(root);
  ResourcesPath::SetDeviceFolders({});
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
  struct VestSource : IWebRoleSource {
    std::string GetRoleName() const override { return "vest"; }
    std::int32_t GetLevel() const override { return 1; }
    std::uint32_t GetHeadImage() const override { return 1; }
    std::uint64_t GetDBID() const override { return 1; }
  };
  static const VestSource vest;
  WebReqServices::Instance().SetVestPlayerSource(&vest);
  EXPECT_TRUE(has("WebReqServices.vestPlayerSource is filled but still on the waiting list"));
  WebReqServices::Instance().SetVestPlayerSource(nullptr);
}

}  // namespace

namespace {

TEST_F(ClientHostsTest, ThePetPanelsShareAndTheChatPanelsSendGoOutAsTalkRequests) {
  ChatMgr::Instance().Init();
  Push(MSG_PLAYER_SELFINFO_SYNC, Self(7, "Wren"));
  std::vector<MsgTypes> sent;
  NetMgr::Instance().OnSendMsgAction.Add([&sent](MsgTypes type) { sent.push_back(type); });
  pb::MsgPetInfo pet;
  pet.set_petobjid(55);
  CommonPetInfoHosts::Instance().sharePetInfo(pet);
  ChatModuleHosts::Instance().sendTalkMsg("hi", pb::eCCT_Whipser, 9);
  EXPECT_EQ(sent, (std::vector<MsgTypes>{MSG_TALK_SEND_MSG_REQ, MSG_TALK_SEND_MSG_REQ}));
  EXPECT_EQ(ChatModuleHosts::Instance().getBanTalkLeftTime(), 0u);
  pb::MsgTalkInfoSync ban;
  ban.set_worldtalkcnt(0);
  ban.set_bancantalktime(4'000'000'000u);
  Push(MSG_TALK_INFO_SYNC, ban);
  EXPECT_GT(ChatModuleHosts::Instance().getBanTalkLeftTime(), 0u);
  ChatMgr::Instance().Release();
}

}  // namespace
