#pragma once
// Ground areas that choose the follow camera's framing. Each area is a polygon in x and z whose
// corners are its child point markers; the control object's child "CommonCamraView" is the default
// used outside every area. Each physics step the control picks the area holding the followed
// target (the current one while it still holds it, else the first listed) and writes the area's
// eight values into the follow component when the area changes. The first step places the camera
// with 100 follow steps at once. Main thread only.
#include <vector>

#include "engine/core/component.h"
#include "engine/core/motion_math.h"
#include "engine/core/object.h"
#include "engine/physics/physics.h"
#include "engine/render/smooth_follow.h"

class ChangeCameraViewPolygonPoint : public engine::Behaviour {};

class ChangeCameraViewPolygon : public engine::Behaviour {
 public:
  engine::FollowFraming framing;
  std::vector<engine::Vector2> Polygon;

  bool IsConatain(engine::Vector3 position) const;

 protected:
  void Awake() override;
};

class ChangeCameraViewControl : public engine::Behaviour, public engine::PhysicsReceiver {
 public:
  static constexpr const char* kObjectName = "ChangeCameraViewControl";
  static constexpr const char* kDefaultAreaName = "CommonCamraView";
  static constexpr int kWarmUpSteps = 100;

  ChangeCameraViewControl() = default;
  ChangeCameraViewControl(const ChangeCameraViewControl& o) : engine::Behaviour(o), engine::PhysicsReceiver(o) {}

  engine::ObjectRef<engine::SmoothFollow> smoothFollow;
  ChangeCameraViewPolygon* originCameraView = nullptr;
  std::vector<ChangeCameraViewPolygon*> changeViewPolygon;
  ChangeCameraViewPolygon* lastChangeViewPolygon = nullptr;
  ChangeCameraViewPolygon* curChangeViewPolygon = nullptr;
  std::vector<ChangeCameraViewPolygon*> tempChangeViewPolygon;
  bool isInited = false;

  void SetCurChangeViewPolygonNull() { curChangeViewPolygon = nullptr; }
  void Change(ChangeCameraViewPolygon* area);
  // One physics step's choice (FixedUpdate runs it).
  void Step();

  // The scene content's component types.
  static void RegisterSceneTypes();

 protected:
  void Start() override;
  void FixedUpdate() override { Step(); }

 private:
  void Collect();
  bool collected_ = false;
};
