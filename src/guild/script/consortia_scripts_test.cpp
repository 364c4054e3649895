#include "guild/script/consortia_scripts.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "assets/path/asset_bundles_utility.h"
#include "config/framework/config_utility.h"
#include "config/tables/consortia_duty_config.h"
#include "config/tables/text_config.h"
#include "core/services/co_delegator.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/time/frame_driver.h"
#include "engine/ui/ui_button.h"
#include "engine/ui/ui_controls.h"
#include "engine/ui/ui_widget.h"
#include "guild/script/consortia_host.h"
#include "hotfix/hotfix_test_support.h"
#include "net/manager/net_mgr.h"
#include "net/protocol_tools.h"
#include "proto/msg_types.h"
#include "tests/support/source_tree.h"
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
  ScriptSingleton::ResetMisses();
  LoadSigned({{"hot_app", BuiltInApp("fake")}, {"guild", kFakeGuild}});
  ConsortiaMgrScript& mgr = ConsortiaMgrScript::Instance();
  for (int round = 0; round < 2; ++round) {
    SCOPED_TRACE(round);
    EXPECT_FALSE(mgr.IsJoinedConsortia());                         // a text where a flag belongs
    EXPECT_EQ(mgr.GetConsortiaLv(), 3);
    EXPECT_EQ(mgr.GetConsortiaName(), "");                         // null text
    EXPECT_FALSE(mgr.GetConsortiaBaseInfo().has_value());          // no such method
    EXPECT_EQ(ConsortiaGymModuleScript::Instance().GetPlayerRankIndex(), 7u);
    EXPECT_EQ(ConsortiaGymModuleScript::Instance().GetPlayerRankPoint(), 0u);  // the script fails
    EXPECT_EQ(LendaryComeMgrScript::Instance().GetPlayerDamage(), 0u);         // no such type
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
  void SetUp() override {
    HotfixTest::SetUp();
    AssetBundles::AssetBundleManager::SetSimulateAssetBundleFolder(testsupport::SourceDir().string() + "/content");
    engine::GameObject::Create("CoDelegator")->AddComponent<CoDelegator>();
    engine::GameObject::Create("UI Root");
    UIMgr& ui = UIMgr::Instance();
    ui.Init();
    ui.SetInited();
    engine::FrameDriver::Instance().update.Add([] { UIMgr::Instance().Run(); });
    UIDialogHooks::Instance().showHint = [this](const std::string& s) { hints.push_back(s); };
    ConfigUtility::FilleConfig<uint32_t, ConsortiaDutyConfig>(
        testsupport::ReadText(testsupport::SourcePath("content/tables/ConsortiaDuty.txt")), ConsortiaDutyConfigMgr::Instance().config,
        "ConsortiaDuty");
    ConfigUtility::FilleConfig<std::string, MessageConfig>("n\nId\tMessage\nConsortia_Duty_1\tChairman\nConsortia_Duty_3\tElder\n"
                                                          "Consortia_Duty_4\tMember\nConsortia_Error_10\tNo right\n",
                                                          MessageConfigMgr::Instance().config, "Message");
    NetMgr::Instance().Init();
    ConsortiaHost::Install();
    HotFixedILABMgr::Instance().InstallAdaptors();
    Write(root / "package" / std::string(HotFixNames::SCRIPT_FOLDER) / std::string(HotFixNames::ASSEMBLY_FILE),
          ScriptAssemblyPacker::Encipher(ScriptAssemblyPacker::PackFolder(testsupport::SourceDir().string() + "/content/scripts")));
    HotFixedILABMgr::Instance().OnCheckLoginVersionAction(LoginVersionError::None, "");
  }
  void TearDown() override {
    AssetBundles::AssetBundleManager::SetSimulateAssetBundleFolder(std::nullopt);
    HotfixTest::TearDown();
  }
  template <class T>
  static void Receive(MsgTypes type, const T& record) {
    NetMgr::Instance().OnReceiveBytes(ProtocolTools::MakeFrame(type, ProtocolTools::Encode(record)));
  }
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
    pb::MsgConsortiaPlayerBaseSync standing;
    standing.set_consortiaid(5);
    standing.set_duty(duty);
    Receive(MSG_CONSORTIAPLAYER_BASE_SYNC, standing);
    pb::MsgConsortiaBaseInfoSync base;
    base.mutable_baseinfo()->set_consortiaid(5);
    base.mutable_baseinfo()->set_name("[b]Oak[/b]");
    base.mutable_baseinfo()->set_consortialv(1);
    Receive(MSG_CONSORTIA_BASEINFO_SYNC, base);
    pb::MsgConsortiaMemberListSync list;
    *list.add_memberlist() = Member(20, "Bert", 4, 200);
    *list.add_memberlist() = Member(10, "Anna", duty, 100);
    Receive(MSG_CONSORTIA_MEMBER_LIST_SYNC, list);
  }
  static std::vector<std::pair<std::uint64_t, std::uint32_t>> Offices() {
    std::vector<std::pair<std::uint64_t, std::uint32_t>> out;
    const pb::MsgConsortiaMemberListSync list = ConsortiaMemberModuleScript::Instance().GetMemberList();
    for (const auto& m : list.memberlist()) out.emplace_back(m.playerid(), m.duty());
    return out;
  }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) engine::FrameDriver::Instance().Step(0.1f);
  }
  engine::GameObject* Find(const std::string& path) {
    BaseUI* ui = UIMgr::Instance().GetUI("ConsortiaUI");
    engine::GameObject* root = ui != nullptr ? ui->GetParentGO() : nullptr;
    engine::Transform* t = root != nullptr ? root->transform()->Find(path) : nullptr;
    return t != nullptr ? t->gameObject() : nullptr;
  }
  bool Shown(const std::string& path) {
    engine::GameObject* go = Find(path);
    return go != nullptr && go->activeInHierarchy();
  }

  std::vector<std::string> hints;
};

