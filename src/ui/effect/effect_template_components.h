#pragma once
// The template components of effects: "ParticleSystem" (duration, loop, startDelay,
// startLifetime), "Animation" (a default clip: clip, length), "AudioSource" (clip, playOnAwake)
// and "EffectAudioCtrl" (items: delayTime, clip). Idempotent.
void RegisterEffectTemplateComponents();
