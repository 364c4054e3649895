/*
 * Feeds encoded server messages into the network manager as raw bytes and checks what the mail
 * manager then holds and which events it raises. The fixture replaces the server clock with a
 * settable number and logs events as short strings, so one vector comparison covers both their
 * content and their order. Two further tests build a mail record directly, without the manager,
 * and check its red mark and reward entries against tables. The manager is a singleton, so the
 * fixture pairs Init with Release around each test.
 */
#include "social/mail/manager/mail_mgr.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "config/framework/config_utility.h"
#include "config/tables/text_config.h"
#include "core/services/login_events.h"
#include "net/manager/net_mgr.h"
#include "net/manager/server_time_mgr.h"
#include "net/protocol_tools.h"
#include "proto/msg_types.h"

namespace mail_mgr_testing {

constexpr std::uint32_t kNow = 1'800'000'000;

// What the parameters mean depends on the kind, so the ones a test leaves out stay 0 and cannot
// leak into a reward entry.
pb::MailThingInfo Thing(std::uint32_t kind, std::uint32_t p1, std::uint32_t p2 = 0, std::uint32_t p3 = 0, std::uint32_t p4 = 0) {
  pb::MailThingInfo t;
  t.set_mailtype(kind);
  t.set_param1(p1);
  t.set_param2(p2);
  t.set_param3(p3);
  t.set_param4(p4);
  return t;
}

// The defaults give an unread, untaken mail without attachments that lives exactly one day. The
// title is derived from the id, which lets a delete event be matched to its mail, and the send
// time lies 100 seconds before kNow so that it differs from the receipt time.
pb::MailInfo Mail(const std::string& id, std::vector<pb::MailThingInfo> things = {}, bool read = false, bool taken = false,
                  std::uint32_t leftTime = 86400) {
  pb::MailInfo m;
  m.set_mailid(id);
  m.set_mailtype(pb::eMT_System);
  m.set_title("Title " + id);
  m.set_content("Body " + id);
  m.set_sendtime(kNow - 100);
  m.set_lefttime(leftTime);
  m.set_isreaded(read);
  m.set_isgetthing(taken);
  for (const auto& t : things) *m.add_thinginfos() = t;
  m.set_param1("");
  m.set_param2("");
  m.set_param3("");
  return m;
}

// Goes through framing and decoding rather than calling the manager, so the handler registration
// is tested too. The tests check results right after this returns, which relies on dispatch
// happening within the call.
void Receive(MsgTypes type, const google::protobuf::Message& record) {
  NetMgr::Instance().OnReceiveBytes(ProtocolTools::MakeFrame(type, ProtocolTools::Encode(record)));
}

// An empty vector still sends a push, one that carries no mails.
void Sync(const std::vector<pb::MailInfo>& mails) {
  pb::MailSync sync;
  for (const auto& m : mails) *sync.add_mailinfos() = m;
  Receive(MSG_MAIL_SYNC, sync);
}

// Works for each reply type with a repeated mailid field; the read, take and delete replies share
// that shape.
template <class T>
T Ids(std::initializer_list<const char*> ids) {
  T r;
  for (const char* id : ids) r.add_mailid(id);
  return r;
}

// Keys come in the dictionary's own iteration order, so a comparison also checks that order.
std::vector<std::string> Keys(const MailMgr::MailDict& dict) {
  std::vector<std::string> keys;
  for (const auto& [key, value] : dict) keys.push_back(key);
  return keys;
}

class MailMgrTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The lambda reads the member at call time, so a test moves the server clock just by assigning
    // to now. The source wants milliseconds, hence the factor of 1000.
    ServerTimeMgr::Instance().SetClockSource([this] { return LocalClockReading{.unixMillis = now * 1000LL, .utcOffsetSeconds = 0}; });
    // Loads the one message the time-left text needs: with this row, one day is formatted as "1
    // d".
    ConfigUtility::FilleConfig<std::string, MessageConfig>("n\nId\tMessage\nNumberDay\t{0} d\n", MessageConfigMgr::Instance().config,
                                                          "Message");
    mgr.Init();
    mgr.OnMailUpdateAction.Add([this] { events.emplace_back("update"); });
    // Titles are appended to the word "delete", so a reply that removed nothing is logged as the
    // bare word.
    mgr.OnMailDeleteAction.Add([this](const std::vector<std::string>& titles) {
      std::string e = "delete";
      for (const auto& t : titles) e += " " + t;
      events.push_back(e);
    });
    mgr.OnMailGetThingAction.Add([this](const pb::MailGetThingsRes& res) {
      events.push_back("taken " + std::to_string(res.mailid_size()));
    });
  }
  // The clock lambda captures this fixture, which is destroyed after the test, so it must not stay
  // installed in the singleton.
  void TearDown() override {
    mgr.Release();
    ServerTimeMgr::Instance().SetClockSource(nullptr);
  }

  // Signed and 64 bits wide, so that negative offsets and the conversion to milliseconds do not
  // wrap.
  std::int64_t now = kNow;
  MailMgr& mgr = MailMgr::Instance();
  std::vector<std::string> events;
};

