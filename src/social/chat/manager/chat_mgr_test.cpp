/*
 * Drives ChatMgr from outside: the helpers build server messages, Receive feeds them through
 * NetMgr as encoded frames, and the tests compare the stored lists and the events raised. The
 * fixture writes events down as strings, so their order and arguments are checked together. The
 * manager is a singleton shared by the tests, which is why TearDown ends with a disconnect that
 * empties it.
 */
#include "social/chat/manager/chat_mgr.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/services/login_events.h"
#include "engine/time/clock.h"
#include "net/manager/net_mgr.h"
#include "net/manager/server_time_mgr.h"
#include "net/protocol_tools.h"
#include "proto/friend.pb.h"
#include "proto/msg_types.h"
#include "proto/player.pb.h"
#include "proto/proxy_player.pb.h"
#include "world/player/player_mgr.h"

namespace {

constexpr std::uint64_t kSelf = 7;

// Encoding and framing the record takes it through the real dispatch, the way to the manager's
// private handlers.
void Receive(MsgTypes type, const google::protobuf::Message& record) {
  NetMgr::Instance().OnReceiveBytes(ProtocolTools::MakeFrame(type, ProtocolTools::Encode(record)));
}

pb::MsgTalkPlayerInfo Player(std::uint64_t id) {
  pb::MsgTalkPlayerInfo p;
  p.set_playerid(id);
  p.set_playername("P" + std::to_string(id));
  p.set_headimage(1);
  p.set_lv(5);
  return p;
}

// The text is derived from the id, so a test can tell whether a stored line still has its own
// contents.
pb::MsgTalkContent Line(std::uint32_t channel, const std::string& id, std::uint64_t from = 2) {
  pb::MsgTalkContent l;
  l.set_chatid(id);
  l.set_type(channel);
  l.set_chattalktype(pb::eCTT_Txt);
  l.set_time(100);
  *l.mutable_srcplayerinfo() = Player(from);
  l.set_talkcontent("text " + id);
  return l;
}

// A whisper from `from` to `to`, the addressee's record filled as the server does.
pb::MsgTalkContent Whisper(std::uint64_t from, std::uint64_t to, const std::string& id) {
  pb::MsgTalkContent l = Line(pb::eCCT_Whipser, id, from);
  // Both the id and the record of the addressee are needed: OnTalkMsgSync compares the id with the
  // local player and takes the partner of an own line from the record.
  l.set_targetplayerid(to);
  *l.mutable_targetplayerinfo() = Player(to);
  return l;
}

// All lines go into a single push in the given order, so the per-push events are raised once for
// the whole batch.
void Sync(const std::vector<pb::MsgTalkContent>& lines) {
  pb::MsgTalkMsgSync sync;
  for (const auto& l : lines) *sync.add_msgcontents() = l;
  Receive(MSG_TALK_MSG_SYNC, sync);
}

void Delete(const std::string& id) {
  pb::MsgTalkDeleteSync d;
  d.set_chatid(id);
  Receive(MSG_TALK_DELETE_SYNC, d);
}

std::vector<std::string> Ids(const ChatMgr::TalkList& list) {
  std::vector<std::string> ids;
  for (const auto& l : list) ids.push_back(l->chatid());
  return ids;
}

// Both ends are included: Numbered("s", 11, 60) gives 50 ids.
std::vector<std::string> Numbered(const std::string& prefix, int from, int to) {
  std::vector<std::string> ids;
  for (int i = from; i <= to; ++i) ids.push_back(prefix + std::to_string(i));
  return ids;
}

std::vector<std::uint64_t> Contacts(const ChatMgr& m) {
  std::vector<std::uint64_t> ids;
  for (const auto& p : m.GetPlayerLeastUser()) ids.push_back(p.playerid());
  return ids;
}

// Gives PlayerMgr the id 7 with which OnTalkMsgSync tells the two sides of a whisper apart.
void SendSelf() {
  pb::PlayerSelfInfoSync self;
  self.set_id(1);
  self.set_dbid(kSelf);
  self.set_name("Wren");
  self.set_roletype(1);
  self.mutable_avatarinfo();
  self.set_headimage(1);
  self.set_sceneid(101);
  self.set_x(0);
  self.set_y(0);
  self.set_z(0);
  self.set_speed(5);
  Receive(MSG_PLAYER_SELFINFO_SYNC, self);
}

class ChatMgrTest : public ::testing::Test {
 protected:
  void SetUp() override {
    PlayerMgr::Instance().Init();
    SendSelf();
    mgr.Init();
    mgr.OnTalkInfoAction.Add([this] { events.emplace_back("info"); });
    mgr.OnTalkMsgSyncAction.Add([this](const std::vector<pb::eChatChannalType>& channels) {
      std::string e = "sync";
      for (const auto c : channels) e += " " + std::to_string(c);
      events.push_back(e);
    });
    mgr.OnTalkWisperAction.Add([this](std::uint64_t id) { events.push_back("whisper " + std::to_string(id)); });
    mgr.OnTalkMsgDeleteAction.Add([this](const std::string& id) { events.push_back("delete " + id); });
    mgr.OnPlayerLeastUserAction.Add([this] { events.emplace_back("contacts"); });
    mgr.OnTalkErrorAction.Add([this](std::uint32_t code) { events.push_back("error " + std::to_string(code)); });
  }
  void TearDown() override {
    // The disconnect has to come before Release, which removes the manager's handler for it;
    // afterwards the lines and contacts would stay for the next test.
    LoginEventsHost::Instance().Get().OnDisConnecAction().Invoke();
    mgr.Release();
    PlayerMgr::Instance().Release();
    // Drops the fixed clock source that the ban test installs, so it does not reach other tests.
    ServerTimeMgr::Instance().SetClockSource(nullptr);
  }

