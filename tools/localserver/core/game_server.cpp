#include "tools/localserver/core/game_server.h"

#include <array>
#include <deque>
#include <exception>
#include <optional>
#include <span>

#include "core/util/crc32_utils.h"
#include "core/util/utf8.h"
#include "engine/log/log.h"
#include "net/protocol_tools.h"
#include "proto/login.pb.h"
#include "proto/msg_types.h"
#include "proto/player.pb.h"
#include "proto/server_time.pb.h"
#include "tools/localserver/core/server_clock.h"

namespace {

std::uint32_t ReadUInt(const std::uint8_t* p) {
  return static_cast<std::uint32_t>(p[0]) | static_cast<std::uint32_t>(p[1]) << 8 |
         static_cast<std::uint32_t>(p[2]) << 16 | static_cast<std::uint32_t>(p[3]) << 24;
}

}  // namespace

class GameServer::Session : public std::enable_shared_from_this<GameServer::Session> {
 public:
  Session(GameServer& server_, asio::ip::tcp::socket socket_, Kind kind_)
      : server(server_), socket(std::move(socket_)), kind(kind_) {}

  void Begin() {
    // The login server greets first; the greeting's arrival alone starts the client's login.
    if (kind == Kind::Login) Send(MSG_LOGINSERVER_INFO_SYNC, pb::MsgLoginServerInfoSync());
    Read();
  }

  void Close() {
    asio::error_code ignored;
    socket.shutdown(asio::ip::tcp::socket::shutdown_both, ignored);
    socket.close(ignored);
  }

  Kind GetKind() const { return kind; }

 private:
  void Read() {
    socket.async_read_some(asio::buffer(chunk), [self = shared_from_this()](const asio::error_code& ec, std::size_t n) {
      if (ec) return;  // closed by the peer or by us
      self->inbox.insert(self->inbox.end(), self->chunk.begin(), self->chunk.begin() + static_cast<std::ptrdiff_t>(n));
      if (self->CutFrames()) self->Read();
    });
  }

  // Dispatches every whole frame; false when the stream is broken and the connection closed.
  bool CutFrames() {
    std::size_t at = 0;
    while (inbox.size() - at >= static_cast<std::size_t>(ProtocolTools::HEAD_SIZE)) {
      const std::uint8_t* head = inbox.data() + at;
      const std::uint32_t length = ReadUInt(head);
      if (length < static_cast<std::uint32_t>(ProtocolTools::HEAD_SIZE) ||
          length >= static_cast<std::uint32_t>(ProtocolTools::MAX_PACKET_SIZE)) {
        ELOG_WARN("localserver: frame length {} refused; connection closed", length);
        Close();
        return false;
      }
      if (inbox.size() - at < length) break;
      const std::span<const std::uint8_t> frame(head, length);
      const auto body = frame.subspan(static_cast<std::size_t>(ProtocolTools::HEAD_SIZE));
      const std::uint32_t crc = body.empty() ? 0u : CRC32Utils::Compute(body);
      if (crc != ReadUInt(head + 8)) {
        ELOG_WARN("localserver: frame of type {} has a bad checksum; connection closed", ReadUInt(head + 4));
        Close();
        return false;
      }
      if (!Dispatch(static_cast<MsgTypes>(ReadUInt(head + 4)), frame)) {
        Close();
        return false;
      }
      at += length;
    }
    inbox.erase(inbox.begin(), inbox.begin() + static_cast<std::ptrdiff_t>(at));
    return true;
  }

  template <class T>
  std::optional<T> Parse(MsgTypes type, std::span<const std::uint8_t> frame) {
    auto record = ProtocolTools::ParseFrom<T>(frame);
    if (!record || !record->IsInitialized()) {
      ELOG_WARN("localserver: message {} does not decode; ignored", static_cast<std::uint32_t>(type));
      return std::nullopt;
    }
    return record;
  }

  void Send(MsgTypes type, const google::protobuf::Message& record) {
    std::int32_t len = 0;
    auto frame = ProtocolTools::ToByteArray(type, record, len);
    if (!frame) {
      ELOG_ERROR("localserver: message {} is too long to send", static_cast<std::uint32_t>(type));
      return;
    }
    outbox.push_back(std::move(*frame));
    if (outbox.size() == 1) Write();
  }

  void Write() {
    asio::async_write(socket, asio::buffer(outbox.front()), [self = shared_from_this()](const asio::error_code& ec, std::size_t) {
      if (ec) {
        self->outbox.clear();
        return;
      }
      self->outbox.pop_front();
      if (!self->outbox.empty()) self->Write();
    });
  }

