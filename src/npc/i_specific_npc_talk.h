#pragma once
// One NPC function's talk handler: the talk framework asks each handler in turn whether a talk
// result is its function (CheckIsSpecficNpc) and hands the NPC to the first that says yes
// (HandleNpc). The handler holds the NPC it talks with until it forgets it (clear) or the NPC
// leaves the scene (Forget). Main thread only.
#include "proto/npc.pb.h"

class NpcObject;

class ISpecificNpcTalk {
 public:
  virtual ~ISpecificNpcTalk() = default;
  virtual void Init() {}
  virtual void HandleNpc(NpcObject* _npcObject) { npcObject = _npcObject; }
  virtual bool CheckIsSpecficNpc(NpcObject* _npcObject, const pb::MsgNpcTalkRes& _talkRes) = 0;
  virtual void Release() { clear(); }

  NpcObject* GetNpcObject() const { return npcObject; }
  // The NPC left the scene.
  void Forget(const NpcObject* _npcObject) {
    if (npcObject == _npcObject) clear();
  }

 protected:
  void clear() { npcObject = nullptr; }
  static bool HasFlag(const pb::MsgNpcTalkRes& _talkRes, std::uint32_t _flag) {
    for (const std::uint32_t f : _talkRes.sysflag()) {
      if (f == _flag) return true;
    }
    return false;
  }

  NpcObject* npcObject = nullptr;
};