  engine::ManualClock clock{0.5f};
  ChatMgr& mgr = ChatMgr::Instance();
  // One string per event with its arguments: "sync 1 6" is a push that touched channels 1 and 6,
  // "whisper 4" a conversation with player 4.
  std::vector<std::string> events;
};

TEST_F(ChatMgrTest, LineSyncsStoreTrimAndRaiseTheirEventsInOrder) {
  struct Case {
    const char* what;
    std::function<void()> receive;
    std::vector<std::string> events;
    std::function<void(ChatMgr&)> check;
  };
  const Case cases[] = {
      {"60 own-server lines keep the last 50, the channel listed once",
       [] {
         std::vector<pb::MsgTalkContent> lines;
         // All 60 lines are appended before the one trim at the end of the push, which drops s1 to
         // s10.
         for (int i = 1; i <= 60; ++i) lines.push_back(Line(pb::eCCT_ThisServer, "s" + std::to_string(i)));
         Sync(lines);
       },
       {"sync 5"},
       [](ChatMgr& m) { EXPECT_EQ(Ids(m.GetTalkContent(pb::eCCT_ThisServer)), Numbered("s", 11, 60)); }},
      {"the 51st line of a conversation drops its first at once",
       [] {
         std::vector<pb::MsgTalkContent> lines;
         // A conversation is trimmed line by line: w1 goes as w51 comes in. The partner becomes a
         // contact with the first line, hence a single contacts event for 51 whispers.
         for (int i = 1; i <= 51; ++i) lines.push_back(Whisper(3, kSelf, "w" + std::to_string(i)));
         Sync(lines);
       },
       {"contacts", "sync 1", "whisper 3"},
       [](ChatMgr& m) {
         EXPECT_EQ(Ids(m.GetWisperTalkContent(3)), Numbered("w", 2, 51));
         EXPECT_EQ(Contacts(m), std::vector<std::uint64_t>{3});
       }},
      {"a whisper to oneself is kept under the addressee's record",
       [] { Sync({Whisper(kSelf, kSelf, "me")}); },
       {"contacts", "sync 1", "whisper 7"},
       [](ChatMgr& m) { EXPECT_EQ(Ids(m.GetWisperTalkContent(kSelf)), std::vector<std::string>{"me"}); }},
      {"two partners in one sync: one whisper event, the later partner",
       [] { Sync({Whisper(3, kSelf, "a"), Whisper(kSelf, 4, "b"), Line(pb::eCCT_CrossServer, "c")}); },
       {"contacts", "contacts", "sync 1 6", "whisper 4"},
       [](ChatMgr& m) {
         // Line "a" came from 3 and "b" was sent to 4, so each is filed under the side that is not
         // the local player.
         EXPECT_EQ(Ids(m.GetWisperTalkContent(3)), std::vector<std::string>{"a"});
         EXPECT_EQ(Ids(m.GetWisperTalkContent(4)), std::vector<std::string>{"b"});
         EXPECT_EQ(Contacts(m), (std::vector<std::uint64_t>{3, 4}));
       }},
      {"a whisper between two others is dropped, its channel still reported",
       [] { Sync({Whisper(3, 4, "x")}); },
       {"sync 1"},
       [](ChatMgr& m) { EXPECT_TRUE(m.GetAllWhisperTalkContent().Empty()); }},
      {"channels 0 and 9 are neither kept nor reported",
       [] { Sync({Line(0, "n"), Line(9, "z"), Line(pb::eCCT_Consortia, "g")}); },
       {"sync 4"},
       [](ChatMgr& m) {
         // Channel 0 has no list of its own; the getter answers with the empty scratch list.
         EXPECT_TRUE(m.GetTalkContent(pb::eCCT_None).empty());
         EXPECT_EQ(Ids(m.GetTalkContent(pb::eCCT_Consortia)), std::vector<std::string>{"g"});
       }},
      {"an empty sync still raises the channel event", [] { Sync({}); }, {"sync"}, [](ChatMgr&) {}},
  };
  // The cases share one manager, so each is followed by a disconnect; no case sees the lines or
  // contacts of the one before.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    c.receive();
    EXPECT_EQ(events, c.events);
    c.check(mgr);
    // The disconnect also forgets the player: he logs in again.
    LoginEventsHost::Instance().Get().OnDisConnecAction().Invoke();
    // The id must be back before the next push, or the whispers could not be matched to the local
    // player.
    SendSelf();
    events.clear();
  }
}

