#pragma once
// One NPC function's talk handler: the talk framework asks each handler in turn whether a talk
// result is its function (CheckIsSpecficNpc) and hands the NPC to the first that says yes
// (HandleNpc). The handler holds the NPC it talks with until it forgets it (clear), the NPC
// leaves the scene (the scene objects' removal event, listened to between Init and Release) or
// the next HandleNpc replaces it. Main thread only.
#include <cstdint>

#include "proto/npc.pb.h"
#include "world/objects/scene_object_mgr.h"

class NpcObject;

// The NPC functions a talk response lists.
enum eNpcSysFlag : std::uint32_t {
  eNSF_None = 0,
  eNSF_JLNurse = 1,
  eNSF_BikeStore = 2,
  eNSF_HairStore = 3,
  eNSF_StylishStore = 4,
  eNSF_ItemStore = 5,
  eNSF_Arena = 6,
  eNSF_HunterZone = 7,
  eNSF_EvolveStoneRep = 8,
  eNSF_GoldRep = 9,
  eNSF_PvpLeague = 10,
  eNSF_Hatch = 11,
  eNSF_Egg = 12,
  eNSF_Convey = 13,
  eNSF_NpcFossil = 14,
  eNSF_Cnt = 14,
};

class ISpecificNpcTalk {
 public:
  virtual ~ISpecificNpcTalk() { unsubscribe(); }
  virtual void Init() {
    unsubscribe();
    removeToken = SceneObjectMgr::Instance().OnRemoveObjectAction.Add([this](SceneObject* _object) { Forget(_object); });
    subscribed = true;
  }
  virtual void HandleNpc(NpcObject* _npcObject) { npcObject = _npcObject; }
  virtual bool CheckIsSpecficNpc(NpcObject*, const pb::MsgNpcTalkRes&) { return false; }
  virtual void clear() { npcObject = nullptr; }
  virtual void Release() {
    unsubscribe();
    clear();
  }

  NpcObject* GetNpcObject() const { return npcObject; }
  bool IsHandle() const { return npcObject != nullptr; }
  // The object left the scene: forgotten when it is the NPC held.
  void Forget(const void* _object) {
    if (npcObject != nullptr && static_cast<const void*>(npcObject) == _object) clear();
  }
  static bool isHaveSysFlag(const pb::MsgNpcTalkRes& _talkRes, std::uint32_t _flag) {
    for (const std::uint32_t f : _talkRes.sysflag()) {
      if (f == _flag) return true;
    }
    return false;
  }

 protected:
  NpcObject* npcObject = nullptr;

 private:
  void unsubscribe() {
    if (subscribed && SceneObjectMgr::HasInstance()) SceneObjectMgr::Instance().OnRemoveObjectAction.Remove(removeToken);
    subscribed = false;
  }

  bool subscribed = false;
  Event<SceneObject*>::Token removeToken{};
};
