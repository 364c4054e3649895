/*
 * Runs a local server under a harness and checks its chat rules from the outside, by what scripted
 * clients send, hear and are told, and by what the database then holds. The fixture enters Anna
 * and Ben and empties their queues, so what a test reads is caused by its own steps. Time is
 * shared state: it stands still until a test steps the clock, so a send normally comes after a
 * step of 3 seconds to clear the gap between a role's lines. Lines the server holds in memory
 * reach the database when a test calls RunSecond or restarts the server, so a row count depends on
 * which of these has run.
 */
#include "tools/localserver/core/social/chat_feature.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <filesystem>
#include <functional>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "proto/chat.pb.h"
#include "proto/friend.pb.h"
#include "proto/gm_command.pb.h"
#include "proto/social_small.pb.h"
#include "tools/localserver/core/items/item_store.h"
#include "tools/localserver/testing/server_harness.h"

namespace {

// Every unread record of a type, in arrival order, after the I/O settled.
template <class T>
std::vector<T> Drain(ScriptClient& client, MsgTypes type) {
  // Without the pump a line still on its way would count as not heard, and the checks that a
  // refused line reaches nobody would pass too early.
  client.Pump();
  std::vector<T> out;
  while (client.Unread(type) > 0) {
    if (auto r = client.WaitFor<T>(type)) out.push_back(*r);
  }
  return out;
}

// The callback given to the server copies the shared pointer, not the number, so a later Step is
// seen by the running server and the time carries on across a restart. It is atomic because the
// server may read it while the test changes it.
struct TestClock {
  std::shared_ptr<std::atomic<std::uint32_t>> now = std::make_shared<std::atomic<std::uint32_t>>(1'800'000'000u);
  void Use(LocalServerOptions& o) const {
    o.clockSource = [t = now] { return t->load(); };
  }
  void Step(std::uint32_t seconds) const { *now += seconds; }
};

// One connection and the role playing on it. Assigning a new Role over an old one destroys the old
// client.
struct Role {
  std::unique_ptr<ScriptClient> client;
  std::uint64_t id = 0;
  std::string name;
  // Lets a->Send reach the client while a.id and a.name stay those of the role.
  ScriptClient* operator->() { return client.get(); }
};

// The device is derived from the name, so entering "Anna" twice uses "device-Anna" both times and
// returns to the same role with its history. Records pushed on entry are left unread, for the
// caller to check or drain.
Role Enter(LocalServerHarness& harness, const std::string& name) {
  Role r;
  r.client = harness.NewClient();
  r.name = name;
  const auto self = r.client->Play("device-" + name, name);
  EXPECT_TRUE(self) << name;
  // The id stays 0 when the entry failed; the expectation above has then already marked the test
  // as failed.
  if (self) r.id = self->dbid();
  r.client->Pump();
  return r;
}

// Sends a command line over this role's own connection, then pumps. The role that sends need not
// be the one affected: Ben bans and blocks Anna this way.
void Gm(Role& r, const std::string& line) {
  pb::GMCommandMsg gm;
  gm.set_gmcommand(line);
  r->Send(MSG_GM_COMMAND, gm);
  r->Pump();
}

// Runs the whole handshake: a asks by b's name, b waits for the request and accepts by a's id.
// Both must be in the world, as the request is awaited on b's connection.
void MakeFriends(Role& a, Role& b) {
  pb::MsgFriendRequestReq req;
  auto* ask = req.add_requestinfo();
  ask->set_requestname(b.name);
  ask->set_type(0);
  a->Send(MSG_FRIEND_REQUEST_REQ, req);
  // The requests pushed on entering the world come first: wait for the one naming the asker, so the
  // answer never races the request.
  const auto asked = [&a](const pb::MsgFriendNotifyNewFriendSync& sync) {
    return std::any_of(sync.friendbaseinfo().begin(), sync.friendbaseinfo().end(),
                       [&a](const pb::MsgFriendBaseInfo& f) { return f.friendid() == a.id; });
  };
  bool seen = false;
  // Reads at most four syncs, so a request that never arrives ends in a failure instead of an
  // endless loop.
  for (int i = 0; i < 4 && !seen; ++i) {
    const auto sync = b->WaitFor<pb::MsgFriendNotifyNewFriendSync>(MSG_FRIEND_NOTIFY_NEW_FRIEND_SYNC);
    ASSERT_TRUE(sync);
    seen = asked(*sync);
  }
  ASSERT_TRUE(seen);
  pb::MsgFriendResponseReq answer;
  auto* r = answer.add_friendresponseinfo();
  r->set_playerid(a.id);
  r->set_isaccepted(true);
  b->Send(MSG_FRIEND_RESPONSE_REQ, answer);
  // The friendship is relied on only after b has its answer; the pump after it lets a's side
  // settle too, so a whisper sent next does not run ahead of it.
  ASSERT_TRUE(b->WaitFor<pb::MsgFriendResponseRes>(MSG_FRIEND_RESPONSE_RES));
  a->Pump();
}

// A text line as a dishonest client might fill it: a forged sender, time and id.
pb::MsgTalkSendMsgReq Text(std::uint32_t channel, const std::string& text, std::uint64_t target = 0) {
  // The values set here are chosen to differ from the real ones (level 99 against 1, time 12345
  // against a clock near 1.8 billion), so a field copied from the client shows up in a comparison.
  pb::MsgTalkSendMsgReq req;
  pb::MsgTalkContent& l = *req.mutable_talkcontent();
  l.set_chatid("forged-id");
  l.set_type(channel);
  l.set_chattalktype(pb::eCTT_Txt);
  l.set_time(12345);
  l.mutable_srcplayerinfo()->set_playerid(999999);
  l.mutable_srcplayerinfo()->set_playername("Mallory");
  l.mutable_srcplayerinfo()->set_headimage(9);
  l.mutable_srcplayerinfo()->set_lv(99);
  l.mutable_srcplayerinfo()->set_serverid(7);
  l.set_talkcontent(text);
  // With target 0 the field is left out altogether, not sent as 0.
  if (target != 0) l.set_targetplayerid(target);
  return req;
}

// Gives the first column of the first row, or -1 when the query yields no row. A COUNT(*) over no
// matches still yields a row holding 0, so -1 there means something else went wrong.
std::int64_t Count(LocalServerHarness& harness, const std::string& sql) {
  ServerDb& db = harness.Server().Db();
  // Declared before the statement, so the statement is destroyed first and the lock covers its
  // whole life.
  auto lock = db.Lock();
  ServerDb::Stmt s(db, sql.c_str());
  return s.Step() ? s.Int(0) : -1;
}

// One sync can carry several lines, as the history on entry may, so the lines are flattened in
// order and tests need not know how they were grouped.
std::vector<std::string> Texts(const std::vector<pb::MsgTalkMsgSync>& syncs) {
  std::vector<std::string> texts;
  for (const auto& s : syncs) {
    for (const auto& l : s.msgcontents()) texts.push_back(l.talkcontent());
  }
  return texts;
}

// Starts a server with the test clock and small world channel limits, and holds the two roles the
// tests share.
class ChatFeatureTest : public ::testing::Test {
 protected:
  ChatFeatureTest()
      : harness([this](LocalServerOptions& o) {
          clock.Use(o);
          o.openFunctions = {7, 20};  // whispers go between friends, guild lines within a guild
          // Held lines are written when a test says (RunSecond), never by the wall clock.
          o.secondTimer = false;
          // Runs on each start when set; an empty function is skipped. In a restart it comes after
          // the old server has stopped and before the new one opens its database, which lets a
          // test swap the files.
          if (beforeStart) beforeStart(o);
          // Level 1 lets a newly made role speak on the world channel. The other three give the
          // world channel test its numbers: 10 seconds between lines, 2 free lines, then 10
          // diamonds a line.
          LocalServerHarness::UseConstants(o, {{"ChatWorldChannelLevel", "1"}, {"ChatWorldChannelWaitSeconds", "10"},
                                               {"ChatWorldChannelFreeCnt", "2"}, {"ChatWorldChannelCostDiamond", "10"}});
        }) {}
  void SetUp() override {
    a = Enter(harness, "Anna");
    b = Enter(harness, "Ben");
    // Both are drained only after both have entered, so nothing caused by the second entry is left
    // in the first one's queue. The info records go too, or the wait for a ban notice would pick
    // up the one from entry.
    for (Role* r : {&a, &b}) {
      Drain<pb::MsgTalkMsgSync>(*r->client, MSG_TALK_MSG_SYNC);
      Drain<pb::MsgTalkInfoSync>(*r->client, MSG_TALK_INFO_SYNC);
    }
  }
  // The next line each hears, or none.
  std::vector<std::string> Heard(std::initializer_list<Role*> roles) {
    // Answers in the order of the roles given, with "-" for a role that heard nothing. The queue
    // is emptied: if several lines were unread, the last one is returned and the earlier ones are
    // gone.
    std::vector<std::string> heard;
    for (Role* r : roles) {
      const auto texts = Texts(Drain<pb::MsgTalkMsgSync>(*r->client, MSG_TALK_MSG_SYNC));
      heard.push_back(texts.empty() ? "-" : texts.back());
    }
    return heard;
  }

