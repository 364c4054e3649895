#include "tools/localserver/core/guild/guild_pvp.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "proto/fight.pb.h"
#include "proto/guild.pb.h"
#include "proto/guild_gym.pb.h"
#include "proto/guild_pvp.pb.h"
#include "proto/msg_types.h"
#include "proto/pet.pb.h"
#include "tools/localserver/core/guild/guild_feature.h"
#include "tools/localserver/testing/server_harness.h"

namespace {

constexpr std::uint32_t kPvpOk = 0;

// A scripted player and its team requests.
struct PvpPlayer {
  std::unique_ptr<ScriptClient> client;
  std::uint64_t id = 0;

  std::string Create() {
    client->Send(MSG_CONSORTIAPVP_TEAM_CREATE_REQ, pb::MsgConsortiaPvpTeamCreateReq());
    const auto res = client->WaitFor<pb::MsgConsortiaPvpTeamCreateRes>(MSG_CONSORTIAPVP_TEAM_CREATE_RES);
    return res ? res->teamguidkey() : "no answer";
  }
  std::uint32_t Invite(std::uint64_t member) {
    pb::MsgConsortiaPvpTeamInviteReq req;
    req.set_memberid(member);
    client->Send(MSG_CONSORTIAPVP_TEAM_INVITE_REQ, req);
    const auto res = client->WaitFor<pb::MsgConsortiaPvpTeamInviteRes>(MSG_CONSORTIAPVP_TEAM_INVITE_RES);
    EXPECT_TRUE(res && res->memberid() == member);
    return res ? res->errorcode() : 999u;
  }
  std::uint32_t Answer(const std::string& key, std::uint32_t action) {
    pb::MsgConsortiaPvpTeamInviteResponseReq req;
    req.set_teamguidkey(key);
    req.set_action(action);
    client->Send(MSG_CONSORTIAPVP_TEAM_INVITE_RESPONSE_REQ, req);
    const auto res = client->WaitFor<pb::MsgConsortiaPvpTeamInviteResponseRes>(MSG_CONSORTIAPVP_TEAM_INVITE_RESPONSE_RES);
    return res ? res->errorcode() : 999u;
  }
  std::uint32_t Enter(const std::string& key) {
    pb::MsgConsortiaPvpTeamEnterReq req;
    req.set_teamguidkey(key);
    client->Send(MSG_CONSORTIAPVP_TEAM_ENTER_REQ, req);
    const auto res = client->WaitFor<pb::MsgConsortiaPvpTeamEnterRes>(MSG_CONSORTIAPVP_TEAM_ENTER_RES);
    return res ? res->errorcode() : 999u;
  }
  std::uint32_t Act(std::uint32_t actionType, std::uint64_t member = 0) {
    pb::MsgConsortiaPvpTeamActionReq req;
    req.set_actiontype(actionType);
    if (member != 0) req.set_memberid(member);
    client->Send(MSG_CONSORTIAPVP_TEAM_ACTION_REQ, req);
    const auto res = client->WaitFor<pb::MsgConsortiaPvpTeamActionRes>(MSG_CONSORTIAPVP_TEAM_ACTION_RES);
    return res ? res->errorcode() : 999u;
  }
  pb::MsgConsortiaPvpTeamListInfoRes List() {
    client->Send(MSG_CONSORTIAPVP_TEAM_LISTINFO_REQ, pb::MsgConsortiaPvpTeamListInfoReq());
    return client->WaitFor<pb::MsgConsortiaPvpTeamListInfoRes>(MSG_CONSORTIAPVP_TEAM_LISTINFO_RES).value_or(pb::MsgConsortiaPvpTeamListInfoRes());
  }
  // The team as last pushed to this player.
  pb::MsgConsortiaPvpTeamInfoSync Pushed() {
    return client->TakeLast<pb::MsgConsortiaPvpTeamInfoSync>(MSG_CONSORTIAPVP_TEAM_INFO_SYNC).value_or(pb::MsgConsortiaPvpTeamInfoSync());
  }
  pb::MsgConsortiaGymMemberPointRes Points(std::uint32_t gym) {
    pb::MsgConsortiaGymMemberPointReq req;
    req.set_gymindex(gym);
    client->Send(MSG_CONSORTIAGYM_MEMBERPOINT_REQ, req);
    return client->WaitFor<pb::MsgConsortiaGymMemberPointRes>(MSG_CONSORTIAGYM_MEMBERPOINT_RES).value_or(pb::MsgConsortiaGymMemberPointRes());
  }
};

class GuildPvpTest : public ::testing::Test {
 protected:
  PvpPlayer Enter(const std::string& name) {
    PvpPlayer p;
    p.client = harness.NewClient();
    const auto self = p.client->Play("device-" + name, name);
    EXPECT_TRUE(self.has_value());
    if (self) p.id = self->dbid();
    return p;
  }
  // A guild of the given name led by the first, the others joining in order.
  void Found(const std::string& name, PvpPlayer& chair, std::initializer_list<PvpPlayer*> members) {
    const std::uint64_t guild = chair.client->FoundGuild(name);
    ASSERT_NE(guild, 0u);
    for (PvpPlayer* m : members) ASSERT_TRUE(m->client->JoinGuild(guild));
  }
  static std::uint32_t Code(GuildPvpCode c) { return static_cast<std::uint32_t>(c); }

