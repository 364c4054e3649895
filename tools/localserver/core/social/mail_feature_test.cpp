/*
 * Runs the mail feature through a local server and scripted clients. Enter brings a role into the
 * world and keeps the mail list pushed on entry; the Role helpers then send requests and return
 * the ids the server answers with. Most effects are checked twice, in what the client receives and
 * in the database through Query. The tests cover a take that is repeated, the limits between
 * owners, refused mails, a grant that must roll back, and expiry.
 */
#include "tools/localserver/core/social/mail_feature.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "net/protocol_tools.h"
#include "proto/currency.pb.h"
#include "proto/item.pb.h"
#include "proto/mail.pb.h"
#include "tools/localserver/testing/server_harness.h"

namespace mail_feature_testing {

constexpr std::uint32_t kGold = 1;
constexpr std::uint32_t kDiamond = 2;

// Works for the read, take and delete requests alike, since each carries its ids in a repeated
// mailid field.
template <class T>
T WithIds(const std::vector<std::string>& ids) {
  T r;
  for (const auto& id : ids) r.add_mailid(id);
  return r;
}

std::vector<std::string> Ids(const google::protobuf::RepeatedPtrField<std::string>& ids) { return {ids.begin(), ids.end()}; }

std::int64_t Query(LocalServerHarness& harness, const std::string& sql) {
  ServerDb& db = harness.Server().Db();
  auto lock = db.Lock();
  ServerDb::Stmt s(db, sql.c_str());
  // A query without a row gives -1, which keeps a missing row apart from a count or flag of 0.
  return s.Step() ? s.Int(0) : -1;
}

// A role in the world with the mails its entry pushed.
struct Role {
  std::unique_ptr<ScriptClient> client;
  std::uint64_t id = 0;
  pb::MailSync mails;
  ScriptClient* operator->() { return client.get(); }

