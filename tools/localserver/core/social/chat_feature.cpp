#include "tools/localserver/core/social/chat_feature.h"

#include <algorithm>
#include <array>
#include <map>
#include <optional>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "config/tables/item_config.h"
#include "config/tables/store_config.h"
#include "config/tables/text_config.h"
#include "config/tools/forbidden_text_tool.h"
#include "core/util/utf8.h"
#include "engine/log/log.h"
#include "proto/chat.pb.h"
#include "proto/msg_types.h"
#include "proto/social_small.pb.h"
#include "tools/localserver/core/items/items_feature.h"
#include "tools/localserver/core/pets/pets_feature.h"
#include "tools/localserver/core/role/role_store.h"
#include "tools/localserver/core/server/stored_record.h"
#include "tools/localserver/core/social/friends_feature.h"
#include "tools/localserver/core/store/currency_feature.h"

// Named as well: the unity batches put other features' file-local names beside these.
namespace server_chat {
namespace {

using Stmt = ServerDb::Stmt;

constexpr std::size_t kMaxHistory = 50;
constexpr std::size_t kMaxContacts = 20;
constexpr std::size_t kMaxTextBytes = 509;
// The client's own send interval: a faster line came from no honest client.
constexpr std::uint32_t kSendInterval = 2;
constexpr auto kDiamond = static_cast<std::uint32_t>(eCurrencyType::eCT_Diamond);

std::int64_t Id(std::uint64_t v) { return static_cast<std::int64_t>(v); }

// Where a stored line belongs: its channel, and the guild or the two whisper partners (smaller
// id first); 0 for the channels every role hears.
struct Scope {
  std::uint32_t channel = 0;
  std::uint64_t a = 0;
  std::uint64_t b = 0;
};

Scope WhisperScope(std::uint64_t x, std::uint64_t y) { return {pb::eCCT_Whipser, std::min(x, y), std::max(x, y)}; }

// A savepoint that always commits: what runs inside keeps the outcome it would have alone, and
// its reads share one read transaction instead of opening and closing one each.
class ReadSpan {
 public:
  explicit ReadSpan(ServerDb& db) : tx(db) {}
  ~ReadSpan() {
    try {
      tx.Commit();
    } catch (const ServerDbError& e) {
      ELOG_ERROR("localserver: chat checks' reads not closed: {}", e.what());
    }
  }
  ReadSpan(const ReadSpan&) = delete;
  ReadSpan& operator=(const ReadSpan&) = delete;

 private:
  ServerDb::Transaction tx;
};

class ChatStore {
 public:
  explicit ChatStore(ServerDb& db_) : db(db_) {}
  static void AddMigrations(ServerDb& db) {
    db.AddMigration("chat", 1,
                    "CREATE TABLE IF NOT EXISTS chat_lines (id INTEGER PRIMARY KEY AUTOINCREMENT, channel INTEGER NOT NULL,"
                    " scope_a INTEGER NOT NULL, scope_b INTEGER NOT NULL, line TEXT NOT NULL);"
                    "CREATE INDEX IF NOT EXISTS chat_lines_scope ON chat_lines (channel, scope_a, scope_b, id);"
                    "CREATE TABLE IF NOT EXISTS chat_bans (role INTEGER PRIMARY KEY, until INTEGER NOT NULL);"
                    "CREATE TABLE IF NOT EXISTS chat_blocks (role INTEGER PRIMARY KEY, until INTEGER NOT NULL);"
                    "CREATE TABLE IF NOT EXISTS chat_world (role INTEGER PRIMARY KEY, day INTEGER NOT NULL,"
                    " count INTEGER NOT NULL, last INTEGER NOT NULL);"
                    "CREATE TABLE IF NOT EXISTS chat_contacts (role INTEGER NOT NULL, partner INTEGER NOT NULL,"
                    " seq INTEGER NOT NULL, PRIMARY KEY (role, partner));");
  }

  // Stores the line with its new id, keeping the scope's last 50, at once: inside the caller's
  // transaction when the line goes with other changes (a payment, the contacts).
  void Add(const Scope& scope, pb::MsgTalkContent& line) {
    auto lock = db.Lock();
    ServerDb::Transaction tx(db);
    line.set_chatid(std::to_string(NextId()));
    Insert(scope, line);
    Trim(scope);
    tx.Commit();
  }

