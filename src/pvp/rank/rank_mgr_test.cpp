// The rank manager over a loopback connection: the hourly gate of each module and its restart by
// an accepted list, the lists held in place order, the kinds each module takes, the kinds without
// a module, the modules that join later, likes, the clear on a lost connection and a second set-up.
#include "pvp/rank/rank_mgr.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/services/login_events.h"
#include "engine/time/time.h"
#include "login/net_screen_fixture.h"
#include "proto/arena.pb.h"
#include "proto/cross_pvp_league.pb.h"
#include "proto/guild.pb.h"
#include "proto/msg_types.h"
#include "proto/pvp_league.pb.h"
#include "proto/rank.pb.h"
#include "pvp/rank/rank_modules.h"

namespace {

// One row of a reply: the place the server would give and a name that tells the rows apart after
// sorting.
struct Entry {
  std::uint32_t place;
  std::string name;
};

// Builds a leaderboard reply with its rows in the order given. Nothing is sorted here, so a test
// can send places out of order and see what the module makes of them. The own place defaults to 0,
// which GetPlayerRankInfo reads as having no entry.
pb::MsgRankRankListRes List(pb::eRankType type, const std::vector<Entry>& entries, std::uint32_t own = 0,
                            std::uint32_t value = 0) {
  pb::MsgRankRankListRes res;
  res.set_ranktype(type);
  res.set_playerrankindex(own);
  res.set_playerrankvalue(value);
  for (const Entry& e : entries) {
    auto* item = res.add_rankitemlist();
    item->set_rankindex(e.place);
    item->set_playername(e.name);
  }
  return res;
}

// Reduces a held list to its names, so that order and content are compared in one step.
std::vector<std::string> Names(const std::vector<pb::MsgRankItem>& list) {
  std::vector<std::string> names;
  for (const auto& item : list) names.push_back(item.playername());
  return names;
}

// A module of a kind the manager does not build, as the league and guild features add them.
class CountingModule : public IRankModule {
 public:
  // The counter belongs to the test and is only pointed at, so it must outlive the last request
  // made through the module.
  explicit CountingModule(std::int32_t type, int* requests) : IRankModule(type), requests(requests) {}
  // Runs only when the gate lets a request through, so the count shows how often it opened. No
  // frame is sent.
  void GetRankListReqImpl() override { ++*requests; }
  int* requests;
};

// Sets the singleton manager up on the loopback connection for each test and records each list
// event it raises, so a test can check both what a module holds and how often it announced a list.
class RankMgrTest : public NetScreenFixture {
 protected:
  // The longest run of steps in these tests is 3539 + 1 + 100 + 3539 + 1 = 7180 s. Added to 8200
  // that gives 15380, still below 16384, where the next float binade starts. A test with longer
  // steps has to keep to that limit.
  void SetUp() override {
    NetScreenFixture::SetUp();
    // Every time the tests compare stays in one float binade, so differences come out exact.
    clock.Step(8200.0f);
    mgr.Init();
    mgr.OnRankListAction.Add([this](std::int32_t type) { lists.push_back(type); });
  }
  // The manager goes first, while the connection it unregisters its handlers from is still there.
  void TearDown() override {
    mgr.Release();
    NetScreenFixture::TearDown();
  }
  // Use it only for a kind held by a NormalRankModule: for another module type the cast gives
  // null, and the result is dereferenced at once.
  NormalRankModule& Module(pb::eRankType type) { return *mgr.GetDetailRankModule<NormalRankModule>(type); }
  // The kinds of the list requests sent since the last call.
  std::vector<std::uint32_t> ListRequests() {
    std::vector<std::uint32_t> kinds;
    // A frame of another type fails the test here, so callers need to compare only the kinds.
    for (const SentFrame& f : TakeSent()) {
      EXPECT_EQ(f.type, MSG_RANK_RANKLIST_REQ);
      kinds.push_back(Parse<pb::MsgRankRankListReq>(f).ranktype());
    }
    return kinds;
  }

