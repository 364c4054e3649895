#include "world/actor/follow_game_object_position.h"

void FollowGameObjectPosition::Update() {
  // Both transforms straight from their objects: this runs for every follower every frame.
  if (engine::GameObject* go = followGO.Get()) gameObject()->transform()->SetPosition(go->transform()->position());
}
