/*
 * Stores mails and their attachments in the database and answers the client's read, take and
 * delete requests. RegisterMailFeature adds the tables, builds the service and hooks it to world
 * entry, the three requests and the developer command. A new mail passes through Insert, which
 * checks it whole before writing; FileMail adds the push to an owner in the world. Requests handle
 * each mail in a transaction of its own, so a mail that is skipped leaves the others standing, and
 * the answer lists the ids that went through. The private helpers that take no lock rely on their
 * caller holding the database lock.
 */
#include "tools/localserver/core/social/mail_feature.h"

#include <algorithm>
#include <charconv>
#include <map>
#include <mutex>
#include <set>

#include "core/util/utf8.h"
#include "engine/log/log.h"
#include "proto/msg_types.h"
#include "social/mail/manager/mail_msg_info.h"
#include "tools/localserver/core/mainui/reward_grant.h"

namespace {

std::mutex& MailRegistryMutex() {
  static std::mutex m;
  return m;
}
// Maps each server context to its mail service without owning it: the service enters itself when
// built and leaves when destroyed. Hold MailRegistryMutex around any use of the map.
std::map<const ServerContext*, ServerMail*>& MailRegistry() {
  static std::map<const ServerContext*, ServerMail*> r;
  return r;
}

// What the four params mean depends on the kind, and those a kind does not use stay zero.
// MailThingOf shows the layouts.
pb::MailThingInfo MakeThing(std::uint32_t kind, std::uint32_t p1, std::uint32_t p2 = 0, std::uint32_t p3 = 0, std::uint32_t p4 = 0) {
  pb::MailThingInfo t;
  t.set_mailtype(kind);
  t.set_param1(p1);
  t.set_param2(p2);
  t.set_param3(p3);
  t.set_param4(p4);
  return t;
}

// The mail id as the client sees it; none for a text that is no id of ours.
std::optional<std::int64_t> ParseMailId(const std::string& text) {
  std::int64_t id = 0;
  // The number must fill the whole text: "12x" stops at the x and is refused, as are an empty text
  // and a number too large for 64 bits. "-3" parses but falls to the check for a positive id.
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), id);
  if (ec != std::errc() || end != text.data() + text.size() || id <= 0) return std::nullopt;
  return id;
}

// Each listed id once, in the order first listed.
template <class Ids>
std::vector<std::int64_t> UniqueMailIds(const Ids& ids) {
  std::vector<std::int64_t> out;
  std::set<std::int64_t> seen;
  for (const std::string& text : ids) {
    // Duplicates are found by number, not by spelling: "7", "x", "007", "7" gives just 7. The
    // handlers answer with the number printed again, so "007" comes back as "7".
    if (const auto id = ParseMailId(text); id && seen.insert(*id).second) out.push_back(*id);
  }
  return out;
}

class Mail final : public ServerMail {
 public:
  Mail(ServerContext& ctx_, RewardGrants& grants_) : ctx(ctx_), grants(grants_) {
    std::lock_guard lock(MailRegistryMutex());
    MailRegistry()[&ctx] = this;
  }
  ~Mail() override {
    std::lock_guard lock(MailRegistryMutex());
    MailRegistry().erase(&ctx);
  }

  // No foreign key ties mail_things to mails, so whatever deletes a mail must delete its
  // attachment rows too. AUTOINCREMENT keeps the id of a deleted mail from being given to a later
  // one, which a client still holding the old id could otherwise hit. The welcomed roles have
  // their own table because the welcome mail itself may be deleted or expire.
  static void AddMigrations(ServerDb& db) {
    db.AddMigration("mail", 1,
                    "CREATE TABLE mails (id INTEGER PRIMARY KEY AUTOINCREMENT, role INTEGER NOT NULL,"
                    " kind INTEGER NOT NULL DEFAULT 0, title TEXT NOT NULL, body TEXT NOT NULL, sent INTEGER NOT NULL,"
                    " expires INTEGER NOT NULL, read INTEGER NOT NULL DEFAULT 0, taken INTEGER NOT NULL DEFAULT 0);"
                    "CREATE INDEX mails_role ON mails (role);"
                    "CREATE TABLE mail_things (mail INTEGER NOT NULL, pos INTEGER NOT NULL, kind INTEGER NOT NULL,"
                    " param1 INTEGER NOT NULL, param2 INTEGER NOT NULL, param3 INTEGER NOT NULL, param4 INTEGER NOT NULL,"
                    " PRIMARY KEY (mail, pos));"
                    "CREATE TABLE mail_welcomed (role INTEGER PRIMARY KEY);");
  }

