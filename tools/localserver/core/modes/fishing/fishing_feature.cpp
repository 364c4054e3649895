/*
 * Runs fishing as a small state machine per role: casts are held in memory, the chosen rod in the
 * database. A cast that passes its checks adds an entry to casts; the once-a-second tick turns
 * that entry into a bite and drops it later if no pull comes. A pull removes the entry first and
 * then settles the catch as an item, a battle or nothing. Hooks set at registration remove the
 * entry when the role walks off, changes scene or disconnects. Refusals travel as optional
 * strings, and an empty optional means success.
 */
#include "tools/localserver/core/modes/fishing/fishing_feature.h"

#include <algorithm>
#include <vector>

#include "config/framework/reward_item.h"
#include "config/tables/fish_area_config.h"
#include "config/tables/item_config.h"
#include "config/tables/world_map_config.h"
#include "engine/log/log.h"
#include "proto/msg_types.h"
#include "proto/scene_pet.pb.h"
#include "tools/localserver/core/battle/battle_feature.h"
#include "tools/localserver/core/battle/battle_math.h"
#include "tools/localserver/core/items/items_feature.h"
#include "tools/localserver/core/mainui/reward_grant.h"
#include "tools/localserver/core/pets/pets_feature.h"
#include "tools/localserver/core/walk/walk_feature.h"

namespace {

const FishAreaConfig* AreaRow(ServerContext& ctx, std::uint32_t id) {
  const auto* row = ctx.tables.Get<uint32_t, FishAreaConfig>("scene/fisharea").Find(id);
  return row == nullptr ? nullptr : row->get();
}

}  // namespace

void ServerFishing::AddMigrations(ServerDb& db) {
  db.AddMigration("fishing", 1,
                  "CREATE TABLE IF NOT EXISTS fishing_rods (role INTEGER PRIMARY KEY, rod INTEGER NOT NULL);");
}

// A role with no row reads as 0, the value Cast takes as no rod chosen.
std::uint32_t ServerFishing::Rod(std::uint64_t role) {
  auto lock = ctx.db.Lock();
  ServerDb::Stmt s(ctx.db, "SELECT rod FROM fishing_rods WHERE role = ?");
  s.Bind(1, static_cast<std::int64_t>(role));
  return s.Step() ? static_cast<std::uint32_t>(s.Int(0)) : 0u;
}

void ServerFishing::PushRod(Session& session) {
  pb::MsgFishInfoSync sync;
  sync.set_selectrodparam(Rod(session.roleDbid));
  session.Send(MSG_FISH_INFO_SYNC, sync);
}

// The rod is stored before the push because PushRod reads it back from the table. The inner block
// gives up the database lock first, and Rod then takes its own.
void ServerFishing::SelectRod(Session& session, std::uint32_t rodParam) {
  {
    auto lock = ctx.db.Lock();
    ServerDb::Stmt s(ctx.db,
                     "INSERT INTO fishing_rods (role, rod) VALUES (?, ?) ON CONFLICT(role) DO UPDATE SET rod = excluded.rod");
    s.Bind(1, static_cast<std::int64_t>(session.roleDbid)).Bind(2, static_cast<std::int64_t>(rodParam));
    s.Run();
  }
  ELOG_INFO("localserver: role {} chose fishing rod {}", session.roleDbid, rodParam);
  PushRod(session);
}

// False for an unknown row, a role whose place is not known, or a place in another scene. The area
// is a flat outline: x and z are tested and height plays no part.
bool ServerFishing::Holds(const Session& session, std::uint32_t areaRow) {
  const FishAreaConfig* row = AreaRow(ctx, areaRow);
  const auto place = RolePlace(ctx, session);
  return row != nullptr && place && place->sceneId == row->SceneId && row->Polygon.Contains({place->pos.x, place->pos.z});
}

