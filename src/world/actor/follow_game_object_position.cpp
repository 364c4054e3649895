#include "world/actor/follow_game_object_position.h"

void FollowGameObjectPosition::Update() {
  if (engine::GameObject* go = followGO.Get()) transform()->SetPosition(go->transform()->position());
}
