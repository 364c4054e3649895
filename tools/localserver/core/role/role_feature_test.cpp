#include "tools/localserver/core/role/role_feature.h"

#include <gtest/gtest.h>

#include "proto/function_token.pb.h"
#include "proto/gm_command.pb.h"
#include "proto/login.pb.h"
#include "proto/msg_types.h"
#include "proto/player.pb.h"
#include "proto/report_bug.pb.h"
#include "proto/setting.pb.h"
#include "tools/localserver/testing/server_harness.h"

namespace {

void Gm(ScriptClient& c, const std::string& line) {
  pb::GMCommandMsg gm;
  gm.set_gmcommand(line);
  c.Send(MSG_GM_COMMAND, gm);
}

// The content table: level 1 needs 100 to reach 2, level 2 needs 400 to reach 3.
TEST(RoleFeature, ExperienceAcrossLevelsPushesOneLevelChangeWithTheBaseInfoAndTheTokens) {
  LocalServerHarness harness;
  auto anna = harness.NewClient();
  ASSERT_TRUE(anna->Play("device-anna", "Anna"));
  ASSERT_TRUE(anna->WaitFor<pb::PlayerBaseInfoSync>(MSG_PLAYER_BASE_INFO_SYNC));  // the entry's
  ASSERT_TRUE(anna->WaitFor<pb::FunctionTokenSync>(MSG_FUNCTION_TOKEN_SYNC));
  EXPECT_EQ(anna->Unread(MSG_PLAYER_CHANGE_LV_SYNC), 0u);

  Gm(*anna, "addexp 550");  // two levels at once, 50 left over
  const auto change = anna->WaitFor<pb::MsgPlayerChangeLvSync>(MSG_PLAYER_CHANGE_LV_SYNC);
  ASSERT_TRUE(change);
  EXPECT_EQ(change->fromlv(), 1u);
  EXPECT_EQ(change->tolv(), 3u);
  const auto base = anna->WaitFor<pb::PlayerBaseInfoSync>(MSG_PLAYER_BASE_INFO_SYNC);
  ASSERT_TRUE(base);
  EXPECT_EQ(base->level(), 3u);
  EXPECT_EQ(base->exp(), 50u);
  const auto tokens = anna->WaitFor<pb::FunctionTokenSync>(MSG_FUNCTION_TOKEN_SYNC);
  ASSERT_TRUE(tokens);
  EXPECT_TRUE(tokens->ischange());
  anna->Pump();
  EXPECT_EQ(anna->Unread(MSG_PLAYER_CHANGE_LV_SYNC), 0u);

  Gm(*anna, "addexp 1");  // within the level: base info only
  ASSERT_TRUE(anna->WaitFor<pb::PlayerBaseInfoSync>(MSG_PLAYER_BASE_INFO_SYNC));
  anna->Pump();
  EXPECT_EQ(anna->Unread(MSG_PLAYER_CHANGE_LV_SYNC), 0u);
  EXPECT_EQ(anna->Unread(MSG_FUNCTION_TOKEN_SYNC), 0u);
}

// A first entry gets the defaults with an empty note; a stored note and stored settings come back
// in the next session's push, and what does not fit is refused without touching what is kept.
TEST(RoleFeature, TheSettingPushOnEnteringCarriesTheStoredSettingsAndNote) {
  LocalServerHarness harness;
  auto anna = harness.NewClient();
  ASSERT_TRUE(anna->Play("device-anna", "Anna"));
  auto sync = anna->WaitFor<pb::MsgSettingSync>(MSG_SETTING_SYNC);
  ASSERT_TRUE(sync);
  EXPECT_EQ(sync->msgsettinginfo().personalnote(), "");
  EXPECT_EQ(sync->msgsettinginfo().musicvolume(), 50u);

  pb::MsgSettingChangePersonalNoteReq note;
  note.set_personalnote("Out fishing by the pier");
  anna->Send(MSG_SETTING_CHANGE_PERSONAL_NOTE_REQ, note);
  ASSERT_TRUE(anna->WaitFor<pb::MsgSettingChangePersonalNoteRes>(MSG_SETTING_CHANGE_PERSONAL_NOTE_RES));
  pb::MsgSettingChangeReq change;
  pb::MsgSettingInfo& info = *change.mutable_msgsettinginfo();
  info.set_musicvolume(20);
  info.set_effectvolume(70);
  info.set_showplayercnt(12);
  info.set_graphicsquality(1);
  info.set_isnotify(false);
  info.set_personalnote("not through here");
  anna->Send(MSG_SETTING_CHANGE_REQ, change);
  ASSERT_TRUE(anna->WaitFor<pb::MsgSettingChangeRes>(MSG_SETTING_CHANGE_RES));
  info.set_musicvolume(101);  // out of range: refused, nothing answered
  anna->Send(MSG_SETTING_CHANGE_REQ, change);
  note.set_personalnote(std::string(65, 'a'));  // a byte too long
  anna->Send(MSG_SETTING_CHANGE_PERSONAL_NOTE_REQ, note);
  anna->Pump();
  EXPECT_EQ(anna->Unread(MSG_SETTING_CHANGE_RES), 0u);
  EXPECT_EQ(anna->Unread(MSG_SETTING_CHANGE_PERSONAL_NOTE_RES), 0u);

  anna.reset();
  harness.Restart();
  auto again = harness.NewClient();
  ASSERT_TRUE(again->Play("device-anna", "Anna"));
  sync = again->WaitFor<pb::MsgSettingSync>(MSG_SETTING_SYNC);
  ASSERT_TRUE(sync);
  const pb::MsgSettingInfo& kept = sync->msgsettinginfo();
  EXPECT_EQ(kept.personalnote(), "Out fishing by the pier");
  EXPECT_EQ(kept.musicvolume(), 20u);
  EXPECT_EQ(kept.effectvolume(), 70u);
  EXPECT_EQ(kept.showplayercnt(), 12u);
  EXPECT_EQ(kept.graphicsquality(), 1u);
  EXPECT_FALSE(kept.isnotify());
}

// The role screen offers each sex its default look and the free default store pieces of its tabs;
// any other piece (bought with diamonds, of the other sex, locked behind a gym, hair) refuses the
// whole role with the error the screen shows, and the account may try again.
TEST(RoleFeature, ANewRoleStartsOnlyWithThePiecesTheRoleScreenOffersItsSex) {
  LocalServerHarness harness;
  auto anna = harness.NewClient();
  const auto who = anna->LogIn("device-anna");
  ASSERT_TRUE(who);
  ASSERT_TRUE(anna->Connect(Session::Listener::Gate));
  pb::ClienttoGateServerVerifyReq verify;
  verify.set_accountid(who->accountId);
  verify.set_accesstoken(who->accessToken);
  verify.set_serverid(1);
  anna->Send(MSG_CLIENT_TO_GATESERVER_VERIFY_REQ, verify);
  ASSERT_TRUE(anna->WaitForFrame(MSG_PLAYER_SETROLENAME_SYNC));
  const auto create = [&anna](pb::ePlayerRoleType sex, const std::vector<std::uint32_t>& look) {
    pb::MsgSetRoleNameReq req;
    req.set_rolename("Anna");
    req.set_role(sex);
    for (std::uint32_t id : look) req.add_stylishcfgid(id);
    anna->Send(MSG_PLAYER_SETROLENAME_REQ, req);
    const auto res = anna->WaitFor<pb::MsgSetRoleNameRes>(MSG_PLAYER_SETROLENAME_RES);
    return res ? res->errorcode() : 99;
  };
  struct Refused {
    pb::ePlayerRoleType sex;
    std::vector<std::uint32_t> look;
    const char* why;
  };
  const Refused refused[] = {
      {pb::ePST_RoleMale, {1103, 201}, "a cap sold for diamonds"},
      {pb::ePST_RoleMale, {301}, "the other sex's dress"},
      {pb::ePST_RoleMale, {202}, "a hat locked behind a gym"},
      {pb::ePST_RoleMale, {1108}, "a hat no tab offers"},
      {pb::ePST_RoleMale, {101}, "hair is not chosen there"},
      {pb::ePST_RoleMale, {1103, 1103}, "one slot twice"},
      {pb::ePST_RoleFemale, {2101, 303}, "a hat sold for gold"},
      {pb::ePST_RoleMale, {424242}, "no such piece"},
  };
  for (const Refused& r : refused) EXPECT_EQ(create(r.sex, r.look), -1) << r.why;
  EXPECT_FALSE(harness.Server().Roles().FindRole(who->accountId, 1)) << "no role made";

  // The male default look and the scarf of the accessory tab.
  const std::vector<std::uint32_t> look = {1101, 1102, 1103, 1104, 1105, 1106, 1107, 1109};
  EXPECT_EQ(create(pb::ePST_RoleMale, look), 0);
  const auto role = harness.Server().Roles().FindRole(who->accountId, 1);
  ASSERT_TRUE(role);
  EXPECT_EQ(role->stylishCfgId, look);
}

}  // namespace

