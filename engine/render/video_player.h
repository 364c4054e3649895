#pragma once
// A video player, headless: a clip of a known length that plays in real time into a render
// texture. Nothing is decoded or drawn; the state is what the client and its tests look at.
#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"

namespace engine {

class RenderTexture;

class VideoPlayer : public Behaviour {
 public:
  VideoPlayer() = default;
  VideoPlayer(const VideoPlayer&) = default;

  std::string clip;
  float length = 0.0f;  // seconds
  // Starts each time the player is enabled (its object shown); disabling stops it.
  bool playOnAwake = false;
  std::shared_ptr<RenderTexture> targetTexture;

  void Play();
  void Stop();
  bool isPlaying() const { return playing_; }
  float time() const { return time_; }

  // Where the sound of an audio track goes.
  void SetTargetAudioSource(std::uint16_t track, GameObject* source);
  GameObject* GetTargetAudioSource(std::uint16_t track) const;

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  bool playing_ = false;
  float time_ = 0.0f;
  std::map<std::uint16_t, ObjectRef<GameObject>> audioTargets_;
};

}  // namespace engine
