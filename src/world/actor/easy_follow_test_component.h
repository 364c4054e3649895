#pragma once
// Scene content's live tuning of the follow pets: every frame it copies its eight follow values
// into the follow logic's, so editing them in a running scene retunes every pet at once, and it
// switches the local player's pet to PetId or back to the chosen one on demand. The last one to
// wake is Instance() until it goes. Not attached by the client; main thread only.
#include <cstdint>

#include "engine/core/component.h"

class PlayerObject;

class EasyFollowTest : public engine::Behaviour {
 public:
  // None when no component is awake.
  static EasyFollowTest* Instance() { return instance; }

  std::uint32_t PetId = 0;
  // The local player's object, taken from the player manager at each use so it never outlives it.
  PlayerObject* playerObj = nullptr;
  float FLASH_DISTANCE = 20.0f;
  float Y_FLASH_DISTANCE = 6.0f;
  float FOLLOW_BACK_DISTANCE = -2.5f;
  float HOLD_DISTANCE = 2.5f;
  float STOP_DISTANCE = 1.5f;
  float STANDARD_DISTANCE = 10.0f;
  float SPEED_MAX = 1.1f;
  float SPEED_MIN = 0.75f;

  // The player follows a pet of configuration id PetId.
  void SwitchPet();
  // The player's follow pet is made again from the pet the player chose.
  void RefreshPet();

 protected:
  void Awake() override;
  void Update() override;
  void OnDestroy() override {
    if (instance == this) instance = nullptr;
  }

 private:
  static inline EasyFollowTest* instance = nullptr;
  // The world frees its objects without callbacks when tests reset it; the reset forgets the
  // instance with them.
  static inline bool resetRecorded = false;
};
