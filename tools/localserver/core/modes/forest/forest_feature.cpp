/*
 * Runs a climb through numbered layers, where beating a layer's guards pays that layer and moves
 * the role up by one. Each role's climb is one database row, which also holds the layer being
 * fought so that the end of a battle can be matched to its start. Battle hands the fight to the
 * battle road, which reports back through OnEnd; Sweep climbs again through layers passed before,
 * and Reset returns the role to layer 0. Rewards and progress must stand or fall together: Sweep
 * and TakeBox open a transaction for this, while OnEnd relies on its caller's. Refusals come back
 * as text, which the handlers turn into a reply and a push of the current state.
 */
#include "tools/localserver/core/modes/forest/forest_feature.h"

#include <algorithm>

#include "config/framework/reward_item.h"
#include "config/tables/forest_config.h"
#include "engine/log/log.h"
#include "proto/common_pet_team.pb.h"
#include "proto/forest.pb.h"
#include "proto/msg_types.h"
#include "tools/localserver/core/battle/battle_feature.h"
#include "tools/localserver/core/mainui/reward_grant.h"
#include "tools/localserver/core/npc/npc_pet_maker.h"
#include "tools/localserver/core/pets/formation/common_pet_team_feature.h"
#include "tools/localserver/core/pets/pets_feature.h"
#include "tools/localserver/core/role/role_feature.h"

namespace {

using Stmt = ServerDb::Stmt;

std::int64_t ForestKey(std::uint64_t v) { return static_cast<std::int64_t>(v); }

const char* const kLayers = "forest/forestlayer";
const char* const kGuards = "forest/forestlayerpet";

// The layer's guards in table order.
std::vector<const ForestLayerPetConfig*> Guards(ServerContext& ctx, std::uint32_t layer) {
  std::vector<const ForestLayerPetConfig*> rows;
  // A missing table and a layer without guards both give an empty list: Battle refuses such a
  // layer, and LayerInfo shows it without pets.
  const auto* table = ctx.tables.TryGet<uint32_t, ForestLayerPetConfig>(kGuards, "forest");
  if (table == nullptr) return rows;
  for (const auto& [id, row] : *table) {
    if (row->Layer == layer) rows.push_back(row.get());
  }
  std::sort(rows.begin(), rows.end(), [](auto* a, auto* b) { return a->ID < b->ID; });
  return rows;
}

// Pairs ids with counts by position and skips a pair with a 0 in it. Ids {5, 0, 7} with counts {2,
// 3} add item 5 with count 2 and nothing else, as 7 has no count.
void AddItems(std::vector<RewardItem>& list, const std::vector<uint32_t>& ids, const std::vector<uint32_t>& counts) {
  for (std::size_t i = 0; i < std::min(ids.size(), counts.size()); ++i) {
    if (ids[i] != 0 && counts[i] != 0) list.emplace_back(eRewardItemType::eRTT_Item, ids[i], counts[i], 0u);
  }
}

}  // namespace

void ServerForest::AddMigrations(ServerDb& db) {
  db.AddMigration("forest", 1,
                  "CREATE TABLE IF NOT EXISTS forest_climbs (role INTEGER PRIMARY KEY, layer INTEGER NOT NULL,"
                  " highest INTEGER NOT NULL, resets INTEGER NOT NULL, reset_day INTEGER NOT NULL);");
  // Rows made by the first step get a fighting value of 0, which means no open battle. The key on
  // role and box lets a box be stored once per role.
  db.AddMigration("forest", 2,
                  "ALTER TABLE forest_climbs ADD COLUMN fighting INTEGER NOT NULL DEFAULT 0;"
                  "CREATE TABLE IF NOT EXISTS forest_boxes (role INTEGER NOT NULL, box INTEGER NOT NULL, PRIMARY KEY (role, box));");
}

// A role without a row gets a Climb as constructed, and none is written for it. Old resets lapse
// at reading: 2 resets stored on day 100 read as 2 that day and as 0 on day 101, though the row is
// unchanged.
ServerForest::Climb ServerForest::Load(std::uint64_t role) {
  Climb climb;
  auto lock = ctx.db.Lock();
  Stmt s(ctx.db, "SELECT layer, highest, resets, reset_day, fighting FROM forest_climbs WHERE role = ?");
  s.Bind(1, ForestKey(role));
  if (s.Step()) {
    climb.layer = static_cast<std::uint32_t>(s.Int(0));
    climb.highest = static_cast<std::uint32_t>(s.Int(1));
    // The resets belong to the day they were made.
    climb.resets = s.Int(3) == ctx.Today() ? static_cast<std::uint32_t>(s.Int(2)) : 0;
    climb.fighting = static_cast<std::uint32_t>(s.Int(4));
  }
  return climb;
}

