/*
 * Serves the friend messages of the local server: requests, answers, the black list, daily stamina
 * gifts and player search. RegisterFriendsFeature builds one service per server context and hooks
 * it to world entry, leaving and the gate's messages. A handler checks the message against the
 * store, writes the change, answers the session and pushes a fresh entry to the other player when
 * that one is in the world. Nothing is cached between messages, so a row has to be written before
 * the entry that shows it is built. Collecting gifts also needs SetStamina to have been called
 * first.
 */
#include "tools/localserver/core/social/friends_feature.h"

#include <algorithm>
#include <initializer_list>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "config/tables/text_config.h"
#include "engine/log/log.h"
#include "proto/friend.pb.h"
#include "proto/readers/friend_delete_answer.h"
#include "proto/value.pb.h"
#include "tools/localserver/core/proxy_player/proxy_player_feature.h"
#include "tools/localserver/core/proxy_player/wanderer_store.h"

namespace {

using Stmt = ServerDb::Stmt;

// Checked for both sides before a request is filed and again when it is accepted: a role with 49
// friends passes, one with 50 is refused. The store does not enforce it, so a new path to
// MakeFriends needs the same checks.
constexpr std::uint32_t kMaxFriends = 50;
constexpr std::uint32_t kMaxBlackList = 30;
constexpr std::size_t kSearchListCount = 10;

// SQLite integers are signed 64-bit. Ids are cast on the way in here and cast back where rows are
// read.
std::int64_t Id(std::uint64_t v) { return static_cast<std::int64_t>(v); }

// A friendship is two rows, one per direction, so each question about a role is a lookup by its
// own id. Writes that belong together need a transaction: MakeFriends opens its own, while
// Unfriend, Collect and SetCollections leave that to the caller.
class FriendStore {
 public:
  explicit FriendStore(ServerDb& db_) : db(db_) {}
  static void AddMigrations(ServerDb& db) {
    db.AddMigration("friends", 1,
                    "CREATE TABLE IF NOT EXISTS friend_requests (role INTEGER NOT NULL, target INTEGER NOT NULL,"
                    " PRIMARY KEY (role, target));"
                    "CREATE TABLE IF NOT EXISTS black_list (role INTEGER NOT NULL, player INTEGER NOT NULL,"
                    " PRIMARY KEY (role, player));");
    // The primary keys carry the rules. A gift is unique per day, giver and receiver, while
    // friend_collections holds one row per role, whatever the day.
    db.AddMigration("friends", 2,
                    "CREATE TABLE IF NOT EXISTS friendships (role INTEGER NOT NULL, friend INTEGER NOT NULL,"
                    " PRIMARY KEY (role, friend));"
                    "CREATE TABLE IF NOT EXISTS friend_gifts (day INTEGER NOT NULL, giver INTEGER NOT NULL,"
                    " receiver INTEGER NOT NULL, collected INTEGER NOT NULL DEFAULT 0, PRIMARY KEY (day, giver, receiver));"
                    "CREATE TABLE IF NOT EXISTS friend_collections (role INTEGER PRIMARY KEY, day INTEGER NOT NULL,"
                    " count INTEGER NOT NULL);"
                    "CREATE TABLE IF NOT EXISTS friend_offline (role INTEGER PRIMARY KEY, time INTEGER NOT NULL);"
                    "CREATE TABLE IF NOT EXISTS friend_demo (role INTEGER PRIMARY KEY);");
  }

  // Requests, by asker (role) and the player asked (target).
  bool AddRequest(std::uint64_t role, std::uint64_t target) {
    // A repeated request is ignored and returns false. The first row stays, and with it the
    // asker's place in RequestsTo.
    return Change("INSERT OR IGNORE INTO friend_requests (role, target) VALUES (?, ?)", role, target);
  }
  bool HasRequest(std::uint64_t role, std::uint64_t target) {
    return Exists("SELECT 1 FROM friend_requests WHERE role = ? AND target = ?", role, target);
  }
  bool DeleteRequest(std::uint64_t role, std::uint64_t target) {
    return Change("DELETE FROM friend_requests WHERE role = ? AND target = ?", role, target);
  }
  std::vector<std::uint64_t> RequestsTo(std::uint64_t target) {
    // These tables keep SQLite's implicit rowid beside their two-column key, so ordering by it
    // lists the oldest row first.
    return Ids("SELECT role FROM friend_requests WHERE target = ? ORDER BY rowid", target);
  }

  bool Black(std::uint64_t role, std::uint64_t player) {
    return Change("INSERT OR IGNORE INTO black_list (role, player) VALUES (?, ?)", role, player);
  }
  bool HasBlacked(std::uint64_t role, std::uint64_t player) {
    return Exists("SELECT 1 FROM black_list WHERE role = ? AND player = ?", role, player);
  }
  std::vector<std::uint64_t> BlackList(std::uint64_t role) {
    return Ids("SELECT player FROM black_list WHERE role = ? ORDER BY rowid", role);
  }

