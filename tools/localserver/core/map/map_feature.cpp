/*
 * Keeps which world maps a role has opened, pays out their collection and NPC star rewards and
 * checks flights between them. Entering a scene records its maps as open in the MapStore, and the
 * claims and flights then test that state together with the table row. A claim checks its
 * conditions first, then sets its mark and grants the rewards in one transaction, and answers with
 * the reply followed by a fresh push of all map states. RegisterMapFeature declares the tables and
 * ties these paths to the walk hooks, world entry and the client's requests.
 */
#include "tools/localserver/core/map/map_feature.h"

#include <algorithm>

#include "config/framework/reward_item.h"
#include "config/tables/fish_area_config.h"
#include "config/tables/gym_config.h"
#include "config/tables/scene_config.h"
#include "config/tables/store_config.h"
#include "config/tables/world_map_config.h"
#include "engine/log/log.h"
#include "proto/currency.pb.h"
#include "proto/map.pb.h"
#include "proto/msg_types.h"
#include "tools/localserver/core/mainui/reward_grant.h"
#include "tools/localserver/core/pets/dex/pet_dex_feature.h"
#include "tools/localserver/core/store/currency_feature.h"
#include "tools/localserver/core/walk/walk_feature.h"

namespace {

constexpr const char* kWorldMapTable = "worldmap";
// The one scene whose pet kinds MapPetKinds takes from the rows of the current weekday.
constexpr std::uint32_t kHuntingSceneId = 210;

}  // namespace

// The row stays owned by the table. Null means no such map, which callers have to test since the
// id may come straight from a client request.
const WorldMapConfig* ServerMaps::MapRow(std::uint32_t mapId) {
  const auto* found = ctx.tables.Get<uint32_t, WorldMapConfig>(kWorldMapTable).Find(mapId);
  return found == nullptr ? nullptr : found->get();
}

// An unknown map counts as 0 stars, the same as an unset hook, so a threshold of 0 is still met on
// a known map without any battle.
std::uint32_t ServerMaps::NpcStars(std::uint64_t role, std::uint32_t mapId) {
  const WorldMapConfig* map = MapRow(mapId);
  return map != nullptr && npcStarsOn ? npcStarsOn(role, map->SceneId) : 0u;
}

// A scene may be listed by several maps, so a closed one does not end the search.
bool ServerMaps::IsSceneOnOpenMap(std::uint64_t role, std::uint32_t sceneId) {
  for (const auto& [id, map] : ctx.tables.Get<uint32_t, WorldMapConfig>(kWorldMapTable)) {
    if (map->GetSceneIdIndex(sceneId) >= 0 && IsOpen(role, *map)) return true;
  }
  return false;
}

bool ServerMaps::IsOpen(std::uint64_t role, const WorldMapConfig& map) {
  return map.IsOpen || store.IsOpened(role, map.ID);
}

void ServerMaps::Push(Session& session) {
  const std::uint64_t role = session.roleDbid;
  pb::MsgMapItemInfoSync sync;
  for (const auto& [id, map] : ctx.tables.Get<uint32_t, WorldMapConfig>(kWorldMapTable)) {
    pb::MsgMapItemInfo* info = sync.add_iteminfos();
    info->set_mapid(map->ID);
    info->set_isopen(IsOpen(role, *map));
    info->set_isgetmaprwd(store.IsRewardTaken(role, map->ID));
    // The store keeps the indexes of taken stars, while the message wants one flag per threshold:
    // index 1 taken out of three thresholds gives false, true, false.
    const std::vector<std::uint32_t> taken = store.StarsTaken(role, map->ID);
    for (std::uint32_t i = 0; i < map->NpcStar.size(); ++i) {
      info->add_isgetnpcstarrwd(std::find(taken.begin(), taken.end(), i) != taken.end());
    }
  }
  session.Send(MSG_MAP_ITEMINFO_SYNC, sync);
}

void ServerMaps::SceneEntered(Session& session, std::uint32_t sceneId, bool pushAlways) {
  bool opened = false;
  for (const auto& [id, map] : ctx.tables.Get<uint32_t, WorldMapConfig>(kWorldMapTable)) {
    // The order of the tests matters: Open also runs for a map its row already opens, so the visit
    // is recorded, and the last test keeps that from counting as a newly opened map. The loop goes
    // on after a hit because another map may list the scene too.
    if (map->GetSceneIdIndex(sceneId) >= 0 && store.Open(session.roleDbid, map->ID) && !map->IsOpen) opened = true;
  }
  if (opened) ELOG_INFO("localserver: role {} opens the world map of scene {}", session.roleDbid, sceneId);
  if (opened || pushAlways) Push(session);
}