// On an existing row the resets, their day and the fighting layer keep their values.
void ServerForest::Set(std::uint64_t role, std::uint32_t layer, std::uint32_t highest) {
  auto lock = ctx.db.Lock();
  Stmt s(ctx.db,
         "INSERT INTO forest_climbs (role, layer, highest, resets, reset_day) VALUES (?, ?, ?, 0, ?)"
         " ON CONFLICT (role) DO UPDATE SET layer = excluded.layer, highest = excluded.highest");
  s.Bind(1, ForestKey(role)).Bind(2, ForestKey(layer)).Bind(3, ForestKey(highest)).Bind(4, ctx.Today());
  s.Run();
  // The hooks run on every Set, even when highest has not changed, so they must bear repeats. They
  // run with the database lock held and, from Sweep, before its commit.
  for (const auto& hook : onHighest) hook(role, highest);
}

void ServerForest::SetFighting(std::uint64_t role, std::uint32_t layer) {
  // The climb is loaded for the insert alone: a role in its first battle may have no row yet, and
  // a new one needs layer and highest. On an existing row only fighting changes, and a layer of 0
  // clears it.
  const Climb climb = Load(role);
  auto lock = ctx.db.Lock();
  Stmt s(ctx.db,
         "INSERT INTO forest_climbs (role, layer, highest, resets, reset_day, fighting) VALUES (?, ?, ?, 0, ?, ?)"
         " ON CONFLICT (role) DO UPDATE SET fighting = excluded.fighting");
  s.Bind(1, ForestKey(role)).Bind(2, ForestKey(climb.layer)).Bind(3, ForestKey(climb.highest)).Bind(4, ctx.Today()).Bind(5, ForestKey(layer));
  s.Run();
}

std::vector<std::uint32_t> ServerForest::Boxes(std::uint64_t role) {
  std::vector<std::uint32_t> boxes;
  auto lock = ctx.db.Lock();
  Stmt s(ctx.db, "SELECT box FROM forest_boxes WHERE role = ? ORDER BY box");
  s.Bind(1, ForestKey(role));
  while (s.Step()) boxes.push_back(static_cast<std::uint32_t>(s.Int(0)));
  return boxes;
}

bool ServerForest::BattleOpen(std::uint64_t role, const Climb& climb) {
  // A battle the referee no longer holds (a server restart) leaves its layer behind: it is none.
  return climb.fighting != 0 && road.inBattle && road.inBattle(role);
}

const ForestLayerConfig* ServerForest::Row(std::uint32_t layer) {
  return ctx.tables.Find<uint32_t, ForestLayerConfig>(kLayers, layer, "forest");
}

void ServerForest::Push(Session& session) {
  const Climb climb = Load(session.roleDbid);
  pb::MsgForestInfoSync sync;
  sync.set_curlayer(climb.layer);
  sync.set_maxlayer(climb.highest);
  sync.set_todayresetcnt(climb.resets);
  for (std::uint32_t box : Boxes(session.roleDbid)) sync.add_getrwdboxid(box);
  // The layer rewards of this climb are paid as each layer is passed.
  for (std::uint32_t layer = 1; layer <= climb.layer; ++layer) {
    // The developer command can set a climb beyond the last layer; this test keeps layers without
    // a row out of the list.
    if (Row(layer) != nullptr) sync.add_getlayerrwdid(layer);
  }
  sync.set_isinresetstate(false);
  session.Send(MSG_FOREST_INFO_SYNC, sync);
}

void ServerForest::LayerInfo(Session& session, std::uint32_t from, std::uint32_t to) {
  pb::MsgForestTowerLayerInfoRes res;
  const auto* table = ctx.tables.TryGet<uint32_t, ForestLayerConfig>(kLayers, "forest");
  if (table != nullptr) {
    std::vector<std::uint32_t> layers;
    // Walks the table, not the requested range, so a huge range costs no more than the table's
    // size. A range whose start lies above its end gives an empty reply.
    for (const auto& [id, row] : *table) {
      if (id >= from && id <= to) layers.push_back(id);
    }
    std::sort(layers.begin(), layers.end());
    for (std::uint32_t layer : layers) {
      pb::MsgForestLayerInfo* info = res.add_layerinfo();
      info->set_layer(layer);
      for (const ForestLayerPetConfig* guard : Guards(ctx, layer)) {
        pb::MsgForestPetInfo* pet = info->add_petinfo();
        pet->set_petid(guard->NpcPetFightInfoCfg.GetPetId());
        pet->set_petlv(guard->NpcPetFightInfoCfg.Level);
        pet->set_degree(guard->NpcPetFightInfoCfg.Degree);
        pet->set_star(guard->NpcPetFightInfoCfg.Star);
        pet->set_petbattleid(guard->ID);
      }
    }
  }
  session.Send(MSG_FOREST_TOWER_LAYERINFO_RES, res);
}

