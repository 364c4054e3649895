/*
 * Plays script clients against a server started for each test and checks the friend service from
 * outside, by the answers and pushes each client receives and by rows read from the database.
 * Enter brings a role into the world and keeps its entry pushes; RequestResult and MakeFriends run
 * the exchange of request and acceptance on top of it. Records of a type are read in arrival
 * order, so a push left unread is what the next wait for that type returns, and Drain clears such
 * leftovers before a step that counts pushes. States that would take many messages to reach, such
 * as full lists, are written straight into the tables with Exec.
 */
#include "tools/localserver/core/social/friends_feature.h"

#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "proto/friend.pb.h"
#include "proto/power.pb.h"
#include "proto/readers/friend_delete_answer.h"
#include "proto/value.pb.h"
#include "tools/localserver/core/proxy_player/wanderer_store.h"
#include "tools/localserver/testing/server_harness.h"

namespace {

// Every unread record of a type, in arrival order, after the I/O settled.
template <class T>
std::vector<T> Drain(ScriptClient& client, MsgTypes type) {
  // Pumping first lets records still on their way arrive; otherwise they would be missed here and
  // turn up in a later step.
  client.Pump();
  std::vector<T> out;
  while (client.Unread(type) > 0) {
    if (auto r = client.WaitFor<T>(type)) out.push_back(*r);
  }
  return out;
}

// Keeps order and duplicates, so comparing the result with a vector also checks the order and the
// number of entries.
std::vector<std::uint64_t> Ids(const pb::MsgFriendInfoSync& sync) {
  std::vector<std::uint64_t> ids;
  for (const auto& e : sync.friendinfos()) ids.push_back(e.friendid());
  return ids;
}

std::vector<std::uint64_t> Ids(const google::protobuf::RepeatedField<std::uint64_t>& ids) { return {ids.begin(), ids.end()}; }

// A request names its target by role name, not by id. It carries one entry, which is why
// RequestResult expects exactly one result back.
pb::MsgFriendRequestReq Ask(const std::string& name) {
  pb::MsgFriendRequestReq req;
  auto* ask = req.add_requestinfo();
  ask->set_requestname(name);
  ask->set_type(0);
  return req;
}

// An answer names the asker by id, unlike the request, which goes by name.
pb::MsgFriendResponseReq Answer(std::uint64_t asker, bool accept) {
  pb::MsgFriendResponseReq req;
  auto* a = req.add_friendresponseinfo();
  a->set_playerid(asker);
  a->set_isaccepted(accept);
  return req;
}

// T is named by the caller and Id is deduced from the braces, so all ids in one list need the same
// type; a bare literal beside role ids has to be written as std::uint64_t{12345}.
template <class T, class Id>
T WithIds(std::initializer_list<Id> ids) {
  T req;
  for (const Id id : ids) req.add_friendid(id);
  return req;
}

// A role in the world with its id, its entry pushes read.
struct Role {
  std::unique_ptr<ScriptClient> client;
  // Stays 0 when the role could not enter.
  std::uint64_t id = 0;
  // The lists as they were at entry; later pushes do not change them.
  pb::MsgFriendInfoSync lists;
  pb::MsgFriendNotifyNewFriendSync requests;
  // Lets role->Send reach the client while role.id reaches the fields kept here.
  ScriptClient* operator->() { return client.get(); }
};

// The device name is built from the role name, so entering again under the same name after a close
// or a restart comes back to the same role. It reads the first friend list push and the first
// request push, so a later wait for either type sees only what came after the entry.
Role Enter(LocalServerHarness& harness, const std::string& name, std::unique_ptr<ScriptClient> client = nullptr) {
  Role r;
  r.client = client ? std::move(client) : harness.NewClient();
  const auto self = r.client->Play("device-" + name, name);
  EXPECT_TRUE(self) << name;
  // ASSERT macros need a function that returns void, so a failed entry is reported by EXPECT and
  // the role is returned early with id 0.
  if (!self) return r;
  r.id = self->dbid();
  const auto lists = r.client->WaitFor<pb::MsgFriendInfoSync>(MSG_FRIEND_INFO_SYNC);
  const auto requests = r.client->WaitFor<pb::MsgFriendNotifyNewFriendSync>(MSG_FRIEND_NOTIFY_NEW_FRIEND_SYNC);
  EXPECT_TRUE(lists && requests) << name;
  if (lists) r.lists = *lists;
  if (requests) r.requests = *requests;
  return r;
}

// Sends one request by name and returns its result code. The codes the tests expect are 1 for
// accepted for delivery and 3 to 8 for the refusals.
std::uint32_t RequestResult(Role& from, const std::string& name) {
  from->Send(MSG_FRIEND_REQUEST_REQ, Ask(name));
  const auto res = from->WaitFor<pb::MsgFriendRequestRes>(MSG_FRIEND_REQUEST_RES);
  EXPECT_TRUE(res && res->retinfo_size() == 1) << name;
  // No test expects 99, so the caller's comparison fails too when the answer is missing.
  if (!res || res->retinfo_size() != 1) return 99;
  EXPECT_EQ(res->retinfo(0).requestinfo().requestname(), name);
  return res->retinfo(0).result();
}

// The first role asks and the second accepts, so both must be in the world. The second should have
// no older request push unread, as the wait below would take that one instead.
void MakeFriends(Role& a, Role& b, const std::string& bName) {
  ASSERT_EQ(RequestResult(a, bName), 1u);
  // Reading the push here also keeps it from being mistaken for a later request.
  ASSERT_TRUE(b->WaitFor<pb::MsgFriendNotifyNewFriendSync>(MSG_FRIEND_NOTIFY_NEW_FRIEND_SYNC));
  b->Send(MSG_FRIEND_RESPONSE_REQ, Answer(a.id, true));
  const auto res = b->WaitFor<pb::MsgFriendResponseRes>(MSG_FRIEND_RESPONSE_RES);
  ASSERT_TRUE(res && res->retinfo_size() == 1);
  ASSERT_EQ(res->retinfo(0).errorcode(), 1u);
  // The new friendship is pushed to both sides; dropping both pushes lets the test's next wait see
  // only its own step.
  Drain<pb::MsgFriendInfoSync>(*a.client, MSG_FRIEND_INFO_SYNC);
  Drain<pb::MsgFriendInfoSync>(*b.client, MSG_FRIEND_INFO_SYNC);
}

// Returns the first column of the first row, so it also reads a single stored value. Without a row
// it returns -1, which no COUNT can give.
std::int64_t Count(LocalServerHarness& harness, const std::string& sql) {
  ServerDb& db = harness.Server().Db();
  // Declared before the statement, so the statement is destroyed while the lock is still held.
  auto lock = db.Lock();
  ServerDb::Stmt s(db, sql.c_str());
  return s.Step() ? s.Int(0) : -1;
}

// Writes past the service, so none of its rules are applied; that is how the tests build states
// such as an overfull or one-sided list.
void Exec(LocalServerHarness& harness, const std::string& sql) {
  ServerDb& db = harness.Server().Db();
  auto lock = db.Lock();
  db.Exec(sql);
}

// A server clock the test moves.
struct TestClock {
  // Shared with the clock function given to the server, so the value lives as long as either needs
  // it, and atomic so that the test can move it while the server reads it.
  std::shared_ptr<std::atomic<std::uint32_t>> now = std::make_shared<std::atomic<std::uint32_t>>(1'800'000'000u);
  void Use(LocalServerOptions& o) const {
    // Copies the pointer, not the number, so later changes to now reach the running server.
    o.clockSource = [t = now] { return t->load(); };
  }
};

TEST(FriendsFeatureTest, ARequestArrivesAtOnceAndTheFriendshipOutlivesARestart) {
  TestClock clock;
  LocalServerHarness harness([&clock](LocalServerOptions& o) { o.openFunctions = {7}; clock.Use(o); });
  Role anna = Enter(harness, "Anna");
  Role ben = Enter(harness, "Ben");
  // The entry pushes are sent even when there is nothing to list, and Enter relies on that.
  EXPECT_EQ(anna.lists.friendinfos_size(), 0);
  EXPECT_EQ(ben.requests.friendbaseinfo_size(), 0);

  ASSERT_EQ(RequestResult(anna, "Ben"), 1u);
  const auto asked = ben->WaitFor<pb::MsgFriendNotifyNewFriendSync>(MSG_FRIEND_NOTIFY_NEW_FRIEND_SYNC);
  ASSERT_TRUE(asked && asked->friendbaseinfo_size() == 1);
  EXPECT_EQ(asked->friendbaseinfo(0).friendid(), anna.id);
  EXPECT_EQ(asked->friendbaseinfo(0).name(), "Anna");
  EXPECT_TRUE(asked->friendbaseinfo(0).isonline());
  // A second request while the first waits is answered as already there.
  EXPECT_EQ(RequestResult(anna, "Ben"), 3u);

  ben->Send(MSG_FRIEND_RESPONSE_REQ, Answer(anna.id, true));
  const auto answered = ben->WaitFor<pb::MsgFriendResponseRes>(MSG_FRIEND_RESPONSE_RES);
  ASSERT_TRUE(answered && answered->retinfo_size() == 1);
  EXPECT_EQ(answered->retinfo(0).errorcode(), 1u);
  EXPECT_EQ(answered->retinfo(0).friendresponseinfo().playerid(), anna.id);
  const auto toBen = ben->WaitFor<pb::MsgFriendInfoSync>(MSG_FRIEND_INFO_SYNC);
  const auto toAnna = anna->WaitFor<pb::MsgFriendInfoSync>(MSG_FRIEND_INFO_SYNC);
  ASSERT_TRUE(toBen && toAnna);
  ASSERT_EQ(Ids(*toBen), std::vector<std::uint64_t>{anna.id});
  ASSERT_EQ(Ids(*toAnna), std::vector<std::uint64_t>{ben.id});
  for (const auto* e : {&toBen->friendinfos(0), &toAnna->friendinfos(0)}) {
    EXPECT_EQ(e->type(), 0u);
    EXPECT_TRUE(e->isonline());
    EXPECT_EQ(e->lv(), 1u);
    // A fresh friendship starts with no gift given, waiting or collected.
    EXPECT_FALSE(e->havesendpower() || e->iscangetpower() || e->isgetpower());
  }
  EXPECT_EQ(toAnna->friendinfos(0).name(), "Ben");
  // One friendship is two rows, Anna to Ben and Ben to Anna.
  EXPECT_EQ(Count(harness, "SELECT COUNT(*) FROM friendships"), 2);
  EXPECT_EQ(Count(harness, "SELECT COUNT(*) FROM friend_requests"), 0);
  // The answered request is gone: a second answer names nothing.
  ben->Send(MSG_FRIEND_RESPONSE_REQ, Answer(anna.id, true));
  const auto again = ben->WaitFor<pb::MsgFriendResponseRes>(MSG_FRIEND_RESPONSE_RES);
  ASSERT_TRUE(again);
  // In these answers 1 means carried out and 0 means that no such request was waiting.
  EXPECT_EQ(again->retinfo(0).errorcode(), 0u);
  // Code 3 covers an existing friendship as well as a request still waiting.
  EXPECT_EQ(RequestResult(anna, "Ben"), 3u);

  // Ben leaves: Anna sees him offline since now.
  *clock.now += 30;
  // The clock was moved by 30 before the close, so the offline time must be 1'800'000'030 and
  // cannot be mixed up with the time of entry.
  ben->Close();
  const auto left = anna->WaitFor<pb::MsgFriendInfoSync>(MSG_FRIEND_INFO_SYNC);
  ASSERT_TRUE(left && left->friendinfos_size() == 1);
  EXPECT_EQ(left->friendinfos(0).friendid(), ben.id);
  EXPECT_FALSE(left->friendinfos(0).isonline());
  EXPECT_EQ(left->friendinfos(0).offlinetime(), clock.now->load());

  anna->Close();
  harness.Restart();
  // Anna enters before Ben, so his state in her list can only come from what was stored before the
  // restart.
  Role annaAgain = Enter(harness, "Anna");
  ASSERT_EQ(Ids(annaAgain.lists), std::vector<std::uint64_t>{ben.id});
  EXPECT_FALSE(annaAgain.lists.friendinfos(0).isonline());
  EXPECT_EQ(annaAgain.lists.friendinfos(0).offlinetime(), clock.now->load());
  // Ben comes back: Anna hears him online.
  Role benAgain = Enter(harness, "Ben");
  ASSERT_EQ(Ids(benAgain.lists), std::vector<std::uint64_t>{anna.id});
  EXPECT_TRUE(benAgain.lists.friendinfos(0).isonline());
  const auto back = annaAgain->WaitFor<pb::MsgFriendInfoSync>(MSG_FRIEND_INFO_SYNC);
  ASSERT_TRUE(back && back->friendinfos_size() == 1);
  EXPECT_TRUE(back->friendinfos(0).isonline());
}

TEST(FriendsFeatureTest, ARequestToAnAbsentPlayerWaitsForHisEntryAndARefusalDropsIt) {
  LocalServerHarness harness{[](LocalServerOptions& o) { o.openFunctions = {7}; }};
  // Cara has to enter once so that her role exists; a request to an unknown name is refused with
  // 8.
  Role cara = Enter(harness, "Cara");
  cara->Close();
  Role anna = Enter(harness, "Anna");
  ASSERT_EQ(RequestResult(anna, "Cara"), 1u);
  Role caraAgain = Enter(harness, "Cara");
  ASSERT_EQ(caraAgain.requests.friendbaseinfo_size(), 1);
  EXPECT_EQ(caraAgain.requests.friendbaseinfo(0).friendid(), anna.id);
  caraAgain->Send(MSG_FRIEND_RESPONSE_REQ, Answer(anna.id, false));
  const auto res = caraAgain->WaitFor<pb::MsgFriendResponseRes>(MSG_FRIEND_RESPONSE_RES);
  ASSERT_TRUE(res);
  // Code 1 says that the answer was carried out, not that a friendship was made, so a refusal gets
  // it too.
  EXPECT_EQ(res->retinfo(0).errorcode(), 1u);
  EXPECT_EQ(Count(harness, "SELECT COUNT(*) FROM friend_requests"), 0);
  EXPECT_EQ(Count(harness, "SELECT COUNT(*) FROM friendships"), 0);
  // The asker gets no list push from a refusal.
  EXPECT_TRUE(Drain<pb::MsgFriendInfoSync>(*anna.client, MSG_FRIEND_INFO_SYNC).empty());
  // Asked again after the refusal, the request is new.
  EXPECT_EQ(RequestResult(anna, "Cara"), 1u);
}

TEST(FriendsFeatureTest, EachRefusalHasItsCode) {
  LocalServerHarness harness{[](LocalServerOptions& o) { o.openFunctions = {7}; }};
  Role anna = Enter(harness, "Anna");
  Role ben = Enter(harness, "Ben");
  Role cara = Enter(harness, "Cara");
  Role dan = Enter(harness, "Dan");
  Role eve = Enter(harness, "Eve");
  Role fay = Enter(harness, "Fay");
  MakeFriends(anna, ben, "Ben");
  // The first column owns the list: Anna has blacked Cara, and Dan has blacked Anna. This gives
  // the two different codes 4 and 5 below.
  Exec(harness, "INSERT INTO black_list (role, player) VALUES (" + std::to_string(anna.id) + ", " + std::to_string(cara.id) +
                    "), (" + std::to_string(dan.id) + ", " + std::to_string(anna.id) + ")");
  // Eve's list is full: fifty friendships with players that are not there.
  for (int i = 0; i < 50; ++i) {
    // Only Eve's direction is written, which is enough to fill her own list.
    Exec(harness, "INSERT INTO friendships (role, friend) VALUES (" + std::to_string(eve.id) + ", " + std::to_string(5000 + i) + ")");
  }
  struct Case {
    const char* name;
    std::uint32_t code;
  };
  // Names are matched with their case, so anna is as unknown as Nobody (8). Asking oneself gives
  // the same 3 as asking a friend; 4 is a player the asker blacked, 5 one who blacked the asker,
  // and 7 a target whose list is full.
  for (const Case& c : {Case{"Nobody", 8}, Case{"anna", 8}, Case{"Anna", 3}, Case{"Ben", 3}, Case{"Cara", 4}, Case{"Dan", 5},
                        Case{"Eve", 7}}) {
    EXPECT_EQ(RequestResult(anna, c.name), c.code) << c.name;
  }
  // 6 is the sender's own full list, where 7 above was the other side's.
  EXPECT_EQ(RequestResult(eve, "Fay"), 6u);
  // A refused request reaches nobody.
  EXPECT_TRUE(Drain<pb::MsgFriendNotifyNewFriendSync>(*cara.client, MSG_FRIEND_NOTIFY_NEW_FRIEND_SYNC).empty());
  EXPECT_TRUE(Drain<pb::MsgFriendNotifyNewFriendSync>(*fay.client, MSG_FRIEND_NOTIFY_NEW_FRIEND_SYNC).empty());
  // An acceptance checks both lists again: Fay asked Eve before Eve's list filled up.
  Exec(harness, "INSERT INTO friend_requests (role, target) VALUES (" + std::to_string(fay.id) + ", " + std::to_string(eve.id) + ")");
  eve->Send(MSG_FRIEND_RESPONSE_REQ, Answer(fay.id, true));
  auto res = eve->WaitFor<pb::MsgFriendResponseRes>(MSG_FRIEND_RESPONSE_RES);
  ASSERT_TRUE(res);
  // The codes are seen from the one who answers: Eve's own list is full, so 6. With the roles
  // swapped below, Fay gets 7 for the same full list.
  EXPECT_EQ(res->retinfo(0).errorcode(), 6u);
  Exec(harness, "INSERT INTO friend_requests (role, target) VALUES (" + std::to_string(eve.id) + ", " + std::to_string(fay.id) + ")");
  fay->Send(MSG_FRIEND_RESPONSE_REQ, Answer(eve.id, true));
  res = fay->WaitFor<pb::MsgFriendResponseRes>(MSG_FRIEND_RESPONSE_RES);
  ASSERT_TRUE(res);
  EXPECT_EQ(res->retinfo(0).errorcode(), 7u);
  // An acceptance that fails leaves its request waiting, unlike a refusal, which removes it.
  EXPECT_EQ(Count(harness, "SELECT COUNT(*) FROM friend_requests"), 2);
}

// Takes the place of the stamina store so that the test can sum what collections add and switch
// the cap on and off.
class FakeStamina final : public FriendStamina {
 public:
  bool Add(std::uint64_t, std::uint32_t amount) override {
    // The role is ignored, so the sum runs over all roles.
    added += amount;
    return true;
  }
  bool IsAtCap(std::uint64_t) override { return atCap.load(); }
  std::atomic<std::uint32_t> added{0};
  std::atomic<bool> atCap{false};
};

TEST(FriendsFeatureTest, GiftsAreGivenAndCollectedOncePerFriendAndDay) {
  TestClock clock;
  LocalServerHarness harness([&clock](LocalServerOptions& o) { o.openFunctions = {7};
    clock.Use(o);
    // One collection a day and 2 power a gift, so two waiting gifts are enough to reach the day's
    // limit.
    LocalServerHarness::UseConstants(o, {{"FriendDrawPowerMaxNum", "1"}, {"EachFriendDrawPower", "2"}});
  });
  Role anna = Enter(harness, "Anna");
  Role ben = Enter(harness, "Ben");
  Role cara = Enter(harness, "Cara");
  MakeFriends(anna, ben, "Ben");
  MakeFriends(cara, ben, "Ben");

  // Of these four ids only one counts: Ben is repeated, Cara is not Anna's friend and 12345 is no
  // role. Such ids are left out of the answer rather than failing the whole request.
  anna->Send(MSG_FRIEND_SEND_POWER_REQ, WithIds<pb::MsgFriendSendPowerReq>({ben.id, ben.id, cara.id, std::uint64_t{12345}}));
  auto sent = anna->WaitFor<pb::MsgFriendSendPowerRes>(MSG_FRIEND_SEND_POWER_RES);
  ASSERT_TRUE(sent);
  EXPECT_EQ(Ids(sent->friendid()), std::vector<std::uint64_t>{ben.id});
  const auto offered = ben->WaitFor<pb::MsgFriendInfoSync>(MSG_FRIEND_INFO_SYNC);
  ASSERT_TRUE(offered && offered->friendinfos_size() == 1);
  EXPECT_EQ(offered->friendinfos(0).friendid(), anna.id);
  // The gift is waiting (iscangetpower) but not yet collected (isgetpower).
  EXPECT_TRUE(offered->friendinfos(0).iscangetpower());
  EXPECT_FALSE(offered->friendinfos(0).isgetpower());
  anna->Send(MSG_FRIEND_SEND_POWER_REQ, WithIds<pb::MsgFriendSendPowerReq>({ben.id}));
  sent = anna->WaitFor<pb::MsgFriendSendPowerRes>(MSG_FRIEND_SEND_POWER_RES);
  ASSERT_TRUE(sent);
  // A second gift on the same day is still answered, with an empty list.
  EXPECT_EQ(sent->friendid_size(), 0);
  cara->Send(MSG_FRIEND_SEND_POWER_REQ, WithIds<pb::MsgFriendSendPowerReq>({ben.id}));
  ASSERT_TRUE(cara->WaitFor<pb::MsgFriendSendPowerRes>(MSG_FRIEND_SEND_POWER_RES));

  // The stamina store refuses a collection while the role's power is at its top limit (999).
  {
    Exec(harness, "UPDATE stamina SET value = 999 WHERE kind = 1 AND role = " + std::to_string(ben.id));
    // A refused collection uses up neither the gift nor the day's only collection: the same gift
    // is collected further down.
    ben->Send(MSG_FRIEND_GET_POWER_REQ, WithIds<pb::MsgFriendGetPowerReq>({anna.id}));
    const auto got = ben->WaitFor<pb::MsgFriendGetPowerRes>(MSG_FRIEND_GET_POWER_RES);
    ASSERT_TRUE(got);
    EXPECT_EQ(got->friendid_size(), 0);
  }

  FakeStamina stamina;
  ServerFriends* friends = ServerFriends::Of(harness.Server().Context());
  ASSERT_NE(friends, nullptr);
  // From here collected power goes to the fake, so its sum starts at zero.
  friends->SetStamina(stamina);
  stamina.atCap = true;
  ben->Send(MSG_FRIEND_GET_POWER_REQ, WithIds<pb::MsgFriendGetPowerReq>({anna.id}));
  auto got = ben->WaitFor<pb::MsgFriendGetPowerRes>(MSG_FRIEND_GET_POWER_RES);
  ASSERT_TRUE(got);
  EXPECT_EQ(got->friendid_size(), 0);
  stamina.atCap = false;
  // Clears the value pushes of Ben's entry, so that the single one counted below comes from the
  // collection.
  Drain<pb::MsgValueInfoSync>(*ben.client, MSG_VALUE_INFO_SYNC);
  // One collection a day here: Cara's gift waits for tomorrow, when it is gone.
  ben->Send(MSG_FRIEND_GET_POWER_REQ, WithIds<pb::MsgFriendGetPowerReq>({anna.id, anna.id, cara.id}));
  got = ben->WaitFor<pb::MsgFriendGetPowerRes>(MSG_FRIEND_GET_POWER_RES);
  ASSERT_TRUE(got);
  EXPECT_EQ(Ids(got->friendid()), std::vector<std::uint64_t>{anna.id});
  // Anna's gift is named twice but adds its 2 power once.
  EXPECT_EQ(stamina.added.load(), 2u);
  const auto values = Drain<pb::MsgValueInfoSync>(*ben.client, MSG_VALUE_INFO_SYNC);
  ASSERT_EQ(values.size(), 1u);
  ASSERT_EQ(values[0].valueinfo_size(), 1);
  EXPECT_EQ(values[0].valueinfo(0).valuekey(), pb::eVT_FriendGetPowerCnt);
  EXPECT_EQ(values[0].valueinfo(0).valuenumber(), 1u);
  ben->Send(MSG_FRIEND_GET_POWER_REQ, WithIds<pb::MsgFriendGetPowerReq>({anna.id}));
  got = ben->WaitFor<pb::MsgFriendGetPowerRes>(MSG_FRIEND_GET_POWER_RES);
  ASSERT_TRUE(got);
  EXPECT_EQ(got->friendid_size(), 0);

  // The next day: yesterday's gifts are gone, the day's count starts again, a gift may be given.
  *clock.now += 86400;
  // Ben enters again so that his entry pushes show the new day. Anna stays connected throughout,
  // so her new gift below shows that the day turns for her without a new entry.
  ben->Close();
  Role benAgain = Enter(harness, "Ben");
  for (const auto& e : benAgain.lists.friendinfos()) {
    EXPECT_FALSE(e.iscangetpower() || e.isgetpower() || e.havesendpower()) << e.name();
  }
  int counts = 0;
  for (const auto& sync : Drain<pb::MsgValueInfoSync>(*benAgain.client, MSG_VALUE_INFO_SYNC)) {
    for (const auto& v : sync.valueinfo()) {
      // Entry may push other values too; only the collection count matters, and it must come
      // exactly once, as zero.
      if (v.valuekey() != pb::eVT_FriendGetPowerCnt) continue;
      ++counts;
      EXPECT_EQ(v.valuenumber(), 0u);
    }
  }
  EXPECT_EQ(counts, 1);
  anna->Send(MSG_FRIEND_SEND_POWER_REQ, WithIds<pb::MsgFriendSendPowerReq>({ben.id}));
  sent = anna->WaitFor<pb::MsgFriendSendPowerRes>(MSG_FRIEND_SEND_POWER_RES);
  ASSERT_TRUE(sent);
  EXPECT_EQ(Ids(sent->friendid()), std::vector<std::uint64_t>{ben.id});
  benAgain->Send(MSG_FRIEND_GET_POWER_REQ, WithIds<pb::MsgFriendGetPowerReq>({anna.id}));
  got = benAgain->WaitFor<pb::MsgFriendGetPowerRes>(MSG_FRIEND_GET_POWER_RES);
  ASSERT_TRUE(got);
  EXPECT_EQ(Ids(got->friendid()), std::vector<std::uint64_t>{anna.id});
  // 2 from the first day and 2 from the second.
  EXPECT_EQ(stamina.added.load(), 4u);
}

// A collected gift is power in the stamina store, pushed to the collector.
TEST(FriendsFeatureTest, ACollectedGiftAddsPowerInTheStaminaStore) {
  LocalServerHarness harness([](LocalServerOptions& o) { o.openFunctions = {7}; LocalServerHarness::UseConstants(o, {{"EachFriendDrawPower", "2"}}); });
  Role anna = Enter(harness, "Anna");
  Role ben = Enter(harness, "Ben");
  MakeFriends(anna, ben, "Ben");
  anna->Send(MSG_FRIEND_SEND_POWER_REQ, WithIds<pb::MsgFriendSendPowerReq>({ben.id}));
  ASSERT_TRUE(anna->WaitFor<pb::MsgFriendSendPowerRes>(MSG_FRIEND_SEND_POWER_RES));
  // Waiting for the offer makes sure the gift is there before Ben collects it.
  ASSERT_TRUE(ben->WaitFor<pb::MsgFriendInfoSync>(MSG_FRIEND_INFO_SYNC));
  // Entry pushes are dropped, so exactly one power push can be expected from the collection.
  Drain<pb::MsgPowerInfoSync>(*ben.client, MSG_POWER_INFO_SYNC);
  ben->Send(MSG_FRIEND_GET_POWER_REQ, WithIds<pb::MsgFriendGetPowerReq>({anna.id}));
  const auto got = ben->WaitFor<pb::MsgFriendGetPowerRes>(MSG_FRIEND_GET_POWER_RES);
  ASSERT_TRUE(got);
  EXPECT_EQ(Ids(got->friendid()), std::vector<std::uint64_t>{anna.id});
  const auto power = Drain<pb::MsgPowerInfoSync>(*ben.client, MSG_POWER_INFO_SYNC);
  ASSERT_EQ(power.size(), 1u);
  // 222 + 2 = 224: a gift may lift power above the role's ceiling, and the stored value must match
  // the pushed one.
  EXPECT_EQ(power[0].powerval(), 224u) << "a new role's ceiling of 222 and the gift";
  EXPECT_EQ(Count(harness, "SELECT value FROM stamina WHERE kind = 1 AND role = " + std::to_string(ben.id)), 224);
}

TEST(FriendsFeatureTest, TheBlackListEndsTheFriendshipOnBothSides) {
  LocalServerHarness harness{[](LocalServerOptions& o) { o.openFunctions = {7}; }};
  Role anna = Enter(harness, "Anna");
  Role ben = Enter(harness, "Ben");
  Role cara = Enter(harness, "Cara");
  MakeFriends(anna, ben, "Ben");
  pb::MsgFriendDeleteReq del;
  del.set_friendid(ben.id);
  // Style 1 asks for a move to the black list.
  del.set_style(1);
  anna->Send(MSG_FRIEND_DELETE_REQ, del);
  const auto removed = anna->WaitFor<pb::MsgFriendDeleteRes>(MSG_FRIEND_DELETE_RES);
  const auto blacked = anna->WaitFor<pb::MsgFriendInfoSync>(MSG_FRIEND_INFO_SYNC);
  // Anna gets two records, the removal from her friend list and the new black list entry of type
  // 1. Ben gets a removal naming Anna, with style 0.
  const auto lost = ben->WaitFor<pb::MsgFriendDeleteRes>(MSG_FRIEND_DELETE_RES);
  ASSERT_TRUE(removed && blacked && lost);
  EXPECT_EQ(removed->friendid(), ben.id);
  EXPECT_EQ(removed->style(), 0u);
  ASSERT_EQ(Ids(*blacked), std::vector<std::uint64_t>{ben.id});
  EXPECT_EQ(blacked->friendinfos(0).type(), 1u);
  EXPECT_EQ(lost->friendid(), anna.id);
  EXPECT_EQ(lost->style(), 0u);
  EXPECT_EQ(Count(harness, "SELECT COUNT(*) FROM friendships"), 0);
  EXPECT_EQ(RequestResult(anna, "Ben"), 4u);
  EXPECT_EQ(RequestResult(ben, "Anna"), 5u);

  // Another list kind, nobody of that id, herself, or a full black list: refused, each answered
  // with its code in the answer's style, and nothing listed.
  for (int i = 0; i < 29; ++i) {
    // These 29 and Ben make 30, which fills the list.
    Exec(harness, "INSERT INTO black_list (role, player) VALUES (" + std::to_string(anna.id) + ", " + std::to_string(7000 + i) + ")");
  }
  struct Refused {
    const char* what;
    std::uint64_t player;
    std::uint32_t style;
    pb::eFriendError code;
  };
  // The list is already full for every case, so the codes for the first three also show that those
  // checks win over the full list.
  const Refused refused[] = {
      {"a move to the friend list", ben.id, 0, pb::eFE_Error_Unkown},
      {"nobody of that id", 987654321, 1, pb::eFE_Error_NoThisPlayer},
      {"herself", anna.id, 1, pb::eFE_Error_NoThisPlayer},
      {"a full black list", cara.id, 1, pb::eFE_Error_MyListFull},
  };
  for (const Refused& r : refused) {
    SCOPED_TRACE(r.what);
    del.set_friendid(r.player);
    del.set_style(r.style);
    anna->Send(MSG_FRIEND_DELETE_REQ, del);
    const auto answer = anna->WaitFor<pb::MsgFriendDeleteRes>(MSG_FRIEND_DELETE_RES);
    ASSERT_TRUE(answer);
    EXPECT_EQ(answer->friendid(), r.player);
    // A refusal puts its code in the style field, where a success has 0. An empty optional is not
    // equal to the code, so an answer that is no refusal fails here.
    EXPECT_EQ(FriendDeleteRefusalCode(answer->style()), std::optional<std::uint32_t>(r.code));
  }
  EXPECT_EQ(Count(harness, "SELECT COUNT(*) FROM black_list WHERE role = " + std::to_string(anna.id)), 30);
  // The next entry lists the black list after the friends.
  anna->Close();
  Role annaAgain = Enter(harness, "Anna");
  // The 29 players written by hand have no role and are left out of the entry list, though their
  // rows count towards the limit.
  ASSERT_EQ(Ids(annaAgain.lists), std::vector<std::uint64_t>{ben.id});
  EXPECT_EQ(annaAgain.lists.friendinfos(0).type(), 1u);
}

TEST(FriendsFeatureTest, TheSearchSuggestsStrangersOnlineFirstAndFindsExactNames) {
  LocalServerHarness harness{[](LocalServerOptions& o) { o.openFunctions = {7}; }};
  // Dan enters and leaves to be a stored role that is offline. He must come after Cara although
  // his role was made first.
  Role dan = Enter(harness, "Dan");
  dan->Close();
  Role anna = Enter(harness, "Anna");
  Role ben = Enter(harness, "Ben");
  Role cara = Enter(harness, "Cara");
  Role eve = Enter(harness, "Eve");
  MakeFriends(anna, ben, "Ben");
  Exec(harness, "INSERT INTO black_list (role, player) VALUES (" + std::to_string(eve.id) + ", " + std::to_string(anna.id) + ")");
  anna->Send(MSG_FRIEND_SEARCH_PLAYER_LIST_REQ, pb::MsgFriendSearchPlayerListReq());
  const auto list = anna->WaitFor<pb::MsgFriendSearchPlayerListRes>(MSG_FRIEND_SEARCH_PLAYER_LIST_RES);
  ASSERT_TRUE(list);
  std::vector<std::string> names;
  for (const auto& p : list->playerlist()) names.push_back(p.name() + (p.isonline() ? "+" : "-"));
  // Ben is missing as a friend and Eve because she blacked Anna, though both are online.
  EXPECT_EQ(names, (std::vector<std::string>{"Cara+", "Dan-"}));

  struct Case {
    const char* name;
    std::uint32_t code;
  };
  // The search takes whole names with their case, so neither cara nor Car finds Cara.
  for (const Case& c : {Case{"Cara", 1}, Case{"cara", 8}, Case{"Car", 8}, Case{"", 8}}) {
    pb::MsgFriendSearchOnePlayerReq req;
    req.set_playername(c.name);
    anna->Send(MSG_FRIEND_SEARCH_ONE_PLAYER_REQ, req);
    const auto res = anna->WaitFor<pb::MsgFriendSearchOnePlayerRes>(MSG_FRIEND_SEARCH_ONE_PLAYER_RES);
    ASSERT_TRUE(res) << c.name;
    EXPECT_EQ(res->errorcode(), c.code) << c.name;
    EXPECT_EQ(res->has_playerinfo(), c.code == 1) << c.name;
    if (c.code == 1) { EXPECT_EQ(res->playerinfo().friendid(), cara.id); }
  }
}

// Past ten candidates the list keeps its order: online roles, the wanderers, then stored roles by
// id, the friend and the players on either black list left out, ten at most.
TEST(FriendsFeatureTest, TheSuggestionsStopAtTenOnlineRolesAndWanderersFirst) {
  LocalServerHarness harness{[](LocalServerOptions& o) {
    o.openFunctions = {7};
    o.wanderers = 1;
  }};
  Role anna = Enter(harness, "Anna");
  Role ben = Enter(harness, "Ben");
  Role cara = Enter(harness, "Cara");
  // Twenty stored roles nobody plays: the first is Anna's friend, she blacked the second, the
  // third blacked her; Cara blacked her too.
  for (int i = 0; i < 20; ++i) {
    const std::string n = std::to_string(5000 + i);
    // Ids 5000 to 5019, all at level 10, more than enough to overrun the ten places.
    Exec(harness, "INSERT INTO roles (dbid, account_id, server_id, name, role_type, stylish, head_image, level, exp,"
                  " scene_id, x, y, z) VALUES (" + n + ", " + n + ", 1, 'Stored" + n + "', 1, '', 1, 10, 0, 101, 0, 0, 0)");
  }
  const std::string a = std::to_string(anna.id);
  Exec(harness, "INSERT INTO friendships (role, friend) VALUES (" + a + ", 5000), (5000, " + a + ")");
  Exec(harness, "INSERT INTO black_list (role, player) VALUES (" + a + ", 5001), (5002, " + a + "), (" +
                    std::to_string(cara.id) + ", " + a + ")");
  anna->Send(MSG_FRIEND_SEARCH_PLAYER_LIST_REQ, pb::MsgFriendSearchPlayerListReq());
  const auto list = anna->WaitFor<pb::MsgFriendSearchPlayerListRes>(MSG_FRIEND_SEARCH_PLAYER_LIST_RES);
  ASSERT_TRUE(list);

  // Ben is the only online role left, since Cara blacked Anna.
  std::vector<std::uint64_t> expected{ben.id};
  {
    ServerDb& db = harness.Server().Db();
    auto lock = db.Lock();
    ServerDb::Stmt w(db, "SELECT dbid FROM wanderers ORDER BY dbid");
    while (w.Step()) expected.push_back(static_cast<std::uint64_t>(w.Int(0)));
  }
  ASSERT_GT(expected.size(), 1u) << "no wanderers were made";
  // Fewer than ten leaves room for at least one stored role, which the checks on the last place
  // need.
  ASSERT_LT(expected.size(), 10u);
  // 5000 to 5002 are the friend and the two blacked players, so the stored roles start at 5003.
  // With Ben and three wanderers, for example, 5003 to 5008 would fill the list.
  for (std::uint64_t id = 5003; expected.size() < 10; ++id) expected.push_back(id);
  std::vector<std::uint64_t> ids;
  for (const auto& p : list->playerlist()) {
    ids.push_back(p.friendid());
    // Played roles have ids below 5000 and wanderers from 9'000'000'000 on; the stored roles
    // between them are offline.
    EXPECT_EQ(p.isonline(), p.friendid() < 5000 || p.friendid() >= 9'000'000'000ull) << p.friendid();
  }
  EXPECT_EQ(ids, expected);
  EXPECT_EQ(list->playerlist(9).name(), "Stored" + std::to_string(expected.back()));
  EXPECT_EQ(list->playerlist(9).lv(), 10u);
}

TEST(FriendsFeatureTest, AWandererAsksANewRoleOnceAndAcceptsAndGivesAtOnce) {
  for (const bool demo : {true, false}) {
    SCOPED_TRACE(demo);
    LocalServerHarness harness([demo](LocalServerOptions& o) { o.openFunctions = {7};
      o.wanderers = 2;
      o.demoFriends = demo;
    });
    Role anna = Enter(harness, "Anna");
    // A wanderer's id follows from its scene and its index there, so the test can name the asker
    // without a query.
    const std::uint64_t first = WandererStore::DbidOf(harness.Server().Options().startSceneId, 0);
    if (!demo) {
      EXPECT_EQ(anna.requests.friendbaseinfo_size(), 0);
      continue;
    }
    ASSERT_EQ(anna.requests.friendbaseinfo_size(), 1);
    const pb::MsgFriendBaseInfo& asker = anna.requests.friendbaseinfo(0);
    EXPECT_EQ(asker.friendid(), first);
    EXPECT_TRUE(asker.isonline());
    EXPECT_EQ(asker.lv(), 1u);
    EXPECT_EQ(asker.headimage(), 1u);
    anna->Close();
    Role again = Enter(harness, "Anna");
    ASSERT_EQ(again.requests.friendbaseinfo_size(), 1);  // the same request, not a second
    again->Send(MSG_FRIEND_RESPONSE_REQ, Answer(first, true));
    const auto made = again->WaitFor<pb::MsgFriendInfoSync>(MSG_FRIEND_INFO_SYNC);
    ASSERT_TRUE(made && made->friendinfos_size() == 1);
    EXPECT_EQ(made->friendinfos(0).friendid(), first);
    EXPECT_TRUE(made->friendinfos(0).isonline());
    // The wanderer's gift is already in the push that announces the friendship.
    EXPECT_TRUE(made->friendinfos(0).iscangetpower());
    // Asked by name, another wanderer accepts at once.
    const std::uint64_t second = WandererStore::DbidOf(harness.Server().Options().startSceneId, 1);
    // Requests go by name, so the second wanderer's name is looked up from its id.
    const auto record = WandererStore(harness.Server().Db()).Find(second);
    ASSERT_TRUE(record);
    const std::string secondName = record->name;
    EXPECT_EQ(RequestResult(again, secondName), 1u);
    const auto accepted = Drain<pb::MsgFriendInfoSync>(*again.client, MSG_FRIEND_INFO_SYNC);
    // No answer step is needed: the request alone brings the one push with the new friend.
    ASSERT_EQ(accepted.size(), 1u);
    EXPECT_EQ(Ids(accepted[0]), std::vector<std::uint64_t>{second});
    // Counts only Anna's direction, one row for each of the two wanderers.
    EXPECT_EQ(Count(harness, "SELECT COUNT(*) FROM friendships WHERE role = " + std::to_string(again.id)), 2);
  }
}

}  // namespace