  // Gives the line its new id and holds it for the next flush: a line that changes nothing else
  // needs no commit of its own before it is relayed. A kill loses at most the held lines, those
  // of the last second and never more than kMaxHeld; each line is stored whole or not at all.
  void Hold(const Scope& scope, pb::MsgTalkContent& line) {
    auto lock = db.Lock();
    line.set_chatid(std::to_string(NextId()));
    held.push_back({scope, line});
    if (held.size() >= kMaxHeld) Flush();
  }

  // Writes the held lines in a transaction of their own (called with none open, so no caller's
  // rollback takes them). Every read of the lines flushes first.
  void Flush() {
    auto lock = db.Lock();
    if (held.empty()) return;
    ServerDb::Transaction tx(db);
    // Per scope its held lines; a line with 50 newer ones of its scope held would be trimmed at
    // once, so it is never written.
    std::vector<std::pair<Scope, std::size_t>> scopes;
    const auto find = [&scopes](const Scope& scope) {
      return std::find_if(scopes.begin(), scopes.end(), [&scope](const auto& x) { return Same(x.first, scope); });
    };
    for (const Held& h : held) {
      if (const auto it = find(h.scope); it != scopes.end()) {
        ++it->second;
      } else {
        scopes.emplace_back(h.scope, 1);
      }
    }
    std::vector<const Held*> kept;
    for (const Held& h : held) {
      std::size_t& left = find(h.scope)->second;
      if (left-- <= kMaxHistory) kept.push_back(&h);
    }
    // Several rows a statement: each statement's own cost (the id sequence's update among it)
    // outweighs a row's.
    for (std::size_t at = 0; at < kept.size(); at += kRowsPerInsert) {
      const std::size_t n = std::min(kRowsPerInsert, kept.size() - at);
      Stmt s(db, InsertSql(n).c_str());
      for (std::size_t i = 0; i < n; ++i) Bind(s, static_cast<int>(i * 5), kept[at + i]->scope, kept[at + i]->line);
      s.Run();
    }
    for (const auto& scope : scopes) Trim(scope.first);
    tx.Commit();
    held.clear();
  }

  // The line and its scope; none for an id no stored line has.
  std::optional<std::pair<Scope, pb::MsgTalkContent>> Find(const std::string& chatId) {
    auto lock = db.Lock();
    Flush();
    Stmt s(db, "SELECT channel, scope_a, scope_b, line FROM chat_lines WHERE id = ?");
    s.Bind(1, ParseId(chatId));
    if (!s.Step()) return std::nullopt;
    pb::MsgTalkContent line;
    if (!StoredRecord::Read(s.Text(3), line)) return std::nullopt;
    return std::pair{Scope{static_cast<std::uint32_t>(s.Int(0)), static_cast<std::uint64_t>(s.Int(1)), static_cast<std::uint64_t>(s.Int(2))},
                     std::move(line)};
  }
  void Remove(const std::string& chatId) {
    auto lock = db.Lock();
    Flush();
    Stmt s(db, "DELETE FROM chat_lines WHERE id = ?");
    s.Bind(1, ParseId(chatId));
    s.Run();
  }

  // The history a role sees, oldest first: the open channels, its guild's and its conversations
  // with its recent contacts, each conversation's last 50 as the client keeps them. The contacts
  // bound the partners (at most 20), so the push stays bounded however many a role talked with.
  std::vector<pb::MsgTalkContent> History(std::uint64_t role, std::uint64_t guild) {
    auto lock = db.Lock();
    Flush();
    Stmt s(db,
           "SELECT line FROM chat_lines WHERE (channel IN (5, 6) AND scope_a = 0)"
           " OR (channel = 4 AND scope_a = ? AND ? <> 0) OR (channel = 1 AND (scope_a = ? OR scope_b = ?)"
           " AND (CASE WHEN scope_a = ? THEN scope_b ELSE scope_a END) IN"
           " (SELECT partner FROM chat_contacts WHERE role = ? ORDER BY seq DESC LIMIT ?)) ORDER BY id");
    s.Bind(1, Id(guild)).Bind(2, Id(guild)).Bind(3, Id(role)).Bind(4, Id(role)).Bind(5, Id(role)).Bind(6, Id(role));
    s.Bind(7, static_cast<std::int64_t>(kMaxContacts));
    std::vector<pb::MsgTalkContent> lines;
    while (s.Step()) {
      pb::MsgTalkContent line;
      if (StoredRecord::Read(s.Text(0), line)) lines.push_back(std::move(line));
    }
    return lines;
  }

