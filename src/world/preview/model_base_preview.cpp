/*
 * Holds what the previews share: the scene root, its camera, the model and a private copy of the
 * request. The constructor finds the camera, a subclass's CreateModelPreview runs the base step
 * and then sets modelGO, and ReleaseTexture ends the use of the texture and the copy. The scene
 * objects are held through ObjectRef and looked up on each use, which is why the methods test for
 * null before they touch them.
 */
#include "world/preview/model_base_preview.h"

#include "core/services/co_delegator.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/render/renderer.h"
#include "engine/ui/rotate.h"
#include "ui/dialog/ui_dialog_hooks.h"
#include "ui/ui_framework_hooks.h"
#include "world/preview/create_model_preview_info.h"

ModelBasePreview::~ModelBasePreview() = default;

ModelBasePreview::ModelBasePreview(engine::GameObject* _parentGO) : parentGO(_parentGO) {
  if (_parentGO != nullptr) showCamera = _parentGO->GetComponentInChildren<engine::Camera>(true);
}

void ModelBasePreview::CreateModelPreview(CreateModelPreviewInfo& _info) {
  // Copied so that ReleaseTexture can later reach the UI texture through this copy rather than
  // through the caller's object.
  createInfo = std::make_unique<CreateModelPreviewInfo>(_info);
  engine::Camera* camera = showCamera.Get();
  if (camera != nullptr && camera->targetTexture) {
    engine::RenderTexturePool::Instance().Release(camera->targetTexture);
    camera->targetTexture.reset();
  }
}

void ModelBasePreview::SetColor(engine::Color) {}

void ModelBasePreview::CheckShader() {
  engine::GameObject* model = modelGO.Get();
  if (model == nullptr) return;
  for (engine::Renderer* r : model->GetComponentsInChildren<engine::Renderer>(true)) HandleMaterials(r->materials());
}

void ModelBasePreview::HandleMaterials(const std::vector<std::shared_ptr<engine::Material>>& _materials) {
  for (const auto& m : _materials) {
    if (m != nullptr) HandleMaterial(*m);
  }
}

void ModelBasePreview::HandleMaterial(engine::Material& _material) {
  // Materials with another shader are left as they are, so running this twice changes nothing
  // more.
  if (_material.shader() == kToonOutlineShader) _material.SetShader(kToonOutlineUIShader);
}

engine::GameObject* ModelBasePreview::AddEffect(const engine::GameObject& _template) {
  engine::GameObject* model = modelGO.Get();
  if (model == nullptr) return nullptr;
  return engine::Instantiate(_template, model);  // keeps the template's local placement
}

engine::GameObject* ModelBasePreview::AddEffectAutoDestory(const engine::GameObject& _template, std::function<void()> _onFinish) {
  engine::GameObject* effect = AddEffect(_template);
  if (effect == nullptr) return nullptr;
  // Without a duration hook the delay is 0, so the effect is due for removal at once.
  const auto& duration = UIDialogHooks::Instance().effectMaxDuration;
  engine::ObjectRef<engine::GameObject> ref(effect);
  CoDelegator::DelaySecondsAction(duration ? duration(effect) : 0.0f, [ref, done = std::move(_onFinish)] {
    // The effect may have gone with its model before the delay ends, so the reference is tested;
    // the callback runs either way.
    if (ref) engine::Destroy(ref.Get());
    if (done) done();
  });
  return effect;
}

void ModelBasePreview::SetVisible(bool _visible) {
  if (engine::GameObject* root = parentGO.Get()) root->SetActive(_visible);
}

void ModelBasePreview::SetScale(float _scale) {
  engine::GameObject* model = modelGO.Get();
  if (model == nullptr) return;
  const float s = baseScale * _scale;
  const bool mirrored = UIFrameworkHooks::HasInstance() && UIFrameworkHooks::Instance().VaskLaunchRunning();
  // The scale is set, not multiplied onto the present one: baseScale 1 and _scale 2 give (2, 2,
  // 2), or (-2, 2, 2) when mirrored.
  model->transform()->SetLocalScale({mirrored ? -s : s, s, s});
}

void ModelBasePreview::SetPosY(float _y) {
  engine::GameObject* model = modelGO.Get();
  if (model == nullptr) return;
  engine::Vector3 p = model->transform()->localPosition();
  p.y = _y;
  model->transform()->SetLocalPosition(p);
}

void ModelBasePreview::Rotate(float _degrees) {
  engine::GameObject* model = modelGO.Get();
  if (model == nullptr) return;
  engine::Transform* t = model->transform();
  // Multiplying from the left applies the turn in world space, after the model's present rotation;
  // successive calls add up.
  t->SetRotation(engine::Quaternion::Euler(0.0f, _degrees, 0.0f) * t->rotation());
}

void ModelBasePreview::AddAutoRatate(engine::Vector3 _axis) {
  engine::GameObject* model = modelGO.Get();
  if (model == nullptr) return;
  engine::Rotate* turner = model->GetComponent<engine::Rotate>();
  // An existing turner is reused, so a second call changes the axis instead of adding a second
  // rotation.
  if (turner == nullptr) turner = model->AddComponent<engine::Rotate>();
  turner->axis = _axis;
  turner->rate = 1.0f;
}

void ModelBasePreview::SetCameraLocalPosition(engine::Vector3 _position) {
  if (engine::Camera* camera = showCamera.Get()) camera->transform()->SetLocalPosition(_position);
}

void ModelBasePreview::ReleaseTexture() {
  engine::Camera* camera = showCamera.Get();
  if (camera != nullptr && camera->targetTexture) {
    engine::RenderTexturePool::Instance().Release(camera->targetTexture);
    camera->targetTexture.reset();
  }
  if (createInfo != nullptr) {
    // The reference is cleared in the kept copy alone; the caller's request keeps its own.
    if (engine::UITexture* texture = createInfo->uiTexture.Get()) texture->renderTexture.reset();
    createInfo->uiTexture.Reset();
  }
  createInfo.reset();
}
