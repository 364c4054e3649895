// The guild PvP teams, matching and season, and the guild gym with its boxes, with script clients
// against the local server.
#include "tools/localserver/core/guild/guild_pvp.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "battle/define/fight_define.h"
#include "proto/currency.pb.h"
#include "proto/fight.pb.h"
#include "proto/guild.pb.h"
#include "proto/guild_gym.pb.h"
#include "proto/guild_pvp.pb.h"
#include "proto/msg_types.h"
#include "proto/pet.pb.h"
#include "tools/localserver/core/guild/guild_feature.h"
#include "tools/localserver/core/guild/guild_pvp_season.h"
#include "tools/localserver/testing/server_harness.h"

namespace {

// This is the success value of the replies' error codes. The request helpers below return 999
// instead when no reply comes, so silence cannot pass for success.
constexpr std::uint32_t kPvpOk = 0;

// A scripted player and its team requests.
struct PvpPlayer {
  // Owning the client makes the struct movable but not copyable, which is why tests hand players
  // around by reference or pointer. The id stays 0 unless the login in the fixture's Enter
  // succeeds.
  std::unique_ptr<ScriptClient> client;
  std::uint64_t id = 0;
  // Forwards to the script client, so red->Pump() acts on the connection while red.Search() is a
  // helper of this struct. Through a PvpPlayer pointer m the client is reached as (*m)->.
  ScriptClient* operator->() { return client.get(); }

