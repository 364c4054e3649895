#pragma once
// The full-screen motion blur of the main camera: after the camera renders, the frame passes
// through the blur shader, driven by four values that any code changes for every instance at once
// through the shared values. Without the shader the frame is copied unchanged; on a device
// without image effects the component switches itself off. Main thread.
#include <array>
#include <memory>

#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/shader.h"

class MotionBlurEffects : public engine::ImageEffect {
 public:
  static constexpr const char* kShaderName = "Vorla/Effect/MotionEffects";

  // Shared by every instance: intensity, offset x, offset y and the sample count.
  static inline float ChangeValue = 0.125f;
  static inline float ChangeValue2 = 0.5f;
  static inline float ChangeValue3 = 0.5f;
  static inline float ChangeValue4 = 15.0f;

  const engine::Shader* CurShader = nullptr;
  std::array<float, 4> ScreenResolution{};
  float IterationNumber = 15.0f;
  float Intensity = 0.125f;
  float OffsetX = 0.5f;
  float OffsetY = 0.5f;

  void OnRenderImage(engine::RenderTexture& source, engine::RenderTexture& destination) override;
  // Made from the shader on first use; none until then or without a shader.
  engine::Material* GetCurMaterial() const { return CurMaterial.get(); }

 protected:
  void Start() override;
  void Update() override;
  void OnDisable() override;

 private:
  std::shared_ptr<engine::Material> CurMaterial;
};
