/*
 * Drives guild requests through scripted clients against a local server harness and checks three
 * things: the reply's code, the pushes the other clients receive, and the rows left in the
 * database. Each client helper sends one request and blocks until its reply, so a test's steps run
 * strictly in order and the stored state can be read right after. Pushes queue up unread per
 * client until a test waits for them, so a later wait may pick up one sent several steps earlier.
 * Refusals are proved by comparing a text snapshot of the guild before and after.
 */
#include "tools/localserver/core/guild/guild_feature.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "proto/guild.pb.h"
#include "proto/msg_types.h"
#include "tools/localserver/testing/server_harness.h"

namespace {

using C = GuildCode;

// Guild requests of scripted clients, each waiting for its reply's code.
struct Member {
  // Owned alone, so a Member can be moved but not copied; the loops over several of them therefore
  // take pointers.
  std::unique_ptr<ScriptClient> client;
  // The role's database id, by which other clients name it as a target. It stays 0 when the entry
  // failed or when a test fills in only the client.
  std::uint64_t id = 0;

  // Founds a guild with entry level 1, which a fresh role meets. `guild` is written only when a
  // reply came, and the caller must check the code before using it.
  std::uint32_t Create(const std::string& name, std::uint32_t enterType = ServerGuilds::kEnterOpen, std::uint64_t* guild = nullptr) {
    pb::MsgConsortiaCreateConsortiaReq req;
    auto* info = req.mutable_createinfo();
    info->set_name(name);
    info->set_icon(1);
    info->set_describe("");
    info->set_entertype(enterType);
    info->set_enterlevel(1);
    client->Send(MSG_CONSORTIA_CREATE_CONSORTIA_REQ, req);
    const auto res = client->WaitFor<pb::MsgConsortiaCreateConsortiaRes>(MSG_CONSORTIA_CREATE_CONSORTIA_RES);
    if (guild != nullptr && res) *guild = res->consortiaid();
    // 999 stands for a reply that never came. It lies outside GuildCode, whose highest value is
    // 22, so a timeout can't pass for a result.
    return res ? static_cast<std::uint32_t>(res->errorcode()) : 999u;
  }
  // Three outcomes are no failure of the request: 0 makes the role a member at once, Applied (17)
  // files an application, and AlreadyApplied (19) finds one still open.
  std::uint32_t Join(std::uint64_t guild, const std::string& text = "hello") {
    pb::MsgConsortiaJoinConsortiaReq req;
    req.set_consortiaid(guild);
    req.set_joinstring(text);
    client->Send(MSG_CONSORTIA_JOIN_CONSORTIA_REQ, req);
    const auto res = client->WaitFor<pb::MsgConsortiaJoinConsortiaRes>(MSG_CONSORTIA_JOIN_CONSORTIA_RES);
    return res ? static_cast<std::uint32_t>(res->errorcode()) : 999u;
  }
  std::uint32_t Quit() {
    client->Send(MSG_CONSORTIA_QUIT_CONSORTIA_REQ, pb::MsgConsortiaQuitConsortiaReq());
    const auto res = client->WaitFor<pb::MsgConsortiaQuitConsortiaRes>(MSG_CONSORTIA_QUIT_CONSORTIA_RES);
    return res ? static_cast<std::uint32_t>(res->errorcode()) : 999u;
  }
  // Only the inviter's reply is awaited here. The push to the invitee waits unread in that role's
  // own client.
  std::uint32_t Invite(std::uint64_t who) {
    pb::MsgConsortiaInviteMemberReq req;
    req.set_playerid(who);
    client->Send(MSG_CONSORTIA_INVITE_MEMBER_REQ, req);
    const auto res = client->WaitFor<pb::MsgConsortiaInviteMemberRes>(MSG_CONSORTIA_INVITE_MEMBER_RES);
    return res ? static_cast<std::uint32_t>(res->errorcode()) : 999u;
  }
  // Both the applicant and the application's key are sent, and the server must find the two
  // together: a right role with a wrong key is refused with NoApplication.
  std::uint32_t Accept(std::uint64_t who, const std::string& key) {
    pb::MsgConsortiaAcceptApplyerReq req;
    req.set_playerid(who);
    req.set_guidkey(key);
    client->Send(MSG_CONSORTIA_ACCEPT_APPLYER_REQ, req);
    const auto res = client->WaitFor<pb::MsgConsortiaAcceptApplyerRes>(MSG_CONSORTIA_ACCEPT_APPLYER_RES);
    return res ? res->errorcode() : 999u;
  }
  std::uint32_t Reject(std::uint64_t who, const std::string& key) {
    pb::MsgConsortiaRejectApplyerReq req;
    req.set_playerid(who);
    req.set_guidkey(key);
    client->Send(MSG_CONSORTIA_REJECT_APPLYER_REQ, req);
    const auto res = client->WaitFor<pb::MsgConsortiaRejectApplyerRes>(MSG_CONSORTIA_REJECT_APPLYER_RES);
    return res ? res->errorcode() : 999u;
  }
  std::uint32_t Dismiss(std::uint64_t who) {
    pb::MsgConsortiaFireMemberReq req;
    req.set_fireplayerid(who);
    client->Send(MSG_CONSORTIA_FIRE_MEMBER_REQ, req);
    const auto res = client->WaitFor<pb::MsgConsortiaFireMemberRes>(MSG_CONSORTIA_FIRE_MEMBER_RES);
    return res ? res->errorcode() : 999u;
  }
  // Offices are numbered downwards from the chair: 1 chairman, 2 vice-chairman, 3 elder, 4 plain
  // member. A lower target therefore has a higher number.
  std::uint32_t Grant(std::uint64_t who, std::uint32_t duty) {
    pb::MsgConsortiaAuthorizeReq req;
    req.set_playerid(who);
    req.set_duty(duty);
    client->Send(MSG_CONSORTIA_AUTHORIZE_REQ, req);
    const auto res = client->WaitFor<pb::MsgConsortiaAuthorizeRes>(MSG_CONSORTIA_AUTHORIZE_RES);
    return res ? res->errorcode() : 999u;
  }
  // Names no office, unlike a grant: which one the target falls to is the server's decision.
  std::uint32_t Withdraw(std::uint64_t who) {
    pb::MsgConsortiaDeauthorizeReq req;
    req.set_playerid(who);
    client->Send(MSG_CONSORTIA_DEAUTHORIZE_REQ, req);
    const auto res = client->WaitFor<pb::MsgConsortiaDeauthorizeRes>(MSG_CONSORTIA_DEAUTHORIZE_RES);
    return res ? res->errorcode() : 999u;
  }
  // The reply has no code, so its arrival says nothing about success; callers read the stored
  // guild afterwards. The function returns void because ASSERT_TRUE needs that, and a failure here
  // ends only this helper, not the calling test.
  void Dissolve() {
    client->Send(MSG_CONSORTIA_DISSOLVE_CONSORTIA_REQ, pb::MsgConsortiaDissolveConsortiaReq());
    ASSERT_TRUE(client->WaitFor<pb::MsgConsortiaDissolveConsortiaRes>(MSG_CONSORTIA_DISSOLVE_CONSORTIA_RES));
  }
  // The last standing pushed by now.
  std::optional<pb::MsgConsortiaPlayerBaseSync> Standing() {
    // Stays empty when no standing is unread. Callers that dereference the result count on a push
    // since their last call, because each call uses up what it reads.
    std::optional<pb::MsgConsortiaPlayerBaseSync> last;
    // Takes in what has already arrived, so that the unread count below includes it. The loop then
    // discards older standings: after a join and a dismissal, only the dismissal's is returned.
    client->Pump();
    while (client->Unread(MSG_CONSORTIAPLAYER_BASE_SYNC) > 0) last = client->WaitFor<pb::MsgConsortiaPlayerBaseSync>(MSG_CONSORTIAPLAYER_BASE_SYNC);
    return last;
  }
};

// gtest builds a new fixture for each test, so each one has its own harness and no guild carries
// over from another test.
class GuildTest : public ::testing::Test {
 protected:
  // The device is derived from the name, so entering "Anna" twice logs in from "device-Anna" both
  // times and reaches the same role. The tests that enter the world again depend on it.
  Member Enter(const std::string& name) {
    Member m;
    m.client = harness.NewClient();
    const auto self = m.client->Play("device-" + name, name);
    // EXPECT, since ASSERT can't be used in a function that returns a value. After a failed entry
    // the id stays 0 and the test goes on.
    EXPECT_TRUE(self.has_value());
    if (self) m.id = self->dbid();
    return m;
  }
  // The guild's members with their offices and its open applications, as stored.
  std::string State(std::uint64_t guild) {
    // Reads the server's own database past any request, so it sees what was committed rather than
    // what a client was told. With roles 5 and 8 as members and 9 applying, the text is "guild 5:1
    // 8:4 apply:9".
    GuildStore store(harness.Server().Db());
    // Members and applications are appended even when the guild's row is gone, so a result of
    // exactly "none" also proves that no member or application was left behind.
    std::string out = store.Guild(guild) ? "guild" : "none";
    for (const auto& m : store.Members(guild)) out += " " + std::to_string(m.role) + ":" + std::to_string(m.duty);
    for (const auto& a : store.Applications(guild)) out += " apply:" + std::to_string(a.role);
    return out;
  }
  // The stored application's key, or "" when the role has none open with this guild, as is the
  // case for a role that was only invited.
  std::string Key(std::uint64_t guild, std::uint64_t role) {
    const auto app = GuildStore(harness.Server().Db()).Application(guild, role);
    return app ? app->Key() : "";
  }

