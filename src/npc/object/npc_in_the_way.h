#pragma once
// The way an NPC blocks, on its model node: a rotated ground rectangle around the NPC, the
// conditions under which it blocks, where a blocked player is sent back to and what the NPC says.
// The world's walking reads it through INpcInTheWay. The rectangle is fixed where the NPC stood
// when the row was filled. Main thread only.
#include <array>
#include <optional>

#include "npc/object/npc_rect_area.h"
#include "engine/core/component.h"
#include "engine/core/math.h"
#include "world/objects/npc_parts.h"

class NpcInTheWayConfig;

class NpcInTheWay final : public engine::Behaviour, public INpcInTheWay {
 public:
  // The one ground point no rectangle ever holds.
  static constexpr float kExcludedX = 61.52f;
  static constexpr float kExcludedZ = 112.16f;

  void FillDataWithCfg(const NpcInTheWayConfig* _cfg);
  // Records the node's position, then the four corners about it.
  std::array<engine::Vector3, 4> GetCheckRect();
  // Inline: the world's walk asks every in-the-way NPC of the scene at each of its steps.
  bool IsInCheckRect(engine::Vector3 _playerPos) const override {
    if (_playerPos.x == kExcludedX && _playerPos.z == kExcludedZ) return false;
    return retctPloygon2 && retctPloygon2->Contains(_playerPos.x, _playerPos.z);
  }

  float checkRectRotationY = 0.0f;
  engine::Rect checkRect{0.0f, 0.0f, 5.0f, 5.0f};
  engine::Vector3 initPos;
  std::optional<npc_area::GroundArea> retctPloygon2;

 protected:
  void Start() override;
};
