#pragma once
// A camera rig seen from above: the camera hangs under a pivot it creates, which follows the
// target by smooth damping. The right mouse button turns the pivot (with inertia after release),
// the middle button pans it through a helper object dragged by the mouse, the wheel zooms by field
// of view in tenths of the zoom range, and objects between the camera and the pivot fade out and
// back in. P asks the pivot's screen shake for a jitter. Main thread only.
#include <memory>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/motion_math.h"
#include "engine/core/object.h"
#include "engine/render/material.h"

class CameraParent;
class TopDownCamera;

class ObstructionScript : public engine::Behaviour {};

struct ObstructionMat {
  std::shared_ptr<engine::Material> mat;
  float initialAlpha = 1.0f;
};

struct ObstructionObj {
  engine::ObjectRef<engine::GameObject> obj;
  std::vector<ObstructionMat> materials;
  bool activateFade = true;
  float tValue = 1.0f;  // 1 fully visible, 0 fully faded
};

class PanHelperScript : public engine::Behaviour {
 public:
  engine::Vector3 dragOrigin;
  float dis = 0.0f;
  float dragSpeed = 8.0f;
  float rotY = 0.0f;
  engine::ObjectRef<TopDownCamera> cam;

 protected:
  void Start() override;
  void Update() override;
};

class CameraParent : public engine::Behaviour {
 public:
  engine::ObjectRef<engine::Transform> target;
  engine::ObjectRef<TopDownCamera> cam;
  bool trackPlayer = true;
  engine::ObjectRef<engine::GameObject> panHelper;
  engine::Vector3 lastRot;
  bool returning = false;
  float smoothTime = 0.3f;
  engine::Vector3 velocity;
  float panSpeed = 15.0f;
  float yTargetOffset = 0.0f;
  engine::Vector3 speed;
  engine::Vector3 avgSpeed;
  bool isDragging = false;

 protected:
  void Start() override;
  void LateUpdate() override;
};

class TopDownCamera : public engine::Behaviour {
 public:
  static constexpr const char* kColorProperty = "_Color";

  engine::ObjectRef<engine::Transform> target;
  float height = 0.0f;
  float depth = 0.0f;
  float yTargetOffset = 0.0f;
  float yRotOffset = 0.0f;
  bool enableUserRotation = true;
  float rotationSpeed = 5.0f;
  bool hideCursorOnRotate = true;
  bool zoomEnabled = true;
  float zoomMin = 3.0f;
  float zoomMax = 10.0f;
  float zoomSpeed = 1.0f;
  bool panningEnabled = true;
  float panSpeed = 15.0f;
  bool hideCursorOnPan = true;
  bool fadeOutObstructions = true;
  float fadeSpeed = 3.0f;
  float targetFadeAlpha = 0.1f;
  float intensity = 5.0f;
  float zoomIncrement = 0.0f;
  float targetZoom = 0.0f;
  engine::ObjectRef<CameraParent> controller;
  std::vector<ObstructionObj> obstructiveObjects;
  std::vector<engine::GameObject*> hitObjects;

  void SetTarget(engine::GameObject* object);
  void ShakeScreen();
  void FadeObstructions();
  bool SearchObstructions(const engine::GameObject* object) const;
  ObstructionObj CreateObstructionObj(engine::GameObject* object) const;
  static std::vector<ObstructionMat> CreateObstructionMats(const std::vector<std::shared_ptr<engine::Material>>& mats);

  // The scene content's component types of the rig.
  static void RegisterSceneTypes();

 protected:
  void Start() override;
  void LateUpdate() override;
};
