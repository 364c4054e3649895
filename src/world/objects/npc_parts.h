#pragma once
// What the world reads of an NPC's parts that the NPC layer owns: the guard of a way (its
// in-the-way component) and the hold on its wandering. The NPC layer implements them; the world
// reaches them through its NpcObject.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/math.h"

class INpcInTheWay {
 public:
  virtual ~INpcInTheWay() = default;
  // The watch area holds the position's (x, z); false for an NPC that watches nothing.
  virtual bool IsInCheckRect(engine::Vector3 _pos) const = 0;

  std::uint32_t lv = 0;
  std::uint32_t accptedQuestId = 0;
  std::uint32_t unfinishedQuestId = 0;
  std::uint32_t ownItemId = 0;
  engine::Vector3 returnPos;
  std::vector<std::string> actualTalkContent;
};

class INpcWalkAround {
 public:
  virtual ~INpcWalkAround() = default;
  // Lowers by one the hold counted under the key; nothing when the key holds nothing.
  virtual void SubTalkIntegeterValue(const std::string& _key) = 0;
};
