#include "net/web/php_url_mgr.h"

#include <gtest/gtest.h>

#include "net/web/test_web_backend.h"

namespace {

TEST(PhpUrlMgr, CombineLeavesExactlyOneSlash) {
  struct Case {
    const char* a;
    const char* b;
    const char* joined;
  };
  const Case cases[] = {
      {"http://h", "api", "http://h/api"},       {"http://h///", "/api", "http://h/api"},
      {"http://h/", "//api/x", "http://h/api/x"}, {"", "/api", "/api"},
      {"http://h", "", "http://h/"},
  };
  for (const Case& c : cases) EXPECT_EQ(PhpUrlMgr::Combine(c.a, c.b), c.joined) << c.a << " + " << c.b;
}

TEST(PhpUrlMgr, PathsFollowTheChannelTypeReadAtInit) {
  struct Case {
    std::int32_t channelType;
    const char* verify;
    const char* notify;
  };
  const Case cases[] = {
      {18, "/api/v1/account-nusk-gp98", "/api/v1/order-notify-nusk-gp98"},
      {19, "/api/v1/account-nusk-ios31", "/api/v1/order-notify-nusk-ios31"},
      {0, "/api/v1/account-quick", "/api/v1/order-notify-nusk"},
  };
  for (const Case& c : cases) {
    webtest::FakeContext ctx;
    ctx.url = "https://backend.test/";
    ctx.channelType = c.channelType;
    WebReqServices::Instance().SetContext(&ctx);
    PhpUrlMgr mgr;
    mgr.Init();
    EXPECT_EQ(mgr.GetPhpUrl(eWPUT_SDKLoginVerify), std::string("https://backend.test") + c.verify);
    EXPECT_EQ(mgr.GetPhpUrl(eWPUT_NuskOrderNotify), std::string("https://backend.test") + c.notify);
    EXPECT_EQ(mgr.GetUrlTypeDict().size(), 19u);
    WebReqServices::Instance().SetContext(nullptr);
  }
}

TEST(PhpUrlMgr, FixedPathsAndMissingAddresses) {
  webtest::FakeContext ctx;
  ctx.url = "http://b";
  WebReqServices::Instance().SetContext(&ctx);
  PhpUrlMgr mgr;
  EXPECT_EQ(mgr.GetPhpUrl(eWPUT_ClientState), "");  // before Init: no paths
  mgr.Init();
  EXPECT_EQ(mgr.GetPhpUrl(eWPUT_ClientState), "http://b/api/v1/client-state");
  EXPECT_EQ(mgr.GetPhpUrl(eWPUT_GameBeforeNotice), "http://b/api/v1/announcements");
  EXPECT_EQ(mgr.GetPhpUrl(eWPUT_ChannelPayNotifyUrl), "http://b/api/sdk/xss/notify");
  EXPECT_EQ(mgr.GetPhpUrl(static_cast<eWebPhpUrlType>(99)), "");

  // A second Init keeps the table it has, though the channel changed.
  ctx.channelType = 18;
  mgr.Init();
  EXPECT_EQ(mgr.GetPhpUrl(eWPUT_SDKLoginVerify), "http://b/api/v1/account-quick");

  ctx.url.clear();
  EXPECT_EQ(mgr.GetPhpUrl(eWPUT_ClientState), "");
  EXPECT_EQ(mgr.GetPhpUrlByShortName("/api/v1/x"), "");
}

}  // namespace
