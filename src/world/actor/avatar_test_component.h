#pragma once
// Scene content's outfit cycler: when it starts it takes the random-avatar components of the
// scene's "Hero" and "Heroine", then dresses both anew each time more than changeSeconds of game
// time have passed since the last change. Not attached by the client; main thread only.
#include <map>

#include "config/tables/store_config.h"
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "world/objects/player_avatar.h"

class AvatarTest : public engine::Behaviour {
 public:
  static constexpr const char* kHeroName = "Hero";
  static constexpr const char* kHeroineName = "Heroine";

  float changeSeconds = 1.0f;
  std::map<ePlayerRoleType, engine::ObjectRef<PlayerAvatar>> roleAvatarDict;
  float lastTime = 0.0f;

  void onTimeHandle();

 protected:
  void Start() override;
  void Update() override { onTimeHandle(); }
};