TEST_F(MailMgrTest, EachReplyChangesOnlyTheHeldMailsItNamesAndRaisesItsEvents) {
  Sync({Mail("1", {Thing(pb::eMTT_Gold, 5)}), Mail("2"), Mail("3")});
  EXPECT_EQ(events, (std::vector<std::string>{"update"}));
  events.clear();

  // Id 99 is not held: it is skipped, while mail 2 in the same reply is still marked.
  Receive(MSG_MAIL_READ_RES, Ids<pb::MailReadRes>({"2", "99"}));
  EXPECT_TRUE(mgr.GetMailById("2")->mailInfo.isreaded());
  EXPECT_FALSE(mgr.GetMailById("1")->mailInfo.isreaded());
  Receive(MSG_MAIL_GET_THINGS_RES, Ids<pb::MailGetThingsRes>({"1", "98"}));
  EXPECT_TRUE(mgr.GetMailById("1")->mailInfo.isgetthing());
  // Taking attachments leaves the read flag alone; the two flags are independent.
  EXPECT_FALSE(mgr.GetMailById("1")->mailInfo.isreaded());
  // The taken event carries the whole reply, unknown ids included.
  EXPECT_EQ(events, (std::vector<std::string>{"update", "taken 2", "update"}));
  events.clear();

  // The titles follow the order of the reply, 3 before 2, not the order of the store, and the
  // unknown 97 adds no title.
  Receive(MSG_MAIL_DELETE_RES, Ids<pb::MailDeleteRes>({"3", "97", "2"}));
  EXPECT_EQ(Keys(mgr.GetAllMail()), (std::vector<std::string>{"1"}));
  EXPECT_EQ(events, (std::vector<std::string>{"delete Title 3 Title 2", "update"}));
  events.clear();
  // Even when no id matches, both events are raised, the first with an empty title list.
  Receive(MSG_MAIL_DELETE_RES, Ids<pb::MailDeleteRes>({"96"}));
  EXPECT_EQ(events, (std::vector<std::string>{"delete", "update"}));

  // An empty push still counts; a push replaces a held mail with its flags and receipt time.
  events.clear();
  Sync({});
  EXPECT_EQ(events, (std::vector<std::string>{"update"}));
  // Moving the clock before the second push separates the new receipt time from the first one, and
  // the taken flag set above must be gone again.
  now += 50;
  Sync({Mail("1", {Thing(pb::eMTT_Gold, 5)})});
  EXPECT_FALSE(mgr.GetMailById("1")->mailInfo.isgetthing());
  EXPECT_EQ(mgr.GetMailById("1")->timeSync, kNow + 50);
  EXPECT_EQ(mgr.GetMailById("404"), nullptr);
}

TEST_F(MailMgrTest, ADisconnectEmptiesTheStoreQuietlyAndReleaseStopsTheHandlers) {
  Sync({Mail("1"), Mail("2")});
  // A second owner of the entry, as a screen would have, taken before the store is emptied.
  const std::shared_ptr<MailMsgInfo> held = mgr.GetMailById("1");
  events.clear();
  LoginEventsHost::Instance().Get().OnDisConnecAction().Invoke();
  EXPECT_TRUE(mgr.GetAllMail().Empty());
  EXPECT_TRUE(events.empty());
  // A screen still holding an entry keeps a valid object.
  EXPECT_EQ(held->mailInfo.title(), "Title 1");
  // After Release the same push must leave the store empty, which shows that the handler is no
  // longer registered.
  mgr.Release();
  Sync({Mail("3")});
  EXPECT_TRUE(mgr.GetAllMail().Empty());
  // Leaves the manager initialised, so that the Release in TearDown again has an Init before it.
  mgr.Init();
}

