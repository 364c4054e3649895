/*
 * Keeps which guide types a role has completed in SQLite and tells the client about them. The
 * guide table decides which types exist, the guide_done rows decide which of them are complete,
 * and SendSync joins the two into one message. That message goes out when a role enters the world
 * and again after Finish stores a new type; an unknown or repeated type ends in Finish without a
 * write or a push. Registration declares the table and adds the migration before it hooks up the
 * entry callback and the request handler.
 */
#include "tools/localserver/core/guide/guide_feature.h"

#include <algorithm>

#include "config/tables/guide_config.h"
#include "engine/log/log.h"
#include "proto/guide.pb.h"
#include "proto/msg_types.h"

namespace {
constexpr const char* kGuideTable = "guide";
constexpr std::uint32_t kComplete = 1;
constexpr std::uint32_t kNotComplete = 2;
using Stmt = ServerDb::Stmt;
}  // namespace

void ServerGuides::AddMigrations(ServerDb& db) {
  db.AddMigration("guide", 1,
                  "CREATE TABLE IF NOT EXISTS guide_done ("
                  " seq INTEGER PRIMARY KEY AUTOINCREMENT, role INTEGER NOT NULL, guide_type INTEGER NOT NULL,"
                  " UNIQUE (role, guide_type));");
}

std::vector<std::uint32_t> ServerGuides::TableTypes() {
  std::vector<std::uint32_t> types;
  for (const auto& [id, row] : ctx.tables.Get<std::uint32_t, GuideConfig>(kGuideTable)) {
    // Several rows may share a type, so a type is added at its first row only: rows with types 5,
    // 5, 7 give 5, 7.
    if (std::find(types.begin(), types.end(), row->GuideType) == types.end()) types.push_back(row->GuideType);
  }
  return types;
}

std::vector<std::uint32_t> ServerGuides::Completed(std::uint64_t role) {
  auto lock = ctx.db.Lock();
  Stmt s(ctx.db, "SELECT guide_type FROM guide_done WHERE role = ? ORDER BY seq");
  s.Bind(1, static_cast<std::int64_t>(role));
  std::vector<std::uint32_t> types;
  while (s.Step()) types.push_back(static_cast<std::uint32_t>(s.Int(0)));
  return types;
}

void ServerGuides::EnterWorld(Session& session) { SendSync(session); }

void ServerGuides::SendSync(Session& session) {
  const std::vector<std::uint32_t> done = Completed(session.roleDbid);
  pb::GuideInfoSync sync;
  for (std::uint32_t type : TableTypes()) {
    pb::GuideTypeInfo* info = sync.add_guidetypeinfos();
    info->set_guidetype(type);
    // The field holds 1 or 2, not a boolean, so an incomplete type is sent as 2 and not as 0.
    info->set_isopen(std::find(done.begin(), done.end(), type) != done.end() ? kComplete : kNotComplete);
  }
  session.Send(MSG_GUIDE_INFO_SYNC, sync);
}

void ServerGuides::Finish(Session& session, std::uint32_t guideType) {
  const std::vector<std::uint32_t> types = TableTypes();
  if (std::find(types.begin(), types.end(), guideType) == types.end()) {
    ELOG_WARN("localserver: role {} reported guide type {} complete, which no guide row uses", session.roleDbid, guideType);
    return;
  }
  const std::vector<std::uint32_t> done = Completed(session.roleDbid);
  if (std::find(done.begin(), done.end(), guideType) != done.end()) return;
  {
    // The inner block ends the statement and the lock before SendSync reads the table again
    // through Completed.
    auto lock = ctx.db.Lock();
    // The UNIQUE pair of role and type backs up the lookup above: a second insert of the same pair
    // is ignored instead of failing.
    Stmt s(ctx.db, "INSERT OR IGNORE INTO guide_done (role, guide_type) VALUES (?, ?)");
    s.Bind(1, static_cast<std::int64_t>(session.roleDbid)).Bind(2, static_cast<std::int64_t>(guideType));
    s.Run();
  }
  // The client weighs its next trigger against this list, so it hears the new state at once.
  SendSync(session);
}

ServerGuides& RegisterGuideFeature(ServerContext& ctx) {
  ctx.tables.Declare<uint32_t, GuideConfig>(kGuideTable);
  using L = Session::Listener;
  ServerGuides::AddMigrations(ctx.db);
  // The callbacks below capture this object by reference, so it has to live as long as they can be
  // called.
  ServerGuides& guides = ctx.Keep<ServerGuides>(ctx);
  ctx.onEnterWorld.push_back([&guides](Session& session) { guides.EnterWorld(session); });
  ctx.handlers.Handle<pb::GuideTypeFinishReq>(L::Gate, MSG_GUIDE_TYPE_FINISH_REQ, Needs::InWorld,
                                              [&guides](Session& s, const pb::GuideTypeFinishReq& r) { guides.Finish(s, r.guidetype()); });
  return guides;
}
