/*
 * Serves the client's HTTP backend on the loopback address: platform login, server lists, version
 * and resource addresses, and the resource files. Start registers the routes, binds the port and
 * runs the listener on its own thread; Stop ends that thread, and the destructor calls it. An
 * enveloped route passes through Route, which deciphers the body into a JSON object, calls the
 * handler and seals the result with a code and a message, while the plain routes take and return
 * bare text. Accounts and roles are reached through the two stores, and the game's ports are asked
 * for at each request.
 */
#include "tools/localserver/core/backend_service.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <cctype>
#include <charconv>
#include <exception>
#include <stdexcept>

#include "core/util/aes.h"
#include "engine/log/log.h"

namespace {

// The library says only that a bind failed: the same bind again, alone, gives the reason.
std::string BindFailure(std::uint16_t port) {
  const int sock = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  // When not even this socket can be made (no descriptors left, say), that error is reported
  // instead.
  if (sock < 0) return std::strerror(errno);
  // The same option as on the server's socket in Start, so that this bind is judged under the same
  // conditions.
  int yes = 1;
  ::setsockopt(sock, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
  sockaddr_in addr{};
  addr.sin_family = AF_INET;
  addr.sin_port = htons(port);
  ::inet_pton(AF_INET, LocalServerOptions::LOOPBACK, &addr.sin_addr);
  const bool bound = ::bind(sock, reinterpret_cast<const sockaddr*>(&addr), sizeof addr) == 0;
  // Kept before the close, which may overwrite errno.
  const int error = errno;
  ::close(sock);
  // The second bind can succeed when the holder let the port go in between; there is then no error
  // to name.
  return bound ? "the port was taken at that moment" : std::strerror(error);
}

// A request the backend turns down: the client shows the message.
using Refusal = WebRefusal;

// A missing parameter and one that is not a string both give an empty string, so callers test for
// emptiness alone and a wrong type does not throw.
std::string Param(const nlohmann::json& params, const char* name) {
  const auto it = params.find(name);
  return it != params.end() && it->is_string() ? it->get<std::string>() : std::string();
}

// The web account id the client sends (the decimal account id), or none.
std::optional<std::uint64_t> WebAccountId(const nlohmann::json& params) {
  const std::string web = Param(params, "accountId");
  std::uint64_t id = 0;
  const auto [end, err] = std::from_chars(web.data(), web.data() + web.size(), id);
  // The whole text must be a number: "12a" stops at the "a" and is refused, as are an empty text,
  // a sign, a value beyond 64 bits and 0.
  if (err != std::errc() || end != web.data() + web.size() || id == 0) return std::nullopt;
  return id;
}

// The account name of a platform login.
std::string ChannelAccountKey(const std::string& loginType, const std::string& channelAccount) {
  // Login type "0" with account "abc" gives "sdk:0:abc". Login and the quick-start lookups must
  // build the same key, and accounts already stored are found by it, so a changed format would
  // lose them.
  return "sdk:" + loginType + ":" + channelAccount;
}

}  // namespace

BackendService::BackendService(const LocalServerOptions& options_, AccountStore& accounts_, RoleStore& roles_,
                               const ServerClock& clock_, Ports ports_)
    : options(options_), accounts(accounts_), roles(roles_), clock(clock_), ports(std::move(ports_)) {
  // A positive configured version wins, then the highest one found on disk, then 1. It is worked
  // out once, so a folder added later is not noticed by this object.
  resVersion = options.resVersion > 0 ? options.resVersion : FindResVersion(options.resFolder).value_or(1);
}

BackendService::~BackendService() { Stop(); }

std::string BackendService::BaseUrl() const {
  return std::string("http://") + LocalServerOptions::LOOPBACK + ":" + std::to_string(port);
}

// Looks at assetbundle/<platform>/<number> and gives the highest number over all platforms, or
// none.
std::optional<std::int32_t> BackendService::FindResVersion(const std::filesystem::path& resFolder) {
  std::optional<std::int32_t> best;
  if (resFolder.empty()) return best;
  std::error_code ec;
  const auto root = resFolder / "assetbundle";
  if (!std::filesystem::is_directory(root, ec)) return best;
  for (const auto& platform : std::filesystem::directory_iterator(root, ec)) {
    if (!platform.is_directory(ec)) continue;
    for (const auto& entry : std::filesystem::directory_iterator(platform.path(), ec)) {
      const std::string name = entry.path().filename().string();
      std::int32_t v = 0;
      const auto [end, err] = std::from_chars(name.data(), name.data() + name.size(), v);
      // Only a folder whose whole name is a positive number counts, and numbers are compared as
      // numbers: of "9", "12" and "12b" the result is 12, where text order would put "9" above
      // "12".
      if (err == std::errc() && end == name.data() + name.size() && v > 0 && entry.is_directory(ec)) {
        if (!best || v > *best) best = v;
      }
    }
  }
  return best;
}

std::string BackendService::Seal(const Json& envelope) const {
  // Bytes that are not valid UTF-8, in a role name for instance, are replaced rather than thrown
  // on: Route seals outside its try blocks, so nothing there would turn the exception into an
  // answer.
  return AES::Encrypt(envelope.dump(-1, ' ', false, Json::error_handler_t::replace), options.aesKey, options.aesIv);
}

void BackendService::Route(const std::string& path, Handler handler) {
  server.Post(path, [this, path, handler = std::move(handler)](const httplib::Request& req, httplib::Response& res) {
    Json params;
    try {
      // One try covers deciphering and parsing, so a wrong key and malformed JSON end alike:
      // status 400 in plain text, without an envelope.
      params = Json::parse(AES::Decrypt(req.body, options.aesKey, options.aesIv));
    } catch (const std::exception& e) {
      ELOG_WARN("localserver: {} refused: the body does not decipher ({})", path, e.what());
      res.status = 400;
      res.set_content("bad request", "text/plain");
      return;
    }
    // Handlers look their parameters up by name, so an array or a bare number is turned away here.
    if (!params.is_object()) {
      ELOG_WARN("localserver: {} refused: the parameters are not an object", path);
      res.status = 400;
      res.set_content("bad request", "text/plain");
      return;
    }
    ELOG_DEBUG("localserver: {}", path);
    Json envelope;
    try {
      envelope = {{"code", 0}, {"message", ""}, {"data", handler(params)}};
    } catch (const Refusal& e) {
      // Only a refusal's own text reaches the client. Any other exception is logged in full and
      // answered with a fixed sentence; in both cases code 1, not the HTTP status, tells of the
      // failure.
      ELOG_INFO("localserver: {} turned down: {}", path, e.what());
      envelope = {{"code", 1}, {"message", e.what()}, {"data", Json::object()}};
    } catch (const std::exception& e) {
      ELOG_ERROR("localserver: {} failed: {}", path, e.what());
      envelope = {{"code", 1}, {"message", "The server could not answer."}, {"data", Json::object()}};
    }
    res.set_content(Seal(envelope), "text/plain");
  });
}

BackendService::Json BackendService::ServerItem(const std::optional<RoleRecord>& role) const {
  Json item = {{"id", options.serverId},
               {"number", options.serverId},
               {"name", options.serverName},
               {"ip", LocalServerOptions::LOOPBACK},
               {"port", ports.gate()},
               {"state", 1},
               {"isRecommended", 1}};
  // The player fields are present only when the account has a role on this server.
  if (role) {
    item["playerName"] = role->name;
    item["playerLevel"] = role->level;
    item["playerHeadId"] = role->headImage;
  }
  return item;
}

BackendService::Json BackendService::LoginVerify(const Json& params) {
  // The platform's own account id names the account; a platform that sends only a token is
  // known by its token.
  std::string channelAccount = Param(params, "channelAccountId");
  if (channelAccount.empty()) channelAccount = Param(params, "token");
  if (channelAccount.empty()) throw Refusal("Login failed: no account was given.");
  const std::string loginType = Param(params, "loginType");
  // A login type is a small number.
  if (channelAccount.size() > MAX_CHANNEL_ACCOUNT_BYTES || loginType.size() > 10) {
    // The limits count bytes, not characters, and are checked before the store is touched, so an
    // overlong name creates no account.
    throw Refusal("Login failed: the account name is too long.");
  }
  const std::string key = ChannelAccountKey(loginType, channelAccount);
  const std::uint32_t now = clock.Now();
  // The first login creates the account and later ones with the same key find it; the token is
  // then issued under the same clock reading.
  const AccountRecord account = accounts.FindOrCreateChannelAccount(key, now);
  ELOG_INFO("localserver: platform login of account {}", account.accountId);
  return {{"token", accounts.IssuePhpToken(account.accountId, now)}};
}

BackendService::Json BackendService::PlayerServers(const Json& params) {
  std::optional<RoleRecord> role;
  if (const auto accountId = WebAccountId(params)) role = roles.FindRole(*accountId, options.serverId);
  Json recent = Json::array();
  // An unlisted server gives empty lists even to an account with a role. When listed, it is
  // recommended to everyone and is recent only for an account with a role.
  if (!options.serverListed) return {{"serverCount", 0}, {"recentServers", recent}, {"recommendServers", Json::array()}};
  if (role) recent.push_back(ServerItem(role));
  return {{"serverCount", 1}, {"recentServers", recent}, {"recommendServers", Json::array({ServerItem(role)})}};
}

void BackendService::Start() {
  // The feature routes are read once, here, so they must be set before Start.
  if (featureRoutes != nullptr) {
    for (const auto& [path, handler] : featureRoutes->enveloped) Route(path, handler);
    for (const auto& [path, plainHandler] : featureRoutes->plain) {
      // A plain route gets the body as it came and sets its own status; an exception becomes
      // status 500, with the reason only in the log.
      server.Post(path, [handler = plainHandler](const httplib::Request& req, httplib::Response& res) {
        WebRoutes::PlainAnswer answer;
        try {
          answer = handler(req.body);
        } catch (const std::exception& e) {
          ELOG_ERROR("localserver: {} failed: {}", req.path, e.what());
          answer = {500, "failed"};
        }
        res.status = answer.status;
        res.set_content(answer.body, "text/plain");
      });
    }
  }
  const auto empty = [](const Json&) { return Json::object(); };
  Route("/api/v1/client-state", [](const Json&) { return Json{{"state", 0}}; });
  // The address is built at each request, because the port is not yet known while the routes are
  // being registered.
  Route("/api/v1/backend-url", [this](const Json&) { return Json{{"backendUrl", BaseUrl()}}; });
  Route("/api/v1/language", [](const Json&) { return Json{{"languageCode", 1}}; });
  Route("/api/v1/sdk-params", [](const Json&) { return Json{{"gameId", "localserver"}, {"sdkSecret", "localserver"}}; });
  Route("/api/v1/res-url", [this](const Json&) { return Json{{"resUrl", BaseUrl() + "/res/"}}; });
  Route("/api/v1/version", [this](const Json&) {
    return Json{{"latestVersion", options.clientVersion},
                {"updateTag", 0},
                {"resNumber", resVersion},
                {"resUrl", BaseUrl() + "/res/"}};
  });
  Route("/api/v1/download-url", [this](const Json&) { return Json{{"downloadUrl", BaseUrl() + "/res/"}}; });
  Route("/api/v1/check-channel", empty);
  Route("/api/v1/announcements", [](const Json&) { return Json{{"annnouncements", Json::array()}}; });
  Route("/api/v1/login-server", [this](const Json&) {
    return Json{{"ip", LocalServerOptions::LOOPBACK}, {"port", ports.login()}};
  });
  Route("/api/v1/player-servers", [this](const Json& p) { return PlayerServers(p); });
  Route("/api/v1/servers", [this](const Json& p) {
    std::optional<RoleRecord> role;
    if (const auto accountId = WebAccountId(p)) role = roles.FindRole(*accountId, options.serverId);
    return Json{{"servers", Json::array({ServerItem(role)})}};
  });
  Route("/api/v1/role-info", empty);
  // The quick start's one question before it runs the client, in plain text: does the headless
  // device (the body is its id) have a role here? "again" when it has, else "first-run".
  server.Post("/quick-start/road", [this](const httplib::Request& req, httplib::Response& res) {
    // This only looks up, so asking creates no account. The "0" must equal the login type the
    // device logs in with, or its account is not found.
    const std::optional<AccountRecord> account = accounts.FindChannelAccount(ChannelAccountKey("0", req.body));
    const bool again = account && roles.FindRole(account->accountId, options.serverId);
    res.set_content(again ? "again" : "first-run", "text/plain");
  });
  // The name of the headless device's role (the body is its id), in plain text; empty without one.
  server.Post("/quick-start/role", [this](const httplib::Request& req, httplib::Response& res) {
    const std::optional<AccountRecord> account = accounts.FindChannelAccount(ChannelAccountKey("0", req.body));
    const std::optional<RoleRecord> role = account ? roles.FindRole(account->accountId, options.serverId) : std::nullopt;
    res.set_content(role ? role->name : std::string(), "text/plain");
  });
  // The role name a first run types, in plain text: the asked name (the body) while no role holds
  // it, else the name with the first free number after it ("Wanderer2"), so that every machine
  // names its roles alike.
  server.Post("/quick-start/name", [this](const httplib::Request& req, httplib::Response& res) {
    constexpr std::size_t MAX_NAME = 24;
    const std::string& wanted = req.body;
    // Letters only, so a digit in the asked name is refused. The cast is needed because isalpha is
    // undefined for negative char values.
    const bool plain = !wanted.empty() && wanted.size() <= MAX_NAME &&
                       std::all_of(wanted.begin(), wanted.end(), [](char c) { return std::isalpha(static_cast<unsigned char>(c)) != 0; });
    if (!plain) {
      res.status = 400;
      res.set_content("a name of at most 24 letters", "text/plain");
      return;
    }
    std::string name = wanted;
    // With "Wanderer" and "Wanderer2" both held, n = 2 fails and n = 3 gives "Wanderer3".
    for (std::uint32_t n = 2; roles.FindByName(name); ++n) name = wanted + std::to_string(n);
    res.set_content(name, "text/plain");
  });
  for (const char* path : {"/api/v1/account-quick", "/api/v1/account-nusk-gp98", "/api/v1/account-nusk-ios31"}) {
    Route(path, [this](const Json& p) { return LoginVerify(p); });
  }
  // Orders and their notifications are the charge feature's routes: nothing here answers for them.
  Route("/api/v1/remotectrlhotchange", empty);
  if (!options.resFolder.empty()) {
    if (!server.set_mount_point("/res", options.resFolder.string())) {
      ELOG_WARN("localserver: the resource folder {} does not exist; nothing is served", options.resFolder.string());
    }
  }
  // Each connection closes after one request, so an idle client does not keep a worker thread
  // waiting.
  server.set_keep_alive_max_count(1);
  server.set_payload_max_length(MAX_REQUEST_BYTES);
  // Without SO_REUSEPORT (the library's default): a port another server holds is refused, not
  // shared with it request by request.
  server.set_socket_options([](socket_t sock) {
    int yes = 1;
    setsockopt(sock, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
  });
  // Port 0 takes any free port, and the library returns its number. A fixed port yields only true
  // or false, mapped here to the port or -1 so that one check serves both.
  const int bound = options.httpPort == 0 ? server.bind_to_any_port(LocalServerOptions::LOOPBACK)
                                          : (server.bind_to_port(LocalServerOptions::LOOPBACK, options.httpPort)
                                                 ? options.httpPort
                                                 : -1);
  if (bound <= 0) {
    throw std::runtime_error(std::string("the backend cannot listen on ") + LocalServerOptions::LOOPBACK + ":" +
                             std::to_string(options.httpPort) + ": " + BindFailure(options.httpPort) +
                             " (another program may hold the port: stop it, or pass --http-port)");
  }
  // Stored before the listener starts, since handlers read it through BaseUrl.
  port = static_cast<std::uint16_t>(bound);
  // Binding was done on the caller's thread, so a taken port is thrown from Start; only the accept
  // loop runs here.
  thread = std::thread([this] { server.listen_after_bind(); });
  while (!server.is_running()) std::this_thread::yield();
  ELOG_INFO("localserver: backend on {} (resource version {})", BaseUrl(), resVersion);
}

void BackendService::Stop() {
  // Not joinable means never started or already stopped, so a second call, such as the
  // destructor's, does nothing.
  if (!thread.joinable()) return;
  // Must come before the join: the thread leaves its listening loop only once the server is told
  // to stop.
  server.stop();
  thread.join();
}