TEST(RoleFeature, ABugReportThatFitsIsKeptAndAnsweredAndOthersAreNot) {
  LocalServerHarness harness;
  auto anna = harness.NewClient();
  ASSERT_TRUE(anna->Play("device-anna", "Anna"));
  const struct {
    std::string text;
    bool kept;
  } cases[] = {{std::string(200, 'b'), true}, {std::string(201, 'b'), false}, {"\xff\xfe broken", false}, {"the map froze", true}};
  std::int64_t stored = 0;
  for (const auto& c : cases) {
    pb::MsgReportBugReq req;
    req.set_reportbug(c.text);
    anna->Send(MSG_REPORT_BUG_REQ, req);
    anna->Pump();
    EXPECT_EQ(anna->Unread(MSG_REPORT_BUG_RES), c.kept ? 1u : 0u) << c.text.size();
    if (c.kept) {
      ASSERT_TRUE(anna->WaitFor<pb::MsgReportBugRes>(MSG_REPORT_BUG_RES));
      ++stored;
    }
    ServerDb& db = harness.Server().Db();
    auto lock = db.Lock();
    ServerDb::Stmt s(db, "SELECT COUNT(*) FROM bug_reports");
    ASSERT_TRUE(s.Step());
    EXPECT_EQ(s.Int(0), stored);
  }
}
