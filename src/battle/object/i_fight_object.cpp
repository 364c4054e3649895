/*
 * Reads an object's position from its scene transform at each call.
 */
#include "battle/object/i_fight_object.h"

#include "engine/core/transform.h"

engine::Vector3 IFightObject::GetPosition() const {
  engine::GameObject* go = gameObject.Get();
  return go != nullptr ? go->transform()->position() : engine::Vector3{};
}