  LocalServerHarness harness{[](LocalServerOptions& o) { o.openFunctions = {20}; }};  // the guild opens at level 12
};

// Two members of one guild and a player of another: the team is made, the member invited joins
// and both see it; the stranger can neither be invited nor enter, and the team stays as it was.
TEST_F(GuildPvpTest, AMemberJoinsByInvitationAndAnotherGuildsPlayerIsRefused) {
  PvpPlayer lead = Enter("Lead"), mate = Enter("Mate"), stranger = Enter("Stranger");
  Found("Red Hall", lead, {&mate});
  Found("Blue Hall", stranger, {});

  const std::string key = lead.Create();
  ASSERT_FALSE(key.empty());
  const auto made = lead.Pushed();
  EXPECT_EQ(made.teamguidkey(), key);
  EXPECT_EQ(made.teamleaderplayerid(), lead.id);
  ASSERT_EQ(made.pvpplayerinfo_size(), 1);
  EXPECT_EQ(made.pvpplayerinfo(0).playername(), "Lead");
  EXPECT_EQ(lead.Create(), "") << "a member in a team makes no second one";

  EXPECT_EQ(lead.Invite(stranger.id), Code(GuildPvpCode::OtherGuild));
  EXPECT_EQ(stranger.client->Unread(MSG_CONSORTIAPVP_TEAM_INVITE_NOTIFY), 0u);
  EXPECT_EQ(stranger.Enter(key), Code(GuildPvpCode::OtherGuild));
  EXPECT_EQ(stranger.Answer(key, ServerGuildPvp::kAnswerAccept), Code(GuildPvpCode::NotInvited));
  EXPECT_EQ(stranger.List().pvpteaminfo_size(), 0) << "another guild's teams are not listed";

  EXPECT_EQ(lead.Invite(mate.id), kPvpOk);
  const auto invitation = mate.client->WaitFor<pb::MsgConsortiaPvpTeamInviteNotify>(MSG_CONSORTIAPVP_TEAM_INVITE_NOTIFY);
  ASSERT_TRUE(invitation);
  EXPECT_EQ(invitation->teamguidkey(), key);
  EXPECT_EQ(invitation->playername(), "Lead");
  EXPECT_EQ(mate.Answer(key, ServerGuildPvp::kAnswerAccept), kPvpOk);

  for (PvpPlayer* p : {&lead, &mate}) {
    const auto team = p->Pushed();
    EXPECT_EQ(team.teamguidkey(), key);
    EXPECT_EQ(team.teamleaderplayerid(), lead.id);
    ASSERT_EQ(team.pvpplayerinfo_size(), 2);
    EXPECT_EQ(team.pvpplayerinfo(0).playerid(), lead.id);
    EXPECT_EQ(team.pvpplayerinfo(1).playerid(), mate.id);
  }
  const auto listed = mate.List();
  ASSERT_EQ(listed.pvpteaminfo_size(), 1);
  EXPECT_EQ(listed.pvpteaminfo(0).pvpplayerinfo_size(), 2);
  EXPECT_EQ(stranger.client->Unread(MSG_CONSORTIAPVP_TEAM_INFO_SYNC), 0u);
}

// Leaving, dismissal and the captain's place: each is checked, and each change reaches the team.
TEST_F(GuildPvpTest, TheCaptainDismissesAndALeavingCaptainHandsTheTeamOn) {
  PvpPlayer lead = Enter("Lead"), mate = Enter("Mate"), third = Enter("Third");
  Found("Red Hall", lead, {&mate, &third});
  const std::string key = lead.Create();
  EXPECT_EQ(mate.Enter(key), kPvpOk);
  EXPECT_EQ(third.Enter(key), kPvpOk);

  EXPECT_EQ(mate.Act(ServerGuildPvp::kActionDismiss, third.id), Code(GuildPvpCode::NotCaptain));
  EXPECT_EQ(lead.Act(ServerGuildPvp::kActionDismiss, 12345), Code(GuildPvpCode::NoTarget));
  EXPECT_EQ(lead.Act(ServerGuildPvp::kActionDismiss, third.id), kPvpOk);
  EXPECT_EQ(third.Pushed().teamguidkey(), "") << "the dismissed member's view is emptied";
  EXPECT_EQ(mate.Pushed().pvpplayerinfo_size(), 2);

  EXPECT_EQ(lead.Act(ServerGuildPvp::kActionLeave), kPvpOk);
  const auto handed = mate.Pushed();
  EXPECT_EQ(handed.teamleaderplayerid(), mate.id);
  EXPECT_EQ(handed.pvpplayerinfo_size(), 1);
  EXPECT_EQ(lead.Act(ServerGuildPvp::kActionLeave), Code(GuildPvpCode::NoTeam));

  // A member going offline leaves its team; the last one out ends it.
  mate.client->Close();
  lead.client->RoundTrip();
  EXPECT_EQ(lead.List().pvpteaminfo_size(), 0);
}

// Every member is ranked, a guild gym win adds the NPC row's points to the winner alone.
TEST_F(GuildPvpTest, AGuildGymWinRaisesTheWinnersPoints) {
  PvpPlayer lead = Enter("Lead"), mate = Enter("Mate");
  Found("Red Hall", lead, {&mate});
  const auto before = mate.Points(1);
  ASSERT_EQ(before.memberpoint_size(), 2);
  EXPECT_EQ(before.memberpoint(0).memberid(), lead.id);
  EXPECT_EQ(before.memberpoint(0).addpoint(), 0u);

  mate.client->SendGm("addpet 4 40");
  ASSERT_TRUE(mate.client->WaitFor<pb::MsgPetGetNewPetSync>(MSG_PET_GETNEWPET_SYNC));
  pb::MsgConsortiaGymBattleReq req;
  req.set_npcid(6101);
  req.set_battletype(1);
  mate.client->Send(MSG_CONSORTIAGYM_BATTLE_REQ, req);
  const auto res = mate.client->WaitFor<pb::MsgConsortiaGymBattleRes>(MSG_CONSORTIAGYM_BATTLE_RES);
  ASSERT_TRUE(res);
  ASSERT_EQ(res->errorcode(), kPvpOk);
  const auto begin = mate.client->WaitFor<pb::FightBegin>(MSG_FIGHT_BEGIN);
  ASSERT_TRUE(begin);
  EXPECT_EQ(begin->roomtype(), ServerGuildPvp::kGymRoomType);
  const auto end = mate.client->FightWithFirstSkill();
  ASSERT_TRUE(end);
  const auto info = mate.client->TakeLast<pb::MsgConsortiaGymInfoSync>(MSG_CONSORTIAGYM_INFO_SYNC);
  ASSERT_TRUE(info);
  ASSERT_GE(info->npcinfo_size(), 1);
  EXPECT_EQ(info->npcinfo(0).npcid(), 6101u);
  EXPECT_EQ(info->npcinfo(0).point(), 20u);

  const auto after = lead.Points(1);
  ASSERT_EQ(after.memberpoint_size(), 2);
  EXPECT_EQ(after.memberpoint(0).memberid(), mate.id);
  EXPECT_EQ(after.memberpoint(0).addpoint(), 20u);
  EXPECT_EQ(after.memberpoint(1).addpoint(), 0u);

  // An NPC of no gym, or of a gym not open yet, starts nothing.
  for (std::uint32_t npc : {9999u, 6201u}) {
    req.set_npcid(npc);
    mate.client->Send(MSG_CONSORTIAGYM_BATTLE_REQ, req);
    const auto refused = mate.client->WaitFor<pb::MsgConsortiaGymBattleRes>(MSG_CONSORTIAGYM_BATTLE_RES);
    ASSERT_TRUE(refused);
    EXPECT_EQ(refused->errorcode(), Code(GuildPvpCode::NoGymNpc)) << npc;
  }
}

}  // namespace