  // Returns the new team's key, or "" when the server refuses. A missing reply gives "no answer",
  // so a test that expects a refusal fails on silence instead of passing.
  std::string Create() {
    client->Send(MSG_CONSORTIAPVP_TEAM_CREATE_REQ, pb::MsgConsortiaPvpTeamCreateReq());
    const auto res = client->WaitFor<pb::MsgConsortiaPvpTeamCreateRes>(MSG_CONSORTIAPVP_TEAM_CREATE_RES);
    return res ? res->teamguidkey() : "no answer";
  }
  // The reply must name the invited role even when the invitation is refused, as it is for a
  // player of another guild. The expectation also fails when no reply comes, in addition to the
  // 999 returned.
  std::uint32_t Invite(std::uint64_t member) {
    pb::MsgConsortiaPvpTeamInviteReq req;
    req.set_memberid(member);
    client->Send(MSG_CONSORTIAPVP_TEAM_INVITE_REQ, req);
    const auto res = client->WaitFor<pb::MsgConsortiaPvpTeamInviteRes>(MSG_CONSORTIAPVP_TEAM_INVITE_RES);
    EXPECT_TRUE(res && res->memberid() == member);
    return res ? res->errorcode() : 999u;
  }
  // Sent by the invited player, with the key taken from the invitation. Answering without having
  // been invited gives NotInvited, even when the key belongs to a real team.
  std::uint32_t Answer(const std::string& key, std::uint32_t action) {
    pb::MsgConsortiaPvpTeamInviteResponseReq req;
    req.set_teamguidkey(key);
    req.set_action(action);
    client->Send(MSG_CONSORTIAPVP_TEAM_INVITE_RESPONSE_REQ, req);
    const auto res = client->WaitFor<pb::MsgConsortiaPvpTeamInviteResponseRes>(MSG_CONSORTIAPVP_TEAM_INVITE_RESPONSE_RES);
    return res ? res->errorcode() : 999u;
  }
  // Joins a team directly by its key, with no invitation. The server still checks the guild and
  // the team's state: a stranger gets OtherGuild, and a team that is searching gives NotOpen.
  std::uint32_t Enter(const std::string& key) {
    pb::MsgConsortiaPvpTeamEnterReq req;
    req.set_teamguidkey(key);
    client->Send(MSG_CONSORTIAPVP_TEAM_ENTER_REQ, req);
    const auto res = client->WaitFor<pb::MsgConsortiaPvpTeamEnterRes>(MSG_CONSORTIAPVP_TEAM_ENTER_RES);
    return res ? res->errorcode() : 999u;
  }
  // One request serves both leaving and dismissing. A member of 0 means the action has no target,
  // and the field is then left unset; kActionDismiss needs the role to remove.
  std::uint32_t Act(std::uint32_t actionType, std::uint64_t member = 0) {
    pb::MsgConsortiaPvpTeamActionReq req;
    req.set_actiontype(actionType);
    if (member != 0) req.set_memberid(member);
    client->Send(MSG_CONSORTIAPVP_TEAM_ACTION_REQ, req);
    const auto res = client->WaitFor<pb::MsgConsortiaPvpTeamActionRes>(MSG_CONSORTIAPVP_TEAM_ACTION_RES);
    return res ? res->errorcode() : 999u;
  }
  // Asks for the teams of the player's own guild. With no reply the caller gets a default message,
  // which reads as an empty list.
  pb::MsgConsortiaPvpTeamListInfoRes List() {
    client->Send(MSG_CONSORTIAPVP_TEAM_LISTINFO_REQ, pb::MsgConsortiaPvpTeamListInfoReq());
    return client->WaitFor<pb::MsgConsortiaPvpTeamListInfoRes>(MSG_CONSORTIAPVP_TEAM_LISTINFO_RES).value_or(pb::MsgConsortiaPvpTeamListInfoRes());
  }
  // The team as last pushed to this player.
  pb::MsgConsortiaPvpTeamInfoSync Pushed() {
    // Sends no request. When there is no push to take, the result is a default message with no key
    // and no players.
    return client->TakeLast<pb::MsgConsortiaPvpTeamInfoSync>(MSG_CONSORTIAPVP_TEAM_INFO_SYNC).value_or(pb::MsgConsortiaPvpTeamInfoSync());
  }
  // The key the reply carries: the team's once it waits, "" when refused.
  std::string Search() {
    // The record's guild fields are the client's word: the server reads the role's own team.
    pb::MsgConsortiaPvpStartSearchReq req;
    auto* info = req.mutable_consortiateaminfo();
    // These values are made up and belong to no team in the tests. Callers compare the reply with
    // the key that Create gave, so a server that merely echoed this record would fail them.
    info->set_guidkey("9-9");
    info->set_servernumber(0);
    info->set_consortiaid(9);
    info->set_consortianame("");
    info->set_chairmanid(0);
    info->set_chairmanname("");
    info->set_consortialv(0);
    info->set_icon(0);
    client->Send(MSG_CONSORTIAPVP_STARTSEARCH_REQ, req);
    const auto res = client->WaitFor<pb::MsgConsortiaPvpStartSearchRes>(MSG_CONSORTIAPVP_STARTSEARCH_RES);
    return res ? res->guidkey() : "no answer";
  }
  // The code tells the refusals apart: NotCaptain for an ordinary member, NotSearching when the
  // captain's team is not waiting, and Matched once an opponent has been found.
  std::uint32_t Cancel() {
    pb::MsgConsortiaPvpCancelSearchReq req;
    req.set_consortiaid(0);
    req.set_guidkey("");
    client->Send(MSG_CONSORTIAPVP_CANCELSEARCH_REQ, req);
    const auto res = client->WaitFor<pb::MsgConsortiaPvpCancelSearchRes>(MSG_CONSORTIAPVP_CANCELSEARCH_RES);
    return res ? res->errorcode() : 999u;
  }
  // Unlike Pushed, this returns 999 when there is no push to take, so a missing update cannot be
  // read as a valid team state.
  std::uint32_t TeamState() {
    const auto team = client->TakeLast<pb::MsgConsortiaPvpTeamInfoSync>(MSG_CONSORTIAPVP_TEAM_INFO_SYNC);
    return team ? team->teamstate() : 999u;
  }
  // The reply carries no error code: the box's own id means it was paid and 0 means it was
  // refused. Asking for box 1 therefore gives 1, 0, or 999 when nothing answers.
  std::uint32_t SeasonBox(std::uint32_t cfgId) {
    pb::MsgConsortiaPvpGetBoxRwdReq req;
    req.set_cfgid(cfgId);
    client->Send(MSG_CONSORTIAPVP_GETBOXRWD_REQ, req);
    const auto res = client->WaitFor<pb::MsgConsortiaPvpGetBoxRwdRes>(MSG_CONSORTIAPVP_GETBOXRWD_RES);
    return res ? res->cfgid() : 999u;
  }
  // Follows the same convention with the NPC's id: 6101 when its box was paid, 0 when refused. The
  // way of getting the box must come back unchanged in both cases.
  std::uint32_t GymBox(std::uint32_t npc, std::uint32_t getType) {
    pb::MsgConsortiaGymBoxGetReq req;
    req.set_cfgid(npc);
    req.set_gettype(getType);
    client->Send(MSG_CONSORTIAGYM_BOXRWD_GET_REQ, req);
    const auto res = client->WaitFor<pb::MsgConsortiaGymBoxGetRes>(MSG_CONSORTIAGYM_BOXRWD_GET_RES);
    EXPECT_TRUE(res && res->gettype() == getType);
    return res ? res->cfgid() : 999u;
  }
  // Reads the balance from a pushed currency message, not by a request, and gives 0 if there is no
  // message or no row of type 1. Tests compare two readings around a claim, so the payment must
  // push a new balance.
  std::uint64_t Gold() {
    const auto sync = client->TakeLast<pb::MsgCurrencyNumberSync>(MSG_CURRENCY_NUMBER_SYNC);
    if (sync) {
      for (const auto& c : sync->currencynumber()) {
        if (c.type() == 1) return c.number();
      }
    }
    return 0;
  }
  // Returns the members' points for one gym, with the highest first. Members without a win are
  // listed too, with 0.
  pb::MsgConsortiaGymMemberPointRes Points(std::uint32_t gym) {
    pb::MsgConsortiaGymMemberPointReq req;
    req.set_gymindex(gym);
    client->Send(MSG_CONSORTIAGYM_MEMBERPOINT_REQ, req);
    return client->WaitFor<pb::MsgConsortiaGymMemberPointRes>(MSG_CONSORTIAGYM_MEMBERPOINT_RES).value_or(pb::MsgConsortiaGymMemberPointRes());
  }
};

// GoogleTest builds a new fixture for each test, so each has its own harness. Players are locals
// of the test body and are destroyed before the harness they connect to.
class GuildPvpTest : public ::testing::Test {
 protected:
  // The device name is derived from the player's name, so names must differ within a test. EXPECT
  // is used because ASSERT can only return from a void function; after a failed login the id
  // remains 0.
  PvpPlayer Enter(const std::string& name) {
    PvpPlayer p;
    p.client = harness.NewClient();
    const auto self = p.client->Play("device-" + name, name);
    EXPECT_TRUE(self.has_value());
    if (self) p.id = self->dbid();
    return p;
  }
  // A guild of the given name led by the first, the others joining in order.
  std::uint64_t Found(const std::string& name, PvpPlayer& chair, std::initializer_list<PvpPlayer*> members) {
    // The guild must exist before anyone can join it. A failed founding or joining is reported but
    // does not stop the test, since this function returns a value.
    const std::uint64_t guild = chair.client->FoundGuild(name);
    EXPECT_NE(guild, 0u);
    for (PvpPlayer* m : members) EXPECT_TRUE(m->client->JoinGuild(guild));
    return guild;
  }
  // GuildPvpCode does not convert to an integer by itself, while replies carry plain numbers, so
  // expected codes are cast here.
  static std::uint32_t Code(GuildPvpCode c) { return static_cast<std::uint32_t>(c); }
  // Plays the pair's battle to its end: the loser runs away.
  void Fight(PvpPlayer& winner, PvpPlayer& loser) {
    // One player finishes entering before the other starts, so the server has to answer the first
    // without waiting for the second. Both must be in the scene before the loser gives its
    // command.
    for (PvpPlayer* m : {&winner, &loser}) {
      ASSERT_TRUE((*m)->WaitFor<pb::FightBegin>(MSG_FIGHT_BEGIN));
      (*m)->Send(MSG_FIGHT_ENTER_SCENE_REQ, pb::FightEnterSceneReq());
      ASSERT_TRUE((*m)->WaitForFrame(MSG_FIGHT_ENTER_SCENE_FINISHED));
      ASSERT_TRUE((*m)->WaitFor<pb::FightSwitchStateSync>(MSG_FIGHT_SWITCH_STATE_SYNC));
    }
    // Running away settles the winner by choice, so the outcome does not depend on the pets'
    // strength or on chance in the battle.
    loser->SendFightCommand(static_cast<std::uint32_t>(eFightCommandType::eFCT_RunAway), 0);
    // Waiting on both sides means the battle is over for each before the test looks for its
    // results. An ASSERT that fails here leaves only this helper, not the calling test.
    for (PvpPlayer* m : {&winner, &loser}) ASSERT_TRUE((*m)->WaitFor<pb::FightFinished>(MSG_FIGHT_FINISHED));
  }
  // Writes the points straight to the database under its lock, to reach a box's threshold without
  // many battles. UPDATE changes only existing rows, so the role must have fought this season
  // first; the guild's points are untouched.
  void SetPoints(std::uint64_t role, std::uint32_t point) {
    ServerDb& db = harness.Server().Db();
    auto lock = db.Lock();
    db.Exec(fmt::format("UPDATE guild_pvp_season_roles SET point = {} WHERE role = {}", point, role));
  }


