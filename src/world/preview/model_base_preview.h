#pragma once
// One model preview: a small scene of its own below the preview root (a copy of the preview
// template with one camera in it) and the model a subclass builds there. Made and closed by
// ModelPreviewMgr, which owns it; screens hold it between the two to turn, tint or decorate the
// model. Every operation on the model does nothing until a model is built. Main thread only.
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"

class CreateModelPreviewInfo;

class ModelBasePreview {
 public:
  static constexpr const char* kToonOutlineShader = "Vorla/Sprite/ToonUnlitOutline";
  static constexpr const char* kToonOutlineUIShader = "Vorla/Sprite/ToonUnlitOutlineUI";

  explicit ModelBasePreview(engine::GameObject* _parentGO);
  virtual ~ModelBasePreview();
  ModelBasePreview(const ModelBasePreview&) = delete;
  ModelBasePreview& operator=(const ModelBasePreview&) = delete;

  // The base step every subclass runs first: keeps a copy of the request (the screen's may be
  // gone before the preview closes) and gives back a target texture the camera still holds.
  virtual void CreateModelPreview(CreateModelPreviewInfo& _info);
  // Tints the model; the base preview's tint shows nothing.
  virtual void SetColor(engine::Color _color);
  // Gives the models' outline materials their UI variant.
  virtual void CheckShader();
  // A copy of the template kept for the effect's longest duration, then destroyed; `_onFinish`
  // runs after that. None without a model.
  virtual engine::GameObject* AddEffectAutoDestory(const engine::GameObject& _template, std::function<void()> _onFinish);
  // A copy of the template under the model, keeping its local placement; none without a model.
  virtual engine::GameObject* AddEffect(const engine::GameObject& _template);

  engine::GameObject* GetGameObject() const { return parentGO.Get(); }
  engine::GameObject* GetModelGameObject() const { return modelGO.Get(); }
  engine::Camera* GetCamera() const { return showCamera.Get(); }
  const CreateModelPreviewInfo* GetCreateInfo() const { return createInfo.get(); }
  float GetBaseScale() const { return baseScale; }

  void SetVisible(bool _visible);
  // Uniform scale baseScale x _scale, mirrored in X in the re-skinned edition.
  void SetScale(float _scale);
  void SetPosY(float _y);
  // Turns the model about the world's vertical axis.
  void Rotate(float _degrees);
  // Keeps the model turning by `_axis` degrees a second.
  void AddAutoRatate(engine::Vector3 _axis);
  void SetCameraLocalPosition(engine::Vector3 _position);
  static void HandleMaterials(const std::vector<std::shared_ptr<engine::Material>>& _materials);
  static void HandleMaterial(engine::Material& _material);
  // Gives the camera's texture back to the pool and empties the kept request's UI texture; the
  // request and its texture are forgotten.
  void ReleaseTexture();

 protected:
  engine::ObjectRef<engine::GameObject> parentGO;
  engine::ObjectRef<engine::GameObject> modelGO;
  engine::ObjectRef<engine::Camera> showCamera;
  float baseScale = 1.0f;
  std::unique_ptr<CreateModelPreviewInfo> createInfo;
};