// Nothing is drawn or stored here until the last check has passed, so a refusal leaves a cast
// already out as it was. A refusal sends nothing from here; the request handler answers it.
std::optional<std::string> ServerFishing::Cast(Session& session, std::uint32_t fishCfgId) {
  const std::uint64_t role = session.roleDbid;
  const FishAreaConfig* row = AreaRow(ctx, fishCfgId);
  if (row == nullptr || row->SceneId != session.sceneId) return "no fish area " + std::to_string(fishCfgId) + " in the role's scene";
  if (!Holds(session, fishCfgId)) return "the role stands outside fish area " + std::to_string(fishCfgId);
  if (Rod(role) == 0) return "no rod is chosen";
  if (casts.count(role) != 0) return "a cast is out";
  // While mayCast is unset, no fatigue check applies.
  if (mayCast && !mayCast(session)) return "no fatigue left";
  const std::uint32_t delay = static_cast<std::uint32_t>(ctx.random.Range(role, 1, ctx.options.fishBiteSeconds));
  // A clock at 1000 and a delay of 3 give a biteAt of 1003, so the first Second at or after 1003
  // makes the fish bite. The session is kept by id because the tick has no Session at hand.
  casts[role] = Line{session.Id(), fishCfgId, ctx.clock.Now() + delay, false, 0};
  ELOG_INFO("localserver: role {} cast in fish area {}; a bite in {} s", role, fishCfgId, delay);
  pb::MsgSceneFishRes res;
  res.set_fishcfgid(fishCfgId);
  session.Send(MSG_SCENE_FISH_RES, res);
  return std::nullopt;
}

// Opens the pull window: a bite at 1003 with fishHookSeconds at 30 sets hookEnd to 1033. It
// changes the entry in place and neither adds nor removes one, so Second can call it while
// iterating.
void ServerFishing::Bite(std::uint64_t role, Line& cast) {
  cast.hooked = true;
  cast.hookEnd = ctx.clock.Now() + ctx.options.fishHookSeconds;
  ELOG_INFO("localserver: a fish bites at role {}'s line", role);
  ctx.sessions.SendTo(cast.session, MSG_SCENE_FISH_HOOK_SYNC, pb::MsgSceneFishHookSync());
}

// Uses the same Bite as the tick, so the full pull window starts now. A repeated call is refused,
// as it would push hookEnd further out.
std::optional<std::string> ServerFishing::BiteNow(Session& session) {
  auto it = casts.find(session.roleDbid);
  if (it == casts.end()) return "no cast is out";
  if (it->second.hooked) return "a fish bites already";
  Bite(session.roleDbid, it->second);
  return std::nullopt;
}

