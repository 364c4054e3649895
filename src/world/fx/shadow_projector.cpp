/*
 * Wires a camera's output into a projector's material at start, then watches for the material
 * losing that texture. Start has to create the texture before it hands it to the camera and the
 * material, and Update reuses the same one.
 */
#include "world/fx/shadow_projector.h"

#include "engine/core/game_object.h"

void ShadowProjector::Start() {
  engine::Projector* p = GetComponent<engine::Projector>();
  projector = p;
  engine::Camera* cam = GetComponent<engine::Camera>();
  // A camera already on the object keeps its own settings and only gets the target and the shader;
  // a new one takes the projector's size so that both cover the same extent.
  if (cam == nullptr) {
    cam = gameObject()->AddComponent<engine::Camera>();
    cam->orthographic = true;
    cam->clearFlags = engine::Camera::ClearFlags::SolidColor;
    cam->backgroundColor = engine::Color(0.0f, 0.0f, 0.0f, 0.0f);
    if (p != nullptr) cam->orthographicSize = p->orthographicSize;
  }
  projectorCamera = cam;
  renderTex = engine::RenderTexture::ScreenSized(0, engine::RenderTextureFormat::ARGB32);
  renderTex->filterMode = engine::FilterMode::Bilinear;
  renderTex->name = "ShadowProjector";
  cam->targetTexture = renderTex;
  cam->SetReplacementShader(shadowReplaceShader, kReplaceTag);
  if (p != nullptr && p->material) p->material->SetMainTexture(renderTex);
}

void ShadowProjector::Update() {
  // The projector's material can come back without its texture (a material swap on the
  // template); it is set again once.
  if (isShader) return;
  engine::Projector* p = projector.Get();
  if (p == nullptr || !p->material || p->material->mainTexture()) return;
  p->material->SetMainTexture(renderTex);
  // Set only after a repair, so until then the check runs every frame.
  isShader = true;
}
