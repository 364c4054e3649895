/*
 * Registers four component builders with the UI template reader under the names that templates
 * use. Each builder adds its component to the object it is handed and copies the template's fields
 * into it. Registration has to come before a template naming these types is built, so
 * EffectTool::PlayUIEffectOnce calls this before it asks for its effect, and the lengths stored
 * here are what its duration search reads afterwards.
 */
#include "ui/effect/effect_template_components.h"

#include "engine/core/game_object.h"
#include "engine/render/animation.h"
#include "engine/render/audio_source.h"
#include "engine/render/particle_system.h"
#include "engine/ui/ui_template.h"
#include "ui/effect/effect_audio_ctrl.h"

void RegisterEffectTemplateComponents() {
  // This name is registered last, so finding it means an earlier call got through all four.
  if (engine::UITemplate::HasComponent("EffectAudioCtrl")) return;
  // How long each part plays: the effect pools read it to take a one-shot effect back.
  engine::UITemplate::RegisterComponent("ParticleSystem", [](engine::GameObject* go, engine::UITemplateFields& f) {
    auto* particles = go->AddComponent<engine::ParticleSystem>();
    // The duration search adds duration, startDelay and startLifetime together; loop plays no part
    // in that sum.
    f.Float("duration", particles->duration);
    f.Bool("loop", particles->loop);
    f.Float("startDelay", particles->startDelay);
    f.Float("startLifetime", particles->startLifetime);
  });
  engine::UITemplate::RegisterComponent("Animation", [](engine::GameObject* go, engine::UITemplateFields& f) {
    auto* animation = go->AddComponent<engine::Animation>();
    // With neither key present the default clip stays unset, and the duration search passes over
    // this component.
    if (f.Has("clip") || f.Has("length")) {
      engine::AnimationClip clip;
      f.String("clip", clip.name);
      f.Float("length", clip.length);
      animation->clip = clip;
    }
    // These entries go only into the clips list; the duration search looks at the default clip
    // alone.
    f.ObjectList("clips", [animation](engine::UITemplateFields& entry) {
      engine::AnimationClip clip;
      entry.String("name", clip.name);
      entry.Float("length", clip.length);
      animation->clips.push_back(clip);
    });
  });
  engine::UITemplate::RegisterComponent("AudioSource", [](engine::GameObject* go, engine::UITemplateFields& f) {
    auto* source = go->AddComponent<engine::AudioSource>();
    f.String("clip", source->clip);
    f.Bool("playOnAwake", source->playOnAwake);
  });
  engine::UITemplate::RegisterComponent("EffectAudioCtrl", [](engine::GameObject* go, engine::UITemplateFields& f) {
    auto* ctrl = go->AddComponent<EffectAudioCtrl>();
    f.ObjectList("items", [ctrl](engine::UITemplateFields& item) {
      EffectAudioItem entry;
      item.Float("delayTime", entry.delayTime);
      // Read into a local first, so that a missing or empty name leaves the entry's clip as it was
      // constructed.
      std::string clip;
      item.String("clip", clip);
      if (!clip.empty()) entry.clip = clip;
      ctrl->audioItems.push_back(entry);
    });
  });
}
