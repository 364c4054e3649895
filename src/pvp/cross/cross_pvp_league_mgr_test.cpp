// The cross-server league manager and its match handler over a loopback connection: places and
// rank lists filed by fight type and ranking, the team rules, the main screen's start checks in
// order, the cancel's fight type across a disconnect, and the match handler's add refusal at six.
#include "pvp/cross/cross_pvp_league_mgr.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/services/login_events.h"
#include "login/net_screen_fixture.h"
#include "net/manager/server_time_mgr.h"
#include "pet/manager/pet_mgr.h"
#include "pet/pet_test_support.h"
#include "proto/msg_types.h"
#include "pvp/cross/cross_pvp_league_handlers.h"
#include "pvp/league/ui/pvp_league_match_ui.h"

namespace {

using CrossIds = std::vector<std::uint64_t>;

// Each static helper builds one server message and passes it to Receive, so the tests reach the
// manager through its message handlers. Results are then read from its getters, its events, the
// hints shown and the frames sent.
class CrossPvpLeagueMgrTest : public NetScreenFixture {
 protected:
  void SetUp() override {
    UIMgr::Instance().RegisterUIType<PvpLeagueMatchUI>();
    NetScreenFixture::SetUp();
    clock.Step(0.01f);
    // Second 80000 of the day.
    ServerTimeMgr::Instance().SetClockSource([] { return LocalClockReading{1'700'000'000'000, 0}; });
    // The species rows and the pet manager come before any test holds pets, because the start
    // checks compare the species of the pets in a team.
    pet_test::FillSpecies();
    PetMgr::Instance().Init();
    mgr.Init();
    // The two counters let a test tell a message that was applied from one that was ignored.
    mgr.OnPetTeamInfoAction.Add([this] { ++teamEvents; });
    mgr.OnInfoUpdateAction.Add([this] { ++infoEvents; });
    // Each line is a key, a tab and a text. {0} takes the limit, so the start checks read "at
    // least 1" and "at most 6".
    Messages(
        "PvpLeagueMatchUI_PetMinNumber\tat least {0}\nPvpLeagueMatchUI_PetMaxNumber\tat most {0}\n"
        "CrossPvpLeague_TeamDuplicatePet\tduplicate\nCrossPvpLeague_NoInFightTime\tclosed now\n"
        "ConsortiaBossBattleMatchHandler_3\tfull\n");
  }
  // Releases in the reverse order of SetUp, the league manager before the pet manager.
  void TearDown() override {
    mgr.Release();
    PetMgr::Instance().Release();
    // An empty source drops the fixed reading, so it does not carry over into later tests.
    ServerTimeMgr::Instance().SetClockSource({});
    NetScreenFixture::TearDown();
  }

