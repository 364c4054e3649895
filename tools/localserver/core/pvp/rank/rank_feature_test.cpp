// The leaderboards on the local server with script clients: two roles of different team strength
// see one fight-power board in one order, each with its own place; the pet-dex board; kinds the
// server does not rank; a like counted once a day; and the rank events' catch number on entry.
#include "tools/localserver/core/pvp/rank/rank_feature.h"

#include <gtest/gtest.h>
#include <google/protobuf/util/message_differencer.h>

#include <memory>
#include <string>
#include <vector>

#include "proto/gm_command.pb.h"
#include "proto/msg_types.h"
#include "proto/pet.pb.h"
#include "proto/player.pb.h"
#include "proto/rank.pb.h"
#include "proto/value.pb.h"
#include "tools/localserver/core/bikes/bikes_feature.h"
#include "tools/localserver/core/pets/pets_feature.h"
#include "tools/localserver/core/proxy_player/proxy_player_feature.h"
#include "tools/localserver/testing/script_client.h"
#include "tools/localserver/testing/server_harness.h"

namespace rank_feature_test {

// The ball the script client's sure throw uses.
constexpr std::uint32_t kSureBall = 100003;

// A logged-in test role. The arrow reaches the script client, so r->Send talks to the server,
// while r.client.reset() drops the client itself. The base field keeps the rank sync received on
// entry, before any pets were added.
struct Role {
  std::unique_ptr<ScriptClient> client;
  std::uint64_t dbid = 0;
  pb::MsgRankBaseInfoSync base;
  ScriptClient* operator->() { return client.get(); }
};

class RankFeatureTest : public ::testing::Test {
 protected:
  RankFeatureTest()
      : harness([](LocalServerOptions& o) {
          o.openFunctions = {19};
          o.secondTimer = false;
          o.demoItems = {{kSureBall, 5}};
        }) {}

  // Logs a role in and gives it the listed pets as species and level. The device name is built
  // from the role's name, so a second Enter with the same name comes back to the same role. The
  // checks are EXPECT because gtest's ASSERT macros need a function that returns void, hence the
  // tests of self and base before they are read.
  Role Enter(const std::string& name, const std::vector<std::pair<int, int>>& pets = {}) {
    Role r;
    r.client = harness.NewClient();
    const auto self = r.client->Play("device-" + name, name);
    EXPECT_TRUE(self) << name;
    if (self) r.dbid = self->dbid();
    const auto base = r->WaitFor<pb::MsgRankBaseInfoSync>(MSG_RANK_BASEINFO_SYNC);
    EXPECT_TRUE(base) << name;
    if (base) r.base = *base;
    for (const auto& [species, level] : pets) {
      pb::GMCommandMsg gm;
      gm.set_gmcommand("addpet " + std::to_string(species) + " " + std::to_string(level));
      r->Send(MSG_GM_COMMAND, gm);
      // Waiting for each new pet's sync means the server has handled the command before a test
      // asks for a board.
      EXPECT_TRUE(r->WaitFor<pb::MsgPetGetNewPetSync>(MSG_PET_GETNEWPET_SYNC)) << name;
    }
    return r;
  }
  static void Gm(Role& r, const std::string& line) {
    pb::GMCommandMsg gm;
    gm.set_gmcommand(line);
    r->Send(MSG_GM_COMMAND, gm);
  }
  static pb::MsgRankRankListRes Ask(Role& r, std::uint32_t kind) {
    pb::MsgRankRankListReq req;
    req.set_ranktype(kind);
    r->Send(MSG_RANK_RANKLIST_REQ, req);
    const auto res = r->WaitFor<pb::MsgRankRankListRes>(MSG_RANK_RANKLIST_RES);
    EXPECT_TRUE(res) << kind;
    // Without a reply the test gets an empty list and carries on; the failed check above has
    // already marked it.
    return res.value_or(pb::MsgRankRankListRes());
  }
  // The counter's value in the push that follows an accepted like, or none when the server
  // refused it (its reply names counter 0).
  static std::optional<std::uint32_t> Like(Role& r, std::uint32_t counter) {
    pb::MsgRankRankLikeReq req;
    req.set_rankvaluetype(counter);
    r->Send(MSG_RANK_LIKE_REQ, req);
    const auto res = r->TakeLast<pb::MsgRankRankLikeRes>(MSG_RANK_LIKE_RES);
    if (!res) {
      ADD_FAILURE() << "no reply to the like of counter " << counter;
      return std::nullopt;
    }
    // A refusal names counter 0, which no test asks for, so a differing counter means the like was
    // not counted.
    if (res->rankvaluetype() != counter) return std::nullopt;
    std::optional<std::uint32_t> value;
    // Reads on to the newest sync. The push on entry may still be unread and holds 0 for the
    // counter; the one after the like holds 1 and replaces it.
    while (r->Unread(MSG_VALUE_INFO_SYNC) > 0) {
      const auto values = r->WaitFor<pb::MsgValueInfoSync>(MSG_VALUE_INFO_SYNC);
      if (!values) break;
      for (const auto& v : values->valueinfo()) {
        if (v.valuekey() == counter) value = v.valuenumber();
      }
    }
    EXPECT_TRUE(value) << "no value of counter " << counter;
    return value;
  }

