#include "tools/localserver/core/modes/nightpvp/night_pvp_feature.h"

#include "engine/log/log.h"
#include "proto/msg_types.h"
#include "proto/night_pvp.pb.h"

namespace {

using Stmt = ServerDb::Stmt;

std::int64_t NightKey(std::uint64_t v) { return static_cast<std::int64_t>(v); }

}  // namespace

void ServerNightPvp::AddMigrations(ServerDb& db) {
  db.AddMigration("nightpvp", 1,
                  "CREATE TABLE IF NOT EXISTS night_pvp_roles (role INTEGER NOT NULL, season INTEGER NOT NULL,"
                  " PRIMARY KEY (role, season));");
}

bool ServerNightPvp::Enrolled(std::uint64_t role) {
  auto lock = ctx.db.Lock();
  Stmt s(ctx.db, "SELECT 1 FROM night_pvp_roles WHERE role = ? AND season = ?");
  s.Bind(1, NightKey(role)).Bind(2, NightKey(kSeason));
  return s.Step();
}

std::uint32_t ServerNightPvp::Enrol(std::uint64_t role) {
  auto lock = ctx.db.Lock();
  Stmt s(ctx.db, "INSERT INTO night_pvp_roles (role, season) VALUES (?, ?)");
  s.Bind(1, NightKey(role)).Bind(2, NightKey(kSeason));
  return s.Run() ? kOk : kEnrolledAlready;
}

void ServerNightPvp::Push(Session& session) {
  pb::MsgNightPvpInfoSync sync;
  sync.set_isentroll(Enrolled(session.roleDbid) ? 1u : 0u);
  sync.set_curtimeid(0);
  sync.set_division(0);
  sync.set_index(0);
  session.Send(MSG_NIGHTPVP_INFO_SYNC, sync);
}

ServerNightPvp& RegisterNightPvpFeature(ServerContext& ctx) {
  ServerNightPvp::AddMigrations(ctx.db);
  auto& night = ctx.Keep<ServerNightPvp>(ctx);
  ctx.onEnterWorld.push_back([&night](Session& session) { night.Push(session); });
  using L = Session::Listener;
  ctx.handlers.Handle<pb::MsgNightPvpEntrollReq>(L::Gate, MSG_NIGHTPVP_ENTROLL_REQ, Needs::InWorld,
                                                 [&night](Session& s, const pb::MsgNightPvpEntrollReq&) {
                                                   pb::MsgNightPvpEntrollRes res;
                                                   res.set_errorcode(night.Enrol(s.roleDbid));
                                                   s.Send(MSG_NIGHTPVP_ENTROLL_RES, res);
                                                   night.Push(s);
                                                 });
  ctx.handlers.Handle<pb::MsgNightPvpEnterSceneReq>(L::Gate, MSG_NIGHTPVP_ENTER_SCENE_REQ, Needs::InWorld,
                                                    [](Session& s, const pb::MsgNightPvpEnterSceneReq& r) {
                                                      if (r.isenter()) {
                                                        LogRefusal("night PvP match", s.roleDbid, "no cross server");
                                                      }
                                                      pb::MsgNightPvpEnterSceneRes res;
                                                      res.set_isenter(false);
                                                      s.Send(MSG_NIGHTPVP_ENTER_SCENE_RES, res);
                                                    });
  ctx.handlers.Handle<pb::MsgNightPvpDivisionInfoReq>(L::Gate, MSG_NIGHTPVP_DIVISIONINFO_REQ, Needs::InWorld,
                                                      [](Session& s, const pb::MsgNightPvpDivisionInfoReq&) {
                                                        s.Send(MSG_NIGHTPVP_DIVISIONINFO_RES, pb::MsgNightPvpDivisionInfoRes());
                                                      });
  ctx.handlers.Handle<pb::MsgNightPvpBetReq>(L::Gate, MSG_NIGHTPVP_BET_REQ, Needs::InWorld,
                                             [](Session& s, const pb::MsgNightPvpBetReq& r) {
                                               pb::MsgNightPvpBetRes res;
                                               res.set_division(r.division());
                                               res.set_index(r.index());
                                               res.set_playerid(r.playerid());
                                               res.set_retcode(ServerNightPvp::kNoSuchPair);
                                               s.Send(MSG_NIGHTPVP_BET_RES, res);
                                             });
  ctx.handlers.Handle<pb::MsgNightPvpLookBattleReq>(L::Gate, MSG_NIGHTPVP_LOOKBATTLE_REQ, Needs::InWorld,
                                                    [](Session& s, const pb::MsgNightPvpLookBattleReq& r) {
                                                      ELOG_WARN("localserver: role {} cannot watch pair {}/{}: no cross server",
                                                                s.roleDbid, r.division(), r.index());
                                                    });
  return night;
}
