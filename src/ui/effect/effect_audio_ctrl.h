#pragma once
// Plays an effect's sounds after set delays of game time through the sound source on its object:
// at the first start (switching the source's play-on-awake off) and each time the object is
// enabled after that, as when a pool hands the effect out again. Items share the one source, so
// a later item cuts off an earlier one. Main thread only.
#include <optional>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/render/audio_source.h"
#include "engine/routine/routine.h"

struct EffectAudioItem {
  float delayTime = 0.0f;
  std::optional<std::string> clip;  // none: the item plays nothing
};

class EffectAudioCtrl : public engine::Behaviour {
 public:
  EffectAudioCtrl() = default;
  EffectAudioCtrl(const EffectAudioCtrl& other)
      : engine::Behaviour(other), audioItems(other.audioItems) {}

  std::vector<EffectAudioItem> audioItems;
  engine::ObjectRef<engine::AudioSource> audioSource;
  bool isFirst = true;

 protected:
  void Start() override;
  void OnEnable() override;
  void OnDestroy() override;

 private:
  void PlayAudios();
  std::vector<engine::RoutineHandle> pending;
};