  // Bans and blocks are read on every line: each role's is kept once read outside a transaction
  // (so it was committed), and dropped by its write.
  enum class Limit { Ban, Block };
  std::uint32_t Until(Limit limit, std::uint64_t role) {
    auto lock = db.Lock();
    auto& kept = KeptOf(limit);
    if (const auto it = kept.find(role); it != kept.end()) return it->second;
    Stmt s(db, limit == Limit::Ban ? "SELECT until FROM chat_bans WHERE role = ?" : "SELECT until FROM chat_blocks WHERE role = ?");
    s.Bind(1, Id(role));
    const std::uint32_t until = s.Step() ? static_cast<std::uint32_t>(s.Int(0)) : 0u;
    if (!db.InTransaction()) kept.insert_or_assign(role, until);
    return until;
  }
  void SetUntil(Limit limit, std::uint64_t role, std::uint32_t until) {
    auto lock = db.Lock();
    KeptOf(limit).erase(role);
    Stmt s(db, limit == Limit::Ban ? "INSERT OR REPLACE INTO chat_bans (role, until) VALUES (?, ?)"
                                   : "INSERT OR REPLACE INTO chat_blocks (role, until) VALUES (?, ?)");
    s.Bind(1, Id(role)).Bind(2, static_cast<std::int64_t>(until));
    s.Run();
  }

  // The role's world lines today and the time of its last one.
  std::pair<std::uint32_t, std::uint32_t> World(std::uint64_t role, std::int64_t day) {
    auto lock = db.Lock();
    Stmt s(db, "SELECT day, count, last FROM chat_world WHERE role = ?");
    s.Bind(1, Id(role));
    if (!s.Step()) return {0, 0};
    const auto last = static_cast<std::uint32_t>(s.Int(2));
    return {s.Int(0) == day ? static_cast<std::uint32_t>(s.Int(1)) : 0u, last};
  }
  void SetWorld(std::uint64_t role, std::int64_t day, std::uint32_t count, std::uint32_t last) {
    auto lock = db.Lock();
    Stmt s(db, "INSERT OR REPLACE INTO chat_world (role, day, count, last) VALUES (?, ?, ?, ?)");
    s.Bind(1, Id(role)).Bind(2, day).Bind(3, static_cast<std::int64_t>(count)).Bind(4, static_cast<std::int64_t>(last));
    s.Run();
  }

  // The partner moves to the front of the role's contacts.
  void Touch(std::uint64_t role, std::uint64_t partner, std::int64_t seq) {
    auto lock = db.Lock();
    Stmt s(db, "INSERT OR REPLACE INTO chat_contacts (role, partner, seq) VALUES (?, ?, ?)");
    s.Bind(1, Id(role)).Bind(2, Id(partner)).Bind(3, seq);
    s.Run();
  }
  std::vector<std::uint64_t> Contacts(std::uint64_t role) {
    auto lock = db.Lock();
    Stmt s(db, "SELECT partner FROM chat_contacts WHERE role = ? ORDER BY seq DESC LIMIT ?");
    s.Bind(1, Id(role)).Bind(2, static_cast<std::int64_t>(kMaxContacts));
    std::vector<std::uint64_t> ids;
    while (s.Step()) ids.push_back(static_cast<std::uint64_t>(s.Int(0)));
    return ids;
  }
  void ClearContacts(std::uint64_t role) {
    auto lock = db.Lock();
    Stmt s(db, "DELETE FROM chat_contacts WHERE role = ?");
    s.Bind(1, Id(role));
    s.Run();
  }

 private:
  struct Held {
    Scope scope;
    pb::MsgTalkContent line;
  };
  static constexpr std::size_t kMaxHeld = 64;

