#pragma once
// The questions around a world map's collection goal: which pets can be met in a scene today (the
// hunting scene's change with the local weekday), how many kinds the pet dex holds as caught, and
// whether a map's collection reward can be claimed. Stateless: every answer walks the tables and
// asks the pet dex and the map manager afresh. Lists keep the tables' stored order; a pet kind is
// kept once, its first row winning. Main thread only.
#include <cstdint>
#include <vector>

class PetAreaPetConfig;
class PetAreaPetConfigDict;
class SceneConfig;
class WorldMapConfig;

class MapTool {
 public:
  using PetList = std::vector<const PetAreaPetConfig*>;

  static PetList GetAreaPetConfigList(const SceneConfig* _sceneCfg);
  // The pets of every scene of the map (ids without a row skipped), one row per kind.
  static PetList GetWorldPetConfigList(const WorldMapConfig* _worldMapCfg);
  static PetList GetNoDuplicatePetList(const PetAreaPetConfigDict& _dict);
  static PetList GetNoDuplicatePetList(const PetList& _list);
  static std::uint32_t GetAreaPetCatchCnt(const PetAreaPetConfigDict& _dict);
  static void GetSceneRwdBaseMsg(const SceneConfig* _sceneCfg, std::int32_t& _catchCnt, std::int32_t& _totalCnt);
  static void GetWorldRwdBaseMsg(const WorldMapConfig* _worldMapCfg, std::int32_t& _catchCnt, std::int32_t& _totalCnt);
  // Pet areas and fish area groups of the map's scenes, up to the first scene id without a row.
  static std::uint32_t GetMapTotalAreaCnt(const WorldMapConfig* _worldMapCfg);
  // Pet areas whose pet kinds are all caught (an area without pets counts), to the same stop.
  static std::uint32_t GetMapFinishAreaCnt(const WorldMapConfig* _worldMapCfg);
  // The reward is unclaimed and this scene has pets, all of them caught.
  static bool IsHaveMapPetDexReward(const WorldMapConfig* _worldMapCfg, const SceneConfig* _sceneCfg);
  // The reward is unclaimed and every scene of the map passes the check above. A map listing no
  // scene but 0 has nothing to collect and is never claimable.
  static bool IsHaveMapPetDexReward(const WorldMapConfig* _worldMapCfg);
  // Some world map's reward can be claimed now.
  static bool IsHaveMapPetDexReward();
  // Whether the pet dex holds the pet row's kind as caught.
  static bool IsRegistered(const PetAreaPetConfig* _row);

 private:
  // The scene's area pets in area order, repeats kept.
  static void AppendAreaPets(const SceneConfig& _sceneCfg, PetList& _out);
};
