#pragma once
// The configuration values a drop's model carries: copied from its drop row when the drop is made,
// read by the pick range test and the walk's nearest-object pass (which keeps a copy of pickRange
// from then on). Main thread only.
#include <cstdint>

#include "engine/core/component.h"
#include "engine/core/math.h"

class DropItemConfig;

class DropItemConfigInfo : public engine::Behaviour {
 public:
  std::uint32_t ID = 0;
  std::uint32_t type = 0;
  float pickRange = 0.0f;
  std::uint32_t itemId = 0;
  std::uint32_t itemNumber = 0;
  engine::Vector3 initPos{};

  // Copies the row's values and takes the model's position; a null row changes nothing.
  void FillDataWithCfg(const DropItemConfig* _cfg);
  // Horizontal distance only (height ignored); a player exactly at the range is in it.
  bool IsInPickRange(engine::Vector3 _playerPos) const;
  // The same rule on two points, for callers that hold the drop's position already.
  static bool IsInPickRange(float _pickRange, engine::Vector3 _dropPos, engine::Vector3 _playerPos);

 protected:
  void Awake() override;
};