  // False closes the connection.
  bool Dispatch(MsgTypes type, std::span<const std::uint8_t> frame) {
    try {
      if (type == MSG_HEARTBEAT) {
        if (kind == Kind::Gate) SendServerTime();
        return true;
      }
      if (kind == Kind::Login) {
        OnLoginMessage(type, frame);
      } else {
        OnGateMessage(type, frame);
      }
      return true;
    } catch (const std::exception& e) {
      ELOG_ERROR("localserver: message {} failed: {}", static_cast<std::uint32_t>(type), e.what());
      return false;
    }
  }

  void OnLoginMessage(MsgTypes type, std::span<const std::uint8_t> frame) {
    AccountStore& store = server.store;
    const std::uint32_t now = UnixNow();
    switch (type) {
      case MSG_CLIENT_LOGIN_CHECK_ACCESSTOKEN_REQ: {
        const auto req = Parse<pb::MsgClientLoginCheckAccessTokenReq>(type, frame);
        if (!req) return;
        pb::MsgClientLoginCheckAccessTokenRes res;
        const bool ok = store.CheckAccessToken(req->accountid(), req->accesstoken(), now);
        res.set_errorcode(ok ? 0u : 1u);
        ELOG_INFO("localserver: token check of account {}: {}", req->accountid(), ok ? "accepted" : "refused");
        Send(MSG_CLIENT_LOGIN_CHECK_ACCESSTOKEN_RES, res);
        return;
      }
      case MSG_SDK_PHP_LOGIN_REQ: {
        const auto req = Parse<pb::MsgSdkPHPLoginReq>(type, frame);
        if (!req) return;
        const auto accountId = store.TakePhpToken(req->phptoken(), now);
        if (!accountId) {
          ELOG_WARN("localserver: platform login refused: unknown or expired token");
          return;
        }
        pb::MsgSdkPHPLoginRes res;
        res.set_accountid(*accountId);
        Send(MSG_SDK_PHP_LOGIN_RES, res);
        SendLoginSuccess(*accountId, now);
        return;
      }
      case MSG_CLIENT_VORLA_LOGIN_REQ: {
        const auto req = Parse<pb::MsgClientVorlaLoginReq>(type, frame);
        if (!req) return;
        AccountRecord account;
        const PasswordCheck check = store.CheckPassword("vorla:" + req->username(), req->userpwd(), &account);
        pb::MsgClientVorlaErrorRes res;
        res.set_errorcode(check == PasswordCheck::Accepted ? 0u : check == PasswordCheck::WrongPassword ? 1u : 3u);
        Send(MSG_CLIENT_VORLA_LOGIN_ERROR_RES, res);
        if (check == PasswordCheck::Accepted) SendLoginSuccess(account.accountId, now);
        return;
      }
      case MSG_CLIENT_VORLA_REGISTER_REQ: {
        const auto req = Parse<pb::MsgClientVorlaRegisterReq>(type, frame);
        if (!req) return;
        const bool ok = !req->account().empty() && !req->password().empty() &&
                        store.RegisterPasswordAccount("vorla:" + req->account(), req->password(), now);
        pb::MsgClientVorlaRegisterRes res;
        res.set_code(ok ? 0u : 1u);
        Send(MSG_CLIENT_VORLA_REGISTER_RES, res);
        return;
      }
      case MSG_CLIENT_TO_LOGINSERVER_CHECK_VERSION_REQ: {
        if (!Parse<pb::ClientToLoginServerCheckVersionReq>(type, frame)) return;
        pb::ClientToLoginServerCheckVersionRes res;
        res.set_errorcode(pb::LoginVersionError_None);
        Send(MSG_CLIENT_TO_LOGINSERVER_CHECK_VERSION_RES, res);
        return;
      }
      default:
        ELOG_DEBUG("localserver: login server ignores message {}", static_cast<std::uint32_t>(type));
    }
  }

  void SendLoginSuccess(std::uint64_t accountId, std::uint32_t now) {
    const auto account = server.store.FindAccount(accountId);
    if (!account) throw AccountStoreError("account " + std::to_string(accountId) + " vanished");
    const AccessGrant grant = server.store.IssueAccessToken(accountId, now);
    pb::MsgClientLoginSuccessSync sync;
    sync.set_expiredtimestamp(grant.expiredTimestamp);
    sync.set_accesstoken(grant.accessToken);
    sync.set_accountid(accountId);
    sync.set_createtimestamp(account->createTimestamp);
    sync.set_webaccountid(account->WebAccountId());
    ELOG_INFO("localserver: account {} logged in", accountId);
    Send(MSG_CLIENT_LOGIN_SUCCESS_SYNC, sync);
  }

