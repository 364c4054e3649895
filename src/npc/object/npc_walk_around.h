#pragma once
// An NPC's locomotion on its model node: its navigation agent, its ground shadow, and the pause
// counter that keeps it standing while anybody holds it (a talk, a battle start, a forced talk,
// the entry into a battle); the last release frees it again. A talk also plays the model's talk
// animation once. Empty NPCs (talk points) have none of it. Added to pooled models once and
// initialised again for every NPC that takes the model. Main thread only.
#include <functional>
#include <memory>
#include <string>

#include "core/services/integer_value_trigger.h"
#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "world/actor/actor_nav_mesh.h"
#include "world/objects/npc_parts.h"

namespace engine {
class Animator;
}
class NpcConfigInfo;

class NpcWalkAround : public engine::Behaviour, public INpcWalkAround {
 public:
  static constexpr float WALK_TIME_INTERVAL = 5.0f;
  static constexpr const char* kTalkKey = "TALK";
  // A uniform number in [0, 1): the rest after a walk and the stroll's point. Tests replace it.
  using RandomSource = std::function<float()>;
  static void SetRandomSource(RandomSource _source);

  void Init(bool _isEmptyNpc);
  // Ends a walk under way (with its rest) and lets the agent go again.
  void Stop();
  void Clear();
  void SetTalk(bool _value);
  void AddTalkIntegeterValue(const std::string& _key);
  void SubTalkIntegeterValue(const std::string& _key) override;
  // Sends the agent to a random point of the disc of walkRange around where the NPC was placed.
  void randomWalkTargetPos();

  ActorNavMesh* GetActoreNavMesh() const { return actorNavMesh.get(); }
  engine::GameObject* GetBlobGO() const { return blobGO.Get(); }
  // The pause counter's total; 0 without a counter.
  std::int32_t GetTalkValue() const { return canWalkTrigger ? canWalkTrigger->GetValue() : 0; }
  bool IsCanWalk() const { return isCanWalk; }
  bool IsWalking() const { return isWalking; }
  float GetNextWalkingTime() const { return nextWalkingTime; }
  bool IsEmptyNpc() const { return isEmptyNpc; }

  engine::Vector3 initPos;

 protected:
  void Start() override;
  void Update() override;

 private:
  void SetUp();
  void OnCanWalkValueChange(std::int32_t _total);
  NpcConfigInfo* ConfigInfo() const;
  static float Random01();

  engine::ObjectRef<engine::Animator> animator;
  bool isWalking = false;
  float nextWalkingTime = 0.0f;
  bool isCanWalk = true;
  bool isEmptyNpc = false;
  bool isSetUp = false;
  std::unique_ptr<ActorNavMesh> actorNavMesh;
  engine::ObjectRef<engine::GameObject> blobGO;
  std::unique_ptr<IntegerValueTrigger> canWalkTrigger;
};