  LocalServerHarness harness{[](LocalServerOptions& o) { o.openFunctions = {19}; }};
};

// Both roles ask without a change in between, so the lists must agree entry by entry while the
// place and value at the end of the reply differ by who asked.
TEST_F(RankFeatureTest, TwoRolesSeeOneFightPowerBoardEachWithItsOwnPlace) {
  Role weak = Enter("Wen", {{1, 2}});
  Role strong = Enter("Sol", {{4, 40}});
  const auto forWeak = Ask(weak, pb::eRT_FightPower);
  const auto forStrong = Ask(strong, pb::eRT_FightPower);
  // Two entries also means that no wanderer stands on this server's board; one would add to the
  // count.
  ASSERT_EQ(forWeak.rankitemlist_size(), 2);
  ASSERT_EQ(forStrong.rankitemlist_size(), 2);
  for (int i = 0; i < 2; ++i) {
    EXPECT_EQ(forWeak.rankitemlist(i).playerid(), forStrong.rankitemlist(i).playerid());
    EXPECT_EQ(forWeak.rankitemlist(i).valuenumber(), forStrong.rankitemlist(i).valuenumber());
    EXPECT_EQ(forWeak.rankitemlist(i).rankindex(), static_cast<std::uint32_t>(i + 1));
  }
  EXPECT_EQ(forStrong.rankitemlist(0).playerid(), strong.dbid);
  EXPECT_EQ(forStrong.rankitemlist(0).playername(), "Sol");
  // A strict comparison, since equal values would be ordered by id and would say nothing about
  // team strength.
  EXPECT_GT(forStrong.rankitemlist(0).valuenumber(), forStrong.rankitemlist(1).valuenumber());
  EXPECT_EQ(forStrong.playerrankindex(), 1u);
  EXPECT_EQ(forStrong.playerrankvalue(), forStrong.rankitemlist(0).valuenumber());
  EXPECT_EQ(forWeak.playerrankindex(), 2u);
  EXPECT_EQ(forWeak.playerrankvalue(), forWeak.rankitemlist(1).valuenumber());
  // The reply repeats the kind it was asked for, here as the plain number the client reads.
  EXPECT_EQ(forWeak.ranktype(), 1u);
}

TEST_F(RankFeatureTest, TheFirstThreeEntriesCarryTheLookAndTheFirstTeamPetTheOthersNot) {
  // One species at falling levels: team strength falls from the first role to the fourth.
  Role a = Enter("Ada", {{4, 40}});
  Role b = Enter("Bo", {{4, 30}});
  Role c = Enter("Cy", {{4, 20}});
  Role d = Enter("Di", {{4, 2}});
  const auto board = Ask(d, pb::eRT_FightPower);
  ASSERT_EQ(board.rankitemlist_size(), 4);
  // The pet's level tells the three figures apart, as all four roles have the same species.
  const std::uint32_t levels[] = {40, 30, 20};
  for (int i = 0; i < 3; ++i) {
    SCOPED_TRACE(i);
    const pb::MsgRankItem& item = board.rankitemlist(i);
    EXPECT_TRUE(item.has_avatarinfo());
    ASSERT_TRUE(item.has_petinfo());
    EXPECT_EQ(item.petinfo().petcfgid(), 4u);
    EXPECT_EQ(item.petinfo().level(), levels[i]);
    EXPECT_GT(item.roletype(), 0u);
  }
  EXPECT_EQ(board.rankitemlist(0).playerid(), a.dbid);
  EXPECT_EQ(board.rankitemlist(1).playerid(), b.dbid);
  EXPECT_EQ(board.rankitemlist(2).playerid(), c.dbid);
  EXPECT_EQ(board.rankitemlist(3).playerid(), d.dbid);
  // Di has a team pet as well, so the figure is absent because of the fourth place and not for
  // want of a pet.
  EXPECT_FALSE(board.rankitemlist(3).has_avatarinfo());
  EXPECT_FALSE(board.rankitemlist(3).has_petinfo());
}

TEST_F(RankFeatureTest, ThePetDexBoardCountsCaughtSpeciesAndOtherKindsAreEmpty) {
  // Three pets but two species: the second pet of species 1 must not raise the count.
  Role two = Enter("Two", {{1, 2}, {4, 2}, {1, 3}});
  Role one = Enter("One", {{4, 2}});
  const auto dex = Ask(one, pb::eRT_PetDex);
  ASSERT_EQ(dex.rankitemlist_size(), 2);
  EXPECT_EQ(dex.rankitemlist(0).playerid(), two.dbid);
  // Compares the difference and not the totals, so species that both roles had from the start
  // would cancel out: with the pets given here it is 2 - 1 = 1.
  EXPECT_EQ(dex.rankitemlist(0).valuenumber() - dex.rankitemlist(1).valuenumber(), 1u);
  EXPECT_EQ(dex.playerrankindex(), 2u);
  // These kinds have no board here, yet each must still get a reply that carries its own number.
  for (const std::uint32_t kind : {3u, 4u, 7u, 9u}) {
    const auto res = Ask(one, kind);
    EXPECT_EQ(res.ranktype(), kind);
    EXPECT_EQ(res.rankitemlist_size(), 0) << kind;
    EXPECT_EQ(res.playerrankindex(), 0u) << kind;
  }
}

TEST_F(RankFeatureTest, ALikeCountsOncePerCounterADay) {
  Role anna = Enter("Anna");
  EXPECT_EQ(Like(anna, 51), 1u);
  // The same counter on the same day is refused, while counter 52 below still counts, since each
  // counter has its own row.
  EXPECT_EQ(Like(anna, 51), std::nullopt);
  EXPECT_EQ(Like(anna, 52), 1u);
  // 50 and 59 lie just outside the range of like counters, 51 to 58.
  EXPECT_EQ(Like(anna, 50), std::nullopt);
  EXPECT_EQ(Like(anna, 59), std::nullopt);
  // Moves the server clock on by 86400 seconds, one whole day, so the row stored for counter 51
  // holds an earlier day and the like counts again.
  harness.Server().Clock().Shift(86400);
  EXPECT_EQ(Like(anna, 51), 1u);
}

TEST_F(RankFeatureTest, EnteringTheWorldPushesTheCatchNumber) {
  Role cat = Enter("Cat", {{4, 30}});
  // Taken from the sync on entry, before the pet was given or anything was caught.
  EXPECT_EQ(cat.base.catchnumber(), 0u);
  for (int i = 0; i < 2; ++i) {
    const auto finished = cat->CatchWildWithSureBall(3, 3);
    ASSERT_TRUE(finished);
    ASSERT_EQ(finished->fightresult(), 5u) << "not caught";
  }
  // Ends the first connection before the role enters again; the catch number is checked on the
  // sync of that second entry.
  cat.client.reset();
  Role again = Enter("Cat");
  EXPECT_EQ(again.dbid, cat.dbid);
  // One pet was given by command and two were caught, so the 2 shows that given pets are not
  // counted as catches.
  EXPECT_EQ(again.base.catchnumber(), 2u);
  EXPECT_TRUE(again.base.catchpetrwdidlist().empty());
}

// The fight-power board is kept between answers: after a team change and a level change it answers
// at once as a board read afresh from the stores does.
TEST_F(RankFeatureTest, TheKeptFightPowerBoardFollowsTeamAndLevelChanges) {
  Role weak = Enter("Wen", {{1, 2}});
  Role strong = Enter("Sol", {{4, 40}});
  ServerContext& ctx = harness.Server().Context();
  // A second set of feature objects over the same server context: they read the same stores but
  // share none of the kept board of the server's own ServerRanks.
  ServerPets pets(ctx);
  ServerBikes bikes(ctx);
  ServerProxyPlayers players(ctx, pets, bikes);
  const auto asked = [&](Role& r) {
    const auto kept = Ask(r, pb::eRT_FightPower);
    // A new ServerRanks has rosterChanged set and powers empty, so its first list reads the roles
    // and works out each team's power. Any difference from the server's answer means the kept
    // board missed a change.
    const auto fresh = ServerRanks(ctx, pets, players).RankList(r.dbid, pb::eRT_FightPower);
    EXPECT_TRUE(google::protobuf::util::MessageDifferencer::Equivalent(kept, fresh)) << kept.ShortDebugString() << "\n"
                                                                                    << fresh.ShortDebugString();
    return kept;
  };
  const auto before = asked(weak);
  ASSERT_EQ(before.rankitemlist_size(), 2);
  EXPECT_EQ(before.rankitemlist(0).playerid(), strong.dbid);

  // A level 60 pet of the species that Sol has at level 40 puts Wen ahead. No one enters or levels
  // up here, so within the board's 60 seconds the new order depends on the team write being
  // marked.
  Gm(weak, "addpet 4 60");
  ASSERT_TRUE(weak->WaitFor<pb::MsgPetGetNewPetSync>(MSG_PET_GETNEWPET_SYNC));
  const auto moved = asked(strong);
  ASSERT_EQ(moved.rankitemlist_size(), 2);
  EXPECT_EQ(moved.rankitemlist(0).playerid(), weak.dbid) << "the new team pet counts at once";
  // Compares Wen's new power with the power Sol led with before, not with Wen's own earlier value.
  EXPECT_GT(moved.rankitemlist(0).valuenumber(), before.rankitemlist(0).valuenumber());
  EXPECT_EQ(moved.playerrankindex(), 2u);

  // Sol is now in second place, so entry 1 holds its level here and again after the experience is
  // added.
  const std::uint32_t level = moved.rankitemlist(1).playerlv();
  Gm(strong, "addexp 100");
  // The level sync shows that the level change has happened, which is what marks the roster as
  // changed.
  ASSERT_TRUE(strong->WaitFor<pb::MsgPlayerChangeLvSync>(MSG_PLAYER_CHANGE_LV_SYNC));
  const auto levelled = asked(weak);
  ASSERT_EQ(levelled.rankitemlist_size(), 2);
  EXPECT_GT(levelled.rankitemlist(1).playerlv(), level);
}

// A role stored without entering the world (as a restore or another tool writes it) joins the kept
// board once the board's time is up.
TEST_F(RankFeatureTest, TheKeptBoardReadsTheRolesAgainWhenItsTimeIsUp) {
  Role only = Enter("Una", {{1, 2}});
  ASSERT_EQ(Ask(only, pb::eRT_FightPower).rankitemlist_size(), 1);
  {
    ServerDb& db = harness.Server().Db();
    // The lock ends with this block, before the next request: the server takes the same lock to
    // read the roles, so holding it while waiting for the reply would block both.
    auto lock = db.Lock();
    // Written straight to the table, so no entry or level hook marks the roster. The name is not
    // empty, as roles without one are left off the boards.
    db.Exec("INSERT INTO roles (dbid, account_id, server_id, name, role_type, stylish, head_image, level, exp, scene_id, x, y, z)"
            " VALUES (4242, 4242, 1, 'Stored', 1, '', 1, 10, 0, 101, 0, 0, 0)");
  }
  EXPECT_EQ(Ask(only, pb::eRT_FightPower).rankitemlist_size(), 1) << "kept";
  // Exactly kBoardSeconds is enough, because the board is read again once its age reaches that
  // value.
  harness.Server().Clock().Shift(ServerRanks::kBoardSeconds);
  const auto later = Ask(only, pb::eRT_FightPower);
  ASSERT_EQ(later.rankitemlist_size(), 2);
  // The stored role was given no pets, so it is expected behind Una.
  EXPECT_EQ(later.rankitemlist(1).playerid(), 4242u);
}

}  // namespace rank_feature_test
