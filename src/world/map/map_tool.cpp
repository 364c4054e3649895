/*
 * Gathers the pet rows of a scene or a whole map into one list, thins it to one row per pet kind
 * and counts the kinds the pet dex holds. The reward checks rest on those counts and on the map
 * manager's claimed flag. AppendAreaPets is the one place that chooses between an area's own pets
 * and the hunting day's, so the scene and map lists agree. Lists hold borrowed pointers, valid
 * while the config tables keep their rows.
 */
#include "world/map/map_tool.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "config/tables/fish_area_config.h"
#include "config/tables/gym_config.h"
#include "config/tables/pet_config.h"
#include "config/tables/scene_config.h"
#include "config/tables/world_map_config.h"
#include "config/tools/time_tool.h"
#include "pet/dex/pet_dex_mgr.h"
#include "world/map/map_mgr.h"

namespace {

const SceneConfig* SceneRow(std::uint32_t _sceneId) {
  return SceneConfigMgr::Instance().GetConfig(static_cast<std::int32_t>(_sceneId));
}

void AppendDict(const PetAreaPetConfigDict& _dict, MapTool::PetList& _out) {
  for (const auto& [id, row] : _dict.config) _out.push_back(row.get());
}

void AppendHuntingDay(const HuntingDayAreaPetConfig* _day, MapTool::PetList& _out) {
  // No row for this day and area means that the area has no pets today.
  if (_day == nullptr) return;
  for (std::uint32_t id : _day->PetAreaPetId) {
    if (const PetAreaPetConfig* row = PetAreaPetConfigMgr::Instance().GetConfig(id)) _out.push_back(row);
  }
}

std::int32_t CountRegistered(const MapTool::PetList& _list) {
  // IsRegistered is passed by name, which compiles only while it has no overloads.
  return static_cast<std::int32_t>(std::count_if(_list.begin(), _list.end(), MapTool::IsRegistered));
}

}  // namespace

bool MapTool::IsRegistered(const PetAreaPetConfig* _row) {
  return _row != nullptr && PetDexMgr::Instance().IsHave(_row->PetId);
}

MapTool::PetList MapTool::GetNoDuplicatePetList(const PetList& _list) {
  // Sorting (pet id, position) pairs finds each kind's first row without a node per kind.
  std::vector<std::pair<std::uint32_t, std::uint32_t>> keyed;
  keyed.reserve(_list.size());
  for (std::uint32_t i = 0; i < _list.size(); ++i) {
    if (_list[i] != nullptr) keyed.emplace_back(_list[i]->PetId, i);
  }
  // Pairs order by pet id, then by position, so each kind's earliest row leads its run. Pets 11,
  // 14, 14, 18 give (11,0), (14,1), (14,2), (18,3), and positions 0, 1 and 3 are kept.
  std::sort(keyed.begin(), keyed.end());
  std::vector<char> keep(_list.size(), 0);
  for (std::size_t k = 0; k < keyed.size(); ++k) {
    if (k == 0 || keyed[k].first != keyed[k - 1].first) keep[keyed[k].second] = 1;
  }
  PetList out;
  out.reserve(keyed.size());
  // A second walk over the input restores its order, which the sort gave up. Null entries were
  // never marked, so they drop out here.
  for (std::size_t i = 0; i < _list.size(); ++i) {
    if (keep[i] != 0) out.push_back(_list[i]);
  }
  return out;
}

MapTool::PetList MapTool::GetNoDuplicatePetList(const PetAreaPetConfigDict& _dict) {
  PetList all;
  AppendDict(_dict, all);
  return GetNoDuplicatePetList(all);
}

void MapTool::AppendAreaPets(const SceneConfig& _sceneCfg, PetList& _out) {
  const bool hunting = _sceneCfg.IsHuntingScene();
  // Only the hunting scene reads the day: the local date costs a time-zone lookup.
  const std::uint32_t today = hunting ? static_cast<std::uint32_t>(TimeTool::GetWeekDay()) : 0u;
  const HuntingDayAreaPetConfigMgr& days = HuntingDayAreaPetConfigMgr::Instance();
  // Pet areas go before fish areas, so a kind found in both keeps its pet area row once duplicates
  // are removed.
  for (const auto& [areaId, area] : _sceneCfg.PetAreaCfgMgr.config) {
    if (hunting) {
      AppendHuntingDay(days.GetConfigByDayAndAreaId(today, area->AreaId), _out);
    } else {
      AppendDict(area->PetAreaPetCfgMgr, _out);
    }
  }
  for (const auto& [groupId, group] : _sceneCfg.FishAreaCfgMgr.config) {
    for (const auto& fish : group) {
      if (hunting) {
        AppendHuntingDay(days.GetConfigByDayAndFishAreaId(today, fish->AreaId), _out);
      } else {
        AppendDict(fish->PetAreaPetCfgMgr, _out);
      }
    }
  }
}

MapTool::PetList MapTool::GetAreaPetConfigList(const SceneConfig* _sceneCfg) {
  PetList all;
  if (_sceneCfg == nullptr) return all;
  AppendAreaPets(*_sceneCfg, all);
  return GetNoDuplicatePetList(all);
}

