/*
 * Runs the redeem feature inside a local server, with scripted clients that send codes over the
 * game connection or post the backend's form. The fixture writes a redeem.json of good and bad
 * entries to a folder of its own and fixes the clock, so expiry does not depend on the day of the
 * run. The last test calls the parser directly, without a server.
 */
#include "tools/localserver/core/redeem/redeem_feature.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "proto/currency.pb.h"
#include "proto/msg_types.h"
#include "proto/redeem.pb.h"
#include "tools/localserver/testing/server_harness.h"

namespace {

namespace rfs = std::filesystem;

// 2027-01-01 12:00 UTC.
constexpr std::uint32_t kRedeemNow = 1798804800;
// Exactly kMaxCodeBytes long, the longest code that can match; one more byte makes it overlong.
const std::string kRedeemLongCode(64, 'L');

// One server per test, with its own data folder, so a code used in one test is unused in the next.
class RedeemFeatureTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id keeps parallel runs apart, the counter the tests within one process.
    static int made = 0;
    folder = rfs::temp_directory_path() / ("redeem-feature-" + std::to_string(::getpid()) + "-" + std::to_string(++made));
    rfs::create_directories(folder);
    // At the fixed noon GIFT is on its last day, good for twelve more hours, while OLD ran out
    // twelve hours ago. BROKEN has no readable date, and the second GIFT repeats a code: the tests
    // expect 100 gold, so the first entry must win. The stream is a temporary, closed at the end
    // of this statement, so the file is complete before the server reads it.
    std::ofstream(folder / "redeem.json") << R"({"codes": [
      {"code": "GIFT", "expires": "2027-01-01", "gifts": {"gold": 100, "power": 5, "items": [{"id": 4001, "number": 2}]}},
      {"code": "OLD", "expires": "2026-12-31", "gifts": {"gold": 1}},
      {"code": ")" + kRedeemLongCode + R"(", "expires": "2099-01-01", "gifts": {"gold": 7}},
      {"code": "QU'OTE\"", "expires": "2099-01-01", "gifts": {"gold": 3}},
      {"code": "BROKEN", "expires": "someday"},
      {"code": "GIFT", "expires": "2099-01-01", "gifts": {"gold": 9999}}
    ]})";
    harness = std::make_unique<LocalServerHarness>([this](LocalServerOptions& o) {
      o.serverDataFolder = folder;
      o.clockSource = [] { return kRedeemNow; };
    });
  }
  void TearDown() override {
    // The server goes first, then the folder it was given.
    harness.reset();
    rfs::remove_all(folder);
  }
  // Sends the code and waits for the verdict; none means that no answer came. Pushes that arrived
  // before it can still be taken by the test.
  static std::optional<pb::MsgRedeemCodeRes> Redeem(ScriptClient& client, const std::string& code) {
    pb::MsgRedeemCodeReq req;
    req.set_redeemcode(code);
    req.set_channelcode(1);
    client.Send(MSG_REDEEMCODE_REQ, req);
    return client.WaitFor<pb::MsgRedeemCodeRes>(MSG_REDEEMCODE_RES);
  }

  rfs::path folder;
  std::unique_ptr<LocalServerHarness> harness;
};

TEST_F(RedeemFeatureTest, ACodeGivesItsGiftsOncePerRole) {
  auto anna = harness->NewClient();
  ASSERT_TRUE(anna->Play("device-anna", "Anna"));
  anna->Pump();
  // Drops what entering the world pushed, so the currency push found below can come from the grant
  // alone.
  anna->Forget();
  auto res = Redeem(*anna, "GIFT");
  ASSERT_TRUE(res);
  EXPECT_EQ(res->errorcode(), 0);
  EXPECT_EQ(res->gold(), 100u);
  EXPECT_EQ(res->power(), 5u);
  ASSERT_EQ(res->iteminfos_size(), 1);
  EXPECT_EQ(res->iteminfos(0).itemid(), 4001u);
  EXPECT_EQ(res->iteminfos(0).itemnumber(), 2u);
  EXPECT_FALSE(res->has_petinfo());
  // The gold pushed after the grant.
  const auto gold = anna->TakeLast<pb::MsgCurrencyNumberSync>(MSG_CURRENCY_NUMBER_SYNC);
  ASSERT_TRUE(gold);
  // One entry, type 1 for the gold; the 5 power of the same code add none here.
  ASSERT_EQ(gold->currencynumber_size(), 1);
  EXPECT_EQ(gold->currencynumber(0).type(), 1u);

  res = Redeem(*anna, "GIFT");
  ASSERT_TRUE(res);
  EXPECT_EQ(res->errorcode(), 1);
  EXPECT_EQ(res->gold(), 0u);
  // A used code must change nothing, so no second currency push may follow.
  EXPECT_EQ(anna->TakeAll<pb::MsgCurrencyNumberSync>(MSG_CURRENCY_NUMBER_SYNC).size(), 0u);

  // Another role has a use of its own; the first role's stays used after a restart.
  auto bo = harness->NewClient();
  ASSERT_TRUE(bo->Play("device-bo", "Bo"));
  res = Redeem(*bo, "GIFT");
  ASSERT_TRUE(res);
  EXPECT_EQ(res->errorcode(), 0);
  // Both clients go before their server does; what the new one knows of Anna's use must come from
  // storage.
  anna.reset();
  bo.reset();
  harness->Restart();
  auto again = harness->NewClient();
  ASSERT_TRUE(again->Play("device-anna", "Anna"));
  res = Redeem(*again, "GIFT");
  ASSERT_TRUE(res);
  EXPECT_EQ(res->errorcode(), 1);
}