  // Roles enter at level 1 by default, below that level, so the function is opened by option for
  // them to use guilds at all.
  LocalServerHarness harness{[](LocalServerOptions& o) { o.openFunctions = {20}; }};  // the guild opens at level 12
};

// A chairman, a vice-chairman, an elder and a member, an outsider with an open application and
// one with none: every refusal answers its code and leaves the guild as it was.
TEST_F(GuildTest, EveryRefusalByOfficeAndTargetChangesNothing) {
  Member chair = Enter("Chair"), vice = Enter("Vice"), elder = Enter("Elder"), member = Enter("Plain"), applicant = Enter("Asker"),
         outsider = Enter("Out");
  std::uint64_t guild = 0;
  // Entry by application keeps the applicant's request open, which the accept and reject cases
  // below need.
  ASSERT_EQ(chair.Create("Oak Hall", ServerGuilds::kEnterByApplication, &guild), 0u);
  // The invitation lets each of them skip the application step. All three join as plain members,
  // and the grants below then set their offices.
  for (Member* m : {&vice, &elder, &member}) {
    ASSERT_EQ(chair.Invite(m->id), 0u);
    ASSERT_EQ(m->Join(guild), 0u) << "an invitee joins a guild of applications at once";
  }
  ASSERT_EQ(chair.Grant(vice.id, 2), 0u);
  ASSERT_EQ(chair.Grant(elder.id, 3), 0u);
  ASSERT_EQ(applicant.Join(guild), static_cast<std::uint32_t>(C::Applied));
  const std::string key = Key(guild, applicant.id);
  // With an empty key the accept and reject cases would no longer be about a real application.
  ASSERT_FALSE(key.empty());
  // Taken once, after the whole setup: four members with offices 1 to 4 and one application. The
  // outsider doesn't appear in it.
  const std::string before = State(guild);

  // The request is held as a function, so building the table sends nothing; each one runs when the
  // loop reaches it.
  struct Case {
    const char* what;
    std::function<std::uint32_t()> request;
    C code;
  };
  // The codes also fix which check wins. A plain member dismissing an elder lacks the right and
  // faces a higher target, and gets NoRight. A vice-chairman has the right, so the chairman as
  // target gives TargetNotLower. BadDuty covers an office not below the granter's own, one the
  // target already holds, one that doesn't exist, and a withdrawal from a plain member, who has
  // nothing to lose. The name of 25 bytes is one over kMaxNameBytes.
  const Case cases[] = {
      {"member dismisses elder", [&] { return member.Dismiss(elder.id); }, C::NoRight},
      {"elder dismisses member", [&] { return elder.Dismiss(member.id); }, C::NoRight},
      {"vice dismisses chairman", [&] { return vice.Dismiss(chair.id); }, C::TargetNotLower},
      {"chairman dismisses an outsider", [&] { return chair.Dismiss(outsider.id); }, C::NoTarget},
      {"outsider dismisses member", [&] { return outsider.Dismiss(member.id); }, C::NotInGuild},
      {"elder grants member elder", [&] { return elder.Grant(member.id, 3); }, C::NoRight},
      {"member grants member", [&] { return member.Grant(elder.id, 4); }, C::NoRight},
      {"vice grants chairman elder", [&] { return vice.Grant(chair.id, 3); }, C::TargetNotLower},
      {"vice grants member vice", [&] { return vice.Grant(member.id, 2); }, C::BadDuty},
      {"vice grants member the chair", [&] { return vice.Grant(member.id, 1); }, C::BadDuty},
      {"chairman grants member its own office", [&] { return chair.Grant(member.id, 4); }, C::BadDuty},
      {"chairman grants an office that is none", [&] { return chair.Grant(member.id, 9); }, C::BadDuty},
      {"elder withdraws member", [&] { return elder.Withdraw(member.id); }, C::NoRight},
      {"vice withdraws from a member", [&] { return vice.Withdraw(member.id); }, C::BadDuty},
      {"vice withdraws chairman", [&] { return vice.Withdraw(chair.id); }, C::TargetNotLower},
      {"chairman quits with members left", [&] { return chair.Quit(); }, C::ChairmanStays},
      {"member accepts", [&] { return member.Accept(applicant.id, key); }, C::NoRight},
      {"elder accepts a wrong key", [&] { return elder.Accept(applicant.id, key + "0"); }, C::NoApplication},
      {"elder accepts one who never applied", [&] { return elder.Accept(outsider.id, key); }, C::NoApplication},
      {"member rejects", [&] { return member.Reject(applicant.id, key); }, C::NoRight},
      {"member invites", [&] { return member.Invite(outsider.id); }, C::NoRight},
      {"elder invites a member", [&] { return elder.Invite(chair.id); }, C::TargetInGuild},
      {"elder invites no role", [&] { return elder.Invite(987654321); }, C::NoTarget},
      {"member founds a second guild", [&] { return member.Create("Elm Hall"); }, C::InGuild},
      {"outsider takes a name in other case", [&] { return outsider.Create("OAK HALL"); }, C::NameTaken},
      {"outsider founds a nameless guild", [&] { return outsider.Create(""); }, C::BadName},
      {"outsider founds a guild of 25 bytes", [&] { return outsider.Create(std::string(25, 'x')); }, C::BadName},
      {"outsider founds a guild of broken text", [&] { return outsider.Create("\xff\xfe"); }, C::BadName},
      {"member joins again", [&] { return member.Join(guild); }, C::InGuild},
      {"applicant applies twice", [&] { return applicant.Join(guild); }, C::AlreadyApplied},
      {"outsider joins no guild", [&] { return outsider.Join(guild + 100); }, C::NoGuild},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(c.request(), static_cast<std::uint32_t>(c.code)) << c.what;
    // Compared after every case against the same first snapshot, so the first case reported is the
    // one that changed something; those after it may fail only as a consequence.
    EXPECT_EQ(State(guild), before) << c.what;
  }
  // Only the office that may dissolve does; the answer carries no code.
  vice.Dissolve();
  // The vice-chairman's attempt was answered too, so only the unchanged rows show that it was
  // refused.
  EXPECT_EQ(State(guild), before);
  chair.Dissolve();
  EXPECT_EQ(State(guild), "none");
  // The last standing counts: the one from joining the guild is unread as well and is passed over
  // for the one the dissolution sent.
  EXPECT_EQ(member.Standing()->consortiaid(), 0u);
}

// Granting office 1 is a swap in one request: the heir takes the chair and the former chairman
// drops to 2, so the guild never holds two chairmen or none.
TEST_F(GuildTest, HandingOverTheChairKeepsOneChairman) {
  Member chair = Enter("Chair"), heir = Enter("Heir");
  std::uint64_t guild = 0;
  ASSERT_EQ(chair.Create("Birch", ServerGuilds::kEnterOpen, &guild), 0u);
  ASSERT_EQ(heir.Join(guild), 0u);
  ASSERT_EQ(chair.Grant(heir.id, 1), 0u);
  // The heir comes first although it joined later, because members are listed by office before
  // joining time.
  EXPECT_EQ(State(guild), "guild " + std::to_string(heir.id) + ":1 " + std::to_string(chair.id) + ":2");
  EXPECT_EQ(heir.Standing()->duty(), 1u);
  EXPECT_EQ(chair.Standing()->duty(), 2u);
  // The former chairman may now leave; the new one may not while the other stays.
  EXPECT_EQ(heir.Quit(), static_cast<std::uint32_t>(C::ChairmanStays));
  EXPECT_EQ(chair.Quit(), 0u);
  // A chairman may quit once nobody else is left, and that quit removes the guild itself.
  EXPECT_EQ(heir.Quit(), 0u);
  EXPECT_EQ(State(guild), "none");
}

// Three players: A founds, B applies, A accepts, both see B; B (a member) may not dismiss, grant
// or dissolve; A makes B elder; B accepts C; A dismisses B and both see it.
TEST_F(GuildTest, ThreePlayersApplyAcceptPromoteAndDismiss) {
  Member a = Enter("Anna"), b = Enter("Bert"), c = Enter("Cleo");
  std::uint64_t guild = 0;
  ASSERT_EQ(a.Create("Willow", ServerGuilds::kEnterByApplication, &guild), 0u);
  // The founder gets a member list as well, holding just itself. It must be read here, or a later
  // wait for a list would find this one.
  const auto founded = a.client->WaitFor<pb::MsgConsortiaMemberListSync>(MSG_CONSORTIA_MEMBER_LIST_SYNC);
  ASSERT_TRUE(founded);
  ASSERT_EQ(founded->memberlist_size(), 1);
  EXPECT_EQ(founded->memberlist(0).name(), "Anna");
  EXPECT_EQ(founded->memberlist(0).duty(), 1u);

  ASSERT_EQ(b.Join(guild), static_cast<std::uint32_t>(C::Applied));
  // The application is pushed to those who may answer it, here the chairman, without being asked
  // for.
  const auto applied = a.client->WaitFor<pb::MsgConsortiaApplyerInfoSync>(MSG_CONSORTIA_APPLYER_SYNC);
  ASSERT_TRUE(applied);
  ASSERT_EQ(applied->applyerinfo_size(), 1);
  EXPECT_EQ(applied->applyerinfo(0).playername(), "Bert");
  EXPECT_EQ(applied->applyerinfo(0).joinstring(), "hello");

  ASSERT_EQ(a.Accept(b.id, Key(guild, b.id)), 0u);
  const auto outcome = b.client->WaitFor<pb::MsgConsortiaReplyApplyerSync>(MSG_CONSORTIA_APPLYER_REPLY_SYNC);
  ASSERT_TRUE(outcome);
  EXPECT_EQ(outcome->handlecode(), ServerGuilds::kApplicationAccepted);
  EXPECT_EQ(outcome->handleplayerid(), a.id);
  // Members already in the guild get the newcomer alone, while the newcomer gets the full list.
  const auto added = a.client->WaitFor<pb::MsgConsortiaAddMemberSync>(MSG_CONSORTIA_ADD_MEMBER_SYNC);
  ASSERT_TRUE(added);
  EXPECT_EQ(added->memberinfo().playerid(), b.id);
  EXPECT_EQ(added->memberinfo().duty(), 4u);
  EXPECT_TRUE(added->memberinfo().isonline());
  const auto bList = b.client->WaitFor<pb::MsgConsortiaMemberListSync>(MSG_CONSORTIA_MEMBER_LIST_SYNC);
  ASSERT_TRUE(bList);
  ASSERT_EQ(bList->memberlist_size(), 2);
  // Second by office order: Anna holds 1 and Bert 4.
  EXPECT_EQ(bList->memberlist(1).name(), "Bert");
  EXPECT_EQ(b.Standing()->consortiaid(), guild);

  EXPECT_EQ(b.Dismiss(a.id), static_cast<std::uint32_t>(C::NoRight));
  EXPECT_EQ(b.Grant(a.id, 4), static_cast<std::uint32_t>(C::NoRight));
  b.Dissolve();
  // Both members still being stored is the proof that the dissolution was refused, as its answer
  // carries no code.
  EXPECT_EQ(GuildStore(harness.Server().Db()).Members(guild).size(), 2u);

  ASSERT_EQ(a.Grant(b.id, 3), 0u);
  // The one who granted and the one promoted both receive the change, with the office before (4)
  // and after (3).
  for (Member* m : {&a, &b}) {
    const auto change = m->client->WaitFor<pb::MsgConsortiaChangeAuthorizeSync>(MSG_CONSORTIA_CHANGE_AUTHORIZE_SYNC);
    ASSERT_TRUE(change);
    EXPECT_EQ(change->targetplayerid(), b.id);
    EXPECT_EQ(change->srcduty(), 4u);
    EXPECT_EQ(change->targetduty(), 3u);
  }
  ASSERT_EQ(c.Join(guild), static_cast<std::uint32_t>(C::Applied));
  // Accepting takes the right of an elder at least; the same request from a plain member is
  // refused.
  ASSERT_EQ(b.Accept(c.id, Key(guild, c.id)), 0u);
  EXPECT_EQ(GuildStore(harness.Server().Db()).Members(guild).size(), 3u);

  ASSERT_EQ(a.Dismiss(b.id), 0u);
  // The dismissed role is told along with those who stay.
  for (Member* m : {&a, &b, &c}) {
    std::optional<pb::MsgConsortiaDeleteMemberSync> left;
    // C joined after A's list: its first departure push is B's.
    left = m->client->WaitFor<pb::MsgConsortiaDeleteMemberSync>(MSG_CONSORTIA_DELETE_MEMBER_SYNC);
    ASSERT_TRUE(left);
    EXPECT_EQ(left->playerid(), b.id);
    EXPECT_EQ(left->type(), ServerGuilds::kLeftByDismissal);
  }
  EXPECT_EQ(b.Standing()->consortiaid(), 0u);
}

TEST_F(GuildTest, StandingAndMembersArriveOnWorldEntry) {
  std::uint64_t guild = 0;
  {
    // The client lives only in this block, so it is gone before the server restarts.
    Member a = Enter("Anna");
    ASSERT_EQ(a.Create("Cedar", ServerGuilds::kEnterOpen, &guild), 0u);
  }
  // After the restart nothing remains in memory, so the standing and the list can come only from
  // the database.
  harness.Restart();
  Member again = Enter("Anna");
  // Reads standings alone; the member list stays unread for the wait below.
  const auto standing = again.Standing();
  ASSERT_TRUE(standing);
  EXPECT_EQ(standing->consortiaid(), guild);
  EXPECT_EQ(standing->duty(), 1u);
  const auto list = again.client->WaitFor<pb::MsgConsortiaMemberListSync>(MSG_CONSORTIA_MEMBER_LIST_SYNC);
  ASSERT_TRUE(list);
  EXPECT_EQ(list->memberlist_size(), 1);
}

}  // namespace