MapTool::PetList MapTool::GetWorldPetConfigList(const WorldMapConfig* _worldMapCfg) {
  PetList all;
  if (_worldMapCfg == nullptr) return all;
  // One pass over every scene's rows keeps the same first row per kind as de-duplicating each
  // scene's list and then the whole.
  for (std::uint32_t sceneId : _worldMapCfg->SceneId) {
    // A missing scene is skipped and later ones still count, unlike in the area counts below,
    // which stop there.
    if (const SceneConfig* scene = SceneRow(sceneId)) AppendAreaPets(*scene, all);
  }
  return GetNoDuplicatePetList(all);
}

std::uint32_t MapTool::GetAreaPetCatchCnt(const PetAreaPetConfigDict& _dict) {
  return static_cast<std::uint32_t>(CountRegistered(GetNoDuplicatePetList(_dict)));
}

void MapTool::GetSceneRwdBaseMsg(const SceneConfig* _sceneCfg, std::int32_t& _catchCnt, std::int32_t& _totalCnt) {
  _catchCnt = 0;
  _totalCnt = 0;
  if (_sceneCfg == nullptr) return;
  const PetList list = GetAreaPetConfigList(_sceneCfg);
  _totalCnt = static_cast<std::int32_t>(list.size());
  _catchCnt = CountRegistered(list);
}

void MapTool::GetWorldRwdBaseMsg(const WorldMapConfig* _worldMapCfg, std::int32_t& _catchCnt,
                                 std::int32_t& _totalCnt) {
  _catchCnt = 0;
  _totalCnt = 0;
  if (_worldMapCfg == nullptr) return;
  // Kinds are thinned over the whole map, so the total can be less than the sum of its scenes:
  // scenes with 4 and 2 kinds that share one give 5.
  const PetList kinds = GetWorldPetConfigList(_worldMapCfg);
  _totalCnt = static_cast<std::int32_t>(kinds.size());
  _catchCnt = CountRegistered(kinds);
}

std::uint32_t MapTool::GetMapTotalAreaCnt(const WorldMapConfig* _worldMapCfg) {
  if (_worldMapCfg == nullptr) return 0;
  std::uint32_t count = 0;
  for (std::uint32_t sceneId : _worldMapCfg->SceneId) {
    const SceneConfig* scene = SceneRow(sceneId);
    // The order of ids matters: if 404 has no row, {102, 404} counts the areas of 102, while {404,
    // 102} gives 0.
    if (scene == nullptr) break;
    count += static_cast<std::uint32_t>(scene->PetAreaCfgMgr.config.Count() + scene->FishAreaCfgMgr.config.Count());
  }
  return count;
}

std::uint32_t MapTool::GetMapFinishAreaCnt(const WorldMapConfig* _worldMapCfg) {
  if (_worldMapCfg == nullptr) return 0;
  std::uint32_t count = 0;
  for (std::uint32_t sceneId : _worldMapCfg->SceneId) {
    const SceneConfig* scene = SceneRow(sceneId);
    if (scene == nullptr) break;
    for (const auto& [areaId, area] : scene->PetAreaCfgMgr.config) {
      // Both sides count kinds, not rows, so a pet listed twice can't upset the match. With pets
      // 14 and 18 and only 14 caught, 2 against 1 leaves the area unfinished.
      if (GetNoDuplicatePetList(area->PetAreaPetCfgMgr).size() == GetAreaPetCatchCnt(area->PetAreaPetCfgMgr)) ++count;
    }
  }
  return count;
}

bool MapTool::IsHaveMapPetDexReward(const WorldMapConfig* _worldMapCfg, const SceneConfig* _sceneCfg) {
  // The claimed flag is asked first, which spares the walk over the areas once the reward is
  // taken.
  if (_worldMapCfg == nullptr || MapMgr::Instance().IsGetMapRwd(_worldMapCfg->ID)) return false;
  std::int32_t caught = 0;
  std::int32_t total = 0;
  GetSceneRwdBaseMsg(_sceneCfg, caught, total);
  // Without the test on total, a null scene or one without pets would pass as 0 of 0.
  return total > 0 && caught >= total;
}

bool MapTool::IsHaveMapPetDexReward(const WorldMapConfig* _worldMapCfg) {
  if (_worldMapCfg == nullptr || MapMgr::Instance().IsGetMapRwd(_worldMapCfg->ID)) return false;
  bool anyScene = false;
  for (std::uint32_t sceneId : _worldMapCfg->SceneId) {
    if (sceneId == 0) continue;
    anyScene = true;
    // Each scene must pass by itself, so one without pets, or an id without a row, blocks the
    // whole map. Only the id 0 is passed over: {0, 102} depends on 102 alone.
    if (!IsHaveMapPetDexReward(_worldMapCfg, SceneRow(sceneId))) return false;
  }
  return anyScene;
}

bool MapTool::IsHaveMapPetDexReward() {
  for (const auto& [id, map] : WorldMapConfigMgr::Instance().config) {
    if (IsHaveMapPetDexReward(map.get())) return true;
  }
  return false;
}