  static bool Same(const Scope& x, const Scope& y) { return x.channel == y.channel && x.a == y.a && x.b == y.b; }
  std::unordered_map<std::uint64_t, std::uint32_t>& KeptOf(Limit limit) { return limit == Limit::Ban ? bans : blocks; }

  // Ids as the table's own would run: never one given before, even to a line since removed or to
  // a held line a kill lost. Ids are given from blocks whose end is stored (as the table's
  // sequence) before the first id of the block goes out; a new run starts past every block.
  std::int64_t NextId() {
    Reserve();
    return ++lastId;
  }

 public:
  // Makes sure the next id is of a stored block: called with no transaction open, so the block
  // is written at once. Inside a caller's transaction the block counts only once that commits: a
  // rollback undoes the stored end, and ids past it must not go out as reserved.
  void Reserve() {
    auto lock = db.Lock();
    if (lastId < 0) {
      Stmt s(db, "SELECT MAX(COALESCE((SELECT seq FROM sqlite_sequence WHERE name = 'chat_lines'), 0),"
                 " COALESCE((SELECT MAX(id) FROM chat_lines), 0))");
      lastId = s.Step() ? s.Int(0) : 0;
      reserved = lastId;
    }
    if (lastId < reserved) return;
    const std::int64_t end = lastId + kIdBlock;
    ServerDb::Transaction tx(db);
    Stmt up(db, "UPDATE sqlite_sequence SET seq = MAX(seq, ?) WHERE name = 'chat_lines'");
    up.Bind(1, end);
    up.Run();
    Stmt changed(db, "SELECT changes()");
    if (!changed.Step() || changed.Int(0) == 0) {
      Stmt add(db, "INSERT INTO sqlite_sequence (name, seq) VALUES ('chat_lines', ?)");
      add.Bind(1, end);
      add.Run();
    }
    db.AfterCommit([this, end] { reserved = std::max(reserved, end); });
    tx.Commit();
  }

 private:
  static constexpr std::int64_t kIdBlock = 256;

  void Insert(const Scope& scope, const pb::MsgTalkContent& line) {
    Stmt s(db, InsertSql(1).c_str());
    Bind(s, 0, scope, line);
    s.Run();
  }

  static constexpr std::size_t kRowsPerInsert = 16;
  // The insert of n rows (1 to kRowsPerInsert), its five values a row.
  static const std::string& InsertSql(std::size_t n) {
    static const auto texts = [] {
      std::array<std::string, kRowsPerInsert + 1> t;
      for (std::size_t k = 1; k <= kRowsPerInsert; ++k) {
        t[k] = "INSERT INTO chat_lines (id, channel, scope_a, scope_b, line) VALUES (?, ?, ?, ?, ?)";
        for (std::size_t i = 1; i < k; ++i) t[k] += ", (?, ?, ?, ?, ?)";
      }
      return t;
    }();
    return texts[n];
  }
  static void Bind(Stmt& s, int base, const Scope& scope, const pb::MsgTalkContent& line) {
    s.Bind(base + 1, ParseId(line.chatid())).Bind(base + 2, static_cast<std::int64_t>(scope.channel));
    s.Bind(base + 3, Id(scope.a)).Bind(base + 4, Id(scope.b)).Bind(base + 5, StoredRecord::Write(line));
  }

  void Trim(const Scope& scope) {
    Stmt s(db,
           "DELETE FROM chat_lines WHERE channel = ? AND scope_a = ? AND scope_b = ? AND id <="
           " (SELECT id FROM chat_lines WHERE channel = ? AND scope_a = ? AND scope_b = ? ORDER BY id DESC LIMIT 1 OFFSET ?)");
    for (int base : {0, 3}) {
      s.Bind(base + 1, static_cast<std::int64_t>(scope.channel)).Bind(base + 2, Id(scope.a)).Bind(base + 3, Id(scope.b));
    }
    s.Bind(7, static_cast<std::int64_t>(kMaxHistory));
    s.Run();
  }

