#include "net/web/lumo_http_mgr.h"

#include <gtest/gtest.h>

#include <numeric>

#include "core/util/aes.h"
#include "engine/log/log.h"
#include "engine/storage/storage.h"
#include "net/web/http_facade.h"
#include "net/web/test_web_backend.h"

namespace {

using webtest::Reply;

TEST(LumoHttpMgrCipher, KnownValuesWithTheBuiltInPair) {
  auto& mgr = LumoHttpMgr::Instance();
  // Parameters travel as one JSON object of strings, in the order they were added.
  EXPECT_EQ(mgr.EncodeBody({{"platformId", "7"}, {"name", "\xC3\xA9"}}), "gRp1ht+K9ymwI3ygFj5edrh83JyOuntijs2vHBAMO8E=");
  EXPECT_EQ(mgr.DecodeReply("ZcCFS8rYi3T30haUAiTbZysEBooOMBnZp/dZBRhelAY="), R"({"code":0,"message":"ok"})");
  EXPECT_FALSE(mgr.DecodeReply(R"({"code":0,"message":"plain"})"));
  EXPECT_FALSE(mgr.DecodeReply("ZcCFS8rYi3T30haUAiTbZysEBooOMBnZp/dZBRhelAY"));  // cut short
}

TEST(LumoHttpMgrCipher, KeyAndVectorComeFromSettings) {
  auto& settings = engine::storage::Storage::Settings();
  settings.SetString(LumoHttpMgr::AES_KEY_SETTING, "0123456789abcdef");
  settings.SetString(LumoHttpMgr::AES_IV_SETTING, "fedcba9876543210");
  auto& mgr = LumoHttpMgr::Instance();
  const std::string body = mgr.EncodeBody({{"k", "v"}});
  EXPECT_EQ(AES::Decrypt(body, "0123456789abcdef", "fedcba9876543210"), R"({"k":"v"})");
  EXPECT_FALSE(mgr.DecodeReply(AES::Encrypt("x", LumoHttpMgr::DEFAULT_AES_KEY, LumoHttpMgr::DEFAULT_AES_IV)));
}

TEST(LumoHttpMgrCipher, UnusableKeySettingThrowsAtTheCaller) {
  engine::storage::Storage::Settings().SetString(LumoHttpMgr::AES_KEY_SETTING, "short");
  webtest::TestWebBackend backend;
  EXPECT_THROW(LumoHttpMgr::Instance().RequestString(backend.BaseUrl() + "/x", {}, nullptr), CipherError);
  EXPECT_EQ(engine::HttpClient::Instance().Pending(), 0u);
}

TEST(LumoHttpMgrCipher, ScramblersInvertEachOther) {
  std::vector<std::uint8_t> bytes(256);
  std::iota(bytes.begin(), bytes.end(), std::uint8_t{0});
  auto scrambled = bytes;
  LumoHttpMgr::encry(scrambled);
  EXPECT_NE(scrambled, bytes);
  LumoHttpMgr::decry(scrambled);
  EXPECT_EQ(scrambled, bytes);
}

class LumoHttpMgrExchange : public ::testing::Test {
 protected:
  std::optional<std::optional<std::string>> Exchange(const std::string& path, Reply reply) {
    backend.Answer(path, std::move(reply));
    std::optional<std::optional<std::string>> got;
    LumoHttpMgr::Instance().RequestString(backend.BaseUrl() + path + "?token=secret", {{"b", "2"}, {"a", "1"}},
                                          [&](const std::optional<std::string>& text) { got = text; });
    EXPECT_TRUE(webtest::Settle(clock));
    return got;
  }

  webtest::TestWebBackend backend;
  engine::ManualClock clock;
};

TEST_F(LumoHttpMgrExchange, SendsEncipheredParametersAndDeciphersTheReply) {
  auto got = Exchange("/api/v1/x", webtest::Envelope({{"code", 0}, {"message", "hi"}}));
  ASSERT_TRUE(got);
  EXPECT_EQ(*got, R"({"code":0,"message":"hi"})");
  const auto seen = backend.Requests();
  ASSERT_EQ(seen.size(), 1u);
  EXPECT_EQ(seen[0].contentType, "application/json; charset=UTF-8");
  EXPECT_EQ(seen[0].cacheControl, "no-cache");
  EXPECT_EQ(seen[0].params.dump(), R"({"b":"2","a":"1"})");
}

TEST_F(LumoHttpMgrExchange, FailuresGiveNoneAndAnEmptyBodyGivesEmptyText) {
  struct Case {
    const char* name;
    Reply reply;
    std::optional<std::string> expected;
  };
  const Case cases[] = {
      {"server-error", Reply{500, webtest::Envelope({{"code", 0}, {"message", ""}}).body, false}, std::nullopt},
      {"garbage", Reply{200, "<html>oops</html>", false}, std::nullopt},
      {"empty", Reply{200, "", false}, std::string()},
  };
  engine::log::Capture log;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto got = Exchange(std::string("/") + c.name, c.reply);
    ASSERT_TRUE(got);
    EXPECT_EQ(*got, c.expected);
  }
  EXPECT_TRUE(log.Contains("does not decipher"));
  // Logs show addresses without their query.
  for (const auto& line : log.Lines()) EXPECT_EQ(line.find("secret"), std::string::npos) << line;
}