TEST_F(MailMgrTest, ABodyThatDoesNotDecodeChangesNothing) {
  Sync({Mail("1")});
  events.clear();
  // The body is passed as raw bytes instead of through Encode, so the frame is built normally but
  // its content cannot be parsed as a reply. Neither a flag nor an event may come of it.
  NetMgr::Instance().OnReceiveBytes(ProtocolTools::MakeFrame(MSG_MAIL_READ_RES, std::vector<std::uint8_t>{0x0a, 0x05, 0x31}));
  EXPECT_FALSE(mgr.GetMailById("1")->mailInfo.isreaded());
  EXPECT_TRUE(events.empty());
}

TEST_F(MailMgrTest, TheTimeLeftCountsDownFromTheArrival) {
  // The rows sit on the limits: 86399 seconds still show as hours and 86400 as a day, 3 days and 5
  // seconds drop the rest, and a lifetime of 3600 is already empty when exactly 3600 seconds have
  // passed.
  const struct {
    std::uint32_t leftTime;
    std::int64_t elapsed;
    const char* text;
  } cases[] = {
      {0, 0, ""},
      {3599, 0, "59:59"},
      {86399, 0, "23:59"},
      {86400, 0, "1 d"},
      {3 * 86400 + 5, 0, "3 d"},
      {3600, 1, "59:59"},
      {3600, 3600, ""},
      {3600, 7200, ""},
      // A server clock behind the arrival counts as no time passed.
      {86400, -500, "1 d"},
  };
  for (const auto& c : cases) {
    // The clock goes back to the start before each push, so each row has the same arrival time;
    // the same id lets each push replace the mail of the previous row.
    now = kNow;
    Sync({Mail("m", {}, false, false, c.leftTime)});
    now = kNow + c.elapsed;
    EXPECT_EQ(mgr.GetMailById("m")->GetLeftTimeString(), c.text) << c.leftTime << " after " << c.elapsed;
  }
}

TEST(MailMsgInfoTest, TheRedPointStaysUntilTheAttachmentsAreTaken) {
  // With an attachment the taken flag alone decides, so an unread but taken mail shows no mark;
  // without one, the read flag decides. An attachment of kind nothing counts as none.
  const struct {
    std::vector<pb::MailThingInfo> things;
    bool read, taken, haveThing, red;
  } cases[] = {
      {{}, false, false, false, true},
      {{}, true, false, false, false},
      {{Thing(pb::eMTT_Nothing, 7)}, true, false, false, false},
      {{Thing(pb::eMTT_Gold, 10)}, true, false, true, true},
      {{Thing(pb::eMTT_Gold, 10)}, false, true, true, false},
      {{Thing(pb::eMTT_Gold, 10)}, true, true, true, false},
      // A kind past the last known counts as an attachment but shows nothing.
      {{Thing(21, 1)}, true, false, true, true},
  };
  for (const auto& c : cases) {
    const MailMsgInfo mail(Mail("m", c.things, c.read, c.taken), kNow);
    EXPECT_EQ(mail.IsHaveThing(), c.haveThing) << c.read << c.taken;
    EXPECT_EQ(mail.IsRedPoint(), c.red) << c.read << c.taken;
  }
}