  static std::int64_t ParseId(const std::string& chatId) {
    if (chatId.empty() || chatId.size() > 18 || !std::all_of(chatId.begin(), chatId.end(), [](char c) { return c >= '0' && c <= '9'; })) {
      return -1;
    }
    return std::stoll(chatId);
  }
  ServerDb& db;
  // Under the database lock: the lines not written yet, and the last id given (-1: not read yet).
  std::vector<Held> held;
  std::int64_t lastId = -1;
  // The end of the last stored block of ids.
  std::int64_t reserved = 0;
  std::unordered_map<std::uint64_t, std::uint32_t> bans;
  std::unordered_map<std::uint64_t, std::uint32_t> blocks;
};

class Chat final : public ServerChat {
 public:
  Chat(ServerContext& ctx_, ServerFriends& friends_, ServerPets& pets_, ServerItems& items_, ServerCurrency& currency_)
      : ctx(ctx_), friends(friends_), pets(pets_), items(items_), currency(currency_), store(ctx_.db) {}
  ~Chat() override {
    try {
      store.Flush();
    } catch (const std::exception& e) {
      ELOG_ERROR("localserver: held chat lines not stored: {}", e.what());
    }
  }
  // A write that fails keeps the held lines for the next second's try rather than stopping the
  // server's clock thread.
  void FlushHeld() {
    try {
      store.Flush();
    } catch (const std::exception& e) {
      ELOG_ERROR("localserver: chat lines not stored yet: {}", e.what());
    }
  }
  void SetGuildMembers(GuildChatMembers& members) override { guilds = &members; }

  void OnEnterWorld(Session& session) {
    const std::uint64_t role = session.roleDbid;
    PushInfo(session);
    pb::MsgTalkMsgSync history;
    for (pb::MsgTalkContent& line : store.History(role, GuildOf(role))) *history.add_msgcontents() = std::move(line);
    session.Send(MSG_TALK_MSG_SYNC, history);
  }

  // A blocked role is told and let go before it enters the world.
  bool HoldBlocked(Session& session) {
    const std::uint32_t until = store.Until(ChatStore::Limit::Block, session.roleDbid);
    if (until <= ctx.clock.Now()) return false;
    Block(session, until);
    return true;
  }

