/*
 * Drives the mailbox screen from both ends: server messages go in through Receive, buttons are
 * pressed by their path, and the tests read back the requests sent, the hints and the state of the
 * widgets. The fixture loads and initialises the screen but leaves it hidden, so a test can choose
 * which mails are held before it calls Open. Frames has to run between a message and a check of
 * what it redraws. Requests are read by draining the sent queue, so tests call TakeSent first to
 * discard whatever an earlier step sent.
 */
#include "social/mail/ui/mail_ui.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "core/util/engine_extends.h"
#include "engine/ui/ui_button.h"
#include "engine/ui/ui_widget.h"
#include "login/net_screen_fixture.h"
#include "mainui/reward/reward_fly_ui.h"
#include "mainui/reward/reward_ui.h"
#include "net/manager/server_time_mgr.h"
#include "social/mail/manager/mail_mgr.h"

namespace mail_ui_testing {

// The fixed current time in unix seconds. Send times are written as offsets back from it, so a
// smaller offset means a newer mail.
constexpr std::uint32_t kNow = 1'800'000'000;

// Builds a system mail. An attachment entry exists only when gold is true, so taken has a meaning
// only together with gold; a mail without gold has nothing to take whatever its flag says.
pb::MailInfo Mail(const std::string& id, std::uint32_t sendTime, bool gold, bool read = false, bool taken = false) {
  pb::MailInfo m;
  m.set_mailid(id);
  m.set_mailtype(pb::eMT_System);
  m.set_title("Title " + id);
  m.set_content("Body " + id);
  m.set_sendtime(sendTime);
  // Two days in seconds, 172800, which the detail panel shows as "2 d" through the NumberDay text.
  m.set_lefttime(86400 * 2);
  m.set_isreaded(read);
  m.set_isgetthing(taken);
  if (gold) {
    pb::MailThingInfo* t = m.add_thinginfos();
    t->set_mailtype(pb::eMTT_Gold);
    t->set_param1(50);
    t->set_param2(0);
    t->set_param3(0);
    t->set_param4(0);
  }
  m.set_param1("");
  m.set_param2("");
  m.set_param3("");
  return m;
}

// Fits any message with a repeated mailid field. The caller must name T, as it cannot be deduced
// from the ids.
template <class T>
T WithIds(const std::vector<std::string>& ids) {
  T r;
  for (const auto& id : ids) r.add_mailid(id);
  return r;
}

class MailUITest : public NetScreenFixture {
 protected:
  // A failed assertion in here skips the test body but not TearDown, which is why TearDown checks
  // ui for null before using it.
  void SetUp() override {
    UIMgr::Instance().RegisterUIType<MailUI>();
    UIMgr::Instance().RegisterUIType<RewardFlyUI>();
    UIMgr::Instance().RegisterUIType<RewardUI>();
    NetScreenFixture::SetUp();
    Messages(
        "NumberDay\t{0} d\nMailUI_TypeName\t[System] {0}\nMailUI_System\tSystem\nMailUI_NoMailThingDeleteCheck\tnothing to delete\n"
        "MailUI_NoMailThingCanGet\tnothing to take\nMailUI_Delete\tdeleted {0}\n");
    // The LL suffix makes the product 64 bits wide: 1.8 billion seconds times 1000 does not fit in
    // 32 bits.
    ServerTimeMgr::Instance().SetClockSource([] { return LocalClockReading{.unixMillis = kNow * 1000LL, .utcOffsetSeconds = 0}; });
    MailMgr::Instance().Init();
    ui = MailUI::Instance();
    ASSERT_NE(ui, nullptr);
    // Loads and sets up without showing. The row grid must exist from here on, because the tests
    // dereference it without a check.
    ui->CheckLoadResource();
    ui->Init();
    ASSERT_NE(ui->GetMailItemGrid(), nullptr);
  }
  // Hides the screen and lets frames pass while the mail manager is still initialised, then
  // releases the manager. The fixed clock is removed as well, so that later tests do not inherit
  // it.
  void TearDown() override {
    if (ui != nullptr && ui->IsVisible()) ui->SetVisible(false, false);
    Frames();
    MailMgr::Instance().Release();
    ServerTimeMgr::Instance().SetClockSource(nullptr);
    NetScreenFixture::TearDown();
  }
  // By default five steps of 0.1, which gives work put off to a later frame the time to run.
  void Frames(int n = 5) {
    for (int i = 0; i < n; ++i) clock.Step(0.1f);
  }
  static void Sync(const std::vector<pb::MailInfo>& mails) {
    pb::MailSync sync;
    for (const auto& m : mails) *sync.add_mailinfos() = m;
    Receive(MSG_MAIL_SYNC, sync);
  }
  void Open() {
    ui->SetVisible(true, false);
    Frames();
  }
  engine::UIButton* Button(const char* path) const {
    return EngineExtends::GetChildControl<engine::UIButton>(ui->GetParentGO(), path);
  }
  engine::GameObject* Object(const char* path) const { return EngineExtends::FindChildWithPath(ui->GetParentGO(), path, false); }
  std::string Text(const char* path) const { return EngineExtends::GetChildControl<engine::UILabel>(ui->GetParentGO(), path)->text(); }
  // The ids of every sent record of the type.
  template <class T>
  std::vector<std::vector<std::string>> Sent(std::uint32_t type) {
    std::vector<std::vector<std::string>> out;
    // TakeSent empties the queue, so records of other types are dropped here too. To check two
    // types after one action, take the frames once and sort them by hand.
    for (const SentFrame& f : TakeSent()) {
      if (f.type != type) continue;
      const T r = Parse<T>(f);
      out.emplace_back(r.mailid().begin(), r.mailid().end());
    }
    return out;
  }