  bool AreFriends(std::uint64_t role, std::uint64_t other) {
    return Exists("SELECT 1 FROM friendships WHERE role = ? AND friend = ?", role, other);
  }
  std::vector<std::uint64_t> Friends(std::uint64_t role) {
    return Ids("SELECT friend FROM friendships WHERE role = ? ORDER BY rowid", role);
  }
  std::size_t FriendCount(std::uint64_t role) { return Friends(role).size(); }
  // Both directions and the requests between the two, in one transaction.
  void MakeFriends(std::uint64_t a, std::uint64_t b) {
    ServerDb::Transaction tx(db);
    // OR IGNORE lets this run for players who already are friends: the rows stay as they are and
    // any requests between the two are still cleared.
    Change("INSERT OR IGNORE INTO friendships (role, friend) VALUES (?, ?)", a, b);
    Change("INSERT OR IGNORE INTO friendships (role, friend) VALUES (?, ?)", b, a);
    DeleteRequest(a, b);
    DeleteRequest(b, a);
    tx.Commit();
  }
  // False when they were not friends.
  bool Unfriend(std::uint64_t a, std::uint64_t b) {
    // The rows are written and deleted in pairs, so the result for one direction answers for both.
    const bool was = Change("DELETE FROM friendships WHERE role = ? AND friend = ?", a, b);
    Change("DELETE FROM friendships WHERE role = ? AND friend = ?", b, a);
    return was;
  }

  // Today's gifts; false when the giver had given this receiver one today.
  bool AddGift(std::int64_t day, std::uint64_t giver, std::uint64_t receiver) {
    auto lock = db.Lock();
    // The key makes the once-a-day rule: giver 5 to receiver 9 on day 100 returns true the first
    // time and false the second. The ignored insert leaves `collected` alone, so a gift already
    // taken does not become collectable again.
    Stmt s(db, "INSERT OR IGNORE INTO friend_gifts (day, giver, receiver) VALUES (?, ?, ?)");
    s.Bind(1, day).Bind(2, Id(giver)).Bind(3, Id(receiver));
    s.Run();
    return Changes() > 0;
  }
  // None without a gift; else whether it was collected.
  std::optional<bool> Gift(std::int64_t day, std::uint64_t giver, std::uint64_t receiver) {
    auto lock = db.Lock();
    Stmt s(db, "SELECT collected FROM friend_gifts WHERE day = ? AND giver = ? AND receiver = ?");
    s.Bind(1, day).Bind(2, Id(giver)).Bind(3, Id(receiver));
    if (!s.Step()) return std::nullopt;
    return s.Int(0) != 0;
  }
  void Collect(std::int64_t day, std::uint64_t giver, std::uint64_t receiver) {
    auto lock = db.Lock();
    // Without a matching row this changes nothing and reports nothing, so OnGetPower looks the
    // gift up first.
    Stmt s(db, "UPDATE friend_gifts SET collected = 1 WHERE day = ? AND giver = ? AND receiver = ?");
    s.Bind(1, day).Bind(2, Id(giver)).Bind(3, Id(receiver));
    s.Run();
  }
  void DropGiftsBefore(std::int64_t day) {
    auto lock = db.Lock();
    // Strictly less, so today's gifts and their collected marks survive when a role enters again
    // on the same day.
    Stmt s(db, "DELETE FROM friend_gifts WHERE day < ?");
    s.Bind(1, day);
    s.Run();
  }

  std::uint32_t Collections(std::uint64_t role, std::int64_t day) {
    auto lock = db.Lock();
    // Matching the day is what resets the count. A row with day 100 and count 3 gives 3 on day 100
    // and 0 on day 101, with no clean-up at midnight; the next SetCollections replaces the row.
    Stmt s(db, "SELECT count FROM friend_collections WHERE role = ? AND day = ?");
    s.Bind(1, Id(role)).Bind(2, day);
    return s.Step() ? static_cast<std::uint32_t>(s.Int(0)) : 0u;
  }
  void SetCollections(std::uint64_t role, std::int64_t day, std::uint32_t count) {
    auto lock = db.Lock();
    Stmt s(db, "INSERT OR REPLACE INTO friend_collections (role, day, count) VALUES (?, ?, ?)");
    s.Bind(1, Id(role)).Bind(2, day).Bind(3, static_cast<std::int64_t>(count));
    s.Run();
  }

  std::uint32_t OfflineTime(std::uint64_t role) {
    auto lock = db.Lock();
    Stmt s(db, "SELECT time FROM friend_offline WHERE role = ?");
    s.Bind(1, Id(role));
    return s.Step() ? static_cast<std::uint32_t>(s.Int(0)) : 0u;
  }
  void SetOfflineTime(std::uint64_t role, std::uint32_t time) {
    auto lock = db.Lock();
    Stmt s(db, "INSERT OR REPLACE INTO friend_offline (role, time) VALUES (?, ?)");
    s.Bind(1, Id(role)).Bind(2, static_cast<std::int64_t>(time));
    s.Run();
  }