  RankMgr& mgr = RankMgr::Instance();
  // The kinds passed to OnRankListAction, in the order they were raised. A refused reply adds
  // nothing.
  std::vector<std::int32_t> lists;
};

// The expected texts pair each response type with the words its handler gives ParseOrLog: "ranks"
// and "guild ranking" become "ranks: unreadable guild ranking ignored". Changing those words in a
// module means changing them here too.
TEST_F(RankMgrTest, AnUnreadableBodyIsLoggedAndDropped) {
  ExpectUnreadableLogged({
      {MSG_RANK_LIKE_RES, "ranks: unreadable like reply ignored"},
      {MSG_RANK_RANKLIST_RES, "ranks: unreadable ranking ignored"},
      {MSG_CONSORTIA_RANKLIST_RES, "ranks: unreadable guild ranking ignored"},
      {MSG_ARENA_RANK_LIST_RES, "ranks: unreadable arena ranking ignored"},
      {MSG_PVPLEAGUE_RANKLIST_RES, "ranks: unreadable league ranking ignored"},
      {MSG_CROSSPVPLEAGUE_RANK_RES, "ranks: unreadable cross-server league ranking ignored"},
  });
}

TEST_F(RankMgrTest, AModuleAsksOncePerIntervalAndAnAcceptedListRestartsIt) {
  using Kinds = std::vector<std::uint32_t>;
  EXPECT_TRUE(mgr.RankMsgReq(pb::eRT_FightPower));  // the first always goes out
  EXPECT_TRUE(mgr.RankMsgReq(pb::eRT_PetDex));      // each module has its own gate
  EXPECT_EQ(ListRequests(), (Kinds{1, 2}));
  clock.Step(3539.0f);
  // Only 3539 s have passed since the request, one short of the interval. The step that follows
  // brings the difference to exactly 3540, which is already enough.
  EXPECT_FALSE(mgr.RankMsgReq(pb::eRT_FightPower));
  EXPECT_EQ(ListRequests(), Kinds{});
  clock.Step(1.0f);
  EXPECT_TRUE(mgr.RankMsgReq(pb::eRT_FightPower));
  EXPECT_EQ(ListRequests(), Kinds{1});

  // A list taken 100 s later keeps the module quiet for 3540 s from then.
  clock.Step(100.0f);
  // An empty list of the right kind still counts as accepted, so it restarts the gate like a full
  // one.
  Receive(MSG_RANK_RANKLIST_RES, List(pb::eRT_FightPower, {}));
  clock.Step(3539.0f);
  // The last request is 3639 s old by now and would no longer hold the gate shut. The refusal
  // therefore comes from the list, taken 3539 s ago.
  EXPECT_FALSE(mgr.RankMsgReq(pb::eRT_FightPower));
  // Pet dex received the same reply but refused it for its kind, so its gate still counts from the
  // first request, 7179 s back.
  EXPECT_TRUE(mgr.RankMsgReq(pb::eRT_PetDex));
  clock.Step(1.0f);
  EXPECT_TRUE(mgr.RankMsgReq(pb::eRT_FightPower));
  EXPECT_EQ(ListRequests(), (Kinds{2, 1}));
}

TEST_F(RankMgrTest, AListIsHeldInPlaceOrderWithTiesInArrivalOrder) {
  // The own place is 2, and after sorting the second entry is "b". Read by position in reply order
  // it would be "a".
  Receive(MSG_RANK_RANKLIST_RES, List(pb::eRT_FightPower, {{3, "c"}, {1, "a"}, {2, "b"}}, 2, 900));
  const NormalRankModule& power = Module(pb::eRT_FightPower);
  EXPECT_EQ(Names(power.GetRankList()), (std::vector<std::string>{"a", "b", "c"}));
  EXPECT_EQ(power.GetPlayerRankIndex(), 2u);
  EXPECT_EQ(power.GetPlayerRankValue(), 900u);
  ASSERT_NE(power.GetPlayerRankInfo(), nullptr);
  EXPECT_EQ(power.GetPlayerRankInfo()->playername(), "b");
  // Places count from 1, so 0, -1 and 4 lie outside a list of three and give null instead of a
  // neighbouring entry.
  const std::pair<std::int64_t, const char*> places[] = {{0, nullptr}, {1, "a"}, {3, "c"}, {4, nullptr}, {-1, nullptr}};
  for (const auto& [place, name] : places) {
    const pb::MsgRankItem* item = power.GetRankInfo(place);
    ASSERT_EQ(item == nullptr, name == nullptr) << place;
    if (item != nullptr) {
      EXPECT_EQ(item->playername(), name) << place;
    }
  }
  EXPECT_EQ(lists, std::vector<std::int32_t>{1});

  // Places 3, 1, 2 over and over, long enough that an unstable sort would mix the ties; an own
  // place past the list's end has no entry.
  std::vector<Entry> sent;
  std::vector<std::string> held[3];
  for (int i = 0; i < 60; ++i) {
    // For i = 0, 1, 2 the remainder is 0, 2, 1 and the place 3, 1, 2. Sixty rows give twenty for
    // each place, and held collects them in the order they are sent.
    const std::uint32_t place = 3 - static_cast<std::uint32_t>((i * 2) % 3);
    sent.push_back({place, std::to_string(i)});
    held[place - 1].push_back(std::to_string(i));
  }
  Receive(MSG_RANK_RANKLIST_RES, List(pb::eRT_FightPower, sent, 61, 10));
  // The three groups joined by place are what a stable sort must give: first all rows of place 1
  // in sending order, then those of 2 and 3.
  std::vector<std::string> expected = held[0];
  expected.insert(expected.end(), held[1].begin(), held[1].end());
  expected.insert(expected.end(), held[2].begin(), held[2].end());
  EXPECT_EQ(Names(power.GetRankList()), expected);
  // The own place 61 is one past the sixty entries, so the lookup by position finds nothing.
  EXPECT_EQ(power.GetPlayerRankInfo(), nullptr);
}

TEST_F(RankMgrTest, EachNormalModuleTakesOnlyItsOwnKind) {
  Receive(MSG_RANK_RANKLIST_RES, List(pb::eRT_FightPower, {{1, "power"}}, 1, 50));
  Receive(MSG_RANK_RANKLIST_RES, List(pb::eRT_PetDex, {{1, "dex"}, {2, "dex2"}}, 2, 7));
  // Guild kind inside the general leaderboard message: both normal modules refuse it, and the
  // guild module listens to a different message. No event follows, which is why only kinds 1 and 2
  // are recorded below.
  Receive(MSG_RANK_RANKLIST_RES, List(pb::eRT_Consortia, {{1, "guild"}}, 1, 1));
  EXPECT_EQ(Names(Module(pb::eRT_FightPower).GetRankList()), std::vector<std::string>{"power"});
  EXPECT_EQ(Module(pb::eRT_FightPower).GetPlayerRankValue(), 50u);
  EXPECT_EQ(Names(Module(pb::eRT_PetDex).GetRankList()), (std::vector<std::string>{"dex", "dex2"}));
  EXPECT_EQ(Module(pb::eRT_PetDex).GetPlayerRankIndex(), 2u);
  EXPECT_EQ(lists, (std::vector<std::int32_t>{1, 2}));
}

TEST_F(RankMgrTest, KindsWithoutAModuleSendNothingUntilOneJoins) {
  // For a kind without a module the request must answer false instead of reaching through a null
  // pointer.
  for (const std::int32_t kind : {0, 3, 8}) {
    EXPECT_EQ(mgr.GetRankModule(kind), nullptr) << kind;
    EXPECT_FALSE(mgr.RankMsgReq(kind)) << kind;
  }
  EXPECT_TRUE(TakeSent().empty());

  int requests = 0;
  mgr.AddModule(std::make_unique<CountingModule>(pb::eRT_USE_LESS_CODECatchPet, &requests));
  ASSERT_NE(mgr.GetRankModule(pb::eRT_USE_LESS_CODECatchPet), nullptr);
  EXPECT_EQ(mgr.GetRankModule(pb::eRT_USE_LESS_CODECatchPet)->GetRankType(), pb::eRT_USE_LESS_CODECatchPet);
  EXPECT_TRUE(mgr.RankMsgReq(pb::eRT_USE_LESS_CODECatchPet));
  // The clock has not moved, so the gate shared by all modules stops the second call before it
  // reaches the counter.
  EXPECT_FALSE(mgr.RankMsgReq(pb::eRT_USE_LESS_CODECatchPet));
  EXPECT_EQ(requests, 1);
  // The kind is held, but by a CountingModule, so the typed getter gives null rather than a
  // wrongly typed pointer.
  EXPECT_EQ(mgr.GetDetailRankModule<NormalRankModule>(pb::eRT_USE_LESS_CODECatchPet), nullptr);
}

TEST_F(RankMgrTest, TheArenaModuleFindsThePlayerOnItsLadder) {
  // Replaces the arena module the manager built with one that takes its player id from the test,
  // so no player has to be loaded.
  mgr.AddModule(std::make_unique<ArenaPvpRankModule>([] { return std::uint64_t{42}; }));
  EXPECT_TRUE(mgr.RankMsgReq(pb::eRT_ArenaPvp));
  const auto sent = TakeSent();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].type, MSG_ARENA_RANK_LIST_REQ);
  EXPECT_EQ(Parse<pb::MsgArenaRankListReq>(sent[0]).pageindex(), 1u);

  const auto ladder = [](const std::vector<std::pair<std::uint64_t, std::uint32_t>>& users) {
    pb::MsgArenaRankListRes res;
    // Counting down from the number of users gives the first row the worst place: of three users,
    // 7 gets place 3, 42 gets 2 and 9 gets 1. The sort has to turn the list round.
    std::uint32_t place = static_cast<std::uint32_t>(users.size());
    for (const auto& [user, points] : users) {  // sent last place first
      auto* item = res.add_msgranitems();
      item->set_userid(user);
      item->set_arenapoint(points);
      item->set_rankindex(place--);
    }
    return res;
  };
  const auto& arena = *mgr.GetDetailRankModule<ArenaPvpRankModule>(pb::eRT_ArenaPvp);
  // Player 42 is found in the reply with place 2 and 300 points. After sorting, the second
  // position is that same row, so the place and the lookup by position agree.
  Receive(MSG_ARENA_RANK_LIST_RES, ladder({{7, 10}, {42, 300}, {9, 500}}));
  EXPECT_EQ(arena.GetPlayerRankIndex(), 2u);
  EXPECT_EQ(arena.GetPlayerRankValue(), 300u);
  ASSERT_NE(arena.GetRankInfo(1), nullptr);
  EXPECT_EQ(arena.GetRankInfo(1)->userid(), 9u);
  ASSERT_NE(arena.GetPlayerRankInfo(), nullptr);
  EXPECT_EQ(arena.GetPlayerRankInfo()->userid(), 42u);

  // Without a row for 42 the place and value must fall back to 0 and not keep the 2 and 300 of the
  // reply before.
  Receive(MSG_ARENA_RANK_LIST_RES, ladder({{7, 10}, {9, 500}}));
  EXPECT_EQ(arena.GetPlayerRankIndex(), 0u);
  EXPECT_EQ(arena.GetPlayerRankValue(), 0u);
  EXPECT_EQ(arena.GetPlayerRankInfo(), nullptr);
  // One event for each reply: the replaced module no longer listens, or each reply would have been
  // announced twice.
  EXPECT_EQ(lists, (std::vector<std::int32_t>{7, 7}));
}