  void OnSend(Session& session, const pb::MsgTalkSendMsgReq& req) {
    const std::uint64_t role = session.roleDbid;
    const pb::MsgTalkContent& sent = req.talkcontent();
    // The sender's hint says why: every refusal is told with its code, so the line never just vanishes.
    const auto refuse = [role, &sent, &session](const char* why, std::uint32_t code = kChatBadLine) {
      ELOG_WARN("localserver: chat line of role {} on channel {} (kind {}) refused: {}", role, sent.type(), sent.chattalktype(), why);
      Error(session, code);
    };
    const std::uint32_t channel = sent.type();
    const std::uint32_t kind = sent.chattalktype();
    if (channel != pb::eCCT_ThisServer && channel != pb::eCCT_CrossServer && channel != pb::eCCT_Consortia &&
        channel != pb::eCCT_Whipser) {
      return refuse("no such channel here");
    }
    if (kind < pb::eCTT_Txt || kind > pb::eCTT_Item) return refuse("no such kind");
    if (kind == pb::eCTT_Txt) {
      const std::string& text = sent.talkcontent();
      if (text.empty()) return refuse("empty text");
      if (text.size() > kMaxTextBytes) return refuse("text too long");
      if (!Utf8::IsValid(text)) return refuse("text not UTF-8");
      if (ForbiddenTextTool::IsContainsForbiddenText(text, false, pets.Forbidden())) return refuse("forbidden text", kChatForbidden);
    }
    const std::uint32_t now = ctx.clock.Now();
    // The ban and the role are kept in memory; the world channel's reads share one read of the
    // file, each kept as it would be on its own.
    std::optional<ReadSpan> reads;
    if (store.Until(ChatStore::Limit::Ban, role) > now) return refuse("banned from talking", kChatBanned);
    if (const auto it = lastLine.find(role); it != lastLine.end() && now < it->second + kSendInterval) return refuse("too soon", kChatTooFast);
    const auto me = ctx.roles.FindByDbid(role);
    if (!me) return refuse("no role");

    pb::MsgTalkContent line;
    line.set_type(channel);
    line.set_chattalktype(kind);
    line.set_time(now);
    *line.mutable_srcplayerinfo() = Player(*me);
    if (kind == pb::eCTT_Txt) line.set_talkcontent(sent.talkcontent());
    if (kind == pb::eCTT_Pet) {
      const auto held = sent.has_msgpetinfo() ? pets.FindPet(role, sent.msgpetinfo().petobjid()) : std::nullopt;
      if (!held) return refuse("no such pet held");
      *line.mutable_msgpetinfo() = held->info;
    }
    if (kind == pb::eCTT_Item) {
      if (ctx.tables.Get<std::uint32_t, ItemConfig>("Item").Find(sent.itemid()) == nullptr) return refuse("no such item");
      if (items.Store().Count(role, sent.itemid()) == 0) return refuse("the item is not held");
      line.set_itemid(sent.itemid());
    }

    Scope scope{channel, 0, 0};
    std::vector<std::uint64_t> hearers;
    bool world = false;
    std::uint32_t worldCount = 0;
    bool pays = false;
    if (channel == pb::eCCT_CrossServer) {
      if (me->level < Constant("ChatWorldChannelLevel")) return refuse("level too low for the world channel", kChatLevelTooLow);
      reads.emplace(ctx.db);
      const auto [count, last] = store.World(role, ctx.Today());
      if (last != 0 && now < last + Constant("ChatWorldChannelWaitSeconds")) return refuse("world channel wait", kChatTooFast);
      pays = count >= Constant("ChatWorldChannelFreeCnt");
      if (pays && currency.Get(role, kDiamond) < Constant("ChatWorldChannelCostDiamond")) {
        return refuse("no diamonds for the world channel", kChatNoDiamond);
      }
      world = true;
      worldCount = count + 1;
    } else if (channel == pb::eCCT_ThisServer) {
      if (me->level < Constant("ChatThisServerChannelLevel")) return refuse("level too low for the own-server channel", kChatLevelTooLow);
    } else if (channel == pb::eCCT_Consortia) {
      reads.emplace(ctx.db);
      const std::uint64_t guild = GuildOf(role);
      if (guild == 0) {
        return refuse("in no guild", pb::eCET_OfflineNoGuid);
      }
      scope.a = guild;
      hearers = Members(guild);
    } else {
      reads.emplace(ctx.db);
      const std::uint64_t target = sent.targetplayerid();
      const auto other = target == role ? me : ctx.roles.FindByDbid(target);
      if (!other) {
        return refuse("no such addressee", pb::eCET_OfflineOrNoExist);
      }
      if (target != role && !friends.AreFriends(role, target)) return refuse("the addressee is no friend", kChatNotFriend);
      line.set_targetplayerid(target);
      *line.mutable_targetplayerinfo() = Player(*other);
      scope = WhisperScope(role, target);
      hearers = {role};
      if (target != role) hearers.push_back(target);
    }

    reads.reset();
    store.Reserve();
    if (!world && channel != pb::eCCT_Whipser) {
      store.Hold(scope, line);
    } else {
      store.Flush();
      ServerDb::Transaction tx(ctx.db);
      if (world) {
        if (pays && !currency.Change(role, {{kDiamond, -static_cast<std::int64_t>(Constant("ChatWorldChannelCostDiamond"))}}, "chat world line",
                                     &session)) {
          return refuse("no diamonds for the world channel", kChatNoDiamond);
        }
        store.SetWorld(role, ctx.Today(), worldCount, now);
      }
      store.Add(scope, line);
      if (channel == pb::eCCT_Whipser) {
        const std::int64_t seq = std::stoll(line.chatid());
        store.Touch(role, line.targetplayerid(), seq);
        if (line.targetplayerid() != role) store.Touch(line.targetplayerid(), role, seq);
      }
      tx.Commit();
    }
    lastLine[role] = now;

    // The line passes from the push to the answer instead of being copied into each.
    pb::MsgTalkMsgSync sync;
    sync.add_msgcontents()->Swap(&line);
    Publish(scope, hearers, MSG_TALK_MSG_SYNC, sync);
    pb::MsgTalkSendMsgRes res;
    res.mutable_talkcontent()->Swap(sync.mutable_msgcontents(0));
    session.Send(MSG_TALK_SEND_MSG_RES, res);
    if (world) PushInfo(session);
  }