  // True once per role: its first entry.
  bool FirstEntry(std::uint64_t role) {
    auto lock = db.Lock();
    // The insert is the test itself: only the call that adds the row returns true. The mark stays
    // even if no demo request comes of it, so a role gets one try.
    Stmt s(db, "INSERT OR IGNORE INTO friend_demo (role) VALUES (?)");
    s.Bind(1, Id(role));
    s.Run();
    return Changes() > 0;
  }

  // The first `limit` players `role` may be suggested, with each one's last offline time (0 for
  // none), in one read: the online roles, then the wanderers, then the other roles, each group by
  // id, leaving out the role, its friends and whoever either has on a black list. Each group stops
  // at the limit, so the read does not grow with the stored roles.
  std::vector<std::pair<std::uint64_t, std::uint32_t>> Suggestions(std::uint64_t role, const std::vector<std::uint64_t>& online,
                                         const std::vector<std::uint64_t>& wanderers, std::size_t limit) {
    // The candidate `id` is not the role (?1), not its friend, and on neither one's black list.
    const auto free = [](const std::string& id) {
      // `id` is a column name from the query below, never a player's value, which is why it may be
      // joined into the SQL. One friendship test is enough because both directions are stored, but
      // black lists are one-sided and need a test each way.
      return id + " != ?1 AND NOT EXISTS (SELECT 1 FROM friendships f WHERE f.role = ?1 AND f.friend = " + id +
             ") AND NOT EXISTS (SELECT 1 FROM black_list b WHERE b.role = ?1 AND b.player = " + id +
             ") AND NOT EXISTS (SELECT 1 FROM black_list b WHERE b.role = " + id + " AND b.player = ?1)";
    };
    // The groups follow one another as UNION ALL gives them, each in its own order: a sort over
    // the whole would cost SQLite more than the three groups' reads together.
    static const std::string kSql =
        // (json_each in place: a common table of the online ids costs SQLite a scan of it per role.)
        "SELECT c.id, COALESCE(o.time, 0) FROM ("
        " SELECT * FROM (SELECT r.dbid AS id FROM roles r WHERE r.dbid IN (SELECT value FROM json_each(?2)) AND " +
        free("r.dbid") + " ORDER BY r.dbid LIMIT ?4)"
        " UNION ALL SELECT * FROM (SELECT w.value FROM json_each(?3) w WHERE " + free("w.value") +
        " ORDER BY w.value LIMIT ?4)"
        " UNION ALL SELECT * FROM (SELECT r.dbid FROM roles r WHERE r.dbid NOT IN (SELECT value FROM json_each(?2)) AND " +
        free("r.dbid") + " ORDER BY r.dbid LIMIT ?4)) c LEFT JOIN friend_offline o ON o.role = c.id"
        " LIMIT ?4";
    auto lock = db.Lock();
    // The numbered parameters are reused throughout the text, so four binds fill them all. With a
    // limit of 10, 3 free online roles, 4 free wanderers and 20 other roles, the groups give 3, 4
    // and 10 rows, and the outer LIMIT keeps the first 10: all 3, all 4 and the 3 lowest ids of
    // the rest.
    Stmt s(db, kSql.c_str());
    s.Bind(1, Id(role)).Bind(2, IdArray(online)).Bind(3, IdArray(wanderers)).Bind(4, static_cast<std::int64_t>(limit));
    std::vector<std::pair<std::uint64_t, std::uint32_t>> found;
    while (s.Step()) found.emplace_back(static_cast<std::uint64_t>(s.Int(0)), static_cast<std::uint32_t>(s.Int(1)));
    return found;
  }

  ServerDb& Db() { return db; }

