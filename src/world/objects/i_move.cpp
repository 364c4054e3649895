/*
 * Walks an object straight towards the stored target, one caller-given distance at a time. Move
 * never tests for arrival, so whoever steps the object has to ask IsReachTargetPos as well.
 */
#include "world/objects/i_move.h"

#include "core/loop/game_tool.h"
#include "core/util/hotfix_hook.h"
#include "world/objects/npc_object.h"
#include "world/objects/player_move.h"
#include "world/objects/player_object.h"
#include "world/objects/proxy_player_move.h"
#include "world/objects/proxy_player_object.h"
#include "world/objects/scene_object.h"

bool IMove::IsReachTargetPos() {
  HOTFIX_RET(IMove, IsReachTargetPos);
  engine::Vector3 pos = sceneObject->GetPosition();
  // Taking over the target's height leaves only x and z in the distance, so a height difference
  // cannot block arrival.
  pos.y = targetPos.y;
  return engine::Vector3::Distance(pos, targetPos) < kArriveDistance;
}

void IMove::Move(float _distance) {
  HOTFIX_VOID(IMove, Move, _distance);
  const engine::Vector3 pos = sceneObject->GetPosition();
  const engine::Vector3 dir = (targetPos - pos).normalized();
  // The step is rounded, not the position: a step of 0.004 becomes zero and the object stays put.
  sceneObject->SetPosition(pos + GameTool::GetVector3(dir * _distance));
}

std::unique_ptr<IMove> IMove::CreateMove(SceneObject* _sceneObject) {
  if (dynamic_cast<NpcObject*>(_sceneObject) != nullptr) return std::make_unique<NpcMove>(_sceneObject);
  if (auto* player = dynamic_cast<PlayerObject*>(_sceneObject)) return std::make_unique<PlayerMove>(player);
  if (auto* other = dynamic_cast<ProxyPlayerObject*>(_sceneObject)) return std::make_unique<ProxyPlayerMove>(other);
  return nullptr;
}
