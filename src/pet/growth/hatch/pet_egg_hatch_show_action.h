#pragma once
// One egg hatch show: the hatching effect, after 7 s the egg goes, after 1 s more the pet appears
// with its cry and an attack; the effect's longest duration, or a skip (a touch, a held mouse
// button or the pass button), ends the effect part, and the success tip's close ends the show.
// Frame-stepped routines on game time. Main thread only; owned by PetEggHatchShowModule.
#include <functional>
#include <optional>
#include <string>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/routine/routine.h"
#include "proto/pet.pb.h"

namespace engine {
class GameObject;
}

class PetEggHatchShowAction {
 public:
  static constexpr const char* kEffectName = "SpriteEggHacthing";
  static constexpr float kEggTime = 7.0f;
  static constexpr float kPetDelay = 1.0f;

  // Added to the effect object: every frame with a touch or a held mouse button calls OnPass.
  class PassCheck : public engine::Behaviour {
   public:
    std::function<void()> OnPass;

   protected:
    void Update() override;
  };

  PetEggHatchShowAction() = default;
  ~PetEggHatchShowAction();
  PetEggHatchShowAction(const PetEggHatchShowAction&) = delete;
  PetEggHatchShowAction& operator=(const PetEggHatchShowAction&) = delete;

  // Refused (false, nothing touched) for no record, while a show runs, or for a species without
  // a pet table row.
  bool Begin(const pb::MsgPetEggHatchSync* _msg, std::function<void()> _onFinish);
  void Pass() { passHatchEggEffect = true; }
  bool IsRunning() const { return eggHatchMsg.has_value(); }
  bool IsPassed() const { return passHatchEggEffect; }
  engine::GameObject* Pet() const { return petGo.Get(); }
  engine::GameObject* Effect() const { return effectGO.Get(); }

 private:
  engine::Routine petShowTime();
  engine::Routine hatchEggEffectUpdate(float _maxDuration, std::string _petName);
  void finished();

  std::optional<pb::MsgPetEggHatchSync> eggHatchMsg;
  std::function<void()> onFinishAction;
  engine::RoutineHandle petShowCoroutine;
  engine::RoutineHandle hatchEggCoroutine;
  engine::ObjectRef<engine::GameObject> petGo;
  engine::ObjectRef<engine::GameObject> effectGO;
  bool passHatchEggEffect = false;
  bool repelAdded = false;
};