 private:
  // Turns a list of any length into one text parameter that json_each unfolds into rows: {5, 9}
  // becomes [5,9]. An empty list becomes [], which yields no rows, so that group is simply empty.
  static std::string IdArray(const std::vector<std::uint64_t>& ids) {
    std::string json = "[";
    for (const std::uint64_t id : ids) {
      // The bracket alone has size 1, so a longer text means an id is already in and a comma is
      // due.
      if (json.size() > 1) json += ',';
      json += std::to_string(id);
    }
    return json + "]";
  }
  // `a` fills the first placeholder and `b` the second, so each caller's argument order must
  // follow its SQL text. True means at least one row was really inserted or deleted.
  bool Change(const char* sql, std::uint64_t a, std::uint64_t b) {
    auto lock = db.Lock();
    Stmt s(db, sql);
    s.Bind(1, Id(a)).Bind(2, Id(b));
    s.Run();
    return Changes() > 0;
  }
  bool Exists(const char* sql, std::uint64_t a, std::uint64_t b) {
    auto lock = db.Lock();
    Stmt s(db, sql);
    s.Bind(1, Id(a)).Bind(2, Id(b));
    return s.Step();
  }
  std::vector<std::uint64_t> Ids(const char* sql, std::uint64_t a) {
    auto lock = db.Lock();
    Stmt s(db, sql);
    s.Bind(1, Id(a));
    std::vector<std::uint64_t> ids;
    while (s.Step()) ids.push_back(static_cast<std::uint64_t>(s.Int(0)));
    return ids;
  }
  // changes() reports the last write on this connection. Callers therefore hold their lock from
  // the write until this returns; another write in between would replace the number. An ignored
  // insert counts as 0.
  std::int64_t Changes() {
    Stmt s(db, "SELECT changes()");
    return s.Step() ? s.Int(0) : 0;
  }
  ServerDb& db;
};

// A player as the friend records show him.
struct Player {
  std::uint64_t id = 0;
  std::string name;
  std::uint32_t level = 1;
  std::uint32_t headImage = 1;
  // Taken from where the player was found. It makes the offline time read 0 in the messages.
  bool wanderer = false;
};

// A static inside a function is built at first use, so neither the mutex nor the map depends on
// the start-up order of other files.
std::mutex& RegistryMutex() {
  static std::mutex m;
  return m;
}
// Hands out the map unguarded: hold RegistryMutex for as long as the reference is used.
std::map<const ServerContext*, ServerFriends*>& Registry() {
  static std::map<const ServerContext*, ServerFriends*> r;
  return r;
}

// Keeps references to the context and the wanderers' feature, so both must outlive it. The
// constructor enters it in the registry under its context, and the entry is keyed by address, so
// several servers in one process each find their own.
class Friends final : public ServerFriends {
 public:
  Friends(ServerContext& ctx_, ServerProxyPlayers& players_) : ctx(ctx_), players(players_), store(ctx_.db) {
    std::lock_guard lock(RegistryMutex());
    Registry()[&ctx] = this;
  }
  ~Friends() override {
    // The entry has to go with the object, or Of would hand out a dangling pointer.
    std::lock_guard lock(RegistryMutex());
    Registry().erase(&ctx);
  }
  // Only the address is kept, so the object must live as long as gifts can be collected.
  void SetStamina(FriendStamina& s) override { stamina = &s; }
  bool AreFriends(std::uint64_t role, std::uint64_t other) override { return store.AreFriends(role, other); }
  bool IsBlacked(std::uint64_t role, std::uint64_t other) override { return store.HasBlacked(role, other); }

  // The order matters: old gifts go first, then the demo adds its request and gifts, and only then
  // are the lists built, since they read those rows. Both list messages are sent even when empty.
  void OnEnterWorld(Session& session) {
    const std::uint64_t role = session.roleDbid;
    const std::int64_t today = Today();
    store.DropGiftsBefore(today);
    if (DemoOn()) {
      // The first entry is recorded only while the demo is on, so a role that first came in with
      // it off still gets its request later.
      if (store.FirstEntry(role)) FileDemoRequest(role);
      for (const std::uint64_t f : store.Friends(role)) {
        // A wanderer never sends a gift message, so its gift of the day is added when the friend
        // enters. Entering twice adds nothing new.
        if (IsWanderer(f)) store.AddGift(today, f, role);
      }
    }
    pb::MsgFriendInfoSync lists;
    for (const std::uint64_t f : store.Friends(role)) {
      // A player who can no longer be found is left out of the message, but the row stays in the
      // store.
      if (const auto p = Find(f)) *lists.add_friendinfos() = Entry(role, *p, pb::eFT_Friend);
    }
    for (const std::uint64_t b : store.BlackList(role)) {
      if (const auto p = Find(b)) *lists.add_friendinfos() = Entry(role, *p, pb::eFT_BlackList);
    }
    session.Send(MSG_FRIEND_INFO_SYNC, lists);
    pb::MsgFriendNotifyNewFriendSync asks;
    for (const std::uint64_t asker : store.RequestsTo(role)) {
      if (const auto p = Find(asker)) *asks.add_friendbaseinfo() = Base(*p);
    }
    session.Send(MSG_FRIEND_NOTIFY_NEW_FRIEND_SYNC, asks);
    PushCollections(session);
    TellFriends(role, true);
  }

  void OnLeave(Session& session) {
    // A connection can close before it has a role in the world. Without this test an offline time
    // would be stored for role 0 or for a role that never entered.
    if (session.state != Session::State::InWorld || session.roleDbid == 0) return;
    // Stored before the friends are told, because the entries pushed to them read this time.
    store.SetOfflineTime(session.roleDbid, ctx.clock.Now());
    TellFriends(session.roleDbid, false);
  }

