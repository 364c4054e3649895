#pragma once
// Walking steps that can be queued on a scene object's command queue.
#include "core/services/command_mgr.h"
#include "engine/core/math.h"

class SceneObject;

// Walks to the destination; running while the actor view walks. Either walking state counts:
// MoveTo walks in eAS_Walk, so a command that waited for eAS_Run alone would end at once.
class ObjectCommandMove : public ICommandBase<SceneObject> {
 public:
  ObjectCommandMove(SceneObject* _sceneObject, engine::Vector3 _targetPos)
      : ICommandBase<SceneObject>(_sceneObject), targetPos(_targetPos) {}

  void Cancel() override;
  bool Run() override;
  void Start() override;

 private:
  bool IsWalking() const;
  engine::Vector3 targetPos;
};

// Stops the walk and ends at once.
class ObjectCommandStopMove : public ICommandBase<SceneObject> {
 public:
  explicit ObjectCommandStopMove(SceneObject* _sceneObject) : ICommandBase<SceneObject>(_sceneObject) {}
  void Start() override;
};
