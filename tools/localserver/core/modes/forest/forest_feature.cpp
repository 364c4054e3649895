#include "tools/localserver/core/modes/forest/forest_feature.h"

#include "engine/log/log.h"
#include "proto/forest.pb.h"
#include "proto/msg_types.h"
#include "tools/localserver/core/role/role_feature.h"

namespace {

using Stmt = ServerDb::Stmt;

std::int64_t ForestKey(std::uint64_t v) { return static_cast<std::int64_t>(v); }

}  // namespace

void ServerForest::AddMigrations(ServerDb& db) {
  db.AddMigration("forest", 1,
                  "CREATE TABLE IF NOT EXISTS forest_climbs (role INTEGER PRIMARY KEY, layer INTEGER NOT NULL,"
                  " highest INTEGER NOT NULL, resets INTEGER NOT NULL, reset_day INTEGER NOT NULL);");
}

ServerForest::Climb ServerForest::Load(std::uint64_t role) {
  Climb climb;
  auto lock = ctx.db.Lock();
  Stmt s(ctx.db, "SELECT layer, highest, resets, reset_day FROM forest_climbs WHERE role = ?");
  s.Bind(1, ForestKey(role));
  if (s.Step()) {
    climb.layer = static_cast<std::uint32_t>(s.Int(0));
    climb.highest = static_cast<std::uint32_t>(s.Int(1));
    // The resets belong to the day they were made.
    climb.resets = s.Int(3) == ctx.Today() ? static_cast<std::uint32_t>(s.Int(2)) : 0;
  }
  return climb;
}

void ServerForest::Set(std::uint64_t role, std::uint32_t layer, std::uint32_t highest) {
  auto lock = ctx.db.Lock();
  Stmt s(ctx.db,
         "INSERT INTO forest_climbs (role, layer, highest, resets, reset_day) VALUES (?, ?, ?, 0, ?)"
         " ON CONFLICT (role) DO UPDATE SET layer = excluded.layer, highest = excluded.highest");
  s.Bind(1, ForestKey(role)).Bind(2, ForestKey(layer)).Bind(3, ForestKey(highest)).Bind(4, ctx.Today());
  s.Run();
  for (const auto& hook : onHighest) hook(role, highest);
}

void ServerForest::Push(Session& session) {
  const Climb climb = Load(session.roleDbid);
  pb::MsgForestInfoSync sync;
  sync.set_curlayer(climb.layer);
  sync.set_maxlayer(climb.highest);
  sync.set_todayresetcnt(climb.resets);
  sync.set_isinresetstate(false);
  session.Send(MSG_FOREST_INFO_SYNC, sync);
}

std::optional<std::string> ServerForest::Reset(Session& session) {
  const std::uint64_t role = session.roleDbid;
  const Climb climb = Load(role);
  if (climb.layer == 0) return "the climb is at its start";
  {
    auto lock = ctx.db.Lock();
    Stmt s(ctx.db, "UPDATE forest_climbs SET layer = 0, resets = ?, reset_day = ? WHERE role = ?");
    s.Bind(1, ForestKey(climb.resets + 1)).Bind(2, ctx.Today()).Bind(3, ForestKey(role));
    s.Run();
  }
  session.Send(MSG_FOREST_RESET_RES, pb::MsgForestResetRes());
  Push(session);
  return std::nullopt;
}

void ServerForest::Rank(Session& session) {
  pb::MsgForestRankRes res;
  auto lock = ctx.db.Lock();
  Stmt s(ctx.db, "SELECT role, highest FROM forest_climbs WHERE highest > 0 ORDER BY highest DESC, role LIMIT ?");
  s.Bind(1, ForestKey(kRankRows));
  std::uint32_t place = 0;
  while (s.Step()) {
    const auto roleId = static_cast<std::uint64_t>(s.Int(0));
    const auto role = ctx.roles.FindByDbid(roleId);
    if (!role) continue;
    pb::MsgForestRankPlayerInfo* row = res.add_rankplayerinfo();
    row->set_rankindex(++place);
    row->set_layer(static_cast<std::uint32_t>(s.Int(1)));
    pb::MsgCrossServerPlayerInfo* card = row->mutable_serverplayerinfo();
    card->set_playerid(roleId);
    card->set_name(role->name);
    card->set_lv(role->level);
    card->set_roletype(role->roleType);
    card->set_headimage(role->headImage);
    *card->mutable_avatarinfo() = ctx.wornAvatar ? ctx.wornAvatar(roleId) : EmptyAvatar();
  }
  session.Send(MSG_FOREST_RANK_RES, res);
}

