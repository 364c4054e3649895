#include "tools/localserver/core/role/role_feature.h"

#include <gtest/gtest.h>

#include "proto/function_token.pb.h"
#include "proto/gm_command.pb.h"
#include "proto/msg_types.h"
#include "proto/player.pb.h"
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

}  // namespace