namespace {

// With --demo-role-level a role enters at that level at least, so it meets a guild's entry level.
TEST(GuildEntryLevel, TheDemoLevelRaisesARoleOnEntryAndTheEntryLevelHolds) {
  // One pass leaves the asker at level 1, below the entry level; the other raises it to 12, which
  // just meets it.
  for (const std::uint32_t demo : {0u, 12u}) {
    SCOPED_TRACE(demo);
    // Options are set when the harness is built, so each pass needs its own and the shared fixture
    // doesn't fit.
    LocalServerHarness harness([demo](LocalServerOptions& o) {
      o.demoRoleLevel = demo;
      o.openFunctions = {20};
    });
    // Only the client is filled in. The id stays 0, which does no harm because a join names the
    // guild and not the role.
    Member chair{harness.NewClient()}, asker{harness.NewClient()};
    ASSERT_TRUE(chair.client->Play("device-chair", "Chair"));
    const auto self = asker.client->Play("device-asker", "Asker");
    ASSERT_TRUE(self);
    EXPECT_EQ(harness.Server().Roles().Level(self->dbid())->first, demo == 0 ? 1u : 12u);
    // Built by hand because the Create helper fixes the entry level at 1.
    pb::MsgConsortiaCreateConsortiaReq req;
    auto* info = req.mutable_createinfo();
    info->set_name("High Hall");
    info->set_icon(1);
    info->set_describe("");
    info->set_entertype(ServerGuilds::kEnterOpen);
    info->set_enterlevel(12);
    chair.client->Send(MSG_CONSORTIA_CREATE_CONSORTIA_REQ, req);
    const auto created = chair.client->WaitFor<pb::MsgConsortiaCreateConsortiaRes>(MSG_CONSORTIA_CREATE_CONSORTIA_RES);
    ASSERT_TRUE(created);
    // LevelTooLow instead of NoGuild in the first pass also shows that the guild was founded. In
    // the second, a level equal to the entry level is enough.
    EXPECT_EQ(asker.Join(created->consortiaid()), static_cast<std::uint32_t>(demo == 0 ? C::LevelTooLow : C::Ok));
  }
}

// An invitation asks: the invitee stays out until it sends its own join request, which then skips
// the guild's application step.
TEST_F(GuildTest, AnInviteeStaysOutUntilItJoins) {
  Member chair = Enter("Chair"), guest = Enter("Guest"), other = Enter("Other");
  std::uint64_t guild = 0;
  ASSERT_EQ(chair.Create("Elm Hall", ServerGuilds::kEnterByApplication, &guild), 0u);
  ASSERT_EQ(chair.Invite(guest.id), 0u);
  // Each call on the store queries the database anew, so this one object shows the rows before and
  // after the joins.
  GuildStore store(harness.Server().Db());
  EXPECT_FALSE(store.Member(guest.id).has_value()) << "invited, not added";
  EXPECT_EQ(store.Members(guild).size(), 1u);
  // The counterpart to the guest: same guild, same request, no invitation. It shows that the
  // invitation alone opens the way.
  EXPECT_EQ(other.Join(guild), static_cast<std::uint32_t>(C::Applied)) << "without an invitation the join applies";
  EXPECT_FALSE(store.Member(other.id).has_value());
  EXPECT_EQ(guest.Join(guild), 0u);
  const auto joined = store.Member(guest.id);
  ASSERT_TRUE(joined.has_value());
  EXPECT_EQ(joined->guild, guild);
}

// An application whose text reads like an invitation is an application still: the next join
// finds it open, and the role stays out of a guild that admits by application.
TEST_F(GuildTest, AJoinTextThatSaysInvitedFilesAnApplicationAndNoMore) {
  Member chair = Enter("Chair"), forger = Enter("Forger");
  std::uint64_t guild = 0;
  ASSERT_EQ(chair.Create("Ash Hall", ServerGuilds::kEnterByApplication, &guild), 0u);
  EXPECT_EQ(forger.Join(guild, "invited"), static_cast<std::uint32_t>(C::Applied));
  // Had the first text been taken for an invitation, this second join would return 0 and make the
  // role a member.
  EXPECT_EQ(forger.Join(guild, "invited"), static_cast<std::uint32_t>(C::AlreadyApplied));
  EXPECT_EQ(State(guild), "guild " + std::to_string(chair.id) + ":1 apply:" + std::to_string(forger.id));
  // A role outside every guild still gets a standing, with guild id 0, so there is one to read
  // here.
  EXPECT_EQ(forger.Standing()->consortiaid(), 0u);
}

// An invitation is the invitee's alone: it is told at once and on entering the world, the
// officers' application list never shows it, an officer's accept of it is refused whatever key it
// names, and the invitee's own join makes it a member.
TEST_F(GuildTest, AnInvitationIsToldToTheInviteeAndNoOfficerAcceptsIt) {
  Member chair = Enter("Chair"), guest = Enter("Guest");
  std::uint64_t guild = 0;
  ASSERT_EQ(chair.Create("Oak Hall", ServerGuilds::kEnterByApplication, &guild), 0u);
  ASSERT_EQ(chair.Invite(guest.id), 0u);
  const auto told = guest.client->WaitFor<pb::MsgConsortiaReplyApplyerSync>(MSG_CONSORTIA_APPLYER_REPLY_SYNC);
  ASSERT_TRUE(told) << "the invitee is told";
  EXPECT_EQ(told->handlecode(), ServerGuilds::kInvited);
  EXPECT_EQ(told->handleplayerid(), chair.id);
  // For an invitation the key holds the guild's id, which the invitee needs for its join, and not
  // the "role:time" form of an application.
  EXPECT_EQ(told->guidkey(), std::to_string(guild));
  EXPECT_EQ(told->applyerinfo().playerid(), guest.id);
  EXPECT_EQ(State(guild), "guild " + std::to_string(chair.id) + ":1") << "no application stands for the invitation";
  // The key an application of the invitee at the invitation's time would have, any stored one's,
  // and the push's own.
  const std::string timeKey = std::to_string(guest.id) + ":" + std::to_string(told->applyerinfo().applytime());
  // The middle key is empty, since no application is stored for the guest, so an accept without a
  // key is covered too.
  for (const std::string& key : {timeKey, Key(guild, guest.id), std::to_string(guild)}) {
    SCOPED_TRACE(key);
    EXPECT_EQ(chair.Accept(guest.id, key), static_cast<std::uint32_t>(C::NoApplication));
  }
  EXPECT_FALSE(GuildStore(harness.Server().Db()).Member(guest.id).has_value()) << "the officer's accept made no member";

  // Leaves the world, so that the next entry is a fresh one and must bring the invitation again
  // while it is open.
  guest.client->Close();
  Member back = Enter("Guest");
  const auto again = back.client->WaitFor<pb::MsgConsortiaReplyApplyerSync>(MSG_CONSORTIA_APPLYER_REPLY_SYNC);
  ASSERT_TRUE(again) << "told again on entering the world";
  EXPECT_EQ(again->handlecode(), ServerGuilds::kInvited);
  // The join text is empty: membership rests on the stored invitation, not on anything the invitee
  // writes.
  EXPECT_EQ(back.Join(guild, ""), 0u);
  EXPECT_EQ(State(guild), "guild " + std::to_string(chair.id) + ":1 " + std::to_string(guest.id) + ":4");
  EXPECT_EQ(back.Standing()->consortiaid(), guild);
  // Joining removes the invitation, so it can't let the role back in after it leaves or is
  // dismissed.
  EXPECT_FALSE(GuildStore(harness.Server().Db()).Invitation(guild, guest.id).has_value()) << "the invitation is used up";
}

}  // namespace
