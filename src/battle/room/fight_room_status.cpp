/*
 * Keeps the list of room statuses and swaps the scene model for an effect while a terrain is
 * listed. A round's update first drops what the round no longer names, then adds what is new, so a
 * status that carries on is not touched and its effect does not restart. The list and the effect
 * reference have to change together.
 */
#include "battle/room/fight_room_status.h"

#include <algorithm>

#include "battle/res/fight_resource_pool.h"
#include "engine/core/game_object.h"

// This switch also decides what counts as a terrain: a status without a case here gives 0, and is
// then listed without an effect and without replacing anything.
std::uint32_t FightRoomStatusTool::GetRoomTerrainStatusEffectId(eFightRoomStatusType _status) {
  switch (_status) {
    case eFightRoomStatusType::eFCST_GrassyTerrain: return 19300;
    case eFightRoomStatusType::eFCST_MistyTerrain: return 19301;
    case eFightRoomStatusType::eFCST_ElectricTerrain: return 19302;
    case eFightRoomStatusType::eFCST_PsychicTerrain: return 19303;
    case eFightRoomStatusType::eFCST_TorchTerrain: return 19304;
    case eFightRoomStatusType::eFCST_ThunderTerrain: return 19305;
    case eFightRoomStatusType::eFCST_IcyTerrain: return 19306;
    case eFightRoomStatusType::eFCST_TimeTerrain: return 19307;
    case eFightRoomStatusType::eFCST_SpaceTerrain: return 19308;
    case eFightRoomStatusType::eFCST_ReversalTerrain: return 19309;
    default: return 0;
  }
}

FightRoomStatus::FightRoomStatus(FightResourcePool* _pool, engine::GameObject* _sceneModel)
    : fightResPool(_pool), sceneModel(_sceneModel) {}

bool FightRoomStatus::IsConatain(eFightRoomStatusType _status) const {
  return std::find(roomStatusList.begin(), roomStatusList.end(), _status) != roomStatusList.end();
}

void FightRoomStatus::removeTerrainEffect() {
  if (engine::GameObject* effect = qingcaodiGO.Get()) {
    if (fightResPool != nullptr) fightResPool->DespawnEffect(effect);
  }
  // The reference is cleared even when there is no pool to return the effect to, so a later
  // removal cannot hand back the same object twice.
  qingcaodiGO.Reset();
  if (engine::GameObject* model = sceneModel.Get()) model->SetActive(true);
}

void FightRoomStatus::UpdateRoomStatus(const std::vector<eFightRoomStatusType>& _statuses) {
  // Walks from the back, so erasing entry i moves only entries already visited. An empty list ends
  // the loop at once.
  for (std::size_t i = roomStatusList.size(); i-- > 0;) {
    const eFightRoomStatusType held = roomStatusList[i];
    if (std::find(_statuses.begin(), _statuses.end(), held) != _statuses.end()) continue;
    if (FightRoomStatusTool::IsRoomTerrainStatus(held)) removeTerrainEffect();
    roomStatusList.erase(roomStatusList.begin() + static_cast<std::ptrdiff_t>(i));
  }
  for (const eFightRoomStatusType s : _statuses) {
    if (!IsConatain(s)) AddRoomStatus(s);
  }
}

void FightRoomStatus::AddRoomStatus(eFightRoomStatusType _status) {
  if (IsConatain(_status)) return;
  // A status that is no terrain is listed beside the shown terrain and leaves it alone.
  if (!FightRoomStatusTool::IsRoomTerrainStatus(_status)) {
    roomStatusList.push_back(_status);
    return;
  }
  // Clearing terrains before every terrain is added is what keeps at most one in the list.
  for (std::size_t i = roomStatusList.size(); i-- > 0;) {
    if (!FightRoomStatusTool::IsRoomTerrainStatus(roomStatusList[i])) continue;
    removeTerrainEffect();
    roomStatusList.erase(roomStatusList.begin() + static_cast<std::ptrdiff_t>(i));
  }
  const auto effectId = static_cast<std::int32_t>(FightRoomStatusTool::GetRoomTerrainStatusEffectId(_status));
  engine::GameObject* effect = fightResPool != nullptr ? fightResPool->PlayEffect(effectId, {}, engine::Quaternion{}) : nullptr;
  qingcaodiGO = effect;
  // The model is hidden only when an effect really came. With no pool or a null effect the scene
  // stays visible, and the status is listed all the same.
  if (effect != nullptr) {
    if (engine::GameObject* model = sceneModel.Get()) model->SetActive(false);
  }
  roomStatusList.push_back(_status);
}

void FightRoomStatus::SetSceneVisible(bool _visible) {
  if (engine::GameObject* effect = qingcaodiGO.Get()) {
    // Only the effect is switched here: the model was hidden when the terrain came, and showing it
    // as well would draw both.
    effect->SetActive(_visible);
  } else if (engine::GameObject* model = sceneModel.Get()) {
    model->SetActive(_visible);
  }
}