TEST_F(RankMgrTest, TheLeagueModuleKeepsEqualPlacesInReplyOrderAndTakesThePlayersFirstEntry) {
  mgr.AddModule(std::make_unique<PvpLeagueRankModule>([] { return std::uint64_t{42}; }));
  EXPECT_TRUE(mgr.RankMsgReq(pb::eRT_PvpLeague));
  const auto sent = TakeSent();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].type, MSG_PVPLEAGUE_RANKLIST_REQ);
  EXPECT_EQ(Parse<pb::MsgPvpLeagueRankListReq>(sent[0]).pageindex(), 1u);

  struct Row {
    std::uint64_t user;
    std::uint32_t place;
    std::uint32_t point;
  };
  // serverPlace is the place the reply itself states; place and value are what the module must
  // hold afterwards, and order is the user ids after sorting.
  struct Case {
    const char* what;
    std::uint32_t serverPlace;
    std::vector<Row> rows;
    std::vector<std::uint64_t> order;
    std::uint32_t place;
    std::uint32_t value;
  };
  // In the first case 42 has no row, so the server's 9 stands with value 0. In the second the
  // search meets 42 at place 3 with 30 points before the sort moves the row at place 2 ahead; a
  // search after sorting would give 2 and 60. The third also shows that an empty reply removes the
  // rows of the case before.
  const std::vector<Case> cases{
      {"equal places keep the reply's order", 9, {{7, 2, 50}, {5, 1, 90}, {8, 2, 50}, {6, 2, 50}}, {5, 7, 8, 6}, 9, 0},
      {"the player's first entry wins", 0, {{42, 3, 30}, {1, 1, 99}, {42, 2, 60}}, {1, 42, 42}, 3, 30},
      {"an empty list keeps the server's place", 4, {}, {}, 4, 0},
  };
  const auto& league = *mgr.GetDetailRankModule<PvpLeagueRankModule>(pb::eRT_PvpLeague);
  for (const Case& c : cases) {
    pb::MsgPvpLeagueRankListRes res;
    res.set_rankindex(c.serverPlace);
    for (const Row& r : c.rows) {
      auto* item = res.add_msgrankitems();
      item->set_userid(r.user);
      item->set_rankindex(r.place);
      item->set_point(r.point);
    }
    Receive(MSG_PVPLEAGUE_RANKLIST_RES, res);
    std::vector<std::uint64_t> order;
    for (const auto& item : league.GetRankList()) order.push_back(item.userid());
    EXPECT_EQ(order, c.order) << c.what;
    EXPECT_EQ(league.GetPlayerRankIndex(), c.place) << c.what;
    EXPECT_EQ(league.GetPlayerRankValue(), c.value) << c.what;
  }
  EXPECT_EQ(lists, (std::vector<std::int32_t>{6, 6, 6}));
}