  // Verification and reconnection carry the same three fields.
  template <class Req>
  bool Verify(const Req& req) {
    const bool ok = req.serverid() == server.options.serverId &&
                    server.store.CheckAccessToken(req.accountid(), req.accesstoken(), UnixNow());
    accountId = ok ? req.accountid() : 0;
    return ok;
  }

  void OnGateMessage(MsgTypes type, std::span<const std::uint8_t> frame) {
    switch (type) {
      case MSG_CLIENT_TO_GATESERVER_VERIFY_REQ: {
        const auto req = Parse<pb::ClienttoGateServerVerifyReq>(type, frame);
        if (!req) return;
        pb::ClienttoGateServerVerifyRes res;
        const bool ok = Verify(*req);
        res.set_errorcode(ok ? 0 : 1);
        ELOG_INFO("localserver: gateway verification of account {}: {}", req->accountid(), ok ? "accepted" : "refused");
        Send(MSG_CLIENT_TO_GATESERVER_VERIFY_RES, res);
        if (ok) AfterVerify();
        return;
      }
      case MSG_CLIENT_TO_GATESERVER_RECONNECT_REQ: {
        const auto req = Parse<pb::MsgClientToGateServerReconnectReq>(type, frame);
        if (!req) return;
        pb::MsgClientToGateServerReconnectRes res;
        const bool ok = Verify(*req);
        res.set_errorcode(ok ? 0 : 1);
        ELOG_INFO("localserver: reconnection of account {}: {}", req->accountid(), ok ? "accepted" : "refused");
        Send(MSG_CLIENT_TO_GATESERVER_RECONNECT_RES, res);
        if (ok) AfterVerify();
        return;
      }
      case MSG_PLAYER_SETROLENAME_REQ: {
        const auto req = Parse<pb::MsgSetRoleNameReq>(type, frame);
        if (!req) return;
        if (accountId == 0) {
          ELOG_WARN("localserver: role naming before verification ignored");
          return;
        }
        OnSetRoleName(*req);
        return;
      }
      default:
        ELOG_DEBUG("localserver: gateway ignores message {}", static_cast<std::uint32_t>(type));
    }
  }

  void AfterVerify() {
    if (auto role = server.store.FindRole(accountId, server.options.serverId)) {
      EnterWorld(*role);
      return;
    }
    ELOG_INFO("localserver: account {} has no role yet; asking for one", accountId);
    Send(MSG_PLAYER_SETROLENAME_SYNC, pb::MsgPlayerRoleNameSync());
  }

  void OnSetRoleName(const pb::MsgSetRoleNameReq& req) {
    const LocalServerOptions& options = server.options;
    pb::MsgSetRoleNameRes res;
    const bool validType = req.role() == pb::ePST_RoleMale || req.role() == pb::ePST_RoleFemale;
    const bool validName = !req.rolename().empty() && req.rolename().size() <= ROLE_NAME_MAX_BYTES &&
                           Utf8::IsValid(req.rolename());
    if (!validType || !validName) {
      ELOG_WARN("localserver: role naming of account {} refused: bad name or body", accountId);
      res.set_errorcode(-1);
      Send(MSG_PLAYER_SETROLENAME_RES, res);
      return;
    }
    RoleRecord role;
    role.accountId = accountId;
    role.serverId = options.serverId;
    role.name = req.rolename();
    role.roleType = req.role();
    role.stylishCfgId.assign(req.stylishcfgid().begin(), req.stylishcfgid().end());
    role.sceneId = options.startSceneId;
    role.x = options.startX;
    role.y = options.startY;
    role.z = options.startZ;
    const CreateRoleResult result = server.store.CreateRole(role);
    res.set_errorcode(result == CreateRoleResult::Created ? 0 : result == CreateRoleResult::NameTaken ? 1 : -1);
    Send(MSG_PLAYER_SETROLENAME_RES, res);
    if (result != CreateRoleResult::Created) {
      ELOG_INFO("localserver: role naming of account {} refused: {}", accountId,
                result == CreateRoleResult::NameTaken ? "name taken" : "a role exists");
      return;
    }
    ELOG_INFO("localserver: account {} created role {}", accountId, role.dbid);
    EnterWorld(role);
  }

  void SendServerTime() {
    pb::MsgServerTimeStampSync sync;
    sync.set_servertimesync(UnixNow());
    Send(MSG_SERVER_TIME_STAMP_SYNC, sync);
  }