  // Each ask gets its own result, in the order sent, with the ask copied back so the client can
  // match them. The first check that fails decides the result; both successful branches leave it
  // at OK.
  void OnRequest(Session& session, const pb::MsgFriendRequestReq& req) {
    const std::uint64_t role = session.roleDbid;
    pb::MsgFriendRequestRes res;
    for (const pb::MsgFriendRequestBaseInfo& ask : req.requestinfo()) {
      pb::MsgFriendRequsetRetInfo& ret = *res.add_retinfo();
      *ret.mutable_requestinfo() = ask;
      const std::optional<std::uint64_t> target =
          ask.type() == pb::eFT_Friend ? players.FindPlayerByName(ask.requestname()) : std::nullopt;
      pb::eFriendError result = pb::eFE_Error_OK;
      if (ask.type() != pb::eFT_Friend) {
        result = pb::eFE_Error_Unkown;
      } else if (!target) {
        result = pb::eFE_Error_NoThisPlayer;
      } else if (*target == role || store.AreFriends(role, *target) || store.HasRequest(role, *target)) {
        // Only the role's own earlier request blocks a new one. If the target has already asked
        // the role, a second request the other way is filed, and MakeFriends clears both.
        result = pb::eFE_Error_ListExisted;
      } else if (store.HasBlacked(role, *target)) {
        // The role's own black list is tested before the target's, so when each has blocked the
        // other the answer is the role's own block.
        result = pb::eFE_Error_MyBlacked;
      } else if (store.HasBlacked(*target, role)) {
        result = pb::eFE_Error_TargetBlacked;
      } else if (store.FriendCount(role) >= kMaxFriends) {
        result = pb::eFE_Error_MyListFull;
      } else if (store.FriendCount(*target) >= kMaxFriends) {
        result = pb::eFE_Error_TargetListFull;
      } else if (IsWanderer(*target) && DemoOn()) {
        // A wanderer accepts at once.
        BecomeFriends(role, *target);
      } else {
        // Stored whether or not the target is online. One in the world is told now; any other
        // finds the request in the list sent when it enters.
        store.AddRequest(role, *target);
        if (Session* to = ctx.sessions.FindByRole(*target)) {
          if (const auto me = Find(role)) {
            pb::MsgFriendNotifyNewFriendSync sync;
            *sync.add_friendbaseinfo() = Base(*me);
            to->Send(MSG_FRIEND_NOTIFY_NEW_FRIEND_SYNC, sync);
          }
        }
      }
      ret.set_result(static_cast<std::uint32_t>(result));
      ELOG_INFO("localserver: role {} asks a player to be friends: result {}", role, ret.result());
    }
    session.Send(MSG_FRIEND_REQUEST_RES, res);
  }

  void OnResponse(Session& session, const pb::MsgFriendResponseReq& req) {
    const std::uint64_t role = session.roleDbid;
    pb::MsgFriendResponseRes res;
    for (const pb::MsgFriendResponseInfo& answer : req.friendresponseinfo()) {
      pb::MsgFriendResponseRetInfo& ret = *res.add_retinfo();
      *ret.mutable_friendresponseinfo() = answer;
      const std::uint64_t asker = answer.playerid();
      pb::eFriendError code = pb::eFE_Error_OK;
      // An acceptance counts only if that player really asked, so a client cannot befriend someone
      // by sending an id. It also covers the same id twice in one message: the first answer
      // removes the request and the second gets the error.
      if (!store.HasRequest(asker, role)) {
        code = pb::eFE_Error_Unkown;
      } else if (!answer.isaccepted()) {
        store.DeleteRequest(asker, role);
      } else if (store.FriendCount(role) >= kMaxFriends) {
        // A full list on either side leaves the request in place, so it can be accepted once there
        // is room.
        code = pb::eFE_Error_MyListFull;
      } else if (store.FriendCount(asker) >= kMaxFriends) {
        code = pb::eFE_Error_TargetListFull;
      } else {
        BecomeFriends(role, asker);
      }
      ret.set_errorcode(static_cast<std::uint32_t>(code));
    }
    session.Send(MSG_FRIEND_RESPONSE_RES, res);
  }

  void OnDelete(Session& session, const pb::MsgFriendDeleteReq& req) {
    const std::uint64_t role = session.roleDbid;
    const std::uint64_t other = req.friendid();
    // Doubles as the flag: null means the move goes ahead, otherwise it is the reason written to
    // the log.
    const char* refusal = nullptr;
    pb::eFriendError code = pb::eFE_Error_Unkown;
    if (req.style() != pb::eFT_BlackList) {
      refusal = "only a move to the black list is taken";
    } else if (other == role || !players.IsPlayer(other)) {
      refusal = "no such player";
      code = pb::eFE_Error_NoThisPlayer;
    } else if (!store.HasBlacked(role, other) && store.BlackList(role).size() >= kMaxBlackList) {
      // A player already on the list passes even when it is full, since the insert then adds
      // nothing. With 30 entries a 31st player is refused, but repeating one of the 30 is not.
      refusal = "the black list is full";
      code = pb::eFE_Error_MyListFull;
    }
    if (refusal != nullptr) {
      ELOG_WARN("localserver: black-list request of role {} for player {} (style {}) refused: {}", role, other, req.style(),
                refusal);
      pb::MsgFriendDeleteRes refused;
      refused.set_friendid(other);
      // The answer carries its error in the style field, so the code is translated into a style
      // value.
      refused.set_style(FriendDeleteRefusalStyle(code));
      session.Send(MSG_FRIEND_DELETE_RES, refused);
      return;
    }
    bool wasFriend = false;
    {
      // The block ends the transaction before anything is sent, so clients hear only of committed
      // changes. Requests in both directions go too; otherwise one could still be accepted after
      // the block.
      ServerDb::Transaction tx(ctx.db);
      wasFriend = store.Unfriend(role, other);
      store.DeleteRequest(role, other);
      store.DeleteRequest(other, role);
      store.Black(role, other);
      tx.Commit();
    }
    // The client sees the move as two steps: the player leaves the friend list here and appears on
    // the black list in the sync that follows.
    session.Send(MSG_FRIEND_DELETE_RES, Deleted(other, pb::eFT_Friend));
    if (const auto p = Find(other)) {
      pb::MsgFriendInfoSync sync;
      *sync.add_friendinfos() = Entry(role, *p, pb::eFT_BlackList);
      session.Send(MSG_FRIEND_INFO_SYNC, sync);
    }
    // Someone who was not a friend is told nothing, so the block does not show itself to them.
    if (Session* to = ctx.sessions.FindByRole(other); to != nullptr && wasFriend) {
      to->Send(MSG_FRIEND_DELETE_RES, Deleted(role, pb::eFT_Friend));
    }
  }

