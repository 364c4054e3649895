#include "tools/localserver/core/role/role_feature.h"

#include <gtest/gtest.h>

#include "proto/function_token.pb.h"
#include "proto/gm_command.pb.h"
#include "proto/msg_types.h"
#include "proto/player.pb.h"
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

}  // namespace