// Codes come from outside: only the whole typed text of a listed code matches, and quotes are
// text like any other.
TEST_F(RedeemFeatureTest, ExpiredUnknownOverlongAndQuotedCodesAreRefused) {
  auto anna = harness->NewClient();
  ASSERT_TRUE(anna->Play("device-anna", "Anna"));
  struct Case {
    const char* name;
    std::string code;
    std::int32_t answer;
  };
  // One role tries these in order. The overlong code comes before the 64-byte one is redeemed:
  // were it cut to 64 bytes, it would match and answer 0 instead of -1. The two accepted codes
  // come last, each on its first use.
  const Case cases[] = {
      {"expired the day before", "OLD", 2},
      {"not listed", "NOPE", -1},
      {"a listed code in other case", "gift", -1},
      {"a prefix of a listed code", "GIF", -1},
      {"a listed code with a space", "GIFT ", -1},
      {"65 bytes starting with a listed 64-byte code", kRedeemLongCode + "L", -1},
      {"quotes built to widen a query", "x' OR '1'='1", -1},
      {"quotes of a listed code, typed otherwise", "QU'OTE", -1},
      {"a refused entry of the file", "BROKEN", -1},
      {"empty", "", -1},
      {"the listed 64-byte code", kRedeemLongCode, 0},
      {"the listed code with quotes", "QU'OTE\"", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const auto res = Redeem(*anna, c.code);
    ASSERT_TRUE(res);
    EXPECT_EQ(res->errorcode(), c.answer);
    if (c.answer != 0) { EXPECT_EQ(res->gold(), 0u); }
  }
}

// The backend's gift-code form: the verdict arrives on the game connection, the same use counted
// as over 142000; a form naming another account's role grants nothing.
TEST_F(RedeemFeatureTest, TheBackendsFormAnswersOnTheGameConnection) {
  auto anna = harness->NewClient();
  const auto self = anna->Play("device-anna", "Anna");
  ASSERT_TRUE(self);
  const std::string account = std::to_string(anna->LastCredentials()->accountId);
  const std::string role = std::to_string(self->dbid());
  anna->Pump();
  anna->Forget();
  auto form = [&](const std::string& ofAccount, const std::string& code) {
    // Every value is a string, numbers too, as the route reads a JSON number as missing. The role
    // is Anna's in each form; the account and the code vary.
    return nlohmann::json{{"platformId", "1"}, {"channelId", "1"}, {"accountId", ofAccount}, {"serverId", "1"},
                          {"playerId", role}, {"presentCode", code}};
  };
  // webCode is the envelope's verdict on the form, answer the one on the code, which comes over
  // the game connection; none when the form itself is refused.
  struct Case {
    const char* name;
    std::string account;
    std::string code;
    int webCode;
    std::optional<std::int32_t> answer;
  };
  // The second case relies on the first having used GIFT. In the third the code must stay one
  // piece: cut at the "&" it would answer 1 for GIFT or 2 for OLD, not -1. The last adds a digit
  // to the account, so the role no longer belongs to it.
  const Case cases[] = {
      {"a new code", account, "GIFT", 0, 0},
      {"the same code again", account, "GIFT", 0, 1},
      {"an unknown code with form characters", account, "GIFT&presentCode=OLD", 0, -1},
      {"another account's role", account + "1", "QU'OTE\"", 1, std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const auto envelope = anna->PostBackend("/api/v1/present-code", form(c.account, c.code));
    ASSERT_TRUE(envelope);
    EXPECT_EQ((*envelope)["code"], c.webCode);
    const auto res = anna->TakeLast<pb::MsgRedeemCodeRes>(MSG_REDEEMCODE_RES);
    ASSERT_EQ(res.has_value(), c.answer.has_value());
    if (res) { EXPECT_EQ(res->errorcode(), *c.answer); }
  }
  // Over the game connection the code is used already.
  const auto res = Redeem(*anna, "GIFT");
  ASSERT_TRUE(res);
  EXPECT_EQ(res->errorcode(), 1);
  // The refused form left the quoted code unused.
  const auto quoted = Redeem(*anna, "QU'OTE\"");
  ASSERT_TRUE(quoted);
  EXPECT_EQ(quoted->errorcode(), 0);

}

// February 30 is no date, "egg" no known gift and -5 no amount, so A, B and C each leave one line.
// D has no gifts at all and is still kept.
TEST(RedeemCodesParse, RefusedEntriesAreNamedAndLeftOut) {
  std::vector<std::string> refusals;
  const auto codes = RedeemCodes::Parse(
      R"({"codes": [{"code": "A", "expires": "2027-02-30"}, {"code": "B", "expires": "2027-02-28", "gifts": {"egg": 3}},
                    {"code": "C", "expires": "2027-02-28", "gifts": {"gold": -5}}, {"code": "D", "expires": "2027-02-28"}]})",
      refusals);
  ASSERT_EQ(codes.size(), 1u);
  EXPECT_EQ(codes[0].code, "D");
  // The expiry day itself still counts, so the limit is the midnight that ends it.
  EXPECT_EQ(codes[0].expiresAt, 1803859200);  // 2027-03-01 00:00 UTC
  EXPECT_EQ(refusals.size(), 3u);
  refusals.clear();
  // Text that is not JSON is one refusal and no codes, not an exception.
  EXPECT_TRUE(RedeemCodes::Parse("not json", refusals).empty());
  EXPECT_EQ(refusals.size(), 1u);
}

}  // namespace