  std::optional<std::string> FileMail(std::uint64_t role, const std::string& title, const std::string& body,
                                      const std::vector<pb::MailThingInfo>& attachments) override {
    const auto id = Insert(role, title, body, attachments);
    if (!id) return std::nullopt;
    // Filed inside a caller's transaction, the mail is told of only once that commits.
    ctx.db.AfterCommit([this, role, id = *id] {
      // The owner's session is looked up when the callback runs, not when the mail is filed, so no
      // session pointer is held while a transaction is still open. An owner who is not in the
      // world gets the mail with the full list on the next entry.
      if (Session* owner = ctx.sessions.FindByRole(role); owner != nullptr && owner->state == Session::State::InWorld) {
        pb::MailSync sync;
        if (auto info = Load(role, id)) *sync.add_mailinfos() = std::move(*info);
        owner->Send(MSG_MAIL_SYNC, sync);
      }
    });
    return std::to_string(*id);
  }

  void OnEnterWorld(Session& session) {
    const std::uint64_t role = session.roleDbid;
    // The option is tested first, so a role that enters while welcome mails are off is not marked
    // as welcomed and can still get the mail on a later entry. Insert is used instead of FileMail
    // because the full list sent below already carries the new mail.
    if (ctx.options.welcomeMail && FirstWelcome(role)) {
      Insert(role, kWelcomeTitle, kWelcomeBody,
             {MakeThing(pb::eMTT_Gold, 100), MakeThing(pb::eMTT_Diamond, 10), MakeThing(pb::eMTT_Item, 600001, 1)});
    }
    {
      auto lock = ctx.db.Lock();
      ServerDb::Transaction tx(ctx.db);
      // Attachments go before their mails, since the subquery finds them through the mail rows
      // that the next statement removes. A mail whose expiry equals the current second counts as
      // expired.
      ServerDb::Stmt(ctx.db, "DELETE FROM mail_things WHERE mail IN (SELECT id FROM mails WHERE role = ? AND expires <= ?)")
          .Bind(1, static_cast<std::int64_t>(role))
          .Bind(2, static_cast<std::int64_t>(ctx.clock.Now()))
          .Run();
      ServerDb::Stmt(ctx.db, "DELETE FROM mails WHERE role = ? AND expires <= ?")
          .Bind(1, static_cast<std::int64_t>(role))
          .Bind(2, static_cast<std::int64_t>(ctx.clock.Now()))
          .Run();
      tx.Commit();
    }
    pb::MailSync sync;
    for (pb::MailInfo& info : LoadAll(role)) *sync.add_mailinfos() = std::move(info);
    // Sent even when the mailbox is empty.
    session.Send(MSG_MAIL_SYNC, sync);
  }

  void OnRead(Session& session, const pb::MailReadReq& req) {
    const std::uint64_t role = session.roleDbid;
    // The latest expiry a mail without attachments may keep once read. The MIN in the update can
    // shorten the time left but not extend it: a mail with one day to go keeps one day, and
    // reading it again later does not move the date back out.
    const std::int64_t shortest = static_cast<std::int64_t>(ctx.clock.Now()) + pb::MAIL_READ_NO_THING_LEFT_SECONDS;
    pb::MailReadRes res;
    for (const std::int64_t id : UniqueMailIds(req.mailid())) {
      auto lock = ctx.db.Lock();
      ServerDb::Transaction tx(ctx.db);
      if (!Flipped("UPDATE mails SET read = 1 WHERE id = ? AND role = ? RETURNING id", id, role)) continue;
      // Taking leaves the attachment rows in place, so a mail whose attachments were already taken
      // still counts as having some and keeps its expiry.
      if (!HasMailThings(id)) {
        ServerDb::Stmt(ctx.db, "UPDATE mails SET expires = MIN(expires, ?) WHERE id = ?").Bind(1, shortest).Bind(2, id).Run();
      }
      tx.Commit();
      res.add_mailid(std::to_string(id));
    }
    session.Send(MSG_MAIL_READ_RES, res);
  }