ServerForest& RegisterForestFeature(ServerContext& ctx) {
  ServerForest::AddMigrations(ctx.db);
  auto& forest = ctx.Keep<ServerForest>(ctx);
  ctx.onEnterWorld.push_back([&forest](Session& session) { forest.Push(session); });
  ctx.onDayChange.push_back([&forest, &ctx](std::int64_t) {
    for (Session* session : ctx.sessions.InWorld()) forest.Push(*session);
  });
  using L = Session::Listener;
  const auto refuse = [](const char* what, Session& s, const std::string& why) {
    LogRefusal(fmt::format("forest {}", what), s.roleDbid, why);
  };
  ctx.handlers.Handle<pb::MsgForestTowerLayerInfoReq>(L::Gate, MSG_FOREST_TOWER_LAYERINFO_REQ, Needs::InWorld,
                                                      [](Session& s, const pb::MsgForestTowerLayerInfoReq&) {
                                                        // No layer has guards in the content.
                                                        s.Send(MSG_FOREST_TOWER_LAYERINFO_RES, pb::MsgForestTowerLayerInfoRes());
                                                      });
  ctx.handlers.Handle<pb::MsgForestBattleReq>(L::Gate, MSG_FOREST_BATTLE_REQ, Needs::InWorld,
                                              [refuse](Session& s, const pb::MsgForestBattleReq&) {
                                                refuse("battle", s, "the content has no layer rows");
                                              });
  ctx.handlers.Handle<pb::MsgForestSweepReq>(L::Gate, MSG_FOREST_SWEEP_REQ, Needs::InWorld,
                                             [refuse](Session& s, const pb::MsgForestSweepReq&) {
                                               refuse("sweep", s, "the content has no layer rows");
                                             });
  ctx.handlers.Handle<pb::MsgForestGetRwdBoxReq>(L::Gate, MSG_FOREST_GETRWDBOX_REQ, Needs::InWorld,
                                                 [refuse](Session& s, const pb::MsgForestGetRwdBoxReq& r) {
                                                   refuse("reward box", s, "the content has no box " + std::to_string(r.rwdboxid()));
                                                 });
  ctx.handlers.Handle<pb::MsgForestResetReq>(L::Gate, MSG_FOREST_RESET_REQ, Needs::InWorld,
                                             [&forest, refuse](Session& s, const pb::MsgForestResetReq&) {
                                               if (auto why = forest.Reset(s)) refuse("reset", s, *why);
                                             });
  ctx.handlers.Handle<pb::MsgForestRankReq>(L::Gate, MSG_FOREST_RANK_REQ, Needs::InWorld,
                                            [&forest](Session& s, const pb::MsgForestRankReq&) { forest.Rank(s); });
  const std::string usage = "forest layer <current> <highest>";
  ctx.devCommands.Add("forest", usage, Needs::InWorld, [&forest, usage](Session& session, const DevCommands::Args& args) {
    if (args.size() != 3 || args[0] != "layer") throw DevCommandError(usage);
    const auto layer = DevCommands::Number(args, 1, usage);
    const auto highest = DevCommands::Number(args, 2, usage);
    if (layer < 0 || highest < layer) throw DevCommandError(usage);
    forest.Set(session.roleDbid, static_cast<std::uint32_t>(layer), static_cast<std::uint32_t>(highest));
    forest.Push(session);
  });
  return forest;
}
