#pragma once
// The pick range rule of a drop, on the ground plane (height ignored; a player exactly at the
// range is in it): the client's pick test and the server's both ask it.
#include "engine/core/math.h"

inline bool IsInDropPickRange(float _pickRange, engine::Vector3 _dropPos, engine::Vector3 _playerPos) {
  const float dx = _playerPos.x - _dropPos.x;
  const float dz = _playerPos.z - _dropPos.z;
  return _pickRange * _pickRange >= dx * dx + dz * dz;
}