  void OnContacts(Session& session) {
    pb::MsgTalkLeastUserRes res;
    for (const std::uint64_t id : store.Contacts(session.roleDbid)) {
      if (const auto r = ctx.roles.FindByDbid(id)) *res.add_talksync() = Player(*r);
    }
    session.Send(MSG_TALK_LEAST_USER_RES, res);
  }

  void OnClearContacts(Session& session) {
    store.ClearContacts(session.roleDbid);
    session.Send(MSG_TALK_CLEAR_LEAST_USER_RES, pb::MsgTalkClearLeastUserRes());
  }

  void Withdraw(const std::string& chatId) {
    const auto found = store.Find(chatId);
    if (!found) throw DevCommandError("no stored line " + chatId);
    store.Remove(chatId);
    const Scope& scope = found->first;
    std::vector<std::uint64_t> hearers;
    if (scope.channel == pb::eCCT_Consortia) hearers = Members(scope.a);
    if (scope.channel == pb::eCCT_Whipser) hearers = {scope.a, scope.b};
    pb::MsgTalkDeleteSync sync;
    sync.set_chatid(chatId);
    Publish(scope, hearers, MSG_TALK_DELETE_SYNC, sync);
    ELOG_INFO("localserver: chat line {} withdrawn", chatId);
  }

  void Ban(std::uint64_t role, std::uint32_t seconds) {
    const std::uint32_t until = seconds == 0 ? 0 : ctx.clock.Now() + seconds;
    store.SetUntil(ChatStore::Limit::Ban, role, until);
    if (Session* s = ctx.sessions.FindByRole(role)) PushInfo(*s);
    ELOG_INFO("localserver: role {} banned from talking until {}", role, until);
  }

  void SetBlock(std::uint64_t role, std::uint32_t seconds) {
    const std::uint32_t until = seconds == 0 ? 0 : ctx.clock.Now() + seconds;
    store.SetUntil(ChatStore::Limit::Block, role, until);
    ELOG_INFO("localserver: role {} blocked until {}", role, until);
    if (Session* s = ctx.sessions.FindByRole(role); s != nullptr && until != 0) Block(*s, until);
  }

 private:
  static pb::MsgTalkPlayerInfo Player(const RoleRecord& r) {
    pb::MsgTalkPlayerInfo p;
    p.set_playerid(r.dbid);
    p.set_playername(r.name);
    p.set_headimage(r.headImage);
    p.set_lv(r.level);
    return p;
  }

  std::uint64_t GuildOf(std::uint64_t role) { return guilds != nullptr ? guilds->GuildOf(role) : 0; }
  std::vector<std::uint64_t> Members(std::uint64_t guild) { return guilds != nullptr ? guilds->Members(guild) : std::vector<std::uint64_t>{}; }

  std::uint32_t Constant(const std::string& key) {
    const auto& constants = ctx.tables.Get<std::string, ConstValueConfig>("ConstValue");
    const auto* row = constants.Find(key);
    return row == nullptr || *row == nullptr ? 0u : (*row)->GetUIntValue();
  }

  void PushInfo(Session& session) {
    pb::MsgTalkInfoSync info;
    info.set_worldtalkcnt(store.World(session.roleDbid, ctx.Today()).first);
    const std::uint32_t ban = store.Until(ChatStore::Limit::Ban, session.roleDbid);
    info.set_bancantalktime(ban > ctx.clock.Now() ? ban : 0u);
    session.Send(MSG_TALK_INFO_SYNC, info);
  }

  static void Error(Session& session, std::uint32_t code) {
    pb::MsgTalkErrorSync error;
    error.set_error(code);
    session.Send(MSG_TALK_ERROR_SYNC, error);
  }

  // The open channels reach every role in the world; the others the hearers online.
  void Publish(const Scope& scope, const std::vector<std::uint64_t>& hearers, MsgTypes type, const google::protobuf::Message& record) {
    if (scope.channel == pb::eCCT_ThisServer || scope.channel == pb::eCCT_CrossServer) {
      ctx.sessions.SendToAll(type, record);
      return;
    }
    for (const std::uint64_t id : hearers) {
      if (Session* s = ctx.sessions.FindByRole(id); s != nullptr && s->state == Session::State::InWorld) s->Send(type, record);
    }
  }

