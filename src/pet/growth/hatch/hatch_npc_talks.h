#pragma once
// The talk handlers of the three hatching NPC functions: the hatch NPC (put pets in, take them
// back), the egg NPC (hand over the egg the hatch made) and the fossil NPC (a fossil item for the
// pet it holds). Lines are message keys said through HatchTalkHosts; a text said as lines splits
// at ";". The talk framework owns the handlers; main thread only.
#include <string>
#include <vector>

#include "world/objects/i_specific_npc_talk.h"
#include "proto/hatch.pb.h"

enum eNpcCommandType : std::uint32_t { eNCT_GiveNpcItem = 7 };

namespace hatch_talk {
// The message's text split at every ";".
std::vector<std::string> Lines(const std::string& _text);
}  // namespace hatch_talk

class HatchNpcTalk : public ISpecificNpcTalk {
 public:
  void Init() override;
  void HandleNpc(NpcObject* _npcObject) override;
  bool CheckIsSpecficNpc(NpcObject* _npcObject, const pb::MsgNpcTalkRes& _talkRes) override;
  void Release() override;

 private:
  void onPutPetAction(const pb::MsgHatchPetPutPetRes& _res);
  void onGetPetAction(const pb::MsgHatchPetGetPetRes& _res);
};

class EggNpcTalk : public ISpecificNpcTalk {
 public:
  void Init() override;
  void HandleNpc(NpcObject* _npcObject) override;
  bool CheckIsSpecficNpc(NpcObject* _npcObject, const pb::MsgNpcTalkRes& _talkRes) override;
  void Release() override;

 private:
  void onGetHatchEggResAction(const pb::MsgHatchPetGetHatchEggRes& _res);
};

class FossileNpcTalk : public ISpecificNpcTalk {
 public:
  void HandleNpc(NpcObject* _npcObject) override;
  bool CheckIsSpecficNpc(NpcObject* _npcObject, const pb::MsgNpcTalkRes& _talkRes) override;
  // The NPC command result (NpcMgr.OnNpcCommandResAction, delivered by the NPC subsystem). Only a
  // command 7 that succeeded while a fossil talk is active opens the reward screen.
  void onNpcCommandResAction(const pb::MsgNpcSelectCommandRes& _res);
};