TEST_F(RankMgrTest, TheCrossModuleTakesOnlyItsOwnFightTypeAndFindsThePlayer) {
  mgr.AddModule(std::make_unique<CrossServPvpRankModule>([] { return std::uint64_t{42}; }));
  EXPECT_TRUE(mgr.RankMsgReq(pb::eRT_CrossServPvp));
  const auto sent = TakeSent();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].type, MSG_CROSSPVPLEAGUE_RANK_REQ);
  // The request must name the same fight type and ranking that the module accepts in an answer, or
  // its own answer would be refused.
  EXPECT_EQ(Parse<pb::MsgCrossPvpLeagueRankReq>(sent[0]).crossfighttype(), 1u);
  EXPECT_EQ(Parse<pb::MsgCrossPvpLeagueRankReq>(sent[0]).type(), 0u);

  // Players by id and points, sent with the given places.
  const auto reply = [](std::uint32_t fightType, std::uint32_t ranking, const std::vector<std::pair<std::uint64_t, std::uint32_t>>& rows) {
    pb::MsgCrossPvpLeagueRankRes res;
    res.set_crossfighttype(fightType);
    res.set_type(ranking);
    for (const auto& [id, place] : rows) {
      auto* row = res.add_rankplayerinfo();
      row->set_rankindex(place);
      // Ties the points to the place, so that place 2 gives 998 and a value taken from the wrong
      // row shows up.
      row->set_pvppoint(1000 - place);
      row->mutable_serverplayerinfo()->set_playerid(id);
    }
    return res;
  };
  const auto ids = [](const RankModule<pb::MsgCrossServerRankPlayerInfo>& m) {
    std::vector<std::uint64_t> out;
    for (const auto& row : m.GetRankList()) out.push_back(row.serverplayerinfo().playerid());
    return out;
  };
  const auto& cross = *mgr.GetDetailRankModule<CrossServPvpRankModule>(pb::eRT_CrossServPvp);
  // Players 7 and 8 share place 3 and keep their sending order, behind 9 and 42.
  Receive(MSG_CROSSPVPLEAGUE_RANK_RES, reply(1, 0, {{7, 3}, {42, 2}, {9, 1}, {8, 3}}));
  EXPECT_EQ(ids(cross), (std::vector<std::uint64_t>{9, 42, 7, 8}));
  EXPECT_EQ(cross.GetPlayerRankIndex(), 2u);
  EXPECT_EQ(cross.GetPlayerRankValue(), 998u);

  // The honour ranking and another ranking of the same message leave the list as it was.
  struct Other {
    std::uint32_t fightType;
    std::uint32_t ranking;
  };
  // Each pair differs from the accepted 1 and 0 in one number. The row for player 5 would replace
  // the list if either check were dropped.
  for (const Other o : {Other{3, 0}, Other{2, 0}, Other{1, 1}}) {
    Receive(MSG_CROSSPVPLEAGUE_RANK_RES, reply(o.fightType, o.ranking, {{5, 1}}));
    EXPECT_EQ(ids(cross), (std::vector<std::uint64_t>{9, 42, 7, 8})) << o.fightType << " " << o.ranking;
    EXPECT_EQ(cross.GetPlayerRankIndex(), 2u);
  }
  EXPECT_EQ(lists, (std::vector<std::int32_t>{5}));

  // The right kind again, but without the player: the old place 2 is dropped. The value falls back
  // to the points of the league manager, expected to be 0 here.
  Receive(MSG_CROSSPVPLEAGUE_RANK_RES, reply(1, 0, {{9, 1}}));
  EXPECT_EQ(cross.GetPlayerRankIndex(), 0u);
  EXPECT_EQ(cross.GetPlayerRankValue(), 0u);
}

