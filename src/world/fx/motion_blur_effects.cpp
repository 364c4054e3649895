/*
 * Keeps one set of blur values in step across instances and feeds it to the shader: Start
 * publishes an instance's fields, Update pulls the shared values back each frame, and
 * OnRenderImage passes them to a material built on demand.
 */
#include "world/fx/motion_blur_effects.h"

// The instance that starts last sets the values for all, since each start overwrites the shared
// ones with its own fields.
void MotionBlurEffects::Start() {
  ChangeValue = Intensity;
  ChangeValue2 = OffsetX;
  ChangeValue3 = OffsetY;
  ChangeValue4 = IterationNumber;
  CurShader = engine::Shader::Find(kShaderName);
  if (!engine::SystemInfo::supportsImageEffects()) SetEnabled(false);
}

void MotionBlurEffects::Update() {
  IterationNumber = ChangeValue4;
  Intensity = ChangeValue;
  OffsetX = ChangeValue2;
  OffsetY = ChangeValue3;
}

void MotionBlurEffects::OnRenderImage(engine::RenderTexture& source, engine::RenderTexture& destination) {
  if (CurShader == nullptr) {
    engine::Graphics::Blit(source, destination);
    return;
  }
  // OnDisable drops the material, so the first frame drawn after a new enable builds it again
  // here.
  if (!CurMaterial) {
    CurMaterial = std::make_shared<engine::Material>(CurShader->name);
    CurMaterial->name = "MotionBlurEffects";
  }
  CurMaterial->SetFloat("_IterationNumber", IterationNumber);
  CurMaterial->SetFloat("_Value", Intensity);
  CurMaterial->SetFloat("_Value2", OffsetX);
  CurMaterial->SetFloat("_Value3", OffsetY);
  CurMaterial->SetVector("_ScreenResolution",
                         engine::Vector3(static_cast<float>(source.width), static_cast<float>(source.height), 0.0f));
  engine::Graphics::Blit(source, destination, CurMaterial.get());
}

void MotionBlurEffects::OnDisable() { CurMaterial.reset(); }
