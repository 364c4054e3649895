#pragma once
// The table values of one NPC on its model node, and its fight radar: a rotated rectangle when the
// row gives one, else a circle of the row's radius. Added to pooled models once and filled again
// for every NPC that takes the model. Main thread only.
#include <array>
#include <optional>
#include <string>

#include "npc/object/npc_rect_area.h"
#include "engine/core/component.h"
#include "engine/core/math.h"

class NpcConfig;

class NpcConfigInfo final : public engine::Behaviour {
 public:
  NpcConfigInfo();

  // Copies the row's values (nothing for no row), builds the radar polygon when the rectangle is
  // not empty, and records the node's position.
  void FillDataWithCfg(const NpcConfig* _cfg);
  std::array<engine::Vector3, 4> GetFightRadarRect() const;
  // The rectangle when there is one, else the circle (ground distance, border inside), else never.
  bool IsInFightRadar(engine::Vector3 _playerPos) const {
    if (retctRadarPloygon2) return retctRadarPloygon2->Contains(_playerPos.x, _playerPos.z);
    return IsInRoundRadar(_playerPos);
  }

  std::int32_t ID = 0;
  std::string npcName = "NpcName";
  float talkRange = 0.0f;
  float range = 0.8f;
  float walkSpeed = 1.0f;
  float walkRange = 4.0f;
  float fightRadar = 0.0f;
  float fightRadarRectRotationY = 0.0f;
  engine::Rect fightRadarRect{0.0f, 0.0f, 5.0f, 5.0f};
  std::string normalTalk;
  std::string fightTalk;
  std::string defeatedTalk;
  engine::Vector3 initPos;
  std::optional<npc_area::GroundArea> retctRadarPloygon2;

 protected:
  void Awake() override;

 private:
  bool IsInRoundRadar(engine::Vector3 _playerPos) const;
};
