#pragma once
// A scene's test music: when it starts it plays its clip as looping music on the music channel,
// past the sound manager; nothing after. Placed in scene data; main thread. (The file is not
// named "sound_test": a name ending in "_test" is taken for a test.)
#include <string>

#include "engine/core/component.h"

class Sound_Test : public engine::Behaviour {
 public:
  Sound_Test() = default;
  Sound_Test(const Sound_Test&) = default;

  // The clip's name, as the scene data gives it.
  std::string audioClip;

  static void RegisterSceneType();

 protected:
  void Start() override;
};
