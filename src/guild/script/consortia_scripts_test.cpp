/*
 * Tests the native accessors over the guild's script code in two ways. The HotfixTest cases load a
 * small fake script, or none, and check the empty answers and the count of logged misses. The
 * GuildScriptTest cases pack and load the shipped scripts, then feed encoded server messages
 * through the network manager and read the result from the accessors, the labels, the buttons'
 * visibility and the recorded hints. The fixture's SetUp must register its natives before the
 * load, because they are added when the script domain is made.
 */
#include "guild/script/consortia_scripts.h"

#include <gtest/gtest.h>

#include <memory>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "assets/path/asset_bundles_utility.h"
#include "config/framework/config_utility.h"
#include "config/tables/consortia_duty_config.h"
#include "config/tables/pet_config.h"
#include "config/tables/text_config.h"
#include "core/services/co_delegator.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/time/frame_driver.h"
#include "engine/ui/ui_button.h"
#include "engine/ui/ui_controls.h"
#include "engine/ui/ui_widget.h"
#include "guild/script/consortia_host.h"
#include "guild/script/script_singleton.h"
#include "hotfix/adaptor/cross_binding_adaptor.h"
#include "hotfix/adaptor/feature_interfaces/i_pet_extra_attr_system_event.h"
#include "hotfix/hotfix_test_support.h"
#include "net/manager/net_mgr.h"
#include "net/protocol_tools.h"
#include "proto/detective.pb.h"
#include "proto/forest.pb.h"
#include "proto/guild.pb.h"
#include "proto/guild_economy.pb.h"
#include "proto/guild_pve.pb.h"
#include "proto/guild_pvp.pb.h"
#include "proto/msg_types.h"
#include "proto/night_pvp.pb.h"
#include "proto/pet.pb.h"
#include "proto/quest.pb.h"
#include "proto/value.pb.h"
#include "tests/support/source_tree.h"
#include "ui/dialog/redpoint_mgr.h"
#include "ui/dialog/ui_dialog_hooks.h"
#include "ui/ui_mgr.h"

namespace {

// A guild script that answers some names wrongly and lacks others.
const char* kFakeGuild = R"lua(
local M = hot.class("Hot.ConsortiaMgr", { static = { inst = hot.null, asked = 0 } })
function M.get_Instance()
  M.asked = M.asked + 1
  if M.inst == nil then M.inst = hot.new("Hot.ConsortiaMgr") end
  return M.inst
end
function M:IsJoinedConsortia() return "yes" end
function M:GetConsortiaLv() return 3 end
function M:GetConsortiaName() return hot.null end
local G = hot.class("Hot.ConsortiaGymModule", { static = { Instance = hot.null } })
function G:GetPlayerRankIndex() return 7 end
function G:GetPlayerRankPoint() error("broken") end
G.Instance = hot.new("Hot.ConsortiaGymModule")
local Row = hot.class("Hot.BossRow", { fields = { CombatRound = 12 } })
local B = hot.class("Hot.ConsortiaBossConfigMgr", { static = { Instance = hot.null } })
function B:GetConfig(id) if id == 1 then return hot.new("Hot.BossRow") end return hot.null end
B.Instance = hot.new("Hot.ConsortiaBossConfigMgr")
local Mm = hot.class("Hot.ConsortiaMemberModule", { static = { Instance = hot.null } })
function Mm:GetMember(id) return hot.record("pb.MsgConsortiaPlayerBaseSync") end
Mm.Instance = hot.new("Hot.ConsortiaMemberModule")
)lua";

TEST_F(HotfixTest, AccessorsGiveTheEmptyValueForWhatIsMissingAndLogEachNameOnce) {
  // The miss count is shared state and is compared with an absolute number below, so it starts
  // from zero here.
  ScriptSingleton::ResetMisses();
  LoadSigned({{"hot_app", BuiltInApp("fake")}, {"guild", kFakeGuild}});
  ConsortiaMgrScript& mgr = ConsortiaMgrScript::Instance();
  // The second round asks the same questions again. The answers must stay the same and the count
  // must stay at seven, which shows that a miss is logged on the first question only.
  for (int round = 0; round < 2; ++round) {
    SCOPED_TRACE(round);
    EXPECT_FALSE(mgr.IsJoinedConsortia());                         // a text where a flag belongs
    EXPECT_EQ(mgr.GetConsortiaLv(), 3);
    EXPECT_EQ(mgr.GetConsortiaName(), "");                         // null text
    EXPECT_FALSE(mgr.GetConsortiaBaseInfo().has_value());          // no such method
    EXPECT_EQ(ConsortiaGymModuleScript::Instance().GetPlayerRankIndex(), 7u);
    // The method exists but raises an error. The answer is 0, yet it adds nothing to the miss
    // count, and neither do the null name above or the absent boss row below.
    EXPECT_EQ(ConsortiaGymModuleScript::Instance().GetPlayerRankPoint(), 0u);  // the script fails
    EXPECT_EQ(LendaryComeMgrScript::Instance().GetPlayerDamage(), 0u);         // no such type
    // The fake manager has a row for id 1 alone, whose CombatRound is 12. For id 2 it returns
    // null, which becomes none and not 0.
    EXPECT_EQ(ConsortiaBossConfigMgrScript::Instance().GetCombatRound(1), 12);
    EXPECT_FALSE(ConsortiaBossConfigMgrScript::Instance().GetCombatRound(2).has_value());
    EXPECT_FALSE(ConsortiaMemberModuleScript::Instance().GetMember(5).has_value());  // a record of another type
    EXPECT_FALSE(ConsortiaCommonModuleScript::Instance().IsJoinConsortia());
    EXPECT_FALSE(ConsortiaToolScript::EnterConsorita());
    EXPECT_FALSE(FixManagerScript::Instance().OpenUIByFunctionTokenType(57));
    // Wrong type, missing method, missing LendaryComeMgr, wrong record, missing common module,
    // tool and fix manager: one line each, however often asked.
    EXPECT_EQ(ScriptSingleton::LoggedMisses(), 7u);
  }
  // The handle was taken once.
  EXPECT_EQ(es::FromValue<std::int64_t>(HotFixedILABMgr::Instance().AppDomain()->GetStaticField("Hot.ConsortiaMgr", "asked")), 1);
}

// Loads an application script and no guild script, so every type is missing. The values checked
// are those of a player without a guild, and asking for a screen answers false.
TEST_F(HotfixTest, WithoutAnyScriptEveryAccessorAnswersTheEmptyAccount) {
  ScriptSingleton::ResetMisses();
  LoadSigned({{"hot_app", BuiltInApp("bare")}});
  EXPECT_FALSE(ConsortiaMgrScript::Instance().IsJoinedConsortia());
  EXPECT_EQ(ConsortiaMgrScript::Instance().GetConsortiaLv(), 0);
  EXPECT_EQ(ConsortiaMgrScript::Instance().GetConsortiaName(), "");
  EXPECT_EQ(ConsortiaGymModuleScript::Instance().GetPlayerRankIndex(), 0u);
  EXPECT_TRUE(ConsortiaQuestModuleScript::Instance().GetQuestInfo(3).IsNil());
  EXPECT_EQ(ConsortiaToolScript::GetDutyString(1), "");
  EXPECT_FALSE(ConsortiaScreensScript::Instance().ShowDetective());
}