  void OnTake(Session& session, const pb::MailGetThingsReq& req) {
    const std::uint64_t role = session.roleDbid;
    pb::MailGetThingsRes res;
    for (const std::int64_t id : UniqueMailIds(req.mailid())) {
      auto lock = ctx.db.Lock();
      ServerDb::Transaction tx(ctx.db);
      // Only the request whose update flips the flag grants: a repeated or replayed take finds it set.
      if (!Flipped("UPDATE mails SET taken = 1 WHERE id = ? AND role = ? AND taken = 0 RETURNING id", id, role)) continue;
      const std::vector<pb::MailThingInfo> things = MailThings(id);
      pb::MailInfo info;
      for (const pb::MailThingInfo& t : things) *info.add_thinginfos() = t;
      const MailMsgInfo mail(info, 0);
      if (!mail.IsHaveThing()) continue;  // nothing to take: rolled back, stays untaken
      // The grant runs inside the transaction that set the taken flag. On a refusal the loop moves
      // on without a commit, which undoes the flag along with it, so the mail can be taken later.
      if (const auto refusal = grants.GrantRewards(role, mail.GetRewardItemList(), "mail", &session)) {
        ELOG_WARN("localserver: mail {} of role {} not taken: {}", id, role, *refusal);
        continue;
      }
      tx.Commit();
      // Added after the commit, so the client is not told of a take that was rolled back.
      res.add_mailid(std::to_string(id));
    }
    session.Send(MSG_MAIL_GET_THINGS_RES, res);
  }

  void OnDelete(Session& session, const pb::MailDeleteReq& req) {
    const std::uint64_t role = session.roleDbid;
    pb::MailDeleteRes res;
    for (const std::int64_t id : UniqueMailIds(req.mailid())) {
      auto lock = ctx.db.Lock();
      ServerDb::Transaction tx(ctx.db);
      // Three outcomes: empty when the role has no such mail, false when it is untaken, true when
      // it is taken. An id of another role's mail is therefore treated like one that does not
      // exist.
      std::optional<bool> taken;
      {
        // The inner block ends the select before the deletes below run.
        ServerDb::Stmt owned(ctx.db, "SELECT taken FROM mails WHERE id = ? AND role = ?");
        if (owned.Bind(1, id).Bind(2, static_cast<std::int64_t>(role)).Step()) taken = owned.Int(0) != 0;
      }
      if (!taken) continue;
      // An untaken mail may still be deleted when it has no attachments, since nothing would be
      // lost with it.
      if (!*taken && HasMailThings(id)) {
        ELOG_WARN("localserver: mail {} of role {} not deleted: its attachments are not taken", id, role);
        continue;
      }
      ServerDb::Stmt(ctx.db, "DELETE FROM mail_things WHERE mail = ?").Bind(1, id).Run();
      ServerDb::Stmt(ctx.db, "DELETE FROM mails WHERE id = ?").Bind(1, id).Run();
      tx.Commit();
      res.add_mailid(std::to_string(id));
    }
    session.Send(MSG_MAIL_DELETE_RES, res);
  }

