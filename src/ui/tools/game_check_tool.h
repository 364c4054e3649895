#pragma once
// Whether the player may leave the scene he is in, with a hint when he may not. The walk manager
// installs the query for the current scene's row and the hint screen installs the hint line.
#include <functional>
#include <memory>
#include <string>

class SceneConfig;

class GameCheckTool {
 public:
  using SceneQuery = std::function<std::shared_ptr<const SceneConfig>()>;
  using Hint = std::function<void(const std::string& text)>;

  static void SetSceneQuery(SceneQuery query);
  static void SetHint(Hint hint);

  // True when the current scene may be left; false with no current scene (no hint) or in a
  // scene that keeps the player (with the "InCantLeaveScene" hint).
  static bool CheckInCantLeaveScene();
};
