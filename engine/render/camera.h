#pragma once
// Cameras keep their projection, culling and target; `main` is the first enabled camera tagged
// "MainCamera" on an active object, as scripts expect.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/render/texture.h"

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

  // Draws with this shader in place of each object's own, for objects whose shader has the tag
  // (every object when the tag is empty).
  void SetReplacementShader(std::string shaderName, std::string replacementTag);
  void ResetReplacementShader();
  const std::string& replacementShader() const { return replacementShader_; }
  const std::string& replacementTag() const { return replacementTag_; }

  // The frame the camera rendered into `source`, passed through the enabled image effects on
  // its object in order; the last one's output lands in `destination`. With no effect the source
  // is copied.
  void RenderImage(RenderTexture& source, RenderTexture& destination);

  static Camera* main();
  // Enabled cameras on active objects, in the order they were enabled.
  static std::vector<Camera*> allCameras();

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  std::string replacementShader_;
  std::string replacementTag_;
};

enum class RenderTextureFormat { ARGB32, Depth, RGB565 };
enum class FilterMode { Point, Bilinear, Trilinear };

class Material;

class RenderTexture : public Texture {
 public:
  RenderTexture(std::int32_t w, std::int32_t h, std::int32_t d) : width(w), height(h), depth(d) {}
  RenderTexture(std::int32_t w, std::int32_t h, std::int32_t d, RenderTextureFormat f) : width(w), height(h), depth(d), format(f) {}
  // A target as large as the screen now is.
  static std::shared_ptr<RenderTexture> ScreenSized(std::int32_t depth, RenderTextureFormat format);

  std::string name;
  const std::int32_t width;
  const std::int32_t height;
  const std::int32_t depth;
  const RenderTextureFormat format = RenderTextureFormat::ARGB32;
  FilterMode filterMode = FilterMode::Bilinear;
  // What was last drawn into it by a blit: the source's name and the shader drawn through ("" for
  // a plain copy). Nothing is drawn headless; this is what a check can see.
  std::string lastBlitSource;
  std::string lastBlitShader;
  std::int32_t blitCount = 0;
};

// Image effects: components on a camera's object that take the rendered frame (source) and draw
// the frame that is shown (destination). The camera runs them in component order.
class ImageEffect : public Behaviour {
 public:
  virtual void OnRenderImage(RenderTexture& source, RenderTexture& destination) = 0;

 protected:
  ImageEffect() = default;
  ImageEffect(const ImageEffect&) = default;
};

class Graphics {
 public:
  // Draws the source into the destination, through the material's shader when one is given.
  static void Blit(const RenderTexture& source, RenderTexture& destination, const Material* material = nullptr);
};

// What the device offers; the headless device supports image effects unless a test says not.
class SystemInfo {
 public:
  static bool supportsImageEffects();
  static void SetSupportsImageEffects(bool supported);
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