// Highest is kept, so Sweep can afterwards take the role back up and pay those layers again. An
// open forest battle blocks the reset, because its layer would no longer be the next one when
// OnEnd compares them.
std::optional<std::string> ServerForest::Reset(Session& session) {
  const std::uint64_t role = session.roleDbid;
  const Climb climb = Load(role);
  if (climb.layer == 0) return "the climb is at its start";
  if (BattleOpen(role, climb)) return "a battle is open";
  {
    auto lock = ctx.db.Lock();
    Stmt s(ctx.db, "UPDATE forest_climbs SET layer = 0, resets = ?, reset_day = ? WHERE role = ?");
    // Load has already turned a count from an earlier day into 0, so the first reset of a day
    // stores 1.
    s.Bind(1, ForestKey(climb.resets + 1)).Bind(2, ctx.Today()).Bind(3, ForestKey(role));
    s.Run();
  }
  session.Send(MSG_FOREST_RESET_RES, pb::MsgForestResetRes());
  Push(session);
  return std::nullopt;
}

std::optional<std::string> ServerForest::Battle(Session& session) {
  const std::uint64_t role = session.roleDbid;
  const Climb climb = Load(role);
  const std::uint32_t next = climb.layer + 1;
  // The layer above the last has no row, which is how a finished climb is refused.
  if (Row(next) == nullptr) return "no layer " + std::to_string(next);
  if (road.inBattle && road.inBattle(role)) return "a battle is open";
  NpcBattle battle;
  battle.roomType = kRoomType;
  // A role that never formed the forest team climbs with its own.
  battle.team = teams.Fighters(role, pb::eCPTC_Forest);
  for (const ForestLayerPetConfig* guard : Guards(ctx, next)) {
    // A guard that cannot be made is left out and the fight goes on with the rest; the layer is
    // refused below if none remains.
    if (auto pet = MakeNpcPet(ctx, pets, role, guard->NpcPetFightInfoCfg)) battle.npcPets.push_back(std::move(*pet));
  }
  if (battle.team.empty()) return "no pets to fight with";
  if (battle.npcPets.empty()) return "layer " + std::to_string(next) + " has no guards";
  if (!road.startNpc) return "no referee";
  // The open battle's layer is kept with the battle's start, or neither is.
  ServerDb::Transaction tx(ctx.db);
  SetFighting(role, next);
  if (auto why = road.startNpc(session, battle)) return why;
  tx.Commit();
  ELOG_INFO("localserver: role {} fights forest layer {}", role, next);
  session.Send(MSG_FOREST_BATTLE_RES, pb::MsgForestBattleRes());
  return std::nullopt;
}

// Pays the layers above from, up to and including to: 3 and 5 pay layers 4 and 5. All of them go
// into one grant, so one answer covers the range. An empty list counts as paid, which lets a layer
// without items be passed.
std::optional<std::string> ServerForest::PayLayers(Session& session, std::uint32_t from, std::uint32_t to) {
  std::vector<RewardItem> list;
  for (std::uint32_t layer = from + 1; layer <= to; ++layer) {
    if (const ForestLayerConfig* row = Row(layer)) AddItems(list, row->DropItemID, row->ItemNumber);
  }
  if (list.empty()) return std::nullopt;
  return grants.GrantRewards(session.roleDbid, list, "forest", &session);
}