 private:
  // Checks everything before the first write, so a refused mail leaves no rows. It does not notify
  // the owner; that is up to the caller.
  std::optional<std::int64_t> Insert(std::uint64_t role, const std::string& title, const std::string& body,
                                     const std::vector<pb::MailThingInfo>& attachments) {
    const auto refuse = [role](const std::string& why) -> std::optional<std::int64_t> {
      ELOG_WARN("localserver: mail to role {} refused: {}", role, why);
      return std::nullopt;
    };
    // The limit counts bytes, not characters: 21 characters of three bytes each make 63 and fit,
    // while 22 make 66 and are refused.
    if (title.size() > kTitleBytes || !Utf8::IsValid(title)) return refuse("the title is not UTF-8 of at most 64 bytes");
    if (body.size() > kBodyBytes || !Utf8::IsValid(body)) return refuse("the body is not UTF-8 of at most 2000 bytes");
    if (attachments.size() > pb::ONE_MAX_THING_NUMBER) return refuse("more than 4 attachments");
    for (const pb::MailThingInfo& t : attachments) {
      if (t.mailtype() == pb::eMTT_Nothing || t.mailtype() >= pb::eMTT_Cnt) {
        return refuse("attachment kind " + std::to_string(t.mailtype()) + " is unknown");
      }
    }
    {
      // A mail whose attachments no store takes could never be taken, nor deleted.
      pb::MailInfo probe;
      for (const pb::MailThingInfo& t : attachments) *probe.add_thinginfos() = t;
      if (const auto refusal = grants.KindRefusal(MailMsgInfo(probe, 0).GetRewardItemList())) return refuse(*refusal);
    }
    const std::uint32_t now = ctx.clock.Now();
    auto lock = ctx.db.Lock();
    // The mail and its attachment rows are written in one transaction, so no mail can appear with
    // part of its attachments.
    ServerDb::Transaction tx(ctx.db);
    ServerDb::Stmt(ctx.db, "INSERT INTO mails (role, kind, title, body, sent, expires) VALUES (?, 0, ?, ?, ?, ?)")
        .Bind(1, static_cast<std::int64_t>(role))
        .Bind(2, title)
        .Bind(3, body)
        .Bind(4, static_cast<std::int64_t>(now))
        .Bind(5, static_cast<std::int64_t>(now) + pb::MAIL_EXPIRED_SECONDS)
        .Run();
    // Read before the loop below, whose inserts would replace the last insert id with that of an
    // attachment row.
    const std::int64_t id = ctx.db.LastInsertId();
    for (std::size_t i = 0; i < attachments.size(); ++i) {
      const pb::MailThingInfo& t = attachments[i];
      ServerDb::Stmt(ctx.db, "INSERT INTO mail_things (mail, pos, kind, param1, param2, param3, param4) VALUES (?, ?, ?, ?, ?, ?, ?)")
          .Bind(1, id)
          .Bind(2, static_cast<std::int64_t>(i))
          .Bind(3, static_cast<std::int64_t>(t.mailtype()))
          .Bind(4, static_cast<std::int64_t>(t.param1()))
          .Bind(5, static_cast<std::int64_t>(t.param2()))
          .Bind(6, static_cast<std::int64_t>(t.param3()))
          .Bind(7, static_cast<std::int64_t>(t.param4()))
          .Run();
    }
    tx.Commit();
    ELOG_INFO("localserver: mail {} filed to role {} with {} attachments", id, role, attachments.size());
    return id;
  }

  // Runs an update of one of the role's mails that returns its id; true when it changed the row.
  // The statement is done before anything else runs in the transaction.
  bool Flipped(const char* sql, std::int64_t id, std::uint64_t role) {
    ServerDb::Stmt s(ctx.db, sql);
    s.Bind(1, id).Bind(2, static_cast<std::int64_t>(role));
    // A returned row means the condition matched, not that a value differs: reading a mail already
    // read still gives true, while the take statement also asks for taken = 0 and so gives true
    // just once.
    const bool changed = s.Step();
    while (s.Step()) {
    }
    return changed;
  }

  bool FirstWelcome(std::uint64_t role) {
    auto lock = ctx.db.Lock();
    // On a conflict nothing is inserted and RETURNING yields no row, so the insert both asks
    // whether the role was welcomed and records it in one step.
    ServerDb::Stmt s(ctx.db, "INSERT INTO mail_welcomed (role) VALUES (?) ON CONFLICT DO NOTHING RETURNING role");
    const bool first = s.Bind(1, static_cast<std::int64_t>(role)).Step();
    while (s.Step()) {
    }
    return first;
  }

