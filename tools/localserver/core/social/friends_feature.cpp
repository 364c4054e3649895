#include "tools/localserver/core/social/friends_feature.h"

#include "engine/log/log.h"
#include "proto/friend.pb.h"
#include "tools/localserver/core/proxy_player/proxy_player_feature.h"

namespace {

using Stmt = ServerDb::Stmt;

constexpr std::uint32_t kFriendList = 0;
constexpr std::uint32_t kBlackList = 1;

class FriendStore {
 public:
  explicit FriendStore(ServerDb& db_) : db(db_) {}
  static void AddMigrations(ServerDb& db) {
    db.AddMigration("friends", 1,
                    "CREATE TABLE IF NOT EXISTS friend_requests (role INTEGER NOT NULL, target INTEGER NOT NULL,"
                    " PRIMARY KEY (role, target));"
                    "CREATE TABLE IF NOT EXISTS black_list (role INTEGER NOT NULL, player INTEGER NOT NULL,"
                    " PRIMARY KEY (role, player));");
  }
  // False when the role had asked the target already.
  bool AddRequest(std::uint64_t role, std::uint64_t target) {
    auto lock = db.Lock();
    Stmt s(db, "INSERT OR IGNORE INTO friend_requests (role, target) VALUES (?, ?)");
    s.Bind(1, static_cast<std::int64_t>(role)).Bind(2, static_cast<std::int64_t>(target));
    s.Run();
    return Changes() > 0;
  }
  void Black(std::uint64_t role, std::uint64_t player) {
    auto lock = db.Lock();
    Stmt s(db, "INSERT OR IGNORE INTO black_list (role, player) VALUES (?, ?)");
    s.Bind(1, static_cast<std::int64_t>(role)).Bind(2, static_cast<std::int64_t>(player));
    s.Run();
  }

 private:
  std::int64_t Changes() {
    Stmt s(db, "SELECT changes()");
    return s.Step() ? s.Int(0) : 0;
  }
  ServerDb& db;
};

void OnRequest(FriendStore& store, ServerProxyPlayers& players, Session& session, const pb::MsgFriendRequestReq& req) {
  pb::MsgFriendRequestRes res;
  for (const pb::MsgFriendRequestBaseInfo& ask : req.requestinfo()) {
    pb::MsgFriendRequsetRetInfo& ret = *res.add_retinfo();
    *ret.mutable_requestinfo() = ask;
    eFriendError result = eFriendError::eFE_Error_OK;
    const std::optional<std::uint64_t> target = players.FindPlayerByName(ask.requestname());
    if (ask.type() != kFriendList) {
      result = eFriendError::eFE_Error_Unkown;
    } else if (!target) {
      result = eFriendError::eFE_Error_NoThisPlayer;
    } else if (*target == session.roleDbid) {
      result = eFriendError::eFE_Error_Unkown;
    } else if (!store.AddRequest(session.roleDbid, *target)) {
      result = eFriendError::eFE_Error_ListExisted;
    }
    ret.set_result(static_cast<std::uint32_t>(result));
    ELOG_INFO("localserver: role {} asks a player to be friends: result {}", session.roleDbid, ret.result());
  }
  session.Send(MSG_FRIEND_REQUEST_RES, res);
}

void OnDelete(FriendStore& store, ServerProxyPlayers& players, Session& session, const pb::MsgFriendDeleteReq& req) {
  if (req.style() != kBlackList || !players.IsPlayer(req.friendid()) || req.friendid() == session.roleDbid) {
    ELOG_WARN("localserver: black-list request of role {} for player {} (style {}) refused", session.roleDbid,
              req.friendid(), req.style());
    return;
  }
  store.Black(session.roleDbid, req.friendid());
  pb::MsgFriendDeleteRes res;
  res.set_friendid(req.friendid());
  res.set_style(kFriendList);
  session.Send(MSG_FRIEND_DELETE_RES, res);
}

}  // namespace

void RegisterFriendsFeature(ServerContext& ctx, ServerProxyPlayers& players) {
  FriendStore::AddMigrations(ctx.db);
  FriendStore& store = ctx.Keep<FriendStore>(ctx.db);
  ctx.handlers.Handle<pb::MsgFriendRequestReq>(
      Session::Listener::Gate, MSG_FRIEND_REQUEST_REQ, Needs::InWorld,
      [&store, &players](Session& session, const pb::MsgFriendRequestReq& req) { OnRequest(store, players, session, req); });
  ctx.handlers.Handle<pb::MsgFriendDeleteReq>(
      Session::Listener::Gate, MSG_FRIEND_DELETE_REQ, Needs::InWorld,
      [&store, &players](Session& session, const pb::MsgFriendDeleteReq& req) { OnDelete(store, players, session, req); });
}