// The shipped guild script on the script host, fed the server's pushes.
class GuildScriptTest : public HotfixTest {
 protected:
  // Builds the client around the shipped scripts. The order matters: the UI manager and the tables
  // come first, then the handlers that add natives to a new domain, and the script load comes
  // last, since a handler added after the domain is made would miss it.
  void SetUp() override {
    HotfixTest::SetUp();
    // Assets are read from the source tree's content folder, so the screens and atlases under test
    // are the shipped ones.
    AssetBundles::AssetBundleManager::SetSimulateAssetBundleFolder(testsupport::SourceDir().string() + "/content");
    engine::GameObject::Create("CoDelegator")->AddComponent<CoDelegator>();
    engine::GameObject::Create("UI Root");
    UIMgr& ui = UIMgr::Instance();
    ui.Init();
    ui.SetInited();
    // The UI manager does its work once per frame step, which is why the tests call Frames after
    // they open a screen.
    engine::FrameDriver::Instance().update.Add([] { UIMgr::Instance().Run(); });
    // Hints are collected instead of shown, so a test can compare the whole list and notice an
    // extra hint as well as a missing one.
    UIDialogHooks::Instance().showHint = [this](const std::string& s) { hints.push_back(s); };
    // The office table is the shipped one, because the tests check which office sees which button.
    ConfigUtility::FilleConfig<uint32_t, ConsortiaDutyConfig>(
        testsupport::ReadText(testsupport::SourcePath("content/tables/ConsortiaDuty.txt")), ConsortiaDutyConfigMgr::Instance().config,
        "ConsortiaDuty");
    // Messages are a short table written here, so the expected texts do not depend on the shipped
    // wording. The rows after the header line hold an id and a text, split by a tab.
    ConfigUtility::FilleConfig<std::string, MessageConfig>("n\nId\tMessage\nConsortia_Duty_1\tChairman\nConsortia_Duty_3\tElder\n"
                                                          "Consortia_Duty_4\tMember\nConsortia_Error_10\tNo right\n"
                                                          "Consortia_Error_7\tNo such guild\nConsortia_List\tGuilds\n"
                                                          "Consortia_Recommend\tRecommended\nConsortia_SearchResult\tFound\n"
                                                          "ChatUI_ConsortiaLimit\tJoin a guild first\n"
                                                          "ConsortiaBoss_Tries\tBattles left today\n"
                                                          "ConsortiaBoss_Error_4\tNo battles left today\n"
                                                          "ConsortiaPvp_Season\tSeason points\nConsortiaPvp_GuildPlace\tguild place\n"
                                                          "ConsortiaPvp_OwnPlace\town place\nConsortiaPvp_LastMatch\tLast match won\n"
                                                          "ConsortiaPvp_BoxRefused\tNot taken\nConsortiaPvp_NoGymBox\tNo gym box\n",
                                                          MessageConfigMgr::Instance().config, "Message");
    NetMgr::Instance().Init();
    // Install only hooks the creation of a domain; the guild natives appear when the load at the
    // end of SetUp makes one.
    ConsortiaHost::Install();
    HotFixedILABMgr::Instance().InstallAdaptors();
    // The client's map of function screens, as the assembled client offers it to the script.
    HotFixedILABMgr::Instance().onAppDomainCreateAction.Add([this](es::ScriptDomain& d) {
      // Stands in for the client's screen map and records the number it is given, which is what
      // the fix manager test compares.
      d.RegisterNative("guild", "OpenFunctionScreen", [this](std::span<const es::Value> args) -> es::Value {
        opened.push_back(es::FromValue<std::int32_t>(args[0]));
        return es::Value();
      });
      // The field modes' manager requests, as the assembled client offers them: two gyms.
      const auto call = [this, &d](const char* name, std::function<es::Value(std::span<const es::Value>)> answer) {
        d.RegisterNative("modes", name, [this, name, answer](std::span<const es::Value> args) -> es::Value {
          std::string line = name;
          for (const es::Value& a : args) {
            const bool* flag = a.get_if<bool>();
            line += flag != nullptr ? (*flag ? " item" : " -") : " " + std::to_string(es::FromValue<std::int64_t>(a));
          }
          modeCalls.push_back(line);
          return answer(args);
        });
      };
      // Two gyms have a title and any other id gives nil. The nil for id 3 is what tells the gym
      // screen that the list has ended.
      call("GymTitle", [](std::span<const es::Value> a) {
        const auto id = es::FromValue<std::uint32_t>(a[0]);
        return id == 1 ? es::Value("Slate Gym") : id == 2 ? es::Value("Reef Gym") : es::Value();
      });
      for (const char* name : {"GymEnter", "GymQuit", "GoldZoneEnter", "GoldZoneExit"}) call(name, [](auto) { return es::Value(); });
      // Both place questions read the one flag inField at the moment they are asked, so a test
      // moves the player by setting it.
      call("IsInGym", [this](auto) { return es::Value(inField); });
      call("IsInGoldZone", [this](auto) { return es::Value(inField); });
    });
    // The content scripts are packed and enciphered into the package folder under the names the
    // loader uses, so the tests go through the same unpacking as a real start.
    Write(root / "package" / std::string(HotFixNames::SCRIPT_FOLDER) / std::string(HotFixNames::ASSEMBLY_FILE),
          ScriptAssemblyPacker::Encipher(ScriptAssemblyPacker::PackFolder(testsupport::SourceDir().string() + "/content/scripts")));
    // Reports a finished version check without an error, which sets off the script load.
    // Everything that waits for a new domain has to be registered by this point.
    HotFixedILABMgr::Instance().OnCheckLoginVersionAction(LoginVersionError::None, "");
  }
  void TearDown() override {
    // The simulated folder is a static setting that would carry over into later tests, so it is
    // taken back before the base class cleans up.
    AssetBundles::AssetBundleManager::SetSimulateAssetBundleFolder(std::nullopt);
    HotfixTest::TearDown();
  }
  // Encodes the record, wraps it in a frame and hands over the bytes as if they had come from the
  // server, so decoding and dispatch are tested too. The tests read the result straight after the
  // call, without stepping a frame.
  template <class T>
  static void Receive(MsgTypes type, const T& record) {
    NetMgr::Instance().OnReceiveBytes(ProtocolTools::MakeFrame(type, ProtocolTools::Encode(record)));
  }
  // Every member made here has level 12, which is the Lv.12 in the expected member lines.
  static pb::MsgConsortiaMemberItemInfo Member(std::uint64_t id, const std::string& name, std::uint32_t duty, std::uint32_t joined) {
    pb::MsgConsortiaMemberItemInfo m;
    m.set_playerid(id);
    m.set_name(name);
    m.set_duty(duty);
    m.set_playerlv(12);
    m.set_jointime(joined);
    return m;
  }
  // Joins guild 5 "[b]Oak[/b]" with the given office: standing, base information and two members.
  void Join(std::uint32_t duty) {
    // The standing says which guild and which office the player has; the guild's record and its
    // member list follow as pushes of their own. A second Join with another office works as a
    // change of office.
    pb::MsgConsortiaPlayerBaseSync standing;
    standing.set_consortiaid(5);
    standing.set_duty(duty);
    Receive(MSG_CONSORTIAPLAYER_BASE_SYNC, standing);
    pb::MsgConsortiaBaseInfoSync base;
    base.mutable_baseinfo()->set_consortiaid(5);
    // The name carries markup on purpose: the tests check that the label shows the brackets as
    // they are.
    base.mutable_baseinfo()->set_name("[b]Oak[/b]");
    base.mutable_baseinfo()->set_consortialv(1);
    Receive(MSG_CONSORTIA_BASEINFO_SYNC, base);
    // Bert with office 4 is sent before Anna. With Anna as chairman the expected order is Anna,
    // then Bert, so the list must have been sorted by office and not kept as it came.
    pb::MsgConsortiaMemberListSync list;
    *list.add_memberlist() = Member(20, "Bert", 4, 200);
    *list.add_memberlist() = Member(10, "Anna", duty, 100);
    Receive(MSG_CONSORTIA_MEMBER_LIST_SYNC, list);
  }
  // Reduces the member list to pairs of player id and office, in the order the script gives, so
  // one comparison checks the members, their offices and their order.
  static std::vector<std::pair<std::uint64_t, std::uint32_t>> Offices() {
    std::vector<std::pair<std::uint64_t, std::uint32_t>> out;
    // The list is held in a local because memberlist() returns a reference into it; looping over a
    // member of a temporary would leave that reference dangling.
    const pb::MsgConsortiaMemberListSync list = ConsortiaMemberModuleScript::Instance().GetMemberList();
    for (const auto& m : list.memberlist()) out.emplace_back(m.playerid(), m.duty());
    return out;
  }
  // Steps the frame driver n times by a tenth of a second, so Frames(5) lets half a second of game
  // time pass.
  void Frames(int n) {
    for (int i = 0; i < n; ++i) engine::FrameDriver::Instance().Step(0.1f);
  }
  // Looks up a control of the ConsortiaUI screen by its path below the root. Null comes back when
  // the screen, its root or the path is missing. Hidden controls are found too, and several tests
  // press them.
  engine::GameObject* Find(const std::string& path) {
    BaseUI* ui = UIMgr::Instance().GetUI("ConsortiaUI");
    engine::GameObject* root = ui != nullptr ? ui->GetParentGO() : nullptr;
    engine::Transform* t = root != nullptr ? root->transform()->Find(path) : nullptr;
    return t != nullptr ? t->gameObject() : nullptr;
  }
  // Asks for the state in the hierarchy, so a control with its own switch on still counts as
  // hidden under a hidden panel. A path that does not exist counts as not shown.
  bool Shown(const std::string& path) {
    engine::GameObject* go = Find(path);
    return go != nullptr && go->activeInHierarchy();
  }

  // Texts passed to the hint hook, in order.
  std::vector<std::string> hints;
  // Function numbers that the script handed to the client's screen map.
  std::vector<std::int32_t> opened;
  // One line for each call of a modes native, in the form built in SetUp.
  std::vector<std::string> modeCalls;
  // Whether the player is inside a gym or the gold zone, as both place natives answer it.
  bool inField = false;
};

// Badges 3 and 6 have pictures of their own. The numbers 0, 7 and -2 lie outside the range on
// either side and fall back to the first picture.
TEST_F(GuildScriptTest, ABadgeShowsItsPictureOfTheGuildIconAtlasAndAnUnknownOneTheFirst) {
  engine::GameObject* go = engine::GameObject::Create("Badge");
  auto* sprite = go->AddComponent<engine::UISprite>();
  const std::pair<std::int32_t, std::string> cases[] = {{3, "ConsortiaBadge_3"}, {6, "ConsortiaBadge_6"}, {0, "ConsortiaBadge_1"},
                                                        {7, "ConsortiaBadge_1"}, {-2, "ConsortiaBadge_1"}};
  for (const auto& [badge, picture] : cases) {
    SCOPED_TRACE(badge);
    // Three cases expect the same picture, so the name is cleared before each call; otherwise the
    // value left by the case before could pass for a result.
    sprite->spriteName.clear();
    EXPECT_TRUE(ConsortiaToolScript::SetDadgeIcon(sprite, badge));
    EXPECT_EQ(sprite->spriteName, picture);
    EXPECT_TRUE(sprite->atlasName.starts_with("Consortia2Atlas")) << sprite->atlasName;
    EXPECT_TRUE(sprite->isValid());
  }
  // A row without its sprite is left alone.
  EXPECT_TRUE(ConsortiaToolScript::SetDadgeIcon(nullptr, 2));
}

// Ids 1 and 3 are the ends of the shipped rows and give 10 and 15 rounds. Ids 0 and 4 lie just
// outside and must give none instead of a default number.
TEST_F(GuildScriptTest, TheBossRowsGiveEachBossItsRoundsAndNoRowForAnotherId) {
  ConsortiaBossConfigMgrScript& bosses = ConsortiaBossConfigMgrScript::Instance();
  EXPECT_EQ(bosses.GetCombatRound(1), 10);
  EXPECT_EQ(bosses.GetCombatRound(3), 15);
  EXPECT_FALSE(bosses.GetCombatRound(0).has_value());
  EXPECT_FALSE(bosses.GetCombatRound(4).has_value());
}

TEST_F(GuildScriptTest, TheFixManagerHandsEveryFunctionToTheClientsScreenMap) {
  ScriptSingleton::ResetMisses();
  EXPECT_TRUE(FixManagerScript::Instance().OpenUIByFunctionTokenType(57));
  EXPECT_TRUE(FixManagerScript::Instance().OpenUIByFunctionTokenType(12));
  // Both numbers arrive unchanged and in order, so the script forwards what it gets and does not
  // choose among the functions itself.
  EXPECT_EQ(opened, (std::vector<std::int32_t>{57, 12}));
  EXPECT_EQ(ScriptSingleton::LoggedMisses(), 0u);
}