  void OnSendPower(Session& session, const pb::MsgFriendSendPowerReq& req) {
    const std::uint64_t role = session.roleDbid;
    const std::int64_t today = Today();
    pb::MsgFriendSendPowerRes res;
    for (const std::uint64_t f : req.friendid()) {
      // The friendship is tested first, so no gift row is written for a stranger. Refused ids are
      // skipped without an error; the answer lists only the gifts that were new today, and an id
      // repeated in the message counts once.
      if (!store.AreFriends(role, f) || !store.AddGift(today, role, f)) continue;
      res.add_friendid(f);
      PushEntryTo(f, role);
    }
    session.Send(MSG_FRIEND_SEND_POWER_RES, res);
  }

  void OnGetPower(Session& session, const pb::MsgFriendGetPowerReq& req) {
    const std::uint64_t role = session.roleDbid;
    const std::int64_t today = Today();
    // A missing constant reads as 0, and then every count is already at the limit and nothing can
    // be collected.
    const std::uint32_t limit = Constant("FriendDrawPowerMaxNum");
    const std::uint32_t each = Constant("EachFriendDrawPower");
    pb::MsgFriendGetPowerRes res;
    bool collected = false;
    for (const std::uint64_t f : req.friendid()) {
      // Read again for each friend because the previous round may have raised it. With a limit of
      // 2, a count of 0 and gifts from 5, 6 and 7, the first two bring it to 1 and 2, and 7 is
      // skipped.
      const std::uint32_t count = store.Collections(role, today);
      const std::optional<bool> gift = store.AreFriends(role, f) ? store.Gift(today, f, role) : std::nullopt;
      if (!gift || *gift || count >= limit) continue;
      ServerDb::Transaction tx(ctx.db);
      // Leaving here drops the transaction without a commit. The gift stays uncollected and the
      // count unchanged, so the player can try again once the stamina has room.
      if (stamina == nullptr || stamina->IsAtCap(role) || !stamina->Add(role, each)) continue;
      store.Collect(today, f, role);
      store.SetCollections(role, today, count + 1);
      tx.Commit();
      collected = true;
      res.add_friendid(f);
    }
    if (collected) PushCollections(session);
    session.Send(MSG_FRIEND_GET_POWER_RES, res);
  }

  pb::MsgFriendSearchPlayerListRes Suggestions(std::uint64_t role) override {
    pb::MsgFriendSearchPlayerListRes res;
    // The offline time comes with each id from the one query and goes straight to Base, which
    // saves a read per player. An id that Find does not know is dropped, so the answer may hold
    // fewer than the limit.
    for (const auto& [id, offlineTime] : store.Suggestions(role, OnlineRoles(), WandererIds(), kSearchListCount)) {
      if (const auto p = Find(id)) *res.add_playerlist() = Base(*p, offlineTime);
    }
    return res;
  }

  void OnSearchList(Session& session) { session.Send(MSG_FRIEND_SEARCH_PLAYER_LIST_RES, Suggestions(session.roleDbid)); }

  void OnSearchOne(Session& session, const pb::MsgFriendSearchOnePlayerReq& req) {
    pb::MsgFriendSearchOnePlayerRes res;
    // A search by name is not filtered as the suggestions are: it can return the role itself, a
    // friend or someone on a black list.
    const auto id = players.FindPlayerByName(req.playername());
    const auto p = id ? Find(*id) : std::nullopt;
    if (p) {
      res.set_errorcode(pb::eFE_Error_OK);
      *res.mutable_playerinfo() = Base(*p);
    } else {
      res.set_errorcode(pb::eFE_Error_NoThisPlayer);
    }
    session.Send(MSG_FRIEND_SEARCH_ONE_PLAYER_RES, res);
  }