  // Only the teams listed go into the push. A team listed with no ids is still sent, as an entry
  // without pets, which differs from leaving it out.
  static void Teams(const std::vector<std::pair<std::uint32_t, CrossIds>>& teams) {
    pb::MsgCrossPvpLeaguePetTeamSync sync;
    for (const auto& [index, ids] : teams) {
      auto* t = sync.add_petteams();
      t->set_teamindex(index);
      for (const auto id : ids) t->add_petids(id);
    }
    Receive(MSG_CROSSPVPLEAGUE_PET_TEAM_SYNC, sync);
  }
  // Add and remove replies carry the same two fields, so one template builds both. Res has to be
  // the message class that belongs to type.
  template <class Res>
  static void Reply(MsgTypes type, std::uint32_t team, std::uint64_t pet) {
    Res res;
    res.set_teamindex(team);
    res.set_petid(pet);
    Receive(type, res);
  }
  // Each window is a start and an end in seconds of the day, to be held against the fixture's
  // clock at second 80000.
  static void Record(std::vector<std::pair<std::uint32_t, std::uint32_t>> windows, std::uint32_t wins = 0) {
    pb::MsgCrossPvpLeagueInfoSync info;
    info.set_winnumber(wins);
    info.set_losenumber(0);
    info.set_maxrank(0);
    info.set_todaywincrosspoint(0);
    info.set_todaygetboxcnt(0);
    info.set_todayfightcnt(0);
    for (const auto& [a, b] : windows) {
      auto* w = info.add_leaguetimeinterval();
      w->set_starttimestamp(a);
      w->set_endtimestamp(b);
    }
    // The season span stays at 0 to 1 throughout. The start test still gets its request out with
    // it, so there only the daily windows decide.
    info.mutable_leagueseasontime()->set_starttimestamp(0);
    info.mutable_leagueseasontime()->set_endtimestamp(1);
    Receive(MSG_CROSSPVPLEAGUE_INFO_SYNC, info);
  }
  // The server rank is set one above the cross rank so that mixing the two up shows: place 4 must
  // read back as cross rank 4 and server rank 5.
  static void Place(std::uint32_t fightType, std::uint32_t ranking, std::uint32_t point, std::uint32_t place) {
    pb::MsgCrossPvpLeaguePlayerRankInfoSync sync;
    sync.set_leaguepoint(point);
    sync.set_serverrankindex(place + 1);
    sync.set_crossrankindex(place);
    sync.set_crossfighttype(fightType);
    sync.set_ranktype(ranking);
    Receive(MSG_CROSSPVPLEAGUE_PLAYERRANKINFO_SYNC, sync);
  }
  // Row i has rank i and 100 * i points. The tests tell replies apart by their number of rows.
  static void Rows(std::uint32_t fightType, std::uint32_t ranking, std::uint32_t rows) {
    pb::MsgCrossPvpLeagueRankRes res;
    res.set_crossfighttype(fightType);
    res.set_type(ranking);
    for (std::uint32_t i = 1; i <= rows; ++i) {
      auto* row = res.add_rankplayerinfo();
      row->set_rankindex(i);
      row->set_pvppoint(100 * i);
      auto* card = row->mutable_serverplayerinfo();
      card->set_playerid(i);
      card->set_name("p");
      card->set_lv(1);
      card->set_roletype(1);
      card->set_headimage(1);
      card->mutable_avatarinfo();
    }
    Receive(MSG_CROSSPVPLEAGUE_RANK_RES, res);
  }
  // Start and cancel replies share the error code and the fight type, so both are built here; Res
  // has to match type.
  template <class Res>
  static void SearchReply(MsgTypes type, std::uint32_t fightType, std::uint32_t code) {
    Res res;
    res.set_errorcode(code);
    res.set_crossfighttype(fightType);
    Receive(type, res);
  }
  // Pets 1 to n in the pet bag, of the species given.
  static void HoldPets(const std::vector<std::uint32_t>& species) {
    pet_test::Entries entries;
    for (std::size_t i = 0; i < species.size(); ++i) {
      // Bag keys count from 0 but pet ids from 1, because the team rules treat id 0 as no pet:
      // species {1, 2} gives key 0 pet 1 and key 1 pet 2.
      entries.emplace_back(static_cast<std::uint32_t>(i), pet_test::Pet(i + 1, species[i]));
    }
    Receive(MSG_PET_BAG_INFO_SYNC, pet_test::BagSync(entries));
  }

