/*
 * Places a camera above and behind a moving pivot and lets the mouse turn, pan and zoom it.
 * SetTarget builds the pivot; CameraParent then moves and turns it, while TopDownCamera keeps the
 * camera at an offset under it, so the camera follows by parenting. A pan hands the position to a
 * helper object dragged by PanHelperScript until a right press gives it back to the target.
 * trackPlayer switches between the two and also halts the search for obstructions, whose entries
 * FadeObstructions works off frame by frame.
 */
#include "world/camera/top_down_camera.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "engine/core/game_object.h"
#include "engine/core/screen.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/scene/scene_data.h"
#include "engine/time/time.h"
#include "mainui/hud/screen_shake.h"

namespace {

constexpr int kRightButton = 1;
constexpr int kMiddleButton = 2;

engine::Vector3 Raised(const engine::Transform* t, float offset) { return t->position() + engine::Vector3(0, offset, 0); }

engine::Vector3 MousePosition() {
  const engine::Vector2 m = engine::Input::mousePosition();
  return {m.x, m.y, 0.0f};
}

}  // namespace

void TopDownCamera::Start() {
  if (engine::Transform* t = target.Get()) SetTarget(t->gameObject());
}

void TopDownCamera::SetTarget(engine::GameObject* object) {
  if (object == nullptr) return;
  target = object->transform();
  // Starts in the middle of the range: (3 + 10) / 2 = 6.5 with the defaults.
  targetZoom = (zoomMin + zoomMax) / 2.0f;
  if (CameraParent* old = controller.Get()) engine::Destroy(old->gameObject());
  engine::GameObject* pivot = engine::GameObject::Create("CameraParent");
  auto* parent = pivot->AddComponent<CameraParent>();
  parent->target = target;
  parent->cam = this;
  // This and yTargetOffset are copied once, so set both on the rig before this call. The pivot
  // follows with the rig's yTargetOffset but tests its return with the copy.
  parent->panSpeed = panSpeed;
  parent->yTargetOffset = yTargetOffset;
  transform()->SetParent(pivot->transform());
  pivot->transform()->SetRotation(engine::Quaternion::Euler(0, yRotOffset, 0));
  controller = parent;
  obstructiveObjects.clear();
}

// The shake component is added in the pivot's Start, so a request before that is dropped.
void TopDownCamera::ShakeScreen() {
  CameraParent* parent = controller.Get();
  ScreenShake* shake = parent != nullptr ? parent->gameObject()->GetComponent<ScreenShake>() : nullptr;
  if (shake != nullptr) shake->screenShake = true;
}

void TopDownCamera::LateUpdate() {
  engine::Transform* followed = target.Get();
  CameraParent* parent = controller.Get();
  if (followed == nullptr || parent == nullptr) return;
  const float dt = engine::Time::deltaTime();
  // Works with the flags set by an earlier frame's ray; the search further down takes effect at
  // the next call.
  if (fadeOutObstructions) FadeObstructions();
  if (engine::Input::GetKeyDown(static_cast<engine::KeyCode>('p'))) ShakeScreen();
  // The offset is local to the pivot, so turning the pivot swings the camera around it.
  transform()->SetLocalPosition({0, height, -depth});
  transform()->LookAt(parent->transform()->position());

  // With a range of 3 to 10, one scroll step moves the wanted zoom by 0.7. Scrolling up narrows
  // the field of view, which zooms in.
  zoomIncrement = (zoomMax - zoomMin) / 10.0f;
  const float scroll = engine::Input::mouseScrollDelta().y;
  if (scroll > 0.0f && targetZoom > zoomMin) targetZoom -= zoomIncrement;
  if (scroll < 0.0f && targetZoom < zoomMax) targetZoom += zoomIncrement;
  // Rounding over many steps must not carry the zoom past its range.
  targetZoom = engine::Mathf::Clamp(targetZoom, zoomMin, zoomMax);
  engine::Camera* camera = gameObject()->GetComponent<engine::Camera>();
  if (zoomEnabled && camera != nullptr) {
    camera->fieldOfView = engine::Mathf::Lerp(camera->fieldOfView, targetZoom, zoomSpeed * dt);
  }

  // During a pan the flags keep their last values, so listed objects finish the fade they were in.
  if (!fadeOutObstructions || !parent->trackPlayer) return;
  const engine::Vector3 from = transform()->position();
  const engine::Vector3 to = parent->transform()->position();
  const engine::Vector3 gap = to - from;
  hitObjects.clear();
  for (const engine::RaycastHit& hit : engine::Physics::RaycastAll({from, gap.normalized()}, gap.magnitude(),
                                                                   engine::Physics::kDefaultRaycastLayers)) {
    engine::GameObject* go = hit.collider->gameObject();
    if (go == followed->gameObject()) continue;
    hitObjects.push_back(go);
    // An object is listed once: a second entry would record the already faded alpha as the one to
    // restore.
    if (!SearchObstructions(go)) obstructiveObjects.push_back(CreateObstructionObj(go));
  }
  for (ObstructionObj& entry : obstructiveObjects) {
    entry.activateFade = std::find(hitObjects.begin(), hitObjects.end(), entry.obj.Get()) != hitObjects.end();
  }
}

