#include "net/web/lumo_http_mgr.h"

#include <gtest/gtest.h>

#include <condition_variable>
#include <map>
#include <mutex>
#include <numeric>
#include <thread>

#include "core/util/aes.h"
#include "engine/log/log.h"
#include "engine/render/texture2d_test_image.h"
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

// Serves images: GET /img/<name> answers the body put for the name with its content type; a POST
// answers the same. Keeps the query or form body that came with each request.
class ImageServer {
 public:
  struct File {
    int status = 200;
    std::string body;
    std::string type = "image/png";
    bool hang = false;
  };
  ImageServer() {
    auto answer = [this](const httplib::Request& req, httplib::Response& res) {
      std::unique_lock lock(mutex_);
      fields_.push_back(req.method == "POST" ? req.body : req.get_param_value("w"));
      const File file = files_[req.matches[1]];
      if (file.hang) released_.wait(lock, [this] { return stop_; });
      res.status = file.status;
      res.set_content(file.body, file.type);
    };
    server_.Get(R"(/img/(.+))", answer);
    server_.Post(R"(/img/(.+))", answer);
    server_.set_keep_alive_max_count(1);
    port_ = server_.bind_to_any_port("127.0.0.1");
    thread_ = std::thread([this] { server_.listen_after_bind(); });
    while (!server_.is_running()) std::this_thread::yield();
  }
  ~ImageServer() {
    {
      std::lock_guard lock(mutex_);
      stop_ = true;
    }
    released_.notify_all();
    server_.stop();
    thread_.join();
  }
  void Put(const std::string& name, File file) {
    std::lock_guard lock(mutex_);
    files_[name] = std::move(file);
  }
  std::vector<std::string> Fields() {
    std::lock_guard lock(mutex_);
    return fields_;
  }
  std::string Url(const std::string& name) const { return "http://127.0.0.1:" + std::to_string(port_) + "/img/" + name; }

 private:
  httplib::Server server_;
  int port_ = 0;
  std::thread thread_;
  std::mutex mutex_;
  std::condition_variable released_;
  bool stop_ = false;
  std::map<std::string, File> files_;
  std::vector<std::string> fields_;
};

class LumoHttpMgrTexture : public ::testing::Test {
 protected:
  // What the image fetch handed over: outer empty while no call came.
  std::optional<std::shared_ptr<engine::Texture2D>> Fetch(const std::string& name, const WebReqParams& params,
                                                          const std::string& method = "GET") {
    std::optional<std::shared_ptr<engine::Texture2D>> got;
    int calls = 0;
    LumoHttpMgr::Instance().RequestTexture2D(
        images.Url(name), params,
        [&](std::shared_ptr<engine::Texture2D> t) {
          ++calls;
          got = std::move(t);
        },
        method);
    EXPECT_TRUE(webtest::Settle(clock));
    EXPECT_EQ(calls, 1);
    return got;
  }

  ImageServer images;
  engine::ManualClock clock;
};

TEST_F(LumoHttpMgrTexture, ImageArrivesDecodedWithItsParametersAsFormFields) {
  images.Put("head.png", {200, engine::test::MakePng(5, 3)});
  auto got = Fetch("head.png", {{"w", "5 px"}, {"h", "3"}});
  ASSERT_TRUE(got && *got);
  EXPECT_EQ((*got)->width, 5);
  EXPECT_EQ((*got)->height, 3);
  got = Fetch("head.png", {{"w", "a&b"}}, "POST");
  ASSERT_TRUE(got && *got);
  EXPECT_EQ(images.Fields(), (std::vector<std::string>{"5 px", "w=a%26b"}));
}

TEST_F(LumoHttpMgrTexture, BrokenAnswersGiveNoImageWithALogLine) {
  const std::string png = engine::test::MakePng(4, 4);
  struct Case {
    const char* name;
    ImageServer::File file;
    const char* logged;
  };
  const Case cases[] = {
      {"missing", {404, "nothing here", "text/plain"}, "status 404"},
      {"error", {500, png}, "status 500"},
      {"html", {200, "<html>login first</html>", "text/html"}, "is not an image"},
      {"truncated", {200, png.substr(0, png.size() - 20)}, "is not an image"},
      {"huge", {200, engine::test::WithDeclaredSize(png, 9000, 9000)}, "9000x9000 refused"},
      {"empty", {200, ""}, "no image bytes"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    images.Put(c.name, c.file);
    engine::log::Capture log;
    auto got = Fetch(c.name, {});
    ASSERT_TRUE(got);
    EXPECT_EQ(*got, nullptr);
    EXPECT_TRUE(log.Contains(c.logged));
  }
}

TEST_F(LumoHttpMgrTexture, SlowImageTimesOut) {
  EXPECT_EQ(LumoHttpMgr::Instance().textureTimeoutMs, 5000);
  LumoHttpMgr::Instance().textureTimeoutMs = 300;
  images.Put("slow", {200, "", "image/png", true});
  engine::log::Capture log;
  auto got = Fetch("slow", {});
  ASSERT_TRUE(got);
  EXPECT_EQ(*got, nullptr);
  EXPECT_TRUE(log.Contains("failed"));
}

}  // namespace