std::vector<std::set<std::uint32_t>> ServerMaps::MapPetKinds(const WorldMapConfig& map) {
  const auto& scenes = ctx.tables.Get<int32_t, SceneConfig>("scene/scene");
  const auto& petAreas = ctx.tables.Get<uint32_t, PetAreaConfig>("scene/petarea");
  const auto& fishAreas = ctx.tables.Get<uint32_t, FishAreaConfig>("scene/fisharea");
  const auto& areaPets = ctx.tables.Get<uint32_t, PetAreaPetConfig>("scene/petareapet");
  std::vector<std::set<std::uint32_t>> out;
  for (std::uint32_t sceneId : map.SceneId) {
    if (sceneId == 0) continue;
    // The set is added before the scene row is looked up, so a scene without a row leaves an empty
    // set, which ClaimMapReward takes as not complete. A zero entry adds none: scenes 101, 0 and
    // 102 give two sets. The reference holds until the next set is added, which may move the
    // vector's elements.
    std::set<std::uint32_t>& kinds = out.emplace_back();
    if (scenes.Find(static_cast<int32_t>(sceneId)) == nullptr) continue;
    std::set<std::uint32_t> petAreaIds;
    std::set<std::uint32_t> fishAreaIds;
    for (const auto& [id, area] : petAreas) {
      if (area->SceneId == sceneId) petAreaIds.insert(area->AreaId);
    }
    for (const auto& [id, area] : fishAreas) {
      if (area->SceneId == sceneId) fishAreaIds.insert(area->AreaId);
    }
    // These kinds change with the weekday, so whether a map with this scene is complete can depend
    // on the day of the claim.
    if (sceneId == kHuntingSceneId) {
      const std::uint32_t today = ctx.WeekDay();
      for (const auto& [id, day] : ctx.tables.Get<uint32_t, HuntingDayAreaPetConfig>("hunting/huntingdayareapet")) {
        if (day->Day != today) continue;
        // A day row may name a pet area, a fish area or both, and one of them lying in this scene
        // is enough. An area of 0 counts as not named, so it never matches.
        const bool serves = (day->PetArea != 0 && petAreaIds.contains(day->PetArea)) ||
                            (day->FishArea != 0 && fishAreaIds.contains(day->FishArea));
        if (!serves) continue;
        for (std::uint32_t petRow : day->PetAreaPetId) {
          if (const auto* row = areaPets.Find(petRow)) kinds.insert((*row)->PetId);
        }
      }
      continue;
    }
    // Scene and area both have to match: a row for area 3 of another scene adds nothing here, even
    // if this scene has an area 3 as well.
    for (const auto& [id, row] : areaPets) {
      if (row->SceneId == sceneId && (petAreaIds.contains(row->Area) || fishAreaIds.contains(row->Area))) {
        kinds.insert(row->PetId);
      }
    }
  }
  return out;
}

void ServerMaps::ClaimMapReward(Session& session, std::uint32_t mapId) {
  const std::uint64_t role = session.roleDbid;
  // Map 0 has no row: the screen shows no reward.
  const auto refuse = [&session, role](const std::string& why) {
    LogRefusal("map reward", role, why);
    pb::MsgMapGetRwdRes res;
    res.set_mapid(0);
    session.Send(MSG_MAP_GETRWD_RES, res);
  };
  const WorldMapConfig* map = MapRow(mapId);
  if (map == nullptr || !IsOpen(role, *map)) return refuse(fmt::format("map {} is not open", mapId));
  const std::vector<std::set<std::uint32_t>> scenes = MapPetKinds(*map);
  // Both a map without scenes and a scene without pets block the claim; otherwise the loop would
  // find nothing missing and the reward would be free. With sets {11, 14} and {18}, a role lacking
  // only 18 is refused.
  bool complete = !scenes.empty();
  for (const auto& kinds : scenes) {
    if (kinds.empty()) complete = false;
    for (std::uint32_t species : kinds) {
      const auto record = dex.Store().Get(role, species);
      // A dex record alone is not enough, as it may exist for a species that is not marked as
      // caught.
      if (!record || !record->iscatched()) complete = false;
    }
  }
  if (!complete) return refuse(fmt::format("map {} has pets not caught yet (or none)", mapId));
  std::vector<RewardItem> rewards;
  // An exception while the reward list is built becomes an ordinary refusal, so the client still
  // gets a reply, and no mark has been set yet.
  try {
    rewards = map->GetRewardItemList();
  } catch (const std::exception& e) {
    return refuse(e.what());
  }
  {
    ServerDb::Transaction tx(ctx.db);
    // Mark and grant share the transaction: a second claim stops at the mark, and a refused grant
    // takes the mark back with it, leaving the reward to be claimed later. GrantRewards works
    // inside this transaction, so its held-back pushes wait for the commit below.
    if (!store.TakeReward(role, mapId)) return refuse(fmt::format("map {} was claimed already", mapId));
    if (auto why = grants.GrantRewards(role, rewards, "map reward", &session)) return refuse("the holdings cannot take it: " + *why);
    tx.Commit();
  }
  pb::MsgMapGetRwdRes res;
  res.set_mapid(mapId);
  session.Send(MSG_MAP_GETRWD_RES, res);
  // Sent after the commit, so the states read from the store show the reward as taken.
  Push(session);
}

