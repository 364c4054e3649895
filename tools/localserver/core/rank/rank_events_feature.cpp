#include "tools/localserver/core/rank/rank_events_feature.h"

#include "proto/msg_types.h"
#include "proto/rank.pb.h"

void ServerRankEvents::CountCatch(std::uint64_t role) {
  auto lock = ctx.db.Lock();
  ServerDb::Stmt s(ctx.db,
                   "INSERT INTO rank_catches (role, caught) VALUES (?, 1)"
                   " ON CONFLICT (role) DO UPDATE SET caught = caught + 1");
  s.Bind(1, static_cast<std::int64_t>(role));
  s.Run();
}

std::uint32_t ServerRankEvents::Caught(std::uint64_t role) {
  auto lock = ctx.db.Lock();
  ServerDb::Stmt s(ctx.db, "SELECT caught FROM rank_catches WHERE role = ?");
  s.Bind(1, static_cast<std::int64_t>(role));
  return s.Step() ? static_cast<std::uint32_t>(s.Int(0)) : 0u;
}

void ServerRankEvents::PushBaseInfo(Session& session) {
  pb::MsgRankBaseInfoSync sync;
  sync.set_catchnumber(Caught(session.roleDbid));
  sync.set_maxarenapoint(arenaPoints ? arenaPoints(session.roleDbid) : 0u);
  session.Send(MSG_RANK_BASEINFO_SYNC, sync);
}

ServerRankEvents& RegisterRankEventsFeature(ServerContext& ctx) {
  ctx.db.AddMigration("rankevents", 1,
                      "CREATE TABLE IF NOT EXISTS rank_catches (role INTEGER PRIMARY KEY, caught INTEGER NOT NULL);");
  auto& events = ctx.Keep<ServerRankEvents>(ctx);
  ctx.onEnterWorld.push_back([&events](Session& s) { events.PushBaseInfo(s); });
  return events;
}
