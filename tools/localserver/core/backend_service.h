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

#include "tools/localserver/core/local_server_options.h"
#include "tools/localserver/core/login/account_store.h"
#include "tools/localserver/core/role/role_store.h"
#include "tools/localserver/core/server/server_clock.h"
#include "tools/localserver/core/server/web_routes.h"

class BackendService {
 public:
  // The ports of the game server's listeners, asked when a reply names them.
  struct Ports {
    std::function<std::uint16_t()> login;
    std::function<std::uint16_t()> gate;
  };

  // The longest request body taken (every request is a small enciphered JSON object); a longer
  // one is refused unread.
  static constexpr std::size_t MAX_REQUEST_BYTES = 64 * 1024;
  // The longest platform account name taken: the headless device's id is 39 bytes, the platforms'
  // account ids are shorter.
  static constexpr std::size_t MAX_CHANNEL_ACCOUNT_BYTES = 64;

  BackendService(const LocalServerOptions& options, AccountStore& accounts, RoleStore& roles, const ServerClock& clock,
                 Ports ports);
  ~BackendService();
  BackendService(const BackendService&) = delete;
  BackendService& operator=(const BackendService&) = delete;

  // The features' routes, taken before Start; they answer before the backend's own of one path.
  void AddRoutes(const WebRoutes& routes) { featureRoutes = &routes; }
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
  AccountStore& accounts;
  RoleStore& roles;
  const ServerClock& clock;
  Ports ports;
  const WebRoutes* featureRoutes = nullptr;
  std::int32_t resVersion = 1;
  httplib::Server server;
  std::uint16_t port = 0;
  std::thread thread;
};