// Trimmed line records are filled again by later pushes: a line keeps nothing of the one before
// it, and a line a screen still holds stays as it was.
TEST_F(ChatMgrTest, LaterLinesCarryNothingOfTheTrimmedOnesAndHeldLinesStay) {
  std::vector<pb::MsgTalkContent> shares;
  // Exactly 50 lines fill the channel without a trim, so p1 is still at the front when it is taken
  // below.
  for (int i = 1; i <= 50; ++i) {
    pb::MsgTalkContent l = Line(pb::eCCT_ThisServer, "p" + std::to_string(i));
    l.set_chattalktype(pb::eCTT_Pet);
    // The object ids run from 901 to 950; the held first line is recognised by 901 at the end.
    l.mutable_msgpetinfo()->set_petobjid(900 + static_cast<std::uint64_t>(i));
    l.set_itemid(33);
    shares.push_back(l);
  }
  Sync(shares);
  // This second owner raises the use count to 2, so the trim in round 1 must pass p1 over instead
  // of setting it aside for reuse.
  const std::shared_ptr<pb::MsgTalkContent> held = mgr.GetTalkContent(pb::eCCT_ThisServer).front();
  // Three rounds are needed to go through the reuse. Round 1 allocates its records and trims the
  // pet lines, 49 of which become spare. Round 2 fills those 49 and one new record, and its swaps
  // leave the old pet contents in `incoming`. Round 3 decodes into that storage and reuses the
  // records of round 1.
  for (const int round : {1, 2, 3}) {
    SCOPED_TRACE(round);
    std::vector<pb::MsgTalkContent> lines;
    // Round 2 gives t201 to t250. Sender 4 differs from the default 2 of the pet lines, so a
    // leftover sender would show.
    for (int i = 1; i <= 50; ++i) lines.push_back(Line(pb::eCCT_ThisServer, "t" + std::to_string(round * 100 + i), 4));
    Sync(lines);
    const ChatMgr::TalkList& list = mgr.GetTalkContent(pb::eCCT_ThisServer);
    EXPECT_EQ(Ids(list), Numbered("t", round * 100 + 1, round * 100 + 50));
    for (const auto& l : list) {
      EXPECT_EQ(l->chattalktype(), pb::eCTT_Txt);
      // A plain line sets neither pet nor item, so a leftover of either would show up in these
      // presence checks.
      EXPECT_FALSE(l->has_msgpetinfo());
      EXPECT_FALSE(l->has_itemid());
      EXPECT_EQ(l->srcplayerinfo().playerid(), 4u);
      EXPECT_EQ(l->talkcontent(), "text " + l->chatid());
    }
  }
  EXPECT_EQ(held->chatid(), "p1");
  EXPECT_EQ(held->msgpetinfo().petobjid(), 901u);
  EXPECT_EQ(held->talkcontent(), "text p1");
}