  // The clock and the hook stand before the harness because its options callback uses them:
  // members are built in this order and destroyed in reverse.
  TestClock clock;
  // Runs before each start of the server, once the options are made.
  std::function<void(LocalServerOptions&)> beforeStart;
  LocalServerHarness harness{[](LocalServerOptions& o) { o.openFunctions = {7, 20}; }};
  Role a, b;
};

TEST_F(ChatFeatureTest, TheServerNamesTheSenderAndTheTimeWhateverTheClientForged) {
  a->Send(MSG_TALK_SEND_MSG_REQ, Text(pb::eCCT_ThisServer, "hello"));
  const auto atB = b->WaitFor<pb::MsgTalkMsgSync>(MSG_TALK_MSG_SYNC);
  ASSERT_TRUE(atB && atB->msgcontents_size() == 1);
  const pb::MsgTalkContent& line = atB->msgcontents(0);
  EXPECT_EQ(line.srcplayerinfo().playerid(), a.id);
  EXPECT_EQ(line.srcplayerinfo().playername(), "Anna");
  EXPECT_EQ(line.srcplayerinfo().lv(), 1u);
  EXPECT_FALSE(line.srcplayerinfo().has_serverid());
  // Exact equality holds because the clock does not move between the send and this check.
  EXPECT_EQ(line.time(), clock.now->load());
  EXPECT_NE(line.chatid(), "forged-id");
  EXPECT_EQ(line.talkcontent(), "hello");
  // The sender hears its own line and gets the stored line as the answer.
  const auto own = a->WaitFor<pb::MsgTalkMsgSync>(MSG_TALK_MSG_SYNC);
  const auto res = a->WaitFor<pb::MsgTalkSendMsgRes>(MSG_TALK_SEND_MSG_RES);
  ASSERT_TRUE(own && res);
  EXPECT_EQ(res->talkcontent().chatid(), line.chatid());

  // A third role entering later finds the line in the history.
  Role c = Enter(harness, "Cara");
  // No RunSecond has run, so the history given on entry must include lines not yet written.
  const auto history = Texts(Drain<pb::MsgTalkMsgSync>(*c.client, MSG_TALK_MSG_SYNC));
  EXPECT_EQ(history, std::vector<std::string>{"hello"});

  // A withdrawn line reaches every holder as a delete.
  Gm(a, "chat withdraw " + line.chatid());
  // Cara counts as a holder although she has the line from the history, not from the live relay.
  for (Role* r : {&a, &b, &c}) {
    const auto gone = (*r)->WaitFor<pb::MsgTalkDeleteSync>(MSG_TALK_DELETE_SYNC);
    ASSERT_TRUE(gone) << r->name;
    EXPECT_EQ(gone->chatid(), line.chatid());
  }
  EXPECT_EQ(Count(harness, "SELECT COUNT(*) FROM chat_lines"), 0);
}

// Open-channel lines are relayed before they are written: held lines reach the file within the
// second and when the server stops, and a line's id is never given again.
TEST_F(ChatFeatureTest, HeldLinesAreStoredWithinTheSecondAndAtAStopAndIdsNeverRepeat) {
  // Returns the line's id as a number, or -1 without an answer, which then fails the comparisons
  // of ids.
  const auto send = [&](const std::string& text) {
    clock.Step(3);
    a->Send(MSG_TALK_SEND_MSG_REQ, Text(pb::eCCT_ThisServer, text));
    const auto res = a->WaitFor<pb::MsgTalkSendMsgRes>(MSG_TALK_SEND_MSG_RES);
    EXPECT_TRUE(res) << text;
    return res ? std::stoll(res->talkcontent().chatid()) : -1;
  };
  const std::int64_t one = send("one");
  harness.Server().Game().RunSecond();
  EXPECT_EQ(Count(harness, "SELECT COUNT(*) FROM chat_lines"), 1);
  // "two" is sent after the write and stays held, so finding two rows after the restart shows that
  // the stop wrote it.
  const std::int64_t two = send("two");
  EXPECT_GT(two, one);
  harness.Restart();
  EXPECT_EQ(Count(harness, "SELECT COUNT(*) FROM chat_lines"), 2);
  a = Enter(harness, "Anna");
  EXPECT_EQ(Texts(Drain<pb::MsgTalkMsgSync>(*a.client, MSG_TALK_MSG_SYNC)), (std::vector<std::string>{"one", "two"}));
  // Removes the newest row, leaving "one" as the highest stored id. A server that continued from
  // the highest row would now give out the id of "two" again.
  Gm(a, "chat withdraw " + std::to_string(two));
  harness.Restart();
  a = Enter(harness, "Anna");
  const std::int64_t three = send("three");
  EXPECT_GT(three, two);
  // Writes "three" before the copy is taken, so that "four" is the one line the copy lacks.
  harness.Server().Game().RunSecond();

  // A kill loses the held lines, never their ids: the file as a kill leaves it is copied while
  // "four" is held, and put back in place of what the stop wrote.
  const std::int64_t four = send("four");
  ASSERT_GT(four, three);
  const std::filesystem::path file = harness.Server().Db().File();
  const std::filesystem::path killed = harness.Root() / "killed";
  std::filesystem::create_directories(killed);
  // In SQLite's write-ahead mode committed rows may still sit in the "-wal" file, so it is copied
  // with the main file when present. The "-shm" index is not needed, as SQLite rebuilds it.
  for (const char* part : {"", "-wal"}) {
    const std::filesystem::path from = file.string() + part;
    if (std::filesystem::exists(from)) std::filesystem::copy_file(from, killed / from.filename());
  }
  beforeStart = [&](LocalServerOptions&) {
    // The stopped server's "-wal" and "-shm" must go too: a leftover log does not belong to the
    // restored file.
    for (const char* part : {"", "-wal", "-shm"}) std::filesystem::remove(file.string() + part);
    for (const auto& e : std::filesystem::directory_iterator(killed)) std::filesystem::copy_file(e.path(), file.parent_path() / e.path().filename());
  };
  harness.Restart();
  // Cleared because the hook holds references to this test's locals and would put the old files
  // back on another start.
  beforeStart = nullptr;
  EXPECT_EQ(Count(harness, "SELECT COUNT(*) FROM chat_lines WHERE id = " + std::to_string(four)), 0) << "the kill lost the held line";
  EXPECT_EQ(Count(harness, "SELECT COUNT(*) FROM chat_lines WHERE id = " + std::to_string(three)), 1);
  a = Enter(harness, "Anna");
  // The restored file has no row for "four", so an id taken from the stored rows alone could
  // repeat it.
  EXPECT_GT(send("five"), four);
}

// More held lines than a channel keeps: whatever the batches (a full hold, the second's write, the
// stop), the file and the history hold the channel's last 50 lines in order, each with its own id.
TEST_F(ChatFeatureTest, HeldLinesPastTheChannelsFiftyKeepTheLastFiftyInOrder) {
  std::vector<std::string> sent;
  std::vector<std::int64_t> ids;
  const auto send = [&](int count) {
    for (int i = 0; i < count; ++i) {
      clock.Step(3);
      const std::string text = "line " + std::to_string(sent.size() + 1);
      a->Send(MSG_TALK_SEND_MSG_REQ, Text(pb::eCCT_ThisServer, text));
      const auto res = a->WaitFor<pb::MsgTalkSendMsgRes>(MSG_TALK_SEND_MSG_RES);
      ASSERT_TRUE(res) << text;
      sent.push_back(text);
      ids.push_back(std::stoll(res->talkcontent().chatid()));
    }
  };
  const auto expectLast50 = [&](const char* when, const std::string& reader) {
    EXPECT_EQ(Count(harness, "SELECT COUNT(*) FROM chat_lines WHERE channel = 5"), 50) << when;
    EXPECT_EQ(Count(harness, "SELECT MIN(id) FROM chat_lines WHERE channel = 5"), ids[ids.size() - 50]) << when;
    EXPECT_EQ(Count(harness, "SELECT MAX(id) FROM chat_lines WHERE channel = 5"), ids.back()) << when;
    Role c = Enter(harness, reader);
    EXPECT_EQ(Texts(Drain<pb::MsgTalkMsgSync>(*c.client, MSG_TALK_MSG_SYNC)), std::vector<std::string>(sent.end() - 50, sent.end())) << when;
  };
  send(70);
  harness.Server().Game().RunSecond();
  expectLast50("after a full hold and the second's write", "Cara");
  send(60);
  harness.Restart();
  a = Enter(harness, "Anna");
  expectLast50("after the stop", "Dora");
  // Sorted with no equal neighbours means strictly increasing, so no id was given twice in either
  // run.
  EXPECT_TRUE(std::is_sorted(ids.begin(), ids.end()) && std::adjacent_find(ids.begin(), ids.end()) == ids.end());
}

// On entry a role gets its conversations with its recent contacts, each with its own last 50 (as
// the client keeps them); a partner no longer among the contacts sends nothing.
TEST_F(ChatFeatureTest, TheWhisperHistoryOnEntryHoldsTheLast50OfEachConversationWithTheContacts) {
  MakeFriends(a, b);
  std::vector<std::string> withBen;
  std::vector<std::string> all;
  // Every 13th line (13, 26, 39, 52, 65) goes to Anna herself and forms a second conversation.
  // That makes 60 lines with Ben, ten past the limit, and 5 with herself, which must not be
  // trimmed along with Ben's.
  for (int i = 1; i <= 65; ++i) {
    clock.Step(3);
    const bool self = i % 13 == 0;
    const std::string text = (self ? "self" : "w") + std::to_string(i);
    a->Send(MSG_TALK_SEND_MSG_REQ, Text(pb::eCCT_Whipser, text, self ? a.id : b.id));
    ASSERT_TRUE(a->WaitFor<pb::MsgTalkSendMsgRes>(MSG_TALK_SEND_MSG_RES)) << text;
    all.push_back(text);
    if (!self) withBen.push_back(text);
  }
  ASSERT_EQ(withBen.size(), 60u);
  // Ben's first ten lines are the ones his conversation trimmed.
  std::vector<std::string> kept;
  // The search covers Ben's first ten lines and returns its end for a text not among them, so the
  // copy drops w1 to w10 and keeps 50 + 5 = 55 lines, still in the order sent.
  std::copy_if(all.begin(), all.end(), std::back_inserter(kept),
               [&withBen](const std::string& t) { return std::find(withBen.begin(), withBen.begin() + 10, t) == withBen.begin() + 10; });
  ASSERT_EQ(kept.size(), 55u);
  Role again = Enter(harness, "Anna");
  EXPECT_EQ(Texts(Drain<pb::MsgTalkMsgSync>(*again.client, MSG_TALK_MSG_SYNC)), kept);

  again->Send(MSG_TALK_CLEAR_LEAST_USER_REQ, pb::MsgTalkClearLeastUserReq());
  ASSERT_TRUE(again->WaitFor<pb::MsgTalkClearLeastUserRes>(MSG_TALK_CLEAR_LEAST_USER_RES));
  Role cleared = Enter(harness, "Anna");
  EXPECT_EQ(Texts(Drain<pb::MsgTalkMsgSync>(*cleared.client, MSG_TALK_MSG_SYNC)), std::vector<std::string>{}) << "no contacts, no conversations";
  // Clearing contacts affects the role that asked. Ben still gets his 50 lines, w11 to w64,
  // without Anna's lines to herself.
  Role ben = Enter(harness, "Ben");
  EXPECT_EQ(Texts(Drain<pb::MsgTalkMsgSync>(*ben.client, MSG_TALK_MSG_SYNC)), std::vector<std::string>(withBen.begin() + 10, withBen.end()))
      << "Anna is still among Ben's contacts";
}

TEST_F(ChatFeatureTest, RefusedLinesReachNobody) {
  Role c = Enter(harness, "Cara");
  Drain<pb::MsgTalkMsgSync>(*c.client, MSG_TALK_MSG_SYNC);
  // One line to send and what it must cause. A wait of 0 stands for the usual 3 seconds, not for
  // no wait.
  struct Case {
    const char* what;
    pb::MsgTalkSendMsgReq req;
    std::uint32_t wait;
    std::uint32_t told;  // the code the sender's hint shows; 0 for a line that passes
  };
  pb::MsgTalkSendMsgReq badKind = Text(pb::eCCT_ThisServer, "kind");
  badKind.mutable_talkcontent()->set_chattalktype(4);
  pb::MsgTalkSendMsgReq forgedPet = Text(pb::eCCT_ThisServer, "");
  forgedPet.mutable_talkcontent()->set_chattalktype(pb::eCTT_Pet);
  forgedPet.mutable_talkcontent()->mutable_msgpetinfo()->set_petobjid(424242);
  // The order matters for the last two cases: the second line is too fast only because "first"
  // passed 1 second before it. 510 bytes is one more than the limit.
  const Case cases[] = {
      {"510 bytes", Text(pb::eCCT_ThisServer, std::string(510, 'a')), 0, kChatBadLine},
      {"not UTF-8", Text(pb::eCCT_ThisServer, "\xff\xfe"), 0, kChatBadLine},
      {"a forbidden word", Text(pb::eCCT_ThisServer, "ask the admin now"), 0, kChatForbidden},
      {"team channel", Text(pb::eCCT_Team, "team"), 0, kChatBadLine},
      {"channel 9", Text(9, "nine"), 0, kChatBadLine},
      {"kind 4", badKind, 0, kChatBadLine},
      // A pet record without its required fields does not decode: nothing answers it.
      {"a pet the sender does not hold", forgedPet, 0, 0},
      {"a whisper to a stranger", Text(pb::eCCT_Whipser, "psst", 0), 0, kChatNotFriend},
      {"the first of two lines passes", Text(pb::eCCT_ThisServer, "first"), 0, 0},
      {"a second line within 2 s", Text(pb::eCCT_ThisServer, "second"), 1, kChatTooFast},
  };
  for (const Case& cs : cases) {
    SCOPED_TRACE(cs.what);
    clock.Step(cs.wait == 0 ? 3 : cs.wait);
    pb::MsgTalkSendMsgReq req = cs.req;
    // Fills in Cara, who exists but is no friend of Anna's, so the refusal is for the missing
    // friendship and not for an unknown role.
    if (req.talkcontent().type() == pb::eCCT_Whipser) req.mutable_talkcontent()->set_targetplayerid(c.id);
    a->Send(MSG_TALK_SEND_MSG_REQ, req);
    // The expected text is picked by the case's label, so renaming that label in the table changes
    // what is expected here.
    const std::string expected = std::string(cs.what) == "the first of two lines passes" ? "first" : "-";
    EXPECT_EQ(Heard({&a, &b, &c}), std::vector<std::string>(3, expected));
    // All errors are taken and compared as a list, so a refusal told twice fails as well as one
    // not told.
    std::vector<std::uint32_t> told;
    for (const auto& e : a->TakeAll<pb::MsgTalkErrorSync>(MSG_TALK_ERROR_SYNC)) told.push_back(e.error());
    EXPECT_EQ(told, cs.told == 0 ? std::vector<std::uint32_t>{} : std::vector<std::uint32_t>{cs.told});
  }
  clock.Step(3);
  Gm(b, "chat ban " + std::to_string(a.id) + " 60");
  const auto info = a->WaitFor<pb::MsgTalkInfoSync>(MSG_TALK_INFO_SYNC);
  ASSERT_TRUE(info);
  // The record carries the moment the ban ends, in clock seconds, not its length.
  EXPECT_EQ(info->bancantalktime(), clock.now->load() + 60);
  a->Send(MSG_TALK_SEND_MSG_REQ, Text(pb::eCCT_ThisServer, "banned"));
  EXPECT_EQ(Heard({&a, &b, &c}), std::vector<std::string>(3, "-"));
  const auto banned = a->TakeLast<pb::MsgTalkErrorSync>(MSG_TALK_ERROR_SYNC);
  ASSERT_TRUE(banned);
  EXPECT_EQ(banned->error(), kChatBanned);
  // One second past the 60 of the ban, and far past the gap between lines, so nothing else can
  // hold the line back.
  clock.Step(61);
  a->Send(MSG_TALK_SEND_MSG_REQ, Text(pb::eCCT_ThisServer, "free again"));
  EXPECT_EQ(Heard({&a, &b, &c}), std::vector<std::string>(3, "free again"));
}

// An item share names an item of the table the sender holds: one he does not hold reaches nobody.
TEST_F(ChatFeatureTest, AnItemShareIsPublishedOnlyForAnItemTheSenderHolds) {
  constexpr std::uint32_t kItem = 1001;
  // Works on the server's own database, so the share is judged against what is changed here.
  ItemStore bag(harness.Server().Db());
  if (const std::uint32_t held = bag.Count(a.id, kItem); held > 0) {
    // Takes away whatever a new role starts with, so the first share is refused on any starting
    // stock. The cast comes before the minus: a held count of 3 gives -3, where negating the
    // unsigned value would wrap to 4294967293.
    ASSERT_TRUE(bag.Apply(a.id, {{kItem, -static_cast<std::int64_t>(held)}}));
  }
  pb::MsgTalkSendMsgReq share = Text(pb::eCCT_ThisServer, "");
  share.mutable_talkcontent()->set_chattalktype(pb::eCTT_Item);
  share.mutable_talkcontent()->set_itemid(kItem);
  const auto items = [&](Role& r) {
    std::vector<std::uint32_t> ids;
    for (const auto& sync : Drain<pb::MsgTalkMsgSync>(*r.client, MSG_TALK_MSG_SYNC)) {
      for (const auto& line : sync.msgcontents()) ids.push_back(line.itemid());
    }
    return ids;
  };
  clock.Step(3);
  a->Send(MSG_TALK_SEND_MSG_REQ, share);
  EXPECT_EQ(items(a), std::vector<std::uint32_t>{});
  EXPECT_EQ(items(b), std::vector<std::uint32_t>{});
  ASSERT_TRUE(bag.Apply(a.id, {{kItem, 1}}));
  // The same share is sent again with the item now held. The step rules out the gap between lines
  // as a cause, so the held item alone makes the difference.
  clock.Step(3);
  a->Send(MSG_TALK_SEND_MSG_REQ, share);
  EXPECT_EQ(items(a), std::vector<std::uint32_t>{kItem});
  EXPECT_EQ(items(b), std::vector<std::uint32_t>{kItem});
}

TEST_F(ChatFeatureTest, WhispersGoToFriendsOnlyAndBothSidesHearThem) {
  Role c = Enter(harness, "Cara");
  MakeFriends(a, b);
  Drain<pb::MsgTalkMsgSync>(*c.client, MSG_TALK_MSG_SYNC);
  a->Send(MSG_TALK_SEND_MSG_REQ, Text(pb::eCCT_Whipser, "just us", b.id));
  EXPECT_EQ(Heard({&a, &b, &c}), (std::vector<std::string>{"just us", "just us", "-"}));
  clock.Step(3);
  a->Send(MSG_TALK_SEND_MSG_REQ, Text(pb::eCCT_Whipser, "to a stranger", c.id));
  EXPECT_EQ(Heard({&a, &b, &c}), (std::vector<std::string>(3, "-")));
  const auto notFriend = a->WaitFor<pb::MsgTalkErrorSync>(MSG_TALK_ERROR_SYNC);
  ASSERT_TRUE(notFriend);
  EXPECT_EQ(notFriend->error(), kChatNotFriend);
  clock.Step(3);
  // An id no role has is answered with the code for an offline or unknown role, not with the one
  // for a missing friendship.
  a->Send(MSG_TALK_SEND_MSG_REQ, Text(pb::eCCT_Whipser, "to nobody", 987654321));
  const auto error = a->WaitFor<pb::MsgTalkErrorSync>(MSG_TALK_ERROR_SYNC);
  ASSERT_TRUE(error);
  EXPECT_EQ(error->error(), static_cast<std::uint32_t>(pb::eCET_OfflineOrNoExist));
  // The guild channel without a guild.
  clock.Step(3);
  a->Send(MSG_TALK_SEND_MSG_REQ, Text(pb::eCCT_Consortia, "guild?"));
  const auto noGuild = a->WaitFor<pb::MsgTalkErrorSync>(MSG_TALK_ERROR_SYNC);
  ASSERT_TRUE(noGuild);
  EXPECT_EQ(noGuild->error(), static_cast<std::uint32_t>(pb::eCET_OfflineNoGuid));

  // The whisper's record names both sides as the server knows them; the contacts list the partner.
  b->Send(MSG_TALK_LEAST_USER_REQ, pb::MsgTalkLeastUserReq());
  const auto contacts = b->WaitFor<pb::MsgTalkLeastUserRes>(MSG_TALK_LEAST_USER_RES);
  ASSERT_TRUE(contacts && contacts->talksync_size() == 1);
  EXPECT_EQ(contacts->talksync(0).playerid(), a.id);
  b->Send(MSG_TALK_CLEAR_LEAST_USER_REQ, pb::MsgTalkClearLeastUserReq());
  ASSERT_TRUE(b->WaitFor<pb::MsgTalkClearLeastUserRes>(MSG_TALK_CLEAR_LEAST_USER_RES));
  b->Send(MSG_TALK_LEAST_USER_REQ, pb::MsgTalkLeastUserReq());
  const auto cleared = b->WaitFor<pb::MsgTalkLeastUserRes>(MSG_TALK_LEAST_USER_RES);
  ASSERT_TRUE(cleared);
  EXPECT_EQ(cleared->talksync_size(), 0);

  // A conversation comes back on the next entry; a stranger's history does not hold it.
  Role again = Enter(harness, "Cara");
  EXPECT_EQ(Texts(Drain<pb::MsgTalkMsgSync>(*again.client, MSG_TALK_MSG_SYNC)), std::vector<std::string>{});
}

TEST_F(ChatFeatureTest, WorldLinesPastTheFreeOnesCostDiamonds) {
  // SUM over no rows is NULL, which COALESCE turns into 0. Type 2 is the currency the command
  // below grants.
  const auto diamonds = [this] {
    return Count(harness, "SELECT COALESCE(SUM(amount), 0) FROM currencies WHERE role = " + std::to_string(a.id) + " AND type = 2");
  };
  Gm(a, "currency 2 15");
  struct Step {
    std::uint32_t wait;
    const char* text;
    const char* heard;
    std::int64_t diamondsAfter;
  };
  // Run in order on one balance: w1 and w2 are free, the line after 5 seconds falls inside the
  // 10-second wait, w3 takes 10 of the 15 diamonds, and w4 finds 5 where 10 are needed. A refused
  // line must leave the balance as it was.
  const Step steps[] = {
      {11, "w1", "w1", 15}, {11, "w2", "w2", 15},
      {5, "too soon", "-", 15},  // the world channel's wait
      {11, "w3", "w3", 5},       // past the free lines
      {11, "w4", "-", 5},        // not enough diamonds
  };
  for (const Step& s : steps) {
    SCOPED_TRACE(s.text);
    clock.Step(s.wait);
    a->Send(MSG_TALK_SEND_MSG_REQ, Text(pb::eCCT_CrossServer, s.text));
    EXPECT_EQ(Heard({&a, &b}), (std::vector<std::string>(2, s.heard)));
    EXPECT_EQ(diamonds(), s.diamondsAfter);
  }
  // Counts w1, w2 and w3; the two refused lines add nothing.
  EXPECT_EQ(Count(harness, "SELECT count FROM chat_world WHERE role = " + std::to_string(a.id)), 3);
}

TEST_F(ChatFeatureTest, ABlockedRoleIsToldAndLetGoUntilTheTimePasses) {
  Gm(b, "block " + std::to_string(a.id) + " 120");
  const auto block = a->WaitFor<pb::MsgBlockInfoSync>(MSG_BLOCK_INFO_SYNC);
  ASSERT_TRUE(block);
  EXPECT_EQ(block->blocktime(), clock.now->load() + 120);
  // The notice is read before the close is awaited: the server tells the role first, then drops
  // the connection.
  EXPECT_TRUE(a->WaitClosed());
  auto again = harness.NewClient();
  // The same device and name are turned away while the block lasts, and the new connection is told
  // why as well.
  EXPECT_FALSE(again->Play("device-Anna", "Anna"));
  EXPECT_TRUE(again->WaitFor<pb::MsgBlockInfoSync>(MSG_BLOCK_INFO_SYNC));
  // One second past the 120 of the block, after which the same role can enter again without a
  // further command.
  clock.Step(121);
  auto later = harness.NewClient();
  EXPECT_TRUE(later->Play("device-Anna", "Anna"));
}

}  // namespace
