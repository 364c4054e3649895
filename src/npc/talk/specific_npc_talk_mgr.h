#pragma once
// The NPC talks of their own (hatch, egg, fossil): a talk response goes first to an injector's
// item, then to the first of the three talks that claims it. The talks themselves belong to pet
// growth; the assembled client hands them over. Owned by NpcTalkMgr; main thread only.
#include <vector>

#include "proto/npc.pb.h"

class ISpecificNpcTalk;
class NpcObject;

class SpecificNpcTalkMgr {
 public:
  // Hatch, egg and fossil, in that order (always asked in it).
  void SetTalks(std::vector<ISpecificNpcTalk*> _talks);
  const std::vector<ISpecificNpcTalk*>& GetTalks() const { return specificNpcTalkDict; }
  void Init();
  void Release();
  bool IsHandling() const;
  bool CheckAndHandleSpecficNpc(NpcObject* _npcObject, const pb::MsgNpcTalkRes& _msgRes);

 private:
  std::vector<ISpecificNpcTalk*> specificNpcTalkDict;
  bool initialised = false;
};