  // Opening function 20 by option lets newly made players found and join guilds without being
  // levelled first.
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

  // The refused invitation must leave no trace: the stranger gets no notice, and answering as if
  // invited gives NotInvited. Entering by key is refused separately, so knowing the key does not
  // get round the guild check.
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
    // The order of the list matters: the captain comes first and later members follow as they
    // joined. The season pairs fighters by this same order.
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

  // The right to dismiss is checked against the sender, so an ordinary member fails even with a
  // valid target. The next call has the right sender but a role that is not in the team, which
  // gives NoTarget.
  EXPECT_EQ(mate.Act(ServerGuildPvp::kActionDismiss, third.id), Code(GuildPvpCode::NotCaptain));
  EXPECT_EQ(lead.Act(ServerGuildPvp::kActionDismiss, 12345), Code(GuildPvpCode::NoTarget));
  EXPECT_EQ(lead.Act(ServerGuildPvp::kActionDismiss, third.id), kPvpOk);
  EXPECT_EQ(third.Pushed().teamguidkey(), "") << "the dismissed member's view is emptied";
  EXPECT_EQ(mate.Pushed().pvpplayerinfo_size(), 2);

  // The mate is the only one left and becomes captain, with the team going from two members to
  // one. The former captain is then in no team, so leaving again gives NoTeam.
  EXPECT_EQ(lead.Act(ServerGuildPvp::kActionLeave), kPvpOk);
  const auto handed = mate.Pushed();
  EXPECT_EQ(handed.teamleaderplayerid(), mate.id);
  EXPECT_EQ(handed.pvpplayerinfo_size(), 1);
  EXPECT_EQ(lead.Act(ServerGuildPvp::kActionLeave), Code(GuildPvpCode::NoTeam));