  MailUI* ui = nullptr;
};

using IdLists = std::vector<std::vector<std::string>>;

TEST_F(MailUITest, OpeningSelectsAndReadsTheNewestMailAndListsTheRowsNewestFirst) {
  // By send time the order is b, c, a. Both a and b are unread, so a single read request for b
  // shows that opening reads just the selected mail.
  Sync({Mail("a", kNow - 300, true), Mail("b", kNow - 100, false), Mail("c", kNow - 200, true, true)});
  TakeSent();
  Open();
  EXPECT_EQ(Sent<pb::MailReadReq>(MSG_MAIL_READ_REQ), (IdLists{{"b"}})) << "one read request, for the newest";
  ASSERT_NE(ui->GetSelectedMail(), nullptr);
  EXPECT_EQ(ui->GetSelectedMail()->mailInfo.mailid(), "b");
  // Rows are named so that the name order is newest first.
  EXPECT_EQ(ui->GetMailItemGrid()->GetValue("b")->GetGameObject()->name(), std::to_string(99999999999LL - (kNow - 100)));
  // b is named 98200000099 and a 98200000299. Both names have eleven digits, so comparing them as
  // text gives the same order as comparing the numbers, with the later mail first.
  EXPECT_LT(ui->GetMailItemGrid()->GetValue("b")->GetGameObject()->name(), ui->GetMailItemGrid()->GetValue("a")->GetGameObject()->name());
  EXPECT_EQ(Text("RightContainer/TopContainer/ScrollView/Grid/ContentLabel"), "Body b");
  EXPECT_EQ(Text("RightContainer/TopContainer/ComeFromTitleLabel/ComeFromLabel"), "System");
  EXPECT_EQ(Text("RightContainer/DownContainer/ValidateTimeLabel"), "2 d");
  // A mail without attachments offers delete only.
  EXPECT_FALSE(Object("RightContainer/DownContainer/RewardButton")->activeSelf());
  EXPECT_TRUE(Object("RightContainer/DownContainer/DeleteButton")->activeSelf());

  // The read reply redraws: the unread mark goes, the selection stays, nothing more is sent.
  Receive(MSG_MAIL_READ_RES, WithIds<pb::MailReadRes>({"b"}));
  Frames();
  EXPECT_EQ(ui->GetSelectedMail()->mailInfo.mailid(), "b");
  EXPECT_FALSE(EngineExtends::FindChildWithPath(ui->GetMailItemGrid()->GetValue("b")->GetGameObject(), "NewMarkSprite", false)->activeSelf());
  EXPECT_TRUE(Sent<pb::MailReadReq>(MSG_MAIL_READ_REQ).empty());

  // Selecting a mail with untaken attachments: take only, its one reward cell.
  EngineExtends::GetChildControl<engine::UIButton>(ui->GetMailItemGrid()->GetValue("a")->GetGameObject(), "MailButton")->onClick.Invoke();
  Frames();
  EXPECT_EQ(ui->GetSelectedMail()->mailInfo.mailid(), "a");
  EXPECT_EQ(Sent<pb::MailReadReq>(MSG_MAIL_READ_REQ), (IdLists{{"a"}}));
  EXPECT_TRUE(Object("RightContainer/DownContainer/RewardButton")->activeSelf());
  EXPECT_FALSE(Object("RightContainer/DownContainer/DeleteButton")->activeSelf());
  EXPECT_EQ(ui->GetMailInfoContainer()->GetRewardGrid()->GetCount(), 1);
  Button("RightContainer/DownContainer/RewardButton")->onClick.Invoke();
  EXPECT_EQ(Sent<pb::MailGetThingsReq>(MSG_MAIL_GET_THINGS_REQ), (IdLists{{"a"}}));

  // Deleting the selected mail forgets it; the update selects the newest left.
  Receive(MSG_MAIL_DELETE_RES, WithIds<pb::MailDeleteRes>({"a"}));
  Frames();
  // b and c are left, sent 100 and 200 seconds before now, so b is the newer one.
  EXPECT_EQ(ui->GetSelectedMail()->mailInfo.mailid(), "b");
  EXPECT_EQ(ui->GetMailItemGrid()->GetCount(), 2);
  EXPECT_EQ(ui->GetMailItemGrid()->GetValue("a"), nullptr);
  EXPECT_EQ(hints, std::vector<std::string>{"deleted Title a"});
}

TEST_F(MailUITest, TakeAllSendsEveryUntakenMailAndTheRewardsShowByIdCount) {
  // Gold is still untaken in a, c and d. The gold of b is already taken and e has no attachment,
  // so neither may appear in the request.
  Sync({Mail("a", kNow - 300, true), Mail("b", kNow - 200, true, true, true), Mail("c", kNow - 100, true), Mail("d", kNow - 50, true),
        Mail("e", kNow - 10, false)});
  Open();
  // Discards the read request that opening sends for e, the newest mail and an unread one.
  TakeSent();
  engine::UIButton* all = Button("LeftContainer/DownContainer/GetAllGiftButton");
  all->onClick.Invoke();
  const IdLists sent = Sent<pb::MailGetThingsReq>(MSG_MAIL_GET_THINGS_REQ);
  ASSERT_EQ(sent.size(), 1u);
  // Compared as sets, because the order of the ids in the request is not part of what is checked.
  EXPECT_EQ(std::set<std::string>(sent[0].begin(), sent[0].end()), (std::set<std::string>{"a", "c", "d"}));
  EXPECT_FALSE(all->isEnabled()) << "waits for the reply";

  Receive(MSG_MAIL_GET_THINGS_RES, WithIds<pb::MailGetThingsRes>({"a", "c", "d"}));
  Frames();
  EXPECT_TRUE(all->isEnabled());
  ASSERT_NE(RewardUI::Instance()->GetGrid(), nullptr);
  EXPECT_EQ(RewardUI::Instance()->GetGrid()->GetCount(), 3) << "three ids: the reward window";
  EXPECT_FALSE(RewardFlyUI::Instance()->IsVisible());

  // Nothing left to take: the hint, no request, and the button is usable at once.
  hints.clear();
  // The reply marked a, c and d as taken, so a second press finds no candidate among the five
  // mails.
  all->onClick.Invoke();
  EXPECT_TRUE(Sent<pb::MailGetThingsReq>(MSG_MAIL_GET_THINGS_REQ).empty());
  EXPECT_EQ(hints, std::vector<std::string>{"nothing to take"});
  EXPECT_TRUE(all->isEnabled());

  // One id (and an unknown one adds nothing): the fly-out.
  Sync({Mail("f", kNow - 5, true)});
  Receive(MSG_MAIL_GET_THINGS_RES, WithIds<pb::MailGetThingsRes>({"f"}));
  Frames();
  EXPECT_TRUE(RewardFlyUI::Instance()->IsVisible());
}

TEST_F(MailUITest, DeleteAllSkipsUnreadMailsAndUntakenAttachments) {
  // The newest mail is already read and gets the selection on opening. That keeps the mail named
  // unread, the oldest, from being read by the opening itself.
  Sync({Mail("unread", kNow - 500, false), Mail("untaken", kNow - 400, true, true), Mail("read", kNow - 300, false, true),
        Mail("taken", kNow - 200, true, true, true), Mail("newest", kNow - 100, true, true)});
  Open();
  TakeSent();
  engine::UIButton* all = Button("LeftContainer/DownContainer/DeleteAllButton");
  all->onClick.Invoke();
  const IdLists sent = Sent<pb::MailDeleteReq>(MSG_MAIL_DELETE_REQ);
  ASSERT_EQ(sent.size(), 1u);
  // The mail named read never had an attachment and the gold of taken is collected, so these two
  // have nothing left to lose.
  EXPECT_EQ(std::set<std::string>(sent[0].begin(), sent[0].end()), (std::set<std::string>{"read", "taken"}));
  EXPECT_FALSE(all->isEnabled());
  Receive(MSG_MAIL_DELETE_RES, WithIds<pb::MailDeleteRes>({"read", "taken"}));
  Frames();
  EXPECT_TRUE(all->isEnabled());
  EXPECT_EQ(hints, (std::vector<std::string>{"deleted Title read", "deleted Title taken"}));

  // Only mails that still ask for attention: the hint and no request.
  Receive(MSG_MAIL_DELETE_RES, WithIds<pb::MailDeleteRes>({"newest"}));
  Frames();
  hints.clear();
  all->onClick.Invoke();
  EXPECT_TRUE(Sent<pb::MailDeleteReq>(MSG_MAIL_DELETE_REQ).empty());
  EXPECT_EQ(hints, std::vector<std::string>{"nothing to delete"});
  EXPECT_TRUE(all->isEnabled()) << "released at once: no reply will come";
}

TEST_F(MailUITest, DeleteHintsShowWhileTheScreenIsClosedAndAnEmptyBoxShowsNothing) {
  Open();
  EXPECT_EQ(ui->GetMailItemGrid()->GetCount(), 0);
  EXPECT_EQ(ui->GetSelectedMail(), nullptr);
  // With no mail selected the panel still shows the delete button, so a press without a selection
  // is possible and must send nothing.
  EXPECT_TRUE(Object("RightContainer/DownContainer/DeleteButton")->activeSelf());
  TakeSent();
  Button("RightContainer/DownContainer/DeleteButton")->onClick.Invoke();
  // Looks at frames of every type, not only delete requests.
  EXPECT_TRUE(TakeSent().empty());
  ui->SetVisible(false, false);
  Frames();
  Sync({Mail("a", kNow - 10, false, true)});
  // No held mail has the id zz, so it must produce no hint, while a still gets its own although
  // the screen is closed.
  Receive(MSG_MAIL_DELETE_RES, WithIds<pb::MailDeleteRes>({"a", "zz"}));
  Frames();
  EXPECT_EQ(hints, std::vector<std::string>{"deleted Title a"});
  EXPECT_TRUE(MailMgr::Instance().GetAllMail().Empty());
  // A taken reply while closed shows no rewards here.
  Sync({Mail("b", kNow - 5, true)});
  Receive(MSG_MAIL_GET_THINGS_RES, WithIds<pb::MailGetThingsRes>({"b"}));
  Frames();
  EXPECT_FALSE(RewardFlyUI::Instance()->IsVisible());
}

}  // namespace mail_ui_testing
