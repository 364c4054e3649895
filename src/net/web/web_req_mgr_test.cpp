#include "net/web/web_req_mgr.h"

#include <gtest/gtest.h>

#include "net/web/test_web_backend.h"

namespace {

struct Outcome {
  bool called = false;
  bool ok = false;
  bool hasReply = false;
  bool hasData = false;
  bool operator==(const Outcome&) const = default;
};

class WebReqEnvelope : public ::testing::Test {
 protected:
  void SetUp() override { WebReqServices::Instance().SetHost(&host); }

  Outcome Read(const std::optional<std::string>& text) {
    Outcome out;
    WebReqMgr::onReqCallBack(text, [&](bool ok, const std::optional<WebReqRet>& ret) {
      out = {true, ok, ret.has_value(), ret && ret->data.has_value()};
    });
    return out;
  }

  webtest::FakeHost host;
};

TEST_F(WebReqEnvelope, RepliesAndTheirCallbacks) {
  struct Case {
    std::optional<std::string> text;
    Outcome expected;
  };
  const Outcome failed{true, false, false, false};
  const Case cases[] = {
      {std::nullopt, failed},
      {"", failed},
      {"not json", failed},
      {"null", failed},  // reported, never left without an answer
      {"[1,2]", failed},
      {R"({"code":"0","message":"m"})", failed},  // a string of digits is not a number
      {R"({"code":0.5,"message":"m"})", failed},
      {R"({"message":"m"})", failed},
      {R"({"code":0})", failed},
      {R"({"code":0,"message":7})", failed},
      {R"({"code":3,"message":""})", failed},
      {R"({"code":0,"message":"any"})", {true, true, false, false}},
      {R"({"code":0,"message":"","data":[1]})", {true, true, true, false}},
      {R"({"code":0,"message":"","data":"x"})", {true, true, true, false}},
      {R"({"code":0,"message":"","data":{"a":1}})", {true, true, true, true}},
  };
  for (const Case& c : cases) EXPECT_EQ(Read(c.text), c.expected) << c.text.value_or("<none>");
  EXPECT_TRUE(host.boxes.empty());
}

TEST_F(WebReqEnvelope, NonZeroCodeAnswersOnlyAfterTheBox) {
  Outcome out = Read(R"({"code":5,"message":"Server busy"})");
  EXPECT_FALSE(out.called);
  ASSERT_EQ(host.boxes.size(), 1u);
  EXPECT_TRUE(host.boxes[0].confirm);
  EXPECT_EQ(host.boxes[0].content, "Server busy");
  std::optional<Outcome> late;
  WebReqMgr::onReqCallBack(R"({"code":5,"message":"again"})", [&](bool ok, const std::optional<WebReqRet>& ret) {
    late = Outcome{true, ok, ret.has_value(), false};
  });
  host.boxes[1].ok();
  EXPECT_EQ(late, (Outcome{true, false, false, false}));
}

TEST_F(WebReqEnvelope, ReplyFieldsAndIsContain) {
  std::optional<WebReqRet> got;
  WebReqMgr::onReqCallBack(R"({"code":0,"message":"hello","data":{"a":null,"b":2}})",
                           [&](bool, const std::optional<WebReqRet>& ret) { got = ret; });
  ASSERT_TRUE(got);
  EXPECT_EQ(got->code, 0);
  EXPECT_EQ(got->message, "hello");
  EXPECT_TRUE(got->IsContain("a"));
  EXPECT_TRUE(got->IsContain("b"));
  EXPECT_FALSE(got->IsContain("c"));
}

class WebReqMgrLive : public ::testing::Test {
 protected:
  void SetUp() override {
    ctx.url = backend.BaseUrl() + "/";
    WebReqServices::Instance().SetContext(&ctx);
    PhpUrlMgr::Instance().Init();
  }

  webtest::TestWebBackend backend;
  webtest::FakeContext ctx;
  engine::ManualClock clock;
};

TEST_F(WebReqMgrLive, AddsThePackageIdentityAfterTheCallersParameters) {
  backend.Answer("/api/v1/version", webtest::Data({{"v", 1}}));
  std::optional<WebReqRet> got;
  WebReqMgr::Instance().Req(eWPUT_GameClientVersionConfig, {{"packageVersion", "caller"}, {"z", "1"}},
                            [&](bool ok, const std::optional<WebReqRet>& ret) {
                              EXPECT_TRUE(ok);
                              got = ret;
                            });
  ASSERT_TRUE(webtest::Settle(clock));
  ASSERT_TRUE(got && got->data);
  EXPECT_EQ((*got->data)["v"], 1);
  const auto seen = backend.Requests();
  ASSERT_EQ(seen.size(), 1u);
  EXPECT_EQ(seen[0].path, "/api/v1/version");
  EXPECT_EQ(seen[0].params.dump(),
            R"({"packageVersion":"4.5","z":"1","packageName":"com.example.pets","packageVersionCode":"45"})");
}

TEST_F(WebReqMgrLive, NoBaseAddressSendsNothingAndNeverCallsBack) {
  ctx.url.clear();
  bool called = false;
  WebReqMgr::Instance().Req(eWPUT_ClientState, {}, [&](bool, const std::optional<WebReqRet>&) { called = true; });
  EXPECT_EQ(engine::HttpClient::Instance().Pending(), 0u);
  clock.Step();
  EXPECT_FALSE(called);
  EXPECT_TRUE(backend.Requests().empty());
}

TEST_F(WebReqMgrLive, TransportFailuresAnswerFailure) {
  backend.Answer("/api/v1/client-state", webtest::Reply{502, "", false});
  backend.Answer("/api/v1/language", webtest::Reply{200, "garbage!", false});
  std::vector<bool> results;
  for (eWebPhpUrlType kind : {eWPUT_ClientState, eWPUT_Language}) {
    WebReqMgr::Instance().Req(kind, {}, [&](bool ok, const std::optional<WebReqRet>& ret) {
      results.push_back(ok || ret.has_value());
    });
  }
  ASSERT_TRUE(webtest::Settle(clock));
  EXPECT_EQ(results, (std::vector<bool>{false, false}));
}

}  // namespace