// Each way out sends one action reply from here, so the handler has only to log a returned reason.
std::optional<std::string> ServerFishing::Pull(Session& session) {
  const std::uint64_t role = session.roleDbid;
  auto it = casts.find(role);
  if (it == casts.end()) {
    // No catch, no fight and no "nothing caught": the screen just ends the cast it shows.
    session.Send(MSG_SCENE_FISH_ACTION_RES, pb::MsgSceneFishActionRes());
    return "no cast is out";
  }
  // Copied because the erase destroys the entry. Erasing before anything is settled means a
  // repeated pull finds no cast and cannot land a second catch.
  const Line cast = it->second;
  casts.erase(it);
  pb::MsgSceneFishActionRes res;
  if (!cast.hooked) {
    ELOG_INFO("localserver: role {} pulled before a bite; nothing on the line", role);
    res.set_isnothing(true);
    session.Send(MSG_SCENE_FISH_ACTION_RES, res);
    return std::nullopt;
  }
  const FishAreaConfig* area = AreaRow(ctx, cast.areaRow);
  // The rod is read at the pull, not at the cast: casting with rod 1 and choosing rod 2 before the
  // pull draws from the rows of rod 2.
  const std::uint32_t rod = Rod(role);
  // The two vectors must grow together, since the index picked from the weights is used to find
  // the row.
  std::vector<const PetAreaPetConfig*> rows;
  std::vector<std::int32_t> weights;
  if (area != nullptr) {
    for (const auto& [id, row] : ctx.tables.Get<uint32_t, PetAreaPetConfig>("scene/petareapet")) {
      if (row->SceneId == area->SceneId && row->Area == area->AreaId && row->RodParam == rod && row->Weight > 0) {
        rows.push_back(row.get());
        weights.push_back(row->Weight);
      }
    }
  }
  const auto pick = BattleMath::PickByWeight(weights, ctx.random.Draw(role));
  if (!pick) {
    ELOG_WARN("localserver: fish area {} has no catch for rod {}; the line comes up empty", cast.areaRow, rod);
    res.set_isnothing(true);
    session.Send(MSG_SCENE_FISH_ACTION_RES, res);
    return std::nullopt;
  }
  const PetAreaPetConfig& caught = *rows[*pick];
  if (caught.DropItem != 0) {
    const std::vector<RewardItem> landed{RewardItem(eRewardItemType::eRTT_Item, caught.DropItem, std::max<std::uint32_t>(1, caught.DropNumber), 0u)};
    // A DropNumber of 0 still lands one item. With no grant path the catch counts as refused, and
    // the client hears that nothing was caught.
    const auto why = road.grants != nullptr ? road.grants->GrantRewards(role, landed, "fishing", &session)
                                            : std::optional<std::string>("no grant path");
    if (why) {
      res.set_isnothing(true);
      session.Send(MSG_SCENE_FISH_ACTION_RES, res);
      return "the bag takes no more of item " + std::to_string(caught.DropItem) + ": " + *why;
    }
    ELOG_INFO("localserver: role {} landed item {} x{} from fish area {}", role, caught.DropItem, caught.DropNumber,
              cast.areaRow);
    res.set_itemid(caught.DropItem);
    session.Send(MSG_SCENE_FISH_ACTION_RES, res);
    return std::nullopt;
  }
  // The hooked pet is a level below the first living team pet, as a pet met on the walk is; with
  // no pet to fight it, the line comes up empty.
  std::optional<std::uint32_t> level;
  // The first hatched team pet with health, in list order, sets the level: a level 5 pet meets a
  // level 4 one, and a level 1 pet meets level 1 because of the floor.
  for (const StoredPet& p : pets.Store().List(role, PetStore::kTeam)) {
    if (!p.info.isegg() && p.info.hp() > 0) {
      level = std::max<std::uint32_t>(1, p.info.level() - 1);
      break;
    }
  }
  if (!level || !road.startWild) {
    res.set_isnothing(true);
    session.Send(MSG_SCENE_FISH_ACTION_RES, res);
    return "no living team pet to fight the hooked pet";
  }
  // The fight is told only once the battle began: a refused start is answered as a pull with no
  // cast out, naming no catch and no fight.
  if (auto refused = road.startWild(session, caught.PetId, *level, 0)) {
    session.Send(MSG_SCENE_FISH_ACTION_RES, pb::MsgSceneFishActionRes());
    return "the hooked pet's battle: " + *refused;
  }
  res.set_isfight(true);
  session.Send(MSG_SCENE_FISH_ACTION_RES, res);
  ELOG_INFO("localserver: role {} hooked pet {} in fish area {}; a battle starts", role, caught.PetId, cast.areaRow);
  return std::nullopt;
}

// Does nothing for a role with no cast, so the leave hooks need not check first.
void ServerFishing::EndCast(std::uint64_t role, const char* why) {
  if (casts.erase(role) != 0) ELOG_INFO("localserver: role {}'s cast ends: {}", role, why);
}

void ServerFishing::Walked(Session& session) {
  auto it = casts.find(session.roleDbid);
  if (it != casts.end() && !Holds(session, it->second.areaRow)) EndCast(session.roleDbid, "the role left the fish area");
}

