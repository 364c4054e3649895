#pragma once
// Turns back a player who walks into the watch area of an NPC guarding a way before meeting its
// condition (a level, a quest, an item): walking stops, the NPC calls out (an exclamation mark,
// unless it is an empty placeholder) and talks, and the player is walked back to the NPC's return
// point; the walk back cannot trigger the NPC again. A walk check and a game module; its frame
// step does nothing. Main thread only.
#include <cstdint>

#include "core/loop/i_game_module.h"
#include "core/loop/loop_ports.h"
#include "core/loop/singleton.h"
#include "core/loop/stage_mgr.h"
#include "core/util/event.h"
#include "engine/core/math.h"

class NpcObject;
class SceneObject;

class WalkCheckNpcInTheWayMgr : public Singleton<WalkCheckNpcInTheWayMgr>, public IGameModule, public ICheckCanWalk {
 public:
  // The key of the hold this check puts on a guarding NPC's wandering.
  static constexpr const char* kWalkAroundKey = "WalkCheckNpcInTheWayMgr";

  Event<> OnNpcInTheWayAction;

  void Init() override;
  void Release() override;
  void Run() override {}

  bool IsCanWalk() override { return isCanWalk; }
  // The first NPC whose watch area holds the position and whose condition the player misses
  // becomes the one in the way; walking stops being allowed.
  void GetInNpcWay(engine::Vector3 _pos);
  NpcObject* GetInTheWayNpcObj() const { return inTheWayNpcObj; }

 private:
  void OnWalkPostionAction(engine::Vector3 _pos);
  void OnRemoveObjectAction(SceneObject* _object);
  void OnSwitchGameStageSuccessAction(eGameStage _current, eGameStage _last);
  bool Blocks(NpcObject& _npc) const;
  void WalkBack(bool _lowerHold);
  void Reset();

  NpcObject* inTheWayNpcObj = nullptr;
  bool isCanWalk = true;
  // Counts the stops, so an action of a stop that was reset does nothing.
  std::uint64_t generation = 0;
  bool initialised = false;
};
