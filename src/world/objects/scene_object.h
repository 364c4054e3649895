#pragma once
// Everything in the world that the server or the client tracks by (kind, id): the local player,
// other players, NPCs, scene pets, drop items and soft-soil plots. Owned by SceneObjectMgr from
// creation to Release; the object owns its node, actor view, command queue and head widgets. The
// node is held as an engine reference: a node destroyed elsewhere (with an old scene's pool) reads
// as none, and the object then acts as one without a node. Main thread only.
#include <cstdint>
#include <memory>
#include <optional>

#include "core/services/command_mgr.h"
#include "engine/core/game_object.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "world/actor/i_actor_view.h"
#include "world/objects/e_game_object_type.h"

class SceneObjectNameWidget;
class SceneObjectTitleWidget;

class SceneObject {
 public:
  static constexpr float kDefaultSpeed = 5.5f;
  static constexpr float kHeadHeight = 2.1f;

  SceneObject(std::uint32_t _objectId, eGameObjectType _eObjectType);
  virtual ~SceneObject();
  SceneObject(const SceneObject&) = delete;
  SceneObject& operator=(const SceneObject&) = delete;

  virtual void StopWalk();
  virtual void FaceTo(engine::Vector3 _point);
  virtual void OnNearestEnter() {}
  virtual void SetSpeed(float _speed) { speed = _speed; }
  virtual void Release();
  virtual void SetPosition(engine::Vector3 _pos);
  virtual void Run();
  virtual void Init();
  virtual void OnNearestExit() {}
  // How near (horizontally) the local player must be for the object to count in the walk's
  // nearest-object pass; none when it never counts. Kinds whose reach comes from their rows
  // override it; any other object reaches 1 unit.
  virtual std::optional<float> GetNearestReach() const { return 1.0f; }

  std::uint32_t GetID() const { return objectId; }
  eGameObjectType GetObjectType() const { return eObjectType; }
  engine::GameObject* GetGameObject() const { return gameObject.Get(); }
  IActorView* GetActorView() const { return actorView.get(); }
  ICommandMgr<SceneObject>* GetCommandMgr() const { return commandMgr.get(); }
  SceneObjectNameWidget* GetNameWidget() const { return nameWidget.get(); }
  SceneObjectTitleWidget* GetTitleWidget() const { return titleWidget.get(); }
  float GetSpeed() const { return speed; }
  // The zero vector without a node.
  engine::Vector3 GetPosition() const;
  engine::Quaternion GetRotation() const;
  void SetRotation(engine::Quaternion _rotation);
  void SetVisible(bool _visible);
  void Walk(engine::Vector3 _target);
  void RideBike(std::uint32_t _bikeId);
  // The "HEAD" node below the model, made 2.1 units above its origin when the model has none;
  // null without a node.
  engine::GameObject* GetHeadGameObject();

 protected:
  std::uint32_t objectId = 0;
  eGameObjectType eObjectType = eGOT_None;
  engine::ObjectRef<engine::GameObject> gameObject;
  float speed = kDefaultSpeed;
  std::unique_ptr<IActorView> actorView;
  std::unique_ptr<ICommandMgr<SceneObject>> commandMgr;
  std::unique_ptr<SceneObjectNameWidget> nameWidget;
  std::unique_ptr<SceneObjectTitleWidget> titleWidget;
};