  void EnterWorld(const RoleRecord& role) {
    SendServerTime();
    pb::PlayerSelfInfoSync self;
    self.set_id(objectId == 0 ? (objectId = server.nextObjectId++) : objectId);
    self.set_dbid(role.dbid);
    self.set_name(role.name);
    self.set_roletype(role.roleType);
    // Worn fashion per slot: a new role wears nothing yet.
    pb::MsgPlayerAvatarInfo& avatar = *self.mutable_avatarinfo();
    for (auto setter : {&pb::MsgPlayerAvatarInfo::set_hair, &pb::MsgPlayerAvatarInfo::set_hat,
                        &pb::MsgPlayerAvatarInfo::set_face, &pb::MsgPlayerAvatarInfo::set_body,
                        &pb::MsgPlayerAvatarInfo::set_leg, &pb::MsgPlayerAvatarInfo::set_shoe,
                        &pb::MsgPlayerAvatarInfo::set_bag, &pb::MsgPlayerAvatarInfo::set_watch,
                        &pb::MsgPlayerAvatarInfo::set_accessory, &pb::MsgPlayerAvatarInfo::set_shorts,
                        &pb::MsgPlayerAvatarInfo::set_socks}) {
      (avatar.*setter)(0u);
    }
    self.set_headimage(role.headImage);
    self.set_sceneid(role.sceneId);
    self.set_x(role.x);
    self.set_y(role.y);
    self.set_z(role.z);
    self.set_speed(server.options.moveSpeed);
    Send(MSG_PLAYER_SELFINFO_SYNC, self);
    pb::PlayerBaseInfoSync base;
    base.set_level(role.level);
    base.set_exp(role.exp);
    Send(MSG_PLAYER_BASE_INFO_SYNC, base);
    pb::PlayerEnterWorld enter;
    enter.set_isinpvp(0);
    Send(MSG_PLAYER_ENTERWORLD, enter);
    ELOG_INFO("localserver: role {} enters the world in scene {}", role.dbid, role.sceneId);
  }

  GameServer& server;
  asio::ip::tcp::socket socket;
  Kind kind;
  std::array<std::uint8_t, 4096> chunk{};
  std::vector<std::uint8_t> inbox;
  std::deque<std::vector<std::uint8_t>> outbox;
  std::uint64_t accountId = 0;  // set once the gateway verified the connection
  std::uint32_t objectId = 0;
};

GameServer::GameServer(const LocalServerOptions& options_, AccountStore& store_) : options(options_), store(store_) {}

GameServer::~GameServer() { Stop(); }

std::uint16_t GameServer::Bind(asio::ip::tcp::acceptor& acceptor, std::uint16_t port) {
  const asio::ip::tcp::endpoint endpoint(asio::ip::make_address(LocalServerOptions::LOOPBACK), port);
  acceptor.open(endpoint.protocol());
  acceptor.set_option(asio::ip::tcp::acceptor::reuse_address(true));
  acceptor.bind(endpoint);
  acceptor.listen();
  return acceptor.local_endpoint().port();
}

void GameServer::Start() {
  loginPort = Bind(loginAcceptor, options.loginPort);
  gatePort = Bind(gateAcceptor, options.gatePort);
  Accept(loginAcceptor, Kind::Login);
  Accept(gateAcceptor, Kind::Gate);
  thread = std::thread([this] { io.run(); });
  ELOG_INFO("localserver: login server on {}:{}, gateway on {}:{}", LocalServerOptions::LOOPBACK, loginPort,
            LocalServerOptions::LOOPBACK, gatePort);
}

void GameServer::Accept(asio::ip::tcp::acceptor& acceptor, Kind kind) {
  acceptor.async_accept([this, &acceptor, kind](const asio::error_code& ec, asio::ip::tcp::socket socket) {
    if (ec) {
      if (ec != asio::error::operation_aborted) ELOG_WARN("localserver: accept failed: {}", ec.message());
      if (!acceptor.is_open()) return;
    } else {
      auto session = std::make_shared<Session>(*this, std::move(socket), kind);
      std::erase_if(sessions, [](const std::weak_ptr<Session>& s) { return s.expired(); });
      sessions.push_back(session);
      ++(kind == Kind::Login ? loginConnections : gateConnections);
      ELOG_INFO("localserver: {} connection accepted", kind == Kind::Login ? "login server" : "gateway");
      session->Begin();
    }
    Accept(acceptor, kind);
  });
}

void GameServer::DropGateConnections() {
  asio::post(io, [this] {
    for (const auto& weak : sessions) {
      if (auto session = weak.lock(); session && session->GetKind() == Kind::Gate) session->Close();
    }
    ELOG_INFO("localserver: gateway connections dropped");
  });
}

void GameServer::Stop() {
  if (!thread.joinable()) return;
  asio::post(io, [this] {
    asio::error_code ignored;
    loginAcceptor.close(ignored);
    gateAcceptor.close(ignored);
    for (const auto& weak : sessions) {
      if (auto session = weak.lock()) session->Close();
    }
  });
  // With the listeners and connections closed the I/O thread runs out of work and ends.
  thread.join();
}
