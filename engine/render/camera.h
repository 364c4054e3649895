#pragma once
// Cameras keep their projection, culling and target; `main` is the first enabled camera tagged
// "MainCamera" on an active object, as scripts expect.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"

namespace engine {

class RenderTexture;

class Camera : public Behaviour {
 public:
  enum class ClearFlags { Skybox, SolidColor, Depth, Nothing };

  Camera() = default;
  Camera(const Camera&) = default;

  float fieldOfView = 60.0f;
  bool orthographic = false;
  float orthographicSize = 5.0f;
  float nearClipPlane = 0.3f;
  float farClipPlane = 1000.0f;
  float depth = 0.0f;
  std::int32_t cullingMask = -1;  // every layer
  ClearFlags clearFlags = ClearFlags::Skybox;
  Color backgroundColor{0.19f, 0.3f, 0.47f, 0.0f};
  std::shared_ptr<RenderTexture> targetTexture;

  static Camera* main();
  // Enabled cameras on active objects, in the order they were enabled.
  static std::vector<Camera*> allCameras();

 protected:
  void OnEnable() override;
  void OnDisable() override;
};

class RenderTexture {
 public:
  RenderTexture(std::int32_t w, std::int32_t h, std::int32_t d) : width(w), height(h), depth(d) {}
  std::string name;
  const std::int32_t width;
  const std::int32_t height;
  const std::int32_t depth;
};

// Reuses released textures of the same size so previews opened and closed often do not allocate.
class RenderTexturePool {
 public:
  static RenderTexturePool& Instance();
  std::shared_ptr<RenderTexture> Get(std::int32_t width, std::int32_t height, std::int32_t depth = 24);
  void Release(const std::shared_ptr<RenderTexture>& texture);
  std::size_t FreeCount() const { return free_.size(); }

 private:
  std::vector<std::shared_ptr<RenderTexture>> free_;
};

}  // namespace engine