TEST_F(GuildScriptTest, StandingMembersAndOfficesFollowThePushes) {
  ConsortiaMgrScript& mgr = ConsortiaMgrScript::Instance();
  EXPECT_FALSE(mgr.IsJoinedConsortia());
  EXPECT_EQ(mgr.GetConsortiaLv(), 0);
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
  pb::MsgConsortiaDeleteMemberSync left;
  left.set_playerid(20);
  left.set_type(2);
  Receive(MSG_CONSORTIA_DELETE_MEMBER_SYNC, left);
  EXPECT_EQ(Offices(), (std::vector<std::pair<std::uint64_t, std::uint32_t>>{{10, 1}, {30, 4}}));

  // Out of the guild: no members, no guild.
  pb::MsgConsortiaPlayerBaseSync none;
  none.set_consortiaid(0);
  none.set_duty(0);
  Receive(MSG_CONSORTIAPLAYER_BASE_SYNC, none);
  EXPECT_FALSE(mgr.IsJoinedConsortia());
  EXPECT_EQ(mgr.GetConsortiaName(), "");
  EXPECT_TRUE(Offices().empty());

  // A lost connection forgets the standing.
  Join(4);
  NetMgr::Instance().OnDisconnectAction.Invoke();
  EXPECT_FALSE(mgr.IsJoinedConsortia());
  EXPECT_TRUE(Offices().empty());
}

TEST_F(GuildScriptTest, ThePanelsFollowTheStandingAndTheOffice) {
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
  EXPECT_FALSE(name->supportEncoding);  // shown as it is, never as markup
  EXPECT_FALSE(Shown("GuildPanel/Tabs/ApplicationsTab"));
  EXPECT_FALSE(Shown("GuildPanel/InfoPanel/DissolveButton"));
  Find("GuildPanel/Tabs/MembersTab")->GetComponent<engine::UIButton>()->onClick.Invoke();
  EXPECT_TRUE(Shown("GuildPanel/MembersPanel"));
  for (const char* action : {"DismissButton", "PromoteButton", "WithdrawButton", "HandOverButton", "InviteButton"}) {
    EXPECT_FALSE(Shown(std::string("GuildPanel/MembersPanel/") + action)) << action;
  }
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
  EXPECT_EQ(hints, std::vector<std::string>{"No right"});
}

TEST_F(GuildScriptTest, TheDetectiveScriptKeepsTheLastSlotPushUntilTheConnectionIsLost) {
  EXPECT_FALSE(DetectiveModuleScript::Instance().GetQuestInfo());
  pb::MsgDetectiveQuestSync quests;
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
  NetMgr::Instance().OnDisconnectAction.Invoke();
  EXPECT_FALSE(DetectiveModuleScript::Instance().GetQuestInfo());
}

}  // namespace
