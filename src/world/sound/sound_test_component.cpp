/*
 * Plays the clip named in an object's scene data as looping music once that object starts.
 */
#include "world/sound/sound_test_component.h"

#include <nlohmann/json.hpp>

#include "engine/audio/audio.h"
#include "engine/core/game_object.h"
#include "engine/scene/scene_data.h"

void Sound_Test::Start() {
  if (!audioClip.empty()) engine::AudioChannel::Music().Play(audioClip, true);
}

void Sound_Test::RegisterSceneType() {
  engine::SceneComponentTypes::Register("Sound_Test", [](engine::GameObject& go, const nlohmann::json& f) {
    // Scene data without this key leaves the name empty, and Start then plays nothing.
    go.AddComponent<Sound_Test>()->audioClip = f.value("audioClip", std::string());
  });
}