 private:
  // Both are needed: with no wanderers there is nobody to play the demo friends.
  bool DemoOn() const { return ctx.options.demoFriends && ctx.options.wanderers > 0; }
  // The id alone decides, so role ids must stay below kDbidBase. Find, the online test and the
  // demo gifts all rely on this split.
  static bool IsWanderer(std::uint64_t id) { return id >= WandererStore::kDbidBase; }
  bool IsOnline(std::uint64_t id) const { return IsWanderer(id) || ctx.sessions.FindByRole(id) != nullptr; }
  std::vector<std::uint64_t> OnlineRoles() const {
    std::vector<std::uint64_t> ids;
    for (const Session* s : ctx.sessions.InWorld()) ids.push_back(s->roleDbid);
    return ids;
  }
  std::vector<std::uint64_t> WandererIds() {
    std::vector<std::uint64_t> ids;
    for (const WandererRecord& w : players.Wanderers()) ids.push_back(w.dbid);
    return ids;
  }

  std::int64_t Today() const { return ctx.Today(); }

  std::uint32_t Constant(const std::string& key) {
    const auto& constants = ctx.tables.Get<std::string, ConstValueConfig>("ConstValue");
    const auto* row = constants.Find(key);
    // Either a missing row or a null one gives 0, so callers must be able to live with 0.
    return row == nullptr || *row == nullptr ? 0u : (*row)->GetUIntValue();
  }

  // Looks in one of two places, depending on the id range, and returns a copy that does not depend
  // on the source record afterwards. Wanderers are shown with level 1 and head image 1.
  std::optional<Player> Find(std::uint64_t id) {
    if (IsWanderer(id)) {
      for (const WandererRecord& w : players.Wanderers()) {
        if (w.dbid == id) return Player{w.dbid, w.name, 1, 1, true};
      }
      return std::nullopt;
    }
    const auto role = ctx.roles.FindByDbid(id);
    if (!role) return std::nullopt;
    return Player{role->dbid, role->name, role->level, role->headImage, false};
  }

  // `viewer`'s entry for `p`; `online` overrides the session test (a role that is leaving).
  pb::MsgFriendInfo Entry(std::uint64_t viewer, const Player& p, pb::eFriendType type, std::optional<bool> online = {}) {
    const std::int64_t today = Today();
    const bool isFriend = type == pb::eFT_Friend;
    // The giver is `p` here, so this is what the viewer can collect. The havesendpower test below
    // swaps the two, for what the viewer has already given.
    const std::optional<bool> gift = isFriend ? store.Gift(today, p.id, viewer) : std::nullopt;
    pb::MsgFriendInfo e;
    e.set_friendid(p.id);
    e.set_type(type);
    e.set_name(p.name);
    e.set_isonline(online.value_or(IsOnline(p.id)));
    e.set_havesendpower(isFriend && store.Gift(today, viewer, p.id).has_value());
    // Stays true after collecting; the next field tells the two apart. No gift gives false and
    // false, a waiting gift true and false, a collected one true and true.
    e.set_iscangetpower(gift.has_value());
    e.set_isgetpower(gift.value_or(false));
    e.set_lv(p.level);
    e.set_viptype(0);
    e.set_offlinetime(p.wanderer ? 0 : store.OfflineTime(p.id));
    e.set_headimage(p.headImage);
    return e;
  }

  // Reads the offline time itself. The overload below takes a time the caller already has.
  pb::MsgFriendBaseInfo Base(const Player& p) { return Base(p, p.wanderer ? 0 : store.OfflineTime(p.id)); }
  pb::MsgFriendBaseInfo Base(const Player& p, std::uint32_t offlineTime) {
    pb::MsgFriendBaseInfo b;
    b.set_friendid(p.id);
    b.set_name(p.name);
    b.set_isonline(IsOnline(p.id));
    b.set_offlinetime(p.wanderer ? 0 : offlineTime);
    b.set_lv(p.level);
    b.set_viptype(0);
    b.set_headimage(p.headImage);
    return b;
  }

  static pb::MsgFriendDeleteRes Deleted(std::uint64_t id, pb::eFriendType style) {
    pb::MsgFriendDeleteRes res;
    res.set_friendid(id);
    res.set_style(style);
    return res;
  }

  // The friendship, a wanderer's gift of the day, and each side's new entry pushed to it.
  void BecomeFriends(std::uint64_t a, std::uint64_t b) {
    // Friendship and gift are written before the pushes, so the first entry each side receives
    // already shows the gift as collectable.
    store.MakeFriends(a, b);
    if (DemoOn()) {
      // Tries the pair both ways round, so the wanderer may be either argument.
      for (const auto& [giver, receiver] : {std::pair{a, b}, std::pair{b, a}}) {
        if (IsWanderer(giver)) store.AddGift(Today(), giver, receiver);
      }
    }
    PushEntryTo(a, b);
    PushEntryTo(b, a);
  }

  // `to`'s entry for `about`, when `to` is in the world.
  void PushEntryTo(std::uint64_t to, std::uint64_t about, std::optional<bool> online = {}) {
    Session* session = ctx.sessions.FindByRole(to);
    // Nothing is queued for an absent player; its next entry into the world builds the same data
    // from the store.
    if (session == nullptr) return;
    const auto p = Find(about);
    if (!p) return;
    pb::MsgFriendInfoSync sync;
    *sync.add_friendinfos() = Entry(to, *p, pb::eFT_Friend, online);
    session->Send(MSG_FRIEND_INFO_SYNC, sync);
  }

