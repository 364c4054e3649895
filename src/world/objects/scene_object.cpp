/*
 * Passes each request on to the part that carries it out: the node for place and visibility, the
 * actor view for walking and riding, the widgets for what hangs over the head. The node is asked
 * for anew in each call, as it can vanish between calls, and a missing part turns the request into
 * a no-op or a neutral value.
 */
#include "world/objects/scene_object.h"

#include "core/util/engine_extends.h"
#include "core/util/hotfix_hook.h"
#include "engine/core/world.h"
#include "world/actor/actor_view_host.h"
#include "world/objects/scene_object_name_widget.h"
#include "world/objects/scene_object_title_widget.h"

SceneObject::SceneObject(std::uint32_t _objectId, eGameObjectType _eObjectType)
    : objectId(_objectId), eObjectType(_eObjectType) {}

// Defined here because the widget types are only declared in the header, and unique_ptr needs the
// complete type to delete them.
SceneObject::~SceneObject() = default;

void SceneObject::StopWalk() {
  HOTFIX_VOID(SceneObject, StopWalk);
  if (actorView) actorView->Stop();
}

void SceneObject::FaceTo(engine::Vector3 _point) {
  engine::GameObject* go = gameObject.Get();
  if (go == nullptr) return;
  engine::Transform* t = go->transform();
  const engine::Vector3 pos = t->position();
  // Taking the node's own height keeps the turn level: facing a point 3 units higher does not tilt
  // the model back.
  const engine::Vector3 level{_point.x, pos.y, _point.z};
  // Looking at one's own spot has no direction.
  if ((level - pos).sqrMagnitude() <= 1e-10f) return;
  t->LookAt(level);
}

// Widgets are released while the node still exists. Everything let go is also reset, so a second
// call finds nothing to do; the actor view and command queue stay until the object is destroyed.
void SceneObject::Release() {
  HOTFIX_VOID(SceneObject, Release);
  if (nameWidget) nameWidget->Release();
  nameWidget.reset();
  if (titleWidget) titleWidget->Release();
  titleWidget.reset();
  if (engine::GameObject* go = gameObject.Get()) engine::Destroy(go);
  gameObject.Reset();
}

void SceneObject::SetPosition(engine::Vector3 _pos) {
  if (engine::GameObject* go = gameObject.Get()) go->transform()->SetPosition(_pos);
}

void SceneObject::Run() {
  // Commands go first, so the view steps after whatever they changed this frame.
  if (commandMgr) commandMgr->Run();
  if (actorView) actorView->Run();
}

// Until this has run there is no view or queue, which is why their uses are guarded.
// SceneObjectMgr creates drop items and soft-soil plots without calling it.
void SceneObject::Init() {
  HOTFIX_VOID(SceneObject, Init);
  actorView = ActorViewHost::Instance().Create(*this);
  commandMgr = std::make_unique<ICommandMgr<SceneObject>>(this);
}

engine::Vector3 SceneObject::GetPosition() const {
  engine::GameObject* go = gameObject.Get();
  // Zero is also a valid place in the world, so a caller that must tell the two apart has to check
  // the node.
  return go != nullptr ? go->transform()->position() : engine::Vector3::zero();
}

engine::Quaternion SceneObject::GetRotation() const {
  engine::GameObject* go = gameObject.Get();
  return go != nullptr ? go->transform()->rotation() : engine::Quaternion::identity();
}

void SceneObject::SetRotation(engine::Quaternion _rotation) {
  if (engine::GameObject* go = gameObject.Get()) go->transform()->SetRotation(_rotation);
}

void SceneObject::SetVisible(bool _visible) {
  HOTFIX_VOID(SceneObject, SetVisible, _visible);
  engine::GameObject* go = gameObject.Get();
  if (go == nullptr) return;
  try {
    go->SetActive(_visible);
  } catch (const std::exception&) {
    // The widgets follow even when the node refused.
  }
  if (nameWidget) nameWidget->SetVisible(_visible);
  if (titleWidget) titleWidget->SetVisible(_visible);
}

void SceneObject::Walk(engine::Vector3 _target) {
  if (actorView) actorView->MoveTo(_target);
}

void SceneObject::RideBike(std::uint32_t _bikeId) {
  if (actorView) actorView->RideBike(_bikeId);
}

engine::GameObject* SceneObject::GetHeadGameObject() {
  engine::GameObject* go = gameObject.Get();
  if (go == nullptr) return nullptr;
  if (engine::GameObject* head = EngineExtends::FindChildByName(go, "HEAD")) return head;
  // The new node carries the name searched for above, so the next call finds it instead of adding
  // another.
  engine::GameObject* head = engine::GameObject::Create("HEAD", go);
  head->transform()->SetLocalPosition({0.0f, kHeadHeight, 0.0f});
  return head;
}