TEST(MailMsgInfoTest, EachAttachmentKindMakesItsRewardEntry) {
  using R = eRewardItemType;
  // Surplus parameters are filled with values such as 9, 7 or 5 to prove that they are ignored:
  // gold takes its amount from the first parameter only, and a bike keeps its id but has number 0.
  const struct {
    pb::MailThingInfo thing;
    R type;
    std::uint32_t id, number, p1, p2, p3, p4;
  } cases[] = {
      {Thing(pb::eMTT_Gold, 100, 9, 9, 9), R::eRTT_Gold, 0, 100, 0, 0, 0, 0},
      {Thing(pb::eMTT_Diamond, 10), R::eRTT_Diamond, 0, 10, 0, 0, 0, 0},
      {Thing(pb::eMTT_Power, 5), R::eRTT_Power, 0, 5, 0, 0, 0, 0},
      {Thing(pb::eMTT_Rune, 40001, 2, 3, 4), R::eRTT_Rune, 0, 0, 40001, 2, 3, 4},
      {Thing(pb::eMTT_Pet, 4, 1, 7, 7), R::eRTT_Pet, 4, 1, 1, 0, 0, 0},
      {Thing(pb::eMTT_Item, 600001, 3), R::eRTT_Item, 600001, 3, 0, 0, 0, 0},
      {Thing(pb::eMTT_PetItemId, 12, 5), R::eRTT_PetItem, 12, 0, 0, 0, 0, 0},
      {Thing(pb::eMTT_Bike, 3001, 5), R::eRTT_Bike, 3001, 0, 0, 0, 0, 0},
      {Thing(pb::eMTT_GiftBag, 77, 5), R::eRTT_GiftBag, 77, 0, 0, 0, 0, 0},
      {Thing(pb::eMTT_LotteryEggPoint, 8), R::eRTT_LotteryEggPoint, 0, 8, 0, 0, 0, 0},
      {Thing(pb::eMTT_Fatigue, 8), R::eRTT_Fatigue, 0, 8, 0, 0, 0, 0},
      {Thing(pb::eMTT_ArenaPoint, 8), R::eRTT_ArenaPoint, 0, 8, 0, 0, 0, 0},
      {Thing(pb::eMTT_PvpLeaguePoint, 8), R::eRTT_PvpLeaguePoint, 0, 8, 0, 0, 0, 0},
      {Thing(pb::eMTT_CrossPvpLeaguePoint, 8), R::eRTT_CrossPvpPoint, 0, 8, 0, 0, 0, 0},
      {Thing(pb::eMTT_FestivalPointRMB, 8), R::eRTT_FestivalPointRMB, 0, 8, 0, 0, 0, 0},
      {Thing(pb::eMTT_ConsortiaPoint, 8), R::eRTT_ConsortiaPoint, 0, 8, 0, 0, 0, 0},
      {Thing(pb::eMTT_ConsortiaQuestStar, 8), R::eRTT_ConsortiaQuestStar, 0, 8, 0, 0, 0, 0},
      {Thing(pb::eMTT_LendaryPoint, 8), R::eRTT_LendaryPoint, 0, 8, 0, 0, 0, 0},
      {Thing(pb::eMTT_ConsortiaSciTechPoint, 8), R::eRTT_ConsortiaSciTechPoint, 0, 8, 0, 0, 0, 0},
      {Thing(pb::eMTT_FestivalPointFree, 8), R::eRTT_FestivalPointFree, 0, 8, 0, 0, 0, 0},
  };
  for (const auto& c : cases) {
    const MailMsgInfo mail(Mail("m", {c.thing}), kNow);
    const std::vector<RewardItem> list = mail.GetRewardItemList();
    // Must be an ASSERT, because the next line indexes the list and would read past the end if it
    // were empty.
    ASSERT_EQ(list.size(), 1u) << c.thing.mailtype();
    const RewardItem& r = list[0];
    EXPECT_EQ(r.rwdType, c.type) << c.thing.mailtype();
    EXPECT_EQ(r.id, c.id) << c.thing.mailtype();
    EXPECT_EQ(r.number, c.number) << c.thing.mailtype();
    EXPECT_EQ(std::vector<std::uint32_t>({r.param1, r.param2, r.param3, r.param4}), std::vector<std::uint32_t>({c.p1, c.p2, c.p3, c.p4}))
        << c.thing.mailtype();
  }
  // Kinds 0 and 21 on make nothing; the list keeps the attachments' order and ignores the flag.
  const MailMsgInfo mixed(Mail("m", {Thing(0, 5), Thing(pb::eMTT_Diamond, 2), Thing(21, 5), Thing(40, 5), Thing(pb::eMTT_Gold, 1)}, true, true),
                          kNow);
  const std::vector<RewardItem> list = mixed.GetRewardItemList();
  ASSERT_EQ(list.size(), 2u);
  EXPECT_EQ(list[0].rwdType, R::eRTT_Diamond);
  EXPECT_EQ(list[1].rwdType, R::eRTT_Gold);
}

}  // namespace mail_mgr_testing
