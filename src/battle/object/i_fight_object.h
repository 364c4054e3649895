#pragma once
// An object standing in the battle scene (a pet or the trainer): its id, kind and scene object.
// The object room module makes, runs and releases it; it never outlives its room. Main thread only.
#include <cstdint>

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

// The trainer of a hunting battle. Its model and its show come with catching; here it is the
// object the camp makes and the object module keeps after the pets.
class TrainerObject : public IFightObject {
 public:
  TrainerObject(FightRoom* _fightRoom, std::uint64_t _objectId)
      : IFightObject(_fightRoom, _objectId, eFightObjectType::eFOT_Trainer) {}
};