// Returns the push for the caller to run later. The returned function refers to the session, so it
// must run while the session still exists. It is empty when no forest layer was being fought.
std::function<void()> ServerForest::OnEnd(Session& session, const NpcBattleEnd& end) {
  const std::uint64_t role = session.roleDbid;
  const Climb climb = Load(role);
  if (climb.fighting == 0) return {};
  const std::uint32_t layer = climb.fighting;
  // Cleared before the outcome is looked at, so a loss or a mismatched layer leaves no layer
  // marked as open. The climb read above is a copy and still holds the earlier numbers.
  SetFighting(role, 0);
  StoreNpcBattleHp(pets, role, end);
  if (!end.won) {
    ELOG_INFO("localserver: role {} loses forest layer {}", role, layer);
    return [this, &session] { Push(session); };
  }
  // The end's transaction is the grant's: a refused grant leaves the climb as it was.
  if (layer != climb.layer + 1) return [this, &session] { Push(session); };
  // Just one layer is paid here, as the fought layer must be the next one. If the developer
  // command moves a climb from 3 to 6 during the fight for layer 4, then 4 is not 7, and the win
  // neither pays nor moves the climb.
  if (auto why = PayLayers(session, climb.layer, layer)) {
    LogRefusal("forest layer reward", role, *why);
    return [this, &session] { Push(session); };
  }
  // After a reset, a role with a highest of 5 that wins layer 1 stands at 1 and keeps the 5.
  Set(role, layer, std::max(layer, climb.highest));
  ELOG_INFO("localserver: role {} passes forest layer {}", role, layer);
  return [this, &session] { Push(session); };
}

// With the climb at 2 and highest at 5, layers 3, 4 and 5 are paid and the climb becomes 5. A
// refused grant returns before the commit, so the climb stays at 2.
std::optional<std::string> ServerForest::Sweep(Session& session) {
  const std::uint64_t role = session.roleDbid;
  const Climb climb = Load(role);
  if (BattleOpen(role, climb)) return "a battle is open";
  if (climb.layer >= climb.highest) return "no passed layer above the climb";
  ServerDb::Transaction tx(ctx.db);
  if (auto why = PayLayers(session, climb.layer, climb.highest)) return why;
  Set(role, climb.highest, climb.highest);
  tx.Commit();
  ELOG_INFO("localserver: role {} sweeps the forest from layer {} to {}", role, climb.layer, climb.highest);
  session.Send(MSG_FOREST_SWEEP_RES, pb::MsgForestSweepRes());
  Push(session);
  return std::nullopt;
}