TEST_F(RankMgrTest, TheGuildModuleAsksForPageOneAndKeepsItsOwnPlaceAsSent) {
  EXPECT_TRUE(mgr.RankMsgReq(pb::eRT_Consortia));
  const auto sent = TakeSent();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].type, MSG_CONSORTIA_RANKLIST_REQ);
  EXPECT_EQ(Parse<pb::MsgConsortiaRankListReq>(sent[0]).page(), 1u);

  // Sent out of order, one row with the chairman's figure and one without.
  pb::MsgConsortiaRankListRes res;
  res.set_page(1);
  res.set_maxpage(3);
  res.set_playerconsortiarankindex(2);
  res.set_playerconsortiarankvalue(640);
  // Place 2 is sent first, so the views below are right only if the list was sorted before being
  // read by position.
  for (const std::uint32_t place : {2u, 1u}) {
    auto* item = res.add_rankitemlist();
    item->set_consortiaid(100 + place);
    item->set_rankindex(place);
    item->mutable_baseinfo()->set_consortiaid(100 + place);
    item->mutable_baseinfo()->set_name("Guild " + std::to_string(place));
    if (place == 1) {
      item->mutable_avatarinfo()->set_hair(4);
      item->mutable_chairmanpetinfo()->set_petcfgid(9);
      item->set_roletype(2);
    }
  }
  Receive(MSG_CONSORTIA_RANKLIST_RES, res);
  const auto& guilds = *mgr.GetDetailRankModule<ConsortiaRankModule>(pb::eRT_Consortia);
  EXPECT_EQ(guilds.GetConsortiaCount(), 2u);
  // The view points into the module's list, so it is read before the next reply replaces the rows.
  const ConsortiaRankView first = guilds.GetConsortiaRankView(1);
  ASSERT_NE(first.baseInfo, nullptr);
  EXPECT_EQ(first.rankIndex, 1u);
  EXPECT_EQ(first.baseInfo->name(), "Guild 1");
  ASSERT_NE(first.avatarInfo, nullptr);
  EXPECT_EQ(first.avatarInfo->hair(), 4u);
  ASSERT_NE(first.chairmanPetInfo, nullptr);
  EXPECT_EQ(first.roleType, 2u);
  // The own place 2 leads to the row sent without avatar and pet, whose missing parts must come
  // out as null and not as empty records.
  const ConsortiaRankView own = guilds.GetPlayerConsortiaRankView();
  ASSERT_NE(own.baseInfo, nullptr);
  EXPECT_EQ(own.baseInfo->name(), "Guild 2");
  EXPECT_EQ(own.avatarInfo, nullptr);
  EXPECT_EQ(own.chairmanPetInfo, nullptr);
  EXPECT_EQ(guilds.GetConsortiaRankView(3).baseInfo, nullptr);
  EXPECT_EQ(lists, std::vector<std::int32_t>{4});

  // A reply without rows keeps the own place it carries and offers no row for it.
  res.clear_rankitemlist();
  // Place 31 with no rows is a normal answer for a guild below the first page: the number is kept,
  // while the lookup by position finds no entry.
  res.set_playerconsortiarankindex(31);
  res.set_playerconsortiarankvalue(12);
  Receive(MSG_CONSORTIA_RANKLIST_RES, res);
  EXPECT_EQ(guilds.GetConsortiaCount(), 0u);
  EXPECT_EQ(guilds.GetPlayerRankIndex(), 31u);
  EXPECT_EQ(guilds.GetPlayerRankValue(), 12u);
  EXPECT_EQ(guilds.GetPlayerConsortiaRankView().baseInfo, nullptr);
}