  // A member going offline leaves its team; the last one out ends it.
  mate.client->Close();
  // The round trip gives the server a chance to handle the closed connection before the list is
  // requested. The asker is still in the guild, so an empty list means the team itself is gone.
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
  // The new pet must have arrived before the gym battle is requested, because the player fights
  // with it.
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

  // The order has turned round: before the win the chair stood first with 0, and now the mate
  // leads with 20. The chair's 0 shows that the points are not shared.
  const auto after = lead.Points(1);
  ASSERT_EQ(after.memberpoint_size(), 2);
  EXPECT_EQ(after.memberpoint(0).memberid(), mate.id);
  EXPECT_EQ(after.memberpoint(0).addpoint(), 20u);
  EXPECT_EQ(after.memberpoint(1).addpoint(), 0u);

  // An NPC of no gym, or of a gym not open yet, starts nothing.
  for (std::uint32_t npc : {9999u, 6201u}) {
    // Only the NPC changes; the battle type from the won fight is kept, so the refusal can only
    // come from the NPC.
    req.set_npcid(npc);
    mate.client->Send(MSG_CONSORTIAGYM_BATTLE_REQ, req);
    const auto refused = mate.client->WaitFor<pb::MsgConsortiaGymBattleRes>(MSG_CONSORTIAGYM_BATTLE_RES);
    ASSERT_TRUE(refused);
    EXPECT_EQ(refused->errorcode(), Code(GuildPvpCode::NoGymNpc)) << npc;
  }
}

// Teams of one guild never meet; the search is the captain's, and a waiting team takes no member
// and can be called back once.
TEST_F(GuildPvpTest, TeamsOfOneGuildWaitAndTheCaptainCallsTheSearchBack) {
  PvpPlayer lead = Enter("Lead"), mate = Enter("Mate"), other = Enter("Other"), late = Enter("Late");
  Found("Red Hall", lead, {&mate, &other, &late});
  const std::string key = lead.Create();
  ASSERT_FALSE(key.empty());
  ASSERT_EQ(mate.Enter(key), 0u);
  // The mate is in the team but is not its captain, so both its search and its cancel are refused.
  // The captain's own cancel fails for another reason, as no search has begun.
  EXPECT_EQ(mate.Search(), "") << "only the captain searches";
  EXPECT_EQ(mate.Cancel(), Code(GuildPvpCode::NotCaptain));
  EXPECT_EQ(lead.Cancel(), Code(GuildPvpCode::NotSearching));

  EXPECT_EQ(lead.Search(), key);
  EXPECT_EQ(mate.TeamState(), ServerGuildPvp::kTeamSearching);
  EXPECT_EQ(lead.Search(), "") << "a waiting team searches once";
  EXPECT_EQ(late.Enter(key), Code(GuildPvpCode::NotOpen));
  const std::string second = other.Create();
  EXPECT_EQ(other.Search(), second);
  // A match would start as soon as the second team searches, so any message about it would have
  // been sent by now. Pumping reads what has arrived before the counts below are expected to be 0.
  other->Pump();
  EXPECT_EQ(lead->Unread(MSG_CONSORTIAPVP_MATCHSUCCESS_SYNC), 0u) << "teams of one guild never meet";
  EXPECT_EQ(other->Unread(MSG_FIGHT_BEGIN), 0u);

  EXPECT_EQ(lead.Cancel(), 0u);
  EXPECT_EQ(mate.TeamState(), ServerGuildPvp::kTeamOpen);
  EXPECT_EQ(lead.Cancel(), Code(GuildPvpCode::NotSearching));
  EXPECT_EQ(late.Enter(key), 0u) << "the team is open again";
}

// Two guilds' teams meet: their first members fight, the result reaches every member with the
// season points, the report and the ranking, and the season box is paid once.
TEST_F(GuildPvpTest, TwoGuildsTeamsFightAndTheResultMovesTheSeason) {
  PvpPlayer red = Enter("Red"), redMate = Enter("RedMate"), blue = Enter("Blue");
  const std::uint64_t redGuild = Found("Red Hall", red, {&redMate});
  const std::uint64_t blueGuild = Found("Blue Hall", blue, {});
  for (PvpPlayer* m : {&red, &redMate, &blue}) {
    (*m)->SendGm("addpet 4 40");
    // A team with a petless member cannot be matched, so the red mate needs a pet as well,
    // although it will not fight.
    ASSERT_TRUE((*m)->WaitFor<pb::MsgPetGetNewPetSync>(MSG_PET_GETNEWPET_SYNC));
  }
  const std::string redKey = red.Create();
  ASSERT_EQ(redMate.Enter(redKey), 0u);
  const std::string blueKey = blue.Create();
  EXPECT_EQ(red.SeasonBox(1), 0u) << "no points yet";

  // Red finds no opponent and waits; blue's search then completes the match at once. Blue still
  // gets its key as the reply, just as a team that has to wait does.
  ASSERT_EQ(red.Search(), redKey);
  ASSERT_EQ(blue.Search(), blueKey);
  for (PvpPlayer* m : {&red, &redMate, &blue}) {
    const auto matched = (*m)->WaitFor<pb::MsgConsortiaPvpMatchSuccessSync>(MSG_CONSORTIAPVP_MATCHSUCCESS_SYNC);
    ASSERT_TRUE(matched);
    EXPECT_EQ(matched->guidkey(), m == &blue ? blueKey : redKey);
  }
  EXPECT_EQ(red.Cancel(), Code(GuildPvpCode::Matched));
  // One pair: the blue team has one member; the red mate waits for the result.
  Fight(blue, red);
  for (PvpPlayer* m : {&red, &redMate, &blue}) {
    const auto result = (*m)->WaitFor<pb::MsgConsortiaPvpBattleResultSync>(MSG_CONSORTIAPVP_BATTLERESULT_SYNC);
    ASSERT_TRUE(result);
    EXPECT_EQ(result->consortiaid(), m == &blue ? blueGuild : redGuild);
    ASSERT_EQ(result->resultinfo_size(), 1);
    EXPECT_EQ(result->resultinfo(0).iswin(), m == &blue);
    // The result is told from the receiver's side, with its own guild's fighter as self. The red
    // mate therefore sees Red there, not itself, and blue sees the same battle with the sides
    // exchanged.
    EXPECT_EQ(result->resultinfo(0).selfplayerinfo().playerid(), m == &blue ? blue.id : red.id);
    EXPECT_EQ(result->resultinfo(0).enemyplayerinfo().consortianame(), m == &blue ? "Red Hall" : "Blue Hall");
  }
  const auto blueStanding = blue->TakeLast<pb::MsgConsortiaPvpInfoSync>(MSG_CONSORTIAPVP_INFO_SYNC);
  ASSERT_TRUE(blueStanding);
  // One battle moves both standings: the winner has 10 points and rank 1, and the loser has 2
  // points and rank 2. The same points go to the guilds, which puts Blue Hall first as well.
  EXPECT_EQ(blueStanding->point(), GuildPvpSeason::kWinPoint);
  EXPECT_EQ(blueStanding->playerrankindex(), 1u);
  EXPECT_EQ(blueStanding->consortiarankindex(), 1u);
  const auto redStanding = red->TakeLast<pb::MsgConsortiaPvpInfoSync>(MSG_CONSORTIAPVP_INFO_SYNC);
  ASSERT_TRUE(redStanding);
  EXPECT_EQ(redStanding->point(), GuildPvpSeason::kLosePoint);
  EXPECT_EQ(redStanding->playerrankindex(), 2u);
  EXPECT_EQ(red.TeamState(), ServerGuildPvp::kTeamOpen);

  pb::MsgConsortiaPvpRankReq rankReq;
  rankReq.set_ranktype(GuildPvpSeason::kRankGuilds);
  // The mate asks because it is in a ranked guild but has no points of its own. Its reply must
  // hold its guild's row and no player row, and both lists come although only guilds were
  // requested.
  redMate->Send(MSG_CONSORTIAPVP_RANK_REQ, rankReq);
  const auto rank = redMate->WaitFor<pb::MsgConsortiaPvpRankRes>(MSG_CONSORTIAPVP_RANK_RES);
  ASSERT_TRUE(rank);
  ASSERT_EQ(rank->consortiarankitem_size(), 2);
  EXPECT_EQ(rank->consortiarankitem(0).consortianame(), "Blue Hall");
  EXPECT_EQ(rank->consortiarankitem(0).chairmanname(), "Blue");
  EXPECT_EQ(rank->selfconsortiarankitem().rankindex(), 2u);
  EXPECT_EQ(rank->selfconsortiarankitem().rankpoint(), GuildPvpSeason::kLosePoint);
  EXPECT_FALSE(rank->has_selfplayerrankitem()) << "the mate did not fight";
  ASSERT_EQ(rank->playerrankitem_size(), 2);

  for (PvpPlayer* m : {&red, &redMate}) {
    (*m)->Send(MSG_CONSORTIAPVP_TEAM_BATTLEREPORT_REQ, pb::MsgConsortiaPvpTeamBattleReportReq());
    const auto reports = (*m)->WaitFor<pb::MsgConsortiaPvpTeamBattleReportRes>(MSG_CONSORTIAPVP_TEAM_BATTLEREPORT_RES);
    ASSERT_TRUE(reports);
    EXPECT_EQ(reports->reportlist_size(), m == &red ? 1 : 0) << "a report is the fighter's";
    if (m == &red && reports->reportlist_size() == 1) {
      ASSERT_EQ(reports->reportlist(0).resultinfo_size(), 1);
      EXPECT_FALSE(reports->reportlist(0).resultinfo(0).iswin());
      EXPECT_EQ(reports->reportlist(0).resultinfo(0).enemyplayerinfo().name(), "Blue");
    }
  }

  // Box 1 opens at 2 points, box 2 at 30.
  EXPECT_EQ(red.SeasonBox(2), 0u);
  // Red's 2 points for losing are just enough for box 1, while box 2 needs 30. The balance is read
  // first so that the 500 gold can be checked as a difference.
  const std::uint64_t before = red.Gold();
  EXPECT_EQ(red.SeasonBox(1), 1u);
  EXPECT_EQ(red.Gold(), before + 500);
  EXPECT_EQ(red.SeasonBox(1), 0u) << "once a season";
  EXPECT_EQ(red.SeasonBox(77), 0u);
  // Raising the points to exactly 30 shows that the threshold itself is enough. Box 2 was refused
  // earlier without being used up, so it can still be claimed.
  SetPoints(red.id, 30);
  EXPECT_EQ(red.SeasonBox(2), 2u);

  // A week on, the next season starts everyone from nothing.
  red->SendGm("clock +604800");
  // The clock moves by 604800 seconds, which is 7 × 86400 or one season. The round trip makes sure
  // the command was handled before the server's per-second work is run by hand; the pump then
  // reads the new standing.
  ASSERT_TRUE(red->RoundTrip());
  harness.Server().Game().RunSecond();
  red->Pump();
  const auto next = red->TakeLast<pb::MsgConsortiaPvpInfoSync>(MSG_CONSORTIAPVP_INFO_SYNC);
  ASSERT_TRUE(next);
  EXPECT_EQ(next->point(), 0u);
  // A rank of 0 means not ranked, since places count from 1. Neither the role nor its guild has
  // points in the new season.
  EXPECT_EQ(next->playerrankindex(), 0u);
  EXPECT_EQ(next->consortiarankindex(), 0u);
}

// A gym NPC's free box: refused before the NPC is beaten, paid once after, never sold.
TEST_F(GuildPvpTest, AGymNpcsFreeBoxIsPaidOnceAfterAWin) {
  PvpPlayer lead = Enter("Lead");
  Found("Red Hall", lead, {});
  const auto before = lead->TakeLast<pb::MsgConsortiaPlayerNpcInfoSync>(MSG_CONSORTIAGYM_PLAYERNPCINFO_SYNC);
  ASSERT_TRUE(before);
  ASSERT_GE(before->playernpcinfo_size(), 1);
  EXPECT_FALSE(before->playernpcinfo(0).iswined());
  EXPECT_EQ(lead.GymBox(6101, GuildPvpSeason::kGymFreeBox), 0u);

  lead->SendGm("addpet 4 40");
  ASSERT_TRUE(lead->WaitFor<pb::MsgPetGetNewPetSync>(MSG_PET_GETNEWPET_SYNC));
  pb::MsgConsortiaGymBattleReq req;
  req.set_npcid(6101);
  req.set_battletype(1);
  lead->Send(MSG_CONSORTIAGYM_BATTLE_REQ, req);
  ASSERT_TRUE(lead->WaitFor<pb::MsgConsortiaGymBattleRes>(MSG_CONSORTIAGYM_BATTLE_RES));
  ASSERT_TRUE(lead->WaitFor<pb::FightBegin>(MSG_FIGHT_BEGIN));
  const auto end = lead->FightWithFirstSkill();
  ASSERT_TRUE(end);
  // This push follows the booked win. The pump after it collects the player's own NPC standing, so
  // that the read below finds the state after the battle.
  ASSERT_TRUE(lead->WaitFor<pb::MsgConsortiaGymInfoSync>(MSG_CONSORTIAGYM_INFO_SYNC));
  lead->Pump();
  const auto won = lead->TakeLast<pb::MsgConsortiaPlayerNpcInfoSync>(MSG_CONSORTIAGYM_PLAYERNPCINFO_SYNC);
  ASSERT_TRUE(won);
  EXPECT_TRUE(won->playernpcinfo(0).iswined());
  EXPECT_EQ(won->playernpcinfo(0).npcmaxpoint(), 20u);

  // The NPC is already beaten here, so the way of getting the box is the only reason for the
  // refusal. The refusal must not use up the free box, which is still paid below.
  EXPECT_EQ(lead.GymBox(6101, 2), 0u) << "boxes are not sold";
  EXPECT_EQ(lead.GymBox(6102, GuildPvpSeason::kGymFreeBox), 0u) << "an NPC not beaten";
  const std::uint64_t gold = lead.Gold();
  // The claim is checked in three ways: the reply names the NPC, the balance grows by 300, and the
  // pushed standing marks the box as taken.
  EXPECT_EQ(lead.GymBox(6101, GuildPvpSeason::kGymFreeBox), 6101u);
  EXPECT_EQ(lead.Gold(), gold + 300);
  const auto taken = lead->TakeLast<pb::MsgConsortiaPlayerNpcInfoSync>(MSG_CONSORTIAGYM_PLAYERNPCINFO_SYNC);
  ASSERT_TRUE(taken);
  EXPECT_TRUE(taken->playernpcinfo(0).isgetfreeboxrwd());
  EXPECT_EQ(lead.GymBox(6101, GuildPvpSeason::kGymFreeBox), 0u) << "once per box";
}

}  // namespace
