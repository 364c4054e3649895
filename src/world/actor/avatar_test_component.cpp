/*
 * Collects the avatars once in Start, inactive ones included, then refreshes them together from
 * Update.
 */
#include "world/actor/avatar_test_component.h"

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/time/time.h"

void AvatarTest::Start() {
  for (engine::GameObject* root : engine::World::Instance().Roots()) {
    for (PlayerAvatar* avatar : root->GetComponentsInChildren<PlayerAvatar>(true)) {
      const std::string& name = avatar->gameObject()->name();
      if (name == kHeroName) roleAvatarDict[ePlayerRoleType::ePST_RoleMale] = avatar;
      if (name == kHeroineName) roleAvatarDict[ePlayerRoleType::ePST_RoleFemale] = avatar;
    }
  }
}

void AvatarTest::onTimeHandle() {
  const float now = engine::Time::time();
  // The comparison is strict: with changeSeconds 1 and lastTime 5, time 6.0 still waits and 6.25
  // refreshes.
  if (!(changeSeconds < now - lastTime)) return;
  for (auto& [role, avatar] : roleAvatarDict) {
    if (PlayerAvatar* a = avatar.Get()) a->Refresh();
  }
  lastTime = now;
}