  void Gm(const std::string& line) {
    client->SendGm(line);
    client->Pump();
  }
  std::int64_t Gold(LocalServerHarness& h) const {
    // Read from the database, not from what the client was told. The COALESCE makes a role without
    // a gold row count as 0.
    return Query(h, "SELECT COALESCE(SUM(amount), 0) FROM currencies WHERE type = 1 AND role = " + std::to_string(id));
  }
  // An empty result normally means that the server answered with no ids. A missing answer gives an
  // empty list too, but has then already failed the expectation.
  template <class Res, class Req>
  std::vector<std::string> Ask(MsgTypes reqType, MsgTypes resType, const std::vector<std::string>& ids) {
    client->Send(reqType, WithIds<Req>(ids));
    const auto res = client->WaitFor<Res>(resType);
    EXPECT_TRUE(res.has_value());
    return res ? Ids(res->mailid()) : std::vector<std::string>{};
  }
  std::vector<std::string> Take(const std::vector<std::string>& ids) {
    return Ask<pb::MailGetThingsRes, pb::MailGetThingsReq>(MSG_MAIL_GET_THINGS_REQ, MSG_MAIL_GET_THINGS_RES, ids);
  }
  std::vector<std::string> Read(const std::vector<std::string>& ids) {
    return Ask<pb::MailReadRes, pb::MailReadReq>(MSG_MAIL_READ_REQ, MSG_MAIL_READ_RES, ids);
  }
  std::vector<std::string> Delete(const std::vector<std::string>& ids) {
    return Ask<pb::MailDeleteRes, pb::MailDeleteReq>(MSG_MAIL_DELETE_REQ, MSG_MAIL_DELETE_RES, ids);
  }
  // The mail pushed on its own after a filing.
  std::optional<pb::MailInfo> Pushed() {
    const auto sync = client->WaitFor<pb::MailSync>(MSG_MAIL_SYNC);
    // Expects exactly one mail in the sync, so a full list of several mails does not pass for a
    // single push.
    if (!sync || sync->mailinfos_size() != 1) return std::nullopt;
    return sync->mailinfos(0);
  }
};

Role Enter(LocalServerHarness& harness, const std::string& name) {
  Role r;
  r.client = harness.NewClient();
  // The device name comes from the role name, so entering twice with the same name returns to the
  // same role.
  const auto self = r.client->Play("device-" + name, name);
  EXPECT_TRUE(self) << name;
  if (!self) return r;
  r.id = self->dbid();
  // Taking the entry's sync off here matters for the tests that follow: otherwise Pushed would
  // find this one instead of the sync for a newly filed mail.
  const auto mails = r.client->WaitFor<pb::MailSync>(MSG_MAIL_SYNC);
  EXPECT_TRUE(mails) << name;
  if (mails) r.mails = *mails;
  return r;
}

TEST(MailFeatureTest, TheWelcomeMailIsGrantedOnceHoweverOftenTheTakeComes) {
  // Switches off the gold given on entry, so the gold seen in this test comes from the mail.
  LocalServerHarness harness([](LocalServerOptions& o) { o.entryGiftGold = 0; });
  Role anna = Enter(harness, "Anna");
  ASSERT_EQ(anna.mails.mailinfos_size(), 1);
  const pb::MailInfo& welcome = anna.mails.mailinfos(0);
  EXPECT_EQ(welcome.title(), ServerMail::kWelcomeTitle);
  EXPECT_FALSE(welcome.isreaded() || welcome.isgetthing());
  EXPECT_EQ(welcome.lefttime(), static_cast<std::uint32_t>(pb::MAIL_EXPIRED_SECONDS));
  ASSERT_EQ(welcome.thinginfos_size(), 3);
  EXPECT_EQ(welcome.thinginfos(2).mailtype(), static_cast<std::uint32_t>(pb::eMTT_Item));
  EXPECT_EQ(welcome.thinginfos(2).param1(), 600001u);
  const std::string id = welcome.mailid();
  const std::int64_t before = anna.Gold(harness);

  // Two takes in one write: the first grants, the second finds the flag set.
  std::vector<std::uint8_t> both = ProtocolTools::MakeFrame(MSG_MAIL_GET_THINGS_REQ, ProtocolTools::Encode(WithIds<pb::MailGetThingsReq>({id, id})));
  // The first frame lists the same id twice and this second one lists it again, so both kinds of
  // repeat are covered: within one request and across two.
  const std::vector<std::uint8_t> second = ProtocolTools::MakeFrame(MSG_MAIL_GET_THINGS_REQ, ProtocolTools::Encode(WithIds<pb::MailGetThingsReq>({id})));
  both.insert(both.end(), second.begin(), second.end());
  anna->SendBytes(both);
  const auto first = anna->WaitFor<pb::MailGetThingsRes>(MSG_MAIL_GET_THINGS_RES);
  const auto again = anna->WaitFor<pb::MailGetThingsRes>(MSG_MAIL_GET_THINGS_RES);
  ASSERT_TRUE(first && again);
  // The id was listed twice but is answered once, because the server drops duplicates before it
  // handles the mails.
  EXPECT_EQ(Ids(first->mailid()), std::vector<std::string>{id});
  EXPECT_TRUE(again->mailid().empty());
  EXPECT_EQ(anna.Gold(harness), before + 100);
  EXPECT_EQ(Query(harness, "SELECT amount FROM currencies WHERE type = 2 AND role = " + std::to_string(anna.id)), 10);
  const auto currencies = anna->WaitFor<pb::MsgCurrencyNumberSync>(MSG_CURRENCY_NUMBER_SYNC);
  ASSERT_TRUE(currencies);
  const auto items = anna->WaitFor<pb::MsgItemSync>(MSG_ITEM_SYNC);
  ASSERT_TRUE(items);

  // After a reconnection the mail comes back taken, and a replayed take grants nothing.
  anna->Close();
  Role back = Enter(harness, "Anna");
  ASSERT_EQ(back.mails.mailinfos_size(), 1);
  EXPECT_TRUE(back.mails.mailinfos(0).isgetthing());
  EXPECT_TRUE(back.Take({id}).empty());
  EXPECT_EQ(back.Gold(harness), before + 100);
  // Two log rows, one for the gold and one for the diamonds; the item is no currency. A second
  // grant would have added more.
  EXPECT_EQ(Query(harness, "SELECT COUNT(*) FROM currency_log WHERE reason = 'mail' AND role = " + std::to_string(back.id)), 2);
}

TEST(MailFeatureTest, AMailFiledToAnotherRoleReachesOnlyItAndOnlyItsOwnerMayReadTakeOrDelete) {
  LocalServerHarness harness([](LocalServerOptions& o) {
    o.entryGiftGold = 0;
    o.welcomeMail = false;
  });
  Role anna = Enter(harness, "Anna");
  Role ben = Enter(harness, "Ben");
  EXPECT_EQ(anna.mails.mailinfos_size(), 0);
  const std::int64_t annaGold = anna.Gold(harness);
  const std::int64_t benGold = ben.Gold(harness);

  // Attachments of 40 gold and 3 diamonds. The id part is 0 because these kinds use the count
  // alone.
  anna.Gm("mail send " + std::to_string(ben.id) + " Hello Thanks 1:0:40 2:0:3");
  const auto mail = ben.Pushed();
  ASSERT_TRUE(mail);
  EXPECT_EQ(mail->title(), "Hello");
  EXPECT_EQ(mail->content(), "Thanks");
  ASSERT_EQ(mail->thinginfos_size(), 2);
  anna->Pump();
  // The sender gets no push for a mail filed to someone else.
  EXPECT_EQ(anna->Unread(MSG_MAIL_SYNC), 0u);

  // Anna names Ben's mail: nothing is read, taken or deleted.
  EXPECT_TRUE(anna.Read({mail->mailid()}).empty());
  EXPECT_TRUE(anna.Take({mail->mailid()}).empty());
  EXPECT_TRUE(anna.Delete({mail->mailid()}).empty());
  EXPECT_EQ(anna.Gold(harness), annaGold);
  // Ben may not delete it while its attachments wait; unknown and malformed ids are dropped.
  EXPECT_TRUE(ben.Delete({mail->mailid(), "999", "x"}).empty());
  // Reading comes before taking here and does not stand in its way: the two flags are independent.
  EXPECT_EQ(ben.Read({mail->mailid(), "999"}), std::vector<std::string>{mail->mailid()});
  EXPECT_EQ(ben.Take({"999", mail->mailid()}), std::vector<std::string>{mail->mailid()});
  EXPECT_EQ(ben.Gold(harness), benGold + 40);
  EXPECT_EQ(anna.Gold(harness), annaGold);
  EXPECT_EQ(ben.Delete({mail->mailid()}), std::vector<std::string>{mail->mailid()});
  // Both tables are checked, since the attachment rows have to be deleted by a statement of their
  // own.
  EXPECT_EQ(Query(harness, "SELECT COUNT(*) FROM mails"), 0);
  EXPECT_EQ(Query(harness, "SELECT COUNT(*) FROM mail_things"), 0);

  // The self form files to the sender; refused titles file nothing.
  ben.Gm("mail send self Note Body");
  const auto note = ben.Pushed();
  ASSERT_TRUE(note);
  EXPECT_TRUE(note->thinginfos().empty());
  // One byte over the title limit of 64.
  ben.Gm("mail send self " + std::string(65, 'x') + " Body");
  ben.Gm("mail send self Note Body 0:0:1");
  ben.Gm("mail send self Note Body 21:0:1");
  ben.Gm("mail send self Note Body 11:0:5");  // fatigue: no store takes it, so it could never go
  ben->Pump();
  EXPECT_EQ(ben->Unread(MSG_MAIL_SYNC), 0u);
  // The one mail left is the note, so none of the refused commands wrote a row.
  EXPECT_EQ(Query(harness, "SELECT COUNT(*) FROM mails"), 1);
  ASSERT_NE(ServerMail::Of(harness.Server().Context()), nullptr);
  // Goes to the service directly with two bytes that cannot occur in UTF-8, and expects no id
  // back.
  EXPECT_FALSE(ServerMail::Of(harness.Server().Context())->FileMail(ben.id, "T", std::string("\xff\xfe"), {}));
  // Reading a mail without attachments leaves it three days at most.
  EXPECT_EQ(ben.Read({note->mailid()}), std::vector<std::string>{note->mailid()});
  // The note is the only mail in the table, so the query needs no condition. The result is the
  // read allowance plus the seconds that passed between filing and reading, and the upper bound
  // leaves one second for that.
  const std::int64_t left = Query(harness, "SELECT expires - sent FROM mails");
  EXPECT_LE(left, pb::MAIL_READ_NO_THING_LEFT_SECONDS + 1);
  EXPECT_GE(left, pb::MAIL_READ_NO_THING_LEFT_SECONDS - 5);

  // Power goes through the stamina the friend gifts use.
  ben.Gm("power 10");
  ben.Gm("mail send self Power Enclosed 3:0:5");
  const auto power = ben.Pushed();
  ASSERT_TRUE(power);
  EXPECT_EQ(ben.Take({power->mailid()}), std::vector<std::string>{power->mailid()});
}

TEST(MailFeatureTest, AMailWithAPetAndNoRoomRollsBackWhole) {
  LocalServerHarness harness([](LocalServerOptions& o) {
    o.entryGiftGold = 0;
    o.welcomeMail = false;
  });
  Role anna = Enter(harness, "Anna");
  // 6 team and 30 bag places.
  for (int i = 0; i < 36; ++i) anna.Gm("addpet 1 1");
  anna->Forget();
  const std::int64_t gold = anna.Gold(harness);
  // Pairs 70 gold, which could be granted, with a pet, which cannot. A grant that stopped halfway
  // would show up as extra gold.
  anna.Gm("mail send self Gift Pet 1:0:70 5:1:1");
  const auto mail = anna.Pushed();
  ASSERT_TRUE(mail);
  EXPECT_TRUE(anna.Take({mail->mailid()}).empty());
  EXPECT_EQ(anna.Gold(harness), gold);
  // The flag was set before the grant was refused, so a 0 here shows that the rollback undid it.
  EXPECT_EQ(Query(harness, "SELECT taken FROM mails WHERE id = " + mail->mailid()), 0);
  anna->Pump();
  EXPECT_EQ(anna->Unread(MSG_CURRENCY_NUMBER_SYNC), 0u) << "no push of a rolled-back grant";
  // Still untaken, so it is not deleted either.
  EXPECT_TRUE(anna.Delete({mail->mailid()}).empty());
}

TEST(MailFeatureTest, ExpiredMailsGoOnTheNextEntry) {
  LocalServerHarness harness([](LocalServerOptions& o) { o.entryGiftGold = 0; });
  Role anna = Enter(harness, "Anna");
  ASSERT_EQ(anna.mails.mailinfos_size(), 1);
  anna->Close();
  // Moves the clock by exactly the lifetime of a mail. That is enough, because an expiry equal to
  // the current time already counts as expired.
  harness.Server().Clock().Shift(pb::MAIL_EXPIRED_SECONDS);
  Role back = Enter(harness, "Anna");
  // The list stays empty because the record of welcomed roles outlives the mail itself.
  EXPECT_EQ(back.mails.mailinfos_size(), 0) << "the welcome mail ran out and is not filed again";
  EXPECT_EQ(Query(harness, "SELECT COUNT(*) FROM mail_things"), 0);
}

}  // namespace mail_feature_testing