bool TopDownCamera::SearchObstructions(const engine::GameObject* object) const {
  return std::any_of(obstructiveObjects.begin(), obstructiveObjects.end(),
                     [object](const ObstructionObj& e) { return e.obj.Get() == object; });
}

// Gathers materials from the renderers of the object and its children, so one hit collider fades
// the whole hierarchy below it.
ObstructionObj TopDownCamera::CreateObstructionObj(engine::GameObject* object) const {
  ObstructionObj entry;
  entry.obj = object;
  for (engine::Renderer* r : object->GetComponentsInChildren<engine::Renderer>()) {
    std::vector<ObstructionMat> mats = CreateObstructionMats(r->materials());
    entry.materials.insert(entry.materials.end(), mats.begin(), mats.end());
  }
  return entry;
}

std::vector<ObstructionMat> TopDownCamera::CreateObstructionMats(
    const std::vector<std::shared_ptr<engine::Material>>& mats) {
  std::vector<ObstructionMat> out;
  for (const std::shared_ptr<engine::Material>& m : mats) {
    // The alpha at this moment becomes the value to restore, so it must be read before any fading.
    // Empty slots are skipped.
    if (m != nullptr) out.push_back({m, m->GetColor(kColorProperty).a});
  }
  return out;
}

void TopDownCamera::FadeObstructions() {
  const float dt = engine::Time::deltaTime();
  for (ObstructionObj& entry : obstructiveObjects) {
    for (ObstructionMat& m : entry.materials) {
      const engine::Color c = m.mat->GetColor(kColorProperty);
      // Red, green and blue stay. A tValue of 0 gives targetFadeAlpha and 1 gives initialAlpha;
      // with 0.1 and 0.8, a tValue of 0.5 gives 0.45.
      m.mat->SetColor(kColorProperty, engine::Color::Lerp({c.r, c.g, c.b, targetFadeAlpha}, {c.r, c.g, c.b, m.initialAlpha},
                                                          entry.tValue));
    }
    if (entry.activateFade && entry.tValue > 0.0f) {
      entry.tValue -= dt * fadeSpeed;
    } else if (!entry.activateFade && entry.tValue < 1.0f) {
      entry.tValue += dt * fadeSpeed;
    }
  }
  std::erase_if(obstructiveObjects, [](ObstructionObj& e) {
    if (e.obj.Get() == nullptr) return true;
    if (e.activateFade || e.tValue < 1.0f) return false;
    // Leaves fully visible, not at the last step's partial alpha.
    for (ObstructionMat& m : e.materials) {
      // The colour was last written before tValue moved: with 0.1 and 0.8, a write at 0.95 leaves
      // 0.765 where 0.8 is due.
      engine::Color c = m.mat->GetColor(kColorProperty);
      c.a = m.initialAlpha;
      m.mat->SetColor(kColorProperty, c);
    }
    return true;
  });
}

void CameraParent::Start() {
  // Jumps to the target at once, so following does not begin with a glide from the place of
  // creation.
  if (engine::Transform* t = target.Get()) transform()->SetPosition(Raised(t, yTargetOffset));
  auto* shake = gameObject()->AddComponent<ScreenShake>();
  // Reads the rig at each call, so a later change of intensity counts. It captures the reference
  // instead of this and gives 0 once the rig is gone.
  shake->cameraIntensity = [cam = cam] {
    const TopDownCamera* c = cam.Get();
    return c != nullptr ? c->intensity : 0.0f;
  };
}

