/*
 * Keeps one counter per role and message kind in the database and ties it to a request and a
 * developer command. The request handler passes the session's role and the kind to Count and sends
 * the result back beside the echoed values. The developer command goes past the counter and only
 * pushes a message. The counter table comes from the migration added at registration.
 */
#include "tools/localserver/core/common/common_msg_feature.h"

#include <limits>
#include <string>

#include "proto/common_msg.pb.h"
#include "proto/msg_types.h"

using Stmt = ServerDb::Stmt;

// The upsert and the read back share one transaction, so the count returned belongs to this
// request and not to another one counted in between.
std::uint32_t ServerCommonMsg::Count(std::uint64_t role, std::uint32_t kind) {
  ServerDb::Transaction tx(ctx.db);
  {
    // The first request of a kind stores 1 and later ones add 1, stopping at 4294967295, so the
    // 32-bit cast of the value read back cannot wrap to 0.
    Stmt s(ctx.db,
           "INSERT INTO common_msg_counts (role, kind, count) VALUES (?, ?, 1)"
           " ON CONFLICT(role, kind) DO UPDATE SET count = MIN(count + 1, 4294967295)");
    s.Bind(1, static_cast<std::int64_t>(role)).Bind(2, static_cast<std::int64_t>(kind));
    s.Run();
  }
  Stmt q(ctx.db, "SELECT count FROM common_msg_counts WHERE role = ? AND kind = ?");
  q.Bind(1, static_cast<std::int64_t>(role)).Bind(2, static_cast<std::int64_t>(kind));
  const std::uint32_t count = q.Step() ? static_cast<std::uint32_t>(q.Int(0)) : 0u;
  tx.Commit();
  return count;
}

ServerCommonMsg& RegisterCommonMsgFeature(ServerContext& ctx) {
  ctx.db.AddMigration("common_msg", 1,
                      "CREATE TABLE IF NOT EXISTS common_msg_counts ("
                      " role INTEGER NOT NULL, kind INTEGER NOT NULL, count INTEGER NOT NULL,"
                      " PRIMARY KEY (role, kind));");
  ServerCommonMsg& msgs = ctx.Keep<ServerCommonMsg>(ctx);
  ctx.handlers.Handle<pb::MsgCommonMsgReq>(
      Session::Listener::Gate, MSG_COMMONMSG_REQ, Needs::InWorld, [&msgs](Session& s, const pb::MsgCommonMsgReq& r) {
        pb::MsgCommonMsgRes res;
        res.set_type(r.type());
        res.set_param1(msgs.Count(s.roleDbid, r.type()));
        res.set_param2(r.param2());
        res.set_param3(r.param3());
        res.set_param4(r.param4());
        s.Send(MSG_COMMONMSG_RES, res);
      });
  ctx.devCommands.Add("commonmsg", "commonmsg <kind> <value>", Needs::InWorld, [](Session& session, const DevCommands::Args& args) {
    const std::string usage = "commonmsg <kind> <value>";
    const auto kind = DevCommands::Number(args, 0, usage);
    const auto value = DevCommands::Number(args, 1, usage);
    constexpr auto kMax = static_cast<std::int64_t>(std::numeric_limits<std::uint32_t>::max());
    // Checked before the casts below: 4294967296 would otherwise narrow to 0 and go out as if 0
    // had been typed.
    if (kind < 0 || value < 0 || kind > kMax || value > kMax) throw DevCommandError(usage);
    pb::MsgCommonMsgSync sync;
    sync.set_type(static_cast<std::uint32_t>(kind));
    sync.set_param1(static_cast<std::uint32_t>(value));
    session.Send(MSG_COMMONMSG_SYNC, sync);
  });
  return msgs;
}
