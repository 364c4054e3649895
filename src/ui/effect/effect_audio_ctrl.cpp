/*
 * Start and OnEnable both lead into PlayAudios, which queues one delayed routine per item with a
 * clip and keeps the handles so OnDestroy can stop them.
 */
#include "ui/effect/effect_audio_ctrl.h"

#include "core/services/co_delegator.h"
#include "engine/core/game_object.h"

void EffectAudioCtrl::Start() {
  if (engine::AudioSource* source = GetComponent<engine::AudioSource>()) {
    source->playOnAwake = false;
    audioSource = source;
  }
  // Until this is cleared OnEnable does nothing, so the first enable, which comes before Start,
  // does not play the items twice.
  isFirst = false;
  PlayAudios();
}

void EffectAudioCtrl::OnEnable() {
  if (!isFirst) PlayAudios();
}

void EffectAudioCtrl::OnDestroy() {
  for (const engine::RoutineHandle& h : pending) engine::StopRoutine(h);
  pending.clear();
}

void EffectAudioCtrl::PlayAudios() {
  // Finished handles are dropped here, so the list does not grow with each reuse.
  std::erase_if(pending, [](const engine::RoutineHandle& h) { return !h.IsRunning(); });
  for (const EffectAudioItem& item : audioItems) {
    if (!item.clip) continue;
    engine::ObjectRef<engine::AudioSource> source = audioSource;
    pending.push_back(CoDelegator::DelaySecondsAction(item.delayTime, [source, clip = *item.clip] {
      if (engine::AudioSource* s = source.Get()) {
        s->clip = clip;
        s->Play();
      }
    }));
  }
}
