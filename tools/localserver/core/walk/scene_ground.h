#pragma once
// The walkable ground of the scenes, as the server reads it from the scene files the client
// builds its navigation meshes from: the floor of each NavWalkable box, less the NavObstacle
// boxes standing on it, seen from above. A walk report whose end point lies off it is refused.
// Each scene's file is read once, on first use; any thread.
#include <cstdint>
#include <filesystem>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/math.h"

class SceneGround {
 public:
  // How far past a floor's edge a point still counts as on it (the client's walker stops at its
  // radius from an edge, and reports carry its position rounded by the float wire).
  static constexpr float kEdgeAllowance = 0.5f;

  struct Rect {
    float minX = 0, minZ = 0, maxX = 0, maxZ = 0;
  };
  struct Ground {
    std::vector<Rect> floors;
    std::vector<Rect> obstacles;
  };

  // `scenesFolder` holds "<Scene>.scene" files (content/scenes/main).
  explicit SceneGround(std::filesystem::path scenesFolder_) : scenesFolder(std::move(scenesFolder_)) {}

  // The ground of the scene file, or none when the file is missing, unreadable or has no floor
  // (nothing is known of that scene's ground then).
  const std::optional<Ground>& Of(const std::string& sceneFile);
  // Whether the point of the scene file stands on its ground; true where none is known.
  bool IsWalkable(const std::string& sceneFile, engine::Vector3 point);
  static std::optional<Ground> Parse(const std::string& text);

 private:
  std::filesystem::path scenesFolder;
  std::mutex mutex;
  std::map<std::string, std::optional<Ground>> grounds;
};