void CameraParent::LateUpdate() {
  TopDownCamera* camera = cam.Get();
  engine::Transform* followed = target.Get();
  if (camera == nullptr || followed == nullptr) return;
  const float dt = engine::Time::deltaTime();
  engine::Transform* t = transform();
  using engine::Input;
  if (trackPlayer) {
    // smoothTime is multiplied by dt, so it counts frames, not seconds. At 60 frames a second 0.3
    // becomes 0.005 s, nearly rigid, and 30 becomes 0.5 s, a slow glide.
    t->SetPosition(engine::SmoothDamp(t->position(), Raised(followed, camera->yTargetOffset), velocity, smoothTime * dt, dt));
  }

  if (camera->enableUserRotation && trackPlayer) {
    if (Input::GetMouseButtonDown(kRightButton)) {
      isDragging = true;
      if (camera->hideCursorOnRotate) engine::Cursor::SetVisible(false);
    }
    // isDragging needs a press seen while tracking, so a press that ends a pan does not also start
    // a turn.
    if (Input::GetMouseButton(kRightButton) && isDragging) {
      speed = {-Input::GetAxis("Mouse X"), Input::GetAxis("Mouse Y"), 0};
      avgSpeed = engine::Vector3::Lerp(avgSpeed, speed, engine::Mathf::Clamp01(5.0f * dt));
    } else {
      if (isDragging) {
        isDragging = false;
        if (camera->hideCursorOnRotate) engine::Cursor::SetVisible(true);
        // Coasting starts from the averaged speed, since the mouse may have stood still in the
        // very frame of the release.
        speed = avgSpeed;
      }
      speed = engine::Vector3::Lerp(speed, engine::Vector3::zero(), engine::Mathf::Clamp01(5.0f * dt));
    }
    // speed.x holds the negated mouse axis, so the minus turns it back: an axis value of 0.2 at
    // rotationSpeed 5 turns the pivot by 1 degree.
    t->SetRotation(engine::Quaternion::AngleAxis(-speed.x * camera->rotationSpeed, t->up()) * t->rotation());
  }

  if (camera->panningEnabled) {
    engine::GameObject* helper = panHelper.Get();
    if (!trackPlayer && helper != nullptr) {
      t->SetPosition(engine::Vector3::Lerp(t->position(), helper->transform()->position(), engine::Mathf::Clamp01(8.0f * dt)));
    }
    if (Input::GetMouseButtonDown(kMiddleButton)) {
      trackPlayer = false;
      lastRot = t->position();
      if (camera->hideCursorOnPan) engine::Cursor::SetVisible(false);
      // A further middle press during the same pan keeps the helper, so the pan goes on from where
      // it stands.
      if (helper == nullptr) {
        helper = engine::GameObject::Create("PanHelper");
        helper->transform()->SetPosition(t->position());
        auto* script = helper->AddComponent<PanHelperScript>();
        script->cam = camera;
        // The pivot's yaw lets a drag follow the screen's axes however far the rig is turned.
        script->rotY = t->eulerAngles().y;
        script->dragSpeed = panSpeed;
        panHelper = helper;
      }
    }
    // Sets returning even when no pan is under way; a pivot already within 0.01 of its place
    // clears it below in the same call.
    if (Input::GetMouseButtonDown(kRightButton)) {
      trackPlayer = true;
      returning = true;
      if (helper != nullptr) engine::Destroy(helper);
      panHelper = nullptr;
    }
    if (Input::GetMouseButtonUp(kMiddleButton) && camera->hideCursorOnPan) engine::Cursor::SetVisible(true);
  }

  if (returning) {
    if (engine::Vector3::Distance(t->position(), Raised(followed, yTargetOffset)) <= 0.01f) {
      returning = false;
      smoothTime = 0.3f;
    } else {
      // Used from the next frame on, since this frame's damping has already run.
      smoothTime = 30.0f;
    }
  } else {
    smoothTime = 0.3f;
  }
}

void PanHelperScript::Start() {
  // The press that creates the helper also begins the drag, so movement is measured from here.
  dragOrigin = MousePosition();
  const engine::Vector3 e = transform()->eulerAngles();
  transform()->SetRotation(engine::Quaternion::Euler(e.x, e.y + rotY, e.z));
}

void PanHelperScript::Update() {
  using engine::Input;
  if (Input::GetMouseButtonDown(kMiddleButton)) dragOrigin = MousePosition();
  if (!Input::GetMouseButton(kMiddleButton)) return;
  const engine::Vector3 mouse = MousePosition();
  const engine::Vector3 pixels = mouse - dragOrigin;
  // Fractions of the screen make the pan independent of resolution: 192 of 1920 pixels at a
  // dragSpeed of 15 move the helper 1.5 units.
  const engine::Vector3 offset(pixels.x / static_cast<float>(engine::Screen::width()),
                               pixels.y / static_cast<float>(engine::Screen::height()), 0.0f);
  dis = pixels.magnitude();
  if (dis != 0.0f) {
    // The minus signs move the helper against the mouse, as if the ground were pulled along.
    // Vertical mouse movement becomes movement along local z.
    transform()->SetPosition(transform()->position() +
                             transform()->rotation() * engine::Vector3(-offset.x * dragSpeed, 0, -offset.y * dragSpeed));
  }
  dragOrigin = mouse;
}

void TopDownCamera::RegisterSceneTypes() {
  engine::SceneComponentTypes::Register<ObstructionScript>("ObstructionScript");
  engine::SceneComponentTypes::Register("TopDownCamera", [](engine::GameObject& go, const nlohmann::json& f) {
    auto* cam = go.AddComponent<TopDownCamera>();
    // The fields not read here keep their class defaults. The target is one of them, so a rig
    // built from a scene idles until code supplies it.
    cam->height = f.value("height", cam->height);
    cam->depth = f.value("depth", cam->depth);
    cam->yTargetOffset = f.value("yTargetOffset", cam->yTargetOffset);
    cam->yRotOffset = f.value("yRotOffset", cam->yRotOffset);
    cam->intensity = f.value("intensity", cam->intensity);
  });
}
