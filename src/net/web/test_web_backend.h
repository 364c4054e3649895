#pragma once
// Test support: a local backend on a free loopback port that deciphers each request body, keeps
// what arrived and answers with the reply scripted for the path; a context, a host and a role
// source that tests fill in; and frame stepping until every HTTP completion has run.
#include <httplib.h>
// The resolver header httplib brings in defines `_res` as a macro, which unity batches of tests
// would apply to the many parameters of that name.
#ifdef _res
#undef _res
#endif

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/util/aes.h"
#include "engine/net/http_client.h"
#include "engine/time/clock.h"
#include "net/web/lumo_http_mgr.h"
#include "net/web/web_req_services.h"

namespace webtest {

struct Reply {
  int status = 200;
  std::string body;  // sent as it stands
  bool hang = false;  // answer only when the backend stops
};

// An envelope, enciphered with the built-in pair.
inline Reply Envelope(const nlohmann::json& reply) {
  return Reply{200, AES::Encrypt(reply.dump(), LumoHttpMgr::DEFAULT_AES_KEY, LumoHttpMgr::DEFAULT_AES_IV), false};
}
inline Reply Data(const nlohmann::json& data) { return Envelope({{"code", 0}, {"message", ""}, {"data", data}}); }

struct Seen {
  std::string path;
  std::string contentType;
  std::string cacheControl;
  std::string rawBody;
  httplib::Headers headers;
  nlohmann::ordered_json params;  // the deciphered body; null when it did not decipher
};

class TestWebBackend {
 public:
  TestWebBackend() {
    server.Post(R"(/.*)", [this](const httplib::Request& req, httplib::Response& res) {
      Seen seen{req.path, req.get_header_value("Content-Type"), req.get_header_value("Cache-Control"), req.body,
                req.headers, {}};
      try {
        seen.params = nlohmann::ordered_json::parse(
            AES::Decrypt(req.body, LumoHttpMgr::DEFAULT_AES_KEY, LumoHttpMgr::DEFAULT_AES_IV));
      } catch (const std::exception&) {
      }
      Reply reply;
      {
        std::unique_lock lock(mutex);
        seenList.push_back(std::move(seen));
        const auto it = replies.find(req.path);
        reply = it != replies.end() ? it->second : Data(nlohmann::json::object());
        if (reply.hang) released.wait(lock, [this] { return release; });
      }
      res.status = reply.status;
      res.set_content(reply.body, "text/plain");
    });
    server.Get(R"(/.*)", [](const httplib::Request& req, httplib::Response& res) {
      if (req.path == "/missing") res.status = 404;
      res.set_content("got " + req.path, "text/plain");
    });
    server.set_keep_alive_max_count(1);
    port = server.bind_to_any_port("127.0.0.1");
    thread = std::thread([this] { server.listen_after_bind(); });
    while (!server.is_running()) std::this_thread::yield();
  }
  ~TestWebBackend() {
    {
      std::lock_guard lock(mutex);
      release = true;
    }
    released.notify_all();
    server.stop();
    thread.join();
  }

  std::string BaseUrl() const { return "http://127.0.0.1:" + std::to_string(port); }
  void Answer(const std::string& path, Reply reply) {
    std::lock_guard lock(mutex);
    replies[path] = std::move(reply);
  }
  std::vector<Seen> Requests() const {
    std::lock_guard lock(mutex);
    return seenList;
  }

 private:
  httplib::Server server;
  int port = 0;
  std::thread thread;
  mutable std::mutex mutex;
  std::condition_variable released;
  bool release = false;
  std::map<std::string, Reply> replies;
  std::vector<Seen> seenList;
};

// Steps frames until every HTTP transfer has been handed to its callback. False when one does not
// finish within the limit.
inline bool Settle(engine::ManualClock& clock, std::chrono::seconds limit = std::chrono::seconds(20)) {
  auto& client = engine::HttpClient::Instance();
  while (client.Pending() > 0) {
    if (!client.WaitForFinished(limit)) return false;
    clock.Step();
  }
  return true;
}

// The parameter names of a request, in the order they travelled.
inline std::vector<std::string> Names(const nlohmann::ordered_json& params) {
  std::vector<std::string> names;
  for (const auto& item : params.items()) names.push_back(item.key());
  return names;
}

class FakeContext final : public IWebReqContext {
 public:
  std::string url;
  std::int32_t channelType = 0;
  std::int32_t platformId = 7;
  std::int32_t channelId = 3;
  std::string clientVersion = "1.2.3";
  WebPackageInfo package{"com.example.pets", "4.5", "45"};
  std::uint64_t accountId = 900;
  std::int32_t serverId = 12;
  std::uint64_t roleId = 18446744073709551615ull;
  bool vest = false;
  std::optional<std::int32_t> gateServerId = 31;
  std::uint32_t vip = 2;

  std::string GetGamePHPURL() const override { return url; }
  std::int32_t GetChannelType() const override { return channelType; }
  std::int32_t GetPlatformId() const override { return platformId; }
  std::int32_t GetChannelId() const override { return channelId; }
  std::string GetClientVersion() const override { return clientVersion; }
  WebPackageInfo GetPackageInfo() const override { return package; }
  std::uint64_t GetAccountId() const override { return accountId; }
  std::int32_t GetServerId() const override { return serverId; }
  std::uint64_t GetRoleId() const override { return roleId; }
  bool IsVestEdition() const override { return vest; }
  std::optional<std::int32_t> GetSelectGateServerId() const override { return gateServerId; }
  std::uint32_t GetCurVipType() const override { return vip; }
};

// Keeps each box until the test presses its button.
class FakeHost final : public IWebReqHost {
 public:
  struct Box {
    bool confirm;  // the start-up confirm box, else the message box
    std::string content;
    std::function<void()> ok;
  };
  std::vector<Box> boxes;
  int logouts = 0;

  void ShowConfirmBoxOk(const std::string& content, std::function<void()> okAction) override {
    boxes.push_back({true, content, std::move(okAction)});
  }
  void ShowMessageBoxOk(const std::string& content, std::function<void()> okAction) override {
    boxes.push_back({false, content, std::move(okAction)});
  }
  void Logout() override { ++logouts; }
};

class FakeRole final : public IWebRoleSource {
 public:
  std::string name = "Mira";
  std::int32_t level = 14;
  std::uint32_t head = 5;
  std::uint64_t dbid = 4242;

  std::string GetRoleName() const override { return name; }
  std::int32_t GetLevel() const override { return level; }
  std::uint32_t GetHeadImage() const override { return head; }
  std::uint64_t GetDBID() const override { return dbid; }
};

}  // namespace webtest