// A box carries its layer's number and is measured against highest, not the current layer, so a
// reset does not take away the right to it. An unknown layer and one without box items are refused
// alike, through the empty list.
std::optional<std::string> ServerForest::TakeBox(Session& session, std::uint32_t box) {
  const std::uint64_t role = session.roleDbid;
  const ForestLayerConfig* row = Row(box);
  std::vector<RewardItem> list;
  if (row != nullptr) AddItems(list, row->BoxItemID, row->BoxItemNumber);
  if (list.empty()) return "no box " + std::to_string(box);
  if (Load(role).highest < box) return "layer " + std::to_string(box) + " is not passed";
  const std::vector<std::uint32_t> taken = Boxes(role);
  if (std::find(taken.begin(), taken.end(), box) != taken.end()) return "box " + std::to_string(box) + " is taken";
  ServerDb::Transaction tx(ctx.db);
  {
    auto lock = ctx.db.Lock();
    // Stored before the grant but in the same transaction: a refused grant returns without a
    // commit, and the box stays untaken.
    Stmt s(ctx.db, "INSERT INTO forest_boxes (role, box) VALUES (?, ?)");
    s.Bind(1, ForestKey(role)).Bind(2, ForestKey(box));
    s.Run();
  }
  if (auto why = grants.GrantRewards(role, list, "forest box", &session)) return why;
  tx.Commit();
  pb::MsgForestGetRwdBoxRes res;
  res.set_rwdboxid(box);
  session.Send(MSG_FOREST_GETRWDBOX_RES, res);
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
    // The place grows for listed roles only: if the second of three cannot be found, the others
    // rank 1 and 2. The limit counts rows before this skip, so the list can be shorter than
    // kRankRows.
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

ServerForest& RegisterForestFeature(ServerContext& ctx, ServerPets& pets, ServerCommonPetTeams& teams, BattleRoad& road,
                                    RewardGrants& grants) {
  ctx.tables.Declare<uint32_t, ForestLayerConfig>(kLayers);
  ctx.tables.Declare<uint32_t, ForestLayerPetConfig>(kGuards);
  ServerForest::AddMigrations(ctx.db);
  auto& forest = ctx.Keep<ServerForest>(ctx, pets, teams, road, grants);
  ctx.onEnterWorld.push_back([&forest](Session& session) { forest.Push(session); });
  // Nothing is written at the day change. Load counts the old resets as 0 from then on, and this
  // push shows that to the roles in the world.
  ctx.onDayChange.push_back([&forest, &ctx](std::int64_t) {
    for (Session* session : ctx.sessions.InWorld()) forest.Push(*session);
  });
  road.onNpcEnd[ServerForest::kRoomType] = [&forest](Session& session, const NpcBattleEnd& end) { return forest.OnEnd(session, end); };
  // The end hook is keyed by room type, but this one is a plain list, so the room is tested here.
  // A dropped battle pays nothing and just clears the fought layer.
  road.onNpcDropped.push_back([&forest](Session& session, std::uint32_t roomType, std::uint32_t) {
    if (roomType != ServerForest::kRoomType) return;
    forest.SetFighting(session.roleDbid, 0);
  });
  using L = Session::Listener;
  // A refused request hears its own reply (box 0 for a box), then the state it was refused in.
  const auto refuse = [&forest](const char* what, Session& s, const std::optional<std::string>& why, MsgTypes reply,
                                const google::protobuf::Message& record) {
    // On success the method has already sent its own reply.
    if (!why) return;
    LogRefusal(fmt::format("forest {}", what), s.roleDbid, *why);
    s.Send(reply, record);
    forest.Push(s);
  };
  ctx.handlers.Handle<pb::MsgForestTowerLayerInfoReq>(L::Gate, MSG_FOREST_TOWER_LAYERINFO_REQ, Needs::InWorld,
                                                      [&forest](Session& s, const pb::MsgForestTowerLayerInfoReq& r) {
                                                        forest.LayerInfo(s, r.fromlayer(), r.tolayer());
                                                      });
  ctx.handlers.Handle<pb::MsgForestBattleReq>(L::Gate, MSG_FOREST_BATTLE_REQ, Needs::InWorld,
                                              [&forest, refuse](Session& s, const pb::MsgForestBattleReq&) {
                                                // The handlers outlive this function, so they hold a
                                                // copy of refuse, not a reference to it.
                                                refuse("battle", s, forest.Battle(s), MSG_FOREST_BATTLE_RES, pb::MsgForestBattleRes());
                                              });
  ctx.handlers.Handle<pb::MsgForestSweepReq>(L::Gate, MSG_FOREST_SWEEP_REQ, Needs::InWorld,
                                             [&forest, refuse](Session& s, const pb::MsgForestSweepReq&) {
                                               refuse("sweep", s, forest.Sweep(s), MSG_FOREST_SWEEP_RES, pb::MsgForestSweepRes());
                                             });
  ctx.handlers.Handle<pb::MsgForestGetRwdBoxReq>(L::Gate, MSG_FOREST_GETRWDBOX_REQ, Needs::InWorld,
                                                 [&forest, refuse](Session& s, const pb::MsgForestGetRwdBoxReq& r) {
                                                   pb::MsgForestGetRwdBoxRes res;
                                                   res.set_rwdboxid(0);
                                                   refuse("reward box", s, forest.TakeBox(s, r.rwdboxid()), MSG_FOREST_GETRWDBOX_RES, res);
                                                 });
  ctx.handlers.Handle<pb::MsgForestResetReq>(L::Gate, MSG_FOREST_RESET_REQ, Needs::InWorld,
                                             [&forest, refuse](Session& s, const pb::MsgForestResetReq&) {
                                               refuse("reset", s, forest.Reset(s), MSG_FOREST_RESET_RES, pb::MsgForestResetRes());
                                             });
  ctx.handlers.Handle<pb::MsgForestRankReq>(L::Gate, MSG_FOREST_RANK_REQ, Needs::InWorld,
                                            [&forest](Session& s, const pb::MsgForestRankReq&) { forest.Rank(s); });
  const std::string usage = "forest layer <current> <highest>";
  ctx.devCommands.Add("forest", usage, Needs::InWorld, [&forest, usage](Session& session, const DevCommands::Args& args) {
    if (args.size() != 3 || args[0] != "layer") throw DevCommandError(usage);
    const auto layer = DevCommands::Number(args, 1, usage);
    const auto highest = DevCommands::Number(args, 2, usage);
    // Keeps highest at or above the current layer, as wins and sweeps do. The command pays no
    // rewards for the layers it sets.
    if (layer < 0 || highest < layer) throw DevCommandError(usage);
    forest.Set(session.roleDbid, static_cast<std::uint32_t>(layer), static_cast<std::uint32_t>(highest));
    forest.Push(session);
  });
  return forest;
}