void ServerFishing::Second() {
  const std::uint32_t now = ctx.clock.Now();
  // The step is taken by hand because erase already returns the next entry, and another ++it would
  // skip one. Each entry takes at most one branch per run, so a bite made now is first tested
  // against hookEnd on the next run.
  for (auto it = casts.begin(); it != casts.end();) {
    Line& cast = it->second;
    if (!cast.hooked && now >= cast.biteAt) {
      Bite(it->first, cast);
    } else if (cast.hooked && now >= cast.hookEnd) {
      ELOG_INFO("localserver: the fish at role {}'s line got away", it->first);
      ctx.sessions.SendTo(cast.session, MSG_SCENE_FISH_TIMEPASSED_SYNC, pb::MsgSceneFishTimePassedSync());
      it = casts.erase(it);
      continue;
    }
    ++it;
  }
}

ServerFishing& RegisterFishingFeature(ServerContext& ctx, WalkHooks& walk, ServerItems& items, ServerPets& pets, BattleRoad& road) {
  ctx.tables.Declare<uint32_t, FishAreaConfig>("scene/fisharea");
  ctx.tables.Declare<uint32_t, PetAreaPetConfig>("scene/petareapet");
  ServerFishing::AddMigrations(ctx.db);
  auto& fishing = ctx.Keep<ServerFishing>(ctx, items, pets, road);
  ctx.onEnterWorld.push_back([&fishing](Session& session) { fishing.PushRod(session); });
  // Without this the entry would outlive its session, and a role that came back quickly would be
  // told a cast is out.
  ctx.onLeave.push_back([&fishing](Session& session) { fishing.EndCast(session.roleDbid, "the connection ended"); });
  walk.onLeaveScene.push_back([&fishing](Session& session, std::uint32_t) { fishing.EndCast(session.roleDbid, "the role left the scene"); });
  walk.onWalk.push_back([&fishing](Session& session, const pb::WalkReq&) { fishing.Walked(session); });
  ctx.onSecond.push_back([&fishing] { fishing.Second(); });
  items.keptOnUse[ServerFishing::kRodItemType] = [&fishing](Session& session, const ItemConfig& rod) {
    // Converting a negative float to an unsigned number is undefined in C++, so it is raised to 0
    // first, which means no rod. Fractions are cut: 2.0 and 2.9 both give rod 2.
    fishing.SelectRod(session, static_cast<std::uint32_t>(std::max(0.0f, rod.Param1)));
  };
  using L = Session::Listener;
  ctx.handlers.Handle<pb::MsgSceneFishReq>(L::Gate, MSG_SCENE_FISH_REQ, Needs::InWorld,
                                           [&fishing](Session& s, const pb::MsgSceneFishReq& r) {
                                             // Area 0 has no row: the screen starts no cast for
                                             // it. The rod as it stands follows.
                                             if (auto why = fishing.Cast(s, r.fishcfgid())) {
                                               LogRefusal("cast", s.roleDbid, *why);
                                               pb::MsgSceneFishRes res;
                                               res.set_fishcfgid(0);
                                               s.Send(MSG_SCENE_FISH_RES, res);
                                               fishing.PushRod(s);
                                             }
                                           });
  ctx.handlers.Handle<pb::MsgSceneFishActionReq>(L::Gate, MSG_SCENE_FISH_ACTION_REQ, Needs::InWorld,
                                                 [&fishing](Session& s, const pb::MsgSceneFishActionReq&) {
                                                   if (auto why = fishing.Pull(s)) {
                                                     LogRefusal("pull", s.roleDbid, *why);
                                                   }
                                                 });
  ctx.devCommands.Add("fish", "fish bite", Needs::InWorld, [&fishing](Session& session, const DevCommands::Args& args) {
    if (args.size() != 1 || args[0] != "bite") throw DevCommandError("fish bite");
    if (auto why = fishing.BiteNow(session)) throw DevCommandError(*why);
  });
  return fishing;
}
