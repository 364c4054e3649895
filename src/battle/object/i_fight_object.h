#pragma once
// An object standing in the battle scene (a pet or the trainer): its id, kind and scene object.
// The object room module makes, runs and releases it; it never outlives its room. Main thread only.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "battle/define/fight_define.h"
#include "engine/core/game_object.h"
#include "engine/core/math.h"
#include "engine/core/object.h"

class FightRoom;

class IFightObject {
 public:
  IFightObject(FightRoom* _fightRoom, std::uint64_t _objectId, eFightObjectType _type)
      : fightRoom(_fightRoom), objectId(_objectId), fightObjectType(_type) {}
  virtual ~IFightObject() = default;
  IFightObject(const IFightObject&) = delete;
  IFightObject& operator=(const IFightObject&) = delete;

  virtual void SetVisible(bool _visible) {
    if (engine::GameObject* go = gameObject.Get()) go->SetActive(_visible);
  }
  virtual void Release() {}
  virtual void Run() {}
  virtual void Init() {}

  std::uint64_t GetId() const { return objectId; }
  eFightObjectType GetFightObjectType() const { return fightObjectType; }
  FightRoom* GetFightRoom() const { return fightRoom; }
  engine::GameObject* GetGameObject() const { return gameObject.Get(); }
  // The origin when there is no scene object.
  engine::Vector3 GetPosition() const;

 protected:
  FightRoom* fightRoom;
  std::uint64_t objectId;
  eFightObjectType fightObjectType;
  engine::ObjectRef<engine::GameObject> gameObject;
};

// The trainer of a hunting battle: the local player's role model in its outfit, standing at
// (-1.5, 0, -3.5) turned 23.5 degrees, holding the ball at its hand anchor "Bip001 Prop1". Made
// when camp A of a hunting battle is initialised; released with the object module.
class ActorAvatar;
namespace engine {
class Animator;
}

class TrainerObject : public IFightObject {
 public:
  static constexpr engine::Vector3 kPosition{-1.5f, 0.0f, -3.5f};
  static constexpr float kYaw = 23.5f;
  static constexpr const char* kPropAnchor = "Bip001 Prop1";

  TrainerObject(FightRoom* _fightRoom, std::uint64_t _objectId);
  ~TrainerObject() override;

  // Sets the animator's bool; with an animation name the completion (if any) runs once after
  // that clip's length, with an empty name never.
  void SetBool(const std::string& _name, bool _value, const std::string& _animaName, std::function<void()> _onFinish);
  void Release() override;
  engine::GameObject* GetPropPosGO() const { return propGO.Get(); }
  engine::Animator* GetAnimator() const { return animator.Get(); }

 private:
  std::unique_ptr<ActorAvatar> actorAvatar;
  engine::ObjectRef<engine::Animator> animator;
  engine::ObjectRef<engine::GameObject> propGO;
};