  CrossPvpLeagueMgr& mgr = CrossPvpLeagueMgr::Instance();
  int teamEvents = 0;
  int infoEvents = 0;
};

TEST_F(CrossPvpLeagueMgrTest, PlacesAndRankListsAreFiledByFightTypeAndRanking) {
  std::vector<std::pair<std::int32_t, std::int32_t>> listed;
  // Records the pair of each list reply in arrival order, for the check after the three replies
  // below.
  mgr.OnRankInfoUpdate.Add([&listed](std::int32_t t, std::int32_t r) { listed.emplace_back(t, r); });
  EXPECT_EQ(mgr.GetLeaguePoint(1, 0), 0u);
  Place(1, 0, 1000, 4);
  Place(3, 0, 55, 9);
  EXPECT_EQ(infoEvents, 2);
  EXPECT_EQ(mgr.GetLeaguePoint(1, 0), 1000u) << "a push of another fight type leaves this one alone";
  EXPECT_EQ(mgr.GetRankIndex(1, 0), 4u);
  EXPECT_EQ(mgr.GetServerRankIndex(1, 0), 5u);
  EXPECT_EQ(mgr.GetLeaguePoint(3, 0), 55u);
  // A pair without data reads as 0, so a caller can't tell it from a real 0 by this getter.
  EXPECT_EQ(mgr.GetRankIndex(1, 1), 0u) << "a ranking never received";
  Place(1, 0, 1020, 2);
  EXPECT_EQ(mgr.GetLeaguePoint(1, 0), 1020u);

  Rows(1, 0, 3);
  Rows(3, 0, 1);
  // The second reply for fight type 1 has two rows against the first one's three, so a size of 2
  // proves replacement; merging would leave 3.
  Rows(1, 0, 2);
  ASSERT_NE(mgr.GetAllRankList(1, 0), nullptr);
  EXPECT_EQ(mgr.GetAllRankList(1, 0)->size(), 2u) << "a reply replaces only its own pair";
  ASSERT_NE(mgr.GetAllRankList(3, 0), nullptr);
  EXPECT_EQ(mgr.GetAllRankList(3, 0)->size(), 1u);
  EXPECT_EQ(mgr.GetAllRankList(2, 0), nullptr);
  // The repeated pair is reported again: the event follows each reply, not just the first for a
  // pair.
  EXPECT_EQ(listed, (std::vector<std::pair<std::int32_t, std::int32_t>>{{1, 0}, {3, 0}, {1, 0}}));

  // A lost connection forgets the record, the places and the lists.
  Record({{0, 86399}});
  ASSERT_NE(mgr.GetLeagueInfoSync(), nullptr);
  // Invoking the login event directly stands for the lost connection; the manager subscribed to it
  // itself.
  LoginEventsHost::Instance().Get().OnDisConnecAction().Invoke();
  EXPECT_EQ(mgr.GetLeagueInfoSync(), nullptr);
  EXPECT_EQ(mgr.GetLeaguePoint(1, 0), 0u);
  EXPECT_EQ(mgr.GetAllRankList(1, 0), nullptr);
  // Without a record there is no season span to be inside, so the answer is false.
  EXPECT_FALSE(mgr.IsInSeasonTime());
}

TEST_F(CrossPvpLeagueMgrTest, TeamRepliesAndPushesKeepTheTeamRules) {
  // Odd ids are species 1 and even ids species 2. Adding pet 4 to {1, 2} therefore repeats species
  // 2 and is still applied: duplicates are refused when a match is started, not when a reply
  // arrives.
  HoldPets({1, 2, 1, 2, 1, 2, 1, 2});
  Teams({{0, {1, 2}}, {2, {3}}});
  teamEvents = 0;
  struct Case {
    const char* what;
    MsgTypes type;
    std::uint32_t team;
    std::uint64_t pet;
    CrossIds team0;
    int events;
  };
  // The rows run in order on one manager, so team0 is the state built up so far. The last row
  // leaves {1, 4} only because the first added pet 4. Removing a pet that is not in the team
  // changes nothing but still raises the event, while pet 0 or a team index of 3 raises none.
  const std::vector<Case> cases = {
      {"an add to a team of two", MSG_CROSSPVPLEAGUE_ADDPET_TO_TEAM_RES, 0, 4, {1, 2, 4}, 1},
      {"an add of pet 0", MSG_CROSSPVPLEAGUE_ADDPET_TO_TEAM_RES, 0, 0, {1, 2, 4}, 0},
      {"an add to team 3", MSG_CROSSPVPLEAGUE_ADDPET_TO_TEAM_RES, 3, 5, {1, 2, 4}, 0},
      {"a remove of a pet not in the team", MSG_CROSSPVPLEAGUE_REMOVEPET_FROM_TEAM_RES, 0, 8, {1, 2, 4}, 1},
      {"a remove of pet 0", MSG_CROSSPVPLEAGUE_REMOVEPET_FROM_TEAM_RES, 0, 0, {1, 2, 4}, 0},
      {"a remove", MSG_CROSSPVPLEAGUE_REMOVEPET_FROM_TEAM_RES, 0, 2, {1, 4}, 1},
  };
  for (const Case& c : cases) {
    teamEvents = 0;
    // The message type picks the class to build, since the two replies are separate protobuf
    // types.
    if (c.type == MSG_CROSSPVPLEAGUE_ADDPET_TO_TEAM_RES) {
      Reply<pb::MsgCrossPvpLeagueAddpetToTeamRes>(c.type, c.team, c.pet);
    } else {
      Reply<pb::MsgCrossPvpLeagueRemovePetFromTeamRes>(c.type, c.team, c.pet);
    }
    EXPECT_EQ(mgr.GetTeamPetIds(0), c.team0) << c.what;
    EXPECT_EQ(teamEvents, c.events) << c.what;
  }

  // A push naming team 1 only leaves the others alone, with one event.
  teamEvents = 0;
  // Reading stops at the 0, so pet 6 behind it is dropped and team 1 holds pet 5 alone.
  Teams({{1, {5, 0, 6}}});
  EXPECT_EQ(teamEvents, 1);
  EXPECT_EQ(mgr.GetTeamPetIds(0), (CrossIds{1, 4}));
  EXPECT_EQ(mgr.GetTeamPetIds(2), (CrossIds{3}));
  ASSERT_EQ(mgr.GetTeamPetList(1).size(), 1u) << "the id 0 ends the team";
  EXPECT_EQ(mgr.GetTeamPetList(1)[0].petobjid(), 5u);

  // An add applies only below six.
  Teams({{0, {1, 2, 3, 4, 5}}});
  // Five pets plus pet 6 reach the limit of six; the reply for pet 7 that follows is ignored.
  Reply<pb::MsgCrossPvpLeagueAddpetToTeamRes>(MSG_CROSSPVPLEAGUE_ADDPET_TO_TEAM_RES, 0, 6);
  EXPECT_EQ(mgr.GetTeamPetIds(0).size(), 6u);
  Reply<pb::MsgCrossPvpLeagueAddpetToTeamRes>(MSG_CROSSPVPLEAGUE_ADDPET_TO_TEAM_RES, 0, 7);
  EXPECT_EQ(mgr.GetTeamPetIds(0).size(), 6u);

  // A lost connection empties the teams and keeps their keys.
  LoginEventsHost::Instance().Get().OnDisConnecAction().Invoke();
  for (std::int32_t team = 0; team < 3; ++team) EXPECT_TRUE(mgr.GetTeamPetIds(team).empty()) << team;
}

TEST_F(CrossPvpLeagueMgrTest, StartToMatchChecksInOrderAndSendsTheTeamIndexWithTheNormalFightType) {
  struct Case {
    const char* what;
    CrossIds team;
    bool record;
    std::vector<std::pair<std::uint32_t, std::uint32_t>> windows;
    const char* hint;
  };
  // Each refused row meets a check while a later one would fail too, or passes the earlier ones,
  // which fixes the order: minimum, maximum, duplicate species, open time. Pets 1 and 8 with no
  // record give "duplicate", not "closed now". At second 80000 the window ending at 79999 is
  // closed and the one ending at 80000 is open, so the end counts as inside.
  const std::vector<Case> cases = {
      {"an empty team, even outside the open time", {}, false, {}, "at least 1"},
      {"seven pets grown by the server", {1, 2, 3, 4, 5, 6, 7}, true, {{0, 86399}}, "at most 6"},
      {"two of one species before the open time", {1, 8}, false, {}, "duplicate"},
      {"no record", {1, 2}, false, {}, "closed now"},
      {"outside the windows", {1, 2}, true, {{0, 79999}}, "closed now"},
      {"at a window's end", {1, 2}, true, {{70000, 80000}}, nullptr},
  };
  for (const Case& c : cases) {
    // The lost connection forgets the record (and the pets, held again).
    LoginEventsHost::Instance().Get().OnDisConnecAction().Invoke();
    // Pets 1 to 7 all differ in species and pet 8 repeats species 1. Seven pets can thus fail on
    // number alone, and {1, 8} on species alone.
    HoldPets({1, 2, 3, 4, 5, 6, 7, 1});
    if (c.record) Record(c.windows);
    // Team 2 rather than 0, so the index found in the request must come from the argument and
    // can't be a default.
    Teams({{2, c.team}});
    hints.clear();
    // Drops the frames sent so far, leaving only what StartToMatch sends.
    TakeSent();
    mgr.StartToMatch(2);
    const std::vector<SentFrame> sent = TakeSent();
    // A null hint marks the row that must pass: no hint and exactly one request.
    if (c.hint != nullptr) {
      ASSERT_EQ(hints.size(), 1u) << c.what;
      EXPECT_EQ(hints[0], c.hint) << c.what;
      EXPECT_TRUE(sent.empty()) << c.what;
      continue;
    }
    EXPECT_TRUE(hints.empty()) << c.what;
    ASSERT_EQ(sent.size(), 1u) << c.what;
    ASSERT_EQ(sent[0].type, MSG_CROSSPVPLEAGUE_START_SEARCH_REQ);
    const auto req = Parse<pb::MsgCrossPvpLeagueStartSearchReq>(sent[0]);
    EXPECT_EQ(req.teamindex(), 2u);
    // The caller gives only the team; the manager adds fight type 1 itself.
    EXPECT_EQ(req.crossfighttype(), 1u);
  }
}

TEST_F(CrossPvpLeagueMgrTest, ACancelCarriesTheLastRepliesFightTypeAcrossADisconnect) {
  std::vector<std::pair<std::uint32_t, std::uint32_t>> searched;
  mgr.OnSearchResAction.Add([&searched](std::uint32_t t, std::uint32_t c) { searched.emplace_back(t, c); });
  TakeSent();
  mgr.CancelSearchReq();
  std::vector<SentFrame> sent = TakeSent();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_FALSE(Parse<pb::MsgCrossPvpLeagueCancelSearchReq>(sent[0]).has_crossfighttype()) << "an empty body before any reply";

  SearchReply<pb::MsgCrossPvpLeagueStartSearchRes>(MSG_CROSSPVPLEAGUE_START_SEARCH_RES, 1, 4);
  // The cancel reply moves the remembered fight type from 1 to 3 although its code is 1, and it
  // does not raise the search event, so searched keeps its single entry.
  SearchReply<pb::MsgCrossPvpLeagueCancelSearchRes>(MSG_CROSSPVPLEAGUE_CANCEL_SEARCH_RES, 3, 1);
  EXPECT_EQ(searched, (std::vector<std::pair<std::uint32_t, std::uint32_t>>{{1, 4}}));
  EXPECT_EQ(mgr.GetLastCrossFightType(), 3u);
  // Unlike the record and the places, the remembered fight type survives this, and the cancel
  // below still names 3.
  LoginEventsHost::Instance().Get().OnDisConnecAction().Invoke();
  mgr.CancelSearchReq();
  sent = TakeSent();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(Parse<pb::MsgCrossPvpLeagueCancelSearchReq>(sent[0]).crossfighttype(), 3u);

  // The handlers outlive a release: a later reply is still applied.
  mgr.Release();
  SearchReply<pb::MsgCrossPvpLeagueStartSearchRes>(MSG_CROSSPVPLEAGUE_START_SEARCH_RES, 1, 0);
  EXPECT_EQ(mgr.GetLastCrossFightType(), 1u);
  // Puts the manager back in its initialised state, which TearDown's Release expects to find.
  mgr.Init();
}

TEST_F(CrossPvpLeagueMgrTest, TheMatchHandlerRefusesAnAddAtSixAndSendsTheShownPageBelow) {
  HoldPets({1, 2, 3, 4, 5, 6, 7});
  PvpLeagueMatchUI* ui = PvpLeagueMatchUI::Instance();
  ui->ShowUI<CrossPvpLeagueMatchHandler>();
  // The screen needs some frames to open; its handler is looked up only after that.
  for (int i = 0; i < 5; ++i) clock.Step();
  ASSERT_TRUE(ui->IsVisible());
  IPvpLeagueMatchHandler* handler = ui->GetCurLeageMatchHandler();
  ASSERT_NE(dynamic_cast<CrossPvpLeagueMatchHandler*>(handler), nullptr) << "registered by the screen itself";
  // Pet 7 is in neither team and its species differs from theirs, so only the team's size can
  // decide the outcome.
  pb::MsgPetInfo tapped = pet_test::Pet(7, 7);
  // The full team comes first. The second push then replaces it with five pets, so the same tap on
  // the same screen goes through.
  for (const auto& [team, refused] : {std::pair{CrossIds{1, 2, 3, 4, 5, 6}, true}, std::pair{CrossIds{1, 2, 3, 4, 5}, false}}) {
    Teams({{0, team}});
    hints.clear();
    TakeSent();
    handler->OnAddPet(tapped);
    const std::vector<SentFrame> sent = TakeSent();
    if (refused) {
      EXPECT_EQ(hints, std::vector<std::string>{"full"});
      EXPECT_TRUE(sent.empty());
    } else {
      EXPECT_TRUE(hints.empty());
      ASSERT_EQ(sent.size(), 1u);
      EXPECT_EQ(sent[0].type, MSG_CROSSPVPLEAGUE_ADDPET_TO_TEAM_REQ);
      const auto req = Parse<pb::MsgCrossPvpLeagueAddpetToTeamReq>(sent[0]);
      // Index 0 is the page on show, not something the tap passes along.
      EXPECT_EQ(req.teamindex(), 0u);
      EXPECT_EQ(req.petid(), 7u);
    }
  }
}

}  // namespace