  bool HasMailThings(std::int64_t id) {
    ServerDb::Stmt s(ctx.db, "SELECT COUNT(*) FROM mail_things WHERE mail = ? AND kind <> 0");
    return s.Bind(1, id).Step() && s.Int(0) > 0;
  }

  std::vector<pb::MailThingInfo> MailThings(std::int64_t id) {
    std::vector<pb::MailThingInfo> out;
    // Ordering by pos gives the attachments back in the order they were filed.
    ServerDb::Stmt s(ctx.db, "SELECT kind, param1, param2, param3, param4 FROM mail_things WHERE mail = ? ORDER BY pos");
    s.Bind(1, id);
    while (s.Step()) {
      out.push_back(MakeThing(static_cast<std::uint32_t>(s.Int(0)), static_cast<std::uint32_t>(s.Int(1)), static_cast<std::uint32_t>(s.Int(2)),
                          static_cast<std::uint32_t>(s.Int(3)), static_cast<std::uint32_t>(s.Int(4))));
    }
    return out;
  }

  // Loads one mail when an id is given, otherwise the role's whole mailbox in order of id. The
  // single form also checks the role, and its second parameter is bound just in that case.
  std::vector<pb::MailInfo> Query(std::uint64_t role, std::optional<std::int64_t> only) {
    auto lock = ctx.db.Lock();
    const std::int64_t now = ctx.clock.Now();
    std::vector<pb::MailInfo> out;
    ServerDb::Stmt s(ctx.db, only ? "SELECT id, kind, title, body, sent, expires, read, taken FROM mails WHERE role = ? AND id = ?"
                                  : "SELECT id, kind, title, body, sent, expires, read, taken FROM mails WHERE role = ? ORDER BY id");
    s.Bind(1, static_cast<std::int64_t>(role));
    if (only) s.Bind(2, *only);
    while (s.Step()) {
      pb::MailInfo info;
      info.set_mailid(std::to_string(s.Int(0)));
      info.set_mailtype(static_cast<std::int32_t>(s.Int(1)));
      info.set_title(s.Text(2));
      info.set_content(s.Text(3));
      info.set_sendtime(static_cast<std::uint32_t>(s.Int(4)));
      // The client gets seconds left, not a date. Without the clamp, a mail five seconds past its
      // expiry would give -5, which as an unsigned 32-bit number reads 4294967291.
      info.set_lefttime(static_cast<std::uint32_t>(std::max<std::int64_t>(0, s.Int(5) - now)));
      info.set_isreaded(s.Int(6) != 0);
      info.set_isgetthing(s.Int(7) != 0);
      info.set_param1("");
      info.set_param2("");
      info.set_param3("");
      out.push_back(std::move(info));
    }
    // Attachments are fetched in a second pass, after the walk over the mails has ended but under
    // the same lock, so they match the mails just read.
    for (pb::MailInfo& info : out) {
      for (const pb::MailThingInfo& t : MailThings(std::stoll(info.mailid()))) *info.add_thinginfos() = t;
    }
    return out;
  }

  std::optional<pb::MailInfo> Load(std::uint64_t role, std::int64_t id) {
    std::vector<pb::MailInfo> one = Query(role, id);
    if (one.empty()) return std::nullopt;
    return std::move(one.front());
  }
  std::vector<pb::MailInfo> LoadAll(std::uint64_t role) { return Query(role, std::nullopt); }

  ServerContext& ctx;
  RewardGrants& grants;
};

}  // namespace

// Lays out the params by kind. An item keeps id and count, so item 600001 once gives param1 600001
// and param2 1. The kinds listed below it keep the id and drop the count. Every other known kind
// drops the id and puts the count in param1, so gold with id 0 and count 40 gives param1 40.
std::optional<pb::MailThingInfo> MailThingOf(std::uint32_t kind, std::uint32_t id, std::uint32_t count) {
  switch (kind) {
    case pb::eMTT_Item: return MakeThing(kind, id, count);
    case pb::eMTT_Rune:
    case pb::eMTT_Pet:
    case pb::eMTT_PetItemId:
    case pb::eMTT_Bike:
    case pb::eMTT_GiftBag: return MakeThing(kind, id);
    default:
      if (kind == pb::eMTT_Nothing || kind >= pb::eMTT_Cnt) return std::nullopt;
      return MakeThing(kind, count);
  }
}

