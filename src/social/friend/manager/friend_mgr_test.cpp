/*
 * Drives the friend manager the way the server does: the helpers build a message, frame it and
 * hand the bytes to the network manager, so registration, decoding and handler are exercised
 * together. The fixture writes down the name of each raised event, which lets a test compare both
 * the stored state and the exact order of events. One table-driven test covers the normal effect
 * of the messages; the others cover undecodable bodies, order, unknown kinds, disconnect and
 * release. The last two check the offline text and need no fixture.
 */
#include "social/friend/manager/friend_mgr.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

#include "config/framework/config_utility.h"
#include "config/tables/text_config.h"
#include "core/services/login_events.h"
#include "engine/log/log.h"
#include "engine/time/clock.h"
#include "engine/time/time.h"
#include "net/manager/net_mgr.h"
#include "net/protocol_tools.h"
#include "proto/msg_types.h"

namespace {

// Type 0 puts the entry on the friend list, 1 on the black list; other numbers are passed through
// to test unknown kinds. Without a name the id supplies one, so Info(7, 1) is called P7. The gift
// starts as offered but not collected, so a test can see isgetpower change alone.
pb::MsgFriendInfo Info(std::uint64_t id, std::uint32_t type, const std::string& name = "") {
  pb::MsgFriendInfo i;
  i.set_friendid(id);
  i.set_type(type);
  i.set_name(name.empty() ? "P" + std::to_string(id) : name);
  i.set_isonline(false);
  i.set_havesendpower(false);
  i.set_iscangetpower(true);
  i.set_isgetpower(false);
  i.set_lv(3);
  i.set_viptype(0);
  i.set_offlinetime(100);
  i.set_headimage(1);
  return i;
}

pb::MsgFriendBaseInfo Base(std::uint64_t id, const std::string& name) {
  pb::MsgFriendBaseInfo b;
  b.set_friendid(id);
  b.set_name(name);
  b.set_isonline(true);
  b.set_offlinetime(0);
  b.set_lv(1);
  b.set_viptype(0);
  b.set_headimage(1);
  return b;
}

// Goes through the real frame and the registered handler instead of calling the manager, whose
// handlers are private. After Release the same call reaches no handler of the manager.
void Receive(MsgTypes type, const google::protobuf::Message& record) {
  NetMgr::Instance().OnReceiveBytes(ProtocolTools::MakeFrame(type, ProtocolTools::Encode(record)));
}

// Packs all entries into a single push, so one call raises one update event however many players
// it names.
void Sync(const std::vector<pb::MsgFriendInfo>& infos) {
  pb::MsgFriendInfoSync sync;
  for (const auto& i : infos) *sync.add_friendinfos() = i;
  Receive(MSG_FRIEND_INFO_SYNC, sync);
}

// The style is either the list to remove from or, past the list kinds, the server's refusal.
void Delete(std::uint64_t id, std::uint32_t style) {
  pb::MsgFriendDeleteRes res;
  res.set_friendid(id);
  res.set_style(style);
  Receive(MSG_FRIEND_DELETE_RES, res);
}

void Apply(const std::vector<pb::MsgFriendBaseInfo>& players) {
  pb::MsgFriendNotifyNewFriendSync sync;
  for (const auto& p : players) *sync.add_friendbaseinfo() = p;
  Receive(MSG_FRIEND_NOTIFY_NEW_FRIEND_SYNC, sync);
}

void Suggest(const std::vector<pb::MsgFriendBaseInfo>& players) {
  pb::MsgFriendSearchPlayerListRes res;
  for (const auto& p : players) *res.add_playerlist() = p;
  Receive(MSG_FRIEND_SEARCH_PLAYER_LIST_RES, res);
}

// Returns the ids in the order the list enumerates them. A null list gives an empty vector as
// well, so a test that must tell a missing list from an empty one checks the pointer itself.
std::vector<std::uint64_t> Ids(const FriendMgr::FriendInfoDict* list) {
  std::vector<std::uint64_t> ids;
  if (list != nullptr) {
    for (const auto& [id, info] : *list) ids.push_back(id);
  }
  return ids;
}

template <class Dict>
std::vector<std::remove_const_t<typename Dict::value_type::first_type>> Keys(const Dict& dict) {
  std::vector<std::remove_const_t<typename Dict::value_type::first_type>> keys;
  for (const auto& [key, value] : dict) keys.push_back(key);
  return keys;
}

// Shares the one manager instance and pairs its Init and Release around each test. The events
// vector holds the names in the order they were raised.
class FriendMgrTest : public ::testing::Test {
 protected:
  void SetUp() override {
    mgr.Init();
    // The inner lambda takes any arguments, so the same recorder fits the events without a payload
    // and those that pass the answer.
    const auto note = [this](const char* name) { return [this, name](auto&&...) { events.emplace_back(name); }; };
    mgr.OnFriendUpdateAction.Add(note("update"));
    mgr.OnFriendApplyAction.Add(note("apply"));
    mgr.OnSearchPlayerInfoAction.Add(note("search"));
    mgr.OnSearchOnePlayerInfoAction.Add(note("searchOne"));
    mgr.OnSendPowerResAction.Add(note("sendPower"));
    mgr.OnGetPowerResAction.Add(note("getPower"));
    mgr.OnRequestResAction.Add(note("request"));
    mgr.OnResponseResAction.Add(note("response"));
    mgr.OnDeleteResAction.Add(note("delete"));
  }
  void TearDown() override { mgr.Release(); }

