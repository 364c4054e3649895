#pragma once
// The sparkle of a shiny pet's icon: a small UI texture that steps through the pictures
// "ShinyEaseOut0001" to "0020" every 0.1 s and stays blank for the last second of each 3 s cycle.
// One animation per texture, run on the shared routine host; it ends by StopShiny or on the first
// frame its texture is no longer active in the scene. The pictures are loaded on first need and
// kept. Static, main thread only.
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/assets/asset.h"
#include "engine/core/object.h"
#include "engine/routine/routine.h"

namespace engine {
class GameObject;
class UITexture;
class UIWidget;
}  // namespace engine

class ShinyTextureTool {
 public:
  static constexpr float kFrameSeconds = 0.1f;
  static constexpr std::int32_t kSlots = 30;
  static constexpr std::int32_t kPictures = 20;

  // A new "ShinyTexture" under the parent, keeping its local placement.
  static engine::UITexture* CreateTo(engine::GameObject* _parent, std::int32_t _depth, std::int32_t _width,
                                     std::int32_t _height);
  static void LoadShinyTextureResource(engine::UITexture* _texture);
  static void StartShiny(engine::UITexture* _texture);
  static void StopShiny(engine::UITexture* _texture);
  // The same as StopShiny then StartShiny, keeping the running animation's routine and setting
  // it back to its start: a long list restarts every sparkle it redraws.
  static void RestartShiny(engine::UITexture* _texture);
  static bool IsShining(const engine::UITexture* _texture);
  // A pet icon's sparkle: started when shiny, making the texture on first need under the parent,
  // one above the picture and 5 smaller; stopped otherwise (nothing when there is no texture).
  static void FollowShiny(engine::ObjectRef<engine::UITexture>& _texture, engine::GameObject* _parent,
                          const engine::UIWidget* _picture, bool _isShiny);

  // The pictures loaded so far, in order (null where a picture is missing).
  static std::vector<std::shared_ptr<engine::TextureAsset>> textures;
  // A restart asked of a running animation: it begins again from its first picture, and, as a
  // routine started then would, is not stepped before the next frame.
  struct Restart {
    bool asked = false;
    std::int32_t frame = 0;
  };
  struct Shine {
    engine::RoutineHandle routine;
    std::shared_ptr<Restart> restart;
  };
  // The running animation of each texture, by the texture's instance id.
  static std::unordered_map<std::int32_t, Shine> shinyRoutines;

 private:
  static engine::Routine ShinyCO(engine::ObjectRef<engine::UITexture> _texture, std::shared_ptr<Restart> _restart);
  static void ShowPicture(engine::UITexture& _texture, std::int32_t _index);
};