TEST_F(ChatMgrTest, FurtherLinesFromAKnownPartnerRaiseNoContactsEvent) {
  Sync({Whisper(3, kSelf, "a")});
  // The first whisper made player 3 a contact; its events are cleared so that only those of the
  // second push are compared.
  events.clear();
  Sync({Whisper(3, kSelf, "b")});
  EXPECT_EQ(events, (std::vector<std::string>{"sync 1", "whisper 3"}));
}

TEST_F(ChatMgrTest, DeleteWalksThePublicListsFirstThenTheConversations) {
  // The same id stands in two public lists and in a conversation, which lets the deletes reveal
  // the order of the walk.
  Sync({Line(pb::eCCT_Arena, "dup"), Line(pb::eCCT_CrossServer, "dup"), Whisper(3, kSelf, "w"), Whisper(3, kSelf, "dup")});
  events.clear();
  struct Case {
    const char* id;
    std::vector<std::string> arena, world, whisper;
  };
  // The rows run one after another on the same lists. The first "dup" takes the Arena line, the
  // second the cross-server line, the third the whisper. "w" then empties the conversation, and
  // "none" finds nothing but still raises the event.
  const Case cases[] = {
      {"dup", {}, {"dup"}, {"w", "dup"}},
      {"dup", {}, {}, {"w", "dup"}},
      {"dup", {}, {}, {"w"}},
      {"w", {}, {}, {}},
      {"none", {}, {}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.id);
    Delete(c.id);
    EXPECT_EQ(Ids(mgr.GetTalkContent(pb::eCCT_Arena)), c.arena);
    EXPECT_EQ(Ids(mgr.GetTalkContent(pb::eCCT_CrossServer)), c.world);
    EXPECT_EQ(Ids(mgr.GetWisperTalkContent(3)), c.whisper);
    EXPECT_EQ(events, std::vector<std::string>{std::string("delete ") + c.id});
    events.clear();
  }
}

TEST_F(ChatMgrTest, BanTimeLeftCountsByTheServerClock) {
  // A fixed source keeps the server time the same for the table and for the checks, so the seconds
  // left can be compared exactly.
  ServerTimeMgr::Instance().SetClockSource([] { return LocalClockReading{1'700'000'000'000, 0}; });
  const std::uint32_t now = ServerTimeMgr::Instance().GetServerTimestamp();
  // 0 means no ban. An end 5 seconds ago or right now must give 0 rather than a wrapped unsigned
  // number; later ends give the plain difference.
  const struct {
    std::uint32_t banUntil;
    std::uint32_t left;
  } cases[] = {{0, 0}, {now - 5, 0}, {now, 0}, {now + 1, 1}, {now + 90, 90}};
  for (const auto& c : cases) {
    pb::MsgTalkInfoSync info;
    info.set_worldtalkcnt(2);
    info.set_bancantalktime(c.banUntil);
    Receive(MSG_TALK_INFO_SYNC, info);
    EXPECT_EQ(mgr.GetBanTalkLeftTime(), c.left) << c.banUntil;
    EXPECT_EQ(mgr.GetWorldTalkCnt(), 2u);
  }
  // One event for each of the five pushes, including those that carry no running ban.
  EXPECT_EQ(events, std::vector<std::string>(5, "info"));
}