  // Friends 1 and 2, player 7 on the black list, requests from 3 and 4, suggestions Cara and Dan.
  void Fill() {
    // The requests and suggestions use ids that are on neither list; otherwise the push and the
    // requests would affect each other. Filling itself raises update, apply and search, which are
    // cleared at the end so that a test sees just the events of its own message.
    Sync({Info(1, 0), Info(2, 0), Info(7, 1)});
    Apply({Base(3, "Ann"), Base(4, "Bo")});
    Suggest({Base(5, "Cara"), Base(6, "Dan")});
    events.clear();
  }

  engine::ManualClock clock{0.5f};
  FriendMgr& mgr = FriendMgr::Instance();
  std::vector<std::string> events;
};

// Each case starts from the filled state, receives one message and names the events expected in
// order.
TEST_F(FriendMgrTest, EachMessageChangesItsStateAndRaisesItsEventsInOrder) {
  struct Case {
    const char* what;
    std::function<void()> receive;
    std::vector<std::string> events;
    std::function<void(const FriendMgr&)> check;
  };
  const Case cases[] = {
      {"114000 adds and replaces entries, the request of an added player goes",
       [] { Sync({Info(3, 0), Info(1, 0, "Renamed")}); },
       {"update"},
       [](const FriendMgr& m) {
         // Player 1 is replaced in place and 3 is appended, which also takes 3 out of the requests
         // 3 and 4.
         EXPECT_EQ(Ids(m.GetAllFriendInfo(pb::eFT_Friend)), (std::vector<std::uint64_t>{1, 2, 3}));
         EXPECT_EQ(m.GetFriendInfo(pb::eFT_Friend, 1)->name(), "Renamed");
         EXPECT_EQ(Keys(m.GetAllApplyUserInfo()), (std::vector<std::uint64_t>{4}));
       }},
      {"114002 marks the named friends, skips the others",
       [] {
         // Three ids take three paths: 2 is a friend and gets marked, 99 is unknown, and 7 must
         // stay unmarked although the manager knows him.
         pb::MsgFriendSendPowerRes res;
         res.add_friendid(2);
         res.add_friendid(99);
         res.add_friendid(7);  // on the black list only
         Receive(MSG_FRIEND_SEND_POWER_RES, res);
       },
       {"update", "sendPower"},
       [](const FriendMgr& m) {
         EXPECT_FALSE(m.GetFriendInfo(pb::eFT_Friend, 1)->havesendpower());
         EXPECT_TRUE(m.GetFriendInfo(pb::eFT_Friend, 2)->havesendpower());
         EXPECT_FALSE(m.GetFriendInfo(pb::eFT_BlackList, 7)->havesendpower());
       }},
      {"114002 with no id still raises both events",
       [] { Receive(MSG_FRIEND_SEND_POWER_RES, pb::MsgFriendSendPowerRes()); },
       {"update", "sendPower"},
       [](const FriendMgr& m) { EXPECT_FALSE(m.GetFriendInfo(pb::eFT_Friend, 2)->havesendpower()); }},
      {"114004 marks the collected stamina, the offer stays",
       [] {
         pb::MsgFriendGetPowerRes res;
         res.add_friendid(1);
         Receive(MSG_FRIEND_GET_POWER_RES, res);
       },
       {"update", "getPower"},
       [](const FriendMgr& m) {
         EXPECT_TRUE(m.GetFriendInfo(pb::eFT_Friend, 1)->isgetpower());
         EXPECT_TRUE(m.GetFriendInfo(pb::eFT_Friend, 1)->iscangetpower());
         EXPECT_FALSE(m.GetFriendInfo(pb::eFT_Friend, 2)->isgetpower());
       }},
      {"114007 adds requests, a repeated one keeps its place",
       [] { Apply({Base(8, "Eve"), Base(3, "Ann again")}); },
       {"apply"},
       [](const FriendMgr& m) {
         // Of the two pushed requests, 8 is new and goes to the end, while 3 keeps the first place
         // but takes the new name.
         EXPECT_EQ(Keys(m.GetAllApplyUserInfo()), (std::vector<std::uint64_t>{3, 4, 8}));
         EXPECT_EQ(m.GetAllApplyUserInfo().Find(3)->name(), "Ann again");
       }},
      {"114006 closes the suggestions that were asked, whatever the result",
       [] {
         pb::MsgFriendRequestRes res;
         // Cara is closed although her result differs from the other one. Nobody is not among the
         // suggestions, and the count of 2 below proves that the answer adds no entry for him.
         for (const auto& [name, result] : {std::pair{"Cara", 7u}, std::pair{"Nobody", 1u}}) {
           auto* ret = res.add_retinfo();
           ret->mutable_requestinfo()->set_requestname(name);
           ret->mutable_requestinfo()->set_type(0);
           ret->set_result(result);
         }
         Receive(MSG_FRIEND_REQUEST_RES, res);
       },
       {"request"},
       [](const FriendMgr& m) {
         EXPECT_FALSE(m.GetAllSearchPlayer().Find("Cara")->isValid);
         EXPECT_TRUE(m.GetAllSearchPlayer().Find("Dan")->isValid);
         EXPECT_EQ(m.GetAllSearchPlayer().Count(), 2u);
       }},
      {"114009 removes the answered requests, a refused answer keeps it",
       [] {
         pb::MsgFriendResponseRes res;
         // The error code decides, not the accepted flag: 3 was declined with code 1 and goes, 4
         // was accepted with code 6 and stays.
         for (const auto& [id, code, accepted] : {std::tuple{3ull, 1u, false}, std::tuple{4ull, 6u, true}}) {
           auto* ret = res.add_retinfo();
           ret->set_errorcode(code);
           ret->mutable_friendresponseinfo()->set_playerid(id);
           ret->mutable_friendresponseinfo()->set_isaccepted(accepted);
         }
         Receive(MSG_FRIEND_RESPONSE_RES, res);
       },
       {"response"},
       [](const FriendMgr& m) {
         EXPECT_EQ(Keys(m.GetAllApplyUserInfo()), (std::vector<std::uint64_t>{4}));
         // An answered request alone makes no friend; that takes a list push.
         EXPECT_FALSE(m.IsHaveFriend(pb::eFT_Friend, 3));
       }},
      {"114011 removes the player from the named list only",
       [] { Delete(7, 1); },
       {"update", "delete"},
       [](const FriendMgr& m) {
         EXPECT_TRUE(m.GetAllFriendInfo(pb::eFT_BlackList)->Empty());
         EXPECT_EQ(Ids(m.GetAllFriendInfo(pb::eFT_Friend)), (std::vector<std::uint64_t>{1, 2}));
       }},
      {"114013 replaces the suggestions; a repeated name keeps its first place",
       [] { Suggest({Base(9, "Fay"), Base(10, "Gus"), Base(11, "Fay")}); },
       {"search"},
       [](const FriendMgr& m) {
         // Fay comes twice, as 9 and as 11: the name keeps its place before Gus, but the data is
         // that of 11.
         EXPECT_EQ(Keys(m.GetAllSearchPlayer()), (std::vector<std::string>{"Fay", "Gus"}));
         EXPECT_EQ(m.GetAllSearchPlayer().Find("Fay")->baseInfo.friendid(), 11u);
         EXPECT_TRUE(m.GetAllSearchPlayer().Find("Fay")->isValid);
         EXPECT_FLOAT_EQ(m.GetFindUserRefreshTime(), engine::Time::time());
       }},
      {"114013 empty: no suggestions, yet the list counts as arrived",
       [] { Suggest({}); },
       {"search"},
       [](const FriendMgr& m) {
         EXPECT_TRUE(m.GetAllSearchPlayer().Empty());
         // The time tells an empty answer from no answer at all, which would leave it at 0.
         EXPECT_GT(m.GetFindUserRefreshTime(), 0.0f);
       }},
      {"114015 keeps nothing",
       [] {
         pb::MsgFriendSearchOnePlayerRes res;
         res.set_errorcode(1);
         *res.mutable_playerinfo() = Base(12, "Hal");
         Receive(MSG_FRIEND_SEARCH_ONE_PLAYER_RES, res);
       },
       {"searchOne"},
       [](const FriendMgr& m) {
         // The suggestions are still Cara and Dan, and the player found is on neither list.
         EXPECT_EQ(m.GetAllSearchPlayer().Count(), 2u);
         EXPECT_EQ(m.GetFriendInfo(12), nullptr);
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // All cases share one manager, so the disconnect empties what the previous case left before
    // Fill builds the start state again.
    LoginEventsHost::Instance().Get().OnDisConnecAction().Invoke();
    // Moves the game time on, so that a stored refresh time differs from the 0 that stands for
    // none.
    clock.Step();
    Fill();
    c.receive();
    // Comparing the whole vector also catches an event too many or in the wrong order.
    EXPECT_EQ(events, c.events);
    c.check(mgr);
  }
}

TEST_F(FriendMgrTest, ABodyThatDoesNotDecodeChangesNothing) {
  Fill();
  const std::vector<std::uint8_t> garbage{0x0a, 0x05, 0x01};  // a field longer than the body
  for (const MsgTypes type : {MSG_FRIEND_INFO_SYNC, MSG_FRIEND_SEND_POWER_RES, MSG_FRIEND_GET_POWER_RES,
                              MSG_FRIEND_NOTIFY_NEW_FRIEND_SYNC, MSG_FRIEND_REQUEST_RES, MSG_FRIEND_RESPONSE_RES,
                              MSG_FRIEND_DELETE_RES, MSG_FRIEND_SEARCH_PLAYER_LIST_RES, MSG_FRIEND_SEARCH_ONE_PLAYER_RES}) {
    // The same body goes to all nine handlers; each has to give up before it changes a list or
    // raises an event.
    NetMgr::Instance().OnReceiveBytes(ProtocolTools::MakeFrame(type, garbage));
  }
  EXPECT_TRUE(events.empty());
  EXPECT_EQ(Ids(mgr.GetAllFriendInfo(pb::eFT_Friend)), (std::vector<std::uint64_t>{1, 2}));
  EXPECT_EQ(Ids(mgr.GetAllFriendInfo(pb::eFT_BlackList)), (std::vector<std::uint64_t>{7}));
  EXPECT_EQ(mgr.GetAllApplyUserInfo().Count(), 2u);
  EXPECT_EQ(mgr.GetAllSearchPlayer().Count(), 2u);
}

TEST_F(FriendMgrTest, ListsKeepTheirOrderOverRemovalsInsertionsAndReplacements) {
  Sync({Info(1, 0), Info(2, 0), Info(3, 0)});
  // Opens a gap in the middle, between 1 and 3, for the next new entry to fill.
  Delete(2, 0);
  Sync({Info(4, 0)});
  // The new entry takes the freed place.
  EXPECT_EQ(Ids(mgr.GetAllFriendInfo(pb::eFT_Friend)), (std::vector<std::uint64_t>{1, 4, 3}));
  // Replacing 1 does not move it, and with no gap left 5 goes to the end.
  Sync({Info(1, 0, "Again"), Info(5, 0)});
  EXPECT_EQ(Ids(mgr.GetAllFriendInfo(pb::eFT_Friend)), (std::vector<std::uint64_t>{1, 4, 3, 5}));
  EXPECT_EQ(mgr.GetFriendInfo(1)->name(), "Again");
}

TEST_F(FriendMgrTest, ABlackListEntryForAFriendLeavesHimInBothLists) {
  Sync({Info(1, 0, "Friend")});
  // The push for the black list must not touch the friend entry: moving a player takes a separate
  // removal.
  Sync({Info(1, 1, "Blacked")});
  EXPECT_TRUE(mgr.IsHaveFriend(pb::eFT_Friend, 1));
  EXPECT_TRUE(mgr.IsHaveFriend(pb::eFT_BlackList, 1));
  EXPECT_EQ(mgr.GetFriendInfo(1)->name(), "Friend");
  Delete(1, 0);
  EXPECT_FALSE(mgr.IsHaveFriend(pb::eFT_Friend, 1));
  // With the friend entry gone, the lookup by id alone falls back to the black list.
  EXPECT_EQ(mgr.GetFriendInfo(1)->name(), "Blacked");
}

TEST_F(FriendMgrTest, AnEntryOfEitherListEndsThePlayersRequest) {
  // Runs once for the friend list and once for the black list. The removals take 3 and 4 off
  // again, so the second round does not find them listed.
  for (const std::uint32_t type : {0u, 1u}) {
    Apply({Base(3, "Ann"), Base(4, "Bo")});
    Sync({Info(3, type)});
    EXPECT_EQ(Keys(mgr.GetAllApplyUserInfo()), (std::vector<std::uint64_t>{4})) << type;
    Delete(3, type);
    Sync({Info(4, type)});
    EXPECT_TRUE(mgr.GetAllApplyUserInfo().Empty()) << type;
    Delete(4, type);
  }
}

TEST_F(FriendMgrTest, AnUnknownListKindIsSkippedAndMakesNoList) {
  Apply({Base(3, "Ann")});
  // Has to exist before the messages arrive, since the warnings checked below are logged while
  // they are handled.
  engine::log::Capture log;
  // The bad entry comes first to show that the rest of the push is still handled: 3 is skipped and
  // keeps his request, 1 becomes a friend.
  Sync({Info(3, 2), Info(1, 0)});
  Delete(1, 5);
  EXPECT_EQ(mgr.GetAllFriendInfo(pb::eFT_Cnt), nullptr);
  EXPECT_EQ(mgr.GetFriendInfo(pb::eFT_Cnt, 3), nullptr);
  EXPECT_EQ(Ids(mgr.GetAllFriendInfo(pb::eFT_Friend)), (std::vector<std::uint64_t>{1}));
  EXPECT_TRUE(mgr.GetAllApplyUserInfo().Find(3) != nullptr);
  EXPECT_TRUE(log.Contains("list kind 2 skipped"));
  // A removal's style past the lists is the server's refusal: nothing removed, no removal told.
  EXPECT_TRUE(log.Contains("move of player 1 refused by the server with code 3"));
  // The push raises its update despite the skipped entry; the refused removal adds neither an
  // update nor a delete.
  EXPECT_EQ(events, (std::vector<std::string>{"apply", "update"}));
}

TEST_F(FriendMgrTest, ADisconnectEmptiesEverythingQuietlyAndKeepsTheInnerLists) {
  clock.Step();
  Fill();
  // Taken before the disconnect, to prove below that the same list objects survive it.
  const FriendMgr::FriendInfoDict* friends = mgr.GetAllFriendInfo(pb::eFT_Friend);
  const FriendMgr::FriendInfoDict* blacked = mgr.GetAllFriendInfo(pb::eFT_BlackList);
  ASSERT_GT(mgr.GetFindUserRefreshTime(), 0.0f);
  LoginEventsHost::Instance().Get().OnDisConnecAction().Invoke();
  EXPECT_TRUE(events.empty());
  EXPECT_EQ(mgr.GetAllFriendInfo(pb::eFT_Friend), friends);
  EXPECT_EQ(mgr.GetAllFriendInfo(pb::eFT_BlackList), blacked);
  EXPECT_TRUE(friends->Empty());
  EXPECT_TRUE(blacked->Empty());
  EXPECT_FALSE(mgr.IsHaveFriend(pb::eFT_Friend, 1));
  EXPECT_TRUE(mgr.GetAllApplyUserInfo().Empty());
  EXPECT_TRUE(mgr.GetAllSearchPlayer().Empty());
  EXPECT_EQ(mgr.GetFindUserRefreshTime(), 0.0f);
  // The next login's pushes fill the same lists.
  Sync({Info(2, 0)});
  // Read through the old pointer on purpose: a caller who kept it sees the new login's list.
  EXPECT_EQ(Ids(friends), (std::vector<std::uint64_t>{2}));
}

TEST_F(FriendMgrTest, ReleaseStopsTheHandlers) {
  mgr.Release();
  // Neither the push nor the disconnect below may reach the released manager.
  Sync({Info(1, 0)});
  LoginEventsHost::Instance().Get().OnDisConnecAction().Invoke();
  EXPECT_TRUE(events.empty());
  EXPECT_FALSE(mgr.IsHaveFriend(pb::eFT_Friend, 1));
  // Registers the handlers again so that the Release in TearDown has its counterpart.
  mgr.Init();
}

TEST(FriendMgrText, OfflineDurationAtItsThresholds) {
  ConfigUtility::FilleConfig<std::string, MessageConfig>(
      "n\nId\tMessage\nFriendUI_SecondsOffline\t{0}s\nFriendUI_MinusOffline\t{0}m\nFriendUI_HoursOffline\t{0}h\n"
      "FriendUI_DaysOffline\t{0}d\n",
      MessageConfigMgr::Instance().config, "Message");
  // Pairs each threshold with the second before it: 59 still counts seconds, 60 is one minute.
  // 172799 is one second short of two days and stays at 1, and the largest 32-bit value checks
  // that the day count stays positive.
  const std::pair<std::uint32_t, const char*> cases[] = {
      {0, "0s"},     {59, "59s"},    {60, "1m"},   {3599, "59m"},        {3600, "1h"},
      {86399, "23h"}, {86400, "1d"}, {172799, "1d"}, {4294967295u, "49710d"},
  };
  for (const auto& [seconds, text] : cases) EXPECT_EQ(FriendMgr::SecondsToChineseDesc(seconds), text) << seconds;
}

TEST(FriendMgrText, AMissingRowGivesTheEmptyText) {
  // Ten seconds select the seconds text; without its row the result is empty, not the key or a
  // bare number.
  EXPECT_EQ(FriendMgr::SecondsToChineseDesc(10), "");
}

}  // namespace
