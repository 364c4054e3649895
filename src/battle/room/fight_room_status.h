#pragma once
// The terrain of the battle scene, kept in step with the round's statuses: at most one terrain
// effect is shown, in place of the scene's "Models". A terrain goes only when a round drops it or
// another terrain replaces it; other statuses are listed beside it and leave it alone. Made by the
// battle scene's resource object with its effect pool and living as long as it. Main thread only.
#include <cstdint>
#include <vector>

#include "battle/define/fight_define.h"
#include "engine/core/object.h"

class FightResourcePool;

namespace engine {
class GameObject;
}

class FightRoomStatusTool {
 public:
  static bool IsRoomTerrainStatus(eFightRoomStatusType _status) { return GetRoomTerrainStatusEffectId(_status) != 0; }
  // 0 for a status that is no terrain.
  static std::uint32_t GetRoomTerrainStatusEffectId(eFightRoomStatusType _status);
};

class FightRoomStatus {
 public:
  // _sceneModel is the battle scene's "Models"; either may be null.
  FightRoomStatus(FightResourcePool* _pool, engine::GameObject* _sceneModel);

  void UpdateRoomStatus(const std::vector<eFightRoomStatusType>& _statuses);
  void AddRoomStatus(eFightRoomStatusType _status);
  bool IsConatain(eFightRoomStatusType _status) const;
  // Shows or hides the terrain effect when one is shown, else the scene model.
  void SetSceneVisible(bool _visible);

  const std::vector<eFightRoomStatusType>& GetRoomStatusList() const { return roomStatusList; }
  engine::GameObject* GetTerrainEffect() const { return qingcaodiGO.Get(); }

 private:
  void removeTerrainEffect();

  FightResourcePool* fightResPool;
  engine::ObjectRef<engine::GameObject> sceneModel;
  engine::ObjectRef<engine::GameObject> qingcaodiGO;
  std::vector<eFightRoomStatusType> roomStatusList;
};