TEST_F(ChatMgrTest, ContactsFollowTheAnswersAndTheOpenedConversations) {
  pb::MsgTalkLeastUserRes res;
  *res.add_talksync() = Player(3);
  *res.add_talksync() = Player(4);
  Receive(MSG_TALK_LEAST_USER_RES, res);
  // The window asks again on each opening: a listed player is not added twice.
  Receive(MSG_TALK_LEAST_USER_RES, res);
  EXPECT_EQ(Contacts(mgr), (std::vector<std::uint64_t>{3, 4}));
  pb::MsgFriendInfo listedFriend;
  listedFriend.set_friendid(4);
  listedFriend.set_name("P4");
  // Player 4 is already listed from the answer, so this call neither adds an entry nor raises an
  // event.
  mgr.ChatWithPlayer(listedFriend);
  pb::MsgProxyPlayerInfoRes other;
  other.set_playerid(9);
  other.set_name("Nia");
  other.set_lv(12);
  other.set_headimage(3);
  mgr.ChatWithPlayer(other);
  EXPECT_EQ(Contacts(mgr), (std::vector<std::uint64_t>{3, 4, 9}));
  EXPECT_EQ(mgr.GetPlayerLeastUser().back().playername(), "Nia");
  EXPECT_EQ(mgr.GetPlayerLeastUser().back().lv(), 12u);
  // Two events come from the two answers, the second of which added nobody, and one from adding
  // player 9.
  EXPECT_EQ(events, (std::vector<std::string>{"contacts", "contacts", "contacts"}));
  Receive(MSG_TALK_CLEAR_LEAST_USER_RES, pb::MsgTalkClearLeastUserRes());
  EXPECT_TRUE(mgr.GetPlayerLeastUser().empty());
  pb::MsgTalkErrorSync error;
  error.set_error(pb::eCET_OfflineOrNoExist);
  Receive(MSG_TALK_ERROR_SYNC, error);
  // The handler passes the server's code on unchanged; nothing is stored for it.
  EXPECT_EQ(events.back(), "error 1");
}

TEST_F(ChatMgrTest, DisconnectEmptiesTheSameListsAndForgetsTheRest) {
  // The address is taken before the lines arrive and compared after the disconnect: the list must
  // be emptied in place, not replaced, because screens keep references to it.
  const ChatMgr::TalkList* world = &mgr.GetTalkContent(pb::eCCT_CrossServer);
  Sync({Line(pb::eCCT_CrossServer, "c"), Whisper(3, kSelf, "w")});
  pb::MsgTalkInfoSync info;
  info.set_worldtalkcnt(4);
  // The ban ends far in the future, so a later 0 shows that the disconnect reset it and not that
  // it ran out.
  info.set_bancantalktime(4'000'000'000u);
  Receive(MSG_TALK_INFO_SYNC, info);
  events.clear();
  LoginEventsHost::Instance().Get().OnDisConnecAction().Invoke();
  EXPECT_EQ(&mgr.GetTalkContent(pb::eCCT_CrossServer), world);
  EXPECT_TRUE(world->empty());
  EXPECT_TRUE(mgr.GetAllWhisperTalkContent().Empty());
  EXPECT_TRUE(mgr.GetPlayerLeastUser().empty());
  EXPECT_EQ(mgr.GetWorldTalkCnt(), 0u);
  EXPECT_EQ(mgr.GetBanTalkLeftTime(), 0u);
  // The disconnect itself raises none of the recorded chat events.
  EXPECT_TRUE(events.empty());
}

}  // namespace