namespace {

TEST_F(CrossPvpLeagueMgrTest, AnInvalidSkillIsHintedByNameOrByIdWhereARowIsMissing) {
  Messages("CrossServPvpUI_PetInvalidSkill\t{0} cannot learn {1}\n");
  // Builds pet 1 of the given species with at most one skill; skill 0 leaves it with none.
  const auto pet = [](std::uint32_t species, std::uint32_t skill) {
    pb::MsgPetInfo p = pet_test::Pet(1, species);
    // Removes whatever skills the shared builder put in, so that only the given one is judged.
    p.clear_skillinfo();
    if (skill != 0) p.add_skillinfo()->set_skillid(skill);
    return p;
  };
  struct Case {
    const char* what;
    pb::MsgPetInfo pet;
    const char* hint;
  };
  // Name and id are chosen separately for pet and skill. Species 1 has a row and shows as
  // Cinderpup, while skill 999 has none and shows as its number; species 77 has no row either, so
  // both appear as numbers.
  const std::vector<Case> cases = {
      {"no skill", pet(1, 0), nullptr},
      {"a skill the species' chain lacks, no skill row", pet(1, 999), "Cinderpup cannot learn 999"},
      {"no pet row either", pet(77, 999), "77 cannot learn 999"},
  };
  for (const Case& c : cases) {
    hints.clear();
    // The return value and the hint have to agree: true comes with exactly one hint, false with
    // none.
    EXPECT_EQ(CrossPvpLeagueMatchHandler::RefuseInvalidSkill({c.pet}), c.hint != nullptr) << c.what;
    EXPECT_EQ(hints, c.hint != nullptr ? std::vector<std::string>{c.hint} : std::vector<std::string>{}) << c.what;
  }
}

}  // namespace
