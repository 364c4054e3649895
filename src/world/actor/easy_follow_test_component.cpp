/*
 * Copies the component's follow values into FollowLogic's shared statics in Update, and passes pet
 * changes to the local player's object. The copied values stay in force after the component goes.
 */
#include "world/actor/easy_follow_test_component.h"

#include "engine/core/instance_registry.h"
#include "world/actor/follow_logic.h"
#include "world/objects/player_object.h"
#include "world/player/player_mgr.h"

namespace {

// Taken anew at each use: a player object from before a disconnect or scene change is gone.
PlayerObject* OwnPlayer() {
  // Null also when the player's object is of another type.
  return PlayerMgr::HasInstance() ? dynamic_cast<PlayerObject*>(PlayerMgr::Instance().GetPlayerObject()) : nullptr;
}

}  // namespace

void EasyFollowTest::Awake() {
  if (!resetRecorded) {
    resetRecorded = true;
    // Recorded once per reset; the reset clears the flag too, so the next Awake records it again.
    engine::InstanceRegistry::Record([] {
      instance = nullptr;
      resetRecorded = false;
    });
  }
  instance = this;
}

void EasyFollowTest::Update() {
  playerObj = OwnPlayer();
  // With two components awake, whichever updates last sets all eight values.
  FollowLogic::FLASH_DISTANCE = FLASH_DISTANCE;
  FollowLogic::Y_FLASH_DISTANCE = Y_FLASH_DISTANCE;
  FollowLogic::FOLLOW_BACK_DISTANCE = FOLLOW_BACK_DISTANCE;
  FollowLogic::HOLD_DISTANCE = HOLD_DISTANCE;
  FollowLogic::STOP_DISTANCE = STOP_DISTANCE;
  FollowLogic::STANDARD_DISTANCE = STANDARD_DISTANCE;
  FollowLogic::SPEED_MAX = SPEED_MAX;
  FollowLogic::SPEED_MIN = SPEED_MIN;
}

void EasyFollowTest::SwitchPet() {
  playerObj = OwnPlayer();
  if (playerObj != nullptr) playerObj->CreateFollowPetByCfgId(PetId);
}

void EasyFollowTest::RefreshPet() {
  playerObj = OwnPlayer();
  if (playerObj != nullptr) playerObj->CreateFollowPet();
}
