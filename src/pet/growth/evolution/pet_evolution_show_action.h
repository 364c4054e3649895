#pragma once
// One evolution show: the "from" pet turns once and vanishes at 1.65 s, the "to" pet appears and
// attacks at 14.0 s, and at 14.5 s its cry plays and the success tip shows; the tip's close ends
// the show and restores the camera, the sound and the hidden screens. Steps run on game time.
// Main thread only; owned by PetEvolutionShowModule.
#include <functional>
#include <optional>
#include <vector>

#include "engine/core/object.h"
#include "proto/pet.pb.h"

namespace engine {
class GameObject;
}

class PetEvolutionShowAction {
 public:
  struct EvotulitonTimeAction {
    float timeValue = 0.0f;
    std::function<void()> handleAction;
    bool isHandle = false;
  };
  static constexpr float kHideFromTime = 1.65f;
  static constexpr float kShowToTime = 14.0f;
  static constexpr float kTipTime = 14.5f;
  static constexpr const char* kEffectFolder = "SpriteEvolution";

  PetEvolutionShowAction();
  ~PetEvolutionShowAction();
  PetEvolutionShowAction(const PetEvolutionShowAction&) = delete;
  PetEvolutionShowAction& operator=(const PetEvolutionShowAction&) = delete;

  // Refused (false, nothing touched) while a show runs, for no record, or when either species
  // has no pet table row.
  bool Begin(const pb::MsgPetEvolutionInfo* _info, std::function<void()> _onFinish);
  // The steps due by now, each once; nothing while idle.
  void Run();
  // Ends the show: objects destroyed, camera, sound and screens back, the finish callback once.
  void finished();

  bool IsRunning() const { return evolutionMsg.has_value(); }
  // Game seconds since the begin; 0 while idle.
  float Elapsed() const;
  engine::GameObject* FromPet() const { return fromPetGO.Get(); }
  engine::GameObject* ToPet() const { return toPetGO.Get(); }
  engine::GameObject* Effect() const { return evlutionEfxGO.Get(); }

 private:
  void hideFromPet();
  void showToPet();
  void showTip();
  void playPetObjectAnimation(engine::GameObject* _go, const std::string& _trigger, std::function<void()> _callback);

  std::vector<EvotulitonTimeAction> timeActionList;
  float startTime = 0.0f;
  engine::ObjectRef<engine::GameObject> evlutionEfxGO;
  engine::ObjectRef<engine::GameObject> fromPetGO;
  engine::ObjectRef<engine::GameObject> toPetGO;
  engine::ObjectRef<engine::GameObject> mainCamera;
  std::optional<pb::MsgPetEvolutionInfo> evolutionMsg;
  std::function<void()> onFinishAction;
};