TEST_F(GuildScriptTest, StandingMembersAndOfficesFollowThePushes) {
  ConsortiaMgrScript& mgr = ConsortiaMgrScript::Instance();
  EXPECT_FALSE(mgr.IsJoinedConsortia());
  EXPECT_EQ(mgr.GetConsortiaLv(), 0);
  // Before this call the accessors give the answers of a player without a guild; the three pushes
  // alone have to change them.
  Join(1);
  EXPECT_TRUE(mgr.IsJoinedConsortia());
  EXPECT_TRUE(ConsortiaCommonModuleScript::Instance().IsJoinConsortia());
  EXPECT_EQ(mgr.GetConsortiaId(), 5u);
  EXPECT_EQ(mgr.GetConsortiaName(), "[b]Oak[/b]");
  EXPECT_EQ(mgr.GetConsortiaLv(), 1);
  EXPECT_EQ(mgr.GetDuty(), 1u);
  ASSERT_TRUE(mgr.GetConsortiaBaseInfo().has_value());
  EXPECT_EQ(Offices(), (std::vector<std::pair<std::uint64_t, std::uint32_t>>{{10, 1}, {20, 4}}));  // by office
  EXPECT_EQ(ConsortiaToolScript::GetDutyString(3), "Elder");

  // Anna raises Bert from office 4 to 3. No new member list is sent, so the script has to change
  // the kept member itself.
  pb::MsgConsortiaChangeAuthorizeSync change;
  change.set_handleplayerid(10);
  change.set_targetplayerid(20);
  change.set_srcduty(4);
  change.set_targetduty(3);
  Receive(MSG_CONSORTIA_CHANGE_AUTHORIZE_SYNC, change);
  ASSERT_TRUE(ConsortiaMemberModuleScript::Instance().GetMember(20).has_value());
  EXPECT_EQ(ConsortiaMemberModuleScript::Instance().GetMember(20)->duty(), 3u);
  pb::MsgConsortiaAddMemberSync added;
  *added.mutable_memberinfo() = Member(30, "Cleo", 4, 300);
  Receive(MSG_CONSORTIA_ADD_MEMBER_SYNC, added);
  // Bert is removed after Cleo was added. The offices that remain, 10 with 1 and 30 with 4, show
  // that each push touched only its own member.
  pb::MsgConsortiaDeleteMemberSync left;
  left.set_playerid(20);
  left.set_type(2);
  Receive(MSG_CONSORTIA_DELETE_MEMBER_SYNC, left);
  EXPECT_EQ(Offices(), (std::vector<std::pair<std::uint64_t, std::uint32_t>>{{10, 1}, {30, 4}}));

  // Out of the guild: no members, no guild.
  pb::MsgConsortiaPlayerBaseSync none;
  // Guild id 0 is how the server says that the player has no guild. The name and the members must
  // go with it, although no push names them.
  none.set_consortiaid(0);
  none.set_duty(0);
  Receive(MSG_CONSORTIAPLAYER_BASE_SYNC, none);
  EXPECT_FALSE(mgr.IsJoinedConsortia());
  EXPECT_EQ(mgr.GetConsortiaName(), "");
  EXPECT_TRUE(Offices().empty());

  // A lost connection forgets the standing.
  Join(4);
  // Invoking the action stands in for a real loss of the connection. The player has just joined
  // again, so the empty answers after it can only come from the script's own disconnect callback.
  NetMgr::Instance().OnDisconnectAction.Invoke();
  EXPECT_FALSE(mgr.IsJoinedConsortia());
  EXPECT_TRUE(Offices().empty());
}

TEST_F(GuildScriptTest, ThePanelsFollowTheStandingAndTheOffice) {
  // The screen opens while the player has no guild, so the create and join panels are expected and
  // the guild's own panel is not.
  ASSERT_TRUE(ConsortiaScreensScript::Instance().ShowConsortiaTab());
  Frames(5);
  ASSERT_NE(Find("CreatePanel"), nullptr);
  EXPECT_TRUE(Shown("CreatePanel"));
  EXPECT_TRUE(Shown("JoinPanel"));
  EXPECT_FALSE(Shown("GuildPanel"));

  // A member: no applications tab and no member actions.
  Join(4);
  EXPECT_FALSE(Shown("CreatePanel"));
  EXPECT_TRUE(Shown("GuildPanel/InfoPanel"));
  const auto* name = Find("GuildPanel/InfoPanel/NameLabel")->GetComponent<engine::UILabel>();
  EXPECT_EQ(name->text(), "[b]Oak[/b]");
  // With the encoding off the label draws the brackets as letters, which is what SetText of the
  // guild natives sets up.
  EXPECT_FALSE(name->supportEncoding);  // shown as it is, never as markup
  EXPECT_FALSE(Shown("GuildPanel/Tabs/ApplicationsTab"));
  EXPECT_FALSE(Shown("GuildPanel/InfoPanel/DissolveButton"));
  // A click is made by invoking the button's action, which runs the handlers without a pointer or
  // a frame.
  Find("GuildPanel/Tabs/MembersTab")->GetComponent<engine::UIButton>()->onClick.Invoke();
  EXPECT_TRUE(Shown("GuildPanel/MembersPanel"));
  for (const char* action : {"DismissButton", "PromoteButton", "WithdrawButton", "HandOverButton", "InviteButton"}) {
    EXPECT_FALSE(Shown(std::string("GuildPanel/MembersPanel/") + action)) << action;
  }
  // A member line holds the id, the name, the office's name and the level. Office 4 appears as
  // Member through the message table of SetUp.
  EXPECT_NE(Find("GuildPanel/MembersPanel/ListLabel")->GetComponent<engine::UILabel>()->text().find("20 Bert Member Lv.12"),
            std::string::npos);

  // The chairman: every action and the applications.
  Join(1);
  for (const char* action : {"DismissButton", "PromoteButton", "WithdrawButton", "HandOverButton", "InviteButton"}) {
    EXPECT_TRUE(Shown(std::string("GuildPanel/MembersPanel/") + action)) << action;
  }
  EXPECT_TRUE(Shown("GuildPanel/Tabs/ApplicationsTab"));

  // A refused request's code shows as its hint.
  pb::MsgConsortiaFireMemberRes refused;
  refused.set_errorcode(10);
  Receive(MSG_CONSORTIA_FIRE_MEMBER_RES, refused);
  // Code 10 becomes the message Consortia_Error_10. The comparison with a whole list also shows
  // that nothing before it raised a hint.
  EXPECT_EQ(hints, std::vector<std::string>{"No right"});
}