TEST_F(LumoHttpMgrExchange, TimeOutGivesNone) {
  LumoHttpMgr::Instance().requestTimeoutMs = 300;
  auto got = Exchange("/slow", Reply{200, "", true});
  ASSERT_TRUE(got);
  EXPECT_FALSE(*got);
}

TEST_F(LumoHttpMgrExchange, FailCallbackFormTakesEmptyRepliesAsFailures) {
  backend.Answer("/empty", Reply{200, "", false});
  backend.Answer("/full", webtest::Envelope({{"code", 0}}));
  std::vector<std::string> events;
  for (const char* path : {"/empty", "/full"}) {
    LumoHttpMgr::Instance().RequestString(
        backend.BaseUrl() + path, {}, [&](const std::optional<std::string>& t) { events.push_back("ok " + *t); },
        [&, path] { events.push_back(std::string("fail ") + path); }, "GET");
    ASSERT_TRUE(webtest::Settle(clock));
  }
  EXPECT_EQ(events, (std::vector<std::string>{"fail /empty", R"(ok {"code":0})"}));
  EXPECT_EQ(backend.Requests().size(), 2u);  // POST whatever the method says
}

TEST_F(LumoHttpMgrExchange, RawExchangeKeepsTheBodyAndRefusesDuplicateHeaders) {
  backend.Answer("/raw", Reply{200, "plain reply", false});
  engine::log::Capture log;
  std::optional<std::string> got;
  LumoHttpMgr::Instance().RequestStringRaw(backend.BaseUrl() + "/raw?k=secret",
                                           {{"content-type", "text/plain"}, {"X-Extra", "1"}}, std::string_view("raw body"),
                                           [&](const std::optional<std::string>& t) { got = t; }, "POST", 2000, 5000);
  ASSERT_TRUE(webtest::Settle(clock));
  EXPECT_EQ(got, "plain reply");
  const auto seen = backend.Requests();
  ASSERT_EQ(seen.size(), 1u);
  EXPECT_EQ(seen[0].rawBody, "raw body");
  EXPECT_EQ(seen[0].contentType, "application/json; charset=UTF-8");
  EXPECT_EQ(seen[0].headers.find("X-Extra")->second, "1");
  EXPECT_TRUE(log.Contains("(" + backend.BaseUrl() + "/raw) duplicate header: content-type"));
}

TEST_F(LumoHttpMgrExchange, FacadeGetAndFormPost) {
  std::vector<std::pair<bool, std::string>> got;
  auto record = [&](bool ok, const std::string& text) { got.emplace_back(ok, text); };
  HTTPFacade::RequestByGet(backend.BaseUrl() + "/ping", record);
  HTTPFacade::RequestByGet(backend.BaseUrl() + "/missing", record);
  backend.Answer("/form", Reply{200, "posted", false});
  HTTPFacade::RequestByPost(backend.BaseUrl() + "/form", {{"a b", "1&2"}, {"c", ""}}, record);
  ASSERT_TRUE(webtest::Settle(clock));
  ASSERT_EQ(got.size(), 3u);
  std::sort(got.begin(), got.end());
  EXPECT_EQ(got[0], (std::pair<bool, std::string>{false, "HTTP status 404"}));
  EXPECT_EQ(got[1], (std::pair<bool, std::string>{true, "got /ping"}));
  EXPECT_EQ(got[2], (std::pair<bool, std::string>{true, "posted"}));
  const auto seen = backend.Requests();
  ASSERT_EQ(seen.size(), 1u);
  EXPECT_EQ(seen[0].rawBody, "a%20b=1%262&c=");
  EXPECT_EQ(seen[0].contentType, "application/x-www-form-urlencoded");
}

}  // namespace