void ServerMaps::ClaimNpcStar(Session& session, std::uint32_t mapId, std::uint32_t index) {
  const std::uint64_t role = session.roleDbid;
  // Map 0 has no row: the bar shows no reward and keeps its buttons.
  const auto refuse = [&session, role, mapId, index](const std::string& why) {
    ELOG_WARN("localserver: NPC star reward {} of map {} refused for role {}: {}", index, mapId, role, why);
    pb::MsgMapNpcStarGetRewardRes res;
    res.set_mapid(0);
    res.set_index(0);
    session.Send(MSG_MAP_NPCSTAR_GETREWARD_RES, res);
  };
  const WorldMapConfig* map = MapRow(mapId);
  // The tests run left to right and guard each other: the row is known before its thresholds are
  // read, and the index is in range before it is used.
  if (map == nullptr || index >= map->NpcStar.size() || NpcStars(role, mapId) < map->NpcStar[index]) return refuse("not reached");
  std::vector<RewardItem> rewards;
  // The reward columns may be shorter than the list of thresholds, so each is checked against the
  // index on its own; a missing or zero entry adds no reward.
  if (index < map->NpcGetGold.size() && map->NpcGetGold[index] != 0) {
    rewards.emplace_back(eRewardItemType::eRTT_Gold, 0u, map->NpcGetGold[index], 0u);
  }
  if (index < map->NpcGetDiamond.size() && map->NpcGetDiamond[index] != 0) {
    rewards.emplace_back(eRewardItemType::eRTT_Diamond, 0u, map->NpcGetDiamond[index], 0u);
  }
  if (index < map->NpcItem.size()) {
    for (std::size_t i = 0; i < map->NpcItem[index].size(); ++i) {
      // An item without a count gets 0, which GrantRewards passes over: items 5 and 6 with the
      // single count 2 grant two of item 5 and none of item 6.
      const bool counted = index < map->NpcItemNumber.size() && i < map->NpcItemNumber[index].size();
      rewards.emplace_back(eRewardItemType::eRTT_Item, map->NpcItem[index][i], counted ? map->NpcItemNumber[index][i] : 0u, 0u);
    }
  }
  {
    ServerDb::Transaction tx(ctx.db);
    if (!store.TakeStar(role, mapId, index)) return refuse("taken already");
    if (auto why = grants.GrantRewards(role, rewards, "NPC star reward", &session)) return refuse(*why);
    tx.Commit();
  }
  pb::MsgMapNpcStarGetRewardRes res;
  res.set_mapid(mapId);
  res.set_index(index);
  session.Send(MSG_MAP_NPCSTAR_GETREWARD_RES, res);
  Push(session);
}

// Shared by both kinds of flight: Fly passes the map's own fly scene, SceneFlyRefusal the scene
// that was asked for.
std::optional<std::string> ServerMaps::FlyRefusal(Session& session, const WorldMapConfig& map, std::uint32_t toScene) {
  const auto& scenes = ctx.tables.Get<int32_t, SceneConfig>("scene/scene");
  if (!IsOpen(session.roleDbid, map)) return "the map is not open";
  if (!map.IsCanFly || scenes.Find(static_cast<int32_t>(toScene)) == nullptr) return "the map has no fly scene";
  if (toScene == session.sceneId) return "the role is in the fly scene";
  return std::nullopt;
}

