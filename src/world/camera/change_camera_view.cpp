/*
 * Turns the followed target's ground position into a framing for the follow camera. Awake fixes an
 * area's corners, Collect sorts the areas into the default and the candidates, and Step picks one
 * and passes it to Change, which writes the framing. curChangeViewPolygon ties the steps together:
 * it decides overlaps and tells Change when there is nothing to write.
 */
#include "world/camera/change_camera_view.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/render/camera.h"
#include "engine/scene/scene_data.h"
#include "engine/time/time.h"

// Height is ignored, so a target high above the area still counts as inside.
bool ChangeCameraViewPolygon::IsConatain(engine::Vector3 position) const {
  return engine::PointInPolygon({position.x, position.z}, Polygon.data(), Polygon.size());
}

void ChangeCameraViewPolygon::Awake() {
  Polygon.clear();
  // Corners take the order of the children, so the markers must be listed around the outline.
  // Positions are read once; a marker moved later does not change the area.
  for (engine::Transform* child : transform()->children()) {
    if (child->gameObject()->GetComponent<ChangeCameraViewPolygonPoint>() == nullptr) continue;
    const engine::Vector3 p = child->position();
    Polygon.emplace_back(p.x, p.z);
  }
}

void ChangeCameraViewControl::Start() {
  engine::Physics::EnsureInstalled();
  Collect();
}

void ChangeCameraViewControl::Collect() {
  collected_ = true;
  engine::GameObject* root = engine::GameObject::FindRoot(kObjectName);
  if (root == nullptr) root = gameObject();
  originCameraView = nullptr;
  changeViewPolygon.clear();
  for (ChangeCameraViewPolygon* area : root->GetComponentsInChildren<ChangeCameraViewPolygon>()) {
    // A second area with the default's name becomes an ordinary candidate.
    if (originCameraView == nullptr && area->gameObject()->name() == kDefaultAreaName) {
      originCameraView = area;
    } else {
      changeViewPolygon.push_back(area);
    }
  }
  // The default counts as current before its framing is written, so a first step outside every
  // area leaves the follow component's values alone.
  curChangeViewPolygon = originCameraView;
}

void ChangeCameraViewControl::Change(ChangeCameraViewPolygon* area) {
  engine::SmoothFollow* follow = smoothFollow.Get();
  if (area == nullptr || area == curChangeViewPolygon || follow == nullptr) return;
  follow->framing = area->framing;
  lastChangeViewPolygon = curChangeViewPolygon;
  curChangeViewPolygon = area;
}

void ChangeCameraViewControl::Step() {
  // A fixed step may come before the first frame's Start.
  if (!collected_) Collect();
  // The follow component joins the main camera when the player does.
  if (smoothFollow.Get() == nullptr) {
    engine::Camera* main = engine::Camera::main();
    if (main != nullptr) smoothFollow = main->GetComponent<engine::SmoothFollow>();
  }
  engine::SmoothFollow* follow = smoothFollow.Get();
  if (follow == nullptr || follow->target() == nullptr) return;
  const engine::Vector3 at = follow->target()->position();
  tempChangeViewPolygon.clear();
  for (ChangeCameraViewPolygon* area : changeViewPolygon) {
    if (engine::IsPresent(area) && area->IsConatain(at)) tempChangeViewPolygon.push_back(area);
  }
  ChangeCameraViewPolygon* chosen = originCameraView;
  if (!tempChangeViewPolygon.empty()) {
    // Keeping the current area stops the view from flipping in an overlap. With A and B both
    // holding the target and B current, B stays; with the default current, the first in the list,
    // A, is taken.
    const bool keep = std::find(tempChangeViewPolygon.begin(), tempChangeViewPolygon.end(), curChangeViewPolygon) !=
                      tempChangeViewPolygon.end();
    chosen = keep ? curChangeViewPolygon : tempChangeViewPolygon.front();
  }
  Change(chosen);
  if (!isInited) {
    // Runs after Change, so the warm-up settles on the chosen framing. Steps without a target
    // return earlier and leave isInited false, so the warm-up waits for one.
    for (int i = 0; i < kWarmUpSteps; ++i) follow->Step(engine::Time::deltaTime());
    isInited = true;
  }
}

void ChangeCameraViewControl::RegisterSceneTypes() {
  engine::SceneComponentTypes::Register<ChangeCameraViewControl>(ChangeCameraViewControl::kObjectName);
  engine::SceneComponentTypes::Register<ChangeCameraViewPolygonPoint>("ChangeCameraViewPolygonPoint");
  engine::SceneComponentTypes::Register("ChangeCameraViewPolygon", [](engine::GameObject& go, const nlohmann::json& f) {
    engine::FollowFraming& v = go.AddComponent<ChangeCameraViewPolygon>()->framing;
    // A key absent from the scene data keeps the framing's own default.
    v.distance = f.value("distance", v.distance);
    v.height = f.value("height", v.height);
    v.targetHeight = f.value("targetHeight", v.targetHeight);
    v.targetEulerAnglesY = f.value("targetEulerAnglesY", v.targetEulerAnglesY);
    v.distanceDamping = f.value("distanceDamping", v.distanceDamping);
    v.rotationDamping = f.value("rotationDamping", v.rotationDamping);
    v.heightDamping = f.value("heightDamping", v.heightDamping);
    v.targetHeightDamping = f.value("targetHeightDamping", v.targetHeightDamping);
  });
}