// The boss panel counts the battles left as the boss row's daily battles less those the server
// pushed, never below none, and offers the fight only while one is left on an open boss; a refused
// battle's push takes the offer away.
TEST_F(GuildScriptTest, TheBossPanelOffersABattleOnlyWhileThePushedTriesLeaveOne) {
  Join(4);
  ASSERT_TRUE(ConsortiaScreensScript::Instance().ShowConsortiaTab());
  Frames(5);
  Find("GuildPanel/Tabs/BossTab")->GetComponent<engine::UIButton>()->onClick.Invoke();
  ASSERT_TRUE(Shown("GuildPanel/BossPanel"));
  // Sends the state of one boss. The second number counts the battles already fought today, so the
  // panel has to work out what is left.
  const auto push = [](std::uint32_t state, std::uint32_t fighted) {
    pb::MsgConsortiaBossInfoSync sync;
    auto* boss = sync.add_bossinfolist();
    boss->set_bossid(1);  // 3 battles a day
    boss->set_bossstate(state);
    boss->set_fightedcnt(fighted);
    boss->set_bosshp(5000);
    boss->set_maxbosshp(6000);
    Receive(MSG_CONSORTIA_BOSS_INFO_SYNC, sync);
  };
  const auto info = [this] { return Find("GuildPanel/BossPanel/InfoLabel")->GetComponent<engine::UILabel>()->text(); };
  // One push and what it must lead to: the end of the label's text and whether the fight button is
  // there.
  struct Case {
    const char* what;
    std::uint32_t state, fighted;
    const char* left;
    bool offered;
  };
  const Case cases[] = {
      {"none fought", 1, 0, "Battles left today 3", true},
      {"the last left", 1, 2, "Battles left today 1", true},
      {"all fought", 1, 3, "Battles left today 0", false},
      {"more than the row's", 1, 5, "Battles left today 0", false},
      {"a killed boss", 2, 0, "Battles left today 3", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Boss 1 allows 3 battles a day. With 2 fought, 1 is left; with 5 fought the difference would
    // be -2, and the label must read 0. The killed boss still shows 3 left but offers no fight, so
    // the count alone does not decide.
    push(c.state, c.fighted);
    EXPECT_TRUE(info().ends_with(c.left)) << info();
    EXPECT_EQ(Shown("GuildPanel/BossPanel/FightButton"), c.offered);
  }
  // Offered, refused: the code's hint, and the refusal's push of the spent tries hides the offer.
  push(1, 0);
  ASSERT_TRUE(Shown("GuildPanel/BossPanel/FightButton"));
  pb::MsgConsortiaBossBattleRes refused;
  refused.set_bossid(1);
  refused.set_errorcode(4);
  Receive(MSG_CONSORTIABOSS_BATTLE_RES, refused);
  // The reply gives only the hint. The count and the button change with the boss push that the
  // server sends after a refused battle.
  push(1, 3);
  EXPECT_EQ(hints, std::vector<std::string>{"No battles left today"});
  EXPECT_TRUE(info().ends_with("Battles left today 0")) << info();
  EXPECT_FALSE(Shown("GuildPanel/BossPanel/FightButton"));
}

// The cities screen opens from the boss tab and shows what the server pushed: each city's holder
// and the guild's place, the battles left from the day's count, the reward offered only where the
// guild ranks and none was taken, the asked city's ranking and member damage by name, and a
// refused battle's hint.
TEST_F(GuildScriptTest, TheCitiesScreenShowsThePushedCitiesAndOffersWhatTheServerAllows) {
  // The messages of the cities screen are loaded here, before the screen is opened and writes its
  // labels.
  ConfigUtility::FilleConfig<std::string, MessageConfig>("n\nId\tMessage\nConsortiaPve_Tries\tCity battles left today\n"
                                                        "ConsortiaPve_Held\theld by\nConsortiaPve_Unheld\tunheld\n"
                                                        "ConsortiaPve_Place\tyour guild's place\nConsortiaPve_Unranked\tunranked\n"
                                                        "ConsortiaPve_Taken\treward taken\n"
                                                        "ConsortiaPve_Refused\tThe city battle could not start\n",
                                                        MessageConfigMgr::Instance().config, "Message");
  Join(4);
  ASSERT_TRUE(ConsortiaScreensScript::Instance().ShowConsortiaTab());
  Frames(5);
  Find("GuildPanel/Tabs/BossTab")->GetComponent<engine::UIButton>()->onClick.Invoke();
  // The button on the boss panel opens a second screen, so the checks that follow look in
  // ConsortiaPveUI and not in the guild screen.
  Find("GuildPanel/BossPanel/CitiesButton")->GetComponent<engine::UIButton>()->onClick.Invoke();
  Frames(5);
  BaseUI* screen = UIMgr::Instance().GetUI("ConsortiaPveUI");
  ASSERT_TRUE(screen != nullptr && screen->IsVisible());
  // Find searches the guild screen only; this lookup does the same below the root of the cities
  // screen.
  const auto at = [screen](const std::string& path) {
    engine::Transform* t = screen->GetParentGO()->transform()->Find(path);
    return t != nullptr ? t->gameObject() : nullptr;
  };
  const auto text = [&at](const std::string& path) { return at(path)->GetComponent<engine::UILabel>()->text(); };
  const auto shown = [&at](const std::string& path) { return at(path)->activeInHierarchy(); };
  pb::MsgConsortiaPveCityInfoSync cities;
  // Only city 1 has a holder and a place for the player's guild. Rank 0 and an empty holder name
  // stand for unranked and unheld in the other two, so one push covers both texts.
  for (std::uint32_t id = 1; id <= 3; ++id) {
    auto* c = cities.add_cityinfo();
    c->set_cfgid(id);
    c->set_bossid(id);
    c->set_rankindex(id == 1 ? 2 : 0);
    c->set_firstconsortianame(id == 1 ? "Elm" : "");
  }
  Receive(MSG_CONSORTIAPVE_CITYINFO_SYNC, cities);
  // Sends the two player values the screen depends on: the battles fought today under key 38, and
  // under key 46 the city whose reward was taken, with 0 for none.
  const auto values = [](std::uint32_t battles, std::uint32_t takenCity) {
    pb::MsgValueInfoSync sync;
    auto* v = sync.add_valueinfo();
    v->set_valuekey(38);
    v->set_valuenumber(battles);
    v = sync.add_valueinfo();
    v->set_valuekey(46);
    v->set_valuenumber(takenCity);
    Receive(MSG_VALUE_INFO_SYNC, sync);
  };
  // One battle fought leaves 1, and two fought leave 0 in the next push, so the day allows two.
  // City 1 is ranked and its reward is untouched, hence both buttons.
  values(1, 0);
  EXPECT_NE(text("CityLabel").find("1. Emberfall Keep - held by Elm, your guild's place 2"), std::string::npos) << text("CityLabel");
  EXPECT_NE(text("CityLabel").find("2. Saltmere Harbour - unheld, unranked"), std::string::npos) << text("CityLabel");
  EXPECT_NE(text("InfoLabel").find("City battles left today 1"), std::string::npos) << text("InfoLabel");
  EXPECT_TRUE(shown("FightButton"));
  EXPECT_TRUE(shown("RewardButton"));
  // Both values change in one push. The battles run out and the reward of city 1 is marked as
  // taken, and each of the two buttons must go for its own reason.
  values(2, 1);
  EXPECT_NE(text("InfoLabel").find("City battles left today 0"), std::string::npos) << text("InfoLabel");
  EXPECT_NE(text("InfoLabel").find("(reward taken)"), std::string::npos) << text("InfoLabel");
  EXPECT_FALSE(shown("FightButton"));
  EXPECT_FALSE(shown("RewardButton"));

  // The ranking answers for city 1, the one selected. It brings the guild names along, so the
  // label can be built from this reply alone.
  pb::MsgConsortiaPveCityInfoRes ranking;
  ranking.set_cfgid(1);
  auto* first = ranking.add_totalrankitem();
  first->set_rankindex(1);
  first->set_consortianame("Elm");
  first->set_damagevalue(900);
  auto* own = ranking.add_totalrankitem();
  own->set_rankindex(2);
  own->set_consortianame("[b]Oak[/b]");
  own->set_damagevalue(400);
  *ranking.mutable_selfconsortiarankitem() = *own;
  Receive(MSG_CONSORTIAPVE_CITYINFO_RES, ranking);
  // This reply has only a member id. The name Bert in the label comes from the member list that
  // Join pushed.
  pb::MsgConsortiaPveCityMemberInfoRes members;
  members.set_cfgid(1);
  auto* m = members.add_totalmemberinfo();
  m->set_memberid(20);
  m->set_damagevalue(400);
  Receive(MSG_CONSORTIAPVE_CITYMEMBERINFO_RES, members);
  EXPECT_EQ(text("RankLabel"), "1. Elm 900\n2. [b]Oak[/b] 400");
  EXPECT_EQ(text("MemberLabel"), "Bert 400");
  // The next city has no ranking asked for yet.
  at("NextButton")->GetComponent<engine::UIButton>()->onClick.Invoke();
  // Moving on to city 2 must clear the ranking; leaving the lines of city 1 there would show them
  // under the wrong city.
  EXPECT_NE(text("InfoLabel").find("> Saltmere Harbour"), std::string::npos) << text("InfoLabel");
  EXPECT_EQ(text("RankLabel"), "");

  pb::MsgConsortiaPveBattleRes refused;
  // A reply with city 0 is a refused battle. There is no error code, so the screen shows one fixed
  // message.
  refused.set_cfgid(0);
  Receive(MSG_CONSORTIAPVE_BATTLE_RES, refused);
  EXPECT_EQ(hints, std::vector<std::string>{"The city battle could not start"});
}

// The team panel's season lines: the pushed standing, the last match's wins, a refused box; the gym
// box button asks only for a beaten NPC's box still there.
TEST_F(GuildScriptTest, TheSeasonLinesFollowThePushesAndTheReplies) {
  Join(4);
  ASSERT_TRUE(ConsortiaScreensScript::Instance().ShowConsortiaTab());
  Frames(5);
  Find("GuildPanel/Tabs/PvpTeamTab")->GetComponent<engine::UIButton>()->onClick.Invoke();
  ASSERT_TRUE(Shown("GuildPanel/PvpTeamPanel/SeasonLabel"));
  // Reads the label afresh on each call, because every push below writes it again.
  const auto lines = [this] { return Find("GuildPanel/PvpTeamPanel/SeasonLabel")->GetComponent<engine::UILabel>()->text(); };
  pb::MsgConsortiaPvpInfoSync standing;
  standing.set_consortiarankindex(2);
  standing.set_playerrankindex(5);
  standing.set_point(12);
  Receive(MSG_CONSORTIAPVP_INFO_SYNC, standing);
  EXPECT_NE(lines().find("Season points 12  guild place 2  own place 5"), std::string::npos) << lines();
  pb::MsgConsortiaPvpBattleResultSync result;
  result.set_consortiaid(5);
  result.set_guidkey("5-1");
  // One match won and one lost, which gives the 1/2 in the last match line: wins over matches.
  for (const bool won : {true, false}) {
    auto* r = result.add_resultinfo();
    r->set_iswin(won);
    // Both fighters of a pair get the same made-up data; only the win flag matters to the line
    // under test.
    for (auto* f : {r->mutable_selfplayerinfo(), r->mutable_enemyplayerinfo()}) {
      f->set_playerid(1);
      f->set_name("A");
      f->set_lv(1);
      f->set_roletype(1);
      f->set_headimage(1);
    }
  }
  Receive(MSG_CONSORTIAPVP_BATTLERESULT_SYNC, result);
  EXPECT_NE(lines().find("Last match won 1/2"), std::string::npos) << lines();
  pb::MsgConsortiaPvpGetBoxRwdRes box;
  // Box id 0 in the reply means that no box was handed out, and the season lines tell it with the
  // refused message.
  box.set_cfgid(0);
  Receive(MSG_CONSORTIAPVP_GETBOXRWD_RES, box);
  EXPECT_NE(lines().find("Not taken"), std::string::npos) << lines();

  pb::MsgConsortiaPlayerNpcInfoSync npcs;
  auto* npc = npcs.add_playernpcinfo();
  npc->set_cfgid(6101);
  // The NPC is beaten, but its free box has been taken already and none was bought. The button
  // finds no box to ask for and says so instead of sending a request.
  npc->set_isgetfreeboxrwd(true);
  npc->set_buyboxrwdcnt(0);
  npc->set_iswined(true);
  npc->set_npcmaxpoint(20);
  Receive(MSG_CONSORTIAGYM_PLAYERNPCINFO_SYNC, npcs);
  Find("GuildPanel/PvpTeamPanel/GymBoxButton")->GetComponent<engine::UIButton>()->onClick.Invoke();
  EXPECT_NE(lines().find("No gym box"), std::string::npos) << "the beaten NPC's box was taken: " << lines();
}

namespace guild_lists {

// A guild for the list replies. The level, the member counts and the chairman are fixed, so a line
// reads as the rank, the name, Lv.2, 3/20, Chief and the id after a hash sign; only the id, the
// name and the rank differ.
pb::MsgConsortiaListItemInfo Item(std::uint64_t id, const std::string& name, std::uint32_t rank) {
  pb::MsgConsortiaListItemInfo item;
  item.set_consortiaid(id);
  item.set_name(name);
  item.set_rankindex(rank);
  item.set_consortialv(2);
  item.set_curmembernumber(3);
  item.set_maxmembernumber(20);
  item.mutable_chairmaninfo()->set_name("Chief");
  return item;
}

// A chat entry, told apart from others by its key. The speaker's name travels in the second
// parameter and the text in the first. The player id is 10 in every entry, so a different name in
// the label must come from the parameter.
pb::MsgConsortiaChatItem Line(const std::string& key, const std::string& who, const std::string& text) {
  pb::MsgConsortiaChatItem item;
  item.set_guidkey(key);
  item.set_type(1);
  item.set_playerid(10);
  item.set_param1(text);
  item.set_param2(who);
  return item;
}

}  // namespace guild_lists

// The economy tabs: the donation screen other screens open, the science button for the offices
// with the right, the given packets with their takers, and no guild quest for the quest walk.
TEST_F(GuildScriptTest, TheEconomyTabsFollowThePushes) {
  EXPECT_TRUE(ConsortiaQuestModuleScript::Instance().GetQuestInfo(7).IsNil());
  Join(4);
  // Opens the donation screen as other native code does, and the result shows as a panel inside
  // the guild screen.
  ASSERT_TRUE(ConsortiaScreensScript::Instance().ShowDonation());
  Frames(5);
  EXPECT_TRUE(Shown("GuildPanel/DonationPanel"));
  EXPECT_TRUE(Shown("GuildPanel/DonationPanel/DonateButton"));
  // The same standing again, now with box 2 among those taken. The box label has to follow this
  // push while the panel is open.
  pb::MsgConsortiaPlayerBaseSync standing;
  standing.set_consortiaid(5);
  standing.set_duty(4);
  standing.add_getdonateboxid(2);
  Receive(MSG_CONSORTIAPLAYER_BASE_SYNC, standing);
  EXPECT_NE(Find("GuildPanel/DonationPanel/BoxLabel")->GetComponent<engine::UILabel>()->text().find(" 2"), std::string::npos);

  Find("GuildPanel/Tabs/ScienceTab")->GetComponent<engine::UIButton>()->onClick.Invoke();
  EXPECT_TRUE(Shown("GuildPanel/SciencePanel"));
  // Office 4 sees the science list but lacks the right to raise it; office 2 gets the button
  // further down.
  EXPECT_FALSE(Shown("GuildPanel/SciencePanel/UpButton"));
  pb::MsgConsortiaSciTechInfoSync science;
  auto* level = science.add_scitechinfo();
  level->set_attrtype(10);
  level->set_attrlv(2);
  Receive(MSG_CONSORTIASCITECH_INFO_SYNC, science);
  pb::MsgConsortiaCurrencySync funds;
  auto* amount = funds.add_currencynumber();
  amount->set_type(1);
  // Five billion is above 4294967295, the largest 32-bit number, so a cut to 32 bits on the way
  // from the push to the label or the accessor would show.
  amount->set_number(5000000000ull);
  Receive(MSG_CONSORTIA_CURRENCY_SYNC, funds);
  const std::string levels = Find("GuildPanel/SciencePanel/ListLabel")->GetComponent<engine::UILabel>()->text();
  EXPECT_NE(levels.find("5000000000"), std::string::npos) << levels;
  EXPECT_NE(levels.find("10: Lv.2"), std::string::npos) << levels;
  EXPECT_EQ(ConsortiaEconomyModuleScript::Instance().GetFunds(), 5000000000ull);
  // The office changes while the science panel is open, and the button has to appear without
  // another click on the tab.
  Join(2);
  EXPECT_TRUE(Shown("GuildPanel/SciencePanel/UpButton"));

  Find("GuildPanel/Tabs/RedPacketTab")->GetComponent<engine::UIButton>()->onClick.Invoke();
  // No packet has been pushed yet, so the accessor gives none rather than an empty record.
  EXPECT_FALSE(ConsortiaEconomyModuleScript::Instance().GetLatestPacket().has_value());
  pb::MsgConsortiaRPGivePocketInfoSync given;
  auto* packet = given.add_givepocketinfo();
  packet->set_guidkey("5-1");
  packet->set_givememberid(10);
  packet->set_msgblessing("[b]Luck[/b]");
  packet->set_totalpocketnumber(2);
  Receive(MSG_CONSORTIARP_GIVEPOCKET_INFO_SYNC, given);
  // The takers come in a push of their own and are matched to the packet by its key. One taker of
  // a packet for two gives the 1/2 in the line below.
  pb::MsgConsortiaRPGivePocketStateSync takers;
  auto* state = takers.add_stateinfo();
  state->set_guidkey("5-1");
  state->add_getuserid(20);
  Receive(MSG_CONSORTIARP_GIVEPOCKET_STATE_SYNC, takers);
  const auto* list = Find("GuildPanel/RedPacketPanel/ListLabel")->GetComponent<engine::UILabel>();
  EXPECT_EQ(list->text(), "5-1 1/2 [b]Luck[/b]");
  EXPECT_FALSE(list->supportEncoding);
  EXPECT_EQ(ConsortiaEconomyModuleScript::Instance().GetLatestTakerCount(), 1u);
  pb::MsgConsortiaRPGetPocketRes refused;
  refused.set_guidkey("5-1");
  // A share of 0 is the server's refusal. It is kept as the last share, which sets it apart from
  // the -1 that stands for no take at all.
  refused.set_getcurrencynumber(0);
  Receive(MSG_CONSORTIARP_GETPOCKET_RES, refused);
  EXPECT_EQ(ConsortiaEconomyModuleScript::Instance().GetLastTaken(), 0);
  // Packets are deleted by key. The one packet goes, and the count falls to 0.
  pb::MsgConsortiaRPDeletePocketSync gone;
  gone.add_guidkey("5-1");
  Receive(MSG_CONSORTIARP_GIVEPOCKET_DELETE_SYNC, gone);
  EXPECT_EQ(ConsortiaEconomyModuleScript::Instance().GetPacketCount(), 0u);
}

// The pets' guild science: the level the guild values give the species' first type, as the pet
// record's attribute system; none for a type without a level and after leaving the guild.
TEST_F(GuildScriptTest, APetsGuildScienceIsItsFirstTypesLevelFromTheGuildValues) {
  // Two species with one type each, 10 and 11. The guild values below raise only type 10, so the
  // second pet is the case without a level.
  for (const auto& [id, type] : {std::pair{77, 10}, std::pair{78, 11}}) {
    auto pet = std::make_shared<PetConfig>();
    pet->ID = id;
    pet->Type = {static_cast<ePetAttributeType>(type)};
    PetConfigMgr::Instance().config.Add(id, pet);
  }
  // The script object is made through its adaptor, so the native code holds an ordinary interface
  // and each call on it runs the script.
  auto science = ILAdaptorRegistry::Instance().CreateInstance<IPetExtraAttrSystemEvent>("Hot.ConsortiaSciTechAttrSystem");
  ASSERT_NE(science, nullptr);
  pb::MsgPetInfo water;
  water.set_petcfgid(77);
  pb::MsgPetInfo fire;
  fire.set_petcfgid(78);
  // Without a guild there is no attribute system at all, and null is the answer rather than a
  // level of 0.
  EXPECT_EQ(science->GetPetExtraAttrSystemEvent(water), nullptr);
  Join(4);
  pb::MsgConsortiaValueInfoSync values;
  // The key of a guild value is the pet type and its number is the level: type 10 at level 2 comes
  // back as param1 equal to 2.
  auto* value = values.add_valueinfo();
  value->set_valuekey(10);
  value->set_valuenumber(2);
  Receive(MSG_CONSORTIA_VALUE_INFO_SYNC, values);
  const auto system = science->GetPetExtraAttrSystemEvent(water);
  ASSERT_NE(system, nullptr);
  EXPECT_EQ(system->extraattrtype(), 1u);
  EXPECT_EQ(system->param1(), 2u);
  EXPECT_EQ(science->GetPetExtraAttrSystemEvent(fire), nullptr);
  pb::MsgConsortiaPlayerBaseSync none;
  none.set_consortiaid(0);
  none.set_duty(0);
  Receive(MSG_CONSORTIAPLAYER_BASE_SYNC, none);
  // The same pet that had level 2 gets nothing once the guild is left, so the values must not
  // outlive the standing.
  EXPECT_EQ(science->GetPetExtraAttrSystemEvent(water), nullptr);
}

TEST_F(GuildScriptTest, ABasePushReplacesTheEarlierOneAndTheHonourPushMovesTheLevel) {
  ConsortiaMgrScript& mgr = ConsortiaMgrScript::Instance();
  Join(4);
  // A whole new record for the same guild. It has to replace the one from Join, with a new name
  // and level and with a description that the first did not have.
  pb::MsgConsortiaBaseInfoSync base;
  base.mutable_baseinfo()->set_consortiaid(5);
  base.mutable_baseinfo()->set_name("Elm");
  base.mutable_baseinfo()->set_consortialv(3);
  base.mutable_baseinfo()->set_describe("ours");
  Receive(MSG_CONSORTIA_BASEINFO_SYNC, base);
  EXPECT_EQ(mgr.GetConsortiaName(), "Elm");
  EXPECT_EQ(mgr.GetConsortiaLv(), 3);
  ASSERT_TRUE(mgr.GetConsortiaBaseInfo());
  EXPECT_EQ(mgr.GetConsortiaBaseInfo()->describe(), "ours");
  // The honour push carries points and a level but no name. The level moves from 3 to 4 and the
  // name stays Elm, so it must be merged into the kept record and not put in its place.
  pb::MsgConsortiaHonorChangeSync honour;
  honour.set_point(40);
  honour.set_consortialv(4);
  Receive(MSG_CONSORTIA_HONORCHANGE_SYNC, honour);
  EXPECT_EQ(mgr.GetConsortiaLv(), 4);
  EXPECT_EQ(mgr.GetConsortiaName(), "Elm");
  // A push without the record leaves no guild information behind.
  Receive(MSG_CONSORTIA_BASEINFO_SYNC, pb::MsgConsortiaBaseInfoSync());
  // After the empty push even the level is 0, although the honour push had set it to 4. The level
  // is part of the record and goes with it.
  EXPECT_FALSE(mgr.GetConsortiaBaseInfo().has_value());
  EXPECT_EQ(mgr.GetConsortiaLv(), 0);
}

TEST_F(GuildScriptTest, TheListSearchAndInformationPanelsShowTheReplies) {
  using guild_lists::Item;
  ASSERT_TRUE(ConsortiaScreensScript::Instance().ShowConsortiaTab());
  Frames(5);
  Find("ListTab")->GetComponent<engine::UIButton>()->onClick.Invoke();
  EXPECT_TRUE(Shown("ListPanel"));
  EXPECT_FALSE(Shown("CreatePanel"));
  // The path is looked up on each call without a null check, so a missing label would end the test
  // run instead of failing one line.
  const auto text = [&](const std::string& path) { return Find(path)->GetComponent<engine::UILabel>()->text(); };

  // An empty list shows the recommendations instead.
  Receive(MSG_CONSORTIA_CONSORTIA_LIST_RES, pb::MsgConsortiaConsortiaListRes());
  // The list reply before this one was empty. The recommendation fills the panel, and the title
  // tells the player which of the two lists is shown.
  pb::MsgConsortiaRecommendRes recommended;
  *recommended.add_recommendlist() = Item(9, "Fir", 4);
  Receive(MSG_CONSORTIA_RECOMMEND_RES, recommended);
  EXPECT_EQ(text("ListPanel/TitleLabel"), "Recommended");
  EXPECT_EQ(text("ListPanel/ListLabel"), "4. Fir Lv.2 3/20 Chief #9");

  // Pages add up in the order they come.
  pb::MsgConsortiaConsortiaListRes page;
  *page.add_itemlist() = Item(7, "[i]Ash[/i]", 1);
  Receive(MSG_CONSORTIA_CONSORTIA_LIST_RES, page);
  // The record is used again for the second page, so the first entry is removed before Birch is
  // added. Both guilds in the label then prove that the pages were joined by the script.
  page.clear_itemlist();
  *page.add_itemlist() = Item(8, "Birch", 2);
  Receive(MSG_CONSORTIA_CONSORTIA_LIST_RES, page);
  EXPECT_EQ(text("ListPanel/TitleLabel"), "Guilds");
  EXPECT_EQ(text("ListPanel/ListLabel"), "1. [i]Ash[/i] Lv.2 3/20 Chief #7\n2. Birch Lv.2 3/20 Chief #8");
  EXPECT_FALSE(Find("ListPanel/ListLabel")->GetComponent<engine::UILabel>()->supportEncoding);

  // Search results take the place of the list, unlike a further page: Ash is gone and the title
  // changes.
  pb::MsgConsortiaAdvanceSearchRes found;
  *found.add_itemlist() = Item(8, "Birch", 2);
  Receive(MSG_CONSORTIA_ADVANCE_SEARCH_RES, found);
  EXPECT_EQ(text("ListPanel/TitleLabel"), "Found");
  EXPECT_EQ(text("ListPanel/ListLabel"), "2. Birch Lv.2 3/20 Chief #8");

  // A refusal is a hint, never a nameless guild.
  pb::MsgConsortiaConsortiaInfoRes refused;
  // Code 7 must be looked at before the other fields, since the rest of a refused reply describes
  // no guild.
  refused.set_errorcode(7);
  refused.set_consortiastyle(0);
  Receive(MSG_CONSORTIA_CONSORTIA_INFO_RES, refused);
  EXPECT_EQ(hints, std::vector<std::string>{"No such guild"});
  EXPECT_FALSE(Shown("GuildInfoPanel"));

  pb::MsgConsortiaConsortiaInfoRes info;
  info.set_errorcode(0);
  info.set_consortiaid(8);
  info.set_name("Birch");
  info.set_describe("[b]come[/b]");
  info.set_consortialv(2);
  *info.add_itemlist() = Member(30, "Cleo", 1, 0);
  info.set_consortiastyle(1);
  Receive(MSG_CONSORTIA_CONSORTIA_INFO_RES, info);
  EXPECT_TRUE(Shown("GuildInfoPanel"));
  EXPECT_FALSE(Shown("ListPanel"));
  EXPECT_EQ(text("GuildInfoPanel/NameLabel"), "Birch");
  EXPECT_EQ(text("GuildInfoPanel/DescribeLabel"), "[b]come[/b]");
  EXPECT_EQ(text("GuildInfoPanel/MembersLabel"), "Cleo Chairman Lv.12");
  EXPECT_TRUE(Shown("GuildInfoPanel/JoinButton"));  // the viewer has no guild
  // The player joins a guild while looking at another one. The join button must go at once,
  // because the offer no longer holds.
  Join(4);
  EXPECT_FALSE(Shown("GuildInfoPanel/JoinButton"));
  // Closing leads back to the list from which the information was opened, not to the first panel
  // of the screen.
  Find("GuildInfoPanel/CloseButton")->GetComponent<engine::UIButton>()->onClick.Invoke();
  EXPECT_FALSE(Shown("GuildInfoPanel"));
  EXPECT_TRUE(Shown("ListPanel"));
  // Going back from the list ends on the guild's own panel, because the player has joined since
  // the list was opened.
  Find("ListPanel/BackButton")->GetComponent<engine::UIButton>()->onClick.Invoke();
  EXPECT_TRUE(Shown("GuildPanel/InfoPanel"));
}

TEST_F(GuildScriptTest, TheSettingsShowOnlyToOfficesWithTheRight) {
  ASSERT_TRUE(ConsortiaScreensScript::Instance().ShowConsortiaTab());
  Frames(5);
  // The four offices of the shipped table: the first two may change the settings and the other two
  // may not.
  const std::pair<std::uint32_t, bool> cases[] = {{1, true}, {2, true}, {3, false}, {4, false}};
  for (const auto& [duty, shown] : cases) {
    SCOPED_TRACE(duty);
    Join(duty);
    EXPECT_EQ(Shown("GuildPanel/Tabs/SettingsTab"), shown);
    // Invoking the action works on a hidden tab as well. For offices 3 and 4 the handler itself
    // has to refuse, and the information panel must stay.
    Find("GuildPanel/Tabs/SettingsTab")->GetComponent<engine::UIButton>()->onClick.Invoke();
    EXPECT_EQ(Shown("GuildPanel/SettingsPanel"), shown);
    EXPECT_EQ(Shown("GuildPanel/InfoPanel"), !shown);
    // Goes back to the information tab, so the next office does not start on the settings panel
    // that this one opened.
    Find("GuildPanel/Tabs/InfoTab")->GetComponent<engine::UIButton>()->onClick.Invoke();
  }
}

TEST_F(GuildScriptTest, ChatLinesShowInArrivalOrderOnce) {
  using guild_lists::Line;
  ASSERT_TRUE(ConsortiaScreensScript::Instance().ShowConsortiaTab());
  Frames(5);
  Join(4);
  Find("GuildPanel/Tabs/ChatTab")->GetComponent<engine::UIButton>()->onClick.Invoke();
  EXPECT_TRUE(Shown("GuildPanel/ChatPanel"));
  // The entry with key 5-2 comes first and 5-1 second. The label keeps that order, so the keys are
  // not used for sorting.
  pb::MsgConsortiaChatMsgSync sync;
  *sync.add_chatitems() = Line("5-2", "Bert", "second");
  *sync.add_chatitems() = Line("5-1", "Anna", "[u]first[/u]");
  Receive(MSG_CONSORTIA_CHAT_MSG_SYNC, sync);
  // The second push repeats 5-2 and adds 5-3. The repeated entry must be recognised by its key,
  // which leaves three lines and not four.
  sync.clear_chatitems();
  *sync.add_chatitems() = Line("5-2", "Bert", "second");  // the kept entries again
  *sync.add_chatitems() = Line("5-3", "Cleo", "third");
  Receive(MSG_CONSORTIA_CHAT_MSG_SYNC, sync);
  const auto* label = Find("GuildPanel/ChatPanel/ListLabel")->GetComponent<engine::UILabel>();
  EXPECT_EQ(label->text(), "Bert: second\nAnna: [u]first[/u]\nCleo: third");
  EXPECT_FALSE(label->supportEncoding);

  // Out of the guild the chat is gone, and sending only tells why.
  pb::MsgConsortiaPlayerBaseSync none;
  none.set_consortiaid(0);
  none.set_duty(0);
  Receive(MSG_CONSORTIAPLAYER_BASE_SYNC, none);
  // Joining again shows an empty chat, so the lines were dropped on leaving and not merely hidden.
  Join(4);
  EXPECT_EQ(label->text(), "");
  Receive(MSG_CONSORTIAPLAYER_BASE_SYNC, none);
  // Earlier steps are not under test here; the list is emptied so that the one hint at the end
  // belongs to the send.
  hints.clear();
  auto* domain = HotFixedILABMgr::Instance().AppDomain();
  const auto chat = domain->GetStaticField("Hot.ConsortiaChatModule", "Instance");
  // Calls the script's send method directly by its name and its one argument. No chat button could
  // be pressed for this, since the player is out of the guild.
  const auto send = domain->FindMethod(chat, "SendReq", 1);
  ASSERT_TRUE(send);
  const engine::script::Value args[] = {engine::script::Value("hi")};
  domain->Invoke(*send, chat, args);
  EXPECT_EQ(hints, std::vector<std::string>{"Join a guild first"});
}

TEST_F(GuildScriptTest, TheDetectiveScriptKeepsTheLastSlotPushUntilTheConnectionIsLost) {
  EXPECT_FALSE(DetectiveModuleScript::Instance().GetQuestInfo());
  pb::MsgDetectiveQuestSync quests;
  // Slot indexes start at 0 and the quest ids at 1, so the slot at index 2 has quest 3. A mix-up
  // of the two numbers would show in the checks.
  for (std::uint32_t i = 0; i < 3; ++i) {
    pb::MsgDetectiveQuestInfo* q = quests.add_questinfo();
    q->set_index(i);
    q->set_cfgid(i + 1);
  }
  quests.mutable_questinfo(1)->set_curstate(1);
  Receive(MSG_DETECTIVE_QUEST_SYNC, quests);
  const auto kept = DetectiveModuleScript::Instance().GetQuestInfo();
  ASSERT_TRUE(kept);
  ASSERT_EQ(kept->questinfo_size(), 3);
  EXPECT_EQ(kept->questinfo(2).cfgid(), 3u);
  EXPECT_EQ(kept->questinfo(1).curstate(), 1u);
  // The slots belong to the connection. Keeping them would show old states until the next push
  // after a new login.
  NetMgr::Instance().OnDisconnectAction.Invoke();
  EXPECT_FALSE(DetectiveModuleScript::Instance().GetQuestInfo());
}


// The guild quests: the quest walk gets only a taken quest, with its counts as the pushes move
// them; the red points follow; the quest screen, opened from the guild screen's quest tab, lists
// the quests and sends the claim of the typed quest.
TEST_F(GuildScriptTest, GuildQuestsFollowThePushesAndTheScreenClaimsTheTypedQuest) {
  // A singleton handle of the test's own, because the accessor gives a bare script value and the
  // test wants the typed record.
  ScriptSingleton quests{"ConsortiaQuestModule"};
  const auto record = [&quests](std::uint32_t id) {
    const es::Value args[] = {es::Value(id)};
    return quests.Record<pb::MsgQuestInfo>("GetQuestInfo", args);
  };
  Join(4);
  pb::MsgConsortiaQuestAcceptedQuestSync list;
  // Quest 201 has status 1, offered, and quest 202 status 4, taken. The target ids are the quest
  // id times ten plus one: 2011 and 2021.
  for (const auto& [id, status] : {std::pair{201u, 1u}, std::pair{202u, 4u}}) {
    pb::MsgQuestInfo& q = *list.add_questinfolist();
    q.mutable_baseinfo()->set_questid(id);
    q.mutable_baseinfo()->set_queststatus(status);
    auto* t = q.add_questtarget();
    t->set_questtargetid(id * 10 + 1);
    t->set_currentcount(status == 4u ? 1u : 0u);
  }
  Receive(MSG_CONSORTIA_QUEST_ACCEPTED_QUEST_SYNC, list);
  // An offered quest exists in the script but is held back from the quest walk, the same answer as
  // for the unknown id 7.
  EXPECT_FALSE(record(201).has_value()) << "offered, not taken";
  EXPECT_FALSE(record(7).has_value());
  ASSERT_TRUE(record(202).has_value());
  EXPECT_EQ(record(202)->questtarget(0).currentcount(), 1u);
  EXPECT_FALSE(RedpointMgr::Instance().GetValue(eRedpointType::ConsortiaCanAcceptQuest)) << "one quest at a time";
  EXPECT_FALSE(RedpointMgr::Instance().GetValue(eRedpointType::ConsortiaQuestCanGetReward));

  // Moves the first target of quest 202 from 1 to 3 and marks it as met. The status of the quest
  // itself is not part of this push.
  pb::MsgConsortiaQuestTargetStateSync moved;
  moved.set_questid(202);
  moved.set_index(0);
  moved.mutable_targetstatus()->set_questtargetid(2021);
  moved.mutable_targetstatus()->set_currentcount(3);
  moved.mutable_targetstatus()->set_iscompleted(true);
  Receive(MSG_CONSORTIA_QUEST_TARGET_STATE_SYNC, moved);
  // Status 3 makes the reward ready. This push carries no targets, and the count of 3 checked
  // below must survive it.
  pb::MsgConsortiaQuestStateSync done;
  done.mutable_questnpcinfo()->set_questid(202);
  done.mutable_questnpcinfo()->set_queststatus(3);
  Receive(MSG_CONSORTIA_QUEST_QUEST_STATE_SYNC, done);
  ASSERT_TRUE(record(202).has_value());
  EXPECT_EQ(record(202)->baseinfo().queststatus(), 3u);
  EXPECT_EQ(record(202)->questtarget(0).currentcount(), 3u);
  EXPECT_TRUE(RedpointMgr::Instance().GetValue(eRedpointType::ConsortiaQuestCanGetReward));
  // The player's own record for quest 201: done twice and the reward taken, which the screen lists
  // as used up.
  pb::MsgConsortiaQuestPlayerDataSync data;
  auto* d = data.add_questplayerdata();
  d->set_questid(201);
  d->set_playerfinishcnt(2);
  d->set_isgetrwd(true);
  Receive(MSG_CONSORTIA_PLAYERQUESTDATA_SYNC, data);

  ASSERT_TRUE(ConsortiaToolScript::EnterConsorita());
  Frames(5);
  Find("GuildPanel/Tabs/QuestTab")->GetComponent<engine::UIButton>()->onClick.Invoke();
  Frames(5);
  // The quest tab opens a screen of its own, so the controls below are looked up from the root of
  // that screen.
  BaseUI* screen = UIMgr::Instance().GetUI("ConsortiaQuestUI");
  ASSERT_NE(screen, nullptr);
  engine::Transform* root = screen->GetParentGO()->transform();
  EXPECT_EQ(root->Find("ListLabel")->gameObject()->GetComponent<engine::UILabel>()->text(),
            "Quest 201 used up | done 2\nQuest 202 complete | target 2021: 3 met | done 0");
  std::vector<MsgTypes> sent;
  // Records the type of each message sent. The lambda refers to a local of this test, so it is
  // removed by its token before the test ends.
  const auto token = NetMgr::Instance().OnSendMsgAction.Add([&sent](MsgTypes t) { sent.push_back(t); });
  root->Find("TargetInput")->gameObject()->GetComponent<engine::UIInput>()->SetValue("202");
  root->Find("ClaimButton")->gameObject()->GetComponent<engine::UIButton>()->onClick.Invoke();
  // The same click with a text that is no number. Only one request is expected in total, so this
  // one must be stopped before the network.
  root->Find("TargetInput")->gameObject()->GetComponent<engine::UIInput>()->SetValue("none");
  root->Find("ClaimButton")->gameObject()->GetComponent<engine::UIButton>()->onClick.Invoke();
  NetMgr::Instance().OnSendMsgAction.Remove(token);
  RedpointMgr::Instance().DisableRedpoint(eRedpointType::ConsortiaQuest);
  EXPECT_EQ(sent, std::vector<MsgTypes>{MSG_CONSORTIA_QUEST_ACTION_REQ}) << "an id that is no number sends nothing";
}

// The night PvP screen, a script screen the UI manager makes by its name: the enrol and enter
// buttons follow the pushed enrolment, the division's pairs and the match's cards show as pushed,
// and the fight is offered only with a match.
TEST_F(GuildScriptTest, TheNightPvpScreenFollowsTheEnrolmentTheMatchAndTheDivision) {
  BaseUI* ui = UIMgr::Instance().GetUI("NightPvpUI");
  // The screen comes from its name alone; null would mean that the script has no such type.
  ASSERT_NE(ui, nullptr);
  ui->SetVisible(true, false);
  Frames(5);
  const auto at = [ui](const std::string& path) {
    engine::Transform* t = ui->GetParentGO() != nullptr ? ui->GetParentGO()->transform()->Find(path) : nullptr;
    return t != nullptr ? t->gameObject() : nullptr;
  };
  const auto shown = [&](const std::string& path) { return at(path) != nullptr && at(path)->activeInHierarchy(); };
  const auto text = [&](const std::string& path) { return at(path)->GetComponent<engine::UILabel>()->text(); };
  // The first push says not enrolled, and the second changes only that flag. The two buttons have
  // to change places between them.
  pb::MsgNightPvpInfoSync info;
  info.set_isentroll(0);
  info.set_curtimeid(1);
  info.set_division(0);
  info.set_index(0);
  Receive(MSG_NIGHTPVP_INFO_SYNC, info);
  EXPECT_TRUE(shown("EnrolButton"));
  EXPECT_FALSE(shown("EnterButton"));
  info.set_isentroll(1);
  Receive(MSG_NIGHTPVP_INFO_SYNC, info);
  EXPECT_FALSE(shown("EnrolButton"));
  EXPECT_TRUE(shown("EnterButton"));
  EXPECT_FALSE(shown("FightButton"));

  pb::MsgNightPvpDivisionInfoRes division;
  pb::MsgNightPvpPairInfo* pair = division.add_pairinfo();
  pair->set_division(1);
  pair->set_index(1);
  pair->set_state(1);
  pair->mutable_pairplayerinfo1()->set_ishaveplayer(true);
  pair->mutable_pairplayerinfo1()->set_playername("Anna");
  // The second place of the pair is empty and shows as a dash, which is the last character of "1.
  // Anna - -"; the dash before it parts the two players.
  pair->mutable_pairplayerinfo2()->set_ishaveplayer(false);
  Receive(MSG_NIGHTPVP_DIVISIONINFO_RES, division);
  EXPECT_TRUE(text("DivisionLabel").starts_with("1. Anna - -")) << text("DivisionLabel");

  pb::MsgNightPvpEnterSceneRes entered;
  entered.set_isenter(true);
  Receive(MSG_NIGHTPVP_ENTER_SCENE_RES, entered);
  EXPECT_FALSE(shown("EnterButton"));
  EXPECT_TRUE(shown("LeaveButton"));
  pb::MsgNightPvpMatchSuccessSync match;
  // Anna brings one pet and Ben none. The numbers in brackets in the match label count the pets of
  // each side.
  match.add_campacrossserverplayerinfo()->set_name("Anna");
  match.mutable_campacrossserverplayerinfo(0)->add_petinfo()->set_petobjid(7);
  match.add_campbcrossserverplayerinfo()->set_name("Ben");
  Receive(MSG_NIGHTPVP_MATCHSUCCESS_SYNC, match);
  EXPECT_EQ(text("MatchLabel"), "Anna (1)  vs  Ben (0)");
  EXPECT_TRUE(shown("FightButton"));
  EXPECT_FALSE(shown("LeaveButton")) << "matched: the pair's battle goes on";
  // The match is forgotten with the connection, as a fight offered after a new login would refer
  // to a pairing that has ended.
  NetMgr::Instance().OnDisconnectAction.Invoke();
  EXPECT_EQ(text("MatchLabel"), "") << "a lost connection forgets the match";
}

// The detective screen, opened as the daily task's go-to opens it: one row per pushed slot with
// the action its state allows; a send names as many held pets as the quest takes; each answer
// fills the status line, and slots with no reply before them tell a refusal.
TEST_F(GuildScriptTest, TheDetectiveScreenOffersEachSlotsActionAndTellsTheServersAnswer) {
  ConfigUtility::FilleConfig<std::string, MessageConfig>("n\nId\tMessage\nDetective_Quest\tQuest\nDetective_Pets\tpets\n"
                                                        "Detective_Offered\toffered\nDetective_UnderWay\tunder way\n"
                                                        "Detective_Back\tback at\nDetective_Finished\tfinished\n"
                                                        "Detective_Sent\tPets sent\nDetective_Refused\tNot possible now\n",
                                                        MessageConfigMgr::Instance().config, "Message");
  es::ScriptDomain& domain = *HotFixedILABMgr::Instance().AppDomain();
  // Two held pets: the team's first place and the bag's third.
  domain.RegisterNative("guild", "PetPlace", [](std::span<const es::Value> args) -> es::Value {
    const auto n = es::FromValue<std::int64_t>(args[0]);
    if (n > 2) return es::Value();
    auto place = std::make_shared<pb::MsgPetPosInfo>();
    place->set_container(n == 1 ? 1 : 2);
    place->set_posindex(n == 1 ? 1 : 3);
    return es::Value(es::Record(std::move(place)));
  });
  std::vector<std::pair<std::int64_t, std::string>> sent;
  // Takes the place of the network send and keeps the message type with the record's text, so the
  // test can compare the contents of the requests and not only their kind.
  domain.RegisterNative("net", "SendMsg", [&sent](std::span<const es::Value> args) -> es::Value {
    sent.emplace_back(es::FromValue<std::int64_t>(args[0]), es::FromValue<es::Record>(args[1])->ShortDebugString());
    return es::Value(true);
  });
  ASSERT_TRUE(ConsortiaScreensScript::Instance().ShowDetective());
  BaseUI* ui = UIMgr::Instance().GetUI("DetectiveUI");
  ASSERT_NE(ui, nullptr);
  Frames(5);
  ASSERT_TRUE(ui->IsVisible());
  const auto at = [ui](const std::string& path) {
    engine::Transform* t = ui->GetParentGO() != nullptr ? ui->GetParentGO()->transform()->Find(path) : nullptr;
    return t != nullptr ? t->gameObject() : nullptr;
  };
  const auto shown = [&](const std::string& path) { return at(path) != nullptr && at(path)->activeInHierarchy(); };
  const auto text = [&](const std::string& path) { return at(path)->GetComponent<engine::UILabel>()->text(); };
  const auto click = [&](const std::string& path) { at(path)->GetComponent<engine::UIButton>()->onClick.Invoke(); };
  // With no slots pushed the screen shows its empty label and no rows.
  EXPECT_TRUE(shown("EmptyLabel"));
  EXPECT_FALSE(shown("Slot0"));

  pb::MsgDetectiveQuestSync sync;
  // Adds one slot to the record. The index is taken after the entry was added, so the first slot
  // has size 1 and index 0. The number of pets a quest takes is the number of its attribute
  // entries.
  const auto slot = [&sync](std::uint32_t cfgId, std::uint32_t state, std::uint32_t pets, std::uint32_t finish) {
    pb::MsgDetectiveQuestInfo* q = sync.add_questinfo();
    q->set_index(static_cast<std::uint32_t>(sync.questinfo_size() - 1));
    q->set_cfgid(cfgId);
    q->set_curstate(state);
    q->set_finishtimesamp(finish);
    for (std::uint32_t i = 0; i < pets; ++i) q->add_petattr(0);
  };
  slot(4, 0, 3, 0);
  // 45000 seconds are 12 hours and 1800 seconds more, which is the 12:30 in the label.
  slot(1, 1, 1, 45'000);  // back at 12:30
  slot(3, 2, 2, 0);
  Receive(MSG_DETECTIVE_QUEST_SYNC, sync);
  EXPECT_FALSE(shown("EmptyLabel"));
  EXPECT_EQ(text("Slot0/Label"), "1. Quest 4  3 pets  offered");
  EXPECT_EQ(text("Slot1/Label"), "2. Quest 1  1 pets  under way back at 12:30");
  // Each row is a state: 0 offers only the send button, 1 only the finish button and 2 only the
  // collect button.
  const std::vector<std::vector<bool>> actions{{true, false, false}, {false, true, false}, {false, false, true}};
  for (int i = 0; i < 3; ++i) {
    const std::string row = "Slot" + std::to_string(i) + "/";
    EXPECT_EQ((std::vector<bool>{shown(row + "SendButton"), shown(row + "FinishButton"), shown(row + "CollectButton")}), actions[i])
        << "slot " << i;
  }

  // The quest takes three pets and the player holds two: both go, the server judges the count.
  click("Slot0/SendButton");
  click("Slot1/FinishButton");
  click("Slot2/CollectButton");
  click("RefreshButton");
  EXPECT_EQ(sent, (std::vector<std::pair<std::int64_t, std::string>>{
                      {MSG_DETECTIVE_DISPATCHPET_REQ, "index: 0 petPosInfo { container: 1 posIndex: 1 } petPosInfo { container: 2 posIndex: 3 }"},
                      {MSG_DETECTIVE_QUICK_FINISH_REQ, "index: 1"},
                      {MSG_DETECTIVE_GETRWD_REQ, "index: 2"},
                      {MSG_DETECTIVE_REFRESH_REQ, ""}}));

  // A reply, then the slots: the status tells the reply; slots alone after a request: refused.
  click("Slot0/SendButton");
  pb::MsgDetectiveDispatchPetRes dispatched;
  dispatched.set_index(0);
  Receive(MSG_DETECTIVE_DISPATCHPET_RES, dispatched);
  // The reply alone does not move the slot. The next slot push does, and the row then offers to
  // finish.
  sync.mutable_questinfo(0)->set_curstate(1);
  Receive(MSG_DETECTIVE_QUEST_SYNC, sync);
  EXPECT_EQ(text("StatusLabel"), "Pets sent");
  EXPECT_TRUE(shown("Slot0/FinishButton"));
  EXPECT_TRUE(hints.empty());
  // From here on no reply is sent. The slot push that follows the request unanswered is what the
  // screen must read as a refusal.
  click("Slot2/CollectButton");
  EXPECT_EQ(text("StatusLabel"), "") << "a request clears the last answer";
  Receive(MSG_DETECTIVE_QUEST_SYNC, sync);
  EXPECT_EQ(text("StatusLabel"), "Not possible now");
  EXPECT_EQ(hints, std::vector<std::string>{"Not possible now"});

  NetMgr::Instance().OnDisconnectAction.Invoke();
  EXPECT_TRUE(shown("EmptyLabel")) << "a lost connection forgets the slots";
}

// The forest tower screen, opened as the go-to buttons open it: the climb and the guards of the
// next layers as pushed, the fight offered only while a next layer has guards, reset and sweep by
// the climb, and each button's request.
TEST_F(GuildScriptTest, TheForestScreenOpensFromTheGoToAndFollowsTheClimb) {
  ConfigUtility::FilleConfig<std::string, MessageConfig>("n\nId\tMessage\nForest_Climb\tClimbing layer\nForest_Highest\tHighest\n"
                                                        "Forest_Resets\tResets today\nForest_Boxes\tBoxes taken\nForest_Layer\tLayer\n",
                                                        MessageConfigMgr::Instance().config, "Message");
  // Goes through Show with the enum member, which leads to ShowForestBattle, so the switch in the
  // accessor is tested along with the screen.
  ASSERT_TRUE(ConsortiaScreensScript::Instance().Show(eConsortiaScreen::eCS_ForestBattle));
  BaseUI* ui = UIMgr::Instance().GetUI("ForestBattleUI");
  ASSERT_NE(ui, nullptr);
  Frames(5);
  EXPECT_TRUE(ui->IsVisible());
  const auto at = [ui](const std::string& path) {
    engine::Transform* t = ui->GetParentGO() != nullptr ? ui->GetParentGO()->transform()->Find(path) : nullptr;
    return t != nullptr ? t->gameObject() : nullptr;
  };
  const auto shown = [&](const std::string& path) { return at(path) != nullptr && at(path)->activeInHierarchy(); };
  const auto text = [&](const std::string& path) { return at(path)->GetComponent<engine::UILabel>()->text(); };
  // The requests that the screen sends by itself are recorded too, so the listener is added before
  // the first push.
  std::vector<MsgTypes> sent;
  const auto token = NetMgr::Instance().OnSendMsgAction.Add([&sent](MsgTypes t) { sent.push_back(t); });
  pb::MsgForestInfoSync info;
  // The climb stands at layer 1 of a highest 3. That leaves room for a sweep and something to
  // reset, so both buttons are expected.
  info.set_curlayer(1);
  info.set_maxlayer(3);
  info.set_todayresetcnt(2);
  info.add_getrwdboxid(2);
  info.set_isinresetstate(false);
  Receive(MSG_FOREST_INFO_SYNC, info);
  EXPECT_EQ(text("StateLabel"), "Climbing layer 1  Highest 3  Resets today 2  Boxes taken 2");
  EXPECT_EQ(sent, std::vector<MsgTypes>{MSG_FOREST_TOWER_LAYERINFO_REQ}) << "a moved climb asks for the guards above it";
  EXPECT_FALSE(shown("FightButton")) << "no guards of layer 2 known yet";
  EXPECT_TRUE(shown("ResetButton"));
  EXPECT_TRUE(shown("SweepButton"));

  // The guards of layer 2, the layer just above the climb. With them known the fight button
  // appears.
  pb::MsgForestTowerLayerInfoRes layers;
  pb::MsgForestLayerInfo* layer = layers.add_layerinfo();
  layer->set_layer(2);
  pb::MsgForestPetInfo* pet = layer->add_petinfo();
  pet->set_petid(12);
  pet->set_petlv(4);
  pet->set_star(1);
  Receive(MSG_FOREST_TOWER_LAYERINFO_RES, layers);
  EXPECT_EQ(text("LayerLabel"), "Layer 2: 12 Lv4 *1");
  EXPECT_TRUE(shown("FightButton"));
  // At layer 3 the next layer is 4, and the guards kept are those of layer 2. The climb also
  // equals the highest layer, so nothing is left to sweep.
  info.set_curlayer(3);
  Receive(MSG_FOREST_INFO_SYNC, info);
  EXPECT_FALSE(shown("FightButton")) << "the guards known are below the climb";
  EXPECT_FALSE(shown("SweepButton")) << "the climb is at the highest layer";

  sent.clear();
  // The button is hidden at this layer. It is switched on for the click, and the battle request is
  // expected to go out.
  at("FightButton")->SetActive(true);
  at("FightButton")->GetComponent<engine::UIButton>()->onClick.Invoke();
  at("ResetButton")->GetComponent<engine::UIButton>()->onClick.Invoke();
  // The text "none" is no number and sends nothing; the 5 typed after it does. One box request in
  // the list below therefore stands for two clicks.
  at("BoxInput")->GetComponent<engine::UIInput>()->SetValue("none");
  at("BoxButton")->GetComponent<engine::UIButton>()->onClick.Invoke();
  at("BoxInput")->GetComponent<engine::UIInput>()->SetValue("5");
  at("BoxButton")->GetComponent<engine::UIButton>()->onClick.Invoke();
  at("RankButton")->GetComponent<engine::UIButton>()->onClick.Invoke();
  NetMgr::Instance().OnSendMsgAction.Remove(token);
  EXPECT_EQ(sent, (std::vector<MsgTypes>{MSG_FOREST_BATTLE_REQ, MSG_FOREST_RESET_REQ, MSG_FOREST_GETRWDBOX_REQ, MSG_FOREST_RANK_REQ}))
      << "a box that is no number sends nothing";

  // The rank reply names a player and a layer, and the label puts the place in front.
  pb::MsgForestRankRes rank;
  pb::MsgForestRankPlayerInfo* row = rank.add_rankplayerinfo();
  row->set_rankindex(1);
  row->set_layer(3);
  row->mutable_serverplayerinfo()->set_name("Fern");
  Receive(MSG_FOREST_RANK_RES, rank);
  EXPECT_EQ(text("RankLabel"), "1. Fern  Layer 3");
  ui->SetVisible(false, false);
}

// The gym and gold zone screens: each button asks its manager, and each screen offers only what
// the player's place allows (enter outside, quit or leave inside).
TEST_F(GuildScriptTest, TheGymAndGoldZoneScreensEnterAndLeaveThroughTheManagers) {
  // Takes the screen as an argument, since this test looks at two of them.
  const auto at = [](BaseUI* ui, const std::string& path) {
    engine::Transform* t = ui->GetParentGO() != nullptr ? ui->GetParentGO()->transform()->Find(path) : nullptr;
    return t != nullptr ? t->gameObject() : nullptr;
  };
  const auto shown = [&](BaseUI* ui, const std::string& path) { return at(ui, path) != nullptr && at(ui, path)->activeInHierarchy(); };
  // The button must be visible before it is pressed, unlike in the tests that invoke hidden ones.
  // ASSERT_TRUE returns from the lambda only, so the lambda returns nothing and the test goes on
  // after a failure.
  const auto click = [&](BaseUI* ui, const std::string& path) {
    ASSERT_TRUE(shown(ui, path)) << path;
    at(ui, path)->GetComponent<engine::UIButton>()->onClick.Invoke();
    Frames(2);
  };
  BaseUI* gym = UIMgr::Instance().GetUI("GymUI");
  ASSERT_NE(gym, nullptr);
  gym->SetVisible(true, false);
  Frames(5);
  EXPECT_EQ(at(gym, "GymLabel")->GetComponent<engine::UILabel>()->text(), "1. Slate Gym");
  EXPECT_FALSE(shown(gym, "QuitButton")) << "outside every gym there is nothing to quit";
  click(gym, "NextButton");
  EXPECT_EQ(at(gym, "GymLabel")->GetComponent<engine::UILabel>()->text(), "2. Reef Gym");
  // Gym 3 has no title in the stub, so the step past gym 2 leads back to gym 1.
  click(gym, "NextButton");
  EXPECT_EQ(at(gym, "GymLabel")->GetComponent<engine::UILabel>()->text(), "1. Slate Gym") << "past the last row it starts again";
  click(gym, "EnterButton");
  EXPECT_FALSE(gym->IsVisible()) << "the scene change takes over";
  // Entering is only recorded by the stub and moves nobody. The test sets the flag itself and
  // opens the screen again so that it asks for the place anew.
  inField = true;
  gym->SetVisible(true, false);
  Frames(5);
  EXPECT_FALSE(shown(gym, "EnterButton"));
  click(gym, "QuitButton");

  BaseUI* gold = UIMgr::Instance().GetUI("GoldZoneUI");
  ASSERT_NE(gold, nullptr);
  // The gold zone reads the same flag, so the player is put outside before its screen opens.
  inField = false;
  gold->SetVisible(true, false);
  Frames(5);
  EXPECT_FALSE(shown(gold, "ExitButton"));
  // This button enters with the item flag set, which becomes the word item in the recorded line.
  click(gold, "ItemEnterButton");
  inField = true;
  gold->SetVisible(true, false);
  Frames(5);
  EXPECT_FALSE(shown(gold, "EnterButton")) << "inside the zone only leaving is offered";
  click(gold, "ExitButton");
  std::vector<std::string> sent;
  // The screens ask for titles and for the player's place as often as they redraw. Those questions
  // are left out, so that the comparison covers only the four requests.
  for (const std::string& c : modeCalls) {
    if (!c.starts_with("GymTitle") && !c.starts_with("IsIn")) sent.push_back(c);
  }
  EXPECT_EQ(sent, (std::vector<std::string>{"GymEnter 1", "GymQuit", "GoldZoneEnter 1 item", "GoldZoneExit"}));
}

}  // namespace
