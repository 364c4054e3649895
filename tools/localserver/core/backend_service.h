#pragma once
// The web backend: every request path the client posts to, each answered with the enciphered
// envelope {"code", "message", "data"}, and the resource folder served below "/res/".
#include <httplib.h>

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <thread>

#include <nlohmann/json.hpp>

#include "tools/localserver/core/account_store.h"
#include "tools/localserver/core/local_server_options.h"

class BackendService {
 public:
  // The ports of the game server's listeners, asked when a reply names them.
  struct Ports {
    std::function<std::uint16_t()> login;
    std::function<std::uint16_t()> gate;
  };

  BackendService(const LocalServerOptions& options, AccountStore& store, Ports ports);
  ~BackendService();
  BackendService(const BackendService&) = delete;
  BackendService& operator=(const BackendService&) = delete;

  // Binds 127.0.0.1 and starts answering; throws std::runtime_error when the port cannot be bound.
  void Start();
  void Stop();
  std::uint16_t Port() const { return port; }
  std::string BaseUrl() const;
  std::int32_t ResVersion() const { return resVersion; }

  // The highest numeric version folder under <res>/assetbundle/<platform>/, or none.
  static std::optional<std::int32_t> FindResVersion(const std::filesystem::path& resFolder);

 private:
  using Json = nlohmann::json;
  using Handler = std::function<Json(const Json& params)>;

  void Route(const std::string& path, Handler handler);
  Json ServerItem(const std::optional<RoleRecord>& role) const;
  Json LoginVerify(const Json& params);
  Json PlayerServers(const Json& params);
  std::string Seal(const Json& envelope) const;

  const LocalServerOptions& options;
  AccountStore& store;
  Ports ports;
  std::int32_t resVersion = 1;
  httplib::Server server;
  std::uint16_t port = 0;
  std::thread thread;
};