// "kind:id:count", three whole numbers.
std::optional<pb::MailThingInfo> ParseThingArg(const std::string& arg) {
  std::uint32_t v[3] = {0, 0, 0};
  const char* p = arg.data();
  const char* end = arg.data() + arg.size();
  for (int i = 0; i < 3; ++i) {
    // Parsing into an unsigned 32-bit number refuses a minus sign, an empty part as in "1::40",
    // and a value too large.
    const auto [next, ec] = std::from_chars(p, end, v[i]);
    if (ec != std::errc()) return std::nullopt;
    if (i < 2) {
      // The end is tested before the character is read, which also refuses "1:0" for its missing
      // third number. "1:0:40" yields 1, 0 and 40, and "1:0:40x" fails at the last part for its
      // tail.
      if (next == end || *next != ':') return std::nullopt;
      p = next + 1;
    } else if (next != end) {
      return std::nullopt;
    }
  }
  return MailThingOf(v[0], v[1], v[2]);
}

// Gives null when no mail service is registered for this context. The lock covers the lookup
// alone, so the pointer is good just as long as the service lives.
ServerMail* ServerMail::Of(const ServerContext& ctx) {
  std::lock_guard lock(MailRegistryMutex());
  const auto it = MailRegistry().find(&ctx);
  return it == MailRegistry().end() ? nullptr : it->second;
}

ServerMail& RegisterMailFeature(ServerContext& ctx, RewardGrants& grants) {
  Mail::AddMigrations(ctx.db);
  // The callbacks below capture this object by reference, so it must live as long as they can be
  // called.
  Mail& mail = ctx.Keep<Mail>(ctx, grants);
  ctx.onEnterWorld.push_back([&mail](Session& session) { mail.OnEnterWorld(session); });
  ctx.handlers.Handle<pb::MailReadReq>(Session::Listener::Gate, MSG_MAIL_READ_REQ, Needs::InWorld,
                                       [&mail](Session& session, const pb::MailReadReq& req) { mail.OnRead(session, req); });
  ctx.handlers.Handle<pb::MailGetThingsReq>(Session::Listener::Gate, MSG_MAIL_GET_THINGS_REQ, Needs::InWorld,
                                            [&mail](Session& session, const pb::MailGetThingsReq& req) { mail.OnTake(session, req); });
  ctx.handlers.Handle<pb::MailDeleteReq>(Session::Listener::Gate, MSG_MAIL_DELETE_REQ, Needs::InWorld,
                                         [&mail](Session& session, const pb::MailDeleteReq& req) { mail.OnDelete(session, req); });
  const std::string usage = "mail send <role|self> <title> <body> [kind:id:count ...]";
  ctx.devCommands.Add("mail", usage, Needs::InWorld, [&mail, usage](Session& session, const DevCommands::Args& args) {
    // Four words are the least: send, the role, the title and the body. Attachments start at index
    // 4.
    if (args.size() < 4 || args[0] != "send") throw DevCommandError("usage: " + usage);
    std::uint64_t role = session.roleDbid;
    if (args[1] != "self") {
      const std::int64_t n = DevCommands::Number(args, 1, usage);
      // Tested while still signed, because a negative number cast to the unsigned role id would
      // become a huge one.
      if (n <= 0) throw DevCommandError("usage: " + usage);
      role = static_cast<std::uint64_t>(n);
    }
    std::vector<pb::MailThingInfo> things;
    for (std::size_t i = 4; i < args.size(); ++i) {
      // Every attachment is parsed before the mail is filed, so one bad argument means no mail at
      // all.
      const auto thing = ParseThingArg(args[i]);
      if (!thing) throw DevCommandError("attachment " + args[i] + " is not kind:id:count of a known kind");
      things.push_back(*thing);
    }
    if (!mail.FileMail(role, args[2], args[3], things)) throw DevCommandError("the mail was refused");
  });
  return mail;
}
