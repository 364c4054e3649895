#pragma once
// Where a tap-to-talk hands its NPC over: the NPC talk manager fills it. The NPC is passed for
// the call only; a talk that outlives it holds the object id.
#include <cstdint>

class NpcObject;

class INpcTalkStarter {
 public:
  virtual ~INpcTalkStarter() = default;
  virtual void TalkToNpc(NpcObject& _npc, bool _fromClick) = 0;
};