  void TellFriends(std::uint64_t role, bool online) {
    for (const std::uint64_t f : store.Friends(role)) {
      // The bool passed here always overrides the session test, so the message does not depend on
      // whether the session is still registered.
      if (!IsWanderer(f)) PushEntryTo(f, role, online);
    }
  }

  void PushCollections(Session& session) {
    pb::MsgValueInfoSync values;
    auto* v = values.add_valueinfo();
    v->set_valuekey(pb::eVT_FriendGetPowerCnt);
    v->set_valuenumber(store.Collections(session.roleDbid, Today()));
    session.Send(MSG_VALUE_INFO_SYNC, values);
  }

  // Once per role: the first wanderer of the start scene asks it to be friends.
  void FileDemoRequest(std::uint64_t role) {
    // Points at a record after the loop has ended, which relies on Wanderers() returning its
    // stored records by reference.
    const WandererRecord* first = nullptr;
    for (const WandererRecord& w : players.Wanderers()) {
      // The lowest slot wins whatever the order of the records: slots 4, 2, 7 give 2.
      if (w.sceneId == ctx.options.startSceneId && (first == nullptr || w.slot < first->slot)) first = &w;
    }
    if (first == nullptr || store.AreFriends(role, first->dbid) || store.HasBlacked(role, first->dbid)) return;
    // The wanderer is the asker. OnEnterWorld runs this before it reads the requests, so the
    // player sees it on that same entry.
    store.AddRequest(first->dbid, role);
  }

  ServerContext& ctx;
  ServerProxyPlayers& players;
  FriendStore store;
  // Set when the server is assembled; none refuses every collection.
  FriendStamina* stamina = nullptr;
};

}  // namespace

// Null before the feature is registered and after it is destroyed. The lock covers only the
// lookup, not later use of the pointer.
ServerFriends* ServerFriends::Of(const ServerContext& ctx) {
  std::lock_guard lock(RegistryMutex());
  const auto it = Registry().find(&ctx);
  return it == Registry().end() ? nullptr : it->second;
}

ServerFriends& RegisterFriendsFeature(ServerContext& ctx, ServerProxyPlayers& players) {
  // Constant reads this table, so it is declared along with the feature.
  ctx.tables.Declare<std::string, ConstValueConfig>("ConstValue");
  FriendStore::AddMigrations(ctx.db);
  // The context keeps the object, and the callbacks below capture it by reference, so it must live
  // as long as they can be called.
  Friends& friends = ctx.Keep<Friends>(ctx, players);
  ctx.onEnterWorld.push_back([&friends](Session& session) { friends.OnEnterWorld(session); });
  ctx.onLeave.push_back([&friends](Session& session) { friends.OnLeave(session); });
  // The handlers use session.roleDbid without testing it and rely on Needs::InWorld for that.
  // OnLeave comes through a hook without such a condition and tests for itself.
  ctx.handlers.Handle<pb::MsgFriendRequestReq>(
      Session::Listener::Gate, MSG_FRIEND_REQUEST_REQ, Needs::InWorld,
      [&friends](Session& session, const pb::MsgFriendRequestReq& req) { friends.OnRequest(session, req); });
  ctx.handlers.Handle<pb::MsgFriendResponseReq>(
      Session::Listener::Gate, MSG_FRIEND_RESPONSE_REQ, Needs::InWorld,
      [&friends](Session& session, const pb::MsgFriendResponseReq& req) { friends.OnResponse(session, req); });
  ctx.handlers.Handle<pb::MsgFriendDeleteReq>(
      Session::Listener::Gate, MSG_FRIEND_DELETE_REQ, Needs::InWorld,
      [&friends](Session& session, const pb::MsgFriendDeleteReq& req) { friends.OnDelete(session, req); });
  ctx.handlers.Handle<pb::MsgFriendSendPowerReq>(
      Session::Listener::Gate, MSG_FRIEND_SEND_POWER_REQ, Needs::InWorld,
      [&friends](Session& session, const pb::MsgFriendSendPowerReq& req) { friends.OnSendPower(session, req); });
  ctx.handlers.Handle<pb::MsgFriendGetPowerReq>(
      Session::Listener::Gate, MSG_FRIEND_GET_POWER_REQ, Needs::InWorld,
      [&friends](Session& session, const pb::MsgFriendGetPowerReq& req) { friends.OnGetPower(session, req); });
  ctx.handlers.Handle<pb::MsgFriendSearchPlayerListReq>(
      Session::Listener::Gate, MSG_FRIEND_SEARCH_PLAYER_LIST_REQ, Needs::InWorld,
      [&friends](Session& session, const pb::MsgFriendSearchPlayerListReq&) { friends.OnSearchList(session); });
  ctx.handlers.Handle<pb::MsgFriendSearchOnePlayerReq>(
      Session::Listener::Gate, MSG_FRIEND_SEARCH_ONE_PLAYER_REQ, Needs::InWorld,
      [&friends](Session& session, const pb::MsgFriendSearchOnePlayerReq& req) { friends.OnSearchOne(session, req); });
  return friends;
}