TEST_F(RankMgrTest, LikesGoOutEachTimeAndAnAcceptedOneIsPassedOn) {
  std::vector<std::uint32_t> liked;
  mgr.OnRankLikeAction.Add([&liked](std::uint32_t counter) { liked.push_back(counter); });
  // Two equal likes in a row must both leave, as likes pass no gate.
  mgr.RankLikeReq(51);
  mgr.RankLikeReq(51);
  const auto sent = TakeSent();
  ASSERT_EQ(sent.size(), 2u);
  for (const SentFrame& f : sent) {
    EXPECT_EQ(f.type, MSG_RANK_LIKE_REQ);
    EXPECT_EQ(Parse<pb::MsgRankRankLikeReq>(f).rankvaluetype(), 51u);
  }
  pb::MsgRankRankLikeRes res;
  // The reply names another counter than the two requests, which shows that the event carries the
  // reply's number and not the one last asked for.
  res.set_rankvaluetype(53);
  Receive(MSG_RANK_LIKE_RES, res);
  EXPECT_EQ(liked, std::vector<std::uint32_t>{53});
}

TEST_F(RankMgrTest, ALostConnectionForgetsListsPlacesAndGates) {
  int requests = 0;
  // Takes the place of the built guild module, so the test can count that its gate opens again
  // after the clear.
  mgr.AddModule(std::make_unique<CountingModule>(pb::eRT_Consortia, &requests));
  EXPECT_TRUE(mgr.RankMsgReq(pb::eRT_FightPower));
  EXPECT_TRUE(mgr.RankMsgReq(pb::eRT_Consortia));
  Receive(MSG_RANK_RANKLIST_RES, List(pb::eRT_FightPower, {{1, "a"}}, 1, 9));
  // The clock stands still from here on, so only the clear can open the gates for the requests
  // below.
  LoginEventsHost::Instance().Get().OnDisConnecAction().Invoke();
  const NormalRankModule& power = Module(pb::eRT_FightPower);
  EXPECT_TRUE(power.GetRankList().empty());
  EXPECT_EQ(power.GetPlayerRankIndex(), 0u);
  EXPECT_EQ(power.GetPlayerRankValue(), 0u);
  EXPECT_EQ(power.GetPlayerRankInfo(), nullptr);
  // The next role asks at once, for every kind.
  EXPECT_TRUE(mgr.RankMsgReq(pb::eRT_FightPower));
  EXPECT_TRUE(mgr.RankMsgReq(pb::eRT_Consortia));
  EXPECT_EQ(requests, 2);
}