std::optional<std::string> ServerMaps::SceneFlyRefusal(Session& session, std::uint32_t toScene) {
  const WorldMapConfig* to = nullptr;
  const WorldMapConfig* from = nullptr;
  for (const auto& [id, map] : ctx.tables.Get<uint32_t, WorldMapConfig>(kWorldMapTable)) {
    // The first map in table order that lists the scene is taken, for the target and for the
    // role's place alike.
    if (to == nullptr && map->GetSceneIdIndex(toScene) >= 0) to = map.get();
    if (from == nullptr && map->GetSceneIdIndex(session.sceneId) >= 0) from = map.get();
  }
  // Has to come before the comparison: with both scenes on no map, two null pointers would compare
  // equal and give the wrong reason. A role standing on no map may still fly, as its null never
  // equals the found target.
  if (to == nullptr) return "the scene is on no map";
  if (to == from) return "the scene is on the role's map";
  return FlyRefusal(session, *to, toScene);
}

void ServerMaps::Fly(Session& session, const pb::MsgMapFlyReq& req) {
  const std::uint64_t role = session.roleDbid;
  const WorldMapConfig* map = MapRow(req.mapid());
  std::optional<std::string> refusal;
  if (map == nullptr) {
    refusal = "no such map";
  } else {
    refusal = FlyRefusal(session, *map, map->FlySceneId);
  }
  // Tested only when nothing else refused, so the log keeps the first reason.
  if (!refusal && req.costdiamond()) refusal = "no diamonds are kept";
  // The reply has no fields and moves nothing: a refusal is answered by it too.
  session.Send(MSG_MAP_FLY_RES, pb::MsgMapFlyRes());
  if (refusal) {
    ELOG_WARN("localserver: fly of role {} to map {} refused: {}", role, req.mapid(), *refusal);
    return;
  }
  // The map is not null here, since a missing row has set a refusal and returned above.
  walk.moveRole(session, map->FlySceneId, map->FlyPosition);
}

ServerMaps& RegisterMapFeature(ServerContext& ctx, WalkHooks& walk, ServerPetDex& dex, RewardGrants& grants) {
  ctx.tables.Declare<int32_t, SceneConfig>("scene/scene");
  ctx.tables.Declare<uint32_t, FishAreaConfig>("scene/fisharea");
  ctx.tables.Declare<uint32_t, HuntingDayAreaPetConfig>("hunting/huntingdayareapet");
  ctx.tables.Declare<uint32_t, PetAreaConfig>("scene/petarea");
  ctx.tables.Declare<uint32_t, PetAreaPetConfig>("scene/petareapet");
  ctx.tables.Declare<uint32_t, WorldMapConfig>(kWorldMapTable);
  using L = Session::Listener;
  MapStore::AddMigrations(ctx.db);
  // The context keeps the object, and the hooks and handlers below hold plain references to it, so
  // it must not go away while they can still be called.
  ServerMaps& maps = ctx.Keep<ServerMaps>(ctx, walk, dex, grants);
  // This hook holds a single function, so setting it replaces an earlier one, while the scene and
  // world-entry hooks are lists that are added to.
  walk.flyRefusal = [&maps](Session& session, std::uint32_t toScene) { return maps.SceneFlyRefusal(session, toScene); };
  // After the walk feature's scene change: the states follow the other world-entry pushes.
  ctx.onEnterWorld.push_back([&maps](Session& session) { maps.SceneEntered(session, session.sceneId, true); });
  // Passes false, so a change of scene pushes the states only if it opened a map; world entry
  // passes true because the client needs them in any case.
  walk.onSceneEntered.push_back([&maps](Session& session, std::uint32_t scene) { maps.SceneEntered(session, scene, false); });
  ctx.handlers.Handle<pb::MsgMapGetRwdReq>(L::Gate, MSG_MAP_GETRWD_REQ, Needs::InWorld,
                                           [&maps](Session& s, const pb::MsgMapGetRwdReq& r) { maps.ClaimMapReward(s, r.mapid()); });
  ctx.handlers.Handle<pb::MsgMapNpcStarGetRewardReq>(
      L::Gate, MSG_MAP_NPCSTAR_GETREWARD_REQ, Needs::InWorld,
      [&maps](Session& s, const pb::MsgMapNpcStarGetRewardReq& r) { maps.ClaimNpcStar(s, r.mapid(), r.index()); });
  ctx.handlers.Handle<pb::MsgMapFlyReq>(L::Gate, MSG_MAP_FLY_REQ, Needs::InWorld,
                                         [&maps](Session& s, const pb::MsgMapFlyReq& r) { maps.Fly(s, r); });
  return maps;
}