  void Block(Session& session, std::uint32_t until) {
    pb::MsgBlockInfoSync block;
    block.set_blocktime(until);
    session.Send(MSG_BLOCK_INFO_SYNC, block);
    ELOG_INFO("localserver: blocked role {} let go", session.roleDbid);
    session.Close();
  }

  ServerContext& ctx;
  ServerFriends& friends;
  ServerPets& pets;
  ServerItems& items;
  ServerCurrency& currency;
  ChatStore store;
  // Set when the server is assembled, after the guilds.
  GuildChatMembers* guilds = nullptr;
  // The server time of each role's last published line, for the send interval.
  std::map<std::uint64_t, std::uint32_t> lastLine;
};

std::uint64_t RoleArg(const DevCommands::Args& args, const std::string& usage) {
  const std::int64_t role = DevCommands::Number(args, 1, usage);
  if (role <= 0) throw DevCommandError(usage);
  return static_cast<std::uint64_t>(role);
}

}  // namespace
}  // namespace server_chat

ServerChat& RegisterChatFeature(ServerContext& ctx, ServerFriends& friends, ServerPets& pets, ServerItems& items, ServerCurrency& currency) {
  ctx.tables.Declare<std::string, ConstValueConfig>("ConstValue");
  ctx.tables.Declare<uint32_t, ItemConfig>("Item");
  server_chat::ChatStore::AddMigrations(ctx.db);
  auto& chat = ctx.Keep<server_chat::Chat>(ctx, friends, pets, items, currency);
  ctx.holdEnterWorld.push_back([&chat](Session& session) { return chat.HoldBlocked(session); });
  ctx.onEnterWorld.push_back([&chat](Session& session) { chat.OnEnterWorld(session); });
  ctx.onSecond.push_back([&chat] { chat.FlushHeld(); });
  ctx.handlers.Handle<pb::MsgTalkSendMsgReq>(Session::Listener::Gate, MSG_TALK_SEND_MSG_REQ, Needs::InWorld,
                                             [&chat](Session& session, const pb::MsgTalkSendMsgReq& req) { chat.OnSend(session, req); });
  ctx.handlers.Handle<pb::MsgTalkLeastUserReq>(Session::Listener::Gate, MSG_TALK_LEAST_USER_REQ, Needs::InWorld,
                                               [&chat](Session& session, const pb::MsgTalkLeastUserReq&) { chat.OnContacts(session); });
  ctx.handlers.Handle<pb::MsgTalkClearLeastUserReq>(
      Session::Listener::Gate, MSG_TALK_CLEAR_LEAST_USER_REQ, Needs::InWorld,
      [&chat](Session& session, const pb::MsgTalkClearLeastUserReq&) { chat.OnClearContacts(session); });
  static const std::string kChatUsage = "chat withdraw <chatId> | chat ban <role> <seconds>";
  ctx.devCommands.Add("chat", kChatUsage, Needs::Nothing, [&chat](Session&, const DevCommands::Args& args) {
    if (args.size() == 2 && args[0] == "withdraw") return chat.Withdraw(args[1]);
    if (args.size() == 3 && args[0] == "ban") {
      return chat.Ban(server_chat::RoleArg(args, kChatUsage), static_cast<std::uint32_t>(std::max<std::int64_t>(0, DevCommands::Number(args, 2, kChatUsage))));
    }
    throw DevCommandError(kChatUsage);
  });
  static const std::string kBlockUsage = "block <role> <seconds>";
  ctx.devCommands.Add("block", kBlockUsage, Needs::Nothing, [&chat](Session&, const DevCommands::Args& args) {
    if (args.size() != 2) throw DevCommandError(kBlockUsage);
    const std::int64_t role = DevCommands::Number(args, 0, kBlockUsage);
    if (role <= 0) throw DevCommandError(kBlockUsage);
    chat.SetBlock(static_cast<std::uint64_t>(role), static_cast<std::uint32_t>(std::max<std::int64_t>(0, DevCommands::Number(args, 1, kBlockUsage))));
  });
  return chat;
}