TEST_F(RankMgrTest, ASecondSetUpHandlesEachMessageOnce) {
  std::vector<std::uint32_t> liked;
  mgr.OnRankLikeAction.Add([&liked](std::uint32_t counter) { liked.push_back(counter); });
  // The subscribers added above and in SetUp are still called after this Release, as the events
  // below show.
  mgr.Release();
  mgr.Init();
  // The repeated call must change nothing; registering again would make each reply count twice.
  mgr.Init();
  Receive(MSG_RANK_RANKLIST_RES, List(pb::eRT_PetDex, {{1, "a"}}));
  // A message with no fields set is a readable, empty ladder. It is accepted and announced as kind
  // 7.
  Receive(MSG_ARENA_RANK_LIST_RES, pb::MsgArenaRankListRes());
  pb::MsgRankRankLikeRes like;
  like.set_rankvaluetype(52);
  Receive(MSG_RANK_LIKE_RES, like);
  EXPECT_EQ(lists, (std::vector<std::int32_t>{2, 7}));
  EXPECT_EQ(liked, std::vector<std::uint32_t>{52});
  // After this the reply reaches no handler, so the count stays at 2. TearDown releases once more,
  // so a repeated Release must be harmless.
  mgr.Release();
  Receive(MSG_RANK_RANKLIST_RES, List(pb::eRT_PetDex, {{1, "a"}}));
  EXPECT_EQ(lists.size(), 2u);
}

}  // namespace
